#include "app/main_window.h"

#include "app/active_window_mend.h"
#include "app/board_placement.h"
#include "game/command_ids.h"
#include "game/run_command.h"
#include "app/dialog_units.h"
#include "app/hint_line.h"
#include "app/hint_view.h"
#include "app/main_status_bar.h"
#include "app/main_tool_bar.h"
#include "app/program_folders.h"
#include "app/puzzle_drop.h"
#include "app/resource_images.h"
#include "app/status_part.h"
#include "board/board_host.h"
#include "files/recovery_folder.h"
#include "view/board_key.h"
#include "view/board_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int kClientWidthDlu = 320;
constexpr int kClientHeightDlu = 294;
constexpr QSize kMinimumFrameSize(400, 450);  // the whole window, frame included
constexpr int kHintGap = 5;                    // between the board and a hint's line

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Kadrel"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setMouseTracking(true);  // the mouse over the window, off the board, clears the hover

    menuBar_ = new MainMenuBar(
        this, [this](int id) { OnBoardCommand(id); }, [this](int id) { OnCommand(id); },
        [this] { commands_->OnInitMenuPopup(); });
    BuildToolBar();
    BuildStatusBar();
    BuildShortcuts();
    setAcceptDrops(true);
    boardWindow_ = CreateBoardWindow(board_, this, IDC_BOARD);
    hintLine_ = new HintLine(this);
    connect(hintLine_, &HintLine::Changed, this, &MainWindow::OnSize);
    setWindowIcon(QIcon(LoadResourcePixmap(kIconImagePath)));

    shell_ = std::make_unique<QtShell>(this, toolBar_, statusParts_[0], statusParts_[1], menuBar_->BoardMenu());
    shell_->SetHintViews(boardWindow_, hintLine_);
    game_ = std::make_unique<GameState>(board_, *shell_);
    commands_ = std::make_unique<BoardCommands>(board_, *game_, *shell_);
    hints_ = std::make_unique<Hints>(board_, *game_, *shell_);
    const std::string puzzleBook = ProgramPuzzleBook();
    shell_->SetPuzzleBook(QFile::decodeName(puzzleBook.c_str()));
    commands_->SetFilePlaces(FilePlaces(puzzleBook, UserDocumentsFolder()));
    // The state folder the recovery copies share; no folder, no memory past this run.
    const std::string stateFolder = RecoveryFolderPath();
    commands_->SetChosenPuzzles(ChosenPuzzles(stateFolder.empty() ? std::string() : stateFolder + "/collections"));

    resize(DialogUnitsToPixelsX(kClientWidthDlu),
           menuBar_->sizeHint().height() + DialogUnitsToPixelsY(kClientHeightDlu));
    OnSize();
    game_->SwitchMode(BoardMode::Setup);  // the clock's tick starts with Playing
    game_->UpdateToolBarStates();

    qApp->installEventFilter(this);
    new ActiveWindowMend(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    delete boardWindow_;  // it talks to the board, which members outlive only until here
}

void MainWindow::BuildToolBar()
{
    toolBar_ = new MainToolBar(this);
    FillMainToolBar(*toolBar_);
    toolBar_->PressButton(ID_MODE_SETUP, true);
    toolBar_->FitButtons();
    connect(toolBar_, &MainToolBar::Command, this, &MainWindow::OnBoardCommand);
}

void MainWindow::BuildStatusBar()
{
    statusBar_ = new MainStatusBar(this);
    connect(statusBar_, &MainStatusBar::Outgrown, this, &MainWindow::OnSize);
    for (int part = 0; part < 2; ++part)
        statusParts_[part] = statusBar_->Part(part);
}

// Keys only: the menus keep their texts without shortcut texts.
void MainWindow::BuildShortcuts()
{
    const auto bind = [this](const QKeySequence& keys, void (BoardCommands::*command)()) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, command] {
            hints_->Clear();  // a shortcut's key never reaches the key filter
            (commands_.get()->*command)();
            CheckRecoveryCopySoon();
        });
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_V), &BoardCommands::OnPaste);
    bind(QKeySequence(Qt::SHIFT | Qt::Key_Insert), &BoardCommands::OnPaste);
    bind(QKeySequence(Qt::CTRL | Qt::Key_C), &BoardCommands::OnCopy);
    bind(QKeySequence(Qt::CTRL | Qt::Key_Insert), &BoardCommands::OnCopy);
}

QString MainWindow::StatusText(int part) const
{
    return statusParts_[part]->Text();
}

void MainWindow::OnSize()
{
    if (!statusBar_ || !boardWindow_ || !hintLine_)
        return;
    const int menuHeight = menuBar_->sizeHint().height();
    const int toolBarHeight = toolBar_->sizeHint().height();
    const int statusBarHeight = statusBar_->HeightForWidth(width());
    menuBar_->setGeometry(0, 0, width(), menuHeight);

    // Below the menu bar everything is laid out as in a window whose menu
    // belongs to its frame.
    const int clientTop = menuHeight;
    const int clientHeight = height() - menuHeight;
    toolBar_->setGeometry(0, clientTop, width(), toolBarHeight);
    statusBar_->setGeometry(0, height() - statusBarHeight, width(), statusBarHeight);
    // A hint's line, as wide as the board, takes the room it needs below it
    // for as long as it shows: from what the whole units leave over first,
    // then from the board, never more than a third. Its tool tip holds the
    // whole sentence.
    const BoardPlacement whole = PlaceBoard(width(), clientHeight, toolBarHeight, statusBarHeight);
    const int boardRoom = clientHeight - (toolBarHeight + statusBarHeight + 15);
    const int hintHeight = std::min(hintLine_->HeightForWidth(whole.width), std::max(boardRoom / 3, 0));
    const int hintRoom = hintHeight > 0 ? hintHeight + kHintGap : 0;
    const BoardPlacement at = PlaceBoard(width(), clientHeight - hintRoom, toolBarHeight, statusBarHeight);
    boardWindow_->setGeometry(at.x, clientTop + at.y, at.width, at.height);
    hintLine_->setGeometry(at.x, clientTop + at.y + at.height + kHintGap, at.width, hintHeight);
}

// The smallest size is for the window with its frame, which the window
// manager draws: its size is known only once the window manager has taken the
// window, so this runs again on each event that may follow that. The tool
// bar's row is fitted to it, and the window is never narrower than that row.
void MainWindow::UpdateMinimumSize()
{
    const QSize frame = frameGeometry().size() - size();
    QSize minimum = kMinimumFrameSize - frame;
    toolBar_->FitButtonsWithin(minimum.width());
    minimum.setWidth(std::max(minimum.width(), toolBar_->sizeHint().width()));
    if (minimum != minimumSize())
        setMinimumSize(minimum);
}

// Shown for the first time without a position, so that the window manager
// places the window as it places any other. QDialog would centre it and so
// tell the window manager that the user chose that place.
void MainWindow::setVisible(bool visible)
{
    if (visible && !testAttribute(Qt::WA_WState_Created)) {
        create();
        setAttribute(Qt::WA_Moved);
    }
    QDialog::setVisible(visible);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    UpdateMinimumSize();
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    UpdateMinimumSize();
}

void MainWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    switch (event->type()) {
    case QEvent::ActivationChange:
        UpdateMinimumSize();
        break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        UpdateMinimumSize();
        OnSize();
        break;
    default:
        break;
    }
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    OnSize();
}

void MainWindow::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == shell_->ClockTimerId()) {
        game_->OnTimer();
        CheckRecoveryCopySoon();
    } else {
        QDialog::timerEvent(event);
    }
}

bool MainWindow::event(QEvent* event)
{
    switch (static_cast<int>(event->type())) {
    case UM_BOARD_CHANGED:
        game_->OnBoardChanged();
        CheckRecoveryCopySoon();
        return true;
    case UM_BOARD_SOLVED:
        game_->OnBoardSolved();
        return true;
    default:
        return QDialog::event(event);
    }
}

// Keys, clicks and the pointer coming onto the board, anywhere in this
// window: each of them ends a hint's marks before it does what it does.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle())
        RunWhenShownTasks();
    switch (event->type()) {
    // Whatever these do, in this window or a dialog of it, the copy is
    // looked at once it is done.
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
        CheckRecoveryCopySoon();
        break;
    default:
        break;
    }
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (OnKeyPress(watched, *static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        hints_->Clear();
        break;
    case QEvent::Enter:
        if (watched == boardWindow_)
            hints_->Clear();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// The board's keys (digits, Delete, arrows and the click keys) go to the
// board from anywhere in this window, whichever child has the focus, and so
// does H for a hint; every other key goes its usual way. A menu bar that the
// keyboard is walking keeps its arrows and its letters. A held H asks once.
bool MainWindow::OnKeyPress(QObject* watched, const QKeyEvent& key)
{
    const bool menuBar = qobject_cast<QMenuBar*>(watched) != nullptr;
    if (IsHintKey(key.key(), key.modifiers()) && !menuBar) {
        if (!key.isAutoRepeat())
            hints_->OnHintKey();
        return true;
    }
    if (!IsModifierKey(key.key()))
        hints_->Clear();
    const BoardKey boardKey = InterpretKey(key.key(), key.modifiers(), key.text());
    if (boardKey.kind != BoardKey::Kind::Type && menuBar)
        return false;
    return boardWindow_->HandleKey(boardKey);
}

// Always a copy: a drop must never let the program it came from move or
// delete the file.
void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->possibleActions().testFlag(Qt::CopyAction) &&
        ReadPuzzleDrop(*event->mimeData()).kind != PuzzleDrop::Kind::None) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

// The prompt and any message come once the drop has ended, so the program
// the drag came from is not kept waiting on them.
void MainWindow::dropEvent(QDropEvent* event)
{
    const PuzzleDrop drop = ReadPuzzleDrop(*event->mimeData());
    if (drop.kind == PuzzleDrop::Kind::None || !event->possibleActions().testFlag(Qt::CopyAction))
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    hints_->Clear();
    QTimer::singleShot(0, this, [this, drop] {
        if (drop.kind == PuzzleDrop::Kind::File)
            commands_->OnDropFile(drop.content);
        else
            commands_->OnDropText(drop.content);
        CheckRecoveryCopySoon();
    });
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    board_.SetHover(-1, -1);
    QDialog::mouseMoveEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();  // Exit's path decides, after the save-changes prompt
    commands_->OnBoardExit();
}

void MainWindow::OnCommand(int commandId)
{
    RunCommand(commandId, *game_, *commands_, *hints_);
    CheckRecoveryCopySoon();
}

// The board is where the keys work, so a command of the board, pressed on a
// tool-bar button or chosen in the Board menu, leaves the focus there, on the
// keyboard square. It moves first: a button that the command disables would
// otherwise hand the focus to the next button, to be read aloud in passing.
void MainWindow::OnBoardCommand(int commandId)
{
    boardWindow_->setFocus(Qt::OtherFocusReason);
    OnCommand(commandId);
}

void MainWindow::OpenFile(const QString& path)
{
    hints_->Clear();
    commands_->OpenPath(QFile::encodeName(path).toStdString());
    CheckRecoveryCopySoon();
}

void MainWindow::OpenPuzzleNumber(const QString& path, int number, const PuzzleGrid& givens)
{
    hints_->Clear();
    commands_->OpenPuzzleNumber(QFile::encodeName(path).toStdString(), number, givens);
    CheckRecoveryCopySoon();
}

void MainWindow::OpenNewPuzzle(Level level, quint64 seed)
{
    hints_->Clear();
    commands_->OpenNewPuzzle(level, seed);
    CheckRecoveryCopySoon();
}

void MainWindow::WhenShown(std::function<void()> task)
{
    whenShown_.push_back(std::move(task));
    RunWhenShownTasks();
}

// Exposed means mapped, and the window manager's placing arrives before
// that; the tasks still wait for the events already queued.
void MainWindow::RunWhenShownTasks()
{
    if (whenShown_.empty() || !windowHandle() || !windowHandle()->isExposed())
        return;
    QTimer::singleShot(0, this, [this] {
        std::vector<std::function<void()>> tasks;
        tasks.swap(whenShown_);
        for (const std::function<void()>& task : tasks)
            task();
    });
}

bool MainWindow::QuerySaveChanges()
{
    return commands_->QuerySaveChanges();
}

void MainWindow::StartRecovery(const std::string& folder)
{
    recovery_ = std::make_unique<Recovery>(board_, *game_, *shell_, folder);
    // From the writer's thread: the failure is said on this one.
    recovery_->SetFailureWake([this] { QMetaObject::invokeMethod(this, [this] { CheckRecoveryCopySoon(); }); });
}

// After the event at hand has been handled: at most one look per turn of
// the event loop, however many inputs came. A command that runs a dialog
// asks again once it is done, as the look may come inside the dialog.
void MainWindow::CheckRecoveryCopySoon()
{
    if (!recovery_ || recoveryCheckPending_)
        return;
    recoveryCheckPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            recoveryCheckPending_ = false;
            recovery_->OnBoardMaybeChanged();
        },
        Qt::QueuedConnection);
}
