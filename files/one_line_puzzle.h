#pragma once

#include <string_view>

// A line that holds a whole puzzle: 81 squares from its start, together
// ("53..7....6..") or in groups ("530070000 600195000 ..."), and then
// perhaps a comment: a rating, a name, a second grid's squares, anything
// after a tab, ';', ',' or '#'.
struct OneLineReading {
    enum class Outcome {
        Puzzle,        // 81 squares, then a comment or nothing
        TooMany,       // the squares run on past the 81st
        NotOneLine,    // something else comes before the 81st square
    };

    Outcome outcome = Outcome::NotOneLine;
    std::string_view squares;  // from the first square to the 81st
    std::string_view comment;  // what follows, without spaces around it
    int extraColumn = 0;       // TooMany: the 82nd square's column, from 1
};

OneLineReading ReadOneLine(std::string_view line);

// Web addresses that carry a puzzle in their query or path
// ("...?bd=5300700006...", ".../#53..7...."): the 81 squares of a value
// made only of squares, when it is the only such value of 20 squares or
// more.
struct WebAddressReading {
    bool isWebAddress = false;
    int longestValue = 0;      // squares in its longest value made only of squares
    bool severalPuzzles = false;
    std::string_view squares;  // the puzzle, when longestValue is 81
};

WebAddressReading ReadWebAddress(std::string_view line);
