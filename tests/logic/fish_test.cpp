/*
 * Tests the fish techniques on positions where only the places of digit 1 are limited. Each case
 * gives a position and a technique. The step cases also list the pattern's squares, the digit, the
 * houses and the removals. Quiet cases expect that technique to find nothing. ExpectSimplestSteps
 * and ExpectQuiet from step_case.h carry out the checks.
 */
#include "tests/logic/step_case.h"

namespace {

// Where 1 may go, a row a line; every other digit may go anywhere.
Position OnesAt(const std::string& picture)
{
    // Starting from an empty grid keeps digit 1 as the only digit a fish could act on, so any step
    // found must be about 1.
    return WithPlaces(PositionOf(EmptyGrid()), 1, picture);
}

// In "x-wing on rows", rows 1 and 5 allow 1 only in columns 2 and 7. So 1 is removed from the
// other seven rows of both columns, which gives the 14 removals listed. The column case swaps
// roles: columns 2 and 8 allow 1 only in rows 2 and 7, so the removals fall along those rows.
TEST(FishTest, SimplestStep)
{
    // Swordfish uses three rows over three columns, and jellyfish uses four over four; each
    // removes 1 from the remaining rows of its columns.
    ExpectSimplestSteps({
        {"x-wing on rows",
            OnesAt(".x.|...|x.."
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   ".x.|...|x.."
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"),
            Technique::XWing, "r1c2 r1c7 r5c2 r5c7", "1", "r1 r5 c2 c7",
            "r2c2-1 r2c7-1 r3c2-1 r3c7-1 r4c2-1 r4c7-1 r6c2-1 r6c7-1 r7c2-1 r7c7-1 r8c2-1 r8c7-1 r9c2-1 r9c7-1"},
        {"x-wing on columns",
            OnesAt("x.x|xxx|x.x"
                   "xxx|xxx|xxx"
                   "x.x|xxx|x.x"
                   "x.x|xxx|x.x"
                   "x.x|xxx|x.x"
                   "x.x|xxx|x.x"
                   "xxx|xxx|xxx"
                   "x.x|xxx|x.x"
                   "x.x|xxx|x.x"),
            Technique::XWing, "r2c2 r2c8 r7c2 r7c8", "1", "c2 c8 r2 r7",
            "r2c1-1 r2c3-1 r2c4-1 r2c5-1 r2c6-1 r2c7-1 r2c9-1 r7c1-1 r7c3-1 r7c4-1 r7c5-1 r7c6-1 r7c7-1 r7c9-1"},
        {"swordfish",
            OnesAt(".x.|...|x.."
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   ".x.|.x.|..."
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "...|.x.|x.."),
            Technique::Swordfish, "r1c2 r1c7 r5c2 r5c5 r9c5 r9c7", "1", "r1 r5 r9 c2 c5 c7",
            "r2c2-1 r2c5-1 r2c7-1 r3c2-1 r3c5-1 r3c7-1 r4c2-1 r4c5-1 r4c7-1 r6c2-1 r6c5-1 r6c7-1 "
            "r7c2-1 r7c5-1 r7c7-1 r8c2-1 r8c5-1 r8c7-1"},
        {"jellyfish",
            OnesAt("x..|...|x.."
                   "...|x..|..x"
                   "xxx|xxx|xxx"
                   "...|x..|x.."
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "x..|...|..x"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"),
            Technique::Jellyfish, "r1c1 r1c7 r2c4 r2c9 r4c4 r4c7 r7c1 r7c9", "1", "r1 r2 r4 r7 c1 c4 c7 c9",
            "r3c1-1 r3c4-1 r3c7-1 r3c9-1 r5c1-1 r5c4-1 r5c7-1 r5c9-1 r6c1-1 r6c4-1 r6c7-1 r6c9-1 "
            "r8c1-1 r8c4-1 r8c7-1 r8c9-1 r9c1-1 r9c4-1 r9c7-1 r9c9-1"},
    });
}

// Each quiet case lacks one part of a fish. In the first, the removals are already made. In the
// second, rows 1 and 5 cover three columns, which is too many for an x-wing.
TEST(FishTest, Quiet)
{
    ExpectQuiet({
        // Columns 2 and 7 hold 1 only in rows 1 and 5 already.
        {"x-wing with nothing to remove",
            OnesAt(".x.|...|x.."
                   "x.x|xxx|.xx"
                   "x.x|xxx|.xx"
                   "x.x|xxx|.xx"
                   ".x.|...|x.."
                   "x.x|xxx|.xx"
                   "x.x|xxx|.xx"
                   "x.x|xxx|.xx"
                   "x.x|xxx|.xx"),
            Technique::XWing},
        {"two rows, three columns",
            OnesAt(".x.|...|x.."
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   ".x.|.x.|..."
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"
                   "xxx|xxx|xxx"),
            Technique::XWing},
    });
}

}  // namespace
