#include "app/puzzle_chooser.h"
#include "app/puzzle_printer.h"
#include "bench/bench_folder.h"
#include "bench/qt_bench_application.h"
#include "board/board.h"
#include "files/board_or_puzzle_file.h"
#include "files/puzzle_text.h"
#include "logic/generator.h"

#include <QAbstractItemModel>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <malloc.h>

namespace {

// Memory in use from the heap, in MB: what the open holds, whether or not
// the pages came back from earlier frees.
double HeapMb()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

// A collection as forums share them: a puzzle a line, a comment after some.
// 200 made puzzles of every level, over and over.
std::string WriteCollection(const BenchFolder& folder, int lines)
{
    std::string puzzles[200];
    for (int k = 0; k < 200; ++k)
        puzzles[k] = WritePuzzleText(GeneratePuzzle(static_cast<Level>(k % kLevelCount), 1000 + k));
    std::string text;
    for (int k = 0; k < lines; ++k)
        text += puzzles[k % 200] + (k % 3 == 0 ? " #" + std::to_string(k + 1) + " from the forum\n" : "\n");
    const std::string path = folder.Path("collection.sdm");
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The rows a chooser shows first: every column of its first 25.
int ReadFirstRows(const PuzzleChooser& chooser)
{
    const QAbstractItemModel& rows = *chooser.Table()->model();
    int read = 0;
    for (int row = 0; row < 25 && row < rows.rowCount(); ++row)
        for (int column = 0; column < rows.columnCount(); ++column)
            read += rows.index(row, column).data().isValid() ? 1 : 0;
    return read;
}

// Open of a collection of N lines up to the chooser's first rows: the file
// read whole, its first puzzle checked, the first batch of puzzles found,
// the chooser made and its first rows read. The rest is found and rated
// later, while the chooser waits for the user. The counters give the heap
// the open holds at its first rows, and with every puzzle found.
void BM_OpenCollection(benchmark::State& state)
{
    EnsureQtApplication();
    BenchFolder folder;
    if (!folder.Ok())
        return state.SkipWithError("no temporary folder");
    const std::string path = WriteCollection(folder, static_cast<int>(state.range(0)));

    const auto open = [&path] {
        Board board;
        OpenedFile opened = OpenBoardOrPuzzle(board, path);
        return opened.collection;
    };
    {
        const double before = HeapMb();
        const std::shared_ptr<PuzzleCollection> collection = open();
        if (!collection)
            return state.SkipWithError("the collection did not open as one");
        PuzzleChooser chooser(*collection, QStringLiteral("collection.sdm"), PuzzleChoiceStart{});
        ReadFirstRows(chooser);
        state.counters["first_rows_MB"] = HeapMb() - before;
        collection->Count();
        state.counters["all_found_MB"] = HeapMb() - before;
        state.counters["puzzles"] = static_cast<double>(collection->Known());
    }
    for (auto _ : state) {
        const std::shared_ptr<PuzzleCollection> collection = open();
        PuzzleChooser chooser(*collection, QStringLiteral("collection.sdm"), PuzzleChoiceStart{});
        benchmark::DoNotOptimize(ReadFirstRows(chooser));
    }
}
BENCHMARK(BM_OpenCollection)->Arg(50000)->Unit(benchmark::kMillisecond);

// A page of six new Expert puzzles printed to a PDF at 1200 dpi, as Print
// to File gives it: the puzzles made (each time with new seeds), their
// solutions found, the page laid out, painted and written.
void BM_PrintPuzzlesPage(benchmark::State& state)
{
    EnsureQtApplication();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("puzzles.pdf"));
    PuzzlePrintRequest request;
    request.count = 6;
    request.level = Level::Expert;
    const auto print = [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(1200);
        printer.setOutputFileName(path);
        if (!PrintPuzzleSheets(MakeSheetPuzzles(request), 6, false, printer))
            state.SkipWithError("the PDF could not be written");
        request.firstSeed += 6;
    };
    print();  // the first print of the process loads the fonts
    for (auto _ : state)
        print();
}
BENCHMARK(BM_PrintPuzzlesPage)->Unit(benchmark::kMillisecond);

}  // namespace
