/*
 * Declares a small form widget that keeps three text fields in step with the settings document:
 * showEvent loads and validates, and the textChanged slots save.
 */
#pragma once

#include <QJsonValue>
#include <QString>
#include <QWidget>

namespace Ui {
class SettingService;
}

// The Setting step's Service tab: the installer's company, name and telephone number.
class SettingService : public QWidget
{
    Q_OBJECT

public:
    explicit SettingService(QWidget* parent = nullptr);
    ~SettingService() override;

    void changeLanguage();

public slots:
    void initUi();
    void loadJsonData();
    void validataionCheck();
    void saveJsonData(QString keyPath, QJsonValue value);
    QJsonValue parseJsonData(QString keyPath);

    void on_lineEditOfficeName_textChanged(QString text);
    void on_lineEditInstallerName_textChanged(QString text);
    void on_lineEditTelephone_textChanged(QString text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Owned by this widget: created in the constructor and deleted in the destructor.
    Ui::SettingService* ui;
};
