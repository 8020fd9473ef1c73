#pragma once

#include "view/accessible_announcer.h"

#include <string>
#include <vector>

// Catches what a screen reader would be told, as lines of text, each with
// the name its object has when told: "focus Row 1, column 2, 4",
// "name Setup". Hand Announcer() to the widgets under test.
class AccessibleEvents {
public:
    AccessibleAnnouncer Announcer()
    {
        return [this](QAccessibleEvent* event) { Record(event); };
    }

    std::vector<std::string> Take()
    {
        std::vector<std::string> seen;
        seen.swap(seen_);
        return seen;
    }

private:
    void Record(QAccessibleEvent* event)
    {
        QAccessibleInterface* source = event->accessibleInterface();
        const std::string name = source ? source->text(QAccessible::Name).toStdString() : "?";
        switch (event->type()) {
        case QAccessible::Focus:
            seen_.push_back("focus " + name);
            break;
        case QAccessible::TextUpdated:
            seen_.push_back("text " + name + ": "
                            + static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted().toStdString());
            break;
        case QAccessible::NameChanged:
            seen_.push_back("name " + name);
            break;
        default:
            seen_.push_back("other event " + std::to_string(event->type()) + " " + name);
            break;
        }
    }

    std::vector<std::string> seen_;
};
