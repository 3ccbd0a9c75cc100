#pragma once

#include <QObject>

class QScrollArea;

// Keeps a scroll area as tall as its content, so that the page around it scrolls the whole content
// and the area never shows a scroll bar of its own that has next to nothing to scroll.
class ScrollAreaFit : public QObject
{
public:
    static void keepContentWhole(QScrollArea* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ScrollAreaFit(QScrollArea* area);
    void fit();

    QScrollArea* area;
};
