/*
 * Declares a settings tab in which each listed radio button and combo box has its own slot, and
 * values travel as QJsonValue under a string key path. The private helpers take the hour or minute
 * box together with the key of the time, so one helper can serve both the start and the end of the
 * silent period. Showing the widget goes through the showEvent override.
 */
#pragma once

#include <QJsonValue>
#include <QString>
#include <QWidget>

class QComboBox;

namespace Ui {
class SettingFunction;
}

// The Setting step's Function tab: silent-mode timer, button locks and defrost mode.
class SettingFunction : public QWidget
{
    Q_OBJECT

public:
    explicit SettingFunction(QWidget* parent = nullptr);
    ~SettingFunction() override;

    // Two-digit item text of a non-negative number ("00", "07", "23").
    static QString convertTimeValueByJson(int value);

public slots:
    void initUi();
    void loadJsonData();
    void setloadJsonValue();
    void enableSilentMode();
    void allButtonLock(bool locked);
    void validationCheck();
    void changeLanguage();
    void changeLanguageInCombobox();
    void saveJsonData(QString keyPath, QJsonValue value);
    QJsonValue parseJsonData(QString keyPath);
    QString setOpacity(bool enabled);
    QString setRadioTextOpacity(bool enabled);

    // Qt's connectSlotsByName matches slots of this form, on_ plus object name plus signal, to
    // child widgets at run time. The spelling, Slient included, therefore has to equal the object
    // name in the form; a mismatch still compiles but leaves the slot unconnected.
    void on_radioSlientModeNotuse_clicked();
    void on_radioSlientModeUse_clicked();
    void on_radioAllButtonNone_clicked();
    void on_radioAllButtonUse_clicked();
    void on_radioOnOffButtonNone_clicked();
    void on_radioOnOffButtonUse_clicked();
    void on_radioOperationModeButtonNone_clicked();
    void on_radioOperationModeButtonUse_clicked();
    void on_radioDhwOnOffNone_clicked();
    void on_radioDhwOnOffUse_clicked();
    void on_comboSilentStartHour_currentTextChanged(QString text);
    void on_comboSilentStartMin_currentTextChanged(QString text);
    void on_comboSilentEndHour_currentTextChanged(QString text);
    void on_comboSilentEndMin_currentTextChanged(QString text);
    void on_comboDefrostMode_currentTextChanged(QString text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void saveSilentHour(QComboBox* hourBox, const QString& timeKey);
    void saveSilentMinute(QComboBox* minuteBox, const QString& timeKey);
    void loadSilentTime(const QString& timeKey, QComboBox* hourBox, QComboBox* minuteBox, bool minuteFirst);

    // The type is only forward-declared here, so code that creates, uses or deletes it needs the
    // generated ui header.
    Ui::SettingFunction* ui;
};
