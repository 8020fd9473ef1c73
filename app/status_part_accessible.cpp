/*
 * Gives a StatusPart a static-text accessible interface whose name is read from the part's Text()
 * at each request, made by a factory that answers only for StatusPart objects.
 */
#include "app/status_part_accessible.h"

#include "app/status_part.h"

StatusPartAccessible::StatusPartAccessible(StatusPart* part) : QAccessibleWidget(part, QAccessible::StaticText) {}

QString StatusPartAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return static_cast<const StatusPart*>(widget())->Text();
    return QAccessibleWidget::text(t);
}

namespace {

QAccessibleInterface* MakeStatusPartAccessible(const QString&, QObject* object)
{
    if (auto* part = qobject_cast<StatusPart*>(object))
        return new StatusPartAccessible(part);
    return nullptr;
}

}  // namespace

void InstallStatusPartAccessibility()
{
    // Removing first keeps a second install from registering the factory twice.
    QAccessible::removeFactory(MakeStatusPartAccessible);
    QAccessible::installFactory(MakeStatusPartAccessible);
}
