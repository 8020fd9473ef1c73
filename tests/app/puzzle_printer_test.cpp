// New puzzles on paper: Qt's PDF read back gives each puzzle's givens and
// its line, a solutions page gives every digit, the code under a puzzle
// makes the same puzzle again, and "Print New Puzzles" asks what to print.

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/print_puzzles_dialog.h"
#include "app/puzzle_printer.h"
#include "logic/generator.h"
#include "logic/puzzle_code.h"
#include "tests/app/pdf_reader.h"
#include "tests/app/print_dialog_answerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Counts the digits 1 to 9, so empty squares and any zeros add nothing.
int DigitsIn(const QString& text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c >= '1' && c <= '9'; }));
}

int GivensOf(const PuzzleGrid& grid)
{
    return static_cast<int>(std::count_if(grid.begin(), grid.end(), [](uint8_t d) { return d != 0; }));
}

// The code in a line under a puzzle: its last word.
std::string CodeOf(const std::string& caption)
{
    // If there is no space, rfind gives npos, and npos + 1 wraps to 0, so the whole caption is
    // returned.
    return caption.substr(caption.rfind(' ') + 1);
}

TEST(PuzzlePrinterTest, APdfOfPuzzlesGivesTheirGivensAndCodesAndThenTheirSolutions)
{
    PuzzlePrintRequest request;
    request.count = 5;
    request.level = Level::Intermediate;
    request.firstSeed = 40;
    const std::vector<SheetPuzzle> puzzles = MakeSheetPuzzles(request);
    ASSERT_EQ(puzzles.size(), 5u);

    QTemporaryDir folder;
    struct Case {
        const char* name;
        int perPage;
        bool solutions;
        int pages;
    };
    // Pages for five puzzles: at four a page, 4 + 1 gives 2 pages. At six a page, one page of
    // puzzles and one of solutions. At one a page, 5 pages.
    for (const Case& c : {Case{"four a page", 4, false, 2}, Case{"six a page with solutions", 6, true, 2},
                          Case{"one a page", 1, false, 5}}) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(300);
        printer.setOutputFileName(path);
        ASSERT_TRUE(PrintPuzzleSheets(puzzles, c.perPage, c.solutions, printer));

        PdfReader pdf(path);
        const QString text = pdf.Text();
        ASSERT_FALSE(text.isEmpty()) << pdf.Error().toStdString();
        // pdftotext ends each page with a form feed.
        EXPECT_EQ(text.count(QChar('\f')), c.pages);
        int givens = 0;
        for (const SheetPuzzle& puzzle : puzzles) {
            givens += GivensOf(puzzle.givens);
            const QString caption = QString::fromLatin1(puzzle.caption.c_str());
            // With solutions, each caption appears under its puzzle and again under its solution.
            EXPECT_EQ(text.count(caption), c.solutions ? 2 : 1) << puzzle.caption;
        }
        // The solutions come on pages of their own, after the puzzles.
        const QString puzzlePages = c.solutions ? text.split(QChar('\f')).front() : text;
        // Each line under a puzzle brings its code's digits along.
        int codeDigits = 0;
        for (const SheetPuzzle& puzzle : puzzles)
            codeDigits += DigitsIn(QString::fromStdString(CodeOf(puzzle.caption)));
        // Any other digit on the puzzle pages, in a caption or a label, would break this sum.
        EXPECT_EQ(DigitsIn(puzzlePages), givens + codeDigits);
        if (c.solutions) {
            // Each solution adds its 81 digits, 81 × 5 = 405 in all, and its repeated caption adds
            // the code digits once more.
            EXPECT_EQ(DigitsIn(text), givens + 2 * codeDigits + 81 * 5);
        }
    }
}

// One a page, each line of the page's text is a row of the grid: its
// givens, left to right, are those of the puzzle's row.
TEST(PuzzlePrinterTest, EachRowOfAPrintedGridReadsBackAsItsGivens)
{
    PuzzlePrintRequest request;
    request.count = 2;
    request.level = Level::Simple;
    request.firstSeed = 9;
    const std::vector<SheetPuzzle> puzzles = MakeSheetPuzzles(request);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rows.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(300);
    printer.setOutputFileName(path);
    ASSERT_TRUE(PrintPuzzleSheets(puzzles, 1, false, printer));

    PdfReader pdf(path);
    // Pages are split at the form feeds. Page k holds puzzle k, since there is one puzzle a page.
    const QStringList pages = pdf.Text(true).split(QChar('\f'));
    ASSERT_GE(pages.size(), 2) << pdf.Error().toStdString();
    for (std::size_t k = 0; k < puzzles.size(); ++k) {
        SCOPED_TRACE(puzzles[k].caption);
        std::vector<std::string> expected, read;
        // Rows with no givens are left out, because they print no digits and so give no line to
        // read back.
        for (int row = 0; row < 9; ++row) {
            std::string digits;
            for (int column = 0; column < 9; ++column)
                if (const int digit = puzzles[k].givens[row * 9 + column])
                    digits += static_cast<char>('0' + digit);
            if (!digits.empty())
                expected.push_back(digits);
        }
        for (const QString& line : pages[static_cast<int>(k)].split(QChar('\n'))) {
            // The caption line is skipped because its code's digits are not givens.
            if (line.contains(QStringLiteral("code")))
                continue;
            std::string digits;
            for (const QChar c : line)
                if (c >= '1' && c <= '9')
                    digits += c.toLatin1();
            if (!digits.empty())
                read.push_back(digits);
        }
        EXPECT_EQ(read, expected);
    }
}

TEST(PuzzlePrinterTest, TheCodeUnderAPuzzleMakesItAgain)
{
    PuzzlePrintRequest request;
    request.count = 3;
    request.level = Level::Expert;
    // The three puzzles use the last seed and then the seeds after the wrap, so the code must
    // carry the seed correctly across that wrap.
    request.firstSeed = kPuzzleCodeSeeds - 1;  // the seeds go round to 0
    const std::vector<SheetPuzzle> puzzles = MakeSheetPuzzles(request);
    for (const SheetPuzzle& puzzle : puzzles) {
        const std::string code = CodeOf(puzzle.caption);
        SCOPED_TRACE(puzzle.caption);
        // rfind from position 0 only matches at the start, so this checks that the caption begins
        // with the text.
        EXPECT_EQ(puzzle.caption.rfind("Expert puzzle, code ", 0), 0u);

        // A round trip through the command line, the code reader and OpenNewPuzzle must rebuild
        // the same givens.
        const CommandLine commandLine = ParseCommandLine({"--puzzle-code", code});
        ASSERT_EQ(commandLine.action, CommandLine::Action::Run) << commandLine.error;
        const std::optional<PuzzleCodeValue> value = ReadPuzzleCode(commandLine.puzzleCode);
        ASSERT_TRUE(value);
        MainWindow window;
        window.OpenNewPuzzle(value->level, value->seed);
        EXPECT_EQ(window.GetBoard().Givens(), puzzle.givens);
        EXPECT_EQ(window.GetBoard().GetMode(), BoardMode::Setup);
    }
}

TEST(PuzzlePrinterTest, APageHoldsAllWhileSixOrFewerElseSix)
{
    // Pairs of count and expected puzzles a page: for example, 3 puzzles get 4 a page and 5 get 6.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 6}, {6, 6}, {7, 6}, {100, 6}};
    for (const auto& [count, perPage] : cases)
        EXPECT_EQ(PuzzlesPerPageFor(count), perPage) << count;
}

TEST(PuzzlePrinterTest, PrintNewPuzzlesAsksNumberLevelPagesAndSolutions)
{
    PuzzlePrintRequest start;
    start.level = Level::Expert;
    start.firstSeed = 77;
    PrintPuzzlesDialog ask(start);
    EXPECT_EQ(ask.windowTitle(), QStringLiteral("Print New Puzzles"));
    // start sets no count, and the dialog opens showing 4.
    EXPECT_EQ(ask.Count()->value(), 4);
    EXPECT_EQ(ask.LevelChoice()->currentText(), QStringLiteral("Expert"));
    EXPECT_EQ(ask.Count()->maximum(), kMostPuzzlesPrinted);

    ask.Count()->setValue(12);
    ask.LevelChoice()->setCurrentText(QStringLiteral("Easy"));
    ask.PerPageChoice()->setCurrentText(QStringLiteral("2 puzzles a page"));
    ask.Solutions()->setChecked(true);
    const PuzzlePrintRequest request = ask.Request();
    EXPECT_EQ(request.count, 12);
    EXPECT_EQ(request.level, Level::Easy);
    EXPECT_EQ(request.perPage, 2);
    EXPECT_TRUE(request.solutions);
    // The dialog asks nothing about the seed, so the seed of start passes through unchanged.
    EXPECT_EQ(request.firstSeed, 77u);
}

// Through the print dialog, as the desktop action ends: Print to File.
TEST(PuzzlePrinterTest, ThePrintDialogPrintsThePuzzlesToAFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("puzzles.pdf"));
    PuzzlePrintRequest request;
    request.count = 2;
    request.firstSeed = 5;
    // The answerer is given the output file, and what it sees of the dialog and of any messages is
    // checked below.
    PrintDialogAnswerer answerer(path);
    EXPECT_EQ(PrintPuzzlesWithDialog(request, nullptr), PrintResult::Printed);
    EXPECT_TRUE(answerer.dialogSeen);
    EXPECT_EQ(answerer.messages, std::vector<std::string>{});
    PdfReader pdf(path);
    // request.level is not set, and the captions read "Easy puzzle, code ".
    EXPECT_EQ(pdf.Text().count(QStringLiteral("Easy puzzle, code ")), 2) << pdf.Error().toStdString();

    // With an empty path, the printing ends as Cancelled.
    PrintDialogAnswerer cancel{QString()};
    EXPECT_EQ(PrintPuzzlesWithDialog(request, nullptr), PrintResult::Cancelled);
}

}  // namespace
