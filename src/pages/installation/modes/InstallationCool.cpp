/*
 * Runs the cooling settings form: it loads stored values into the widgets, saves changes back and
 * reports to the host whether the radio choices are made. A show or refresh goes through
 * runLoadSequence, which sets visibility and ranges before it selects stored values. The change
 * slots save first, then update dependent ranges where needed, validate and, for some settings,
 * signal the page. Writes go through saveJsonData, directly or by the callback from guardedSave,
 * together with pageShown. The common widget work is left to ModeSection, which gets the widgets
 * and the cooling keys.
 */
#include "pages/installation/modes/InstallationCool.h"
#include "ui_InstallationCool.h"

#include "model/LanguageTable.h"
#include "pagekit/ComboHelpers.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageHost.h"
#include "pagekit/PageServices.h"
#include "pagekit/Validity.h"
#include "pagekit/PageBehaviour.h"
#include "pagekit/StoredWords.h"
#include "pages/installation/modes/WaterTemperatureRules.h"
#include "pages/installation/InstallationLog.h"

#include <QScopedValueRollback>

namespace {

// Each key by its member's name, so that a missed or moved line cannot shift the keys after it.
ModeSection::Keys coolingKeys()
{
    ModeSection::Keys keys;
    keys.controlBasis = QStringLiteral("SettingInfo.installation.coolWaterControlBasis");
    keys.airLow = QStringLiteral("SettingInfo.installation.settempLimit.coolAir.low_limit");
    keys.airHigh = QStringLiteral("SettingInfo.installation.settempLimit.coolAir.high_limit");
    keys.waterLow = QStringLiteral("SettingInfo.installation.settempLimit.coolWater.low_limit");
    keys.waterHigh = QStringLiteral("SettingInfo.installation.settempLimit.coolWater.high_limit");
    keys.controlType = QStringLiteral("SettingInfo.func.waterCtrBasisAirCool.ctrType");
    keys.constantWater = QStringLiteral("SettingInfo.func.waterCtrBasisAirCool.ctrTemp");
    keys.mainZoneWater = QStringLiteral("SettingInfo.func.waterCtrBasisAirCool.ctrTempMainZone");
    keys.thermoAir = QStringLiteral("SettingInfo.installation.coolAirThermoOnOff");
    keys.thermoWater = QStringLiteral("SettingInfo.installation.coolWaterThermoOnOff");
    keys.pumpOption = QStringLiteral("SettingInfo.installation.pumpOperOptionInCool.option");
    keys.pumpOnTime = QStringLiteral("SettingInfo.installation.pumpOperOptionInCool.timeOn");
    // The off time sits under plain "time", next to "timeOn" for the on time.
    keys.pumpOffTime = QStringLiteral("SettingInfo.installation.pumpOperOptionInCool.time");
    keys.warmer = WaterTemperatureRules::WarmerCircuit::MainZone;
    return keys;
}

const ModeSection::Keys keys = coolingKeys();

// The word is negative: "SET" means the fan coil is disabled and belongs to the Notuse radio.
const QString fanCoilDisabledKey = QStringLiteral("SettingInfo.installation.UFH_stop.FCU_disable");
const QString cutOffWaterKey = QStringLiteral("SettingInfo.installation.UFH_stop.watertemp");

} // namespace

InstallationCool::InstallationCool(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::InstallationCool)
{
    // setupUi comes first because widgetsOf needs the form's pointers. It also connects the slots
    // by name, so they can fire from here on.
    ui->setupUi(this);
    widgets = ModeSection::widgetsOf(ui);
    PageBehaviour::startCollapsed(pageShown, ui->hideButton, ui->frame);
    initUi();
}

InstallationCool::~InstallationCool()
{
    // Frees only the struct of pointers; the widgets themselves are children of this one and go
    // with it in QWidget's destructor.
    delete ui;
}

void InstallationCool::showEvent(QShowEvent* event)
{
    // A show event also comes when a minimised window is restored, so the document is loaded again
    // then as well.
    QWidget::showEvent(event);
    runLoadSequence();
}

void InstallationCool::refresh()
{
    runLoadSequence();
}

void InstallationCool::runLoadSequence()
{
    // Restores the previous value rather than false, so a load nested in another does not end the
    // outer one's loading state.
    const QScopedValueRollback<bool> duringLoad(loading, true);
    loadJsonData();
    // The lists are filled again because isCoolAir16 may have changed since the constructor ran,
    // and before setloadJsonValue, which selects in them.
    initDefaultTempRange();
    setloadJsonValue();
    changeLanguage();
    validationCheck();
}

void InstallationCool::initUi()
{
    ModeSection::fillFixedLists(widgets);
    initDefaultTempRange();
}

void InstallationCool::initDefaultTempRange()
{
    const int indoorLowest = StoredWords::setAt(QStringLiteral("IduFuncList.isCoolAir16")) ? 16 : 18;
    // The lowest maximum, 24, is above the highest minimum, 22, so the two air lists need no
    // adjusting to each other.
    ComboHelpers::setRangeValueInComboBox(ui->comboTemperatureIndoorMin, indoorLowest, 22, UnitType::Temperature, 1);
    ComboHelpers::setRangeValueInComboBox(ui->comboTemperatureIndoorMax, 24, 30, UnitType::Temperature, 1);
    ComboHelpers::setRangeValueInComboBox(ui->comboForcerWater, 16, 25, UnitType::Temperature, 1);
}

void InstallationCool::loadJsonData()
{
    ui->groupBoxControlBasisTemp->setVisible(
        ModeSection::controlBasisShown(QStringLiteral("IduFuncList.is_coolwatercontrolbasis")));
    // Only "CLR" hides the range and forced-stop groups below; any other word leaves them visible.
    const bool coolingOff = StoredWords::word(QStringLiteral("IduFuncList.is_cool")) == QLatin1String("CLR");
    ui->groupBoxTempIndoorAirTemp->show();
    ui->groupBoxTempWaterTemp->show();
    setCoolWaterTempRange();
    enableTemperatureControl();

    const bool thermo = StoredWords::setAt(QStringLiteral("IduFuncList.is_coolThermoOnOff"));
    ui->groupBoxTHOnOff->setVisible(thermo);
    ui->groupBoxTHIndoorAirTemp->setVisible(thermo);
    ui->groupBoxTHWaterTemp->setVisible(thermo);

    ui->groupBoxTempRange->setVisible(!coolingOff);
    ui->groupBoxForcedStop->setVisible(!coolingOff);

    const QString fanCoilDisabled = StoredWords::word(fanCoilDisabledKey);
    // setChecked does not emit clicked, so restoring the choice runs neither fan coil slot and
    // writes nothing back through them. Any other word leaves the radios as they were.
    if (fanCoilDisabled == QLatin1String("SET"))
        ui->radioFanCoilNotuse->setChecked(true);
    else if (fanCoilDisabled == QLatin1String("CLR"))
        ui->radioFanCoilUse->setChecked(true);
    ui->groupBoxForcedWaterTemp->setEnabled(!ui->radioFanCoilUse->isChecked());

    ui->groupBoxWaterPump->setVisible(StoredWords::setAt(QStringLiteral("IduFuncList.is_PumpOperationSettingInCool"))
                                      && StoredWords::setAt(QStringLiteral("IduFuncList.is_PumpOperationSettingInCoolOn")));
}

// The flags, the fan coil word and the control basis all come from the document, not from the
// widgets, so a slot must save its new value before calling this.
void InstallationCool::setCoolWaterTempRange()
{
    using StoredWords::exact;
    const bool extended = WaterTemperatureRules::coolExtendedRange(exact(QStringLiteral("IduFuncList.is_coolwatercontrolbasis")),
                                                                   exact(QStringLiteral("IduFuncList.isR32")),
                                                                   exact(QStringLiteral("IduFuncList.isR410CoolExpand")));
    const auto minimum = WaterTemperatureRules::coolWaterMinimum(
        exact(fanCoilDisabledKey), exact(QStringLiteral("IduFuncList.isCoolTempMin5")), extended, exact(keys.controlBasis));
    ModeSection::applyWaterLimits(widgets, keys, minimum, WaterTemperatureRules::coolWaterMaximum(extended),
                                  guardedSave());
}

void InstallationCool::enableTemperatureControl()
{
    ModeSection::enableTemperatureControl(widgets, keys);
}

void InstallationCool::setControlWaterTempRange()
{
    ModeSection::setControlWaterTempRange(widgets, keys, guardedSave());
}

void InstallationCool::enablePumpOperOptionInCool()
{
    const bool timed = ui->radioWaterPumpUse->isChecked();
    ui->groupBoxOnTimer->setEnabled(timed);
    ui->groupBoxOffTimer->setEnabled(timed);
    PageBehaviour::applyStyleSheet(ui->labelOpeartionOn, setOpacity(timed));
    PageBehaviour::applyStyleSheet(ui->labelOpeartionOff, setOpacity(timed));
}

// Overwrites eight stored water limits, heating as well as cooling, each also for the main zone,
// so it must not run merely because a document is loaded. Cooling gets coolMinimum to 20 and
// heating 28 to 35; the outdoor and room air limits stay as they are.
void InstallationCool::initSeasonalAutoRange()
{
    const QString prefix = QStringLiteral("SettingInfo.installation.seasonalAutoOption.");
    const int coolMinimum = WaterTemperatureRules::coolSeasonalMinimum(StoredWords::exact(keys.controlBasis));
    const std::pair<const char*, int> ranges[] = {
        {"coolWaterTemp.min", coolMinimum}, {"coolWaterTempMainZone.min", coolMinimum},
        {"coolWaterTemp.max", 20},          {"coolWaterTempMainZone.max", 20},
        {"heatWaterTemp.min", 28},          {"heatWaterTemp.max", 35},
        {"heatWaterTempMainZone.min", 28},  {"heatWaterTempMainZone.max", 35},
    };
    for (const auto& [key, value] : ranges)
        saveJsonData(prefix + QLatin1String(key), value);
}

void InstallationCool::setloadJsonValue()
{
    ModeSection::selectStoredTemperatures(widgets, keys);
    ComboHelpers::setCurrentValueInComboBox(ui->comboForcerWater, ModeSection::number(cutOffWaterKey),
                                            UnitType::Temperature);
    ModeSection::selectStoredChoices(widgets, keys);
}

void InstallationCool::changeLanguage()
{
    ui->labelTitle->setText(language().text("Cool"));
    ui->labelForced->setText(language().text("forcedStopTemp"));
    ui->labelForcedWaterTemp->setText(language().text("WaterTemp"));
    ui->labelForcedFanCoil->setText(language().text("FanCoilUnit"));
    ui->radioFanCoilNotuse->setText(language().text("NotUse"));
    ui->radioFanCoilUse->setText(language().text("Use"));
    ModeSection::setSharedCaptions(ui);
    changeLanguageInCombobox();
}

void InstallationCool::changeLanguageInCombobox()
{
    ModeSection::retextLists(widgets);
}

void InstallationCool::validationCheck()
{
    // The chain stops at the first failing pair, so the log names that one only. Hidden or
    // disabled radios pass, so a hidden group never makes the section invalid; combo boxes are not
    // checked here.
    const bool valid = Validity::checkValidationRadio(ui->radioControlTypeAuto, ui->radioControlTypeManual)
        && Validity::checkValidationRadio(ui->radioFanCoilNotuse, ui->radioFanCoilUse)
        && Validity::checkValidationRadio(ui->radioWaterPumpNotuse, ui->radioWaterPumpUse);
    if (!valid)
        qCDebug(lcInstallation) << "cool section invalid";
    // The section's result is handed over before the host is told to update, so that the update
    // can take the new result into account.
    host().setInstallationSectionValidation(InstallationSection::Cool, valid);
    host().updateInstallationValidation();
}

QJsonValue InstallationCool::parseJsonData(QString keyPath)
{
    // Reading does not depend on pageShown, unlike writing.
    return PageBehaviour::read(keyPath);
}

void InstallationCool::saveJsonData(QString keyPath, QJsonValue value)
{
    PageBehaviour::writeWhileShown(pageShown, keyPath, value);
}

// The callback captures this, so it must not outlive the section. It lets the ModeSection helpers
// save without knowing about pageShown.
ModeSection::Save InstallationCool::guardedSave()
{
    return [this](const QString& keyPath, const QJsonValue& value) { saveJsonData(keyPath, value); };
}

void InstallationCool::on_hideButton_clicked()
{
    PageBehaviour::toggleSection(pageShown, ui->hideButton, ui->frame);
}

QString InstallationCool::setOpacity(bool enabled)
{
    return PageBehaviour::opacityStyle(enabled);
}

void InstallationCool::on_comboReferenceWater_currentTextChanged(const QString&)
{
    // An empty result stores nothing and leaves the old basis. The save comes first because the
    // range calls below read the basis back from the document.
    if (const std::optional<QString> basis = ModeSection::controlBasisWord(ui->comboReferenceWater))
        saveJsonData(keys.controlBasis, *basis);
    setCoolWaterTempRange();
    // The signal also fires for changes made by code, so the flag is what separates them from a
    // user's choice.
    if (!loading)
        initSeasonalAutoRange();
    validationCheck();
    emit refreshInstallationPageSignal();
}

void InstallationCool::on_comboForcerWater_currentTextChanged(const QString&)
{
    ModeSection::saveTemperature(ui->comboForcerWater, cutOffWaterKey, guardedSave());
    validationCheck();
}

// Common tail of both fan coil slots. The caller must have stored the new word, because the
// minimum water temperature is worked out from it.
void InstallationCool::fanCoilChosen()
{
    validationCheck();
    setCoolWaterTempRange();
    ui->groupBoxForcedWaterTemp->setEnabled(!ui->radioFanCoilUse->isChecked());
}

void InstallationCool::on_radioFanCoilNotuse_clicked()
{
    saveJsonData(fanCoilDisabledKey, QStringLiteral("SET"));
    fanCoilChosen();
    // Only this choice resets the seasonal limits; switching to Use keeps them.
    initSeasonalAutoRange();
    emit refreshInstallationPageSignal();
}

void InstallationCool::on_radioFanCoilUse_clicked()
{
    saveJsonData(fanCoilDisabledKey, QStringLiteral("CLR"));
    fanCoilChosen();
    emit refreshInstallationPageSignal();
}

// The air limits touch no other list here, so saving and validating is enough before the page is
// told.
void InstallationCool::on_comboTemperatureIndoorMin_currentTextChanged(const QString&)
{
    ModeSection::saveTemperature(ui->comboTemperatureIndoorMin, keys.airLow, guardedSave());
    validationCheck();
    emit refreshInstallationPageSignal();
}

void InstallationCool::on_comboTemperatureIndoorMax_currentTextChanged(const QString&)
{
    ModeSection::saveTemperature(ui->comboTemperatureIndoorMax, keys.airHigh, guardedSave());
    validationCheck();
    emit refreshInstallationPageSignal();
}

// Unlike an air limit, a water limit also calls for the constant water range to be set anew, which
// happens after the save.
void InstallationCool::on_comboTemperatureWaterMin_currentTextChanged(const QString&)
{
    ModeSection::saveTemperature(ui->comboTemperatureWaterMin, keys.waterLow, guardedSave());
    setControlWaterTempRange();
    validationCheck();
    emit refreshInstallationPageSignal();
}

void InstallationCool::on_comboTemperatureWaterMax_currentTextChanged(const QString&)
{
    ModeSection::saveTemperature(ui->comboTemperatureWaterMax, keys.waterHigh, guardedSave());
    setControlWaterTempRange();
    validationCheck();
    emit refreshInstallationPageSignal();
}

void InstallationCool::on_comboTNIndoorAirTemp_currentTextChanged(const QString&)
{
    ModeSection::saveLanguageKey(ui->comboTNIndoorAirTemp, keys.thermoAir, guardedSave());
    validationCheck();
}

void InstallationCool::on_comboTNIndoorWaterTemp_currentTextChanged(const QString&)
{
    ModeSection::saveLanguageKey(ui->comboTNIndoorWaterTemp, keys.thermoWater, guardedSave());
    validationCheck();
}

// The words run opposite to the radio names: "SET" is Notuse, with both timer groups disabled, and
// "CLR" is Use.
void InstallationCool::on_radioWaterPumpNotuse_clicked()
{
    saveJsonData(keys.pumpOption, QStringLiteral("SET"));
    enablePumpOperOptionInCool();
    validationCheck();
}

void InstallationCool::on_radioWaterPumpUse_clicked()
{
    saveJsonData(keys.pumpOption, QStringLiteral("CLR"));
    enablePumpOperOptionInCool();
    validationCheck();
}

// Passes the list position, not the text, so the order of the items in the timer list matters to
// the stored minutes.
void InstallationCool::on_comboWaterPumpOnTimer_currentIndexChanged(int index)
{
    ModeSection::saveMinutes(index, keys.pumpOnTime, guardedSave());
    validationCheck();
}

void InstallationCool::on_comboWaterPumpOffTimer_currentIndexChanged(int index)
{
    ModeSection::saveMinutes(index, keys.pumpOffTime, guardedSave());
    validationCheck();
}

// Automatic control disables the groups that manual control enables. Checking the radio by
// setChecked does not come through here, as that emits no clicked.
void InstallationCool::on_radioControlTypeAuto_clicked()
{
    saveJsonData(keys.controlType, QStringLiteral("AUTO"));
    ModeSection::setControlTypeGroupsEnabled(widgets, false);
    validationCheck();
}

void InstallationCool::on_radioControlTypeManual_clicked()
{
    saveJsonData(keys.controlType, QStringLiteral("MANUAL"));
    ModeSection::setControlTypeGroupsEnabled(widgets, true);
    validationCheck();
}

void InstallationCool::on_comboControlWaterTemp_currentTextChanged(const QString&)
{
    ModeSection::saveConstantWater(widgets, keys, guardedSave());
    setControlWaterTempRange();
    validationCheck();
}

void InstallationCool::on_comboControlMainZoneTemp_currentTextChanged(const QString&)
{
    ModeSection::saveTemperature(ui->comboControlMainZoneTemp, keys.mainZoneWater, guardedSave());
    setControlWaterTempRange();
    validationCheck();
}
