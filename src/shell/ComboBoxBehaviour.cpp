#include "ComboBoxBehaviour.h"

#include "DimmedLook.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QStyledItemDelegate>

namespace {

// Appended to a sheet that styles combo boxes, after the rules that set their colour.
QString disabledTextRule()
{
    return QStringLiteral("\nQComboBox:disabled {\n\tcolor: ") + DimmedLook::textColour() + QStringLiteral(";\n}");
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
    if (type == QEvent::StyleChange) {
        if (watched->isWidgetType())
            dimDisabledBoxes(static_cast<QWidget*>(watched));
        return false;
    }
    if (type != QEvent::Polish && type != QEvent::Wheel)
        return false;
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (!combo)
        return false;
    if (type == QEvent::Polish) {
        polish(combo);
        return false;
    }
    if (combo->hasFocus())
        return false;
    // Ignored and filtered: Qt hands the wheel on to the parents, up to the page's scroll area.
    event->ignore();
    return true;
}

void ComboBoxBehaviour::polish(QComboBox* combo)
{
    // A wheel would first give the box focus and then turn it; clicks and the tab key still focus it.
    if (combo->focusPolicy() == Qt::WheelFocus)
        combo->setFocusPolicy(Qt::StrongFocus);
    if (!qobject_cast<QStyledItemDelegate*>(combo->itemDelegate()))
        combo->setItemDelegate(new QStyledItemDelegate(combo));
}

// A sheet that styles combo boxes, the box's own or a page's, sets one text colour for every state.
// Run on the widget's first style change, as its form sets the sheet: the widget is not polished yet,
// so the longer sheet is only stored, where later it would repolish the widget and all inside it.
void ComboBoxBehaviour::dimDisabledBoxes(QWidget* widget)
{
    const QString sheet = widget->styleSheet();
    const QString rule = disabledTextRule();
    if (sheet.contains(QLatin1String("QComboBox")) && !sheet.endsWith(rule))
        widget->setStyleSheet(sheet + rule);
}
