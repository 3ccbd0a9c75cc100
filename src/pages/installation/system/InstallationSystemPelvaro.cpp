/*
 * Loads stored installation settings into radio pairs and combo boxes, and sends the user's
 * changes out as signals. Each show runs refresh(), which sets group visibility and radios first,
 * then the combo boxes, then validates. A click handler goes through validateAndWrite(), which
 * reports validity and then emits the full key path with its value. Nothing is stored from here
 * directly: the owning section receives saveJsonValue and decides whether to write. The oil
 * recovery options depend on the combination radios, so enableOilRecovery() has to run after those
 * change and before validation.
 */
#include "pages/installation/system/InstallationSystemPelvaro.h"
#include "ui_InstallationSystemPelvaro.h"

#include "pagekit/ComboValue.h"
#include "model/LanguageTable.h"
#include "pagekit/ComboHelpers.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageServices.h"
#include "pagekit/StoredWords.h"
#include "pagekit/Validity.h"
#include "pagekit/PageBehaviour.h"

#include <QRadioButton>

#include <utility>

namespace {

// The prefix ends in a dot, so keys are appended as they are: "hsSetting" becomes
// "SettingInfo.installation.hsSetting".
const QString installation = QStringLiteral("SettingInfo.installation.");
using StoredWords::clear;
using StoredWords::set;

// A stored "CLR" or "SET" checks its radio; any other word leaves the pair as it is.
void checkPair(const QString& stored, QRadioButton* notUse, QRadioButton* use)
{
    if (stored == clear)
        notUse->setChecked(true);
    else if (stored == set)
        use->setChecked(true);
}

} // namespace

InstallationSystemPelvaro::InstallationSystemPelvaro(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::InstallationSystemPelvaro)
{
    // Must come first: it creates the widgets that initUi() fills, and it connects the on_...
    // slots by object name.
    ui->setupUi(this);
    initUi();
}

InstallationSystemPelvaro::~InstallationSystemPelvaro()
{
    // This frees the struct of pointers; the widgets themselves are children of this widget and
    // are deleted by QWidget.
    delete ui;
}

void InstallationSystemPelvaro::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Reading again on each show picks up values that changed in the store while this widget was
    // hidden.
    refresh();
}

void InstallationSystemPelvaro::initUi()
{
    // The water list runs from 15 to 92 in steps of 1. The lists must be filled before
    // setLoadJsonValue() can select a stored value in them.
    ComboHelpers::setRangeValueInComboBox(ui->comboWater, 15, 92, UnitType::None, 1);
    ComboHelpers::replaceComboBoxItems(ui->comboKnightType, StoredWords::fourSteps(), -1);
}

void InstallationSystemPelvaro::refresh()
{
    // The order matters: validation reads the radios, so it runs after the stored values have been
    // put on screen.
    loadJsonData();
    setLoadJsonValue();
    validationCheck();
}

QJsonValue InstallationSystemPelvaro::parseJsonData(QString keyPath)
{
    return PageBehaviour::read(keyPath);
}

void InstallationSystemPelvaro::loadJsonData()
{
    // A pair whose feature flag is off is hidden and its stored word is not read, so its radios
    // keep their earlier state.
    const bool standby = StoredWords::flagSet(QStringLiteral("isModeStandby"));
    ui->groupBoxModeStandby->setVisible(standby);
    if (standby)
        checkPair(StoredWords::word(installation + QStringLiteral("modePriority.modeStandby")), ui->radioStandbyNotuse,
                  ui->radioStandbyUse);

    ui->groupBoxHsMode->show();
    if (StoredWords::flagSet(QStringLiteral("isHsModel")))
        checkPair(StoredWords::word(installation + QStringLiteral("hsSetting")), ui->radioHsmodeNotuse, ui->radioHsmodeUse);

    const bool combination = StoredWords::flagSet(QStringLiteral("is_200Combination"));
    ui->groupBoxCombination->setVisible(combination);
    if (combination) {
        ui->groupBoxCombinationSub->setVisible(StoredWords::flagSet(QStringLiteral("is200CombinationOp2")));
        // Unlike checkPair(), this has no neutral case: any word other than "SET", an empty one
        // included, selects the not-use radio.
        if (StoredWords::word(installation + QStringLiteral("combination200.combiValue")) == set) {
            ui->radioCombinationUse->setChecked(true);
            // "CLR" selects radioOpt1 and anything else selects radioOpt2, which mirrors the words
            // their click handlers write.
            const bool first = StoredWords::word(installation + QStringLiteral("combination200.combiOilRecover")) == clear;
            (first ? ui->radioOpt1 : ui->radioOpt2)->setChecked(true);
        } else {
            ui->radioCombinationNotuse->setChecked(true);
            for (QWidget* widget : {static_cast<QWidget*>(ui->radioOpt1), static_cast<QWidget*>(ui->radioOpt2),
                                    static_cast<QWidget*>(ui->groupBoxCombinationSub)})
                widget->setEnabled(false);
        }
    }
    // Runs after the block above because it reads radioCombinationNotuse. It also runs when the
    // combination group is hidden, and then works from the radios' present state.
    enableOilRecovery();

    ui->groupBoxTimerOfNight->setVisible(StoredWords::flagSet(QStringLiteral("isKnightModel")));
    ui->groupBoxWaterFlow->setVisible(StoredWords::flagSet(QStringLiteral("isWaterFlowRate")));

    const bool leakSensor = StoredWords::flagSet(QStringLiteral("isLeakRefrigerant"));
    ui->groupBoxRefrigerant->setVisible(leakSensor);
    if (leakSensor)
        checkPair(StoredWords::word(installation + QStringLiteral("leakRefrigerant")), ui->radioRefrigerantNotuse,
                  ui->radioRefrigerantUse);
}

void InstallationSystemPelvaro::setLoadJsonValue()
{
    // The list shows translated text, so the stored value is a language key and is matched as
    // such, not by the caption on screen.
    ComboHelpers::setCurrentKeyInComboBox(ui->comboKnightType, StoredWords::exact(installation + QStringLiteral("kNightType")));
    // toInt() gives 0 for a value that is not a number, which lies outside the 15 to 92 list.
    ComboHelpers::setCurrentValueInComboBox(
        ui->comboWater, parseJsonData(installation + QStringLiteral("waterFlowRate")).toInt(), UnitType::None);
}

void InstallationSystemPelvaro::enableOilRecovery()
{
    // Tests the not-use radio rather than the use radio, so with neither checked the options stay
    // enabled.
    const bool enabled = !ui->radioCombinationNotuse->isChecked();
    PageBehaviour::applyStyleSheet(ui->labelOilrecovery, PageBehaviour::opacityStyle(enabled));
    ui->groupBoxCombinationSub->setEnabled(enabled);
    for (QRadioButton* option : {ui->radioOpt1, ui->radioOpt2}) {
        option->setEnabled(enabled);
        PageBehaviour::applyStyleSheet(option, setRadioTextOpacity(enabled));
    }
    // When enabled, the options keep whatever is checked; only the disabled state goes on to clear
    // them.
    if (enabled)
        return;
    // Auto-exclusive radios cannot be unchecked while exclusive.
    for (QRadioButton* option : {ui->radioOpt1, ui->radioOpt2}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        // Exclusivity is restored straight away, otherwise both options could be checked together
        // once they are enabled again.
        option->setAutoExclusive(true);
    }
}

QString InstallationSystemPelvaro::setRadioTextOpacity(bool enabled)
{
    return PageBehaviour::radioTextOpacityStyle(enabled);
}

void InstallationSystemPelvaro::validationCheck()
{
    // Looks at the radios on screen and not at the store, so it gives the same answer whether or
    // not a write has gone through.
    const bool valid = Validity::checkValidationRadio(ui->radioStandbyNotuse, ui->radioStandbyUse)
        && Validity::checkValidationRadio(ui->radioHsmodeNotuse, ui->radioHsmodeUse)
        && Validity::checkValidationRadio(ui->radioCombinationNotuse, ui->radioCombinationUse)
        && Validity::checkValidationRadio(ui->radioOpt1, ui->radioOpt2)
        && Validity::checkValidationRadio(ui->radioRefrigerantNotuse, ui->radioRefrigerantUse);
    // The section uses the word "PELVARO" to pick which stored result to replace; a different
    // spelling would leave the old result in force.
    emit validationCheckSignals(valid, QStringLiteral("PELVARO"));
}

void InstallationSystemPelvaro::validateAndWrite(const QString& key, const QJsonValue& value)
{
    // The validity signal goes out before the value, so the section has updated its result by the
    // time it handles the write.
    validationCheck();
    emit saveJsonValue(installation + key, value);
}

void InstallationSystemPelvaro::on_radioStandbyNotuse_clicked()
{
    validateAndWrite(QStringLiteral("modePriority.modeStandby"), clear);
}

void InstallationSystemPelvaro::on_radioStandbyUse_clicked()
{
    validateAndWrite(QStringLiteral("modePriority.modeStandby"), set);
}

void InstallationSystemPelvaro::on_radioHsmodeNotuse_clicked()
{
    validateAndWrite(QStringLiteral("hsSetting"), clear);
}

void InstallationSystemPelvaro::on_radioHsmodeUse_clicked()
{
    validateAndWrite(QStringLiteral("hsSetting"), set);
}

void InstallationSystemPelvaro::on_radioCombinationNotuse_clicked()
{
    // Must precede validation, since it clears both options. Only combiValue is written here: the
    // stored combiOilRecover stays, and a later load with the combination in use selects from it
    // again.
    enableOilRecovery();
    validateAndWrite(QStringLiteral("combination200.combiValue"), clear);
}

void InstallationSystemPelvaro::on_radioCombinationUse_clicked()
{
    // Enables the options without checking one. After a switch from not-use, both stay unchecked
    // until the user picks one or a refresh loads the stored choice.
    enableOilRecovery();
    validateAndWrite(QStringLiteral("combination200.combiValue"), set);
}

void InstallationSystemPelvaro::on_radioOpt1_clicked()
{
    validateAndWrite(QStringLiteral("combination200.combiOilRecover"), clear);
}

void InstallationSystemPelvaro::on_radioOpt2_clicked()
{
    validateAndWrite(QStringLiteral("combination200.combiOilRecover"), set);
}

void InstallationSystemPelvaro::on_radioRefrigerantNotuse_clicked()
{
    validateAndWrite(QStringLiteral("leakRefrigerant"), clear);
}

void InstallationSystemPelvaro::on_radioRefrigerantUse_clicked()
{
    validateAndWrite(QStringLiteral("leakRefrigerant"), set);
}

void InstallationSystemPelvaro::on_comboKnightType_currentTextChanged(const QString&)
{
    // An empty optional means the box yields no language key; validation still runs, but nothing
    // is sent for storing.
    const std::optional<QString> key = ComboValue::languageKey(ui->comboKnightType);
    validationCheck();
    // The key is spelled kNightType here and in setLoadJsonValue(); the two must stay the same or
    // the saved choice will not be found on load.
    if (key)
        emit saveJsonValue(installation + QStringLiteral("kNightType"), *key);
}

void InstallationSystemPelvaro::on_comboWater_currentTextChanged(const QString&)
{
    // Holds no number when the box has no usable entry, and then waterFlowRate is left as stored.
    const std::optional<int> rate = ComboValue::number(ui->comboWater, 0);
    validationCheck();
    if (rate)
        emit saveJsonValue(installation + QStringLiteral("waterFlowRate"), *rate);
}

void InstallationSystemPelvaro::changeLanguage()
{
    // The language keys count the options from 0 while the widgets count from 1, so radioOpt1
    // takes "Opt0" and radioOpt2 takes "Opt1".
    const std::pair<QWidget*, const char*> texts[] = {
        {ui->labelModeStandby, "ModeStandby"},
        {ui->radioStandbyNotuse, "NotUse"},
        {ui->radioStandbyUse, "ModePriority"},
        {ui->labelHsMode, "HSMode"},
        {ui->radioHsmodeNotuse, "NotUse"},
        {ui->radioHsmodeUse, "Use"},
        {ui->label200Combination, "Combination"},
        {ui->radioCombinationNotuse, "NotUse"},
        {ui->radioCombinationUse, "Use"},
        {ui->labelOilrecovery, "OilRecovery"},
        {ui->radioOpt1, "Opt0"},
        {ui->radioOpt2, "Opt1"},
        {ui->labelTimerOfNight, "NightTime"},
        {ui->labelWaterFlowRate, "WaterFlowRate"},
        {ui->labelRefrigerant, "RefrigerantLeakageSensor"},
        {ui->radioRefrigerantNotuse, "NotUse"},
        {ui->radioRefrigerantUse, "Use"},
    };
    // Labels and radio buttons share no setText() through QWidget, so the text is set through the
    // Qt property that both have.
    for (const auto& [widget, key] : texts)
        widget->setProperty("text", language().text(QLatin1String(key)));
    changeLanguageInCombobox();
}

void InstallationSystemPelvaro::changeLanguageInCombobox()
{
    // Built from the same fourSteps() list that initUi() used, so each new caption lands on the
    // row of the key it translates.
    QStringList texts;
    for (const QString& key : StoredWords::fourSteps())
        texts << language().text(key);
    ComboHelpers::retextComboBoxItems(ui->comboKnightType, texts);
}
