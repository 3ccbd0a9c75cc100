/*
 * Drives the heat pump part of the System setting section through its real widgets and checks what
 * is shown, enabled and written to the document. A typical test loads a default document with some
 * values changed, lets the section reload, then operates a combo box or radio button and reads the
 * stored value back. Window and document are reached through the shared main dialog, so a test has
 * to set up the state it relies on before acting. Other tests record signals to fix the order in
 * which the section updates texts, reports validity and asks for a reload.
 */
#include "SystemSettingFixture.h"

#include "pages/installation/system/InstallationSystemAWHP.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>

using namespace SystemSettingFixture;

namespace {

const QString celsius = QStringLiteral("CENTIGRADE");
const QString fahrenheit = QStringLiteral("FAHRENHEIT");

// Looks the widget up on each call, so no pointer is kept that a replaced window would leave
// dangling.
InstallationSystemAWHP* heatPump()
{
    return find<InstallationSystemAWHP>(QStringLiteral("widgetAwhp"));
}

} // namespace

class HeatPumpTest : public QObject
{
    Q_OBJECT

    // A default document with the given values, shown with the section expanded.
    void show(const QString& refrigerant, const QVariantMap& values, const QString& unit = celsius)
    {
        // The order matters: the default document comes first because the values are changes to
        // it, and unit and expansion are in place before the reload that fills the widgets. A
        // collapsed section does not write user changes, so tests that expect a write go through
        // here.
        TestSupport::startWithDefault(refrigerant);
        setValues(values);
        g_mainDialog->setTempConversion(unit);
        expand();
        showInstallation();
    }

private slots:
    // Runs once before the first init(), so the English texts are in place by the time a test
    // reads a label.
    void initTestCase() { installEnglish(); }
    void init() { WindowFixture::init(); }

    // Rows without values show what the default document gives; the others change the flags that a
    // group depends on. A group may need several conditions, for example heater priority needs hot
    // water and an indoor model other than CASCADE.
    void groupVisibility_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("shown");
        QTest::newRow("smart grid") << QVariantMap() << "groupBoxSmartGrid" << true;
        QTest::newRow("no smart grid") << settings({{"IduFuncList.isSGReady", "CLR"}}) << "groupBoxSmartGrid" << false;
        QTest::newRow("heater priority needs hot water") << QVariantMap() << "groupBoxHeaterPriority" << false;
        QTest::newRow("heater priority, lower-case hot water") << settings({{"IduFuncList.is_hotwater", "set"}})
                                                               << "groupBoxHeaterPriority" << true;
        QTest::newRow("heater priority, cascade")
            << settings({{"IduFuncList.is_hotwater", "SET"}, {"SettingInfo.installation.is_indoor_model", "cascade"}})
            << "groupBoxHeaterPriority" << false;
        // The model is taken from the installation settings. The key of the same name under
        // IduFuncList has no influence, so the group stays shown.
        QTest::newRow("heater priority, model flag not read")
            << settings({{"IduFuncList.is_hotwater", "SET"}, {"IduFuncList.is_indoor_model", "CASCADE"}})
            << "groupBoxHeaterPriority" << true;
        QTest::newRow("heater-on, heater 2") << QVariantMap() << "groupBoxHeaterOnTemp" << true;
        QTest::newRow("heater-on, no heater") << settings({{"IduFuncList.is_heater2", "CLR"}}) << "groupBoxHeaterOnTemp" << false;
        // Either heater flag is enough to show the group. Here heater 2 is cleared to prove that
        // heater 1 does it alone.
        QTest::newRow("heater-on, heater 1") << settings({{"IduFuncList.is_heater1", "SET"}, {"IduFuncList.is_heater2", "CLR"}})
                                             << "groupBoxHeaterOnTemp" << true;
        QTest::newRow("heater-on, GHU") << settings({{"SettingInfo.installation.is_indoor_model", "GHU"}})
                                        << "groupBoxHeaterOnTemp" << false;
        QTest::newRow("tank heater needs hot water") << QVariantMap() << "groupBoxWaterTankHeater" << false;
        QTest::newRow("tank heater") << settings({{"IduFuncList.is_hotwater", "SET"}}) << "groupBoxWaterTankHeater" << true;
        // Lower-case "set" was enough for hot water in the heater priority row, but the tank
        // heater flag in lower case keeps this group hidden.
        QTest::newRow("tank heater flag compared exactly")
            << settings({{"IduFuncList.is_hotwater", "set"}, {"IduFuncList.isHotwaterTankHeaterUse", "set"}})
            << "groupBoxWaterTankHeater" << false;
        QTest::newRow("no anti-freeze") << QVariantMap() << "groupBoxAntiFreeze" << false;
        QTest::newRow("anti-freeze") << settings({{"IduFuncList.isAntiFreeze", "SET"}}) << "groupBoxAntiFreeze" << true;
        QTest::newRow("pump control") << QVariantMap() << "groupBoxPumpControl" << true;
        QTest::newRow("no pump control") << settings({{"IduFuncList.isPumpPreOverRun", "CLR"}}) << "groupBoxPumpControl" << false;
        QTest::newRow("external pump") << QVariantMap() << "groupBoxExternalPump" << true;
        QTest::newRow("no external pump") << settings({{"IduFuncList.isExtWaterPump", ""}}) << "groupBoxExternalPump" << false;
        QTest::newRow("boiler") << QVariantMap() << "groupBoxThirdParty" << true;
        QTest::newRow("no boiler") << settings({{"IduFuncList.isBoilerOf3rdParty", "CLR"}}) << "groupBoxThirdParty" << false;
    }

    void groupVisibility()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QString, group);
        QFETCH(bool, shown);
        show(QStringLiteral("R410"), values);
        // isHidden() tells whether the group itself was hidden, whereas isVisible() would also
        // depend on its parents being on screen.
        QCOMPARE(!find<QGroupBox>(group)->isHidden(), shown);
    }

    // The list starts at -15 for R410 and at -25 for R32. The expand flag gives an R410 document
    // the longer list too, in either letter case.
    void heaterOnLowerEnd_data()
    {
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("first");
        QTest::newRow("R410") << "R410" << QVariantMap() << celsius << "-15\u00b0C";
        QTest::newRow("R32") << "R32" << QVariantMap() << celsius << "-25\u00b0C";
        QTest::newRow("lower-case expand flag") << "R410" << settings({{"IduFuncList.isR410CoolExpand", "set"}}) << celsius
                                                << "-25\u00b0C";
        // Not the plain conversion: -15 °C works out at 5 °F, but the list begins with 4 °F.
        // Choosing that entry must still store -15, which valueSlotWrites() checks.
        QTest::newRow("R410 fahrenheit") << "R410" << QVariantMap() << fahrenheit << "4\u00b0F";
    }

    void heaterOnLowerEnd()
    {
        QFETCH(QString, refrigerant);
        QFETCH(QVariantMap, values);
        QFETCH(QString, unit);
        QFETCH(QString, first);
        show(refrigerant, values, unit);
        QCOMPARE(combo(QStringLiteral("comboHeaterOnTemperature"))->itemText(0), first);
        QCOMPARE(combo(QStringLiteral("comboHeaterOnTemperature"))->itemText(
                     combo(QStringLiteral("comboHeaterOnTemperature"))->count() - 1),
                 unit == fahrenheit ? QStringLiteral("64\u00b0F") : QStringLiteral("18\u00b0C"));
    }

    // What a box stores differs: some keep the number shown, some the position and some a fixed
    // word. Numbers stay in Celsius or kelvin whatever unit is displayed. An index of -1 marks a
    // radio button to click instead of a box.
    void valueSlotWrites_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("expected");
        const QVariantMap none;
        const QVariantMap hotWater = settings({{"IduFuncList.is_hotwater", "SET"}});
        QTest::newRow("heater-on first") << celsius << none << "comboHeaterOnTemperature" << 0 << "eheater_onoff.heater1_value" << QJsonValue(-15);
        QTest::newRow("heater-on first, F") << fahrenheit << none << "comboHeaterOnTemperature" << 0 << "eheater_onoff.heater1_value" << QJsonValue(-15);
        // Fits steps of 2 °F from the first entry: 4 + 23 * 2 = 50 °F, which is 10 °C.
        QTest::newRow("heater-on 10, F") << fahrenheit << none << "comboHeaterOnTemperature" << 23 << "eheater_onoff.heater1_value" << QJsonValue(10);
        QTest::newRow("boiler temperature last") << celsius << none << "comboControlTemp" << 50 << "boilerOfThirdParty.thirdPartyTemp" << QJsonValue(25);
        // The Fahrenheit list is shorter and its last entry maps to 24, while the last Celsius
        // entry stores 25.
        QTest::newRow("boiler temperature last, F") << fahrenheit << none << "comboControlTemp" << 44 << "boilerOfThirdParty.thirdPartyTemp" << QJsonValue(24);
        // The stored word does not follow from the position: index 1 is written as STEP3.
        QTest::newRow("anti-freeze -20K") << celsius << none << "comboAntiFreezingTemp" << 1 << "antiFreezeTemp" << QJsonValue("STEP3");
        QTest::newRow("anti-freeze -20K, F") << fahrenheit << none << "comboAntiFreezingTemp" << 1 << "antiFreezeTemp" << QJsonValue("STEP3");
        // This hysteresis is stored as its value, so index 4 becomes 6. The one of the main zone,
        // two rows further down, is stored as its position, so 5K at index 4 is written as 4.
        QTest::newRow("boiler hysteresis 6K") << celsius << none << "combo3rdHysterisis" << 4 << "boilerOfThirdParty.thirdPartyHysterisis" << QJsonValue(6);
        QTest::newRow("boiler hysteresis 6K, F") << fahrenheit << none << "combo3rdHysterisis" << 4 << "boilerOfThirdParty.thirdPartyHysterisis" << QJsonValue(6);
        QTest::newRow("hysteresis 5K") << celsius << none << "comboHysterisis" << 4 << "circuitMainZone.hysterisisMainZone" << QJsonValue(4);
        QTest::newRow("hysteresis 8F") << fahrenheit << none << "comboHysterisis" << 3 << "circuitMainZone.hysterisisMainZone" << QJsonValue(3);
        QTest::newRow("valve first") << celsius << none << "comboValveClosingTime" << 0 << "circuitMainZone.controlTimeMainZone" << QJsonValue(60);
        // The list runs from 60 in steps of one, so index 939 stands for 60 + 939 = 999.
        QTest::newRow("valve last") << celsius << none << "comboValveClosingTime" << 939 << "circuitMainZone.controlTimeMainZone" << QJsonValue(999);
        QTest::newRow("smart grid step") << celsius << none << "comboStep" << 2 << "smartGrid.smartGridMode" << QJsonValue(2);
        QTest::newRow("pre-run") << celsius << none << "comboPreRun" << 9 << "pumpPreOverRun.preRun" << QJsonValue(10);
        QTest::newRow("over-run") << celsius << none << "comboOverRun" << 4 << "pumpPreOverRun.overRun" << QJsonValue(5);
        // The delay is stored as a position: the entry for 1440 is number 8, and 8 is what the
        // document gets.
        QTest::newRow("delay 1440") << celsius << hotWater << "comboDelayTime" << 8 << "hotWaterTankHeater.tankHeaterDelay" << QJsonValue(8);
        QTest::newRow("boiler auto") << celsius << none << "comboControlMode" << 1 << "boilerOfThirdParty.thirdPartyMode" << QJsonValue("AUTO");
        QTest::newRow("boost heater priority") << celsius << hotWater << "comboHeatingPriority" << 1 << "hotWaterTankHeater.tankHeaterPriority" << QJsonValue("HP_BH_BOTH");
        QTest::newRow("2nd circuit use") << celsius << none << "radio2ndUse" << -1 << "circuitMainZone.enableMainZone" << QJsonValue("SET");
        // Starts from SET so that the CLR found afterwards can only come from the click.
        QTest::newRow("2nd circuit not use") << celsius << settings({{"SettingInfo.installation.circuitMainZone.enableMainZone", "SET"}})
                                             << "radio2ndNotuse" << -1 << "circuitMainZone.enableMainZone" << QJsonValue("CLR");
        QTest::newRow("smart grid use") << celsius << none << "radioSgUse" << -1 << "smartGrid.smartGridUse" << QJsonValue("SET");
        QTest::newRow("boost only") << celsius << hotWater << "radioHeaterPriorityUse" << -1 << "EH_BH_priority" << QJsonValue("SET");
        QTest::newRow("tank heater not used") << celsius << hotWater << "radioWaterTankHeaterNotuse" << -1 << "hotWaterTankHeater.tankHeaterUse" << QJsonValue("NOTUSE");
        QTest::newRow("tank heater disinfection") << celsius << hotWater << "radioWaterTankHeaterMode" << -1 << "hotWaterTankHeater.tankHeaterUse" << QJsonValue("ONLY_DISINFECT");
        QTest::newRow("external pump") << celsius << none << "radioExternalPumpUse" << -1 << "extWaterPump" << QJsonValue("SET");
        QTest::newRow("boiler use") << celsius << none << "radio3rdUse" << -1 << "boilerOfThirdParty.thirdPartyUse" << QJsonValue("SET");
    }

    void valueSlotWrites()
    {
        QFETCH(QString, unit);
        QFETCH(QVariantMap, values);
        QFETCH(QString, widget);
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(QJsonValue, expected);
        show(QStringLiteral("R410"), values, unit);
        // Radio buttons are clicked, which sends the same signals as a user's click. For boxes the
        // chosen index has to differ from the current one, because setCurrentIndex() emits no
        // change signal otherwise.
        if (index < 0)
            click(widget);
        else
            choose(widget, index);
        QCOMPARE(stored(key), expected);
    }

    // In a collapsed section the widgets still react and report validity, but the document must
    // stay as it was. That keeps changes to hidden widgets out of the stored settings.
    void collapsedWritesNothingButReports()
    {
        TestSupport::startWithDefault(QStringLiteral("R410"));
        collapse();
        showInstallation();
        // Taken after the reload, so the comparison covers just the two actions that follow.
        const QJsonDocument before = g_mainDialog->jsonDocument();
        // The text in SIGNAL() is matched at run time. If it differs from the declared signature,
        // the code still compiles, but the spy is invalid and counts nothing.
        QSignalSpy reports(heatPump(), SIGNAL(validationCheckSignals(bool,QString)));
        click(QStringLiteral("radioSgUse"));
        choose(QStringLiteral("comboPreRun"), 3);
        QCOMPARE(g_mainDialog->jsonDocument(), before);
        QCOMPARE(reports.count(), 2);
        QCOMPARE(reports.last().at(1).toString(), QStringLiteral("AWHP"));
    }

    void fahrenheitHysteresis_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        // The hysteresis labels use U+00BA, the ordinal sign, and not the degree sign U+00B0 of
        // the temperature lists. The two look alike but do not compare equal.
        const QString ordinalF = QString(QChar(0x00BA)) + QLatin1Char('F');
        QTest::newRow("C 5K") << celsius << 4 << "5K";
        QTest::newRow("F 4F") << fahrenheit << 1 << "4" + ordinalF;
        // Fahrenheit offers four entries, at positions 0 to 3, so a stored 4 has no entry of its
        // own and shows the top one, 8.
        QTest::newRow("F top step") << fahrenheit << 4 << "8" + ordinalF;
    }

    void fahrenheitHysteresis()
    {
        QFETCH(QString, unit);
        QFETCH(int, position);
        QFETCH(QString, shown);
        show(QStringLiteral("R410"), settings({{"SettingInfo.installation.circuitMainZone.hysterisisMainZone", position}}), unit);
        QComboBox* box = combo(QStringLiteral("comboHysterisis"));
        QCOMPARE(box->count(), unit == fahrenheit ? 4 : 5);
        QCOMPARE(box->currentText(), shown);
        // Showing position 4 on the last Fahrenheit entry must not write 3 back, or switching the
        // unit would change the setting.
        QCOMPARE(stored(QStringLiteral("circuitMainZone.hysterisisMainZone")), QJsonValue(position));
    }

    // A stored value without a matching entry must survive loading. Most of these boxes fall back
    // to their first entry, while anti-freeze and main zone hysteresis end up with no selection,
    // index -1. In both cases the document keeps the odd value.
    void valueOutsideListWritesNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("index");
        QTest::newRow("missing pre-run") << "pumpPreOverRun.preRun" << QVariant() << "comboPreRun" << 0;
        QTest::newRow("over-run 11") << "pumpPreOverRun.overRun" << QVariant(11) << "comboOverRun" << 0;
        // The shortest closing time offered is 60, so 30 matches nothing.
        QTest::newRow("valve 30 s") << "circuitMainZone.controlTimeMainZone" << QVariant(30) << "comboValveClosingTime" << 0;
        QTest::newRow("smart grid mode 5") << "smartGrid.smartGridMode" << QVariant(5) << "comboStep" << 0;
        QTest::newRow("delay 9") << "hotWaterTankHeater.tankHeaterDelay" << QVariant(9) << "comboDelayTime" << 0;
        QTest::newRow("anti-freeze STEP7") << "antiFreezeTemp" << QVariant("STEP7") << "comboAntiFreezingTemp" << -1;
        QTest::newRow("hysteresis 7") << "circuitMainZone.hysterisisMainZone" << QVariant(7) << "comboHysterisis" << -1;
    }

    void valueOutsideListWritesNothing()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, box);
        QFETCH(int, index);
        show(QStringLiteral("R410"), {{installation + key, value}});
        QCOMPARE(combo(box)->currentIndex(), index);
        // fromVariant() turns the invalid QVariant of the first row into a JSON null, so that row
        // expects null to be read back and no number written in its place.
        QCOMPARE(stored(key), QJsonValue::fromVariant(value));
    }

    void secondCircuitRetextsThenValidatesThenReloads()
    {
        show(QStringLiteral("R410"), {});
        QStringList steps;
        // Serves as context for the connections, which end when it is destroyed. Being declared
        // after the list, it goes first, so no lambda can run with a dead reference to it.
        QObject receiver;
        // The connections are made after show(), so signals from its reload do not appear among
        // the recorded steps.
        connect(g_mainDialog, &MainDialog::changeInstallationLanguage, &receiver, [&] { steps << "texts"; });
        connect(heatPump(), &InstallationSystemAWHP::validationCheckSignals, &receiver, [&] { steps << "validity"; });
        connect(section(), &InstallationSystemSetting::refreshInstallationPageSignal, &receiver, [&] { steps << "reload"; });
        click(QStringLiteral("radio2ndUse"));
        // Compares the full sequence, so a missing, repeated or reordered signal fails the test.
        QCOMPARE(steps, QStringList({"texts", "validity", "reload"}));
        QVERIFY(combo(QStringLiteral("comboValveClosingTime"))->isEnabled());
    }

    // Clicking a tank heater choice sets the high limit of the hot water back to 50, even from the
    // 55 of the R32 document. The reload is requested before validity is reported, the reverse of
    // the second circuit's order.
    void tankHeaterClickResetsHotWaterLimit()
    {
        show(QStringLiteral("R32"), settings({{"IduFuncList.is_hotwater", "SET"}}));
        QCOMPARE(TestSupport::value(QStringLiteral("SettingInfo.installation.settempLimit.hotWater.high_limit")), QJsonValue(55));
        // The button is already checked. click() emits clicked() even then, while toggled() stays
        // silent, so the reset has to work without a change of choice.
        QVERIFY(find<QRadioButton>(QStringLiteral("radioWaterTankHeaterUse"))->isChecked());
        QStringList steps;
        QObject receiver;
        connect(heatPump(), &InstallationSystemAWHP::validationCheckSignals, &receiver, [&] { steps << "validity"; });
        connect(section(), &InstallationSystemSetting::refreshInstallationPageSignal, &receiver, [&] { steps << "reload"; });
        click(QStringLiteral("radioWaterTankHeaterUse"));
        QCOMPARE(TestSupport::value(QStringLiteral("SettingInfo.installation.settempLimit.hotWater.high_limit")), QJsonValue(50));
        QCOMPARE(stored(QStringLiteral("hotWaterTankHeater.tankHeaterUse")), QJsonValue("BH_USE"));
        QCOMPARE(steps, QStringList({"reload", "validity"}));
    }

    // A stored word that matches no button leaves its group without a choice, and that makes the
    // section invalid. Empty, "X" and "?" serve as such words.
    void radioGroupValidity_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<bool>("valid");
        QTest::newRow("all chosen") << QVariantMap() << true;
        QTest::newRow("2nd circuit unchosen") << settings({{"SettingInfo.installation.circuitMainZone.enableMainZone", ""}}) << false;
        QTest::newRow("boiler unchosen") << settings({{"SettingInfo.installation.boilerOfThirdParty.thirdPartyUse", "X"}}) << false;
        // The same unmatched word does no harm once the boiler group is hidden, since hidden
        // groups are left out of the check.
        QTest::newRow("boiler unchosen, hidden") << settings({{"SettingInfo.installation.boilerOfThirdParty.thirdPartyUse", "X"},
                                                              {"IduFuncList.isBoilerOf3rdParty", "CLR"}})
                                                 << true;
        QTest::newRow("external pump unchosen") << settings({{"SettingInfo.installation.extWaterPump", ""}}) << false;
        QTest::newRow("heater priority unchosen") << settings({{"IduFuncList.is_hotwater", "SET"}, {"SettingInfo.installation.EH_BH_priority", ""}})
                                                  << false;
        QTest::newRow("smart grid unchosen") << settings({{"SettingInfo.installation.smartGrid.smartGridUse", "?"}}) << false;
        QTest::newRow("tank heater unchosen") << settings({{"IduFuncList.is_hotwater", "SET"},
                                                           {"SettingInfo.installation.hotWaterTankHeater.tankHeaterUse", ""}})
                                              << false;
        // The lower-case word still selects its button, so the group counts as chosen.
        QTest::newRow("tank heater for disinfection") << settings({{"IduFuncList.is_hotwater", "SET"},
                                                                   {"SettingInfo.installation.hotWaterTankHeater.tankHeaterUse", "only_disinfect"}})
                                                      << true;
    }

    void radioGroupValidity()
    {
        QFETCH(QVariantMap, values);
        QFETCH(bool, valid);
        // An exclusive radio group keeps a button checked once one has been, so a choice left from
        // an earlier row could make an unchosen group look valid. The new window has to come
        // before show(), which loads the document into it.
        WindowFixture::freshWindow();
        show(QStringLiteral("R410"), values);
        QCOMPARE(sectionValid(), valid);
    }

    // Walks through three states of the boiler rows. In manual mode just the mode box is usable,
    // AUTO also enables temperature and hysteresis, and taking the boiler out of use disables the
    // rows and dims their labels. The second and third states must follow from the action itself,
    // without a reload by the test.
    void boilerRows()
    {
        show(QStringLiteral("R410"), settings({{"SettingInfo.installation.boilerOfThirdParty.thirdPartyUse", "SET"},
                                               {"SettingInfo.installation.boilerOfThirdParty.thirdPartyMode", "manual"}}));
        QCOMPARE(combo(QStringLiteral("comboControlMode"))->currentIndex(), 0);
        QVERIFY(combo(QStringLiteral("comboControlMode"))->isEnabled());
        QVERIFY(!combo(QStringLiteral("comboControlTemp"))->isEnabled());
        QVERIFY(!combo(QStringLiteral("combo3rdHysterisis"))->isEnabled());
        QCOMPARE(find<QLabel>(QStringLiteral("label3rdTemp"))->styleSheet(), QStringLiteral("color : #555555;"));
        choose(QStringLiteral("comboControlMode"), 1);
        QCOMPARE(stored(QStringLiteral("boilerOfThirdParty.thirdPartyMode")), QJsonValue("AUTO"));
        QVERIFY(combo(QStringLiteral("comboControlTemp"))->isEnabled());
        QVERIFY(combo(QStringLiteral("combo3rdHysterisis"))->isEnabled());
        click(QStringLiteral("radio3rdNotUse"));
        QVERIFY(!find<QGroupBox>(QStringLiteral("groupBox3rdPartySub1"))->isEnabled());
        // Qt reports a widget inside a disabled parent as disabled too, so this check covers what
        // the user can reach and not the box's own flag.
        QVERIFY(!combo(QStringLiteral("comboControlMode"))->isEnabled());
        QCOMPARE(find<QLabel>(QStringLiteral("label3rdMode"))->styleSheet(), QStringLiteral("color : rgba(55,55,55,30%)"));
    }

    // A boiler out of use still shows its stored mode, whatever the box showed before (the previous
    // document's choice here), so that turning the boiler on shows the mode the document holds.
    void boilerOutOfUseShowsItsStoredMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("previousMode");
        QTest::addColumn<int>("position");
        // The previous mode is the opposite one, so a box that was not updated would show the
        // wrong position and fail.
        QTest::newRow("auto") << "AUTO" << "MANUAL" << 1;
        QTest::newRow("manual, lower case") << "manual" << "AUTO" << 0;
    }

    void boilerOutOfUseShowsItsStoredMode()
    {
        QFETCH(QString, mode);
        QFETCH(QString, previousMode);
        QFETCH(int, position);
        const QString use = installation + QStringLiteral("boilerOfThirdParty.thirdPartyUse");
        const QString modeKey = installation + QStringLiteral("boilerOfThirdParty.thirdPartyMode");
        show(QStringLiteral("R410"), {{use, QStringLiteral("SET")}, {modeKey, previousMode}});
        // The second document replaces the first while the box still shows the earlier mode. The
        // boiler is out of use here, and the mode must be loaded all the same.
        show(QStringLiteral("R410"), {{use, QStringLiteral("CLR")}, {modeKey, mode}});
        QCOMPARE(combo(QStringLiteral("comboControlMode"))->currentIndex(), position);
        QCOMPARE(stored(QStringLiteral("boilerOfThirdParty.thirdPartyMode")), QJsonValue(mode));
        // Turning the boiler on must neither move the box nor write a mode. The lower-case
        // "manual" therefore has to stay exactly as stored.
        click(QStringLiteral("radio3rdUse"));
        QCOMPARE(combo(QStringLiteral("comboControlMode"))->currentIndex(), position);
        QCOMPARE(stored(QStringLiteral("boilerOfThirdParty.thirdPartyMode")), QJsonValue(mode));
        QCOMPARE(combo(QStringLiteral("comboControlTemp"))->isEnabled(), position == 1);
    }

    // With the heater kept for disinfection, priority and delay have nothing to act on, so both
    // boxes are disabled and the delay label is dimmed.
    void disinfectionOnlyDimsPriorityRows()
    {
        show(QStringLiteral("R410"), settings({{"IduFuncList.is_hotwater", "SET"},
                                               {"SettingInfo.installation.hotWaterTankHeater.tankHeaterUse", "ONLY_DISINFECT"}}));
        QVERIFY(find<QRadioButton>(QStringLiteral("radioWaterTankHeaterMode"))->isChecked());
        QVERIFY(!combo(QStringLiteral("comboHeatingPriority"))->isEnabled());
        QVERIFY(!combo(QStringLiteral("comboDelayTime"))->isEnabled());
        QCOMPARE(find<QLabel>(QStringLiteral("labelWaterTankTime"))->styleSheet(), QStringLiteral("color : rgba(55,55,55,30%)"));
    }

    // The item must be found by the stored word and not by its displayed text. The second row
    // gives both items the same text, where a search by text would stop at the first match, index
    // 0, instead of 1.
    void heatingPrioritySelectedByWord_data()
    {
        QTest::addColumn<bool>("sameTexts");
        QTest::addColumn<QString>("priority");
        QTest::newRow("English, lower case") << false << "hp_bh_both";
        QTest::newRow("one text for both items") << true << "HP_BH_BOTH";
    }

    void heatingPrioritySelectedByWord()
    {
        QFETCH(bool, sameTexts);
        QFETCH(QString, priority);
        QJsonObject language = englishLanguage().object();
        // Copies one item's text over the other's, which makes the two entries identical on
        // screen.
        if (sameTexts)
            language.insert(QStringLiteral("Cycle"), language.value(QStringLiteral("Cycle_Heater")));
        applyLanguage(QJsonDocument(language));
        show(QStringLiteral("R410"), settings({{"IduFuncList.is_hotwater", "SET"},
                                               {"SettingInfo.installation.hotWaterTankHeater.tankHeaterPriority", priority}}));
        // A second reload shows whether the first one altered the stored word: if it had been
        // rewritten from the wrong item, the selection would now be off.
        showInstallation();
        QCOMPARE(combo(QStringLiteral("comboHeatingPriority"))->currentIndex(), 1);
        // Compared in upper case because the first row stores the word in lower case, and either
        // spelling names the same choice.
        QCOMPARE(stored(QStringLiteral("hotWaterTankHeater.tankHeaterPriority")).toString().toUpper(), QStringLiteral("HP_BH_BOTH"));
        // The window is shared, so the English texts are put back for the tests that follow.
        applyLanguage(englishLanguage());
    }

    // A new language changes the unit text behind each number, so the entries are rebuilt. The
    // selection must survive that by position, and refilling the box must not write to the
    // document.
    void valveClosingTimeKeepsItsPositionAcrossLanguages()
    {
        show(QStringLiteral("R410"), {});
        QCOMPARE(combo(QStringLiteral("comboValveClosingTime"))->currentText(), QStringLiteral("240s"));
        const QJsonDocument before = g_mainDialog->jsonDocument();
        QJsonObject language = englishLanguage().object();
        language.insert(QStringLiteral("OperationSecond"), QStringLiteral(" Sek."));
        applyLanguage(QJsonDocument(language));
        QCOMPARE(combo(QStringLiteral("comboValveClosingTime"))->currentText(), QStringLiteral("240 Sek."));
        QCOMPARE(g_mainDialog->jsonDocument(), before);
        showInstallation();
        // 240 sits at position 180, because the list starts at 60: 240 - 60 = 180. Checked after a
        // reload, so the stored number is also found again among the translated texts.
        QCOMPARE(combo(QStringLiteral("comboValveClosingTime"))->currentIndex(), 180);
        applyLanguage(englishLanguage());
    }
};

KESTREL_TEST_MAIN(HeatPumpTest)
#include "tst_awhp.moc"
