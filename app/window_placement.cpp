#include "app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kGap = 8;

// The coordinate that keeps [at, at + length) inside [low, high), or low when
// it is too long for that.
int KeepInside(int at, int length, int low, int high)
{
    return std::max(low, std::min(at, high - length));
}

}  // namespace

QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& screen)
{
    const int right = owner.right() + 1 + kGap;
    const int left = owner.left() - kGap - size.width();
    int x;
    if (right + size.width() <= screen.right() + 1)
        x = right;
    else if (left >= screen.left())
        x = left;
    else
        x = owner.center().x() + 1 - size.width() / 2;
    const bool beside = x == right || x == left;
    const int y = beside ? owner.top() : owner.center().y() + 1 - size.height() / 2;
    return QPoint(KeepInside(x, size.width(), screen.left(), screen.right() + 1),
                  KeepInside(y, size.height(), screen.top(), screen.bottom() + 1));
}

void PlaceBesideOwner(QWidget& window, const QWidget& owner)
{
    // A Wayland compositor places every window itself, and where the owner
    // is is not told: there the transient parent that Qt gives the window
    // is all there is to ask for.
    if (!owner.isVisible() || QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QRect frame = owner.frameGeometry();
    const QRect inside = owner.geometry();
    const QSize frameExtra(frame.width() - inside.width(), frame.height() - inside.height());
    const QScreen* screen = owner.screen();
    const QRect free = screen ? screen->availableGeometry() : frame;
    window.move(PlaceBeside(frame, window.size() + frameExtra, free));
}
