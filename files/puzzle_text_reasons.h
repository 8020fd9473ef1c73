#pragma once

#include <string>
#include <string_view>

// Why a text gives no puzzle, in plain words for the user. Lines and
// columns count from 1.
namespace puzzle_reasons {

std::string Empty();
std::string NoSquares();
std::string NoGrid();
std::string Foreign(int line, int column, std::string_view character);
std::string TooFewSquares(int firstLine, int lastLine, int squares);
std::string TooManySquares(int firstLine, int lastLine, int extraLine, int extraColumn);
std::string WrongRowLength(int line, int squares, bool cells);
std::string TooFewRows(int firstLine, int lastLine, int rows);
std::string TooManyRows(int firstLine, int lastLine, int rows);
std::string RowOrRule(int line);
std::string HeaderOrRow(int line);
std::string Candidates();
std::string SideBySide(int firstLine, int lastLine);
std::string WebAddressSquares(int line, int squares);
std::string WebAddressPuzzles(int line);
std::string WebAddressWithoutPuzzle(int line);
std::string FullWidthDigits(std::string_view example);
std::string JsonData(bool array);
std::string GameIdentifier();
std::string NulBytes();

}  // namespace puzzle_reasons
