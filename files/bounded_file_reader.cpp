#include "files/bounded_file_reader.h"

#include "files/board_file_refusal.h"
#include "files/system_error_words.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileResult CannotOpen(const std::string& path, const Message& reason)
{
    //: %1 is the file's path, %2 the reason, such as "the file does not exist"
    return FileResult::Failure(KADREL_TEXT("OpenFile", "Cannot open \"%1\": %2.").Arg(path).Arg(reason));
}

FileResult CannotOpen(const std::string& path, int error)
{
    if (error == ENOENT)
        return CannotOpen(path, KADREL_TEXT("OpenFile", "the file does not exist"));
    if (error == EACCES || error == EPERM)
        return CannotOpen(path, KADREL_TEXT("OpenFile", "you are not allowed to read it"));
    return CannotOpen(path, DescribeSystemError(error));
}

}  // namespace

FileResult RefuseLargerThan(const std::string& path, std::size_t maxBytes)
{
    const Message limit = maxBytes % (1024 * 1024) == 0
        //: A file's largest size: %1 is a number of mebibytes
        ? KADREL_TEXT("BoardFile", "%1 MiB").Arg(maxBytes / (1024 * 1024))
        //: A file's largest size: %1 is a number of bytes
        : KADREL_TEXT("BoardFile", "%1 bytes").Arg(maxBytes);
    //: %1 is the largest size, such as "1 MiB"
    return FileResult::Failure(NotABoardFile(path, KADREL_TEXT("BoardFile", "it is larger than %1").Arg(limit)));
}

namespace {

// What kind of thing a non-regular path is, for the message.
FileResult NotAFile(const std::string& path, mode_t mode)
{
    if (S_ISDIR(mode))
        return CannotOpen(path, KADREL_TEXT("OpenFile", "it is a folder, not a file"));
    return CannotOpen(path, KADREL_TEXT("OpenFile", "it is a device or pipe, not an ordinary file"));
}

class FdCloser {
public:
    explicit FdCloser(int fd) : fd_(fd) {}
    ~FdCloser() { ::close(fd_); }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;

private:
    int fd_;
};

// Reads an ordinary file, at most maxBytes of it. A longer file is refused
// when wholeOnly, else its first maxBytes are read.
FileResult ReadOrdinaryFile(const std::string& path, std::string& text, bool& missing, std::size_t maxBytes,
                            bool wholeOnly)
{
    text.clear();
    missing = false;
    if (path.empty())
        return CannotOpen(path, KADREL_TEXT("OpenFile", "no file name was given"));
    // Look before opening: opening a device can have effects of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        missing = errno == ENOENT;
        return CannotOpen(path, errno);
    }
    if (!S_ISREG(info.st_mode))
        return NotAFile(path, info.st_mode);
    if (wholeOnly && static_cast<std::size_t>(info.st_size) > maxBytes)
        return RefuseLargerThan(path, maxBytes);

    // Non-blocking, so a path swapped for a pipe after the look cannot hang us.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return CannotOpen(path, errno);
    FdCloser closer(fd);
    if (::fstat(fd, &info) != 0)
        return CannotOpen(path, errno);
    if (!S_ISREG(info.st_mode))
        return NotAFile(path, info.st_mode);

    // Read one byte past the limit, so a file that grew since the look is caught.
    std::string buffer(std::min(static_cast<std::size_t>(info.st_size), maxBytes) + 1, '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == buffer.size()) {
            if (buffer.size() > maxBytes)
                break;
            buffer.resize(std::min(buffer.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, &buffer[got], buffer.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return CannotOpen(path, errno);
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) {
        if (wholeOnly)
            return RefuseLargerThan(path, maxBytes);
        got = maxBytes;
    }
    buffer.resize(got);
    text = std::move(buffer);
    return FileResult::Success();
}

}  // namespace

FileResult ReadBoundedFile(const std::string& path, std::string& text, bool& missing, std::size_t maxBytes)
{
    return ReadOrdinaryFile(path, text, missing, maxBytes, true);
}

FileResult ReadFileStart(const std::string& path, std::string& text, std::size_t maxBytes)
{
    bool missing = false;
    return ReadOrdinaryFile(path, text, missing, maxBytes, false);
}
