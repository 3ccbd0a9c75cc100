/*
 * Shows the System section of the installation page, moves its values between the settings store
 * and the widgets, and hosts the heat pump and Pelvaro sub-sections. Each show refills the lists,
 * loads the stored values, applies the language and then validates, and the later steps rely on
 * the earlier ones. Edits from this section and from the sub-sections meet in saveJsonData(),
 * which passes pageShown along so that writes depend on the section being open. Validity combines
 * this section's radio pairs with the last result reported by the sub-section in use, and goes to
 * the host. Several lists store a number derived from the row position, so the first-number
 * constants must serve filling, loading and saving alike.
 */
#include "pages/installation/system/InstallationSystemSetting.h"
#include "ui_InstallationSystemSetting.h"

#include "pagekit/ComboValue.h"
#include "model/LanguageTable.h"
#include "pagekit/ComboHelpers.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageHost.h"
#include "pagekit/PageServices.h"
#include "pagekit/StoredWords.h"
#include "pagekit/Validity.h"
#include "pagekit/PageBehaviour.h"
#include "pagekit/TempValue.h"

#include <QComboBox>

namespace {

// The prefix ends in a dot, so a relative key such as "cc_address" is simply appended.
const QString installation = QStringLiteral("SettingInfo.installation.");
using StoredWords::clear;
using StoredWords::set;

// The lists whose position counts from their first number: screed holding days, the enforced circulation's
// period in hours and its run time in minutes.
const int holdingFirstDay = 1;
// These limits define the rows as well as the stored numbers. Changing a first number moves every
// row: with holdingFirstDay at 1, row 0 is day 1 and row 29 is day 30.
const int holdingLastDay = 30;
// With 20 as the first hour, a stored period of 24 is row 4, and choosing row 4 stores 4 + 20 =
// 24.
const int enforcedPeriodFirstHour = 20;
const int enforcedPeriodLastHour = 180;
const int enforcedRunFirstMinute = 1;
const int enforcedRunLastMinute = 10;
// The RPM list shows the stored value times this.
const int rpmPerStoredUnit = 10;

QStringList holdingItems(const QString& unit)
{
    return ComboHelpers::numberedItems(holdingFirstDay, holdingLastDay, unit);
}

QStringList enforcedPeriodItems(const QString& unit)
{
    return ComboHelpers::numberedItems(enforcedPeriodFirstHour, enforcedPeriodLastHour, unit);
}

QStringList enforcedRunItems(const QString& unit)
{
    return ComboHelpers::numberedItems(enforcedRunFirstMinute, enforcedRunLastMinute, unit);
}

// Two hexadecimal digits, as the central control and Modbus lists show them.
QString twoDigitHex(int number)
{
    // Pads with a zero to two places in base 16 and gives lower-case letters: 10 becomes "0a" and
    // 247 becomes "f7".
    return QStringLiteral("%1").arg(number, 2, 16, QChar('0'));
}

QStringList hexItems(int from, int to, bool upperCase)
{
    QStringList items;
    // Both ends are included, so 0 to 255 gives 256 rows and 1 to 247 gives 247 rows.
    for (int n = from; n <= to; ++n)
        items << (upperCase ? twoDigitHex(n).toUpper() : twoDigitHex(n));
    return items;
}

QStringList dutyItems()
{
    QStringList items;
    // Runs from 10% to 100% in steps of 5, so 10% is row 0 and 35% is row 5.
    for (int duty = 10; duty <= 100; duty += 5)
        items << QString::number(duty) + QLatin1Char('%');
    return items;
}

int exactItem(const QComboBox* combo, const QString& text)
{
    // Searches the visible text, since findData() looks at the user data role by default. It
    // returns -1 when nothing matches, and setCurrentIndex(-1) then leaves the box without a
    // choice.
    return combo->findData(text, Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace

InstallationSystemSetting::InstallationSystemSetting(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::InstallationSystemSetting)
{
    // Creates the sub-section widgets too, so their constructors have finished before the
    // connections below exist; signals they emit while being built do not reach this section.
    ui->setupUi(this);
    // Both sub-sections are wired by signature strings, which lets one loop serve two unrelated
    // classes. The price is that a mismatch shows up at run time and not when compiling.
    for (QWidget* section : {static_cast<QWidget*>(ui->widgetAwhp), static_cast<QWidget*>(ui->widgetPelvaro)}) {
        connect(section, SIGNAL(validationCheckSignals(bool,QString)), this, SLOT(validationCheckByProductType(bool,QString)));
        connect(section, SIGNAL(saveJsonValue(QString,QJsonValue)), this, SLOT(saveJsonData(QString,QJsonValue)));
        connect(section, SIGNAL(refreshInstallationPage()), this, SLOT(refreshInstallationPage()));
    }
    connect(this, SIGNAL(refreshAwhpCategory()), ui->widgetAwhp, SLOT(refresh()));
    PageBehaviour::startCollapsed(pageShown, ui->hideButton, ui->frame);
    // Both start hidden, and loadJsonData() shows the one that matches the stored product.
    ui->widgetAwhp->hide();
    ui->widgetPelvaro->hide();
    initDefaultRange();
}

InstallationSystemSetting::~InstallationSystemSetting()
{
    delete ui;
}

void InstallationSystemSetting::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The lists are filled before loading, because loading selects rows in them. The language
    // comes after that, as it replaces the tr() captions set here, and validation comes last
    // because it reads the loaded radios and which sub-section is shown.
    initDefaultRange();
    loadJsonData();
    changeLanguage();
    validationCheck();
}

void InstallationSystemSetting::initUi()
{
    ui->frame->hide();
    ui->widgetAwhp->hide();
    ui->widgetPelvaro->hide();
    initDefaultRange();
}

void InstallationSystemSetting::initDefaultRange()
{
    ComboHelpers::setRangeValueInComboBox(ui->comboWaterpumpRPM, 0, 3700, UnitType::None, 10);
    ComboHelpers::replaceComboBoxItems(ui->comboOperationPeriod, enforcedPeriodItems(tr("hour")), -1);
    ComboHelpers::replaceComboBoxItems(ui->comboOperationTime, enforcedRunItems(tr("min")), -1);
    ComboHelpers::replaceComboBoxItems(ui->comboDryContactInstallation, {tr("Auto"), tr("NOTINSTALL"), tr("INSTALL")}, -1);
    ComboHelpers::replaceComboBoxItems(ui->comboWaterRpmDuty, dutyItems(), -1);
    // The central control list is upper case and the Modbus list below is lower case. Loading
    // matches text with case, so each list must keep the case its loader looks for.
    ComboHelpers::replaceComboBoxItems(ui->comboCentral, hexItems(0, 255, true), -1);
    ComboHelpers::replaceComboBoxItems(ui->comboModbus, hexItems(1, 247, false), -1);
    ComboHelpers::setRangeValueInComboBox(ui->comboBoxScreedStep, 1, 11, UnitType::None, 1);
    ComboHelpers::setRangeValueInComboBox(ui->comboBoxScreedMaxTemp, 35, 55, UnitType::Temperature, 1);
    ComboHelpers::replaceComboBoxItems(ui->comboBoxScreedHolding, holdingItems(tr("stepDay")), -1);
}

void InstallationSystemSetting::loadJsonData()
{
    // A product that is neither of the two words leaves the sub-sections' visibility as it was.
    const QString product = StoredWords::word(QStringLiteral("product"));
    if (product == QLatin1String("PELVARO")) {
        ui->widgetPelvaro->show();
        ui->widgetAwhp->hide();
    } else if (product == QLatin1String("AWHP")) {
        ui->widgetAwhp->show();
        ui->widgetPelvaro->hide();
    }
    // Must run before loadAirSensor(), which reads the row chosen here to decide whether the air
    // sensor group is enabled.
    loadControlMethod();
    loadAirSensor();
    loadDryContactMode();
    loadCentralAddress();
    // The rows must exist before loadDigitalInput() selects one by its number.
    ComboHelpers::replaceComboBoxItems(ui->comboCnEXT, digitalInputItems(), -1);
    loadModbusAddress();
    loadScreedDrying();
    loadPumpCapacity();
    loadEnforcedCirculation();
    loadDryContactInstallation();
    loadDigitalInput();
    // The extra heat pump refresh is sent on the first load only. The flag is cleared whatever the
    // product is, so a first load for another product uses it up as well.
    if (firstLoad && product == QLatin1String("AWHP"))
        emit refreshAwhpCategory();
    firstLoad = false;
}

QStringList InstallationSystemSetting::controlMethodItems()
{
    QStringList items{language().text(QStringLiteral("WATER")), language().text(QStringLiteral("AIR"))};
    // The combined mode is added at the end so that WATER stays row 0 and AIR stays row 1 whether
    // or not it is offered.
    if (StoredWords::flagSet(QStringLiteral("isWaterCtrBasisAir")))
        items << language().text(QStringLiteral("AIR_WATER"));
    return items;
}

QStringList InstallationSystemSetting::airSensorItems()
{
    // The remote controller is row 1 when the indoor sensor can be chosen and row 0 when it is the
    // only entry; loadAirSensor() selects accordingly.
    const QString remoteController = language().text(QStringLiteral("RemoteController"));
    if (StoredWords::flagSet(QStringLiteral("isIduAirTempSW")))
        return {language().text(QStringLiteral("IDU")), remoteController};
    return {remoteController};
}

QStringList InstallationSystemSetting::digitalInputItems()
{
    QStringList items;
    for (const char* key : {"NotUse", "SimpleOperation", "SimpleDryContact", "SingleEmergencyStop"})
        items << language().text(QLatin1String(key));
    // Added last so that rows 0 to 3 keep their meaning. The row number itself is stored, so this
    // entry is saved as "STEP4".
    if (StoredWords::exact(QStringLiteral("IduFuncList.isEmergencyAllStop")) == set)
        items << language().text(QStringLiteral("MultiEmergencyStop"));
    return items;
}

void InstallationSystemSetting::loadControlMethod()
{
    const QStringList items = controlMethodItems();
    ComboHelpers::replaceComboBoxItems(ui->comboBoxSensingTemp, items, -1);
    // Without a stored "WATER" the air row is the default. The third row is considered only when
    // the list has it, so a two-row list cannot be given row 2.
    int index = 1;
    if (StoredWords::word(installation + QStringLiteral("sensorDefine.settemp_select")) == QLatin1String("WATER"))
        index = 0;
    else if (items.size() == 3)
        index = StoredWords::word(installation + QStringLiteral("sensorDefine.airAndWaterUse")) == clear ? 1 : 2;
    // Changing the row makes the combo box emit its change signals, so the matching slot can run
    // during a load as well as after a user's choice.
    ui->comboBoxSensingTemp->setCurrentIndex(index);
}

void InstallationSystemSetting::loadAirSensor()
{
    // Without the sensor switch the list has just the remote controller, so row 0 is selected and
    // the stored location is not consulted.
    if (!StoredWords::flagSet(QStringLiteral("isIduAirTempSW"))) {
        ui->groupBoxAirTempSensor->setEnabled(false);
        ComboHelpers::replaceComboBoxItems(ui->comboBoxAirTemp, airSensorItems(), -1);
        ui->comboBoxAirTemp->setCurrentIndex(0);
        return;
    }
    ui->groupBoxAirTempSensor->setEnabled(true);
    ComboHelpers::replaceComboBoxItems(ui->comboBoxAirTemp, airSensorItems(), -1);
    // Any stored word other than "IDU", an empty one included, selects the remote controller in
    // row 1.
    const bool idu =
        StoredWords::word(installation + QStringLiteral("sensorDefine.airTempLocation")) == QLatin1String("IDU");
    ui->comboBoxAirTemp->setCurrentIndex(idu ? 0 : 1);
    // Water control does not offer an air sensor choice. The group is disabled only after the row
    // is set, so the stored location still shows.
    if (ui->comboBoxSensingTemp->currentIndex() == 0)
        ui->groupBoxAirTempSensor->setEnabled(false);
}

void InstallationSystemSetting::loadDryContactMode()
{
    const QString mode = StoredWords::word(installation + QStringLiteral("drycontactAuto"));
    // An unknown word unchecks both, which keeps an already checked radio of the pair checked.
    ui->radioDryManual->setChecked(mode == QLatin1String("AUTO_OFF"));
    ui->radioDryAuto->setChecked(mode == QLatin1String("AUTO_ON"));
}

void InstallationSystemSetting::loadCentralAddress()
{
    // Anything but "CLR" disables the group and returns before the stored address is read.
    if (StoredWords::word(QStringLiteral("ExtSysInfo.hard_lock")) != clear) {
        ui->groupBoxCCAddress->setEnabled(false);
        return;
    }
    ui->groupBoxCCAddress->setEnabled(true);
    const QString address = StoredWords::exact(installation + QStringLiteral("cc_address"));
    // An empty address selects row 0, "00". A stored "1A" selects row 26, while a lower-case "1a"
    // matches no row and leaves the box without a choice.
    ui->comboCentral->setCurrentIndex(address.isEmpty() ? 0 : exactItem(ui->comboCentral, address));
}

void InstallationSystemSetting::loadModbusAddress()
{
    if (!StoredWords::flagSet(QStringLiteral("isModbusAddress"))) {
        ui->groupBoxModbusAddress->hide();
        return;
    }
    ui->groupBoxModbusAddress->show();
    const int address = parseJsonData(installation + QStringLiteral("modbusAddress")).toInt();
    // The value -9999 selects the first row. Others are matched by their text: 26 becomes "1a",
    // which is row 25 because the list starts at 1. 0 becomes "00", which is not in the list, so
    // no row is chosen.
    ui->comboModbus->setCurrentIndex(address == -9999 ? 0 : exactItem(ui->comboModbus, twoDigitHex(address)));
}

void InstallationSystemSetting::loadScreedDrying()
{
    // The number is turned into text because the row is found by its caption; a step outside 1 to
    // 11 leaves the box without a choice.
    const QString step = QString::number(parseJsonData(installation + QStringLiteral("cement_cure.cmt_step")).toInt());
    ui->comboBoxScreedStep->setCurrentIndex(exactItem(ui->comboBoxScreedStep, step));
    ComboHelpers::setCurrentValueInComboBox(
        ui->comboBoxScreedMaxTemp, parseJsonData(installation + QStringLiteral("cement_cure.cmt_maxTemp")).toInt(),
        UnitType::Temperature);
    const int holding = parseJsonData(installation + QStringLiteral("cement_cure.cmt_holding")).toInt();
    // Day 1 is row 0, so a stored 7 selects row 6. The subtraction is done in 64 bits so that an
    // extreme stored number cannot overflow int.
    ComboHelpers::setCurrentPositionInComboBox(ui->comboBoxScreedHolding, qint64(holding) - holdingFirstDay);
    // The values are loaded whether or not the group is visible, so the boxes are filled even when
    // the flag is off.
    ui->groupBoxCementCuring->setVisible(StoredWords::flagSet(QStringLiteral("is_cement_Curing")));
}

void InstallationSystemSetting::loadPumpCapacity()
{
    const int pumpValue = parseJsonData(installation + QStringLiteral("pumpRPM.pumpRPMValue")).toInt();
    // The same stored key has two readings: with either flag set it is tenths of the RPM shown,
    // otherwise it is a percentage. One group is shown and the other hidden, so the user sees the
    // matching unit.
    if (StoredWords::flagSet(QStringLiteral("is_PumpRpmOption")) || StoredWords::flagSet(QStringLiteral("isMotorDuty"))) {
        ui->groupBoxPumpRPM->show();
        ui->groupBoxPumpCapacity->hide();
        // A stored 250 is shown as 2500. The 64-bit product keeps a very large stored value from
        // overflowing before it fails to match a row.
        const QString rpm = QString::number(qint64(pumpValue) * rpmPerStoredUnit);
        ui->comboWaterpumpRPM->setCurrentIndex(exactItem(ui->comboWaterpumpRPM, rpm));
    } else {
        ui->groupBoxPumpCapacity->show();
        ui->groupBoxPumpRPM->hide();
        // A stored 35 is looked up as "35%", row 5. A value between steps, such as 37, has no row
        // and clears the choice.
        ui->comboWaterRpmDuty->setCurrentIndex(exactItem(ui->comboWaterRpmDuty, QString::number(pumpValue) + QLatin1Char('%')));
    }
}

void InstallationSystemSetting::loadEnforcedCirculation()
{
    if (StoredWords::flagSet(QStringLiteral("isWaterPumpOperationByForce"))) {
        ui->groupBoxEnforced->show();
        ui->groupBoxEnforcedSub->show();
        // Without the advanced flag the group is shown, but the radios and lists are not loaded
        // from the store.
        if (StoredWords::flagSet(QStringLiteral("isWaterPumpOperationByForceAdv"))) {
            const QString key = installation + QStringLiteral("pumpOperationByForce.");
            const QString use = StoredWords::word(key + QStringLiteral("ByForceUse"));
            if (use == QLatin1String("NOTUSE")) {
                ui->radioEnforcedNotuse->setChecked(true);
                ui->radioEnforcedUse->setChecked(false);
            } else if (use == QLatin1String("USE")) {
                ui->radioEnforcedNotuse->setChecked(false);
                ui->radioEnforcedUse->setChecked(true);
                // Period and run time are read only when the stored word is "USE". A period of 24
                // selects row 24 - 20 = 4, and a run time of 10 selects row 10 - 1 = 9.
                const int period = parseJsonData(key + QStringLiteral("ByForcePeriod")).toInt();
                const int runTime = parseJsonData(key + QStringLiteral("ByForceRuntime")).toInt();
                ComboHelpers::setCurrentPositionInComboBox(ui->comboOperationPeriod,
                                                           qint64(period) - enforcedPeriodFirstHour);
                ComboHelpers::setCurrentPositionInComboBox(ui->comboOperationTime, qint64(runTime) - enforcedRunFirstMinute);
            }
        }
    } else {
        ui->groupBoxEnforced->hide();
    }
    // Runs on both paths and after the radios are set, because it derives the state of the two
    // lists from radioEnforcedUse.
    enableEnforcedCirculation();
}

void InstallationSystemSetting::loadDryContactInstallation()
{
    if (!StoredWords::flagSet(QStringLiteral("is_DryContactInstallationSetting"))) {
        ui->groupBoxDryContact->hide();
        return;
    }
    ui->groupBoxDryContact->show();
    // The stored words follow the row order used when saving: "IDU" is row 0, "NOT_INSTALL" row 1
    // and "INSTALL" row 2. An empty word counts as row 0, and an unknown one leaves the box alone.
    const QString installed = StoredWords::word(installation + QStringLiteral("dryContactInstallation"));
    if (installed.isEmpty() || installed == QLatin1String("IDU"))
        ui->comboDryContactInstallation->setCurrentIndex(0);
    else if (installed == QLatin1String("NOT_INSTALL"))
        ui->comboDryContactInstallation->setCurrentIndex(1);
    else if (installed == QLatin1String("INSTALL"))
        ui->comboDryContactInstallation->setCurrentIndex(2);
}

void InstallationSystemSetting::loadDigitalInput()
{
    if (!StoredWords::flagSet(QStringLiteral("isDiExpand"))) {
        ui->groupBoxCnExt->hide();
        return;
    }
    ui->groupBoxCnExt->show();
    // Saving writes "STEP" and the row number, so "STEP3" becomes "3" and selects row 3. With
    // nothing stored, toInt() fails and gives 0, which selects the first row.
    const QString rest = StoredWords::exact(installation + QStringLiteral("digitalInput")).remove(QStringLiteral("STEP"));
    ui->comboCnEXT->setCurrentIndex(rest.toInt());
}

void InstallationSystemSetting::saveJsonData(QString keyPath, QJsonValue value)
{
    // The single way to the store for this section and both sub-sections. Writing around it would
    // skip the pageShown condition.
    PageBehaviour::writeWhileShown(pageShown, keyPath, value);
}

QJsonValue InstallationSystemSetting::parseJsonData(QString keyPath)
{
    return PageBehaviour::read(keyPath);
}

void InstallationSystemSetting::writeInstallation(const QString& key, const QJsonValue& value)
{
    saveJsonData(installation + key, value);
}

// A box that a load left without an item has no value to store.
void InstallationSystemSetting::writeWhenChosen(QComboBox* combo, const QString& key, const QJsonValue& value)
{
    // Tests the box and not the value, since callers compute the value first. A cleared period box
    // passes -1 + 20 = 19, which looks like a number but is dropped here.
    if (combo->currentIndex() >= 0)
        writeInstallation(key, value);
}

void InstallationSystemSetting::refreshInstallationPage()
{
    emit refreshInstallationPageSignal();
}

void InstallationSystemSetting::enableEnforcedCirculation()
{
    // Depends on the use radio alone, so with neither radio checked the captions are dimmed and
    // both lists are disabled.
    const bool use = ui->radioEnforcedUse->isChecked();
    const QString caption = use ? QStringLiteral("color : #555555") : QStringLiteral("color : rgba(55,55,55,30%)");
    PageBehaviour::applyStyleSheet(ui->labelOperationPeriod, caption);
    PageBehaviour::applyStyleSheet(ui->labelOperationTime, caption);
    ui->comboOperationPeriod->setEnabled(use);
    ui->comboOperationTime->setEnabled(use);
}

void InstallationSystemSetting::on_hideButton_clicked()
{
    PageBehaviour::toggleSection(pageShown, ui->hideButton, ui->frame);
}

void InstallationSystemSetting::setTempValue(QComboBox* combo, int value)
{
    TempValue::select(combo, value);
}

void InstallationSystemSetting::validationCheck()
{
    // These pairs belong to the section itself and count whichever product is shown.
    const bool ok = Validity::checkValidationRadio(ui->radioDryAuto, ui->radioDryManual)
        && Validity::checkValidationRadio(ui->radioEnforcedNotuse, ui->radioEnforcedUse);
    bool result = ok;
    // isHidden() reports whether the widget itself was hidden, while isVisible() would also turn
    // false when a parent is hidden. The sub-section's result therefore still counts while an
    // enclosing widget is closed.
    if (!ui->widgetAwhp->isHidden())
        result = ok && awhpValid;
    else if (!ui->widgetPelvaro->isHidden())
        result = ok && pelvaroValid;
    // The section's result is handed over before the host is asked to update, so the update can
    // take it into account.
    host().setInstallationSectionValidation(InstallationSection::SystemSetting, result);
    host().updateInstallationValidation();
}

void InstallationSystemSetting::validationCheckByProductType(bool valid, QString product)
{
    // The result is remembered per product, so one reported by the sub-section not on display is
    // kept without affecting the present outcome.
    const QString word = product.toUpper();
    if (word == QLatin1String("AWHP"))
        awhpValid = valid;
    else if (word == QLatin1String("PELVARO"))
        pelvaroValid = valid;
    validationCheck();
}

void InstallationSystemSetting::changeLanguage()
{
    const std::pair<QWidget*, const char*> texts[] = {
        {ui->labelSystemSetting, "SystemSetting"},
        {ui->labelTempSensor, "TemperatureSensor"},
        {ui->labelTempSensing, "SensingTemperature"},
        {ui->labelTempAir, "AirTemperatureSensor"},
        {ui->labelDryContact, "DryContactMode"},
        {ui->radioDryAuto, "Auto"},
        {ui->radioDryManual, "Manual"},
        {ui->labelCCAddress, "CentralControlAddress"},
        {ui->labelScreedDry, "ScreedDry"},
        {ui->labelScreedStep, "ScreedStep"},
        {ui->labelScreedMaxtemp, "ScreedMaxtemp"},
        {ui->labelScreedHolding, "ScreedHolding"},
        {ui->labelModbusAddress, "ModbusAddress"},
        {ui->labelWaterPump, "WaterPumpRPM"},
        {ui->labelWaterPumpDuty, "WaterPumpRPM"},
        {ui->labelEnforced, "EnforcedCirculation"},
        {ui->radioEnforcedNotuse, "NotUse"},
        {ui->radioEnforcedUse, "Use"},
        {ui->labelOperationPeriod, "OperationPeriod"},
        {ui->labelOperationTime, "OperationTime"},
        {ui->labelDryInstallation, "DryContact"},
        {ui->labelCnext, "CNEXT"},
    };
    // Labels and radio buttons have no common setText() in QWidget, so the text goes through the
    // Qt property both provide.
    for (const auto& [widget, key] : texts)
        widget->setProperty("text", language().text(QLatin1String(key)));
    ui->widgetAwhp->changeLanguage();
    ui->widgetPelvaro->changeLanguage();
    changeLanguageInCombobox();
}

void InstallationSystemSetting::changeLanguageInCombobox()
{
    // Each list is rebuilt by the function that filled it, or in the same fixed order, so captions
    // change while row numbers keep their meaning. A caption added to one side must be added to
    // the other.
    ComboHelpers::retextComboBoxItems(ui->comboCnEXT, digitalInputItems());
    ComboHelpers::retextComboBoxItems(ui->comboBoxScreedHolding, holdingItems(language().text(QStringLiteral("day"))));
    ComboHelpers::retextComboBoxItems(ui->comboOperationPeriod, enforcedPeriodItems(language().text(QStringLiteral("Hour"))));
    ComboHelpers::retextComboBoxItems(ui->comboOperationTime,
                                      enforcedRunItems(language().text(QStringLiteral("OperationMinute"))));
    ComboHelpers::retextComboBoxItems(ui->comboDryContactInstallation,
           {language().text(QStringLiteral("Auto")), language().text(QStringLiteral("NOTINSTALL")),
            language().text(QStringLiteral("INSTALL"))});
    ComboHelpers::retextComboBoxItems(ui->comboBoxSensingTemp, controlMethodItems());
    ComboHelpers::retextComboBoxItems(ui->comboBoxAirTemp, airSensorItems());
}

void InstallationSystemSetting::blockComboBoxSignal(bool block)
{
    // While blocked, a change of row runs no slot, so it causes no write, no validation and no
    // page refresh. Each call with true needs a later call with false, and a new combo box has to
    // be added to this list to be covered.
    for (QComboBox* combo : {ui->comboBoxSensingTemp, ui->comboBoxAirTemp, ui->comboCentral, ui->comboBoxScreedStep,
                             ui->comboBoxScreedMaxTemp, ui->comboBoxScreedHolding, ui->comboModbus, ui->comboWaterRpmDuty,
                             ui->comboWaterpumpRPM, ui->comboOperationPeriod, ui->comboOperationTime,
                             ui->comboDryContactInstallation, ui->comboCnEXT})
        combo->blockSignals(block);
}

void InstallationSystemSetting::refreshAwhpWidget()
{
    emit refreshAwhpCategory();
}

// The Pelvaro sub-section reloads only from its own show.
void InstallationSystemSetting::refreshPelvaroWidget()
{
}

void InstallationSystemSetting::on_comboBoxSensingTemp_currentTextChanged(const QString& text)
{
    const bool airSensorSwitch = StoredWords::flagSet(QStringLiteral("isIduAirTempSW"));
    // The signal carries translated text, so it is turned back into its language key before
    // comparing; the branches then work in any language.
    const QString key = language().languageKeyOrText(text).toUpper();
    // One choice is spread over three keys that must agree. AIR and AIR_WATER both store "AIR" as
    // the basis and differ in airAndWaterUse, which loadControlMethod() reads to tell them apart.
    // Empty or unknown text matches no branch and writes nothing.
    const auto write = [this](const QString& setTemp, const QString& airAndWater, const QString& remoteSensor) {
        writeInstallation(QStringLiteral("sensorDefine.settemp_select"), setTemp);
        writeInstallation(QStringLiteral("sensorDefine.airAndWaterUse"), airAndWater);
        writeInstallation(QStringLiteral("sensorDefine.remote_sensor"), remoteSensor);
    };
    if (key == QLatin1String("AIR"))
        write(QStringLiteral("AIR"), clear, set);
    else if (key == QLatin1String("WATER"))
        write(QStringLiteral("WATER"), clear, clear);
    else if (key == QLatin1String("AIR_WATER"))
        write(QStringLiteral("AIR"), set, set);
    // Follows the same rule as loadAirSensor(): water control disables the group. Without the
    // sensor switch the group's state is left to the load, which disables it.
    if (airSensorSwitch)
        ui->groupBoxAirTempSensor->setEnabled(key != QLatin1String("WATER"));
    validationCheck();
    // Sent even when no key matched, so refilling the list can also ask for a page refresh.
    emit refreshInstallationPageSignal();
}

void InstallationSystemSetting::on_comboBoxAirTemp_currentTextChanged(const QString&)
{
    // Stores the language key rather than the caption, so the saved location does not depend on
    // the display language.
    if (const std::optional<QString> key = ComboValue::languageKey(ui->comboBoxAirTemp))
        writeInstallation(QStringLiteral("sensorDefine.airTempLocation"), *key);
    validationCheck();
}

void InstallationSystemSetting::on_radioDryAuto_clicked()
{
    writeInstallation(QStringLiteral("drycontactAuto"), QStringLiteral("AUTO_ON"));
    validationCheck();
}

void InstallationSystemSetting::on_radioDryManual_clicked()
{
    writeInstallation(QStringLiteral("drycontactAuto"), QStringLiteral("AUTO_OFF"));
    validationCheck();
}

void InstallationSystemSetting::on_comboCentral_currentTextChanged(const QString& text)
{
    // The address is stored as upper-case text, the form in which loadCentralAddress() searches
    // the list; the Modbus address below is stored as a number.
    if (!text.isEmpty())
        writeWhenChosen(ui->comboCentral, QStringLiteral("cc_address"), text.toUpper());
    validationCheck();
}

void InstallationSystemSetting::on_comboModbus_currentTextChanged(const QString& text)
{
    bool ok = false;
    // The caption is read as base 16, so "1a" is stored as 26. Empty text fails to convert and
    // writes nothing.
    const int address = text.toInt(&ok, 16);
    if (ok)
        writeWhenChosen(ui->comboModbus, QStringLiteral("modbusAddress"), address);
    validationCheck();
}

void InstallationSystemSetting::on_comboBoxScreedStep_currentTextChanged(const QString&)
{
    if (const std::optional<int> step = ComboValue::number(ui->comboBoxScreedStep, 0))
        writeInstallation(QStringLiteral("cement_cure.cmt_step"), *step);
    validationCheck();
}

void InstallationSystemSetting::on_comboBoxScreedMaxTemp_currentTextChanged(const QString&)
{
    // The list shows a temperature in the display unit, so the value is fetched through the
    // celsius helper instead of being read from the caption.
    if (const std::optional<int> celsius = ComboValue::celsius(ui->comboBoxScreedMaxTemp))
        writeInstallation(QStringLiteral("cement_cure.cmt_maxTemp"), *celsius);
    validationCheck();
}

void InstallationSystemSetting::on_comboBoxScreedHolding_currentIndexChanged(int index)
{
    // Row 6 stores day 7. A cleared box gives -1 + 1 = 0, which writeWhenChosen() drops.
    writeWhenChosen(ui->comboBoxScreedHolding, QStringLiteral("cement_cure.cmt_holding"), index + holdingFirstDay);
    validationCheck();
}

void InstallationSystemSetting::on_comboWaterpumpRPM_currentTextChanged(const QString&)
{
    // Undoes the scaling of loadPumpCapacity(): 2500 on screen is stored as 250. The rows go in
    // steps of 10, so the integer division loses nothing.
    if (const std::optional<int> rpm = ComboValue::number(ui->comboWaterpumpRPM, 0))
        writeInstallation(QStringLiteral("pumpRPM.pumpRPMValue"), *rpm / rpmPerStoredUnit);
    validationCheck();
}

void InstallationSystemSetting::on_comboWaterRpmDuty_currentTextChanged(const QString& text)
{
    bool ok = false;
    // The percent sign has to go before the conversion, as toInt() rejects it. "35%" is stored as
    // 35, in the same key the RPM list uses.
    const int duty = QString(text).remove(QLatin1Char('%')).toInt(&ok);
    if (ok)
        writeWhenChosen(ui->comboWaterRpmDuty, QStringLiteral("pumpRPM.pumpRPMValue"), duty);
    validationCheck();
}

void InstallationSystemSetting::on_radioEnforcedNotuse_clicked()
{
    // The word is written before the lists are disabled; the stored period and run time are left
    // as they were.
    writeInstallation(QStringLiteral("pumpOperationByForce.ByForceUse"), QStringLiteral("NOTUSE"));
    enableEnforcedCirculation();
    validationCheck();
}

void InstallationSystemSetting::on_radioEnforcedUse_clicked()
{
    writeInstallation(QStringLiteral("pumpOperationByForce.ByForceUse"), QStringLiteral("USE"));
    enableEnforcedCirculation();
    validationCheck();
}

void InstallationSystemSetting::on_comboOperationPeriod_currentIndexChanged(int index)
{
    // The reverse of the load: row 4 is stored as 24 hours.
    writeWhenChosen(ui->comboOperationPeriod, QStringLiteral("pumpOperationByForce.ByForcePeriod"),
                    index + enforcedPeriodFirstHour);
    validationCheck();
}

void InstallationSystemSetting::on_comboOperationTime_currentIndexChanged(int index)
{
    // Row 0 is stored as 1 minute and row 9 as 10.
    writeWhenChosen(ui->comboOperationTime, QStringLiteral("pumpOperationByForce.ByForceRuntime"),
                    index + enforcedRunFirstMinute);
    validationCheck();
}

void InstallationSystemSetting::on_comboDryContactInstallation_currentTextChanged(const QString&)
{
    // The words are in row order and picked by index, so the captions can be translated freely.
    // Reordering the list in initDefaultRange() without this array would store the wrong word.
    static const char* const words[] = {"IDU", "NOT_INSTALL", "INSTALL"};
    const int index = ui->comboDryContactInstallation->currentIndex();
    // Guards the array: a cleared box has index -1 and must not be used to read from it.
    if (index >= 0 && index < 3)
        writeInstallation(QStringLiteral("dryContactInstallation"), QLatin1String(words[index]));
    validationCheck();
}

void InstallationSystemSetting::on_comboCnEXT_currentIndexChanged(int index)
{
    // The row number is stored inside the word, so row 2 becomes "STEP2". The "STEP-1" made for a
    // cleared box is dropped by writeWhenChosen().
    writeWhenChosen(ui->comboCnEXT, QStringLiteral("digitalInput"), QStringLiteral("STEP%1").arg(index));
    validationCheck();
}
