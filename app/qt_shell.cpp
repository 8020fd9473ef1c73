#include "app/qt_shell.h"

#include "app/about_dialog.h"
#include "app/board_printer.h"
#include "app/help_viewer.h"
#include "app/hint_line.h"
#include "app/hint_view.h"
#include "app/main_tool_bar.h"
#include "app/puzzle_book_place.h"
#include "app/puzzle_chooser.h"
#include "app/save_file_dialog.h"
#include "app/status_part.h"
#include "app/step_words.h"
#include "files/puzzle_book.h"
#include "game/hint.h"
#include "message/translated_text.h"
#include "view/board_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr int kClockPeriodMs = 100;

// The dialogs' file types; %1 is the list of name patterns, which stays.
QString SudokuFilesFilter()
{
    //: A file type in the Open and Save dialogs; %1 is the file patterns, kept as they are
    return QtShell::tr("Sudoku Files (%1)").arg(QStringLiteral("*.SUD *.sud"));
}

QString PuzzleTextFilter()
{
    //: A file type in the Open dialog; %1 is the file patterns, kept as they are
    return QtShell::tr("Puzzle Text (%1)").arg(QStringLiteral("*.txt *.sdk *.sdm *.ss"));
}

QString AllFilesFilter()
{
    //: A file type in the Open dialog; %1 is the file pattern, kept as it is
    return QtShell::tr("All Files (%1)").arg(QStringLiteral("*"));
}

QString PathToQString(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string PathFromQString(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

}  // namespace

QtShell::QtShell(QDialog* window, MainToolBar* toolBar, StatusPart* statusPart0, StatusPart* statusPart1,
                 QMenu* boardMenu)
    : window_(window), toolBar_(toolBar), statusParts_{statusPart0, statusPart1}, boardMenu_(boardMenu)
{
}

void QtShell::SetStatusText(int part, const Message& text)
{
    if (part == 0 || part == 1)
        statusParts_[part]->SetText(TranslatedText(text));
}

void QtShell::SetClockText(const Message& text)
{
    statusParts_[0]->SetText(TranslatedText(text), false);
}

void QtShell::PressButton(int commandId, bool pressed)
{
    toolBar_->PressButton(commandId, pressed);
}

void QtShell::EnableButton(int commandId, bool enabled)
{
    toolBar_->EnableButton(commandId, enabled);
}

void QtShell::EnableMenuItem(int commandId, bool enabled)
{
    for (QAction* action : boardMenu_->actions())
        if (!action->isSeparator() && action->data().toInt() == commandId)
            action->setEnabled(enabled);
}

void QtShell::ShowMessage(const Message& text, const Message& caption)
{
    QMessageBox box(QMessageBox::Warning, TranslatedText(caption), TranslatedText(text), QMessageBox::Ok, window_);
    box.exec();
}

void QtShell::ShowError(const Message& text, const Message& caption)
{
    QMessageBox box(QMessageBox::Critical, TranslatedText(caption), TranslatedText(text), QMessageBox::Ok, window_);
    box.exec();
}

Shell::SaveAnswer QtShell::AskSaveChanges()
{
    //: The title of the question whether to save the board first
    const QString title = tr("Save");
    //: The question before a command replaces a board that has changes; Yes, No and Cancel answer it
    const QString question = tr("Shall I save this board first");
    QMessageBox box(QMessageBox::Question, title, question,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, window_);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);  // Escape and the close box answer Cancel
    switch (box.exec()) {
    case QMessageBox::Yes:
        return SaveAnswer::Yes;
    case QMessageBox::No:
        return SaveAnswer::No;
    default:
        return SaveAnswer::Cancel;
    }
}

// Escape and the close box answer neither Yes nor No: the copy is kept for
// the next start. Left to itself, the box would take them for No, which
// removes it.
Shell::RestoreAnswer QtShell::AskRestoreBoard()
{
    //: The title of the question whether to restore a board from the recovery copy
    const QString title = tr("Restore");
    QMessageBox box(QMessageBox::Question, title,
                    tr("Kadrel ended while a board had changes that were not saved. Shall I restore it?"),
                    QMessageBox::Yes | QMessageBox::No, window_);
    box.setDefaultButton(QMessageBox::Yes);
    // Hidden: it only takes Escape and the close box.
    //: A hidden button; only its meaning matters: ask again at the next start
    QPushButton* later = box.addButton(tr("Later"), QMessageBox::RejectRole);
    later->hide();
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Yes))
        return RestoreAnswer::Yes;
    if (box.clickedButton() == box.button(QMessageBox::No))
        return RestoreAnswer::No;
    return RestoreAnswer::Later;
}

// Qt's own dialog on every desktop, so the default suffix, the overwrite
// question, "existing files only" and the book's place hold everywhere alike.
std::optional<std::string> QtShell::RunFileDialog(QFileDialog& dialog, const QStringList& filters,
                                                  const std::string& startAt)
{
    dialog.setNameFilters(filters);
    const QString start = PathToQString(startAt);
    if (start.endsWith(QLatin1Char('/'))) {
        dialog.setDirectory(start);
    } else if (!start.isEmpty()) {
        const QFileInfo file(start);
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    }
    // The book holds puzzle texts, which the board-file filter would hide.
    if (filters.contains(PuzzleTextFilter()) && !startAt.empty() &&
        PuzzleBook(PathFromQString(puzzleBook_)).Contains(startAt))
        dialog.selectNameFilter(PuzzleTextFilter());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return PathFromQString(dialog.selectedFiles().constFirst());
}

std::optional<std::string> QtShell::ChooseOpenPath(const std::string& startAt)
{
    //: The title of the Open dialog
    QFileDialog dialog(window_, tr("Open"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // No default suffix: a typed name is the file's name, under any filter.
    dialog.setFileMode(QFileDialog::ExistingFile);
    const PuzzleBookPlace bookPlace(dialog, puzzleBook_);
    // Open also takes a puzzle shared as text; Save only ever writes board files.
    return RunFileDialog(dialog, {SudokuFilesFilter(), PuzzleTextFilter(), AllFilesFilter()}, startAt);
}

std::optional<std::string> QtShell::ChooseSavePath(const std::string& startAt)
{
    SaveFileDialog dialog(window_);
    return RunFileDialog(dialog, {SudokuFilesFilter(), AllFilesFilter()}, startAt);
}

std::optional<std::size_t> QtShell::ChoosePuzzle(PuzzleCollection& collection, const std::string& path,
                                                 const PuzzleChoiceStart& start)
{
    PuzzleChooser chooser(collection, QFileInfo(PathToQString(path)).fileName(), start, window_);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.Chosen();
}

void QtShell::BeginWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtShell::EndWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

void QtShell::RepaintWindow()
{
    window_->update();
}

void QtShell::EndRun()
{
    window_->done(0);
}

void QtShell::ShowAbout()
{
    AboutDialog about(false, 0, window_);
    about.exec();
}

void QtShell::PrintBoard(const Board& board)
{
    PrintBoardWithDialog(board, window_);
}

HelpViewer* QtShell::Help() const
{
    return help_;
}

void QtShell::OpenHelp(int context)
{
    // A child of the main window, so the main window's modal run leaves it
    // free to use; it lives, hidden when closed, as long as the window.
    if (!help_)
        help_ = new HelpViewer(HelpFilePath(), window_);
    if (context == kHelpContents)
        help_->ShowContents();
    else
        help_->ShowContext(context);
}

std::string QtShell::ClipboardText()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtShell::SetClipboardText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// Timer events reach the window inside modal loops too (prompt, dialogs,
// About), so the clock runs on behind them.
void QtShell::StartClock()
{
    if (!clock_.isActive())
        clock_.start(kClockPeriodMs, window_);
}

void QtShell::StopClock()
{
    clock_.stop();
}

void QtShell::ShowHint(const Hint& hint)
{
    const bool warning = hint.kind == Hint::Kind::Mistake ||
                         (hint.kind == Hint::Kind::Verdict && hint.verdict.solutions == GivensVerdict::Solutions::None);
    if (boardWindow_)
        boardWindow_->SetMarks(HintMarks(hint));
    if (hintLine_)
        hintLine_->ShowText(HintSentence(hint), warning ? HintLine::Tone::Warning : HintLine::Tone::Hint);
}

void QtShell::ClearHint()
{
    if (boardWindow_)
        boardWindow_->SetMarks(BoardMarks());
    if (hintLine_)
        hintLine_->Clear();
}

// Both boxes only inform, so play starts when either is closed; givens with
// no solution are a fault to mend, several only a warning of what is ahead.
void QtShell::WarnAboutGivens(GivensVerdict::Solutions solutions)
{
    //: The title of a warning shown when Play is pressed with givens that have no solution or several
    const QString title = tr("Play");
    QMessageBox box(solutions == GivensVerdict::Solutions::None ? QMessageBox::Warning : QMessageBox::Information,
                    title, StepWords::GivensWarning(solutions), QMessageBox::Ok, window_);
    box.exec();
}
