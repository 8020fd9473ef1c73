#include "logic/puzzle_code.h"

#include "logic/generator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PuzzleCodeTest, EveryLevelAndSeedReadsBackFromItsCode)
{
    struct Case {
        Level level;
        uint64_t seed;
    };
    const Case cases[] = {
        {Level::Simple, 0},
        {Level::Easy, 1},
        {Level::Intermediate, 123456789},
        {Level::Expert, kPuzzleCodeSeeds - 1},
    };
    for (const Case& c : cases) {
        const std::string code = PuzzleCode(c.level, c.seed);
        SCOPED_TRACE(code);
        ASSERT_EQ(code.size(), 10u);
        EXPECT_EQ(code[4], '-');
        EXPECT_EQ(ReadPuzzleCode(code), (PuzzleCodeValue{c.level, c.seed}));
    }
    EXPECT_EQ(PuzzleCode(Level::Easy, kPuzzleCodeSeeds + 5), PuzzleCode(Level::Easy, 5));
    EXPECT_LT(FreshCodeSeed(), kPuzzleCodeSeeds);
}

TEST(PuzzleCodeTest, ReadsCodesAsPeopleCopyThem)
{
    const std::string code = PuzzleCode(Level::Expert, 1001);
    std::string lower = code, joined;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char c : code)
        if (c != '-')
            joined += c;
    for (const std::string& copy : {lower, joined, " " + code.substr(0, 4) + " " + code.substr(5) + " "}) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(ReadPuzzleCode(copy), (PuzzleCodeValue{Level::Expert, 1001}));
    }
    // O for 0 and I or L for 1.
    const std::string zeros = PuzzleCode(Level::Simple, 0);
    ASSERT_EQ(zeros, "0000-00000");
    EXPECT_EQ(ReadPuzzleCode("oooo-OOOOO"), (PuzzleCodeValue{Level::Simple, 0}));
    const std::string one = PuzzleCode(Level::Simple, 1);
    std::string looksAlike = one;
    for (char& c : looksAlike)
        if (c == '1')
            c = 'l';
    EXPECT_EQ(ReadPuzzleCode(looksAlike), (PuzzleCodeValue{Level::Simple, 1})) << one;
}

TEST(PuzzleCodeTest, RefusesTextThatIsNoCodeAndEverySymbolCopiedWrong)
{
    for (const char* text : {"", "7K3M", "7K3M-9QX20A", "7K3M-9QX2U", "7K3M_9QX2A", "ÄK3M-9QX2A"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadPuzzleCode(text), std::nullopt);
    }
    const std::string code = PuzzleCode(Level::Intermediate, 987654321);
    const std::string symbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (code[at] == '-')
            continue;
        for (const char other : symbols) {
            if (other == code[at])
                continue;
            std::string wrong = code;
            wrong[at] = other;
            EXPECT_EQ(ReadPuzzleCode(wrong), std::nullopt) << wrong;
        }
    }
}

}  // namespace
