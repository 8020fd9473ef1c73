#include "game/recovery.h"

#include "game/game_state.h"
#include "game/shell.h"
#include "board/board.h"
#include "files/file_result.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// While the clock runs, its time alone is written once a second.
constexpr uint32_t kClockStepMs = 1000;

Message UnreadableReason(RecoveryCopyReading::Outcome outcome)
{
    switch (outcome) {
    case RecoveryCopyReading::Outcome::CutOff:
        return KADREL_TEXT("Recovery", "it was cut off");
    case RecoveryCopyReading::Outcome::Newer:
        return KADREL_TEXT("Recovery", "it was written by a newer version of Kadrel");
    default:
        return KADREL_TEXT("Recovery", "it is damaged");
    }
}

}  // namespace

Recovery::Recovery(Board& board, GameState& game, Shell& shell, std::string folder)
    : board_(board), game_(game), shell_(shell), folder_(folder), writer_(std::move(folder))
{
}

void Recovery::OfferLeftCopies()
{
    std::vector<LeftRecoveryCopy> copies = FindLeftRecoveryCopies(folder_);
    for (LeftRecoveryCopy& copy : copies) {
        std::string bytes;
        RecoveryCopyReading reading;  // damaged unless read
        if (copy.Read(bytes).ok)
            reading = ReadRecoveryCopy(bytes);
        if (reading.outcome != RecoveryCopyReading::Outcome::Read) {
            RefuseUnreadable(copy, reading.outcome);
            continue;
        }
        const Shell::RestoreAnswer answer = shell_.AskRestoreBoard();
        if (ended_)
            return;  // ending while asked: every copy stays for the next start
        if (answer == Shell::RestoreAnswer::Later)
            return;
        if (answer == Shell::RestoreAnswer::No) {
            copy.Remove();
            continue;
        }
        Restore(reading.image);
        // The board is this Kadrel's now. Its old copy goes only once the
        // new one is on disk, so a crash in between still leaves one.
        writer_.Finish();
        Sync(1, true);
        if (!disabled_)
            copy.Remove();
        return;
    }
}

void Recovery::RefuseUnreadable(LeftRecoveryCopy& copy, RecoveryCopyReading::Outcome outcome)
{
    const std::string path = copy.Path();
    const std::string aside = copy.MoveAside();
    //: The title of a message about a recovery copy that could not be restored
    const Message caption = KADREL_TEXT("Recovery", "Restore");
    if (aside.empty()) {
        //: %1 is the copy's path, %2 the reason, such as "it is damaged"
        shell_.ShowError(KADREL_TEXT("Recovery", "The recovery copy \"%1\" cannot be restored: %2.")
                             .Arg(path)
                             .Arg(UnreadableReason(outcome)),
                         caption);
        return;
    }
    //: %1 is the copy's path, %2 the reason, such as "it is damaged", %3 the path it was moved to
    shell_.ShowError(KADREL_TEXT("Recovery", "The recovery copy \"%1\" cannot be restored: %2; it was moved aside "
                                             "to \"%3\".")
                         .Arg(path)
                         .Arg(UnreadableReason(outcome))
                         .Arg(aside),
                     caption);
}

// A board that was Playing comes back Paused: the clock must not run for
// the time nobody was there, and the player goes on with Play.
void Recovery::Restore(const BoardImage& image)
{
    board_.Restore(image);
    const bool wasPlaying = board_.GetMode() == BoardMode::Playing;
    if (wasPlaying)
        board_.StoreMode(BoardMode::Paused);
    game_.SwitchMode(board_.GetMode());
    if (wasPlaying)
        game_.KeepHistoryAtNextPlay();
    shell_.RepaintWindow();
    Sync(1, true);
}

void Recovery::OnBoardMaybeChanged()
{
    Sync(kClockStepMs, true);
}

void Recovery::Sync(uint32_t timeStepMs, bool report)
{
    if (ended_ || disabled_)
        return;
    if (std::optional<Message> failure = writer_.TakeFailure()) {
        // Set first: the message's own event loop may bring us back here.
        disabled_ = true;
        if (report)
            //: %1 is the reason, such as "cannot write in "/home/ann/.local/state/kadrel": the disk is full"
            shell_.ShowError(KADREL_TEXT("Recovery", "Kadrel cannot keep a recovery copy of this board: %1. The board "
                                                     "works as before; save it to keep your changes.")
                                 .Arg(*failure),
                             KADREL_TEXT("Recovery", "Recovery Copy"));
        return;
    }
    if (!board_.IsModified()) {
        if (copyAsked_) {
            writer_.Remove();
            copyAsked_ = false;
            encoder_.Forget();
        }
        return;
    }
    if (!encoder_.Update(board_, timeStepMs) && copyAsked_)
        return;
    writer_.Write(encoder_.Body());
    copyAsked_ = true;
}

void Recovery::KeepForNextStart()
{
    if (ended_)
        return;
    Sync(1, false);  // the exact time, and no message box on the way out
    writer_.Finish();
    ended_ = true;
}

void Recovery::OnNormalEnd()
{
    if (ended_)
        return;
    ended_ = true;
    writer_.Release();
    writer_.Finish();
}
