#include "files/board_file.h"

#include "files/board_content.h"
#include "files/bounded_file_reader.h"
#include "files/square_sections.h"

namespace {

// About the size of a board file: 82 sections and 245 keys.
constexpr std::size_t kBoardFileBytes = 4608;

}  // namespace

FileResult SaveToFile(Board& board, const std::string& path)
{
    return SaveToFile(board, path, WriteFaultHook());
}

// A board's section and key names are fixed and its values are numbers and
// runs of '0' and '1', so each entry reads back as written and none can be
// refused: the text is the one a profile store writes into an empty file,
// made without finding a section or checking an entry per key.
FileResult SaveToBytes(const Board& board, const std::string&, std::string& bytes)
{
    bytes.clear();
    bytes.reserve(kBoardFileBytes);
    bytes.append("[GENERAL]\r\nMODE=");
    AppendNumber(bytes, static_cast<int32_t>(board.GetMode()));
    bytes.append("\r\nTIME=");
    AppendNumber(bytes, static_cast<int32_t>(board.GetTime()));  // as the signed 32 bits
    bytes.append("\r\n");
    for (int b = 0; b < 9; ++b)
        for (int c = 0; c < 9; ++c)
            AppendSquareSection(bytes, b, c, board.GetCell(b, c));
    return FileResult::Success();
}

FileResult SaveToFile(Board& board, const std::string& path, const WriteFaultHook& fault)
{
    std::string bytes;
    FileResult result = SaveToBytes(board, path, bytes);
    if (result.ok)
        result = WriteFileAtomically(path, bytes, fault);
    if (result.ok) {
        board.SetModified(false);
        board.SetFileName(path);
    }
    return result;
}

FileResult LoadFromFile(Board& board, const std::string& path)
{
    bool holdsNoBoard = false;
    return LoadFromFile(board, path, holdsNoBoard);
}

FileResult LoadFromFile(Board& board, const std::string& path, bool& holdsNoBoard)
{
    holdsNoBoard = false;
    std::string bytes;
    bool missing = false;
    if (FileResult read = ReadBoundedFile(path, bytes, missing); !read.ok)
        return read;
    return LoadFromBytes(board, bytes, path, holdsNoBoard);
}

FileResult LoadFromBytes(Board& board, std::string_view bytes, const std::string& path)
{
    bool holdsNoBoard = false;
    return LoadFromBytes(board, bytes, path, holdsNoBoard);
}

FileResult LoadFromBytes(Board& board, std::string_view bytes, const std::string& path, bool& holdsNoBoard)
{
    holdsNoBoard = false;
    if (bytes.size() > kMaxProfileFileBytes)
        return RefuseLargerThan(path, kMaxProfileFileBytes);
    BoardContent content;
    if (FileResult read = ReadBoardContent(bytes, path, content, holdsNoBoard); !read.ok)
        return read;

    board.StoreMode(static_cast<BoardMode>(content.mode));
    board.SetTime(content.time);
    const Cell* read = content.squares.data();
    for (int b = 0; b < 9; ++b)
        for (int c = 0; c < 9; ++c, ++read) {
            Cell& cell = board.GetCell(b, c);
            cell.selected = read->selected;
            cell.given = read->given;
            cell.visible = read->visible;
        }
    board.SetModified(false);
    return FileResult::Success();
}
