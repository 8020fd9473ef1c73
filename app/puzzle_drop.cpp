/*
 * Turns a drag's data into a PuzzleDrop: the first local file's path, or else the plain text.
 */
#include "app/puzzle_drop.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>

PuzzleDrop ReadPuzzleDrop(const QMimeData& mime)
{
    PuzzleDrop drop;
    if (mime.hasUrls()) {
        for (const QUrl& url : mime.urls())
            if (url.isLocalFile()) {
                drop.kind = PuzzleDrop::Kind::File;
                drop.content = QFile::encodeName(url.toLocalFile()).toStdString();
                return drop;
            }
        // URLs with no local file give None; their text is never read.
        return drop;
    }
    if (mime.hasText()) {
        drop.kind = PuzzleDrop::Kind::Text;
        drop.content = mime.text().toStdString();
    }
    return drop;
}
