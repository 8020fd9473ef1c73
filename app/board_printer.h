#pragma once

#include <QRect>
#include <QString>

class Board;
class QPrinter;
class QWidget;

// Printing the board: one page, the grid painted in print mode as large as
// the printable area allows in whole units of 27 device pixels. The page is
// drawn by a painter of its own, so the window's layout is never disturbed;
// the board's hover highlight is left off, and a paused board prints its
// pause marks, never its digits.

// Shows the print dialog (where Print to File gives a PDF) and prints the
// board on OK. A page that cannot be printed, or that a printer's queue
// did not take, is reported in a message box.
void PrintBoardWithDialog(const Board& board, QWidget* parent);

// Prints the board on one page of a printer that is set up already, without
// a dialog. Returns false when the printer could not start, for instance
// because its output file cannot be written.
bool PrintBoard(const Board& board, QPrinter& printer);

// Where the grid goes, in the painter's coordinates, whose origin is the
// printable area's top left corner. Both rectangles are in device pixels
// relative to the paper. The grid is a square of a multiple of 27 pixels
// that keeps the overhang of its outer borders inside the printable area;
// it is centred on the paper where it can be, else kept within the
// printable area.
QRect BoardPageRect(const QRect& paper, const QRect& printable, int borderOverhang);
