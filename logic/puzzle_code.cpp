/*
 * Encodes a level and seed as nine base-32 symbols and reads them back. The 40-bit payload, level
 * above seed, is cut into eight 5-bit symbols from the top, with a dash after the fourth. A ninth
 * symbol is a weighted sum of the eight. ReadPuzzleCode skips dashes and spaces and maps lookalike
 * letters. It refuses text whose symbol count or check symbol does not match.
 */
#include "logic/puzzle_code.h"

#include "logic/generator.h"

namespace {

// Crockford's base 32: digits and letters, without I, L, O and U.
constexpr char kSymbols[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kPayloadSymbols = 8;  // 40 bits: the level's 2 and the seed's 38

// The check symbol: a sum weighted by odd numbers modulo 32, so any one
// symbol copied wrong changes it, as do most neighbours swapped.
int CheckOf(const int (&values)[kPayloadSymbols])
{
    int sum = 0;
    for (int k = 0; k < kPayloadSymbols; ++k)
        sum += (2 * k + 1) * values[k];
    return sum % 32;
}

int ValueOf(char symbol)
{
    if (symbol >= 'a' && symbol <= 'z')
        symbol = static_cast<char>(symbol - 'a' + 'A');
    if (symbol == 'O')
        return 0;
    if (symbol == 'I' || symbol == 'L')
        return 1;
    for (int value = 0; value < 32; ++value)
        if (kSymbols[value] == symbol)
            return value;
    return -1;
}

}  // namespace

std::string PuzzleCode(Level level, uint64_t seed)
{
    // For example, Intermediate (2) with seed 5 gives payload 2^39 + 5, whose first symbol value
    // is payload >> 35 = 16 and whose last is 5.
    const uint64_t payload = (static_cast<uint64_t>(level) << 38) | (seed % kPuzzleCodeSeeds);
    int values[kPayloadSymbols];
    for (int k = 0; k < kPayloadSymbols; ++k)
        values[k] = static_cast<int>((payload >> (5 * (kPayloadSymbols - 1 - k))) & 31);
    std::string code;
    for (int k = 0; k < kPayloadSymbols; ++k) {
        if (k == 4)
            code += '-';
        code += kSymbols[values[k]];
    }
    code += kSymbols[CheckOf(values)];
    return code;
}

std::optional<PuzzleCodeValue> ReadPuzzleCode(std::string_view code)
{
    int values[kPayloadSymbols + 1];
    int count = 0;
    for (const char symbol : code) {
        if (symbol == '-' || symbol == ' ')
            continue;
        const int value = ValueOf(symbol);
        // The count test stops a tenth symbol from being written past the end of values.
        if (value < 0 || count == kPayloadSymbols + 1)
            return std::nullopt;
        values[count++] = value;
    }
    if (count != kPayloadSymbols + 1)
        return std::nullopt;
    int payloadValues[kPayloadSymbols];
    uint64_t payload = 0;
    for (int k = 0; k < kPayloadSymbols; ++k) {
        payloadValues[k] = values[k];
        payload = (payload << 5) | static_cast<uint64_t>(values[k]);
    }
    if (values[kPayloadSymbols] != CheckOf(payloadValues))
        return std::nullopt;
    PuzzleCodeValue value;
    // The top two of the 40 bits are the level, and every 2-bit value names one of the four
    // levels.
    value.level = static_cast<Level>(payload >> 38);
    value.seed = payload % kPuzzleCodeSeeds;
    return value;
}

uint64_t FreshCodeSeed()
{
    return FreshSeed() % kPuzzleCodeSeeds;
}
