// Any valid grid, written in each drawing style that players use, reads
// back as the same 81 squares. The grids are random puzzles (a shuffled
// solution with squares taken away, some with whole rows empty), from a
// fixed seed.

#include "files/puzzle_text.h"

#include "tests/board/grid_text.h"
#include "tests/board/sample_puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

struct Puzzle {
    PuzzleGrid givens{};
    PuzzleGrid solution{};
};

// The sample's solution with its digits, rows, columns, bands and stacks
// shuffled: another valid solution.
PuzzleGrid ShuffledSolution(std::mt19937& random)
{
    std::vector<int> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::shuffle(digits.begin(), digits.end(), random);
    const auto order = [&random] {
        std::vector<int> bands{0, 1, 2}, order;
        std::shuffle(bands.begin(), bands.end(), random);
        for (int band : bands) {
            std::vector<int> lines{0, 1, 2};
            std::shuffle(lines.begin(), lines.end(), random);
            for (int line : lines)
                order.push_back(band * 3 + line);
        }
        return order;
    };
    const std::vector<int> rows = order(), columns = order();
    const bool transpose = random() % 2 == 0;
    PuzzleGrid grid{};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            const int from = transpose ? GridIndex(rows[r], columns[c]) : GridIndex(columns[c], rows[r]);
            grid[GridIndex(c, r)] = static_cast<uint8_t>(digits[kSampleSolution[from] - '1']);
        }
    return grid;
}

Puzzle RandomPuzzle(std::mt19937& random)
{
    Puzzle puzzle;
    puzzle.solution = ShuffledSolution(random);
    const int keepPercent = 15 + static_cast<int>(random() % 60);
    for (int i = 0; i < 81; ++i)
        puzzle.givens[i] = static_cast<int>(random() % 100) < keepPercent ? puzzle.solution[i] : 0;
    // Whole empty rows are what a row of dashes is made of.
    for (int emptied = static_cast<int>(random() % 3); emptied > 0; --emptied) {
        const int row = static_cast<int>(random() % 9);
        for (int c = 0; c < 9; ++c)
            puzzle.givens[GridIndex(c, row)] = 0;
    }
    return puzzle;
}

char Mark(uint8_t digit, char empty)
{
    return digit == 0 ? empty : static_cast<char>('0' + digit);
}

// One row: its squares with `between` after each but the last, and `box`
// after the third and sixth in place of it.
std::string Row(const PuzzleGrid& grid, int r, char empty, const std::string& between, const std::string& box)
{
    std::string line;
    for (int c = 0; c < 9; ++c) {
        line += Mark(grid[GridIndex(c, r)], empty);
        if (c < 8)
            line += c % 3 == 2 ? box : between;
    }
    return line;
}

// Nine rows, each between `left` and `right`, with `rule` lines (none when
// empty) between the bands and as `frame` around them.
std::string Grid(const PuzzleGrid& grid, char empty, const std::string& between, const std::string& box,
                 const std::string& left, const std::string& right, const std::string& rule,
                 const std::string& top = "", const std::string& bottom = "")
{
    std::string text = top.empty() ? "" : top + "\n";
    for (int r = 0; r < 9; ++r) {
        if (r % 3 == 0 && r > 0 && !rule.empty())
            text += rule + "\n";
        text += left + Row(grid, r, empty, between, box) + right + "\n";
    }
    return bottom.empty() ? text : text + bottom + "\n";
}

std::string OneLine(const PuzzleGrid& grid, char empty)
{
    std::string line;
    for (uint8_t digit : grid)
        line += Mark(digit, empty);
    return line;
}

std::string Cells(const PuzzleGrid& grid, const std::string& delimiter)
{
    std::string text;
    for (int r = 0; r < 9; ++r)
        text += Row(grid, r, ' ', delimiter, delimiter) + "\n";
    std::string cells;
    for (char c : text)
        if (c != ' ')
            cells += c;
    return cells;
}

std::string EverySquareBoxed(const PuzzleGrid& grid)
{
    const std::string rule = "+---+---+---+---+---+---+---+---+---+\n";
    std::string text = rule;
    for (int r = 0; r < 9; ++r)
        text += "| " + Row(grid, r, ' ', " | ", " | ") + " |\n" + rule;
    return text;
}

std::string Labelled(const PuzzleGrid& grid)
{
    std::string text = "    1 2 3   4 5 6   7 8 9\n";
    const std::string rule = "  +-------+-------+-------+\n";
    for (int r = 0; r < 9; ++r) {
        if (r % 3 == 0)
            text += rule;
        text += std::string(1, static_cast<char>('A' + r)) + " | " + Row(grid, r, '.', " ", " | ") + " |\n";
    }
    return text + rule;
}

std::string Utf16BigEndian(const std::string& ascii)
{
    std::string bytes = "\xFE\xFF";
    for (char c : ascii) {
        if (c == '\n')
            bytes += std::string("\0\r", 2);
        bytes += '\0';
        bytes += c;
    }
    return bytes;
}

struct Style {
    const char* name;
    std::function<std::string(const Puzzle&)> write;
    bool emptyDrawsLines = false;  // its empty row is nine dashes, which may be a rule too
};

const std::string kReadableRule = "-------|-------|-------";
const std::string kFramedRule = "+-------+-------+-------+";

const std::vector<Style> kStyles = {
    {"one line", [](const Puzzle& p) { return OneLine(p.givens, '.'); }},
    {"one line of zeros with a rating", [](const Puzzle& p) { return OneLine(p.givens, '0') + "   3.4\n"; }},
    {"one line of xs with a comment", [](const Puzzle& p) { return OneLine(p.givens, 'x') + " ; #12\n"; }},
    {"one line and its solution", [](const Puzzle& p) { return OneLine(p.givens, '.') + "\n" + OneLine(p.solution, '.'); }},
    {"one line in groups of nine",
     [](const Puzzle& p) {
         std::string line;
         for (int r = 0; r < 9; ++r)
             line += Row(p.givens, r, '0', "", "") + (r < 8 ? " " : "\n");
         return line;
     }},
    {"one line broken over two", [](const Puzzle& p) { return OneLine(p.givens, '.').insert(50, "\r\n"); }},
    {"web address", [](const Puzzle& p) { return "https://example.org/s?bd=" + OneLine(p.givens, '0') + "&x=1"; }},
    {"nine lines", [](const Puzzle& p) { return Grid(p.givens, '.', "", "", "", "", ""); }},
    {"nine lines of dashes", [](const Puzzle& p) { return Grid(p.givens, '-', "", "", "", "", ""); }, true},
    {"nine lines framed by rules of nine",
     [](const Puzzle& p) { return Grid(p.givens, '.', "", "", "", "", "---------", "---------", "---------"); }},
    {"readable, and its solution",
     [](const Puzzle& p) {
         return Grid(p.givens, '.', " ", " | ", " ", "", kReadableRule) + "\n" +
                Grid(p.solution, '.', " ", " | ", " ", "", kReadableRule);
     }},
    {"readable, a blank line after every line",
     [](const Puzzle& p) {
         std::string text;
         for (char c : Grid(p.givens, '.', " ", " | ", " ", "", kReadableRule))
             text += c == '\n' ? std::string("\n\n") : std::string(1, c);
         return text;
     }},
    {"compact, and its solution",
     [](const Puzzle& p) {
         return Grid(p.givens, '.', "", "", "", "", "") + "\n" + Grid(p.solution, '.', "", "", "", "", "");
     }},
    {"framed drawing",
     [](const Puzzle& p) {
         return Grid(p.givens, '0', " ", " | ", "| ", " |", kFramedRule, "+=======+=======+=======+",
                     "+=======+=======+=======+");
     }},
    {"spaced dashes drawing",
     [](const Puzzle& p) { return Grid(p.givens, '-', " ", " | ", "", "", "------+-------+------"); }, true},
    {"simple sudoku",
     [](const Puzzle& p) {
         return Grid(p.givens, '.', "", "|", "|", "|", "|---+---+---|", "*-----------*", "*-----------*");
     }},
    {"box drawing",
     [](const Puzzle& p) {
         return Grid(p.givens, '.', " ", " │ ", "║ ", " ║", "╟───────┼───────┼───────╢",
                     "╔═══════╤═══════╤═══════╗", "╚═══════╧═══════╧═══════╝");
     }},
    {"every square boxed", [](const Puzzle& p) { return EverySquareBoxed(p.givens); }},
    {"spreadsheet with tabs", [](const Puzzle& p) { return Cells(p.givens, "\t"); }},
    {"spreadsheet with commas", [](const Puzzle& p) { return Cells(p.givens, ","); }},
    {"spreadsheet with semicolons", [](const Puzzle& p) { return Cells(p.givens, ";"); }},
    {"labelled rows and columns", [](const Puzzle& p) { return Labelled(p.givens); }},
    {"sdk sections",
     [](const Puzzle& p) {
         return "#A Kadrel\n[Puzzle]\n" + Grid(p.givens, '.', "", "", "", "", "") + "[State]\n" +
                Grid(p.solution, '.', "", "", "", "", "");
     }},
    {"bands apart, under a title",
     [](const Puzzle& p) { return "Puzzle 12 (rated 4.5)\n\n" + Grid(p.givens, '0', " ", "  ", "", "", " "); }},
    {"utf-16 drawing",
     [](const Puzzle& p) {
         return Utf16BigEndian(Grid(p.givens, '.', " ", " | ", " ", "", kReadableRule));
     }},
};

TEST(PuzzleTextRoundTrip, EveryGridReadsBackInEveryStyle)
{
    std::mt19937 random(20240501);
    std::vector<Puzzle> puzzles(150);
    for (Puzzle& puzzle : puzzles)
        puzzle = RandomPuzzle(random);
    Puzzle full;
    full.givens = full.solution = ShuffledSolution(random);
    puzzles.push_back(full);
    puzzles.push_back(Puzzle{PuzzleGrid{}, full.solution});

    for (const Style& style : kStyles) {
        SCOPED_TRACE(style.name);
        int failures = 0;
        for (const Puzzle& puzzle : puzzles) {
            // Nine rows of nine dashes are nine rules as well.
            if (style.emptyDrawsLines && puzzle.givens == PuzzleGrid{})
                continue;
            const std::string text = style.write(puzzle);
            const PuzzleTextResult read = ParsePuzzleText(text);
            EXPECT_TRUE(read.ok) << read.message << "\n" << text;
            EXPECT_EQ(GridText(read.grid), GridText(puzzle.givens)) << text;
            if (!read.ok || read.grid != puzzle.givens) {
                ASSERT_LT(++failures, 3) << "and more";
            }
        }
    }
}

}  // namespace
