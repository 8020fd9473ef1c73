#include "app/main_tool_bar.h"

#include "app/resource_images.h"
#include "game/command_ids.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QToolButton>

#include <algorithm>

namespace {

// Around a button's text and image: the raised frame and a little air, no
// more than desktop tool bars leave.
constexpr int kButtonMarginX = 6;
constexpr int kButtonMarginY = 5;
constexpr int kImageTextGap = 3;

struct ToolEntry {
    const char* text;  // nullptr for a separator
    int commandId;
    const char* image;
    ButtonKind kind;  // the mode buttons stay pressed
    const char* description;
};

// The labels must fit the buttons of the narrowest window (translations/README.md);
// the descriptions are what a screen reader says of each button.
constexpr ToolEntry kMainEntries[] = {
    {nullptr, 0, nullptr, ButtonKind::Push, nullptr},
    //: A button: the mode in which a puzzle's givens are typed. Every label of the tool bar must fit its button at
    //: the window's narrowest; keep it one short word
    {QT_TRANSLATE_NOOP("MainToolBar", "Setup"), ID_MODE_SETUP, kSetupImagePath, ButtonKind::Toggle,
     QT_TRANSLATE_NOOP("MainToolBar", "Set up a puzzle: put its givens on the board")},
    //: A button: the mode in which the puzzle is solved against the clock (a verb: play the game)
    {QT_TRANSLATE_NOOP("MainToolBar", "Play"), ID_MODE_PLAY, kPlayImagePath, ButtonKind::Toggle,
     QT_TRANSLATE_NOOP("MainToolBar", "Solve the puzzle against the clock, or go on after a pause")},
    //: A button: stops the clock and hides the board
    {QT_TRANSLATE_NOOP("MainToolBar", "Pause"), ID_MODE_PAUSE, kPauseImagePath, ButtonKind::Toggle,
     QT_TRANSLATE_NOOP("MainToolBar", "Stop the clock and hide the board")},
    {nullptr, 0, nullptr, ButtonKind::Push, nullptr},
    //: A button: saves the board to its file
    {QT_TRANSLATE_NOOP("MainToolBar", "Save"), ID_BOARD_SAVE, kSaveImagePath, ButtonKind::Push,
     QT_TRANSLATE_NOOP("MainToolBar", "Save the board to its file")},
    {nullptr, 0, nullptr, ButtonKind::Push, nullptr},
    //: A button: takes back the last change
    {QT_TRANSLATE_NOOP("MainToolBar", "Undo"), ID_BOARD_UNDO, kUndoImagePath, ButtonKind::Push,
     QT_TRANSLATE_NOOP("MainToolBar", "Take back the last change")},
    {nullptr, 0, nullptr, ButtonKind::Push, nullptr},
    //: A button: prints the board
    {QT_TRANSLATE_NOOP("MainToolBar", "Print"), ID_BOARD_PRINT, kPrintImagePath, ButtonKind::Push,
     QT_TRANSLATE_NOOP("MainToolBar", "Print the board")},
};

}  // namespace

MainToolBar::MainToolBar(QWidget* parent) : QToolBar(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(16, 16));
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The button that shows the buttons a narrow window has no room for.
    if (QWidget* more = findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button")))
        //: What a screen reader says of the button that shows the buttons a narrow window has no room for
        more->setAccessibleName(tr("More buttons"));
}

void MainToolBar::AddButton(int commandId, const QString& text, const char* imagePath, ButtonKind kind,
                            const QString& description)
{
    QAction* action = addAction(LoadToolBarIcon(imagePath, palette().color(QPalette::Button)), text);
    images_.insert(action, imagePath);
    action->setCheckable(kind == ButtonKind::Toggle);
    actions_.insert(commandId, action);
    pressed_.insert(commandId, false);
    connect(action, &QAction::triggered, this, [this, commandId, action] {
        action->setChecked(pressed_.value(commandId));  // undo the click's own toggle
        emit Command(commandId);
    });
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(action))) {
        button->setAutoRaise(false);  // raised like a push button, not flat until hovered
        button->installEventFilter(this);
        button->setFocusPolicy(Qt::TabFocus);  // reachable without a mouse; a click takes no focus
        button->setAccessibleDescription(description);
    }
}

void MainToolBar::AddSeparator()
{
    addSeparator();
}

QSize MainToolBar::ButtonSize(const QFontMetrics& metrics) const
{
    QSize content = iconSize();
    for (QAction* action : std::as_const(actions_)) {
        content.setWidth(std::max(content.width(), metrics.horizontalAdvance(action->iconText())));
        content.setHeight(std::max(content.height(), iconSize().height() + kImageTextGap + metrics.height()));
    }
    return content + QSize(2 * kButtonMarginX, 2 * kButtonMarginY);
}

void MainToolBar::FitButtonsWithin(int room)
{
    // The window asks on every move and activation; the room changes only
    // with the window manager's frame.
    if (room == room_)
        return;
    room_ = room;
    FitButtons();
}

void MainToolBar::FitButtons()
{
    QList<QWidget*> buttons;
    for (QAction* action : std::as_const(actions_))
        if (QWidget* button = widgetForAction(action)) {
            button->setFont(QFont());  // the font a tool button has on this desktop
            buttons.append(button);
        }
    if (buttons.isEmpty())
        return;
    const QFont own = buttons.first()->font();
    QSize size = ButtonSize(QFontMetrics(own));
    QFont smaller;  // only its size is set; all else stays the desktop's
    if (room_ > 0 && own.pointSizeF() > 0) {
        // What the row needs beside its buttons: separators, spacing, margins.
        for (QWidget* button : std::as_const(buttons))
            button->setFixedSize(size);
        const int besideButtons = sizeHint().width() - static_cast<int>(buttons.size()) * size.width();
        const int buttonRoom = (room_ - besideButtons) / static_cast<int>(buttons.size());
        QFont font = own;
        for (double points = own.pointSizeF() - 0.25;
             size.width() > buttonRoom && points >= own.pointSizeF() * kSmallestLabelScale; points -= 0.25) {
            font.setPointSizeF(points);
            smaller.setPointSizeF(points);
            size = ButtonSize(QFontMetrics(font));
        }
    }
    for (QWidget* button : std::as_const(buttons)) {
        if (smaller.resolveMask() != 0)
            button->setFont(smaller);
        button->setFixedSize(size);
    }
}

void MainToolBar::PressButton(int commandId, bool pressed)
{
    if (QAction* action = Action(commandId)) {
        pressed_[commandId] = pressed;
        action->setChecked(pressed);
    }
}

void MainToolBar::EnableButton(int commandId, bool enabled)
{
    if (QAction* action = Action(commandId))
        action->setEnabled(enabled);
}

bool MainToolBar::IsPressed(int commandId) const
{
    const QAction* action = Action(commandId);
    return action && action->isChecked();
}

bool MainToolBar::IsEnabled(int commandId) const
{
    const QAction* action = Action(commandId);
    return action && action->isEnabled();
}

void MainToolBar::changeEvent(QEvent* event)
{
    QToolBar::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitButtons();
    // A desktop that turns dark while the program runs.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        UpdateIcons();
}

void MainToolBar::UpdateIcons()
{
    const QColor face = palette().color(QPalette::Button);
    for (auto image = images_.cbegin(); image != images_.cend(); ++image)
        image.key()->setIcon(LoadToolBarIcon(image.value(), face));
}

bool MainToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        return true;  // the buttons carry their text already
    return QToolBar::eventFilter(watched, event);
}

void FillMainToolBar(MainToolBar& toolBar)
{
    for (const ToolEntry& entry : kMainEntries) {
        if (entry.text)
            toolBar.AddButton(entry.commandId, MainToolBar::tr(entry.text), entry.image, entry.kind,
                              MainToolBar::tr(entry.description));
        else
            toolBar.AddSeparator();
    }
}
