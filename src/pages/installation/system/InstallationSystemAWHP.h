/*
 * Declares the widget that lets the user edit the heat pump settings and reports to the section
 * around it through signals. InstallationSystemSetting connects the validation, save and page
 * refresh signals to its own slots, and its refreshAwhpCategory signal runs refresh() here. Those
 * connections are made from signature strings, so a changed parameter list still compiles and
 * fails only when the connection is attempted at run time.
 */
#pragma once

#include <QJsonValue>
#include <QString>
#include <QWidget>

class QComboBox;
class QShowEvent;

namespace Ui {
class InstallationSystemAWHP;
}

// The heat pump sub-section of the System setting section. It writes only through the System setting
// section that holds it (saveJsonValue), which drops the writes while it is collapsed.
class InstallationSystemAWHP : public QWidget
{
    Q_OBJECT

public:
    explicit InstallationSystemAWHP(QWidget* parent = nullptr);
    ~InstallationSystemAWHP() override;

    void changeLanguage();
    void changeLanguageInCombobox();

protected:
    void showEvent(QShowEvent* event) override;

signals:
    // The section upper-cases product and keeps valid for the heat pump only when the result is
    // "AWHP"; another word leaves its stored heat pump result unchanged.
    void validationCheckSignals(bool valid, QString product);
    // keyPath is the whole dotted path, because the section's saveJsonData passes it on without
    // adding a prefix.
    void saveJsonValue(QString keyPath, QJsonValue value);
    void refreshInstallationPage();

public slots:
    void initUi();
    void initDefaultTempRange();
    void refresh();
    void loadJsonData();
    QJsonValue parseJsonData(QString keyPath);
    void saveJsonData(QString keyPath, QJsonValue value);
    void conversionToFahrenheit();
    void setloadJsonValue();
    QString setOpacity(bool enabled);
    void refreshInstallation();
    void enable2ndCircuit();
    void enableSmartGrid();
    void enableWaterTankHeater();
    void enable3rdPartyBoiler();
    // Qt's setupUi connects slots named on_<object>_<signal> by name, so renaming a widget in the
    // form without its slot drops the connection without a compile error.
    void on_radio2ndNotuse_clicked();
    void on_radio2ndUse_clicked();
    void on_radioSgNotuse_clicked();
    void on_radioSgUse_clicked();
    void on_radioHeaterPriorityNotuse_clicked();
    void on_radioHeaterPriorityUse_clicked();
    void on_radioWaterTankHeaterNotuse_clicked();
    void on_radioWaterTankHeaterUse_clicked();
    void on_radioWaterTankHeaterMode_clicked();
    void on_radioExternalPumpNotuse_clicked();
    void on_radioExternalPumpUse_clicked();
    void on_radio3rdNotUse_clicked();
    void on_radio3rdUse_clicked();
    void on_comboHysterisis_currentIndexChanged(int index);
    void on_comboValveClosingTime_currentTextChanged(const QString& text);
    void on_comboStep_currentIndexChanged(int index);
    void on_comboHeaterOnTemperature_currentTextChanged(const QString& text);
    void on_comboAntiFreezingTemp_currentTextChanged(const QString& text);
    void on_comboPreRun_currentIndexChanged(int index);
    void on_comboOverRun_currentIndexChanged(int index);
    void on_comboDelayTime_currentIndexChanged(int index);
    void on_comboControlMode_currentTextChanged(const QString& text);
    void on_comboControlTemp_currentTextChanged(const QString& text);
    void on_combo3rdHysterisis_currentTextChanged(const QString& text);
    void validataionCheck();
    void on_comboHeatingPriority_currentIndexChanged(int index);

private:
    void writeInstallation(const QString& key, const QJsonValue& value);
    void writePosition(const QString& key, int index, int offset);
    void writeSecondCircuit(const QString& value);
    void writeTankHeater(const QString& value);
    void selectHysteresis();
    void setRowEnabled(QWidget* caption, QComboBox* combo, bool enabled);

    // The type is only forward declared here, so code that creates, uses or deletes it needs the
    // generated ui header.
    Ui::InstallationSystemAWHP* ui;
};
