/*
 * Declares a collapsible settings section that reloads itself whenever it is shown and saves
 * through one slot per input. The public slots fall into three groups: the load steps that refresh
 * runs in order, the input handlers, and the language and validation calls. The private helpers
 * hold the saving code that the handlers share, and pageShown gates what they store.
 */
#pragma once

#include "pages/installation/modes/HotWaterLists.h"

#include <QJsonValue>
#include <QString>
#include <QWidget>

// A forward declaration is enough, since this header uses the box only through pointers.
class QComboBox;

namespace Ui {
class InstallationDWH;
}

// The domestic hot water section of the Installation tab.
class InstallationDWH : public QWidget
{
    Q_OBJECT

public:
    explicit InstallationDWH(QWidget* parent = nullptr);
    // Defined in the .cpp, where the Ui class is complete; deleting it through the forward
    // declaration above would not work.
    ~InstallationDWH() override;

public slots:
    void initUi();
    void initDefaultTempRange();
    void refresh();
    void saveJsonData(QString keyPath, QJsonValue value);
    QJsonValue parseJsonData(QString keyPath);
    void loadJsonData();
    void setloadJsonValue();
    void setHotWaterTempRange();
    void on_hideButton_clicked();
    // The on_ handlers are connected by name: renaming one without its widget still compiles but
    // leaves the input without a handler.
    void on_comboHotWaterMin_currentTextChanged(QString text);
    void on_comboHotWaterMax_currentTextChanged(QString text);
    void on_comboTankWaterMin_currentTextChanged(QString text);
    void on_comboInletWaterMax_currentTextChanged(QString text);
    void on_comboHeatPump_currentTextChanged(QString text);
    void on_comboTankHeatingHysterisis_currentTextChanged(QString text);
    void on_radioUnderFloorNotUse_clicked();
    void on_radioUnderFloorUse_clicked();
    void on_radioDisinfectionNotUse_clicked();
    void on_radioDisinfectionUse_clicked();
    void on_comboSchedule1_currentIndexChanged(int index);
    void on_comboSchedule2_currentIndexChanged(int index);
    void on_comboMaxTemp_currentTextChanged(QString text);
    void on_comboCutOffDuration_currentIndexChanged(int index);
    void on_comboMaxTempDuration_currentIndexChanged(int index);
    void validationCheck();
    void changeLanguage();
    void changeLanguageInCombobox();
    void on_comboHeatingDurationTime_currentIndexChanged(int index);
    void on_comboStopDurationTime_currentIndexChanged(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void saveTemperature(const QString& keyPath, const QComboBox* combo);
    void saveKelvin(const QString& keyPath, const QComboBox* combo);
    // offset is the difference between the stored number and the list position; 0 means they are
    // equal.
    void savePosition(const QString& keyPath, int index, int offset);
    void saveDisinfectionEnable(const QString& value);
    int number(const QString& keyPath);

    Ui::InstallationDWH* ui;
    // Passed to each write and flipped by the hide button, so it reflects whether the section is
    // expanded, not whether the widget is visible.
    bool pageShown = false;
    // The stop-time list in force, kept so that a language change keeps each position's meaning.
    HotWaterLists::Steps stopTimeSteps = HotWaterLists::stopTimes;
};
