#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

class QPainter;

// Where a widget's logical pixels fall among the device pixels of its
// screen. At a whole device pixel ratio (1, 2, 3) each logical pixel is a
// block of whole device pixels, so the board is laid out and painted in
// logical pixels and Qt multiplies them. At a fractional ratio (1.25, 1.5,
// 1.75) a logical pixel straddles device pixels and one-pixel lines would
// blur or change width from line to line; the board is then laid out and
// painted in the device pixels the widget covers, and the pointer is mapped
// into them, so a click lands on the square drawn under it.
class DevicePixelMap {
public:
    DevicePixelMap() = default;  // logical pixels, as at a ratio of 1

    // For a painter that has just begun on a widget of the logical size, and
    // at most been moved since.
    static DevicePixelMap ForPainter(const QPainter& painter, QSize logicalSize);

    bool InDevicePixels() const { return inDevicePixels_; }
    // Paint pixels to one logical pixel: the ratio in device pixels, else 1.
    double Scale() const { return inDevicePixels_ ? ratio_ : 1.0; }
    // The widget's size in paint pixels; `logicalSize` while in logical pixels.
    QSize PaintSize(QSize logicalSize) const { return inDevicePixels_ ? paintSize_ : logicalSize; }

    // Makes the painter draw in whole device pixels, (0, 0) being the
    // widget's first device pixel; leaves it alone in logical pixels.
    void Apply(QPainter& painter) const;

    // The paint pixel under a logical position in the widget.
    QPoint ToPaint(QPointF logical) const;
    // The logical rectangle that covers a rectangle of paint pixels.
    QRect ToLogical(const QRect& paint) const;

private:
    bool inDevicePixels_ = false;
    double ratio_ = 1.0;
    QPointF shift_;  // paint = logical × ratio − shift_
    QSize paintSize_;
};
