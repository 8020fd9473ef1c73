#include "app/tool_button_accessible.h"

#include "app/main_tool_bar.h"

#include <QAction>
#include <QToolButton>

ToolButtonAccessible::ToolButtonAccessible(QToolButton* button) : QAccessibleWidget(button, QAccessible::PushButton) {}

QToolButton* ToolButtonAccessible::Button() const
{
    return static_cast<QToolButton*>(widget());
}

QAction* ToolButtonAccessible::Action() const
{
    return Button()->defaultAction();
}

QAccessible::Role ToolButtonAccessible::role() const
{
    const QAction* action = Action();
    return action && action->isCheckable() ? QAccessible::CheckBox : QAccessible::PushButton;
}

QString ToolButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && Button()->accessibleName().isEmpty()) {
        QString name = Action() ? Action()->iconText() : Button()->text();
        return name.remove(QLatin1Char('&'));
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State ToolButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const QAction* action = Action();
    if (action && action->isCheckable()) {
        state.checkable = true;
        state.checked = action->isChecked();
        state.pressed = action->isChecked();
    } else {
        state.pressed = Button()->isDown();
    }
    return state;
}

QStringList ToolButtonAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled()) {
        // The first is the default: a toggle for a mode button, as for any checkable button.
        if (role() == QAccessible::CheckBox)
            names << toggleAction();
        names << pressAction();
    }
    return names + QAccessibleWidget::actionNames();
}

// The click comes on the next turn of the event loop: the command may open a
// dialog, and the caller of the action must not wait until it is closed.
void ToolButtonAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction() && actionName != toggleAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (widget()->isEnabled())
        QMetaObject::invokeMethod(Button(), &QAbstractButton::click, Qt::QueuedConnection);
}

QStringList ToolButtonAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction() || actionName == toggleAction())
        return {};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

namespace {

QAccessibleInterface* MakeToolButtonAccessible(const QString&, QObject* object)
{
    // The bar's own button for the buttons that find no room keeps Qt's reading.
    auto* button = qobject_cast<QToolButton*>(object);
    if (button && qobject_cast<MainToolBar*>(button->parent()) && !button->inherits("QToolBarExtension"))
        return new ToolButtonAccessible(button);
    return nullptr;
}

}  // namespace

void InstallToolButtonAccessibility()
{
    QAccessible::removeFactory(MakeToolButtonAccessible);
    QAccessible::installFactory(MakeToolButtonAccessible);
}
