/*
 * Drives a Board through clicks, mouse moves, typed keys and batched moves in each mode. It checks
 * the digits, givens and candidates left, the undo snapshots pushed, the modified flag and the
 * exact calls made on a RecordingHost. Each case clears the host's record just before the action,
 * so only that action's calls are compared. Candidate indices 0 to 8 stand for digits 1 to 9.
 */
#include "board/board.h"
#include "tests/board/grid_text.h"
#include "tests/board/recording_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Calls = std::vector<std::string>;

namespace {

class Interaction : public ::testing::Test {
protected:
    // The host is attached before any step, so setup actions are recorded too and StartRecording
    // must discard them.
    Interaction() { board.SetHost(&host); }

    // Forget what setting up the case asked of the host.
    void StartRecording() { host.calls.clear(); }

    // gtest builds a fresh fixture for each TEST_F, but table-driven tests share this board across
    // their cases, hence their Reset calls.
    Board board;
    RecordingHost host;
};

}  // namespace

TEST_F(Interaction, LeftClickPlacesOnlyWhereAllowed)
{
    struct Case {
        const char* name;
        BoardMode mode;
        bool fillSquare;
        bool hideCandidate;
        bool places;
    };
    // Candidate index 1 is digit 2. A refused click leaves the square as set up, 8 or 0, and only
    // Setup makes the placed digit a given.
    const Case cases[] = {
        {"Setup, empty square, shown candidate", BoardMode::Setup, false, false, true},
        {"Playing, empty square, shown candidate", BoardMode::Playing, false, false, true},
        {"filled square", BoardMode::Playing, true, false, false},
        {"hidden candidate", BoardMode::Playing, false, true, false},
        {"Paused", BoardMode::Paused, false, false, false},
        {"Complete", BoardMode::Complete, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board.Reset();
        board.SetMode(c.mode);
        if (c.fillSquare)
            board.GetCell(3, 3).selected = 8;
        if (c.hideCandidate)
            board.GetCell(3, 3).SetVisible(1, 0);
        StartRecording();

        board.LeftClick(3, 3, 1);

        EXPECT_EQ(board.GetHistorySize(), c.places ? 1 : 0);
        EXPECT_EQ(board.GetDigit(3, 3), c.places ? 2 : (c.fillSquare ? 8 : 0));
        // A placement asks for a repaint, then one post, in that order.
        EXPECT_EQ(host.calls, (c.places ? Calls{"repaint", "post 1925"} : Calls{}));
        if (c.places) {
            EXPECT_EQ(board.GetCell(3, 3).given, c.mode == BoardMode::Setup ? 1 : 0);
        }
    }
}

TEST_F(Interaction, FillingTheLastSquarePostsChangedThenSolved)
{
    for (const BoardMode mode : {BoardMode::Playing, BoardMode::Setup}) {
        SCOPED_TRACE(static_cast<int>(mode));
        board.Reset();
        // Only the bottom-right square is empty. LeftClick(8, 8, 8) puts the 9 there, and the
        // board posts twice, turns Complete and reads as unmodified.
        LoadGrid(board, "53467891267219534819834256785976142342685379171392485696153728428741963534528617.");
        board.SetMode(mode);
        StartRecording();

        board.LeftClick(8, 8, 8);

        EXPECT_EQ(host.calls, (Calls{"repaint", "post 1925", "post 1926"}));
        EXPECT_EQ(board.GetMode(), BoardMode::Complete);
        EXPECT_FALSE(board.IsModified());
        EXPECT_EQ(board.GetHistorySize(), 1);
    }
}

// Unlike the click, a completing key leaves the mode Playing and asks only for a repaint.
TEST_F(Interaction, FillingTheLastSquareByKeyStaysInModeAndPostsNothing)
{
    LoadGrid(board, "53467891267219534819834256785976142342685379171392485696153728428741963534528617.");
    board.SetMode(BoardMode::Playing);
    board.MouseMove(true, 8, 8);
    StartRecording();

    board.TypeKey('9');

    EXPECT_TRUE(board.IsComplete());
    EXPECT_EQ(board.GetMode(), BoardMode::Playing);
    EXPECT_EQ(host.calls, Calls{"repaint"});
}

TEST_F(Interaction, RightClickInSetupActsOnTheLastMouseSquare)
{
    board.LeftClick(0, 0, 4);
    board.LeftClick(8, 8, 6);
    board.MouseMove(true, 8, 8);
    StartRecording();

    // The clicks placed 5 at box 0 cell 0 and 7 at box 8 cell 8. This click clears the 7 instead
    // of the clicked 5, and history holds the two placements plus this click.
    board.RightClick(0, 0, 0);  // clicked square differs from the last-mouse one

    EXPECT_EQ(board.GetDigit(0, 0), 5);
    EXPECT_EQ(board.GetDigit(8, 8), 0);
    EXPECT_EQ(board.GetCell(8, 8).given, 0);
    EXPECT_TRUE(board.IsVisible(8, 0, 6));  // the 7's candidates are back
    EXPECT_EQ(board.GetCell(8, 8).highlighted, 1);  // the hovered square keeps its highlight
    EXPECT_EQ(board.GetHistorySize(), 3);
    EXPECT_EQ(host.calls, Calls{"repaint"});
}

// Right click in Setup snapshots and rebuilds candidates even on an empty last mouse square. The
// rebuild makes a digit written straight into box 4 cell 4 a given, and only then is the board
// marked modified.
TEST_F(Interaction, RightClickInSetupOnAnEmptySquareStillSnapshotsAndRecomputes)
{
    for (const bool anyDigit : {false, true}) {
        SCOPED_TRACE(anyDigit ? "board holds a digit" : "empty board");
        board.Reset();
        if (anyDigit)
            board.GetCell(4, 4).selected = 3;
        board.MouseMove(true, 1, 1);
        StartRecording();

        board.RightClick(1, 1, 0);

        EXPECT_EQ(board.GetHistorySize(), 1);
        EXPECT_EQ(board.IsModified(), anyDigit);
        EXPECT_EQ(board.GetCell(4, 4).given, anyDigit ? 1 : 0);
        EXPECT_EQ(host.calls, Calls{"repaint"});
    }
}

// The click toggles candidate 3 of box 0 cell 0, and a hidden one blocked by a 3 in its row stays
// hidden. A refused or ignored toggle pushes no snapshot and asks for nothing.
TEST_F(Interaction, RightClickInPlayingTogglesACandidate)
{
    struct Case {
        const char* name;
        bool fillSquare;
        bool hideFirst;
        bool blockInRow;
        int visibleAfter;
        int snapshots;
    };
    const Case cases[] = {
        {"hides a shown candidate", false, false, false, 0, 1},
        {"shows a hidden one that may go there", false, true, false, 1, 1},
        {"a hidden one blocked by its row stays hidden", false, true, true, 0, 0},
        {"a filled square ignores the click", true, false, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board.Reset();
        board.SetMode(BoardMode::Playing);
        if (c.blockInRow)
            board.PlaceDigit(1, 0, 2);  // a 3 in row 0
        if (c.fillSquare)
            board.GetCell(0, 0).selected = 9;
        if (c.hideFirst)
            board.GetCell(0, 0).SetVisible(2, 0);
        // So IsModified afterwards reflects the click alone.
        board.SetModified(false);
        StartRecording();

        board.RightClick(0, 0, 2);

        EXPECT_EQ(board.IsVisible(0, 0, 2), c.visibleAfter == 1);
        EXPECT_EQ(board.GetHistorySize(), c.snapshots);
        EXPECT_EQ(board.IsModified(), c.snapshots == 1);
        EXPECT_EQ(host.calls, c.snapshots ? Calls{"repaint"} : Calls{});
    }
}

TEST_F(Interaction, RightClickInPausedAndCompleteDoesNothing)
{
    for (const BoardMode mode : {BoardMode::Paused, BoardMode::Complete}) {
        board.Reset();
        board.SetMode(mode);
        StartRecording();
        board.RightClick(0, 0, 0);
        EXPECT_TRUE(board.IsVisible(0, 0, 0));
        EXPECT_EQ(board.GetHistorySize(), 0);
        EXPECT_TRUE(host.calls.empty());
    }
}

// Steps run in order on one board. A repaint comes only when the hovered square changes, leaving
// the grid sets the hover to -1, -1, and the last mouse square keeps the last hit.
TEST_F(Interaction, HoverFollowsTheMouseInSetupWithOneRepaintPerSquare)
{
    struct Step {
        const char* name;
        bool hit;
        int box, cell;
        int hoverBox, hoverCell;
        Calls calls;
    };
    const Step steps[] = {
        {"onto a square", true, 2, 3, 2, 3, {"repaint"}},
        {"within the same square", true, 2, 3, 2, 3, {}},
        {"onto another square", true, 7, 0, 7, 0, {"repaint"}},
        {"off the grid", false, 0, 0, -1, -1, {"repaint"}},
        {"still off the grid", false, 0, 0, -1, -1, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        StartRecording();
        board.MouseMove(s.hit, s.box, s.cell);
        EXPECT_EQ(board.GetHoverBox(), s.hoverBox);
        EXPECT_EQ(board.GetHoverCell(), s.hoverCell);
        EXPECT_EQ(host.calls, s.calls);
        int highlighted = 0;
        for (int b = 0; b < 9; ++b)
            for (int k = 0; k < 9; ++k)
                highlighted += board.GetCell(b, k).highlighted;
        EXPECT_EQ(highlighted, s.hoverBox == -1 ? 0 : 1);
    }
    EXPECT_EQ(board.GetLastMouseBox(), 7);  // a miss keeps the last square hit
    EXPECT_EQ(board.GetLastMouseCell(), 0);
}

// Outside Setup a hit only records the last mouse square and a miss keeps it: no hover, no call.
TEST_F(Interaction, OutsideSetupTheMouseOnlyRecordsTheLastSquare)
{
    for (const BoardMode mode : {BoardMode::Playing, BoardMode::Paused, BoardMode::Complete}) {
        SCOPED_TRACE(static_cast<int>(mode));
        board.Reset();
        board.SetMode(mode);
        StartRecording();
        board.MouseMove(true, 6, 2);
        board.MouseMove(false, 0, 0);
        EXPECT_EQ(board.GetLastMouseBox(), 6);
        EXPECT_EQ(board.GetLastMouseCell(), 2);
        EXPECT_EQ(board.GetHoverBox(), -1);
        EXPECT_TRUE(host.calls.empty());
    }
}

// The highlight made before switching to Playing survives the switch, and SetHover(-1, -1) still
// clears it and repaints.
TEST_F(Interaction, SetHoverClearsALeftoverHighlightInAnyMode)
{
    board.MouseMove(true, 4, 4);
    board.SetMode(BoardMode::Playing);
    StartRecording();
    board.SetHover(-1, -1);
    EXPECT_EQ(board.GetCell(4, 4).highlighted, 0);
    EXPECT_EQ(host.calls, Calls{"repaint"});
}

// Keys act on the last mouse square, box 5 cell 1, set directly per case. '0' snapshots without a
// change, '.' empties the square and drops its given flag, a digit over a given keeps the flag,
// and Paused and Complete ignore keys.
TEST_F(Interaction, TypeKey)
{
    struct Case {
        const char* name;
        BoardMode mode;
        char key;
        int digitBefore, givenBefore;
        int digitAfter, givenAfter, snapshots;
    };
    const Case cases[] = {
        {"digit in Setup becomes a given", BoardMode::Setup, '6', 0, 0, 6, 1, 1},
        {"digit in Playing is placed", BoardMode::Playing, '6', 0, 0, 6, 0, 1},
        {"digit replaces a given in Playing", BoardMode::Playing, '6', 2, 1, 6, 1, 1},
        {"zero snapshots but changes nothing", BoardMode::Playing, '0', 2, 0, 2, 0, 1},
        {"delete removes a given in Playing", BoardMode::Playing, '.', 2, 1, 0, 0, 1},
        {"Paused ignores keys", BoardMode::Paused, '6', 0, 0, 0, 0, 0},
        {"Complete ignores keys", BoardMode::Complete, '.', 2, 1, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board.Reset();
        board.SetMode(c.mode);
        board.MouseMove(true, 5, 1);
        board.GetCell(5, 1).selected = c.digitBefore;
        board.GetCell(5, 1).given = c.givenBefore;
        StartRecording();

        board.TypeKey(c.key);

        EXPECT_EQ(board.GetDigit(5, 1), c.digitAfter);
        EXPECT_EQ(board.GetCell(5, 1).given, c.givenAfter);
        EXPECT_EQ(board.GetHistorySize(), c.snapshots);
        EXPECT_EQ(host.calls, c.snapshots ? Calls{"repaint"} : Calls{});
    }
}

// With no mouse move the key lands on box 0 cell 0, and its 4 hides candidate index 3 from box 0
// cell 1.
TEST_F(Interaction, TypeKeyBeforeAnyMouseMoveActsOnTheTopLeftSquare)
{
    board.TypeKey('4');
    EXPECT_EQ(board.GetDigit(0, 0), 4);
    EXPECT_FALSE(board.IsVisible(0, 1, 3));
}

// The 6 in box 0 cell 1 rules 6 out of box 0 cell 0, so the key leaves it empty; one snapshot is
// in history in all.
TEST_F(Interaction, TypedDigitMustBeACandidateOfItsSquare)
{
    board.SetMode(BoardMode::Playing);
    board.PlaceDigit(0, 1, 5);  // a 6 next to the top-left square
    board.TypeKey('6');
    EXPECT_EQ(board.GetDigit(0, 0), 0);
    EXPECT_EQ(board.GetHistorySize(), 1);
}

// Several moves at once make one change, each move as its click would, and
// post what a placing click posts.
TEST_F(Interaction, MakeMovesIsOneChangeOfClickMoves)
{
    const std::string almost = "53467891267219534819834256785976142342685379171392485696153728428741963534528617.";
    using Kind = Move::Kind;
    struct Case {
        const char* name;
        BoardMode mode;
        std::vector<Move> moves;
        int history;       // snapshots pushed: 1, or 0 when nothing changed
        Calls calls;       // asked of the host
        int digit;         // then in box 3, cell 3
        bool shows7;       // candidate 7 of box 3, cell 4
        bool shows9;       // ... and candidate 9
    };
    // Each case starts from a 5 in box 0 cell 0. Placing index 6 puts 7 in box 3 cell 3 and hides
    // 7 from box 3 cell 4, so a later Place of 7 there is refused and dropped. Hiding candidate 1
    // of the filled box 0 cell 0 changes nothing, so no snapshot is taken.
    const Case cases[] = {
        {"two candidates hidden, one snapshot, nothing posted", BoardMode::Playing,
         {{Kind::Hide, 3, 4, 6}, {Kind::Hide, 3, 4, 8}}, 1, {"repaint"}, 0, false, false},
        {"a placement posts as a click does and takes its digit from the peers", BoardMode::Playing,
         {{Kind::Place, 3, 3, 6}}, 1, {"repaint", "post 1925"}, 7, false, true},
        {"a move its click would refuse is left out", BoardMode::Playing,
         {{Kind::Place, 3, 3, 6}, {Kind::Place, 3, 4, 6}}, 1, {"repaint", "post 1925"}, 7, false, true},
        {"nothing to change: no snapshot, no repaint", BoardMode::Playing, {{Kind::Hide, 0, 0, 0}}, 0, {}, 0,
         true, true},
        {"Paused changes nothing", BoardMode::Paused, {{Kind::Place, 3, 3, 6}}, 0, {}, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board.Reset();
        board.GetCell(0, 0).selected = 5;
        // Clears modified so only MakeMoves can set it.
        board.RecomputeCandidates();
        board.SetModified(false);
        board.SetMode(c.mode);
        StartRecording();

        board.MakeMoves(c.moves);

        EXPECT_EQ(board.GetHistorySize(), c.history);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(board.GetDigit(3, 3), c.digit);
        EXPECT_EQ(board.IsVisible(3, 4, 6), c.shows7);
        EXPECT_EQ(board.IsVisible(3, 4, 8), c.shows9);
        EXPECT_EQ(board.IsModified(), c.history == 1);
        // One Undo restores the whole batch, so the moves share one snapshot.
        if (c.history == 1) {
            board.Undo();
            EXPECT_EQ(board.GetDigit(3, 3), 0);
            EXPECT_TRUE(board.IsVisible(3, 4, 6));
            EXPECT_TRUE(board.IsVisible(3, 4, 8));
        }
    }

    // The last square filled: solved, as by a click.
    LoadGrid(board, almost);
    board.SetMode(BoardMode::Playing);
    StartRecording();
    // Index 8 fills the last gap with 9, and the batch posts and ends the game as the click test
    // above expects.
    board.MakeMoves({{Kind::Place, 8, 8, 8}});
    EXPECT_EQ(host.calls, (Calls{"repaint", "post 1925", "post 1926"}));
    EXPECT_EQ(board.GetMode(), BoardMode::Complete);
    EXPECT_FALSE(board.IsModified());
    EXPECT_EQ(board.GetHistorySize(), 1);
}
