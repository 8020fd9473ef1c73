#pragma once

#include "view/accessible_announcer.h"

#include <QString>
#include <QWidget>

// One part of the main window's status bar: a line of text in a thin sunken
// panel, or more lines where a long text (a longer language's) needs them. A
// new text repaints only the text inside the panel, and says so only when it
// no longer fits or needs another number of lines, so the clock's tick stays
// cheap.
class StatusPart : public QWidget {
    Q_OBJECT

public:
    explicit StatusPart(QWidget* parent);

    // A screen reader hears of a new text only when `announce` says so: the
    // mode changing, not the clock ticking. It reads the current text anyway.
    void SetText(const QString& text, bool announce = true);
    QString Text() const { return text_; }
    // The text as painted: cut with "…" only when even its lines do not fit.
    QString ShownText() const;
    // The width that shows the whole text on one line, panel included.
    int WidthForText() const;
    // The same for any text in any font.
    static int WidthForText(const QFont& font, const QString& text);
    // The height that shows the whole text at a width, panel included: one
    // line, or the lines the text wraps into.
    int HeightForWidth(int width) const;
    void SetAnnouncer(AccessibleAnnouncer announcer) { announcer_ = std::move(announcer); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // A new text is wider than the part, or needs another number of lines.
    void Outgrown();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRect() const;
    static int TextWidth(const QFont& font, const QString& text);

    bool FitsOnOneLine(int textWidth) const;

    QString text_;
    int neededHeight_ = 0;  // for the text as it was last told
    AccessibleAnnouncer announcer_;
};
