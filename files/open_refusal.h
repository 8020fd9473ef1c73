#pragma once

#include "message/message.h"

#include <string>
#include <string_view>

// What Open says of a file that is neither a board file nor a puzzle text,
// given both readers' reasons (the board reader's names the file). A file
// named as a puzzle text (.txt, .sdk, .sdm, .ss) was meant as one, so the
// puzzle reason comes first, and the board reason only when the file has
// sections as a board file has. Any other file, a .SUD above all, gives
// the board reason first.
Message NeitherBoardNorPuzzleMessage(const std::string& path, const Message& boardMessage,
                                     const Message& puzzleMessage, std::string_view text);
