/*
 * Shows and edits the installation settings of an air-to-water system. Each time the page is
 * shown, refresh reads the document: first the flags that decide which groups are visible and
 * which radios are checked, then the lists, then the selected items, and finally the validity.
 * Edits go the other way, from a widget's slot through writeInstallation to the saveJsonValue
 * signal, so the page itself does not change the document. Several settings are stored as list
 * positions or as words rather than as the numbers on screen, so loading and saving must use the
 * same mapping. Selecting an item while loading can also run that item's slot.
 */
#include "pages/installation/system/InstallationSystemAWHP.h"
#include "ui_InstallationSystemAWHP.h"

#include "pagekit/ComboValue.h"
#include "model/LanguageTable.h"
#include "model/SettingsDocument.h"
#include "pagekit/ComboHelpers.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageHost.h"
#include "pagekit/PageServices.h"
#include "pagekit/StoredWords.h"
#include "pagekit/Validity.h"
#include "pagekit/PageBehaviour.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include <QVector>

#include <initializer_list>
#include <utility>

namespace {

const QString installation = QStringLiteral("SettingInfo.installation.");
using StoredWords::clear;
using StoredWords::set;

// The document stores the position in this array, not the minutes: 90 minutes is stored as 6.
// Inserting or reordering entries would therefore change the meaning of settings that are already
// stored.
const int delayMinutes[] = {10, 20, 30, 40, 50, 60, 90, 120, 1440};
// The valve closing times, in seconds; a position counts from the first.
const int valveClosingFirstSecond = 60;
const int valveClosingLastSecond = 999;
// The pump's pre-run and over-run times, in minutes; a position counts from the first.
const int pumpRunFirstMinute = 1;
const int pumpRunLastMinute = 10;
// The anti-freeze list runs from -25 K ("STEP4") to -5 K ("STEP0").
const int lastAntiFreezeStep = 4;

// The page's first fill and its later change of language both build the list here, so only the
// unit differs. The item count and order stay the same, which lets a position keep its meaning in
// every language.
QStringList valveClosingItems(const QString& unit)
{
    return ComboHelpers::numberedItems(valveClosingFirstSecond, valveClosingLastSecond, unit);
}

QStringList pumpRunItems(const QString& unit)
{
    return ComboHelpers::numberedItems(pumpRunFirstMinute, pumpRunLastMinute, unit);
}

QStringList delayItems(const QString& unit)
{
    QStringList items;
    for (int minutes : delayMinutes)
        items << QString::number(minutes) + unit;
    return items;
}

// Checks the radio whose word the stored value is; any other word leaves the group as it is.
void checkByWord(const QString& stored, std::initializer_list<std::pair<const char*, QRadioButton*>> radios)
{
    // setChecked does not emit clicked, so showing a stored choice does not run the radio's
    // clicked slot and writes nothing. The rows that depend on the radio have to be enabled
    // separately afterwards.
    for (const auto& [word, radio] : radios) {
        if (stored == QLatin1String(word))
            radio->setChecked(true);
    }
}

// Works by exclusion: a word other than these three counts as a heat pump model, an empty one
// included. The comparison is case-sensitive.
bool isHeatPumpIndoorModel(const QString& model)
{
    return model != QLatin1String("GHU") && model != QLatin1String("WHU") && model != QLatin1String("CASCADE");
}

// The anti-freeze steps: "STEP0" is -5K ... "STEP4" is -25K.
QString antiFreezeStep(int kelvin)
{
    // Values that are not on the list give an empty string. For -15 the result is 15 / 5 - 1 = 2,
    // so "STEP2"; the colder the temperature, the higher the step.
    if (kelvin > -5 || kelvin < -25 || kelvin % 5 != 0)
        return QString();
    return QStringLiteral("STEP%1").arg(-kelvin / 5 - 1);
}

} // namespace

InstallationSystemAWHP::InstallationSystemAWHP(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::InstallationSystemAWHP)
{
    // setupUi has to come first, because it creates the widgets that initUi fills. It also
    // connects the on_<object>_<signal> slots by name, so renaming a widget in the form or a slot
    // here breaks the connection without a compile error.
    ui->setupUi(this);
    initUi();
}

InstallationSystemAWHP::~InstallationSystemAWHP()
{
    // This frees only the struct of pointers. The widgets themselves are children of the page and
    // are deleted by QWidget.
    delete ui;
}

void InstallationSystemAWHP::showEvent(QShowEvent* event)
{
    // Reloading on every show picks up values that other pages have changed since this page was
    // last visible.
    QWidget::showEvent(event);
    refresh();
}

void InstallationSystemAWHP::initUi()
{
    // The units here are placeholders until changeLanguageInCombobox replaces the texts. The
    // positions are fixed from now on, and loading and saving count on them.
    ComboHelpers::replaceComboBoxItems(ui->comboValveClosingTime, valveClosingItems(QStringLiteral("s")), -1);
    ComboHelpers::replaceComboBoxItems(ui->comboPreRun, pumpRunItems(QStringLiteral("min")), -1);
    ComboHelpers::replaceComboBoxItems(ui->comboOverRun, pumpRunItems(QStringLiteral("min")), -1);
    ComboHelpers::replaceComboBoxItems(ui->comboStep, {QStringLiteral("STEP0"), QStringLiteral("STEP1"), QStringLiteral("STEP2")}, -1);
    ComboHelpers::replaceComboBoxItems(ui->comboHeatingPriority, {QStringLiteral("Cycle"), QStringLiteral("Cycle_Heater")}, -1);
    ComboHelpers::replaceComboBoxItems(ui->comboDelayTime, delayItems(QStringLiteral("min")), -1);
    ComboHelpers::replaceComboBoxItems(ui->comboControlMode, {QStringLiteral("Manual"), QStringLiteral("Auto")}, -1);
    initDefaultTempRange();
}

void InstallationSystemAWHP::initDefaultTempRange()
{
    // These lists are built again on every refresh, not just once. After a switch from Fahrenheit
    // back to Celsius, the hysteresis box would otherwise keep its four Fahrenheit items instead
    // of the five from 1 K to 5 K.
    ComboHelpers::setRangeValueInComboBox(ui->comboHysterisis, 1, 5, UnitType::Kelvin, 1);
    ComboHelpers::setRangeValueInComboBox(ui->comboAntiFreezingTemp, -25, -5, UnitType::Kelvin, 5);
    ComboHelpers::setRangeValueInComboBox(ui->comboControlTemp, -25, 25, UnitType::Temperature, 1);
    ComboHelpers::setRangeValueInComboBox(ui->combo3rdHysterisis, 2, 10, UnitType::Kelvin, 1);
    // The capability flag is read from the document, so the lower end of the heater list can
    // differ from one refresh to the next: -15 with the flag set, -25 without it.
    const bool expanded = StoredWords::exact(QStringLiteral("IduFuncList.isR410CoolExpand")) == set;
    ComboHelpers::setRangeValueInComboBox(ui->comboHeaterOnTemperature, expanded ? -15 : -25, 18,
                                          UnitType::Temperature, 1);
}

void InstallationSystemAWHP::refresh()
{
    // The order matters. The lists must be complete, with the Fahrenheit replacement made, before
    // setloadJsonValue selects in them, since rebuilding a list afterwards would disturb the
    // selection. The validity check comes last so that it sees the radios as loaded.
    loadJsonData();
    initDefaultTempRange();
    if (document().isFahrenheit())
        conversionToFahrenheit();
    setloadJsonValue();
    validataionCheck();
}

void InstallationSystemAWHP::loadJsonData()
{
    const bool heatPumpModel = isHeatPumpIndoorModel(StoredWords::word(installation + QStringLiteral("is_indoor_model")));
    const bool hotWater = StoredWords::flagSet(QStringLiteral("is_hotwater"));

    const bool smartGrid = StoredWords::flagSet(QStringLiteral("isSGReady"));
    ui->groupBoxSmartGrid->setVisible(smartGrid);
    if (smartGrid)
        checkByWord(StoredWords::word(installation + QStringLiteral("smartGrid.smartGridUse")),
                    {{"CLR", ui->radioSgNotuse}, {"SET", ui->radioSgUse}});

    // The priority between the heaters is offered only when the model is a heat pump and hot water
    // is installed. For a hidden group the stored word is not read, so its radios keep their
    // earlier state.
    const bool heaterPriority = heatPumpModel && hotWater;
    ui->groupBoxHeaterPriority->setVisible(heaterPriority);
    if (heaterPriority)
        checkByWord(StoredWords::word(installation + QStringLiteral("EH_BH_priority")),
                    {{"CLR", ui->radioHeaterPriorityNotuse}, {"SET", ui->radioHeaterPriorityUse}});

    ui->groupBoxHeaterOnTemp->setVisible(heatPumpModel
                                         && (StoredWords::flagSet(QStringLiteral("is_heater1")) || StoredWords::flagSet(QStringLiteral("is_heater2"))));

    // The tank heater needs both hot water and the indoor unit's own capability flag. Its three
    // words are not the usual "CLR" and "SET", so the radios are matched against a separate set.
    const bool tankHeater = hotWater && StoredWords::exact(QStringLiteral("IduFuncList.isHotwaterTankHeaterUse")) == set;
    ui->groupBoxWaterTankHeater->setVisible(tankHeater);
    if (tankHeater)
        checkByWord(StoredWords::word(installation + QStringLiteral("hotWaterTankHeater.tankHeaterUse")),
                    {{"NOTUSE", ui->radioWaterTankHeaterNotuse},
                     {"BH_USE", ui->radioWaterTankHeaterUse},
                     {"ONLY_DISINFECT", ui->radioWaterTankHeaterMode}});

    ui->groupBoxAntiFreeze->setVisible(StoredWords::flagSet(QStringLiteral("isAntiFreeze")));
    ui->groupBoxPumpControl->setVisible(StoredWords::flagSet(QStringLiteral("isPumpPreOverRun")));
    const bool externalPump = StoredWords::flagSet(QStringLiteral("isExtWaterPump"));
    ui->groupBoxExternalPump->setVisible(externalPump);
    if (externalPump)
        checkByWord(StoredWords::word(installation + QStringLiteral("extWaterPump")),
                    {{"CLR", ui->radioExternalPumpNotuse}, {"SET", ui->radioExternalPumpUse}});

    const bool boiler = StoredWords::flagSet(QStringLiteral("isBoilerOf3rdParty"));
    ui->groupBoxThirdParty->setVisible(boiler);
    if (boiler) {
        const QString key = installation + QStringLiteral("boilerOfThirdParty.");
        const QString use = StoredWords::word(key + QStringLiteral("thirdPartyUse"));
        // Only the exact word "MANUAL" selects position 0. Any other word, an empty one included,
        // shows as position 1, which is "Auto".
        const int modePosition = StoredWords::word(key + QStringLiteral("thirdPartyMode")) == QLatin1String("MANUAL") ? 0 : 1;
        if (use == clear) {
            ui->radio3rdNotUse->setChecked(true);
            // Shown without a write: turning the boiler on must show the stored mode, not the last document's.
            const QSignalBlocker blocker(ui->comboControlMode);
            ui->comboControlMode->setCurrentIndex(modePosition);
        } else if (use == set) {
            ui->radio3rdUse->setChecked(true);
            // Signals are not blocked here, so if the selection moves, the mode's slot runs and
            // writes the mode back to the document.
            ui->comboControlMode->setCurrentIndex(modePosition);
        }
        // This has to follow the radios and the mode, because it reads both. It also corrects the
        // mode's slot, which may have just run and which enables the temperature and hysteresis
        // boxes by the mode alone, without looking at whether the boiler is in use.
        enable3rdPartyBoiler();
    }

    checkByWord(StoredWords::word(installation + QStringLiteral("circuitMainZone.enableMainZone")),
                {{"CLR", ui->radio2ndNotuse}, {"SET", ui->radio2ndUse}});
    // Checking a radio from code does not run its clicked slot, so the dependent rows are brought
    // into line here. The calls are unconditional, so rows in hidden groups are updated as well.
    enable2ndCircuit();
    enableSmartGrid();
    enableWaterTankHeater();
}

void InstallationSystemAWHP::setloadJsonValue()
{
    // A missing member or a value that is not a number reads as 0. For settings stored as
    // positions that selects the first item.
    const auto number = [this](const char* key) { return parseJsonData(installation + QLatin1String(key)).toInt(); };
    ComboHelpers::setCurrentValueInComboBox(ui->comboHeaterOnTemperature, number("eheater_onoff.heater1_value"),
                                            UnitType::Temperature);
    // The list runs opposite to the step numbers, hence the subtraction: "STEP3" leaves 3, and 4 -
    // 3 = 1 is the position of -20 K. Text without a readable number counts as 0 and leads to
    // position 4, which is -5 K.
    const int antiFreeze = StoredWords::exact(installation + QStringLiteral("antiFreezeTemp")).remove(QStringLiteral("STEP")).toInt();
    ComboHelpers::setCurrentPositionInComboBox(ui->comboAntiFreezingTemp, lastAntiFreezeStep - qint64(antiFreeze));
    ComboHelpers::setCurrentValueInComboBox(ui->comboControlTemp, number("boilerOfThirdParty.thirdPartyTemp"),
                                            UnitType::Temperature);
    ComboHelpers::setCurrentValueInComboBox(ui->combo3rdHysterisis, number("boilerOfThirdParty.thirdPartyHysterisis"),
                                            UnitType::Kelvin);
    // Stored minutes become positions by taking off the first minute, so 3 minutes is position 2.
    // The widening to qint64 comes before the subtraction, so that even an extreme stored number
    // cannot overflow int.
    ComboHelpers::setCurrentPositionInComboBox(ui->comboOverRun,
                                               qint64(number("pumpPreOverRun.overRun")) - pumpRunFirstMinute);
    ComboHelpers::setCurrentPositionInComboBox(ui->comboPreRun,
                                               qint64(number("pumpPreOverRun.preRun")) - pumpRunFirstMinute);
    // These two settings are stored as positions and need no conversion. Qt clears the selection
    // for an index outside the list, and the slot then receives -1, which writePosition does not
    // store.
    ui->comboStep->setCurrentIndex(number("smartGrid.smartGridMode"));
    ui->comboDelayTime->setCurrentIndex(number("hotWaterTankHeater.tankHeaterDelay"));
    // Chosen by word, not by item text: two equal (or missing) texts would otherwise turn a stored
    // boost-heater choice into the heat pump one.
    const QString priority = StoredWords::word(installation + QStringLiteral("hotWaterTankHeater.tankHeaterPriority"));
    if (priority == QLatin1String("HP_ONLY"))
        ui->comboHeatingPriority->setCurrentIndex(0);
    else if (priority == QLatin1String("HP_BH_BOTH"))
        ui->comboHeatingPriority->setCurrentIndex(1);
    selectHysteresis();
    // The closing time is stored in seconds while the list starts at 60, so 90 seconds is position
    // 30. The slot for this box adds the 60 back when it saves.
    const int valveClosing = number("circuitMainZone.controlTimeMainZone");
    ComboHelpers::setCurrentPositionInComboBox(ui->comboValveClosingTime, qint64(valveClosing) - valveClosingFirstSecond);
}

// The Fahrenheit list has no item for the top step (5 K, position 4): it shows as the last item
// without being written back.
void InstallationSystemAWHP::selectHysteresis()
{
    const int position = parseJsonData(installation + QStringLiteral("circuitMainZone.hysterisisMainZone")).toInt();
    // The Fahrenheit list has four items, so only the stored position 4 meets this test, and it is
    // shown at position 3. With signals left on, the slot would store 3, and the setting would
    // read as 4 K instead of 5 K after a return to Celsius.
    if (document().isFahrenheit() && position == ui->comboHysterisis->count()) {
        ui->comboHysterisis->blockSignals(true);
        ui->comboHysterisis->setCurrentIndex(position - 1);
        ui->comboHysterisis->blockSignals(false);
        return;
    }
    ui->comboHysterisis->setCurrentIndex(position);
}

QJsonValue InstallationSystemAWHP::parseJsonData(QString keyPath)
{
    return PageBehaviour::read(keyPath);
}

void InstallationSystemAWHP::saveJsonData(QString keyPath, QJsonValue value)
{
    // The page only announces the change. Whoever is connected to the signal decides what is done
    // with the key and the value.
    emit saveJsonValue(keyPath, value);
}

void InstallationSystemAWHP::writeInstallation(const QString& key, const QJsonValue& value)
{
    emit saveJsonValue(installation + key, value);
}

// A box that a load left without an item has no position to store.
void InstallationSystemAWHP::writePosition(const QString& key, int index, int offset)
{
    // The offset undoes the subtraction made while loading: position 30 of the valve list with
    // offset 60 is stored as 90. Lists whose position is itself the stored value pass 0.
    if (index >= 0)
        writeInstallation(key, index + offset);
}

void InstallationSystemAWHP::conversionToFahrenheit()
{
    const QString unit = QString(QChar(0x00BA)) + QLatin1Char('F');
    // The four items stand at the positions of 1 K to 4 K, two Fahrenheit degrees for each kelvin.
    // Because the document holds the position, switching the unit needs no conversion of the
    // stored value.
    ComboHelpers::replaceComboBoxItems(ui->comboHysterisis, {QStringLiteral("2") + unit, QStringLiteral("4") + unit,
                                                           QStringLiteral("6") + unit, QStringLiteral("8") + unit},
                                     -1);
}

QString InstallationSystemAWHP::setOpacity(bool enabled)
{
    return PageBehaviour::opacityStyle(enabled);
}

void InstallationSystemAWHP::refreshInstallation()
{
    emit refreshInstallationPage();
}

void InstallationSystemAWHP::setRowEnabled(QWidget* caption, QComboBox* combo, bool enabled)
{
    // Caption and box are handled together so that they cannot disagree: the caption gets the
    // opacity style and the box is enabled or disabled. The box keeps its selection while it is
    // disabled.
    PageBehaviour::applyStyleSheet(caption, setOpacity(enabled));
    combo->setEnabled(enabled);
}

void InstallationSystemAWHP::enable2ndCircuit()
{
    const bool on = ui->radio2ndUse->isChecked();
    setRowEnabled(ui->label2ndValve, ui->comboValveClosingTime, on);
    setRowEnabled(ui->label2ndHysterisis, ui->comboHysterisis, on);
}

void InstallationSystemAWHP::enableSmartGrid()
{
    setRowEnabled(ui->labelSmartgridStep, ui->comboStep, ui->radioSgUse->isChecked());
}

void InstallationSystemAWHP::enableWaterTankHeater()
{
    // Only the "BH_USE" radio opens the priority and delay rows. The disinfection choice leaves
    // them disabled, just as "NOTUSE" does.
    const bool on = ui->radioWaterTankHeaterUse->isChecked();
    setRowEnabled(ui->labelWaterTankPriority, ui->comboHeatingPriority, on);
    setRowEnabled(ui->labelWaterTankTime, ui->comboDelayTime, on);
}

void InstallationSystemAWHP::enable3rdPartyBoiler()
{
    const bool on = ui->radio3rdUse->isChecked();
    for (QWidget* row : {ui->groupBox3rdPartySub1, ui->groupBox3rdPartySub2, ui->groupBox3rdPartySub3})
        row->setEnabled(on);
    for (QWidget* caption : {ui->label3rdMode, ui->label3rdTemp, ui->label3rdHysterisis})
        PageBehaviour::applyStyleSheet(caption, setOpacity(on));
    ui->comboControlMode->setEnabled(on);
    // The temperature and hysteresis boxes need two conditions: the boiler is in use and the mode
    // is not at position 0, "Manual". Switching the boiler off therefore disables them whatever
    // the mode is.
    const bool automatic = on && ui->comboControlMode->currentIndex() != 0;
    ui->combo3rdHysterisis->setEnabled(automatic);
    ui->comboControlTemp->setEnabled(automatic);
}

void InstallationSystemAWHP::writeSecondCircuit(const QString& value)
{
    enable2ndCircuit();
    // The value has to be written before changeLanguage runs, because captions elsewhere read the
    // stored second circuit setting to choose their text. In the other order they would still show
    // the text for the old choice.
    writeInstallation(QStringLiteral("circuitMainZone.enableMainZone"), value);
    // The operation-mode sections caption some groups by the second circuit.
    host().changeLanguage();
    validataionCheck();
    emit refreshInstallationPage();
}

void InstallationSystemAWHP::on_radio2ndNotuse_clicked()
{
    // The clicked signal comes from the user and not from setChecked, so loading a document does
    // not reach this write or the page refresh that follows it.
    writeSecondCircuit(clear);
}

void InstallationSystemAWHP::on_radio2ndUse_clicked()
{
    writeSecondCircuit(set);
}

void InstallationSystemAWHP::on_radioSgNotuse_clicked()
{
    enableSmartGrid();
    writeInstallation(QStringLiteral("smartGrid.smartGridUse"), clear);
    validataionCheck();
}

void InstallationSystemAWHP::on_radioSgUse_clicked()
{
    enableSmartGrid();
    writeInstallation(QStringLiteral("smartGrid.smartGridUse"), set);
    validataionCheck();
}

void InstallationSystemAWHP::on_radioHeaterPriorityNotuse_clicked()
{
    // The two words do not mean off and on here. "CLR" belongs to the radio captioned
    // "BackupBoostBoth" and "SET" to the one captioned "BoostOnly".
    writeInstallation(QStringLiteral("EH_BH_priority"), clear);
    validataionCheck();
}

void InstallationSystemAWHP::on_radioHeaterPriorityUse_clicked()
{
    writeInstallation(QStringLiteral("EH_BH_priority"), set);
    validataionCheck();
}

void InstallationSystemAWHP::writeTankHeater(const QString& value)
{
    enableWaterTankHeater();
    writeInstallation(QStringLiteral("hotWaterTankHeater.tankHeaterUse"), value);
    // All three choices, "NOTUSE" included, put the upper hot water limit back to 50, so a limit
    // chosen earlier is overwritten. Both writes come before the refresh signal so that its
    // receivers can read the new values.
    writeInstallation(QStringLiteral("settempLimit.hotWater.high_limit"), 50);
    emit refreshInstallationPage();
    validataionCheck();
}

void InstallationSystemAWHP::on_radioWaterTankHeaterNotuse_clicked()
{
    writeTankHeater(QStringLiteral("NOTUSE"));
}

void InstallationSystemAWHP::on_radioWaterTankHeaterUse_clicked()
{
    writeTankHeater(QStringLiteral("BH_USE"));
}

void InstallationSystemAWHP::on_radioWaterTankHeaterMode_clicked()
{
    writeTankHeater(QStringLiteral("ONLY_DISINFECT"));
}

void InstallationSystemAWHP::on_radioExternalPumpNotuse_clicked()
{
    writeInstallation(QStringLiteral("extWaterPump"), clear);
    validataionCheck();
}

void InstallationSystemAWHP::on_radioExternalPumpUse_clicked()
{
    writeInstallation(QStringLiteral("extWaterPump"), set);
    validataionCheck();
}

void InstallationSystemAWHP::on_radio3rdNotUse_clicked()
{
    writeInstallation(QStringLiteral("boilerOfThirdParty.thirdPartyUse"), clear);
    enable3rdPartyBoiler();
    validataionCheck();
}

void InstallationSystemAWHP::on_radio3rdUse_clicked()
{
    writeInstallation(QStringLiteral("boilerOfThirdParty.thirdPartyUse"), set);
    enable3rdPartyBoiler();
    validataionCheck();
}

void InstallationSystemAWHP::on_comboHysterisis_currentIndexChanged(int index)
{
    writePosition(QStringLiteral("circuitMainZone.hysterisisMainZone"), index, 0);
    validataionCheck();
}

void InstallationSystemAWHP::on_comboValveClosingTime_currentTextChanged(const QString&)
{
    // The slot listens for a text change but stores a number worked out from the position. The
    // text carries a translated unit, so reading the seconds from it would depend on the language.
    writePosition(QStringLiteral("circuitMainZone.controlTimeMainZone"), ui->comboValveClosingTime->currentIndex(),
                  valveClosingFirstSecond);
    validataionCheck();
}

void InstallationSystemAWHP::on_comboStep_currentIndexChanged(int index)
{
    writePosition(QStringLiteral("smartGrid.smartGridMode"), index, 0);
    validataionCheck();
}

void InstallationSystemAWHP::on_comboHeaterOnTemperature_currentTextChanged(const QString&)
{
    // The value is stored in Celsius whichever unit the list displays, matching the load, which
    // passes the stored number on as a temperature. A box without a value writes nothing.
    if (const std::optional<int> celsius = ComboValue::celsius(ui->comboHeaterOnTemperature))
        writeInstallation(QStringLiteral("eheater_onoff.heater1_value"), *celsius);
    validataionCheck();
}

void InstallationSystemAWHP::on_comboAntiFreezingTemp_currentTextChanged(const QString&)
{
    // The chosen temperature is stored as a step word: -10 K becomes "STEP1". Loading reverses
    // this through the position in the list.
    if (const std::optional<int> kelvin = ComboValue::kelvin(ui->comboAntiFreezingTemp))
        writeInstallation(QStringLiteral("antiFreezeTemp"), antiFreezeStep(*kelvin));
    validataionCheck();
}

void InstallationSystemAWHP::on_comboPreRun_currentIndexChanged(int index)
{
    // Position 0 stands for one minute, so the first item is stored as 1 and the tenth as 10.
    writePosition(QStringLiteral("pumpPreOverRun.preRun"), index, pumpRunFirstMinute);
    validataionCheck();
}

void InstallationSystemAWHP::on_comboOverRun_currentIndexChanged(int index)
{
    writePosition(QStringLiteral("pumpPreOverRun.overRun"), index, pumpRunFirstMinute);
    validataionCheck();
}

void InstallationSystemAWHP::on_comboDelayTime_currentIndexChanged(int index)
{
    writePosition(QStringLiteral("hotWaterTankHeater.tankHeaterDelay"), index, 0);
    validataionCheck();
}

void InstallationSystemAWHP::on_comboControlMode_currentTextChanged(const QString&)
{
    const int index = ui->comboControlMode->currentIndex();
    // The mode is stored as a fixed word chosen by position, so translated item texts never reach
    // the document. The slot can also run during loading, when the selection moves.
    if (index >= 0)
        writeInstallation(QStringLiteral("boilerOfThirdParty.thirdPartyMode"),
                          index == 0 ? QStringLiteral("MANUAL") : QStringLiteral("AUTO"));
    const bool automatic = index != 0;
    ui->combo3rdHysterisis->setEnabled(automatic);
    ui->comboControlTemp->setEnabled(automatic);
    validataionCheck();
}

void InstallationSystemAWHP::on_comboControlTemp_currentTextChanged(const QString&)
{
    if (const std::optional<int> celsius = ComboValue::celsius(ui->comboControlTemp))
        writeInstallation(QStringLiteral("boilerOfThirdParty.thirdPartyTemp"), *celsius);
    validataionCheck();
}

void InstallationSystemAWHP::on_combo3rdHysterisis_currentTextChanged(const QString&)
{
    if (const std::optional<int> kelvin = ComboValue::kelvin(ui->combo3rdHysterisis))
        writeInstallation(QStringLiteral("boilerOfThirdParty.thirdPartyHysterisis"), *kelvin);
    validataionCheck();
}

void InstallationSystemAWHP::validataionCheck()
{
    // The page counts as valid only when all six radio groups pass, and the first one to fail ends
    // the evaluation. The signal is sent with either result, so a page that becomes valid again is
    // reported too.
    const bool valid = Validity::checkValidationRadio(ui->radio2ndNotuse, ui->radio2ndUse)
        && Validity::checkValidationRadio(ui->radio3rdNotUse, ui->radio3rdUse)
        && Validity::checkValidationRadio(ui->radioExternalPumpNotuse, ui->radioExternalPumpUse)
        && Validity::checkValidationRadio(ui->radioHeaterPriorityNotuse, ui->radioHeaterPriorityUse)
        && Validity::checkValidationRadio(ui->radioSgNotuse, ui->radioSgUse)
        && Validity::checkValidationRadio(ui->radioWaterTankHeaterMode, ui->radioWaterTankHeaterNotuse,
                                            ui->radioWaterTankHeaterUse);
    emit validationCheckSignals(valid, QStringLiteral("AWHP"));
}

void InstallationSystemAWHP::on_comboHeatingPriority_currentIndexChanged(int index)
{
    // This is the reverse of the word comparison in setloadJsonValue: the first item is "HP_ONLY"
    // and the second "HP_BH_BOTH". Changing the order of the items means changing both places.
    if (index >= 0)
        writeInstallation(QStringLiteral("hotWaterTankHeater.tankHeaterPriority"),
                          index == 0 ? QStringLiteral("HP_ONLY") : QStringLiteral("HP_BH_BOTH"));
    validataionCheck();
}

void InstallationSystemAWHP::changeLanguage()
{
    // Each entry owns its list: an initializer_list inside a pair would not outlive this declaration.
    const std::pair<QVector<QWidget*>, const char*> texts[] = {
        {{ui->label2nd}, "Secondcircuit"},
        {{ui->radio2ndNotuse, ui->radioSgNotuse, ui->radioWaterTankHeaterNotuse, ui->radioExternalPumpNotuse,
          ui->radio3rdNotUse},
         "NotUse"},
        {{ui->radio2ndUse, ui->radioSgUse, ui->radioWaterTankHeaterUse, ui->radioExternalPumpUse, ui->radio3rdUse}, "Use"},
        {{ui->label2ndValve}, "ValveClosingTime"},
        {{ui->label2ndHysterisis, ui->label3rdHysterisis}, "Hysterisis"},
        {{ui->labelSmartGrid}, "SmartGrid"},
        {{ui->labelSmartgridStep, ui->label3rdMode}, "ControlMode"},
        {{ui->labelHeaterPriority}, "HeaterPriority"},
        {{ui->radioHeaterPriorityNotuse}, "BackupBoostBoth"},
        {{ui->radioHeaterPriorityUse}, "BoostOnly"},
        {{ui->labelHeaterTemp}, "HeaterOnTemperature"},
        {{ui->labelWaterTank}, "WaterTankHeater"},
        {{ui->radioWaterTankHeaterMode}, "DisinfectionMode"},
        {{ui->labelWaterTankPriority}, "HeatingPriority"},
        {{ui->labelWaterTankTime}, "DelayTime"},
        {{ui->labelAnti}, "AntifreezingSolutionTemperature"},
        {{ui->labelPumpControl}, "PumpControl"},
        {{ui->labelPumpOver}, "OverRun"},
        {{ui->labelPumpPre}, "PreRun"},
        {{ui->labelExternal}, "ExternalPump"},
        {{ui->label3rd}, "ThirdPartyBoiler"},
        {{ui->label3rdTemp}, "ControlTemperatureRun"},
    };
    for (const auto& [widgets, key] : texts) {
        const QString text = language().text(QLatin1String(key));
        // QWidget has no setText, so labels and radios share one list by way of their "text"
        // property. For a widget type without that property, Qt would merely add a dynamic one and
        // the screen would not change.
        for (QWidget* widget : widgets)
            widget->setProperty("text", text);
    }
    changeLanguageInCombobox();
}

void InstallationSystemAWHP::changeLanguageInCombobox()
{
    const QString minute = language().text(QStringLiteral("OperationMinute"));
    // The texts must be given in the order used by initUi, since the slots and the loading code
    // identify an item by its position. Lists that show only temperatures are not retexted here.
    ComboHelpers::retextComboBoxItems(ui->comboHeatingPriority, language().texts({"Cycle", "Cycle_Heater"}));
    ComboHelpers::retextComboBoxItems(ui->comboControlMode, language().texts({"Manual", "Auto"}));
    ComboHelpers::retextComboBoxItems(ui->comboValveClosingTime, valveClosingItems(language().text(QStringLiteral("OperationSecond"))));
    ComboHelpers::retextComboBoxItems(ui->comboPreRun, pumpRunItems(minute));
    ComboHelpers::retextComboBoxItems(ui->comboOverRun, pumpRunItems(minute));
    ComboHelpers::retextComboBoxItems(ui->comboDelayTime, delayItems(minute));
    ComboHelpers::retextComboBoxItems(ui->comboStep, language().texts({"STEP0", "STEP1", "STEP2"}));
}
