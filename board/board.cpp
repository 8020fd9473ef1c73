/*
 * Implements the Board's rules and interaction on nine boxes of cells; every change to a square's
 * candidates goes through SetVisible, which marks the board modified. User actions check the mode,
 * push a Snapshot before changing anything so that one Undo reverts the action, then repaint and
 * post messages through the host if one is set. Candidates are derived from placed digits:
 * RecomputeCandidates shows every candidate again and re-runs PlaceDigit for each digit, which is
 * why TypeKey and the Setup right click call it after editing a square. Undo and Restore unpack
 * snapshots straight into the cells.
 */
#include "board/board.h"

#include "board/coordinates.h"

#include <optional>

Board::Board()
{
    Reset();
}

void Board::SetVisible(int box, int cell, int candidate, int flag)
{
    boxes_[box].cells[cell].SetVisible(candidate, flag);
    // Every candidate change counts as an edit, including the ones PlaceDigit makes on peers.
    modified_ = 1;
}

void Board::SetMode(BoardMode mode)
{
    mode_ = mode;
    Repaint();
}

void Board::Repaint()
{
    if (host_)
        host_->Repaint();
}

void Board::Post(int message)
{
    if (host_)
        host_->PostToOwner(message);
}

// ---- Rules ---------------------------------------------------------------

void Board::PlaceDigit(int box, int cell, int candidate)
{
    // candidate is the 0-based index of a digit, as RecomputeCandidates passing selected - 1
    // shows: candidate 4 is digit 5.
    const ColumnRow at = ToColumnRow(box, cell);
    boxes_[box].cells[cell].Place(candidate, mode_);
    // The square itself lies in its own row, column and box, so its own flag for this candidate is
    // cleared too.
    for (int x = 0; x < 9; ++x) {
        const BoxCell peer = ToBoxCell(x, at.row);
        SetVisible(peer.box, peer.cell, candidate, 0);
    }
    for (int y = 0; y < 9; ++y) {
        const BoxCell peer = ToBoxCell(at.column, y);
        SetVisible(peer.box, peer.cell, candidate, 0);
    }
    for (int j = 0; j < 9; ++j)
        SetVisible(box, j, candidate, 0);
    modified_ = 1;
}

// Asks only whether a peer already holds the digit and ignores which candidates are shown;
// RightClick uses it to decide whether a hidden candidate may be shown again.
bool Board::CanPlace(int box, int cell, int candidate) const
{
    const ColumnRow at = ToColumnRow(box, cell);
    for (int x = 0; x < 9; ++x) {
        const BoxCell peer = ToBoxCell(x, at.row);
        if (boxes_[peer.box].HasDigit(peer.cell, candidate))
            return false;
    }
    for (int y = 0; y < 9; ++y) {
        const BoxCell peer = ToBoxCell(at.column, y);
        if (boxes_[peer.box].HasDigit(peer.cell, candidate))
            return false;
    }
    for (int j = 0; j < 9; ++j)
        if (boxes_[box].HasDigit(j, candidate))
            return false;
    return true;
}

void Board::RecomputeCandidates()
{
    // Shows all candidates first, then lets each placed digit hide itself from its peers; since
    // hiding only clears flags, the order of the digits does not matter.
    for (Box& b : boxes_)
        b.ResetVisible();
    for (int b = 0; b < 9; ++b)
        for (int k = 0; k < 9; ++k)
            if (const int digit = boxes_[b].cells[k].selected; digit != 0)
                PlaceDigit(b, k, digit - 1);
}

bool Board::IsComplete() const
{
    for (const Box& b : boxes_)
        if (!b.IsFull())
            return false;
    return true;
}

void Board::Reset()
{
    for (Box& b : boxes_)
        b.Reset();
    modified_ = 0;
    fileName_.clear();
    mode_ = BoardMode::Setup;
    hoverBox_ = -1;
    hoverCell_ = -1;
    ClearHistory();
}

void Board::Restart()
{
    for (Box& b : boxes_)
        b.Restart();
    fileName_.clear();
    mode_ = BoardMode::Playing;
    hoverBox_ = -1;
    hoverCell_ = -1;
    time_ = 0;
    ClearHistory();
    RecomputeCandidates();
    modified_ = 0;  // after the recompute, which marks any board with a given as modified
}

// ---- Puzzles as values -----------------------------------------------------

void Board::NewPuzzle(const PuzzleGrid& givens)
{
    for (Box& b : boxes_)
        b.Reset();
    for (int b = 0; b < 9; ++b)
        for (int k = 0; k < 9; ++k)
            if (const int digit = givens[GridIndexOfBoxCell(b, k)]; digit >= 1 && digit <= 9) {
                boxes_[b].cells[k].selected = digit;
                boxes_[b].cells[k].given = 1;
            }
    RecomputeCandidates();
    ClearHistory();
    modified_ = 1;
    time_ = 0;
    fileName_.clear();
    mode_ = BoardMode::Setup;
    hoverBox_ = -1;
    hoverCell_ = -1;
    Repaint();
}

PuzzleGrid Board::Givens() const
{
    PuzzleGrid grid{};
    for (int b = 0; b < 9; ++b)
        for (int k = 0; k < 9; ++k)
            if (const Cell& square = boxes_[b].cells[k]; square.given != 0)
                grid[GridIndexOfBoxCell(b, k)] = static_cast<uint8_t>(square.selected);
    return grid;
}

// ---- Interaction -----------------------------------------------------------

void Board::LeftClick(int box, int cell, int candidate)
{
    // Clicks in any other mode, Complete included, are ignored.
    if (mode_ != BoardMode::Setup && mode_ != BoardMode::Playing)
        return;
    const Cell& square = boxes_[box].cells[cell];
    // A filled square or a hidden candidate makes the click do nothing, and since the snapshot
    // comes after this check, no empty step enters the history.
    if (square.HasDigit() || !square.IsVisible(candidate))
        return;
    PushSnapshot();
    PlaceDigit(box, cell, candidate);
    Repaint();
    Post(UM_BOARD_CHANGED);
    if (IsComplete()) {
        mode_ = BoardMode::Complete;  // directly: SetMode would ask for a second repaint
        Post(UM_BOARD_SOLVED);
        // Cleared so that a solved board is not reported as modified.
        modified_ = 0;
    }
}

void Board::RightClick(int box, int cell, int candidate)
{
    if (mode_ == BoardMode::Setup) {
        PushSnapshot();
        // The last-mouse square, not (box, cell): the two agree whenever the
        // mouse moved to the click point, which is how a click gets there.
        boxes_[lastMouseBox_].cells[lastMouseCell_].ApplyKey('.', BoardMode::Setup);
        if (hoverBox_ != -1)
            boxes_[hoverBox_].cells[hoverCell_].SetHighlighted(1);
        RecomputeCandidates();
        Repaint();
    } else if (mode_ == BoardMode::Playing) {
        if (boxes_[box].cells[cell].HasDigit())
            return;
        // A shown candidate is hidden; a hidden one is shown again only if no peer holds that
        // digit; otherwise nothing happens and no snapshot is pushed.
        if (IsVisible(box, cell, candidate)) {
            PushSnapshot();
            SetVisible(box, cell, candidate, 0);
            Repaint();
        } else if (CanPlace(box, cell, candidate)) {
            PushSnapshot();
            SetVisible(box, cell, candidate, 1);
            Repaint();
        }
    }
}

// The snapshot is taken only once some move will change the board, so a
// change of nothing leaves no empty step in the history.
void Board::MakeMoves(const std::vector<Move>& moves)
{
    if (mode_ != BoardMode::Setup && mode_ != BoardMode::Playing)
        return;
    bool changed = false;
    bool placed = false;
    for (const Move& move : moves) {
        const Cell& square = boxes_[move.box].cells[move.cell];
        if (square.HasDigit() || !square.IsVisible(move.candidate))
            continue;
        if (!changed)
            PushSnapshot();
        changed = true;
        if (move.kind == Move::Kind::Place) {
            PlaceDigit(move.box, move.cell, move.candidate);
            placed = true;
        } else {
            SetVisible(move.box, move.cell, move.candidate, 0);
        }
    }
    if (!changed)
        return;
    Repaint();
    // Only hides were made: no change message is posted, as with a hiding right click.
    if (!placed)
        return;
    Post(UM_BOARD_CHANGED);
    if (IsComplete()) {
        mode_ = BoardMode::Complete;
        Post(UM_BOARD_SOLVED);
        modified_ = 0;
    }
}

void Board::MouseMove(bool hit, int box, int cell)
{
    // The last-mouse square is kept in every mode because TypeKey and the Setup right click act on
    // it; the hover highlight follows the mouse only in Setup.
    if (hit) {
        lastMouseBox_ = box;
        lastMouseCell_ = cell;
    }
    if (mode_ != BoardMode::Setup)
        return;
    if (hit)
        SetHover(box, cell);
    else
        SetHover(-1, -1);
}

void Board::TypeKey(char ch)
{
    if (mode_ != BoardMode::Setup && mode_ != BoardMode::Playing)
        return;
    PushSnapshot();
    boxes_[lastMouseBox_].cells[lastMouseCell_].ApplyKey(ch, mode_);
    RecomputeCandidates();
    Repaint();
}

void Board::SetHover(int box, int cell)
{
    // The early return means that moving within one square causes no repaint; -1 stands for
    // nothing hovered.
    if (box == hoverBox_ && cell == hoverCell_)
        return;
    if (hoverBox_ != -1)
        boxes_[hoverBox_].cells[hoverCell_].SetHighlighted(0);
    hoverBox_ = box;
    hoverCell_ = cell;
    if (box != -1)
        boxes_[box].cells[cell].SetHighlighted(1);
    Repaint();
}

// ---- Undo history ----------------------------------------------------------

void Board::CopyFrom(const Board& other)
{
    for (int b = 0; b < 9; ++b)
        boxes_[b].CopyFrom(other.boxes_[b]);
    mode_ = other.mode_;
    modified_ = other.modified_;
}

Snapshot Board::TakeSnapshot() const
{
    Snapshot s;
    for (int b = 0; b < 9; ++b)
        for (int k = 0; k < 9; ++k)
            s.squares[b * 9 + k] = Snapshot::Pack(boxes_[b].cells[k]);
    s.mode = static_cast<int32_t>(mode_);
    s.modified = modified_;
    return s;
}

void Board::PushSnapshot()
{
    history_.Push(TakeSnapshot());
}

void Board::Undo()
{
    // Read before Pop, which may release the chunk that holds it.
    const Snapshot& s = history_.Front();
    for (int b = 0; b < 9; ++b)
        for (int k = 0; k < 9; ++k)
            Snapshot::Unpack(s.squares[b * 9 + k], boxes_[b].cells[k]);
    mode_ = static_cast<BoardMode>(s.mode);
    modified_ = s.modified;
    history_.Pop();
    // A name comes back only when this Pop took the history below its size at an Open: with an
    // Open noted at size 3, the Undo from 3 to 2 restores the name from before it.
    if (std::optional<std::string> before = history_.TakeFileNameBeforeOpens())
        fileName_ = std::move(*before);
}

void Board::Restore(const BoardImage& image)
{
    for (int b = 0; b < 9; ++b)
        for (int k = 0; k < 9; ++k)
            Snapshot::Unpack(image.squares[b * 9 + k], boxes_[b].cells[k]);
    mode_ = image.mode;
    modified_ = image.modified ? 1 : 0;
    time_ = image.time;
    fileName_ = image.fileName;
    // Snapshots and Opens are replaced together, so the Opens' sizes keep matching the snapshots.
    history_.Assign(image.history, image.opens);
    hoverBox_ = -1;
    hoverCell_ = -1;
}

void Board::NoteOpened(std::string path)
{
    // The current name goes to the history before path replaces it; with an empty history NoteOpen
    // drops it, since no Undo can reach back that far.
    history_.NoteOpen(std::move(fileName_));
    fileName_ = std::move(path);
}
