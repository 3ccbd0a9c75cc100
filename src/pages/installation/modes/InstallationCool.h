/*
 * Declares the widget for the cooling settings, whose values live in the settings document while
 * the members hold only view state. A show or refresh reloads the widgets from the document; edits
 * go back through saveJsonData, and refreshInstallationPageSignal tells the outside of some of
 * them.
 */
#pragma once

#include "pages/installation/modes/ModeSection.h"

#include <QJsonValue>
#include <QString>
#include <QWidget>

namespace Ui {
class InstallationCool;
}

// The Installation tab's cooling section: reference water, floor cooling cut-off with the fan coil
// choice, indoor air and water limits, constant water control, thermo steps and pump timer.
class InstallationCool : public QWidget
{
    Q_OBJECT

public:
    explicit InstallationCool(QWidget* parent = nullptr);
    ~InstallationCool() override;

signals:
    // Emitted after changes of the reference water, the fan coil choice and the four air and water
    // limits; the other settings do not emit it.
    void refreshInstallationPageSignal();

public slots:
    void initUi();
    void refresh();
    void loadJsonData();
    void initDefaultTempRange();
    void setloadJsonValue();
    void setCoolWaterTempRange();
    void enableTemperatureControl();
    void setControlWaterTempRange();
    void enablePumpOperOptionInCool();
    void initSeasonalAutoRange();
    void changeLanguage();
    void changeLanguageInCombobox();
    void validationCheck();
    QJsonValue parseJsonData(QString keyPath);
    void saveJsonData(QString keyPath, QJsonValue value);
    void on_hideButton_clicked();
    QString setOpacity(bool enabled);

    // Matched to the form's widgets by name, so object name and signal must keep their exact
    // spelling in these slots.
    void on_comboReferenceWater_currentTextChanged(const QString& text);
    void on_comboForcerWater_currentTextChanged(const QString& text);
    void on_radioFanCoilNotuse_clicked();
    void on_radioFanCoilUse_clicked();
    void on_comboTemperatureIndoorMin_currentTextChanged(const QString& text);
    void on_comboTemperatureIndoorMax_currentTextChanged(const QString& text);
    void on_comboTemperatureWaterMin_currentTextChanged(const QString& text);
    void on_comboTemperatureWaterMax_currentTextChanged(const QString& text);
    void on_comboTNIndoorAirTemp_currentTextChanged(const QString& text);
    void on_comboTNIndoorWaterTemp_currentTextChanged(const QString& text);
    void on_radioWaterPumpNotuse_clicked();
    void on_radioWaterPumpUse_clicked();
    void on_comboWaterPumpOnTimer_currentIndexChanged(int index);
    void on_comboWaterPumpOffTimer_currentIndexChanged(int index);
    void on_radioControlTypeAuto_clicked();
    void on_radioControlTypeManual_clicked();
    void on_comboControlWaterTemp_currentTextChanged(const QString& text);
    void on_comboControlMainZoneTemp_currentTextChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void runLoadSequence();
    void fanCoilChosen();
    ModeSection::Save guardedSave();

    // Owned: created in the constructor and deleted in the destructor.
    Ui::InstallationCool* ui;
    // Collapse state, handed to PageBehaviour by the hide button and by every save; Qt's own show
    // event leaves it alone.
    bool pageShown = false;
    // Set while the section loads the document: only a user's choice of the reference water
    // resets the seasonal ranges.
    bool loading = false;
    // Filled once, right after setupUi, as initUi already needs it.
    ModeSection::Widgets widgets;
};
