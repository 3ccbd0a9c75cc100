#pragma once

#include "app/MainDialog.h"
#include "TestFiles.h"
#include "TestSupport.h"
#include "model/Util.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVector>

#include <utility>

// A user's walk through a shown main window: its steps, tabs and Installation sections. The
// sections share object names, so their widgets are looked up inside the section.
namespace Walk {

inline const QString celsius = QStringLiteral("CENTIGRADE");
inline const QString fahrenheit = QStringLiteral("FAHRENHEIT");
inline const QString installation = QStringLiteral("SettingInfo.installation.");
inline const QString unitKey = QStringLiteral("SettingInfo.user.tempUnit.tempConversion");

inline QString text(const char* languageKey)
{
    return g_mainDialog->languageValue(QLatin1String(languageKey));
}

inline int currentStep()
{
    return TestSupport::widget<QStackedWidget>(QStringLiteral("stackedWidget"))->currentIndex();
}

inline bool warningShown(const char* iconName)
{
    return !TestSupport::widget<QLabel>(QLatin1String(iconName))->isHidden();
}

// The tab buttons are painted widgets, pressed with the mouse.
inline void clickTab(const char* name)
{
    QWidget* tab = TestSupport::widget<QWidget>(QLatin1String(name));
    QVERIFY2(tab, name);
    QTest::mouseClick(tab, Qt::LeftButton);
}

template <typename Section>
Section* section()
{
    return g_mainDialog->findChild<Section*>();
}

// A widget inside an Installation section, or anywhere on the pages without one.
template <typename T>
T* in(QWidget* section, const char* name)
{
    if (section)
        return TestSupport::childOf<T>(section, QLatin1String(name));
    T* found = TestSupport::widget<T>(QLatin1String(name));
    if (!found)
        qFatal("no %s on the pages", name);
    return found;
}

// What a user can reach: shown and enabled.
template <typename T>
T* reachable(QWidget* section, const char* name)
{
    T* found = in<T>(section, name);
    if (!found->isVisible() || !found->isEnabled()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 is hidden or disabled").arg(QLatin1String(name))), __FILE__, __LINE__);
        return nullptr;
    }
    return found;
}

inline void click(QWidget* section, const char* buttonName)
{
    if (auto* button = reachable<QAbstractButton>(section, buttonName))
        button->click();
}

inline void click(const char* buttonName)
{
    click(nullptr, buttonName);
}

inline void chooseIndex(QWidget* section, const char* comboName, int index)
{
    QComboBox* combo = reachable<QComboBox>(section, comboName);
    if (!combo)
        return;
    QVERIFY2(index >= 0 && index < combo->count(), comboName);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

inline void chooseIndex(const char* comboName, int index)
{
    chooseIndex(nullptr, comboName, index);
}

inline void choose(QWidget* section, const char* comboName, const QString& item)
{
    const int index = in<QComboBox>(section, comboName)->findText(item);
    QVERIFY2(index >= 0, qPrintable(QLatin1String(comboName) + QStringLiteral(" has no item ") + item));
    chooseIndex(section, comboName, index);
}

inline void choose(const char* comboName, const QString& item)
{
    choose(nullptr, comboName, item);
}

inline void type(const char* lineEditName, const QString& text)
{
    auto* field = reachable<QLineEdit>(nullptr, lineEditName);
    if (!field)
        return;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QCOMPARE(field->text(), text);
}

// The item text of a Celsius degree in the unit in force.
inline QString shown(int celsius)
{
    if (g_mainDialog->isFahrenheit())
        return QString::number(g_mainDialog->celsiusToFahrenheit(celsius)) + QStringLiteral("\u00B0F");
    return QString::number(celsius) + QStringLiteral("\u00B0C");
}

inline void chooseTemperature(QWidget* section, const char* comboName, int celsius)
{
    choose(section, comboName, shown(celsius));
}

inline QString current(QWidget* section, const char* comboName)
{
    return in<QComboBox>(section, comboName)->currentText();
}

inline QString firstItem(QWidget* section, const char* comboName)
{
    return in<QComboBox>(section, comboName)->itemText(0);
}

inline QString lastItem(QWidget* section, const char* comboName)
{
    QComboBox* combo = in<QComboBox>(section, comboName);
    return combo->itemText(combo->count() - 1);
}

inline int number(const QString& keyPath)
{
    return TestSupport::value(keyPath).toInt(-1);
}

// Members that no page reads or writes: at the top, beside the installation settings, and beside a
// value that two pages write.
inline QVector<std::pair<QString, QJsonValue>> untouchedMembers()
{
    const QJsonObject siteNotes{{"installer", "J. Doe"},
                                {"visits", QJsonArray{"2026-02-28", "2026-03-14"}},
                                {"flushed", true},
                                {"pressureBar", 1.5},
                                {"remark", QJsonValue::Null}};
    return {{QStringLiteral("siteNotes"), siteNotes},
            {installation + QStringLiteral("commissioningRecord"), QJsonObject{{"step", 3}, {"by", "service"}}},
            {installation + QStringLiteral("settempLimit.hotWater.vendorTrim"), -2}};
}

inline QJsonDocument withUntouchedMembers(QJsonDocument document)
{
    for (const auto& [keyPath, value] : untouchedMembers())
        Util::modifyJsonValue(document, keyPath, value);
    return document;
}

// A water module document as a site file would hold it: the R410A default with the product word,
// the module's capability flags, a master outdoor unit and the untouched members.
inline QJsonDocument pelvaroDocument()
{
    QVariantMap changes{{QStringLiteral("product"), QStringLiteral("pelvaro")},
                        {installation + QStringLiteral("OduFunctionMS"), QStringLiteral("MASTER")}};
    for (const char* flag : {"isModeStandby", "isHsModel", "is_200Combination", "is200CombinationOp2", "isKnightModel",
                             "isWaterFlowRate", "isLeakRefrigerant", "isOduFunctionMS", "isSilentPriority", "isDefrostMode"})
        changes.insert(QStringLiteral("IduFuncList.") + QLatin1String(flag), QStringLiteral("SET"));
    return withUntouchedMembers(TestSupport::defaultDocument(QStringLiteral("R410"), changes));
}

} // namespace Walk
