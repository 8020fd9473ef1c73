/*
 * Tests LoadFromFile and SaveToFile on board files. Such a file has a GENERAL section with MODE
 * and TIME, and 81 square sections named by SquareSectionName with SELECTED, GIVEN and VISIBLE
 * keys. Most cases write bytes into a temporary folder and load them into a board that MakeBusy
 * has filled first. Accepted files must give the listed mode, time and squares. Refused files must
 * give the exact message and leave DescribeBoard's text unchanged. Round trips through SaveToFile
 * check that saved values come back, and cut copies of a saved file check the messages for
 * incomplete files.
 */
#include "files/board_file.h"

#include "files/bounded_file_reader.h"
#include "files/square_sections.h"
#include "tests/board/recording_host.h"
#include "tests/files/board_state.h"
#include "tests/files/temp_folder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class BoardFileLoadTest : public ::testing::Test {
protected:
    TempFolder folder;
};

// A board whose every visible field differs from what a load would give.
void MakeBusy(Board& board)
{
    // The fixed seed gives the same busy board on every run, so a failure can be repeated; 123456
    // is passed as the time.
    std::mt19937 random(7);
    FillRandomly(board, random, 123456);
    // Mouse, hover, history, the modified flag and the file name are all set, so a load that
    // wrongly touched any of them would show.
    board.MouseMove(true, 2, 5);
    board.SetHover(6, 1);
    board.PushSnapshot();
    board.SetModified(true);
    board.SetFileName("/remembered.SUD");
}

TEST_F(BoardFileLoadTest, ASavedBoardLoadsBackExactly)
{
    // The times span the full unsigned range and include 2^31 and 2^32 - 1, which the file holds
    // as negative numbers.
    const uint32_t times[] = {0u, 100u, 60000u, 2147483647u, 2147483648u, 4294967295u};
    const std::string path = folder.Path("round.SUD");
    std::mt19937 random(2024);
    // A fresh board is saved for each time, but the generator is shared, so each round saves
    // different squares.
    for (uint32_t time : times) {
        SCOPED_TRACE("time " + std::to_string(time));
        Board saved;
        FillRandomly(saved, random, time);
        ASSERT_TRUE(SaveToFile(saved, path).ok);

        Board loaded;
        MakeBusy(loaded);
        // Loading over a busy board shows that the loaded values come from the file and not from a
        // fresh board's defaults.
        ASSERT_TRUE(LoadFromFile(loaded, path).ok);
        EXPECT_EQ(loaded.GetMode(), saved.GetMode());
        EXPECT_EQ(loaded.GetTime(), time);
        for (int b = 0; b < 9; ++b)
            for (int c = 0; c < 9; ++c) {
                SCOPED_TRACE(SquareSectionName(b, c));
                EXPECT_EQ(loaded.GetCell(b, c).selected, saved.GetCell(b, c).selected);
                EXPECT_EQ(loaded.GetCell(b, c).given, saved.GetCell(b, c).given);
                EXPECT_EQ(loaded.GetCell(b, c).visible, saved.GetCell(b, c).visible);
            }
    }
}

TEST_F(BoardFileLoadTest, TimesFromTwoToThe31AreWrittenNegative)
{
    const std::string path = folder.Path("t.SUD");
    // 2147483648 is 2^31 and is written as -2147483648, and 4294967295 is written as -1, as a
    // signed 32-bit value would hold them.
    const std::pair<uint32_t, const char*> cases[] = {{2147483648u, "TIME=-2147483648\r\n"},
                                                      {4294967295u, "TIME=-1\r\n"}};
    for (const auto& [time, line] : cases) {
        SCOPED_TRACE(line);
        Board board;
        board.SetTime(time);
        ASSERT_TRUE(SaveToFile(board, path).ok);
        // Only the presence of the line is checked, not where it sits in the file.
        EXPECT_NE(ReadBytes(path).find(line), std::string::npos);
    }
}

TEST_F(BoardFileLoadTest, ALoadTouchesOnlyModeTimeSquaresAndModified)
{
    const std::string path = folder.Path("x.SUD");
    Board saved;
    // Saving Paused shows that the mode after the load is taken from the file.
    saved.StoreMode(BoardMode::Paused);
    ASSERT_TRUE(SaveToFile(saved, path).ok);

    Board board;
    MakeBusy(board);
    RecordingHost host;
    board.SetHost(&host);
    // The highlighted flags are recorded before the load and must match after it, since a load
    // leaves them alone.
    std::vector<int> highlighted;
    for (int b = 0; b < 9; ++b)
        for (int c = 0; c < 9; ++c)
            highlighted.push_back(board.GetCell(b, c).highlighted);

    ASSERT_TRUE(LoadFromFile(board, path).ok);
    EXPECT_EQ(board.GetMode(), BoardMode::Paused);
    EXPECT_FALSE(board.IsModified());
    // The file name, hover, last mouse square and history the busy board had are all kept; the
    // history still holds its one snapshot.
    EXPECT_EQ(board.GetFileName(), "/remembered.SUD");
    EXPECT_EQ(board.GetHoverBox(), 6);
    EXPECT_EQ(board.GetHoverCell(), 1);
    EXPECT_EQ(board.GetLastMouseBox(), 2);
    EXPECT_EQ(board.GetLastMouseCell(), 5);
    EXPECT_EQ(board.GetHistorySize(), 1);
    EXPECT_TRUE(host.calls.empty());  // the caller switches modes and repaints
    for (int b = 0; b < 9; ++b)
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(board.GetCell(b, c).highlighted, highlighted[b * 9 + c]);
}

// One expected square: its box, its cell, SELECTED, GIVEN, and the nine VISIBLE flags as
// characters.
struct Square {
    int box, cell, selected, given;
    const char* visible;
};

// A board file with all 81 square sections in the writer's order, after
// `general` (the whole GENERAL section, or nothing). A square named in
// `squares` is written as the text given there, header included; every
// other holds SELECTED=0, GIVEN=0 and VISIBLE=111111111.
std::string WholeFile(const std::string& general, const std::map<std::string, std::string>& squares = {},
                      const std::string& end = "\r\n")
{
    // The general text comes first, then the 81 sections in box-then-cell order.
    std::string text = general;
    for (int b = 0; b < 9; ++b)
        for (int c = 0; c < 9; ++c) {
            const std::string name = SquareSectionName(b, c);
            const auto own = squares.find(name);
            // A square named in squares replaces its whole default section, so an empty string
            // leaves that square out of this place; the other-order case uses this.
            text += own != squares.end() ? own->second
                                         : "[" + name + "]" + end + "SELECTED=0" + end + "GIVEN=0" + end +
                                               "VISIBLE=111111111" + end;
        }
    return text;
}

std::string LowerCase(std::string text)
{
    // tolower is given the byte as unsigned char, because a negative char value other than EOF is
    // not a valid argument.
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

struct AcceptedCase {
    const char* name;
    std::string file;
    int mode;
    uint32_t time;
    std::vector<Square> squares;  // every other square is empty, not given, all candidates
};

// Values read as the profile functions read them, in files of all 81
// squares (or of GENERAL alone).
const std::vector<AcceptedCase> kAcceptedCases = {
    {"general section alone", "[GENERAL]\r\n", 0, 0, {}},
    {"no general section", WholeFile(""), 0, 0, {}},
    {"a square section without keys", WholeFile("", {{"DIGIT(4,4)", "[DIGIT(4,4)]\r\n"}}), 0, 0, {}},
    {"names in lower case",
     LowerCase(WholeFile("[GENERAL]\r\nMODE=1\r\nTIME=60000\r\n",
                         {{"DIGIT(0,0)", "[DIGIT(0,0)]\r\nSELECTED=5\r\nGIVEN=1\r\nVISIBLE=111101111\r\n"}})),
     1, 60000, {{0, 0, 5, 1, "111101111"}}},
    {"VISIBLE of 1, x, 1", WholeFile("", {{"DIGIT(2,3)", "[DIGIT(2,3)]\r\nVISIBLE=1x1\r\n"}}), 0, 0,
     {{2, 3, 0, 0, "101000000"}}},
    {"VISIBLE of ten characters", WholeFile("", {{"DIGIT(2,3)", "[DIGIT(2,3)]\r\nVISIBLE=0101010101\r\n"}}), 0, 0,
     {{2, 3, 0, 0, "010101010"}}},
    {"VISIBLE empty", WholeFile("", {{"DIGIT(2,3)", "[DIGIT(2,3)]\r\nVISIBLE=\r\n"}}), 0, 0,
     {{2, 3, 0, 0, "000000000"}}},
    {"a value that is not a number gives the default",
     WholeFile("[GENERAL]\r\nMODE=two\r\n", {{"DIGIT(1,1)", "[DIGIT(1,1)]\r\nSELECTED=abc\r\n"}}), 0, 0, {}},
    {"a number followed by letters", WholeFile("", {{"DIGIT(1,1)", "[DIGIT(1,1)]\r\nSELECTED=7th\r\nGIVEN=1st\r\n"}}),
     0, 0, {{1, 1, 7, 1, "111111111"}}},
    {"time -1 is the largest time", "[GENERAL]\r\nTIME=-1\r\n", 0, 4294967295u, {}},
    {"LF line ends, blanks and quotes",
     WholeFile("[ GENERAL ]\n MODE = 2 \n",
               {{"DIGIT(8,8)", "[DIGIT(8,8)]\nSELECTED = \"9\"\nGIVEN = '0'\nVISIBLE = 111111111 \n"}}, "\n"),
     2, 0, {{8, 8, 9, 0, "111111111"}}},
    {"other sections are ignored", "[OTHER]\r\nMODE=3\r\n[GENERAL]\r\nMODE=3\r\n", 3, 0, {}},
    {"a byte order mark before GENERAL", "\xEF\xBB\xBF[GENERAL]\r\nMODE=1\r\nTIME=60000\r\n", 1, 60000, {}},
    {"the first of two equal sections counts",
     WholeFile("", {{"DIGIT(0,0)", "[DIGIT(0,0)]\r\nSELECTED=4\r\n[digit(0,0)]\r\nSELECTED=6\r\nGIVEN=1\r\n"}}), 0, 0,
     {{0, 0, 4, 0, "111111111"}}},
    {"squares in another order, with keys of their own",
     "[DIGIT(8,8)]\r\nSELECTED=3\r\n" + WholeFile("", {{"DIGIT(8,8)", ""}}) + "[GENERAL]\r\nMODE=1\r\n", 1, 0,
     {{8, 8, 3, 0, "111111111"}}},
};

// Each accepted case is written, loaded over a busy board, and every one of the 81 squares is
// compared.
TEST_F(BoardFileLoadTest, FilesWithMissingOrOddKeysLoad)
{
    const std::string path = folder.Path("x.SUD");
    for (const AcceptedCase& c : kAcceptedCases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.file);
        Board board;
        MakeBusy(board);
        const FileResult result = LoadFromFile(board, path);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_EQ(static_cast<int>(board.GetMode()), c.mode);
        // TIME=-1 must read as 4294967295, and a missing TIME as 0.
        EXPECT_EQ(board.GetTime(), c.time);
        for (int b = 0; b < 9; ++b)
            for (int k = 0; k < 9; ++k) {
                // Each square starts as the default (empty, not given, all candidates) and takes a
                // case's square when the box and cell match.
                Square expected{b, k, 0, 0, "111111111"};
                for (const Square& s : c.squares)
                    if (s.box == b && s.cell == k)
                        expected = s;
                SCOPED_TRACE(SquareSectionName(b, k));
                const Cell& cell = board.GetCell(b, k);
                // Numbers are read from the front of the value: SELECTED=7th gives 7, and abc,
                // with no leading digits, gives 0.
                EXPECT_EQ(cell.selected, expected.selected);
                EXPECT_EQ(cell.given, expected.given);
                // VISIBLE is compared flag by flag. 1x1 gives 101000000, so any character but 1
                // clears its flag and missing characters count as 0. Ten characters keep only the
                // first nine.
                EXPECT_EQ(VisibleText(cell), expected.visible);
            }
    }
}

// How a refused case's path is made: written bytes, nothing at all, a folder, a FIFO, or a file
// grown past the size limit.
enum class Kind { Text, Missing, Folder, Fifo, TooLarge };

struct RefusedCase {
    const char* name;
    Kind kind;
    std::string file;
    std::string reason;  // after the quoted path
};

const std::string kNotBoard = " is not a board file: ";
const std::string kNoSections = kNotBoard + "it has no GENERAL section and no DIGIT section.";

// The reason follows the quoted path. For Missing it is not used, and for Folder and Fifo it
// carries its own colon.
const std::vector<RefusedCase> kRefusedCases = {
    {"empty file", Kind::Text, "", kNoSections},
    {"plain text", Kind::Text, "Dear Ann,\r\nsee you at ten.\r\n", kNoSections},
    {"binary bytes", Kind::Text, std::string("\x7f" "ELF\0\x01\x02[GENERAL\0", 16), kNoSections},
    {"only other sections", Kind::Text, "[OTHER]\r\nMODE=1\r\n[DIGIT(9,0)]\r\nSELECTED=1\r\n", kNoSections},
    {"header without its bracket", Kind::Text, "[GENERAL\r\nMODE=1\r\n", kNoSections},
    {"mode 4", Kind::Text, "[GENERAL]\r\nMODE=4\r\n",
     kNotBoard + "section GENERAL, key MODE has the value 4, which is outside 0 to 3."},
    {"mode -1", Kind::Text, "[GENERAL]\r\nMODE=-1\r\n",
     kNotBoard + "section GENERAL, key MODE has the value -1, which is outside 0 to 3."},
    {"selected 12", Kind::Text, WholeFile("", {{"DIGIT(3,4)", "[DIGIT(3,4)]\r\nSELECTED=12\r\n"}}),
     kNotBoard + "section DIGIT(3,4), key SELECTED has the value 12, which is outside 0 to 9."},
    {"selected -1", Kind::Text, WholeFile("", {{"DIGIT(0,0)", "[DIGIT(0,0)]\r\nSELECTED=-1\r\n"}}),
     kNotBoard + "section DIGIT(0,0), key SELECTED has the value -1, which is outside 0 to 9."},
    {"given 2", Kind::Text,
     WholeFile("", {{"DIGIT(8,8)", "[DIGIT(8,8)]\r\nSELECTED=0\r\nGIVEN=2\r\nVISIBLE=111111111\r\n"}}),
     kNotBoard + "section DIGIT(8,8), key GIVEN has the value 2, which is outside 0 to 1."},
    {"given -1", Kind::Text, WholeFile("", {{"DIGIT(5,2)", "[digit(5,2)]\r\ngiven=-1\r\n"}}),
     kNotBoard + "section DIGIT(5,2), key GIVEN has the value -1, which is outside 0 to 1."},
    {"missing file", Kind::Missing, "", ""},
    {"a folder", Kind::Folder, "", ": it is a folder, not a file."},
    {"a pipe", Kind::Fifo, "", ": it is a device or pipe, not an ordinary file."},
    {"larger than 1 MiB", Kind::TooLarge, "[GENERAL]\r\nMODE=1\r\n", kNotBoard + "it is larger than 1 MiB."},
};

// What the message must say for a case: the whole text where it is fixed.
std::string ExpectedMessage(const RefusedCase& c, const std::string& path)
{
    const std::string quoted = "\"" + path + "\"";
    // Failures to open begin with "Cannot open". Refusals of content begin with the quoted path
    // itself, with kNotBoard following it.
    switch (c.kind) {
    // A missing file's message is fixed in full, so its reason field is empty.
    case Kind::Missing: return "Cannot open " + quoted + ": the file does not exist.";
    case Kind::Folder:
    case Kind::Fifo: return "Cannot open " + quoted + c.reason;
    default: return quoted + c.reason;
    }
}

TEST_F(BoardFileLoadTest, DamagedFilesAreRefusedAndChangeNothing)
{
    for (const RefusedCase& c : kRefusedCases) {
        SCOPED_TRACE(c.name);
        // The case name serves as the file name, so every case gets its own path in the folder.
        const std::string path = folder.Path(c.name);
        switch (c.kind) {
        case Kind::Text: WriteBytes(path, c.file); break;
        case Kind::Missing: break;
        case Kind::Folder: ASSERT_EQ(::mkdir(path.c_str(), 0755), 0); break;
        // A named pipe must be refused like a device, and with the same wording.
        case Kind::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
        case Kind::TooLarge:
            WriteBytes(path, c.file);
            // truncate grows the file with zero bytes to one byte past kMaxProfileFileBytes, so
            // only its size can decide the refusal.
            ASSERT_EQ(::truncate(path.c_str(), kMaxProfileFileBytes + 1), 0);
            break;
        }
        Board board;
        MakeBusy(board);
        // Comparing DescribeBoard's text before and after shows that a refused load changed
        // nothing.
        const std::string before = DescribeBoard(board);
        const FileResult result = LoadFromFile(board, path);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, ExpectedMessage(c, path));
        EXPECT_EQ(DescribeBoard(board), before);
    }
}

// A whole board file damaged only in its last square: nothing of the good
// squares before it may reach the board.
TEST_F(BoardFileLoadTest, DamageInTheLastSquareRefusesTheWholeFile)
{
    const std::string path = folder.Path("x.SUD");
    Board saved;
    std::mt19937 random(5);
    FillRandomly(saved, random, 999);
    ASSERT_TRUE(SaveToFile(saved, path).ok);
    std::string bytes = ReadBytes(path);
    // rfind finds the last GIVEN= key, which belongs to DIGIT(8,8), the last section the writer
    // emits.
    const std::size_t at = bytes.rfind("GIVEN=");
    // Seven bytes, "GIVEN=" and its one-digit value, are replaced by GIVEN=5, which is outside 0
    // to 1.
    bytes.replace(at, 7, "GIVEN=5");
    WriteBytes(path, bytes);

    Board board;
    MakeBusy(board);
    const std::string before = DescribeBoard(board);
    const FileResult result = LoadFromFile(board, path);
    EXPECT_EQ(result.message,
              "\"" + path + "\" is not a board file: section DIGIT(8,8), key GIVEN has the value 5, which is outside 0 to 1.");
    EXPECT_EQ(DescribeBoard(board), before);
}

// A board file cut short, as by a copy or download that stopped or a full
// disk, is refused whole: loading its first part with defaults for the
// rest would lose the rest for good at the next save.
TEST_F(BoardFileLoadTest, AFileCutShortIsRefusedAsIncomplete)
{
    Board saved;
    std::mt19937 random(11);
    FillRandomly(saved, random, 75000);
    const std::string path = folder.Path("x.SUD");
    ASSERT_TRUE(SaveToFile(saved, path).ok);
    // Offsets into the saved bytes: the last VISIBLE key, and the headers on either side of square
    // (4,4), used to cut out one whole section.
    const std::string whole = ReadBytes(path);
    const std::size_t lastVisible = whole.rfind("VISIBLE=");
    const std::size_t square44 = whole.find("[DIGIT(4,4)]");
    const std::size_t square45 = whole.find("[DIGIT(4,5)]");
    const std::string incomplete = "\"" + path + "\" is incomplete: ";
    const std::string cutShort = ". It was probably cut short, by a copy or download that stopped or by a full disk.";
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;  // empty: the file loads
    };
    // Traced cuts: 7 bytes into [DIGIT(6,0)] keep only "[DIGIT(", a header without its bracket, so
    // boxes 0 to 5 remain, 6 times 9 = 54 squares. lastVisible + 3 keeps "VIS", so no key is left.
    // lastVisible + 12 is the 8 bytes of "VISIBLE=" plus 4 value characters. size() - 2 drops only
    // the final line end.
    const Case cases[] = {
        {"the whole file", whole, ""},
        {"cut after the last value, before its line end", whole.substr(0, whole.size() - 2), ""},
        {"one square section missing", whole.substr(0, square44) + whole.substr(square45),
         incomplete + "it holds 80 of the 81 squares of a board" + cutShort},
        {"cut in the middle of a later header", whole.substr(0, whole.find("[DIGIT(6,0)]") + 7),
         incomplete + "it holds 54 of the 81 squares of a board" + cutShort},
        {"the last line cut in the middle of a key", whole.substr(0, lastVisible + 3),
         incomplete + "its last square, section DIGIT(8,8), has no VISIBLE key, which every other square has" +
             cutShort},
        {"the last section without its last key", whole.substr(0, lastVisible),
         incomplete + "its last square, section DIGIT(8,8), has no VISIBLE key, which every other square has" +
             cutShort},
        {"the last line cut in the middle of its value", whole.substr(0, lastVisible + 12),
         incomplete + "the file ends in the VISIBLE value of its last square, section DIGIT(8,8), after 4 of its 9 "
                      "characters" + cutShort},
        {"no square sections: GENERAL alone", whole.substr(0, whole.find("[DIGIT(0,0)]")), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.bytes);
        Board board;
        MakeBusy(board);
        const std::string before = DescribeBoard(board);
        const FileResult result = LoadFromFile(board, path);
        EXPECT_EQ(result.message, c.message);
        // A case that loads must also bring back the saved time of 75000, since its GENERAL
        // section is whole.
        if (c.message.empty()) {
            EXPECT_TRUE(result.ok);
            EXPECT_EQ(board.GetTime(), 75000u);
        } else {
            EXPECT_EQ(DescribeBoard(board), before);
        }
    }
}

TEST_F(BoardFileLoadTest, DevicesAndUnreadableFilesAreRefused)
{
    struct Case {
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"/dev/null", "it is a device or pipe, not an ordinary file"},
        // An ordinary file by its look whose reading fails, even for root.
        {"/proc/self/mem", "the disk reported an input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Board board;
        MakeBusy(board);
        const std::string before = DescribeBoard(board);
        // Both paths are fixed system files, so this test needs nothing set up in the folder.
        const FileResult result = LoadFromFile(board, c.path);
        EXPECT_EQ(result.message, std::string("Cannot open \"") + c.path + "\": " + c.reason + ".");
        EXPECT_EQ(DescribeBoard(board), before);
    }
}

TEST_F(BoardFileLoadTest, AFileWithoutReadPermissionIsRefused)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file; the unreadable case is covered by /proc/self/mem";
    const std::string path = folder.Path("x.SUD");
    WriteBytes(path, "[GENERAL]\r\n");
    // Mode 0 takes away every read bit, so opening fails with a permission error unless the user
    // is root, who is skipped above.
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    Board board;
    const FileResult result = LoadFromFile(board, path);
    EXPECT_EQ(result.message, "Cannot open \"" + path + "\": you are not allowed to read it.");
}

TEST_F(BoardFileLoadTest, AFileOfExactly1MiBIsRead)
{
    const std::string path = folder.Path("x.SUD");
    const std::string head = "[GENERAL]\r\nMODE=2\r\n";
    // Spaces pad the file to exactly kMaxProfileFileBytes, the largest size still read, one byte
    // less than the TooLarge case.
    WriteBytes(path, head + std::string(kMaxProfileFileBytes - head.size(), ' '));
    Board board;
    ASSERT_TRUE(LoadFromFile(board, path).ok);
    // MODE=2 reading as Paused shows that the content was parsed and not just accepted.
    EXPECT_EQ(board.GetMode(), BoardMode::Paused);
}

}  // namespace
