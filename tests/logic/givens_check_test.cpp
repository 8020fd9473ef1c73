#include "logic/givens_check.h"

#include "tests/board/grid_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Solutions = GivensVerdict::Solutions;

struct VerdictCase {
    const char* name;
    std::string givens;
    Solutions solutions;
    bool solvedByLogic;
    Technique hardest;
    Level level;  // with one solution
};

TEST(GivensCheckTest, CountsSolutionsAndNamesTheHardestTechnique)
{
    const std::string classic = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    const std::vector<VerdictCase> cases = {
        {"no solution: 5 twice in row 1", "55" + classic.substr(2), Solutions::None, false, Technique::FullHouse,
            Level::Expert},
        {"several solutions: the classic's first three rows alone", classic.substr(0, 27) + std::string(54, '.'),
            Solutions::Several, false, Technique::FullHouse, Level::Expert},
        {"naked singles", classic, Solutions::One, true, Technique::NakedSingle, Level::Simple},
        {"hidden singles (book, easy-01)",
            "8...7......21...7...45..9..........1....672.4...4....974...6....95.4..8...895..1.", Solutions::One, true,
            Technique::HiddenSingle, Level::Easy},
        {"a hidden pair (book, intermediate-01)",
            ".8.45..1..7..1.46..2...73..2..57....3....4.2.......6...6...5.81...1...3....26....", Solutions::One, true,
            Technique::HiddenPair, Level::Intermediate},
        {"a w-wing (book, expert-01)",
            "...7.1....7952.34..13..........4.5...9.....1....2..4...2.6..1.95.........374..2..", Solutions::One, true,
            Technique::WWing, Level::Expert},
        // Stuck after a locked candidate: one solution, but not by logic alone.
        {"beyond the techniques (book, expert-03)",
            "..........1..3.8....5.47...1.7..6....63......428...7.5..1..3....3..7168.5..6....3", Solutions::One, false,
            Technique::Pointing, Level::Expert},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PuzzleGrid givens = ToPuzzleGrid(c.givens);
        const GivensVerdict verdict = CheckGivens(givens);
        EXPECT_EQ(verdict.solutions, c.solutions);
        EXPECT_EQ(verdict.solvedByLogic, c.solvedByLogic);
        EXPECT_EQ(verdict.hardest, c.hardest);
        if (c.solutions == Solutions::One) {
            EXPECT_EQ(verdict.level, c.level);
            EXPECT_GT(verdict.steps, 0);
            for (int i = 0; i < 81; ++i) {
                if (givens[i] != 0) {
                    EXPECT_EQ(verdict.solution[i], givens[i]);
                }
            }
        }
    }
}

}  // namespace
