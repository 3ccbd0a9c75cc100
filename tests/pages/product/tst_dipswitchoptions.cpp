/*
 * Drives the DIP switch page through its radio buttons and pulse fields, then checks what a choice
 * does to the switch guide read by pins() and to the keys of the window's JSON document. Most
 * tests call startWith() to load a default document and show step 2, click in a set order, and
 * compare. Some effects appear at the click and others when the page is next shown, so several
 * tests call showDipSwitchStep() to tell the two apart. The window is shared state reached through
 * g_mainDialog and the helpers, which is why init() runs the fixture before every data row.
 */
#include "ProductTestHelpers.h"

#include "pagekit/PageBehaviour.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace TestSupport;
using namespace ProductTest;

using WindowFixture::window;

namespace {

// The trailing dot is part of the prefix, so callers append a relative key such as "modbusAddress"
// directly.
const QString installation = QStringLiteral("SettingInfo.installation.");

// The default document of the refrigerant, with the Pelvaro module's role options when asked for.
void startWith(const QString& base)
{
    // "pelvaro" is not a refrigerant with a default of its own here: it loads the R32 default and
    // then changes four values on top. Any other base is passed on unchanged as the name of the
    // default.
    const bool pelvaro = base == QLatin1String("pelvaro");
    startWithDefault(pelvaro ? QStringLiteral("R32") : base);
    if (pelvaro) {
        setValue(QStringLiteral("product"), QStringLiteral("pelvaro"));
        setFlag(QStringLiteral("isOduFunctionMS"), QStringLiteral("SET"));
        setFlag(QStringLiteral("isSilentPriority"), QStringLiteral("SET"));
        setValue(installation + QStringLiteral("OduFunctionMS"), QStringLiteral("MASTER"));
    }
    // The page is shown last so that it sees the values set above. Role settings written after
    // this point would meet a page that has already been shown.
    showStep(2);
}

// Keys other than installation settings are capability flags.
QString keyPath(const QString& key)
{
    // For example, "installation.OduFunctionMS" becomes "SettingInfo.installation.OduFunctionMS",
    // while "is_sun" becomes "IduFuncList.is_sun". A row that needs any other branch of the
    // document can't be written with these short keys.
    return key.startsWith(QLatin1String("installation.")) ? QStringLiteral("SettingInfo.") + key
                                                          : QStringLiteral("IduFuncList.") + key;
}

// The order is a contract with the tests: seasonalRanges() returns its numbers in this order, and
// the expected lists are written to match. Cooling comes before heating, each as min and max for
// the plain key and then for the main zone.
const QStringList seasonalBounds = {
    QStringLiteral("coolWaterTemp.min"),         QStringLiteral("coolWaterTemp.max"),
    QStringLiteral("coolWaterTempMainZone.min"), QStringLiteral("coolWaterTempMainZone.max"),
    QStringLiteral("heatWaterTemp.min"),         QStringLiteral("heatWaterTemp.max"),
    QStringLiteral("heatWaterTempMainZone.min"), QStringLiteral("heatWaterTempMainZone.max")};

// Reads the eight bounds in list order. A bound that is absent or not a number comes back as 0
// through toInt(), so it shows up as a mismatch and not as a shorter list.
QList<int> seasonalRanges()
{
    QList<int> values;
    for (const QString& bound : seasonalBounds)
        values << value(installation + QStringLiteral("seasonalAutoOption.") + bound).toInt();
    return values;
}

// Gives all eight bounds one value, so that a bound the page fails to rewrite stands out by still
// holding it.
void setSeasonalRanges(int value)
{
    for (const QString& bound : seasonalBounds)
        setValue(installation + QStringLiteral("seasonalAutoOption.") + bound, value);
}

bool stepTwoDone()
{
    // Reads the flag straight from the global dialog, so a window must exist when this is called.
    return g_mainDialog->step2Done;
}

// The tests use meter numbers 1 to 4, which are put into the object name: 3 finds "lineEditWHM3".
QLineEdit* pulseField(int meter)
{
    return onDipPage<QLineEdit>(QStringLiteral("lineEditWHM%1").arg(meter));
}

// Replaces the content with real key presses, so the field's validator and edit signals take part
// as they would for a user. setText() would go past the validator.
void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    // With the old text selected, the first key replaces it. Without this the new digits would be
    // added to what the field already shows.
    field->selectAll();
    // keyClicks() with an empty string sends no key at all and would leave the old text, so
    // emptying the field takes one Backspace on the selection.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

} // namespace

// The data-driven option() test covers plain choices, one row each. The other tests cover what a
// row can't express: enabled states, values typed into fields, and effects that wait for the next
// show.
class DipSwitchOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WindowFixture::init();
    }

    // A row names the base document, the radios to click in order, the guide expected at the end
    // and the keys to check. Keys left out of "written" are not compared, so a row lists just
    // those that matter to its choice. Spaces in the guide are part of the compared text.
    void option_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QVariantMap>("written");

        const QString set = QStringLiteral("SET");
        const QString clr = QStringLiteral("CLR");
        // The tank is chosen first and then dropped, so the cleared flags come from the second
        // click and not from a page that was already in that state.
        QTest::newRow("no tank") << "R32" << QStringList{"radioDhwUse", "radioDhwNotUse"} << "00000000 0000 0000"
                                 << QVariantMap{{"is_hotwater", clr}, {"is_sun", clr}, {"is_boosterht_onlyMode", clr},
                                                {"is_timer_hotwater", clr}, {"is_power_hotwater", clr}};
        QTest::newRow("tank") << "R32" << QStringList{"radioDhwUse"} << "00100000 0000 0000"
                              << QVariantMap{{"is_hotwater", set}, {"is_boosterht_onlyMode", clr}, {"is_timer_hotwater", set},
                                             {"is_power_hotwater", clr}, {"is_sun", clr}};
        // Adding the solar kit moves the guide from the third switch to the second: 001 becomes
        // 010 in the first three places.
        QTest::newRow("tank with solar kit") << "R32" << QStringList{"radioDhwUse", "radioSolarThermalKitUse"}
                                             << "01000000 0000 0000"
                                             << QVariantMap{{"is_sun", set}, {"is_power_hotwater", clr}};
        QTest::newRow("solar kit again off") << "R32"
                                             << QStringList{"radioDhwUse", "radioSolarThermalKitUse",
                                                            "radioSolarThermalKitNotuse"}
                                             << "00100000 0000 0000" << QVariantMap{{"is_sun", clr}};
        // Hot water only sets the second and third switches together, 011. It is also the one tank
        // choice here that expects is_power_hotwater to be SET.
        QTest::newRow("DHW only") << "pelvaro" << QStringList{"radioDhwOnly"} << "01100000 0000 0000"
                                  << QVariantMap{{"is_boosterht_onlyMode", set}, {"is_hotwater", set}, {"is_sun", clr},
                                                 {"is_power_hotwater", set}, {"is_timer_hotwater", clr}};
        // The solar kit is chosen and then lost by going through hot water only. Coming back to
        // the tank must not bring the kit back, so the guide ends at 001 and is_sun stays CLR.
        QTest::newRow("tank after DHW only") << "pelvaro"
                                             << QStringList{"radioDhwUse", "radioSolarThermalKitUse", "radioDhwOnly",
                                                            "radioDhwUse"}
                                             << "00100000 0000 0000"
                                             << QVariantMap{{"is_sun", clr}, {"is_boosterht_onlyMode", clr},
                                                            {"is_power_hotwater", clr}};
        // Goes through heating and cooling first, so that is_cool and isSeasonalAuto have to be
        // cleared by the second click.
        QTest::newRow("heating only") << "R32" << QStringList{"radioOperationBoth", "radioOperationHeating"}
                                      << "00000000 0000 0000"
                                      << QVariantMap{{"is_autoOp", set}, {"is_heat", set}, {"is_cool", clr},
                                                     {"isSeasonalAuto", clr}};
        QTest::newRow("heating and cooling") << "R32" << QStringList{"radioOperationBoth"} << "00010000 0000 0000"
                                             << QVariantMap{{"is_autoOp", set}, {"is_heat", set}, {"is_cool", set},
                                                            {"isSeasonalAuto", set}};
        QTest::newRow("flow switch while pumping") << "R32" << QStringList{"radioFlowOnlyPump"} << "00001000 0000 0000"
                                                   << QVariantMap{{"is_flow_switch", set}};
        QTest::newRow("flow switch always") << "R32" << QStringList{"radioFlowOnlyPump", "radioFlowAlways"}
                                            << "00000000 0000 0000" << QVariantMap{{"is_flow_switch", clr}};
        // One heater step sets the sixth switch, and is_heater1 is the flag that is SET.
        QTest::newRow("heater step 1") << "R32" << QStringList{"radioElectricHeater1"} << "00000100 0000 0000"
                                       << QVariantMap{{"is_heater1", set}, {"is_heater2", clr}, {"is_installed_heater", set},
                                                      {"is_timer_hotwater", set}, {"is_comm_disinfection", set},
                                                      {"isIndoorHotWaterKey", set}, {"is_hotwater_by_disinfection", set}};
        // Both steps set the sixth and seventh switches, yet the flags are not both SET:
        // is_heater2 alone stands for the pair and is_heater1 is CLR. is_timer_hotwater also
        // differs from the one-step row, where it is SET.
        QTest::newRow("heater steps 1 and 2") << "R32" << QStringList{"radioElectricHeaterBoth"} << "00000110 0000 0000"
                                              << QVariantMap{{"is_heater1", clr}, {"is_heater2", set},
                                                             {"is_installed_heater", set}, {"is_timer_hotwater", clr},
                                                             {"is_comm_disinfection", set}, {"isIndoorHotWaterKey", set},
                                                             {"is_hotwater_by_disinfection", set}};
        // Uses the R410 base, unlike the other heater rows. The tank stays chosen, so the third
        // switch remains on while the sixth and seventh go to 0.
        QTest::newRow("heater disabled") << "R410" << QStringList{"radioDhwUse", "radioElectricHeaterNotuse"}
                                         << "00100000 0000 0000"
                                         << QVariantMap{{"is_heater1", clr}, {"is_heater2", clr}, {"is_installed_heater", clr},
                                                        {"is_timer_hotwater", set}, {"is_comm_disinfection", clr},
                                                        {"is_boosterht_onlyMode", clr}, {"isIndoorHotWaterKey", clr},
                                                        {"is_hotwater_by_disinfection", clr}};
        QTest::newRow("thermostat") << "R32" << QStringList{"radioThermostatUse"} << "00000001 0000 0000"
                                    << QVariantMap{{"is_ThermostatModeChange", set}};
        QTest::newRow("no thermostat") << "R32" << QStringList{"radioThermostatUse", "radioThermostatNone"}
                                       << "00000000 0000 0000" << QVariantMap{{"is_ThermostatModeChange", clr}};
        QTest::newRow("remote air sensor") << "R32" << QStringList{"radioAdditionalAirUse"} << "00000000 0000 1000"
                                           << QVariantMap{{"isIduAirTempSW", set}, {"installation.sensorDefine.airTempLocation", "RMC"}};
        // The location is RMC for this choice as well as for the one above. What tells the two
        // apart is isIduAirTempSW and the thirteenth switch.
        QTest::newRow("no remote air sensor") << "R32" << QStringList{"radioAdditionalAirNotUse"} << "00000000 0000 0000"
                                              << QVariantMap{{"isIduAirTempSW", clr},
                                                             {"installation.sensorDefine.airTempLocation", "RMC"}};
        QTest::newRow("anti-freezing") << "R32" << QStringList{"radioAntifreezeUse"} << "00000000 0000 0100"
                                       << QVariantMap{{"isAntiFreeze", set}};
        QTest::newRow("no anti-freezing") << "R32" << QStringList{"radioAntifreezeUse", "radioAntifreezeNotuse"}
                                          << "00000000 0000 0000" << QVariantMap{{"isAntiFreeze", clr}};
        // The address is stored as a plain number: hexadecimal B0 is 11 * 16 + 0 = 176, and B1 is
        // 177. The meter has no switch in the guide, so it stays at zero.
        QTest::newRow("meter B0") << "R32" << QStringList{"radioNorlundAddressB0"} << "00000000 0000 0000"
                                  << QVariantMap{{"installation.meterInterface.interfaceAdd", 176}};
        QTest::newRow("meter B1") << "R32" << QStringList{"radioNorlundAddressB1"} << "00000000 0000 0000"
                                  << QVariantMap{{"installation.meterInterface.interfaceAdd", 177}};
        // Address 0 stands for no meter. The pulse value is kept in tenths, so 10000 is the 1000
        // that the field shows.
        QTest::newRow("no meter") << "R32" << QStringList{"radioNorlundAddressB1", "radioNorlundmeterInterfaceNotuse"}
                                  << "00000000 0000 0000"
                                  << QVariantMap{{"installation.meterInterface.interfaceAdd", 0}, {"installation.meterInterface.interface1", 10000}};
        QTest::newRow("slave") << "pelvaro" << QStringList{"radioOduSlave"} << "00000000 0000 0000"
                               << QVariantMap{{"installation.OduFunctionMS", "SLAVE"}};
        // startWith() already sets MASTER, so the row clicks slave first. Otherwise it would pass
        // without the master radio writing anything.
        QTest::newRow("master") << "pelvaro" << QStringList{"radioOduSlave", "radioOduMaster"} << "00000000 0000 0000"
                                << QVariantMap{{"installation.OduFunctionMS", "MASTER"}};
        // The other choice is clicked first for the same reason, so that the final value has to
        // come from the last click.
        QTest::newRow("silent by outdoor unit") << "pelvaro" << QStringList{"radioSilentRemote", "radioSilentODU"}
                                                << "00000000 0000 0000" << QVariantMap{{"installation.silentModePriority", "oduSwitch"}};
        QTest::newRow("silent by remote controller") << "pelvaro" << QStringList{"radioSilentRemote"}
                                                     << "00000000 0000 0000"
                                                     << QVariantMap{{"installation.silentModePriority", "rmcSetting"}};
    }

    void option()
    {
        QFETCH(QString, base);
        QFETCH(QStringList, clicks);
        QFETCH(QString, guide);
        QFETCH(QVariantMap, written);
        startWith(base);
        // Starts from a value that neither air sensor row expects, so RMC can be found afterwards
        // only if the click wrote it.
        setValue(installation + QStringLiteral("sensorDefine.airTempLocation"), QStringLiteral("IDU"));
        // The order of clicks matters, because later choices undo parts of earlier ones.
        for (const QString& radio : clicks)
            clickOnDipPage(radio);
        QCOMPARE(pins(), guide);
        // toVariant() lets one map hold both words such as "SLAVE" and numbers such as 176. The
        // loop stops at the first mismatch, because QCOMPARE returns from the test.
        for (auto entry = written.cbegin(); entry != written.cend(); ++entry)
            QCOMPARE(value(keyPath(entry.key())).toVariant(), entry.value());
    }

    void solarKitNeedsATank_data()
    {
        QTest::addColumn<QString>("tank");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no tank") << "radioDhwNotUse" << false;
        QTest::newRow("DHW only") << "radioDhwOnly" << false;
        QTest::newRow("tank") << "radioDhwUse" << true;
    }

    // Follows the solar kit radios through the three tank choices. They can be used with a tank,
    // and are disabled without one and in hot water only.
    void solarKitNeedsATank()
    {
        QFETCH(QString, tank);
        QFETCH(bool, enabled);
        startWith(QStringLiteral("pelvaro"));
        // Tank and kit are chosen first so that there is a checked kit radio to clear. In the
        // "tank" row the third click lands on a radio that is already checked, and the kit must
        // stay usable.
        clickOnDipPage(QStringLiteral("radioDhwUse"));
        clickOnDipPage(QStringLiteral("radioSolarThermalKitUse"));
        clickOnDipPage(tank);
        QCOMPARE(dipRadio(QStringLiteral("radioSolarThermalKitUse"))->isEnabled(), enabled);
        QCOMPARE(dipRadio(QStringLiteral("radioSolarThermalKitNotuse"))->isEnabled(), enabled);
        // Disabled also means that neither radio is checked. When enabled, either one may be,
        // since this test is not about which.
        QCOMPARE(dipRadio(QStringLiteral("radioSolarThermalKitUse"))->isChecked()
                     || dipRadio(QStringLiteral("radioSolarThermalKitNotuse"))->isChecked(),
                 enabled);
        QCOMPARE(onDipPage<QLabel>(QStringLiteral("labelSolar"))->styleSheet(),
                 enabled ? QStringLiteral("color : #333333;") : QStringLiteral("color : rgba(33,33,33,30%);"));
        QCOMPARE(dipRadio(QStringLiteral("radioSolarThermalKitUse"))->styleSheet(),
                 PageBehaviour::radioTextOpacityStyle(enabled));
        // The step counts as done even with no solar radio checked, so an unavailable question
        // must not hold up the page.
        QVERIFY(stepTwoDone());
    }

    void everyHeaterChoiceResetsTheSeasonalRanges_data()
    {
        QTest::addColumn<QString>("heater");
        QTest::newRow("disabled") << "radioElectricHeaterNotuse";
        QTest::newRow("step 1") << "radioElectricHeater1";
        // Clicking the choice that is already active must still reset the ranges, so the page
        // can't skip a click that changes nothing.
        QTest::newRow("steps 1 and 2, already chosen") << "radioElectricHeaterBoth";
    }

    void everyHeaterChoiceResetsTheSeasonalRanges()
    {
        QFETCH(QString, heater);
        startWith(QStringLiteral("R410"));
        setSeasonalRanges(25);
        // Showing the page again must leave the ranges alone. The check for eight times 25 proves
        // that, so the later change can be put down to the click.
        showDipSwitchStep();
        QCOMPARE(seasonalRanges(), (QList<int>{25, 25, 25, 25, 25, 25, 25, 25}));
        clickOnDipPage(heater);
        // In the order of seasonalBounds: cooling 16 to 20 twice, then heating 28 to 35 twice. The
        // result is the same for all three heater choices.
        QCOMPARE(seasonalRanges(), (QList<int>{16, 20, 16, 20, 28, 35, 28, 35}));
    }

    // The disabled heater clears hot-water-only mode, but the page shows it until the next showing.
    void disabledHeaterEndsHotWaterOnlyOnTheNextShow()
    {
        startWith(QStringLiteral("pelvaro"));
        clickOnDipPage(QStringLiteral("radioDhwOnly"));
        clickOnDipPage(QStringLiteral("radioElectricHeaterNotuse"));
        // The document changes at the click, while the radio and the guide still show the old
        // choice with 011.
        QCOMPARE(flag(QStringLiteral("is_boosterht_onlyMode")), QStringLiteral("CLR"));
        QVERIFY(dipRadio(QStringLiteral("radioDhwOnly"))->isChecked());
        QCOMPARE(pins().left(3), QStringLiteral("011"));
        // The new show reads the cleared flag, picks the plain tank choice, and the guide drops
        // from 011 to 001.
        showDipSwitchStep();
        QVERIFY(dipRadio(QStringLiteral("radioDhwUse"))->isChecked());
        QCOMPARE(pins().left(3), QStringLiteral("001"));
    }

    void masterShowsSilentPriorityOnlyWhenOffered_data()
    {
        QTest::addColumn<QString>("silentPriority");
        QTest::addColumn<bool>("shown");
        // The lower-case "set" is deliberate test data: the page has to accept it just like the
        // "SET" used elsewhere.
        QTest::newRow("offered") << "set" << true;
        QTest::newRow("not offered") << "CLR" << false;
    }

    void masterShowsSilentPriorityOnlyWhenOffered()
    {
        QFETCH(QString, silentPriority);
        QFETCH(bool, shown);
        startWith(QStringLiteral("pelvaro"));
        // The flag is changed after startWith() has shown the page, so clicking the master radio
        // has to look at its current value.
        setFlag(QStringLiteral("isSilentPriority"), silentPriority);
        clickOnDipPage(QStringLiteral("radioOduSlave"));
        QVERIFY(onDipPage<QGroupBox>(QStringLiteral("groupBoxSilentModePriority"))->isHidden());
        clickOnDipPage(QStringLiteral("radioOduMaster"));
        auto* silent = onDipPage<QGroupBox>(QStringLiteral("groupBoxSilentModePriority"));
        // isHidden() reports whether the box itself was hidden, whatever the state of its parents,
        // so the check doesn't depend on the window being on screen.
        QCOMPARE(silent->isHidden(), !shown);
        QCOMPARE(silent->isEnabled(), shown);
    }

    // The role can be switched back while the page stays open, but not after it is shown again.
    void roleRadiosStayEnabledUntilTheNextShow()
    {
        startWith(QStringLiteral("pelvaro"));
        clickOnDipPage(QStringLiteral("radioOduSlave"));
        QVERIFY(dipRadio(QStringLiteral("radioOduSlave"))->isChecked());
        QVERIFY(dipRadio(QStringLiteral("radioOduMaster"))->isEnabled());
        showDipSwitchStep();
        // After the new show the master radio is disabled and the slave radio is no longer
        // checked, although the document still says SLAVE. The radios therefore can't be used to
        // read the stored role.
        QVERIFY(!dipRadio(QStringLiteral("radioOduMaster"))->isEnabled());
        QVERIFY(!dipRadio(QStringLiteral("radioOduSlave"))->isChecked());
        QCOMPARE(value(installation + QStringLiteral("OduFunctionMS")).toString(), QStringLiteral("SLAVE"));
    }

    void beforeTheFirstShowOnlyTheGuideChanges()
    {
        // Replaces the window from init() with a new one and loads the document without
        // showStep(), because startWith() would show the page and end the state under test.
        WindowFixture::freshWindow();
        startWithDefault(QStringLiteral("R32"));
        const QJsonDocument before = window()->jsonDocument();
        clickOnDipPage(QStringLiteral("radioDhwUse"));
        clickOnDipPage(QStringLiteral("radioElectricHeater1"));
        // The tank gives the third switch and heater step 1 the sixth. The clicks reach the guide,
        // but the whole document must equal the copy taken before them.
        QCOMPARE(pins(), QStringLiteral("00100100 0000 0000"));
        QCOMPARE(window()->jsonDocument(), before);
    }

    // Fields show units with one decimal and the document holds tenths: 12.5 is stored as 125 and
    // 9999.9 as 99999. An unfinished "12." counts as 12.0, so 120.
    void pulseTyping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        QTest::newRow("one decimal") << "12.5" << 125;
        QTest::newRow("below one") << "0.5" << 5;
        QTest::newRow("largest") << "9999.9" << 99999;
        QTest::newRow("trailing point") << "12." << 120;
        QTest::newRow("emptied") << "" << 0;
    }

    void pulseTyping()
    {
        QFETCH(QString, text);
        QFETCH(int, stored);
        startWith(QStringLiteral("R32"));
        // A meter must be chosen before typing, since the box around the pulse fields is disabled
        // without one.
        clickOnDipPage(QStringLiteral("radioNorlundAddressB0"));
        for (int meter = 1; meter <= 4; ++meter) {
            typeInto(pulseField(meter), text);
            // The text stays as typed, so "12." is not tidied to "12" under the user's hands even
            // though 120 is already stored.
            QCOMPARE(pulseField(meter)->text(), text);
            QCOMPARE(value(installation + QStringLiteral("meterInterface.interface%1").arg(meter)), QJsonValue(stored));
        }
        // An emptied field stores 0 but still keeps the step from being done, so the page must
        // judge the text and not the stored number.
        QCOMPARE(stepTwoDone(), !text.isEmpty());
    }

    // The reverse of pulseTyping(): 125 is shown as 12.5, while 10000 is shown as 1000 with no
    // ".0". A null value is shown as 0.
    void pulseDisplay_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << QJsonValue(10000) << "1000";
        QTest::newRow("tenths") << QJsonValue(125) << "12.5";
        QTest::newRow("largest") << QJsonValue(99999) << "9999.9";
        QTest::newRow("missing") << QJsonValue() << "0";
    }

    void pulseDisplay()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(QString, shown);
        startWith(QStringLiteral("R32"));
        setValue(installation + QStringLiteral("meterInterface.interface2"), stored);
        // Writing to the document does not by itself prove anything about the field, so the page
        // is shown again to read it.
        showDipSwitchStep();
        QCOMPARE(pulseField(2)->text(), shown);
        // Field 1 was left alone and must keep the default, which proves that the fields don't
        // share one value.
        QCOMPARE(pulseField(1)->text(), QStringLiteral("1000"));
    }

    void emptyPulseFieldCountsOnlyWithAMeter()
    {
        startWith(QStringLiteral("R32"));
        QVERIFY(!onDipPage<QGroupBox>(QStringLiteral("groupBoxMeterInterface"))->isEnabled());
        clickOnDipPage(QStringLiteral("radioNorlundAddressB1"));
        QVERIFY(onDipPage<QGroupBox>(QStringLiteral("groupBoxMeterInterface"))->isEnabled());
        // Emptying one of the four fields is enough to make the step incomplete and bring up the
        // error label.
        typeInto(pulseField(3), QString());
        QVERIFY(!stepTwoDone());
        QVERIFY(!widget<QLabel>(QStringLiteral("labelErrorDipSwitch"))->isHidden());
        clickOnDipPage(QStringLiteral("radioNorlundmeterInterfaceNotuse"));
        QVERIFY(!onDipPage<QGroupBox>(QStringLiteral("groupBoxMeterInterface"))->isEnabled());
        // The address radios must stay usable while the pulse box is disabled, or the user could
        // not choose a meter again.
        QVERIFY(dipRadio(QStringLiteral("radioNorlundAddressB0"))->isEnabled());
        // Turning the meter off fills the emptied field with the stored 0 and not with the default
        // of 1000. With no meter in use the step is done again.
        QCOMPARE(pulseField(3)->text(), QStringLiteral("0"));
        QVERIFY(stepTwoDone());
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so the generated .moc has to be
// included after it or the slots would not link.
KESTREL_TEST_MAIN(DipSwitchOptionsTest)
#include "tst_dipswitchoptions.moc"
