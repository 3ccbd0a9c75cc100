/*
 * Loads the stored auto mode settings into combo boxes and radio buttons, decides which groups
 * appear, and writes each choice back under its key path. Six outdoor view boxes take their limits
 * from one set of ranges and do not affect each other. Twenty seasonal boxes carry ids 1 to 20,
 * which link a box to its limits, its interlocks and its key path. The limits table in tempRange
 * must be computed before seasonal lists are narrowed, and values must be selected before the
 * interlocks read them; refresh keeps that order. Store writes pass through saveJsonData together
 * with the pageShown flag.
 */
#include "pages/installation/modes/InstallationaAuto.h"

#include "pages/installation/modes/AutoModeInterlocks.h"
#include "pagekit/ComboValue.h"
#include "model/LanguageTable.h"
#include "model/SettingsDocument.h"
#include "pagekit/ComboHelpers.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageHost.h"
#include "pagekit/PageServices.h"
#include "pagekit/PageBehaviour.h"
#include "pagekit/StoredWords.h"
#include "pagekit/TempValue.h"
#include "pages/installation/InstallationLog.h"
#include "ui_InstallationaAuto.h"
#include "widgets/CaptionBesideRows.h"

#include <initializer_list>
#include <utility>

namespace {

// Read by loadJsonData and written by saveMode; sharing the constant keeps both on the same path.
const QString modeKey = QStringLiteral("SettingInfo.installation.seasonalAutoOption.seasonalAutoOpMode");
const QString mainZoneKey = QStringLiteral("SettingInfo.installation.circuitMainZone.enableMainZone");
const QString outdoorMaxKey = QStringLiteral("SettingInfo.installation.autoOp_outtemp.max");
const QString outdoorMinKey = QStringLiteral("SettingInfo.installation.autoOp_outtemp.min");
// The indoor limits are selected by setloadJsonValue and saved when chosen. Unlike the outdoor and
// water limits, they are not clamped and written back by initDefaultTempRange.
const QString indoorMaxKey = QStringLiteral("SettingInfo.installation.autoOp_tempair.max");
const QString indoorMinKey = QStringLiteral("SettingInfo.installation.autoOp_tempair.min");
const QString waterHighKey = QStringLiteral("SettingInfo.installation.autoOp_tempwater.high_limit");
const QString waterLowKey = QStringLiteral("SettingInfo.installation.autoOp_tempwater.low_limit");

// Only sets up the list of a box. The value is selected in a separate step afterwards, for example
// by setTempValue in valueChanged or by setloadJsonValue during a refresh.
void fill(QComboBox* combo, const AutoModeBounds::Range& range)
{
    ComboHelpers::setRangeValueInComboBox(combo, range.lower, range.upper, UnitType::Temperature, 1);
}

// Qt keeps the visible flag per widget, so a group switched on inside a hidden parent appears once
// that parent is shown.
void showGroups(std::initializer_list<QWidget*> groups, bool visible)
{
    for (QWidget* group : groups)
        group->setVisible(visible);
}

} // namespace

InstallationaAuto::InstallationaAuto(QWidget* parent) : QWidget(parent), ui(new Ui_InstallationaAuto)
{
    // Has to come first, because every later line uses widgets created here. It also connects the
    // on_<widget>_<signal> slots by name, which is why there is no connect call in this class;
    // renaming a widget or a slot on one side only breaks the link without a compile error.
    ui->setupUi(this);
    CaptionBesideRows::stackWhenNarrow(ui->frame, {ui->outdoorModeRow, ui->seasonalModeRow, ui->seasonalOutdoorRow,
                                                   ui->mainZoneIndoorRow, ui->seasonalIndoorRow, ui->mainZoneWaterRow,
                                                   ui->seasonalWaterRow});
    // Takes the same flag, button and frame that on_hideButton_clicked later toggles, so the three
    // have to stay together in both calls.
    PageBehaviour::startCollapsed(pageShown, ui->hideButton, ui->frame);
    // Gives the outdoor view boxes their lists before the first show. The seasonal boxes get
    // theirs from setTempRangeValue, which refresh reaches through loadJsonData.
    initDefaultTempRange();
}

InstallationaAuto::~InstallationaAuto()
{
    // Frees only the struct of widget pointers. The widgets themselves are children of this object
    // and are destroyed by Qt.
    delete ui;
}

// Reads do not depend on pageShown, so the section can be filled while it is collapsed.
QJsonValue InstallationaAuto::parseJsonData(QString keyPath)
{
    return PageBehaviour::read(keyPath);
}

// The single way from this class to the store: the clamped limits, the mode and the chosen
// temperatures all pass here, so pageShown goes along with each write.
void InstallationaAuto::saveJsonData(QString keyPath, QJsonValue value)
{
    PageBehaviour::writeWhileShown(pageShown, keyPath, value);
}

void InstallationaAuto::on_hideButton_clicked()
{
    PageBehaviour::toggleSection(pageShown, ui->hideButton, ui->frame);
}

// Reloads at every show, so settings changed elsewhere while the section was hidden, such as the
// sensor choice or the main zone, are picked up.
void InstallationaAuto::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

// The order matters: lists are built first, stored values are selected in them next, and only then
// are the seasonal lists narrowed, because the interlocks read the values the boxes show at that
// moment.
void InstallationaAuto::refresh()
{
    loadJsonData();
    initDefaultTempRange();
    // Needs the lists from the two calls above; the narrowing below would otherwise work with
    // leftover selections.
    setloadJsonValue();
    // Groups are re-ranged one after another, each starting from the full limits that loadJsonData
    // has just put in tempRange.
    refreshTempRange(1);
    refreshTempRange(2);
    refreshTempRange(3);
    validationCheck();
}

// Compared exactly: "clr" counts as two circuits here, though the groups are hidden for it.
bool InstallationaAuto::oneCircuit()
{
    // When true, valueChanged and seasonalValueChosen carry a change over to the twin box and its
    // stored value.
    return StoredWords::exact(mainZoneKey) == StoredWords::clear;
}

// Despite its name it also rebuilds the seasonal lists, through setTempRangeValue. That drops
// earlier narrowing, so refreshTempRange has to follow, as it does in refresh.
void InstallationaAuto::loadJsonData()
{
    setVisibleMode();
    setVisibleSeasonalAutoView();
    setTempRangeValue();

    // A word other than the three below leaves the radio buttons as they are. setChecked does not
    // raise clicked, so showing the stored mode does not save it again.
    const QString mode = StoredWords::word(modeKey);
    if (mode == QLatin1String("HEAT_ONLY"))
        ui->radioHeatingOnly->setChecked(true);
    else if (mode == QLatin1String("COOL_ONLY"))
        ui->radioCoolingOnly->setChecked(true);
    else if (mode == QLatin1String("HEAT_N_COOL"))
        ui->radioBoth->setChecked(true);
}

// Shows exactly one of the two views, then passes control on: setVisibleMainZone and, from there,
// setVisibleIndoorWaterView run in both cases. The heating and cooling groups are not part of this
// chain; setVisibleSeasonalAutoView handles them.
void InstallationaAuto::setVisibleMode()
{
    if (StoredWords::setAt(QStringLiteral("IduFuncList.isSeasonalAuto"))) {
        ui->groupBoxSeasonalAutoMode->show();
        ui->groupBoxOutdoorMode->hide();
    } else {
        ui->groupBoxOutdoorMode->show();
        ui->groupBoxSeasonalAutoMode->hide();
    }
    setVisibleMainZone();
}

void InstallationaAuto::setVisibleMainZone()
{
    const QString sensor = StoredWords::word(QStringLiteral("SettingInfo.installation.sensorDefine.settemp_select"));
    const QString airAndWater = StoredWords::word(QStringLiteral("SettingInfo.installation.sensorDefine.airAndWaterUse"));
    // With a main zone, the sensor word picks the indoor or the water group. A word that is
    // neither AIR nor WATER changes nothing here, so the groups keep their previous state unless
    // the airAndWater test below shows both.
    if (StoredWords::setAt(mainZoneKey)) {
        if (sensor == QLatin1String("AIR")) {
            ui->groupBoxMainZoneIndoor->show();
            ui->groupBoxMainZoneWater->hide();
        } else if (sensor == QLatin1String("WATER")) {
            ui->groupBoxMainZoneIndoor->hide();
            ui->groupBoxMainZoneWater->show();
        }
        // Runs after the either-or choice and overrides it: with sensor AIR and airAndWater SET,
        // the water group hidden a moment ago is shown again.
        if (airAndWater == QLatin1String("SET"))
            showGroups({ui->groupBoxMainZoneIndoor, ui->groupBoxMainZoneWater}, true);
    } else {
        showGroups({ui->groupBoxMainZoneIndoor, ui->groupBoxMainZoneWater}, false);
    }
    setVisibleIndoorWaterView();
}

// Makes the same choice for the seasonal groups, but without requiring a main zone, so it is also
// called when both main zone groups have been hidden.
void InstallationaAuto::setVisibleIndoorWaterView()
{
    const QString sensor = StoredWords::word(QStringLiteral("SettingInfo.installation.sensorDefine.settemp_select"));
    if (sensor == QLatin1String("AIR")) {
        ui->groupBoxSeasonalIndoor->show();
        ui->groupBoxSeasonalWater->hide();
    } else if (sensor == QLatin1String("WATER")) {
        ui->groupBoxSeasonalIndoor->hide();
        ui->groupBoxSeasonalWater->show();
    }
    // Must stay behind the sensor branches, which would otherwise hide one of the two groups
    // again.
    if (StoredWords::setAt(QStringLiteral("SettingInfo.installation.sensorDefine.airAndWaterUse")))
        showGroups({ui->groupBoxSeasonalIndoor, ui->groupBoxSeasonalWater}, true);
}

void InstallationaAuto::setVisibleSeasonalAutoView()
{
    const QString sensor = StoredWords::word(QStringLiteral("SettingInfo.installation.sensorDefine.settemp_select"));
    const QString airAndWater = StoredWords::word(QStringLiteral("SettingInfo.installation.sensorDefine.airAndWaterUse"));
    const QString mainZone = StoredWords::word(mainZoneKey);

    // Everything is shown first and then hidden by rule, so the result depends on the current
    // settings alone and not on what an earlier call left hidden.
    showGroups({ui->groupBoxHeatOutTemp, ui->groupBoxCoolOutTemp, ui->groupBoxHeatAirTemp, ui->groupBoxCoolAirTemp,
                ui->groupBoxHeatWaterTempMainZone, ui->groupBoxCoolWaterTempMainZone, ui->groupBoxHeatWaterTemp,
                ui->groupBoxCoolWaterTemp},
               true);
    if (sensor == QLatin1String("WATER"))
        showGroups({ui->groupBoxHeatAirTemp, ui->groupBoxCoolAirTemp}, false);
    // Sensor AIR with airAndWater CLR hides all four water groups. With airAndWater SET they stay,
    // and the main zone test below decides about the main zone pair alone.
    if (sensor == QLatin1String("AIR") && airAndWater == QLatin1String("CLR"))
        showGroups({ui->groupBoxHeatWaterTemp, ui->groupBoxCoolWaterTempMainZone, ui->groupBoxHeatWaterTempMainZone,
                    ui->groupBoxCoolWaterTemp},
                   false);
    if (mainZone == QLatin1String("CLR"))
        showGroups({ui->groupBoxCoolWaterTempMainZone, ui->groupBoxHeatWaterTempMainZone}, false);
}

// Collects the unit's capabilities and the stored choices into one set of conditions, derives the
// limits table from it and gives every seasonal box its full, not yet interlocked range.
void InstallationaAuto::setTempRangeValue()
{
    const auto isSet = [](const char* key) { return StoredWords::setAt(QLatin1String(key)); };

    AutoModeBounds::Conditions conditions;
    // R32 wins when both flags are set. With neither flag, the refrigerant keeps the default value
    // of Conditions.
    if (isSet("IduFuncList.isR32"))
        conditions.refrigerant = AutoModeBounds::Refrigerant::R32;
    else if (isSet("IduFuncList.isR410CoolExpand"))
        conditions.refrigerant = AutoModeBounds::Refrigerant::R410Expansion;
    conditions.heater = isSet("IduFuncList.is_installed_heater");
    // The stored word counts only if the unit has the matching capability, so an ENTRANCE left in
    // the settings has no effect on a unit without it. Cooling follows the same rule.
    conditions.heatingEntranceControl =
        isSet("IduFuncList.is_heatwatercontrolbasis")
        && StoredWords::word(QStringLiteral("SettingInfo.installation.heatWaterControlBasis")) == QLatin1String("ENTRANCE");
    conditions.coolingEntranceControl =
        isSet("IduFuncList.is_coolwatercontrolbasis")
        && StoredWords::word(QStringLiteral("SettingInfo.installation.coolWaterControlBasis")) == QLatin1String("ENTRANCE");
    conditions.fanCoilsDisabled = isSet("SettingInfo.installation.UFH_stop.FCU_disable");
    conditions.coolMinimum5 = isSet("IduFuncList.isCoolTempMin5");
    conditions.coolAir16 = isSet("IduFuncList.isCoolAir16");

    // Kept as a member because valueChanged starts from these limits each time it narrows a box.
    tempRange = AutoModeBounds::seasonalTable(conditions);
    // Ids start at 1. There is no null check in this loop, so seasonalComboCount and the cases in
    // seasonalCombo have to agree.
    for (int id = 1; id <= AutoModeBounds::seasonalComboCount; ++id)
        fill(seasonalCombo(id), AutoModeBounds::tableRange(tempRange, id));
}

// Prepares the outdoor view: fills its six lists, pulls four stored limits into their allowed
// ranges, selects them and saves them. It therefore writes settings as well as reading them.
void InstallationaAuto::initDefaultTempRange()
{
    const bool r32 = StoredWords::setAt(QStringLiteral("IduFuncList.isR32"));
    // Any word other than EXIT gives false here.
    const bool exitBasis =
        StoredWords::word(QStringLiteral("SettingInfo.installation.heatWaterControlBasis")) == QLatin1String("EXIT");
    const bool heater = StoredWords::setAt(QStringLiteral("IduFuncList.is_installed_heater"));
    const AutoModeBounds::OutdoorViewRanges ranges = AutoModeBounds::outdoorViewRanges(r32, exitBasis, heater);

    fill(ui->comboOutdoorOutdoorMax, ranges.outdoorMax);
    fill(ui->comboOutdoorOutdoorMin, ranges.outdoorMin);
    // toInt gives 0 for a value that is missing, not a number or not whole, so a stored 21.5 reads
    // as 0. Clamping then turns such a result into a limit that is allowed for this box.
    const int outdoorMax = AutoModeBounds::clampLimit(parseJsonData(outdoorMaxKey).toInt(), ranges.outdoorMax);
    const int outdoorMin = AutoModeBounds::clampLimit(parseJsonData(outdoorMinKey).toInt(), ranges.outdoorMin);
    ComboHelpers::setCurrentValueInComboBox(ui->comboOutdoorOutdoorMax, outdoorMax, UnitType::Temperature);
    ComboHelpers::setCurrentValueInComboBox(ui->comboOutdoorOutdoorMin, outdoorMin, UnitType::Temperature);
    // Saved even if clamping changed nothing, so that the stored limits agree with what the boxes
    // were told to select.
    saveJsonData(outdoorMaxKey, outdoorMax);
    saveJsonData(outdoorMinKey, outdoorMin);

    // The indoor lists are only filled here. Their stored values are selected by setloadJsonValue,
    // which refresh calls afterwards.
    fill(ui->comboOutdoorIndoorMax, ranges.indoorMax);
    fill(ui->comboOutdoorIndoorMin, ranges.indoorMin);
    fill(ui->comboOutdoorWaterMax, ranges.waterMax);
    fill(ui->comboOutdoorWaterMin, ranges.waterMin);
    const int waterHigh = AutoModeBounds::clampLimit(parseJsonData(waterHighKey).toInt(), ranges.waterMax);
    const int waterLow = AutoModeBounds::clampLimit(parseJsonData(waterLowKey).toInt(), ranges.waterMin);
    ComboHelpers::setCurrentValueInComboBox(ui->comboOutdoorWaterMax, waterHigh, UnitType::Temperature);
    ComboHelpers::setCurrentValueInComboBox(ui->comboOutdoorWaterMin, waterLow, UnitType::Temperature);
    saveJsonData(waterHighKey, waterHigh);
    saveJsonData(waterLowKey, waterLow);
}

// Selects stored temperatures through a table of key paths and boxes. A new box needs a row here,
// an id in seasonalCombo if it is seasonal, and a slot that saves it.
void InstallationaAuto::setloadJsonValue()
{
    const QString seasonal = QStringLiteral("SettingInfo.installation.seasonalAutoOption.");
    // Only the two indoor boxes of the outdoor view are listed, since initDefaultTempRange selects
    // the other four. Main zone boxes without "Heating" in their name belong to the cool keys:
    // coolWaterTempMainZone.min goes to comboMainZoneWaterMin.
    const std::pair<QString, QComboBox*> selections[] = {
        {indoorMaxKey, ui->comboOutdoorIndoorMax},
        {indoorMinKey, ui->comboOutdoorIndoorMin},
        {seasonal + "coolOutTemp.min", ui->comboCoolingOutdoorMin},
        {seasonal + "coolOutTemp.max", ui->comboCoolingOutdoorMax},
        {seasonal + "coolAirTemp.min", ui->comboCoolingIndoorMin},
        {seasonal + "coolAirTemp.max", ui->comboCoolingIndoorMax},
        {seasonal + "coolWaterTemp.min", ui->comboCoolingWaterMin},
        {seasonal + "coolWaterTemp.max", ui->comboCoolingWaterMax},
        {seasonal + "heatOutTemp.min", ui->comboHeatingOutdoorMin},
        {seasonal + "heatOutTemp.max", ui->comboHeatingOutdoorMax},
        {seasonal + "heatAirTemp.min", ui->comboHeatingIndoorMin},
        {seasonal + "heatAirTemp.max", ui->comboHeatingIndoorMax},
        {seasonal + "heatWaterTemp.min", ui->comboHeatingWaterMin},
        {seasonal + "heatWaterTemp.max", ui->comboHeatingWaterMax},
        {seasonal + "coolAirTempMainZone.min", ui->comboMainZoneIndoorMin},
        {seasonal + "coolAirTempMainZone.max", ui->comboMainZoneIndoorMax},
        {seasonal + "coolWaterTempMainZone.min", ui->comboMainZoneWaterMin},
        {seasonal + "coolWaterTempMainZone.max", ui->comboMainZoneWaterMax},
        {seasonal + "heatAirTempMainZone.min", ui->comboMainZoneHeatingIndoorMin},
        {seasonal + "heatAirTempMainZone.max", ui->comboMainZoneHeatingIndoorMax},
        {seasonal + "heatWaterTempMainZone.min", ui->comboMainZoneHeatingWaterMin},
        {seasonal + "heatWaterTempMainZone.max", ui->comboMainZoneHeatingWaterMax},
    };
    // Values are passed on as stored, without clamping; a missing one arrives as 0.
    for (const auto& [keyPath, combo] : selections)
        ComboHelpers::setCurrentValueInComboBox(combo, parseJsonData(keyPath).toInt(), UnitType::Temperature);
}

void InstallationaAuto::changeLanguage()
{
    // The two captions at the end depend on this setting as well as on the language, so they
    // reflect the main zone setting at the time of the call.
    const bool twoCircuits = StoredWords::setAt(mainZoneKey);

    ui->labelTitle->setText(language().text("Automode"));
    ui->labelOutdoorTemp->setText(language().text("OutdoorTempDependentMode"));
    ui->labelOutdoorTempSub1->setText(language().text("OutdoorTempRange"));
    ui->labelSeasonalOutdoor->setText(language().text("OutdoorTempRange"));
    ui->labelOutdoorTempSub2->setText(language().text("IndoorAirTempRange"));
    ui->labelOutdoorTempSub3->setText(language().text("WaterTempRange"));
    // Thirteen labels: three in the outdoor view and ten for the seasonal ranges. With the
    // thirteen under Min they match the six outdoor view boxes and the twenty seasonal ones.
    for (QLabel* label : {ui->labelOutdoorTempMax1, ui->labelOutdoorTempMax2, ui->labelOutdoorTempMax3,
                          ui->labelSeasonalOutdoorHeatMax, ui->labelSeasonalOutdoorCoolMax,
                          ui->labelMainZoneIndoorHeatMax, ui->labelMainZoneIndoorCoolMax, ui->labelSeasonalAirHeatMax,
                          ui->labelSeasonalAirCoolMax, ui->labelMainZoneWaterHeatMax, ui->labelMainZoneWaterCoolMax,
                          ui->labelSeasonalWaterHeatMax, ui->labelSeasonalWaterCoolMax})
        label->setText(language().text("Max"));
    for (QLabel* label : {ui->labelOutdoorTempMin1, ui->labelOutdoorTempMin2, ui->labelOutdoorTempMin3,
                          ui->labelSeasonalOutdoorHeatMin, ui->labelSeasonalOutdoorCoolMin,
                          ui->labelMainZoneIndoorHeatMin, ui->labelMainZoneIndoorCoolMin, ui->labelSeasonalAirHeatMin,
                          ui->labelSeasonalAirCoolMin, ui->labelMainZoneWaterHeatMin, ui->labelMainZoneWaterCoolMin,
                          ui->labelSeasonalWaterHeatMin, ui->labelSeasonalWaterCoolMin})
        label->setText(language().text("Min"));
    ui->labelSeasonalAutoMode->setText(language().text("SeasonalAutoMode"));
    ui->radioHeatingOnly->setText(language().text("HeatingOnly"));
    ui->radioCoolingOnly->setText(language().text("CoolingOnly"));
    ui->radioBoth->setText(language().text("Both"));
    for (QLabel* label : {ui->labelSeasonalOutdoorHeat, ui->labelMainZoneIndoorHeat, ui->labelSeasonalAirHeat,
                          ui->labelMainZoneWaterHeat, ui->labelSeasonalWaterHeat})
        label->setText(language().text("HeatingRange"));
    for (QLabel* label : {ui->labelSeasonalOutdoorCool, ui->labelMainZoneIndoorCool, ui->labelSeasonalAirCool,
                          ui->labelMainZoneWaterCool, ui->labelSeasonalWaterCool})
        label->setText(language().text("CoolingRange"));
    ui->labelMainZoneIndoor->setText(language().text("SeasonalAirTempMainZone"));
    ui->labelMainZoneWater->setText(language().text("SeasonalWaterTempMainZone"));
    ui->labelSeasonalAir->setText(language().text(twoCircuits ? "SeasonalAirTempRoom2" : "SeasonalAirTemp"));
    ui->labelSeasonalWater->setText(language().text(twoCircuits ? "SeasonalWaterTempRoom2" : "SeasonalWaterTemp"));
}

// Nothing here can block the configuration: the section reports itself valid whatever it shows.
void InstallationaAuto::validationCheck()
{
    qCDebug(lcInstallation) << "auto section valid";
    // The result is handed over before the update is requested, so that the update can take it
    // into account.
    host().setInstallationSectionValidation(InstallationSection::Auto, true);
    host().updateInstallationValidation();
}

// The words passed in must be those loadJsonData compares with; any other word would be stored but
// would select no radio button on the next load.
void InstallationaAuto::saveMode(const QString& mode)
{
    saveJsonData(modeKey, mode);
    validationCheck();
}

void InstallationaAuto::on_radioHeatingOnly_clicked()
{
    saveMode(QStringLiteral("HEAT_ONLY"));
}

void InstallationaAuto::on_radioCoolingOnly_clicked()
{
    saveMode(QStringLiteral("COOL_ONLY"));
}

void InstallationaAuto::on_radioBoth_clicked()
{
    saveMode(QStringLiteral("HEAT_N_COOL"));
}

// ---- Interlocks between the seasonal boxes

QComboBox* InstallationaAuto::seasonalCombo(int id) const
{
    // Ids 1 to 4 list the minimum before the maximum, but from 5 on the maximum comes first, so
    // odd ids are maxima there. A main zone box sits four above its counterpart: 5 is the heating
    // water maximum and 9 the same limit for the main zone.
    switch (id) {
    case 1: return ui->comboHeatingOutdoorMin;
    case 2: return ui->comboHeatingOutdoorMax;
    case 3: return ui->comboCoolingOutdoorMin;
    case 4: return ui->comboCoolingOutdoorMax;
    case 5: return ui->comboHeatingWaterMax;
    case 6: return ui->comboHeatingWaterMin;
    case 7: return ui->comboCoolingWaterMax;
    case 8: return ui->comboCoolingWaterMin;
    case 9: return ui->comboMainZoneHeatingWaterMax;
    case 10: return ui->comboMainZoneHeatingWaterMin;
    case 11: return ui->comboMainZoneWaterMax;
    case 12: return ui->comboMainZoneWaterMin;
    case 13: return ui->comboHeatingIndoorMax;
    case 14: return ui->comboHeatingIndoorMin;
    case 15: return ui->comboCoolingIndoorMax;
    case 16: return ui->comboCoolingIndoorMin;
    case 17: return ui->comboMainZoneHeatingIndoorMax;
    case 18: return ui->comboMainZoneHeatingIndoorMin;
    case 19: return ui->comboMainZoneIndoorMax;
    case 20: return ui->comboMainZoneIndoorMin;
    // Only valueChanged tests for this null. currentCelsius, refreshTempRange and
    // seasonalValueChosen use the box directly and so need an id from 1 to 20.
    default: return nullptr;
    }
}

int InstallationaAuto::currentCelsius(int id) const
{
    // The text is in the displayed unit, while the interlocks work in Celsius. With Fahrenheit
    // shown, 68 is handed on as 20.
    const int shown = ComboHelpers::temperatureTextToInt(seasonalCombo(id)->currentText());
    return document().isFahrenheit() ? document().fahrenheitToCelsius(shown) : shown;
}

// Takes the value in the displayed unit, since its caller passes the number parsed from the box
// text; stored Celsius values go through ComboHelpers::setCurrentValueInComboBox instead.
void InstallationaAuto::setTempValue(QComboBox* combo, int value)
{
    TempValue::select(combo, value);
}

// Narrows one box to what the other boxes allow, then selects the value again. With refresh set,
// the rest of its group is adjusted as well.
void InstallationaAuto::valueChanged(int id, int value, bool refresh)
{
    QComboBox* combo = seasonalCombo(id);
    if (!combo)
        return;
    const bool single = oneCircuit();
    // Starts from the full limits in tempRange, never from the narrowed list, so a range can widen
    // again when another box moves back.
    const AutoModeBounds::Range range = AutoModeInterlocks::range(
        id, AutoModeBounds::tableRange(tempRange, id), [this](int k) { return currentCelsius(k); }, single);

    fill(combo, range);
    const int twinId = AutoModeInterlocks::twin(id);
    // A twin id of 0 means the box has no twin. With one circuit the twin receives the same list
    // and the same value; with two circuits it is left alone.
    if (twinId != 0 && single) {
        fill(seasonalCombo(twinId), range);
        setTempValue(seasonalCombo(twinId), value);
    }
    // Comes after the fill, because the value has to be selected in the new list.
    setTempValue(combo, value);
    // refreshTempRange calls back with refresh false, so one change leads to one pass over the
    // group and not to an endless exchange between the two methods.
    if (refresh)
        refreshTempRange(AutoModeInterlocks::group(id));
}

void InstallationaAuto::refreshTempRange(int group)
{
    // Each box is given its own displayed value back while its list is rebuilt. Boxes are handled
    // in the order of groupIds, so later ones are ranged against the already updated earlier ones.
    for (int id : AutoModeInterlocks::groupIds(group))
        valueChanged(id, ComboHelpers::temperatureTextToInt(seasonalCombo(id)->currentText()), false);
}

// Path of a change in a seasonal box: take its Celsius value, re-range the box and its group, then
// save. With one circuit the twin's key gets the same value.
void InstallationaAuto::seasonalValueChosen(int id, const QString& text)
{
    const int twinId = AutoModeInterlocks::twin(id);
    const bool writeTwin = twinId != 0 && oneCircuit();
    // Taken before the box is re-ranged: the list the value was chosen from decides its Celsius degree.
    const std::optional<int> celsius = ComboValue::celsius(seasonalCombo(id));

    valueChanged(id, ComboHelpers::temperatureTextToInt(text), true);
    // Without a Celsius value nothing is stored, but the lists have still been adjusted and the
    // validation still runs.
    if (celsius) {
        saveJsonData(AutoModeInterlocks::keyPath(id), *celsius);
        if (writeTwin)
            saveJsonData(AutoModeInterlocks::keyPath(twinId), *celsius);
    }
    validationCheck();
}

// These boxes have no interlocks, so choosing a value saves it without touching any other list.
void InstallationaAuto::outdoorViewValueChosen(QComboBox* combo, const QString& keyPath)
{
    if (const std::optional<int> celsius = ComboValue::celsius(combo))
        saveJsonData(keyPath, *celsius);
    validationCheck();
}

// The number in each slot must be the id seasonalCombo gives the same box, or the value would be
// checked and saved as another limit. Qt raises currentTextChanged for changes made by code too,
// unless signals are blocked.
void InstallationaAuto::on_comboHeatingOutdoorMin_currentTextChanged(const QString& text) { seasonalValueChosen(1, text); }
void InstallationaAuto::on_comboHeatingOutdoorMax_currentTextChanged(const QString& text) { seasonalValueChosen(2, text); }
void InstallationaAuto::on_comboCoolingOutdoorMin_currentTextChanged(const QString& text) { seasonalValueChosen(3, text); }
void InstallationaAuto::on_comboCoolingOutdoorMax_currentTextChanged(const QString& text) { seasonalValueChosen(4, text); }
void InstallationaAuto::on_comboHeatingWaterMax_currentTextChanged(const QString& text) { seasonalValueChosen(5, text); }
void InstallationaAuto::on_comboHeatingWaterMin_currentTextChanged(const QString& text) { seasonalValueChosen(6, text); }
void InstallationaAuto::on_comboCoolingWaterMax_currentTextChanged(const QString& text) { seasonalValueChosen(7, text); }
void InstallationaAuto::on_comboCoolingWaterMin_currentTextChanged(const QString& text) { seasonalValueChosen(8, text); }
void InstallationaAuto::on_comboMainZoneHeatingWaterMax_currentTextChanged(const QString& text) { seasonalValueChosen(9, text); }
void InstallationaAuto::on_comboMainZoneHeatingWaterMin_currentTextChanged(const QString& text) { seasonalValueChosen(10, text); }
// Ids 11 and 12 are the cooling limits of the main zone although the slot names do not say so; 19
// and 20 are the same case for indoor air.
void InstallationaAuto::on_comboMainZoneWaterMax_currentTextChanged(const QString& text) { seasonalValueChosen(11, text); }
void InstallationaAuto::on_comboMainZoneWaterMin_currentTextChanged(const QString& text) { seasonalValueChosen(12, text); }
void InstallationaAuto::on_comboHeatingIndoorMax_currentTextChanged(const QString& text) { seasonalValueChosen(13, text); }
void InstallationaAuto::on_comboHeatingIndoorMin_currentTextChanged(const QString& text) { seasonalValueChosen(14, text); }
void InstallationaAuto::on_comboCoolingIndoorMax_currentTextChanged(const QString& text) { seasonalValueChosen(15, text); }
void InstallationaAuto::on_comboCoolingIndoorMin_currentTextChanged(const QString& text) { seasonalValueChosen(16, text); }
void InstallationaAuto::on_comboMainZoneHeatingIndoorMax_currentTextChanged(const QString& text) { seasonalValueChosen(17, text); }
void InstallationaAuto::on_comboMainZoneHeatingIndoorMin_currentTextChanged(const QString& text) { seasonalValueChosen(18, text); }
void InstallationaAuto::on_comboMainZoneIndoorMax_currentTextChanged(const QString& text) { seasonalValueChosen(19, text); }
void InstallationaAuto::on_comboMainZoneIndoorMin_currentTextChanged(const QString& text) { seasonalValueChosen(20, text); }

// The signal's text is not used: outdoorViewValueChosen asks the box itself for the Celsius value.
void InstallationaAuto::on_comboOutdoorOutdoorMin_currentTextChanged(const QString&) { outdoorViewValueChosen(ui->comboOutdoorOutdoorMin, outdoorMinKey); }
void InstallationaAuto::on_comboOutdoorOutdoorMax_currentTextChanged(const QString&) { outdoorViewValueChosen(ui->comboOutdoorOutdoorMax, outdoorMaxKey); }
void InstallationaAuto::on_comboOutdoorIndoorMin_currentTextChanged(const QString&) { outdoorViewValueChosen(ui->comboOutdoorIndoorMin, indoorMinKey); }
void InstallationaAuto::on_comboOutdoorIndoorMax_currentTextChanged(const QString&) { outdoorViewValueChosen(ui->comboOutdoorIndoorMax, indoorMaxKey); }
void InstallationaAuto::on_comboOutdoorWaterMin_currentTextChanged(const QString&) { outdoorViewValueChosen(ui->comboOutdoorWaterMin, waterLowKey); }
void InstallationaAuto::on_comboOutdoorWaterMax_currentTextChanged(const QString&) { outdoorViewValueChosen(ui->comboOutdoorWaterMax, waterHighKey); }
