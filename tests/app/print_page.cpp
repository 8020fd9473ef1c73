// Prints the half-solved board to a PDF, as the Print command does, in a
// process of its own, so that a test can print at another screen scale and
// in another theme: print_page OUT.pdf [dark]

#include "app/board_printer.h"
#include "board/board.h"
#include "tests/app/dark_look.h"
#include "tests/view/sample_boards.h"

#include <QApplication>
#include <QPalette>
#include <QPrinter>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUT.pdf [dark]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    if (argc == 3 && std::strcmp(argv[2], "dark") == 0) {
        QApplication::setPalette(FusionDarkPalette());
    }
    Board board;
    MakeHalfSolvedBoard(board);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(300);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[1]));
    return PrintBoard(board, printer) ? 0 : 1;
}
