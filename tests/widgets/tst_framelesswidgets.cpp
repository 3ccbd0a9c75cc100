/*
 * Exercises a helper that gives a frameless window its border hit testing, resize cursors and
 * pointer dragging, and checks two painted button types for click counting and drawn pixels.
 * Synthetic events go straight to a widget with explicit positions, so the outcome does not hang
 * on a real pointer. The shared set-up shows a 300 x 200 window at (100, 100); the drag tests
 * press at a local point, move to a global one, release and compare the frame rectangle. A window
 * subclass logs which events get past the helper, which is how the rules for held-back events are
 * observed.
 */
#include "widgets/FrameLess.h"
#include "widgets/ImageButton.h"
#include "widgets/TabButton.h"
#include "TestMain.h"

#include <QApplication>
#include <QHoverEvent>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A window that records the pointer events and user events reaching its own
// event filter.
class RecordingWindow : public QWidget
{
public:
    // The type is logged before the return, so an event is recorded even when consume is true. The
    // watched object is ignored, because one window with one helper is under test at a time.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Paint, show and similar window events are left out, so a test can compare the log with
        // an exact list. QEvent::User stands for an event that has nothing to do with the pointer.
        // A type missing here cannot appear in filtered even if it reached the filter.
        static const QList<QEvent::Type> recorded = { QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                                      QEvent::MouseMove,        QEvent::Leave,
                                                      QEvent::HoverMove,        QEvent::User };
        if (recorded.contains(event->type()))
            filtered.append(event->type());
        return consume;
    }

    // Keeps arrival order and repeats. Tests that look at an exact list clear it after their
    // set-up events, which would otherwise be counted too.
    QList<QEvent::Type> filtered;
    // The filter's answer: true stops an event, false lets it go on to the window.
    bool consume = false;
};

// Sends a mouse event to the widget under the given global position.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& globalPos,
               Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The local position is worked out at the moment of sending, so a window that has just moved
    // still gets a matching pair. After a move from (100, 100) to (120, 110), global (170, 160)
    // maps to (50, 50) and no longer to (70, 60).
    QMouseEvent event(type, widget->mapFromGlobal(globalPos), globalPos, button, buttons, Qt::NoModifier);
    // Delivery is synchronous: the event is handled before sendEvent returns, so it can live on
    // the stack and the caller can check the effect on its next line.
    QApplication::sendEvent(widget, &event);
}

void sendHover(QWidget* widget, const QPoint& localPos)
{
    QHoverEvent event(QEvent::HoverMove, localPos, localPos);
    QApplication::sendEvent(widget, &event);
}

// For events that carry nothing beyond their type, here Enter, Leave and User.
void sendPlain(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

// One mouse event of a click sequence. The buttons field follows Qt's rule of giving the state
// after the event: a press includes its own button, a release leaves it out. A lone left click is
// therefore (LeftButton, LeftButton) followed by (LeftButton, NoButton).
struct MouseStep
{
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    QPoint pos;
};
using MouseSteps = QVector<MouseStep>;

MouseStep press(Qt::MouseButton button, Qt::MouseButtons held)
{
    return { QEvent::MouseButtonPress, button, held, QPoint(5, 5) };
}

MouseStep doubleClick(Qt::MouseButton button, Qt::MouseButtons held)
{
    // Qt sends a double click in place of the second press, so the full sequence is press,
    // release, doubleClick, release.
    return { QEvent::MouseButtonDblClick, button, held, QPoint(5, 5) };
}

// The position may lie outside the widget, as in the row that releases at (-50, -50); the default
// equals the position of the press.
MouseStep release(Qt::MouseButton button, Qt::MouseButtons held, const QPoint& pos = QPoint(5, 5))
{
    return { QEvent::MouseButtonRelease, button, held, pos };
}

// QRect corners are inclusive, so the last column is 399 and the last row 299. The expected resize
// rectangles below are built on these two numbers.
const QRect windowGeometry(100, 100, 300, 200);

} // namespace

// Lets a test data column hold a whole sequence in a QVariant. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(MouseSteps)

class TstFramelessWidgets : public QObject
{
    Q_OBJECT

private slots:
    void regionCodes_data();
    void regionCodes();
    void noRegionWhenNotResizable();
    void noRegionWhenMaximised();
    void goesWithItsWindow();
    void hoverCursor_data();
    void hoverCursor();
    void leaveUnsetsCursorUnlessPressed_data();
    void leaveUnsetsCursorUnlessPressed();
    void pressMovesOrResizes_data();
    void pressMovesOrResizes();
    void resizeStopsAtMinimum_data();
    void resizeStopsAtMinimum();
    void dragRestoresMaximisedWindow();
    void dragCorrectsOffsetAfterSizeChange_data();
    void dragCorrectsOffsetAfterSizeChange();
    void borderResizeEventsStayAwayFromWindowFilter();
    void windowFilterResultIsReturned();
    void buttonClicks_data();
    void buttonClicks();
    void buttonPressesStayOnButton_data();
    void buttonPressesStayOnButton();
    void tabUnderline_data();
    void tabUnderline();
    void imageButtonSlices_data();
    void imageButtonSlices();

private:
    // Shows a window at windowGeometry with a resizable FrameLess.
    void showFramed(RecordingWindow& window, bool resizable = true);
    // Owned by the window handed to showFramed, so it is valid only while that window lives. A
    // test must call showFramed before it uses this pointer.
    FrameLess* frameLess = nullptr;
};

// The helper is attached before the window is shown, because changing the window flags of a
// visible window hides it. The last check makes sure that the frame equals the requested
// rectangle, as the expected values are computed from it. A failed check ends this method and
// marks the test as failed, but control still returns to the caller.
void TstFramelessWidgets::showFramed(RecordingWindow& window, bool resizable)
{
    frameLess = new FrameLess(&window, resizable);
    window.setGeometry(windowGeometry);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry(), windowGeometry);
}

// Codes 1, 2, 4 and 8 stand for left, top, right and bottom, and 16, 32, 64 and 128 for top-left,
// top-right, bottom-left and bottom-right. A point gets a single code, not a sum of edges, and 0
// means no border.
void TstFramelessWidgets::regionCodes_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("code");

    // Frame (100, 200) 300 x 150: right edge x 400, bottom edge y 350 (one past).
    QTest::newRow("left edge") << QPoint(100, 275) << 1;
    // The left band covers six columns, 100 to 105. The right band runs from 395 to 400, and 400
    // already lies one past the last column of the frame.
    QTest::newRow("left band inner column") << QPoint(105, 275) << 1;
    // Near a corner the ranges overlap, and the rows named "beats" pin down which one wins: (100,
    // 205) is still left and (105, 204) is top, while (102, 202) is the corner.
    QTest::newRow("left edge beats top-left corner") << QPoint(100, 205) << 1;
    QTest::newRow("left edge beats bottom-left corner") << QPoint(100, 345) << 1;
    QTest::newRow("top edge") << QPoint(250, 200) << 2;
    QTest::newRow("top edge beats top-left corner") << QPoint(105, 204) << 2;
    QTest::newRow("top edge beats top-right corner") << QPoint(395, 200) << 2;
    QTest::newRow("right edge one past the last column") << QPoint(400, 275) << 4;
    QTest::newRow("right band inner column") << QPoint(395, 275) << 4;
    QTest::newRow("bottom edge") << QPoint(250, 350) << 8;
    QTest::newRow("bottom edge beats bottom-right corner") << QPoint(395, 350) << 8;
    QTest::newRow("top-left corner") << QPoint(102, 202) << 16;
    QTest::newRow("top-right corner") << QPoint(400, 200) << 32;
    QTest::newRow("bottom-left corner") << QPoint(100, 350) << 64;
    QTest::newRow("bottom-right corner") << QPoint(398, 348) << 128;
    QTest::newRow("inside") << QPoint(250, 275) << 0;
    QTest::newRow("just inside the right band") << QPoint(394, 275) << 0;
    // One step outside on each side: 99 and 199 fall off the near sides, but the far sides need
    // 401 and 351, since 400 and 350 still count as border.
    QTest::newRow("left of the window") << QPoint(99, 275) << 0;
    QTest::newRow("right of the window") << QPoint(401, 275) << 0;
    QTest::newRow("above the window") << QPoint(250, 199) << 0;
    QTest::newRow("below the window") << QPoint(250, 351) << 0;
}

void TstFramelessWidgets::regionCodes()
{
    QFETCH(QPoint, point);
    QFETCH(int, code);

    QWidget window;
    FrameLess* frame = new FrameLess(&window, true);
    // Starts at -1, which is no region code, so a call that leaves the out parameter untouched
    // fails the comparison, even in the rows that expect 0.
    int result = -1;
    frame->region(point, QRect(100, 200, 300, 150), result);
    QCOMPARE(result, code);
}

void TstFramelessWidgets::noRegionWhenNotResizable()
{
    QWidget window;
    FrameLess* frame = new FrameLess(&window, false);
    // One point lies on the left side and two on corners, so the switch is checked for edge and
    // corner handling alike.
    for (const QPoint& point : { QPoint(100, 275), QPoint(100, 200), QPoint(400, 350) }) {
        int code = -1;
        frame->region(point, QRect(100, 200, 300, 150), code);
        QCOMPARE(code, 0);
    }
}

void TstFramelessWidgets::noRegionWhenMaximised()
{
    QWidget window;
    FrameLess* frame = new FrameLess(&window, true);
    window.showMaximized();
    int code = -1;
    // This point gives 1 in an ordinary window, so a 0 has to come from the maximised state. The
    // rectangle is passed in by hand, and the real size of the window plays no part.
    frame->region(QPoint(100, 275), QRect(100, 200, 300, 150), code);
    QCOMPARE(code, 0);
}

void TstFramelessWidgets::goesWithItsWindow()
{
    auto* window = new QWidget;
    // A QPointer turns null when its object is destroyed, so it can still be examined after the
    // delete. The other tests rely on this ownership: they create the helper with new and leave
    // its deletion to the window.
    const QPointer<QObject> frame = new FrameLess(window, true);
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    delete window;
    QVERIFY(frame.isNull());
}

void TstFramelessWidgets::hoverCursor_data()
{
    QTest::addColumn<QPoint>("localPos");
    QTest::addColumn<int>("shape");

    // A widget without a cursor of its own reports the arrow, so this value stands for "no cursor
    // set". The test also uses it to tell border rows from the rest.
    const int none = Qt::ArrowCursor;
    QTest::newRow("left column 0") << QPoint(0, 100) << int(Qt::SizeHorCursor);
    // Local column 5 is global 105, the last of the left band. On the right the band starts at
    // global 395, local 295, so five of its columns lie inside the window against six on the left.
    QTest::newRow("left column 5") << QPoint(5, 100) << int(Qt::SizeHorCursor);
    QTest::newRow("left column 6") << QPoint(6, 100) << none;
    QTest::newRow("right column 0") << QPoint(299, 100) << int(Qt::SizeHorCursor);
    QTest::newRow("right column 4") << QPoint(295, 100) << int(Qt::SizeHorCursor);
    QTest::newRow("right column 5") << QPoint(294, 100) << none;
    QTest::newRow("top row 0") << QPoint(150, 0) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom row 0") << QPoint(150, 199) << int(Qt::SizeVerCursor);
    // Opposite corners share a shape: SizeFDiagCursor for top-left and bottom-right,
    // SizeBDiagCursor for the other two.
    QTest::newRow("top-left") << QPoint(1, 1) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right") << QPoint(298, 198) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << QPoint(298, 1) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << QPoint(1, 198) << int(Qt::SizeBDiagCursor);
    QTest::newRow("inside") << QPoint(150, 100) << none;
}

void TstFramelessWidgets::hoverCursor()
{
    QFETCH(QPoint, localPos);
    QFETCH(int, shape);

    RecordingWindow window;
    showFramed(window);
    // This test adds no child widget, so the one found comes from the helper. A child added before
    // this line could be found in its place.
    QWidget* marker = window.findChild<QWidget*>();
    QVERIFY(marker);
    QVERIFY(!marker->isVisible());

    sendHover(&window, localPos);

    const bool onBorder = shape != Qt::ArrowCursor;
    QCOMPARE(int(window.cursor().shape()), shape);
    QCOMPARE(marker->isVisible(), onBorder);
    // The marker is 5 x 5 with the pointer in its middle. For (0, 100) it starts at (-2, 98) and
    // so reaches past the window's edge.
    if (onBorder)
        QCOMPARE(marker->geometry(), QRect(localPos - QPoint(2, 2), QSize(5, 5)));

    sendHover(&window, QPoint(150, 100));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!marker->isVisible());
}

void TstFramelessWidgets::leaveUnsetsCursorUnlessPressed_data()
{
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<int>("shape");

    QTest::newRow("without a press") << false << int(Qt::ArrowCursor);
    QTest::newRow("during a resize") << true << int(Qt::SizeHorCursor);
}

void TstFramelessWidgets::leaveUnsetsCursorUnlessPressed()
{
    QFETCH(bool, pressed);
    QFETCH(int, shape);

    RecordingWindow window;
    showFramed(window);
    sendHover(&window, QPoint(0, 100));
    // The press on column 0 starts a resize. From then on the cursor must outlast a Leave, since
    // the pointer can run ahead of the edge while the button is held.
    if (pressed)
        sendMouse(&window, QEvent::MouseButtonPress, window.mapToGlobal(QPoint(0, 100)), Qt::LeftButton,
                  Qt::LeftButton);
    sendPlain(&window, QEvent::Leave);
    QCOMPARE(int(window.cursor().shape()), shape);
    if (pressed)
        sendMouse(&window, QEvent::MouseButtonRelease, window.mapToGlobal(QPoint(0, 100)), Qt::LeftButton,
                  Qt::NoButton);
}

void TstFramelessWidgets::pressMovesOrResizes_data()
{
    QTest::addColumn<QPoint>("pressLocal");
    QTest::addColumn<QRect>("expected");

    const QRect moved = windowGeometry.translated(20, 10);
    // The press band on the left is narrower than the hover band: column 5 shows a resize cursor
    // in hoverCursor but starts a move here. Column 4 is the innermost one that resizes.
    QTest::newRow("left column 5 moves") << QPoint(5, 100) << moved;
    QTest::newRow("right column 5 moves") << QPoint(294, 100) << moved;
    QTest::newRow("top row 5 moves") << QPoint(150, 5) << moved;
    QTest::newRow("bottom row 5 moves") << QPoint(150, 194) << moved;
    // A resize puts the dragged edge under the pointer.
    QTest::newRow("left column 4 resizes")
        << QPoint(4, 100) << QRect(QPoint(124, 100), QPoint(399, 299));
    // The press at global 395 plus 20 puts the last column at 415. The edge was at 399, so it
    // moves 16 columns for a drag of 20, and the 10 rows of vertical travel are ignored on this
    // side.
    QTest::newRow("right column 4 resizes")
        << QPoint(295, 100) << QRect(QPoint(100, 100), QPoint(415, 299));
    QTest::newRow("top row 4 resizes")
        << QPoint(150, 4) << QRect(QPoint(100, 114), QPoint(399, 299));
    QTest::newRow("bottom row 4 resizes")
        << QPoint(150, 195) << QRect(QPoint(100, 100), QPoint(399, 305));
    QTest::newRow("top-left corner resizes")
        << QPoint(0, 0) << QRect(QPoint(120, 110), QPoint(399, 299));
    // At a corner both axes follow the pointer: 399 + 20 = 419 and 299 + 10 = 309.
    QTest::newRow("bottom-right corner resizes")
        << QPoint(299, 199) << QRect(QPoint(100, 100), QPoint(419, 309));
}

void TstFramelessWidgets::pressMovesOrResizes()
{
    QFETCH(QPoint, pressLocal);
    QFETCH(QRect, expected);

    RecordingWindow window;
    showFramed(window);
    // Taken once before the drag, because the same local point maps to another global one as soon
    // as the window has moved.
    const QPoint pressGlobal = window.mapToGlobal(pressLocal);
    sendMouse(&window, QEvent::MouseButtonPress, pressGlobal, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseMove, pressGlobal + QPoint(20, 10), Qt::NoButton, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseButtonRelease, pressGlobal + QPoint(20, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(window.frameGeometry(), expected);

    // After the release, moving the pointer changes nothing.
    sendMouse(&window, QEvent::MouseMove, pressGlobal + QPoint(60, 60), Qt::NoButton, Qt::NoButton);
    QCOMPARE(window.frameGeometry(), expected);
}

void TstFramelessWidgets::resizeStopsAtMinimum_data()
{
    QTest::addColumn<QPoint>("pressLocal");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QRect>("expected");

    // The pointer ends at 102 + 150 = 252, which would leave 399 - 252 + 1 = 148 columns, under
    // the minimum of 200. A left or top drag that goes too far leaves the rectangle as it was,
    // while the right and bottom edges are clamped.
    QTest::newRow("left edge past the minimum keeps the left edge")
        << QPoint(2, 100) << QPoint(150, 0) << windowGeometry;
    // The pointer ends at 397 - 150 = 247, for a width of 148; the result is 200 columns with the
    // left edge still at 100.
    QTest::newRow("right edge past the minimum stops at the minimum width")
        << QPoint(297, 100) << QPoint(-150, 0) << QRect(100, 100, 200, 200);
    QTest::newRow("top edge past the minimum keeps the top edge")
        << QPoint(150, 2) << QPoint(0, 100) << windowGeometry;
    QTest::newRow("bottom edge past the minimum stops at the minimum height")
        << QPoint(150, 197) << QPoint(0, -100) << QRect(100, 100, 300, 150);
}

void TstFramelessWidgets::resizeStopsAtMinimum()
{
    QFETCH(QPoint, pressLocal);
    QFETCH(QPoint, drag);
    QFETCH(QRect, expected);

    RecordingWindow window;
    // Set before the window is shown. The starting size of 300 x 200 lies above the limit, so
    // showFramed still gets the rectangle it checks for.
    window.setMinimumSize(200, 150);
    showFramed(window);
    const QPoint pressGlobal = window.mapToGlobal(pressLocal);
    sendMouse(&window, QEvent::MouseButtonPress, pressGlobal, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseMove, pressGlobal + drag, Qt::NoButton, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseButtonRelease, pressGlobal + drag, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(window.frameGeometry(), expected);
}

void TstFramelessWidgets::dragRestoresMaximisedWindow()
{
    RecordingWindow window;
    showFramed(window);
    const QPoint pressGlobal = window.mapToGlobal(QPoint(150, 50));
    sendMouse(&window, QEvent::MouseButtonPress, pressGlobal, Qt::LeftButton, Qt::LeftButton);
    // Maximised while the button is down, so the next move meets a maximised window in the middle
    // of a drag.
    window.showMaximized();
    QVERIFY(window.isMaximized());

    // The first move is used up by the restore: the window returns to its old rectangle and is not
    // shifted yet.
    sendMouse(&window, QEvent::MouseMove, pressGlobal + QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
    QVERIFY(!window.isMaximized());
    QCOMPARE(window.frameGeometry(), windowGeometry);

    // The pointer stays where it was, yet the window now moves by the full (30, 30), because the
    // shift is measured from the press point.
    sendMouse(&window, QEvent::MouseMove, pressGlobal + QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseButtonRelease, pressGlobal + QPoint(30, 30), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(window.frameGeometry(), windowGeometry.translated(30, 30));
}

void TstFramelessWidgets::dragCorrectsOffsetAfterSizeChange_data()
{
    QTest::addColumn<QPoint>("pressLocal");
    QTest::addColumn<QSize>("newSize");
    QTest::addColumn<QPoint>("correctedOffset");

    // The column correctedOffset is the point of the window that must end up under the pointer.
    // Here half of the new width 100 gives 50, while 20 is less than half of the height and stays.
    QTest::newRow("grab far right goes to the middle")
        << QPoint(250, 20) << QSize(100, 200) << QPoint(50, 20);
    // The width shrinks by 100, so a grab at 120, right of the new middle 100, becomes 20. The
    // next row grabs at 90, left of that middle, and keeps its offset.
    QTest::newRow("grab right of the middle shifts by the shrink")
        << QPoint(120, 20) << QSize(200, 200) << QPoint(20, 20);
    QTest::newRow("grab left of the middle stays")
        << QPoint(90, 20) << QSize(200, 200) << QPoint(90, 20);
    QTest::newRow("grab low goes to the middle")
        << QPoint(20, 180) << QSize(300, 100) << QPoint(20, 50);
}

void TstFramelessWidgets::dragCorrectsOffsetAfterSizeChange()
{
    QFETCH(QPoint, pressLocal);
    QFETCH(QSize, newSize);
    QFETCH(QPoint, correctedOffset);

    RecordingWindow window;
    showFramed(window);
    sendMouse(&window, QEvent::MouseButtonPress, window.mapToGlobal(pressLocal), Qt::LeftButton, Qt::LeftButton);
    // The size changes between press and move, so the offset taken at the press no longer fits the
    // window.
    window.resize(newSize);

    const QPoint pointer(500, 300);
    sendMouse(&window, QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
    // In the first row the window has to land at (500 - 50, 300 - 20) = (450, 280).
    QCOMPARE(window.frameGeometry(), QRect(pointer - correctedOffset, newSize));

    // The recorded size now matches, so the next move is a plain move.
    sendMouse(&window, QEvent::MouseMove, pointer + QPoint(10, 10), Qt::NoButton, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseButtonRelease, pointer + QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(window.frameGeometry(), QRect(pointer - correctedOffset + QPoint(10, 10), newSize));
}

void TstFramelessWidgets::borderResizeEventsStayAwayFromWindowFilter()
{
    RecordingWindow window;
    showFramed(window);
    const QPoint edge = window.mapToGlobal(QPoint(299, 100));

    // Going from the inside to the border brings the helper into its border state, as a real
    // pointer would. Both hovers are then dropped from the log.
    sendHover(&window, QPoint(150, 100));
    sendHover(&window, QPoint(299, 100));
    window.filtered.clear();

    sendMouse(&window, QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseMove, edge + QPoint(10, 0), Qt::NoButton, Qt::LeftButton);
    // Sent in the middle of the resize to show that only the pointer events are held back and the
    // window's filter is still being called.
    sendPlain(&window, QEvent::User);
    sendMouse(&window, QEvent::MouseButtonRelease, edge + QPoint(10, 0), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(window.filtered, QList<QEvent::Type>{ QEvent::User });

    // Back on the inside, the hover clears the border and events pass again.
    window.filtered.clear();
    sendHover(&window, QPoint(150, 100));
    QCOMPARE(window.filtered, QList<QEvent::Type>{ QEvent::HoverMove });
    sendMouse(&window, QEvent::MouseMove, window.mapToGlobal(QPoint(150, 100)), Qt::NoButton, Qt::NoButton);
    QVERIFY(window.filtered.contains(QEvent::MouseMove));

    // Over the border again, the last press's region still holds them back,
    const QPoint rightEdge(window.width() - 1, 100);
    window.filtered.clear();
    // The resize widened the window from 300 to 310 columns, so rightEdge is column 309 and not
    // 299.
    sendHover(&window, rightEdge);
    QVERIFY(window.filtered.isEmpty());

    // until a press inside records no region.
    const QPoint inside = window.mapToGlobal(QPoint(150, 100));
    sendMouse(&window, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&window, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    sendHover(&window, rightEdge);
    // The extra parentheses keep the commas in the braces from being read as separate macro
    // arguments.
    QCOMPARE(window.filtered, (QList<QEvent::Type>{ QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                                    QEvent::HoverMove }));
}

void TstFramelessWidgets::windowFilterResultIsReturned()
{
    RecordingWindow window;
    showFramed(window);

    // The filter is called directly, because sendEvent would not reveal whether the result came
    // from the helper or from the window itself.
    QEvent other(QEvent::User);
    QVERIFY(!frameLess->eventFilter(&window, &other));
    window.consume = true;
    QVERIFY(frameLess->eventFilter(&window, &other));

    const QPoint inside = window.mapToGlobal(QPoint(150, 100));
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(150, 100), inside, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QVERIFY(frameLess->eventFilter(&window, &press));
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(150, 100), inside, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QVERIFY(frameLess->eventFilter(&window, &release));
    // Two User events, one press and one release: each direct call must have reached the window's
    // filter exactly once.
    QCOMPARE(window.filtered.size(), 4);
}

void TstFramelessWidgets::buttonClicks_data()
{
    QTest::addColumn<bool>("tab");
    QTest::addColumn<MouseSteps>("steps");
    QTest::addColumn<int>("clicks");

    const Qt::MouseButtons none = Qt::NoButton;
    const Qt::MouseButtons both = Qt::LeftButton | Qt::RightButton;
    // A click is a left press that is followed by a left release. The release position does not
    // matter, a double click serves as the second press, and a left press made while the right
    // button is held does not count.
    const QList<MouseSteps> sequences = {
        { press(Qt::LeftButton, Qt::LeftButton), release(Qt::LeftButton, none) },
        { press(Qt::RightButton, Qt::RightButton), release(Qt::RightButton, none) },
        { press(Qt::LeftButton, Qt::LeftButton), release(Qt::LeftButton, none, QPoint(-50, -50)) },
        { press(Qt::LeftButton, Qt::LeftButton), release(Qt::LeftButton, none),
          doubleClick(Qt::LeftButton, Qt::LeftButton), release(Qt::LeftButton, none) },
        { press(Qt::LeftButton, Qt::LeftButton), press(Qt::RightButton, both),
          release(Qt::RightButton, Qt::LeftButton), release(Qt::LeftButton, none) },
        { press(Qt::RightButton, Qt::RightButton), press(Qt::LeftButton, both),
          release(Qt::LeftButton, Qt::RightButton), release(Qt::RightButton, none) },
    };
    const QStringList names = { "left click", "right click", "release off the button", "double click",
                                "second button released first", "left press while right held" };
    // The loop indexes sequences, names and clicks together, so the three lists must keep the same
    // length and order.
    const QList<int> clicks = { 1, 0, 1, 2, 1, 0 };

    for (const bool tab : { true, false }) {
        for (int i = 0; i < sequences.size(); ++i) {
            const QString name = QString(tab ? "tab: " : "image: ") + names[i];
            QTest::newRow(qPrintable(name)) << tab << sequences[i] << clicks[i];
        }
    }
}

void TstFramelessWidgets::buttonClicks()
{
    QFETCH(bool, tab);
    QFETCH(MouseSteps, steps);
    QFETCH(int, clicks);

    // The casts give both branches of the conditional one type, the common base, through which the
    // button is also deleted.
    QScopedPointer<PaintedButton> button(tab ? static_cast<PaintedButton*>(new TabButton)
                                             : static_cast<PaintedButton*>(new ImageButton));
    button->resize(200, 52);
    QSignalSpy clicked(button.data(), &PaintedButton::clicked);
    for (const MouseStep& step : steps) {
        QMouseEvent event(step.type, step.pos, button->mapToGlobal(step.pos), step.button, step.buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(button.data(), &event);
    }
    QCOMPARE(clicked.count(), clicks);
}

void TstFramelessWidgets::buttonPressesStayOnButton_data()
{
    QTest::addColumn<bool>("tab");
    QTest::addColumn<int>("button");

    QTest::newRow("tab, left") << true << int(Qt::LeftButton);
    QTest::newRow("tab, right") << true << int(Qt::RightButton);
    QTest::newRow("image, left") << false << int(Qt::LeftButton);
    QTest::newRow("image, right") << false << int(Qt::RightButton);
}

void TstFramelessWidgets::buttonPressesStayOnButton()
{
    QFETCH(bool, tab);
    QFETCH(int, button);

    RecordingWindow window;
    showFramed(window);
    PaintedButton* child = tab ? static_cast<PaintedButton*>(new TabButton(&window))
                               : static_cast<PaintedButton*>(new ImageButton(&window));
    // A child added to a window that is already visible stays hidden until show is called on it.
    child->setGeometry(50, 50, 200, 52);
    child->show();
    const QPoint geometryBefore = window.pos();

    const auto mouseButton = Qt::MouseButton(button);
    const QPoint global = child->mapToGlobal(QPoint(10, 10));
    // Qt hands an ignored mouse event on to the parent widget. If the button let the press
    // through, the window would log it, and the move by (30, 30) with the button held could drag
    // the window.
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(10, 10), global, mouseButton, mouseButton, Qt::NoModifier);
    QApplication::sendEvent(child, &press);
    QMouseEvent move(QEvent::MouseMove, QPoint(40, 40), global + QPoint(30, 30), Qt::NoButton, mouseButton,
                     Qt::NoModifier);
    QApplication::sendEvent(child, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(40, 40), global + QPoint(30, 30), mouseButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(child, &release);

    QVERIFY(!window.filtered.contains(QEvent::MouseButtonPress));
    QCOMPARE(window.pos(), geometryBefore);
}

void TstFramelessWidgets::tabUnderline_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("underline");

    const QColor grey("#D6D6D7");
    const QColor red("#A50034");
    QTest::newRow("plain") << false << false << false << grey;
    QTest::newRow("hovered looks unchanged") << false << false << true << grey;
    QTest::newRow("selected") << true << false << false << red;
    QTest::newRow("pressed") << false << true << false << red;
    QTest::newRow("selected and pressed") << true << true << false << red;
}

void TstFramelessWidgets::tabUnderline()
{
    QFETCH(bool, selected);
    QFETCH(bool, pressed);
    QFETCH(bool, hovered);
    QFETCH(QColor, underline);

    TabButton tab;
    tab.resize(200, 52);
    tab.setSelected(selected);
    QCOMPARE(tab.isSelected(), selected);
    // No release follows, so the picture is taken while the button is held down.
    if (pressed) {
        QMouseEvent event(QEvent::MouseButtonPress, QPoint(5, 5), QPoint(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&tab, &event);
    }
    if (hovered)
        sendPlain(&tab, QEvent::Enter);

    // The grab paints the widget without showing it. At a height of 52 the line fills rows 50 and
    // 51 over the whole width, and row 49 must still be white.
    const QImage image = tab.grab().toImage();
    QCOMPARE(image.pixelColor(0, 50), underline);
    QCOMPARE(image.pixelColor(199, 51), underline);
    QCOMPARE(image.pixelColor(100, 49), QColor(Qt::white));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
}

void TstFramelessWidgets::imageButtonSlices_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("shownState");

    QTest::newRow("normal") << QStringList() << 0;
    QTest::newRow("hovered") << QStringList{ "enter" } << 2;
    QTest::newRow("hovered then left") << QStringList{ "enter", "leave" } << 0;
    QTest::newRow("pressed") << QStringList{ "enter", "press" } << 3;
    // A held press outranks leaving, so state 3 stays. After a release without a Leave, the next
    // row, the button falls back to hovered, 2, and not to 0.
    QTest::newRow("pressed after leaving") << QStringList{ "enter", "press", "leave" } << 3;
    QTest::newRow("released") << QStringList{ "enter", "press", "release" } << 2;
}

void TstFramelessWidgets::imageButtonSlices()
{
    QFETCH(QStringList, events);
    QFETCH(int, shownState);

    // Caps of different widths, one colour set per state, state 1 never shown.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Writes a one-colour PNG as high as the button and returns its path. PNG is lossless, so the
    // pixels can be compared for equality.
    const auto sliceFile = [&dir](int state, const QString& part, int width, QColor colour) {
        QImage image(width, 38, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = dir.filePath(QString("%1_%2.png").arg(part).arg(state));
        image.save(path);
        return path;
    };
    ImageButton button;
    button.resize(200, 38);
    // The index runs from 0 to 5, but the state handed over is one less, -1 to 4. At 60 degrees
    // per index the hues are 0 to 300, so no two states share one.
    for (int state = 0; state < 6; ++state) {
        const int hue = state * 60;
        // Within a state the parts differ too: full colour on the left, half the brightness in the
        // middle, half the saturation on the right. A swapped part is noticed just like a wrong
        // state.
        button.setImages(state - 1, sliceFile(state, "left", 10, QColor::fromHsv(hue, 255, 255)),
                         sliceFile(state, "middle", 1, QColor::fromHsv(hue, 255, 128)),
                         sliceFile(state, "right", 20, QColor::fromHsv(hue, 128, 255)));
    }

    for (const QString& event : events) {
        if (event == "enter" || event == "leave") {
            sendPlain(&button, event == "enter" ? QEvent::Enter : QEvent::Leave);
        } else {
            const bool isPress = event == "press";
            QMouseEvent mouse(isPress ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, QPoint(5, 5),
                              QPoint(5, 5), Qt::LeftButton, isPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&button, &mouse);
        }
    }

    // Reverses the offset used when the images were set: hovered, state 2, gives hue 180.
    const int hue = (shownState + 1) * 60;
    const QRgb left = QColor::fromHsv(hue, 255, 255).rgb();
    const QRgb middle = QColor::fromHsv(hue, 255, 128).rgb();
    const QRgb right = QColor::fromHsv(hue, 128, 255).rgb();
    const QImage image = button.grab().toImage();
    // Of the 200 columns the caps take 0 to 9 and 180 to 199, and the one-column middle has to be
    // stretched over 10 to 179. The points test both ends of each part, in the first and last row.
    QCOMPARE(image.pixel(0, 0), left);
    QCOMPARE(image.pixel(9, 37), left);
    QCOMPARE(image.pixel(10, 0), middle);
    QCOMPARE(image.pixel(179, 37), middle);
    QCOMPARE(image.pixel(180, 0), right);
    QCOMPARE(image.pixel(199, 37), right);
}

// The moc include that follows is needed because a class with Q_OBJECT is defined in a source file
// and not in a header.
KESTREL_TEST_MAIN(TstFramelessWidgets)
#include "tst_framelesswidgets.moc"
