/*
 * Turns a text's bytes into its first puzzle, and a grid back into one line of text. Reading runs
 * in a fixed order: decode the bytes, refuse a blank text, refuse a form known by its start, ask
 * the walker for its first find, then check that find's givens against the rules. Each refusal
 * carries one message and leaves ok false.
 */
#include "files/puzzle_text.h"

#include "files/givens_rules.h"
#include "files/puzzle_line.h"
#include "files/puzzle_text_forms.h"
#include "files/puzzle_text_reasons.h"
#include "files/puzzle_walker.h"
#include "files/text_decoding.h"

namespace {

// The grid stays zero-initialised, so a caller must test ok before using it.
PuzzleTextResult Refuse(Message message)
{
    PuzzleTextResult result;
    result.message = std::move(message);
    return result;
}

// Nothing but spaces and line ends (where eight tabs are still a row).
bool IsBlank(std::string_view text)
{
    LineSplitter lines(text);
    for (std::string_view line; lines.Next(line);)
        if (!TrimSpaces(line).empty() || ClassifyLine(line).kind != LineKind::Blank)
            return false;
    return true;
}

}  // namespace

PuzzleTextResult ParsePuzzleText(std::string_view bytes)
{
    const DecodedText decoded(bytes);
    const std::string_view text = decoded.Text();
    if (IsBlank(text))
        return Refuse(puzzle_reasons::Empty());
    if (Message reason = ForeignFormReason(text); !reason.empty())
        return Refuse(std::move(reason));

    PuzzleWalker walker(text);
    const std::optional<PuzzleFind> first = walker.Next();
    // Full-width digits are looked for only when nothing readable was found.
    if (!first || !first->readable) {
        if (Message reason = FullWidthReason(text); !reason.empty())
            return Refuse(std::move(reason));
        return Refuse(first ? first->reason : walker.NothingFoundReason());
    }
    // Only the first find is checked; the walker is never asked for a second one.
    if (Message clash = FindGivenThatBreaksTheRules(first->spot.grid); !clash.empty())
        return Refuse(std::move(clash));

    PuzzleTextResult result;
    result.ok = true;
    result.grid = first->spot.grid;
    return result;
}

std::string WritePuzzleText(const PuzzleGrid& grid)
{
    std::string text(81, '.');
    for (int i = 0; i < 81; ++i)
        if (grid[i] >= 1 && grid[i] <= 9)
            text[i] = static_cast<char>('0' + grid[i]);
    return text;
}
