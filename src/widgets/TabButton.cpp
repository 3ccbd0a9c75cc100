/*
 * Paints a tab as a white ground, an underline and a centred caption, and repaints when the
 * selection is set.
 */
#include "widgets/TabButton.h"

#include <QColor>
#include <QPainter>

namespace {
const int underlineHeight = 2;
const int captionPointSize = 15;
}

TabButton::TabButton(QWidget* parent)
    : PaintedButton(parent)
{
}

bool TabButton::isSelected() const
{
    return selected;
}

void TabButton::setSelected(bool selected)
{
    this->selected = selected;
    update();
}

void TabButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);

    // A held press already shows the selected colour, but only setSelected() changes the
    // selection.
    const QColor underline((selected || pressed) ? "#A50034" : "#D6D6D7");
    painter.fillRect(0, height() - underlineHeight, width(), underlineHeight, underline);

    if (m_text.isEmpty())
        return;
    QFont captionFont = painter.font();
    captionFont.setPointSize(captionPointSize);
    painter.setFont(captionFont);
    // Centred above the underline: in a 40-high tab, within the top 38 pixels.
    painter.drawText(QRect(0, 0, width(), height() - underlineHeight),
                     Qt::AlignHCenter | Qt::AlignVCenter, m_text);
}
