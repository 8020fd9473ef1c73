/*
 * Checks where PlaceBeside puts a window beside its owner: to the right, else the left, else
 * centred over it, then kept inside the screen's free area.
 */
#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A 1280 x 1024 screen whose top 30 pixels a panel takes.
const QRect kScreen(0, 30, 1280, 994);

TEST(WindowPlacement, BesideTheOwnerWhereThereIsRoomElseOverIt)
{
    struct Case {
        const char* name;
        QRect owner;
        QSize size;
        QPoint expected;
    };
    // From the table, 598 is the owner's right edge 590 plus 8, and 92 is 700 less 8 and 600. The
    // centred 345, 140 is the owner's centre 645, 460 less half of 600, 640, and 384 is the
    // screen's bottom 1024 less 640.
    const Case cases[] = {
        {"room on the right", QRect(100, 100, 490, 520), QSize(600, 640), QPoint(598, 100)},
        {"only on the left", QRect(700, 100, 490, 520), QSize(600, 640), QPoint(92, 100)},
        {"neither: centred over the owner", QRect(400, 200, 490, 520), QSize(600, 640), QPoint(345, 140)},
        {"beside, pushed up to stay on the screen", QRect(100, 600, 490, 520), QSize(600, 640), QPoint(598, 384)},
        {"centred, kept below the panel", QRect(400, 30, 490, 200), QSize(600, 640), QPoint(345, 30)},
        {"larger than the screen: its top left", QRect(400, 200, 490, 520), QSize(1400, 1100), QPoint(0, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint at = PlaceBeside(c.owner, c.size, kScreen);
        EXPECT_EQ(at.x(), c.expected.x());
        EXPECT_EQ(at.y(), c.expected.y());
    }
}

}  // namespace
