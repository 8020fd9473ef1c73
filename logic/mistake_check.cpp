/*
 * Finds the first mistake on a player's board by comparing it, square by square, with the puzzle's
 * unique solution, which the solver supplies when asked for up to two solutions.
 */
#include "logic/mistake_check.h"

#include "logic/solver.h"

std::optional<Mistake> FindMistake(const PuzzleGrid& givens, const Position& board)
{
    // A limit of 2 is enough to tell one solution from several.
    const SolveResult solved = CountSolutions(givens, 2);
    if (solved.count != 1)
        return std::nullopt;
    return FindMistakeAgainst(solved.solution, board);
}

std::optional<Mistake> FindMistakeAgainst(const PuzzleGrid& solution, const Position& board)
{
    for (int square = 0; square < 81; ++square) {
        const int digit = board.digits[square];
        if (digit != 0 && digit != solution[square])
            return Mistake{Mistake::Kind::WrongDigit, square, digit};
    }
    for (int square = 0; square < 81; ++square)
        if (board.digits[square] == 0 && !(board.candidates[square] & DigitBit(solution[square])))
            return Mistake{Mistake::Kind::HiddenCandidate, square, solution[square]};
    return std::nullopt;
}
