/*
 * Declares the page widget of step 2: everything it shows is reached through the ui pointer, and
 * its values move through saveJsonData and parseJsonData, which address the document by key path.
 * The slots named on_object_signal follow the pattern that Qt's connectSlotsByName matches against
 * child widgets. Renaming such a slot or its widget still compiles but breaks the connection at
 * run time.
 */
#pragma once

#include <QJsonValue>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace Ui {
// Only the name is declared, which is enough for the ui pointer. Code that creates, deletes or
// looks inside the object needs the generated ui header.
class DipSwitchSettingStatus;
}

// Step 2: the site's equipment options, written as capability flags and installation settings,
// and the DIP switch guide that shows the switch positions they need.
class DipSwitchSettingStatus : public QWidget
{
    Q_OBJECT

public:
    explicit DipSwitchSettingStatus(QWidget* parent = nullptr);
    ~DipSwitchSettingStatus() override;

public slots:
    void initUi();
    void saveJsonData(QString keyPath, QJsonValue value);
    QJsonValue parseJsonData(QString keyPath);
    void loadJsonData();
    bool enableSolarThermalKit();
    void enableNorlundMeterSubCategory();
    void enableOduFunctionMaster();
    void enableOduFunctionMasterSubCategory();
    void changeImage(QString refrigerant);
    QString setDipSwitchButton(bool on);
    QString setRadioTextOpacity(bool enabled);
    QString setOpacity(bool enabled);
    void setPowerHotWater();
    void setElectricHeater(QString heater1, QString heater2);
    void setNorlundSubCategory();
    void on_radioSolarThermalKitNotuse_clicked();
    void on_radioSolarThermalKitUse_clicked();
    void on_radioDhwNotUse_clicked();
    void on_radioDhwUse_clicked();
    void on_radioElectricHeaterBoth_clicked();
    void on_radioElectricHeaterNotuse_clicked();
    void on_radioElectricHeater1_clicked();
    void on_radioAntifreezeNotuse_clicked();
    void on_radioAntifreezeUse_clicked();
    void on_radioDhwOnly_clicked();
    void on_radioOperationHeating_clicked();
    void on_radioOperationBoth_clicked();
    void on_radioFlowAlways_clicked();
    void on_radioFlowOnlyPump_clicked();
    void on_radioAdditionalAirNotUse_clicked();
    void on_radioAdditionalAirUse_clicked();
    void on_radioNorlundmeterInterfaceNotuse_clicked();
    void on_radioThermostatNone_clicked();
    void on_radioThermostatUse_clicked();
    void on_radioNorlundAddressB0_clicked();
    void on_radioNorlundAddressB1_clicked();
    void on_radioOduMaster_clicked();
    void on_radioOduSlave_clicked();
    void on_radioSilentODU_clicked();
    void on_radioSilentRemote_clicked();
    void validationCheck();
    void changeLanguage();
    // textEdited is emitted when the user types, not when code calls setText, so filling a field
    // from code does not run these four slots.
    void on_lineEditWHM1_textEdited();
    void on_lineEditWHM2_textEdited();
    void on_lineEditWHM3_textEdited();
    void on_lineEditWHM4_textEdited();
    void initSeasonalAutoRange();

protected:
    // Qt delivers this each time the page becomes visible, not just the first time, so its work
    // has to bear repeating.
    void showEvent(QShowEvent* event) override;

private:
    void setPin(QPushButton* pin, bool on);
    void setHotWaterPins(bool pin2, bool pin3);
    void showStoredSolarKit();
    void saveFlag(const QString& flag, const QString& value);
    void chooseHeater(const QString& heater1, const QString& heater2);
    void savePulseSpec(const QLineEdit* field, int meter);
    void setRoleRadiosEnabled(bool enabled);

    Ui::DipSwitchSettingStatus* ui;
    bool pageShown = false;
};
