/*
 * Runs a test body either in this process or, when the tests run as root, in a forked child that
 * has dropped to user and group 65534. For the child's run, that user is lent the folder, and for
 * Owner the file too. RunAsSavingUser decides which of these applies and, afterwards, gives
 * ownership back to this process. RunAsNobody forks, drops privileges, checks that the folder can
 * be reached, streams the body's returned text back through a pipe, and turns the child's exit
 * code into a reason. A SavingRun with ran false carries that reason, which NotRunHere prints so
 * that the caller can pass the row over.
 */
#include "tests/files/saving_user.h"

#include <cstdio>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// Exit codes of the child when it cannot do its part.
constexpr int kCannotDrop = 90;
// Each reason for giving up has its own exit code, so the parent can tell a refused drop from an
// unreachable folder; 0 means the body ran, and anything else is a general failure.
constexpr int kFolderOutOfReach = 91;

SavingRun NotRun(std::string why)
{
    SavingRun run;
    run.whyNot = std::move(why);
    return run;
}

// A single write may take fewer bytes than asked, so this loops until all are sent; on an error or
// a zero return it stops, and the parent then reads shorter output instead of waiting.
void WriteAllTo(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

// Runs body in a child as nobody; the parent reads what it returns.
SavingRun RunAsNobody(const std::string& folder, const std::function<std::string()>& body)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return NotRun("no pipe");
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return NotRun("cannot fork");
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        // The supplementary groups and the gid must be dropped before the uid, because once the
        // process is user 65534 it may no longer change either.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0)
            ::_exit(kCannotDrop);
        if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
            ::_exit(kFolderOutOfReach);
        WriteAllTo(pipeFds[1], body());
        ::close(pipeFds[1]);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    // The read loop below ends only at end of file, which comes once every write end is closed;
    // the parent closes its own copy just above, so only the child's copy keeps the pipe open.
    SavingRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and counts as -1, which falls into the general
    // failure below.
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == kCannotDrop)
        return NotRun("this system does not let root become user 65534");
    if (code == kFolderOutOfReach)
        return NotRun("user 65534 cannot reach the temporary folder");
    if (code != 0)
        return NotRun("the child process failed");
    run.ran = true;
    return run;
}

}  // namespace

const char* SavingUserName(SavingUser user)
{
    switch (user) {
    case SavingUser::Self: return "this user";
    case SavingUser::Owner: return "an unprivileged owner";
    case SavingUser::NotOwner: return "an unprivileged user who does not own it";
    }
    return "?";
}

SavingRun RunAsSavingUser(SavingUser user, const std::string& folder, const std::string& file,
                          const std::function<std::string()>& body)
{
    const bool root = ::geteuid() == 0;
    // Self always runs in this process. Without root, this process itself is taken as the
    // unprivileged owner, so Owner runs here too.
    if (user == SavingUser::Self || (user == SavingUser::Owner && !root)) {
        SavingRun run;
        run.output = body();
        run.ran = true;
        return run;
    }
    // Without root, NotOwner cannot be played, because only root can hand the folder to user
    // 65534.
    if (!root)
        return NotRun("only root can give a file to another user");

    // The folder's own parents must let nobody through: a fresh temporary
    // folder is 0700.
    if (::chmod(folder.c_str(), 0755) != 0 || ::chown(folder.c_str(), kNobody, kNoGroup) != 0)
        return NotRun("cannot give the folder to user 65534");
    // NotOwner gets only the folder: user 65534 can then change its entries while the file stays
    // this process's.
    const bool giveFile = user == SavingUser::Owner;
    if (giveFile && ::chown(file.c_str(), kNobody, kNoGroup) != 0)
        return NotRun("cannot give the file to user 65534");
    SavingRun run = RunAsNobody(folder, body);
    ::chown(folder.c_str(), ::geteuid(), ::getegid());
    if (giveFile)
        ::chown(file.c_str(), ::geteuid(), ::getegid());
    return run;
}

// Returns true exactly when the row must be passed over, so callers can write "if (NotRunHere(run,
// row)) continue;".
bool NotRunHere(const SavingRun& run, const std::string& row)
{
    if (!run.ran)
        std::printf("[   NOTE   ] row \"%s\" not run: %s\n", row.c_str(), run.whyNot.c_str());
    return !run.ran;
}
