#include "logic/mistake_check.h"

#include "tests/logic/position_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const std::string kGivens = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// Its solution: 534678912 672195348 198342567 859761423 426853791 713924856
//               961537284 287419635 345286179

struct MistakeCase {
    const char* name;
    std::string givens;
    Position board;
    std::optional<Mistake> expected;
};

TEST(MistakeCheckTest, FindsTheFirstMistake)
{
    using Kind = Mistake::Kind;
    // r1c3 holds 4 in the solution; r1c4 holds 6.
    const std::vector<MistakeCase> cases = {
        {"the givens alone", kGivens, PositionOf(kGivens), std::nullopt},
        {"a right placement", kGivens, PositionOf("534" + kGivens.substr(3)), std::nullopt},
        {"a wrong placement", kGivens, PositionOf("53.2" + kGivens.substr(4)), Mistake{Kind::WrongDigit, 3, 2}},
        {"the solution's candidate hidden", kGivens, PositionOf(kGivens, "r1c3-4"),
            Mistake{Kind::HiddenCandidate, 2, 4}},
        {"another candidate hidden", kGivens, PositionOf(kGivens, "r1c3-1 r1c3-2"), std::nullopt},
        {"a wrong digit comes before a hidden candidate", kGivens, PositionOf("53.2" + kGivens.substr(4), "r1c3-4"),
            Mistake{Kind::WrongDigit, 3, 2}},
        {"givens with several solutions", "53..7...." + std::string(72, '.'),
            PositionOf("53.27" + std::string(76, '.')), std::nullopt},
        {"givens with no solution", "55" + kGivens.substr(2), PositionOf(kGivens), std::nullopt},
    };
    for (const MistakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Mistake> found = FindMistake(ToPuzzleGrid(c.givens), c.board);
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (found) {
            EXPECT_EQ(*found, *c.expected);
        }
    }
}

}  // namespace
