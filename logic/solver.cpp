#include "logic/solver.h"

#include <utility>

namespace {

// Bit d - 1 stands for digit d.
using DigitMask = uint16_t;
constexpr DigitMask kAllDigits = 0x1FF;

// The 27 units: rows 0-8, columns 9-17, boxes 18-26.
struct SquareUnits {
    uint8_t unit[3];  // its row, column and box
};

struct UnitTables {
    SquareUnits of[81];
    uint8_t squares[27][9];
};

constexpr UnitTables MakeUnitTables()
{
    UnitTables t{};
    for (int i = 0; i < 81; ++i) {
        const int row = i / 9, column = i % 9, box = (row / 3) * 3 + column / 3;
        t.of[i] = {{static_cast<uint8_t>(row), static_cast<uint8_t>(9 + column), static_cast<uint8_t>(18 + box)}};
        t.squares[row][column] = static_cast<uint8_t>(i);
        t.squares[9 + column][row] = static_cast<uint8_t>(i);
        t.squares[18 + box][(row % 3) * 3 + column % 3] = static_cast<uint8_t>(i);
    }
    return t;
}

constexpr UnitTables kUnits = MakeUnitTables();

DigitMask LowestBit(DigitMask mask)
{
    return mask & static_cast<DigitMask>(-mask);
}

// A depth-first search over one grid. Each unit keeps the digits it holds,
// so a square's candidates are two ORs and a NOT. The open squares sit in
// open_: those before `depth` are filled, in the order they were filled, so
// a branch is undone by walking back to where it started.
class Search {
public:
    explicit Search(int limit) : limit_(limit < 1 ? 1 : limit) {}

    // Takes the puzzle's digits; false when a value is out of range or two
    // givens share a unit.
    bool Load(const PuzzleGrid& puzzle)
    {
        grid_ = puzzle;
        for (int i = 0; i < 81; ++i) {
            const int digit = puzzle[i];
            if (digit == 0) {
                position_[i] = static_cast<uint8_t>(openCount_);
                open_[openCount_++] = static_cast<uint8_t>(i);
                continue;
            }
            if (digit > 9)
                return false;
            const DigitMask bit = static_cast<DigitMask>(1u << (digit - 1));
            if (Held(i) & bit)
                return false;
            Toggle(i, bit);
        }
        return true;
    }

    void Run() { Fill(0); }

    SolveResult result;

private:
    DigitMask Held(int square) const
    {
        const SquareUnits& u = kUnits.of[square];
        return held_[u.unit[0]] | held_[u.unit[1]] | held_[u.unit[2]];
    }

    DigitMask Candidates(int square) const { return static_cast<DigitMask>(~Held(square) & kAllDigits); }

    void Toggle(int square, DigitMask bit)
    {
        const SquareUnits& u = kUnits.of[square];
        held_[u.unit[0]] ^= bit;
        held_[u.unit[1]] ^= bit;
        held_[u.unit[2]] ^= bit;
    }

    // Fills the open square at position `at` with `bit` and moves it to
    // position `depth`, the next to be filled.
    void Place(int at, int depth, DigitMask bit)
    {
        const int square = open_[at];
        std::swap(open_[at], open_[depth]);
        position_[open_[at]] = static_cast<uint8_t>(at);
        position_[square] = static_cast<uint8_t>(depth);
        grid_[square] = static_cast<uint8_t>(__builtin_ctz(bit) + 1);
        Toggle(square, bit);
        ++result.steps;
    }

    void Unplace(int depth)
    {
        const int square = open_[depth];
        Toggle(square, static_cast<DigitMask>(1u << (grid_[square] - 1)));
        grid_[square] = 0;
    }

    // Squares open_[0, depth) are filled; fills the rest in every way.
    void Fill(int depth)
    {
        const int start = depth;
        int best = 0;
        if (FillForcedSquares(depth, best)) {
            if (depth == openCount_) {
                if (result.count++ == 0)
                    result.solution = grid_;
            } else {
                // Nothing is forced: guess at the square with the fewest
                // candidates, each of its digits in turn.
                DigitMask tries = Candidates(open_[best]);
                while (tries != 0 && result.count < limit_) {
                    const DigitMask bit = LowestBit(tries);
                    tries ^= bit;
                    Place(best, depth, bit);
                    best = depth;
                    Fill(depth + 1);
                    Unplace(depth);
                }
            }
        }
        while (depth > start)
            Unplace(--depth);
    }

    // Fills every forced square, advancing depth: squares with a single
    // candidate, and digits with a single place in a unit, until none is
    // left. False when a square or a digit has no place at all. Otherwise
    // `best` is the position of an open square with the fewest candidates.
    bool FillForcedSquares(int& depth, int& best)
    {
        std::array<DigitMask, 81> candidatesAt;
        for (;;) {
            bool placed = false;
            int fewest = 10;
            for (int at = depth; at < openCount_; ++at) {
                const DigitMask candidates = Candidates(open_[at]);
                if (candidates == 0)
                    return false;
                if (LowestBit(candidates) == candidates) {
                    Place(at, depth++, candidates);
                    placed = true;
                    continue;
                }
                candidatesAt[at] = candidates;
                const int n = __builtin_popcount(candidates);
                if (n < fewest) {
                    fewest = n;
                    best = at;
                }
            }
            if (placed)
                continue;
            if (depth == openCount_)
                return true;

            // Each unit's digits that fit one open square, and two or more.
            std::array<DigitMask, 27> once{}, twice{};
            for (int at = depth; at < openCount_; ++at) {
                const SquareUnits& u = kUnits.of[open_[at]];
                for (const uint8_t k : u.unit) {
                    twice[k] |= once[k] & candidatesAt[at];
                    once[k] |= candidatesAt[at];
                }
            }
            for (int k = 0; k < 27; ++k) {
                if ((once[k] | held_[k]) != kAllDigits)
                    return false;
                for (DigitMask singles = once[k] & static_cast<DigitMask>(~twice[k]); singles != 0;) {
                    const DigitMask bit = LowestBit(singles);
                    singles ^= bit;
                    if (held_[k] & bit)
                        continue;  // placed in this pass through another unit
                    int square = -1;
                    for (const uint8_t s : kUnits.squares[k])
                        if (grid_[s] == 0 && (Candidates(s) & bit)) {
                            square = s;
                            break;
                        }
                    if (square < 0)
                        return false;  // an earlier placement in this pass took its last place
                    Place(position_[square], depth++, bit);
                    placed = true;
                }
            }
            if (!placed)
                return true;
        }
    }

    int limit_;
    PuzzleGrid grid_{};
    std::array<DigitMask, 27> held_{};
    std::array<uint8_t, 81> open_{};
    std::array<uint8_t, 81> position_{};  // where each open square sits in open_
    int openCount_ = 0;
};

}  // namespace

SolveResult CountSolutions(const PuzzleGrid& puzzle, int limit)
{
    Search search(limit);
    if (search.Load(puzzle))
        search.Run();
    return search.result;
}
