/*
 * Edits the user preferences: temperature unit, backlight, date, summer time and theme. Each show
 * event loads the stored values into the controls and validates them, and from then on the
 * controls' slots save each choice under its key and validate again. Combo boxes fire their slots
 * on selections made in code as well, so the order of reading, selecting and refilling matters
 * throughout. Every day box depends on its month box and is rebuilt when the month changes. The
 * flag pageShown holds back saving until the first show.
 */
#include "pages/settings/SettingUser.h"
#include "ui_SettingUser.h"

#include "pagekit/ComboValue.h"
#include "model/LanguageTable.h"
#include "model/SettingsDocument.h"
#include "pagekit/ComboHelpers.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageHost.h"
#include "pagekit/PageServices.h"
#include "pagekit/Validity.h"
#include "pagekit/PageBehaviour.h"
#include "pagekit/StoredWords.h"

#include <QShowEvent>
#include <QSignalBlocker>

namespace {

// Stored for a date part while its box stands on the placeholder. It lies outside every list, so
// it cannot be mistaken for a year, month or day.
const int notChosen = -9999;
const QString brightnessKey = QStringLiteral("SettingInfo.user.backlightControl.brightness");
const QString screenSaverKey = QStringLiteral("SettingInfo.user.backlightControl.dimmTimeSet");
const QString unitKey = QStringLiteral("SettingInfo.user.tempUnit.tempConversion");
const QString summerEnableKey = QStringLiteral("SettingInfo.user.summerTime.enable");
const QString themeKey = QStringLiteral("SettingInfo.user.themeSet");
const QString yearKey = QStringLiteral("SettingInfo.user.DateInfo.year");
const QString monthKey = QStringLiteral("SettingInfo.user.DateInfo.month");
const QString dayKey = QStringLiteral("SettingInfo.user.DateInfo.mday");
// Prefixes, not complete keys: ".mon" or ".day" is appended before reading or writing.
const QString summerStart = QStringLiteral("SettingInfo.user.summerTime.start");
const QString summerEnd = QStringLiteral("SettingInfo.user.summerTime.end");

// The number has to come first in each item, since selecting and saving go by the leading digits
// and ignore the suffix.
QStringList screenSaverItems(const QString& suffix)
{
    return {QStringLiteral("15") + suffix, QStringLiteral("30") + suffix, QStringLiteral("60") + suffix};
}

// "30s" gives "30"; a text that does not start with a digit gives an empty string.
QString leadingDigits(const QString& text)
{
    int length = 0;
    while (length < text.length() && text.at(length).isDigit())
        ++length;
    return text.left(length);
}

// The number of the current item, whatever unit text follows it (the unit text may be empty or
// differ from the item's while no language is loaded).
QString currentDigits(const QComboBox* box)
{
    // With nothing selected the result is empty, which the callers take as a sign not to save.
    return box->currentIndex() < 0 ? QString() : leadingDigits(box->currentText());
}

// Selects the item that starts with exactly these digits; a value without such an item leaves the box as it was.
void selectByDigits(QComboBox* box, const QString& digits)
{
    if (digits.isEmpty())
        return;
    for (int index = 0; index < box->count(); ++index) {
        // The whole run of digits is compared, so "3" does not select "30s".
        if (leadingDigits(box->itemText(index)) == digits) {
            box->setCurrentIndex(index);
            return;
        }
    }
}

// Month 0, which is what a placeholder text converts to, falls through to 31, so a day box has a
// full list before a month is chosen.
int daysInMonth(int month)
{
    if (month == 2)
        return 28;
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return 30;
    return 31;
}

// The placeholder goes first because the date code treats index 0 as "not chosen". With "4"
// selected in the month box the numbers run from 1 to 30.
QStringList dayList(const QComboBox* month)
{
    return QStringList(language().text(QStringLiteral("UserDay")))
        + ComboHelpers::numberedItems(1, daysInMonth(month->currentText().toInt()));
}

} // namespace

SettingUser::SettingUser(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SettingUser)
{
    ui->setupUi(this);
    // Has to be false before initUi fills the boxes: a slot that runs during filling then reaches
    // saveJsonData without overwriting stored settings.
    pageShown = false;
    initUi();
}

SettingUser::~SettingUser()
{
    delete ui;
}

// The texts set here are provisional; changeLanguageInCombobox later replaces the placeholders and
// the seconds suffix. Day boxes start with just the placeholder, as their numbers depend on the
// month.
void SettingUser::initUi()
{
    ComboHelpers::replaceComboBoxItems(ui->comboBrightness, ComboHelpers::numberedItems(0, 30, QStringLiteral("%"), 10), -1);
    ComboHelpers::replaceComboBoxItems(ui->comboScreenSaverTimer, screenSaverItems(QStringLiteral("s")), -1);
    ComboHelpers::replaceComboBoxItems(ui->comboDateYear, QStringList(tr("Year")) + ComboHelpers::numberedItems(2015, 2037), -1);
    for (QComboBox* month : {ui->comboDateMonth, ui->comboEndMonth, ui->comboStartMonth})
        ComboHelpers::replaceComboBoxItems(month, QStringList(tr("Month")) + ComboHelpers::numberedItems(1, 12), -1);
    for (QComboBox* day : {ui->comboDateDay, ui->comboEndDay, ui->comboStartDay})
        ComboHelpers::replaceComboBoxItems(day, QStringList(tr("UserDay")), -1);
}

void SettingUser::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Set before loading, so selections made by the load already pass through the slots and are
    // written. Nothing here sets it back to false.
    pageShown = true;
    loadJsonData();
    setLoadJsonValue();
    // Runs last to judge the final selection, including placeholders that were set with signals
    // blocked.
    validationCheck();
}

void SettingUser::loadJsonData()
{
    const QString unit = StoredWords::word(unitKey);
    const QString brightness = StoredWords::exact(brightnessKey);
    const QString screenSaver = StoredWords::exact(screenSaverKey);
    const QString summerTime = StoredWords::word(summerEnableKey);
    const QString theme = StoredWords::word(themeKey);

    // setChecked does not emit clicked, so loading a radio button saves nothing. A word that
    // matches neither choice leaves the pair as it was.
    if (unit == QLatin1String("CENTIGRADE"))
        ui->radioCelicious->setChecked(true);
    else if (unit == QLatin1String("FAHRENHEIT"))
        ui->radioFahreheit->setChecked(true);

    // "BRIGHTNESS20" is cut to "20". The copy is needed because remove edits the string in place.
    if (!brightness.isEmpty())
        selectByDigits(ui->comboBrightness, QString(brightness).remove(QStringLiteral("BRIGHTNESS")));
    // "BACKLIGHT30S" becomes "30S", then "30", which selects the item "30s". This undoes the text
    // built in on_comboScreenSaverTimer_currentTextChanged.
    if (!screenSaver.isEmpty())
        selectByDigits(ui->comboScreenSaverTimer,
                       QString(screenSaver).remove(QStringLiteral("BACKLIGHT")).remove(QLatin1Char('S')));

    if (summerTime == QLatin1String("CLR"))
        ui->radioSummerTimeNotuse->setChecked(true);
    else if (summerTime == QLatin1String("SET"))
        ui->radioSummerTimeUse->setChecked(true);

    // The theme slots store lower-case words, so these comparisons rely on StoredWords::word
    // returning upper case.
    if (theme == QLatin1String("WHITE"))
        ui->radioWhite->setChecked(true);
    else if (theme == QLatin1String("BLACK"))
        ui->radioBlack->setChecked(true);

    // Reads the radio buttons, so it has to come after they are set.
    enableSummerTime();
}

void SettingUser::setLoadJsonValue()
{
    // All parts are read before any box changes: selecting the month runs its slot, which can
    // overwrite the stored day. A missing value reads as 0, which is no item, so selectDatePart
    // shows the placeholder.
    const int day = parseJsonData(dayKey).toInt();
    const int month = parseJsonData(monthKey).toInt();
    const int year = parseJsonData(yearKey).toInt();
    selectDatePart(ui->comboDateYear, year);
    selectDatePart(ui->comboDateMonth, month);
    // The month slot does this too, but it does not run when the index stays the same or
    // selectDatePart blocks signals.
    ui->comboDateDay->setEnabled(ui->comboDateMonth->currentIndex() != 0);
    // Comes after the month, whose slot rebuilds the list of days.
    selectDatePart(ui->comboDateDay, day);

    // Read up front for the same reason: a summer month slot can reset the stored day of its date.
    const int endDay = parseJsonData(summerEnd + QStringLiteral(".day")).toInt();
    const int endMonth = parseJsonData(summerEnd + QStringLiteral(".mon")).toInt();
    const int startDay = parseJsonData(summerStart + QStringLiteral(".day")).toInt();
    const int startMonth = parseJsonData(summerStart + QStringLiteral(".mon")).toInt();
    ComboHelpers::setCurrentKeyInComboBox(ui->comboStartMonth, QString::number(startMonth));
    // Called directly so that the days fit the month even if selecting it ran no slot. The day can
    // only be looked up once its list is in place.
    calcDay(ui->comboStartMonth, ui->comboStartDay);
    ComboHelpers::setCurrentKeyInComboBox(ui->comboStartDay, QString::number(startDay));
    ComboHelpers::setCurrentKeyInComboBox(ui->comboEndMonth, QString::number(endMonth));
    calcDay(ui->comboEndMonth, ui->comboEndDay);
    ComboHelpers::setCurrentKeyInComboBox(ui->comboEndDay, QString::number(endDay));
}

// A stored date part that is no item shows the placeholder without writing: the tab then asks for a choice
// instead of storing a value made from an empty box.
void SettingUser::selectDatePart(QComboBox* box, int stored)
{
    // Signals stay on here, because the slot would only write the same notChosen back.
    if (stored == notChosen) {
        box->setCurrentIndex(0);
        return;
    }
    // A stored month of 13, for example, is not found and gives -1, which leads to the blocked
    // path below.
    const int index = box->findText(QString::number(stored), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        box->setCurrentIndex(index);
        return;
    }
    // Without the blocker the slot would replace the stored value with notChosen. It lasts until
    // the function returns.
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(0);
}

QJsonValue SettingUser::parseJsonData(QString keyPath)
{
    return PageBehaviour::read(keyPath);
}

void SettingUser::saveJsonData(QString keyPath, QJsonValue value)
{
    if (!pageShown)
        return;
    PageBehaviour::writeUnguarded(keyPath, value);
}

QString SettingUser::setOpacity(bool enabled)
{
    return PageBehaviour::opacityStyle(enabled);
}

// With neither radio button checked the period counts as off. The boxes are only disabled; their
// selections stay.
void SettingUser::enableSummerTime()
{
    const bool on = ui->radioSummerTimeUse->isChecked();
    PageBehaviour::applyStyleSheet(ui->labelStartDay, setOpacity(on));
    PageBehaviour::applyStyleSheet(ui->labelEndDay, setOpacity(on));
    for (QComboBox* box : {ui->comboStartMonth, ui->comboStartDay, ui->comboEndMonth, ui->comboEndDay})
        box->setEnabled(on);
}

// Builds new items from the month's current selection, so the month has to be set first.
// calcDayInlanguage uses the same list but only changes the texts.
void SettingUser::calcDay(QComboBox* month, QComboBox* day)
{
    ComboHelpers::replaceComboBoxItems(day, dayList(month), -1);
}

void SettingUser::calcDayInlanguage(QComboBox* month, QComboBox* day)
{
    ComboHelpers::retextComboBoxItems(day, dayList(month));
}

void SettingUser::validationCheck()
{
    bool valid = Validity::checkValidationRadio(ui->radioCelicious, ui->radioFahreheit);
    // The check stands to the left of && so that it runs even when valid is already false; the
    // other way round, the first failure would skip the later checks.
    valid = Validity::checkValidationRadio(ui->radioSummerTimeNotuse, ui->radioSummerTimeUse) && valid;
    valid = Validity::checkValidationRadio(ui->radioWhite, ui->radioBlack) && valid;
    // All seven date boxes are passed in, whether enabled or not. The brightness and screen saver
    // boxes take no part in the result.
    for (QComboBox* box : {ui->comboDateYear, ui->comboDateMonth, ui->comboEndMonth, ui->comboStartMonth,
                           ui->comboDateDay, ui->comboEndDay, ui->comboStartDay})
        valid = Validity::checkValidationComboBox(box) && valid;
    host().setSettingTabValidation(valid, SettingTab::User);
}

void SettingUser::changeLanguage()
{
    ui->labelTempUnit->setText(language().text("TemperatureUnit"));
    ui->radioCelicious->setText(language().text("Celicious"));
    ui->radioFahreheit->setText(language().text("Fahrenheit"));
    ui->labelRemoteController->setText(language().text("BacklightControl"));
    ui->labelScreenSaverTimer->setText(language().text("ScreenSaverTimer"));
    ui->labelBrightness->setText(language().text("BRIGHTNESS"));
    ui->labelDate->setText(language().text("Date"));
    ui->labelSummerTime->setText(language().text("SummerTime"));
    ui->labelStartDay->setText(language().text("StartDay"));
    ui->labelEndDay->setText(language().text("EndDay"));
    ui->radioSummerTimeNotuse->setText(language().text("Off"));
    ui->radioSummerTimeUse->setText(language().text("On"));
    ui->labelRemoteTheme->setText(language().text("DisplayTheme"));
    ui->radioWhite->setText(language().text("White"));
    ui->radioBlack->setText(language().text("Black"));
    changeLanguageInCombobox();
}

// The brightness box is left out because its "%" suffix does not depend on the language. Months
// are done before days, since each day list is worked out from the month box.
void SettingUser::changeLanguageInCombobox()
{
    const auto refill = [](QComboBox* box, const QStringList& items) {
        ComboHelpers::retextComboBoxItems(box, items);
    };
    refill(ui->comboDateYear, QStringList(language().text(QStringLiteral("Year"))) + ComboHelpers::numberedItems(2015, 2037));
    const QStringList months = QStringList(language().text(QStringLiteral("Month"))) + ComboHelpers::numberedItems(1, 12);
    for (QComboBox* month : {ui->comboDateMonth, ui->comboStartMonth, ui->comboEndMonth})
        refill(month, months);
    calcDayInlanguage(ui->comboDateMonth, ui->comboDateDay);
    calcDayInlanguage(ui->comboStartMonth, ui->comboStartDay);
    calcDayInlanguage(ui->comboEndMonth, ui->comboEndDay);
    refill(ui->comboScreenSaverTimer, screenSaverItems(language().text(QStringLiteral("OperationSecond"))));
}

// The unit goes to two places, the stored key and the document's own conversion setting, so both
// have to be updated together.
void SettingUser::setUnit(const QString& unit)
{
    saveJsonData(unitKey, unit);
    document().setTempConversion(unit);
    validationCheck();
}

void SettingUser::on_radioCelicious_clicked()
{
    setUnit(QStringLiteral("CENTIGRADE"));
}

void SettingUser::on_radioFahreheit_clicked()
{
    setUnit(QStringLiteral("FAHRENHEIT"));
}

void SettingUser::on_radioSummerTimeNotuse_clicked()
{
    // loadJsonData compares against these same words, "CLR" and "SET", so a change here has to be
    // made there too.
    saveJsonData(summerEnableKey, QStringLiteral("CLR"));
    enableSummerTime();
    validationCheck();
}

void SettingUser::on_radioSummerTimeUse_clicked()
{
    saveJsonData(summerEnableKey, QStringLiteral("SET"));
    enableSummerTime();
    validationCheck();
}

void SettingUser::on_radioWhite_clicked()
{
    saveJsonData(themeKey, QStringLiteral("white"));
    validationCheck();
}

void SettingUser::on_radioBlack_clicked()
{
    saveJsonData(themeKey, QStringLiteral("black"));
    validationCheck();
}

void SettingUser::on_comboScreenSaverTimer_currentTextChanged(QString)
{
    const QString seconds = currentDigits(ui->comboScreenSaverTimer);
    // The item "30s" is saved as "BACKLIGHT30S". While the box is empty or has no selection,
    // nothing is written and the stored value stays.
    if (!seconds.isEmpty())
        saveJsonData(screenSaverKey, QStringLiteral("BACKLIGHT") + seconds + QStringLiteral("S"));
    validationCheck();
}

void SettingUser::on_comboBrightness_currentTextChanged(QString)
{
    // The digits come from the box and not from the signal's text, so the "%" never reaches the
    // stored value: "20%" is saved as "BRIGHTNESS20".
    const QString percent = currentDigits(ui->comboBrightness);
    if (!percent.isEmpty())
        saveJsonData(brightnessKey, QStringLiteral("BRIGHTNESS") + percent);
    validationCheck();
}

// The first item of a date box is its placeholder, whatever text the language gives it.
void SettingUser::saveDatePart(QComboBox* box, const QString& keyPath)
{
    // Picking "7" stores the number 7 and the placeholder stores -9999. If ComboValue::number
    // returns no value, nothing is written, but the tab is still validated.
    if (box->currentIndex() == 0)
        saveJsonData(keyPath, notChosen);
    else if (const std::optional<int> number = ComboValue::number(box, 0))
        saveJsonData(keyPath, *number);
    validationCheck();
}

void SettingUser::saveSummerMonth(QComboBox* month, QComboBox* day, const QString& dateKey)
{
    // Resetting the month resets the stored day with it, so no day stays stored without its month.
    if (month->currentIndex() == 0)
        saveJsonData(dateKey + QStringLiteral(".day"), notChosen);
    // The day list is rebuilt first, so the validation at the end of saveDatePart sees the days of
    // the new month.
    calcDay(month, day);
    saveDatePart(month, dateKey + QStringLiteral(".mon"));
}

void SettingUser::on_comboDateYear_currentTextChanged(QString)
{
    saveDatePart(ui->comboDateYear, yearKey);
}

void SettingUser::on_comboDateMonth_currentTextChanged(QString)
{
    // Works like saveSummerMonth but also switches the day box, which is usable only with a month
    // chosen. The summer day boxes are switched by enableSummerTime instead.
    const bool placeholder = ui->comboDateMonth->currentIndex() == 0;
    if (placeholder)
        saveJsonData(dayKey, notChosen);
    ui->comboDateDay->setEnabled(!placeholder);
    calcDay(ui->comboDateMonth, ui->comboDateDay);
    saveDatePart(ui->comboDateMonth, monthKey);
}

void SettingUser::on_comboDateDay_currentTextChanged(QString)
{
    saveDatePart(ui->comboDateDay, dayKey);
}

void SettingUser::on_comboStartMonth_currentTextChanged(QString)
{
    saveSummerMonth(ui->comboStartMonth, ui->comboStartDay, summerStart);
}

void SettingUser::on_comboStartDay_currentTextChanged(QString)
{
    // Uses the same ".day" key that saveSummerMonth resets when the start month returns to its
    // placeholder.
    saveDatePart(ui->comboStartDay, summerStart + QStringLiteral(".day"));
}

void SettingUser::on_comboEndMonth_currentTextChanged(QString)
{
    saveSummerMonth(ui->comboEndMonth, ui->comboEndDay, summerEnd);
}

void SettingUser::on_comboEndDay_currentTextChanged(QString)
{
    saveDatePart(ui->comboEndDay, summerEnd + QStringLiteral(".day"));
}
