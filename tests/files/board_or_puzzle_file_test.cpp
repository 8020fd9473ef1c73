/*
 * Tests OpenBoardOrPuzzle, which opens a file either as a saved board into the given Board or as a
 * puzzle, or refuses it with a message, and ReadFileStart, which reads at most a given number of
 * bytes. One table of cases varies the file name's extension, the contents and the size around
 * kMaxProfileFileBytes. It checks which kind results, the full message after the quoted path, and
 * the board. A refused file or a puzzle must leave the board exactly as it was; only a board file
 * changes it.
 */
#include "files/board_or_puzzle_file.h"

#include "files/board_file.h"
#include "files/bounded_file_reader.h"
#include "files/puzzle_text.h"
#include "tests/files/board_state.h"
#include "tests/files/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// One puzzle as a line of 81 squares with '.' for an empty one; every puzzle opened here must
// write back as exactly this text.
constexpr const char* kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// The tails of refusal messages, which follow the quoted path or stand after an "either" clause.
const std::string kNoBoard = "is not a board file: it has no GENERAL section and no DIGIT section.";
const std::string kTooLarge = "is not a board file: it is larger than 1 MiB.";
const std::string kNoSquares = "The text has no digits and no marks for empty squares.";
const std::string kNoGrid = "The text has no line of 81 squares and no grid of nine rows of nine.";

std::string LargeFileOfWords()
{
    std::string text;
    // The loop stops only once the text is larger than kMaxProfileFileBytes; the text has no digit
    // and no '.', so it holds no square either.
    while (text.size() <= kMaxProfileFileBytes)
        text += "no puzzle here, and none on the following line either\n";
    return text;
}

// Many lines of puzzles after kPuzzle, past the size of any board file.
std::string LargeCollection()
{
    std::string text = std::string("# a large collection\n") + kPuzzle + "\n";
    // Lines of 81 empty squares follow kPuzzle until the text is more than 100 bytes past the
    // board limit; the puzzle opened from it must be kPuzzle, the first.
    while (text.size() <= kMaxProfileFileBytes + 100)
        text += std::string(81, '.') + "\n";
    return text;
}

}  // namespace

// Which files open as boards, which as puzzles, and what a refusal says:
// only the board's reason for what is a board file or cannot be read, both
// reasons for what is neither: the puzzle reason first for a file named as
// a puzzle text, and the board reason there only when the file has
// sections as a board file has.
TEST(BoardOrPuzzleFileTest, OpensABoardOrAPuzzleOrSaysWhyNeither)
{
    TempFolder folder;
    Board saved;
    // Setup's click places a given digit 7 in square (2,2), which a board open must bring back.
    saved.LeftClick(2, 2, 6);
    const std::string board = folder.Path("board.SUD");
    ASSERT_TRUE(SaveToFile(saved, board).ok);
    struct Case {
        const char* name;
        const char* fileName;
        std::string bytes;  // not written when empty
        OpenedFile::Kind kind;
        std::string message;  // after the quoted path; "" for none
    };
    // The cut-short file keeps the first 1000 bytes: 27 bytes of GENERAL and 18 whole sections of
    // 54 bytes take 999, so the message counts 18 squares.
    const Case cases[] = {
        {"a board file", "board.SUD", "", OpenedFile::Kind::Board, ""},
        {"one line", "one.sdk", std::string(kPuzzle) + "\n", OpenedFile::Kind::Puzzle, ""},
        {"a collection larger than a board file may be", "large.sdk", LargeCollection(), OpenedFile::Kind::Puzzle,
         ""},
        {"a large file of words", "large.txt", LargeFileOfWords(), OpenedFile::Kind::Refused,
         "is not a puzzle text. " + kNoSquares},
        {"a conflicting given", "clash.txt", "55" + std::string(kPuzzle).substr(2), OpenedFile::Kind::Refused,
         "is not a puzzle text. The 5 at row 1, column 2 breaks the rules: row 1 already has a 5, in column 1."},
        {"words in a collection named in capitals", "words.SDM", "no puzzle here\n", OpenedFile::Kind::Refused,
         "is not a puzzle text. " + kNoSquares},
        {"sections as a board file has, in a puzzle text", "game.ss", "[Game]\nlevel=3\n", OpenedFile::Kind::Refused,
         "is not a puzzle text. " + kNoGrid + "\n\nIt is not a board file either: it has no GENERAL section and no "
                                             "DIGIT section."},
        {"words in a board file", "words.SUD", "no puzzle here\n", OpenedFile::Kind::Refused,
         kNoBoard + "\n\nIt is not a puzzle text either. " + kNoSquares},
        {"a large file of words named as a board", "large.SUD", LargeFileOfWords(), OpenedFile::Kind::Refused,
         kTooLarge + "\n\nIt is not a puzzle text either. " + kNoSquares},
        {"words in a file of no known kind", "words", "no puzzle here\n", OpenedFile::Kind::Refused,
         kNoBoard + "\n\nIt is not a puzzle text either. " + kNoSquares},
        {"a board file with a fault", "fault.SUD", "[GENERAL]\nMODE=7\n", OpenedFile::Kind::Refused,
         "is not a board file: section GENERAL, key MODE has the value 7, which is outside 0 to 3."},
        {"a board file cut short", "cut.SUD", ReadBytes(board).substr(0, 1000), OpenedFile::Kind::Refused,
         "is incomplete: it holds 18 of the 81 squares of a board. It was probably cut short, by a copy or "
         "download that stopped or by a full disk."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Path(c.fileName);
        // The board.SUD case has no bytes, so it opens the file saved above unchanged.
        if (!c.bytes.empty())
            WriteBytes(path, c.bytes);
        Board opened;
        // The board starts in its own state, so any change made by a refused or puzzle open shows
        // in its description.
        opened.LeftClick(8, 8, 0);
        const std::string before = DescribeBoard(opened);

        const OpenedFile result = OpenBoardOrPuzzle(opened, path);

        EXPECT_EQ(result.kind, c.kind);
        // Each expected message is preceded by the quoted path and a space; an empty one stays
        // empty.
        EXPECT_EQ(result.message, c.message.empty() ? "" : "\"" + path + "\" " + c.message);
        if (c.kind == OpenedFile::Kind::Puzzle) {
            EXPECT_EQ(WritePuzzleText(result.puzzle), kPuzzle);
        }
        if (c.kind == OpenedFile::Kind::Board) {
            EXPECT_EQ(opened.GetDigit(2, 2), 7);
        } else {
            EXPECT_EQ(DescribeBoard(opened), before);
        }
    }
}

TEST(BoardOrPuzzleFileTest, ReadFileStartReadsNoMoreThanAsked)
{
    TempFolder folder;
    const std::string path = folder.Path("text");
    WriteBytes(path, "0123456789");
    struct Case {
        std::size_t maxBytes;
        const char* text;
    };
    for (const Case& c : {Case{4, "0123"}, Case{10, "0123456789"}, Case{64, "0123456789"}}) {
        SCOPED_TRACE(c.maxBytes);
        // The string starts as "old", so each read must replace it; a limit above the ten bytes of
        // the file reads all of them.
        std::string text = "old";
        ASSERT_TRUE(ReadFileStart(path, text, c.maxBytes).ok);
        EXPECT_EQ(text, c.text);
    }
    std::string text;
    // A folder path is refused with its own message.
    const FileResult folderRead = ReadFileStart(folder.Path(), text, 64);
    EXPECT_FALSE(folderRead.ok);
    EXPECT_EQ(folderRead.message, "Cannot open \"" + folder.Path() + "\": it is a folder, not a file.");
}
