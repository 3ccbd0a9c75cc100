/*
 * Lets the user edit settings that are read and written as JSON values by key path. The on_ slots
 * follow Qt's naming rule, object name and then signal name, so setupUi() connects them without a
 * connect() call. The date and summer time helpers take their boxes as arguments, so one helper
 * can serve more than one pair of month and day.
 */
#pragma once

#include <QJsonValue>
#include <QString>
#include <QWidget>

class QComboBox;

namespace Ui {
class SettingUser;
}

// The Setting step's User tab: temperature unit, backlight, date, summer time and theme.
class SettingUser : public QWidget
{
    Q_OBJECT

public:
    explicit SettingUser(QWidget* parent = nullptr);
    ~SettingUser() override;

public slots:
    void initUi();
    void loadJsonData();
    void setLoadJsonValue();
    QJsonValue parseJsonData(QString keyPath);
    void saveJsonData(QString keyPath, QJsonValue value);
    QString setOpacity(bool enabled);
    void enableSummerTime();
    void calcDay(QComboBox* month, QComboBox* day);
    void calcDayInlanguage(QComboBox* month, QComboBox* day);
    void validationCheck();
    void changeLanguage();
    void changeLanguageInCombobox();

    // Renaming a widget in the form breaks its link to these slots without a compile error.
    void on_radioCelicious_clicked();
    void on_radioFahreheit_clicked();
    void on_radioSummerTimeNotuse_clicked();
    void on_radioSummerTimeUse_clicked();
    void on_radioWhite_clicked();
    void on_radioBlack_clicked();
    void on_comboScreenSaverTimer_currentTextChanged(QString text);
    void on_comboBrightness_currentTextChanged(QString text);
    void on_comboDateYear_currentTextChanged(QString text);
    void on_comboDateMonth_currentTextChanged(QString text);
    void on_comboDateDay_currentTextChanged(QString text);
    void on_comboStartMonth_currentTextChanged(QString text);
    void on_comboStartDay_currentTextChanged(QString text);
    void on_comboEndMonth_currentTextChanged(QString text);
    void on_comboEndDay_currentTextChanged(QString text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void saveDatePart(QComboBox* box, const QString& keyPath);
    void saveSummerMonth(QComboBox* month, QComboBox* day, const QString& dateKey);
    void selectDatePart(QComboBox* box, int stored);
    void setUnit(const QString& unit);

    // The type is just forward declared above, so code that deletes it needs the generated header.
    Ui::SettingUser* ui;
    bool pageShown = false;
};
