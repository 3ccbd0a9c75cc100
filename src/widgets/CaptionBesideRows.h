#pragma once

#include <QList>
#include <QObject>

class QBoxLayout;
class QWidget;

// Keeps each caption beside its rows while the container is wide enough for every shown pair, and puts
// it above its rows, which move in by an indent, when it is not: a narrow window then shows the rows
// under their captions, as the other sections lay them out, instead of making the whole page wider
// than its view. The container asks no more width than the stacked pairs need.
class CaptionBesideRows : public QObject
{
public:
    // Each pair is a form's horizontal layout holding a caption and then its rows.
    static void stackWhenNarrow(QWidget* container, const QList<QBoxLayout*>& pairs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CaptionBesideRows(QWidget* container, const QList<QBoxLayout*>& pairs);
    void arrange();
    void setStacked(bool stack);
    QList<QBoxLayout*> shownPairs() const;
    // The widest shown pair, side by side and stacked, whichever way the pairs lie now.
    int besideWidth() const;
    int stackedWidth() const;

    QWidget* container;
    QList<QBoxLayout*> pairs;
    bool stacked = false;
};
