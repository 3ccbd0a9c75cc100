/*
 * Declares the widget that edits the Pelvaro settings. Showing it starts refresh(), which loads
 * the stored values and then validates; user input travels the other way, through the on_... slots
 * to the signals that InstallationSystemSetting listens to.
 */
#pragma once

#include <QJsonValue>
#include <QString>
#include <QWidget>

class QShowEvent;

namespace Ui {
class InstallationSystemPelvaro;
}

// The Pelvaro water module's sub-section of the System setting section. It writes only through the
// System setting section that holds it (saveJsonValue), which drops the writes while it is collapsed.
class InstallationSystemPelvaro : public QWidget
{
    Q_OBJECT

public:
    explicit InstallationSystemPelvaro(QWidget* parent = nullptr);
    ~InstallationSystemPelvaro() override;

    void changeLanguage();
    void changeLanguageInCombobox();

protected:
    void showEvent(QShowEvent* event) override;

signals:
    // The section matches productType against "PELVARO" after upper-casing it, and recalculates
    // its own validity on each emission.
    void validationCheckSignals(bool valid, QString productType);
    void saveJsonValue(QString keyPath, QJsonValue value);
    void refreshInstallationPage();

public slots:
    void initUi();
    void refresh();
    QJsonValue parseJsonData(QString keyPath);
    void loadJsonData();
    void setLoadJsonValue();
    // Call this after changing the combination radios and before validationCheck(), because it can
    // clear the option radios that the check reads.
    void enableOilRecovery();
    QString setRadioTextOpacity(bool enabled);
    void validationCheck();

    void on_radioStandbyNotuse_clicked();
    void on_radioStandbyUse_clicked();
    void on_radioHsmodeNotuse_clicked();
    void on_radioHsmodeUse_clicked();
    void on_radioCombinationNotuse_clicked();
    void on_radioCombinationUse_clicked();
    void on_radioOpt1_clicked();
    void on_radioOpt2_clicked();
    void on_radioRefrigerantNotuse_clicked();
    void on_radioRefrigerantUse_clicked();
    void on_comboKnightType_currentTextChanged(const QString& text);
    void on_comboWater_currentTextChanged(const QString& text);

private:
    // key is relative to the installation prefix, which this method adds before it emits
    // saveJsonValue.
    void validateAndWrite(const QString& key, const QJsonValue& value);

    Ui::InstallationSystemPelvaro* ui;
};
