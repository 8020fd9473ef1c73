#include "files/text_decoding.h"

#include <cstdio>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// UTF-16 after its mark. A lone surrogate or an odd last byte becomes the
// replacement character, so it is refused as a character of no meaning
// rather than dropped.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size() / 2);
    const auto unit = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(bigEndian ? (first << 8 | second) : (second << 8 | first));
    };
    std::size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        const char32_t code = unit(at);
        if (code >= 0xD800 && code <= 0xDBFF && at + 3 < bytes.size()) {
            const char32_t low = unit(at + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                at += 2;
                continue;
            }
        }
        AppendUtf8(out, code >= 0xD800 && code <= 0xDFFF ? kReplacement : code);
    }
    if (at < bytes.size())
        AppendUtf8(out, kReplacement);
    return out;
}

}  // namespace

DecodedText::DecodedText(std::string_view bytes)
{
    if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
        view_ = bytes.substr(kUtf8Mark.size());
    } else if (bytes.substr(0, 2) == kUtf16LittleEndianMark || bytes.substr(0, 2) == kUtf16BigEndianMark) {
        converted_ = true;
        utf8_ = Utf16ToUtf8(bytes.substr(2), bytes[0] == '\xFE');
    } else {
        view_ = bytes;
    }
}

TextCharacter ReadCharacter(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size())
        return {kNotText + lead, 1};
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return {kNotText + lead, 1};
        code = code << 6 | (next & 0x3F);
    }
    // Overlong forms and surrogates are not text either.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {kNotText + lead, 1};
    return {code, length};
}

bool IsSpaceCharacter(char32_t code)
{
    return code == ' ' || code == '\t' || code == 0xA0 || code == kNotText + 0xA0 || code == 0x2007 ||
           code == 0x202F || code == 0x3000;
}

std::string_view TrimSpaces(std::string_view part)
{
    while (!part.empty()) {
        const TextCharacter first = ReadCharacter(part, 0);
        if (!IsSpaceCharacter(first.code))
            break;
        part.remove_prefix(first.length);
    }
    // A space at the end is a sequence of three bytes, two or one, tried
    // longest first so that a no-break space is never cut in half.
    while (!part.empty()) {
        std::size_t length = 0;
        for (std::size_t tail = 3; tail >= 1 && length == 0; --tail) {
            if (tail > part.size())
                continue;
            const TextCharacter last = ReadCharacter(part, part.size() - tail);
            if (last.length == tail && IsSpaceCharacter(last.code))
                length = tail;
        }
        if (length == 0)
            break;
        part.remove_suffix(length);
    }
    return part;
}

bool LineSplitter::Next(std::string_view& line)
{
    if (at_ >= text_.size())
        return false;
    std::size_t end = text_.find_first_of("\r\n", at_);
    if (end == std::string_view::npos)
        end = text_.size();
    line = text_.substr(at_, end - at_);
    at_ = end;
    if (text_.compare(at_, 3, "\r\r\n") == 0)
        at_ += 3;
    else if (text_.compare(at_, 2, "\r\n") == 0)
        at_ += 2;
    else if (at_ < text_.size())
        at_ += 1;
    return true;
}

Message DescribeCharacter(std::string_view character)
{
    const auto first = static_cast<unsigned char>(character[0]);
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", first);
    //: %1 is the character itself
    const Message quoted = KADREL_TEXT("PuzzleText", "\"%1\"").Arg(character);
    if (character.size() > 1)
        return quoted;
    //: %1 is the byte's value, such as 0x07
    if (first < 0x20 || first == 0x7F)
        //: Fills a message about a character of no meaning; %1 is the character's code in hexadecimal, such as 0x07
        return KADREL_TEXT("PuzzleText", "a control character (%1)").Arg(hex);
    if (first >= 0x80)
        //: Fills a message about a character of no meaning; %1 is the byte in hexadecimal, such as 0xC3
        return KADREL_TEXT("PuzzleText", "a byte that is not text (%1)").Arg(hex);
    if (first == '"')
        //: Names the character " where a message tells of a character of no meaning
        return KADREL_TEXT("PuzzleText", "a double quote");
    return quoted;
}
