#pragma once

#include "board/board.h"
#include "board/coordinates.h"
#include "tests/board/sample_puzzle.h"

#include <cstdint>
#include <string>

// The sample puzzle played as a player plays it: its givens clicked in
// Setup, then Play, then placements of the solution in reading order, with
// a candidate hidden by hand now and then. Every step goes through the
// Board's own operations, so the history is what a real game leaves.
inline void SetUpSamplePuzzle(Board& board)
{
    for (int i = 0; i < 81; ++i)
        if (kSamplePuzzle[i] != '.') {
            const BoxCell at = ToBoxCell(i % 9, i / 9);
            board.LeftClick(at.box, at.cell, kSamplePuzzle[i] - '1');
        }
}

// Play as the Play button starts it: the clock and the history begin afresh.
inline void StartPlaying(Board& board)
{
    board.ClearTime();
    board.ClearHistory();
    board.SetMode(BoardMode::Playing);
}

// moves placements, each 1.7 s after the last; after every fourth, a
// candidate of the next empty square is hidden and every ninth that is
// undone again.
inline void PlaySampleMoves(Board& board, int moves)
{
    int made = 0;
    for (int i = 0; i < 81 && made < moves; ++i) {
        const BoxCell at = ToBoxCell(i % 9, i / 9);
        if (board.GetDigit(at.box, at.cell) != 0)
            continue;
        board.LeftClick(at.box, at.cell, kSampleSolution[i] - '1');
        board.SetTime(board.GetTime() + 1700);
        if (++made % 4 != 0)
            continue;
        for (int j = i + 1; j < 81; ++j) {
            const BoxCell next = ToBoxCell(j % 9, j / 9);
            if (board.GetDigit(next.box, next.cell) != 0)
                continue;
            for (int candidate = 0; candidate < 9; ++candidate)
                if (candidate != kSampleSolution[j] - '1' && board.IsVisible(next.box, next.cell, candidate)) {
                    board.RightClick(next.box, next.cell, candidate);
                    break;
                }
            break;
        }
        if (made % 9 == 0)
            board.Undo();
    }
}

// What a recovery copy puts back, as text: mode, time, modified, file
// name, history depth and every square's digit, given flag and candidates.
inline std::string DescribeRestorable(const Board& board)
{
    std::string text = "mode " + std::to_string(static_cast<int>(board.GetMode())) + ", time " +
                       std::to_string(board.GetTime()) + ", modified " + std::to_string(board.IsModified()) +
                       ", file \"" + board.GetFileName() + "\", history " +
                       std::to_string(board.GetHistorySize()) + "\n";
    for (int b = 0; b < 9; ++b) {
        for (int c = 0; c < 9; ++c) {
            const Cell& cell = board.GetCell(b, c);
            text += std::to_string(cell.selected) + (cell.given ? "g" : "") + ":";
            for (const int32_t flag : cell.visible)
                text += flag ? '1' : '0';
            text += ' ';
        }
        text += '\n';
    }
    return text;
}
