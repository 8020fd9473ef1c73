#pragma once

#include "board/board.h"
#include "board/board_host.h"
#include "view/accessible_announcer.h"
#include "view/board_key.h"
#include "view/board_marks.h"
#include "view/board_painter.h"
#include "view/device_pixel_map.h"
#include "view/layout_metrics.h"
#include "view/square_change_tracker.h"

#include <QPointer>
#include <QWidget>

class QPainter;

#include <optional>

// The child window that shows a Board and hands it the mouse and the board's
// keys. It is the Board's host: the Board asks it to repaint, and through it
// posts its messages to the owner. The Board must outlive the window.
//
// Keys act on the keyboard square, which is the Board's last-mouse square.
// While the window has the keyboard focus it frames that square, unless the
// pointer rests over the board and no key has moved the square since the
// mouse last did; a paused board shows no frame.
class BoardWindow : public QWidget, public BoardHost {
    Q_OBJECT

public:
    BoardWindow(Board& board, QWidget* parent);  // sets itself as the board's host
    ~BoardWindow() override;

    const Board& GetBoard() const { return board_; }
    // The layout of the last paint, in the pixels it was painted in: device
    // pixels at a fractional device pixel ratio (see DevicePixelMap).
    const LayoutMetrics& Metrics() const { return painter_.Metrics(); }
    const DevicePixelMap& PixelMap() const { return pixelMap_; }
    // Where a position in the window, in logical pixels, lands on the grid
    // of the last paint.
    std::optional<SquareHit> HitTestAt(const QPointF& position) const;
    // Square 0-80, in reading order, in the window's logical pixels.
    QRect SquareRect(int square) const;
    int PaintCount() const { return paintCount_; }
    int ControlId() const { return controlId_; }
    void SetControlId(int id) { controlId_ = id; }

    void Repaint() override;
    void PostToOwner(int message) override;
    void SetOwner(QObject* owner) { owner_ = owner; }

    // Carries out a key read by InterpretKey; false when it is not the board's.
    bool HandleKey(const BoardKey& key);
    // Makes square 0-80 the keyboard square, as the arrows would, and
    // carries out a click key there.
    void ActOnSquare(int square, const BoardKey& key);
    bool FocusFrameShown() const;

    // Paints the board at the window's size in the canvas's pixels, with the
    // focus frame when it shows and a hint's marks while there are any.
    void PaintOn(Canvas& canvas);
    // The whole paint: with a painter begun on this window, or on an image
    // of its size at any device pixel ratio. Sets the pixel map that the
    // pointer is measured by until the next paint.
    void PaintWith(QPainter& painter);

    // A hint's marks, shown until they are set again; screen only.
    void SetMarks(const BoardMarks& marks);
    const BoardMarks& Marks() const { return marks_; }

    // Where the focus and square-change events for a screen reader go.
    void SetAnnouncer(AccessibleAnnouncer announcer) { announcer_ = std::move(announcer); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowKeyboardSquare();
    void AnnounceChanges();
    // Runs a change of what the frame depends on, and repaints when the
    // frame comes or goes.
    template <typename Change>
    void ChangeFrame(Change change);

    Board& board_;
    BoardPainter painter_;
    DevicePixelMap pixelMap_;  // of the last paint, as the metrics are
    QPointer<QObject> owner_;
    int paintCount_ = 0;
    int controlId_ = 0;
    bool keyboardUsed_ = false;  // a key moved the square since the mouse last did
    bool pointerInside_ = false;
    bool squareHeardSinceFocus_ = false;  // a key's news came before the focus's own
    std::optional<QPointF> lastPointer_;
    SquareChangeTracker squares_;
    AccessibleAnnouncer announcer_;
    BoardMarks marks_;
};

// Makes the board's window as a visible child of the parent, which becomes
// the owner of the board's messages, at (10, 10)-(300, 200). The parent's
// layout gives it its real size before it is ever painted.
BoardWindow* CreateBoardWindow(Board& board, QWidget* parent, int id);
