#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of frame size `size` goes beside another window, whose
// frame is `owner`, on a screen whose free area is `screen`: to the owner's
// right when there is room, else to its left, at the owner's top; else
// centred over the owner. Either way it is kept inside the screen as far as
// it fits. Returns the top left corner of its frame.
QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& screen);

class QWidget;

// Moves a window that is about to be shown for the first time beside its
// owner, reckoning its frame as wide as the owner's. Does nothing when the
// owner is not on screen, nor on Wayland, where the compositor decides.
void PlaceBesideOwner(QWidget& window, const QWidget& owner);
