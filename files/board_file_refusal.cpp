#include "files/board_file_refusal.h"

namespace {

Message NotABoardFilePattern()
{
    //: %1 is the file's path, %2 the reason, such as "it is larger than 1 MiB"
    return KADREL_TEXT("BoardFile", "\"%1\" is not a board file: %2.");
}

}  // namespace

Message NotABoardFile(const std::string& path, const Message& reason)
{
    return NotABoardFilePattern().Arg(path).Arg(reason);
}

const Message* NotABoardFileReason(const Message& message)
{
    return message.SameSource(NotABoardFilePattern()) ? message.MessageArgument(1) : nullptr;
}
