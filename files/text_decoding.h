#pragma once

#include "message/message.h"

#include <cstddef>
#include <string>
#include <string_view>

// Puzzle texts come as UTF-8, with or without a byte order mark, or as
// UTF-16 with one (Windows editors write that as "Unicode"). The readers
// work on UTF-8 only, so UTF-16 is converted once here.
class DecodedText {
public:
    explicit DecodedText(std::string_view bytes);

    // The text as UTF-8, without its byte order mark.
    std::string_view Text() const { return converted_ ? std::string_view(utf8_) : view_; }

private:
    bool converted_ = false;
    std::string utf8_;
    std::string_view view_;
};

// One character of UTF-8 text: its code point and how many bytes it takes.
// A byte that does not start a well-formed sequence stands alone, with a
// code point of kNotText plus the byte's value.
struct TextCharacter {
    char32_t code = 0;
    std::size_t length = 1;
};

constexpr char32_t kNotText = 0x110000;

TextCharacter ReadCharacter(std::string_view text, std::size_t at);

// Spaces of every kind that a web page or an editor puts between squares:
// space, tab, no-break spaces (in UTF-8, or a lone Latin-1 byte 0xA0) and
// the wide space of East Asian text.
bool IsSpaceCharacter(char32_t code);

// part without the spaces (of every kind above) at its start and end.
std::string_view TrimSpaces(std::string_view part);

// Lines of a text, ended by LF, CR LF or a lone CR. CR CR LF, which some
// converters leave behind, ends one line, not two.
class LineSplitter {
public:
    explicit LineSplitter(std::string_view text) : text_(text) {}

    // The next line without its end; false after the last one. A text that
    // ends with a line end has no empty line after it.
    bool Next(std::string_view& line);

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// A character as a message names it: "x" in quotes, a double quote, a
// control character or a byte that is not text, with its value.
Message DescribeCharacter(std::string_view character);
