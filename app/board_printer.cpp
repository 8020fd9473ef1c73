#include "app/board_printer.h"

#include "app/cups_print_queues.h"
#include "app/print_with_dialog.h"
#include "board/board.h"
#include "view/board_painter.h"
#include "view/qt_canvas.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

namespace {

// A start that centres a length on the paper, moved as little as needed to
// stay within [low, high - length].
int CentredWithin(int paperLength, int length, int low, int high)
{
    const int centred = (paperLength - length) / 2;
    return std::max(low, std::min(centred, high - length));
}

int ScreenDpiY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
}

}  // namespace

QRect BoardPageRect(const QRect& paper, const QRect& printable, int borderOverhang)
{
    const int room = std::min(printable.width(), printable.height()) - 2 * borderOverhang;
    const int side = std::max(0, room / 27 * 27);
    const int left = CentredWithin(paper.width(), side, printable.left() + borderOverhang,
                                   printable.right() + 1 - borderOverhang);
    const int top = CentredWithin(paper.height(), side, printable.top() + borderOverhang,
                                  printable.bottom() + 1 - borderOverhang);
    return QRect(left - printable.left(), top - printable.top(), side, side);
}

bool PrintBoard(const Board& board, QPrinter& printer)
{
    // The page shows the squares and the mode, not where the mouse happens to be.
    Board page;
    page.CopyFrom(board);

    const int dpiY = printer.resolution();
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect printable = printer.pageRect(QPrinter::DevicePixel).toRect();
    const int overhang = (BoardPainter::BorderWidth(dpiY, true) + 1) / 2;
    const QRect grid = BoardPageRect(paper, printable, overhang);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    QtCanvas canvas(painter, dpiY, ScreenDpiY());
    BoardPainter(page).Paint(canvas, grid.left(), grid.top(), grid.width(), grid.height(), true);
    return painter.end();
}

void PrintBoardWithDialog(const Board& board, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // The job's name in the printer's queue: the board's file, if it has one.
    const QString file = QFileInfo(QString::fromStdString(board.GetFileName())).completeBaseName();
    //: The print job's name of a board without a file
    printer.setDocName(file.isEmpty() ? QCoreApplication::translate("BoardPrinter", "Kadrel board") : file);
    CupsPrintQueues queues;
    PrintWithDialog(
        printer, parent, queues, [&board](QPrinter& device) { return PrintBoard(board, device); },
        //: %1 is the printer's name, or the file printed to
        QCoreApplication::translate("BoardPrinter", "The board could not be printed to %1."));
}
