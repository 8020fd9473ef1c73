/*
 * Tests BoardWindow, the Qt widget that shows a Board, paints it with BoardPainter and turns
 * mouse, focus and key input into board changes and messages to an owner. The fixture builds a
 * window on its own board with an EventRecorder as owner, waits until the window is exposed and
 * painted once, then clears the recorder so each test sees only what its own actions post. Posted
 * runs the event loop first, because messages arrive as posted events. Pixels are checked by
 * grabbing the window, and drawing calls by having the window paint onto a recording canvas next
 * to a plain BoardPainter.
 */
#include "view/board_window.h"

#include "view/focus_frame.h"

#include "board/board.h"
#include "tests/view/paint_image.h"
#include "tests/view/recording_canvas.h"
#include "tests/view/sample_boards.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The owner of the board's messages: keeps the type of every event it gets,
// or of every event of the object it watches.
class EventRecorder : public QObject {
public:
    // Returns true, which takes every event sent to the recorder.
    bool event(QEvent* event) override
    {
        types.push_back(static_cast<int>(event->type()));
        return true;
    }
    // Returns false, so the watched object still gets its own events.
    bool eventFilter(QObject*, QEvent* event) override
    {
        types.push_back(static_cast<int>(event->type()));
        return false;
    }
    // Event types in the order they arrived.
    std::vector<int> types;
};

class BoardWindowTest : public testing::Test {
protected:
    void Open(QSize size)
    {
        window = std::make_unique<BoardWindow>(board, nullptr);
        window->SetOwner(&owner);
        window->resize(size);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Waiting for a paint gives the window metrics from a real paint before any click.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->PaintCount() > 0; }));
        QCoreApplication::processEvents();
        // Events handled while opening are dropped, so a test counts only its own.
        owner.types.clear();
    }

    // Converting to RGB32 lets grabs be compared with each other and with qRgb values whatever
    // format the grab came in.
    QImage Grab() { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The messages posted so far, once the event loop has delivered them.
    std::vector<int> Posted()
    {
        QCoreApplication::processEvents();
        return owner.types;
    }

    // board and owner are declared before window, so the window is destroyed before them.
    Board board;
    EventRecorder owner;
    std::unique_ptr<BoardWindow> window;
};

TEST_F(BoardWindowTest, BehavesAsTheBoardsWindowClass)
{
    Open({351, 351});
    EXPECT_TRUE(window->hasMouseTracking());
    EXPECT_TRUE(window->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(window->autoFillBackground());
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BoardWindowTest, PaintsTheBoxesAndTheDigitsInTheirColours)
{
    MakeHalfSolvedBoard(board);
    Open({351, 351});
    const QImage image = Grab();
    struct Case {
        const char* name;
        // QRect(2, 2, 35, 35) covers pixels 2 to 36, inside the 2-pixel borders of a 39-pixel
        // square.
        QRect square;  // its inside, clear of the borders
        bool grey, black;
    };
    // Squares are 39 pixels; their borders reach 2 pixels in on each side.
    const Case cases[] = {
        {"box 0 holds a given 2 at its top left", QRect(2, 2, 35, 35), true, false},
        {"box 0 holds a placed 5 at column 1, row 0", QRect(41, 2, 35, 35), false, true},
        {"box 1 holds a given 1 at column 5, row 0", QRect(197, 2, 35, 35), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // darkerThanGrey is expected only where black is, so grey digits leave no pixel with green
        // below 128.
        bool grey = false, black = false, darkerThanGrey = false;
        for (int y = c.square.top(); y <= c.square.bottom(); ++y)
            for (int x = c.square.left(); x <= c.square.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                grey |= pixel == qRgb(128, 128, 128);
                black |= pixel == qRgb(0, 0, 0);
                darkerThanGrey |= qGreen(pixel) < 128;
            }
        EXPECT_EQ(grey, c.grey);
        EXPECT_EQ(black, c.black);
        EXPECT_EQ(darkerThanGrey, c.black);
    }
    // Box 0's background beside its top-left digit, box 1's beside its 1.
    EXPECT_EQ(image.pixel(4, 4), qRgb(204, 255, 255));
    EXPECT_EQ(image.pixel(199, 4), qRgb(255, 255, 255));
}

TEST_F(BoardWindowTest, PausedShowsNoDigit)
{
    MakeHalfSolvedBoard(board);
    board.SetMode(BoardMode::Paused);
    Open({351, 351});
    const QImage paused = Grab();

    // After Reset the board is empty; the window must repaint and still look the same while
    // paused.
    board.Reset();
    board.SetMode(BoardMode::Paused);
    const int paints = window->PaintCount();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->PaintCount() > paints; }));
    EXPECT_EQ(Grab(), paused) << "a paused board looks the same whatever it holds";

    board.SetMode(BoardMode::Setup);
    // paints + 1 waits for a second repaint, the one after leaving the pause.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->PaintCount() > paints + 1; }));
    EXPECT_NE(Grab(), paused) << "the pause marks are drawn";
}

TEST_F(BoardWindowTest, LeftPressPlacesTheCandidateUnderThePointerAndTellsTheOwner)
{
    board.SetMode(BoardMode::Playing);
    Open({351, 351});
    const int paints = window->PaintCount();
    // At 39-pixel squares, (200, 60) is column 5 and row 1: box 1, cell 5. Inside the square it is
    // 5 and 21 pixels in, so sub-column 0 and sub-row 1, which is candidate index 3, digit 4.
    QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(200, 60));
    EXPECT_EQ(board.GetDigit(1, 5), 4);
    EXPECT_EQ(board.GetCell(1, 5).given, 0);
    // A left press posts exactly one UM_BOARD_CHANGED to the owner.
    EXPECT_EQ(Posted(), std::vector<int>{UM_BOARD_CHANGED});
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->PaintCount() > paints; })) << "the board is repainted";
}

TEST_F(BoardWindowTest, RightPressHidesTheCandidateAndTellsNoOne)
{
    board.SetMode(BoardMode::Playing);
    Open({351, 351});
    QTest::mousePress(window.get(), Qt::RightButton, {}, QPoint(200, 60));
    // A right press hides candidate index 3 (digit 4) only: no digit is placed, index 2 stays
    // visible and nothing is posted.
    EXPECT_EQ(board.GetDigit(1, 5), 0);
    EXPECT_FALSE(board.IsVisible(1, 5, 3));
    EXPECT_TRUE(board.IsVisible(1, 5, 2));
    EXPECT_EQ(Posted(), std::vector<int>{});
}

TEST_F(BoardWindowTest, ADoubleRightClickHidesACandidateOnce)
{
    board.SetMode(BoardMode::Playing);
    Open({351, 351});
    // What a double click delivers: press, release, double click, release.
    QTest::mousePress(window.get(), Qt::RightButton, {}, QPoint(200, 60));
    QTest::mouseRelease(window.get(), Qt::RightButton, {}, QPoint(200, 60));
    QTest::mouseDClick(window.get(), Qt::RightButton, {}, QPoint(200, 60));
    QTest::mouseRelease(window.get(), Qt::RightButton, {}, QPoint(200, 60));
    EXPECT_FALSE(board.IsVisible(1, 5, 3));
    // A history of one shows the double-click event did not hide the candidate a second time.
    EXPECT_EQ(board.GetHistorySize(), 1);
}

TEST_F(BoardWindowTest, MovingInSetupHighlightsTheSquareUnderThePointer)
{
    // (350, 350) is column 8 and row 8, so box 8, cell 8. At x 355 the pointer is past the grid
    // and nothing is hovered.
    Open({360, 360});  // 13-pixel units: the grid ends at 351
    struct Step {
        const char* name;
        QPoint to;
        int hoverBox, hoverCell;
    };
    const Step steps[] = {
        {"onto box 1, cell 5", {200, 60}, 1, 5},
        {"onto box 8, cell 8", {350, 350}, 8, 8},
        {"into the strip beyond the grid", {355, 100}, -1, -1},
        {"back onto box 0, cell 0", {1, 1}, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        QTest::mouseMove(window.get(), step.to);
        // Waits for the hover box, since the move reaches the window as an event.
        EXPECT_TRUE(QTest::qWaitFor([&] { return board.GetHoverBox() == step.hoverBox; }));
        EXPECT_EQ(board.GetHoverCell(), step.hoverCell);
        if (step.hoverBox >= 0) {
            EXPECT_EQ(board.GetCell(step.hoverBox, step.hoverCell).highlighted, 1);
        }
    }
    // The last square the mouse hit is the one from the final step, box 0, cell 0.
    EXPECT_EQ(board.GetLastMouseBox(), 0);
    EXPECT_EQ(board.GetLastMouseCell(), 0);
}

TEST_F(BoardWindowTest, LeavingTheWindowClearsTheHighlight)
{
    Open({351, 351});
    QTest::mouseMove(window.get(), {200, 60});
    ASSERT_TRUE(QTest::qWaitFor([&] { return board.GetHoverBox() == 1; }));
    // A Leave event sent straight to the window, as when the pointer goes out.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window.get(), &leave);
    EXPECT_EQ(board.GetHoverBox(), -1);
    EXPECT_EQ(board.GetCell(1, 5).highlighted, 0);
    EXPECT_EQ(board.GetLastMouseBox(), 1);  // the last square hit is kept
}

TEST_F(BoardWindowTest, ResizingRepaintsAtTheNewSize)
{
    Open({351, 351});
    const int paints = window->PaintCount();
    window->resize(459, 324);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->PaintCount() > paints; }));
    // 459 / 27 = 17 and 324 / 27 = 12, so the grid fills the new size exactly.
    EXPECT_EQ(window->Metrics().candidateWidth, 17);
    EXPECT_EQ(window->Metrics().candidateHeight, 12);
    const QImage image = Grab();
    // The grid ends at 459 x 324, so the bottom-right pixel is the last square's grey border.
    EXPECT_EQ(image.pixel(458, 323), qRgb(128, 128, 128)) << "the last square's border";
    EXPECT_EQ(image.pixel(455, 320), qRgb(204, 255, 255)) << "the last square's inside";
}

TEST_F(BoardWindowTest, ClicksUseTheMetricsOfTheLastPaint)
{
    board.SetMode(BoardMode::Playing);
    Open({351, 351});
    // With no owner, the press posts to no one.
    window->SetOwner(nullptr);
    // Before any paint at the new size, a point hits where the old grid was drawn.
    window->resize(702, 702);
    QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(200, 60));
    EXPECT_EQ(board.GetDigit(1, 5), 4);
}

TEST_F(BoardWindowTest, TheBoardLosesItsHostWithTheWindow)
{
    Open({351, 351});
    // With the window gone, the board must neither repaint nor post through it.
    window.reset();
    board.SetMode(BoardMode::Playing);  // asks no one to repaint
    board.LeftClick(0, 0, 0);           // posts to no one
    EXPECT_EQ(Posted(), std::vector<int>{});
}

TEST_F(BoardWindowTest, GrabMatchesAPaintAtTheScreensPixelRatio)
{
    // Run once as it is and once more by ctest with QT_SCALE_FACTOR=2.
    MakeHalfSolvedBoard(board);
    Open({351, 351});
    const QImage grabbed = window->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The ratio is cut to a whole number, so a screen scale of 1 gives 1 and QT_SCALE_FACTOR=2
    // gives 2.
    const int ratio = static_cast<int>(window->devicePixelRatio());
    if (qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2) {
        EXPECT_EQ(ratio, 2);
    }
    ASSERT_EQ(grabbed.width(), 351 * ratio) << "one image pixel to each device pixel";
    // The board painted straight into an image at the same size and ratio must match the grab
    // pixel for pixel.
    QImage painted = PaintToImage(board, {351, 351}, ratio);
    EXPECT_EQ(grabbed.convertToFormat(QImage::Format_RGB32), painted.convertToFormat(QImage::Format_RGB32));
}

// What the window draws, and what the painter alone draws for the same board.
std::vector<std::string> WindowDrawing(BoardWindow& window)
{
    RecordingCanvas canvas;
    // PaintOn records onto the given canvas what the window draws.
    window.PaintOn(canvas);
    return canvas.Drawing();
}

std::vector<std::string> PainterDrawing(const Board& board, QSize size)
{
    RecordingCanvas canvas;
    BoardPainter(board).Paint(canvas, 0, 0, size.width(), size.height(), false);
    return canvas.Drawing();
}

TEST_F(BoardWindowTest, TheFrameShowsWhileTheBoardHasTheFocusAndThePointerIsElsewhere)
{
    MakeHalfSolvedBoard(board);
    Open({351, 351});
    QWidget elsewhere;  // takes the focus from the board
    elsewhere.setFocusPolicy(Qt::StrongFocus);
    elsewhere.show();
    auto focusOn = [&](QWidget* widget) {
        widget->activateWindow();
        widget->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget->hasFocus(); }));
    };
    auto leave = [&] {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(window.get(), &event);
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        // The frame is drawn as four bands, and this is the first band's rectangle: 2 pixels high
        // and 35 wide, 2 pixels inside the square, so box 1, cell 5, whose square starts at
        // 195,39, gives 197,41.
        const char* frame;  // the frame's first rectangle, or nullptr for none
    };
    const Step steps[] = {
        {"the mouse moves and clicks, and the board has no focus", [&] {
             QTest::mouseMove(window.get(), {200, 60});
             QTest::mousePress(window.get(), Qt::RightButton, {}, QPoint(200, 60));
         }, nullptr},
        {"the board takes the focus under the pointer", [&] { focusOn(window.get()); }, nullptr},
        {"the pointer leaves the board", leave, "rectangle 197,41 232,43"},
        {"the pointer comes back", [&] { QTest::mouseMove(window.get(), {200, 61}); }, nullptr},
        {"an arrow from box 1, cell 5", [&] { window->HandleKey(BoardKey::Move(0, 1)); }, "rectangle 197,80 232,82"},
        {"a click key keeps it", [&] { window->HandleKey(BoardKey::OnCandidate(BoardKey::Kind::Toggle, 0)); },
         "rectangle 197,80 232,82"},
        {"the mouse moves over the board", [&] { QTest::mouseMove(window.get(), {20, 20}); }, nullptr},
        {"a click key alone shows it", [&] { window->HandleKey(BoardKey::OnCandidate(BoardKey::Kind::Toggle, 0)); },
         "rectangle 2,2 37,4"},
        {"an arrow at the edge", [&] { window->HandleKey(BoardKey::Move(-1, 0)); }, "rectangle 2,2 37,4"},
        {"the focus goes elsewhere", [&] { focusOn(&elsewhere); }, nullptr},
        {"the pointer leaves without the focus", leave, nullptr},
        {"the focus comes back", [&] { focusOn(window.get()); }, "rectangle 2,2 37,4"},
        {"paused", [&] { board.SetMode(BoardMode::Paused); }, nullptr},
        {"an arrow while paused", [&] { window->HandleKey(BoardKey::Move(1, 0)); }, nullptr},
        {"playing again", [&] { board.SetMode(BoardMode::Playing); }, "rectangle 41,2 76,4"},
        {"complete", [&] { board.SetMode(BoardMode::Complete); }, "rectangle 41,2 76,4"},
        {"setup", [&] { board.SetMode(BoardMode::Setup); }, "rectangle 41,2 76,4"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        const std::vector<std::string> painter = PainterDrawing(board, {351, 351});
        const std::vector<std::string> drawn = WindowDrawing(*window);
        EXPECT_EQ(window->FocusFrameShown(), step.frame != nullptr);
        if (!step.frame) {
            EXPECT_EQ(drawn, painter) << "exactly the painter's drawing";
            continue;
        }
        // When shown, the frame is the painter's drawing with four band records added after it.
        ASSERT_EQ(drawn.size(), painter.size() + 4) << "the painter's drawing and four bands on top";
        EXPECT_TRUE(std::equal(painter.begin(), painter.end(), drawn.begin()));
        // rfind(step.frame, 0) == 0 checks that the first added record starts with the expected
        // rectangle.
        EXPECT_EQ(drawn[painter.size()].rfind(step.frame, 0), 0u) << drawn[painter.size()];
    }
}

TEST_F(BoardWindowTest, AMousePlayerOverTheBoardSeesTheSamePixelsAsBefore)
{
    MakeHalfSolvedBoard(board);
    Open({351, 351});
    window->activateWindow();
    window->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->hasFocus(); }));
    QTest::mouseMove(window.get(), {200, 60});
    QTest::mousePress(window.get(), Qt::RightButton, {}, QPoint(200, 60));
    // The left press at (240, 60) places a digit, which changes the pixels the painter draws.
    QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(240, 60));
    QTest::mouseMove(window.get(), {300, 300});
    auto painted = [&] { return PaintToImage(board, {351, 351}).convertToFormat(QImage::Format_RGB32); };
    // With focus and the pointer on the board, no frame shows, so the window matches the painter
    // alone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grab() == painted(); })) << "the board as the painter alone draws it";

    window->HandleKey(BoardKey::Move(1, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Grab() != painted(); }));
    const QImage framed = Grab();
    // Column 8, row 7 after the arrow: the frame two pixels in, the square's own inside beyond it.
    const QRgb frame = framed.pixel(312 + 2, 273 + 10);
    EXPECT_NE(frame, qRgb(255, 255, 255));
    EXPECT_EQ(framed.pixel(312 + 3, 273 + 10), frame) << "two pixels wide";
    // Packs the pixel as red in the low byte, then green, then blue, to measure its contrast
    // against white.
    const auto colour = static_cast<Colour>(qRed(frame) | qGreen(frame) << 8 | qBlue(frame) << 16);
    EXPECT_GE(ContrastRatio(colour, 0xFFFFFF), 3.0);

    // Moving the pointer by one pixel takes the frame away again.
    QTest::mouseMove(window.get(), {301, 300});
    EXPECT_TRUE(QTest::qWaitFor([&] { return Grab() == painted(); })) << "the frame goes with the mouse";
}

TEST_F(BoardWindowTest, AMoveWhereThePointerAlreadyWasLeavesTheKeyboardSquare)
{
    board.SetMode(BoardMode::Playing);
    Open({351, 351});
    window->activateWindow();
    window->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->hasFocus(); }));
    QTest::mouseMove(window.get(), {20, 20});
    window->HandleKey(BoardKey::Move(1, 0));
    // A move to the same point is not taken as movement, so the keyboard square and its frame
    // stay.
    QTest::mouseMove(window.get(), {20, 20});  // repeated by the window system, not moved
    EXPECT_EQ(board.GetLastMouseCell(), 1);
    EXPECT_TRUE(window->FocusFrameShown());
    // A real move hands the square back to the mouse and hides the frame.
    QTest::mouseMove(window.get(), {21, 20});
    EXPECT_EQ(board.GetLastMouseCell(), 0);
    EXPECT_FALSE(window->FocusFrameShown());
}

TEST(CreateBoardWindow, MakesAVisibleChildThatPostsToItsParent)
{
    Board board;
    board.SetMode(BoardMode::Playing);
    EventRecorder recorder;
    QWidget parent;
    parent.resize(400, 400);
    // The recorder watches the parent's events, so it sees the messages the window posts to the
    // parent.
    parent.installEventFilter(&recorder);
    // Makes the window as a child of parent with control id 2324.
    BoardWindow* window = CreateBoardWindow(board, &parent, 2324);
    EXPECT_EQ(window->parentWidget(), &parent);
    EXPECT_EQ(window->geometry(), QRect(10, 10, 290, 190));
    EXPECT_EQ(window->ControlId(), 2324);
    EXPECT_EQ(window->objectName(), "board");
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    EXPECT_TRUE(window->isVisible());

    ASSERT_TRUE(QTest::qWaitFor([&] { return window->PaintCount() > 0; }));
    recorder.types.clear();
    board.LeftClick(0, 0, 0);
    QCoreApplication::processEvents();
    // One LeftClick on the board posts exactly one UM_BOARD_CHANGED to the parent.
    EXPECT_EQ(std::count(recorder.types.begin(), recorder.types.end(), UM_BOARD_CHANGED), 1);
}

}  // namespace
