#include "app/resource_images.h"

#include <QString>

#include <algorithm>
#include <cmath>

// Q_INIT_RESOURCE must be used outside any namespace.
static void RegisterResources()
{
    Q_INIT_RESOURCE(resources);
}

QImage LoadResourceImage(const char* path)
{
    static const bool registered = (RegisterResources(), true);
    (void)registered;
    return QImage(QString::fromLatin1(path));
}

QPixmap LoadResourcePixmap(const char* path)
{
    QImage image = LoadResourceImage(path).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == kImageBackground) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return QPixmap::fromImage(image);
}

QString TwiceSizePath(const char* path)
{
    QString twice = QString::fromLatin1(path);
    const int dot = twice.lastIndexOf(QLatin1Char('.'));
    twice.insert(dot < 0 ? twice.size() : dot, QStringLiteral("@2x"));
    return twice;
}

namespace {

double RelativeLuminance(const QColor& colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool Opaque(const QImage& picture, int x, int y)
{
    return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() && qAlpha(picture.pixel(x, y)) != 0;
}

// Whether a pixel lies within `width` pixels, sideways or across a corner,
// of another for which `wanted` holds.
template <typename Wanted>
bool Near(int x, int y, int width, Wanted wanted)
{
    for (int dy = -width; dy <= width; ++dy)
        for (int dx = -width; dx <= width; ++dx)
            if ((dx != 0 || dy != 0) && wanted(x + dx, y + dy))
                return true;
    return false;
}

// The outline: the picture's pixels beside the transparent background.
bool OutlineStandsOut(const QImage& picture, const QColor& face)
{
    const auto besideBackground = [&picture](int x, int y) {
        return !Opaque(picture, x - 1, y) || !Opaque(picture, x + 1, y) || !Opaque(picture, x, y - 1)
               || !Opaque(picture, x, y + 1);
    };
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (Opaque(picture, x, y) && besideBackground(x, y)
                && Contrast(QColor::fromRgb(picture.pixel(x, y)), face) < 3.0)
                return false;
    return true;
}

// The rim goes round the picture on the background; a picture that
// reaches the image's edge, as Setup's grid does, has its own outermost
// pixels there lightened, where they would sink into the face.
QImage WithRim(const QImage& picture, int width, const QColor& face)
{
    QImage rimmed = picture;
    const int w = picture.width();
    const int h = picture.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool atEdge = x < width || y < width || x >= w - width || y >= h - width;
            if (Opaque(picture, x, y)) {
                if (atEdge && Contrast(QColor::fromRgb(picture.pixel(x, y)), face) < 3.0)
                    rimmed.setPixel(x, y, kRimColour);
            } else if (Near(x, y, width, [&](int nx, int ny) { return Opaque(picture, nx, ny); })) {
                rimmed.setPixel(x, y, kRimColour);
            }
        }
    return rimmed;
}

}  // namespace

QIcon LoadToolBarIcon(const char* path, const QColor& face)
{
    // Each picture is added as the small one at its device pixel ratio, so
    // that a screen of that ratio is given it whole.
    const auto add = [](QIcon& icon, QImage picture, double ratio) {
        picture.setDevicePixelRatio(ratio);
        icon.addPixmap(QPixmap::fromImage(picture));
    };
    const auto load = [&face](const QString& file, int rim) {
        QImage picture = LoadResourcePixmap(file.toLatin1().constData()).toImage().convertToFormat(QImage::Format_ARGB32);
        if (!picture.isNull() && face.isValid() && !OutlineStandsOut(picture, face))
            picture = WithRim(picture, rim, face);
        return picture;
    };
    QIcon icon;
    const QImage small = load(QString::fromLatin1(path), 1);
    const QImage twice = load(TwiceSizePath(path), 2);
    if (!small.isNull())
        add(icon, small, 1.0);
    if (twice.isNull())
        return icon;
    add(icon, twice, 2.0);
    // Screens at 125 %, 150 % and 175 % get the larger drawing with some of
    // its rows and columns left out, sharp as it is, rather than the small
    // one blurred up.
    for (const double ratio : {1.25, 1.5, 1.75}) {
        const QSize size(static_cast<int>(small.width() * ratio), static_cast<int>(small.height() * ratio));
        add(icon, twice.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation), ratio);
    }
    return icon;
}
