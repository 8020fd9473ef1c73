#include "view/device_pixel_map.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {

// The first device pixel whose centre lies at or beyond a coordinate: the
// raster engine fills exactly the pixels whose centres a shape covers.
int FirstPixelFrom(double coordinate)
{
    return static_cast<int>(std::floor(coordinate + 0.5));
}

bool IsWhole(double ratio)
{
    return std::abs(ratio - std::round(ratio)) < 1e-6;
}

}  // namespace

DevicePixelMap DevicePixelMap::ForPainter(const QPainter& painter, QSize logicalSize)
{
    DevicePixelMap map;
    const QPaintDevice* device = painter.device();
    const double ratio = device ? device->devicePixelRatio() : 1.0;
    if (IsWhole(ratio) || ratio <= 0)
        return map;
    const QTransform toDevice = painter.deviceTransform();
    const QPointF start = toDevice.map(QPointF(0, 0));
    const QPointF end = toDevice.map(QPointF(logicalSize.width(), logicalSize.height()));
    const QPoint first(FirstPixelFrom(start.x()), FirstPixelFrom(start.y()));
    const QPoint beyond(FirstPixelFrom(end.x()), FirstPixelFrom(end.y()));
    map.inDevicePixels_ = true;
    map.ratio_ = ratio;
    map.shift_ = QPointF(first) - start;
    map.paintSize_ = QSize(beyond.x() - first.x(), beyond.y() - first.y());
    return map;
}

void DevicePixelMap::Apply(QPainter& painter) const
{
    if (!inDevicePixels_)
        return;
    // Undoes Qt's scaling, and moves the origin from where the widget starts,
    // often inside a device pixel, to the first pixel it covers. A painter
    // that was moved keeps its move.
    const QTransform moved = painter.worldTransform();
    painter.setWorldTransform(QTransform(1 / ratio_, 0, 0, 1 / ratio_, moved.dx() + shift_.x() / ratio_,
                                         moved.dy() + shift_.y() / ratio_));
}

QPoint DevicePixelMap::ToPaint(QPointF logical) const
{
    const QPointF paint = inDevicePixels_ ? logical * ratio_ - shift_ : logical;
    return QPoint(static_cast<int>(std::floor(paint.x())), static_cast<int>(std::floor(paint.y())));
}

QRect DevicePixelMap::ToLogical(const QRect& paint) const
{
    if (!inDevicePixels_)
        return paint;
    const auto down = [this](double p, double shift) { return static_cast<int>(std::floor((p + shift) / ratio_)); };
    const auto up = [this](double p, double shift) { return static_cast<int>(std::ceil((p + shift) / ratio_)); };
    const int left = down(paint.left(), shift_.x());
    const int top = down(paint.top(), shift_.y());
    const int right = up(paint.left() + paint.width(), shift_.x());
    const int bottom = up(paint.top() + paint.height(), shift_.y());
    return QRect(left, top, right - left, bottom - top);
}
