#pragma once

#include <QAccessible>
#include <QPointer>

#include <optional>

class BoardAccessible;
class BoardWindow;

// One square of the board as a screen reader reads it: a cell whose name
// says its place and what it shows ("Row 4, column 6, empty, candidates
// 2 5 7"), as one string, because a screen reader reads a focused cell's
// name and nothing else. It asks the model each time, so it is always
// current. Its actions are the keys' on this square, for voice control and
// switches: "Place 4" as Ctrl+4, "Hide or show 4" as Alt+4 (in Playing) and
// "Empty the square" as Delete; none while the board is paused or done.
class SquareAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SquareAccessible(BoardWindow* window, int square);

    int SquareIndex() const { return square_; }
    // From now on stands for the square as it was, named by what it said
    // then: a cell made anew for the same square has taken its place.
    void Retire(const QString& reading) { retiredReading_ = reading; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    // The names stay English, as scripts call them; a screen reader says
    // these words in the user's language.
    QString localizedActionName(const QString& actionName) const override;
    QString localizedActionDescription(const QString& actionName) const override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<BoardWindow> window_;
    int square_;
    std::optional<QString> retiredReading_;
};
