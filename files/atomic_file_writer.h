#pragma once

#include "files/file_result.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The steps of an atomic write, in the order they run.
enum class WriteStep {
    CreateTemporary,  // a new file beside the target, created exclusively
    KeepOwnership,    // the target's permissions (and owner, where allowed)
    Write,            // the bytes
    Flush,            // to the disk
    Close,
    Rename,           // over the target
};
constexpr int kWriteStepCount = 6;

const char* WriteStepName(WriteStep step);

// A seam for tests: called before each step; returning a system error number
// makes that step fail with it, as if the system had refused. 0 lets it run.
using WriteFaultHook = std::function<int(WriteStep)>;

// The temporary file stands beside the target, named after it, so a user
// who finds one left by a crash knows what it is: ".NAME.XXXXXX.tmp", with
// six random letters or digits. A name too long for that is shortened (at
// a character's start) so the whole still fits in the folder.
constexpr std::size_t kTemporaryRandomLength = 6;
std::string TemporaryNameStem(const std::string& name, std::size_t nameMax);

// Replaces the file at path with bytes so that it ends up either wholly old
// or wholly new: the bytes go to a temporary file in the same folder, are
// flushed to disk, and the temporary is renamed over the target. A symbolic
// link is followed and stays a link; a replaced file keeps its permissions.
// A file the user may not write, or that has no write permission for
// anyone, is refused as read-only, even for root. On failure the old file
// is untouched, no temporary is left behind, and the message names path
// and reason.
FileResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                               const WriteFaultHook& fault = {});

// "Cannot save "PATH": the reason.", as every refused save says it, and the
// reason of such a message, or null for any other.
Message CannotSave(const std::string& path, const Message& reason);
const Message* CannotSaveReason(const Message& message);
