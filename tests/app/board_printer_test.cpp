/*
 * Tests the board printer: BoardPageRect's placement of the grid on the paper, and PrintBoard and
 * PrintBoardWithDialog writing PDFs. The PDFs are read back with PdfReader as images at 150 dpi
 * and as text. The images are measured by ink: bounding boxes of dark pixels locate the grid, the
 * digits and the candidates. The text is counted for digits and '*' pause marks. Further tests
 * check that printing leaves a BoardWindow's layout and the board's hover as they were, and that a
 * file that cannot be written is reported and not created.
 */
#include "app/board_printer.h"

#include "game/command_ids.h"
#include "app/main_window.h"
#include "board/board.h"
#include "board/coordinates.h"
#include "tests/app/pdf_reader.h"
#include "tests/app/print_dialog_answerer.h"
#include "tests/app/qt_printers.h"
#include "tests/view/sample_boards.h"
#include "view/board_painter.h"
#include "view/board_window.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(BoardPageRect, CentresTheLargestWholeGridThatFits)
{
    // paper and printable are in device pixels, and overhang is the margin kept on each side of
    // the grid, which is subtracted twice from the printable width or height.
    struct Case {
        const char* name;
        QRect paper, printable;
        int overhang;
        QRect grid;  // relative to the printable area
    };
    // The landscape case worked through: the height is the tighter side, 2395 less 6 is 2389, and
    // 27 × 88 = 2376. Centred on the 3508 × 2479 paper, the grid's top left sits at 566, 51.5
    // rounded down to 51. Relative to the printable origin 42, 42, that is 524, 9.
    const Case cases[] = {
        // 4792 less two overhangs of 6 is 4780, whose multiple of 27 is 4779.
        {"A4 portrait at 600 dpi", {0, 0, 4958, 7017}, {83, 83, 4792, 6851}, 6, {6, 1036, 4779, 4779}},
        {"A4 landscape at 300 dpi", {0, 0, 3508, 2479}, {42, 42, 3424, 2395}, 3, {524, 9, 2376, 2376}},
        // Centred on the paper would put it inside the wide left margin's
        // unprintable part: it moves right just enough.
        {"a wide left margin", {0, 0, 1000, 1000}, {400, 0, 600, 1000}, 2, {2, 203, 594, 594}},
        {"a printable area too small for one unit", {0, 0, 100, 100}, {10, 10, 30, 30}, 2, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect grid = BoardPageRect(c.paper, c.printable, c.overhang);
        EXPECT_EQ(grid.size(), c.grid.size());
        // An empty result has no meaningful position, so only its size is compared.
        if (!c.grid.isEmpty()) {
            EXPECT_EQ(grid, c.grid);
        }
    }
}

// The grid of a printed page, scaled to an image rendered at renderDpi.
QRectF GridOnImage(QPrinter& printer, int renderDpi)
{
    const QRect printable = printer.pageRect(QPrinter::DevicePixel).toRect();
    // Half the outer border's width, rounded up: a border of 5 gives 3.
    const int overhang = (BoardPainter::BorderWidth(printer.resolution(), true) + 1) / 2;
    const QRect grid = BoardPageRect(printer.paperRect(QPrinter::DevicePixel).toRect(), printable, overhang)
                           .translated(printable.topLeft());
    // A 600 dpi printer rendered at 150 dpi scales by 0.25.
    const double scale = double(renderDpi) / printer.resolution();
    return QRectF(grid.left() * scale, grid.top() * scale, grid.width() * scale, grid.height() * scale);
}

// The bounding box of the pixels darker than `below` inside an area.
QRect InkBox(const QImage& image, const QRect& area, int below)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < below)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QRect Shrunk(const QRectF& r, double by)
{
    // Insets by `by` on every side, then takes the smallest integer rect that covers the result,
    // so grid lines at the square's edge stay outside the measured area.
    return r.adjusted(by, by, -by, -by).toAlignedRect();
}

constexpr int kRenderDpi = 150;

// Column 1 of row 0 of the half-solved board holds a 5 placed while solving,
// black and bold: the height of its ink as a share of its square's.
double DigitShare(const QImage& page, const QRectF& grid, double inset)
{
    const double square = grid.width() / 9;
    // Column 1 of row 0: one square to the right of the grid's top left.
    const QRectF digitSquare(grid.left() + square, grid.top(), square, square);
    // Only pixels darker than 96 count, a stricter cut than the 200 used for candidates below.
    const QRect digit = InkBox(page, Shrunk(digitSquare, inset), 96);
    // An empty square gives 0, which fails the callers' lower bound of 0.40.
    if (digit.isEmpty())
        return 0;
    // The digit's ink must be centred in its square to within 5 % of the square's side.
    EXPECT_NEAR(QRectF(digit).center().x(), digitSquare.center().x(), square * 0.05);
    EXPECT_NEAR(QRectF(digit).center().y(), digitSquare.center().y(), square * 0.05);
    return digit.height() / square;
}

// Each test gets its own temporary folder for the PDF, and a high-resolution printer whose format,
// resolution and file Print sets.
class PrintToPdf : public testing::Test {
protected:
    // Prints the board to a PDF at the printer's dpi; true when it printed.
    bool Print(const Board& board, int printerDpi)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // GridOnImage later reads this printer's resolution and page rects, so they describe the
        // page that was printed.
        printer.setResolution(printerDpi);
        printer.setOutputFileName(PdfPath());
        return PrintBoard(board, printer);
    }
    QString PdfPath() const { return folder.filePath(QStringLiteral("board.pdf")); }

    QTemporaryDir folder;
    QPrinter printer{QPrinter::HighResolution};
};

TEST_F(PrintToPdf, OnePageWithDigitsAndCandidatesInProportionToTheirSquares)
{
    for (const int printerDpi : {300, 600}) {
        SCOPED_TRACE(std::to_string(printerDpi) + " dpi");
        Board board;
        MakeHalfSolvedBoard(board);
        ASSERT_TRUE(Print(board, printerDpi));

        PdfReader pdf(PdfPath());
        const std::vector<QImage> pages = pdf.Pages(kRenderDpi, folder.path());
        ASSERT_EQ(pages.size(), 1u) << pdf.Error().toStdString();
        const QImage& page = pages.front();
        const QRectF grid = GridOnImage(printer, kRenderDpi);
        const double square = grid.width() / 9;
        // The border width at the printer's dpi, scaled to the 150 dpi render, plus two pixels. At
        // 600 dpi, a border of w printer pixels becomes w / 4 + 2 image pixels, which keeps grid
        // lines out of the measured areas.
        const double inset = BoardPainter::BorderWidth(printerDpi, true) * kRenderDpi / double(printerDpi) + 2;

        // A bold digit's ink is about two thirds of its font's line, which
        // fills nearly 95 % of the 75 % box: some 45 % of the square.
        const double digitShare = DigitShare(page, grid, inset);
        EXPECT_GT(digitShare, 0.40);
        EXPECT_LT(digitShare, 0.50);

        // Column 3 of row 0 is empty; each visible candidate sits in its sub-square.
        const BoxCell at = ToBoxCell(3, 0);
        int candidatesSeen = 0;
        // Candidate c sits in sub-square column c % 3, row c / 3, each a third of the square, so
        // candidate 5 (c = 4) is the middle one.
        for (int c = 0; c < 9; ++c) {
            const QRectF sub(grid.left() + 3 * square + (c % 3) * square / 3, grid.top() + (c / 3) * square / 3,
                             square / 3, square / 3);
            // The lighter cut of 200 catches the candidates' ink, which the digit's cut of 96
            // might miss.
            const QRect ink = InkBox(page, Shrunk(sub, inset), 200);
            // A hidden candidate must leave its sub-square blank.
            if (!board.IsVisible(at.box, at.cell, c)) {
                EXPECT_TRUE(ink.isEmpty()) << "candidate " << c + 1;
                continue;
            }
            ++candidatesSeen;
            SCOPED_TRACE("candidate " + std::to_string(c + 1));
            // The ink's height as a share of the sub-square, which must fall between 35 % and 50
            // %.
            const double share = ink.height() / (square / 3);
            EXPECT_GT(share, 0.35);
            EXPECT_LT(share, 0.50);
            EXPECT_NEAR(QRectF(ink).center().x(), sub.center().x(), square / 3 * 0.08);
            EXPECT_NEAR(QRectF(ink).center().y(), sub.center().y(), square / 3 * 0.08);
        }
        // At least one candidate must have been measured; otherwise the loop would pass without
        // checking anything.
        EXPECT_GT(candidatesSeen, 0);
    }
}

// Counts the characters of the text for which `which` returns true.
int CountOf(const QString& text, const std::function<bool(QChar)>& which)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), which));
}

// Counts the squares that hold a digit of any kind.
int DigitsOnBoard(const Board& board)
{
    int digits = 0;
    for (int box = 0; box < 9; ++box)
        for (int cell = 0; cell < 9; ++cell)
            digits += board.GetDigit(box, cell) != 0 ? 1 : 0;
    return digits;
}

// Counts visible candidates on empty squares only, since a filled square prints its digit and not
// its candidates.
int CandidatesShown(const Board& board)
{
    int shown = 0;
    for (int box = 0; box < 9; ++box)
        for (int cell = 0; cell < 9; ++cell)
            for (int c = 0; c < 9; ++c)
                shown += board.GetDigit(box, cell) == 0 && board.IsVisible(box, cell, c) ? 1 : 0;
    return shown;
}

TEST_F(PrintToPdf, ThePageShowsWhatTheScreenShowsAndNoMore)
{
    struct Case {
        const char* name;
        std::function<void(Board&)> make;
        std::function<int(const Board&)> digits;  // characters 1-9 on the page
        int stars;
    };
    // Expected text: in Playing, every digit and every shown candidate is printed as a character.
    // Paused prints 81 '*' marks and no digits. Setup with a hovered empty square prints only the
    // digits.
    const Case cases[] = {
        {"Playing: digits and candidates", MakeHalfSolvedBoard,
         [](const Board& b) { return DigitsOnBoard(b) + CandidatesShown(b); }, 0},
        {"Paused: the pause marks alone",
         [](Board& b) {
             MakeHalfSolvedBoard(b);
             b.SetMode(BoardMode::Paused);
         },
         [](const Board&) { return 0; }, 81},
        // The square under the mouse shows its candidates on screen only.
        {"Setup with a hovered empty square: the digits alone",
         [](Board& b) {
             MakeHalfSolvedBoard(b);
             b.SetMode(BoardMode::Setup);
             const BoxCell empty = ToBoxCell(3, 0);
             ASSERT_EQ(b.GetDigit(empty.box, empty.cell), 0);
             b.SetHover(empty.box, empty.cell);
         },
         DigitsOnBoard, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        c.make(board);
        // Recorded before printing, so the check below shows that printing left the hover where it
        // was.
        const int hoverBox = board.GetHoverBox();
        ASSERT_TRUE(Print(board, 300));

        PdfReader pdf(PdfPath());
        const QString text = pdf.Text();
        ASSERT_FALSE(text.isEmpty()) << pdf.Error().toStdString();
        // Only the characters 1 to 9 count, so other text on the page does not change the digit
        // count.
        EXPECT_EQ(CountOf(text, [](QChar ch) { return ch >= '1' && ch <= '9'; }), c.digits(board));
        EXPECT_EQ(CountOf(text, [](QChar ch) { return ch == '*'; }), c.stars);
        EXPECT_EQ(board.GetHoverBox(), hoverBox) << "the board keeps its hover";
    }
}

TEST_F(PrintToPdf, TheWindowKeepsItsLayoutAndPaints)
{
    Board board;
    MakeHalfSolvedBoard(board);
    BoardWindow window(board, nullptr);
    window.resize(351, 351);
    // grab paints the widget once, after which Metrics reports the 351-pixel grid asserted below.
    window.grab();
    const LayoutMetrics before = window.Metrics();
    ASSERT_EQ(before.gridWidth, 351);

    ASSERT_TRUE(Print(board, 600));
    EXPECT_EQ(window.Metrics().gridWidth, before.gridWidth);
    EXPECT_EQ(window.Metrics().candidateHeight, before.candidateHeight);
    // With 351 pixels, a square is about 39 wide, so x = 40, y = 1 falls in the second square of
    // the top row: box 0, cell 1.
    const std::optional<SquareHit> hit = window.Metrics().HitTest(40, 1);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->box, 0);
    EXPECT_EQ(hit->cell, 1);
}

TEST_F(PrintToPdf, ThePrintDialogPrintsToAFileOrNothing)
{
    struct Case {
        const char* name;
        QString fileName;  // empty: Cancel
        int pages;
        std::vector<std::string> messages;
    };
    // The folder named in this path does not exist, so writing there fails and the dialog's owner
    // is shown the message expected below.
    const QString missingFolder = folder.filePath(QStringLiteral("no such folder/board.pdf"));
    const Case cases[] = {
        {"Print to File", PdfPath(), 1, {}},
        {"Cancel", QString(), 0, {}},
        {"a file in a folder that does not exist", missingFolder, 0,
         {"Print: The board could not be printed to " + missingFolder.toStdString() + "."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes any PDF left by the previous case, so the check that no file exists means
        // something.
        QFile::remove(PdfPath());
        Board board;
        MakeHalfSolvedBoard(board);
        QWidget owner;
        // Answers the print dialog when it appears: it prints to c.fileName, or cancels when that
        // name is empty.
        PrintDialogAnswerer answerer(c.fileName);
        PrintBoardWithDialog(board, &owner);
        EXPECT_TRUE(answerer.dialogSeen);
        EXPECT_EQ(answerer.messages, c.messages);
        if (c.pages == 0) {
            EXPECT_FALSE(QFile::exists(PdfPath()));
            continue;
        }

        PdfReader pdf(PdfPath());
        const std::vector<QImage> pages = pdf.Pages(kRenderDpi, folder.path());
        ASSERT_EQ(static_cast<int>(pages.size()), c.pages) << pdf.Error().toStdString();
        // The grid is where the black ink is: its outer borders.
        const QImage& page = pages.front();
        // Ink darker than 96 across the whole page is the grid's outer border, so its bounding box
        // is the grid.
        const QRect grid = InkBox(page, page.rect(), 96);
        ASSERT_GT(grid.width(), page.width() / 2);
        // The grid must be centred across the page to within 3 pixels of the 150 dpi render.
        EXPECT_NEAR(grid.center().x(), page.width() / 2, 3) << "centred across the page";
        // A fixed inset of 6 pixels stands in for the border width, since this page's printer
        // settings came from the dialog.
        const double share = DigitShare(page, grid, 6);
        EXPECT_GT(share, 0.40);
        EXPECT_LT(share, 0.50);
    }
}

TEST_F(PrintToPdf, ThePrintCommandPrintsAPausedBoardAsItsMarksAndLeavesTheWindowsLayout)
{
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    MakeHalfSolvedBoard(window.GetBoard());
    window.OnCommand(ID_MODE_PAUSE);
    // Waits for a real paint, so the metrics read next describe the window as shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.GetBoardWindow()->PaintCount() > 0; }));
    const LayoutMetrics before = window.GetBoardWindow()->Metrics();
    ASSERT_GT(before.gridWidth, 0);

    PrintDialogAnswerer answerer(PdfPath());
    window.OnCommand(ID_BOARD_PRINT);
    EXPECT_TRUE(answerer.dialogSeen);
    PdfReader pdf(PdfPath());
    const QString text = pdf.Text();
    ASSERT_FALSE(text.isEmpty()) << pdf.Error().toStdString();
    // A paused board prints its 81 pause marks and none of its digits.
    EXPECT_EQ(CountOf(text, [](QChar ch) { return ch == '*'; }), 81);
    EXPECT_EQ(CountOf(text, [](QChar ch) { return ch >= '1' && ch <= '9'; }), 0);

    // The page had a painter of its own: the window's layout is untouched.
    EXPECT_EQ(window.GetBoardWindow()->Metrics().gridWidth, before.gridWidth);
    EXPECT_EQ(window.GetBoardWindow()->Metrics().gridHeight, before.gridHeight);
}

TEST_F(PrintToPdf, AFileThatCannotBeWrittenIsReportedAndNotMade)
{
    Board board;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("no such folder/board.pdf")));
    EXPECT_FALSE(PrintBoard(board, printer));
    // The folder stays empty: neither the PDF nor the missing folder was created.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
}

}  // namespace
