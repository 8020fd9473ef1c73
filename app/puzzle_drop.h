#pragma once

#include <string>

class QMimeData;

// What a drag over the main window brings that the window can take: a file
// on this machine to open, or plain text to read as a puzzle.
struct PuzzleDrop {
    enum class Kind { None, File, Text };

    Kind kind = Kind::None;
    std::string content;  // the file's path in the file system's encoding, or the text
};

// The first local file of the drag; else its plain text. A drag of links
// to elsewhere only (a web address) brings nothing: its text is the address,
// which is never a puzzle.
PuzzleDrop ReadPuzzleDrop(const QMimeData& mime);
