/*
 * The main window joins the configurator's pages to the state they share. It is a dialog and,
 * through PageHost, the object pages call to report steps, section validity and language changes.
 * Settings and the temperature unit live in settingsDocument, texts in m_languageTable, and many
 * public methods just pass a call on to one of them. Other widgets reach the window through
 * g_mainDialog, so both the window and that pointer have to be in place before such a widget acts.
 */
#pragma once

#ifndef KESTREL_APP_LAYER
#error "Only the app layer includes the window; pages reach it through pagekit/PageHost.h and pagekit/PageServices.h."
#endif

#include "model/SettingsDocument.h"
#include "pagekit/PageHost.h"

#include <QDialog>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "model/LanguageTable.h"

// Pointers are all that is held of these classes here, so naming them is enough. SettingsDocument
// and LanguageTable are held by value and need their full headers.
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class LanguageMenu;
class DipSwitchSettingStatus;
class SettingFunction;
class SettingUser;
class InstallationSystemSetting;
class InstallationCool;
class InstallationHeat;
class InstallationaAuto;
class InstallationDWH;

namespace Ui {
class MainDialog;
}

// QDialog has to stay first among the bases: moc expects the QObject class at the head of the
// list.
class MainDialog : public QDialog, public PageHost
{
    Q_OBJECT

public:
    explicit MainDialog(QWidget* parent = nullptr);
    ~MainDialog() override;

    // Step and validity state, read directly by the pages.
    bool step1Done = false;
    bool step2Done = false;
    bool step3Done = false;

    // Document
    QJsonDocument jsonDocument() const;
    void setJsonDocument(const QJsonDocument& document);
    void startNewFile() override;
    bool openJsonFile() override;
    bool openNewJsonFile(QString refrigerant) override;
    // Static, so it works without a window. The result ends in "/", and a file name can be
    // appended directly.
    static QString desktopPath();
    QString currentFilePath() const;

    // Steps and validity
    void setStepButtonFocus(int step) override;
    void setStepCompleted(bool done, int step) override;
    void setSettingTabValidation(bool valid, int tab) override;
    // The five setters below each stand for one InstallationSection value and end in
    // setInstallationSectionValidation; a new section needs an enum value and a flag as well.
    void setInstallationSystemSettingValidation(bool valid);
    void setInstallationCoolValidation(bool valid);
    void setInstallationHeatValidation(bool valid);
    void setInstallationAutoValidation(bool valid);
    void setInstallationDWHValidation(bool valid);
    void setInstallationSectionValidation(InstallationSection section, bool valid) override;
    void updateInstallationValidation() override;
    bool isStepDone(int step) const override;
    void setSideGroupBoxVisible(bool visible) override;

    // Validation helpers
    static bool checkValidationComboBox(QComboBox* comboBox);
    static bool checkValidationLineEdit(QLineEdit* lineEdit);
    // A group of two buttons leaves the third out, and it is then passed on as nullptr.
    static bool checkValidationRadio(QRadioButton* first, QRadioButton* second, QRadioButton* third = nullptr);

    // Temperature unit and combo helpers
    int celsiusToFahrenheit(int celsius) const;
    int fahrenheitToCelsius(int fahrenheit) const;
    QString tempConversion() const;
    void setTempConversion(QString unit);
    bool isFahrenheit() const;
    void setRangeValueInComboBox(QComboBox* combo, int lower, int upper, int unitType, int step);
    void setCurrentValueInComboBox(QComboBox* combo, int value, int unitType);
    void setCurrentKeyInComboBox(QComboBox* combo, QString key);
    static void setComboBoxItems(QComboBox* combo, QStringList items, int index);
    static void replaceComboBoxItems(QComboBox* combo, QStringList items, int index);
    static int temperatureTextToInt(QString text);
    static int kelvinTextToInt(QString text);

    // Language table
    QString languageValue(QString key) const;
    // Differs from languageValue when a text is missing: this one gives the key back, so a label
    // shows something, while languageValue gives an empty string and logs a warning.
    QString languageValueOrKey(QString key) const;
    QString languageKeyOrText(QString text) const;
    QString languageKey(QString text) const;
    QVariantMap languageData() const;
    QJsonDocument languageDocument() const;
    void setLanguageData(QJsonDocument document);
    void loadLanguageData(QString iniPath) override;
    void saveLanguageName(QString name) override;
    void loadLanguageAnotherPath(QString path) override;
    void changeLanguage() override;
    void reloadLanguageMenu() override;
    // LanguageMenu passes false here when it closes itself, to report that the panel is gone.
    void setLanguageMenuOpen(bool open) override;
    // This and the next three methods work on a second set of texts, the one being edited. The
    // texts on display come from languageData and do not change with it.
    void setUserLanguageData(QJsonDocument document);
    void setUserLanguageValue(QString key, QString text);
    QVariantMap userLanguageMap() const;
    void clearUserLanguage();
    LanguageTable& languageTable();
    // LanguageMenu hands this path to loadLanguageData right after saving the chosen name.
    QString languageIniPath;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

signals:
    void changeInstallationLanguage();

public slots:
    void initUi();
    void initSettingPageUi();
    void initSettingFunctionUi();
    void initSettingInstallationUi();
    void initDipSwitchSettingStatusPageUi();
    void initSettingUserUi();
    void initDataSavePageUi();
    void changeSelectTextInCombobox();
    // Slots named on_object_signal are tied to widgets by name when a setupUi made by uic runs.
    // Renaming the slot or the widget breaks the tie without a compile error.
    void on_minimizeButton_clicked();
    void on_maximumButton_clicked();
    void on_closeButton_clicked();
    void updateMaximumButtonUi(bool maximized);

    void clickedFunctionTabButton();
    void clickedUserTabButton();
    void clickedServiceTabButton();
    void clickedInstallationTabButton();
    QString setTabButonStyleSheet(bool selected);
    void on_productSelectionButton_clicked();
    void on_dipSwitchButton_clicked();
    void on_settingButton_clicked();
    void on_validationButton_clicked();

    void saveJsonFile(QString path);
    bool loadJsonData(QString path);
    void on_newButton_clicked();
    void on_openButton_clicked();
    void on_saveButton_clicked();
    QString defaultLoadPath();
    QString defaultSavePath();
    void saveJsonData(QString keyPath, QJsonValue value);

    void initLanguageMenu();
    void languageMenu();
    void loadDefaultLanguageJsonFile();
    void initCFTable();

private:
    void selectSettingTab(int tab);
    // Asks for a file name as for a new document and saves there; a cancelled dialog saves nothing.
    void saveAsNewFile();
    // Saves to the file in force; when that fails, offers to save elsewhere.
    void saveOpenedFile();
    QString saveFailureText(const QString& path) const;
    void placeInScrollArea(QWidget* page, QScrollArea* scrollArea);
    void showLanguageMenuPanel(int y);
    void hideLanguageMenuPanel();

    Ui::MainDialog* ui;
    SettingsDocument settingsDocument;
    // languageTable() hands out a reference to this member, so the reference is good for as long
    // as the window lives.
    LanguageTable m_languageTable;
    bool languageMenuOpen = false;
    LanguageMenu* languageMenuPanel = nullptr;
    // Validity starts as false throughout: nothing counts as valid until it has been reported so.
    bool functionValidation = false;
    bool userValidation = false;
    bool serviceValidation = false;
    bool installationValidation = false;
    bool installationSystemSettingValidation = false;
    bool installationAutoValidation = false;
    bool installationCoolValidation = false;
    bool installationDWHValidation = false;
    bool installationHeatValidation = false;

    // The page pointers start as null, so code that may run before a page is made has to check its
    // pointer.
    DipSwitchSettingStatus* dipSwitchSettingStatus = nullptr;
    SettingFunction* settingFunction = nullptr;
    SettingUser* settingUser = nullptr;
    InstallationSystemSetting* installationSystemSetting = nullptr;
    InstallationCool* installationCool = nullptr;
    InstallationHeat* installationHeat = nullptr;
    InstallationaAuto* installationAuto = nullptr;
    InstallationDWH* installationDWH = nullptr;
};

// TempValue::select, LanguageMenu and LetterItem use this pointer without a null check, so it must
// point to a live window before any of them is used.
extern MainDialog* g_mainDialog;
