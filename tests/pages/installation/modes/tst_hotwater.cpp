/*
 * Drives the hot water section through the main dialog and checks both directions between the JSON
 * document and the widgets. Some tests write flags or values into the document, call refresh() and
 * read group visibility, combo lists and selections; others pick in a widget and read the document
 * back. init() sets the common starting state, and a test that expects a write expands the section
 * first, because a collapsed one leaves the document alone. Validity is read from the icon on the
 * installation tab, which also depends on the other sections.
 */
#include "pages/installation/modes/InstallationDWH.h"
#include "SectionFixture.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "WindowFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QRadioButton>

using namespace TestSupport;

namespace {

// Prefix of the section's stored settings. Keys such as IduFuncList.is_hotwater and product lie
// outside it, so the tests write those in full.
const QString installation = QStringLiteral("SettingInfo.installation.");

// Starts a new document for the refrigerant. Callers set is_hotwater again afterwards, since the
// value from init() went into the previous document. QVERIFY returns only from this helper, so
// after a failed load the caller still runs on.
void loadDefault(const QString& refrigerant)
{
    QVERIFY(g_mainDialog->openNewJsonFile(refrigerant));
}

// Looks the section up by object name on each call, so no test carries a pointer over from one
// init() to the next.
InstallationDWH* section()
{
    return widget<InstallationDWH>(QStringLiteral("InstallationDWH"));
}

template <typename T>
T* child(const QString& name)
{
    return childOf<T>(section(), name);
}

void setExpanded(bool expanded)
{
    SectionFixture::setExpanded(section(), expanded);
}

// Returns the texts in list order, so first() and last() give the bounds of a number list.
QStringList items(const QString& comboName)
{
    auto* combo = child<QComboBox>(comboName);
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Uses isHidden() rather than isVisible(): it reports whether the group itself was hidden and does
// not turn true merely because a parent is not on screen. That keeps the answer usable while the
// section is collapsed.
bool shown(const QString& groupName)
{
    return !child<QWidget>(groupName)->isHidden();
}

// The icon marks a problem, so a hidden icon means valid. It stands for the whole tab, which is
// why init() first counts the other sections valid.
bool installationTabValid()
{
    return widget<QLabel>(QStringLiteral("installationValidationIcon"))->isHidden();
}

} // namespace

// QtTest calls init() before each data row as well as before each plain test, so the changes a row
// makes come on top of the state set there.
class HotWaterTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installEnglish(); }

    void init()
    {
        WindowFixture::init();
        // The other sections are tested elsewhere; count them valid so the tab follows this section.
        g_mainDialog->setInstallationSystemSettingValidation(true);
        g_mainDialog->setInstallationCoolValidation(true);
        g_mainDialog->setInstallationHeatValidation(true);
        g_mainDialog->setInstallationAutoValidation(true);
        // A widget is visible only when its parents are too, so the tab has to be switched before
        // the visibility check.
        showSettingTab(3);
        QVERIFY(section()->isVisible());
        // setValue() changes the document only; the widgets follow at the refresh() below. With
        // both flags on, tests that set no flags of their own start with hot water and its timer
        // enabled.
        setValue(QStringLiteral("IduFuncList.is_hotwater"), QStringLiteral("SET"));
        setValue(QStringLiteral("IduFuncList.is_timer_hotwater"), QStringLiteral("SET"));
        section()->refresh();
    }

    // The three hot water groups follow is_hotwater alone. The timer group also needs the timer
    // flag set and booster-only mode clear, so "hot water only" hides it although its timer flag
    // is SET. The heat pump group depends on is_waterthermoonoff and shows even without hot water.
    // The last row proves that letter case does not matter for these flags.
    void groupsFollowFlags_data()
    {
        // QtTest stores a plain string literal in a row as QString, which is why the columns can
        // be QString while the rows stream bare literals.
        QTest::addColumn<QString>("isHotwater");
        QTest::addColumn<QString>("boosterOnly");
        QTest::addColumn<QString>("timerHotwater");
        QTest::addColumn<QString>("thermoOnOff");
        QTest::addColumn<bool>("hotWater");
        QTest::addColumn<bool>("timer");
        QTest::addColumn<bool>("heatPump");
        QTest::newRow("no hot water") << "CLR" << "CLR" << "CLR" << "CLR" << false << false << false;
        QTest::newRow("hot water with timer") << "SET" << "CLR" << "SET" << "CLR" << true << true << false;
        QTest::newRow("hot water only") << "SET" << "SET" << "SET" << "CLR" << true << false << false;
        QTest::newRow("hot water without timer") << "SET" << "CLR" << "CLR" << "CLR" << true << false << false;
        QTest::newRow("thermo criterion alone") << "CLR" << "CLR" << "SET" << "SET" << false << false << true;
        QTest::newRow("lower case words") << "set" << "clr" << "set" << "set" << true << true << true;
    }

    void groupsFollowFlags()
    {
        QFETCH(QString, isHotwater);
        QFETCH(QString, boosterOnly);
        QFETCH(QString, timerHotwater);
        QFETCH(QString, thermoOnOff);
        QFETCH(bool, hotWater);
        QFETCH(bool, timer);
        QFETCH(bool, heatPump);
        // All four flags go in before the single refresh, so the groups are judged on the finished
        // combination and not on a half-written one.
        setValue(QStringLiteral("IduFuncList.is_hotwater"), isHotwater);
        setValue(QStringLiteral("IduFuncList.is_boosterht_onlyMode"), boosterOnly);
        setValue(QStringLiteral("IduFuncList.is_timer_hotwater"), timerHotwater);
        setValue(QStringLiteral("IduFuncList.is_waterthermoonoff"), thermoOnOff);
        section()->refresh();
        QCOMPARE(shown("groupBoxHotWater"), hotWater);
        QCOMPARE(shown("groupBoxTankWaterTemp"), hotWater);
        QCOMPARE(shown("groupBoxTankHeating"), hotWater);
        QCOMPARE(shown("groupBoxHeatingOperationTimer"), timer);
        QCOMPARE(shown("groupBoxHeatPump"), heatPump);
    }

    // Disinfection needs hot water in each case. With isDisableDisinfect clear, it is hidden only
    // if there is a tank heater and its use is NOTUSE; without a tank heater the stored use is
    // ignored. With isDisableDisinfect set, hsSetting decides instead. The cut-off group follows
    // the tank heater flag alone, so it can stay shown while disinfection is hidden.
    void disinfectionGroup_data()
    {
        QTest::addColumn<QString>("isHotwater");
        QTest::addColumn<QString>("isDisableDisinfect");
        QTest::addColumn<QString>("tankHeaterFlag");
        QTest::addColumn<QString>("tankHeaterUse");
        QTest::addColumn<QString>("hsSetting");
        QTest::addColumn<bool>("disinfection");
        QTest::addColumn<bool>("cutOff");
        QTest::newRow("no hot water") << "CLR" << "CLR" << "SET" << "BH_USE" << "CLR" << false << true;
        QTest::newRow("tank heater used") << "SET" << "CLR" << "SET" << "BH_USE" << "CLR" << true << true;
        QTest::newRow("heater for disinfection") << "SET" << "CLR" << "SET" << "ONLY_DISINFECT" << "CLR" << true << true;
        QTest::newRow("tank heater not used") << "SET" << "CLR" << "SET" << "NOTUSE" << "CLR" << false << true;
        QTest::newRow("no tank heater") << "SET" << "CLR" << "CLR" << "NOTUSE" << "CLR" << true << false;
        // NOTUSE with a tank heater would hide the group, as two rows up, but hsSetting takes over
        // once disinfection is disabled.
        QTest::newRow("disabled, hs mode") << "SET" << "SET" << "SET" << "NOTUSE" << "SET" << true << true;
        QTest::newRow("disabled, no hs mode") << "SET" << "SET" << "CLR" << "BH_USE" << "CLR" << false << false;
        QTest::newRow("hs mode without hot water") << "CLR" << "SET" << "SET" << "BH_USE" << "SET" << false << true;
        QTest::newRow("lower case words") << "set" << "clr" << "set" << "bh_use" << "clr" << true << true;
    }

    void disinfectionGroup()
    {
        QFETCH(QString, isHotwater);
        QFETCH(QString, isDisableDisinfect);
        QFETCH(QString, tankHeaterFlag);
        QFETCH(QString, tankHeaterUse);
        QFETCH(QString, hsSetting);
        QFETCH(bool, disinfection);
        QFETCH(bool, cutOff);
        setValue(QStringLiteral("IduFuncList.is_hotwater"), isHotwater);
        setValue(QStringLiteral("IduFuncList.isDisableDisinfect"), isDisableDisinfect);
        setValue(QStringLiteral("IduFuncList.isHotwaterTankHeaterUse"), tankHeaterFlag);
        setValue(installation + "hotWaterTankHeater.tankHeaterUse", tankHeaterUse);
        setValue(installation + "hsSetting", hsSetting);
        section()->refresh();
        QCOMPARE(shown("groupBoxDisinfection"), disinfection);
        QCOMPARE(shown("groupBoxCutOff"), cutOff);
    }

    // Covers both directions: a click must store SET or CLR at once, and a refresh must check the
    // radio that matches the document. The disinfection details are enabled only while
    // disinfection is in use.
    void radiosLoadAndStore()
    {
        setExpanded(true);
        auto* sub = child<QGroupBox>(QStringLiteral("groupBoxDisinfectSub"));
        QVERIFY(child<QRadioButton>(QStringLiteral("radioDisinfectionNotUse"))->isChecked());
        QVERIFY(child<QRadioButton>(QStringLiteral("radioUnderFloorNotUse"))->isChecked());
        QVERIFY(!sub->isEnabled());

        click(QStringLiteral("radioDisinfectionUse"));
        QCOMPARE(value(installation + "disinfect_time.enable"), QJsonValue("SET"));
        QVERIFY(sub->isEnabled());
        click(QStringLiteral("radioDisinfectionNotUse"));
        QCOMPARE(value(installation + "disinfect_time.enable"), QJsonValue("CLR"));
        QVERIFY(!sub->isEnabled());
        click(QStringLiteral("radioUnderFloorUse"));
        QCOMPARE(value(installation + "hotwater_addData.UFH_priority"), QJsonValue("SET"));
        click(QStringLiteral("radioUnderFloorNotUse"));
        QCOMPARE(value(installation + "hotwater_addData.UFH_priority"), QJsonValue("CLR"));

        // The clicks above left both keys at CLR, so the radios have to move for the checks below
        // to pass. The lower case word shows that loading the disinfection flag ignores letter
        // case.
        setValue(installation + "disinfect_time.enable", QStringLiteral("set"));
        setValue(installation + "hotwater_addData.UFH_priority", QStringLiteral("SET"));
        section()->refresh();
        QVERIFY(child<QRadioButton>(QStringLiteral("radioDisinfectionUse"))->isChecked());
        QVERIFY(child<QRadioButton>(QStringLiteral("radioUnderFloorUse"))->isChecked());
        QVERIFY(sub->isEnabled());
    }

    // The row names give the stored number, which is not always the list index. Active time counts
    // from 1, so 6 is index 5; holding time starts at 5, so 10 is index 5 as well; cut off 1 is
    // index 0. Stop time, day and start hour are stored as the index itself.
    void defaultTimerPositions_data()
    {
        QTest::addColumn<QString>("comboName");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("active time 6") << "comboHeatingDurationTime" << 5 << "30min";
        QTest::newRow("stop time 1") << "comboStopDurationTime" << 1 << "30min";
        QTest::newRow("holding time 10") << "comboMaxTempDuration" << 5 << "30min";
        QTest::newRow("cut off 1") << "comboCutOffDuration" << 0 << "1Hour";
        QTest::newRow("day 5") << "comboSchedule1" << 5 << "Fri";
        QTest::newRow("start 23") << "comboSchedule2" << 23 << "23:00";
        QTest::newRow("thermo step") << "comboHeatPump" << 0 << "STEP0";
    }

    void defaultTimerPositions()
    {
        QFETCH(QString, comboName);
        QFETCH(int, index);
        QFETCH(QString, text);
        setExpanded(true);
        // Taken after expanding, so the comparison at the end covers what refresh() alone does.
        // Expanded matters here, because a collapsed section would not write in any case.
        const QJsonDocument before = g_mainDialog->jsonDocument();
        section()->refresh();
        auto* combo = child<QComboBox>(comboName);
        QCOMPARE(combo->currentIndex(), index);
        QCOMPARE(combo->currentText(), text);
        QCOMPARE(g_mainDialog->jsonDocument(), before);
    }

    // Rows sit just outside the accepted ranges: active time 1 to 19, stop time 0 to 20, day 0 to
    // 6, start hour up to 23, holding time 5 to 16 and cut off 1 to 12. An offset that is wrong by
    // one would turn one of these into a valid index.
    void positionsOutsideListsAreKept_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("comboName");
        QTest::newRow("active time 0") << "hotwater_timer.maintain_time" << 0 << "comboHeatingDurationTime";
        QTest::newRow("active time 20") << "hotwater_timer.maintain_time" << 20 << "comboHeatingDurationTime";
        QTest::newRow("stop time 21") << "hotwater_timer.restrict_time" << 21 << "comboStopDurationTime";
        QTest::newRow("stop time -1") << "hotwater_timer.restrict_time" << -1 << "comboStopDurationTime";
        QTest::newRow("day 7") << "disinfect_time.day" << 7 << "comboSchedule1";
        QTest::newRow("day -1") << "disinfect_time.day" << -1 << "comboSchedule1";
        QTest::newRow("start 24") << "disinfect_time.start" << 24 << "comboSchedule2";
        QTest::newRow("holding time 4") << "disinfect_data.howLong" << 4 << "comboMaxTempDuration";
        QTest::newRow("holding time 17") << "disinfect_data.howLong" << 17 << "comboMaxTempDuration";
        QTest::newRow("cut off 0") << "disinfect_data.cutOffTime" << 0 << "comboCutOffDuration";
        QTest::newRow("cut off 13") << "disinfect_data.cutOffTime" << 13 << "comboCutOffDuration";
    }

    // A stored position without a list entry leaves the combo with no selection. The document must
    // stay as it was, and the empty combo must not make the tab invalid.
    void positionsOutsideListsAreKept()
    {
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(QString, comboName);
        setExpanded(true);
        setValue(installation + key, stored);
        const QJsonDocument before = g_mainDialog->jsonDocument();
        section()->refresh();
        QCOMPARE(child<QComboBox>(comboName)->currentIndex(), -1);
        QCOMPARE(g_mainDialog->jsonDocument(), before);
        QVERIFY(installationTabValid());
    }

    // Unlike the timer positions, a temperature or difference outside its list shows the nearest
    // end: 99 shows as 80°C, 10 as 30°C and a missing compressor limit of 0 as 40°C.
    void valuesOutsideNumberListsAreKept_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("comboName");
        QTest::addColumn<QString>("text");
        QTest::newRow("target max above") << "settempLimit.hotWater.high_limit" << 99 << "comboHotWaterMax" << "80°C";
        QTest::newRow("target min below") << "settempLimit.hotWater.low_limit" << 10 << "comboHotWaterMin" << "30°C";
        QTest::newRow("compressor missing") << "hotwater_logic.compMaxTemp" << 0 << "comboInletWaterMax" << "40°C";
        QTest::newRow("thermo-on difference above") << "hotwater_logic.hysterisis" << 50 << "comboTankWaterMin" << "30K";
        QTest::newRow("disinfection above") << "disinfect_data.maxTemp" << 85 << "comboMaxTemp" << "80°C";
    }

    // The shown text and the stored number differ on purpose here. Loading must not write the
    // displayed end of the list back, so 99 is still in the document after the combo shows 80°C.
    void valuesOutsideNumberListsAreKept()
    {
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(QString, comboName);
        QFETCH(QString, text);
        setExpanded(true);
        setValue(installation + key, stored);
        section()->refresh();
        QCOMPARE(child<QComboBox>(comboName)->currentText(), text);
        QCOMPARE(value(installation + key), QJsonValue(stored));
    }

    // Never expands the section, unlike the tests that expect a write. Neither loading odd values
    // nor choosing in the widgets may then change the document.
    void collapsedSectionWritesNothing()
    {
        setValue(installation + "disinfect_data.howLong", 4);
        setValue(installation + "settempLimit.hotWater.high_limit", 99);
        // An expanded section would replace this word with STEP0 on refresh, as
        // thermoStepFallsBackToFirst() shows, so it makes a good probe for unwanted writes.
        setValue(installation + "waterThermoOnOff", QStringLiteral("BOGUS"));
        // Day 3 is Wednesday, so choosing "Mon" below is a real change of selection and not a
        // repeat of the current one.
        setValue(installation + "disinfect_time.day", 3);
        const QJsonDocument before = g_mainDialog->jsonDocument();
        section()->refresh();
        chooseText(QStringLiteral("comboSchedule1"), QStringLiteral("Mon"));
        chooseText(QStringLiteral("comboHotWaterMin"), QStringLiteral("35°C"));
        click(QStringLiteral("radioUnderFloorUse"));
        QCOMPARE(g_mainDialog->jsonDocument(), before);
    }

    // Here letter case does count: "step2" is treated like an unknown word, although the SET and
    // CLR flags are accepted in lower case by the group tests.
    void thermoStepFallsBackToFirst_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "";
        QTest::newRow("unknown") << "BOGUS";
        QTest::newRow("other letter case") << "step2";
    }

    void thermoStepFallsBackToFirst()
    {
        QFETCH(QString, stored);
        setExpanded(true);
        // Loads a valid step first, so that index 0 afterwards results from the fallback and is
        // not simply left over from the start.
        setValue(installation + "waterThermoOnOff", QStringLiteral("STEP2"));
        section()->refresh();
        QCOMPARE(child<QComboBox>(QStringLiteral("comboHeatPump"))->currentIndex(), 2);
        setValue(installation + "waterThermoOnOff", stored);
        section()->refresh();
        QCOMPARE(child<QComboBox>(QStringLiteral("comboHeatPump"))->currentIndex(), 0);
        // In contrast to out-of-range numbers and positions, the fallback is written to the
        // document during refresh().
        QCOMPARE(value(installation + "waterThermoOnOff"), QJsonValue("STEP0"));
    }

    // Each row picks a text and names the key and value it must store. Temperatures and
    // differences store the number shown. Timers store a position: 95min is 95 / 5 = 19, 600min is
    // 600 / 30 = 20, and 60min holding time is the twelfth entry, index 11, plus the offset 5,
    // which gives 16.
    void valueSlotsStore_data()
    {
        QTest::addColumn<QString>("comboName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        // The column holds QJsonValue so that numbers and the word STEP3 fit in one table, and the
        // comparison also checks the JSON type.
        QTest::addColumn<QJsonValue>("expected");
        QTest::newRow("target min") << "comboHotWaterMin" << "35°C" << "settempLimit.hotWater.low_limit" << QJsonValue(35);
        QTest::newRow("target max") << "comboHotWaterMax" << "70°C" << "settempLimit.hotWater.high_limit" << QJsonValue(70);
        QTest::newRow("thermo-on difference") << "comboTankWaterMin" << "12K" << "hotwater_logic.hysterisis" << QJsonValue(12);
        QTest::newRow("compressor limit") << "comboInletWaterMax" << "45°C" << "hotwater_logic.compMaxTemp" << QJsonValue(45);
        QTest::newRow("heater hysteresis") << "comboTankHeatingHysterisis" << "4K" << "hotwater_addData.hysterisis" << QJsonValue(4);
        QTest::newRow("thermo step") << "comboHeatPump" << "STEP3" << "waterThermoOnOff" << QJsonValue("STEP3");
        QTest::newRow("active time") << "comboHeatingDurationTime" << "95min" << "hotwater_timer.maintain_time" << QJsonValue(19);
        QTest::newRow("stop time") << "comboStopDurationTime" << "600min" << "hotwater_timer.restrict_time" << QJsonValue(20);
        // The week starts on Sunday, stored as 0, which matches Friday being 5 in
        // defaultTimerPositions_data().
        QTest::newRow("day") << "comboSchedule1" << "Sun" << "disinfect_time.day" << QJsonValue(0);
        QTest::newRow("start") << "comboSchedule2" << "07:00" << "disinfect_time.start" << QJsonValue(7);
        QTest::newRow("disinfection max") << "comboMaxTemp" << "75°C" << "disinfect_data.maxTemp" << QJsonValue(75);
        QTest::newRow("holding time") << "comboMaxTempDuration" << "60min" << "disinfect_data.howLong" << QJsonValue(16);
        QTest::newRow("cut off") << "comboCutOffDuration" << "12Hour" << "disinfect_data.cutOffTime" << QJsonValue(12);
    }

    void valueSlotsStore()
    {
        QFETCH(QString, comboName);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QJsonValue, expected);
        setExpanded(true);
        chooseText(comboName, text);
        QCOMPARE(value(installation + key), expected);
        QVERIFY(installationTabValid());
    }

    // Temperatures are shown in Fahrenheit but stored in Celsius. Differences in K are neither
    // shown nor stored differently, so 6K still stores 6.
    void fahrenheit()
    {
        g_mainDialog->setTempConversion(QStringLiteral("FAHRENHEIT"));
        setExpanded(true);
        section()->refresh();
        const QStringList maximum = items(QStringLiteral("comboHotWaterMax"));
        // The entries are even numbers: 50 °C is 122 and 80 °C is 176 exactly, while 51 °C is
        // 123.8 and reads 124.
        QCOMPARE(maximum.first(), QStringLiteral("122°F"));
        QCOMPARE(maximum.last(), QStringLiteral("176°F"));
        QCOMPARE(maximum.at(1), QStringLiteral("124°F"));
        QCOMPARE(items(QStringLiteral("comboTankWaterMin")).first(), QStringLiteral("1K"));
        QCOMPARE(child<QComboBox>(QStringLiteral("comboTankWaterMin"))->currentText(), QStringLiteral("5K"));

        // The stored 55 °C is exactly 131 °F and reads 130, so the shown text cannot be converted
        // back by formula alone.
        QCOMPARE(child<QComboBox>(QStringLiteral("comboHotWaterMax"))->currentText(), QStringLiteral("130°F"));

        // 64 and 65 °C share 148 °F; the lowest is stored.
        chooseText(QStringLiteral("comboHotWaterMax"), QStringLiteral("148°F"));
        QCOMPARE(value(installation + "settempLimit.hotWater.high_limit"), QJsonValue(64));
        chooseText(QStringLiteral("comboTankWaterMin"), QStringLiteral("6K"));
        QCOMPARE(value(installation + "hotwater_logic.hysterisis"), QJsonValue(6));
    }

    // 54 °C is 129.2 °F, which also comes closest to 130 among even numbers. Storing the lowest
    // match without regard to the range would give 54, so the check on 55 proves that the list's
    // limits are respected.
    void fahrenheitSingleItemStaysInRange()
    {
        g_mainDialog->setTempConversion(QStringLiteral("FAHRENHEIT"));
        // With this product and these two flags the target maximum has just one entry.
        setValue(QStringLiteral("product"), QStringLiteral("pelvaro"));
        setValue(QStringLiteral("IduFuncList.isHotwaterTankHeaterUse"), QStringLiteral("CLR"));
        setValue(QStringLiteral("IduFuncList.isHsModel"), QStringLiteral("SET"));
        setExpanded(true);
        section()->refresh();
        QCOMPARE(items(QStringLiteral("comboHotWaterMax")), QStringList{QStringLiteral("130°F")});

        auto* combo = child<QComboBox>(QStringLiteral("comboHotWaterMax"));
        // A combo box reports no index change when its current entry is set again. Clearing the
        // selection first makes choosing index 0 a change, and the clearing itself must not alter
        // the stored 55.
        combo->setCurrentIndex(-1);
        QCOMPARE(value(installation + "settempLimit.hotWater.high_limit"), QJsonValue(55));
        chooseIndex(QStringLiteral("comboHotWaterMax"), 0);
        QCOMPARE(value(installation + "settempLimit.hotWater.high_limit"), QJsonValue(55));
    }

    // Only BH_USE lets the target maximum reach 80°C. Otherwise the refrigerant sets the end, 55°C
    // for R32 and 50°C for R410. The disinfection list starts at 60°C when the heater is used at
    // all, ONLY_DISINFECT included, and at 40°C when it is not.
    void tankHeaterLimits_data()
    {
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QString>("tankHeaterUse");
        QTest::addColumn<QString>("targetMaxLast");
        QTest::addColumn<QString>("disinfectionFirst");
        QTest::addColumn<bool>("disinfection");
        QTest::newRow("R32 used") << "R32" << "BH_USE" << "80°C" << "60°C" << true;
        QTest::newRow("R32 not used") << "R32" << "NOTUSE" << "55°C" << "40°C" << false;
        QTest::newRow("R32 disinfection only") << "R32" << "ONLY_DISINFECT" << "55°C" << "60°C" << true;
        QTest::newRow("R410 not used") << "R410" << "NOTUSE" << "50°C" << "40°C" << false;
        QTest::newRow("R410 used") << "R410" << "BH_USE" << "80°C" << "60°C" << true;
    }

    void tankHeaterLimits()
    {
        QFETCH(QString, refrigerant);
        QFETCH(QString, tankHeaterUse);
        QFETCH(QString, targetMaxLast);
        QFETCH(QString, disinfectionFirst);
        QFETCH(bool, disinfection);
        loadDefault(refrigerant);
        setValue(QStringLiteral("IduFuncList.is_hotwater"), QStringLiteral("SET"));
        setExpanded(true);
        // What the tank heater choice of the heat pump sub-section writes before it has the sections reload.
        setValue(installation + "hotWaterTankHeater.tankHeaterUse", tankHeaterUse);
        // 50 is the one target that is in the list for each row. For R410 without the heater the
        // list starts and ends at 50°C, so a higher value would be shown as 50°C and the text
        // check would say nothing about loading.
        setValue(installation + "settempLimit.hotWater.high_limit", 50);
        section()->refresh();
        const QStringList maximum = items(QStringLiteral("comboHotWaterMax"));
        QCOMPARE(maximum.first(), QStringLiteral("50°C"));
        QCOMPARE(maximum.last(), targetMaxLast);
        QCOMPARE(child<QComboBox>(QStringLiteral("comboHotWaterMax"))->currentText(), QStringLiteral("50°C"));
        const QStringList disinfectionMaximum = items(QStringLiteral("comboMaxTemp"));
        QCOMPARE(disinfectionMaximum.first(), disinfectionFirst);
        QCOMPARE(disinfectionMaximum.last(), QStringLiteral("80°C"));
        // The default 70°C lies in both disinfection lists, so the selection must survive the
        // change of the lower bound.
        QCOMPARE(child<QComboBox>(QStringLiteral("comboMaxTemp"))->currentText(), QStringLiteral("70°C"));
        QCOMPARE(shown("groupBoxDisinfection"), disinfection);
        QCOMPARE(value(installation + "settempLimit.hotWater.high_limit"), QJsonValue(50));
    }

    // Rows with an empty key test the default document of the refrigerant; the others change one
    // setting and expect a different end of the list.
    void numberListsFollowDocument_data()
    {
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("comboName");
        QTest::addColumn<QString>("last");
        QTest::newRow("R410 compressor") << "R410" << "" << "" << "comboInletWaterMax" << "50°C";
        QTest::newRow("R32 compressor") << "R32" << "" << "" << "comboInletWaterMax" << "55°C";
        // The lower case word is accepted, and it lifts the end from 50°C to 80°C for the same
        // refrigerant.
        QTest::newRow("cascade compressor") << "R410" << "IduFuncList.is_indoor_model" << "cascade" << "comboInletWaterMax" << "80°C";
        QTest::newRow("target min with min5") << "R32" << "" << "" << "comboHotWaterMin" << "40°C";
        QTest::newRow("target min without min5") << "R32" << "IduFuncList.isCoolTempMin5" << "CLR" << "comboHotWaterMin" << "45°C";
        QTest::newRow("tank heater flag") << "R32" << "" << "" << "comboTankWaterMin" << "30K";
        // For this list only the exact word SET counts as a tank heater: "set" gives 20K, just
        // like CLR, while the untouched default gives 30K. The cut-off group reads the same flag
        // without regard to letter case, so the two checks must not be merged into one.
        QTest::newRow("tank heater flag lower case") << "R32" << "IduFuncList.isHotwaterTankHeaterUse" << "set" << "comboTankWaterMin" << "20K";
        QTest::newRow("no tank heater") << "R32" << "IduFuncList.isHotwaterTankHeaterUse" << "CLR" << "comboTankWaterMin" << "20K";
        QTest::newRow("heater hysteresis") << "R32" << "" << "" << "comboTankHeatingHysterisis" << "4K";
    }

    // Runs without expanding, since the lists are filled by refresh() even when the section is
    // collapsed.
    void numberListsFollowDocument()
    {
        QFETCH(QString, refrigerant);
        QFETCH(QString, key);
        QFETCH(QString, word);
        QFETCH(QString, comboName);
        QFETCH(QString, last);
        loadDefault(refrigerant);
        setValue(QStringLiteral("IduFuncList.is_hotwater"), QStringLiteral("SET"));
        if (!key.isEmpty())
            setValue(key, word);
        section()->refresh();
        QCOMPARE(items(comboName).last(), last);
    }

    // A cascade unit gets a list up to 80°C in numberListsFollowDocument(). With hot water off the
    // same setting has no effect yet, and the list still ends at 55°C.
    void compressorListWaitsForHotWater()
    {
        setValue(QStringLiteral("IduFuncList.is_indoor_model"), QStringLiteral("CASCADE"));
        setValue(QStringLiteral("IduFuncList.is_hotwater"), QStringLiteral("CLR"));
        section()->refresh();
        QCOMPARE(items(QStringLiteral("comboInletWaterMax")).last(), QStringLiteral("55°C"));
    }

    // The stored position is the same in both rows, but the step differs: 4 means 4 * 60 = 240
    // with the expanded timer and 4 * 30 = 120 with the plain one. Counting from 0, 25 entries
    // reach 1440 minutes and 21 entries reach 600.
    void languageChangeKeepsStopTimeSteps_data()
    {
        QTest::addColumn<QString>("timerExpand");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("retexted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("expanded timer") << "SET" << 25 << "240" << "240min" << "120min";
        QTest::newRow("plain timer") << "CLR" << 21 << "120" << "120min" << "60min";
    }

    void languageChangeKeepsStopTimeSteps()
    {
        QFETCH(QString, timerExpand);
        QFETCH(int, count);
        QFETCH(QString, loaded);
        QFETCH(QString, retexted);
        QFETCH(QString, chosen);
        setExpanded(true);
        setValue(QStringLiteral("IduFuncList.isHotwaterTimerExpand"), timerExpand);
        setValue(installation + "hotwater_timer.restrict_time", 4);
        section()->refresh();
        auto* combo = child<QComboBox>(QStringLiteral("comboStopDurationTime"));
        QCOMPARE(combo->count(), count);
        QCOMPARE(combo->currentText(), loaded);

        // The language change sets the texts anew, and they now carry the unit. It must use the
        // step in force and not the plain one: with the expanded timer, position 4 has to read
        // 240min and not 120min. Selection and stored value stay as they were.
        g_mainDialog->changeLanguage();
        QCOMPARE(combo->count(), count);
        QCOMPARE(combo->currentText(), retexted);
        QCOMPARE(value(installation + "hotwater_timer.restrict_time"), QJsonValue(4));
        // Choosing after the change shows that the new texts still map to the right positions:
        // 120min in steps of 60 and 60min in steps of 30 both store 2.
        chooseText(QStringLiteral("comboStopDurationTime"), chosen);
        QCOMPARE(value(installation + "hotwater_timer.restrict_time"), QJsonValue(2));
    }

    // An unanswered radio pair makes the tab invalid only while its group is shown. With hot water
    // off the group is hidden and the same empty pair no longer counts.
    void validity_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("isHotwater");
        QTest::addColumn<bool>("valid");
        QTest::newRow("heating priority shown") << "radioUnderFloorNotUse" << "radioUnderFloorUse" << "SET" << false;
        QTest::newRow("heating priority hidden") << "radioUnderFloorNotUse" << "radioUnderFloorUse" << "CLR" << true;
        QTest::newRow("disinfection shown") << "radioDisinfectionNotUse" << "radioDisinfectionUse" << "SET" << false;
        QTest::newRow("disinfection hidden") << "radioDisinfectionNotUse" << "radioDisinfectionUse" << "CLR" << true;
    }

    void validity()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, isHotwater);
        QFETCH(bool, valid);
        setExpanded(true);
        setValue(QStringLiteral("IduFuncList.is_hotwater"), isHotwater);
        section()->refresh();
        QVERIFY(installationTabValid());

        // A pair that neither the document nor the user has answered.
        const QList<QRadioButton*> pair{child<QRadioButton>(first), child<QRadioButton>(second)};
        for (QRadioButton* radio : pair) {
            // An auto-exclusive radio button that is checked cannot be unchecked by
            // setChecked(false), so the rule has to be lifted to leave both buttons empty.
            radio->setAutoExclusive(false);
            radio->setChecked(false);
        }
        // Must run while both buttons are still empty. No refresh() may come in between, as that
        // would check one of them again from the document.
        section()->validationCheck();
        for (QRadioButton* radio : pair)
            radio->setAutoExclusive(true);
        QCOMPARE(installationTabValid(), valid);

        // Reloading answers the pair from the document, so the tab has to become valid again in
        // each row. Exclusivity is back on by now, which lets checking one button clear the other.
        section()->refresh();
        QVERIFY(installationTabValid());
    }
};

KESTREL_TEST_MAIN(HotWaterTest)
#include "tst_hotwater.moc"
