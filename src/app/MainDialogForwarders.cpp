// The window's members that only pass a call on: to the settings document, the language table, the page
// kit's helpers, or the window's own section validity. Pages reach that work through pagekit/PageServices.h
// and the page kit itself; the window and the tests call these.
#include "app/MainDialog.h"

#include "model/AppFiles.h"
#include "pagekit/ComboHelpers.h"
#include "pagekit/Validity.h"

// The caller gets a document of its own: editing it leaves settingsDocument as it was until it is
// handed back through setJsonDocument.
QJsonDocument MainDialog::jsonDocument() const
{
    return settingsDocument.document();
}

void MainDialog::setJsonDocument(const QJsonDocument& document)
{
    settingsDocument.setDocument(document);
}

QString MainDialog::currentFilePath() const
{
    return settingsDocument.filePath();
}

// Takes one value and its place, so a caller that changes a single setting need not fetch the
// document, edit it and hand the whole back.
void MainDialog::saveJsonData(QString keyPath, QJsonValue value)
{
    settingsDocument.setValue(keyPath, value);
}

// The result is load's own. Nothing is shown to the user here, so the caller has to act on false.
bool MainDialog::loadJsonData(QString path)
{
    return settingsDocument.load(path);
}

// The section setters keep no state. Each goes through the virtual
// setInstallationSectionValidation, so the work that follows a change of validity is written once,
// whichever way a page reports it.
void MainDialog::setInstallationSystemSettingValidation(bool valid)
{
    setInstallationSectionValidation(InstallationSection::SystemSetting, valid);
}

void MainDialog::setInstallationCoolValidation(bool valid)
{
    setInstallationSectionValidation(InstallationSection::Cool, valid);
}

void MainDialog::setInstallationHeatValidation(bool valid)
{
    setInstallationSectionValidation(InstallationSection::Heat, valid);
}

void MainDialog::setInstallationAutoValidation(bool valid)
{
    setInstallationSectionValidation(InstallationSection::Auto, valid);
}

// The one setter whose enum value is spelled differently: DWH in the name, DomesticHotWater in the
// enum.
void MainDialog::setInstallationDWHValidation(bool valid)
{
    setInstallationSectionValidation(InstallationSection::DomesticHotWater, valid);
}

// The three checks use no member of the window, so a test can call them with bare widgets.
bool MainDialog::checkValidationComboBox(QComboBox* comboBox)
{
    return Validity::checkValidationComboBox(comboBox);
}

bool MainDialog::checkValidationLineEdit(QLineEdit* lineEdit)
{
    return Validity::checkValidationLineEdit(lineEdit);
}

bool MainDialog::checkValidationRadio(QRadioButton* first, QRadioButton* second, QRadioButton* third)
{
    return Validity::checkValidationRadio(first, second, third);
}

// The table, both conversions and the unit all belong to the same settingsDocument, so a second
// instance of it would not share them.
void MainDialog::initCFTable()
{
    settingsDocument.initCFTable();
}

int MainDialog::celsiusToFahrenheit(int celsius) const
{
    return settingsDocument.celsiusToFahrenheit(celsius);
}

int MainDialog::fahrenheitToCelsius(int fahrenheit) const
{
    return settingsDocument.fahrenheitToCelsius(fahrenheit);
}

QString MainDialog::tempConversion() const
{
    return settingsDocument.tempConversion();
}

// Boxes that already show temperatures are not refilled by this method; TempValue::select, for
// one, asks for the unit anew at each call.
void MainDialog::setTempConversion(QString unit)
{
    settingsDocument.setTempConversion(unit);
}

bool MainDialog::isFahrenheit() const
{
    return settingsDocument.isFahrenheit();
}

void MainDialog::setRangeValueInComboBox(QComboBox* combo, int lower, int upper, int unitType, int step)
{
    ComboHelpers::setRangeValueInComboBox(combo, lower, upper, unitType, step);
}

void MainDialog::setCurrentValueInComboBox(QComboBox* combo, int value, int unitType)
{
    ComboHelpers::setCurrentValueInComboBox(combo, value, unitType);
}

void MainDialog::setCurrentKeyInComboBox(QComboBox* combo, QString key)
{
    ComboHelpers::setCurrentKeyInComboBox(combo, key);
}

void MainDialog::setComboBoxItems(QComboBox* combo, QStringList items, int index)
{
    ComboHelpers::setComboBoxItems(combo, items, index);
}

void MainDialog::replaceComboBoxItems(QComboBox* combo, QStringList items, int index)
{
    ComboHelpers::replaceComboBoxItems(combo, items, index);
}

int MainDialog::temperatureTextToInt(QString text)
{
    return ComboHelpers::temperatureTextToInt(text);
}

int MainDialog::kelvinTextToInt(QString text)
{
    return ComboHelpers::kelvinTextToInt(text);
}

QString MainDialog::languageValue(QString key) const
{
    return m_languageTable.languageValue(key);
}

// With no text for the key "title", the result is "title" itself. A text that is present but empty
// counts as missing too.
QString MainDialog::languageValueOrKey(QString key) const
{
    return m_languageTable.languageValueOrKey(key);
}

QString MainDialog::languageKeyOrText(QString text) const
{
    return m_languageTable.languageKeyOrText(text);
}

// Searches backwards, from a shown text to its key, by walking through the current language's
// texts. It gives an empty string when no text matches, where languageKeyOrText gives the text
// back.
QString MainDialog::languageKey(QString text) const
{
    return m_languageTable.languageKey(text);
}

QVariantMap MainDialog::languageData() const
{
    return m_languageTable.languageData();
}

QJsonDocument MainDialog::languageDocument() const
{
    return m_languageTable.languageDocument();
}

// Swaps the texts in the table and no more: a widget keeps what it shows until it asks for its
// text again.
void MainDialog::setLanguageData(QJsonDocument document)
{
    m_languageTable.setLanguageData(document);
}

// Gives access to what has no forwarder here, such as languageFilePath, which LanguageMenu needs.
// Changes made through the reference act on the window's own table.
LanguageTable& MainDialog::languageTable()
{
    return m_languageTable;
}

void MainDialog::setUserLanguageData(QJsonDocument document)
{
    m_languageTable.setUserLanguageData(document);
}

// Goes into the edited texts, not the current language, so languageValue still gives the old text
// for this key.
void MainDialog::setUserLanguageValue(QString key, QString text)
{
    m_languageTable.setUserLanguageValue(key, text);
}

QVariantMap MainDialog::userLanguageMap() const
{
    return m_languageTable.userLanguageMap();
}

void MainDialog::clearUserLanguage()
{
    m_languageTable.clearUserLanguage();
}

QString MainDialog::desktopPath()
{
    return AppFiles::desktopFolder();
}

QString MainDialog::defaultLoadPath()
{
    return QString();
}

// More than a lookup: the folder is made on the desktop when it is missing. It takes its name from
// the application name set in main(), and unlike desktopPath() the result has no "/" at its end.
QString MainDialog::defaultSavePath()
{
    return AppFiles::defaultSaveFolder();
}

void MainDialog::loadDefaultLanguageJsonFile()
{
    m_languageTable.loadLanguageFile(QStringLiteral("/language/English.json"));
}
