#include "logic/technique.h"

const char* TechniqueKey(Technique technique)
{
    switch (technique) {
    case Technique::FullHouse: return "full house";
    case Technique::NakedSingle: return "naked single";
    case Technique::HiddenSingle: return "hidden single";
    case Technique::Pointing: return "pointing";
    case Technique::Claiming: return "claiming";
    case Technique::NakedPair: return "naked pair";
    case Technique::HiddenPair: return "hidden pair";
    case Technique::NakedTriple: return "naked triple";
    case Technique::HiddenTriple: return "hidden triple";
    case Technique::NakedQuad: return "naked quad";
    case Technique::HiddenQuad: return "hidden quad";
    case Technique::XWing: return "x-wing";
    case Technique::Swordfish: return "swordfish";
    case Technique::Jellyfish: return "jellyfish";
    case Technique::XYWing: return "xy-wing";
    case Technique::XYZWing: return "xyz-wing";
    case Technique::WWing: return "w-wing";
    case Technique::XChain: return "x-chain";
    case Technique::XYChain: return "xy-chain";
    }
    return "";
}
