/*
 * Writes squares as row and column tokens and a step's changes as a space-separated list; square
 * 40 becomes "r5c5", since 40 / 9 = 4 and 40 % 9 = 4, each plus one.
 */
#include "logic/step_notation.h"

std::string SquareToken(int square)
{
    return std::string{'r', static_cast<char>('1' + square / 9), 'c', static_cast<char>('1' + square % 9)};
}

std::string EffectTokens(const Step& step)
{
    std::string tokens;
    const auto add = [&](const SquareDigit& change, char sign) {
        if (!tokens.empty())
            tokens += ' ';
        tokens += SquareToken(change.square);
        tokens += sign;
        tokens += static_cast<char>('0' + change.digit);
    };
    for (const SquareDigit& placement : step.placements)
        add(placement, '=');
    for (const SquareDigit& removal : step.removals)
        add(removal, '-');
    return tokens;
}
