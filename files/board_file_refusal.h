#pragma once

#include "message/message.h"

#include <string>

// "PATH" is not a board file: the reason. Open may go on to read such a
// file as a puzzle text, and then names the reason again without the path.
Message NotABoardFile(const std::string& path, const Message& reason);

// The reason of a message that NotABoardFile made, or null for any other.
const Message* NotABoardFileReason(const Message& message);
