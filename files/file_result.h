#pragma once

#include "message/message.h"

#include <utility>

// The outcome of a file operation: success, or a message for the user that
// names the file and says in plain words what went wrong.
struct FileResult {
    bool ok = true;
    Message message;

    static FileResult Success() { return {}; }
    static FileResult Failure(Message message) { return {false, std::move(message)}; }
};
