/*
 * Implements the status-bar part: SetText stores the text, repaints only the area inside the panel
 * and emits Outgrown when the text gets wider than the part or its wrapped height changes.
 * ShownText and paintEvent then choose between one line, wrapped lines, or one line cut with "…".
 * All sizes add the same insets to the measured text.
 */
#include "app/status_part.h"

#include <QFontMetricsF>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFrameWidth = 1;  // the sunken panel's line
constexpr int kTextMarginX = 3;
constexpr int kTextMarginY = 2;
// With these values the text sits 4 pixels in from each side and 3 from top and bottom, so a part
// 100 wide leaves 92 for text.
constexpr int kInsetX = kFrameWidth + kTextMarginX;
constexpr int kInsetY = kFrameWidth + kTextMarginY;

}  // namespace

StatusPart::StatusPart(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void StatusPart::SetText(const QString& text, bool announce)
{
    if (text == text_)
        return;
    text_ = text;
    update(TextRect());
    const int needed = HeightForWidth(width());
    // neededHeight_ starts at 0 and a height is never below one line plus insets, so the first new
    // text always counts as new lines.
    const bool newLines = needed != neededHeight_;
    neededHeight_ = needed;
    if (WidthForText() > width() || newLines)
        emit Outgrown();
    if (announce && IsAnnouncing(announcer_)) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        Announce(announcer_, &event);
    }
}

QString StatusPart::ShownText() const
{
    const QRect room = TextRect();
    // The whole text is kept when it fits on one line, or when its wrapped lines fit the part's
    // current height; only otherwise is it cut.
    if (TextWidth(font(), text_) <= room.width() || HeightForWidth(width()) <= height())
        return text_;
    return fontMetrics().elidedText(text_, Qt::ElideRight, room.width());
}

int StatusPart::HeightForWidth(int width) const
{
    const int oneLine = fontMetrics().height() + 2 * kInsetY;
    const int room = width - 2 * kInsetX;
    if (room <= 0 || TextWidth(font(), text_) <= room)
        return oneLine;
    // The tall rectangle only gives the wrapping room to grow downward, so the measured lines are
    // not clipped.
    const QRect lines = fontMetrics().boundingRect(QRect(0, 0, room, 0x10000), Qt::TextWordWrap, text_);
    return std::max(oneLine, lines.height() + 2 * kInsetY);
}

int StatusPart::WidthForText() const
{
    return WidthForText(font(), text_);
}

int StatusPart::WidthForText(const QFont& font, const QString& text)
{
    return TextWidth(font, text) + 2 * kInsetX;
}

// Rounded up from the exact width, so no fraction of a pixel gets cut.
int StatusPart::TextWidth(const QFont& font, const QString& text)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

QSize StatusPart::sizeHint() const
{
    return QSize(WidthForText(), fontMetrics().height() + 2 * kInsetY);
}

QRect StatusPart::TextRect() const
{
    return rect().adjusted(kInsetX, kInsetY, -kInsetX, -kInsetY);
}

void StatusPart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    qDrawShadePanel(&painter, rect(), palette(), true, kFrameWidth);
    painter.setPen(palette().windowText().color());
    const QString shown = ShownText();
    // Wrapping is asked for only when the whole text is shown and is wider than the room, so a cut
    // text stays on one line.
    const bool wrap = shown == text_ && TextWidth(font(), text_) > TextRect().width();
    painter.drawText(TextRect(), Qt::AlignLeft | Qt::AlignVCenter | (wrap ? Qt::TextWordWrap : 0), shown);
}
