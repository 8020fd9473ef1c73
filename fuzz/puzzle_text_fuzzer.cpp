// Any text as a pasted or dropped puzzle: ParsePuzzleText either gives a
// grid of digits 0-9 whose givens break no rule, which writes out and reads
// back the same, or refuses with a message.

#include "files/puzzle_text.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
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
