#pragma once

#include <array>
#include <cstdint>

// What a hint points at on the board: squares tinted, candidates set on
// coloured chips. Drawn on screen only, over the board's own colours; never
// part of the board, its undo history, its file or a printout.

enum class SquareMark : uint8_t {
    None,
    Proof,    // a square that proves the step
    Mistake,  // a square the solution rules out
};

enum class CandidateMark : uint8_t {
    None,
    Key,      // a digit the step reasons with, in a square that proves it
    Removed,  // a candidate the step takes away
    Placed,   // the digit the step places, or the one that belongs where a mistake is
};

struct SquareMarks {
    SquareMark square = SquareMark::None;
    std::array<CandidateMark, 9> candidates{};  // candidate i stands for digit i + 1

    bool IsEmpty() const
    {
        if (square != SquareMark::None)
            return false;
        for (const CandidateMark mark : candidates)
            if (mark != CandidateMark::None)
                return false;
        return true;
    }
};

struct BoardMarks {
    std::array<SquareMarks, 81> squares{};  // in reading order, row by row

    bool IsEmpty() const
    {
        for (const SquareMarks& marks : squares)
            if (!marks.IsEmpty())
                return false;
        return true;
    }
};
