#pragma once

#include "logic/rating.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A short code for a made puzzle, printed under it on paper, from which the
// same puzzle is made again: its level and seed in nine letters and digits,
// "7K3M-9QX20". The last one checks the others, so a code copied wrong is
// refused, not taken for another puzzle. Letters that look alike are read
// alike (O as 0, I and L as 1), in either case, with or without the dash.

// Seeds a code can carry: 2^38 of them for each level.
constexpr uint64_t kPuzzleCodeSeeds = uint64_t{1} << 38;

struct PuzzleCodeValue {
    Level level = Level::Simple;
    uint64_t seed = 0;  // below kPuzzleCodeSeeds

    bool operator==(const PuzzleCodeValue& other) const { return level == other.level && seed == other.seed; }
};

// The code of a level and seed; a seed past the codes' range is taken
// modulo kPuzzleCodeSeeds.
std::string PuzzleCode(Level level, uint64_t seed);

// The level and seed of a code; nothing for text that is no code.
std::optional<PuzzleCodeValue> ReadPuzzleCode(std::string_view code);

// A fresh seed that a code can carry.
uint64_t FreshCodeSeed();
