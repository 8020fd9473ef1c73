#pragma once

#include <QAccessible>

#include <functional>

// Where a widget's accessibility events go. By default Qt's own dispatch,
// which hands them to the screen reader's bridge and drops them while no
// screen reader is active (always, on a platform without a bridge, such as
// the offscreen one); a test puts a recorder in its place.
using AccessibleAnnouncer = std::function<void(QAccessibleEvent* event)>;

inline bool IsAnnouncing(const AccessibleAnnouncer& announcer)
{
    return announcer || QAccessible::isActive();
}

inline void Announce(const AccessibleAnnouncer& announcer, QAccessibleEvent* event)
{
    if (announcer)
        announcer(event);
    else
        QAccessible::updateAccessibility(event);
}
