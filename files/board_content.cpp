#include "files/board_content.h"

#include "files/board_file_refusal.h"
#include "files/profile_lines.h"
#include "files/square_sections.h"

#include <string_view>

namespace {

constexpr int kSquares = 81;
constexpr int kGeneral = kSquares;  // the section after the squares
constexpr const char* kGeneralName = "GENERAL";

// The keys, by number within their section.
constexpr const char* kSquareKeys[] = {"SELECTED", "GIVEN", "VISIBLE"};
constexpr const char* kGeneralKeys[] = {"MODE", "TIME"};
constexpr int kSelected = 0, kGiven = 1, kVisible = 2;
constexpr int kMode = 0, kTime = 1;
constexpr std::size_t kVisibleLength = 9;

using profile_lines::EqualNoCase;

// Collects the values of one pass over a board file.
class BoardScan : public ProfileScan {
public:
    struct Section {
        bool found = false;
        std::size_t position = 0;
        bool has[3] = {};
        std::string_view value[3];
    };

    int SectionCount() const override { return kSquares + 1; }

    // "DIGIT(b,c)" in any case: digits and punctuation have none.
    int WhichSection(std::string_view name) const override
    {
        if (name.size() == 7)
            return EqualNoCase(name, kGeneralName) ? kGeneral : kUnwanted;
        if (name.size() != 10 || !EqualNoCase(name.substr(0, 6), "DIGIT(") || name[7] != ',' || name[9] != ')')
            return kUnwanted;
        const int box = name[6] - '0';
        const int cell = name[8] - '0';
        if (box < 0 || box > 8 || cell < 0 || cell > 8)
            return kUnwanted;
        return box * 9 + cell;
    }

    // Told apart by length first: one comparison of names per key line.
    int WhichKey(int section, std::string_view name) const override
    {
        int key = kUnwanted;
        const char* const* names = kSquareKeys;
        if (section == kGeneral) {
            names = kGeneralKeys;
            if (name.size() == 4)
                key = (name[0] | 0x20) == 'm' ? kMode : kTime;
        } else if (name.size() == 8) {
            key = kSelected;
        } else if (name.size() == 5) {
            key = kGiven;
        } else if (name.size() == 7) {
            key = kVisible;
        }
        return key != kUnwanted && EqualNoCase(name, names[key]) ? key : kUnwanted;
    }

    void FoundSection(int section, std::size_t position) override
    {
        sections[section].found = true;
        sections[section].position = position;
    }

    void FoundKey(int section, int key, std::string_view value) override
    {
        sections[section].has[key] = true;
        sections[section].value[key] = value;
    }

    Section sections[kSquares + 1];
};

// As ReadInt: the value cut to 127 characters and read as "%d", or the
// fallback when the key is missing or holds no number.
int32_t IntOf(const BoardScan::Section& section, int key, int32_t fallback)
{
    int32_t value = 0;
    if (section.has[key] && ParseLeadingInt(section.value[key].substr(0, kMaxProfileValueLength), value))
        return value;
    return fallback;
}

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
    int found = 0;
    int last = -1;
    for (int square = 0; square < kSquares; ++square) {
        const BoardScan::Section& section = scan.sections[square];
        if (!section.found)
            continue;
        ++found;
        if (last < 0 || section.position > scan.sections[last].position)
            last = square;
    }
    if (found == 0)
        return FileResult::Success();  // another kind of file, or a board of GENERAL alone
    if (found < kSquares)
        return Incomplete(path, KADREL_TEXT("BoardFile", "it holds %1 of the 81 squares of a board").Arg(found));

    const BoardScan::Section& lastSection = scan.sections[last];
    for (int key : {kSelected, kGiven, kVisible}) {
        bool everyOther = true;
        for (int square = 0; square < kSquares && everyOther; ++square)
            everyOther = square == last || scan.sections[square].has[key];
        if (everyOther && !lastSection.has[key])
            //: %1 is a section's name, such as DIGIT(8,8); %2 a key's name, such as VISIBLE
            return Incomplete(path, KADREL_TEXT("BoardFile", "its last square, section %1, has no %2 key, which every "
                                                             "other square has")
                                        .Arg(SectionName(last))
                                        .Arg(kSquareKeys[key]));
    }
    if (!endsWithLineBreak && lastSection.has[kVisible] && lastSection.value[kVisible].size() < kVisibleLength) {
        bool everyOtherWhole = true;
        for (int square = 0; square < kSquares && everyOtherWhole; ++square)
            everyOtherWhole = square == last || !scan.sections[square].has[kVisible] ||
                              scan.sections[square].value[kVisible].size() >= kVisibleLength;
        if (everyOtherWhole)
            //: %1 is a section's name, such as DIGIT(8,8); VISIBLE is the key's name
            return Incomplete(path, KADREL_TEXT("BoardFile", "the file ends in the VISIBLE value of its last square, "
                                                             "section %1, after %2 of its 9 characters")
                                        .Arg(SectionName(last))
                                        .Arg(lastSection.value[kVisible].size()));
    }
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

// The rest of the program indexes candidates by digit and switches on the
// mode, so values outside their ranges are refused here, not carried in.
FileResult Validate(const BoardContent& content, const std::string& path)
{
    if (content.mode < 0 || content.mode > 3)
        return OutOfRange(path, kGeneralName, "MODE", content.mode, 3);
    for (int b = 0; b < 9; ++b)
        for (int c = 0; c < 9; ++c) {
            const Cell& cell = content.boxes[b].cells[c];
            if (cell.selected < 0 || cell.selected > 9)
                return OutOfRange(path, SquareSectionName(b, c), "SELECTED", cell.selected, 9);
            if (cell.given < 0 || cell.given > 1)
                return OutOfRange(path, SquareSectionName(b, c), "GIVEN", cell.given, 1);
        }
    return FileResult::Success();
}

}  // namespace

FileResult ReadBoardContent(ProfileStore& store, bool endsWithLineBreak, const std::string& path,
                            BoardContent& content, bool& holdsNoBoard)
{
    BoardScan scan;
    store.Scan(scan);
    holdsNoBoard = true;
    for (const BoardScan::Section& section : scan.sections)
        holdsNoBoard = holdsNoBoard && !section.found;
    if (holdsNoBoard)
        //: GENERAL and DIGIT are the names of sections in the file
        return FileResult::Failure(
            NotABoardFile(path, KADREL_TEXT("BoardFile", "it has no GENERAL section and no DIGIT section")));
    if (FileResult whole = CheckWhole(scan, endsWithLineBreak, path); !whole.ok)
        return whole;

    const BoardScan::Section& general = scan.sections[kGeneral];
    content.mode = IntOf(general, kMode, 0);
    content.time = static_cast<uint32_t>(IntOf(general, kTime, 0));
    for (int square = 0; square < kSquares; ++square) {
        const BoardScan::Section& section = scan.sections[square];
        Cell& cell = content.boxes[square / 9].cells[square % 9];
        cell.selected = IntOf(section, kSelected, 0);
        cell.given = IntOf(section, kGiven, 0);
        ReadVisibleText(cell, section.has[kVisible] ? section.value[kVisible] : "111111111");
    }
    return Validate(content, path);
}
