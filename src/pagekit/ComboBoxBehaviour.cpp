#include "pagekit/ComboBoxBehaviour.h"

#include "pagekit/DimmedLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QProxyStyle>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

// A long list shows this many rows and scrolls the rest.
const int maximumListRows = 10;

// Appended to a sheet that styles combo boxes, after the rules that set their colour.
QString disabledTextRule()
{
    return QStringLiteral("\nQComboBox:disabled {\n\tcolor: ") + DimmedLook::textColour() + QStringLiteral(";\n}");
}

// The desktop style opens a box's list as a column over the current item, as tall as the screen allows,
// and ignores its count of visible rows; under this style every list drops down below its box instead,
// that many rows high. A style sheet rule would do the same, but setting a sheet on each box as it is
// polished polishes it again, which made start-up half as slow again.
class DropDownListStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Wraps the application's style, whichever the desktop or the command line chose, once, as the first
// widget is polished: the style exists by then, and no widget needs polishing again.
void useDropDownLists()
{
    static bool installed = false;
    if (installed || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    installed = true;
    QApplication::setStyle(new DropDownListStyle(QApplication::style()));
}

// Setting a sheet on a polished box polishes it again: a rule is added once.
void appendRule(QComboBox* combo, const QString& rule)
{
    if (!combo->styleSheet().contains(rule))
        combo->setStyleSheet(combo->styleSheet() + rule);
}

void installComboBoxBehaviour()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new ComboBoxBehaviour(application));
}

} // namespace

// Runs in every program built from these sources, as its application object is built, so that the
// boxes of every window and of every test get the behaviour before the first of them is polished.
Q_COREAPP_STARTUP_FUNCTION(installComboBoxBehaviour)

ComboBoxBehaviour::ComboBoxBehaviour(QObject* application)
    : QObject(application)
{
}

bool ComboBoxBehaviour::eventFilter(QObject* watched, QEvent* event)
{
    // Every event of the program passes here: look at the type before the class.
    const QEvent::Type type = event->type();
    if (type != QEvent::Polish && type != QEvent::Wheel && type != QEvent::EnabledChange)
        return false;
    if (type == QEvent::Polish)
        useDropDownLists();
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (!combo)
        return false;
    if (type == QEvent::Polish) {
        polish(combo);
        return false;
    }
    if (type == QEvent::EnabledChange) {
        if (!combo->isEnabled())
            dimWhenDisabled(combo);
        return false;
    }
    // Focused or not, a closed box never turns: a box keeps the focus after a choice, and a later page
    // scroll that brings it under the pointer must not change it. Keys and the open list still do.
    // Ignored and filtered: Qt hands the wheel on to the parents, up to the page's scroll area.
    event->ignore();
    return true;
}

void ComboBoxBehaviour::polish(QComboBox* combo)
{
    // A wheel would first give the box focus and then turn it; clicks and the tab key still focus it.
    if (combo->focusPolicy() == Qt::WheelFocus)
        combo->setFocusPolicy(Qt::StrongFocus);
    combo->setMaxVisibleItems(maximumListRows);
    if (!qobject_cast<QStyledItemDelegate*>(combo->itemDelegate())) {
        combo->setItemDelegate(new QStyledItemDelegate(combo));
        QAbstractItemView* view = combo->view();
        view->style()->unpolish(view);
        view->style()->polish(view);
    }
}

// The box's own sheet, or a page's, gives one text colour for every state; this rule, on the box itself,
// wins for the disabled state only. Added the first time a box is disabled, as most never are.
void ComboBoxBehaviour::dimWhenDisabled(QComboBox* combo)
{
    appendRule(combo, disabledTextRule());
}
