/*
 * Edits the function settings: silent mode and its start and end times, the button locks and the
 * defrost mode. On show, the document's values are loaded into the widgets, first the choices and
 * then the silent times, and the result is checked. From then on each user choice is written
 * straight to the document by its slot, which also refreshes dependent widgets where needed and
 * ends with validationCheck. Times are shown on a 24-hour clock but stored as a 12-hour value with
 * AM or PM, so loadSilentTime and saveSilentHour must stay exact inverses of each other.
 */
#include "pages/settings/SettingFunction.h"
#include "ui_SettingFunction.h"

#include "pagekit/ComboValue.h"
#include "model/LanguageTable.h"
#include "pagekit/ComboHelpers.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageHost.h"
#include "pagekit/PageServices.h"
#include "pagekit/Validity.h"
#include "pagekit/PageBehaviour.h"
#include "pagekit/StoredWords.h"
#include "pages/settings/SettingsLog.h"

#include <QShowEvent>

#include <limits>

namespace {

using StoredWords::clear;
using StoredWords::set;
// Base paths only: loading and saving append ".hour", ".min" and ".ampm" to them.
const QString startTime = QStringLiteral("SettingInfo.func.silentTimer.start");
const QString endTime = QStringLiteral("SettingInfo.func.silentTimer.end");

// A count of 24 gives "00" to "23". The items come from the same formatter that loadSilentTime
// uses, so a loaded value can match an item's text exactly.
QStringList twoDigitList(int count)
{
    QStringList items;
    for (int n = 0; n < count; ++n)
        items << SettingFunction::convertTimeValueByJson(n);
    return items;
}

// The lock radio of a single lock is checked for anything but "CLR".
void loadSingleLock(const QString& lock, QRadioButton* none, QRadioButton* use)
{
    if (lock == clear)
        none->setChecked(true);
    else
        use->setChecked(true);
}

} // namespace

SettingFunction::SettingFunction(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SettingFunction)
{
    // Has to come before initUi, which fills the combo boxes created here.
    ui->setupUi(this);
    initUi();
}

SettingFunction::~SettingFunction()
{
    delete ui;
}

// Pads to two digits with a leading zero: 7 becomes "07" and 15 stays "15". Two is a minimum
// width, so a longer number is not cut.
QString SettingFunction::convertTimeValueByJson(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

void SettingFunction::initUi()
{
    const QStringList hours = twoDigitList(24);
    const QStringList minutes = twoDigitList(60);
    ComboHelpers::replaceComboBoxItems(ui->comboSilentStartHour, hours, -1);
    ComboHelpers::replaceComboBoxItems(ui->comboSilentEndHour, hours, -1);
    ComboHelpers::replaceComboBoxItems(ui->comboSilentStartMin, minutes, -1);
    ComboHelpers::replaceComboBoxItems(ui->comboSilentEndMin, minutes, -1);
    // These texts serve until changeLanguageInCombobox replaces them with those of the language
    // table.
    ComboHelpers::replaceComboBoxItems(ui->comboDefrostMode,
                                     {tr("STEP0"), tr("STEP1"), tr("STEP2"), tr("STEP3")}, -1);
}

// The order matters: validationCheck reads the radios that loadJsonData sets. The silent times can
// follow the check because no combo box takes part in it.
void SettingFunction::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    loadJsonData();
    host().setStepButtonFocus(Step::Setting);
    validationCheck();
    setloadJsonValue();
}

// Moves the stored words into the radios, and shows or hides the groups that depend on the unit's
// abilities. Radios are set with setChecked, which does not emit clicked, so loading them does not
// run the slots that write to the document.
void SettingFunction::loadJsonData()
{
    const QString silentSet = StoredWords::word(QStringLiteral("SettingInfo.func.silentTimer.set"));
    const QString buttonLock = StoredWords::word(QStringLiteral("SettingInfo.func.lock.buttonLock"));
    const QString hotWaterLock = StoredWords::word(QStringLiteral("SettingInfo.func.lock.hotwaterOnOfflock"));
    const QString modeLock = StoredWords::word(QStringLiteral("SettingInfo.func.lock.modelock"));
    const QString onOffLock = StoredWords::word(QStringLiteral("SettingInfo.func.lock.onoffLock"));
    const QString silentDisable = StoredWords::word(QStringLiteral("IduFuncList.isSilentDisable"));
    const QString silentPriority = StoredWords::word(QStringLiteral("IduFuncList.isSilentPriority"));
    const QString oduFunction = StoredWords::exact(QStringLiteral("SettingInfo.installation.OduFunctionMS"));
    const QString priorityOwner = StoredWords::word(QStringLiteral("SettingInfo.installation.silentModePriority"));

    // Silent mode is offered outright when isSilentDisable is clear. Otherwise all three other
    // conditions must hold: with the priority flag set and the owner "RMCSETTING", a role of
    // "Master" still passes because it is upper-cased first, while "SLAVE" does not.
    const bool silentOffered = silentDisable == clear
        || (silentPriority == set && oduFunction.toUpper() == QLatin1String("MASTER")
            && priorityOwner == QLatin1String("RMCSETTING"));
    ui->groupBoxSilentMode->setEnabled(silentOffered);
    ui->groupBoxSilentMode->setVisible(silentOffered);

    // A word that is neither clear nor set is not taken for either choice; the pair is handed to
    // uncheckPair instead.
    if (silentSet == clear)
        ui->radioSlientModeNotuse->setChecked(true);
    else if (silentSet == set)
        ui->radioSlientModeUse->setChecked(true);
    else
        PageBehaviour::uncheckPair(ui->radioSlientModeNotuse, ui->radioSlientModeUse);

    // This affects visibility only. The radios inside are still loaded below and still count in
    // validationCheck when the group is hidden.
    ui->groupBoxDHWOnOff->setVisible(StoredWords::word(QStringLiteral("IduFuncList.is_hotwater")) == set);

    // The single locks matter only while the lock on all buttons is clear. Any other word, not
    // just the set one, counts as all locked.
    if (buttonLock == clear) {
        allButtonLock(false);
        loadSingleLock(onOffLock, ui->radioOnOffButtonNone, ui->radioOnOffButtonUse);
        loadSingleLock(modeLock, ui->radioOperationModeButtonNone, ui->radioOperationModeButtonUse);
        loadSingleLock(hotWaterLock, ui->radioDhwOnOffNone, ui->radioDhwOnOffUse);
    } else {
        allButtonLock(true);
    }

    const QString defrostOffered = StoredWords::word(QStringLiteral("IduFuncList.isDefrostMode"));
    const QString defrostMode = StoredWords::exact(QStringLiteral("SettingInfo.func.installDefrostMode"));
    // The defrost step is loaded only when its group is shown, which takes both the unit's ability
    // and the master role.
    if (defrostOffered == set && oduFunction == QLatin1String("MASTER")) {
        ui->groupBoxOdeFunction->setEnabled(true);
        ui->groupBoxOdeFunction->setVisible(true);
        ComboHelpers::setCurrentKeyInComboBox(ui->comboDefrostMode, defrostMode);
    } else {
        ui->groupBoxOdeFunction->setEnabled(false);
        ui->groupBoxOdeFunction->setVisible(false);
    }

    // Must follow the silent mode radios set above, because it reads the radio and not the
    // document.
    enableSilentMode();
}

void SettingFunction::setloadJsonValue()
{
    loadSilentTime(startTime, ui->comboSilentStartHour, ui->comboSilentStartMin, false);
    loadSilentTime(endTime, ui->comboSilentEndHour, ui->comboSilentEndMin, true);
}

// The document holds 12-hour times: "PM" adds 12 to the hour, and 12 PM is midnight.
void SettingFunction::loadSilentTime(const QString& timeKey, QComboBox* hourBox, QComboBox* minuteBox,
                                     bool minuteFirst)
{
    const QString ampm = StoredWords::exact(timeKey + QStringLiteral(".ampm"));
    // toInt gives 0 for a value that is missing or not a number, so such an hour shows as "00", or
    // as "12" when the half of the day is PM.
    int hour = parseJsonData(timeKey + QStringLiteral(".hour")).toInt();
    const int minute = parseJsonData(timeKey + QStringLiteral(".min")).toInt();
    if (ampm.toUpper() == QLatin1String("PM")) {
        // A damaged hour near the int limit shows no time rather than overflowing.
        hour = hour > std::numeric_limits<int>::max() - 12 ? -1 : hour + 12;
        // For example, 3 PM becomes 15 and 11 PM becomes 23, while 12 PM reaches 24 and wraps to
        // 0. An AM hour is taken as it stands, so 12 AM is noon here and shows as "12".
        if (hour == 24)
            hour = 0;
    }
    // A negative value, including the -1 set above, gives an empty text instead of something like
    // "-1". A value that is too large, such as 75, is still formatted but equals no item in the
    // lists.
    const auto itemText = [](int value) { return value < 0 ? QString() : convertTimeValueByJson(value); };
    if (minuteFirst) {
        ComboHelpers::setCurrentKeyInComboBox(minuteBox, itemText(minute));
        ComboHelpers::setCurrentKeyInComboBox(hourBox, itemText(hour));
    } else {
        ComboHelpers::setCurrentKeyInComboBox(hourBox, itemText(hour));
        ComboHelpers::setCurrentKeyInComboBox(minuteBox, itemText(minute));
    }
}

// Makes the time boxes and their captions follow the Use radio. With neither radio checked they
// are disabled, just as when silent mode is off.
void SettingFunction::enableSilentMode()
{
    const bool silentOn = ui->radioSlientModeUse->isChecked();
    ui->comboSilentEndHour->setEnabled(silentOn);
    ui->comboSilentEndMin->setEnabled(silentOn);
    ui->comboSilentStartHour->setEnabled(silentOn);
    ui->comboSilentStartMin->setEnabled(silentOn);
    PageBehaviour::applyStyleSheet(ui->labelStratTime, setOpacity(silentOn));
    PageBehaviour::applyStyleSheet(ui->labelEndTime, setOpacity(silentOn));
    ui->groupBoxSilentModeSub->setEnabled(silentOn);
}

// Shows the lock on all buttons and disables the single locks while it is on. It changes widgets
// only, so the stored single locks keep their values in the document.
void SettingFunction::allButtonLock(bool locked)
{
    // Because setChecked does not emit clicked, the two slots that call this method are not run
    // again from here.
    if (locked)
        ui->radioAllButtonUse->setChecked(true);
    else
        ui->radioAllButtonNone->setChecked(true);
    ui->groupBoxOnOffLock->setEnabled(!locked);
    ui->groupBoxModeLock->setEnabled(!locked);
    ui->groupBoxDHWOnOff->setEnabled(!locked);
    const QString radioStyle = setRadioTextOpacity(!locked);
    for (QRadioButton* radio : {ui->radioOnOffButtonNone, ui->radioOnOffButtonUse, ui->radioOperationModeButtonNone,
                                ui->radioOperationModeButtonUse, ui->radioDhwOnOffNone, ui->radioDhwOnOffUse})
        PageBehaviour::applyStyleSheet(radio, radioStyle);
    const QString captionStyle = setOpacity(!locked);
    for (QLabel* caption : {ui->labelOnOff, ui->labelOperationMode, ui->labelDHW})
        PageBehaviour::applyStyleSheet(caption, captionStyle);
}

// Covers the five radio pairs, including those in hidden or disabled groups; the time and defrost
// boxes have no part in it. The outcome is reported either way, so a tab that was valid can become
// invalid again.
void SettingFunction::validationCheck()
{
    const bool valid = Validity::checkValidationRadio(ui->radioSlientModeNotuse, ui->radioSlientModeUse)
        && Validity::checkValidationRadio(ui->radioAllButtonNone, ui->radioAllButtonUse)
        && Validity::checkValidationRadio(ui->radioOnOffButtonNone, ui->radioOnOffButtonUse)
        && Validity::checkValidationRadio(ui->radioOperationModeButtonNone, ui->radioOperationModeButtonUse)
        && Validity::checkValidationRadio(ui->radioDhwOnOffNone, ui->radioDhwOnOffUse);
    qCDebug(lcSettings) << (valid ? "function tab valid" : "function tab invalid");
    host().setSettingTabValidation(valid, SettingTab::Function);
}

void SettingFunction::changeLanguage()
{
    ui->labelSilentMode->setText(language().text("SilentMode"));
    ui->labelStratTime->setText(language().text("SilentModeStartTime"));
    ui->labelEndTime->setText(language().text("SilentModeEndTime"));
    ui->labelLock->setText(language().text("LockTitle"));
    ui->labelAll->setText(language().text("AllButtonLock"));
    ui->labelOnOff->setText(language().text("OnOffButtonLock"));
    ui->labelOperationMode->setText(language().text("OperationModeButtonLock"));
    ui->labelDHW->setText(language().text("DHWOnOffButtonLock"));
    ui->labelODEFunction->setText(language().text("ODEFunction"));
    ui->labelDSR->setText(language().text("DefrostSnowRemove"));
    ui->radioSlientModeNotuse->setText(language().text("Off"));
    ui->radioSlientModeUse->setText(language().text("On"));
    for (QRadioButton* release : {ui->radioAllButtonNone, ui->radioOnOffButtonNone, ui->radioOperationModeButtonNone,
                                  ui->radioDhwOnOffNone})
        release->setText(language().text("Release"));
    for (QRadioButton* lock : {ui->radioAllButtonUse, ui->radioOnOffButtonUse, ui->radioOperationModeButtonUse,
                               ui->radioDhwOnOffUse})
        lock->setText(language().text("Lock"));
    changeLanguageInCombobox();
}

// Kept apart from the plain captions because the items of a filled box are given new texts, rather
// than the box being filled again.
void SettingFunction::changeLanguageInCombobox()
{
    ComboHelpers::retextComboBoxItems(ui->comboDefrostMode, language().texts(StoredWords::fourSteps()));
}

// All writes of this page pass through here, so this is the one place to change how they reach the
// document.
void SettingFunction::saveJsonData(QString keyPath, QJsonValue value)
{
    PageBehaviour::writeToDocument(keyPath, value);
}

QJsonValue SettingFunction::parseJsonData(QString keyPath)
{
    return PageBehaviour::read(keyPath);
}

QString SettingFunction::setOpacity(bool enabled)
{
    return PageBehaviour::opacityStyle(enabled);
}

QString SettingFunction::setRadioTextOpacity(bool enabled)
{
    return PageBehaviour::radioTextOpacityStyle(enabled);
}

void SettingFunction::on_radioSlientModeNotuse_clicked()
{
    saveJsonData(QStringLiteral("SettingInfo.func.silentTimer.set"), clear);
    // By the time clicked arrives the radio has already changed, so enableSilentMode reads the new
    // choice. The stored start and end times are not touched by switching silent mode off.
    enableSilentMode();
    validationCheck();
}

void SettingFunction::on_radioSlientModeUse_clicked()
{
    saveJsonData(QStringLiteral("SettingInfo.func.silentTimer.set"), set);
    enableSilentMode();
    validationCheck();
}

void SettingFunction::on_radioAllButtonNone_clicked()
{
    saveJsonData(QStringLiteral("SettingInfo.func.lock.buttonLock"), clear);
    // The radios exclude each other, so Use is already unchecked here and the call releases the
    // single locks.
    allButtonLock(ui->radioAllButtonUse->isChecked());
    validationCheck();
}

void SettingFunction::on_radioAllButtonUse_clicked()
{
    saveJsonData(QStringLiteral("SettingInfo.func.lock.buttonLock"), set);
    allButtonLock(ui->radioAllButtonUse->isChecked());
    validationCheck();
}

// The slots for single locks write only their own key. They need no refresh of other widgets,
// since nothing on the page depends on a single lock.
void SettingFunction::on_radioOnOffButtonNone_clicked()
{
    saveJsonData(QStringLiteral("SettingInfo.func.lock.onoffLock"), clear);
    validationCheck();
}

void SettingFunction::on_radioOnOffButtonUse_clicked()
{
    qCDebug(lcSettings) << "on/off button lock chosen";
    saveJsonData(QStringLiteral("SettingInfo.func.lock.onoffLock"), set);
    validationCheck();
}

void SettingFunction::on_radioOperationModeButtonNone_clicked()
{
    // The lower-case l in "modelock" is the spelling loadJsonData reads, as it is in
    // "hotwaterOnOfflock". A tidier spelling here alone would store the choice where loading does
    // not look.
    saveJsonData(QStringLiteral("SettingInfo.func.lock.modelock"), clear);
    validationCheck();
}

void SettingFunction::on_radioOperationModeButtonUse_clicked()
{
    saveJsonData(QStringLiteral("SettingInfo.func.lock.modelock"), set);
    validationCheck();
}

void SettingFunction::on_radioDhwOnOffNone_clicked()
{
    saveJsonData(QStringLiteral("SettingInfo.func.lock.hotwaterOnOfflock"), clear);
    validationCheck();
}

void SettingFunction::on_radioDhwOnOffUse_clicked()
{
    saveJsonData(QStringLiteral("SettingInfo.func.lock.hotwaterOnOfflock"), set);
    validationCheck();
}

// Hours after noon are stored as "PM" with 12 taken off; the hour is written before its half of the day.
void SettingFunction::saveSilentHour(QComboBox* hourBox, const QString& timeKey)
{
    const std::optional<int> hourOfDay = ComboValue::number(hourBox, 0);
    // Without a number in the box nothing is written and the stored time stays, but the tab is
    // still checked.
    if (hourOfDay) {
        // The test is above 12, not from 12 on: 15 is stored as 3 PM and 23 as 11 PM, but 12 as 12
        // AM and 0 as 0 AM. loadSilentTime turns each of these back into the same hour. Using >=
        // would store noon as 0 PM, which breaks the rule that PM hours run from 1.
        const bool afternoon = *hourOfDay > 12;
        saveJsonData(timeKey + QStringLiteral(".hour"), afternoon ? *hourOfDay - 12 : *hourOfDay);
        saveJsonData(timeKey + QStringLiteral(".ampm"), afternoon ? QStringLiteral("PM") : QStringLiteral("AM"));
    }
    validationCheck();
}

void SettingFunction::saveSilentMinute(QComboBox* minuteBox, const QString& timeKey)
{
    // The condition tests whether there is a number, not its value, so minute 0 is saved like the
    // others.
    if (const std::optional<int> minute = ComboValue::number(minuteBox, 0))
        saveJsonData(timeKey + QStringLiteral(".min"), *minute);
    validationCheck();
}

// The text argument is ignored and the box is read instead. Unlike clicked, currentTextChanged is
// also emitted when code changes the selection, unless signals are blocked.
void SettingFunction::on_comboSilentStartHour_currentTextChanged(QString)
{
    saveSilentHour(ui->comboSilentStartHour, startTime);
}

void SettingFunction::on_comboSilentStartMin_currentTextChanged(QString)
{
    saveSilentMinute(ui->comboSilentStartMin, startTime);
}

void SettingFunction::on_comboSilentEndHour_currentTextChanged(QString)
{
    saveSilentHour(ui->comboSilentEndHour, endTime);
}

void SettingFunction::on_comboSilentEndMin_currentTextChanged(QString)
{
    saveSilentMinute(ui->comboSilentEndMin, endTime);
}

void SettingFunction::on_comboDefrostMode_currentTextChanged(QString)
{
    // The value stored is the key found for the selected item, not the displayed text that the
    // slot receives. Without a key the stored mode is left alone.
    if (const std::optional<QString> key = ComboValue::languageKey(ui->comboDefrostMode))
        saveJsonData(QStringLiteral("SettingInfo.func.installDefrostMode"), *key);
    validationCheck();
}
