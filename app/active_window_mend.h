#pragma once

#include <QObject>

class QWidget;

// Keeps Qt's widgets agreeing with the window system about which window is
// active. When a dialog closes while a popup of its own is still open (a
// file name's completions, with Enter delivered late by the screen reader's
// key handling), the window manager hands the focus back to the main window
// while Qt is still in popup mode, and Qt's widgets let that activation
// pass: the main window then has the keyboard but no active window and no
// focus widget, so the screen reader hears nothing more. Once the last popup
// and dialog are gone, the activation the window system already gave is
// handed on to the widgets.
class ActiveWindowMend : public QObject {
public:
    explicit ActiveWindowMend(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Mend();

    QWidget* window_;
    bool pending_ = false;
};
