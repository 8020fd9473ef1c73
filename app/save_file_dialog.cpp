#include "app/save_file_dialog.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

SaveFileDialog::SaveFileDialog(QWidget* parent) : QFileDialog(parent, tr("Save As"))
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);  // the replace question is Qt's default
    setDefaultSuffix(QStringLiteral("SUD"));
}

// Asked of the system for the user as they are, so a folder root may write
// only because it is root, a read-only disk and an immutable folder are
// refused alike.
QString SaveFileDialog::FolderRefusal(const QString& folder)
{
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0)
        return QString();
    switch (errno) {
    case ENOENT:
        //: %1 is a folder's path
        return tr("The folder \"%1\" does not exist.").arg(folder);
    case EROFS:
        //: %1 is a folder's path
        return tr("The folder \"%1\" is on a disk that cannot be written.").arg(folder);
    default:
        //: %1 is a folder's path
        return tr("You are not allowed to save in the folder \"%1\".").arg(folder);
    }
}

void SaveFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (!files.isEmpty() && !QFileInfo(files.constFirst()).isDir()) {
        const QString folder = QFileInfo(files.constFirst()).absolutePath();
        const QString refusal = FolderRefusal(folder);
        if (!refusal.isEmpty()) {
            QMessageBox::warning(this, windowTitle(), refusal + QLatin1Char('\n') + tr("Please choose another folder."));
            return;
        }
    }
    QFileDialog::accept();
}
