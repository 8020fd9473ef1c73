#pragma once

#include "message/message.h"

#include <string_view>

// Why a text gives no puzzle, in plain words for the user. Lines and
// columns count from 1.
namespace puzzle_reasons {

Message Empty();
Message NoSquares();
Message NoGrid();
Message Foreign(int line, int column, std::string_view character);
Message TooFewSquares(int firstLine, int lastLine, int squares);
Message TooManySquares(int firstLine, int lastLine, int extraLine, int extraColumn);
Message WrongRowLength(int line, int squares, bool cells);
Message TooFewRows(int firstLine, int lastLine, int rows);
Message TooManyRows(int firstLine, int lastLine, int rows);
Message RowOrRule(int line);
Message HeaderOrRow(int line);
Message Candidates();
Message SideBySide(int firstLine, int lastLine);
Message WebAddressSquares(int line, int squares);
Message WebAddressPuzzles(int line);
Message WebAddressWithoutPuzzle(int line);
Message FullWidthDigits(std::string_view example);
Message JsonData(bool array);
Message GameIdentifier();
Message NulBytes();

}  // namespace puzzle_reasons
