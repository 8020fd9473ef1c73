#pragma once

#include "view/accessible_announcer.h"

#include <QString>
#include <QWidget>

// The line beside the board that says a hint in words. It takes room only
// while it holds a sentence: its owner lays it out at HeightForWidth, which
// is 0 when empty. It stays a shown widget throughout, so that the only
// news a screen reader gets of it is what it announces itself: a
// notification that appears with each sentence, and goes with it.
class HintLine : public QWidget {
    Q_OBJECT

public:
    enum class Tone {
        Hint,     // a step or a verdict
        Warning,  // a mistake on the board, givens with no solution
    };

    explicit HintLine(QWidget* parent);

    // Shows the sentence, in place of any before, and tells it to a screen
    // reader, also when it is the same sentence again.
    void ShowText(const QString& text, Tone tone);
    void Clear();
    QString Text() const { return text_; }
    bool IsShowing() const { return !text_.isEmpty(); }

    // The height the sentence takes at this width, padding included; 0 when empty.
    int HeightForWidth(int width) const;

    void SetAnnouncer(AccessibleAnnouncer announcer) { announcer_ = std::move(announcer); }

signals:
    // The sentence came, changed or went: the owner lays the window out again.
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void AnnounceShown(bool shown);

    QString text_;
    Tone tone_ = Tone::Hint;
    AccessibleAnnouncer announcer_;
};
