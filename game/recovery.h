#pragma once

#include "files/recovery_copy.h"
#include "files/recovery_folder.h"
#include "files/recovery_writer.h"

#include <cstdint>
#include <functional>
#include <string>

class Board;
class GameState;
class Shell;

// Never lose a solve. While the board has changes that were not saved, a
// copy of it with its undo history is kept in the recovery folder, written
// after each change and, while the clock runs, once a second; it goes when
// the board is saved, when a new or opened board has no changes, and at a
// normal end. A Kadrel that was killed or crashed leaves its last copy,
// and the next start offers the board back.
//
// The copy is made on this thread (it is small, and only what changed is
// encoded again) and written on the writer's, so a slow disk never holds
// up the board. Nothing here ever writes the player's own files.
class Recovery {
public:
    // folder: where the copies live (RecoveryFolderPath()).
    Recovery(Board& board, GameState& game, Shell& shell, std::string folder);

    // Called on the writer's thread after a write failed; the owner then
    // calls OnBoardMaybeChanged on its own thread, which says so once.
    void SetFailureWake(std::function<void()> wake) { writer_.SetFailureWake(std::move(wake)); }

    // At start-up, before a file named on the command line opens: offers
    // the boards of Kadrels that ended abnormally, newest first, one at a
    // time. Yes puts the board back (Playing comes back Paused) and leaves
    // the older copies for the next start; No removes the copy and offers
    // the next; closing the question leaves them all for the next start. A
    // copy that cannot be read is moved aside with a message.
    void OfferLeftCopies();

    // After anything that may have changed the board: writes the copy, or
    // removes it once the board has no unsaved changes. Cheap when nothing
    // changed.
    void OnBoardMaybeChanged();

    // The program is ending without its save prompt (a signal, or the
    // desktop session ending): the copy is brought up to date now and kept
    // for the next start. Nothing changes it after this.
    void KeepForNextStart();

    // A normal end: the copy and its lock go.
    void OnNormalEnd();

    // Waits until the copy on disk is what the last change asked for.
    void Finish() { writer_.Finish(); }

private:
    void Sync(uint32_t timeStepMs, bool report);
    void Restore(const BoardImage& image);
    void RefuseUnreadable(LeftRecoveryCopy& copy, RecoveryCopyReading::Outcome outcome);

    Board& board_;
    GameState& game_;
    Shell& shell_;
    std::string folder_;
    RecoveryCopyEncoder encoder_;
    RecoveryWriter writer_;
    bool copyAsked_ = false;  // a write was asked for since the last removal
    bool disabled_ = false;   // a write failed: no more this run
    bool ended_ = false;
};
