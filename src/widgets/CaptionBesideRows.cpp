/*
 * Switches pairs of caption and rows between horizontal and vertical layout as the container's
 * width changes. An event filter on the container calls arrange(), which compares the available
 * width with the width needed side by side and gives the answer to setStacked(). Both width sums
 * measure the pairs as they lie now and correct for the indent, so the stacked flag and the rows'
 * margins must change together.
 */
#include "widgets/CaptionBesideRows.h"

#include <QBoxLayout>
#include <QEvent>
#include <QWidget>

namespace {

// Stacked rows move in under their caption as far as the other sections' rows do.
const int stackedIndent = 20;

// The rows' own layout: a layout item, or the layout of a widget that holds the rows.
QLayout* rowsLayout(QBoxLayout* pair)
{
    // Item 1 must exist, and if it is a widget it must have a layout, because setStacked() uses
    // the result unchecked.
    QLayoutItem* rows = pair->itemAt(1);
    return rows->layout() ? rows->layout() : rows->widget()->layout();
}

int horizontalMargins(const QLayout* layout)
{
    const QMargins margins = layout->contentsMargins();
    return margins.left() + margins.right();
}

} // namespace

void CaptionBesideRows::stackWhenNarrow(QWidget* container, const QList<QBoxLayout*>& pairs)
{
    // The container owns the object as its QObject parent, so no pointer is kept here.
    new CaptionBesideRows(container, pairs);
}

CaptionBesideRows::CaptionBesideRows(QWidget* container, const QList<QBoxLayout*>& pairs)
    : QObject(container)
    , container(container)
    , pairs(pairs)
{
    // A resize brings a new width; a layout request follows a group shown or hidden, which changes the
    // widest pair.
    container->installEventFilter(this);
    arrange();
}

bool CaptionBesideRows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        arrange();
    return QObject::eventFilter(watched, event);
}

void CaptionBesideRows::arrange()
{
    // Only the stacked width is demanded; asking for the wider one would keep the container from
    // becoming narrow enough to stack.
    container->setMinimumWidth(stackedWidth());
    setStacked(container->contentsRect().width() < besideWidth());
}

void CaptionBesideRows::setStacked(bool stack)
{
    // The margin is shifted rather than set, so repeating the same state would turn an indent of
    // 20 into 40.
    if (stack == stacked)
        return;
    stacked = stack;
    // Hidden pairs are switched too, so that one shown later already matches the flag.
    for (QBoxLayout* pair : pairs) {
        pair->setDirection(stack ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        QLayout* rows = rowsLayout(pair);
        QMargins margins = rows->contentsMargins();
        margins.setLeft(margins.left() + (stack ? stackedIndent : -stackedIndent));
        rows->setContentsMargins(margins);
    }
}

QList<QBoxLayout*> CaptionBesideRows::shownPairs() const
{
    QList<QBoxLayout*> shown;
    for (QBoxLayout* pair : pairs) {
        // Visibility is judged relative to the container, so this also works before the container
        // itself is on screen.
        if (pair->parentWidget()->isVisibleTo(container))
            shown << pair;
    }
    return shown;
}

int CaptionBesideRows::besideWidth() const
{
    int widest = 0;
    for (QBoxLayout* pair : shownPairs()) {
        int width = horizontalMargins(pair) + qMax(0, pair->spacing()) * (pair->count() - 1);
        for (int index = 0; index < pair->count(); ++index)
            width += pair->itemAt(index)->minimumSize().width();
        // A stacked pair's rows already include the indent, which is taken off again. Caption 100,
        // rows 200 and spacing 6 give 306; when stacked the sum is 326, less 20.
        widest = qMax(widest, width - (stacked ? stackedIndent : 0));
    }
    return widest + horizontalMargins(container->layout());
}

int CaptionBesideRows::stackedWidth() const
{
    int widest = 0;
    for (QBoxLayout* pair : shownPairs()) {
        const int caption = pair->itemAt(0)->minimumSize().width();
        // Here the indent is added when it is not yet in the margins, so rows of 200 count as 220
        // in either state.
        const int rows = pair->itemAt(1)->minimumSize().width() + (stacked ? 0 : stackedIndent);
        widest = qMax(widest, horizontalMargins(pair) + qMax(caption, rows));
    }
    return widest + horizontalMargins(container->layout());
}
