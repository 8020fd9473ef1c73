#pragma once

#include <QFileDialog>

// The Save As dialog. A name in a folder that cannot be written is refused
// while the dialog is still open, with a message that names the folder,
// before Qt asks whether to replace a file of that name: otherwise the
// write would fail only at the end, after the user had chosen and agreed.
class SaveFileDialog : public QFileDialog {
    Q_OBJECT

public:
    explicit SaveFileDialog(QWidget* parent);

    // Why no new file can be written in folder, in words for the user, or
    // empty when one can.
    static QString FolderRefusal(const QString& folder);

    void accept() override;
};
