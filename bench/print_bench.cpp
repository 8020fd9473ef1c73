#include "app/board_printer.h"
#include "bench/qt_bench_application.h"
#include "board/board.h"
#include "tests/view/sample_boards.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One page of the half-solved board printed to a PDF file at the given
// resolution: fitting, painting, and writing the file with its fonts. 1200
// dpi is what Print to File in the print dialog gives. The first print of
// the process loads fonts and is left out.
void BM_PrintBoardPdf(benchmark::State& state)
{
    EnsureQtApplication();
    Board board;
    MakeHalfSolvedBoard(board);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("board.pdf"));
    auto print = [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(static_cast<int>(state.range(0)));
        printer.setOutputFileName(path);
        if (!PrintBoard(board, printer))
            state.SkipWithError("the PDF could not be written");
    };
    print();
    for (auto _ : state)
        print();
}
BENCHMARK(BM_PrintBoardPdf)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

}  // namespace
