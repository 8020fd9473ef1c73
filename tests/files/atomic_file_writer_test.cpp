/*
 * Exercises WriteFileAtomically, which replaces a file's bytes through a temporary file in the
 * same folder. When a third argument is given, it is called at each WriteStep and returns an errno
 * to inject at that step, or 0 to go on. The tests use it both to force failures and to look at
 * the folder in the middle of a write. They check that a failure leaves the old file and its mode
 * with no leftover temporary, and that messages quote the path and give a readable reason. They
 * also check that temporaries are named after their target, and how links, permissions and nested
 * saves behave.
 */
#include "files/atomic_file_writer.h"
#include "tests/files/saving_user.h"
#include "tests/files/temp_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The two contents differ in their bytes, so ReadBytes shows whether a save replaced the file or
// left it.
const std::string kOld = "[OLD]\r\nK=1\r\n";
const std::string kNew = "[NEW]\r\nK=2\r\n";

class AtomicFileWriterTest : public ::testing::Test {
protected:
    // Each test has its own folder, and the listings below count on it holding nothing but what
    // the test made.
    TempFolder folder;
};

// Every step that can fail, failing with each of a few errors: the old file
// stays byte for byte with its permissions, and no temporary file is left.
TEST_F(AtomicFileWriterTest, AFailureAtAnyStepLeavesTheOldFileAndNoTemporary)
{
    const std::string path = folder.Path("board.SUD");
    // Each step index below kWriteStepCount is made to fail in turn with each of three errno
    // values, which gives kWriteStepCount times 3 runs.
    for (int failing = 0; failing < kWriteStepCount; ++failing) {
        for (int error : {EIO, ENOSPC, EACCES}) {
            const WriteStep step = static_cast<WriteStep>(failing);
            SCOPED_TRACE(std::string(WriteStepName(step)) + " fails with errno " + std::to_string(error));
            // The old file and its mode are set again on every run, so one run's result cannot
            // carry into the next.
            WriteBytes(path, kOld);
            ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
            std::vector<WriteStep> ran;
            const FileResult result = WriteFileAtomically(path, kNew, [&](WriteStep s) {
                ran.push_back(s);
                // Only the chosen step reports the error; every other step returns 0 and goes on.
                return s == step ? error : 0;
            });
            EXPECT_FALSE(result.ok);
            // The message is passed through EnglishText first. rfind from position 0 checks for a
            // prefix, because it returns 0 only when the message starts with that text.
            EXPECT_EQ(EnglishText(result.message).rfind("Cannot save \"" + path + "\": ", 0), 0u) << result.message;
            // The writer stops at the first failing step. Failing at index 2 means steps 0, 1 and
            // 2 ran, which makes three entries.
            EXPECT_EQ(ran.size(), static_cast<std::size_t>(failing + 1));
            EXPECT_EQ(ReadBytes(path), kOld);
            EXPECT_EQ(PermissionsOf(path), 0640u);
            EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"board.SUD"});
        }
    }
}

// With no old file, a failure at any step must still take away the temporary, so the folder ends
// up empty.
TEST_F(AtomicFileWriterTest, AFailureBeforeAnyFileExistedCreatesNothing)
{
    const std::string path = folder.Path("new.SUD");
    for (int failing = 0; failing < kWriteStepCount; ++failing) {
        SCOPED_TRACE(WriteStepName(static_cast<WriteStep>(failing)));
        const FileResult result = WriteFileAtomically(path, kNew, [&](WriteStep s) {
            return static_cast<int>(s) == failing ? EIO : 0;
        });
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(FolderEntries(folder.Path()).empty());
    }
}

TEST_F(AtomicFileWriterTest, MessagesSayWhatWentWrong)
{
    // A plain file and a folder give the cases a path that runs through a non-folder and a target
    // that is itself a folder.
    WriteBytes(folder.Path("plain"), "x");
    ASSERT_EQ(::mkdir(folder.Path("sub").c_str(), 0755), 0);
    struct Case {
        const char* name;
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {"missing folder", folder.Path("missing/x.SUD"), "the folder does not exist"},
        {"folder is a file", folder.Path("plain/x.SUD"), "a part of the path is not a folder"},
        {"target is a folder", folder.Path("sub"), "it is a folder, not a file"},
        {"target is a device", "/dev/null", "it is a device or pipe, not an ordinary file"},
        {"no name", "", "no file name was given"},
        {"name of 256 bytes", folder.Path(std::string(256, 'n')), "the name is too long"},
    };
    // The whole message is compared exactly, ending in the reason and a full stop, without passing
    // through EnglishText.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileResult result = WriteFileAtomically(c.path, kNew);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, "Cannot save \"" + c.path + "\": " + c.reason + ".");
    }
    // None of the refused saves left a temporary beside the two entries made above, nor inside
    // sub.
    EXPECT_EQ(FolderEntries(folder.Path()), (std::vector<std::string>{"plain", "sub"}));
    EXPECT_TRUE(FolderEntries(folder.Path("sub")).empty());
}

// An EACCES at CreateTemporary is worded as a lack of write permission on the folder, not on the
// file.
TEST_F(AtomicFileWriterTest, TheTemporaryIsRefusedWithPermissionWords)
{
    const std::string path = folder.Path("x.SUD");
    const FileResult result = WriteFileAtomically(path, kNew, [](WriteStep s) {
        return s == WriteStep::CreateTemporary ? EACCES : 0;
    });
    EXPECT_EQ(result.message, "Cannot save \"" + path + "\": you are not allowed to write in its folder.");
}

// A file is replaced only when its user may write it, and keeps its mode;
// a rename needs only the folder's permission, so this is asked apart.
TEST_F(AtomicFileWriterTest, AReplacedFileKeepsItsPermissionsAndAReadOnlyOneIsKept)
{
    struct Case {
        unsigned mode;
        SavingUser user;
        bool replaced;
    };
    // Each row gives the file's mode, the user who saves, and whether the save may replace the
    // file. In every row the mode must be the same afterwards.
    const Case cases[] = {
        {0640u, SavingUser::Self, true},
        {0600u, SavingUser::Self, true},
        {0644u, SavingUser::Self, true},
        {0664u, SavingUser::Self, true},
        {0644u, SavingUser::Owner, true},      // the other rows' user may save at all
        {0400u, SavingUser::Self, false},      // no write bit for anyone: refused even for root
        {0444u, SavingUser::Self, false},
        {0466u, SavingUser::Owner, false},     // others may write it, its owner may not
        {0644u, SavingUser::NotOwner, false},  // another user's file in a folder this user may write
    };
    const std::string path = folder.Path("x.SUD");
    for (const Case& c : cases) {
        // The mode is shown as three octal digits. For 0644, which is 420, the steps 420/64=6,
        // 420/8%8=4 and 420%8=4 give "644".
        const std::string name = std::to_string(c.mode / 64) + std::to_string(c.mode / 8 % 8) +
                                 std::to_string(c.mode % 8) + " saved by " + SavingUserName(c.user);
        SCOPED_TRACE(name);
        // The file left by the row before may be read-only, so it is removed rather than written
        // over by WriteBytes.
        std::remove(path.c_str());  // a read-only one from the row before
        WriteBytes(path, kOld);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        // The save runs as the chosen user and hands back either "saved" or the English message
        // for the checks below.
        const SavingRun run = RunAsSavingUser(c.user, folder.Path(), path, [&] {
            const FileResult result = WriteFileAtomically(path, kNew);
            return result.ok ? std::string("saved") : EnglishText(result.message);
        });
        // A row that could not be run as its user here is skipped.
        if (NotRunHere(run, name))
            continue;
        if (c.replaced) {
            EXPECT_EQ(run.output, "saved");
            EXPECT_EQ(ReadBytes(path), kNew);
        } else {
            EXPECT_EQ(run.output, "Cannot save \"" + path + "\": the file is read-only.");
            EXPECT_EQ(ReadBytes(path), kOld);
        }
        // Whether the file was replaced or kept, it ends with the mode it was given, and no
        // temporary remains.
        EXPECT_EQ(PermissionsOf(path), c.mode);
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"x.SUD"});
    }
}

// The temporary is named after its target, ".NAME.XXXXXX.tmp", so a user
// who finds one knows what it is; a name too long for that is shortened at
// a character's start, so the longest name a folder takes can still be
// saved, new and over itself.
TEST_F(AtomicFileWriterTest, TheTemporaryIsNamedAfterItsTargetAndEveryNameCanBeSaved)
{
    // These two bytes make one character, so a cut between them would split it.
    const std::string e = "\xC3\xA9";  // é, two bytes
    struct Case {
        const char* name;
        std::string file;
        std::string stem;  // the temporary's name before its six random characters
    };
    // The name part of a stem is at most 243 bytes. In the first cut case, 242 'n's, é and x make
    // 245 bytes, and a cut at 243 would fall inside é, so it moves back to 242. In the second
    // case, 241 'n's plus é end exactly at 243, so é is kept.
    const Case cases[] = {
        {"a board", "Game 1.SUD", ".Game 1.SUD."},
        {"a name of one byte", "n", ".n."},
        {"a name that just fits", std::string(243, 'n'), "." + std::string(243, 'n') + "."},
        {"the longest name", std::string(255, 'n'), "." + std::string(243, 'n') + "."},
        {"cut before a two-byte character", std::string(242, 'n') + e + "x", "." + std::string(242, 'n') + "."},
        {"cut after a two-byte character", std::string(241, 'n') + e + "xx", "." + std::string(241, 'n') + e + "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Path(c.file);
        // A first save creates the file, so the second save replaces an existing file of that
        // name.
        ASSERT_TRUE(WriteFileAtomically(path, kOld).ok);
        std::vector<std::string> whileWriting;
        const FileResult result = WriteFileAtomically(path, kNew, [&](WriteStep s) {
            // At the Write step the temporary already exists next to the target, so the listing
            // holds both.
            if (s == WriteStep::Write)
                whileWriting = FolderEntries(folder.Path());
            return 0;
        });
        EXPECT_TRUE(result.ok) << result.message;
        EXPECT_EQ(ReadBytes(path), kNew);
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{c.file});

        ASSERT_EQ(whileWriting.size(), 2u);
        // The listing's order is not relied on: whichever entry is not the target is taken as the
        // temporary.
        const std::string& temporary = whileWriting[0] == c.file ? whileWriting[1] : whileWriting[0];
        // The expected length is the stem (dot, name part, dot), plus kTemporaryRandomLength
        // random characters, plus the 4 bytes of ".tmp".
        EXPECT_EQ(temporary.size(), c.stem.size() + kTemporaryRandomLength + 4) << temporary;
        EXPECT_EQ(temporary.rfind(c.stem, 0), 0u) << temporary;
        EXPECT_EQ(temporary.substr(temporary.size() - 4), ".tmp");
        for (char ch : temporary.substr(c.stem.size(), kTemporaryRandomLength))
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch))) << temporary;
        // The file is removed so the next row's listing holds only its own file.
        std::remove(path.c_str());
    }
}

TEST_F(AtomicFileWriterTest, ANewFileGetsTheUsualPermissions)
{
    // The umask is set to 022 for this one save and then restored, so the expected 0644 does not
    // depend on the umask the test started with.
    const mode_t mask = ::umask(022);
    const FileResult result = WriteFileAtomically(folder.Path("x.SUD"), kNew);
    ::umask(mask);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(PermissionsOf(folder.Path("x.SUD")), 0644u);
}

TEST_F(AtomicFileWriterTest, SavingThroughASymbolicLinkWritesItsTarget)
{
    ASSERT_EQ(::mkdir(folder.Path("real").c_str(), 0755), 0);
    struct Case {
        const char* name;
        std::string linkTarget;  // as stored in the link
        std::string file;        // the file it names
        bool exists;
    };
    // A save through a link must write the link's target, leave the link a link, and let an
    // existing target keep its mode.
    const Case cases[] = {
        {"absolute link", folder.Path("real/a.SUD"), folder.Path("real/a.SUD"), true},
        {"relative link", "real/b.SUD", folder.Path("real/b.SUD"), true},
        {"link to a file not yet there", "real/c.SUD", folder.Path("real/c.SUD"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string link = folder.Path("link.SUD");
        // The link from the row before is removed so that symlink can create it again.
        std::remove(link.c_str());
        if (c.exists) {
            WriteBytes(c.file, kOld);
            ASSERT_EQ(::chmod(c.file.c_str(), 0640), 0);
        }
        ASSERT_EQ(::symlink(c.linkTarget.c_str(), link.c_str()), 0);
        ASSERT_TRUE(WriteFileAtomically(link, kNew).ok);
        struct stat info {};
        // lstat examines the link itself rather than the file it names, which shows the link was
        // not replaced by an ordinary file.
        ASSERT_EQ(::lstat(link.c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode));
        EXPECT_EQ(ReadBytes(c.file), kNew);
        if (c.exists) {
            EXPECT_EQ(PermissionsOf(c.file), 0640u);
        }
    }
    // All three targets exist in real, and the last of them was created through its link.
    EXPECT_EQ(FolderEntries(folder.Path("real")), (std::vector<std::string>{"a.SUD", "b.SUD", "c.SUD"}));
}

TEST_F(AtomicFileWriterTest, ALoopOfLinksIsRefused)
{
    const std::string a = folder.Path("a"), b = folder.Path("b");
    // Each link names the other, so following them never reaches a file.
    ASSERT_EQ(::symlink(b.c_str(), a.c_str()), 0);
    ASSERT_EQ(::symlink(a.c_str(), b.c_str()), 0);
    const FileResult result = WriteFileAtomically(a, kNew);
    EXPECT_EQ(result.message, "Cannot save \"" + a + "\": it is a loop of symbolic links.");
}

// A second save of the same file that starts while the first is half done
// picks its own temporary name, and each save is whole.
TEST_F(AtomicFileWriterTest, TwoSavesAtOnceDoNotShareATemporary)
{
    const std::string path = folder.Path("x.SUD");
    std::vector<std::string> seenWhileWriting;
    FileResult inner;
    // The inner save runs inside the outer save's Write step, while the outer temporary exists.
    const FileResult outer = WriteFileAtomically(path, kOld, [&](WriteStep s) {
        if (s == WriteStep::Write) {
            seenWhileWriting = FolderEntries(folder.Path());
            inner = WriteFileAtomically(path, kNew);
        }
        return 0;
    });
    EXPECT_TRUE(inner.ok);
    EXPECT_TRUE(outer.ok);
    // Only the outer temporary is there at that moment, because x.SUD itself is being saved for
    // the first time.
    ASSERT_EQ(seenWhileWriting.size(), 1u);
    EXPECT_EQ(seenWhileWriting[0].rfind(".x.SUD.", 0), 0u) << seenWhileWriting[0];
    EXPECT_EQ(ReadBytes(path), kOld);  // the outer save renamed last
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"x.SUD"});
}

}  // namespace
