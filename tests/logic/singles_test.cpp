#include "tests/logic/step_case.h"

namespace {

const std::string kSolved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

TEST(SinglesTest, SimplestStep)
{
    ExpectSimplestSteps({
        {"full house in a row", PositionOf("12345678." + std::string(72, '.')), Technique::FullHouse, "r1c9", "9", "r1",
            "r1c9=9"},
        {"full house in a box", PositionOf("123......456......78......." + std::string(54, '.')), Technique::FullHouse,
            "r3c3", "9", "b1", "r3c3=9"},
        {"full house in a column",
            PositionOf("1........2........3........4........5........6........7........8................."),
            Technique::FullHouse, "r9c1", "9", "c1", "r9c1=9"},
        // Row 1 holds 1-4 and column 9 holds 5-8.
        {"naked single",
            PositionOf("1234.............5........6........7........8...................................."),
            Technique::NakedSingle, "r1c9", "9", "", "r1c9=9"},
        // The 7s in rows 2 and 3 and columns 1 and 2 leave box 1 one place.
        {"hidden single in a box",
            PositionOf("............7...........7...........7...........................7................"),
            Technique::HiddenSingle, "r1c3", "7", "b1", "r1c3=7"},
        {"hidden single in a row", WithPlaces(PositionOf(EmptyGrid()), 5, ". . . . . . . . x" + std::string(72, 'x')),
            Technique::HiddenSingle, "r1c9", "5", "r1", "r1c9=5"},
        {"hidden single in a column",
            WithPlaces(PositionOf(EmptyGrid()), 5,
                ".xxxxxxxx .xxxxxxxx .xxxxxxxx .xxxxxxxx .xxxxxxxx .xxxxxxxx .xxxxxxxx .xxxxxxxx xxxxxxxxx"),
            Technique::HiddenSingle, "r9c1", "5", "c1", "r9c1=5"},
    });
}

TEST(SinglesTest, NoStepWhereNothingIsForcedOrTheRulesAreBroken)
{
    Position broken = PositionOf(EmptyGrid());
    broken.candidates[40] = 0;
    Position twice = PositionOf(EmptyGrid());
    twice.digits[0] = twice.digits[1] = 3;
    for (const auto& [name, position] : std::vector<std::pair<const char*, Position>>{
             {"empty grid", PositionOf(EmptyGrid())},
             {"solved grid", PositionOf(kSolved)},
             {"a square with no candidate", broken},
             {"a digit twice in a row", twice},
         }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(NextStep(position).has_value());
    }
}

TEST(SinglesTest, Quiet)
{
    ExpectQuiet({
        // Row 1 holds 1-4 and column 9 holds 6-8: r1c9 may still be 5 or 9.
        {"naked single: two candidates left",
            PositionOf("1234.............6........7........8............................................."),
            Technique::NakedSingle},
        {"full house: two empty squares", PositionOf("1234567.." + std::string(72, '.')), Technique::FullHouse},
        {"hidden single: every digit has two places",
            WithPlaces(PositionOf(EmptyGrid()), 5, ". . . . . . . x x" + std::string(72, 'x')),
            Technique::HiddenSingle},
    });
}

}  // namespace
