// The board on screens of every scale, 100 % to 200 %: lines on whole
// device pixels, fonts that fill their squares as at 100 %, and clicks that
// land on the square drawn under the pointer. Each case paints the board's
// window into an image of that device pixel ratio, placed where a window
// often sits, a fraction of a device pixel into one.

#include "view/board_window.h"

#include "board/board.h"
#include "board/coordinates.h"
#include "tests/view/recording_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr QRgb kPaleCyan = qRgb(204, 255, 255);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kOutside = qRgb(255, 0, 255);

// A 351 x 351 board (13-pixel units at 100 %), in paint pixels.
struct ScaleCase {
    double ratio;
    QPointF at;       // where the window starts, in logical pixels
    int unit;         // a candidate's side
    int borderStart;  // the grey band between two squares, from the edge
    int borderRun;
    int subGridRun;  // a line between candidates
    int borderPen, subGridPen;  // as asked of the canvas: Qt multiplies a whole ratio's
};

const ScaleCase kScales[] = {
    {1.0, {10, 63}, 13, -2, 3, 1, 2, 1},
    {1.25, {10, 63}, 16, -2, 3, 1, 2, 1},
    {1.25, {7, 51}, 16, -2, 3, 1, 2, 1},
    {1.5, {10, 63}, 19, -2, 4, 1, 3, 1},
    {1.5, {10, 13}, 19, -2, 4, 1, 3, 1},
    {1.75, {10, 63}, 22, -2, 4, 1, 3, 1},
    {2.0, {10, 63}, 26, -4, 6, 2, 2, 1},
};

std::string Name(const ScaleCase& c)
{
    return "ratio " + std::to_string(c.ratio) + " at " + std::to_string(c.at.x()) + "," + std::to_string(c.at.y());
}

// The window painted into an image of the ratio, with its place there in
// device pixels (the pixels that are not magenta) and the device position of
// its logical origin.
struct Painted {
    QImage image;  // device pixels, ratio 1
    QRect window;
    QPointF origin;
};

Painted PaintAt(BoardWindow& window, const ScaleCase& c)
{
    const QSizeF logical = QSizeF(window.size()) + QSizeF(c.at.x(), c.at.y()) + QSizeF(10, 10);
    QImage image((logical * c.ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(c.ratio);
    image.fill(kOutside);
    Painted painted;
    {
        QPainter painter(&image);
        painter.translate(c.at);
        // As the window's own painter is clipped to the window.
        painter.setClipRect(QRect(QPoint(0, 0), window.size()));
        painted.origin = painter.deviceTransform().map(QPointF(0, 0));
        window.PaintWith(painter);
    }
    image.setDevicePixelRatio(1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kOutside)
                painted.window |= QRect(x, y, 1, 1);
    painted.image = image;
    return painted;
}

// Runs of grey along a line of pixels: (start, length), relative to `from`.
std::vector<std::pair<int, int>> GreyRuns(const QImage& image, QPoint from, QPoint step, int count)
{
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < count; ++i) {
        const QPoint at = from + step * i;
        if (image.pixel(at) != kGrey)
            continue;
        if (!runs.empty() && runs.back().first + runs.back().second == i)
            ++runs.back().second;
        else
            runs.push_back({i, 1});
    }
    return runs;
}

// Every empty square in Playing shows its sub-grid, and with every
// candidate hidden nothing else: lines and boxes alone.
void HideEveryCandidate(Board& board)
{
    board.SetMode(BoardMode::Playing);
    for (int box = 0; box < 9; ++box)
        for (int cell = 0; cell < 9; ++cell)
            for (int candidate = 0; candidate < 9; ++candidate)
                board.SetVisible(box, cell, candidate, 0);
}

class ScreenScaleTest : public testing::Test {
protected:
    ScreenScaleTest() { window.resize(351, 351); }

    Board board;
    BoardWindow window{board, nullptr};
};

TEST_F(ScreenScaleTest, LinesLieOnWholeDevicePixelsAndKeepOneWidth)
{
    HideEveryCandidate(board);
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(Name(c));
        const Painted painted = PaintAt(window, c);
        const QRect grid(painted.window.topLeft(), QSize(27 * c.unit, 27 * c.unit));
        ASSERT_TRUE(painted.window.contains(grid)) << "the grid fills the window but for less than a unit";
        EXPECT_LT(painted.window.width() - grid.width(), c.unit);

        // No blurred half pixel: nothing but the boxes' colours and the lines' grey.
        int blended = 0;
        for (int y = grid.top(); y <= grid.bottom(); ++y)
            for (int x = grid.left(); x <= grid.right(); ++x) {
                const QRgb pixel = painted.image.pixel(x, y);
                blended += pixel != kPaleCyan && pixel != kWhite && pixel != kGrey;
            }
        EXPECT_EQ(blended, 0);

        // Across the first row of candidates, and down the first column.
        const int middle = c.unit / 2;
        const auto across = GreyRuns(painted.image, grid.topLeft() + QPoint(0, middle), {1, 0}, grid.width());
        const auto down = GreyRuns(painted.image, grid.topLeft() + QPoint(middle, 0), {0, 1}, grid.height());
        std::vector<std::pair<int, int>> expected;
        for (int line = 1; line < 27; ++line)
            expected.push_back(line % 3 == 0 ? std::pair(line * c.unit + c.borderStart, c.borderRun)
                                             : std::pair(line * c.unit, c.subGridRun));
        ASSERT_EQ(across.size(), 28u);
        ASSERT_EQ(down.size(), 28u);
        EXPECT_EQ(std::vector(across.begin() + 1, across.end() - 1), expected);
        EXPECT_EQ(std::vector(down.begin() + 1, down.end() - 1), expected);
    }
}

TEST_F(ScreenScaleTest, TheStripBeyondTheGridShowsTheWindowBehind)
{
    HideEveryCandidate(board);
    const ScaleCase& c = kScales[3];  // 1.5: 527 device pixels for 513 of grid
    const Painted painted = PaintAt(window, c);
    const QRgb window_ = window.palette().window().color().rgb();
    const QPoint strip = painted.window.topLeft() + QPoint(27 * c.unit + 2, 100);
    ASSERT_TRUE(painted.window.contains(strip));
    EXPECT_EQ(painted.image.pixel(strip), window_);
    EXPECT_EQ(painted.image.pixel(painted.window.bottomRight()), window_);
}

// The ink of a candidate and of a placed digit, measured on the pixels
// drawn, against a board at 100 %: at a whole ratio the board at 100 %
// multiplied, as Qt multiplies it; at a fractional ratio a board of the same
// pixels, whose fonts the fitting makes in the same steps.
TEST_F(ScreenScaleTest, CandidatesAndDigitsFillTheirSquaresAsAt100Percent)
{
    board.SetMode(BoardMode::Playing);
    board.PlaceDigit(1, 0, 7);  // an 8 in the top left square of box 1
    auto inkOf = [](const QImage& image, QPoint grid, int unit, int subGridRun, int borderRun) {
        auto box = [&image](const QRect& area, QRgb background) {
            QRect ink;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (image.pixel(x, y) != background)
                        ink |= QRect(x, y, 1, 1);
            EXPECT_TRUE(area.adjusted(1, 1, -1, -1).contains(ink)) << "clear of the lines";
            EXPECT_NEAR(QRectF(ink).center().x(), QRectF(area).center().x(), 1.5) << "centred";
            return ink.size();
        };
        const int side = 3 * unit;
        return std::pair(
            box(QRect(grid + QPoint(unit + subGridRun, unit + subGridRun), QSize(unit - subGridRun, unit - subGridRun)),
                kPaleCyan),
            box(QRect(grid + QPoint(3 * side + borderRun, borderRun), QSize(side - 2 * borderRun, side - 2 * borderRun)),
                kWhite));
    };
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(Name(c));
        const Painted painted = PaintAt(window, c);
        const auto [candidate, digit] = inkOf(painted.image, painted.window.topLeft(), c.unit, c.subGridRun, c.borderRun);

        const bool whole = c.ratio == std::round(c.ratio);
        const int times = whole ? static_cast<int>(c.ratio) : 1;
        const int unit100 = c.unit / times;
        Board same;
        same.CopyFrom(board);
        BoardWindow sameSize(same, nullptr);
        sameSize.resize(27 * unit100, 27 * unit100);
        const Painted at100 = PaintAt(sameSize, {1.0, {0, 0}, unit100, -2, 3, 1, 2, 1});
        auto [candidate100, digit100] = inkOf(at100.image, at100.window.topLeft(), unit100, 1, 3);
        candidate100 *= times;
        digit100 *= times;
        // Qt draws a whole ratio's glyphs from the logical font, hinted
        // for the device a pixel or two apart from a plain enlargement.
        const int slack = whole ? times : 0;
        EXPECT_NEAR(candidate.height(), candidate100.height(), slack);
        EXPECT_NEAR(candidate.width(), candidate100.width(), slack);
        EXPECT_NEAR(digit.height(), digit100.height(), slack);
        EXPECT_NEAR(digit.width(), digit100.width(), slack);
    }
}

// The fonts and pens the window asks for at each scale, recorded: the
// fonts of a board of the same pixels at 100 %, and lines grown by the
// scale in whole pixels.
TEST_F(ScreenScaleTest, TheRecordedFontsAndPensFollowTheScale)
{
    board.SetMode(BoardMode::Playing);
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(Name(c));
        PaintAt(window, c);
        const double scale = window.PixelMap().Scale();
        RecordingCanvas canvas;
        canvas.pixelScale = scale;
        window.PaintOn(canvas);
        const int drawnUnit = window.Metrics().candidateWidth;
        EXPECT_EQ(drawnUnit * std::lround(c.ratio / scale), c.unit) << "Qt multiplies a whole ratio itself";

        RecordingCanvas at100;
        BoardPainter(board).Paint(at100, 0, 0, 27 * drawnUnit, 27 * drawnUnit, false);
        EXPECT_EQ(canvas.FontsMade(), at100.FontsMade());

        // Every square's border and its eight sub-grid lines, with the pens of the scale.
        const std::string subGrid = "pen 808080 " + std::to_string(c.subGridPen);
        const std::string border = "pen 808080 " + std::to_string(c.borderPen);
        int rectangles = 0, lines = 0;
        for (const std::string& line : canvas.Drawing()) {
            rectangles += line.rfind("rectangle ", 0) == 0 && line.find(border) != std::string::npos;
            lines += line.rfind("line ", 0) == 0 && line.find(subGrid) != std::string::npos;
        }
        EXPECT_EQ(rectangles, 81);
        EXPECT_EQ(lines, 81 * 8);
        EXPECT_TRUE(canvas.Leftovers().empty());
    }
}

// A point at the first, middle and last device pixel of a square, given to
// the window in logical pixels as the pointer reports it, hits that square;
// the pixel after the last hits the next one. Qt's own transform says which
// device pixel a logical point falls in, and the image what is drawn there.
TEST_F(ScreenScaleTest, ClicksLandOnTheSquareDrawnUnderThePointer)
{
    HideEveryCandidate(board);
    const int squares[][2] = {{0, 0}, {0, 8}, {4, 4}, {5, 2}, {8, 0}, {8, 8}};
    for (const ScaleCase& c : kScales) {
        SCOPED_TRACE(Name(c));
        const Painted painted = PaintAt(window, c);
        const QPoint grid = painted.window.topLeft();
        const int side = 3 * c.unit;
        // The logical point at the centre of a device pixel of the image.
        auto logical = [&](QPoint device) { return (QPointF(device) + QPointF(0.5, 0.5) - painted.origin) / c.ratio; };
        auto hitSquare = [&](QPoint device) {
            const std::optional<SquareHit> hit = window.HitTestAt(logical(device));
            if (!hit)
                return -1;
            const ColumnRow at = ToColumnRow(hit->box, hit->cell);
            return at.row * 9 + at.column;
        };
        for (const auto& [row, column] : squares) {
            SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(column));
            const QPoint first = grid + QPoint(column * side, row * side);
            const QPoint last = first + QPoint(side - 1, side - 1);
            const QPoint centre = first + QPoint(side / 2, side / 2);
            const int square = row * 9 + column;
            EXPECT_EQ(hitSquare(first), square);
            EXPECT_EQ(hitSquare(centre), square);
            EXPECT_EQ(hitSquare(last), square);
            EXPECT_EQ(hitSquare(last + QPoint(1, 0)), column == 8 ? -1 : square + 1);
            EXPECT_EQ(hitSquare(last + QPoint(0, 1)), row == 8 ? -1 : square + 9);
            // The square's box colour is what is drawn under its centre.
            const int box = (row / 3) * 3 + column / 3;
            EXPECT_EQ(painted.image.pixel(centre), box % 2 == 0 ? kPaleCyan : kWhite);
            // And the accessible rectangle covers the square.
            const QRectF shown = window.SquareRect(square);
            EXPECT_TRUE(shown.contains(logical(first)));
            EXPECT_TRUE(shown.contains(logical(last)));
        }
    }
}

// Once as it is and once more by ctest at QT_SCALE_FACTOR 1.25, 1.5 and 1.75:
// the window on a screen of that ratio draws no blurred pixel, and a click
// at the middle of a candidate as the picture shows it places that candidate.
TEST(ScreenScaleWindow, TheShownWindowDrawsWholePixelsAndTakesClicksWhereItDrew)
{
    Board board;
    HideEveryCandidate(board);
    BoardWindow window(board, nullptr);
    window.resize(351, 351);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.PaintCount() > 0; }));
    const double ratio = window.devicePixelRatio();
    QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    drawn.setDevicePixelRatio(1);
    ASSERT_NEAR(drawn.width(), 351 * ratio, 1.0) << "one image pixel to each device pixel";

    // The grid's lines along a row and a column of candidates, found in the picture.
    const int grid = drawn.width() / 27 * 27;
    const int firstGap = drawn.width() / 54;
    const auto across = GreyRuns(drawn, {0, firstGap}, {1, 0}, grid);
    const auto down = GreyRuns(drawn, {firstGap, 0}, {0, 1}, grid);
    ASSERT_EQ(across.size(), 28u);
    ASSERT_EQ(down.size(), 28u);
    // Every line as wide as every other of its kind, and as far apart.
    for (const auto* lines : {&across, &down}) {
        std::set<int> subGrid, borders, gaps;
        for (int line = 1; line < 27; ++line) {
            (line % 3 == 0 ? borders : subGrid).insert((*lines)[line].second);
            if (line % 3 == 1)
                gaps.insert((*lines)[line + 1].first - (*lines)[line].first);
        }
        EXPECT_EQ(subGrid.size(), 1u);
        EXPECT_EQ(borders.size(), 1u);
        EXPECT_EQ(gaps.size(), 1u) << "candidates of one size";
    }
    int blended = 0;
    for (int y = 0; y < grid; ++y)
        for (int x = 0; x < grid; ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            blended += pixel != kPaleCyan && pixel != kWhite && pixel != kGrey;
        }
    EXPECT_EQ(blended, 0);

    // The middle of candidate 5 of a square: between its sub-grid's inner lines.
    auto middle = [](const std::vector<std::pair<int, int>>& lines, int square) {
        const auto& before = lines[square * 3 + 1];
        const auto& after = lines[square * 3 + 2];
        return (before.first + before.second + after.first) / 2.0;
    };
    board.Reset();
    board.SetMode(BoardMode::Playing);
    for (const int square : {0, 4, 8}) {
        SCOPED_TRACE(square);
        const QPoint logical(static_cast<int>((middle(across, square) + 0.5) / ratio),
                             static_cast<int>((middle(down, square) + 0.5) / ratio));
        QTest::mousePress(&window, Qt::LeftButton, {}, logical);
        const BoxCell at = ToBoxCell(square, square);
        EXPECT_EQ(board.GetDigit(at.box, at.cell), 5);
    }
}

}  // namespace
