// The hint key and the check of the givens as play starts, through the
// scripted fake Shell: what is shown, what a second H changes, and what Undo
// takes back.

#include "game/board_commands.h"
#include "game/command_ids.h"
#include "game/game_state.h"
#include "game/hints.h"
#include "logic/board_position.h"
#include "tests/board/grid_text.h"
#include "tests/game/fake_shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Solved by singles alone; its solution starts 534678912 672195348.
const std::string kSingles = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// One solution, but logic gets stuck after nine singles and two pointing steps.
const std::string kStuck = "5..7..9..8.3...2...1..4.5.....9..7...7...2...1.85...2.4..13....75.........9.....8";
// An empty board: many solutions, and no step at all.
const std::string kSeveral(81, '.');
// Row 1 leaves 9 for its last square, which column 9 already holds: none.
const std::string kNone = "12345678." + std::string(8, '.') + "9" + std::string(63, '.');

class HintsTest : public ::testing::Test {
protected:
    // The puzzle's givens on a new board, in Setup, or in Playing as Play leaves it.
    void StartPuzzle(const std::string& givens, BoardMode mode)
    {
        board.NewPuzzle(ToPuzzleGrid(givens));
        if (mode == BoardMode::Playing)
            game.OnModePlay();
        shell.calls.clear();
    }

    std::vector<std::string> Hints() const { return shell.CallsOf({"hint", "givens"}); }

    Board board;
    FakeShell shell;
    GameState game{board, shell};
    BoardCommands commands{board, game, shell};
    ::Hints hints{board, game, shell};
};

TEST_F(HintsTest, PlayInSetupTellsWhatTheGivensAllowThenPlays)
{
    struct Case {
        const char* name;
        const std::string& givens;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"no solution", kNone, {"givens warning none"}},
        {"one solution: nothing to tell", kSingles, {}},
        {"several solutions", kSeveral, {"givens warning several"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPuzzle(c.givens, BoardMode::Setup);
        hints.OnModePlay();
        EXPECT_EQ(Hints(), c.told);
        EXPECT_EQ(board.GetMode(), BoardMode::Playing);
        ASSERT_FALSE(shell.calls.empty());
        EXPECT_EQ(shell.calls.back(), "clock start") << "the box comes first, then play starts";
    }

    // Play again after a pause checks nothing.
    game.OnModePause();
    shell.calls.clear();
    hints.OnModePlay();
    EXPECT_EQ(Hints(), std::vector<std::string>{});
    EXPECT_EQ(board.GetMode(), BoardMode::Playing);
}

TEST_F(HintsTest, HintKeyTwiceMakesTheStepAndUndoTakesItBack)
{
    StartPuzzle(kSingles, BoardMode::Playing);
    const Position before = PositionOfBoard(board);

    hints.OnHintKey();
    EXPECT_EQ(Hints(), std::vector<std::string>{"hint step naked single r5c5=5"});
    EXPECT_EQ(PositionOfBoard(board), before) << "showing changes nothing";
    EXPECT_EQ(board.GetHistorySize(), 0);

    shell.calls.clear();
    hints.OnHintKey();
    EXPECT_EQ(Hints(), std::vector<std::string>{"hint cleared"});
    EXPECT_EQ(board.GetCell(4, 4).selected, 5);
    EXPECT_EQ(board.GetCell(4, 4).given, 0);
    EXPECT_FALSE(board.IsVisible(4, 1, 4)) << "the 5 leaves its peers' candidates";
    EXPECT_TRUE(board.IsModified());
    EXPECT_EQ(board.GetHistorySize(), 1);
    EXPECT_TRUE(shell.enabled.at(ID_BOARD_UNDO));

    commands.OnBoardUndo();
    EXPECT_EQ(PositionOfBoard(board), before);
    EXPECT_EQ(board.GetHistorySize(), 0);
    EXPECT_EQ(board.GetMode(), BoardMode::Playing);
}

// Step after step to where logic stops, each one change, removals too.
TEST_F(HintsTest, EachStepIsOneChangeUntilNoStepIsLeft)
{
    StartPuzzle(kStuck, BoardMode::Playing);
    std::vector<std::string> shown;
    for (int step = 0; step < 20; ++step) {
        shell.calls.clear();
        hints.OnHintKey();
        shown.push_back(Hints().back());
        if (!hints.Shown() || hints.Shown()->kind != Hint::Kind::Step)
            break;
        const int history = board.GetHistorySize();
        hints.OnHintKey();
        EXPECT_EQ(board.GetHistorySize(), history + 1) << shown.back();
    }
    ASSERT_EQ(shown.size(), 12u);
    EXPECT_EQ(shown[10], "hint step pointing r9c5-6 r9c6-6");
    EXPECT_EQ(shown[11], "hint no step");
    EXPECT_FALSE(board.IsVisible(7, 7, 5));
    EXPECT_FALSE(board.IsVisible(7, 8, 5));

    // A third H shows the same news again, for a screen reader to say again.
    shell.calls.clear();
    hints.OnHintKey();
    EXPECT_EQ(Hints(), std::vector<std::string>{"hint no step"});

    commands.OnBoardUndo();
    EXPECT_TRUE(board.IsVisible(7, 7, 5)) << "one Undo brings back every candidate of the step";
    EXPECT_TRUE(board.IsVisible(7, 8, 5));
}

TEST_F(HintsTest, AMistakeComesFirstAndIsNeverMended)
{
    struct Case {
        const char* name;
        void (*make)(Board& board);
        const char* shown;
    };
    const Case cases[] = {
        // r1c4 is 6 in the solution; a 2 is still a candidate there.
        {"a wrong placement", [](Board& b) { b.LeftClick(1, 0, 1); }, "hint mistake wrong digit r1c4 2"},
        // r1c3 is 4; hidden by a right click.
        {"the solution's candidate hidden", [](Board& b) { b.RightClick(0, 2, 3); },
         "hint mistake hidden candidate r1c3 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPuzzle(kSingles, BoardMode::Playing);
        c.make(board);
        const Position made = PositionOfBoard(board);
        const int history = board.GetHistorySize();
        for (int press = 0; press < 2; ++press) {
            shell.calls.clear();
            hints.OnHintKey();
            EXPECT_EQ(Hints(), std::vector<std::string>{c.shown});
        }
        EXPECT_EQ(PositionOfBoard(board), made);
        EXPECT_EQ(board.GetHistorySize(), history);
    }
}

TEST_F(HintsTest, WhatPlayingShowsWhenThereIsNoStepToMake)
{
    // Every square typed in, right: the keys leave the board in Playing.
    StartPuzzle(kSingles, BoardMode::Playing);
    const std::string solution =
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    for (int square = 0; square < 81; ++square) {
        const BoxCell at = ToBoxCell(square % 9, square / 9);
        board.MouseMove(true, at.box, at.cell);
        if (board.GetDigit(at.box, at.cell) == 0)
            board.TypeKey(solution[square]);
    }
    ASSERT_EQ(board.GetMode(), BoardMode::Playing);
    hints.OnHintKey();
    EXPECT_EQ(Hints(), std::vector<std::string>{"hint filled"});

    // No solution, or several and no step: the verdict.
    StartPuzzle(kNone, BoardMode::Playing);
    hints.OnHintKey();
    EXPECT_EQ(Hints(), std::vector<std::string>{"hint verdict none"});
    StartPuzzle(kSeveral, BoardMode::Playing);
    hints.OnHintKey();
    EXPECT_EQ(Hints(), std::vector<std::string>{"hint verdict several"});
}

TEST_F(HintsTest, InSetupTheHintIsTheVerdictOnTheGivens)
{
    struct Case {
        const std::string& givens;
        const char* shown;
    };
    const Case cases[] = {
        {kNone, "hint verdict none"},
        {kSingles, "hint verdict one naked single solved"},
        {kStuck, "hint verdict one pointing stuck"},
        {kSeveral, "hint verdict several"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        StartPuzzle(c.givens, BoardMode::Setup);
        hints.OnHintKey();
        hints.OnHintKey();
        EXPECT_EQ(Hints(), (std::vector<std::string>{c.shown, c.shown}));
        EXPECT_EQ(board.GetHistorySize(), 0);
        EXPECT_EQ(board.GetMode(), BoardMode::Setup);
    }
}

TEST_F(HintsTest, NoHintWhilePausedOrComplete)
{
    StartPuzzle(kSingles, BoardMode::Playing);
    game.OnModePause();
    shell.calls.clear();
    hints.OnHintKey();
    EXPECT_EQ(Hints(), std::vector<std::string>{});

    // Steps to the end: the last one solves the puzzle, as a click would.
    game.OnModePlay();
    for (int press = 0; press < 200 && board.GetMode() == BoardMode::Playing; ++press)
        hints.OnHintKey();
    EXPECT_EQ(board.GetMode(), BoardMode::Complete);
    EXPECT_FALSE(board.IsModified());
    shell.calls.clear();
    hints.OnHintKey();
    EXPECT_EQ(Hints(), std::vector<std::string>{});
}

TEST_F(HintsTest, ClearedOrOutdatedHintsAreShownAfreshNotMade)
{
    StartPuzzle(kSingles, BoardMode::Playing);
    hints.OnHintKey();
    hints.Clear();
    hints.Clear();
    EXPECT_EQ(Hints(), (std::vector<std::string>{"hint step naked single r5c5=5", "hint cleared"}));
    shell.calls.clear();
    hints.OnHintKey();
    EXPECT_EQ(Hints(), std::vector<std::string>{"hint step naked single r5c5=5"});
    EXPECT_EQ(board.GetHistorySize(), 0);

    // The board changed behind the hint's back: the next H looks again.
    board.LeftClick(4, 4, 4);  // the 5 placed by hand
    shell.calls.clear();
    hints.OnHintKey();
    EXPECT_EQ(Hints(), std::vector<std::string>{"hint step naked single r5c2=2"});
    EXPECT_EQ(board.GetHistorySize(), 1);
}

}  // namespace
