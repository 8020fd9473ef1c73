#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// Paths of the program's own pictures in its resource file: six 16 × 16
// tool-bar images, each with a 32 × 32 drawing of it beside it for screens
// at 200 % (its name ends in "@2x"), and the 32 × 32 icon, on a light grey
// RGB(192, 192, 192) background that is made transparent when they are
// shown.
inline constexpr char kSetupImagePath[] = ":/images/setup.xpm";
inline constexpr char kPlayImagePath[] = ":/images/play.xpm";
inline constexpr char kPauseImagePath[] = ":/images/pause.xpm";
inline constexpr char kSaveImagePath[] = ":/images/save.xpm";
inline constexpr char kUndoImagePath[] = ":/images/undo.xpm";
inline constexpr char kPrintImagePath[] = ":/images/print.xpm";
inline constexpr char kIconImagePath[] = ":/images/kadrel.xpm";

// The background colour every one of them is drawn on.
inline constexpr QRgb kImageBackground = qRgb(192, 192, 192);

// Loads one of them as drawn, background included; a null image if the path
// names none. The resource file lives in a static library, so it is
// registered here first: without that the linker may leave it out.
QImage LoadResourceImage(const char* path);

// The same picture with its background made transparent, ready to show.
QPixmap LoadResourcePixmap(const char* path);

// The path of the drawing at twice the size: "play@2x.xpm" for "play.xpm".
QString TwiceSizePath(const char* path);

// A tool-bar image ready to show on a button face of the given colour: the
// picture at its size and at twice it, each with its background made
// transparent, and for the scales between the larger one made smaller. Where the picture's outline would not stand out 3:1 against
// the face, as black lines and a navy arrow do not on a dark theme's
// buttons, it gets a light rim one pixel wide (two at twice the size).
QIcon LoadToolBarIcon(const char* path, const QColor& face);

inline constexpr QRgb kRimColour = qRgb(224, 224, 224);
