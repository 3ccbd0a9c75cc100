#include "widgets/ScrollAreaFit.h"

#include <QEvent>
#include <QScrollArea>

void ScrollAreaFit::keepContentWhole(QScrollArea* area)
{
    new ScrollAreaFit(area);
}

ScrollAreaFit::ScrollAreaFit(QScrollArea* area)
    : QObject(area)
    , area(area)
{
    // The content's layout asks its parent, the viewport, to lay out again whenever the space the
    // content needs changes, as when an option group is shown or hidden.
    area->viewport()->installEventFilter(this);
    fit();
}

bool ScrollAreaFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        fit();
    return QObject::eventFilter(watched, event);
}

void ScrollAreaFit::fit()
{
    const QWidget* content = area->widget();
    if (!content)
        return;
    const int width = qMax(area->maximumViewportSize().width(), content->minimumSizeHint().width());
    int height = content->minimumSizeHint().height();
    if (content->hasHeightForWidth())
        height = qMax(height, content->heightForWidth(width));
    const int frameHeight = area->height() - area->maximumViewportSize().height();
    area->setMinimumHeight(height + frameHeight);
}
