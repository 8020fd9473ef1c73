#include "files/square_sections.h"

// Box and cell are 0-8, one digit each.
std::string SquareSectionName(int box, int cell)
{
    std::string name = "DIGIT(b,c)";
    name[6] = static_cast<char>('0' + box);
    name[8] = static_cast<char>('0' + cell);
    return name;
}

std::string VisibleText(const Cell& cell)
{
    std::string text(9, '0');
    for (int k = 0; k < 9; ++k)
        if (cell.visible[k] != 0)
            text[k] = '1';
    return text;
}

void ReadVisibleText(Cell& cell, std::string_view text)
{
    for (std::size_t k = 0; k < 9; ++k)
        cell.visible[k] = (k < text.size() && text[k] == '1') ? 1 : 0;
}

void WriteTo(const Cell& cell, ProfileStore& store, int box, int cellIndex)
{
    const std::string section = SquareSectionName(box, cellIndex);
    store.WriteInt(section, "SELECTED", cell.selected);
    store.WriteInt(section, "GIVEN", cell.given);
    store.WriteString(section, "VISIBLE", VisibleText(cell));
}

void WriteTo(const Box& box, ProfileStore& store, int boxIndex)
{
    for (int c = 0; c < 9; ++c)
        WriteTo(box.cells[c], store, boxIndex, c);
}
