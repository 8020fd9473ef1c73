#pragma once

#include <QStatusBar>

class StatusPart;

// The main window's status bar: two sunken panels side by side. Part 0 runs
// from the left edge to x = 100 and part 1 from there to the right edge. Part
// 0 grows when its text outgrows it at the current font, so no text of it is
// ever cut; it keeps that width until the font changes, so the clock does not
// make part 1 jump back and forth. A text too long for part 1's line wraps
// into more lines, and the bar grows to hold them.
class MainStatusBar : public QStatusBar {
    Q_OBJECT

public:
    static constexpr int kPart0Width = 100;

    explicit MainStatusBar(QWidget* parent);

    StatusPart* Part(int part) const { return parts_[part]; }

    // The height that shows both parts' whole texts at a width of the bar.
    int HeightForWidth(int width) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A part's text needs another width or height: the window lays the bar
    // out again.
    void Outgrown();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceParts();

    StatusPart* parts_[2];
    int part0Width_ = kPart0Width;
};
