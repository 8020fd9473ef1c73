#include "files/recovery_folder.h"

#include "files/atomic_file_writer.h"
#include "tests/files/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class RecoveryFolderTest : public ::testing::Test {
protected:
    // Made by the first write, as a fresh account would have it.
    std::string Folder() const { return temp.Path("state/kadrel"); }
    std::vector<std::string> Entries() const { return FolderEntries(Folder()); }

    // The copy's name without ".recovery": "board-ID".
    static std::string Stem(const std::string& path)
    {
        const std::string name = path.substr(path.rfind('/') + 1);
        return name.substr(0, name.size() - std::string(".recovery").size());
    }

    static void SetModified(const std::string& path, time_t seconds)
    {
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }

    // Another Kadrel, in a process of its own, that writes its copy and is
    // then killed; its copy's path, made to look written at that time.
    std::string KilledKadrel(const std::string& bytes, time_t writtenAt)
    {
        int report[2];
        EXPECT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            OwnRecoveryCopy copy(Folder());
            const bool written = copy.Write(bytes).ok;
            const std::string path = written ? copy.Path() : "";
            [[maybe_unused]] const ssize_t n = ::write(report[1], path.data(), path.size());
            ::close(report[1]);
            ::kill(::getpid(), SIGKILL);
        }
        ::close(report[1]);
        std::string path(4096, '\0');
        const ssize_t n = ::read(report[0], &path[0], path.size());
        ::close(report[0]);
        path.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_FALSE(path.empty()) << "the other Kadrel could not write its copy";
        SetModified(path, writtenAt);
        return path;
    }

    TempFolder temp;
};

}  // namespace

TEST(RecoveryFolderPath, FollowsTheStateHomeOrTheHomeFolder)
{
    struct Case {
        const char* name;
        const char* stateHome;
        const char* home;
        std::string folder;
    };
    const Case cases[] = {
        {"the state home", "/var/ann/state", "/home/ann", "/var/ann/state/kadrel"},
        {"no state home", nullptr, "/home/ann", "/home/ann/.local/state/kadrel"},
        {"an empty state home", "", "/home/ann", "/home/ann/.local/state/kadrel"},
        {"a relative state home is ignored", "state", "/home/ann", "/home/ann/.local/state/kadrel"},
        {"neither", nullptr, nullptr, ""},
        {"a relative home", nullptr, "ann", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecoveryFolderPath(c.stateHome, c.home), c.folder);
    }
}

// Nothing is made before the first write; then the folder (for this user
// only), the copy and its lock; removing keeps the lock while Kadrel runs,
// and a normal end takes both.
TEST_F(RecoveryFolderTest, OwnCopyAppearsAtTheFirstWriteAndGoesWithItsLockAtANormalEnd)
{
    OwnRecoveryCopy own(Folder());
    EXPECT_TRUE(own.Path().empty());
    EXPECT_TRUE(FolderEntries(temp.Path()).empty());

    ASSERT_TRUE(own.Write("first").ok);
    const std::string stem = Stem(own.Path());
    EXPECT_EQ(Entries(), (std::vector<std::string>{stem + ".lock", stem + ".recovery"}));
    EXPECT_EQ(ReadBytes(own.Path()), "first");
    EXPECT_EQ(PermissionsOf(Folder()), 0700u);
    EXPECT_EQ(PermissionsOf(temp.Path("state")), 0700u);
    EXPECT_TRUE(FindLeftRecoveryCopies(Folder()).empty()) << "a running Kadrel's copy is not left";

    ASSERT_TRUE(own.Write("second").ok);
    EXPECT_EQ(ReadBytes(own.Path()), "second");
    EXPECT_TRUE(own.Remove().ok);
    EXPECT_EQ(Entries(), std::vector<std::string>{stem + ".lock"});
    ASSERT_TRUE(own.Write("third").ok);
    EXPECT_EQ(Stem(own.Path()), stem);

    own.Release();
    EXPECT_TRUE(Entries().empty());
}

// A Kadrel killed in another process leaves its copy, unlocked; one still
// running keeps its own. Left copies come newest first.
TEST_F(RecoveryFolderTest, CopiesOfKilledKadrelsAreFoundNewestFirstAndARunningOnesIsNot)
{
    OwnRecoveryCopy running(Folder());
    ASSERT_TRUE(running.Write("running").ok);
    const std::string older = KilledKadrel("older", 1000000);
    const std::string newest = KilledKadrel("newest", 3000000);
    const std::string middle = KilledKadrel("middle", 2000000);

    std::vector<LeftRecoveryCopy> left = FindLeftRecoveryCopies(Folder());
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0].Path(), newest);
    EXPECT_EQ(left[1].Path(), middle);
    EXPECT_EQ(left[2].Path(), older);
    std::string bytes;
    ASSERT_TRUE(left[0].Read(bytes).ok);
    EXPECT_EQ(bytes, "newest");

    // While this Kadrel decides about them, another starting now sees none.
    EXPECT_TRUE(FindLeftRecoveryCopies(Folder()).empty());
    left.clear();
    EXPECT_EQ(FindLeftRecoveryCopies(Folder()).size(), 3u);
}

TEST_F(RecoveryFolderTest, ALeftCopyIsRemovedWithWhatItLeftOrMovedAside)
{
    const std::string removed = KilledKadrel("removed", 1000000);
    const std::string unreadable = KilledKadrel("unreadable", 2000000);
    // A write of the first that a crash cut short.
    WriteBytes(Folder() + "/." + Stem(removed) + ".recovery.Ab12Cd.tmp", "half");

    std::vector<LeftRecoveryCopy> left = FindLeftRecoveryCopies(Folder());
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].MoveAside(), Folder() + "/" + Stem(unreadable) + ".unreadable");
    left[1].Remove();
    EXPECT_EQ(Entries(), std::vector<std::string>{Stem(unreadable) + ".unreadable"});
    EXPECT_EQ(ReadBytes(Folder() + "/" + Stem(unreadable) + ".unreadable"), "unreadable");
    EXPECT_TRUE(FindLeftRecoveryCopies(Folder()).empty());
}

// A copy whose lock file is gone is still found, whatever its Kadrel left
// half made; a lock whose Kadrel died before its first copy is cleared
// away; other files are left alone.
TEST_F(RecoveryFolderTest, ACopyWithoutItsLockIsFoundAndALockWithoutACopyCleared)
{
    const std::string copy = KilledKadrel("no lock", 1000000);
    ASSERT_EQ(::unlink((Folder() + "/" + Stem(copy) + ".lock").c_str()), 0);
    WriteBytes(Folder() + "/." + Stem(copy) + ".lock-Xy12zz", "");  // a lock in the making, cut short
    WriteBytes(Folder() + "/board-deadbeef.lock", "");
    WriteBytes(Folder() + "/notes.txt", "mine");

    std::vector<LeftRecoveryCopy> left = FindLeftRecoveryCopies(Folder());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Path(), copy);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"." + Stem(copy) + ".lock-Xy12zz", Stem(copy) + ".lock",
                                                   Stem(copy) + ".recovery", "notes.txt"}));
    left[0].Remove();
    EXPECT_EQ(Entries(), std::vector<std::string>{"notes.txt"});
}

// The copy is written as any save is, atomically: whichever step fails,
// the copy before stays whole, nothing half-written is left, and the
// player's own file, wherever it is, is never touched.
TEST_F(RecoveryFolderTest, NoFaultOfACopysWriteLosesTheCopyBeforeOrThePlayersFile)
{
    const std::string playersFile = temp.Path("Game.SUD");
    WriteBytes(playersFile, "[GENERAL]\r\nMODE=1\r\n");
    OwnRecoveryCopy own(Folder());
    ASSERT_TRUE(own.Write("before").ok);
    const std::vector<std::string> entries = Entries();
    for (int failing = 0; failing < kWriteStepCount; ++failing) {
        const WriteStep step = static_cast<WriteStep>(failing);
        SCOPED_TRACE(WriteStepName(step));
        const FileResult result = own.Write("after", [step](WriteStep s) { return s == step ? ENOSPC : 0; });
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, "cannot write in \"" + Folder() + "\": the disk is full");
        EXPECT_EQ(ReadBytes(own.Path()), "before");
        EXPECT_EQ(Entries(), entries);
        EXPECT_EQ(ReadBytes(playersFile), "[GENERAL]\r\nMODE=1\r\n");
    }
}

TEST_F(RecoveryFolderTest, AFolderThatCannotBeMadeIsSaidInWords)
{
    WriteBytes(temp.Path("state"), "a file where the folder would go");
    OwnRecoveryCopy own(Folder());
    const FileResult result = own.Write("copy");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "cannot write in \"" + Folder() + "\": a part of the path is not a folder");
    OwnRecoveryCopy homeless("");
    EXPECT_EQ(homeless.Write("copy").message, "there is no home folder to keep it in");
}
