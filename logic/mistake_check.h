#pragma once

#include "board/puzzle_grid.h"
#include "logic/position.h"

#include <optional>

// Something on the player's board that the puzzle's solution rules out.
struct Mistake {
    enum class Kind {
        WrongDigit,  // `digit` is placed at `square`, and the solution has another
        HiddenCandidate,  // `square` is empty, and its solution `digit` is no longer a candidate
    };
    Kind kind = Kind::WrongDigit;
    int square = 0;
    int digit = 0;

    bool operator==(const Mistake& other) const
    {
        return kind == other.kind && square == other.square && digit == other.digit;
    }
};

// Compares the board with the one solution of its givens: first a placed
// digit that differs from it, then an empty square whose solution digit was
// taken from its candidates, each the first in reading order. Nothing when
// the board agrees with the solution, and nothing when the givens have no
// solution or several: there is then no one solution to measure against.
std::optional<Mistake> FindMistake(const PuzzleGrid& givens, const Position& board);

// The same against a solution already known, every square filled.
std::optional<Mistake> FindMistakeAgainst(const PuzzleGrid& solution, const Position& board);
