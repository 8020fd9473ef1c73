#pragma once

// A well-known published puzzle of 30 givens and its one solution, in
// reading order with '.' for an empty square: the grid that whole-game
// tests, the fuzzers' seeds and the fuzzers' starting board all play.
inline constexpr const char* kSamplePuzzle =
    "53..7...."
    "6..195..."
    ".98....6."
    "8...6...3"
    "4..8.3..1"
    "7...2...6"
    ".6....28."
    "...419..5"
    "....8..79";

inline constexpr const char* kSampleSolution =
    "534678912"
    "672195348"
    "198342567"
    "859761423"
    "426853791"
    "713924856"
    "961537284"
    "287419635"
    "345286179";
