#include "files/open_refusal.h"

#include "files/file_result.h"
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

std::string NeitherBoardNorPuzzleMessage(const std::string& path, const std::string& boardMessage,
                                         const std::string& puzzleMessage, std::string_view text)
{
    if (!NamedAsPuzzleText(path))
        return boardMessage + "\n\nIt is not a puzzle text either. " + puzzleMessage;
    std::string message = Quoted(path) + " is not a puzzle text. " + puzzleMessage;
    if (HasBoardLikeSection(text)) {
        const std::string head = Quoted(path) + " is not a board file: ";
        const bool named = boardMessage.compare(0, head.size(), head) == 0;
        message += "\n\nIt is not a board file either" +
                   (named ? ": " + boardMessage.substr(head.size()) : ". " + boardMessage);
    }
    return message;
}
