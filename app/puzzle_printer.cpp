/*
 * Makes puzzles at one level from consecutive seeds, each with its solution and a caption naming
 * its level and code. It prints them through the print dialog. PrintPuzzleSheets lays out the
 * slots once and paints all the puzzle pages. If asked, it then paints the same pages again as
 * solutions, with their captions prefixed.
 */
#include "app/puzzle_printer.h"

#include "app/cups_print_queues.h"
#include "app/level_words.h"
#include "logic/generator.h"
#include "logic/puzzle_code.h"
#include "logic/solver.h"
#include "view/qt_canvas.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

namespace {

int ScreenDpiY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, 96 is assumed.
    return screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
}

// Gives this file's texts their context for translation.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(PuzzlePrinter)
};

}  // namespace

int PuzzlesPerPageFor(int count)
{
    // Picks the smallest shape that fits: 3 puzzles give 4 a page, 5 give 6, and 9 give 6 over two
    // pages.
    for (const int perPage : {1, 2, 4})
        if (count <= perPage)
            return perPage;
    return 6;
}

std::vector<SheetPuzzle> MakeSheetPuzzles(const PuzzlePrintRequest& request)
{
    std::vector<SheetPuzzle> puzzles;
    for (int k = 0; k < request.count; ++k) {
        // Seeds wrap below kPuzzleCodeSeeds, so seed kPuzzleCodeSeeds minus 1 followed by one more
        // wraps to 0, and each code still carries its seed.
        const uint64_t seed = (request.firstSeed + static_cast<uint64_t>(k)) % kPuzzleCodeSeeds;
        SheetPuzzle puzzle;
        puzzle.givens = GeneratePuzzle(request.level, seed);
        // Counting stops at one solution, which is kept for the solution page.
        puzzle.solution = CountSolutions(puzzle.givens, 1).solution;
        const QString code = QString::fromStdString(PuzzleCode(request.level, seed));
        //: A printed puzzle's caption: %1 is its level, such as "Expert", %2 its code
        puzzle.caption = Texts::tr("%1 puzzle, code %2").arg(LevelWords::Name(request.level), code).toStdString();
        puzzles.push_back(std::move(puzzle));
    }
    return puzzles;
}

bool PrintPuzzleSheets(const std::vector<SheetPuzzle>& puzzles, int perPage, bool solutions, QPrinter& printer)
{
    const int dpiY = printer.resolution();
    const QRect printable = printer.pageRect(QPrinter::DevicePixel).toRect();
    // Each slot leaves room for two lines of caption text.
    const int captionHeight = SheetCaptionFont(dpiY).PixelHeight() * 2;
    const std::vector<SheetSlot> places = LayOutSheet(printable.width(), printable.height(), perPage, captionHeight);
    // An empty layout prints nothing and reports failure.
    if (places.empty())
        return false;

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    bool first = true;
    // The first pass prints the puzzles; the second runs only when solutions are asked and prints
    // the same puzzles in the same slots as solutions.
    for (const bool solutionPages : {false, true}) {
        if (solutionPages && !solutions)
            break;
        for (std::size_t start = 0; start < puzzles.size(); start += places.size()) {
            // Every page but the first starts with newPage; a refused new page ends painting and
            // reports failure.
            if (!first && !printer.newPage()) {
                painter.end();
                return false;
            }
            first = false;
            // Each page takes the next places.size() puzzles: 9 puzzles on 6 slots give pages of 6
            // and 3.
            std::vector<SheetPuzzle> page(puzzles.begin() + static_cast<std::ptrdiff_t>(start),
                                          puzzles.begin() + static_cast<std::ptrdiff_t>(
                                                                std::min(puzzles.size(), start + places.size())));
            if (solutionPages)
                for (SheetPuzzle& puzzle : page)
                    //: A printed solution's caption: %1 is its puzzle's caption
                    puzzle.caption = Texts::tr("Solution: %1").arg(QString::fromStdString(puzzle.caption)).toStdString();
            QtCanvas canvas(painter, dpiY, ScreenDpiY());
            PaintSheet(canvas, places, page, solutionPages);
        }
    }
    return painter.end();
}

PrintResult PrintPuzzlesWithDialog(const PuzzlePrintRequest& request, QWidget* parent)
{
    const std::vector<SheetPuzzle> puzzles = MakeSheetPuzzles(request);
    // A perPage of 0 lets the count choose the shape.
    const int perPage = request.perPage != 0 ? request.perPage : PuzzlesPerPageFor(request.count);
    QPrinter printer(QPrinter::HighResolution);
    //: The print job's name in the printer's queue
    printer.setDocName(Texts::tr("Kadrel puzzles"));
    CupsPrintQueues queues;
    return PrintWithDialog(
        printer, parent, queues,
        [&](QPrinter& device) { return PrintPuzzleSheets(puzzles, perPage, request.solutions, device); },
        //: %1 is the printer's name, or the file printed to
        Texts::tr("The puzzles could not be printed to %1."));
}
