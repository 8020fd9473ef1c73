#pragma once

#include "board/board_host.h"
#include "board/board_image.h"
#include "board/board_mode.h"
#include "board/box.h"
#include "board/puzzle_grid.h"
#include "board/undo_history.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One move of a change made at once: place the candidate of a square, as a
// left click on it does, or hide it, as a right click on a shown candidate
// does.
struct Move {
    enum class Kind { Place, Hide };
    Kind kind = Kind::Place;
    int box = 0;
    int cell = 0;
    int candidate = 0;
};

// The whole puzzle: 81 squares held as nine boxes, the mode, the solving
// time, the undo history and what the mouse last pointed at. Operations
// take indices 0-8 and trust their callers; the Board reaches the screen
// and its owner only through the BoardHost it is given.
class Board {
public:
    Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    void SetHost(BoardHost* host) { host_ = host; }

    // Squares and state.
    int GetDigit(int box, int cell) const { return boxes_[box].cells[cell].selected; }
    bool IsVisible(int box, int cell, int candidate) const { return boxes_[box].cells[cell].IsVisible(candidate); }
    void SetVisible(int box, int cell, int candidate, int flag);
    const Box& GetBox(int box) const { return boxes_[box]; }
    const Cell& GetCell(int box, int cell) const { return boxes_[box].cells[cell]; }
    Cell& GetCell(int box, int cell) { return boxes_[box].cells[cell]; }

    BoardMode GetMode() const { return mode_; }
    void SetMode(BoardMode mode);  // repaints; changes nothing else
    void StoreMode(BoardMode mode) { mode_ = mode; }  // no repaint: a load's caller switches modes after
    bool IsModified() const { return modified_ != 0; }
    void SetModified(bool modified) { modified_ = modified ? 1 : 0; }
    std::string GetFileName() const { return fileName_; }
    void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }
    // The board now holds what was opened from path, which becomes its file
    // name. The history keeps the board from before, so Undo past this
    // point gives back the file name that board had: Save then never writes
    // an older board over the file just opened.
    void NoteOpened(std::string path);
    uint32_t GetTime() const { return time_; }
    void SetTime(uint32_t ms) { time_ = ms; }
    void ClearTime() { time_ = 0; }

    int GetHoverBox() const { return hoverBox_; }
    int GetHoverCell() const { return hoverCell_; }
    int GetLastMouseBox() const { return lastMouseBox_; }
    int GetLastMouseCell() const { return lastMouseCell_; }

    // Rules.
    void PlaceDigit(int box, int cell, int candidate);
    bool CanPlace(int box, int cell, int candidate) const;
    void RecomputeCandidates();
    bool IsComplete() const;
    void Reset();
    void Restart();

    // Puzzles as values.
    // A new Setup board holding the puzzle's digits as givens, with fresh
    // candidates, no history, no file name, time 0 and modified set (the
    // puzzle is not saved anywhere yet); repaints once. Values outside
    // 1-9 leave their squares empty.
    void NewPuzzle(const PuzzleGrid& givens);
    // The given digits alone, 0 elsewhere: the puzzle without the player's
    // digits.
    PuzzleGrid Givens() const;

    // Interaction, as each mode allows it.
    void LeftClick(int box, int cell, int candidate);
    void RightClick(int box, int cell, int candidate);
    void MouseMove(bool hit, int box, int cell);
    void TypeKey(char ch);
    void SetHover(int box, int cell);
    // Several moves as one change, which one Undo takes back: each as its
    // click would make it, in order, skipping one that its click would
    // refuse (a filled square, a candidate not shown). Placements post what
    // a placing click posts, the solved message included.
    void MakeMoves(const std::vector<Move>& moves);

    // Undo history.
    void CopyFrom(const Board& other);  // squares, mode and modified
    void PushSnapshot();
    void Undo();  // the history must not be empty; past an Open, the file name goes back too
    void ClearHistory() { history_.Clear(); }
    int GetHistorySize() const { return static_cast<int>(history_.Size()); }
    const UndoHistory& History() const { return history_; }

    // Puts the board back as the image holds it: squares, mode, time, file
    // name, modified and the whole undo history. Nothing is hovered; the
    // mode is stored without a repaint, as a load's is.
    void Restore(const BoardImage& image);

private:
    Snapshot TakeSnapshot() const;
    void Repaint();
    void Post(int message);

    std::array<Box, 9> boxes_;
    int32_t modified_ = 0;
    std::string fileName_;
    BoardMode mode_ = BoardMode::Setup;
    int32_t hoverBox_ = -1;
    int32_t hoverCell_ = -1;
    UndoHistory history_;
    BoardHost* host_ = nullptr;
    uint32_t time_ = 0;
    int32_t lastMouseBox_ = 0;
    int32_t lastMouseCell_ = 0;
};
