#pragma once

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QRect;
class QRubberBand;
class QWidget;

// Makes a top-level window frameless: dragging its inside moves it, dragging
// its border resizes it. Every event is still offered to the window's own
// eventFilter; this object never consumes one. Create it with new: it deletes
// itself when its window is destroyed.
class FrameLess : public QObject
{
public:
    FrameLess(QWidget* target, bool resizable);
    ~FrameLess() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Border code of a global point: 1 left, 2 top, 4 right, 8 bottom,
    // 16 top-left, 32 top-right, 64 bottom-left, 128 bottom-right, 0 none.
    void region(const QPoint& globalPos, const QRect& frame, int& code) const;

private:
    enum Region {
        NoRegion = 0,
        Left = 1,
        Top = 2,
        Right = 4,
        Bottom = 8,
        TopLeft = 16,
        TopRight = 32,
        BottomLeft = 64,
        BottomRight = 128
    };

    void handleMousePress(QMouseEvent* event);
    void handleMouseMove(QMouseEvent* event);
    void dragWindow(QMouseEvent* event);
    void resizeWindow(const QPoint& globalPos);
    void updateCursorShape(const QPoint& globalPos);
    bool windowFillsScreen() const;

    QWidget* edgeMarker = nullptr;
    QWidget* target = nullptr;
    QRubberBand* rubberBand = nullptr;
    bool edgeMarkerShown = false;
    bool leftButtonPressed = false;
    int pressedRegion = NoRegion;
    int hoverRegion = NoRegion;
    int borderWidth = 5;
    QPoint dragPosition;
    bool dragging = false;
    bool resizable = false;
};
