#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QString>
#include <QUrl>

class QFileDialog;

// The "Puzzle Book" place in a file dialog's side panel, for as long as it
// lives. The dialog's own places stay, and the book's is taken out again
// before the dialog keeps its places in the user's Qt settings, which every
// Qt program on the desktop shares. Needs Qt's own (non-native) dialog.
class PuzzleBookPlace {
public:
    static QString Label() { return QCoreApplication::translate("PuzzleBookPlace", "Puzzle Book"); }

    // folder: the book's folder; empty adds nothing.
    PuzzleBookPlace(QFileDialog& dialog, const QString& folder);
    ~PuzzleBookPlace();
    PuzzleBookPlace(const PuzzleBookPlace&) = delete;
    PuzzleBookPlace& operator=(const PuzzleBookPlace&) = delete;

private:
    // The side panel names a place after its folder; the book's folder is
    // "puzzles", so the name is put right whenever the panel refreshes it.
    void Relabel();
    void WidenPanel();

    QFileDialog& dialog_;
    QUrl url_;
    bool added_ = false;
    QMetaObject::Connection relabeling_;
};
