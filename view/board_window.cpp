#include "view/board_window.h"

#include "board/coordinates.h"
#include "view/board_accessible.h"
#include "view/focus_frame.h"
#include "view/qt_canvas.h"
#include "view/square_words.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

BoardWindow::BoardWindow(Board& board, QWidget* parent)
    : QWidget(parent), board_(board), painter_(board), squares_(board)
{
    // The painter covers every pixel of the grid, so nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    // Takes the focus so that a screen reader follows the keyboard square;
    // nothing is drawn for the focus itself.
    setFocusPolicy(Qt::StrongFocus);
    board_.SetHost(this);
}

BoardWindow::~BoardWindow()
{
    board_.SetHost(nullptr);
}

void BoardWindow::Repaint()
{
    update();
    AnnounceChanges();
}

// Every change of the board reaches the screen through a repaint, so this is
// where a screen reader hears what changed. Only the square the player is at
// is told, once: a placement changes the candidates of up to twenty squares,
// which a screen reader reads as they are when the player comes to them.
void BoardWindow::AnnounceChanges()
{
    const int keyboardSquare = KeyboardSquare(board_);
    for (const SquareChange& change : squares_.Update(board_))
        if (change.square == keyboardSquare && hasFocus()) {
            NotifyKeyboardSquareChanged(this, change, announcer_);
            squareHeardSinceFocus_ = true;
        }
}

void BoardWindow::PostToOwner(int message)
{
    if (owner_)
        QCoreApplication::postEvent(owner_, new QEvent(static_cast<QEvent::Type>(message)));
}

namespace {

Colour ToColour(const QColor& colour)
{
    return static_cast<Colour>(colour.red() | colour.green() << 8 | colour.blue() << 16);
}

}  // namespace

void BoardWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintWith(painter);
    ++paintCount_;
}

void BoardWindow::PaintWith(QPainter& painter)
{
    pixelMap_ = DevicePixelMap::ForPainter(painter, size());
    pixelMap_.Apply(painter);
    // Fonts are fitted to the squares in the pixels they are drawn in, at
    // the resolution a board of that many pixels has at 100 %: the same
    // steps of the fitting, so they fill their squares as they do there.
    QtCanvas canvas(painter, logicalDpiY(), logicalDpiY());
    canvas.SetPixelScale(pixelMap_.Scale());
    if (pixelMap_.InDevicePixels()) {
        // Half a border reaches outside; a device pixel that the window
        // shares with its parent stays the parent's.
        const QSize paint = pixelMap_.PaintSize(size());
        painter.setClipRect(QRect(QPoint(0, 0), paint), Qt::IntersectClip);
        // Device pixels seldom come in multiples of 27: the strip beyond the
        // grid shows the window around the board.
        const int gridWidth = paint.width() / 27 * 27;
        const int gridHeight = paint.height() / 27 * 27;
        painter.fillRect(gridWidth, 0, paint.width() - gridWidth, paint.height(), palette().window());
        painter.fillRect(0, gridHeight, gridWidth, paint.height() - gridHeight, palette().window());
    }
    PaintOn(canvas);
}

void BoardWindow::PaintOn(Canvas& canvas)
{
    const QSize paint = pixelMap_.PaintSize(size());
    painter_.Paint(canvas, 0, 0, paint.width(), paint.height(), false, &marks_);
    if (!FocusFrameShown())
        return;
    const Colour highlight = ToColour(palette().color(QPalette::Active, QPalette::Highlight));
    const Colour window = ToColour(palette().color(QPalette::Active, QPalette::Window));
    PaintFocusFrame(canvas, Metrics(), board_.GetLastMouseBox(), board_.GetLastMouseCell(),
                    FocusFrameColour(highlight, window));
}

void BoardWindow::SetMarks(const BoardMarks& marks)
{
    marks_ = marks;
    update();
}

bool BoardWindow::FocusFrameShown() const
{
    // A paused board hides everything, also where the player was. A pointer
    // over the board shows the mouse's square by its hover already.
    return board_.GetMode() != BoardMode::Paused && hasFocus() && (keyboardUsed_ || !pointerInside_);
}

template <typename Change>
void BoardWindow::ChangeFrame(Change change)
{
    const bool shown = FocusFrameShown();
    change();
    if (FocusFrameShown() != shown)
        update();
}

void BoardWindow::ShowKeyboardSquare()
{
    keyboardUsed_ = true;
    if (FocusFrameShown())
        update();  // the model repaints nothing for a move in Playing
}

bool BoardWindow::HandleKey(const BoardKey& key)
{
    if (key.kind == BoardKey::Kind::None)
        return false;
    // Whoever works the board with keys is at the board: a screen reader
    // follows the focus there.
    if (!hasFocus())
        setFocus(Qt::OtherFocusReason);
    const int box = board_.GetLastMouseBox();
    const int cell = board_.GetLastMouseCell();
    switch (key.kind) {
    case BoardKey::Kind::None:
        return false;
    case BoardKey::Kind::Type:
        board_.TypeKey(key.typed);
        return true;
    case BoardKey::Kind::Move: {
        // At the edge the square stays put; the move still shows the frame.
        const ColumnRow from = ToColumnRow(box, cell);
        const int column = std::clamp(from.column + key.columnStep, 0, 8);
        const int row = std::clamp(from.row + key.rowStep, 0, 8);
        const BoxCell to = ToBoxCell(column, row);
        ShowKeyboardSquare();
        board_.MouseMove(true, to.box, to.cell);
        if (to.box != box || to.cell != cell) {
            NotifySquareFocused(this, row * 9 + column, announcer_);
            squareHeardSinceFocus_ = true;
        }
        return true;
    }
    case BoardKey::Kind::Place:
        ShowKeyboardSquare();
        board_.LeftClick(box, cell, key.candidate);
        return true;
    case BoardKey::Kind::Toggle:
        ShowKeyboardSquare();
        board_.RightClick(box, cell, key.candidate);
        return true;
    }
    return false;
}

void BoardWindow::ActOnSquare(int square, const BoardKey& key)
{
    if (square < 0 || square >= 81)
        return;
    const ColumnRow from = ToColumnRow(board_.GetLastMouseBox(), board_.GetLastMouseCell());
    HandleKey(BoardKey::Move(square % 9 - from.column, square / 9 - from.row));
    HandleKey(key);
}

void BoardWindow::resizeEvent(QResizeEvent*)
{
    // Fonts and squares follow the size, so every pixel changes.
    update();
}

std::optional<SquareHit> BoardWindow::HitTestAt(const QPointF& position) const
{
    // The pixel under the pointer, also where a high-resolution screen
    // reports a fraction of one.
    const QPoint pixel = pixelMap_.ToPaint(position);
    return Metrics().HitTest(pixel.x(), pixel.y());
}

QRect BoardWindow::SquareRect(int square) const
{
    const LayoutMetrics& m = Metrics();
    const QRect paint(m.gridLeft + (square % 9) * m.cellWidth, m.gridTop + (square / 9) * m.cellHeight, m.cellWidth,
                      m.cellHeight);
    return pixelMap_.ToLogical(paint);
}

void BoardWindow::mousePressEvent(QMouseEvent* event)
{
    const std::optional<SquareHit> hit = HitTestAt(event->position());
    if (!hit)
        return;
    if (event->button() == Qt::LeftButton)
        board_.LeftClick(hit->box, hit->cell, hit->candidate);
    else if (event->button() == Qt::RightButton)
        board_.RightClick(hit->box, hit->cell, hit->candidate);
}

void BoardWindow::mouseDoubleClickEvent(QMouseEvent*)
{
    // The second press of a double click is not a click of its own: a
    // double right click hides a candidate once rather than hiding it and
    // showing it again.
}

void BoardWindow::mouseMoveEvent(QMouseEvent* event)
{
    // A move that arrives where the pointer already was (the window system
    // repeats one when windows change around a resting pointer) is no move:
    // it must not take the keyboard square back under the pointer.
    if (keyboardUsed_ && lastPointer_ == event->position())
        return;
    lastPointer_ = event->position();
    ChangeFrame([this] {
        keyboardUsed_ = false;
        pointerInside_ = true;
    });
    const std::optional<SquareHit> hit = HitTestAt(event->position());
    if (hit)
        board_.MouseMove(true, hit->box, hit->cell);
    else
        board_.MouseMove(false, 0, 0);
}

// The mouse can leave faster than a move lands on the window's edge; the
// hover highlight must not stay behind when it does.
void BoardWindow::leaveEvent(QEvent* event)
{
    ChangeFrame([this] { pointerInside_ = false; });
    board_.MouseMove(false, 0, 0);
    QWidget::leaveEvent(event);
}

void BoardWindow::enterEvent(QEnterEvent* event)
{
    ChangeFrame([this] { pointerInside_ = true; });
    QWidget::enterEvent(event);
}

// The board takes the focus: a screen reader hears the keyboard square. Qt
// tells of the board itself taking the focus only after this returns, so the
// square follows on the next turn of the event loop, to be heard last; unless
// the key that brought the focus has told of the square already.
void BoardWindow::focusInEvent(QFocusEvent*)
{
    update();  // the frame shows while the board has the focus
    squareHeardSinceFocus_ = false;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus() && !squareHeardSinceFocus_)
                NotifySquareFocused(this, KeyboardSquare(board_), announcer_);
        },
        Qt::QueuedConnection);
}

void BoardWindow::focusOutEvent(QFocusEvent*)
{
    update();
}

BoardWindow* CreateBoardWindow(Board& board, QWidget* parent, int id)
{
    auto* window = new BoardWindow(board, parent);
    window->SetOwner(parent);
    window->SetControlId(id);
    window->setObjectName("board");
    window->setGeometry(10, 10, 290, 190);
    window->show();
    window->setFocus();  // the keys' first target, ahead of any button
    return window;
}
