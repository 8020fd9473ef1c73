#include "app/active_window_mend.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

ActiveWindowMend::ActiveWindowMend(QWidget* window) : QObject(window), window_(window)
{
    qApp->installEventFilter(this);
}

// A window of the program going, a popup or a dialog, is when the
// activation may have been let pass; the look comes once it is gone.
bool ActiveWindowMend::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
        watched != window_ && !pending_) {
        pending_ = true;
        QMetaObject::invokeMethod(this, [this] { Mend(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void ActiveWindowMend::Mend()
{
    pending_ = false;
    const QWidget* modal = QApplication::activeModalWidget();
    if (!window_->isVisible() || QApplication::activePopupWidget() || (modal && modal != window_))
        return;
    // Only where the window system has given this window the focus: the
    // widgets are told, nothing is taken from another program.
    if (QGuiApplication::focusWindow() != window_->windowHandle() || QApplication::activeWindow() == window_)
        return;
    // QWidget::activateWindow would ask the window manager, which sees the
    // window active already and sends nothing back.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window_);
    QT_WARNING_POP
}
