#pragma once

#include <QHash>
#include <QToolBar>

class QAction;

// A push button sends its command; a toggle also shows a pressed state, and a
// screen reader reads it as one that can be on or off.
enum class ButtonKind { Push, Toggle };

// The main window's tool bar: text under each image, no tooltips, all
// buttons the same size and drawn raised, as push buttons are; a pressed one
// is drawn sunken. Toggle buttons show a pressed state that only PressButton
// changes; a click sends its command and nothing else.
class MainToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit MainToolBar(QWidget* parent);

    // `description` says what the button does, for a screen reader.
    void AddButton(int commandId, const QString& text, const char* imagePath,  // a resource image
                   ButtonKind kind = ButtonKind::Push, const QString& description = {});
    void AddSeparator();
    // Every button as wide as the widest text or image plus a desktop tool
    // bar's margins. Runs again by itself when the font or the style changes.
    void FitButtons();
    // The same, for a row that must fit `room` pixels: where a language's
    // words make the row wider, the labels take a smaller font, down to
    // kSmallestLabelScale of the tool bar's own; the row is never cut.
    void FitButtonsWithin(int room);
    static constexpr double kSmallestLabelScale = 0.8;

    void PressButton(int commandId, bool pressed);
    void EnableButton(int commandId, bool enabled);
    bool IsPressed(int commandId) const;
    bool IsEnabled(int commandId) const;
    QAction* Action(int commandId) const { return actions_.value(commandId); }

signals:
    void Command(int commandId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The images again, for the button face of the palette now in use.
    void UpdateIcons();
    QSize ButtonSize(const QFontMetrics& metrics) const;

    int room_ = 0;  // 0: any width

    QHash<int, QAction*> actions_;
    QHash<int, bool> pressed_;
    QHash<QAction*, const char*> images_;
};

// The main window's entries, left to right: a separator, Setup, Play and
// Pause, then Save, Undo and Print, each after a separator.
void FillMainToolBar(MainToolBar& toolBar);
