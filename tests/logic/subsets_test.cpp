/*
 * Tests the subset techniques: naked and hidden pairs, triples and quads. Each simplest-step case
 * builds, on an empty grid, a row-1 position where that subset is the easiest step, and lists the
 * squares, digits, houses and removal tokens it must report. Each quiet case is a position where
 * the technique alone must find nothing. RowOneDigitsAt builds the hidden-subset positions by
 * confining digits to chosen row-1 columns.
 */
#include "tests/logic/step_case.h"

namespace {

// Keeps each digit of `digits` open in row 1 only at the columns (1-9) given.
Position RowOneDigitsAt(const std::string& digits, const std::string& columns)
{
    // One character per square in row-major order; only the first nine (row 1) change, so rows 2
    // to 9 stay 'x' for every digit.
    std::string picture(81, 'x');
    for (int column = 0; column < 9; ++column)
        picture[column] = columns.find(static_cast<char>('1' + column)) == std::string::npos ? '.' : 'x';
    Position position = PositionOf(EmptyGrid());
    // Every digit gets the same picture, so "12" with "15" leaves 1 and 2 open in row 1 only at
    // r1c1 and r1c5: a hidden pair.
    for (const char digit : digits)
        position = WithPlaces(position, digit - '0', picture);
    return position;
}

// Each removal count is squares times digits: the naked pair clears 1 and 2 from the seven other
// row-1 squares, 7 x 2 = 14 tokens. The quad clears 1-4 from five squares, 20 tokens.
TEST(SubsetsTest, SimplestStep)
{
    // In the row-and-box case, r1c4 to r1c8 already lack 1 and 2, so the row adds only r1c3 and
    // r1c9 and box 1 adds its six lower squares: 8 squares, 16 tokens.
    ExpectSimplestSteps({
        {"naked pair", PositionOf(EmptyGrid(), "r1c1:12 r1c5:12"), Technique::NakedPair, "r1c1 r1c5", "12", "r1",
            "r1c2-1 r1c2-2 r1c3-1 r1c3-2 r1c4-1 r1c4-2 r1c6-1 r1c6-2 r1c7-1 r1c7-2 r1c8-1 r1c8-2 r1c9-1 r1c9-2"},
        // In row 1 and box 1 at once: both lose the pair's digits.
        {"naked pair in a row and a box",
            PositionOf(EmptyGrid(),
                "r1c1:12 r1c2:12 r1c4-1 r1c4-2 r1c5-1 r1c5-2 "
                "r1c6-1 r1c6-2 r1c7-1 r1c7-2 r1c8-1 r1c8-2"),
            Technique::NakedPair, "r1c1 r1c2", "12", "r1 b1",
            "r1c3-1 r1c3-2 r1c9-1 r1c9-2 r2c1-1 r2c1-2 r2c2-1 r2c2-2 r2c3-1 r2c3-2 r3c1-1 r3c1-2 r3c2-1 r3c2-2 r3c3-1 "
            "r3c3-2"},
        {"hidden pair", RowOneDigitsAt("12", "15"), Technique::HiddenPair, "r1c1 r1c5", "12", "r1",
            "r1c1-3 r1c1-4 r1c1-5 r1c1-6 r1c1-7 r1c1-8 r1c1-9 r1c5-3 r1c5-4 r1c5-5 r1c5-6 r1c5-7 r1c5-8 r1c5-9"},
        {"naked triple", PositionOf(EmptyGrid(), "r1c1:12 r1c4:23 r1c7:13"), Technique::NakedTriple, "r1c1 r1c4 r1c7",
            "123", "r1",
            "r1c2-1 r1c2-2 r1c2-3 r1c3-1 r1c3-2 r1c3-3 r1c5-1 r1c5-2 r1c5-3 r1c6-1 r1c6-2 r1c6-3 "
            "r1c8-1 r1c8-2 r1c8-3 r1c9-1 r1c9-2 r1c9-3"},
        {"hidden triple", RowOneDigitsAt("123", "147"), Technique::HiddenTriple, "r1c1 r1c4 r1c7", "123", "r1",
            "r1c1-4 r1c1-5 r1c1-6 r1c1-7 r1c1-8 r1c1-9 r1c4-4 r1c4-5 r1c4-6 r1c4-7 r1c4-8 r1c4-9 "
            "r1c7-4 r1c7-5 r1c7-6 r1c7-7 r1c7-8 r1c7-9"},
        // No three of the four hold only three digits.
        {"naked quad", PositionOf(EmptyGrid(), "r1c1:12 r1c3:23 r1c5:34 r1c7:14"), Technique::NakedQuad,
            "r1c1 r1c3 r1c5 r1c7", "1234", "r1",
            "r1c2-1 r1c2-2 r1c2-3 r1c2-4 r1c4-1 r1c4-2 r1c4-3 r1c4-4 r1c6-1 r1c6-2 r1c6-3 r1c6-4 "
            "r1c8-1 r1c8-2 r1c8-3 r1c8-4 r1c9-1 r1c9-2 r1c9-3 r1c9-4"},
        {"hidden quad", RowOneDigitsAt("1234", "1357"), Technique::HiddenQuad, "r1c1 r1c3 r1c5 r1c7", "1234", "r1",
            "r1c1-5 r1c1-6 r1c1-7 r1c1-8 r1c1-9 r1c3-5 r1c3-6 r1c3-7 r1c3-8 r1c3-9 "
            "r1c5-5 r1c5-6 r1c5-7 r1c5-8 r1c5-9 r1c7-5 r1c7-6 r1c7-7 r1c7-8 r1c7-9"},
    });
}

// Two of the quiet cases leave nothing to remove: the other row squares already lack 1 and 2. The
// third has 12, 23 and 34, which span four digits.
TEST(SubsetsTest, Quiet)
{
    ExpectQuiet({
        {"naked pair with nothing to remove",
            PositionOf(EmptyGrid(),
                "r1c1:12 r1c5:12 r1c2:3456789 r1c3:3456789 r1c4:3456789 r1c6:3456789 "
                "r1c7:3456789 r1c8:3456789 r1c9:3456789"),
            Technique::NakedPair},
        {"three squares, four digits", PositionOf(EmptyGrid(), "r1c1:12 r1c4:23 r1c7:34"), Technique::NakedTriple},
        {"hidden pair that is already naked",
            PositionOf(EmptyGrid(),
                "r1c1:12 r1c5:12 r1c2:3456789 r1c3:3456789 "
                "r1c4:3456789 r1c6:3456789 r1c7:3456789 "
                "r1c8:3456789 r1c9:3456789"),
            Technique::HiddenPair},
        {"two digits in three squares", RowOneDigitsAt("12", "159"), Technique::HiddenPair},
    });
}

}  // namespace
