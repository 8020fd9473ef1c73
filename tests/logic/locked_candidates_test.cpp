#include "tests/logic/step_case.h"

namespace {

// Where 1 may go, a row a line; every other digit may go anywhere.
Position OnesAt(const std::string& picture)
{
    return WithPlaces(PositionOf(EmptyGrid()), 1, picture);
}

TEST(LockedCandidatesTest, SimplestStep)
{
    ExpectSimplestSteps({
        {"pointing along a row",
            OnesAt("xxx|xxx|xxx"
                   "...|xxx|xxx"
                   "...|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"),
            Technique::Pointing, "r1c1 r1c2 r1c3", "1", "b1 r1", "r1c4-1 r1c5-1 r1c6-1 r1c7-1 r1c8-1 r1c9-1"},
        {"pointing along a column",
            OnesAt("xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|x..|xxx"
                   "xxx|x..|xxx"
                   "xxx|x..|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"),
            Technique::Pointing, "r4c4 r5c4 r6c4", "1", "b5 c4", "r1c4-1 r2c4-1 r3c4-1 r7c4-1 r8c4-1 r9c4-1"},
        {"claiming from a row",
            OnesAt("xxx|...|..."
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"),
            Technique::Claiming, "r1c1 r1c2 r1c3", "1", "r1 b1", "r2c1-1 r2c2-1 r2c3-1 r3c1-1 r3c2-1 r3c3-1"},
        {"claiming from a column",
            OnesAt("xxx|xxx|xx."
                   "xxx|xxx|xx."
                   "xxx|xxx|xx."
                   "xxx|xxx|xx."
                   "xxx|xxx|xx."
                   "xxx|xxx|xx."
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"),
            Technique::Claiming, "r7c9 r8c9 r9c9", "1", "c9 b9", "r7c7-1 r7c8-1 r8c7-1 r8c8-1 r9c7-1 r9c8-1"},
    });
}

TEST(LockedCandidatesTest, Quiet)
{
    // Box 1 keeps 1 to row 1, and row 1 keeps it to box 1: both already
    // hold, so there is nothing to remove.
    const Position locked = OnesAt("xxx|...|..."
                                   "...|xxx|xxx"
                                   "...|xxx|xxx"
                                   "xxx|xxx|xxx"
                                   "xxx|xxx|xxx"
                                   "xxx|xxx|xxx"
                                   "xxx|xxx|xxx"
                                   "xxx|xxx|xxx"
                                   "xxx|xxx|xxx");
    ExpectQuiet({
        {"pointing with nothing to remove", locked, Technique::Pointing},
        {"claiming with nothing to remove", locked, Technique::Claiming},
        // Box 1 has 1 in two rows and two columns.
        {"places in two lines",
            OnesAt("xx.|xxx|xxx"
                   "xx.|xxx|xxx"
                   "...|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"),
            Technique::Pointing},
    });
}

}  // namespace
