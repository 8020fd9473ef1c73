/*
 * Checks the program's bundled pictures: each loads at its expected size with few colours and no
 * background enclosed by the subject, and its pixmap makes only the background transparent. It
 * also checks that each twice-size drawing matches its small one, and that toolbar icons built for
 * a button face keep their own pixels at every scale with an outline that contrasts with the face.
 * The tables kImages and kToolBarImages drive the loops, and SCOPED_TRACE names the failing
 * picture. Every image is converted to ARGB32 first, so pixels compare as plain QRgb values.
 */
#include "app/resource_images.h"
#include "tests/app/dark_look.h"
#include "tests/app/qt_printers.h"

#include <QPoint>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

// Background pixels not reachable from the border would turn into holes in
// the subject once the background is made transparent.
int CountEnclosedBackground(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    // One flag per pixel, indexed y * w + x as at the lookup below; size_t keeps w * h in an
    // unsigned type rather than int.
    std::vector<bool> reached(size_t(w) * size_t(h), false);
    std::vector<QPoint> pending;
    // Every border pixel seeds the fill; the four corners are pushed twice, which the reached
    // check below makes harmless.
    for (int x = 0; x < w; ++x) {
        pending.push_back({x, 0});
        pending.push_back({x, h - 1});
    }
    for (int y = 0; y < h; ++y) {
        pending.push_back({0, y});
        pending.push_back({w - 1, y});
    }
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        // Neighbours of border pixels fall outside the image, so they are dropped here rather than
        // read.
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h) {
            continue;
        }
        const size_t index = size_t(p.y()) * size_t(w) + size_t(p.x());
        // A fill stops at any drawn pixel, so only background joined to the border by up, down,
        // left and right steps is reached; diagonal gaps do not join.
        if (reached[index] || image.pixel(p) != kImageBackground) {
            continue;
        }
        reached[index] = true;
        // Neighbours are pushed unchecked onto an explicit stack and filtered when popped.
        pending.insert(pending.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1),
                                       p - QPoint(0, 1)});
    }
    // Example: a 5 by 5 background with a one-pixel square ring of ink around the centre leaves
    // the centre unreached, so the count is 1.
    int enclosed = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            enclosed += image.pixel(x, y) == kImageBackground && !reached[size_t(y) * size_t(w) + size_t(x)];
        }
    }
    return enclosed;
}

// One picture under test: the trace name, the resource path given to the loaders and the size it
// must load at.
struct ImageCase {
    const char* name;
    const char* path;
    QSize size;
};

// The six toolbar pictures at 16 by 16, the program icon at 32 by 32, and the six twice-size
// drawings given by literal resource path.
const ImageCase kImages[] = {
    {"Setup", kSetupImagePath, QSize(16, 16)},
    {"Play", kPlayImagePath, QSize(16, 16)},
    {"Pause", kPauseImagePath, QSize(16, 16)},
    {"Save", kSaveImagePath, QSize(16, 16)},
    {"Undo", kUndoImagePath, QSize(16, 16)},
    {"Print", kPrintImagePath, QSize(16, 16)},
    {"icon", kIconImagePath, QSize(32, 32)},
    {"Setup at twice the size", ":/images/setup@2x.xpm", QSize(32, 32)},
    {"Play at twice the size", ":/images/play@2x.xpm", QSize(32, 32)},
    {"Pause at twice the size", ":/images/pause@2x.xpm", QSize(32, 32)},
    {"Save at twice the size", ":/images/save@2x.xpm", QSize(32, 32)},
    {"Undo at twice the size", ":/images/undo@2x.xpm", QSize(32, 32)},
    {"Print at twice the size", ":/images/print@2x.xpm", QSize(32, 32)},
};

// Only the pictures whose twice-size drawings are reached through TwiceSizePath; the icon is left
// out.
const ImageCase kToolBarImages[] = {
    {"Setup", kSetupImagePath, QSize(16, 16)}, {"Play", kPlayImagePath, QSize(16, 16)},
    {"Pause", kPauseImagePath, QSize(16, 16)}, {"Save", kSaveImagePath, QSize(16, 16)},
    {"Undo", kUndoImagePath, QSize(16, 16)},   {"Print", kPrintImagePath, QSize(16, 16)},
};

// Anything outside the image counts as not shown, so a shown pixel on the image's edge always
// counts as part of the outline.
bool Shown(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) != 0;
}

// The lowest contrast between the face and a pixel of the shown picture
// beside it.
double OutlineContrast(const QImage& shown, QRgb face)
{
    // 21 is what comes back when no pixel is shown, since the loop then never lowers it.
    double lowest = 21;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (!Shown(shown, x, y))
                continue;
            // An outline pixel is a shown one with at least one of its four neighbours transparent
            // or off the image; only those are measured against the face.
            if (!Shown(shown, x - 1, y) || !Shown(shown, x + 1, y) || !Shown(shown, x, y - 1) || !Shown(shown, x, y + 1))
                lowest = std::min(lowest, Contrast(shown.pixel(x, y), face));
        }
    return lowest;
}

} // namespace

TEST(ResourceImages, EachLoadsAtItsSizeInSixteenColoursOnGrey)
{
    for (const ImageCase& c : kImages) {
        SCOPED_TRACE(c.name);
        // Converting to ARGB32 makes pixel() return full QRgb values whatever format the loader
        // produced, so the set and equality checks compare like with like.
        const QImage image = LoadResourceImage(c.path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.size);
        // Each distinct pixel value, alpha included, counts as one colour.
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                colours.insert(image.pixel(x, y));
            }
        }
        // At most 16 distinct colours, and at least two so the picture is not all background.
        EXPECT_LE(colours.size(), 16u);
        EXPECT_GE(colours.size(), 2u) << "nothing drawn on the background";
        EXPECT_EQ(image.pixel(0, 0), kImageBackground);
        // A background pixel walled off by the subject would become a transparent hole in the
        // pixmap, so none may exist.
        EXPECT_EQ(CountEnclosedBackground(image), 0);
    }
}

TEST(ResourceImages, PixmapLeavesOnlyTheBackgroundTransparent)
{
    for (const ImageCase& c : kImages) {
        SCOPED_TRACE(c.name);
        const QImage drawn = LoadResourceImage(c.path).convertToFormat(QImage::Format_ARGB32);
        const QImage shown = LoadResourcePixmap(c.path).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(shown.size(), drawn.size());
        int wrong = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const bool background = drawn.pixel(x, y) == kImageBackground;
                // Background must come out fully transparent with all channels zero, and every
                // other pixel must keep its exact colour and alpha, so no other colour is keyed
                // out.
                const QRgb expected = background ? qRgba(0, 0, 0, 0) : drawn.pixel(x, y);
                wrong += shown.pixel(x, y) != expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ResourceImages, EachTwiceSizeDrawingIsTheSamePicture)
{
    for (const ImageCase& c : kToolBarImages) {
        SCOPED_TRACE(c.name);
        const QImage small = LoadResourceImage(c.path).convertToFormat(QImage::Format_ARGB32);
        const QImage twice =
            LoadResourceImage(TwiceSizePath(c.path).toLatin1().constData()).convertToFormat(QImage::Format_ARGB32);
        // A 16 by 16 picture's twice-size drawing must be exactly 32 by 32.
        ASSERT_EQ(twice.size(), small.size() * 2);
        // The same colours, and the same shape: each pixel of the small
        // picture against the four it became, background or not.
        std::set<QRgb> smallColours, twiceColours;
        int differing = 0;
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x) {
                smallColours.insert(small.pixel(x, y));
                int drawn = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        twiceColours.insert(twice.pixel(2 * x + dx, 2 * y + dy));
                        drawn += twice.pixel(2 * x + dx, 2 * y + dy) != kImageBackground;
                    }
                // The four pixels a small pixel became vote: with two or more drawn, the block
                // counts as drawn. Example: a drawn small pixel whose block has one drawn pixel
                // adds one to differing, as does a background pixel whose block has two.
                differing += (small.pixel(x, y) != kImageBackground) != (drawn >= 2);
            }
        // std::includes on the two sorted sets checks that the twice-size drawing uses no colour
        // absent from the small one; it may use fewer.
        EXPECT_TRUE(std::includes(smallColours.begin(), smallColours.end(), twiceColours.begin(), twiceColours.end()));
        // At most 16 of the 256 small pixels may disagree with their block.
        EXPECT_LE(differing, 16) << "of 256 pixels";
    }
}

TEST(ToolBarIcons, EveryScaleGetsAPictureOfItsOwnPixels)
{
    const QColor lightFace(239, 239, 239);
    for (const ImageCase& c : kToolBarImages) {
        SCOPED_TRACE(c.name);
        const QIcon icon = LoadToolBarIcon(c.path, lightFace);
        const QImage at100 = icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage at200 = icon.pixmap(QSize(16, 16), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        // At the two plain scales, on a light face, the icon must hand back the resource pixmaps
        // pixel for pixel.
        EXPECT_EQ(at100, LoadResourcePixmap(c.path).toImage().convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(at200, LoadResourcePixmap(TwiceSizePath(c.path).toLatin1().constData())
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32));
        // Between them, a pixmap of the screen's own pixels, never one to be
        // blown up, and sharp: only colours of the drawing.
        for (const double ratio : {1.25, 1.5, 1.75}) {
            SCOPED_TRACE(ratio);
            const QImage shown = icon.pixmap(QSize(16, 16), ratio).toImage().convertToFormat(QImage::Format_ARGB32);
            // 16 times 1.25, 1.5 and 1.75 gives 20, 24 and 28 pixels a side, so a pixmap returned
            // at 16 by 16 fails here.
            EXPECT_EQ(shown.size(), QSize(16, 16) * ratio);
            std::set<QRgb> colours;
            for (int y = 0; y < at200.height(); ++y)
                for (int x = 0; x < at200.width(); ++x)
                    colours.insert(at200.pixel(x, y));
            int foreign = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    foreign += colours.count(shown.pixel(x, y)) == 0;
            // Any colour not found in the 2.0 pixmap means the picture was smoothed or blended.
            EXPECT_EQ(foreign, 0);
        }
    }
}

TEST(ToolBarIcons, EveryOutlineStandsOutOnTheButtonFace)
{
    struct Face {
        const char* name;
        QColor colour;
        bool rim;
    };
    // The rim flag says whether the icon may differ from the plain pixmap on this face; the first
    // two faces expect it unchanged.
    const Face faces[] = {
        {"a light theme", QColor(239, 239, 239), false},
        {"a mid grey", QColor(128, 128, 128), false},
        {"a darker grey, where navy sinks", QColor(90, 90, 90), true},
        {"Fusion with a dark palette", QColor(53, 53, 53), true},
        {"Adwaita-dark", QColor(53, 53, 53), true},
        {"Breeze Dark", QColor(49, 54, 59), true},
    };
    for (const Face& face : faces)
        for (const ImageCase& c : kToolBarImages)
            for (const double ratio : {1.0, 2.0}) {
                SCOPED_TRACE(std::string(face.name) + ", " + c.name + " at " + std::to_string(ratio));
                const QImage shown = LoadToolBarIcon(c.path, face.colour)
                                         .pixmap(QSize(16, 16), ratio)
                                         .toImage()
                                         .convertToFormat(QImage::Format_ARGB32);
                // Every outline pixel must reach at least 3.0 against the face colour, as Contrast
                // measures it.
                EXPECT_GE(OutlineContrast(shown, face.colour.rgb()), 3.0);
                // The picture to compare with: the small drawing at ratio 1.0 and the twice-size
                // one at 2.0.
                const QImage plain = LoadResourcePixmap(ratio == 1.0 ? c.path : TwiceSizePath(c.path).toLatin1().constData())
                                         .toImage()
                                         .convertToFormat(QImage::Format_ARGB32);
                if (!face.rim) {
                    EXPECT_EQ(shown, plain) << "as drawn";
                    continue;
                }
                // The picture itself is kept whole inside its rim, but
                // where it reaches the image's edge and has no room for one.
                const int rim = static_cast<int>(ratio);
                const QRect inside = plain.rect().adjusted(rim, rim, -rim, -rim);
                int changed = 0;
                for (int y = 0; y < plain.height(); ++y)
                    for (int x = 0; x < plain.width(); ++x)
                        changed += Shown(plain, x, y) && inside.contains(x, y) && shown.pixel(x, y) != plain.pixel(x, y);
                EXPECT_EQ(changed, 0);
            }
}
