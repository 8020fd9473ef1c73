/*
 * Tests saving a Board as a .SUD file: the exact bytes, equality with what ProfileStore writes for
 * the same entries, replacement of any earlier file, the board's state after good and failed
 * saves, and saving through a symbolic link. Each test gets a fresh TempFolder from the fixture.
 * Failures come from file modes, other users, a read-only folder, or a hook passed to SaveToFile
 * that returns an errno at a chosen write step. The layout checked is a GENERAL section with MODE
 * and TIME, then one DIGIT(b,c) section per square in box-then-cell order, every line ended by CR
 * LF.
 */
#include "files/board_file.h"

#include "board/coordinates.h"
#include "files/profile_store.h"
#include "files/square_sections.h"
#include "tests/files/board_state.h"
#include "tests/files/read_only_folder.h"
#include "tests/files/saving_user.h"
#include "tests/files/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <sys/stat.h>
#include <vector>

namespace {

// Builds the expected text of one square's section; with one-digit values and a nine-character
// visible string it is 14 + 12 + 9 + 19 = 54 bytes, which the byte counts below rely on.
std::string Section(int b, int c, int selected, int given, const char* visible)
{
    return "[DIGIT(" + std::to_string(b) + "," + std::to_string(c) + ")]\r\nSELECTED=" + std::to_string(selected) +
           "\r\nGIVEN=" + std::to_string(given) + "\r\nVISIBLE=" + visible + "\r\n";
}

class BoardFileSaveTest : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(BoardFileSaveTest, AnEmptySetupBoardIs327LinesAnd4401Bytes)
{
    Board board;
    const std::string path = folder.Path("empty.SUD");
    ASSERT_TRUE(SaveToFile(board, path).ok);
    const std::string bytes = ReadBytes(path);
    // The 27 bytes of "[GENERAL]", "MODE=0" and "TIME=0" with their CR LF, plus 81 sections of 54
    // bytes: 27 + 81 × 54 = 4401.
    EXPECT_EQ(bytes.size(), 4401u);

    int lines = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "a line without CR LF at byte " << start;
        EXPECT_GT(end, start) << "a blank line at byte " << start;
        // find_first_of stops at the first CR or LF, so it lands on the CR LF found above only if
        // no lone CR or LF comes earlier in the line.
        EXPECT_EQ(bytes.find_first_of("\r\n", start), end) << "a stray line end at byte " << start;
        ++lines;
        start = end + 2;
    }
    // Three GENERAL lines plus four per square: 3 + 81 × 4 = 327.
    EXPECT_EQ(lines, 327);
    // 27 + 54 covers the GENERAL section and the first square, which on an empty board has no
    // digit, no given and all nine candidates visible.
    EXPECT_EQ(bytes.substr(0, 27 + 54), "[GENERAL]\r\nMODE=0\r\nTIME=0\r\n" + Section(0, 0, 0, 0, "111111111"));
}

// Playing after one minute, the given 5 in the top-left square.
TEST_F(BoardFileSaveTest, TheExampleBoardByteForByte)
{
    Board board;
    // The digit is zero-based here: 4 is written as SELECTED=5.
    board.PlaceDigit(0, 0, 4);  // in Setup: a given
    board.SetMode(BoardMode::Playing);
    board.SetTime(60000);
    const std::string path = folder.Path("example.SUD");
    ASSERT_TRUE(SaveToFile(board, path).ok);

    std::string expected = "[GENERAL]\r\nMODE=1\r\nTIME=60000\r\n";
    for (int b = 0; b < 9; ++b)
        for (int c = 0; c < 9; ++c) {
            const ColumnRow at = ToColumnRow(b, c);
            // A peer shares a row, a column or box 0 with square (0,0); the placed 5 hides
            // candidate index 4 there, giving VISIBLE=111101111, and every other square keeps all
            // nine.
            const bool peer = at.row == 0 || at.column == 0 || b == 0;
            expected += (b == 0 && c == 0) ? Section(0, 0, 5, 1, "111101111")
                                           : Section(b, c, 0, 0, peer ? "111101111" : "111111111");
        }
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes, expected);
    // The first two sections are also spelt out literally, so the check does not rest on Section
    // alone.
    const std::string head =
        "[GENERAL]\r\nMODE=1\r\nTIME=60000\r\n"
        "[DIGIT(0,0)]\r\nSELECTED=5\r\nGIVEN=1\r\nVISIBLE=111101111\r\n"
        "[DIGIT(0,1)]\r\nSELECTED=0\r\nGIVEN=0\r\nVISIBLE=111101111\r\n";
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    // The last square, (8,8), is not a peer of (0,0), so all of its candidates stay visible.
    EXPECT_EQ(bytes.substr(bytes.size() - 54), Section(8, 8, 0, 0, "111111111"));
}

// The board's entries written one by one into an empty profile store.
std::string WrittenByAStore(const Board& board)
{
    // Clear starts the store empty, so whatever a file of that name holds plays no part, and Text
    // hands back the text; no Commit is called here.
    ProfileStore store("board.SUD");
    store.Clear();
    store.WriteInt("GENERAL", "MODE", static_cast<int32_t>(board.GetMode()));
    // TIME goes through WriteUInt: the extreme case below uses 2147483648, one more than
    // INT32_MAX, which a signed write would turn negative.
    store.WriteUInt("GENERAL", "TIME", board.GetTime());
    for (int b = 0; b < 9; ++b)
        for (int c = 0; c < 9; ++c) {
            const Cell& cell = board.GetCell(b, c);
            store.WriteInt(SquareSectionName(b, c), "SELECTED", cell.selected);
            store.WriteInt(SquareSectionName(b, c), "GIVEN", cell.given);
            store.WriteString(SquareSectionName(b, c), "VISIBLE", VisibleText(cell));
        }
    std::string text;
    EXPECT_TRUE(store.Text(text).ok);
    return text;
}

// A save makes its text directly; it must be the text the profile rules
// give for the same entries, also for values no game makes.
TEST_F(BoardFileSaveTest, TheTextIsWhatAProfileStoreWritesIntoAnEmptyFile)
{
    // A fixed seed makes the random board the same on every run.
    std::mt19937 random(19);
    Board empty, played, extreme;
    FillRandomly(played, random, 4294967295u);
    extreme.SetTime(2147483648u);
    extreme.StoreMode(BoardMode::Complete);
    // Values no game produces: each square takes SELECTED from odd[k % 5] and GIVEN from odd[(k +
    // 2) % 5]; for k = 0 these are INT32_MIN and 10, and visible[0] is also INT32_MIN.
    const int32_t odd[] = {INT32_MIN, -1, 10, 12345, INT32_MAX};
    for (int k = 0; k < 81; ++k) {
        Cell& cell = extreme.GetCell(k / 9, k % 9);
        cell.selected = odd[k % 5];
        cell.given = odd[(k + 2) % 5];
        cell.visible[k % 9] = odd[k % 5];
    }
    const std::pair<const char*, const Board*> cases[] = {
        {"an empty board", &empty}, {"a board in play", &played}, {"values outside their ranges", &extreme}};
    for (const auto& [name, board] : cases) {
        SCOPED_TRACE(name);
        // The string starts out non-empty, so the save has to replace its contents, not append to
        // them.
        std::string bytes = "what the string held before";
        ASSERT_TRUE(SaveToBytes(*board, "board.SUD", bytes).ok);
        EXPECT_EQ(bytes, WrittenByAStore(*board));
    }
}

TEST_F(BoardFileSaveTest, RowFourColumnSevenIsSectionDigit54)
{
    Board board;
    // Column 7, row 4 lies in box (4 / 3) × 3 + 7 / 3 = 5 at cell (4 % 3) × 3 + 7 % 3 = 4, so its
    // section is DIGIT(5,4).
    const BoxCell square = ToBoxCell(7, 4);
    // Set on the cell directly, without PlaceDigit, so only this one section changes.
    board.GetCell(square.box, square.cell).selected = 8;
    const std::string path = folder.Path("x.SUD");
    ASSERT_TRUE(SaveToFile(board, path).ok);
    EXPECT_NE(ReadBytes(path).find("[DIGIT(5,4)]\r\nSELECTED=8\r\n"), std::string::npos);
}

// A save writes the board as if the file had been deleted first: what was
// there, its byte order mark and its line ends included, is not kept.
TEST_F(BoardFileSaveTest, SavingOverAnotherFileLeavesOnlyTheBoard)
{
    struct Case {
        const char* name;
        std::string old;
    };
    const Case cases[] = {
        {"other sections and keys", "; a note\r\n[OTHER]\r\nX=1\r\n[GENERAL]\r\nEXTRA=2\r\nMODE=3\r\n[DIGIT(4,4)]\r\nNOTE=n\r\n"},
        {"a byte order mark and LF line ends", "\xEF\xBB\xBF[GENERAL]\nMODE=3\nTIME=7\n"},
    };
    Board board;
    const std::string fresh = folder.Path("fresh.SUD");
    // The reference: the same board saved where no file existed.
    ASSERT_TRUE(SaveToFile(board, fresh).ok);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string over = folder.Path("over.SUD");
        WriteBytes(over, c.old);
        ASSERT_TRUE(SaveToFile(board, over).ok);
        // Equal bytes mean the old comment, sections, keys, byte order mark and LF line ends have
        // all gone.
        EXPECT_EQ(ReadBytes(over), ReadBytes(fresh));
    }
}

TEST_F(BoardFileSaveTest, AGoodSaveClearsModifiedAndRemembersThePath)
{
    Board board;
    // Both the modified flag and the file name are set to other values first, so the save must
    // change each of them.
    board.SetModified(true);
    board.SetFileName(folder.Path("before.SUD"));
    const std::string path = folder.Path("after.SUD");
    const FileResult result = SaveToFile(board, path);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.message, "");
    EXPECT_FALSE(board.IsModified());
    EXPECT_EQ(board.GetFileName(), path);
}

TEST_F(BoardFileSaveTest, AFailedSaveIsReportedAndChangesNothing)
{
    struct Case {
        const char* name;
        const char* file;   // in the test's folder
        unsigned mode;      // 0: no file there
        SavingUser user;
        const char* reason;
    };
    const Case cases[] = {
        {"missing folder", "missing/x.SUD", 0, SavingUser::Self, "the folder does not exist"},
        {"no write bit for anyone", "x.SUD", 0444, SavingUser::Self, "the file is read-only"},
        {"owner may only read", "x.SUD", 0400, SavingUser::Owner, "the file is read-only"},
        {"another user's file", "x.SUD", 0644, SavingUser::NotOwner, "the file is read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", saved by " + SavingUserName(c.user));
        const std::string path = folder.Path(c.file);
        if (c.mode != 0) {
            // The case before may have left x.SUD read-only, which could stop WriteBytes from
            // replacing it.
            std::remove(path.c_str());  // a read-only one from the row before
            WriteBytes(path, "old");
            // The mode is set after the old contents are written, because writing needs a writable
            // file.
            ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        }
        Board board;
        board.PlaceDigit(3, 3, 2);
        board.SetFileName("/remembered.SUD");
        ASSERT_TRUE(board.IsModified());
        const std::string before = DescribeBoard(board);
        // The lambda runs as the chosen user; its output joins the English message and the board's
        // description so both can be compared in one string.
        const SavingRun run = RunAsSavingUser(c.user, folder.Path(), path, [&] {
            return EnglishText(SaveToFile(board, path).message) + "\n" + DescribeBoard(board);
        });
        // A case that cannot be run here, such as one needing another user, is passed over.
        if (NotRunHere(run, c.name))
            continue;
        // After the message the board's description must be the one taken before the save.
        EXPECT_EQ(run.output, "Cannot save \"" + path + "\": " + c.reason + ".\n" + before);
        if (c.mode != 0) {
            EXPECT_EQ(ReadBytes(path), "old");
            EXPECT_EQ(PermissionsOf(path), c.mode);
            // The old file keeps its contents and mode, and no other entry is left beside it.
            EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"x.SUD"});
        } else {
            // With the folder missing, nothing at all is created in the test's folder.
            EXPECT_TRUE(FolderEntries(folder.Path()).empty());
        }
    }
}

TEST_F(BoardFileSaveTest, ASaveIntoAReadOnlyFolderIsReportedAndKeepsTheOldFile)
{
    const std::string sub = folder.Path("locked");
    ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
    const std::string path = sub + "/x.SUD";
    WriteBytes(path, "old");
    Board board;
    board.PlaceDigit(0, 0, 0);
    ASSERT_TRUE(board.IsModified());
    const std::string before = DescribeBoard(board);
    {
        // Refuses reports whether creating a file in sub is really denied; where it is not, the
        // test is skipped.
        ReadOnlyFolder readOnly(sub);
        if (!readOnly.Refuses())
            GTEST_SKIP() << "this filesystem lets this user create files in any folder";
        const FileResult result = SaveToFile(board, path);
        EXPECT_FALSE(result.ok);
        // x.SUD itself is writable, yet the save is refused because of its folder.
        EXPECT_EQ(result.message, "Cannot save \"" + path + "\": you are not allowed to write in its folder.");
    }
    // These checks run after the read-only scope has closed.
    EXPECT_TRUE(board.IsModified());
    EXPECT_EQ(DescribeBoard(board), before);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(FolderEntries(sub), std::vector<std::string>{"x.SUD"});
}

TEST_F(BoardFileSaveTest, AFailureAtAnyStepKeepsTheOldFileAndTheBoardState)
{
    const std::string path = folder.Path("x.SUD");
    Board saved;
    saved.PlaceDigit(4, 4, 6);
    // An earlier successful save gives the old file every failing save must leave alone.
    ASSERT_TRUE(SaveToFile(saved, path).ok);
    const std::string old = ReadBytes(path);

    for (int failing = 0; failing < kWriteStepCount; ++failing) {
        SCOPED_TRACE(WriteStepName(static_cast<WriteStep>(failing)));
        Board board;
        board.PlaceDigit(1, 1, 1);
        board.SetFileName("/remembered.SUD");
        const std::string before = DescribeBoard(board);
        int step = 0;
        // step counts the hook's calls and only the call numbered failing gets EIO; with failing =
        // 2, the first two calls succeed and the third fails.
        const FileResult result = SaveToFile(board, path, [&](WriteStep) { return step++ == failing ? EIO : 0; });
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, "Cannot save \"" + path + "\": the disk reported an input/output error.");
        EXPECT_EQ(DescribeBoard(board), before);
        EXPECT_EQ(ReadBytes(path), old);
        // A failure at any step leaves no extra file in the folder.
        EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"x.SUD"});
    }
}

TEST_F(BoardFileSaveTest, SavingThroughALinkKeepsTheLinkAndThePermissions)
{
    const std::string real = folder.Path("real.SUD");
    const std::string link = folder.Path("link.SUD");
    WriteBytes(real, "old");
    ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
    // The link's target is relative, so it resolves to real.SUD in the same folder.
    ASSERT_EQ(::symlink("real.SUD", link.c_str()), 0);
    Board board;
    ASSERT_TRUE(SaveToFile(board, link).ok);
    struct stat info {};
    // lstat does not follow the link, so this sees whether the link itself was kept rather than
    // replaced by a plain file.
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    // 4401 bytes is the empty board, so the save went into the link's target.
    EXPECT_EQ(ReadBytes(real).size(), 4401u);
    EXPECT_EQ(PermissionsOf(real), 0640u);
    // The remembered name is the link's path, not that of its target.
    EXPECT_EQ(board.GetFileName(), link);
}

}  // namespace
