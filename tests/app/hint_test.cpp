// The hint as a player meets it in the main window: H marks the board and
// says a sentence beside it, which a screen reader hears; H again makes the
// step; anything else the player does takes the marks away. Play in Setup
// tells of givens with no solution or several.

#include "app/accessibility.h"
#include "app/hint_line.h"
#include "app/hint_view.h"
#include "app/main_tool_bar.h"
#include "app/main_window.h"
#include "game/command_ids.h"
#include "tests/app/modal_answerer.h"
#include "tests/board/grid_text.h"
#include "tests/view/recording_canvas.h"
#include "view/board_window.h"

#include <QAccessible>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Solved by singles alone; the first step places 5 in row 5, column 5.
const std::string kSingles = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// The sentence the hint's line must hold after the first H on kSingles; it is compared with the
// line's text and, as a std::string, with what the screen reader was told.
const QString kFirstStep = QStringLiteral("Naked single: 5 is the only candidate left in row 5, column 5");

// True when any recorded drawing command contains part as a substring, so a test can find a brush
// and pen pair wherever it falls in the drawing; an empty drawing gives false.
bool Draws(const std::vector<std::string>& drawing, const std::string& part)
{
    return std::any_of(drawing.begin(), drawing.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// HintMarks is checked on hand-made hints, without a window; a candidate's index is its digit
// minus one, so digit 3 is candidates[2] and digit 5 is candidates[4].
TEST(HintMarks, AStepMarksItsProofItsRemovalsAndItsPlacement)
{
    Hint hint;
    hint.kind = Hint::Kind::Step;
    hint.step.technique = Technique::Pointing;
    hint.step.squares = {0, 1};
    hint.step.digits = {3};
    hint.step.removals = {{5, 3}, {6, 3}};
    BoardMarks marks = HintMarks(hint);
    EXPECT_EQ(marks.squares[0].square, SquareMark::Proof);
    EXPECT_EQ(marks.squares[1].candidates[2], CandidateMark::Key);
    // Square 5 only loses a candidate, so its square keeps no mark while its candidate is marked
    // as removed.
    EXPECT_EQ(marks.squares[5].square, SquareMark::None);
    EXPECT_EQ(marks.squares[6].candidates[2], CandidateMark::Removed);
    EXPECT_TRUE(marks.squares[7].IsEmpty());

    // The step is emptied first so the earlier removals and squares do not carry into this case;
    // square 40 is 4 * 9 + 4, row 5, column 5 counted from one.
    hint.step = {};
    hint.step.squares = {40};
    hint.step.digits = {5};
    hint.step.placements = {{40, 5}};
    marks = HintMarks(hint);
    EXPECT_EQ(marks.squares[40].square, SquareMark::Proof);
    EXPECT_EQ(marks.squares[40].candidates[4], CandidateMark::Placed) << "the placement outranks the key digit";

    // A mistake marks its own square; the step left in hint.step plays no part once the kind is
    // Mistake.
    hint.kind = Hint::Kind::Mistake;
    hint.mistake = {Mistake::Kind::HiddenCandidate, 2, 4};
    marks = HintMarks(hint);
    EXPECT_EQ(marks.squares[2].square, SquareMark::Mistake);
    EXPECT_EQ(marks.squares[2].candidates[3], CandidateMark::Placed);

    // NoStep gives no marks at all, even though hint.step and hint.mistake still hold values from
    // above.
    hint.kind = Hint::Kind::NoStep;
    EXPECT_TRUE(HintMarks(hint).IsEmpty());
}

// The real main window with kSingles loaded in Setup; tests that need play mode call Play first.
class HintTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstallAccessibility();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        line = window.GetHintLine();
        board = window.GetBoardWindow();
        // The line's events go to Record instead of to Qt, so each test reads them from told as
        // short strings.
        line->SetAnnouncer([this](QAccessibleEvent* event) { Record(event); });
        window.GetBoard().NewPuzzle(ToPuzzleGrid(kSingles));
    }

    // Switches to play mode with a ModalAnswerer watching; kSingles has one solution, so no box
    // may open.
    void Play()
    {
        ModalAnswerer none;
        window.OnCommand(ID_MODE_PLAY);
        ASSERT_EQ(none.seen, std::vector<std::string>{}) << "a puzzle with one solution starts without a word";
    }

    void PressH() { QTest::keyClick(&window, Qt::Key_H); }

    // Paints the board onto a recording canvas and returns its commands as text, so tests check
    // colours without reading pixels.
    std::vector<std::string> BoardDrawing()
    {
        RecordingCanvas canvas;
        board->PaintOn(canvas);
        return canvas.Drawing();
    }

    // What a screen reader is told of the hint's line: "show <sentence>".
    void Record(QAccessibleEvent* event)
    {
        // The name is read when the event is recorded, so a NameChanged entry carries the new
        // sentence.
        const std::string name = event->accessibleInterface()->text(QAccessible::Name).toStdString();
        switch (event->type()) {
        case QAccessible::NameChanged: told.push_back("name " + name); break;
        case QAccessible::ObjectShow: told.push_back("show " + name); break;
        case QAccessible::ObjectHide: told.push_back("hide"); break;
        // Any other event is kept as "other" so that it makes the comparison of told fail rather
        // than pass unseen.
        default: told.push_back("other"); break;
        }
    }

    MainWindow window;
    HintLine* line = nullptr;
    BoardWindow* board = nullptr;
    std::vector<std::string> told;
};

TEST_F(HintTest, HShowsTheStepAndHAgainMakesItAsOneChange)
{
    Play();
    // Kept so the test can check that the board shrinks for the line and gets its room back.
    const QRect boardBefore = board->geometry();
    PressH();

    EXPECT_EQ(line->Text(), kFirstStep);
    const std::string sentence = kFirstStep.toStdString();
    // The name changes before the line is shown, so the reader already has the sentence when the
    // line appears.
    EXPECT_EQ(told, (std::vector<std::string>{"name " + sentence, "show " + sentence}));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(line);
    EXPECT_EQ(accessible->role(), QAccessible::Notification);
    EXPECT_FALSE(accessible->state().invisible);
    // Between the board and the status bar, the board giving up the room.
    const QRect shown = line->geometry();
    EXPECT_GT(shown.height(), 0);
    EXPECT_GT(shown.top(), board->geometry().bottom());
    EXPECT_LE(shown.bottom(), window.findChild<QStatusBar*>()->geometry().top());
    EXPECT_LE(board->height(), boardBefore.height());
    // The proving square tinted, its 5 on the placement's green chip.
    const std::vector<std::string> marked = BoardDrawing();
    EXPECT_TRUE(Draws(marked, "brush AAEEFF pen 808080"));
    EXPECT_TRUE(Draws(marked, "brush A5E1A5 pen A5E1A5"));
    // The first H only marks; square (4, 4) is still empty until the second H.
    EXPECT_EQ(window.GetBoard().GetDigit(4, 4), 0);

    // Cleared so only the events of the second press are checked.
    told.clear();
    PressH();
    EXPECT_EQ(window.GetBoard().GetDigit(4, 4), 5);
    // One history entry: the step is a single undoable change.
    EXPECT_EQ(window.GetBoard().GetHistorySize(), 1);
    EXPECT_FALSE(line->IsShowing());
    EXPECT_EQ(line->height(), 0);
    EXPECT_TRUE(accessible->state().invisible);
    EXPECT_EQ(told, std::vector<std::string>{"hide"});
    EXPECT_EQ(board->geometry(), boardBefore);
    EXPECT_FALSE(Draws(BoardDrawing(), "brush AAEEFF"));
    // The tool bar's enabled state can follow later, so the test waits for Undo to be enabled
    // instead of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return window.ToolBar()->IsEnabled(ID_BOARD_UNDO); }));

    // Undo takes the whole step back: the square is empty and the history is empty again.
    window.OnCommand(ID_BOARD_UNDO);
    EXPECT_EQ(window.GetBoard().GetDigit(4, 4), 0);
    EXPECT_EQ(window.GetBoard().GetHistorySize(), 0);
}

TEST_F(HintTest, AnythingElseThePlayerDoesTakesTheMarksAway)
{
    Play();
    struct Case {
        const char* name;
        std::function<void()> act;
        bool clears;
    };
    // An auto-repeated key press, as a held H sends; it is made once, outside the cases, and sent
    // straight to the board.
    QKeyEvent repeatedH(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"), true);
    const Case cases[] = {
        {"Escape", [&] { QTest::keyClick(&window, Qt::Key_Escape); }, true},
        {"an arrow", [&] { QTest::keyClick(&window, Qt::Key_Right); }, true},
        {"a shortcut", [&] { QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier); }, true},
        {"a click on the status bar",
         [&] { QTest::mouseClick(window.findChild<QStatusBar*>(), Qt::LeftButton, {}, QPoint(150, 5)); }, true},
        {"the pointer coming onto the board",
         [&] {
             QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), board->mapToGlobal(QPointF(5, 5)));
             QCoreApplication::sendEvent(board, &enter);
         },
         true},
        {"Shift alone, on its way to another key", [&] { QTest::keyClick(&window, Qt::Key_Shift); }, false},
        {"a held H", [&] { QCoreApplication::sendEvent(board, &repeatedH); }, false},
    };
    // Each case presses H, acts, then checks; a case that leaves the marks is ended with Escape,
    // so the next case starts with nothing shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PressH();
        ASSERT_TRUE(line->IsShowing());
        c.act();
        EXPECT_EQ(line->IsShowing(), !c.clears);
        EXPECT_EQ(board->Marks().IsEmpty(), c.clears);
        // No case makes the step, not even the held H.
        EXPECT_EQ(window.GetBoard().GetDigit(4, 4), 0) << "no step was made";
        if (!c.clears)
            QTest::keyClick(&window, Qt::Key_Escape);
    }
}

TEST_F(HintTest, PlayInSetupTellsOfGivensWithNoSolutionOrSeveral)
{
    struct Case {
        std::string givens;
        std::vector<std::string> seen;
    };
    // First case: row 1 holds 1 to 8, so its ninth square can only take 9, but the 9 at index 17
    // is the last square of row 2, in the same column, so there is no solution.
    const Case cases[] = {
        {"12345678." + std::string(8, '.') + "9" + std::string(63, '.'),
         {"Play: These givens have no solution. Check the digits you typed."}},
        {std::string(81, '.'),
         {"Play: These givens have more than one solution, so logic alone will not finish this puzzle."}},
        {kSingles, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.givens);
        window.GetBoard().NewPuzzle(ToPuzzleGrid(c.givens));
        window.OnCommand(ID_MODE_SETUP);
        // Made after Setup, so seen holds only the boxes that Play opens.
        ModalAnswerer answerer;
        window.OnCommand(ID_MODE_PLAY);
        EXPECT_EQ(answerer.seen, c.seen);
        // The box does not stop play: the mode is Playing and the clock is at zero in every case.
        EXPECT_EQ(window.GetBoard().GetMode(), BoardMode::Playing);
        EXPECT_EQ(window.StatusText(0), QStringLiteral("Playing - 0:00"));
    }
}

// Without Play the board is still in Setup from SetUp, so H gives a verdict on the givens as text,
// with no marks and no change to the history.
TEST_F(HintTest, HInSetupGivesTheVerdictWithoutMarks)
{
    PressH();
    EXPECT_EQ(line->Text(), QStringLiteral("These givens have one solution. It is a Simple puzzle: the hardest "
                                           "technique it needs is Naked single."));
    EXPECT_TRUE(board->Marks().IsEmpty());
    EXPECT_EQ(window.GetBoard().GetHistorySize(), 0);
}

}  // namespace
