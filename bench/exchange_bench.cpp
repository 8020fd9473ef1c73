#include "app/main_window.h"
#include "bench/qt_bench_application.h"
#include "view/board_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// Ctrl+V with a puzzle on the clipboard, to the board repainted with it:
// the key, the clipboard read, the reading of the text, the new board and
// its paint.
void BM_PastePuzzle(benchmark::State& state)
{
    EnsureQtApplication();
    MainWindow window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the window never became active");
        return;
    }
    QGuiApplication::clipboard()->setText(QStringLiteral(
        "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"));
    BoardWindow* board = window.GetBoardWindow();
    for (auto _ : state) {
        window.GetBoard().SetModified(false);  // no prompt
        const int paints = board->PaintCount();
        QTest::keyClick(board, Qt::Key_V, Qt::ControlModifier);
        while (board->PaintCount() == paints)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    if (window.GetBoard().GetDigit(0, 0) != 5)
        state.SkipWithError("the paste did not happen");
}
BENCHMARK(BM_PastePuzzle)->Unit(benchmark::kMicrosecond);

}  // namespace
