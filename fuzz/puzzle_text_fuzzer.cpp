// Any text as a pasted or dropped puzzle: ParsePuzzleText either gives a
// grid of digits 0-9 whose givens break no rule, which writes out and reads
// back the same, or refuses with a message. Walking on past the first
// puzzle finds puzzles in order of their lines and says why of what it
// cannot read, and a collection (read whole or cut short) keeps only
// puzzles that break no rule, each once, in the order of their lines.

#include "files/puzzle_collection.h"
#include "files/puzzle_text.h"
#include "files/puzzle_walker.h"
#include "files/text_decoding.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

// No digit twice in a row, a column or a box.
bool KeepsTheRules(const PuzzleGrid& grid)
{
    for (int a = 0; a < 81; ++a)
        for (int b = a + 1; b < 81; ++b) {
            if (grid[a] == 0 || grid[a] != grid[b])
                continue;
            const int rowA = a / 9, columnA = a % 9, rowB = b / 9, columnB = b % 9;
            if (rowA == rowB || columnA == columnB || (rowA / 3 == rowB / 3 && columnA / 3 == columnB / 3))
                return false;
        }
    return true;
}

void WalkPuzzles(std::string_view bytes)
{
    const DecodedText decoded(bytes);
    PuzzleWalker walker(decoded.Text());
    int lastLine = 0;
    for (int found = 0; found < 100; ++found) {
        const std::optional<PuzzleFind> find = walker.Next();
        if (!find)
            return;
        if (!find->readable) {
            FUZZ_CHECK(!find->reason.empty(), "what cannot be read says why");
            continue;
        }
        FUZZ_CHECK(find->spot.firstLine > lastLine && find->spot.firstLine <= find->spot.lastLine,
                   "puzzles come in the order of their lines");
        lastLine = find->spot.lastLine;
        for (uint8_t digit : find->spot.grid)
            FUZZ_CHECK(digit <= 9, "every square holds 0-9");
    }
}

void ReadCollection(std::string_view bytes, bool cut)
{
    PuzzleCollection collection{std::string(bytes), cut};
    const std::size_t known = collection.FindUpTo(100);
    FUZZ_CHECK(known <= 100 && known == collection.Known(), "finds no more than asked");
    int lastLine = 0;
    for (std::size_t k = 0; k < collection.Known(); ++k) {
        const CollectionPuzzle& puzzle = collection.At(k);
        FUZZ_CHECK(puzzle.line > lastLine, "a collection's puzzles come in the order of their lines");
        lastLine = puzzle.line;
        FUZZ_CHECK(KeepsTheRules(puzzle.grid), "a collection keeps no puzzle that breaks the rules");
        FUZZ_CHECK(k == 0 || !SolvesPuzzle(puzzle.grid, collection.At(k - 1).grid) ||
                       puzzle.grid == collection.At(k - 1).grid,
                   "a puzzle's solution right after it is no puzzle of its own");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    WalkPuzzles(text);
    ReadCollection(text, size % 2 == 1);
    const PuzzleTextResult result = ParsePuzzleText(text);
    if (!result.ok) {
        FUZZ_CHECK(!result.message.empty(), "a refusal says why");
        return 0;
    }
    FUZZ_CHECK(result.message.empty(), "a puzzle read comes without a message");
    for (uint8_t digit : result.grid)
        FUZZ_CHECK(digit <= 9, "every square holds 0-9");
    FUZZ_CHECK(KeepsTheRules(result.grid), "the givens read break no rule");

    const PuzzleTextResult again = ParsePuzzleText(WritePuzzleText(result.grid));
    FUZZ_CHECK(again.ok && again.grid == result.grid, "a puzzle written out reads back the same");
    return 0;
}
