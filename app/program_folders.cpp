/*
 * Finds two folders from the running program's surroundings and returns them as std::string in the
 * file system's encoding, through QFile::encodeName.
 */
#include "app/program_folders.h"

#include "files/puzzle_book.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <optional>

std::string ProgramPuzzleBook()
{
    const std::string programFolder = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    const std::optional<std::filesystem::path> book = PuzzleBook::Find(programFolder);
    return book ? book->string() : std::string();
}

std::string UserDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents location that is empty or not an existing folder falls back to the home folder.
    const QString folder = !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
    return QFile::encodeName(folder).toStdString();
}
