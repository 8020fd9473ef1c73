#pragma once

#include "logic/cell_set.h"

#include <cstdint>

// The 27 houses a digit appears in once each: rows 0-8 are houses 0-8,
// columns 0-8 are houses 9-17 and boxes 0-8 (row by row) are houses 18-26.
// A house's squares are numbered 0-8 along it: left to right in a row, top
// to bottom in a column, row by row in a box.

constexpr int kHouseCount = 27;

enum class HouseKind {
    Row,
    Column,
    Box
};

constexpr int RowOf(int square)
{
    return square / 9;
}
constexpr int ColumnOf(int square)
{
    return square % 9;
}
constexpr int BoxOf(int square)
{
    return (square / 27) * 3 + (square % 9) / 3;
}

constexpr int RowHouse(int row)
{
    return row;
}
constexpr int ColumnHouse(int column)
{
    return 9 + column;
}
constexpr int BoxHouse(int box)
{
    return 18 + box;
}

constexpr HouseKind KindOfHouse(int house)
{
    return house < 9 ? HouseKind::Row : house < 18 ? HouseKind::Column : HouseKind::Box;
}
// The row, column or box number of a house, 0-8.
constexpr int IndexInKind(int house)
{
    return house % 9;
}

struct HouseTables {
    uint8_t squares[kHouseCount][9];  // each house's squares, in its own order
    uint8_t housesOf[81][3];  // each square's row, column and box
    CellSet members[kHouseCount];
    CellSet peers[81];  // the 20 other squares of its houses
};

constexpr HouseTables MakeHouseTables()
{
    HouseTables t{};
    for (int square = 0; square < 81; ++square) {
        const int row = RowOf(square), column = ColumnOf(square), box = BoxOf(square);
        t.housesOf[square][0] = static_cast<uint8_t>(RowHouse(row));
        t.housesOf[square][1] = static_cast<uint8_t>(ColumnHouse(column));
        t.housesOf[square][2] = static_cast<uint8_t>(BoxHouse(box));
        t.squares[RowHouse(row)][column] = static_cast<uint8_t>(square);
        t.squares[ColumnHouse(column)][row] = static_cast<uint8_t>(square);
        t.squares[BoxHouse(box)][(row % 3) * 3 + column % 3] = static_cast<uint8_t>(square);
    }
    for (int house = 0; house < kHouseCount; ++house)
        for (const uint8_t square : t.squares[house])
            t.members[house].Add(square);
    for (int square = 0; square < 81; ++square) {
        for (const uint8_t house : t.housesOf[square])
            t.peers[square] |= t.members[house];
        t.peers[square].Remove(square);
    }
    return t;
}

inline constexpr HouseTables kHouses = MakeHouseTables();

constexpr bool SeesEachOther(int a, int b)
{
    return kHouses.peers[a].Has(b);
}
