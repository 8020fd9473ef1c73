/*
 * Spots texts that hold no plain puzzle text at all, so each can be refused with a precise reason
 * before any line is read. A text is caught by a NUL byte, by its first non-space characters, or
 * by a run of full-width digits. Each check gives an empty message when it does not apply.
 */
#include "files/puzzle_text_forms.h"

#include "files/puzzle_text_reasons.h"
#include "files/text_decoding.h"

#include <cctype>

namespace {

// Nine such digits are more than any title holds, and fewer than a puzzle.
constexpr int kFullWidthDigitsOfAPuzzle = 9;

std::string_view SkipSpaces(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    return text.substr(at);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "3x3:a5b2..." or "3x3#12345": a puzzle program's size, then its own code.
bool IsGameIdentifier(std::string_view text)
{
    // Example: "3x3:a5b2" reads digits, 'x', digits, no letters and then ':', so it matches; "3x3"
    // alone fails, because the text ends before any ':' or '#'.
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return at > from;
    };
    if (!digits() || at >= text.size() || (text[at] != 'x' && text[at] != 'X'))
        return false;
    ++at;
    if (!digits())
        return false;
    while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])))
        ++at;
    return at < text.size() && (text[at] == ':' || text[at] == '#');
}

}  // namespace

Message ForeignFormReason(std::string_view text)
{
    if (text.find('\0') != std::string_view::npos)
        return puzzle_reasons::NulBytes();
    const std::string_view start = SkipSpaces(text);
    if (start.empty())
        return {};
    if (start[0] == '{')
        return puzzle_reasons::JsonData(false);
    // After '[' only what can open or close a JSON array counts, so a section such as "[Puzzle]"
    // passes on to the walker.
    if (start[0] == '[') {
        const std::string_view inside = SkipSpaces(start.substr(1));
        if (!inside.empty() && (inside[0] == '[' || inside[0] == '{' || inside[0] == '"' || inside[0] == ']' ||
                                inside[0] == '-' || IsDigit(inside[0])))
            return puzzle_reasons::JsonData(true);
    }
    if (IsGameIdentifier(start))
        return puzzle_reasons::GameIdentifier();
    return {};
}

Message FullWidthReason(std::string_view text)
{
    // U+FF10 to U+FF19 are EF BC 90 to EF BC 99 in UTF-8.
    int count = 0;
    std::string_view example;
    for (std::size_t at = text.find("\xEF\xBC"); at != std::string_view::npos; at = text.find("\xEF\xBC", at + 1)) {
        // A pair at the very end of the text has no third byte, reads it as 0 and is not counted.
        const auto last = at + 2 < text.size() ? static_cast<unsigned char>(text[at + 2]) : 0u;
        if (last < 0x90 || last > 0x99)
            continue;
        if (example.empty())
            example = text.substr(at, 3);
        ++count;
    }
    // Example: eight full-width digits give an empty message, and nine give the reason.
    return count >= kFullWidthDigitsOfAPuzzle ? puzzle_reasons::FullWidthDigits(example) : Message();
}
