/*
 * Fills, selects and saves the controls of a mode section. It holds no section state: the widgets,
 * the key paths and the function that saves are passed in by the caller. The fixed lists have to
 * be filled before their stored choices are selected. The water limits come first among the
 * temperatures, because the constant water lists are built from the stored limits that
 * applyWaterLimits has corrected.
 */
#include "pages/installation/modes/ModeSection.h"

#include "pagekit/ComboValue.h"
#include "model/LanguageTable.h"
#include "pagekit/ComboHelpers.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageServices.h"
#include "pagekit/PageBehaviour.h"
#include "pagekit/StoredWords.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

using WaterTemperatureRules::Range;

namespace ModeSection {

namespace {

// Item 0 stands for 1 minute and item 59 for 60; timerIndex and saveMinutes depend on this offset.
QStringList minuteItems(const QString& unit)
{
    return ComboHelpers::numberedItems(1, 60, unit);
}

// The order is fixed: position 0 is stored as EXIT and position 1 as ENTRANCE, in both
// selectStoredChoices and controlBasisWord.
const QStringList referenceKeys = {QStringLiteral("Outlet"), QStringLiteral("Inlet")};

// The unit table covers -50..120 °C. The constant water lists follow stored values, and a damaged
// file must not turn them into millions of items.
const Range tableRange{-50, 120};

// Each bound is clamped on its own, so stored limits of 15 and 5000 give a list from 15 to 120.
void fillTemperatures(QComboBox* combo, Range range)
{
    ComboHelpers::setRangeValueInComboBox(combo, WaterTemperatureRules::clampInto(range.lower, tableRange),
                                          WaterTemperatureRules::clampInto(range.upper, tableRange),
                                          UnitType::Temperature, 1);
}

// A time outside 1..60 has no item and leaves the box without one.
int timerIndex(int minutes)
{
    // So 1 gives index 0, 60 gives 59, and 0 or 61 gives -1, which clears the selection in a
    // QComboBox.
    return minutes >= 1 && minutes <= 60 ? minutes - 1 : -1;
}

void selectTemperature(QComboBox* combo, int celsius)
{
    ComboHelpers::setCurrentValueInComboBox(combo, celsius, UnitType::Temperature);
}

// Read afresh at each call, so limits saved just before are already in effect.
Range waterLimits(const Keys& keys)
{
    return {number(keys.waterLow), number(keys.waterHigh)};
}

} // namespace

// A missing or non-numeric value, or one that is not whole, reads as 0.
int number(const QString& keyPath)
{
    return PageBehaviour::read(keyPath).toInt();
}

bool mainZoneOn()
{
    return StoredWords::setAt(QStringLiteral("SettingInfo.installation.circuitMainZone.enableMainZone"));
}

bool controlBasisShown(const QString& capabilityKey)
{
    const QString sensor = StoredWords::word(QStringLiteral("SettingInfo.installation.sensorDefine.settemp_select"));
    const bool airAndWater = StoredWords::setAt(QStringLiteral("SettingInfo.installation.sensorDefine.airAndWaterUse"));
    // The capability key matters only for sensor WATER. For AIR the airAndWater setting decides,
    // and in both cases the unit must be an R32 one.
    const bool waterControl = sensor == QLatin1String("WATER") && StoredWords::setAt(capabilityKey);
    const bool airControl = sensor == QLatin1String("AIR") && airAndWater;
    return StoredWords::setAt(QStringLiteral("IduFuncList.isR32")) && (waterControl || airControl);
}

// Fills the lists with language keys and no selection. retextLists must follow before the choices
// are read back, since controlBasisWord compares translated texts.
void fillFixedLists(const Widgets& widgets)
{
    ComboHelpers::replaceComboBoxItems(widgets.referenceWater, referenceKeys, -1);
    ComboHelpers::replaceComboBoxItems(widgets.thermoAir, StoredWords::fourSteps(), -1);
    ComboHelpers::replaceComboBoxItems(widgets.thermoWater, StoredWords::fourSteps(), -1);
    ComboHelpers::replaceComboBoxItems(widgets.pumpOffTimer, minuteItems(QStringLiteral("min")), -1);
    ComboHelpers::replaceComboBoxItems(widgets.pumpOnTimer, minuteItems(QStringLiteral("min")), -1);
}

// Replaces the texts by position, so each list must have the same order and length as in
// fillFixedLists.
void retextLists(const Widgets& widgets)
{
    ComboHelpers::retextComboBoxItems(widgets.referenceWater, language().texts(referenceKeys));
    ComboHelpers::retextComboBoxItems(widgets.thermoAir, language().texts(StoredWords::fourSteps()));
    ComboHelpers::retextComboBoxItems(widgets.thermoWater, language().texts(StoredWords::fourSteps()));
    const QStringList minutes = minuteItems(language().text(QStringLiteral("OperationMinute")));
    ComboHelpers::retextComboBoxItems(widgets.pumpOffTimer, minutes);
    ComboHelpers::retextComboBoxItems(widgets.pumpOnTimer, minutes);
}

void applyWaterLimits(const Widgets& widgets, const Keys& keys, Range minimum, Range maximum, const Save& save)
{
    fillTemperatures(widgets.waterMax, maximum);
    fillTemperatures(widgets.waterMin, minimum);
    // If minimum runs from 5 to 20 and 25 is stored, 20 is selected and also saved, so the
    // functions that read the limits later work with the corrected value.
    const int lower = WaterTemperatureRules::clampInto(number(keys.waterLow), minimum);
    const int upper = WaterTemperatureRules::clampInto(number(keys.waterHigh), maximum);
    selectTemperature(widgets.waterMin, lower);
    selectTemperature(widgets.waterMax, upper);
    save(keys.waterLow, lower);
    save(keys.waterHigh, upper);
}

// Sets lists, visibility and enabled state but selects no temperature. After it has rebuilt the
// lists, the values still have to be selected, for instance with selectStoredTemperatures.
void enableTemperatureControl(const Widgets& widgets, const Keys& keys)
{
    const QString sensor = StoredWords::word(QStringLiteral("SettingInfo.installation.sensorDefine.settemp_select"));
    const QString type = StoredWords::word(keys.controlType);
    const Range limits = waterLimits(keys);
    fillTemperatures(widgets.constantWater, limits);
    fillTemperatures(widgets.mainZoneWater, limits);

    const bool shown = StoredWords::setAt(QStringLiteral("IduFuncList.isWaterCtrBasisAir")) && sensor == QLatin1String("AIR")
        && StoredWords::setAt(QStringLiteral("SettingInfo.installation.sensorDefine.airAndWaterUse"));
    // Leaves early with the lists filled but the control type buttons and the enabled state
    // untouched.
    if (!shown) {
        widgets.temperatureControl->hide();
        return;
    }
    widgets.temperatureControl->show();
    if (mainZoneOn()) {
        widgets.mainZoneGroup->show();
        // With a main zone the two lists limit each other, so the plain lists filled above are
        // replaced.
        const auto lists = WaterTemperatureRules::mainZoneLists(limits, number(keys.constantWater),
                                                                number(keys.mainZoneWater), keys.warmer);
        fillTemperatures(widgets.constantWater, lists.constantWater);
        fillTemperatures(widgets.mainZoneWater, lists.mainZone);
    } else {
        widgets.mainZoneGroup->hide();
    }
    // Only MANUAL lets the user edit the constant temperatures; any other word than MANUAL and
    // AUTO leaves buttons and groups as they were.
    if (type == QLatin1String("MANUAL")) {
        widgets.controlManual->setChecked(true);
        setControlTypeGroupsEnabled(widgets, true);
    } else if (type == QLatin1String("AUTO")) {
        widgets.controlAuto->setChecked(true);
        setControlTypeGroupsEnabled(widgets, false);
    }
}

void setControlWaterTempRange(const Widgets& widgets, const Keys& keys, const Save& save)
{
    const Range limits = waterLimits(keys);
    const bool mainZone = mainZoneOn();
    const auto result = WaterTemperatureRules::interlock(limits, number(keys.constantWater),
                                                         number(keys.mainZoneWater), mainZone, keys.warmer);
    // Saves only if the interlock had to change something, and then both values, since they are
    // valid as a pair.
    if (result.corrected) {
        save(keys.constantWater, result.constantWater);
        save(keys.mainZoneWater, result.mainZone);
    }
    if (mainZone) {
        // Uses the corrected values from result, so the lists fit what is selected below whatever
        // the save function did with them.
        const auto lists =
            WaterTemperatureRules::mainZoneLists(limits, result.constantWater, result.mainZone, keys.warmer);
        fillTemperatures(widgets.constantWater, lists.constantWater);
        fillTemperatures(widgets.mainZoneWater, lists.mainZone);
    } else {
        fillTemperatures(widgets.constantWater, limits);
        fillTemperatures(widgets.mainZoneWater, limits);
    }
    // Selected last, because the lists have just been rebuilt.
    selectTemperature(widgets.constantWater, result.constantWater);
    selectTemperature(widgets.mainZoneWater, result.mainZone);
}

// Expects the lists to be filled already; it neither clamps nor saves.
void selectStoredTemperatures(const Widgets& widgets, const Keys& keys)
{
    selectTemperature(widgets.indoorMin, number(keys.airLow));
    selectTemperature(widgets.indoorMax, number(keys.airHigh));
    selectTemperature(widgets.constantWater, number(keys.constantWater));
    selectTemperature(widgets.mainZoneWater, number(keys.mainZoneWater));
}

void selectStoredChoices(const Widgets& widgets, const Keys& keys)
{
    const QString basis = StoredWords::word(keys.controlBasis);
    if (basis == QLatin1String("EXIT"))
        widgets.referenceWater->setCurrentIndex(0);
    else if (basis == QLatin1String("ENTRANCE"))
        widgets.referenceWater->setCurrentIndex(1);

    ComboHelpers::setCurrentKeyInComboBox(widgets.thermoAir, StoredWords::exact(keys.thermoAir));
    ComboHelpers::setCurrentKeyInComboBox(widgets.thermoWater, StoredWords::exact(keys.thermoWater));

    widgets.pumpOnTimer->setCurrentIndex(timerIndex(number(keys.pumpOnTime)));
    widgets.pumpOffTimer->setCurrentIndex(timerIndex(number(keys.pumpOffTime)));

    const QString option = StoredWords::word(keys.pumpOption);
    // CLR means the pump runs by the timers, so their groups are enabled; SET means continuous
    // running, where the times have no use.
    if (option == QLatin1String("CLR")) {
        widgets.onTimerGroup->setEnabled(true);
        widgets.offTimerGroup->setEnabled(true);
        widgets.pumpTimed->setChecked(true);
    } else if (option == QLatin1String("SET")) {
        widgets.onTimerGroup->setEnabled(false);
        widgets.offTimerGroup->setEnabled(false);
        widgets.pumpContinuous->setChecked(true);
    }
}

// Identifies the choice by its text in the current language, so the list must have been retexted
// after a language change. No selection or an unknown text gives no word, and the caller has
// nothing to save.
std::optional<QString> controlBasisWord(const QComboBox* referenceWater)
{
    const QString item = referenceWater->currentText();
    if (referenceWater->currentIndex() < 0 || item.isEmpty())
        return std::nullopt;
    if (item == language().text(referenceKeys.at(0)))
        return QStringLiteral("EXIT");
    if (item == language().text(referenceKeys.at(1)))
        return QStringLiteral("ENTRANCE");
    return std::nullopt;
}

void saveTemperature(const QComboBox* combo, const QString& keyPath, const Save& save)
{
    if (const std::optional<int> celsius = ComboValue::celsius(combo))
        save(keyPath, *celsius);
}

void saveLanguageKey(const QComboBox* combo, const QString& keyPath, const Save& save)
{
    if (const std::optional<QString> key = ComboValue::languageKey(combo))
        save(keyPath, *key);
}

// Reverses timerIndex: index 0 is saved as 1 and 59 as 60. An index of -1, an empty selection,
// leaves the stored time alone.
void saveMinutes(int index, const QString& keyPath, const Save& save)
{
    if (index >= 0)
        save(keyPath, index + 1);
}

void saveConstantWater(const Widgets& widgets, const Keys& keys, const Save& save)
{
    // With the main zone switched off, its stored temperature follows the constant water value, so
    // both are equal when it is switched on later.
    const bool mirrored = StoredWords::word(QStringLiteral("SettingInfo.installation.circuitMainZone.enableMainZone"))
        == QLatin1String("CLR");
    const std::optional<int> celsius = ComboValue::celsius(widgets.constantWater);
    if (!celsius)
        return;
    save(keys.constantWater, *celsius);
    if (mirrored)
        save(keys.mainZoneWater, *celsius);
}

// Greys the groups out without hiding them; whether they are visible is decided in
// enableTemperatureControl.
void setControlTypeGroupsEnabled(const Widgets& widgets, bool enabled)
{
    widgets.constantWaterGroup->setEnabled(enabled);
    widgets.mainZoneGroup->setEnabled(enabled);
}

} // namespace ModeSection
