/*
 * Declares the heating section, a thin widget over the shared ModeSection helpers. Its load steps
 * are public slots, but runLoadSequence is what puts them in order and marks the load as such. Two
 * flags guard different things: pageShown holds back writes while the section is collapsed, and
 * loading holds back the seasonal reset while stored values are being selected.
 */
#pragma once

#include "pages/installation/modes/ModeSection.h"

#include <QJsonValue>
#include <QString>
#include <QWidget>

namespace Ui {
class InstallationHeat;
}

// The Installation tab's heating section: reference water, indoor air and water limits, constant
// water control, thermo steps and pump timer.
class InstallationHeat : public QWidget
{
    Q_OBJECT

public:
    explicit InstallationHeat(QWidget* parent = nullptr);
    ~InstallationHeat() override;

signals:
    // Emitted after a change of the reference water or of an indoor or water limit, once the value
    // has been handled and validated. The emitting slots can also run during a load.
    void refreshInstallationPageSignal();

public slots:
    void initUi();
    void refresh();
    void loadJsonData();
    void initDefaultTempRange();
    void setloadJsonValue();
    void setHeatWaterTempRange();
    void enableTemperatureControl();
    void setControlWaterTempRange();
    void enableWaterPumpOperationTimer();
    void initSeasonalAutoRange();
    void changeLanguage();
    void changeLanguageInCombobox();
    void validationCheck();
    QJsonValue parseJsonData(QString keyPath);
    void saveJsonData(QString keyPath, QJsonValue value);
    void on_hideButton_clicked();

    // The handlers below are connected by name in setupUi, so each has to keep the name of its
    // widget and signal.
    void on_comboReferenceWater_currentTextChanged(const QString& text);
    void on_comboTemperatureIndoorMin_currentTextChanged(const QString& text);
    void on_comboTemperatureIndoorMax_currentTextChanged(const QString& text);
    void on_comboTemperatureWaterMin_currentTextChanged(const QString& text);
    void on_comboTemperatureWaterMax_currentTextChanged(const QString& text);
    void on_comboTNIndoorAirTemp_currentTextChanged(const QString& text);
    void on_comboTNIndoorWaterTemp_currentTextChanged(const QString& text);
    void on_comboWaterPumpOnTimer_currentIndexChanged(int index);
    void on_comboWaterPumpOffTimer_currentIndexChanged(int index);
    void on_radioWaterPumpUse_clicked();
    void on_radioWaterPumpNotuse_clicked();
    void on_radioControlTypeAuto_clicked();
    void on_radioControlTypeManual_clicked();
    void on_comboControlWaterTemp_currentTextChanged(const QString& text);
    void on_comboControlMainZoneTemp_currentTextChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void runLoadSequence();
    // Returns a save function bound to this object, for helpers that have to write without knowing
    // about pageShown.
    ModeSection::Save guardedSave();

    Ui::InstallationHeat* ui;
    bool pageShown = false;
    // Set while the section loads the document: only a user's choice of the reference water
    // resets the seasonal ranges.
    bool loading = false;
    // Collected from ui once, after setupUi; it refers to this section's own widgets and is of no
    // use before then.
    ModeSection::Widgets widgets;
};
