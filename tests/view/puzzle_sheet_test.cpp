// Pages of puzzles for paper through the recording canvas: where the grids
// and their captions go for 1, 2, 4 and 6 a page, and what is drawn: the
// givens black, no candidates, a solution's own digits grey.

#include "view/puzzle_sheet.h"

#include "tests/board/sample_puzzle.h"
#include "tests/view/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Reads the first 81 characters row by row. A '.' gives 0, and any other character is taken as a
// digit by subtracting '0'.
PuzzleGrid GridOf(const char* text)
{
    PuzzleGrid grid{};
    for (int i = 0; i < 81; ++i)
        grid[i] = text[i] == '.' ? 0 : static_cast<uint8_t>(text[i] - '0');
    return grid;
}

// Writes a slot in the same "left,top side N caption M" form as the expected strings.
std::string Describe(const SheetSlot& slot)
{
    return std::to_string(slot.left) + "," + std::to_string(slot.top) + " side " + std::to_string(slot.side) +
           " caption " + std::to_string(slot.captionTop);
}

// A4's printable area at 600 dpi, with a caption line of 110 pixels.
constexpr int kWidth = 4792;
constexpr int kHeight = 6851;
constexpr int kCaption = 110;

// For 2 a page, a share is 4792 by 3425, and its gap is 3425 / 20 = 171. Taking two gaps and the
// 110-pixel caption from 3425 leaves 2973, which rounds down to 2970 in units of 27. The left edge
// is then (4792 - 2970) / 2 = 911. For 4 a page, the share is 2396 wide: 2396 - 2 × 119 = 2158,
// which rounds down to 2133.
TEST(PuzzleSheetTest, LaysOutOneTwoFourOrSixGridsAPage)
{
    struct Case {
        int perPage;
        std::vector<std::string> places;
    };
    // A share's gap is a twentieth of its shorter side: 239 pixels for the
    // whole area, so one grid is 4314 wide at most, 4293 in units of 27.
    const Case cases[] = {
        {1, {"249,1224 side 4293 caption 5544"}},
        {2, {"911,172 side 2970 caption 3169", "911,3597 side 2970 caption 6594"}},
        {4,
         {"131,591 side 2133 caption 2751", "2527,591 side 2133 caption 2751", "131,4016 side 2133 caption 6176",
          "2527,4016 side 2133 caption 6176"}},
        {6,
         {"226,114 side 1944 caption 2085", "2622,114 side 1944 caption 2085", "226,2397 side 1944 caption 4368",
          "2622,2397 side 1944 caption 4368", "226,4680 side 1944 caption 6651",
          "2622,4680 side 1944 caption 6651"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.perPage) + " a page");
        const std::vector<SheetSlot> places = LayOutSheet(kWidth, kHeight, c.perPage, kCaption);
        std::vector<std::string> described;
        for (const SheetSlot& slot : places) {
            described.push_back(Describe(slot));
            // A multiple of 27 splits evenly into 9 squares, and each square into thirds.
            EXPECT_EQ(slot.side % 27, 0);
            EXPECT_GE(slot.left, 0);
            EXPECT_LE(slot.left + slot.side, kWidth);
            EXPECT_LE(slot.captionTop + kCaption, kHeight) << "the caption is on the page";
        }
        EXPECT_EQ(described, c.places);
    }
    // Counts other than 1, 2, 4 and 6 are refused by the check, and the layout for them is empty.
    for (const int odd : {0, 3, 5, 8}) {
        EXPECT_FALSE(IsPuzzlesPerPage(odd));
        EXPECT_TRUE(LayOutSheet(kWidth, kHeight, odd, kCaption).empty()) << odd;
    }
}

// The digits drawn on a page, "digit ink", in the order drawn.
std::vector<std::string> DigitsDrawn(const RecordingCanvas& canvas)
{
    // Captions are left out because only one-character texts from '1' to '9' count. The six
    // characters after "ink " are the colour's hex.
    std::vector<std::string> digits;
    for (const std::string& line : canvas.Drawing())
        if (line.rfind("text ", 0) == 0) {
            const std::size_t quote = line.find('"');
            const std::string text = line.substr(quote + 1, line.find('"', quote + 1) - quote - 1);
            if (text.size() == 1 && text[0] >= '1' && text[0] <= '9')
                digits.push_back(text + " " + line.substr(line.find("ink ") + 4, 6));
        }
    return digits;
}

// Three puzzles on a four-slot layout leave the fourth slot empty. The sample puzzle has 30
// givens. In solution mode, its other 51 squares are also drawn, in a non-black ink.
TEST(PuzzleSheetTest, PaintsGivensBlackWithoutCandidatesAndSolutionsWithTheirOwnDigitsGrey)
{
    const PuzzleGrid puzzle = GridOf(kSamplePuzzle);
    const PuzzleGrid solution = GridOf(kSampleSolution);
    const std::vector<SheetPuzzle> puzzles = {{puzzle, solution, "Easy puzzle, code 0000-00011"},
                                              {puzzle, solution, "Easy puzzle, code 0000-00022"},
                                              {puzzle, solution, "Easy puzzle, code 0000-00033"}};
    const std::vector<SheetSlot> places = LayOutSheet(kWidth, kHeight, 4, kCaption);

    for (const bool solutions : {false, true}) {
        SCOPED_TRACE(solutions ? "solutions" : "puzzles");
        RecordingCanvas canvas(600, 96);
        PaintSheet(canvas, places, puzzles, solutions);
        EXPECT_EQ(canvas.Leftovers(), std::vector<std::string>{});

        const std::vector<std::string> digits = DigitsDrawn(canvas);
        const long black = std::count_if(digits.begin(), digits.end(),
                                         [](const std::string& d) { return d.substr(2) == "000000"; });
        EXPECT_EQ(black, 3 * 30) << "each puzzle's 30 givens";
        EXPECT_EQ(digits.size(), solutions ? 3u * 81 : 3u * 30) << "no candidates, a solution's every square";
        const std::vector<std::string> drawing = canvas.Drawing();
        // Candidate sub-grids come out as MoveTo/LineTo pairs, so zero "line" entries means none
        // were drawn.
        EXPECT_EQ(std::count_if(drawing.begin(), drawing.end(),
                                [](const std::string& line) { return line.rfind("line ", 0) == 0; }),
                  0)
            << "no candidate grids";

        // Each caption once, under its own grid and centred on it.
        for (std::size_t k = 0; k < puzzles.size(); ++k) {
            const auto caption = std::find_if(drawing.begin(), drawing.end(), [&](const std::string& line) {
                return line.find("\"" + puzzles[k].caption + "\"") != std::string::npos;
            });
            ASSERT_NE(caption, drawing.end()) << puzzles[k].caption;
            // The sheet measures its caption through TextExtent, and this canvas's default script
            // is ArialLike. So the same function gives the width here, and (side - width) / 2
            // rounds down as the painter's arithmetic does.
            const TextSize size = RecordingCanvas::ArialLike(SheetCaptionFont(600), puzzles[k].caption);
            EXPECT_EQ(caption->substr(0, caption->find(" \"")),
                      "text " + std::to_string(places[k].left + (places[k].side - size.width) / 2) + "," +
                          std::to_string(places[k].captionTop));
        }
    }
}

}  // namespace
