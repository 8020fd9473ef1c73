/*
 * A bitmask backtracking solver. State holds each square's open digits (bit d-1 for digit d), each
 * house's held digits and the empty squares; a filled square keeps its single bit in open, which
 * is what Grid and the solution read back. Load sets the State from givens, Assign fills a square
 * and cascades naked singles through a stack, and Settle adds hidden singles until nothing
 * changes. Count and FillRandomly then branch on a square with the fewest digits, copying the
 * State for each try.
 */
#include "logic/solution_search.h"

#include "logic/houses.h"
#include "logic/random_source.h"

namespace {

using DigitMask = SolutionSearch::DigitMask;

// Each square's 20 peers as a list, for the loop that runs most.
struct PeerLists {
    uint8_t of[81][20];
};

constexpr PeerLists MakePeerLists()
{
    PeerLists lists{};
    for (int square = 0; square < 81; ++square) {
        int count = 0;
        for (int peer = 0; peer < 81; ++peer)
            if (kHouses.peers[square].Has(peer))
                lists.of[square][count++] = static_cast<uint8_t>(peer);
    }
    return lists;
}

constexpr PeerLists kPeers = MakePeerLists();

constexpr bool OneBit(unsigned mask)
{
    return (mask & (mask - 1)) == 0;
}

DigitMask LowestBit(DigitMask mask)
{
    // Two's complement keeps only the lowest set bit: 0b0110 gives 0b0010.
    return static_cast<DigitMask>(mask & -mask);
}

DigitMask BitOf(int digit)
{
    return static_cast<DigitMask>(1u << (digit - 1));
}

}  // namespace

bool SolutionSearch::Load(const PuzzleGrid& givens)
{
    // Load starts over from an empty State, so it can be called again on the same search.
    state_ = State();
    placements_ = 0;
    for (int square = 0; square < 81; ++square) {
        const int digit = givens[square];
        if (digit == 0) {
            state_.empty.Add(square);
            continue;
        }
        // Fails on a value above 9, or on a digit already held by one of the square's houses,
        // leaving state_ partly loaded.
        if (digit > 9)
            return false;
        const DigitMask bit = BitOf(digit);
        for (const uint8_t house : kHouses.housesOf[square]) {
            if (state_.held[house] & bit)
                return false;
            state_.held[house] |= bit;
        }
        state_.open[square] = bit;
    }
    // Candidates are worked out only after all givens are held, so a given later in reading order
    // still rules its peers out.
    state_.empty.ForEach([this](int square) {
        const uint8_t* houses = kHouses.housesOf[square];
        const DigitMask held = state_.held[houses[0]] | state_.held[houses[1]] | state_.held[houses[2]];
        state_.open[square] = static_cast<DigitMask>(kAllDigits & ~held);
    });
    return true;
}

void SolutionSearch::Exclude(int square, int digit)
{
    if (state_.empty.Has(square))
        state_.open[square] &= static_cast<DigitMask>(~BitOf(digit));
}

bool SolutionSearch::Place(int square, int digit)
{
    return state_.empty.Has(square) && (state_.open[square] & BitOf(digit)) && Assign(state_, square, BitOf(digit));
}

bool SolutionSearch::Propagate(Singles singles)
{
    return Settle(state_, singles);
}

PuzzleGrid SolutionSearch::Grid() const
{
    PuzzleGrid grid{};
    for (int square = 0; square < 81; ++square)
        if (!state_.empty.Has(square))
            grid[square] = static_cast<uint8_t>(__builtin_ctz(state_.open[square]) + 1);
    return grid;
}

// Fills square and, one after another, every square that this leaves with
// a single digit. False as soon as a square has no digit left: a peer that
// already holds the digit counts too, so two equal digits never meet.
bool SolutionSearch::Assign(State& state, int square, DigitMask bit)
{
    state.open[square] = bit;
    // queue_ is used as a stack. Popping the last entry first is enough, since every queued square
    // ends up filled or the call fails.
    queue_[0] = static_cast<uint8_t>(square);
    queued_ = 1;
    while (queued_ > 0) {
        const int next = queue_[--queued_];
        if (!state.empty.Has(next))
            continue;
        const DigitMask placed = state.open[next];
        state.empty.Remove(next);
        ++placements_;
        for (const uint8_t house : kHouses.housesOf[next])
            state.held[house] |= placed;
        for (const uint8_t peer : kPeers.of[next]) {
            DigitMask open = state.open[peer];
            if (!(open & placed))
                continue;
            open ^= placed;
            state.open[peer] = open;
            if (open == 0) {
                // The stack is reset so the next Assign starts empty.
                queued_ = 0;
                return false;
            }
            // A square turns single once, so the queue never holds more than 81.
            if (OneBit(open))
                queue_[queued_++] = peer;
        }
    }
    return true;
}

bool SolutionSearch::FillNakedSingles(State& state)
{
    bool broken = false;
    state.empty.ForEach([&](int square) {
        if (broken || !state.empty.Has(square))
            return;
        const DigitMask open = state.open[square];
        // A square with no digits left, or a single whose fill fails, breaks the state. Squares
        // filled by an earlier Assign in this pass are skipped above.
        if (open == 0 || (OneBit(open) && !Assign(state, square, open)))
            broken = true;
    });
    return !broken;
}

bool SolutionSearch::FillHiddenSingles(State& state, bool& placed)
{
    for (int house = 0; house < kHouseCount; ++house) {
        DigitMask once = 0, twice = 0;
        for (const uint8_t square : kHouses.squares[house]) {
            const DigitMask open = state.open[square];
            // twice collects the digits seen in two or more squares of the house, because once &
            // open are those already seen before this square.
            twice |= once & open;
            once |= open;
        }
        // Filled squares keep their bit in open, so a digit missing from once has no place left in
        // the house.
        if (once != kAllDigits)
            return false;
        // Digits open in exactly one square and not yet held are the hidden singles. One Assign
        // can settle others, so held is checked again below.
        for (DigitMask singles = once & ~twice & ~state.held[house]; singles != 0;) {
            const DigitMask bit = LowestBit(singles);
            singles ^= bit;
            if (state.held[house] & bit)
                continue;  // filled by the naked singles that followed an earlier fill
            int square = -1;
            for (const uint8_t s : kHouses.squares[house])
                if (state.empty.Has(s) && (state.open[s] & bit)) {
                    square = s;
                    break;
                }
            // Gone when a fill just before took the square for another digit.
            if (square < 0 || !Assign(state, square, bit))
                return false;
            placed = true;
        }
    }
    return true;
}

bool SolutionSearch::Settle(State& state, Singles singles)
{
    // Hidden singles are sought only once no naked single is left. The loop repeats while a pass
    // placed anything, since each fill can open new singles.
    if (!FillNakedSingles(state))
        return false;
    if (singles == Singles::NakedOnly)
        return true;
    for (;;) {
        bool placed = false;
        if (!FillHiddenSingles(state, placed))
            return false;
        if (!placed)
            return true;
    }
}

int SolutionSearch::FewestDigitsSquare(const State& state) const
{
    // fewest starts at 10, above any count of open digits, so the first empty square is always
    // taken.
    int best = -1, fewest = 10;
    for (uint64_t bits = state.empty.low; bits != 0; bits &= bits - 1) {
        const int square = __builtin_ctzll(bits);
        const int count = __builtin_popcount(state.open[square]);
        if (count < fewest) {
            fewest = count;
            best = square;
            // After Settle no empty square has fewer than two digits, so a square with two ends
            // the search early.
            if (count <= 2)
                return best;
        }
    }
    // empty keeps squares 0-63 in low and 64-80 in high, so ctz of high is offset by 64.
    for (uint64_t bits = state.empty.high; bits != 0; bits &= bits - 1) {
        const int square = 64 + __builtin_ctzll(bits);
        const int count = __builtin_popcount(state.open[square]);
        if (count < fewest) {
            fewest = count;
            best = square;
            if (count <= 2)
                return best;
        }
    }
    return best;
}

int SolutionSearch::Count(int limit)
{
    limit_ = limit < 1 ? 1 : limit;
    found_ = 0;
    solution_ = {};
    if (Settle(state_, Singles::NakedAndHidden))
        Branch(state_);
    return found_;
}

void SolutionSearch::Branch(const State& state)
{
    if (state.empty.Empty()) {
        // Only the first solution found is kept, yet found_ counts each one.
        if (found_++ == 0)
            for (int square = 0; square < 81; ++square)
                solution_[square] = static_cast<uint8_t>(__builtin_ctz(state.open[square]) + 1);
        return;
    }
    const int square = FewestDigitsSquare(state);
    // Each try starts from a copy of state, so a failed branch leaves nothing to undo. The loop
    // stops once limit solutions are found.
    for (DigitMask tries = state.open[square]; tries != 0 && found_ < limit_;) {
        const DigitMask bit = LowestBit(tries);
        tries ^= bit;
        State next = state;
        if (Assign(next, square, bit) && Settle(next, Singles::NakedAndHidden))
            Branch(next);
    }
}

bool SolutionSearch::FillRandomly(RandomSource& random)
{
    solution_ = {};
    return Settle(state_, Singles::NakedAndHidden) && BranchRandomly(state_, random);
}

bool SolutionSearch::BranchRandomly(const State& state, RandomSource& random)
{
    if (state.empty.Empty()) {
        for (int square = 0; square < 81; ++square)
            solution_[square] = static_cast<uint8_t>(__builtin_ctz(state.open[square]) + 1);
        return true;
    }
    const int square = FewestDigitsSquare(state);
    DigitMask tries[9];
    int count = 0;
    // The square's open digits split into single bits, at most nine. They are then shuffled, so
    // the same seed tries them in the same random order.
    for (DigitMask open = state.open[square]; open != 0; open &= static_cast<DigitMask>(open - 1))
        tries[count++] = LowestBit(open);
    random.Shuffle(tries, static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        State next = state;
        // The first branch that fills the grid wins. The result is false only when every digit of
        // the square leads to a dead end.
        if (Assign(next, square, tries[i]) && Settle(next, Singles::NakedAndHidden) && BranchRandomly(next, random))
            return true;
    }
    return false;
}
