/*
 * Declares a widget that keeps no copy of the settings: values are read from and written to the
 * store by key path, and the boxes hold what is shown. refresh is the full reload; the loading,
 * visibility and range slots are its steps and rely on its order. Its own state is limited to the
 * form pointer, the shown flag and the table of full seasonal limits.
 */
#pragma once

#include "pages/installation/modes/AutoModeBounds.h"

#include <QJsonValue>
#include <QString>
#include <QWidget>

#include <array>

class QComboBox;
class QShowEvent;
// Only declared here, so the destructor, which deletes it, has to be defined where the full type
// is known.
class Ui_InstallationaAuto;

// The Installation tab's auto mode section: the outdoor-temperature-dependent limits or the
// seasonal auto ranges, whichever the installation has.
class InstallationaAuto : public QWidget
{
    Q_OBJECT

public:
    explicit InstallationaAuto(QWidget* parent = nullptr);
    ~InstallationaAuto() override;

    QJsonValue parseJsonData(QString keyPath);
    void saveJsonData(QString keyPath, QJsonValue value);

protected:
    void showEvent(QShowEvent* event) override;

public slots:
    void refresh();
    void loadJsonData();
    void setVisibleMode();
    // Also runs setVisibleIndoorWaterView at its end.
    void setVisibleMainZone();
    void setVisibleIndoorWaterView();
    void setVisibleSeasonalAutoView();
    void setloadJsonValue();
    void changeLanguage();
    void validationCheck();

    void setTempRangeValue();
    void initDefaultTempRange();
    void refreshTempRange(int group);
    // Here value is in the displayed unit, not necessarily Celsius. An id without a box is
    // ignored.
    void valueChanged(int id, int value, bool refresh = false);
    void setTempValue(QComboBox* combo, int value);

    // From here on the names are bound to widget names by setupUi, so they must follow the form
    // exactly.
    void on_hideButton_clicked();
    void on_radioHeatingOnly_clicked();
    void on_radioCoolingOnly_clicked();
    void on_radioBoth_clicked();

    void on_comboHeatingOutdoorMin_currentTextChanged(const QString& text);
    void on_comboHeatingOutdoorMax_currentTextChanged(const QString& text);
    void on_comboCoolingOutdoorMin_currentTextChanged(const QString& text);
    void on_comboCoolingOutdoorMax_currentTextChanged(const QString& text);
    void on_comboHeatingWaterMax_currentTextChanged(const QString& text);
    void on_comboHeatingWaterMin_currentTextChanged(const QString& text);
    void on_comboCoolingWaterMax_currentTextChanged(const QString& text);
    void on_comboCoolingWaterMin_currentTextChanged(const QString& text);
    void on_comboMainZoneHeatingWaterMax_currentTextChanged(const QString& text);
    void on_comboMainZoneHeatingWaterMin_currentTextChanged(const QString& text);
    void on_comboMainZoneWaterMax_currentTextChanged(const QString& text);
    void on_comboMainZoneWaterMin_currentTextChanged(const QString& text);
    void on_comboHeatingIndoorMax_currentTextChanged(const QString& text);
    void on_comboHeatingIndoorMin_currentTextChanged(const QString& text);
    void on_comboCoolingIndoorMax_currentTextChanged(const QString& text);
    void on_comboCoolingIndoorMin_currentTextChanged(const QString& text);
    void on_comboMainZoneHeatingIndoorMax_currentTextChanged(const QString& text);
    void on_comboMainZoneHeatingIndoorMin_currentTextChanged(const QString& text);
    void on_comboMainZoneIndoorMax_currentTextChanged(const QString& text);
    void on_comboMainZoneIndoorMin_currentTextChanged(const QString& text);

    void on_comboOutdoorOutdoorMin_currentTextChanged(const QString& text);
    void on_comboOutdoorOutdoorMax_currentTextChanged(const QString& text);
    void on_comboOutdoorIndoorMin_currentTextChanged(const QString& text);
    void on_comboOutdoorIndoorMax_currentTextChanged(const QString& text);
    void on_comboOutdoorWaterMin_currentTextChanged(const QString& text);
    void on_comboOutdoorWaterMax_currentTextChanged(const QString& text);

private:
    // Returns null for an id outside 1 to 20.
    QComboBox* seasonalCombo(int id) const;
    // Current value of a seasonal box in °C; an empty box counts as 0 (in the shown unit).
    int currentCelsius(int id) const;
    // Not the plain opposite of the main zone being set: the stored word has to match the clear
    // word exactly.
    bool oneCircuit();
    void seasonalValueChosen(int id, const QString& text);
    void outdoorViewValueChosen(QComboBox* combo, const QString& keyPath);
    void saveMode(const QString& mode);

    // Owned by this object and deleted in the destructor.
    Ui_InstallationaAuto* ui;
    // Changed only by passing it to the PageBehaviour helpers; it accompanies each write to the
    // store.
    bool pageShown = false;
    // All zeros until setTempRangeValue has run. It holds the full limits; ranges narrowed by the
    // interlocks are never stored here.
    std::array<int, AutoModeBounds::tableSize> tempRange{};
};
