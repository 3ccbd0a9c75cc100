/*
 * Ties the radio buttons and meter fields of one page to stored document words and to pictures of
 * DIP switch pins. On showing, loadJsonData sets radios and pins from the document; later a click
 * slot saves its choice, moves the pins that belong to it and calls validationCheck, which tells
 * the host whether the step is complete. A pin's invisible text is shared state that
 * setPowerHotWater reads back, so pins are set before it runs. Loading uses setChecked, which does
 * not emit clicked, so it does not run the click slots.
 */
#include "pages/product/DipSwitchSettingStatus.h"
#include "ui_DipSwitchSettingStatus.h"

#include "model/LanguageTable.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageHost.h"
#include "pagekit/PageServices.h"
#include "pagekit/Validity.h"
#include "pagekit/PageBehaviour.h"
#include "pagekit/StoredWords.h"
#include "widgets/ScrollAreaFit.h"
#include "pages/installation/modes/SeasonalAutoRange.h"

#include <QRegExp>
#include <QRegExpValidator>

#include <initializer_list>

namespace {

using StoredWords::clear;
using StoredWords::set;
// Prefix of the pulse values interface1 to interface4 and of the address interfaceAdd; the
// trailing dot is part of it.
const QString meterInterface = QStringLiteral("SettingInfo.installation.meterInterface.");
const QString oduFunctionKey = QStringLiteral("SettingInfo.installation.OduFunctionMS");
const QString silentPriorityKey = QStringLiteral("SettingInfo.installation.silentModePriority");
const QString airTempLocationKey = QStringLiteral("SettingInfo.installation.sensorDefine.airTempLocation");

} // namespace

DipSwitchSettingStatus::DipSwitchSettingStatus(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DipSwitchSettingStatus)
{
    // Creates the child widgets, so it comes before any use of ui. It also connects the on_ slots
    // by name, so renaming a widget in the form silently cuts off its slot here.
    ui->setupUi(this);
    ScrollAreaFit::keepContentWhole(ui->scrollArea);
    initUi();
    pageShown = false;
}

DipSwitchSettingStatus::~DipSwitchSettingStatus()
{
    delete ui;
}

void DipSwitchSettingStatus::initUi()
{
    // Preselects a choice until the first load puts the stored one in its place.
    ui->radioFlowAlways->setChecked(true);

    // Accepts one to four digits with at most one decimal: 0, 12.5 and 9999.9 pass, 12.55 and
    // 12345 do not. One validator serves all four fields. A line edit does not own its validator,
    // so the page is its parent and deletes it.
    auto* pulseSpec = new QRegExpValidator(QRegExp(QStringLiteral("^[0-9]\\d{0,3}(?:\\.\\d)?$|^0\\.[0-9]$")), this);
    for (QLineEdit* field : {ui->lineEditWHM4, ui->lineEditWHM1, ui->lineEditWHM2, ui->lineEditWHM3})
        field->setValidator(pulseSpec);

    // All sixteen pins start off. DipSwitch11 to DipSwitch14, DipSwitch21, DipSwitch33 and
    // DipSwitch34 are not moved by any method here afterwards, so for them this is the lasting
    // state.
    const std::initializer_list<QPushButton*> pins = {
        ui->DipSwitch11, ui->DipSwitch12, ui->DipSwitch13, ui->DipSwitch14, ui->DipSwitch21, ui->DipSwitch22,
        ui->DipSwitch23, ui->DipSwitch24, ui->DipSwitch25, ui->DipSwitch26, ui->DipSwitch27, ui->DipSwitch28,
        ui->DipSwitch31, ui->DipSwitch32, ui->DipSwitch33, ui->DipSwitch34};
    for (QPushButton* pin : pins)
        PageBehaviour::applyStyleSheet(pin, setDipSwitchButton(false));
    // The text has to match the off picture from the start, because the pin logic compares it with
    // "true".
    for (QPushButton* pin : pins)
        pin->setText(QStringLiteral("false"));
}

// ---- Document access

void DipSwitchSettingStatus::saveJsonData(QString keyPath, QJsonValue value)
{
    // Page writes go through here so that pageShown travels with each of them; a direct write
    // would bypass that condition.
    PageBehaviour::writeWhileShown(pageShown, keyPath, value);
}

QJsonValue DipSwitchSettingStatus::parseJsonData(QString keyPath)
{
    return PageBehaviour::read(keyPath);
}

void DipSwitchSettingStatus::saveFlag(const QString& flag, const QString& value)
{
    // Puts the flag under its list, so "is_sun" is saved as "IduFuncList.is_sun".
    saveJsonData(QStringLiteral("IduFuncList.") + flag, value);
}

// ---- Looks

QString DipSwitchSettingStatus::setDipSwitchButton(bool on)
{
    // Only returns a style and changes no button. The text colour has an alpha of 0%, so the state
    // word that setPin writes on the pin does not show over the picture.
    return on ? QStringLiteral("QPushButton{border : none; image: url(:/images/btn_step2_switch_on.png); "
                               "background-color:rgb(214, 214, 214); color : rgba(0,0,0,0%);}")
              : QStringLiteral("QPushButton{border : none; image: url(:/images/btn_step2_switch_off.png); "
                               "background-color:rgb(214, 214, 214); color : rgba(0,0,0,0%);}");
}

QString DipSwitchSettingStatus::setRadioTextOpacity(bool enabled)
{
    return PageBehaviour::radioTextOpacityStyle(enabled);
}

QString DipSwitchSettingStatus::setOpacity(bool enabled)
{
    // The faded colour is only a look; callers enable or disable the widgets themselves.
    return enabled ? QStringLiteral("color : #333333;") : QStringLiteral("color : rgba(33,33,33,30%)");
}

// The pin's text is its state; the logic reads it back.
void DipSwitchSettingStatus::setPin(QPushButton* pin, bool on)
{
    PageBehaviour::applyStyleSheet(pin, setDipSwitchButton(on));
    pin->setText(on ? QStringLiteral("true") : QStringLiteral("false"));
}

// Pins 2 and 3 together encode the hot water choice: off and off is no tank, off and on is a tank,
// on and off is a tank with the solar kit, on and on is hot water only.
void DipSwitchSettingStatus::setHotWaterPins(bool pin2, bool pin3)
{
    setPin(ui->DipSwitch22, pin2);
    setPin(ui->DipSwitch23, pin3);
}

void DipSwitchSettingStatus::changeImage(QString refrigerant)
{
    // Upper-casing makes "r32" match as well. Any word other than the two below leaves the current
    // picture in place.
    const QString word = refrigerant.toUpper();
    if (word == QLatin1String("R32"))
        PageBehaviour::applyStyleSheet(ui->labelPCB, QStringLiteral("QLabel {   background-image: url(:/images/img_pcb_R32.png);}"));
    else if (word == QLatin1String("R410"))
        PageBehaviour::applyStyleSheet(ui->labelPCB, QStringLiteral("QLabel {   background-image: url(:/images/img_pcb_R410.png);}"));
}

// ---- Hot water and solar kit

void DipSwitchSettingStatus::setPowerHotWater()
{
    // The choice is taken from the pins, not the radios, so setHotWaterPins must have run first.
    // Only the on and on pair gives set; a tank with the solar kit, on and off, gives clear.
    const bool dhwOnly = ui->DipSwitch22->text() == QLatin1String("true") && ui->DipSwitch23->text() == QLatin1String("true");
    saveFlag(QStringLiteral("is_power_hotwater"), dhwOnly ? set : clear);
}

// Sets both the radio and the pins from the stored flag. It assumes that a tank is in use, since
// even without the kit it switches pin 3 on.
void DipSwitchSettingStatus::showStoredSolarKit()
{
    if (StoredWords::flagSet(QStringLiteral("is_sun"))) {
        setHotWaterPins(true, false);
        ui->radioSolarThermalKitUse->setChecked(true);
    } else {
        setHotWaterPins(false, true);
        ui->radioSolarThermalKitNotuse->setChecked(true);
    }
}

// Makes the solar kit selectable only with a tank in use and returns whether it is. It reads the
// hot water radios, so the right one must be checked before the call; a clicked radio already is
// when its slot runs.
bool DipSwitchSettingStatus::enableSolarThermalKit()
{
    if (!ui->radioDhwNotUse->isChecked() && !ui->radioDhwOnly->isChecked()) {
        PageBehaviour::applyStyleSheet(ui->labelSolar, QStringLiteral("color : #333333;"));
        for (QRadioButton* radio : {ui->radioSolarThermalKitNotuse, ui->radioSolarThermalKitUse}) {
            radio->setEnabled(true);
            PageBehaviour::applyStyleSheet(radio, setRadioTextOpacity(true));
        }
        // May change the pins the caller has just set: with is_sun stored, off and on becomes on
        // and off.
        showStoredSolarKit();
        return true;
    }
    PageBehaviour::applyStyleSheet(ui->labelSolar, QStringLiteral("color : rgba(33,33,33,30%);"));
    // Qt keeps one button of an exclusive group checked, so a plain setChecked(false) would not
    // clear the chosen one; the helper is used for the pair instead.
    PageBehaviour::uncheckPair(ui->radioSolarThermalKitNotuse, ui->radioSolarThermalKitUse);
    for (QRadioButton* radio : {ui->radioSolarThermalKitNotuse, ui->radioSolarThermalKitUse}) {
        radio->setEnabled(false);
        PageBehaviour::applyStyleSheet(radio, setRadioTextOpacity(false));
    }
    return false;
}

void DipSwitchSettingStatus::on_radioDhwNotUse_clicked()
{
    setHotWaterPins(false, false);
    saveFlag(QStringLiteral("is_hotwater"), clear);
    // Without a tank there is no solar kit, so the flag is cleared before enableSolarThermalKit
    // greys out its radios.
    saveFlag(QStringLiteral("is_sun"), clear);
    saveFlag(QStringLiteral("is_boosterht_onlyMode"), clear);
    saveFlag(QStringLiteral("is_timer_hotwater"), clear);
    setPowerHotWater();
    enableSolarThermalKit();
    validationCheck();
}

void DipSwitchSettingStatus::on_radioDhwUse_clicked()
{
    // Starts with the pins for a tank without the solar kit. This slot leaves is_sun alone, and
    // enableSolarThermalKit below corrects the pins if the kit is stored as used.
    setHotWaterPins(false, true);
    saveFlag(QStringLiteral("is_hotwater"), set);
    saveFlag(QStringLiteral("is_boosterht_onlyMode"), clear);
    saveFlag(QStringLiteral("is_timer_hotwater"), set);
    setPowerHotWater();
    enableSolarThermalKit();
    validationCheck();
}

void DipSwitchSettingStatus::on_radioDhwOnly_clicked()
{
    setHotWaterPins(true, true);
    saveFlag(QStringLiteral("is_boosterht_onlyMode"), set);
    // Hot water only also counts as hot water, so both flags are set, and loadJsonData has to test
    // the narrower one first.
    saveFlag(QStringLiteral("is_hotwater"), set);
    saveFlag(QStringLiteral("is_sun"), clear);
    setPowerHotWater();
    enableSolarThermalKit();
    validationCheck();
}

// Can be clicked only with a tank in use, as enableSolarThermalKit disables the pair otherwise;
// that is why pin 3 can be switched on here without a check.
void DipSwitchSettingStatus::on_radioSolarThermalKitNotuse_clicked()
{
    setHotWaterPins(false, true);
    saveFlag(QStringLiteral("is_sun"), clear);
    validationCheck();
}

void DipSwitchSettingStatus::on_radioSolarThermalKitUse_clicked()
{
    setHotWaterPins(true, false);
    saveFlag(QStringLiteral("is_sun"), set);
    validationCheck();
}

// ---- Operation mode, flow switch, thermostat, air sensor, anti-freezing

void DipSwitchSettingStatus::on_radioOperationHeating_clicked()
{
    setPin(ui->DipSwitch24, false);
    saveFlag(QStringLiteral("is_autoOp"), set);
    saveFlag(QStringLiteral("is_heat"), set);
    // Both operation modes set is_autoOp and is_heat, so is_cool is what tells them apart when the
    // page is loaded again. The seasonal auto flag follows cooling: cleared here, set for heating
    // and cooling.
    saveFlag(QStringLiteral("is_cool"), clear);
    saveFlag(QStringLiteral("isSeasonalAuto"), clear);
    validationCheck();
}

void DipSwitchSettingStatus::on_radioOperationBoth_clicked()
{
    setPin(ui->DipSwitch24, true);
    saveFlag(QStringLiteral("is_autoOp"), set);
    saveFlag(QStringLiteral("is_heat"), set);
    saveFlag(QStringLiteral("is_cool"), set);
    saveFlag(QStringLiteral("isSeasonalAuto"), set);
    validationCheck();
}

void DipSwitchSettingStatus::on_radioFlowAlways_clicked()
{
    setPin(ui->DipSwitch25, false);
    saveFlag(QStringLiteral("is_flow_switch"), clear);
    validationCheck();
}

void DipSwitchSettingStatus::on_radioFlowOnlyPump_clicked()
{
    setPin(ui->DipSwitch25, true);
    saveFlag(QStringLiteral("is_flow_switch"), set);
    validationCheck();
}

void DipSwitchSettingStatus::on_radioThermostatNone_clicked()
{
    setPin(ui->DipSwitch28, false);
    saveFlag(QStringLiteral("is_ThermostatModeChange"), clear);
    validationCheck();
}

void DipSwitchSettingStatus::on_radioThermostatUse_clicked()
{
    setPin(ui->DipSwitch28, true);
    saveFlag(QStringLiteral("is_ThermostatModeChange"), set);
    validationCheck();
}

void DipSwitchSettingStatus::on_radioAdditionalAirNotUse_clicked()
{
    setPin(ui->DipSwitch31, false);
    saveFlag(QStringLiteral("isIduAirTempSW"), clear);
    // Both sensor choices write the same location, so any click on this pair replaces a location
    // stored earlier.
    saveJsonData(airTempLocationKey, QStringLiteral("RMC"));
    validationCheck();
}

void DipSwitchSettingStatus::on_radioAdditionalAirUse_clicked()
{
    setPin(ui->DipSwitch31, true);
    saveFlag(QStringLiteral("isIduAirTempSW"), set);
    saveJsonData(airTempLocationKey, QStringLiteral("RMC"));
    validationCheck();
}

void DipSwitchSettingStatus::on_radioAntifreezeNotuse_clicked()
{
    setPin(ui->DipSwitch32, false);
    saveFlag(QStringLiteral("isAntiFreeze"), clear);
    validationCheck();
}

void DipSwitchSettingStatus::on_radioAntifreezeUse_clicked()
{
    setPin(ui->DipSwitch32, true);
    saveFlag(QStringLiteral("isAntiFreeze"), set);
    validationCheck();
}

// ---- Back-up heater

void DipSwitchSettingStatus::setElectricHeater(QString heater1, QString heater2)
{
    // Pins 6 and 7 show the heater: off and off is none, on and off is heater 1, on and on is
    // both. Besides moving the pins, each branch saves the flags that depend on the heater, so
    // this is more than a display update.
    if (heater1.toUpper() == set) {
        setPin(ui->DipSwitch26, true);
        setPin(ui->DipSwitch27, false);
        // The flag lists of the three branches differ: is_timer_hotwater is written only here, and
        // the other two branches leave it as stored.
        for (const char* flag : {"is_installed_heater", "is_timer_hotwater", "is_comm_disinfection", "isIndoorHotWaterKey",
                                 "is_hotwater_by_disinfection"})
            saveFlag(QLatin1String(flag), set);
    } else if (heater2.toUpper() == set) {
        setPin(ui->DipSwitch26, true);
        setPin(ui->DipSwitch27, true);
        for (const char* flag : {"is_installed_heater", "is_comm_disinfection", "isIndoorHotWaterKey",
                                 "is_hotwater_by_disinfection"})
            saveFlag(QLatin1String(flag), set);
    } else {
        setPin(ui->DipSwitch26, false);
        setPin(ui->DipSwitch27, false);
        for (const char* flag : {"is_installed_heater", "is_comm_disinfection", "is_boosterht_onlyMode", "isIndoorHotWaterKey",
                                 "is_hotwater_by_disinfection"})
            saveFlag(QLatin1String(flag), clear);
    }
}

void DipSwitchSettingStatus::initSeasonalAutoRange()
{
    // The callback sends the reset values through saveJsonData, so they are subject to pageShown
    // like the page's other writes.
    SeasonalAutoRange::reset([this](const QString& keyPath, const QJsonValue& value) { saveJsonData(keyPath, value); });
}

// Common path of the three heater clicks. Loading calls setElectricHeater directly instead, so
// merely showing the page does not reset the seasonal ranges; only a click does.
void DipSwitchSettingStatus::chooseHeater(const QString& heater1, const QString& heater2)
{
    saveFlag(QStringLiteral("is_heater1"), heater1);
    saveFlag(QStringLiteral("is_heater2"), heater2);
    setElectricHeater(heater1, heater2);
    initSeasonalAutoRange();
    validationCheck();
}

void DipSwitchSettingStatus::on_radioElectricHeaterNotuse_clicked()
{
    chooseHeater(clear, clear);
}

void DipSwitchSettingStatus::on_radioElectricHeater1_clicked()
{
    chooseHeater(set, clear);
}

void DipSwitchSettingStatus::on_radioElectricHeaterBoth_clicked()
{
    // The second flag alone stands for both heaters: is_heater1 is cleared, and loading checks
    // this radio when is_heater2 is set.
    chooseHeater(clear, set);
}

// ---- Meter interface

void DipSwitchSettingStatus::enableNorlundMeterSubCategory()
{
    // An enabled box means that an address is in use, so its radio must stay checked.
    if (ui->groupBoxMeterInterface->isEnabled())
        return;
    PageBehaviour::uncheckPair(ui->radioNorlundAddressB0, ui->radioNorlundAddressB1);
    ui->radioNorlundAddressB0->setEnabled(true);
    ui->radioNorlundAddressB1->setEnabled(true);
}

// Shows the stored meter address and pulse values. The fields are filled even when the interface
// is not used. Qt does not emit textEdited for setText, so filling them does not save the values
// again.
void DipSwitchSettingStatus::setNorlundSubCategory()
{
    QLineEdit* const fields[] = {ui->lineEditWHM1, ui->lineEditWHM2, ui->lineEditWHM3, ui->lineEditWHM4};
    double pulseSpecs[4];
    for (int meter = 1; meter <= 4; ++meter)
        pulseSpecs[meter - 1] = parseJsonData(meterInterface + QStringLiteral("interface%1").arg(meter)).toDouble();
    // A missing or non-numeric value reads as 0, which is also the stored form of "not used".
    const int address = parseJsonData(meterInterface + QStringLiteral("interfaceAdd")).toInt();

    if (address == 0) {
        ui->groupBoxMeterInterface->setEnabled(false);
        ui->radioNorlundmeterInterfaceNotuse->setChecked(true);
    } else {
        ui->groupBoxMeterInterface->setEnabled(true);
        PageBehaviour::uncheck(ui->radioNorlundmeterInterfaceNotuse);
        // The numbers are the hexadecimal addresses on the radios: 176 is B0 and 177 is B1.
        // Another non-zero address enables the box but checks neither radio.
        if (address == 176)
            ui->radioNorlundAddressB0->setChecked(true);
        else if (address == 177)
            ui->radioNorlundAddressB1->setChecked(true);
    }
    // Stored ten times over; a floating division keeps the decimal (125 shows 12.5).
    for (int meter = 0; meter < 4; ++meter)
        fields[meter]->setText(QString::number(pulseSpecs[meter] / 10.0, 'g', 6));
}

void DipSwitchSettingStatus::on_radioNorlundmeterInterfaceNotuse_clicked()
{
    // Saved first, because setNorlundSubCategory reads the address back from the document to
    // decide that the box is disabled.
    saveJsonData(meterInterface + QStringLiteral("interfaceAdd"), 0);
    enableNorlundMeterSubCategory();
    setNorlundSubCategory();
    validationCheck();
}

void DipSwitchSettingStatus::on_radioNorlundAddressB0_clicked()
{
    saveJsonData(meterInterface + QStringLiteral("interfaceAdd"), 176);
    // The box may still be disabled from an unused interface, so choosing an address has to enable
    // it before the pulse values can be entered.
    ui->groupBoxMeterInterface->setEnabled(true);
    validationCheck();
}

void DipSwitchSettingStatus::on_radioNorlundAddressB1_clicked()
{
    saveJsonData(meterInterface + QStringLiteral("interfaceAdd"), 177);
    ui->groupBoxMeterInterface->setEnabled(true);
    validationCheck();
}

// Runs on each edit, so unfinished input is saved as well; an emptied field is stored as 0.
void DipSwitchSettingStatus::savePulseSpec(const QLineEdit* field, int meter)
{
    // Stores whole tenths, the counterpart of the division by 10 in setNorlundSubCategory: 12.5 is
    // saved as 125. The cast drops any fraction that is left.
    const int tenths = static_cast<int>(field->text().toDouble() * 10);
    saveJsonData(meterInterface + QStringLiteral("interface%1").arg(meter), tenths);
    validationCheck();
}

void DipSwitchSettingStatus::on_lineEditWHM1_textEdited()
{
    savePulseSpec(ui->lineEditWHM1, 1);
}

void DipSwitchSettingStatus::on_lineEditWHM2_textEdited()
{
    savePulseSpec(ui->lineEditWHM2, 2);
}

void DipSwitchSettingStatus::on_lineEditWHM3_textEdited()
{
    savePulseSpec(ui->lineEditWHM3, 3);
}

void DipSwitchSettingStatus::on_lineEditWHM4_textEdited()
{
    savePulseSpec(ui->lineEditWHM4, 4);
}

// ---- Outdoor unit role and silent mode priority

void DipSwitchSettingStatus::setRoleRadiosEnabled(bool enabled)
{
    for (QRadioButton* radio : {ui->radioOduMaster, ui->radioOduSlave}) {
        PageBehaviour::applyStyleSheet(radio, setRadioTextOpacity(enabled));
        radio->setEnabled(enabled);
    }
    PageBehaviour::applyStyleSheet(ui->labelODUFunctionMaster, setOpacity(enabled));
}

void DipSwitchSettingStatus::enableOduFunctionMaster()
{
    if (ui->radioOduMaster->isChecked()) {
        setRoleRadiosEnabled(true);
        return;
    }
    PageBehaviour::uncheckPair(ui->radioOduMaster, ui->radioOduSlave);
    setRoleRadiosEnabled(false);
}

void DipSwitchSettingStatus::enableOduFunctionMasterSubCategory()
{
    // Does nothing while neither role is checked, so the silent mode radios then keep their
    // previous state.
    if (ui->radioOduMaster->isChecked()) {
        ui->radioSilentODU->setEnabled(true);
        ui->radioSilentRemote->setEnabled(true);
        PageBehaviour::applyStyleSheet(ui->labelSilentMode, setOpacity(true));
    } else if (ui->radioOduSlave->isChecked()) {
        ui->radioSilentODU->setEnabled(false);
        ui->radioSilentRemote->setEnabled(false);
        PageBehaviour::applyStyleSheet(ui->labelSilentMode, setOpacity(false));
    }
}

void DipSwitchSettingStatus::on_radioOduMaster_clicked()
{
    saveJsonData(oduFunctionKey, QStringLiteral("MASTER"));
    // The priority choice is offered only to a master whose isSilentPriority flag is set, the same
    // condition that loadJsonData applies.
    const bool silentPriority = StoredWords::flagSet(QStringLiteral("isSilentPriority"));
    ui->groupBoxSilentModePriority->setEnabled(silentPriority);
    ui->groupBoxSilentModePriority->setVisible(silentPriority);
    validationCheck();
}

void DipSwitchSettingStatus::on_radioOduSlave_clicked()
{
    saveJsonData(oduFunctionKey, QStringLiteral("SLAVE"));
    // A slave has no silent mode priority to choose; the stored priority is left untouched.
    ui->groupBoxSilentModePriority->hide();
    validationCheck();
}

void DipSwitchSettingStatus::on_radioSilentODU_clicked()
{
    saveJsonData(silentPriorityKey, QStringLiteral("oduSwitch"));
    validationCheck();
}

void DipSwitchSettingStatus::on_radioSilentRemote_clicked()
{
    saveJsonData(silentPriorityKey, QStringLiteral("rmcSetting"));
    validationCheck();
}

// ---- Showing the page

void DipSwitchSettingStatus::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    host().setStepButtonFocus(Step::DipSwitch);
    // Set before loading, because loadJsonData also saves flags through setElectricHeater and
    // those writes carry pageShown.
    pageShown = true;
    loadJsonData();
    // Comes last, as it judges the radios and fields that loading has just filled.
    validationCheck();
}

void DipSwitchSettingStatus::loadJsonData()
{
    const QString product = StoredWords::word(QStringLiteral("product"));
    const bool awhp = product == QLatin1String("AWHP");
    if (awhp || product == QLatin1String("PELVARO")) {
        // Holds only inside this branch, where the product is one of the two. For any other
        // product these widgets keep their state.
        const bool pelvaro = !awhp;
        ui->radioOduMaster->setEnabled(pelvaro);
        ui->radioOduSlave->setEnabled(pelvaro);
        PageBehaviour::applyStyleSheet(ui->labelODUFunctionMaster, setOpacity(pelvaro));
        PageBehaviour::applyStyleSheet(ui->labelSilentMode, setOpacity(pelvaro));
        ui->radioSilentODU->setEnabled(pelvaro);
        ui->radioSilentRemote->setEnabled(pelvaro);
        ui->radioDhwOnly->setVisible(pelvaro);
        ui->groupBoxOduFunctionMaster->setEnabled(pelvaro);
        ui->groupBoxOduFunctionMaster->setVisible(pelvaro);
        ui->labelDhwSpacing->setVisible(awhp);
    }

    // Hot-water-only mode exists only on the water module.
    if (product == QLatin1String("PELVARO") && StoredWords::flagSet(QStringLiteral("is_boosterht_onlyMode"))) {
        // Tested ahead of is_hotwater because choosing hot water only sets both flags; the other
        // way round it would be shown as an ordinary tank.
        setHotWaterPins(true, true);
        ui->radioDhwOnly->setChecked(true);
    } else if (StoredWords::flagSet(QStringLiteral("is_hotwater"))) {
        setHotWaterPins(false, true);
        ui->radioDhwUse->setChecked(true);
    } else {
        setHotWaterPins(false, false);
        ui->radioDhwNotUse->setChecked(true);
    }

    // With the tank in use this also shows the stored solar kit choice on its radios and pins.
    enableSolarThermalKit();

    // Heating only needs all three words to agree, for example is_autoOp and is_heat set and
    // is_cool clear. The comparison with clear is deliberate in effect: a word that is neither set
    // nor clear makes the page show heating and cooling, with pin 4 on.
    const bool heatingOnly = StoredWords::flagSet(QStringLiteral("is_autoOp")) && StoredWords::flagSet(QStringLiteral("is_heat"))
        && StoredWords::word(QStringLiteral("IduFuncList.is_cool")) == clear;
    ui->radioOperationHeating->setChecked(heatingOnly);
    ui->radioOperationBoth->setChecked(!heatingOnly);
    setPin(ui->DipSwitch24, !heatingOnly);

    const bool remoteAirSensor = StoredWords::flagSet(QStringLiteral("isIduAirTempSW"));
    setPin(ui->DipSwitch31, remoteAirSensor);
    (remoteAirSensor ? ui->radioAdditionalAirUse : ui->radioAdditionalAirNotUse)->setChecked(true);

    const bool flowSwitch = StoredWords::flagSet(QStringLiteral("is_flow_switch"));
    ui->radioFlowOnlyPump->setChecked(flowSwitch);
    ui->radioFlowAlways->setChecked(!flowSwitch);
    setPin(ui->DipSwitch25, flowSwitch);

    const QString heater1 = StoredWords::exact(QStringLiteral("IduFuncList.is_heater1"));
    const QString heater2 = StoredWords::exact(QStringLiteral("IduFuncList.is_heater2"));
    if (heater2.toUpper() == set)
        ui->radioElectricHeaterBoth->setChecked(true);
    else if (heater1.toUpper() == set)
        ui->radioElectricHeater1->setChecked(true);
    else
        ui->radioElectricHeaterNotuse->setChecked(true);
    // Sets pins 6 and 7 and also sends the dependent flags to be saved, so showing the page is not
    // purely a read.
    setElectricHeater(heater1, heater2);

    const bool antiFreeze = StoredWords::flagSet(QStringLiteral("isAntiFreeze"));
    (antiFreeze ? ui->radioAntifreezeUse : ui->radioAntifreezeNotuse)->setChecked(true);
    setPin(ui->DipSwitch32, antiFreeze);

    // Only the visibility changes here; the radios and pins for the air sensor and anti-freezing
    // were already loaded above, hidden or not.
    const bool sw3Shown = !StoredWords::flagSet(QStringLiteral("isR410CoolExpand"));
    ui->groupBoxAdditionalAir->setVisible(sw3Shown);
    ui->groupBoxAntifreeze->setVisible(sw3Shown);
    ui->frameSw3->setVisible(sw3Shown);
    ui->labelSW3->setVisible(sw3Shown);

    const bool thermostat = StoredWords::flagSet(QStringLiteral("is_ThermostatModeChange"));
    (thermostat ? ui->radioThermostatUse : ui->radioThermostatNone)->setChecked(true);
    setPin(ui->DipSwitch28, thermostat);

    // Runs before setNorlundSubCategory, so it sees the box as it was before this load and clears
    // an old address radio before the stored one is checked.
    enableNorlundMeterSubCategory();

    // Has the last word on the role box: for a PELVARO product without isOduFunctionMS it hides
    // the box that the product branch above had shown.
    if (!awhp && StoredWords::flagSet(QStringLiteral("isOduFunctionMS"))) {
        ui->groupBoxOduFunctionMaster->setEnabled(true);
        ui->groupBoxOduFunctionMaster->show();
        const QString role = StoredWords::word(oduFunctionKey);
        if (role == QLatin1String("MASTER"))
            ui->radioOduMaster->setChecked(true);
        else if (role == QLatin1String("SLAVE"))
            ui->radioOduSlave->setChecked(true);
        // Needs the stored role as well as the flag, so a slave, or a document without a role,
        // does not get the priority box.
        if (StoredWords::flagSet(QStringLiteral("isSilentPriority")) && role == QLatin1String("MASTER")) {
            ui->groupBoxSilentModePriority->setEnabled(true);
            ui->groupBoxSilentModePriority->show();
            const QString priority = StoredWords::exact(silentPriorityKey);
            if (priority == QLatin1String("oduSwitch"))
                ui->radioSilentODU->setChecked(true);
            else if (priority == QLatin1String("rmcSetting"))
                ui->radioSilentRemote->setChecked(true);
        } else {
            ui->groupBoxSilentModePriority->setEnabled(false);
            ui->groupBoxSilentModePriority->hide();
        }
    } else {
        ui->groupBoxOduFunctionMaster->setEnabled(false);
        ui->groupBoxOduFunctionMaster->hide();
    }

    enableOduFunctionMaster();
    setNorlundSubCategory();
}

void DipSwitchSettingStatus::validationCheck()
{
    // One unanswered group is enough to keep the step incomplete. Groups that are disabled or
    // hidden, such as the solar kit without a tank, are passed in too, so the result depends on
    // how Validity answers for them.
    const bool done = Validity::checkValidationRadio(ui->radioDhwUse, ui->radioDhwOnly, ui->radioDhwNotUse)
        && Validity::checkValidationRadio(ui->radioSolarThermalKitNotuse, ui->radioSolarThermalKitUse)
        && Validity::checkValidationRadio(ui->radioOperationHeating, ui->radioOperationBoth)
        && Validity::checkValidationRadio(ui->radioFlowAlways, ui->radioFlowOnlyPump)
        && Validity::checkValidationRadio(ui->radioAdditionalAirNotUse, ui->radioAdditionalAirUse)
        && Validity::checkValidationRadio(ui->radioElectricHeater1, ui->radioElectricHeaterBoth,
                                            ui->radioElectricHeaterNotuse)
        && Validity::checkValidationRadio(ui->radioAntifreezeNotuse, ui->radioAntifreezeUse)
        && Validity::checkValidationRadio(ui->radioThermostatNone, ui->radioThermostatUse)
        && Validity::checkValidationRadio(ui->radioOduMaster, ui->radioOduSlave)
        && Validity::checkValidationRadio(ui->radioSilentODU, ui->radioSilentRemote)
        && Validity::checkValidationLineEdit(ui->lineEditWHM1) && Validity::checkValidationLineEdit(ui->lineEditWHM2)
        && Validity::checkValidationLineEdit(ui->lineEditWHM3) && Validity::checkValidationLineEdit(ui->lineEditWHM4);
    host().setStepCompleted(done, Step::DipSwitch);
}

// Replaces visible texts only and reads nothing from the document. The DIP switch pins must stay
// out of this method, because their text is their state and a translation would break the
// comparison with "true".
void DipSwitchSettingStatus::changeLanguage()
{
    ui->labelDWH->setText(language().text("DomesticHotWaterTank"));
    ui->radioDhwNotUse->setText(language().text("NotUse"));
    ui->radioDhwUse->setText(language().text("Use"));
    ui->radioDhwOnly->setText(language().text("DhwOnly"));
    ui->labelSolar->setText(language().text("Solarthermalkit"));
    ui->radioSolarThermalKitNotuse->setText(language().text("NotUse"));
    ui->radioSolarThermalKitUse->setText(language().text("Use"));
    ui->labelOperation->setText(language().text("Operationmode"));
    ui->radioOperationHeating->setText(language().text("HeatingOnly"));
    ui->radioOperationBoth->setText(language().text("HeatingCooling"));
    ui->labelFlowSwitch->setText(language().text("Flowswitchdetection"));
    ui->radioFlowAlways->setText(language().text("Always"));
    ui->radioFlowOnlyPump->setText(language().text("OnlyPumpOperating"));
    ui->labelAdditionalAir->setText(language().text("RemoteAirTempSensor"));
    ui->radioAdditionalAirNotUse->setText(language().text("NotUse"));
    ui->radioAdditionalAirUse->setText(language().text("Use"));
    // The key is looked up exactly as spelled, so changing its spelling here means changing it in
    // the language data too.
    ui->labelElectric->setText(language().text("ElectricHeather"));
    ui->radioElectricHeaterNotuse->setText(language().text("Heater0"));
    ui->radioElectricHeater1->setText(language().text("Heater1"));
    ui->radioElectricHeaterBoth->setText(language().text("Heater12"));
    ui->labelAtifreeze->setText(language().text("AntifreezingSolution"));
    ui->radioAntifreezeNotuse->setText(language().text("NotUse"));
    ui->radioAntifreezeUse->setText(language().text("Use"));
    ui->labelThermostat->setText(language().text("Thermostat"));
    ui->radioThermostatNone->setText(language().text("NotUse"));
    ui->radioThermostatUse->setText(language().text("Use"));
    ui->labelNorlundmeterInterface->setText(language().text("NorlundMeterInterface"));
    ui->radioNorlundmeterInterfaceNotuse->setText(language().text("NotUse"));
    ui->labelNorlundAddress->setText(language().text("Address"));
    ui->radioNorlundAddressB0->setText(language().text("B0"));
    ui->radioNorlundAddressB1->setText(language().text("B1"));
    for (QLabel* unit : {ui->labelPulsekW1, ui->labelPulsekW2, ui->labelPulsekW3, ui->labelPulsekW4})
        unit->setText(language().text("pulsekWh"));
    ui->labelNorlundWHM1->setText(language().text("PulseSpecWHM1"));
    ui->labelNorlundWHM2->setText(language().text("PulseSpecWHM2"));
    ui->labelNorlundWHM3->setText(language().text("PulseSpecWHM3"));
    // The fourth field takes the heat meter's text, although its widgets are numbered on from the
    // other three.
    ui->labelNorlundWHM4->setText(language().text("PulseSpecHeatMeter"));
    ui->labelODUFunctionMaster->setText(language().text("ODUFunctionMaster"));
    ui->radioOduMaster->setText(language().text("Master"));
    ui->radioOduSlave->setText(language().text("Slave"));
    ui->labelSilentMode->setText(language().text("SilentModePriority"));
    ui->radioSilentODU->setText(language().text("ODU"));
    ui->radioSilentRemote->setText(language().text("RemoteController"));
    ui->labelDWHGuide->setText(language().text("DipSwitchGuide"));
}
