/*
 * Turns pointer events into the pressed and hovered flags that subclasses read when painting, and
 * asks for a repaint after each change.
 */
#include "widgets/PaintedButton.h"

#include <QMouseEvent>

PaintedButton::PaintedButton(QWidget* parent)
    : QWidget(parent)
{
}

QString PaintedButton::text() const
{
    return m_text;
}

void PaintedButton::setText(const QString& text)
{
    m_text = text;
    update();
}

void PaintedButton::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        pressed = true;
        update();
    }
    // Accept every press so that none moves the window underneath.
    event->accept();
}

void PaintedButton::mouseReleaseEvent(QMouseEvent*)
{
    if (!pressed)
        return;
    // Cleared before the signal, so that slots already find the button released.
    pressed = false;
    update();
    emit clicked();
}

void PaintedButton::enterEvent(QEvent*)
{
    hovered = true;
    update();
}

void PaintedButton::leaveEvent(QEvent*)
{
    if (!hovered)
        return;
    hovered = false;
    update();
}
