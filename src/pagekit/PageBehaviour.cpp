/*
 * Carries out the reading, writing, collapsing and greying-out that pages have in common. Values
 * pass straight to and from the installed document, so the services must be installed before a
 * page reads or writes. The functions keep no state: the pageShown flag belongs to the caller, and
 * the same flag that toggleSection switches can decide whether writeWhileShown stores anything.
 */
#include "pagekit/PageBehaviour.h"

#include "pagekit/DimmedLook.h"
#include "model/SettingsDocument.h"
#include "pagekit/PageServices.h"

#include <QFrame>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>

namespace PageBehaviour {

QJsonValue read(const QString& keyPath)
{
    return document().value(keyPath);
}

void writeWhileShown(bool pageShown, const QString& keyPath, const QJsonValue& value)
{
    // A hidden page drops the value without a trace, so filling its widgets cannot change the
    // document.
    if (!pageShown)
        return;
    writeToDocument(keyPath, value);
}

void writeToDocument(const QString& keyPath, const QJsonValue& value)
{
    document().setValue(keyPath, value);
}

void writeUnguarded(const QString& keyPath, const QJsonValue& value)
{
    document().setValueUnguarded(keyPath, value);
}

// Sets flag, arrow and frame together, whatever they were before, so that the three agree from the
// start; toggleSection uses it again to collapse.
void startCollapsed(bool& pageShown, QPushButton* hideButton, QFrame* frame)
{
    pageShown = false;
    hideButton->setIcon(QIcon(QStringLiteral(":/images/btn_header_arrow_open.png")));
    frame->hide();
}

void toggleSection(bool& pageShown, QPushButton* hideButton, QFrame* frame)
{
    if (pageShown) {
        startCollapsed(pageShown, hideButton, frame);
        return;
    }
    pageShown = true;
    hideButton->setIcon(QIcon(QStringLiteral(":/images/btn_header_arrow_close.png")));
    frame->show();
}

// Qt refuses to uncheck the checked radio of an auto-exclusive group.
void uncheck(QRadioButton* radio)
{
    // Exclusivity has to be off while the radio is unchecked and on again afterwards, or the radio
    // would no longer uncheck its neighbours.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

void uncheckPair(QRadioButton* first, QRadioButton* second)
{
    uncheck(first);
    uncheck(second);
}

void applyStyleSheet(QWidget* widget, const QString& styleSheet)
{
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}

// A bare declaration without a selector, meant for the caption widget itself; the radio sheet
// below needs selectors because it also styles the indicator.
QString opacityStyle(bool enabled)
{
    return enabled ? QStringLiteral("color : #555555;") : QStringLiteral("color : ") + DimmedLook::textColour();
}

QString radioTextOpacityStyle(bool enabled)
{
    // Only the text colour depends on the state; the indicator images are the same for both.
    const QString colour = enabled ? QStringLiteral("rgba(33,33,33)") : QStringLiteral("rgba(33,33,33,30%)");
    return QStringLiteral("QRadioButton{color : ") + colour
        + QStringLiteral("} QRadioButton::indicator { width: 18px; height: 18px; margin-right:8px;}"
                         "QRadioButton::indicator::unchecked {image: url(:/images/btn_radiobtn_off.png);}"
                         "QRadioButton::indicator::checked {image: url(:/images/btn_radiobtn_on.png);}");
}

} // namespace PageBehaviour
