#pragma once

#include "pages/installation/modes/InstallationCool.h"
#include "pages/installation/modes/InstallationHeat.h"
#include "SectionFixture.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QVariantMap>

// Drives one Installation section of a shown main window. The cooling and heating sections share
// most object names, so every lookup is made inside the section.
namespace ModeSectionFixture {

inline const QString celsius = QStringLiteral("CENTIGRADE");
inline const QString fahrenheit = QStringLiteral("FAHRENHEIT");

using TestSupport::defaultDocument;
using TestSupport::installEnglish;

// QFETCH as an expression.
template <typename T>
T fetch(const char* column)
{
    return *static_cast<T*>(QTest::qData(column, qMetaTypeId<T>()));
}

template <typename T>
T* child(QWidget* section, const QString& name)
{
    return TestSupport::childOf<T>(section, name);
}

using SectionFixture::showInstallationAgain;

// Replaces the document and shows the Installation tab afresh, so that its sections load.
inline void load(QWidget* section, const QJsonDocument& document, bool expanded, const QString& unit = celsius)
{
    g_mainDialog->setTempConversion(unit);
    g_mainDialog->setJsonDocument(document);
    SectionFixture::showInstallation(section, expanded);
}

// Leaves no radio of the section checked, as in a window just built: a load keeps the radios as they
// are for a value it does not know.
inline void uncheckRadios(QWidget* section)
{
    for (QRadioButton* radio : section->findChildren<QRadioButton*>()) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

// The user picks an item.
inline void choose(QWidget* section, const QString& comboName, const QString& text)
{
    auto* combo = child<QComboBox>(section, comboName);
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(comboName + QStringLiteral(" has no item ") + text));
    combo->setCurrentIndex(index);
}

inline void click(QWidget* section, const QString& buttonName)
{
    child<QAbstractButton>(section, buttonName)->click();
}

// A radio when no item is named, else a pick in that combo box.
inline void clickOrChoose(QWidget* section, const QString& widgetName, const QString& item)
{
    if (item.isEmpty())
        click(section, widgetName);
    else
        choose(section, widgetName, item);
}

// First item, last item and count of a list, as one text: "16°C..20°C (5)".
inline QString listOf(QWidget* section, const QString& comboName)
{
    const auto* combo = child<QComboBox>(section, comboName);
    if (combo->count() == 0)
        return QStringLiteral("empty");
    return QStringLiteral("%1..%2 (%3)").arg(combo->itemText(0), combo->itemText(combo->count() - 1)).arg(combo->count());
}

inline QString shown(QWidget* section, const QString& comboName)
{
    return child<QComboBox>(section, comboName)->currentText();
}

inline int number(const QString& keyPath)
{
    return TestSupport::value(keyPath).toInt(-1);
}

inline QString word(const QString& keyPath)
{
    return TestSupport::value(keyPath).toString();
}

// The section's validity: the other sections are reported valid, so the Installation tab's
// warning icon shows exactly this section's verdict.
inline bool installationValidWithOthersValid()
{
    g_mainDialog->setInstallationSystemSettingValidation(true);
    g_mainDialog->setInstallationAutoValidation(true);
    g_mainDialog->setInstallationDWHValidation(true);
    g_mainDialog->updateInstallationValidation();
    return TestSupport::widget<QLabel>(QStringLiteral("installationValidationIcon"))->isHidden();
}

inline const QString mainZoneFlagKey = QStringLiteral("SettingInfo.installation.circuitMainZone.enableMainZone");
inline const QString seasonal = QStringLiteral("SettingInfo.installation.seasonalAutoOption.");
// Cooling only: "CLR" when a fan coil unit is used.
inline const QString fanCoilKey = QStringLiteral("SettingInfo.installation.UFH_stop.FCU_disable");

// What sets the cooling and the heating section apart in a test: the section, its key paths, and the
// changes that put every group of it on screen.
struct Mode
{
    QString name;
    QString basisKey;
    QString lowKey;
    QString highKey;
    QString constantKey;
    QString mainZoneKey;
    QString controlTypeKey;
    QString pumpOptionKey;
    QVariantMap everyGroup;
    // Seasonal values that no reset writes.
    QStringList customSeasonalKeys;
};

inline const QString cooling = QStringLiteral("cooling");
inline const QString heating = QStringLiteral("heating");

inline const Mode& mode(const QString& name)
{
    const QString installation = QStringLiteral("SettingInfo.installation.");
    const QString sensor = installation + QStringLiteral("sensorDefine.");
    static const Mode coolingMode{cooling,
                                  installation + QStringLiteral("coolWaterControlBasis"),
                                  installation + QStringLiteral("settempLimit.coolWater.low_limit"),
                                  installation + QStringLiteral("settempLimit.coolWater.high_limit"),
                                  QStringLiteral("SettingInfo.func.waterCtrBasisAirCool.ctrTemp"),
                                  QStringLiteral("SettingInfo.func.waterCtrBasisAirCool.ctrTempMainZone"),
                                  QStringLiteral("SettingInfo.func.waterCtrBasisAirCool.ctrType"),
                                  installation + QStringLiteral("pumpOperOptionInCool.option"),
                                  // Cooling used, air-and-water control.
                                  {{QStringLiteral("IduFuncList.is_cool"), QStringLiteral("SET")},
                                   {sensor + QStringLiteral("settemp_select"), QStringLiteral("AIR")},
                                   {sensor + QStringLiteral("airAndWaterUse"), QStringLiteral("SET")}},
                                  {"coolWaterTemp.min", "coolWaterTempMainZone.min", "heatWaterTemp.max"}};
    static const Mode heatingMode{heating,
                                  installation + QStringLiteral("heatWaterControlBasis"),
                                  installation + QStringLiteral("settempLimit.heatWater.low_limit"),
                                  installation + QStringLiteral("settempLimit.heatWater.high_limit"),
                                  QStringLiteral("SettingInfo.func.waterCtrBasisAirHeat.ctrTemp"),
                                  QStringLiteral("SettingInfo.func.waterCtrBasisAirHeat.ctrTempMainZone"),
                                  QStringLiteral("SettingInfo.func.waterCtrBasisAirHeat.ctrType"),
                                  installation + QStringLiteral("pumpOperOptionInHeat.option"),
                                  // Air-and-water control.
                                  {{sensor + QStringLiteral("settemp_select"), QStringLiteral("AIR")},
                                   {sensor + QStringLiteral("airAndWaterUse"), QStringLiteral("SET")}},
                                  {"coolWaterTemp.min", "coolWaterTempMainZone.max", "heatWaterTemp.min"}};
    return name == cooling ? coolingMode : heatingMode;
}

inline QWidget* section(const Mode& mode)
{
    if (mode.name == cooling)
        return g_mainDialog->findChild<InstallationCool*>();
    return g_mainDialog->findChild<InstallationHeat*>();
}

// Changes with every group of the section on screen.
inline QVariantMap everyGroup(const Mode& mode, QVariantMap changes = {})
{
    for (auto it = mode.everyGroup.cbegin(); it != mode.everyGroup.cend(); ++it)
        changes.insert(it.key(), it.value());
    return changes;
}

inline QVariantMap customSeasonalRanges(const Mode& mode, QVariantMap changes = {})
{
    for (const QString& key : mode.customSeasonalKeys)
        changes.insert(seasonal + key, 19);
    return changes;
}

// The section's own verdict, with the other water section counted valid.
inline bool sectionValid(const Mode& mode)
{
    if (mode.name == cooling)
        g_mainDialog->setInstallationHeatValidation(true);
    else
        g_mainDialog->setInstallationCoolValidation(true);
    if (!QMetaObject::invokeMethod(section(mode), "validationCheck"))
        qFatal("the %s section has no validationCheck slot", qPrintable(mode.name));
    return installationValidWithOthersValid();
}

inline QVariantMap seasonalRanges()
{
    QVariantMap ranges;
    for (const char* range : {"coolWaterTemp", "coolWaterTempMainZone", "heatWaterTemp", "heatWaterTempMainZone"}) {
        for (const char* end : {"min", "max"}) {
            const QString key = QStringLiteral("SettingInfo.installation.seasonalAutoOption.%1.%2").arg(range, end);
            ranges.insert(key, TestSupport::value(key).toVariant());
        }
    }
    return ranges;
}

} // namespace ModeSectionFixture
