/*
 * Lets a frameless window be moved and resized with the mouse by filtering its events. A left
 * press stores the border region and the frame geometry, and a press inside the border also stores
 * the grab point; moves then drag or resize the window until the left button is released. Without
 * a press, moves and hover events only choose the cursor and place the marker widget. The rubber
 * band is not shown by this code: it serves as a record of the last geometry.
 */
#include "widgets/FrameLess.h"

#include <QEvent>
#include <QHoverEvent>
#include <QMargins>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWidget>

namespace {
const int edgeMarkerSize = 5;
const QPoint edgeMarkerCentre(2, 2);

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}
}

FrameLess::FrameLess(QWidget* target, bool resizable)
    : target(target)
    , resizable(resizable)
{
    // Tracking delivers moves with no button down, which the cursor updates rely on.
    target->setAttribute(Qt::WA_MouseTracking);
    // Changing the flags hides a window that is already visible, so it has to be shown after this.
    target->setWindowFlags(target->windowFlags() | Qt::FramelessWindowHint);
    target->setAttribute(Qt::WA_Hover);
    target->installEventFilter(this);

    // It has no parent, so the destructor must delete it; the marker below belongs to the window
    // and goes with it.
    rubberBand = new QRubberBand(QRubberBand::Rectangle);

    // The marker paints nothing; it only lies above whatever child covers the
    // border so that the pointer shows the window's resize cursor.
    edgeMarker = new QWidget(target);
    edgeMarker->setAutoFillBackground(false);
    edgeMarker->resize(edgeMarkerSize, edgeMarkerSize);
    edgeMarker->hide();

    // The window keeps no handle to this object.
    connect(target, &QObject::destroyed, this, [this] { delete this; });
}

FrameLess::~FrameLess()
{
    delete rubberBand;
}

bool FrameLess::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        handleMousePress(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            leftButtonPressed = false;
            dragging = false;
            target->releaseMouse();
        }
        break;
    case QEvent::MouseMove:
        handleMouseMove(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::Leave:
        // During a press the resize cursor must survive the pointer leaving the window.
        if (!leftButtonPressed)
            target->unsetCursor();
        break;
    case QEvent::HoverMove:
        // Hover positions are relative to the window, while region() compares global points.
        updateCursorShape(target->mapToGlobal(static_cast<QHoverEvent*>(event)->pos()));
        break;
    default:
        return target->eventFilter(watched, event);
    }

    // Border presses and the resize they start stay away from the window.
    if (hoverRegion != NoRegion && pressedRegion != NoRegion)
        return false;
    return target->eventFilter(watched, event);
}

void FrameLess::region(const QPoint& globalPos, const QRect& frame, int& code) const
{
    // The result is cleared first, so a fixed-size, maximized or full-screen window reports no
    // border.
    code = NoRegion;
    if (!resizable || windowFillsScreen())
        return;

    const int x = globalPos.x();
    const int y = globalPos.y();
    const int l = frame.x();
    const int t = frame.y();
    const int r = l + frame.width();
    const int b = t + frame.height();
    const int w = borderWidth;

    // Band ends are inclusive. With l = 100, w = 5 and a frame 200 wide, the left band is 100 to
    // 105 and the right band 295 to 300. A point at x = 105, two pixels below the top, is in
    // leftBand and middleColumns alike and yields Top, not TopLeft.
    const bool leftBand = inRange(x, l, l + w);
    const bool rightBand = inRange(x, r - w, r);
    const bool middleColumns = inRange(x, l + w, r - w);
    const bool topBand = inRange(y, t, t + w);
    const bool bottomBand = inRange(y, b - w, b);
    const bool middleRows = inRange(y, t + w, b - w);

    // Where bands touch, the earlier test wins, so an edge beats a corner.
    if (leftBand && middleRows)
        code = Left;
    else if (rightBand && middleRows)
        code = Right;
    else if (middleColumns && bottomBand)
        code = Bottom;
    else if (middleColumns && topBand)
        code = Top;
    else if (leftBand && bottomBand)
        code = BottomLeft;
    else if (rightBand && bottomBand)
        code = BottomRight;
    else if (rightBand && topBand)
        code = TopRight;
    else if (leftBand && topBand)
        code = TopLeft;
}

void FrameLess::handleMousePress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || target->isMaximized())
        return;

    leftButtonPressed = true;
    // The grab keeps moves arriving when the pointer runs outside the window; the release branch
    // of eventFilter() ends it.
    target->grabMouse(target->cursor());
    // The region is fixed at the press, so the same edges follow the pointer for the whole resize.
    region(event->globalPos(), target->frameGeometry(), pressedRegion);
    rubberBand->setGeometry(target->frameGeometry());

    const QMargins border(borderWidth, borderWidth, borderWidth, borderWidth);
    // A press at x = 5 lies in this rectangle and also in the inclusive left band. Both states are
    // then set, and the window moves, because handleMouseMove() tests dragging first.
    if (target->rect().marginsRemoved(border).contains(event->pos())) {
        dragging = true;
        dragPosition = event->pos();
    }
}

void FrameLess::handleMouseMove(QMouseEvent* event)
{
    if (!leftButtonPressed)
        updateCursorShape(event->globalPos());
    else if (dragging)
        dragWindow(event);
    else if (pressedRegion != NoRegion)
        resizeWindow(event->globalPos());
}

void FrameLess::dragWindow(QMouseEvent* event)
{
    // This move only restores the window. Later ones find that its size differs from the recorded
    // one and adjust the grab point below.
    if (windowFillsScreen()) {
        target->showNormal();
        return;
    }

    const QSize windowSize = target->frameGeometry().size();
    const QSize recordedSize = rubberBand->frameGeometry().size();
    if (recordedSize == windowSize) {
        // Both positions are relative to the window, so their difference is the step still to
        // make: grabbed at x = 50 with the pointer now at 58, it moves 8 to the right.
        target->move(target->frameGeometry().topLeft() + event->pos() - dragPosition);
        return;
    }

    // The window changed size since the press: keep the grab point inside it.
    const QSize growth = recordedSize - windowSize;
    // Each axis is corrected separately. If the width went from 800 to 600, grown is 200 and half
    // is 300: an offset of 250 stays, 450 becomes 250, and 600 becomes 300.
    const auto correct = [](int offset, int size, int grown) {
        const int half = size / 2;
        if (offset <= half)
            return offset;
        return offset >= grown + half ? half : offset - grown;
    };
    dragPosition = QPoint(correct(dragPosition.x(), windowSize.width(), growth.width()),
                          correct(dragPosition.y(), windowSize.height(), growth.height()));
    target->move(event->globalPos() - dragPosition);
    // Recording the new size makes the next move take the short path above.
    rubberBand->setGeometry(target->frameGeometry());
}

void FrameLess::resizeWindow(const QPoint& globalPos)
{
    const QRect recorded = rubberBand->frameGeometry();
    int left = recorded.left();
    int top = recorded.top();
    int right = recorded.right();
    int bottom = recorded.bottom();

    // Each region is a single bit, so one mask covers an edge and its two corners. TopLeft passes
    // both the left and the top test and moves both edges.
    if (pressedRegion & (Left | TopLeft | BottomLeft))
        left = globalPos.x();
    if (pressedRegion & (Right | TopRight | BottomRight))
        right = globalPos.x();
    if (pressedRegion & (Top | TopLeft | TopRight))
        top = globalPos.y();
    if (pressedRegion & (Bottom | BottomLeft | BottomRight))
        bottom = globalPos.y();

    // Past the minimum size the window keeps its left or top edge.
    if (QRect(QPoint(left, top), QPoint(right, bottom)).width() < target->minimumWidth())
        left = target->frameGeometry().x();
    // A QRect built from corners counts both end pixels: top 100 and bottom 299 make a height of
    // 200. Pulling the top to 200 leaves 100, and under a minimum of 150 the top returns to the
    // window's current one.
    if (QRect(QPoint(left, top), QPoint(right, bottom)).height() < target->minimumHeight())
        top = target->frameGeometry().y();

    const QRect requested(QPoint(left, top), QPoint(right, bottom));
    // Without a frame, the outer and inner geometry coincide, so values from frameGeometry() suit
    // setGeometry().
    target->setGeometry(requested);
    // The next move starts from this record for the edges it does not change.
    rubberBand->setGeometry(requested);
}

void FrameLess::updateCursorShape(const QPoint& globalPos)
{
    if (windowFillsScreen()) {
        if (edgeMarkerShown) {
            target->unsetCursor();
            edgeMarker->hide();
        }
        return;
    }
    // A held button freezes hoverRegion, which eventFilter() also tests, along with the cursor.
    if (leftButtonPressed)
        return;

    region(globalPos, target->frameGeometry(), hoverRegion);
    switch (hoverRegion) {
    case Top:
    case Bottom:
        target->setCursor(Qt::SizeVerCursor);
        break;
    case Left:
    case Right:
        target->setCursor(Qt::SizeHorCursor);
        break;
    case TopLeft:
    case BottomRight:
        target->setCursor(Qt::SizeFDiagCursor);
        break;
    case TopRight:
    case BottomLeft:
        target->setCursor(Qt::SizeBDiagCursor);
        break;
    default:
        target->unsetCursor();
        edgeMarkerShown = false;
        edgeMarker->hide();
        return;
    }
    edgeMarkerShown = true;
    // Subtracting (2, 2) centres the 5 by 5 marker on the pointer: at x = 3 it covers 1 to 5. It
    // has no cursor of its own, so it shows the window's.
    edgeMarker->move(target->mapFromGlobal(globalPos) - edgeMarkerCentre);
    edgeMarker->raise();
    edgeMarker->show();
}

bool FrameLess::windowFillsScreen() const
{
    return target->isMaximized() || target->isFullScreen();
}
