#pragma once

#include <QObject>

class QComboBox;
class QWidget;

// What every combo box of the program does alike, given in one place: an event filter on the
// application that each box meets as it is polished and as a wheel turns over it, and that each
// style sheet meets as it is set.
// - A closed box passes the wheel on, focused or not, so that scrolling a page never changes a setting.
// - Its list rows are drawn by a QStyledItemDelegate, the only delegate that the style sheets'
//   "QComboBox QAbstractItemView::item" rules reach.
// - Its list drops down below it, about ten rows high, and scrolls the rest.
// - Disabled, it draws its text dimmed like a greyed-out caption.
class ComboBoxBehaviour : public QObject
{
    Q_OBJECT

public:
    // Every application object gets one as it is built (see the .cpp); nothing else creates it.
    explicit ComboBoxBehaviour(QObject* application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void polish(QComboBox* combo);
    static void dimWhenDisabled(QComboBox* combo);
};
