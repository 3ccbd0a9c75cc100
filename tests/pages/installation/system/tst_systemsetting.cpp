/*
 * Checks the system setting section of the installation page for R410 and R32 documents: which
 * entries its lists offer, which entry a stored value selects, what a user's choice writes, and
 * when the section counts as valid. A test loads a default document for a refrigerant, puts its
 * own values on top, shows the page and then compares widgets with the JSON in the main dialog.
 * Values have to be in place before the page is shown, since that is when the section reads them.
 * Choices reach the document while the section is expanded, and loading an unlisted value must
 * leave the document as it was. Temperature unit and language are shared state, so tests that
 * change them set them back.
 */
#include "SystemSettingFixture.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>

using namespace SystemSettingFixture;

namespace {

// Written as an escape so that the expected text does not depend on the encoding in which this
// source is read.
const QString degreeC = QStringLiteral("\u00b0C");
const QString degreeF = QStringLiteral("\u00b0F");

// Lets one table drive both kinds of widget, told apart by the start of the name. A radio button
// ignores the index, which is why those rows pass -1.
void act(const QString& widgetName, int index)
{
    if (widgetName.startsWith(QLatin1String("radio")))
        click(widgetName);
    else
        choose(widgetName, index);
}

} // namespace

// Most tests are pairs of a _data function with the rows and a function of the same name that runs
// once for each row; the column names in QFETCH must match those in addColumn.
class SystemSettingTest : public QObject
{
    Q_OBJECT

    void start(const QString& refrigerant, const QVariantMap& values, bool expanded)
    {
        // The order matters: the default document comes first, the test's values go over it, and
        // the page is shown last so that it loads the result. Values set before the default would
        // be lost.
        TestSupport::startWithDefault(refrigerant);
        setValues(values);
        showInstallation(expanded);
    }

private slots:
    void initTestCase() { installEnglish(); }
    void init() { WindowFixture::init(); }

    void collapsedSectionWritesNothing()
    {
        start(QStringLiteral("R410"), settings({{"SettingInfo.installation.sensorDefine.settemp_select", "AIR"}}), false);
        const QJsonDocument before = g_mainDialog->jsonDocument();
        // Created after start(), so a refresh sent while loading is not counted. Of the five
        // actions below, exactly one may send the signal, and it does so even though the collapsed
        // section writes nothing.
        QSignalSpy refresh(section(), SIGNAL(refreshInstallationPageSignal()));
        choose(QStringLiteral("comboBoxSensingTemp"), 2);
        choose(QStringLiteral("comboCentral"), 10);
        choose(QStringLiteral("comboBoxScreedHolding"), 3);
        click(QStringLiteral("radioDryManual"));
        click(QStringLiteral("radioEnforcedNotuse"));
        QCOMPARE(g_mainDialog->jsonDocument(), before);
        QCOMPARE(refresh.count(), 1);
    }

    // A row gives the starting document, one user action and one key to inspect. An action that
    // writes several keys needs several rows: choosing Air sets the set temperature to AIR,
    // airAndWaterUse to CLR and remote_sensor to SET.
    void valueSlotWrites_data()
    {
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("expected");
        const QString r410 = QStringLiteral("R410");
        const QVariantMap none;
        // The default document already shows Water at index 0, so the Water rows have to start
        // from Air; otherwise choosing index 0 would change nothing.
        const QVariantMap airSet = settings({{"SettingInfo.installation.sensorDefine.settemp_select", "AIR"}});
        QTest::newRow("Air: set temperature") << r410 << none << "comboBoxSensingTemp" << 1 << "sensorDefine.settemp_select" << QJsonValue("AIR");
        QTest::newRow("Air: air and water") << r410 << none << "comboBoxSensingTemp" << 1 << "sensorDefine.airAndWaterUse" << QJsonValue("CLR");
        QTest::newRow("Air: remote sensor") << r410 << none << "comboBoxSensingTemp" << 1 << "sensorDefine.remote_sensor" << QJsonValue("SET");
        QTest::newRow("Air+Water: set temperature") << r410 << none << "comboBoxSensingTemp" << 2 << "sensorDefine.settemp_select" << QJsonValue("AIR");
        QTest::newRow("Air+Water: air and water") << r410 << none << "comboBoxSensingTemp" << 2 << "sensorDefine.airAndWaterUse" << QJsonValue("SET");
        QTest::newRow("Water: set temperature") << r410 << airSet << "comboBoxSensingTemp" << 0 << "sensorDefine.settemp_select" << QJsonValue("WATER");
        QTest::newRow("Water: remote sensor") << r410 << airSet << "comboBoxSensingTemp" << 0 << "sensorDefine.remote_sensor" << QJsonValue("CLR");
        // The switch flag is needed for this choice: without it the list holds just the remote
        // controller, and index 0 would mean that entry rather than the room sensor stored as IDU.
        QTest::newRow("air sensor at the indoor unit")
            << r410 << settings({{"IduFuncList.isIduAirTempSW", "SET"}, {"SettingInfo.installation.sensorDefine.settemp_select", "AIR"}})
            << "comboBoxAirTemp" << 0 << "sensorDefine.airTempLocation" << QJsonValue("IDU");
        // The default is automatic, so manual can be clicked directly, while the next row first
        // loads AUTO_OFF to give the click something to change.
        QTest::newRow("dry contact manual") << r410 << none << "radioDryManual" << -1 << "drycontactAuto" << QJsonValue("AUTO_OFF");
        QTest::newRow("dry contact auto") << r410 << settings({{"SettingInfo.installation.drycontactAuto", "AUTO_OFF"}})
                                          << "radioDryAuto" << -1 << "drycontactAuto" << QJsonValue("AUTO_ON");
        // The central address list starts at 00, so index and address are equal: 26 is 1A in
        // hexadecimal. It is stored as upper-case text.
        QTest::newRow("central 1A") << r410 << none << "comboCentral" << 26 << "cc_address" << QJsonValue("1A");
        QTest::newRow("central FF") << r410 << none << "comboCentral" << 255 << "cc_address" << QJsonValue("FF");
        const QVariantMap modbus = settings({{"IduFuncList.isModbusAddress", "SET"}});
        // The Modbus list starts at 01, so the value is the index plus one: index 25 is shown as
        // 1a and stored as the number 26, not as text. The last index, 246, gives 247, which is
        // f7.
        QTest::newRow("modbus 1a") << r410 << modbus << "comboModbus" << 25 << "modbusAddress" << QJsonValue(26);
        QTest::newRow("modbus f7") << r410 << modbus << "comboModbus" << 246 << "modbusAddress" << QJsonValue(247);
        QTest::newRow("screed step") << r410 << none << "comboBoxScreedStep" << 10 << "cement_cure.cmt_step" << QJsonValue(11);
        // The list starts at 35 °C in steps of one degree, so index 15 stores 35 + 15 = 50.
        QTest::newRow("screed max first") << r410 << none << "comboBoxScreedMaxTemp" << 0 << "cement_cure.cmt_maxTemp" << QJsonValue(35);
        QTest::newRow("screed max 50") << r410 << none << "comboBoxScreedMaxTemp" << 15 << "cement_cure.cmt_maxTemp" << QJsonValue(50);
        QTest::newRow("holding first") << r410 << none << "comboBoxScreedHolding" << 0 << "cement_cure.cmt_holding" << QJsonValue(1);
        QTest::newRow("holding last") << r410 << none << "comboBoxScreedHolding" << 29 << "cement_cure.cmt_holding" << QJsonValue(30);
        // The document holds a tenth of the displayed speed: index 125 shows 1250 and stores 125,
        // and the last index 370 shows 3700 and stores 370.
        QTest::newRow("rpm 1250") << r410 << none << "comboWaterpumpRPM" << 125 << "pumpRPM.pumpRPMValue" << QJsonValue(125);
        QTest::newRow("rpm 3700") << r410 << none << "comboWaterpumpRPM" << 370 << "pumpRPM.pumpRPMValue" << QJsonValue(370);
        // R32 uses a percentage in place of a speed but stores it under the same key, so the
        // meaning of pumpRPMValue depends on which of the two boxes is in use.
        QTest::newRow("duty 10%") << "R32" << none << "comboWaterRpmDuty" << 0 << "pumpRPM.pumpRPMValue" << QJsonValue(10);
        QTest::newRow("anti-lock not used") << r410 << none << "radioEnforcedNotuse" << -1 << "pumpOperationByForce.ByForceUse" << QJsonValue("NOTUSE");
        QTest::newRow("anti-lock used") << r410 << settings({{"SettingInfo.installation.pumpOperationByForce.ByForceUse", "NOTUSE"}})
                                        << "radioEnforcedUse" << -1 << "pumpOperationByForce.ByForceUse" << QJsonValue("USE");
        // The period begins at 20 hours, so index 160 stores 20 + 160 = 180.
        QTest::newRow("period last") << r410 << none << "comboOperationPeriod" << 160 << "pumpOperationByForce.ByForcePeriod" << QJsonValue(180);
        QTest::newRow("time first") << r410 << none << "comboOperationTime" << 0 << "pumpOperationByForce.ByForceRuntime" << QJsonValue(1);
        // The entries run Auto, not installed, installed, so the stored words do not follow the
        // order one might expect from their names.
        QTest::newRow("installed") << r410 << none << "comboDryContactInstallation" << 2 << "dryContactInstallation" << QJsonValue("INSTALL");
        QTest::newRow("not installed") << r410 << none << "comboDryContactInstallation" << 1 << "dryContactInstallation" << QJsonValue("NOT_INSTALL");
        // The stored word is STEP followed by the index. Index 4 exists just when
        // isEmergencyAllStop is SET, which is why the next row sets that flag.
        QTest::newRow("single emergency stop") << r410 << none << "comboCnEXT" << 3 << "digitalInput" << QJsonValue("STEP3");
        QTest::newRow("all emergency stop") << r410 << settings({{"IduFuncList.isEmergencyAllStop", "SET"}})
                                            << "comboCnEXT" << 4 << "digitalInput" << QJsonValue("STEP4");
    }

    void valueSlotWrites()
    {
        QFETCH(QString, refrigerant);
        QFETCH(QVariantMap, values);
        QFETCH(QString, widget);
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(QJsonValue, expected);
        // Expanded, because a collapsed section ignores the action. The result is compared as a
        // JSON value, so a number stored as text would fail.
        start(refrigerant, values, true);
        act(widget, index);
        QCOMPARE(stored(key), expected);
    }

    void fahrenheitScreedTemperature()
    {
        TestSupport::startWithDefault(QStringLiteral("R410"));
        // The unit is set before the page is shown so that the box is filled with Fahrenheit
        // entries.
        g_mainDialog->setTempConversion(QStringLiteral("FAHRENHEIT"));
        // The choices below are meant to be stored, so the section is expanded first.
        expand();
        showInstallation();
        QComboBox* box = combo(QStringLiteral("comboBoxScreedMaxTemp"));
        QCOMPARE(box->currentText(), QStringLiteral("130") + degreeF);
        // 94 °F is also 34 °C in the table, and 130 °F also 55 °C: the list's own range decides.
        choose(box->objectName(), 0);
        QCOMPARE(stored(QStringLiteral("cement_cure.cmt_maxTemp")), QJsonValue(35));
        choose(box->objectName(), box->count() - 1);
        QCOMPARE(stored(QStringLiteral("cement_cure.cmt_maxTemp")), QJsonValue(54));
        // The unit is kept by the dialog, not by the document, and would otherwise carry over into
        // tests that set no unit of their own.
        g_mainDialog->setTempConversion(QStringLiteral("CENTIGRADE"));
    }

    // Count, first and last entry together pin down a list's range. The count follows from the
    // range and the step: speeds from 0 to 3700 in tens give 371 entries, and 10% to 100% in fives
    // give 19.
    void lists_data()
    {
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        const QString r410 = QStringLiteral("R410");
        const QString celsius = QStringLiteral("CENTIGRADE");
        const QVariantMap none;
        QTest::newRow("central") << r410 << celsius << none << "comboCentral" << 256 << "00" << "FF";
        QTest::newRow("modbus") << r410 << celsius << none << "comboModbus" << 247 << "01" << "f7";
        QTest::newRow("rpm R410") << r410 << celsius << none << "comboWaterpumpRPM" << 371 << "0" << "3700";
        QTest::newRow("duty R32") << "R32" << celsius << none << "comboWaterRpmDuty" << 19 << "10%" << "100%";
        QTest::newRow("screed step") << r410 << celsius << none << "comboBoxScreedStep" << 11 << "1" << "11";
        QTest::newRow("screed max C") << r410 << celsius << none << "comboBoxScreedMaxTemp" << 21 << "35" + degreeC << "55" + degreeC;
        // From 94 to 130 °F there are 37 whole degrees but just 19 entries, which fits a step of
        // two; the Celsius list has 21 entries in steps of one.
        QTest::newRow("screed max F") << r410 << "FAHRENHEIT" << none << "comboBoxScreedMaxTemp" << 19 << "94" + degreeF << "130" + degreeF;
        QTest::newRow("holding") << r410 << celsius << none << "comboBoxScreedHolding" << 30 << "1days" << "30days";
        QTest::newRow("period") << r410 << celsius << none << "comboOperationPeriod" << 161 << "20Hour" << "180Hour";
        QTest::newRow("time") << r410 << celsius << none << "comboOperationTime" << 10 << "1min" << "10min";
        QTest::newRow("dry contact installation") << r410 << celsius << none << "comboDryContactInstallation" << 3 << "Auto" << "Installed";
        QTest::newRow("control with air+water") << r410 << celsius << none << "comboBoxSensingTemp" << 3 << "Water" << "Air+Water";
        // Clearing isWaterCtrBasisAir removes the last entry, Air+Water, so the indexes of Water
        // and Air stay the same.
        QTest::newRow("control without air+water") << r410 << celsius << settings({{"IduFuncList.isWaterCtrBasisAir", "CLR"}})
                                                   << "comboBoxSensingTemp" << 2 << "Water" << "Air";
        // The switch adds the room sensor in front, which moves the remote controller from index 0
        // to index 1. Code that maps an index to a location has to take the flag into account.
        QTest::newRow("air sensor, no switch") << r410 << celsius << none << "comboBoxAirTemp" << 1 << "Remote controller" << "Remote controller";
        QTest::newRow("air sensor, switch") << r410 << celsius << settings({{"IduFuncList.isIduAirTempSW", "SET"}})
                                            << "comboBoxAirTemp" << 2 << "Remote room sensor" << "Remote controller";
        QTest::newRow("digital input") << r410 << celsius << none << "comboCnEXT" << 4 << "Not use" << "Single emergency stop";
        QTest::newRow("digital input, all stop") << r410 << celsius << settings({{"IduFuncList.isEmergencyAllStop", "SET"}})
                                                 << "comboCnEXT" << 5 << "Not use" << "All emergency stop";
        // This flag is compared exactly: lower-case "set" does not add the fifth entry, although
        // other words in the document are accepted in either case.
        QTest::newRow("digital input, lower-case all stop") << r410 << celsius << settings({{"IduFuncList.isEmergencyAllStop", "set"}})
                                                            << "comboCnEXT" << 4 << "Not use" << "Single emergency stop";
    }

    void lists()
    {
        QFETCH(QString, refrigerant);
        QFETCH(QString, unit);
        QFETCH(QVariantMap, values);
        QFETCH(QString, box);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        TestSupport::startWithDefault(refrigerant);
        setValues(values);
        // Set before the page is shown, because the unit decides which entries the temperature
        // list receives.
        g_mainDialog->setTempConversion(unit);
        showInstallation();
        QComboBox* list = combo(box);
        QCOMPARE(list->count(), count);
        QCOMPARE(list->itemText(0), first);
        // The last entry is read through the expected count, which the check above has already
        // confirmed.
        QCOMPARE(list->itemText(count - 1), last);
        g_mainDialog->setTempConversion(QStringLiteral("CENTIGRADE"));
    }

    // The refrigerant of the default document decides which pump group is visible. Both are
    // checked each time, so that neither group stays behind after the change from R410 to R32.
    void pumpGroupByRefrigerant()
    {
        start(QStringLiteral("R410"), {}, true);
        QVERIFY(!find<QGroupBox>(QStringLiteral("groupBoxPumpRPM"))->isHidden());
        QVERIFY(find<QGroupBox>(QStringLiteral("groupBoxPumpCapacity"))->isHidden());
        // Shown as 3500 because the default document holds 350, a tenth of the speed.
        QCOMPARE(combo(QStringLiteral("comboWaterpumpRPM"))->currentText(), QStringLiteral("3500"));
        start(QStringLiteral("R32"), {}, true);
        QVERIFY(find<QGroupBox>(QStringLiteral("groupBoxPumpRPM"))->isHidden());
        QVERIFY(!find<QGroupBox>(QStringLiteral("groupBoxPumpCapacity"))->isHidden());
        QCOMPARE(combo(QStringLiteral("comboWaterRpmDuty"))->currentText(), QStringLiteral("100%"));
    }

    // Fixes the starting point on which the other tests build, such as Water as the control method
    // and automatic dry contact. Changing the default document can therefore upset rows elsewhere.
    void defaultDocumentLoads()
    {
        start(QStringLiteral("R410"), {}, true);
        QCOMPARE(combo(QStringLiteral("comboBoxSensingTemp"))->currentIndex(), 0);
        QVERIFY(!find<QGroupBox>(QStringLiteral("groupBoxAirTempSensor"))->isEnabled());
        // Index 6 is seven days, as the list starts at one; likewise index 9 below is ten minutes.
        QCOMPARE(combo(QStringLiteral("comboBoxScreedHolding"))->currentIndex(), 6);
        QCOMPARE(combo(QStringLiteral("comboOperationTime"))->currentIndex(), 9);
        QCOMPARE(combo(QStringLiteral("comboOperationPeriod"))->currentIndex(), 0);
        QVERIFY(combo(QStringLiteral("comboOperationPeriod"))->isEnabled());
        QVERIFY(find<QRadioButton>(QStringLiteral("radioDryAuto"))->isChecked());
        QVERIFY(find<QGroupBox>(QStringLiteral("groupBoxModbusAddress"))->isHidden());
        // The stored numbers are read after loading to make sure that selecting the matching
        // entries has not altered them.
        QCOMPARE(stored(QStringLiteral("cement_cure.cmt_holding")), QJsonValue(7));
        QCOMPARE(stored(QStringLiteral("pumpRPM.pumpRPMValue")), QJsonValue(350));
    }

    // The set temperature decides first, in either case of letters: water gives index 0. With AIR,
    // a missing airAndWaterUse counts the same as SET and gives index 2, but if the capability
    // flag is CLR that entry does not exist and the choice falls back to Air at index 1.
    void controlMethodOnLoad_data()
    {
        QTest::addColumn<QString>("setTemp");
        QTest::addColumn<QVariant>("airAndWater");
        QTest::addColumn<QString>("airWaterBasis");
        QTest::addColumn<int>("index");
        QTest::newRow("water") << "water" << QVariant("SET") << "SET" << 0;
        QTest::newRow("air") << "AIR" << QVariant("CLR") << "SET" << 1;
        QTest::newRow("air and water") << "AIR" << QVariant("SET") << "SET" << 2;
        QTest::newRow("air, no air and water key") << "AIR" << QVariant() << "SET" << 2;
        QTest::newRow("air and water not offered") << "AIR" << QVariant("SET") << "CLR" << 1;
    }

    void controlMethodOnLoad()
    {
        QFETCH(QString, setTemp);
        // Fetched as a QVariant rather than a string, because an invalid QVariant marks the row
        // without the key.
        QFETCH(QVariant, airAndWater);
        QFETCH(QString, airWaterBasis);
        QFETCH(int, index);
        start(QStringLiteral("R410"),
              settings({{"SettingInfo.installation.sensorDefine.settemp_select", setTemp},
                        {"SettingInfo.installation.sensorDefine.airAndWaterUse", airAndWater},
                        {"IduFuncList.isWaterCtrBasisAir", airWaterBasis}}),
              false);
        QCOMPARE(combo(QStringLiteral("comboBoxSensingTemp"))->currentIndex(), index);
    }

    // Loading Air has to send exactly one refresh and loading Water none, so the page is not
    // refreshed needlessly or repeatedly.
    void refreshSignalOnControlMethodLoad_data()
    {
        QTest::addColumn<QString>("setTemp");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("water") << "WATER" << 0;
        QTest::newRow("air") << "AIR" << 1;
    }

    void refreshSignalOnControlMethodLoad()
    {
        QFETCH(QString, setTemp);
        QFETCH(int, refreshes);
        TestSupport::startWithDefault(QStringLiteral("R410"));
        store(QStringLiteral("sensorDefine.settemp_select"), setTemp);
        // Expanding and moving to tab 0 happen before the spy exists, so the count covers just the
        // loading caused by the switch to tab 3.
        expand();
        TestSupport::showSettingTab(0);
        QSignalSpy refresh(section(), SIGNAL(refreshInstallationPageSignal()));
        TestSupport::showSettingTab(3);
        QCOMPARE(refresh.count(), refreshes);
    }

    // The two rows differ only in the switch flag and involve no user action, yet end with
    // different words for the remote controller: RemoteController with the switch and RMC without
    // it. Loading an expanded section therefore writes this key.
    void airSensorLocationRewrite_data()
    {
        QTest::addColumn<QString>("airSensorSwitch");
        QTest::addColumn<QString>("location");
        QTest::newRow("switch set") << "SET" << "RemoteController";
        QTest::newRow("switch clear") << "CLR" << "RMC";
    }

    void airSensorLocationRewrite()
    {
        QFETCH(QString, airSensorSwitch);
        QFETCH(QString, location);
        // AIR is needed because the sensor group is disabled under the default control method,
        // Water; with AIR, the switch flag alone decides whether it is enabled.
        start(QStringLiteral("R410"),
              settings({{"IduFuncList.isIduAirTempSW", airSensorSwitch},
                        {"SettingInfo.installation.sensorDefine.settemp_select", "AIR"}}),
              true);
        QCOMPARE(stored(QStringLiteral("sensorDefine.airTempLocation")), QJsonValue(location));
        QCOMPARE(find<QGroupBox>(QStringLiteral("groupBoxAirTempSensor"))->isEnabled(), airSensorSwitch == "SET");
    }

    // Covers reading, the opposite direction of valueSlotWrites. Number 26 selects 1a, and
    // matching the dry contact word ignores case, so "install" is accepted.
    void storedValueSelects_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("shown");
        QTest::newRow("modbus 26") << settings({{"IduFuncList.isModbusAddress", "SET"}, {"SettingInfo.installation.modbusAddress", 26}})
                                   << "comboModbus" << "1a";
        // The unset marker -9999 selects the first address. It differs from an ordinary number
        // outside the range, such as 300, which leaves the box without a choice.
        QTest::newRow("modbus unset") << settings({{"IduFuncList.isModbusAddress", "SET"}, {"SettingInfo.installation.modbusAddress", -9999}})
                                      << "comboModbus" << "01";
        QTest::newRow("central empty") << settings({{"SettingInfo.installation.cc_address", ""}}) << "comboCentral" << "00";
        QTest::newRow("central 7F") << settings({{"SettingInfo.installation.cc_address", "7F"}}) << "comboCentral" << "7F";
        QTest::newRow("installed") << settings({{"SettingInfo.installation.dryContactInstallation", "install"}})
                                   << "comboDryContactInstallation" << "Installed";
        QTest::newRow("step 3") << settings({{"SettingInfo.installation.digitalInput", "STEP3"}}) << "comboCnEXT" << "Single emergency stop";
        // STEP with no number after it is read as the first entry, not as an error.
        QTest::newRow("step without number") << settings({{"SettingInfo.installation.digitalInput", "STEP"}}) << "comboCnEXT" << "Not use";
    }

    void storedValueSelects()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QString, box);
        QFETCH(QString, shown);
        start(QStringLiteral("R410"), values, true);
        QCOMPARE(combo(box)->currentText(), shown);
    }

    // A locked system must not have its central address changed, so SET disables the group. The
    // second document runs in the same window and proves that the group is enabled again; "clr"
    // also covers lower case.
    void centralAddressFollowsHardLock()
    {
        start(QStringLiteral("R410"), settings({{"ExtSysInfo.hard_lock", "SET"}}), true);
        QVERIFY(!find<QGroupBox>(QStringLiteral("groupBoxCCAddress"))->isEnabled());
        start(QStringLiteral("R410"), settings({{"ExtSysInfo.hard_lock", "clr"}}), true);
        QVERIFY(find<QGroupBox>(QStringLiteral("groupBoxCCAddress"))->isEnabled());
    }

    void antiLockNotUsedDimsItsRows()
    {
        start(QStringLiteral("R410"), settings({{"SettingInfo.installation.pumpOperationByForce.ByForceUse", "NOTUSE"}}), true);
        QVERIFY(find<QRadioButton>(QStringLiteral("radioEnforcedNotuse"))->isChecked());
        QCOMPARE(find<QLabel>(QStringLiteral("labelOperationPeriod"))->styleSheet(), QStringLiteral("color : rgba(55,55,55,30%)"));
        QVERIFY(!combo(QStringLiteral("comboOperationTime"))->isEnabled());
        // The default document selects index 9 here, so "not used" does more than disable the box:
        // it also moves it to its first entry.
        QCOMPARE(combo(QStringLiteral("comboOperationTime"))->currentIndex(), 0);
        // Clicking "use" has to undo both the dimming and the disabling at once, without a reload.
        click(QStringLiteral("radioEnforcedUse"));
        QCOMPARE(find<QLabel>(QStringLiteral("labelOperationTime"))->styleSheet(), QStringLiteral("color : #555555"));
        QVERIFY(combo(QStringLiteral("comboOperationTime"))->isEnabled());
    }

    // A stored value that no item shows leaves its box without a choice (or, for a list that is
    // re-texted after loading, on its first item); nothing made up is written back.
    void valueOutsideListWritesNothing_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("index");
        // Puts the unlisted value into the row's own map under the full key. The test later looks
        // up its expected value in that same map, so value and expectation cannot drift apart. The
        // map is passed by value, so one row does not affect the next.
        const auto row = [](const char* name, QVariantMap values, const char* key, const QVariant& value, const char* box, int index) {
            values.insert(installation + QLatin1String(key), value);
            QTest::newRow(name) << values << QString(key) << QString(box) << index;
        };
        // The central list is upper-case and matched exactly, so "0a" finds nothing although 0A is
        // in the list.
        row("lower-case central address", {}, "cc_address", "0a", "comboCentral", -1);
        row("modbus 300", settings({{"IduFuncList.isModbusAddress", "SET"}}), "modbusAddress", 300, "comboModbus", -1);
        row("screed step 12", {}, "cement_cure.cmt_step", 12, "comboBoxScreedStep", -1);
        row("holding 31", {}, "cement_cure.cmt_holding", 31, "comboBoxScreedHolding", 0);
        // 371 would be 3710, one step beyond the last entry.
        row("rpm 371", {}, "pumpRPM.pumpRPMValue", 371, "comboWaterpumpRPM", -1);
        // Clearing is_PumpRpmOption brings the duty list into use with an R410 document, so no
        // other refrigerant is needed. The value 12 lies inside the range but between the entries
        // 10% and 15%.
        row("duty 12", settings({{"IduFuncList.is_PumpRpmOption", "CLR"}}), "pumpRPM.pumpRPMValue", 12, "comboWaterRpmDuty", -1);
        row("period 10", {}, "pumpOperationByForce.ByForcePeriod", 10, "comboOperationPeriod", 0);
        row("time 11", {}, "pumpOperationByForce.ByForceRuntime", 11, "comboOperationTime", 0);
        row("digital input STEP9", {}, "digitalInput", "STEP9", "comboCnEXT", 0);
        row("unknown dry contact installation", {}, "dryContactInstallation", "OTHER", "comboDryContactInstallation", 0);
    }

    void valueOutsideListWritesNothing()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(int, index);
        // Expanded on purpose: in a collapsed section nothing is written anyway, and the test
        // would prove nothing.
        start(QStringLiteral("R410"), values, true);
        QCOMPARE(combo(box)->currentIndex(), index);
        // The stored value must be the one put in, even where the box now shows its first entry:
        // "holding 31" displays one day and still holds 31.
        QCOMPARE(stored(key), QJsonValue::fromVariant(values.value(installation + key)));
    }

    void languageChangeKeepsPositionsAndWritesNothing()
    {
        start(QStringLiteral("R410"), settings({{"SettingInfo.installation.cc_address", "3C"}}), true);
        const QJsonDocument before = g_mainDialog->jsonDocument();
        QJsonObject other = englishLanguage().object();
        // Changing a single word is enough: the holding list is built from a number and this text,
        // so "7days" must become "7Tage" in the same position.
        other.insert(QStringLiteral("day"), QStringLiteral("Tage"));
        applyLanguage(QJsonDocument(other));
        QCOMPARE(combo(QStringLiteral("comboBoxScreedHolding"))->currentText(), QStringLiteral("7Tage"));
        QCOMPARE(combo(QStringLiteral("comboCentral"))->currentText(), QStringLiteral("3C"));
        // Giving a list new texts can change its current entry on the way. None of this may reach
        // the document, since the user has chosen nothing.
        QCOMPARE(g_mainDialog->jsonDocument(), before);
        applyLanguage(englishLanguage());
    }

    // The value slots bound to the text signal rely on it also firing between equal texts.
    void textSignalFiresOnEveryIndexChange()
    {
        QComboBox box;
        // Adding to an empty box already makes the first entry current and sends the signal, so
        // the spy is created after this line and sees just the change to index 1.
        box.addItems({QStringLiteral("same"), QStringLiteral("same")});
        QSignalSpy texts(&box, SIGNAL(currentTextChanged(QString)));
        box.setCurrentIndex(1);
        QCOMPARE(texts.count(), 1);
    }

    void radioPairsCountWhileExpanded()
    {
        WindowFixture::freshWindow();
        // An empty value checks neither of the dry contact buttons. Collapsed, that incomplete
        // pair does not make the section invalid.
        start(QStringLiteral("R410"), settings({{"SettingInfo.installation.drycontactAuto", ""}}), false);
        QVERIFY(sectionValid());
        expand();
        // Loads the page again with the section expanded, and now the pair without a choice counts
        // until one of its buttons is clicked.
        showInstallation();
        QVERIFY(!sectionValid());
        click(QStringLiteral("radioDryAuto"));
        QVERIFY(sectionValid());
    }

    void heatPumpSubSectionValidityCounts()
    {
        WindowFixture::freshWindow();
        // The empty enableMainZone leaves a choice open in the heat pump sub-section, whose
        // validity is part of the result for the whole section.
        start(QStringLiteral("R410"), settings({{"SettingInfo.installation.circuitMainZone.enableMainZone", ""}}), false);
        QVERIFY(sectionValid());
        // Expanding alone is enough to make the open choice count; unlike in the test above, the
        // page is not shown again.
        expand();
        QVERIFY(!sectionValid());
        // Collapsed, the sub-section's widgets pass, but its last report still counts.
        collapse();
        showInstallation();
        QVERIFY(!sectionValid());
        expand();
        // Making the choice while expanded is what lets the sub-section report a valid state,
        // which replaces the earlier report.
        click(QStringLiteral("radio2ndNotuse"));
        QVERIFY(sectionValid());
    }
};

// As the class with Q_OBJECT lives in this source file, its moc output is included directly after
// it; without that, the signals and slots machinery would not link.
KESTREL_TEST_MAIN(SystemSettingTest)
#include "tst_systemsetting.moc"
