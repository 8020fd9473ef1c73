/*
 * Lays out the status bar's two parts by hand: part 0 at the left, as wide as the larger of
 * kPart0Width and its text, and part 1 filling the rest. PlaceParts never narrows part 0; only a
 * font or style change resets it. A part's Outgrown places the parts again and is passed on, so
 * the window gives the bar a new height.
 */
#include "app/main_status_bar.h"

#include "app/status_part.h"

#include <QEvent>

#include <algorithm>

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    // The parts are placed by hand at their edges rather than added to
    // QStatusBar's own layout, which indents them and leaves gaps between.
    for (StatusPart*& part : parts_)
        part = new StatusPart(this);
    for (StatusPart* part : parts_)
        connect(part, &StatusPart::Outgrown, this, [this] {
            PlaceParts();
            emit Outgrown();
        });
    PlaceParts();
}

int MainStatusBar::HeightForWidth(int width) const
{
    // Part 0's width as PlaceParts would take it, so part 1 is measured at the width it will get:
    // a 500-pixel bar whose part 0 text needs 120 measures part 1 at 380.
    const int part0Width = std::max(part0Width_, parts_[0]->WidthForText());
    return std::max(parts_[0]->sizeHint().height(), parts_[1]->HeightForWidth(width - part0Width));
}

QSize MainStatusBar::sizeHint() const
{
    return QSize(part0Width_ + parts_[1]->sizeHint().width(), HeightForWidth(width()));
}

QSize MainStatusBar::minimumSizeHint() const
{
    return QSize(part0Width_, parts_[0]->sizeHint().height());
}

void MainStatusBar::changeEvent(QEvent* event)
{
    QStatusBar::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        part0Width_ = kPart0Width;  // measured afresh at the new font
        PlaceParts();
    }
}

void MainStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    PlaceParts();
}

void MainStatusBar::PlaceParts()
{
    part0Width_ = std::max(part0Width_, parts_[0]->WidthForText());
    const int h = height();
    parts_[0]->setGeometry(0, 0, part0Width_, h);
    // Clamped at 0, so a bar narrower than part 0 gives part 1 no negative width.
    parts_[1]->setGeometry(part0Width_, 0, std::max(width() - part0Width_, 0), h);
}
