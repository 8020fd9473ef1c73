#pragma once

#include <QAccessibleWidget>

class HintLine;

// The hint's line as a screen reader reads it: a notification named by its
// sentence, read out as it appears, and invisible while there is none.
class HintLineAccessible : public QAccessibleWidget {
public:
    explicit HintLineAccessible(HintLine* line);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    const HintLine* Line() const;
};

// Makes every HintLine accessible as above; installing twice is harmless.
void InstallHintLineAccessibility();
