// A hint's marks as the painter draws them: tinted squares and candidates on
// chips, each kind in its own colour, and nothing of them while paused or
// when no marks are given, as for a printout.

#include "view/board_painter.h"

#include "board/board.h"
#include "tests/view/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A square at (39, 78), 39 pixels a side: sub-squares of 13, candidate
// digits of 5 x 11 pixels at 8 points.
const FontSpec kCandidateFont{"Arial", 80, kNormalWeight, 96};
// Font sizes are in tenths of a point: 8 points for candidates, 25 points bold for digits, both at
// 96 dpi.
const FontSpec kDigitFont{"Arial", 250, kBoldWeight, 96};

// An empty square whose candidates show where visible holds a nonzero value.
Cell EmptyCell(std::array<int32_t, 9> visible)
{
    Cell cell;
    cell.visible = visible;
    return cell;
}

// Only selected is set, so the square holds a digit that is not given.
Cell DigitCell(int digit)
{
    Cell cell;
    cell.selected = digit;
    return cell;
}

// Candidates are named by digit 1 to 9 and stored at digit - 1.
SquareMarks Marks(SquareMark square, std::vector<std::pair<int, CandidateMark>> candidates)
{
    SquareMarks marks;
    marks.square = square;
    for (const auto& [digit, mark] : candidates)
        marks.candidates[digit - 1] = mark;
    return marks;
}

// The drawing without the sub-grid's lines, which marks never change.
Lines WithoutLines(const Lines& drawing)
{
    // rfind(prefix, 0) == 0 tests whether a line starts with the prefix, so every move and line
    // record is dropped.
    Lines kept;
    std::copy_if(drawing.begin(), drawing.end(), std::back_inserter(kept),
                 [](const std::string& line) { return line.rfind("move", 0) != 0 && line.rfind("line", 0) != 0; });
    return kept;
}

// drawing is the log expected from PaintCell once WithoutLines has removed the sub-grid.
struct MarkCase {
    const char* name;
    Cell cell;
    SquareMarks marks;
    Lines drawing;
};

TEST(BoardMarks, EachMarkHasItsOwnColour)
{
    // The suffix the recording canvas writes for the candidate font: face, tenths of a point,
    // weight 0 and 96 dpi.
    const std::string candidate = " Arial 80 0 96";
    // Candidates 1, 5 and 9 sit on the diagonal of sub-squares of 13 pixels, so their texts step
    // by 13: 43,79, then 56,92, then 69,105.
    const std::array<int32_t, 9> oneFiveNine{1, 0, 0, 0, 1, 0, 0, 0, 1};
    // A chip is a 10 x 10 rectangle drawn just before its candidate's text and 2 pixels into its
    // sub-square: candidate 5's sub-square starts at 52,91, so its chip runs from 54,93 to 64,103.
    // In the fourth case candidates 2 and 3 are hidden and get nothing, while the placed 4, also
    // hidden, is drawn with its chip in the second sub-row at 41,93.
    const std::vector<MarkCase> cases = {
        {"no marks: the board as ever", EmptyCell(oneFiveNine), SquareMarks{},
         {"rectangle 39,78 78,117 brush FFFFCC pen 808080 2", "text 43,79 \"1\" ink 808080" + candidate,
          "text 56,92 \"5\" ink 808080" + candidate, "text 69,105 \"9\" ink 808080" + candidate}},
        {"a square that proves, with its key digit on a blue chip", EmptyCell(oneFiveNine),
         Marks(SquareMark::Proof, {{5, CandidateMark::Key}}),
         {"rectangle 39,78 78,117 brush AAEEFF pen 808080 2", "text 43,79 \"1\" ink 808080" + candidate,
          "rectangle 54,93 64,103 brush FFD7BE pen FFD7BE 1", "text 56,92 \"5\" ink A03C00" + candidate,
          "text 69,105 \"9\" ink 808080" + candidate}},
        {"a removed candidate in red, the placed digit in green", EmptyCell(oneFiveNine),
         Marks(SquareMark::None, {{1, CandidateMark::Removed}, {9, CandidateMark::Placed}}),
         {"rectangle 39,78 78,117 brush FFFFCC pen 808080 2", "rectangle 41,80 51,90 brush B9B9FF pen B9B9FF 1",
          "text 43,79 \"1\" ink 0000AA" + candidate, "text 56,92 \"5\" ink 808080" + candidate,
          "rectangle 67,106 77,116 brush A5E1A5 pen A5E1A5 1", "text 69,105 \"9\" ink 006400" + candidate}},
        {"key and removed marks on hidden candidates draw nothing; the digit that belongs there shows",
         EmptyCell(oneFiveNine),
         Marks(SquareMark::Mistake, {{2, CandidateMark::Key}, {3, CandidateMark::Removed}, {4, CandidateMark::Placed}}),
         {"rectangle 39,78 78,117 brush D0D0FF pen 808080 2", "text 43,79 \"1\" ink 808080" + candidate,
          "rectangle 41,93 51,103 brush A5E1A5 pen A5E1A5 1", "text 43,92 \"4\" ink 006400" + candidate,
          "text 56,92 \"5\" ink 808080" + candidate, "text 69,105 \"9\" ink 808080" + candidate}},
        {"a wrong digit in red on a red square", DigitCell(7), Marks(SquareMark::Mistake, {}),
         {"rectangle 39,78 78,117 brush D0D0FF pen 808080 2", "text 49,79 \"7\" ink 0000BE Arial 250 700 96"}},
    };
    // Each case takes a fresh canvas. The fonts are made before the log is cleared, so only
    // PaintCell's own records are compared.
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        const Canvas::Object candidateFont = canvas.CreateFont(kCandidateFont);
        const Canvas::Object digitFont = canvas.CreateFont(kDigitFont);
        canvas.log.clear();
        // Left 39, top 78, width and height 39, background 0xFFFFCC, not print mode, the two
        // fonts, the mode, and the marks passed by pointer.
        BoardPainter::PaintCell(canvas, c.cell, 39, 78, 39, 39, 0xFFFFCC, false, candidateFont, digitFont,
                                BoardMode::Playing, &c.marks);
        EXPECT_EQ(WithoutLines(canvas.Drawing()), c.drawing);
        // The text colour must be black again once the square is drawn.
        EXPECT_EQ(canvas.TextColour(), 0x000000u);
        canvas.Delete(candidateFont);
        canvas.Delete(digitFont);
        // With the test's own fonts deleted, nothing may remain, so every object PaintCell made
        // was also deleted.
        EXPECT_EQ(canvas.Leftovers(), Lines{});
    }
}

// Marks go to the square they name, in reading order, whatever box it is in.
TEST(BoardMarks, ThePainterPutsThemOnTheirSquaresUnlessPaused)
{
    Board board;
    board.SetMode(BoardMode::Playing);
    BoardMarks marks;
    // Squares are indexed row * 9 + column from zero, so row 5, column 7 is 4 * 9 + 6.
    // candidates[2] is digit 3.
    marks.squares[4 * 9 + 6].square = SquareMark::Proof;  // row 5, column 7: box 5, cell 3
    marks.squares[4 * 9 + 6].candidates[2] = CandidateMark::Placed;

    // A 351 x 351 board has 39-pixel squares, so column 6, row 4 spans 234,156 to 273,195.
    // Candidate 3 is the third sub-square of the top row, so its chip starts at 234 + 2 + 26 = 262
    // and 156 + 2 = 158.
    const auto drawing = [&](const BoardMarks* shown) {
        RecordingCanvas canvas;
        BoardPainter(board).Paint(canvas, 0, 0, 351, 351, false, shown);
        EXPECT_EQ(canvas.Leftovers(), Lines{});
        return canvas.Drawing();
    };
    // Counts squares with the proof tint and the grey border pen; exactly one is expected.
    const auto tinted = [](const Lines& lines) {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("brush AAEEFF pen 808080") != std::string::npos;
        });
    };
    const Lines withMarks = drawing(&marks);
    EXPECT_EQ(tinted(withMarks), 1);
    EXPECT_NE(std::find(withMarks.begin(), withMarks.end(), "rectangle 234,156 273,195 brush AAEEFF pen 808080 2"),
              withMarks.end());
    EXPECT_NE(std::find(withMarks.begin(), withMarks.end(), "rectangle 262,158 272,168 brush A5E1A5 pen A5E1A5 1"),
              withMarks.end());
    const BoardMarks none;
    // A null pointer and an empty BoardMarks must give the same drawing.
    EXPECT_EQ(drawing(nullptr), drawing(&none)) << "no marks and empty marks draw alike";

    board.SetMode(BoardMode::Paused);
    // Once paused, the marks must draw exactly as no marks at all.
    EXPECT_EQ(drawing(&marks), drawing(nullptr)) << "the pause hides where a hint pointed";
}

}  // namespace
