/*
 * Finds widgets on the two product pages and turns the dip-switch guide into one string that tests
 * can compare. The page is looked up again on each call, so a test may replace the window and go
 * on using the same helpers. The flag helpers work on the document, not on widgets; a changed flag
 * is picked up by the page when showDipSwitchStep() makes it load again.
 */
#pragma once

#include "pages/product/DipSwitchSettingStatus.h"
#include "pages/product/ProductSelection.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include <QPushButton>
#include <QRadioButton>

// Helpers shared by the step 1 and step 2 tests.
namespace ProductTest {

inline ProductSelection* productPage()
{
    return TestSupport::widget<ProductSelection>(QStringLiteral("productSelection"));
}

inline DipSwitchSettingStatus* dipPage()
{
    return TestSupport::widget<DipSwitchSettingStatus>(QStringLiteral("DipSwitchSettingStatus"));
}

// Several names recur across forms: look inside the page.
template <typename T>
T* onProductPage(const QString& name)
{
    return TestSupport::childOf<T>(productPage(), name);
}

template <typename T>
T* onDipPage(const QString& name)
{
    return TestSupport::childOf<T>(dipPage(), name);
}

inline QRadioButton* dipRadio(const QString& name)
{
    return onDipPage<QRadioButton>(name);
}

// A failed check here returns from this helper but not from the test that called it, which runs on
// with the failure recorded.
inline void clickOnDipPage(const QString& name)
{
    QAbstractButton* button = onDipPage<QAbstractButton>(name);
    QVERIFY2(button, qPrintable(name));
    button->click();
}

// One pin: '1' on, '0' off, '?' when its text and its picture disagree.
inline QChar pinState(int block, int pin)
{
    // The name is the block followed by the pin: block 2, pin 3 is DipSwitch23.
    const auto* button = onDipPage<QPushButton>(QStringLiteral("DipSwitch%1%2").arg(block).arg(pin));
    const bool onText = button->text() == QLatin1String("true");
    const bool offText = button->text() == QLatin1String("false");
    const bool onPicture = button->styleSheet().contains(QLatin1String("btn_step2_switch_on.png"));
    const bool offPicture = button->styleSheet().contains(QLatin1String("btn_step2_switch_off.png"));
    if (onText && onPicture)
        return QLatin1Char('1');
    if (offText && offPicture)
        return QLatin1Char('0');
    return QLatin1Char('?');
}

// The guide as "SW2 SW1 SW3", pin 1 first: "01100000 0000 0000".
inline QString pins()
{
    // Eight pins of block 2, then four each of blocks 1 and 3. In "00000110 0000 0000" pins 6 and
    // 7 of SW2 are on.
    QString text;
    for (int pin = 1; pin <= 8; ++pin)
        text += pinState(2, pin);
    text += QLatin1Char(' ');
    for (int pin = 1; pin <= 4; ++pin)
        text += pinState(1, pin);
    text += QLatin1Char(' ');
    for (int pin = 1; pin <= 4; ++pin)
        text += pinState(3, pin);
    return text;
}

// A member that is absent or not a string reads as an empty string.
inline QString flag(const QString& name)
{
    return TestSupport::value(QStringLiteral("IduFuncList.") + name).toString();
}

inline void setFlag(const QString& name, const QString& value)
{
    TestSupport::setValue(QStringLiteral("IduFuncList.") + name, value);
}

// Shows step 2 afresh, so that it reloads the document.
inline void showDipSwitchStep()
{
    TestSupport::showStep(0);
    TestSupport::showStep(2);
}

} // namespace ProductTest
