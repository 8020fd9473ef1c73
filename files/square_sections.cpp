#include "files/square_sections.h"

#include <charconv>
#include <cstring>

namespace {

// 1 for '1', 0 for any other character, without a branch: a board file
// holds 729 of them. Only '1' makes the difference 0, and only 0 wraps to
// set the top bit when 1 is taken away.
int32_t FlagOf(char ch)
{
    const uint32_t difference = static_cast<unsigned char>(ch) ^ static_cast<unsigned char>('1');
    return static_cast<int32_t>((difference - 1u) >> 31);
}

}  // namespace

// Box and cell are 0-8, one digit each.
std::string SquareSectionName(int box, int cell)
{
    std::string name = "DIGIT(b,c)";
    name[6] = static_cast<char>('0' + box);
    name[8] = static_cast<char>('0' + cell);
    return name;
}

std::string VisibleText(const Cell& cell)
{
    std::string text(9, '0');
    for (int k = 0; k < 9; ++k)
        if (cell.visible[k] != 0)
            text[k] = '1';
    return text;
}

void ReadVisibleText(Cell& cell, std::string_view text)
{
    char nine[9] = {};  // what is missing reads as cleared
    if (!text.empty())
        std::memcpy(nine, text.data(), text.size() < sizeof nine ? text.size() : sizeof nine);
    for (std::size_t k = 0; k < 9; ++k)
        cell.visible[k] = FlagOf(nine[k]);
}

void AppendNumber(std::string& text, int32_t value)
{
    if (value >= 0 && value <= 9) {
        text.push_back(static_cast<char>('0' + value));  // nearly every value of a board
        return;
    }
    char digits[16];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, end.ptr);
}

void AppendSquareSection(std::string& text, int box, int cell, const Cell& square)
{
    char header[] = "[DIGIT(b,c)]\r\nSELECTED=";
    header[7] = static_cast<char>('0' + box);
    header[9] = static_cast<char>('0' + cell);
    text.append(header, sizeof header - 1);
    AppendNumber(text, square.selected);
    text.append("\r\nGIVEN=");
    AppendNumber(text, square.given);
    char visible[] = "\r\nVISIBLE=000000000\r\n";
    for (int k = 0; k < 9; ++k)
        visible[10 + k] = square.visible[k] != 0 ? '1' : '0';
    text.append(visible, sizeof visible - 1);
}
