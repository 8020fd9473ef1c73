/*
 * Holds the line rules that ProfileDocument and ProfileIndex share: LineScanner splits a text at
 * CR, LF or CR LF without copying, ClassifyRange tells a header from a key line and finds its
 * name, and ValueAfterEquals turns what follows '=' into a value. Results are views into the
 * caller's text and last only as long as it does.
 */
#include "files/profile_lines.h"

#include <cstring>

namespace profile_lines {

namespace {

// [begin, end) without the blanks at its ends.
std::string_view TrimmedRange(const char* begin, const char* end)
{
    while (begin != end && IsBlank(*begin))
        ++begin;
    while (end != begin && IsBlank(end[-1]))
        --end;
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

// A header needs its closing bracket, and anything after it is ignored;
// a line that starts with '[' but has none may still be a key line.
LineKind ClassifyRange(const char* begin, const char* end)
{
    while (begin != end && IsBlank(*begin))
        ++begin;
    // A line of blanks gives the default LineKind, as a comment does below.
    if (begin == end)
        return {};
    const auto length = static_cast<std::size_t>(end - begin);
    switch (*begin) {
    case '[':
        // The first ']' anywhere ends the name: [a]b] is header a, while [a=b has none and reads
        // as key [a with value b.
        if (const auto* close = static_cast<const char*>(std::memchr(begin, ']', length)))
            return {LineKind::Header, TrimmedRange(begin + 1, close), {}};
        break;
    case ';':
        return {};
    default:
        break;
    }
    // Only the first '=' splits: k=a=b is key k with value a=b, and the value keeps its blanks for
    // ValueAfterEquals to trim.
    const auto* equals = static_cast<const char*>(std::memchr(begin, '=', length));
    if (!equals)
        return {};
    // The name starts at a character that is not a blank.
    const char* nameEnd = equals;
    while (nameEnd != begin && IsBlank(nameEnd[-1]))
        --nameEnd;
    const char* value = equals + 1;
    return {LineKind::Key, std::string_view(begin, static_cast<std::size_t>(nameEnd - begin)),
            std::string_view(value, static_cast<std::size_t>(end - value))};
}

}  // namespace

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    if (std::memcmp(a.data(), b.data(), a.size()) == 0)
        return true;  // names are mostly written as they are asked for
    // Bytes fold one by one through kLower.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (kLower.of[static_cast<unsigned char>(a[i])] != kLower.of[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

std::string_view Trimmed(std::string_view text)
{
    return TrimmedRange(text.data(), text.data() + text.size());
}

LineScanner::LineScanner(std::string_view text, std::size_t at)
    : begin_(text.data()), end_(text.data() + text.size()), at_(text.data() + (at < text.size() ? at : text.size()))
{
    // Keeping the next CR and the next LF means each is searched again only once the scan passes
    // it, so an LF-only file costs one CR search in all, not one per line.
    nextCr_ = Search('\r');
    nextLf_ = Search('\n');
}

bool LineScanner::Next(Line& line)
{
    // A text ending with a line break yields no empty last line after it.
    if (at_ == end_)
        return false;
    if (nextCr_ < at_)
        nextCr_ = Search('\r');
    if (nextLf_ < at_)
        nextLf_ = Search('\n');
    const char* lineEnd = end_;  // neither: the last line, without an end
    const char* next = end_;
    if (nextLf_ < nextCr_) {
        lineEnd = nextLf_;
        next = nextLf_ + 1;
    } else if (nextCr_ < nextLf_) {
        lineEnd = nextCr_;
        next = nextCr_ + 1;
        // A CR directly before an LF ends the line as one CR LF; the end_ check stops next from
        // passing the text's end when no LF is left.
        if (next == nextLf_ && nextLf_ != end_)
            next = nextLf_ + 1;
    }
    line.begin = static_cast<std::size_t>(at_ - begin_);
    line.end = static_cast<std::size_t>(lineEnd - begin_);
    line.next = static_cast<std::size_t>(next - begin_);
    line.first = at_;
    line.last = lineEnd;
    at_ = next;
    return true;
}

const char* LineScanner::Search(char ch) const
{
    // end_ means not found, which Next treats as lying past every line end.
    if (at_ == end_)
        return end_;
    const void* found = std::memchr(at_, ch, static_cast<std::size_t>(end_ - at_));
    return found ? static_cast<const char*>(found) : end_;
}

LineKind Classify(std::string_view line)
{
    return ClassifyRange(line.data(), line.data() + line.size());
}

LineKind Classify(const Line& line)
{
    return ClassifyRange(line.first, line.last);
}

std::optional<std::string_view> HeaderName(std::string_view line)
{
    const LineKind kind = Classify(line);
    if (kind.kind != LineKind::Header)
        return std::nullopt;
    return kind.name;
}

std::optional<std::string_view> KeyOf(std::string_view line)
{
    const LineKind kind = Classify(line);
    if (kind.kind != LineKind::Key)
        return std::nullopt;
    return kind.name;
}

std::string_view ValueAfterEquals(std::string_view rest)
{
    if (rest.empty())
        return rest;
    // Most values neither start with a blank or a quote nor end with a
    // blank: one comparison for each end tells.
    const char* last = rest.data() + (rest.size() - 1);
    // The unsigned cast keeps bytes above 127 on the fast path; space, tab and the double quote
    // all sort below the single quote.
    if (static_cast<unsigned char>(rest.front()) > '\'' && static_cast<unsigned char>(*last) > ' ')
        return rest;
    const std::string_view value = Trimmed(rest);
    // One pair is removed only when both ends hold the same quote: 'abc' gives abc, while a lone
    // quote or mismatched ends stay as written.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return std::string_view(value.data() + 1, value.size() - 2);
    return value;
}

std::string_view ValueOf(std::string_view line)
{
    // line must hold '=', as a key line does; the value starts after the first one.
    const auto* equals = static_cast<const char*>(std::memchr(line.data(), '=', line.size()));
    const std::size_t after = static_cast<std::size_t>(equals + 1 - line.data());
    return ValueAfterEquals(std::string_view(line.data() + after, line.size() - after));
}

}  // namespace profile_lines
