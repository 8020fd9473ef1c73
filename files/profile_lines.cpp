#include "files/profile_lines.h"

#include <algorithm>
#include <cstring>

namespace profile_lines {

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    if (std::memcmp(a.data(), b.data(), a.size()) == 0)
        return true;  // names are mostly written as they are asked for
    for (std::size_t i = 0; i < a.size(); ++i)
        if (kLower.of[static_cast<unsigned char>(a[i])] != kLower.of[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

std::string_view Trimmed(std::string_view text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && IsBlank(*begin))
        ++begin;
    while (end != begin && IsBlank(end[-1]))
        --end;
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

LineScanner::LineScanner(std::string_view text, std::size_t at) : text_(text), at_(at)
{
    nextCr_ = Search('\r');
    nextLf_ = Search('\n');
}

bool LineScanner::Next(Line& line)
{
    if (at_ >= text_.size())
        return false;
    if (nextCr_ < at_)
        nextCr_ = Search('\r');
    if (nextLf_ < at_)
        nextLf_ = Search('\n');
    line.begin = at_;
    if (nextLf_ < nextCr_) {
        line.end = nextLf_;
        line.next = nextLf_ + 1;
    } else if (nextCr_ < nextLf_) {
        line.end = nextCr_;
        line.next = nextCr_ + (nextLf_ == nextCr_ + 1 && nextLf_ < text_.size() ? 2 : 1);
    } else {  // neither: the last line, without an end
        line.end = line.next = text_.size();
    }
    at_ = line.next;
    return true;
}

std::size_t LineScanner::Search(char ch) const
{
    if (at_ >= text_.size())
        return text_.size();
    const void* found = std::memchr(text_.data() + at_, ch, text_.size() - at_);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
}

// A header needs its closing bracket, and anything after it is ignored;
// a line that starts with '[' but has none may still be a key line.
LineKind Classify(std::string_view line)
{
    const char* begin = line.data();
    const char* end = begin + line.size();
    while (begin != end && IsBlank(*begin))
        ++begin;
    if (begin == end)
        return {};
    const auto rest = static_cast<std::size_t>(end - begin);
    if (*begin == '[') {
        if (const auto* close = static_cast<const char*>(std::memchr(begin, ']', rest)))
            return {LineKind::Header, Trimmed(std::string_view(begin + 1, static_cast<std::size_t>(close - begin - 1))), 0};
    } else if (*begin == ';') {
        return {};
    }
    const auto* equals = static_cast<const char*>(std::memchr(begin, '=', rest));
    if (!equals)
        return {};
    return {LineKind::Key, Trimmed(std::string_view(begin, static_cast<std::size_t>(equals - begin))),
            static_cast<std::size_t>(equals + 1 - line.data())};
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
    std::string_view value = Trimmed(rest);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = std::string_view(value.data() + 1, value.size() - 2);
    return value;
}

std::string_view ValueOf(std::string_view line)
{
    const auto* equals = static_cast<const char*>(std::memchr(line.data(), '=', line.size()));
    const std::size_t after = static_cast<std::size_t>(equals + 1 - line.data());
    return ValueAfterEquals(std::string_view(line.data() + after, line.size() - after));
}

}  // namespace profile_lines
