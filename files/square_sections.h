#pragma once

#include "board/cell.h"

#include <string>
#include <string_view>

// How squares are kept in a board file: one section "DIGIT(b,c)" per square,
// named by box and cell index, holding SELECTED, GIVEN and VISIBLE.

std::string SquareSectionName(int box, int cell);

// VISIBLE: nine '0'/'1' characters, candidate 1 first. Reading takes '1' as
// set and anything else, or a missing character, as cleared.
std::string VisibleText(const Cell& cell);
void ReadVisibleText(Cell& cell, std::string_view text);

// Adds the square's section to text as a save writes it: the header, then
// SELECTED, GIVEN and VISIBLE, every line ending in CR LF.
void AppendSquareSection(std::string& text, int box, int cell, const Cell& square);

// Adds the number in decimal, as std::to_string writes it.
void AppendNumber(std::string& text, int32_t value);
