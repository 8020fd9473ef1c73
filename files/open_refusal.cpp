#include "files/open_refusal.h"

#include "files/board_file_refusal.h"
#include "files/text_decoding.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

std::string Lowercase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool NamedAsPuzzleText(const std::string& path)
{
    const std::string extension = Lowercase(std::filesystem::path(path).extension().string());
    return extension == ".txt" || extension == ".sdk" || extension == ".sdm" || extension == ".ss";
}

// A line "[NAME]" other than a puzzle format's own sections: the file may
// have been meant as a board file, so the board reader's word helps.
bool HasBoardLikeSection(std::string_view text)
{
    LineSplitter lines(text);
    for (std::string_view line; lines.Next(line);) {
        line = TrimSpaces(line);
        if (line.size() < 3 || line.front() != '[' || line.back() != ']')
            continue;
        const std::string name = Lowercase(std::string(line.substr(1, line.size() - 2)));
        if (name != "puzzle" && name != "state")
            return true;
    }
    return false;
}

}  // namespace

Message NeitherBoardNorPuzzleMessage(const std::string& path, const Message& boardMessage,
                                     const Message& puzzleMessage, std::string_view text)
{
    //: %1 says why the file is no board file, %2 why it holds no puzzle
    if (!NamedAsPuzzleText(path))
        return KADREL_TEXT("OpenRefusal", "%1\n\nIt is not a puzzle text either. %2").Arg(boardMessage).Arg(puzzleMessage);
    //: %1 is the file's path, %2 why it holds no puzzle
    Message message = KADREL_TEXT("OpenRefusal", "\"%1\" is not a puzzle text. %2").Arg(path).Arg(puzzleMessage);
    if (!HasBoardLikeSection(text))
        return message;
    //: %1 says why the file holds no puzzle (a whole sentence), %2 why it is no board file
    if (const Message* reason = NotABoardFileReason(boardMessage))
        return KADREL_TEXT("OpenRefusal", "%1\n\nIt is not a board file either: %2.").Arg(message).Arg(*reason);
    //: %1 says why the file holds no puzzle, %2 why it is no board file (both whole sentences)
    return KADREL_TEXT("OpenRefusal", "%1\n\nIt is not a board file either. %2").Arg(message).Arg(boardMessage);
}
