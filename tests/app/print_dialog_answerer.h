#pragma once

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Answers the print dialog as a person would, choosing Print to File with the
// given name, or cancelling it when the name is empty; notes any message box
// that follows and closes it. Polling from a timer keeps clear of the dialog's
// own event loop, and a deadline ends a dialog that never gets its answer.
class PrintDialogAnswerer {
public:
    explicit PrintDialogAnswerer(QString fileName) : fileName_(std::move(fileName))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
        deadline_.start();
    }

    bool dialogSeen = false;
    std::vector<std::string> messages;  // "caption: text"

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
            box->accept();
        } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal); dialog && !dialogSeen) {
            dialogSeen = true;
            if (fileName_.isEmpty()) {
                dialog->reject();
                return;
            }
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            const int toFile = printers ? printers->findText(QStringLiteral("Print to File (PDF)")) : -1;
            if (toFile < 0 || !fileName) {
                ADD_FAILURE() << "the print dialog offers no Print to File (PDF)";
                dialog->reject();
                return;
            }
            printers->setCurrentIndex(toFile);
            fileName->setText(fileName_);
            dialog->accept();
        } else if (modal && deadline_.hasExpired(10000)) {
            ADD_FAILURE() << "a dialog was left open: " << modal->windowTitle().toStdString();
            modal->close();
        }
    }

    QString fileName_;
    QTimer timer_;
    QElapsedTimer deadline_;
};
