#pragma once

#include <QAccessibleWidget>

class QAction;
class QToolButton;

// A button of the main tool bar as a screen reader, voice control or a
// switch sees it: named by its text, described by what it does, and pressed
// through its action exactly as a click presses it. A mode button reads as
// one that is checked or not (with the pressed state too): Qt offers no
// toggle-button role to the desktop, and a plain button's pressed state is
// not spoken. Its pressed state is what the mode says, never the action's
// own doing.
class ToolButtonAccessible : public QAccessibleWidget {
public:
    explicit ToolButtonAccessible(QToolButton* button);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QToolButton* Button() const;
    QAction* Action() const;  // the button's own, which it shows and triggers
};

// Makes the buttons of every MainToolBar accessible as above; installing
// twice is harmless.
void InstallToolButtonAccessibility();
