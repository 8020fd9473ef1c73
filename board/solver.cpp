#include "board/solver.h"

#include <utility>

namespace {

// Bit d - 1 stands for digit d.
using DigitMask = uint16_t;
constexpr DigitMask kAllDigits = 0x1FF;

struct Units {
    uint8_t row;
    uint8_t column;
    uint8_t box;
};

constexpr std::array<Units, 81> MakeUnits()
{
    std::array<Units, 81> units{};
    for (int i = 0; i < 81; ++i) {
        const int row = i / 9, column = i % 9;
        units[i] = {static_cast<uint8_t>(row), static_cast<uint8_t>(column),
                    static_cast<uint8_t>((row / 3) * 3 + column / 3)};
    }
    return units;
}

constexpr std::array<Units, 81> kUnitsOf = MakeUnits();

// A depth-first search over one grid. Each row, column and box keeps the
// digits it already holds, so a square's candidates are one OR and one NOT.
class Search {
public:
    explicit Search(int limit) : limit_(limit < 1 ? 1 : limit) {}

    // Takes the puzzle's digits; false when a value is out of range or two
    // givens share a row, column or box.
    bool Load(const PuzzleGrid& puzzle)
    {
        grid_ = puzzle;
        for (int i = 0; i < 81; ++i) {
            const int digit = puzzle[i];
            if (digit == 0) {
                open_[openCount_++] = static_cast<uint8_t>(i);
                continue;
            }
            if (digit > 9)
                return false;
            const DigitMask bit = static_cast<DigitMask>(1u << (digit - 1));
            if (Used(i) & bit)
                return false;
            Mark(i, bit);
        }
        return true;
    }

    void Run() { Fill(0); }

    SolveResult result;

private:
    DigitMask Used(int square) const
    {
        const Units& u = kUnitsOf[square];
        return rows_[u.row] | columns_[u.column] | boxes_[u.box];
    }

    void Mark(int square, DigitMask bit)
    {
        const Units& u = kUnitsOf[square];
        rows_[u.row] ^= bit;
        columns_[u.column] ^= bit;
        boxes_[u.box] ^= bit;
    }

    // Squares open_[0, depth) are filled; fills the rest in every way.
    void Fill(int depth)
    {
        if (depth == openCount_) {
            if (result.count++ == 0)
                result.solution = grid_;
            return;
        }

        // The open square with the fewest candidates: a forced square is
        // taken at once, and a square with none ends this branch.
        std::array<DigitMask, 81> candidatesAt;
        int best = depth;
        DigitMask tries = 0;
        int fewest = 10;
        for (int i = depth; i < openCount_; ++i) {
            const DigitMask candidates = static_cast<DigitMask>(~Used(open_[i]) & kAllDigits);
            candidatesAt[i] = candidates;
            const int n = __builtin_popcount(candidates);
            if (n < fewest) {
                best = i;
                tries = candidates;
                fewest = n;
                if (n <= 1)
                    break;
            }
        }
        if (fewest == 0)
            return;
        if (fewest > 1 && !FindHiddenSingle(depth, candidatesAt, best, tries))
            return;

        std::swap(open_[depth], open_[best]);
        const int square = open_[depth];
        while (tries != 0) {
            const DigitMask bit = tries & static_cast<DigitMask>(-tries);
            tries ^= bit;
            ++result.steps;
            grid_[square] = static_cast<uint8_t>(__builtin_ctz(bit) + 1);
            Mark(square, bit);
            Fill(depth + 1);
            Mark(square, bit);
            if (result.count >= limit_)
                break;
        }
        grid_[square] = 0;
    }

    // Looks at each row, column and box for a digit that fits only one of
    // its open squares. Returns false when some digit fits none of them, so
    // the branch is dead; otherwise sets (best, tries) to that square and
    // its one digit if there is one, and leaves them alone if not.
    bool FindHiddenSingle(int depth, const std::array<DigitMask, 81>& candidatesAt, int& best,
                          DigitMask& tries) const
    {
        std::array<DigitMask, 27> once{}, twice{};
        for (int i = depth; i < openCount_; ++i) {
            const Units& u = kUnitsOf[open_[i]];
            const DigitMask c = candidatesAt[i];
            const int units[3] = {u.row, 9 + u.column, 18 + u.box};
            for (int k : units) {
                twice[k] |= once[k] & c;
                once[k] |= c;
            }
        }
        for (int k = 0; k < 27; ++k) {
            const DigitMask held = k < 9 ? rows_[k] : k < 18 ? columns_[k - 9] : boxes_[k - 18];
            if ((once[k] | held) != kAllDigits)
                return false;
            const DigitMask single = once[k] & static_cast<DigitMask>(~twice[k]);
            if (single == 0)
                continue;
            const DigitMask bit = single & static_cast<DigitMask>(-single);
            for (int i = depth; i < openCount_; ++i) {
                const Units& u = kUnitsOf[open_[i]];
                const bool inUnit = k < 9 ? u.row == k : k < 18 ? u.column == k - 9 : u.box == k - 18;
                if (inUnit && (candidatesAt[i] & bit)) {
                    best = i;
                    tries = bit;
                    return true;
                }
            }
        }
        return true;
    }

    int limit_;
    PuzzleGrid grid_{};
    std::array<DigitMask, 9> rows_{};
    std::array<DigitMask, 9> columns_{};
    std::array<DigitMask, 9> boxes_{};
    std::array<uint8_t, 81> open_{};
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
