#pragma once

#include "model/LanguageTable.h"
#include "pagekit/PageServices.h"
#include "pages/installation/modes/WaterTemperatureRules.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QRadioButton;

// What the cooling and heating sections do alike. Their forms use the same object names for the
// shared rows; the document keys differ.
namespace ModeSection {

// The section's guarded saveJsonData.
using Save = std::function<void(const QString&, const QJsonValue&)>;

struct Widgets {
    QComboBox* referenceWater;
    QComboBox* thermoAir;
    QComboBox* thermoWater;
    QComboBox* pumpOnTimer;
    QComboBox* pumpOffTimer;
    QComboBox* indoorMin;
    QComboBox* indoorMax;
    QComboBox* waterMin;
    QComboBox* waterMax;
    QComboBox* constantWater;
    QComboBox* mainZoneWater;
    QGroupBox* temperatureControl;
    QGroupBox* mainZoneGroup;
    QGroupBox* constantWaterGroup;
    QRadioButton* controlAuto;
    QRadioButton* controlManual;
    QGroupBox* onTimerGroup;
    QGroupBox* offTimerGroup;
    QRadioButton* pumpContinuous;
    QRadioButton* pumpTimed;
};

template <typename Form>
Widgets widgetsOf(Form* ui)
{
    return {ui->comboReferenceWater,      ui->comboTNIndoorAirTemp,     ui->comboTNIndoorWaterTemp,
            ui->comboWaterPumpOnTimer,    ui->comboWaterPumpOffTimer,   ui->comboTemperatureIndoorMin,
            ui->comboTemperatureIndoorMax, ui->comboTemperatureWaterMin, ui->comboTemperatureWaterMax,
            ui->comboControlWaterTemp,    ui->comboControlMainZoneTemp, ui->groupBoxTemperatureControl,
            ui->groupBoxCrtMainZone,      ui->groupBoxCrtWaterTemp,     ui->radioControlTypeAuto,
            ui->radioControlTypeManual,   ui->groupBoxOnTimer,          ui->groupBoxOffTimer,
            ui->radioWaterPumpNotuse,     ui->radioWaterPumpUse};
}

// Key paths of one section.
struct Keys {
    QString controlBasis;
    QString airLow;
    QString airHigh;
    QString waterLow;
    QString waterHigh;
    QString controlType;
    QString constantWater;
    QString mainZoneWater;
    QString thermoAir;
    QString thermoWater;
    QString pumpOption;
    QString pumpOnTime;
    QString pumpOffTime;
    WaterTemperatureRules::WarmerCircuit warmer;
};

// A stored number; a missing member or another type reads as 0.
int number(const QString& keyPath);
bool mainZoneOn();

// The reference water choice needs R32 and a sensor set-up that controls by water.
bool controlBasisShown(const QString& capabilityKey);

// Reference, thermo step and pump timer lists before any language is applied.
void fillFixedLists(const Widgets& widgets);
// The same lists in the current language, each keeping its position.
void retextLists(const Widgets& widgets);

// Water limit lists, the stored limits clamped into them, selected and written back.
void applyWaterLimits(const Widgets& widgets, const Keys& keys, WaterTemperatureRules::Range minimum,
                      WaterTemperatureRules::Range maximum, const Save& save);
// Shows the temperature control for air-and-water control and fills the constant water lists.
void enableTemperatureControl(const Widgets& widgets, const Keys& keys);
// Keeps the constant water temperatures inside the limits and the circuits in their order.
void setControlWaterTempRange(const Widgets& widgets, const Keys& keys, const Save& save);

// Selects the stored temperatures (signals blocked), then the reference, thermo steps, pump
// times and pump option; those boxes run their slots when the selection moves them.
void selectStoredTemperatures(const Widgets& widgets, const Keys& keys);
void selectStoredChoices(const Widgets& widgets, const Keys& keys);

// "EXIT" for the outlet item, "ENTRANCE" for the inlet item, nothing for a box without either.
std::optional<QString> controlBasisWord(const QComboBox* referenceWater);

// Value slot bodies: each writes nothing when its box holds no value.
void saveTemperature(const QComboBox* combo, const QString& keyPath, const Save& save);
void saveLanguageKey(const QComboBox* combo, const QString& keyPath, const Save& save);
void saveMinutes(int index, const QString& keyPath, const Save& save);
// Without a second circuit the main zone follows the constant water temperature.
void saveConstantWater(const Widgets& widgets, const Keys& keys, const Save& save);
void setControlTypeGroupsEnabled(const Widgets& widgets, bool enabled);

template <typename Form>
void setSharedCaptions(Form* ui)
{
    ui->labelControlBasisTemp->setText(language().text("ControlBasisTemp"));
    ui->labelTempRange->setText(language().text("TemperatureRange"));
    ui->labelTempRangeAir->setText(language().text("IndoorAirTemp"));
    ui->labelTempRangeWater->setText(language().text("WaterTemp"));
    ui->labelTempRangeAirMin->setText(language().text("Min"));
    ui->labelTempRangeAirMax->setText(language().text("Max"));
    ui->labelTempRangeWaterMin->setText(language().text("Min"));
    ui->labelTempRangeWaterMax->setText(language().text("Max"));
    ui->labelTemperatureControl->setText(language().text("TemperatureControl"));
    ui->labelControlType->setText(language().text("ControlMode"));
    ui->radioControlTypeAuto->setText(language().text("Auto"));
    ui->radioControlTypeManual->setText(language().text("Constant"));
    ui->labelControlMainZoneTemp->setText(language().text("MainZoneTemp"));
    ui->labelControlWaterTemp->setText(language().text(mainZoneOn() ? "WaterTempRoom2" : "ConstantWaterTemp"));
    ui->labelTH->setText(language().text("THOnOffCriteria"));
    ui->labelTHIndoor->setText(language().text("IndoorAirTemp"));
    ui->labelTHWater->setText(language().text("WaterTemp"));
    ui->labelOpeartion->setText(language().text("WaterPumpnOperationTimer"));
    ui->labelOpeartionOn->setText(language().text("ONTimer"));
    ui->labelOpeartionOff->setText(language().text("OFFTimer"));
    ui->radioWaterPumpNotuse->setText(language().text("OperationContinue"));
    ui->radioWaterPumpUse->setText(language().text("TimeSetting"));
}

} // namespace ModeSection
