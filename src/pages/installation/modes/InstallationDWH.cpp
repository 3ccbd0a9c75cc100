/*
 * Fills the hot water section from the stored settings and writes each choice back under its key
 * path. refresh fixes the order: loadJsonData settles visibility and the model-dependent ranges,
 * initDefaultTempRange rebuilds the kelvin lists, setloadJsonValue selects the stored values in
 * them, and validationCheck reports the result. A user's choice and a selection made by the load
 * reach the same combo slots, which end in saveJsonData, where pageShown decides whether anything
 * is stored. The lists therefore have to be right before a value is selected in them.
 */
#include "pages/installation/modes/InstallationDWH.h"
#include "ui_InstallationDWH.h"

#include "pagekit/ComboValue.h"
#include "model/LanguageTable.h"
#include "pagekit/ComboHelpers.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageHost.h"
#include "pagekit/PageServices.h"
#include "pagekit/Validity.h"
#include "pagekit/PageBehaviour.h"
#include "pagekit/StoredWords.h"

using namespace HotWaterLists;

namespace {

// A load and its matching save go through the same constant, so an edit here moves both at once.
// Spellings such as "hysterisis" are part of the stored path and have to stay as they are.
const QString lowLimitKey = QStringLiteral("SettingInfo.installation.settempLimit.hotWater.low_limit");
const QString highLimitKey = QStringLiteral("SettingInfo.installation.settempLimit.hotWater.high_limit");
const QString thermoOnDifferenceKey = QStringLiteral("SettingInfo.installation.hotwater_logic.hysterisis");
const QString compressorLimitKey = QStringLiteral("SettingInfo.installation.hotwater_logic.compMaxTemp");
const QString heaterHysteresisKey = QStringLiteral("SettingInfo.installation.hotwater_addData.hysterisis");
const QString heatingPriorityKey = QStringLiteral("SettingInfo.installation.hotwater_addData.UFH_priority");
const QString activeTimeKey = QStringLiteral("SettingInfo.installation.hotwater_timer.maintain_time");
const QString stopTimeKey = QStringLiteral("SettingInfo.installation.hotwater_timer.restrict_time");
const QString thermoStepKey = QStringLiteral("SettingInfo.installation.waterThermoOnOff");
const QString disinfectionEnableKey = QStringLiteral("SettingInfo.installation.disinfect_time.enable");
const QString disinfectionDayKey = QStringLiteral("SettingInfo.installation.disinfect_time.day");
const QString disinfectionStartKey = QStringLiteral("SettingInfo.installation.disinfect_time.start");
const QString disinfectionMaxTempKey = QStringLiteral("SettingInfo.installation.disinfect_data.maxTemp");
const QString holdingTimeKey = QStringLiteral("SettingInfo.installation.disinfect_data.howLong");
const QString cutOffTimeKey = QStringLiteral("SettingInfo.installation.disinfect_data.cutOffTime");
// This key and the two after it are read here but not written; they steer ranges and visibility.
// The use word sits under SettingInfo and the flag under IduFuncList, so one cannot stand in for
// the other.
const QString tankHeaterUseKey = QStringLiteral("SettingInfo.installation.hotWaterTankHeater.tankHeaterUse");
const QString hsSettingKey = QStringLiteral("SettingInfo.installation.hsSetting");
const QString tankHeaterFlagKey = QStringLiteral("IduFuncList.isHotwaterTankHeaterUse");

using StoredWords::clear;
using StoredWords::set;

void fillTemperatures(QComboBox* combo, const Range& range)
{
    ComboHelpers::setRangeValueInComboBox(combo, range.lower, range.upper, UnitType::Temperature, 1);
}

// For temperature differences, not readings. A box filled here must also be selected with
// UnitType::Kelvin and saved through saveKelvin, or its items and its value would be in different
// units.
void fillKelvins(QComboBox* combo, const Range& range)
{
    ComboHelpers::setRangeValueInComboBox(combo, range.lower, range.upper, UnitType::Kelvin, 1);
}

} // namespace

InstallationDWH::InstallationDWH(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::InstallationDWH)
{
    // setupUi also connects the on_<widget>_<signal> slots by name, so filling the lists in initUi
    // can already run them. The section is collapsed first, and a collapsed section stores
    // nothing.
    ui->setupUi(this);
    PageBehaviour::startCollapsed(pageShown, ui->hideButton, ui->frame);
    initUi();
}

InstallationDWH::~InstallationDWH()
{
    // Frees only the struct of pointers; the widgets in it are children of this page and QWidget
    // deletes them.
    delete ui;
}

void InstallationDWH::initUi()
{
    ComboHelpers::setComboBoxItems(ui->comboHeatingDurationTime, numbers(activeTimes), 0);
    ComboHelpers::setComboBoxItems(ui->comboStopDurationTime, numbers(stopTimes), 0);
    // Records the list just put into comboStopDurationTime. The two have to change together,
    // because changeLanguageInCombobox rebuilds the box's texts from stopTimeSteps.
    stopTimeSteps = stopTimes;
    ComboHelpers::setComboBoxItems(ui->comboHeatPump, StoredWords::fourSteps(), 0);
    ComboHelpers::setComboBoxItems(ui->comboSchedule1, weekdays(), 0);
    ComboHelpers::setComboBoxItems(ui->comboSchedule2, startHours(), 0);
    // "min" and "hour" are starting units; changeLanguageInCombobox later replaces these texts
    // with translated ones.
    ComboHelpers::setComboBoxItems(ui->comboMaxTempDuration, numbers(holdingTimes, QStringLiteral("min")), 0);
    ComboHelpers::setComboBoxItems(ui->comboCutOffDuration, numbers(cutOffHours, QStringLiteral("hour")), 0);
    initDefaultTempRange();
}

void InstallationDWH::initDefaultTempRange()
{
    fillKelvins(ui->comboTankHeatingHysterisis, tankHeatingHysteresis);
    // This range follows the stored tank heater flag, so a single fill in the constructor is not
    // enough: refresh calls this method again to pick up a changed flag. It also means the stored
    // settings must be readable when the page is constructed.
    fillKelvins(ui->comboTankWaterMin, thermoOnDifference(StoredWords::exact(tankHeaterFlagKey)));
}

void InstallationDWH::refresh()
{
    // Both range steps must come before setloadJsonValue, since refilling a list afterwards could
    // lose the selection. Validation comes last because it looks at the radio buttons that
    // loadJsonData has set.
    loadJsonData();
    initDefaultTempRange();
    setloadJsonValue();
    validationCheck();
}

void InstallationDWH::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Reloads on each show, so settings changed elsewhere while the page was hidden appear when it
    // returns.
    refresh();
}

void InstallationDWH::saveJsonData(QString keyPath, QJsonValue value)
{
    PageBehaviour::writeWhileShown(pageShown, keyPath, value);
}

QJsonValue InstallationDWH::parseJsonData(QString keyPath)
{
    return PageBehaviour::read(keyPath);
}

int InstallationDWH::number(const QString& keyPath)
{
    // toInt gives 0 for a missing value or one that is not a number, so 0 can mean "nothing
    // stored" as well as a real zero.
    return parseJsonData(keyPath).toInt();
}

void InstallationDWH::loadJsonData()
{
    const QString isR32 = StoredWords::exact(QStringLiteral("IduFuncList.isR32"));
    const QString isHotwater = StoredWords::exact(QStringLiteral("IduFuncList.is_hotwater"));
    const bool hotWater = StoredWords::isSet(isHotwater);
    // Fills the target temperature lists whether or not the group is visible, so that
    // setloadJsonValue finds them ready.
    setHotWaterTempRange();
    ui->groupBoxHotWater->setVisible(hotWater);

    const QString indoorModel = StoredWords::exact(QStringLiteral("IduFuncList.is_indoor_model"));
    ui->groupBoxTankWaterTemp->setVisible(hotWater);
    // The range depends on the indoor model and the isR32 word, so it is worked out again on each
    // load, but only when its group is shown.
    if (hotWater)
        fillTemperatures(ui->comboInletWaterMax, compressorLimit(indoorModel, isR32));

    const QString boosterOnly = StoredWords::exact(QStringLiteral("IduFuncList.is_boosterht_onlyMode"));
    const QString timerHotwater = StoredWords::exact(QStringLiteral("IduFuncList.is_timer_hotwater"));
    const QString timerExpand = StoredWords::exact(QStringLiteral("IduFuncList.isHotwaterTimerExpand"));
    const bool timer = timerShown(isHotwater, boosterOnly, timerHotwater);
    ui->groupBoxHeatingOperationTimer->setVisible(timer);
    if (timer) {
        // An empty result leaves both the box and stopTimeSteps on the list they already had. When
        // there is a result, both are updated here, so positions and their later translated texts
        // still belong to the same list.
        if (const std::optional<Steps> steps = stopTimesFor(timerExpand)) {
            stopTimeSteps = *steps;
            ComboHelpers::setRangeValueInComboBox(ui->comboStopDurationTime, steps->first, steps->last, UnitType::None,
                                                  steps->step);
        }
    }

    ui->groupBoxHeatPump->setVisible(StoredWords::setAt(QStringLiteral("IduFuncList.is_waterthermoonoff")));

    const QString heatingPriority = StoredWords::exact(heatingPriorityKey);
    ui->groupBoxTankHeating->setVisible(hotWater);
    // A set word means that room heating goes first, and a word isSet does not accept selects the
    // DHW button. That way one of the pair ends up checked after a load.
    if (StoredWords::isSet(heatingPriority))
        ui->radioUnderFloorUse->setChecked(true);
    else
        ui->radioUnderFloorNotUse->setChecked(true);

    const QString enable = StoredWords::exact(disinfectionEnableKey);
    // The words are gathered by member name because they are all strings: passed as loose
    // arguments, two of them could be swapped without a compile error.
    DisinfectionFlags disinfection;
    disinfection.isHotwater = isHotwater;
    disinfection.isDisableDisinfect = StoredWords::exact(QStringLiteral("IduFuncList.isDisableDisinfect"));
    disinfection.hsSetting = StoredWords::exact(hsSettingKey);
    disinfection.tankHeaterFlag = StoredWords::exact(tankHeaterFlagKey);
    disinfection.tankHeaterUse = StoredWords::exact(tankHeaterUseKey);
    // The upper temperature list depends on whether the tank heater is in use, so it is refilled
    // before setloadJsonValue selects the stored maximum.
    fillTemperatures(ui->comboMaxTemp, disinfectionMaximum(disinfection.tankHeaterUse));
    ui->groupBoxDisinfection->setVisible(disinfectionShown(disinfection));

    if (StoredWords::isSet(enable))
        ui->radioDisinfectionUse->setChecked(true);
    else
        ui->radioDisinfectionNotUse->setChecked(true);
    ui->groupBoxCutOff->setVisible(StoredWords::isSet(disinfection.tankHeaterFlag));
    // setChecked does not emit clicked, so the radio slots stay quiet during a load. Nothing is
    // written back, but the sub-group's enabled state has to be set here, after the radio buttons
    // have their final state.
    ui->groupBoxDisinfectSub->setEnabled(ui->radioDisinfectionUse->isChecked());
}

void InstallationDWH::setHotWaterTempRange()
{
    // Six stored words shape the target range: the lower list follows isCoolTempMin5 alone, while
    // the upper list is given the whole set.
    TargetFlags flags;
    flags.tankHeaterFlag = StoredWords::exact(tankHeaterFlagKey);
    flags.isHsModel = StoredWords::exact(QStringLiteral("IduFuncList.isHsModel"));
    flags.isR32 = StoredWords::exact(QStringLiteral("IduFuncList.isR32"));
    flags.isCoolTempMin5 = StoredWords::exact(QStringLiteral("IduFuncList.isCoolTempMin5"));
    flags.product = StoredWords::exact(QStringLiteral("product"));
    flags.tankHeaterUse = StoredWords::exact(tankHeaterUseKey);
    fillTemperatures(ui->comboHotWaterMin, targetMinimum(flags.isCoolTempMin5));
    fillTemperatures(ui->comboHotWaterMax, targetMaximum(flags));
}

void InstallationDWH::setloadJsonValue()
{
    // The stored numbers are read before the first selection. A selection can run a slot that
    // writes, so reading each value just before its own selection could pick up something written
    // moments earlier.
    const int lowLimit = number(lowLimitKey);
    const int highLimit = number(highLimitKey);
    const int thermoOnDifference = number(thermoOnDifferenceKey);
    const int disinfectionMaxTemp = number(disinfectionMaxTempKey);
    const int heaterHysteresis = number(heaterHysteresisKey);
    const int compressorLimit = number(compressorLimitKey);
    ComboHelpers::setCurrentValueInComboBox(ui->comboHotWaterMin, lowLimit, UnitType::Temperature);
    ComboHelpers::setCurrentValueInComboBox(ui->comboHotWaterMax, highLimit, UnitType::Temperature);
    ComboHelpers::setCurrentValueInComboBox(ui->comboTankWaterMin, thermoOnDifference, UnitType::Kelvin);
    ComboHelpers::setCurrentValueInComboBox(ui->comboMaxTemp, disinfectionMaxTemp, UnitType::Temperature);
    ComboHelpers::setCurrentValueInComboBox(ui->comboTankHeatingHysterisis, heaterHysteresis, UnitType::Kelvin);
    ComboHelpers::setCurrentValueInComboBox(ui->comboInletWaterMax, compressorLimit, UnitType::Temperature);

    // These selections run the boxes' value slots, which write back while the section is expanded.
    const int activeTime = number(activeTimeKey);
    const int stopTime = number(stopTimeKey);
    const QString thermoStep = StoredWords::exact(thermoStepKey);
    const int day = number(disinfectionDayKey);
    const int start = number(disinfectionStartKey);
    const int holdingTime = number(holdingTimeKey);
    const int cutOffTime = number(cutOffTimeKey);
    // Undoes the offset that savePosition adds. The subtraction is done in 64 bits because a
    // stored number near the lower end of int would overflow in plain int arithmetic.
    ComboHelpers::setCurrentPositionInComboBox(ui->comboHeatingDurationTime, qint64(activeTime) - activeTimeOffset);
    // Stored without an offset, so the number is the position itself. QComboBox selects nothing
    // when the position lies outside the list, and savePosition then receives -1.
    ui->comboStopDurationTime->setCurrentIndex(stopTime);
    // Chosen by the stored language key and not by position or shown text, so the match does not
    // depend on the current language.
    ComboHelpers::setCurrentKeyInComboBox(ui->comboHeatPump, thermoStep);
    ui->comboSchedule1->setCurrentIndex(day);
    ui->comboSchedule2->setCurrentIndex(start);
    ComboHelpers::setCurrentPositionInComboBox(ui->comboMaxTempDuration, qint64(holdingTime) - holdingTimeOffset);
    ComboHelpers::setCurrentPositionInComboBox(ui->comboCutOffDuration, qint64(cutOffTime) - cutOffTimeOffset);
}

void InstallationDWH::on_hideButton_clicked()
{
    PageBehaviour::toggleSection(pageShown, ui->hideButton, ui->frame);
}

void InstallationDWH::saveTemperature(const QString& keyPath, const QComboBox* combo)
{
    // The value comes from the box through ComboValue, not from the text the signal carries. If
    // the box yields no value, the stored one stays, and validation still runs.
    if (const std::optional<int> celsius = ComboValue::celsius(combo))
        saveJsonData(keyPath, *celsius);
    validationCheck();
}

void InstallationDWH::saveKelvin(const QString& keyPath, const QComboBox* combo)
{
    // The same path as saveTemperature, but for differences in kelvin; mixing the two helpers up
    // would store a value read in the wrong unit.
    if (const std::optional<int> kelvin = ComboValue::kelvin(combo))
        saveJsonData(keyPath, *kelvin);
    validationCheck();
}

// A box left without an item (a stored position outside its list) keeps the stored value.
void InstallationDWH::savePosition(const QString& keyPath, int index, int offset)
{
    // Position 0 is a valid choice, so the test is >= 0. With an offset of 1, position 4 is stored
    // as 5, and the load turns 5 back into position 4. Both directions must use the same offset
    // constant.
    if (index >= 0)
        saveJsonData(keyPath, index + offset);
    validationCheck();
}

void InstallationDWH::on_comboHotWaterMin_currentTextChanged(QString)
{
    saveTemperature(lowLimitKey, ui->comboHotWaterMin);
}

void InstallationDWH::on_comboHotWaterMax_currentTextChanged(QString)
{
    saveTemperature(highLimitKey, ui->comboHotWaterMax);
}

void InstallationDWH::on_comboTankWaterMin_currentTextChanged(QString)
{
    // Despite the box's name this is a difference, not a minimum temperature: it is stored under
    // the hysteresis path and read in kelvin.
    saveKelvin(thermoOnDifferenceKey, ui->comboTankWaterMin);
}

void InstallationDWH::on_comboInletWaterMax_currentTextChanged(QString)
{
    saveTemperature(compressorLimitKey, ui->comboInletWaterMax);
}

void InstallationDWH::on_comboHeatPump_currentTextChanged(QString)
{
    // Stores the item's language key, so the setting stays the same whichever language the box is
    // shown in.
    if (const std::optional<QString> key = ComboValue::languageKey(ui->comboHeatPump))
        saveJsonData(thermoStepKey, *key);
    validationCheck();
}

void InstallationDWH::on_comboTankHeatingHysterisis_currentTextChanged(QString)
{
    saveKelvin(heaterHysteresisKey, ui->comboTankHeatingHysterisis);
}

void InstallationDWH::on_radioUnderFloorNotUse_clicked()
{
    // NotUse carries the DHW caption, so clearing the word gives hot water priority over room
    // heating.
    saveJsonData(heatingPriorityKey, clear);
    validationCheck();
}

void InstallationDWH::on_radioUnderFloorUse_clicked()
{
    saveJsonData(heatingPriorityKey, set);
    validationCheck();
}

void InstallationDWH::saveDisinfectionEnable(const QString& value)
{
    saveJsonData(disinfectionEnableKey, value);
    // Reads the radio button and not the value passed in. That works because clicked is emitted
    // after the button's checked state has changed.
    ui->groupBoxDisinfectSub->setEnabled(ui->radioDisinfectionUse->isChecked());
    validationCheck();
}

void InstallationDWH::on_radioDisinfectionNotUse_clicked()
{
    saveDisinfectionEnable(clear);
}

void InstallationDWH::on_radioDisinfectionUse_clicked()
{
    saveDisinfectionEnable(set);
}

void InstallationDWH::on_comboSchedule1_currentIndexChanged(int index)
{
    // The list position is stored as the day number, so reordering weekdays() would change the
    // meaning of values already stored.
    savePosition(disinfectionDayKey, index, 0);
}

void InstallationDWH::on_comboSchedule2_currentIndexChanged(int index)
{
    savePosition(disinfectionStartKey, index, 0);
}

void InstallationDWH::on_comboMaxTemp_currentTextChanged(QString)
{
    saveTemperature(disinfectionMaxTempKey, ui->comboMaxTemp);
}

void InstallationDWH::on_comboCutOffDuration_currentIndexChanged(int index)
{
    // The offset must be the one that setloadJsonValue subtracts for this box, or the selection
    // would shift with each load and save.
    savePosition(cutOffTimeKey, index, cutOffTimeOffset);
}

void InstallationDWH::on_comboMaxTempDuration_currentIndexChanged(int index)
{
    savePosition(holdingTimeKey, index, holdingTimeOffset);
}

void InstallationDWH::on_comboHeatingDurationTime_currentIndexChanged(int index)
{
    savePosition(activeTimeKey, index, activeTimeOffset);
}

void InstallationDWH::on_comboStopDurationTime_currentIndexChanged(int index)
{
    savePosition(stopTimeKey, index, 0);
}

void InstallationDWH::validationCheck()
{
    // Only the two radio pairs decide validity; the combo boxes have no part in it. Both results
    // are computed before they are joined, so the second check runs even if the first fails.
    const bool heatingPriority = Validity::checkValidationRadio(ui->radioUnderFloorNotUse, ui->radioUnderFloorUse);
    const bool disinfection = Validity::checkValidationRadio(ui->radioDisinfectionNotUse, ui->radioDisinfectionUse);
    // The section's result is handed over before the page-wide update, so that the update can take
    // it into account.
    host().setInstallationSectionValidation(InstallationSection::DomesticHotWater, heatingPriority && disinfection);
    host().updateInstallationValidation();
}

void InstallationDWH::changeLanguage()
{
    // Labels and radio buttons share one table because both have a "text" property. A widget
    // without that property would accept the call but show no change.
    const std::pair<QWidget*, const char*> texts[] = {
        {ui->labelTitle, "DomesticHotWater"},
        {ui->labelHotWaterTarget, "HotWaterTargetTempRange"},
        {ui->labelHotWaterTargetMin, "Min"},
        {ui->labelHotWaterTargetMax, "Max"},
        {ui->labelTankWater, "TankWaterTemperature"},
        {ui->labelMinTankWaterTemp, "MinimumTankWaterTemp"},
        {ui->labelMaxInletWaterTemp, "MaximumInletWaterTemp"},
        {ui->labelHeatingOperationTimer, "HeatingOperationTimer"},
        {ui->labelHeatingDurationTime, "HeatingDurationTime"},
        {ui->labelStopDurationTime, "StopDurationTime"},
        {ui->labelHeatPumpTH, "THOnOffCriteria"},
        {ui->labelTankHeating, "TankHeatingHysterisis"},
        {ui->labelUnderFloor, "UnderFloorHeatingPriority"},
        {ui->radioUnderFloorNotUse, "DHW"},
        {ui->radioUnderFloorUse, "RoomHeating"},
        {ui->labelDisinfection, "Disinfection"},
        {ui->radioDisinfectionNotUse, "NotUse"},
        {ui->radioDisinfectionUse, "Use"},
        {ui->labelSchedule, "Schedule"},
        {ui->labelDisinfctionMaxTemp, "MaximumTemp"},
        {ui->labelDisinfctionMaxTempDuration, "MaxTempDuration"},
        {ui->labelDisinfctionCutOff, "CutOffDuration"},
    };
    for (const auto& [widget, key] : texts)
        widget->setProperty("text", language().text(QString::fromLatin1(key)));
    changeLanguageInCombobox();
}

void InstallationDWH::changeLanguageInCombobox()
{
    const QString minute = language().text(QStringLiteral("OperationMinute"));
    // Only the texts are replaced, so the selected positions survive a language change. Each list
    // passed here must have as many entries, in the same order, as the one its box was filled
    // from.
    ComboHelpers::retextComboBoxItems(ui->comboHeatPump, language().texts(StoredWords::fourSteps()));
    ComboHelpers::retextComboBoxItems(ui->comboMaxTempDuration, numbers(holdingTimes, minute));
    ComboHelpers::retextComboBoxItems(ui->comboCutOffDuration, numbers(cutOffHours, language().text(QStringLiteral("Hour"))));
    ComboHelpers::retextComboBoxItems(ui->comboHeatingDurationTime, numbers(activeTimes, minute));
    // Uses the remembered steps and not the stopTimes default, because loadJsonData may have put a
    // different list into this box.
    ComboHelpers::retextComboBoxItems(ui->comboStopDurationTime, numbers(stopTimeSteps, minute));
    ComboHelpers::retextComboBoxItems(ui->comboSchedule1, language().texts(weekdays()));
}
