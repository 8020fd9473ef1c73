#include "files/board_content.h"

#include "files/board_file_refusal.h"
#include "files/profile_lines.h"
#include "files/profile_scan.h"
#include "files/profile_store.h"
#include "files/square_sections.h"

#include <string_view>

namespace {

constexpr int kSquares = 81;
constexpr int kGeneral = kSquares;  // the section after the squares
constexpr const char* kGeneralName = "GENERAL";

// The keys, by number within their section.
constexpr int kSelected = 0, kGiven = 1, kVisible = 2;
constexpr int kMode = 0, kTime = 1;
constexpr std::size_t kVisibleLength = 9;

constexpr profile_lines::Word kGeneralWord("general");
constexpr profile_lines::Word kDigitWord("digit(");
constexpr profile_lines::Word kSelectedWord("selected");
constexpr profile_lines::Word kGivenWord("given");
constexpr profile_lines::Word kVisibleWord("visible");
constexpr profile_lines::Word kModeWord("mode");
constexpr profile_lines::Word kTimeWord("time");

// '0'-'8' as their numbers, every other character as kNoIndex: a box or
// cell index in a section name.
struct IndexTable {
    static constexpr unsigned char kNoIndex = 0x80;
    unsigned char of[256] = {};
    constexpr IndexTable()
    {
        for (int ch = 0; ch < 256; ++ch)
            of[ch] = (ch >= '0' && ch <= '8') ? static_cast<unsigned char>(ch - '0') : kNoIndex;
    }
};
constexpr IndexTable kIndex{};

// The value as ReadInt reads it: cut to 127 characters and read as "%d",
// or the fallback when it holds no number.
int32_t IntOf(std::string_view value, int32_t fallback)
{
    if (value.size() > kMaxProfileValueLength)
        value = std::string_view(value.data(), kMaxProfileValueLength);
    int32_t number = 0;
    return ParseLeadingInt(value, number) ? number : fallback;
}

// Reads a board file's values into the content as they are found, in one
// pass, and counts as it goes what tells a whole file from one cut short.
// The content starts with what a missing key gives.
class BoardScan final : public ProfileScan {
public:
    // The keys a square section holds.
    struct Square {
        bool selected = false, given = false, visible = false;
        std::size_t visibleLength = 0;
    };

    explicit BoardScan(BoardContent& content) : content_(content) {}

    int SectionCount() const override { return kSquares + 1; }

    // "GENERAL" or "DIGIT(b,c)" in any case: digits and punctuation have none.
    int WhichSection(std::string_view name) const override
    {
        if (kGeneralWord.Is(name))
            return kGeneral;
        if (name.size() != 10 || !kDigitWord.Is(std::string_view(name.data(), 6)) || name[7] != ',' ||
            name[9] != ')')
            return kUnwanted;
        const unsigned box = kIndex.of[static_cast<unsigned char>(name[6])];
        const unsigned cell = kIndex.of[static_cast<unsigned char>(name[8])];
        if (((box | cell) & IndexTable::kNoIndex) != 0)
            return kUnwanted;
        return static_cast<int>(box * 9 + cell);
    }

    int WhichKey(int section, std::string_view name) const override
    {
        if (section == kGeneral)
            return kModeWord.Is(name) ? kMode : kTimeWord.Is(name) ? kTime : kUnwanted;
        return kSelectedWord.Is(name) ? kSelected
               : kGivenWord.Is(name)  ? kGiven
               : kVisibleWord.Is(name) ? kVisible
                                       : kUnwanted;
    }

    // Sections are found in the order of their headers, so the last square
    // found is the last in the file.
    void FoundSection(int section, std::size_t) override
    {
        found = true;
        if (section == kGeneral)
            return;
        ++squares;
        lastSquare = section;
        cell_ = &content_.squares[static_cast<std::size_t>(section)];
        keys_ = &squareKeys[section];
    }

    void FoundKey(int section, int key, std::string_view value) override
    {
        if (section == kGeneral) {
            if (key == kMode)
                content_.mode = IntOf(value, 0);
            else
                content_.time = static_cast<uint32_t>(IntOf(value, 0));
            return;
        }
        // A section's keys follow its header, so the square is the one
        // found last.
        Cell& cell = *cell_;
        Square& square = *keys_;
        switch (key) {
        case kSelected:
            cell.selected = IntOf(value, 0);
            square.selected = true;
            ++withSelected;
            break;
        case kGiven:
            cell.given = IntOf(value, 0);
            square.given = true;
            ++withGiven;
            break;
        default:
            ReadVisibleText(cell, value);
            square.visible = true;
            square.visibleLength = value.size();
            ++withVisible;
            if (value.size() < kVisibleLength)
                ++shortVisible;
            break;
        }
    }

    bool found = false;  // any of a board's sections
    int squares = 0;     // square sections found
    int lastSquare = -1;
    Square squareKeys[kSquares];
    // How many square sections hold each key, and a VISIBLE value cut short.
    int withSelected = 0, withGiven = 0, withVisible = 0, shortVisible = 0;

private:
    BoardContent& content_;
    Cell* cell_ = nullptr;  // of the square section whose keys come now
    Square* keys_ = nullptr;
};

std::string SectionName(int square)
{
    return SquareSectionName(square / 9, square % 9);
}

FileResult Incomplete(const std::string& path, const Message& what)
{
    //: %1 is the file's path, %2 what is missing, such as "it holds 40 of the 81 squares of a board"
    return FileResult::Failure(KADREL_TEXT("BoardFile", "\"%1\" is incomplete: %2. It was probably cut short, by a "
                                                        "copy or download that stopped or by a full disk.")
                                   .Arg(path)
                                   .Arg(what));
}

// A file cut short keeps its first sections whole and loses the rest: some
// square sections missing, or the last one without the keys every other
// square has, or ended in the middle of its VISIBLE value.
FileResult CheckWhole(const BoardScan& scan, bool endsWithLineBreak, const std::string& path)
{
    if (scan.squares == 0)
        return FileResult::Success();  // another kind of file, or a board of GENERAL alone
    if (scan.squares < kSquares)
        //: %1 is how many squares the board file holds
        return Incomplete(path, KADREL_TEXT("BoardFile", "it holds %1 of the 81 squares of a board").Arg(scan.squares));

    const int last = scan.lastSquare;
    const BoardScan::Square& lastKeys = scan.squareKeys[last];
    const struct {
        const char* name;
        bool lastHas;
        int squaresWith;
    } keys[] = {{"SELECTED", lastKeys.selected, scan.withSelected},
                {"GIVEN", lastKeys.given, scan.withGiven},
                {"VISIBLE", lastKeys.visible, scan.withVisible}};
    for (const auto& key : keys)
        if (!key.lastHas && key.squaresWith == kSquares - 1)
            //: %1 is a section's name, such as DIGIT(8,8); %2 a key's name, such as VISIBLE
            return Incomplete(path, KADREL_TEXT("BoardFile", "its last square, section %1, has no %2 key, which every "
                                                             "other square has")
                                        .Arg(SectionName(last))
                                        .Arg(key.name));
    // The last square's short value is the only one.
    if (!endsWithLineBreak && lastKeys.visible && lastKeys.visibleLength < kVisibleLength && scan.shortVisible == 1)
        //: %1 is a section's name, such as DIGIT(8,8); %2 how many characters there are; VISIBLE is the key's name
        return Incomplete(path, KADREL_TEXT("BoardFile", "the file ends in the VISIBLE value of its last square, "
                                                         "section %1, after %2 of its 9 characters")
                                    .Arg(SectionName(last))
                                    .Arg(lastKeys.visibleLength));
    return FileResult::Success();
}

FileResult OutOfRange(const std::string& path, const std::string& section, const char* key, int32_t value,
                      int highest)
{
    //: %1 is a section's name, %2 a key's name, %3 its value, %4 the highest it may be
    return FileResult::Failure(NotABoardFile(
        path, KADREL_TEXT("BoardFile", "section %1, key %2 has the value %3, which is outside 0 to %4")
                  .Arg(section)
                  .Arg(key)
                  .Arg(value)
                  .Arg(highest)));
}

bool Outside(int32_t value, uint32_t highest)
{
    return static_cast<uint32_t>(value) > highest;  // negative values wrap past it
}

// The rest of the program indexes candidates by digit and switches on the
// mode, so values outside their ranges are refused here, not carried in.
FileResult Validate(const BoardContent& content, const std::string& path)
{
    if (Outside(content.mode, 3))
        return OutOfRange(path, kGeneralName, "MODE", content.mode, 3);
    for (int square = 0; square < kSquares; ++square) {
        const Cell& cell = content.squares[static_cast<std::size_t>(square)];
        if (Outside(cell.selected, 9))
            return OutOfRange(path, SectionName(square), "SELECTED", cell.selected, 9);
        if (Outside(cell.given, 1))
            return OutOfRange(path, SectionName(square), "GIVEN", cell.given, 1);
    }
    return FileResult::Success();
}

}  // namespace

FileResult ReadBoardContent(std::string_view text, const std::string& path, BoardContent& content,
                            bool& holdsNoBoard)
{
    BoardScan scan(content);
    ScanProfileAs(text, scan);
    holdsNoBoard = !scan.found;
    if (holdsNoBoard)
        //: GENERAL and DIGIT are the names of sections in the file
        return FileResult::Failure(
            NotABoardFile(path, KADREL_TEXT("BoardFile", "it has no GENERAL section and no DIGIT section")));
    const bool endsWithLineBreak = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    if (FileResult whole = CheckWhole(scan, endsWithLineBreak, path); !whole.ok)
        return whole;
    return Validate(content, path);
}
