#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <string>
#include <vector>

// Answers the real message boxes and file dialogs as they appear, one step
// of the script each: a repeating timer looks for a new modal widget, notes
// what it shows in `seen`, and queues the step's answer. Queued, because an
// answer may open a box of its own (Qt's overwrite question), which the timer
// must still be free to answer.
class DialogScript {
public:
    struct Step {
        enum class Kind { Button, Escape, Close, FileName, Reject } kind;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        QString fileName;
    };

    static Step Press(QMessageBox::StandardButton button) { return {Step::Kind::Button, button, {}}; }
    static Step Escape() { return {Step::Kind::Escape, QMessageBox::NoButton, {}}; }
    static Step Close() { return {Step::Kind::Close, QMessageBox::NoButton, {}}; }
    static Step Type(const QString& fileName) { return {Step::Kind::FileName, QMessageBox::NoButton, fileName}; }
    static Step Reject() { return {Step::Kind::Reject, QMessageBox::NoButton, {}}; }

    explicit DialogScript(std::deque<Step> steps) : steps_(std::move(steps))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    bool Done() const { return steps_.empty(); }

    // "box <caption>: <text>" or "file dialog <caption>", in the order shown.
    std::vector<std::string> seen;
    QMessageBox::Icon lastIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons lastButtons;
    QMessageBox::StandardButton lastDefault = QMessageBox::NoButton;
    QFileDialog::FileMode lastFileMode = QFileDialog::AnyFile;
    QStringList lastFilters;
    QString lastSuffix;

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->property("scripted").toBool() || steps_.empty())
            return;
        modal->setProperty("scripted", true);
        const Step step = steps_.front();
        steps_.pop_front();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.push_back("box " + box->windowTitle().toStdString() + ": " + box->text().toStdString());
            lastIcon = box->icon();
            lastButtons = box->standardButtons();
            lastDefault = box->standardButton(box->defaultButton());
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            seen.push_back("file dialog " + dialog->windowTitle().toStdString());
            lastFileMode = dialog->fileMode();
            lastFilters = dialog->nameFilters();
            lastSuffix = dialog->defaultSuffix();
        } else {
            seen.push_back("other " + std::string(modal->metaObject()->className()));
        }
        QPointer<QWidget> answered(modal);
        QTimer::singleShot(0, modal, [answered, step] {
            Answer(answered, step);
            // A dialog that stays open (it refused the name) takes the next step.
            if (answered && answered->isVisible())
                answered->setProperty("scripted", false);
        });
    }

    static void Answer(QWidget* modal, const Step& step)
    {
        switch (step.kind) {
        case Step::Kind::Button:
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                if (QAbstractButton* button = box->button(step.button))
                    button->click();
            break;
        case Step::Kind::Escape: {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(modal, &press);
            break;
        }
        case Step::Kind::Close:
            modal->close();
            break;
        case Step::Kind::FileName:
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // Typed, as a person would: selectFile leaves a focused name box alone.
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(step.fileName);
                static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own checks run
            }
            break;
        case Step::Kind::Reject:
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            break;
        }
    }

    std::deque<Step> steps_;
    QTimer timer_;
};
