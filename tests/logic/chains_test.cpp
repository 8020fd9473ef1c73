#include "tests/logic/step_case.h"

namespace {

TEST(ChainsTest, SimplestStep)
{
    ExpectSimplestSteps({
        // Rows 1 and 5 each hold 1 in two places, and r1c1 sees r5c1: if
        // r1c4 is not 1, r1c1 is, r5c1 is not and r5c6 is.
        {"x-chain",
            WithPlaces(PositionOf(EmptyGrid()), 1,
                "x..|x..|..."
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "x..|..x|..."
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"),
            Technique::XChain, "r1c4 r1c1 r5c1 r5c6", "1", "r1 c1 r5", "r2c6-1 r3c6-1 r4c4-1 r6c4-1"},
        // If r1c1 is not 1 it is 2, then r1c5 is 3, r5c5 is 4 and r5c9 is 1.
        {"xy-chain", PositionOf(EmptyGrid(), "r1c1:12 r1c5:23 r5c5:34 r5c9:14"), Technique::XYChain,
            "r1c1 r1c5 r5c5 r5c9", "12341", "", "r1c9-1 r5c1-1"},
    });
}

TEST(ChainsTest, Quiet)
{
    ExpectQuiet({
        // The same two rows, but r1c1 and r5c2 do not see each other.
        {"x-chain with no link between the rows",
            WithPlaces(PositionOf(EmptyGrid()), 1,
                "x..|x..|..."
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                ".x.|..x|..."
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"
                "xxx|xxx|xxx"),
            Technique::XChain},
        {"xy-chain whose ends differ", PositionOf(EmptyGrid(), "r1c1:12 r1c5:23 r5c5:34 r5c9:45"), Technique::XYChain},
        {"xy-chain with nothing to remove", PositionOf(EmptyGrid(), "r1c1:12 r1c5:23 r5c5:34 r5c9:14 r1c9-1 r5c1-1"),
            Technique::XYChain},
    });
}

}  // namespace
