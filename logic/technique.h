#pragma once

// The techniques the step finder knows, simplest first: the step finder
// tries them in this order, and a rating takes the latest one a solve used.
// Each family has its own file: singles.cpp, locked_candidates.cpp,
// subsets.cpp, fish.cpp, wings.cpp and chains.cpp.
enum class Technique {
    FullHouse,  // the last empty square of a row, column or box
    NakedSingle,  // a square with one candidate left
    HiddenSingle,  // a digit with one place left in a house
    Pointing,  // locked candidates: a box's places for a digit all in one line
    Claiming,  // locked candidates: a line's places for a digit all in one box
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    NakedQuad,
    HiddenQuad,
    XWing,
    Swordfish,
    Jellyfish,
    XYWing,
    XYZWing,
    WWing,
    XChain,  // alternating links on one digit
    XYChain,  // a chain of squares with two candidates each
};

constexpr int kTechniqueCount = static_cast<int>(Technique::XYChain) + 1;
constexpr Technique kHardestTechnique = Technique::XYChain;

// A stable name for scripts and the command line, lowercase with spaces
// ("hidden single", "x-wing"); never translated. Texts for a person come
// from the Qt layer.
const char* TechniqueKey(Technique technique);
