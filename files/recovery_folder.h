#pragma once

#include "files/atomic_file_writer.h"
#include "files/file_result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The folder of recovery copies: $XDG_STATE_HOME/kadrel, or
// ~/.local/state/kadrel when that is unset. A running Kadrel whose board
// has unsaved changes keeps its copy there as "board-ID.recovery", beside
// "board-ID.lock", which it holds locked (flock) for as long as it runs.
// The copy is replaced atomically, so the lock lives in a file of its own
// that is never replaced. A copy whose lock nobody holds was left by a
// Kadrel that did not end normally.

// The folder from these values of XDG_STATE_HOME and HOME (either may be
// null); empty when neither gives an absolute path.
std::string RecoveryFolderPath(const char* stateHome, const char* home);
// The same from this process's environment, with the home folder of the
// user's account when HOME is unset.
std::string RecoveryFolderPath();

// This Kadrel's own copy. The folder and the lock are made at the first
// write, so a Kadrel whose board never changes leaves nothing behind.
// A failure comes back in words that fit after "cannot keep a copy: "
// ("cannot write in "/home/ann/.local/state/kadrel": the disk is full").
class OwnRecoveryCopy {
public:
    explicit OwnRecoveryCopy(std::string folder) : folder_(std::move(folder)) {}
    ~OwnRecoveryCopy();  // lets the lock go; the files stay for the next start
    OwnRecoveryCopy(const OwnRecoveryCopy&) = delete;
    OwnRecoveryCopy& operator=(const OwnRecoveryCopy&) = delete;

    FileResult Write(std::string_view bytes, const WriteFaultHook& fault = {});
    FileResult Remove();  // the copy; the lock stays while this Kadrel runs
    void Release();       // the copy and the lock: a normal end
    const std::string& Path() const { return copy_; }  // empty before the first write

private:
    FileResult Claim();
    FileResult CannotWrite(const Message& reason) const;

    std::string folder_;
    std::string copy_;
    std::string lock_;
    int lockFd_ = -1;
};

// A copy left by a Kadrel that no longer runs. This Kadrel holds its lock
// while deciding about it, so no other one offers it at the same time.
class LeftRecoveryCopy {
public:
    LeftRecoveryCopy(std::string folder, std::string id, int lockFd, int64_t modifiedNs);
    LeftRecoveryCopy(LeftRecoveryCopy&& other) noexcept;
    LeftRecoveryCopy& operator=(LeftRecoveryCopy&& other) noexcept;
    ~LeftRecoveryCopy();  // lets the lock go; the copy stays
    LeftRecoveryCopy(const LeftRecoveryCopy&) = delete;
    LeftRecoveryCopy& operator=(const LeftRecoveryCopy&) = delete;

    const std::string& Path() const { return copy_; }
    int64_t ModifiedNs() const { return modifiedNs_; }
    FileResult Read(std::string& bytes) const;
    // The copy, its lock and anything its last write left half done.
    void Remove();
    // Renames the copy to "board-ID.unreadable" and gives that path, or
    // an empty one when even that failed (the copy then stays).
    std::string MoveAside();

private:
    void Unlock();

    std::string folder_;
    std::string id_;
    std::string copy_;
    int lockFd_ = -1;
    int64_t modifiedNs_ = 0;
};

// The copies in the folder whose Kadrel no longer runs, newest first,
// each locked by this process. Copies that a running Kadrel holds, or that
// another one starting now is looking at, are left alone; a lock left
// behind without a copy is removed on the way.
std::vector<LeftRecoveryCopy> FindLeftRecoveryCopies(const std::string& folder);
