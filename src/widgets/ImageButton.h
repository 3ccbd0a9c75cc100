#pragma once

#include "widgets/PaintedButton.h"

#include <QPixmap>

// A button drawn from three slices per state: left cap, stretched middle and
// right cap, with the caption centred between the caps.
class ImageButton : public PaintedButton
{
    Q_OBJECT

public:
    enum State { Normal = 0, Over = 2, Press = 3 };
    static const int stateCount = 4;

    explicit ImageButton(QWidget* parent = nullptr);

    void setImages(int state, const QString& left, const QString& middle, const QString& right);
    // The program's own button look, for the normal, over and press states.
    void setStandardImages();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int paintState() const;

    QPixmap leftImages[stateCount];
    QPixmap middleImages[stateCount];
    QPixmap rightImages[stateCount];
};
