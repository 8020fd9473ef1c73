/*
 * Gives each HintLine an accessibility interface with the Notification role. Its name is the
 * line's current sentence, and it reports itself invisible while the line is empty. Qt gets it
 * through a factory that it asks about each object.
 */
#include "app/hint_line_accessible.h"

#include "app/hint_line.h"

HintLineAccessible::HintLineAccessible(HintLine* line) : QAccessibleWidget(line, QAccessible::Notification) {}

const HintLine* HintLineAccessible::Line() const
{
    // The factory builds this only for a HintLine, so the widget can be cast down directly.
    return static_cast<const HintLine*>(widget());
}

QString HintLineAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return Line()->Text();
    return QAccessibleWidget::text(t);
}

QAccessible::State HintLineAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (!Line()->IsShowing())
        state.invisible = true;
    return state;
}

namespace {

QAccessibleInterface* MakeHintLineAccessible(const QString&, QObject* object)
{
    if (auto* line = qobject_cast<HintLine*>(object))
        return new HintLineAccessible(line);
    return nullptr;
}

}  // namespace

void InstallHintLineAccessibility()
{
    // Removing first keeps a second call from adding the same factory twice.
    QAccessible::removeFactory(MakeHintLineAccessible);
    QAccessible::installFactory(MakeHintLineAccessible);
}
