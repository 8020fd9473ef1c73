#include "files/recovery_folder.h"

#include "files/bounded_file_reader.h"
#include "files/recovery_copy.h"
#include "files/system_error_words.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kPrefix = "board-";
constexpr std::string_view kCopySuffix = ".recovery";
constexpr std::string_view kLockSuffix = ".lock";
constexpr std::size_t kIdLength = 8;

std::string CopyPath(const std::string& folder, const std::string& id)
{
    return folder + "/" + std::string(kPrefix) + id + std::string(kCopySuffix);
}

std::string LockPath(const std::string& folder, const std::string& id)
{
    return folder + "/" + std::string(kPrefix) + id + std::string(kLockSuffix);
}

bool IsAbsolute(const char* path)
{
    return path && path[0] == '/';
}

std::string RandomId()
{
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string id(kIdLength, ' ');
    for (char& ch : id)
        ch = kLetters[random() % (sizeof kLetters - 1)];
    return id;
}

// The ID of "board-ID.recovery" or "board-ID.lock", or empty for any other name.
std::string IdOf(std::string_view name, std::string_view suffix)
{
    if (name.size() <= kPrefix.size() + suffix.size() || name.substr(0, kPrefix.size()) != kPrefix ||
        name.substr(name.size() - suffix.size()) != suffix)
        return {};
    const std::string_view id = name.substr(kPrefix.size(), name.size() - kPrefix.size() - suffix.size());
    for (const char ch : id)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')))
            return {};
    return std::string(id);
}

std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir))
        names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

// The folder and any missing parent, made for this user alone, as the
// base-directory rules ask of a state folder.
int MakeFolders(const std::string& folder)
{
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
        if (slash == std::string::npos)
            break;
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

// A lock file that is already locked when it appears under its name: made
// under a hidden name, locked, then linked into place. A lock file seen
// without its lock would let another Kadrel take a running one's copy.
// Gives the descriptor, or -1 with errno (EEXIST when the name is taken).
int CreateLockedLock(const std::string& folder, const std::string& id)
{
    // A hidden name of its own, so one left by a crash is in nobody's way.
    std::string hidden = folder + "/." + std::string(kPrefix) + id + ".lock-XXXXXX";
    const int fd = ::mkostemp(hidden.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    const std::string lock = LockPath(folder, id);
    int error = 0;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
    } else if (::link(hidden.c_str(), lock.c_str()) != 0) {
        error = errno;
        // A disk without hard links: a rename, after a look, does nearly as well.
        struct stat info {};
        if ((error == EPERM || error == EOPNOTSUPP) && ::lstat(lock.c_str(), &info) != 0 && errno == ENOENT)
            error = ::rename(hidden.c_str(), lock.c_str()) == 0 ? 0 : errno;
    }
    ::unlink(hidden.c_str());
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// Whether the descriptor is still the file at path: a lock that was
// removed while we waited for it locks nothing anyone else sees.
bool StillAt(int fd, const std::string& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// The lock of a copy whose owner may have gone: locked without waiting,
// or -1 when someone holds it. A copy whose lock file is missing gets one.
int TakeLock(const std::string& folder, const std::string& id)
{
    const std::string lock = LockPath(folder, id);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            if (errno != ENOENT)
                return -1;
            const int made = CreateLockedLock(folder, id);
            if (made >= 0 || errno != EEXIST)
                return made;
            continue;  // another Kadrel made it first: try to take theirs
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillAt(fd, lock))
            return fd;
        ::close(fd);
        return -1;
    }
    return -1;
}

// Whatever a Kadrel's last write left half done: ".board-ID.…" files.
void RemoveLeftovers(const std::string& folder, const std::string& id)
{
    const std::string start = "." + std::string(kPrefix) + id + ".";
    for (const std::string& name : NamesIn(folder))
        if (name.compare(0, start.size(), start) == 0)
            ::unlink((folder + "/" + name).c_str());
}

}  // namespace

std::string RecoveryFolderPath(const char* stateHome, const char* home)
{
    // Relative paths in these variables are to be ignored, not guessed at.
    if (IsAbsolute(stateHome))
        return std::string(stateHome) + "/kadrel";
    if (IsAbsolute(home))
        return std::string(home) + "/.local/state/kadrel";
    return {};
}

std::string RecoveryFolderPath()
{
    const char* home = std::getenv("HOME");
    if (!IsAbsolute(home))
        if (const passwd* user = ::getpwuid(::getuid()))
            home = user->pw_dir;
    return RecoveryFolderPath(std::getenv("XDG_STATE_HOME"), home);
}

// ---- OwnRecoveryCopy ---------------------------------------------------------

OwnRecoveryCopy::~OwnRecoveryCopy()
{
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

// These end the sentence "Kadrel cannot keep a recovery copy of this
// board: %1.", and so start in lower case and have no full stop.
FileResult OwnRecoveryCopy::CannotWrite(const Message& reason) const
{
    //: %1 is the folder's path, %2 the reason, such as "the disk is full"
    return FileResult::Failure(KADREL_TEXT("RecoveryCopy", "cannot write in \"%1\": %2").Arg(folder_).Arg(reason));
}

FileResult OwnRecoveryCopy::Claim()
{
    if (folder_.empty())
        return FileResult::Failure(KADREL_TEXT("RecoveryCopy", "there is no home folder to keep it in"));
    if (const int error = MakeFolders(folder_))
        return CannotWrite(DescribeSystemError(error));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string id = RandomId();
        // A lock is made only for a free name, so no copy can be there yet.
        struct stat info {};
        if (::lstat(CopyPath(folder_, id).c_str(), &info) == 0)
            continue;
        const int fd = CreateLockedLock(folder_, id);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return CannotWrite(DescribeSystemError(errno));
        }
        lockFd_ = fd;
        lock_ = LockPath(folder_, id);
        copy_ = CopyPath(folder_, id);
        return FileResult::Success();
    }
    return CannotWrite(DescribeSystemError(EEXIST));
}

FileResult OwnRecoveryCopy::Write(std::string_view bytes, const WriteFaultHook& fault)
{
    if (lockFd_ < 0)
        if (FileResult claimed = Claim(); !claimed.ok)
            return claimed;
    const FileResult written = WriteFileAtomically(copy_, bytes, fault);
    if (written.ok)
        return written;
    // The writer's message names the file; the folder is named instead.
    if (const Message* reason = CannotSaveReason(written.message))
        return CannotWrite(*reason);
    return CannotWrite(written.message);
}

FileResult OwnRecoveryCopy::Remove()
{
    if (copy_.empty() || ::unlink(copy_.c_str()) == 0 || errno == ENOENT)
        return FileResult::Success();
    return FileResult::Failure(DescribeSystemError(errno));
}

void OwnRecoveryCopy::Release()
{
    if (lockFd_ < 0)
        return;
    ::unlink(copy_.c_str());
    ::unlink(lock_.c_str());
    ::close(lockFd_);
    lockFd_ = -1;
    copy_.clear();
    lock_.clear();
}

// ---- LeftRecoveryCopy --------------------------------------------------------

LeftRecoveryCopy::LeftRecoveryCopy(std::string folder, std::string id, int lockFd, int64_t modifiedNs)
    : folder_(std::move(folder)), id_(std::move(id)), copy_(CopyPath(folder_, id_)), lockFd_(lockFd),
      modifiedNs_(modifiedNs)
{
}

LeftRecoveryCopy::LeftRecoveryCopy(LeftRecoveryCopy&& other) noexcept
    : folder_(std::move(other.folder_)), id_(std::move(other.id_)), copy_(std::move(other.copy_)),
      lockFd_(other.lockFd_), modifiedNs_(other.modifiedNs_)
{
    other.lockFd_ = -1;
}

LeftRecoveryCopy& LeftRecoveryCopy::operator=(LeftRecoveryCopy&& other) noexcept
{
    if (this != &other) {
        Unlock();
        folder_ = std::move(other.folder_);
        id_ = std::move(other.id_);
        copy_ = std::move(other.copy_);
        lockFd_ = other.lockFd_;
        modifiedNs_ = other.modifiedNs_;
        other.lockFd_ = -1;
    }
    return *this;
}

LeftRecoveryCopy::~LeftRecoveryCopy()
{
    Unlock();
}

void LeftRecoveryCopy::Unlock()
{
    if (lockFd_ >= 0)
        ::close(lockFd_);
    lockFd_ = -1;
}

FileResult LeftRecoveryCopy::Read(std::string& bytes) const
{
    bool missing = false;
    return ReadBoundedFile(copy_, bytes, missing, kMaxRecoveryCopyBytes);
}

void LeftRecoveryCopy::Remove()
{
    ::unlink(copy_.c_str());
    RemoveLeftovers(folder_, id_);
    ::unlink(LockPath(folder_, id_).c_str());
    Unlock();
}

std::string LeftRecoveryCopy::MoveAside()
{
    const std::string aside = folder_ + "/" + std::string(kPrefix) + id_ + ".unreadable";
    if (::rename(copy_.c_str(), aside.c_str()) != 0)
        return {};
    RemoveLeftovers(folder_, id_);
    ::unlink(LockPath(folder_, id_).c_str());
    Unlock();
    return aside;
}

// ---- Finding left copies -----------------------------------------------------

std::vector<LeftRecoveryCopy> FindLeftRecoveryCopies(const std::string& folder)
{
    std::vector<LeftRecoveryCopy> copies;
    if (folder.empty())
        return copies;
    std::vector<std::string> copyIds, lockIds;
    for (const std::string& name : NamesIn(folder)) {
        if (std::string id = IdOf(name, kCopySuffix); !id.empty())
            copyIds.push_back(std::move(id));
        else if (std::string lockId = IdOf(name, kLockSuffix); !lockId.empty())
            lockIds.push_back(std::move(lockId));
    }
    for (const std::string& id : copyIds) {
        const int fd = TakeLock(folder, id);
        if (fd < 0)
            continue;
        struct stat info {};
        // Gone meanwhile: its Kadrel ended normally while we looked.
        if (::lstat(CopyPath(folder, id).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            continue;
        }
        const int64_t modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        copies.emplace_back(folder, id, fd, modified);
    }
    // A Kadrel killed between making its lock and writing its first copy.
    for (const std::string& id : lockIds) {
        if (std::find(copyIds.begin(), copyIds.end(), id) != copyIds.end())
            continue;
        const int fd = TakeLock(folder, id);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::lstat(CopyPath(folder, id).c_str(), &info) != 0) {
            RemoveLeftovers(folder, id);
            ::unlink(LockPath(folder, id).c_str());
        }
        ::close(fd);
    }
    std::stable_sort(copies.begin(), copies.end(), [](const LeftRecoveryCopy& a, const LeftRecoveryCopy& b) {
        return a.ModifiedNs() > b.ModifiedNs();
    });
    return copies;
}
