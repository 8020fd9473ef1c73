#include "tests/logic/step_case.h"

namespace {

TEST(WingsTest, SimplestStep)
{
    ExpectSimplestSteps({
        // Pivot r1c1 is 1 or 2: r1c5 or r5c1 is 3.
        {"xy-wing", PositionOf(EmptyGrid(), "r1c1:12 r1c5:13 r5c1:23"), Technique::XYWing, "r1c1 r1c5 r5c1", "123", "",
            "r5c5-3"},
        // One of r1c1, r1c7 and r2c2 is 3.
        {"xyz-wing", PositionOf(EmptyGrid(), "r1c1:123 r2c2:13 r1c7:23"), Technique::XYZWing, "r1c1 r1c7 r2c2", "213",
            "", "r1c2-3 r1c3-3"},
        // Row 9 holds 1 at r9c1 or r9c5, so r1c1 and r5c5 are not both 1.
        {"w-wing",
            WithPlaces(PositionOf(EmptyGrid(), "r1c1:12 r5c5:12"), 1,
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "x..|.x.|..."),
            Technique::WWing, "r1c1 r5c5 r9c1 r9c5", "21", "r9", "r1c5-2 r5c1-2"},
    });
}

TEST(WingsTest, Quiet)
{
    ExpectQuiet({
        {"xy-wing with nothing to remove", PositionOf(EmptyGrid(), "r1c1:12 r1c5:13 r5c1:23 r5c5-3"),
            Technique::XYWing},
        {"xy-wing pincers with different third digits", PositionOf(EmptyGrid(), "r1c1:12 r1c5:13 r5c1:24"),
            Technique::XYWing},
        {"xyz-wing whose pincers do not cover the pivot", PositionOf(EmptyGrid(), "r1c1:123 r2c2:13 r1c7:14"),
            Technique::XYZWing},
        // r1c1 and r1c5 see each other: that is a naked pair, not a wing.
        {"w-wing squares that see each other",
            WithPlaces(PositionOf(EmptyGrid(), "r1c1:12 r1c5:12"), 1,
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "x..|.x.|..."),
            Technique::WWing},
        {"w-wing without a link", PositionOf(EmptyGrid(), "r1c1:12 r5c5:12"), Technique::WWing},
    });
}

}  // namespace
