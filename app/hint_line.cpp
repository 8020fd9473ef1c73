#include "app/hint_line.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>

namespace {

constexpr int kPaddingX = 6;
constexpr int kPaddingY = 4;

// The tints of the board's own marks, with a darker edge of the same hue:
// the sentence reads as part of what the board shows, whatever the theme.
const QColor kHintBackground(255, 238, 170);
const QColor kHintEdge(205, 170, 60);
const QColor kWarningBackground(255, 208, 208);
const QColor kWarningEdge(200, 90, 90);
const QColor kInk(0, 0, 0);

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

}  // namespace

HintLine::HintLine(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("hint"));
}

void HintLine::ShowText(const QString& text, Tone tone)
{
    text_ = text;
    tone_ = tone;
    setToolTip(text);  // the whole sentence, should a small window cut it
    update();
    emit Changed();
    AnnounceShown(true);
}

void HintLine::Clear()
{
    if (text_.isEmpty())
        return;
    text_.clear();
    setToolTip(QString());
    emit Changed();
    AnnounceShown(false);
}

// The name first, so a screen reader that caches it has the new sentence
// when the notification appears and it reads the notification out.
void HintLine::AnnounceShown(bool shown)
{
    if (!IsAnnouncing(announcer_))
        return;
    if (shown) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        Announce(announcer_, &named);
    }
    QAccessibleEvent event(this, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    Announce(announcer_, &event);
}

int HintLine::HeightForWidth(int width) const
{
    if (text_.isEmpty())
        return 0;
    const QRect room(0, 0, std::max(width - 2 * kPaddingX, 1), INT_MAX / 2);
    return fontMetrics().boundingRect(room, kTextFlags, text_).height() + 2 * kPaddingY;
}

void HintLine::paintEvent(QPaintEvent*)
{
    if (text_.isEmpty())
        return;
    QPainter painter(this);
    const bool warning = tone_ == Tone::Warning;
    painter.setPen(warning ? kWarningEdge : kHintEdge);
    painter.setBrush(warning ? kWarningBackground : kHintBackground);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(kInk);
    painter.drawText(rect().adjusted(kPaddingX, kPaddingY, -kPaddingX, -kPaddingY), kTextFlags, text_);
}
