/*
 * Declares a widget that loads groups of controls from a document, writes values back by key path
 * and keeps a validity flag for each of two products. Slots named after a child widget and its
 * signal fit Qt's connection by name, so a widget in the form and its slot here have to be renamed
 * together. The three refresh signals carry requests out of the widget.
 */
#pragma once

#include <QJsonValue>
#include <QString>
#include <QWidget>

class QComboBox;
class QShowEvent;

namespace Ui {
class InstallationSystemSetting;
}

// The Installation tab's "System setting" section. It hosts the heat pump and the Pelvaro
// sub-sections, shows the one of the document's product and writes for both.
class InstallationSystemSetting : public QWidget
{
    Q_OBJECT

public:
    explicit InstallationSystemSetting(QWidget* parent = nullptr);
    // Deleting ui takes the complete Ui class, which this header only forward-declares, so such a
    // body cannot be moved in here as things stand.
    ~InstallationSystemSetting() override;

protected:
    void showEvent(QShowEvent* event) override;

signals:
    void refreshInstallationPageSignal();
    void refreshAwhpCategory();
    void refreshPelvaroCategory();

public slots:
    void initUi();
    void initDefaultRange();
    void loadJsonData();
    void saveJsonData(QString keyPath, QJsonValue value);
    QJsonValue parseJsonData(QString keyPath);
    void refreshInstallationPage();
    void enableEnforcedCirculation();
    void on_hideButton_clicked();
    void setTempValue(QComboBox* combo, int value);
    void validationCheck();
    void validationCheckByProductType(bool valid, QString product);
    void changeLanguage();
    void changeLanguageInCombobox();
    void blockComboBoxSignal(bool block);
    void refreshAwhpWidget();
    void refreshPelvaroWidget();

    // QComboBox emits its current text and index signals for changes made by code as well as by
    // the user, so filling or preselecting a combo box can run these slots. The radio slots
    // differ: setChecked does not emit clicked.
    void on_comboBoxSensingTemp_currentTextChanged(const QString& text);
    void on_comboBoxAirTemp_currentTextChanged(const QString& text);
    void on_radioDryAuto_clicked();
    void on_radioDryManual_clicked();
    void on_comboCentral_currentTextChanged(const QString& text);
    void on_comboModbus_currentTextChanged(const QString& text);
    void on_comboBoxScreedStep_currentTextChanged(const QString& text);
    void on_comboBoxScreedMaxTemp_currentTextChanged(const QString& text);
    void on_comboBoxScreedHolding_currentIndexChanged(int index);
    void on_comboWaterpumpRPM_currentTextChanged(const QString& text);
    void on_comboWaterRpmDuty_currentTextChanged(const QString& text);
    void on_radioEnforcedNotuse_clicked();
    void on_radioEnforcedUse_clicked();
    void on_comboOperationPeriod_currentIndexChanged(int index);
    void on_comboOperationTime_currentIndexChanged(int index);
    void on_comboDryContactInstallation_currentTextChanged(const QString& text);
    void on_comboCnEXT_currentIndexChanged(int index);

private:
    void writeInstallation(const QString& key, const QJsonValue& value);
    void writeWhenChosen(QComboBox* combo, const QString& key, const QJsonValue& value);
    void loadControlMethod();
    void loadAirSensor();
    void loadDryContactMode();
    void loadCentralAddress();
    void loadModbusAddress();
    void loadScreedDrying();
    void loadPumpCapacity();
    void loadEnforcedCirculation();
    void loadDryContactInstallation();
    void loadDigitalInput();
    QStringList controlMethodItems();
    QStringList airSensorItems();
    QStringList digitalInputItems();

    Ui::InstallationSystemSetting* ui;
    bool pageShown = false;
    // Starts false like pelvaroValid, so neither product counts as valid until a check has said
    // so.
    bool awhpValid = false;
    bool pelvaroValid = false;
    bool firstLoad = true;
};
