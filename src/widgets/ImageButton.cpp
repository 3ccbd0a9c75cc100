/*
 * Draws a button from three pixmaps chosen by the pointer state that PaintedButton keeps.
 * setImages() fills one slot in three parallel arrays, paintState() turns the flags into an index,
 * and paintEvent() reads all three arrays at that index before drawing the caption on top.
 */
#include "widgets/ImageButton.h"

#include <QPainter>
#include <QPair>

namespace {
const int captionPointSize = 15;
}

ImageButton::ImageButton(QWidget* parent)
    : PaintedButton(parent)
{
}

void ImageButton::setImages(int state, const QString& left, const QString& middle, const QString& right)
{
    if (state < 0 || state >= stateCount)
        return;
    leftImages[state].load(left);
    middleImages[state].load(middle);
    rightImages[state].load(right);
}

void ImageButton::setStandardImages()
{
    // The two-string arg() fills both places at once: "over" and "left" give
    // ":/images/btn_button_over_left.png".
    const QString pattern = QStringLiteral(":/images/btn_button_%1_%2.png");
    const QPair<State, QString> states[] = { { Normal, QStringLiteral("normal") },
                                             { Over, QStringLiteral("over") },
                                             { Press, QStringLiteral("press") } };
    for (const auto& state : states) {
        setImages(state.first, pattern.arg(state.second, QStringLiteral("left")),
                  pattern.arg(state.second, QStringLiteral("middle")),
                  pattern.arg(state.second, QStringLiteral("right")));
    }
}

int ImageButton::paintState() const
{
    // Tested first because hovered is normally set during a press too.
    if (pressed)
        return Press;
    if (hovered)
        return Over;
    return Normal;
}

void ImageButton::paintEvent(QPaintEvent*)
{
    const int state = paintState();
    const QPixmap& left = leftImages[state];
    const QPixmap& middle = middleImages[state];
    const QPixmap& right = rightImages[state];
    const int leftWidth = left.width();
    const int rightWidth = right.width();
    // A null pixmap is 0 wide, so a missing cap leaves its space to the middle. With caps of 10
    // and 12, a 100-wide button gets a 78-wide middle from x = 10.
    const QRect between(leftWidth, 0, width() - leftWidth - rightWidth, height());

    QPainter painter(this);
    if (!left.isNull())
        painter.drawPixmap(0, 0, left);
    if (!middle.isNull())
        painter.drawPixmap(between, middle);
    if (!right.isNull())
        painter.drawPixmap(width() - rightWidth, 0, right);

    if (m_text.isEmpty())
        return;
    QFont captionFont = painter.font();
    captionFont.setPointSize(captionPointSize);
    painter.setFont(captionFont);
    painter.drawText(between, Qt::AlignHCenter | Qt::AlignVCenter, m_text);
}
