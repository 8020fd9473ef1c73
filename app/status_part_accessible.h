#pragma once

#include <QAccessibleWidget>

class StatusPart;

// A status-bar part as a screen reader reads it: a label whose name is the
// text it shows, asked afresh each time so that the clock is always current.
class StatusPartAccessible : public QAccessibleWidget {
public:
    explicit StatusPartAccessible(StatusPart* part);

    QString text(QAccessible::Text t) const override;
};

// Makes every StatusPart accessible as above; installing twice is harmless.
void InstallStatusPartAccessibility();
