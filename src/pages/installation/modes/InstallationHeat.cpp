/*
 * Connects the heating section's widgets to the ModeSection helpers, which do most of the filling,
 * selecting and saving. heatingKeys supplies the stored paths, widgets the boxes to work on, and
 * guardedSave a save function that stores only while the section is expanded. showEvent and
 * refresh both go through runLoadSequence, which prepares the ranges, selects stored values, sets
 * the texts and validates. The slots save first, then adjust dependent ranges, validate and, for
 * the reference water and the limits, signal the page to refresh.
 */
#include "pages/installation/modes/InstallationHeat.h"
#include "ui_InstallationHeat.h"

#include "model/LanguageTable.h"
#include "pagekit/ComboHelpers.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageHost.h"
#include "pagekit/PageServices.h"
#include "pagekit/Validity.h"
#include "pagekit/PageBehaviour.h"
#include "pagekit/StoredWords.h"
#include "pages/installation/modes/SeasonalAutoRange.h"
#include "pages/installation/modes/WaterTemperatureRules.h"
#include "pages/installation/InstallationLog.h"

#include <QScopedValueRollback>

namespace {

// Each key by its member's name, so that a missed or moved line cannot shift the keys after it.
ModeSection::Keys heatingKeys()
{
    ModeSection::Keys keys;
    keys.controlBasis = QStringLiteral("SettingInfo.installation.heatWaterControlBasis");
    keys.airLow = QStringLiteral("SettingInfo.installation.settempLimit.heatAir.low_limit");
    keys.airHigh = QStringLiteral("SettingInfo.installation.settempLimit.heatAir.high_limit");
    keys.waterLow = QStringLiteral("SettingInfo.installation.settempLimit.heatWater.low_limit");
    keys.waterHigh = QStringLiteral("SettingInfo.installation.settempLimit.heatWater.high_limit");
    keys.controlType = QStringLiteral("SettingInfo.func.waterCtrBasisAirHeat.ctrType");
    keys.constantWater = QStringLiteral("SettingInfo.func.waterCtrBasisAirHeat.ctrTemp");
    keys.mainZoneWater = QStringLiteral("SettingInfo.func.waterCtrBasisAirHeat.ctrTempMainZone");
    keys.thermoAir = QStringLiteral("SettingInfo.installation.typeOfHeat_Air_thermo");
    keys.thermoWater = QStringLiteral("SettingInfo.installation.typeOfHeat_Water_thermo");
    keys.pumpOption = QStringLiteral("SettingInfo.installation.pumpOperOptionInHeat.option");
    keys.pumpOnTime = QStringLiteral("SettingInfo.installation.pumpOperOptionInHeat.timeOn");
    keys.pumpOffTime = QStringLiteral("SettingInfo.installation.pumpOperOptionInHeat.time");
    // The one member set here that is not a stored path: it tells the shared rules which circuit
    // to treat as the warmer one for heating.
    keys.warmer = WaterTemperatureRules::WarmerCircuit::SecondCircuit;
    return keys;
}

// Built once at program start from literals and an enum value, so it does not depend on the
// start-up order of other globals.
const ModeSection::Keys keys = heatingKeys();

} // namespace

InstallationHeat::InstallationHeat(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::InstallationHeat)
{
    ui->setupUi(this);
    // Must follow setupUi, which creates the widgets being collected, and precede initUi, which
    // fills lists through this collection.
    widgets = ModeSection::widgetsOf(ui);
    PageBehaviour::startCollapsed(pageShown, ui->hideButton, ui->frame);
    initUi();
}

InstallationHeat::~InstallationHeat()
{
    delete ui;
}

void InstallationHeat::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    runLoadSequence();
}

void InstallationHeat::refresh()
{
    runLoadSequence();
}

void InstallationHeat::runLoadSequence()
{
    // Restores the previous value on leaving, however the function ends. If a slot's signal leads
    // back into refresh during a load, the inner run puts back true and not false, so the outer
    // load stays protected.
    const QScopedValueRollback<bool> duringLoad(loading, true);
    loadJsonData();
    initDefaultTempRange();
    // Comes after both range steps, because a stored temperature can be selected only in a list
    // that already holds it.
    setloadJsonValue();
    changeLanguage();
    validationCheck();
}

void InstallationHeat::initUi()
{
    ModeSection::fillFixedLists(widgets);
    initDefaultTempRange();
}

void InstallationHeat::initDefaultTempRange()
{
    // The two lists do not overlap: the highest minimum is 22 and the lowest maximum is 24, so
    // each possible pair keeps the minimum at least 2 degrees below the maximum.
    ComboHelpers::setRangeValueInComboBox(ui->comboTemperatureIndoorMin, 16, 22, UnitType::Temperature, 1);
    ComboHelpers::setRangeValueInComboBox(ui->comboTemperatureIndoorMax, 24, 30, UnitType::Temperature, 1);
}

void InstallationHeat::loadJsonData()
{
    ui->groupBoxControlBasisTemp->setVisible(
        ModeSection::controlBasisShown(QStringLiteral("IduFuncList.is_heatwatercontrolbasis")));
    setHeatWaterTempRange();
    enableTemperatureControl();

    // One flag governs the outer thermo group and both groups for air and water, so they appear
    // and vanish together.
    const bool thermo = StoredWords::setAt(QStringLiteral("IduFuncList.isHeatThermoOnOff"));
    ui->groupBoxTHOnOff->setVisible(thermo);
    ui->groupBoxTHIndoor->setVisible(thermo);
    ui->groupBoxTHWater->setVisible(thermo);

    // The pump group needs both words set; either one alone leaves it hidden.
    ui->groupBoxWaterPump->setVisible(StoredWords::setAt(QStringLiteral("IduFuncList.is_PumpOperationSettingInHeat"))
                                      && StoredWords::setAt(QStringLiteral("IduFuncList.is_PumpOperationSettingInHeatOn")));
}

void InstallationHeat::setHeatWaterTempRange()
{
    using StoredWords::exact;
    // The lower limit depends on the installed heater, the upper one on isR32 and the stored
    // control basis. The basis is read from the store and not from the box, so a new choice has to
    // be saved before this runs.
    const auto minimum = WaterTemperatureRules::heatWaterMinimum(exact(QStringLiteral("IduFuncList.is_installed_heater")));
    const auto maximum =
        WaterTemperatureRules::heatWaterMaximum(exact(QStringLiteral("IduFuncList.isR32")), exact(keys.controlBasis));
    ModeSection::applyWaterLimits(widgets, keys, minimum, maximum, guardedSave());
}

void InstallationHeat::enableTemperatureControl()
{
    ModeSection::enableTemperatureControl(widgets, keys);
}

void InstallationHeat::setControlWaterTempRange()
{
    ModeSection::setControlWaterTempRange(widgets, keys, guardedSave());
}

void InstallationHeat::enableWaterPumpOperationTimer()
{
    // The timer groups follow the Use button, so this has to run after the button's state has
    // changed.
    const bool timed = ui->radioWaterPumpUse->isChecked();
    ui->groupBoxOffTimer->setEnabled(timed);
    ui->groupBoxOnTimer->setEnabled(timed);
}

void InstallationHeat::initSeasonalAutoRange()
{
    SeasonalAutoRange::reset(guardedSave());
}

void InstallationHeat::setloadJsonValue()
{
    ModeSection::selectStoredTemperatures(widgets, keys);
    ModeSection::selectStoredChoices(widgets, keys);
}

void InstallationHeat::changeLanguage()
{
    ui->labelTitle->setText(language().text(QStringLiteral("Heat")));
    ModeSection::setSharedCaptions(ui);
    changeLanguageInCombobox();
}

void InstallationHeat::changeLanguageInCombobox()
{
    ModeSection::retextLists(widgets);
}

void InstallationHeat::validationCheck()
{
    // The pump pair is looked at only when the control type pair has passed, because && stops at
    // the first false.
    const bool valid = Validity::checkValidationRadio(ui->radioControlTypeAuto, ui->radioControlTypeManual)
        && Validity::checkValidationRadio(ui->radioWaterPumpNotuse, ui->radioWaterPumpUse);
    if (!valid)
        qCDebug(lcInstallation) << "heat section invalid";
    host().setInstallationSectionValidation(InstallationSection::Heat, valid);
    host().updateInstallationValidation();
}

QJsonValue InstallationHeat::parseJsonData(QString keyPath)
{
    return PageBehaviour::read(keyPath);
}

void InstallationHeat::saveJsonData(QString keyPath, QJsonValue value)
{
    PageBehaviour::writeWhileShown(pageShown, keyPath, value);
}

ModeSection::Save InstallationHeat::guardedSave()
{
    // The lambda reads pageShown when it is called, not when it is made, so collapsing the section
    // in between takes effect. It captures this and must not be kept longer than the section
    // lives.
    return [this](const QString& keyPath, const QJsonValue& value) { saveJsonData(keyPath, value); };
}

void InstallationHeat::on_hideButton_clicked()
{
    PageBehaviour::toggleSection(pageShown, ui->hideButton, ui->frame);
}

void InstallationHeat::on_comboReferenceWater_currentTextChanged(const QString&)
{
    // Saved before setHeatWaterTempRange, which reads the basis back from the store to work out
    // the maximum. If the box yields no word, the stored basis stays in force.
    if (const std::optional<QString> basis = ModeSection::controlBasisWord(ui->comboReferenceWater))
        saveJsonData(keys.controlBasis, *basis);
    setHeatWaterTempRange();
    // Selecting the stored basis during a load also lands here. Without this test, merely opening
    // an expanded section would overwrite the seasonal ranges.
    if (!loading)
        initSeasonalAutoRange();
    validationCheck();
    emit refreshInstallationPageSignal();
}

void InstallationHeat::on_comboTemperatureIndoorMin_currentTextChanged(const QString&)
{
    ModeSection::saveTemperature(ui->comboTemperatureIndoorMin, keys.airLow, guardedSave());
    validationCheck();
    emit refreshInstallationPageSignal();
}

void InstallationHeat::on_comboTemperatureIndoorMax_currentTextChanged(const QString&)
{
    ModeSection::saveTemperature(ui->comboTemperatureIndoorMax, keys.airHigh, guardedSave());
    validationCheck();
    emit refreshInstallationPageSignal();
}

void InstallationHeat::on_comboTemperatureWaterMin_currentTextChanged(const QString&)
{
    // The limit is stored before setControlWaterTempRange runs, so whatever that step reads under
    // the keys is already the new value.
    ModeSection::saveTemperature(ui->comboTemperatureWaterMin, keys.waterLow, guardedSave());
    setControlWaterTempRange();
    validationCheck();
    emit refreshInstallationPageSignal();
}

void InstallationHeat::on_comboTemperatureWaterMax_currentTextChanged(const QString&)
{
    ModeSection::saveTemperature(ui->comboTemperatureWaterMax, keys.waterHigh, guardedSave());
    setControlWaterTempRange();
    validationCheck();
    emit refreshInstallationPageSignal();
}

void InstallationHeat::on_comboTNIndoorAirTemp_currentTextChanged(const QString&)
{
    // Stores the item's language key and not its visible text, so translation does not alter the
    // setting.
    ModeSection::saveLanguageKey(ui->comboTNIndoorAirTemp, keys.thermoAir, guardedSave());
    validationCheck();
}

void InstallationHeat::on_comboTNIndoorWaterTemp_currentTextChanged(const QString&)
{
    ModeSection::saveLanguageKey(ui->comboTNIndoorWaterTemp, keys.thermoWater, guardedSave());
    validationCheck();
}

void InstallationHeat::on_comboWaterPumpOnTimer_currentIndexChanged(int index)
{
    ModeSection::saveMinutes(index, keys.pumpOnTime, guardedSave());
    validationCheck();
}

void InstallationHeat::on_comboWaterPumpOffTimer_currentIndexChanged(int index)
{
    ModeSection::saveMinutes(index, keys.pumpOffTime, guardedSave());
    validationCheck();
}

void InstallationHeat::on_radioWaterPumpUse_clicked()
{
    // Mind the direction: Use stores CLR and enables the timers, while Notuse stores SET and
    // disables them. Code that reads pumpOption must follow the same convention.
    saveJsonData(keys.pumpOption, QStringLiteral("CLR"));
    enableWaterPumpOperationTimer();
    validationCheck();
}

void InstallationHeat::on_radioWaterPumpNotuse_clicked()
{
    saveJsonData(keys.pumpOption, QStringLiteral("SET"));
    enableWaterPumpOperationTimer();
    validationCheck();
}

void InstallationHeat::on_radioControlTypeAuto_clicked()
{
    saveJsonData(keys.controlType, QStringLiteral("AUTO"));
    // Automatic control takes the constant-temperature groups out of use; the Manual slot enables
    // them again.
    ModeSection::setControlTypeGroupsEnabled(widgets, false);
    validationCheck();
}

void InstallationHeat::on_radioControlTypeManual_clicked()
{
    saveJsonData(keys.controlType, QStringLiteral("MANUAL"));
    ModeSection::setControlTypeGroupsEnabled(widgets, true);
    validationCheck();
}

void InstallationHeat::on_comboControlWaterTemp_currentTextChanged(const QString&)
{
    // Takes the whole widget and key sets, unlike the single-box saves, and the control range is
    // then worked out again from the saved state.
    ModeSection::saveConstantWater(widgets, keys, guardedSave());
    setControlWaterTempRange();
    validationCheck();
}

void InstallationHeat::on_comboControlMainZoneTemp_currentTextChanged(const QString&)
{
    // The main zone has its own key, and its change also leads to a new pass over the control
    // water range.
    ModeSection::saveTemperature(ui->comboControlMainZoneTemp, keys.mainZoneWater, guardedSave());
    setControlWaterTempRange();
    validationCheck();
}
