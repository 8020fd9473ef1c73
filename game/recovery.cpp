#include "game/recovery.h"

#include "game/game_state.h"
#include "game/shell.h"
#include "board/board.h"
#include "files/file_result.h"

#include <optional>
#include <vector>

namespace {

// While the clock runs, its time alone is written once a second.
constexpr uint32_t kClockStepMs = 1000;

const char* UnreadableReason(RecoveryCopyReading::Outcome outcome)
{
    switch (outcome) {
    case RecoveryCopyReading::Outcome::CutOff:
        return "it was cut off";
    case RecoveryCopyReading::Outcome::Newer:
        return "it was written by a newer version of Kadrel";
    default:
        return "it is damaged";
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
    shell_.ShowError("The recovery copy " + Quoted(path) + " cannot be restored: " + UnreadableReason(outcome) +
                         (aside.empty() ? "." : "; it was moved aside to " + Quoted(aside) + "."),
                     "Restore");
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
    if (std::optional<std::string> failure = writer_.TakeFailure()) {
        // Set first: the message's own event loop may bring us back here.
        disabled_ = true;
        if (report)
            shell_.ShowError("Kadrel cannot keep a recovery copy of this board: " + *failure +
                                 ". The board works as before; save it to keep your changes.",
                             "Recovery Copy");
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
