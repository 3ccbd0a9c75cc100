/*
 * Walks through the whole window as a user would, for three products in two units, and checks that
 * the saved file holds what was chosen. walkSite() runs the steps in a fixed order: document,
 * equipment, setting tabs, validation, save, reopening without a choice, and a second save. On the
 * way the choices note their stored values in expected, which checkSaved() compares with the file
 * on disk. Later steps build on earlier ones through the document in the window and through
 * product, heatPump and mainZone, so the order matters.
 */
#include "WalkFixture.h"

#include "pagekit/FileDialog.h"
#include "pages/installation/modes/InstallationCool.h"
#include "pages/installation/modes/InstallationDWH.h"
#include "pages/installation/modes/InstallationHeat.h"
#include "pages/installation/system/InstallationSystemSetting.h"
#include "pages/installation/modes/InstallationaAuto.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>

using namespace Walk;

using WindowFixture::window;

namespace {

const QString pelvaroProduct = QStringLiteral("pelvaro");

struct Site {
    QString product;
    QString unit;
    // The seasonal heating outdoor minimum one below a maximum of 16 °C: in Fahrenheit that item
    // also stands for 14 °C, the lower degree in the list.
    int pushedMinimum;
};

// Each product in both units.
QVector<Site> sites()
{
    // The tests address these by position, with Celsius before Fahrenheit for a product: 0 and 1
    // are R410, 2 and 3 are R32, 4 and 5 are the water module.
    QVector<Site> all;
    for (const QString& product : {QStringLiteral("R410"), QStringLiteral("R32"), pelvaroProduct})
        all << Site{product, celsius, 15} << Site{product, fahrenheit, 14};
    return all;
}

// A radio button to press and the member it must leave in the document. The stored value need not
// echo the button: radioOperationHeating leaves CLR in is_cool.
struct Choice {
    const char* radio;
    QString keyPath;
    QJsonValue stored;
};

QString flag(const char* name)
{
    return QStringLiteral("IduFuncList.") + QLatin1String(name);
}

// The site's equipment on step 2, different for each product so that the walks cover more of the page;
// the R410A site heats only.
QVector<Choice> equipment(const QString& product)
{
    // The address is stored as a plain number: B0 in hexadecimal is 176, and B1 is 177.
    const QString meterAddress = installation + QStringLiteral("meterInterface.interfaceAdd");
    if (product == QLatin1String("R410"))
        return {{"radioDhwUse", flag("is_hotwater"), "SET"},
                {"radioSolarThermalKitUse", flag("is_sun"), "SET"},
                {"radioOperationHeating", flag("is_cool"), "CLR"},
                {"radioFlowOnlyPump", flag("is_flow_switch"), "SET"},
                {"radioElectricHeaterBoth", flag("is_heater2"), "SET"},
                {"radioThermostatUse", flag("is_ThermostatModeChange"), "SET"},
                {"radioNorlundAddressB0", meterAddress, 176}};
    // Later steps expect two groups to be shown for this site and no other: the antifreeze group
    // and the choice of the reference water temperature.
    if (product == QLatin1String("R32"))
        return {{"radioDhwUse", flag("is_hotwater"), "SET"},
                {"radioSolarThermalKitNotuse", flag("is_sun"), "CLR"},
                {"radioOperationBoth", flag("isSeasonalAuto"), "SET"},
                {"radioAdditionalAirUse", flag("isIduAirTempSW"), "SET"},
                {"radioAntifreezeUse", flag("isAntiFreeze"), "SET"},
                {"radioElectricHeater1", flag("is_heater1"), "SET"}};
    // Hot water only keeps its flag only with a back-up heater: the page clears it for a disabled one.
    return {{"radioElectricHeater1", flag("is_installed_heater"), "SET"},
            {"radioDhwOnly", flag("is_boosterht_onlyMode"), "SET"},
            {"radioOperationBoth", flag("is_cool"), "SET"},
            {"radioSilentRemote", installation + QStringLiteral("silentModePriority"), "rmcSetting"},
            {"radioNorlundAddressB1", meterAddress, 177}};
}

} // namespace

class WalksTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // What the walk's choices must leave in the saved file, by key path; a later choice overrides an earlier one.
    QMap<QString, QJsonValue> expected;
    // The document as the walk last saved it, and as it opened it again.
    QJsonDocument saved;
    QJsonDocument opened;
    QString product;
    // False for the water module, whose document comes from a file instead of the New button and
    // whose system options differ.
    bool heatPump = true;
    // Set once the second circuit has been switched on, and cleared again at the start of a site.
    bool mainZone = false;

    void expect(const QString& keyPath, const QJsonValue& stored)
    {
        expected.insert(keyPath, stored);
    }

    void expectInstallation(const char* key, const QJsonValue& stored)
    {
        expect(installation + QLatin1String(key), stored);
    }

    void checkExpected(const QJsonDocument& document)
    {
        // QJsonDocument takes an array or an object at its top, so a single value is wrapped in an
        // array to be printed: 125 appears as [125].
        const auto written = [](const QJsonValue& member) {
            return QString::fromUtf8(QJsonDocument(QJsonArray{member}).toJson(QJsonDocument::Compact));
        };
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QJsonValue stored = Util::jsonValue(document, it.key());
            QVERIFY2(stored == it.value(), qPrintable(it.key() + QStringLiteral(" holds ") + written(stored)
                                                      + QStringLiteral(", not ") + written(it.value())));
        }
    }

    // To be called when the members have been put into the site's file: at the start for the water
    // module, at the reopening for the others.
    void expectUntouchedMembers()
    {
        for (const auto& [keyPath, member] : untouchedMembers())
            expect(keyPath, member);
    }

    // Both ways end on step 2 with step 1 done: the water module's document is written to a file
    // and opened, while the other products go through New and the product buttons.
    void startDocument(const QString& path)
    {
        if (!heatPump) {
            const QJsonDocument document = pelvaroDocument();
            TestSupport::writeFile(path, document.toJson());
            expectUntouchedMembers();
            QVERIFY(TestSupport::openFile(path));
            QCOMPARE(currentStep(), 2);
            QVERIFY(window()->step1Done);
            return;
        }
        click("newButton");
        QCOMPARE(currentStep(), 1);
        click("radioButtonMiddleTemp");
        click(product == QLatin1String("R32") ? "radioButtonR32" : "radioButtonR410");
        QVERIFY(window()->step1Done);
        // Compared before the first equipment choice: up to here the document has to be the plain
        // default of the chosen product.
        QCOMPARE(window()->jsonDocument(), TestSupport::defaultDocument(product));
        click("dipSwitchButton");
        QCOMPARE(currentStep(), 2);
    }

    void chooseEquipment()
    {
        if (!heatPump) {
            // Both buttons must be checked from the opened document alone, before the loop below
            // moves the silent mode choice to the remote.
            QVERIFY(TestSupport::widget<QRadioButton>(QStringLiteral("radioOduMaster"))->isChecked());
            QVERIFY(TestSupport::widget<QRadioButton>(QStringLiteral("radioSilentODU"))->isChecked());
        }
        for (const Choice& choice : equipment(product)) {
            click(choice.radio);
            expect(choice.keyPath, choice.stored);
        }
        // No entry in the list names this flag; the water module's choices must leave it set all
        // the same.
        if (!heatPump)
            expect(flag("is_power_hotwater"), "SET");
        if (product != QLatin1String("R32")) {
            // The field takes a decimal, and the document keeps tenths as a whole number: 12.5
            // becomes 125. The R32 site is left out, as its list chooses no meter address.
            type("lineEditWHM1", QStringLiteral("12.5"));
            expectInstallation("meterInterface.interface1", 125);
        }
        QVERIFY(window()->step2Done);
    }

    void walkFunctionTab()
    {
        click("settingButton");
        QCOMPARE(currentStep(), 3);
        // The timer is switched on before its hours and minutes are chosen, because choose() fails
        // on a box that is hidden or disabled.
        click("radioSlientModeUse");
        choose("comboSilentStartHour", "22");
        choose("comboSilentStartMin", "30");
        choose("comboSilentEndHour", "06");
        choose("comboSilentEndMin", "45");
        click("radioOnOffButtonUse");
        click("radioDhwOnOffUse");
        const QString func = QStringLiteral("SettingInfo.func.");
        expect(func + "silentTimer.set", "SET");
        // The boxes offer 24 hour texts with a leading zero, while the document holds a 12 hour
        // number and the half of the day: 22 becomes 10 and PM, 06 becomes 6 and AM.
        expect(func + "silentTimer.start.hour", 10);
        expect(func + "silentTimer.start.ampm", "PM");
        expect(func + "silentTimer.start.min", 30);
        expect(func + "silentTimer.end.hour", 6);
        expect(func + "silentTimer.end.ampm", "AM");
        expect(func + "silentTimer.end.min", 45);
        expect(func + "lock.onoffLock", "SET");
        expect(func + "lock.hotwaterOnOfflock", "SET");
        // The defrost mode belongs to a master outdoor unit.
        QCOMPARE(TestSupport::widget<QWidget>(QStringLiteral("groupBoxOdeFunction"))->isHidden(), heatPump);
        if (!heatPump) {
            choose("comboDefrostMode", text("STEP2"));
            expect(func + "installDefrostMode", "STEP2");
        }
        QVERIFY(!warningShown("functionValidationIcon"));
    }

    // The warning icon follows what is still missing: it shows on entry, stays while the end of
    // summer time has a month but no day yet, and must be gone when the tab is complete.
    void walkUserTab()
    {
        clickTab("userTabButton");
        QVERIFY(warningShown("userValidationIcon"));
        choose("comboDateYear", "2026");
        choose("comboDateMonth", "2");
        choose("comboDateDay", "28");
        click("radioSummerTimeUse");
        choose("comboEndMonth", "11");
        QVERIFY(warningShown("userValidationIcon"));
        choose("comboEndDay", "2");
        click("radioBlack");
        chooseIndex("comboBrightness", 3);
        chooseIndex("comboScreenSaverTimer", 2);
        QVERIFY(!warningShown("userValidationIcon"));
        const QString user = QStringLiteral("SettingInfo.user.");
        expect(user + "DateInfo.year", 2026);
        expect(user + "DateInfo.month", 2);
        expect(user + "DateInfo.mday", 28);
        expect(user + "summerTime.enable", "SET");
        // The walk chooses the end of summer time but not its start, so 25 March has to be in the
        // file without a choice.
        expect(user + "summerTime.start.mon", 3);
        expect(user + "summerTime.start.day", 25);
        expect(user + "summerTime.end.mon", 11);
        expect(user + "summerTime.end.day", 2);
        expect(user + "themeSet", "black");
        // Chosen by index but stored as a word: index 3 gives BRIGHTNESS30, and index 2 of the
        // next box gives BACKLIGHT60S.
        expect(user + "backlightControl.brightness", "BRIGHTNESS30");
        expect(user + "backlightControl.dimmTimeSet", "BACKLIGHT60S");
    }

    void walkServiceTab()
    {
        clickTab("serviceTabButton");
        type("lineEditOfficeName", QStringLiteral("Warm Homes"));
        type("lineEditInstallerName", QStringLiteral("J. Doe"));
        type("lineEditTelephone", QStringLiteral("0123-456789"));
        QVERIFY(!warningShown("serviceValidationIcon"));
        expect(QStringLiteral("SettingInfo.svc.svcContact.company"), "Warm Homes");
        expect(QStringLiteral("SettingInfo.svc.svcContact.installerName"), "J. Doe");
        // The telephone number is kept as text, so its leading zero and its hyphen must survive.
        expect(QStringLiteral("SettingInfo.svc.svcContact.phoneNumber"), "0123-456789");
    }

    // Looked up anew on each call, because init() replaces the window and the sections with it.
    static QList<QWidget*> sections()
    {
        return {section<InstallationSystemSetting>(), section<InstallationCool>(), section<InstallationHeat>(),
                section<InstallationaAuto>(), section<InstallationDWH>()};
    }

    // The sections have to be open before the steps that follow, since reachable() fails on a
    // widget that is not visible.
    void openInstallationTab()
    {
        clickTab("installationTabButton");
        for (QWidget* installationSection : sections())
            TestSupport::expandSection(installationSection);
    }

    // The site's unit, chosen on the User tab once the expanded sections have loaded the document in
    // Celsius: showing them again in the chosen unit rewrites nothing.
    void switchUnit(const QString& unit)
    {
        // Leaving the tab and coming back lets the page do whatever writing it does on being shown
        // before the copy is taken. The copy can then differ from the later document in the unit
        // alone.
        clickTab("functionTabButton");
        clickTab("installationTabButton");
        QJsonDocument switched = window()->jsonDocument();
        clickTab("userTabButton");
        click(unit == fahrenheit ? "radioFahreheit" : "radioCelicious");
        QCOMPARE(window()->isFahrenheit(), unit == fahrenheit);
        expect(unitKey, unit);
        clickTab("installationTabButton");
        // The unit is put into the copy by hand, so the comparison fails if the switch rewrote any
        // other member, such as a temperature.
        Util::modifyJsonValue(switched, unitKey, unit);
        QCOMPARE(window()->jsonDocument(), switched);
        // shown(0) is 0°C or 32°F, and its last two characters are the unit that the box text must
        // end with now.
        QVERIFY(current(section<InstallationDWH>(), "comboHotWaterMax").endsWith(shown(0).right(2)));
    }

    void chooseSystemSetting()
    {
        auto* system = section<InstallationSystemSetting>();
        choose(system, "comboBoxSensingTemp", text("AIR_WATER"));
        // One choice is spread over three members: settemp_select by itself reads AIR, and
        // airAndWaterUse tells that water counts too.
        expectInstallation("sensorDefine.settemp_select", "AIR");
        expectInstallation("sensorDefine.airAndWaterUse", "SET");
        expectInstallation("sensorDefine.remote_sensor", "SET");
        if (product == QLatin1String("R32")) {
            choose(system, "comboBoxAirTemp", text("IDU"));
            expectInstallation("sensorDefine.airTempLocation", "IDU");
        }
        // The same degree is expected in both units, so the degrees chosen in the walk must
        // survive their Fahrenheit text. 50 does, while 5 inside a longer list would show as 40°F
        // and come back as 4.
        chooseTemperature(system, "comboBoxScreedMaxTemp", 50);
        expectInstallation("cement_cure.cmt_maxTemp", 50);
        click(system, "radioDryManual");
        expectInstallation("drycontactAuto", "AUTO_OFF");
        // An index is not the stored number: 28 stores 48 here, and index 13 of the holding box
        // below stores 14.
        chooseIndex(system, "comboOperationPeriod", 28);
        expectInstallation("pumpOperationByForce.ByForcePeriod", 48);
        choose(system, "comboCentral", QStringLiteral("1A"));
        expectInstallation("cc_address", "1A");
        chooseIndex(system, "comboBoxScreedHolding", 13);
        expectInstallation("cement_cure.cmt_holding", 14);
        if (heatPump)
            chooseHeatPumpOptions(system);
        else
            choosePelvaroOptions(system);
    }

    void chooseHeatPumpOptions(QWidget* system)
    {
        click(system, "radio2ndUse");
        // chooseCooling() finds its water box by this flag, so the system options must be chosen
        // before the cooling ones.
        mainZone = true;
        expectInstallation("circuitMainZone.enableMainZone", "SET");
        // Index 60 stores 120, while the next box stores its index 3 unchanged.
        chooseIndex(system, "comboValveClosingTime", 60);
        chooseIndex(system, "comboHysterisis", 3);
        expectInstallation("circuitMainZone.controlTimeMainZone", 120);
        expectInstallation("circuitMainZone.hysterisisMainZone", 3);
        click(system, "radioSgUse");
        chooseIndex(system, "comboStep", 2);
        expectInstallation("smartGrid.smartGridUse", "SET");
        expectInstallation("smartGrid.smartGridMode", 2);
        click(system, "radioHeaterPriorityUse");
        expectInstallation("EH_BH_priority", "SET");
        chooseTemperature(system, "comboHeaterOnTemperature", -10);
        expectInstallation("eheater_onoff.heater1_value", -10);
        click(system, "radio3rdUse");
        choose(system, "comboControlMode", text("Auto"));
        chooseTemperature(system, "comboControlTemp", -8);
        choose(system, "combo3rdHysterisis", QStringLiteral("6K"));
        expectInstallation("boilerOfThirdParty.thirdPartyUse", "SET");
        expectInstallation("boilerOfThirdParty.thirdPartyMode", "AUTO");
        expectInstallation("boilerOfThirdParty.thirdPartyTemp", -8);
        expectInstallation("boilerOfThirdParty.thirdPartyHysterisis", 6);
        click(system, "radioExternalPumpUse");
        expectInstallation("extWaterPump", "SET");
        // Both run times are stored as the index plus one: 2 gives 3, and 4 gives 5.
        chooseIndex(system, "comboPreRun", 2);
        chooseIndex(system, "comboOverRun", 4);
        expectInstallation("pumpPreOverRun.preRun", 3);
        expectInstallation("pumpPreOverRun.overRun", 5);
        // Matches the equipment lists, where just the R32 site presses radioAntifreezeUse. The
        // item -15K is stored as the word STEP2 and not as a number.
        const bool antiFreezeShown = product == QLatin1String("R32");
        QCOMPARE(in<QWidget>(system, "groupBoxAntiFreeze")->isHidden(), !antiFreezeShown);
        if (antiFreezeShown) {
            choose(system, "comboAntiFreezingTemp", QStringLiteral("-15K"));
            expectInstallation("antiFreezeTemp", "STEP2");
        }
    }

    void choosePelvaroOptions(QWidget* system)
    {
        QVERIFY(in<QWidget>(system, "widgetAwhp")->isHidden());
        click(system, "radioStandbyUse");
        click(system, "radioHsmodeUse");
        // Switching the combination on leaves the tab incomplete until one of its options is
        // pressed, so the warning icon must appear here and go again after radioOpt2.
        click(system, "radioCombinationUse");
        QVERIFY(warningShown("installationValidationIcon"));
        click(system, "radioOpt2");
        QVERIFY(!warningShown("installationValidationIcon"));
        choose(system, "comboKnightType", text("STEP3"));
        choose(system, "comboWater", QStringLiteral("40"));
        click(system, "radioRefrigerantUse");
        expectInstallation("modePriority.modeStandby", "SET");
        expectInstallation("hsSetting", "SET");
        expectInstallation("combination200.combiValue", "SET");
        expectInstallation("combination200.combiOilRecover", "SET");
        expectInstallation("kNightType", "STEP3");
        expectInstallation("waterFlowRate", 40);
        expectInstallation("leakRefrigerant", "SET");
    }

    // The constant water box that a lower cooling maximum pushes down: with a second circuit the main
    // zone runs the warmer water and bounds the other circuit's box from above.
    const char* warmerCoolingWaterBox() const
    {
        return mainZone ? "comboControlMainZoneTemp" : "comboControlWaterTemp";
    }

    bool cooling() const
    {
        // Follows the equipment lists and must change with them: the R410 site presses
        // radioOperationHeating, the other two press radioOperationBoth.
        return product != QLatin1String("R410");
    }

    // The thermostat step and the pump timer are chosen for all three products, even the one that
    // heats only. The temperature range and forced stop groups are hidden for that one, so its
    // part ends early.
    void chooseCooling()
    {
        auto* cool = section<InstallationCool>();
        choose(cool, "comboTNIndoorAirTemp", text("STEP1"));
        expectInstallation("coolAirThermoOnOff", "STEP1");
        chooseIndex(cool, "comboWaterPumpOnTimer", 9);
        expectInstallation("pumpOperOptionInCool.timeOn", 10);
        QCOMPARE(in<QWidget>(cool, "groupBoxTempRange")->isHidden(), !cooling());
        QCOMPARE(in<QWidget>(cool, "groupBoxForcedStop")->isHidden(), !cooling());
        if (!cooling())
            return;

        // With fan coils in use the water minimum starts at 5 °C and the forced stop temperature
        // is disabled. Without them a stop temperature of 20 can be chosen, and the minimum starts
        // at 16.
        if (heatPump) {
            click(cool, "radioFanCoilUse");
            expectInstallation("UFH_stop.FCU_disable", "CLR");
            QCOMPARE(firstItem(cool, "comboTemperatureWaterMin"), shown(5));
            QVERIFY(!in<QWidget>(cool, "groupBoxForcedWaterTemp")->isEnabled());
        } else {
            click(cool, "radioFanCoilNotuse");
            chooseTemperature(cool, "comboForcerWater", 20);
            expectInstallation("UFH_stop.FCU_disable", "SET");
            expectInstallation("UFH_stop.watertemp", 20);
            QCOMPARE(firstItem(cool, "comboTemperatureWaterMin"), shown(16));
        }
        chooseTemperature(cool, "comboTemperatureIndoorMin", 20);
        expectInstallation("settempLimit.coolAir.low_limit", 20);

        click(cool, "radioControlTypeManual");
        // The box has to stand above the coming maximum: lowering that to 22 must pull 24 down to
        // 22 and cut the list there. In the other order 24 would not be offered, and nothing would
        // be pushed.
        chooseTemperature(cool, warmerCoolingWaterBox(), 24);
        chooseTemperature(cool, "comboTemperatureWaterMax", 22);
        QCOMPARE(lastItem(cool, "comboControlWaterTemp"), shown(22));
        QCOMPARE(current(cool, warmerCoolingWaterBox()), shown(22));
        expect(QStringLiteral("SettingInfo.func.waterCtrBasisAirCool.ctrType"), "MANUAL");
        expect(QStringLiteral("SettingInfo.func.waterCtrBasisAirCool.ctrTemp"), 22);
        // The main zone member is expected to follow to 22 even for the water module, which
        // switches no second circuit on.
        expect(QStringLiteral("SettingInfo.func.waterCtrBasisAirCool.ctrTempMainZone"), 22);
        expectInstallation("settempLimit.coolWater.high_limit", 22);
    }

    void chooseHeating()
    {
        auto* heat = section<InstallationHeat>();
        const bool basisShown = product == QLatin1String("R32");
        QCOMPARE(in<QWidget>(heat, "groupBoxControlBasisTemp")->isHidden(), !basisShown);
        if (basisShown) {
            // The item is found by its shown text, while the document gets the word ENTRANCE. The
            // maximum of 55 that comes with it is read at once, as the walk goes on to store 35 in
            // the same member.
            choose(heat, "comboReferenceWater", text("Inlet"));
            expectInstallation("heatWaterControlBasis", "ENTRANCE");
            QCOMPARE(lastItem(heat, "comboTemperatureWaterMax"), shown(55));
            QCOMPARE(number(installation + QStringLiteral("settempLimit.heatWater.high_limit")), 55);
        }
        click(heat, "radioControlTypeManual");
        // Set to 50 first, so that the maximum of 35 below has a higher value to push down, as
        // with the cooling water.
        chooseTemperature(heat, "comboControlWaterTemp", 50);
        // The lowest maximum; in Fahrenheit its item stands for 34 and 35 °C, and only 35 is in the list.
        QCOMPARE(firstItem(heat, "comboTemperatureWaterMax"), shown(35));
        chooseIndex(heat, "comboTemperatureWaterMax", 0);
        QCOMPARE(lastItem(heat, "comboControlWaterTemp"), shown(35));
        QCOMPARE(current(heat, "comboControlWaterTemp"), shown(35));
        expectInstallation("settempLimit.heatWater.high_limit", 35);
        expect(QStringLiteral("SettingInfo.func.waterCtrBasisAirHeat.ctrTemp"), 35);
        expect(QStringLiteral("SettingInfo.func.waterCtrBasisAirHeat.ctrTempMainZone"), 35);

        click(heat, "radioWaterPumpUse");
        chooseIndex(heat, "comboWaterPumpOffTimer", 4);
        // This member reads the opposite way to the button: pressing Use leaves CLR. The timer's
        // index 4 is stored as 5.
        expectInstallation("pumpOperOptionInHeat.option", "CLR");
        expectInstallation("pumpOperOptionInHeat.time", 5);
        choose(heat, "comboTNIndoorWaterTemp", text("STEP2"));
        expectInstallation("typeOfHeat_Water_thermo", "STEP2");
        chooseTemperature(heat, "comboTemperatureIndoorMax", 26);
        expectInstallation("settempLimit.heatAir.high_limit", 26);
    }

    // The seasonal group and the outdoor-dependent group exclude each other: a site that cools
    // shows the first, the R410 site the second.
    void chooseAutoMode(int pushedMinimum)
    {
        auto* automode = section<InstallationaAuto>();
        QCOMPARE(in<QWidget>(automode, "groupBoxSeasonalAutoMode")->isHidden(), !cooling());
        QCOMPARE(in<QWidget>(automode, "groupBoxOutdoorMode")->isHidden(), cooling());
        if (cooling())
            pushSeasonalMinimumToItsMaximum(automode, pushedMinimum);
        else
            chooseOutdoorDependentRanges(automode);
    }

    // The heating outdoor minimum pushed to the top of its list, one below the maximum.
    void pushSeasonalMinimumToItsMaximum(QWidget* automode, int pushedMinimum)
    {
        click(automode, "radioBoth");
        expectInstallation("seasonalAutoOption.seasonalAutoOpMode", "HEAT_N_COOL");
        const QString maximumKey = installation + QStringLiteral("seasonalAutoOption.heatOutTemp.max");
        const int maximum = number(maximumKey);
        // The two lists keep one degree apart. With a maximum of 16 the minimum list ends at 15;
        // after the push the maximum list starts one above the stored minimum, at 16 for a Celsius
        // site and at 15 for a Fahrenheit one.
        QCOMPARE(lastItem(automode, "comboHeatingOutdoorMin"), shown(maximum - 1));
        chooseIndex(automode, "comboHeatingOutdoorMin", in<QComboBox>(automode, "comboHeatingOutdoorMin")->count() - 1);
        QCOMPARE(number(installation + QStringLiteral("seasonalAutoOption.heatOutTemp.min")), pushedMinimum);
        QCOMPARE(firstItem(automode, "comboHeatingOutdoorMax"), shown(pushedMinimum + 1));
        QCOMPARE(current(automode, "comboHeatingOutdoorMax"), shown(maximum));
        expectInstallation("seasonalAutoOption.heatOutTemp.min", pushedMinimum);
        // The maximum was not chosen, so it is noted as it was read: pushing the minimum against
        // it must not move it.
        expect(maximumKey, maximum);
    }

    void chooseOutdoorDependentRanges(QWidget* automode)
    {
        chooseTemperature(automode, "comboOutdoorOutdoorMax", 18);
        chooseTemperature(automode, "comboOutdoorOutdoorMin", -12);
        chooseTemperature(automode, "comboOutdoorIndoorMax", 26);
        chooseTemperature(automode, "comboOutdoorIndoorMin", 18);
        chooseTemperature(automode, "comboOutdoorWaterMax", 50);
        chooseTemperature(automode, "comboOutdoorWaterMin", 30);
        expectInstallation("autoOp_outtemp.max", 18);
        expectInstallation("autoOp_outtemp.min", -12);
        expectInstallation("autoOp_tempair.max", 26);
        expectInstallation("autoOp_tempair.min", 18);
        // The water range is stored under high_limit and low_limit, unlike the max and min of the
        // two ranges above.
        expectInstallation("autoOp_tempwater.high_limit", 50);
        expectInstallation("autoOp_tempwater.low_limit", 30);
    }

    void chooseHotWater()
    {
        auto* hotWater = section<InstallationDWH>();
        chooseTemperature(hotWater, "comboHotWaterMax", 60);
        // Stays in force for the water module; for a heat pump chooseTankHeaterForDisinfection()
        // replaces it with 50.
        expectInstallation("settempLimit.hotWater.high_limit", 60);
        chooseTemperature(hotWater, "comboHotWaterMin", 38);
        expectInstallation("settempLimit.hotWater.low_limit", 38);
        choose(hotWater, "comboTankWaterMin", QStringLiteral("8K"));
        expectInstallation("hotwater_logic.hysterisis", 8);
        chooseTemperature(hotWater, "comboInletWaterMax", 46);
        expectInstallation("hotwater_logic.compMaxTemp", 46);
        choose(hotWater, "comboTankHeatingHysterisis", QStringLiteral("4K"));
        expectInstallation("hotwater_addData.hysterisis", 4);
        click(hotWater, "radioUnderFloorUse");
        expectInstallation("hotwater_addData.UFH_priority", "SET");
        QCOMPARE(in<QWidget>(hotWater, "groupBoxHeatingOperationTimer")->isHidden(), !heatPump);
        if (heatPump) {
            // The heating time is stored as the index plus one, 3 as 4, while the stop time keeps
            // its index 2 as it is.
            chooseIndex(hotWater, "comboHeatingDurationTime", 3);
            chooseIndex(hotWater, "comboStopDurationTime", 2);
            expectInstallation("hotwater_timer.maintain_time", 4);
            expectInstallation("hotwater_timer.restrict_time", 2);
        }
        // Switched on before its boxes are used, as a disabled one would fail. The day and the
        // start hour store their index, but index 1 of the duration stores 6 and index 3 of the
        // cut-off stores 4.
        click(hotWater, "radioDisinfectionUse");
        chooseIndex(hotWater, "comboSchedule1", 3);
        chooseIndex(hotWater, "comboSchedule2", 2);
        chooseTemperature(hotWater, "comboMaxTemp", 70);
        chooseIndex(hotWater, "comboMaxTempDuration", 1);
        chooseIndex(hotWater, "comboCutOffDuration", 3);
        expectInstallation("disinfect_time.enable", "SET");
        expectInstallation("disinfect_time.day", 3);
        expectInstallation("disinfect_time.start", 2);
        expectInstallation("disinfect_data.maxTemp", 70);
        expectInstallation("disinfect_data.howLong", 6);
        expectInstallation("disinfect_data.cutOffTime", 4);
    }

    // The tank heater kept for disinfection: the hot water maximum goes back to 50 and its list shrinks.
    void chooseTankHeaterForDisinfection()
    {
        if (!heatPump)
            return;
        // The button sits in the system section but acts on the hot water section. It is pressed
        // after chooseHotWater(), or the 60 noted there would replace the 50 noted here.
        click(section<InstallationSystemSetting>(), "radioWaterTankHeaterMode");
        expectInstallation("hotWaterTankHeater.tankHeaterUse", "ONLY_DISINFECT");
        expectInstallation("settempLimit.hotWater.high_limit", 50);
        auto* hotWater = section<InstallationDWH>();
        QCOMPARE(current(hotWater, "comboHotWaterMax"), shown(50));
        // Both products fall back to 50, but the R32 list still reaches 55, so its current item is
        // not the last one.
        QCOMPARE(lastItem(hotWater, "comboHotWaterMax"), shown(product == QLatin1String("R32") ? 55 : 50));
        // The disinfection temperature lies above the new hot water maximum and must not be cut
        // with it.
        QCOMPARE(current(hotWater, "comboMaxTemp"), shown(70));
    }

    // After the choices the user looks at the Installation tab in the other unit and switches back:
    // the values shown in either unit stay as they were chosen.
    void lookInOtherUnit(const QString& unit)
    {
        // This copy is compared twice with the whole document: in the other unit the two may
        // differ in the unit member alone, and after switching back not at all.
        const QJsonDocument chosen = window()->jsonDocument();
        const bool otherIsFahrenheit = unit != fahrenheit;
        clickTab("userTabButton");
        click(otherIsFahrenheit ? "radioFahreheit" : "radioCelicious");
        clickTab("installationTabButton");
        QJsonDocument other = chosen;
        Util::modifyJsonValue(other, unitKey, otherIsFahrenheit ? fahrenheit : celsius);
        QCOMPARE(window()->jsonDocument(), other);
        // shown() uses the unit in force, so the same 35 is looked for as 94°F or as 35°C.
        QCOMPARE(current(section<InstallationHeat>(), "comboTemperatureWaterMax"), shown(35));
        clickTab("userTabButton");
        click(otherIsFahrenheit ? "radioCelicious" : "radioFahreheit");
        clickTab("installationTabButton");
        QCOMPARE(window()->jsonDocument(), chosen);
    }

    // Runs twice in a walk, once after the choices and once after the reopening, so a document
    // loaded from its file must count as complete without a further choice.
    void reachCompleteValidation()
    {
        QVERIFY(!warningShown("installationValidationIcon"));
        QVERIFY(window()->step1Done && window()->step2Done && window()->step3Done);
        click("validationButton");
        QCOMPARE(currentStep(), 4);
        QCOMPARE(TestSupport::widget<QLabel>(QStringLiteral("messageLabel"))->text(), text("CompleteMessage"));
    }

    void save(const QString& path, bool asked)
    {
        // With asked set, a file name is laid ready for the next file dialog. Without it the save
        // has to go to the path already in force: a heat pump site gets one at its first save, the
        // water module has one from the opening.
        if (asked)
            FileDialog::setNextFileName(path);
        click("saveButton");
        // An answer still waiting would mean that the program never asked for a name, and a later
        // dialog would take it.
        QVERIFY(!FileDialog::hasPendingAnswers());
        QCOMPARE(window()->currentFilePath(), path);
        saved = window()->jsonDocument();
        // Compares bytes, so the form counts as well as the content: the file must be compact
        // JSON, although the test itself writes the files it opens in the indented form.
        QCOMPARE(TestSupport::readFile(path), saved.toJson(QJsonDocument::Compact));
    }

    // Parses the file and not the window's document, so a value lost in writing is found too.
    void checkSaved(const QString& path)
    {
        checkExpected(QJsonDocument::fromJson(TestSupport::readFile(path)));
    }

    // Opened again, every step and tab seen once more without a choice: the document stays as it was
    // saved. A saved default document gets the untouched members on the way.
    void reopenAndWalkAgain(const QString& path, const QString& unit)
    {
        opened = saved;
        if (heatPump) {
            // A document made by New lacks these members, so they are added to the saved file
            // here; the water module's file had them from the start. The result is what the window
            // must hold next and what the second save must write.
            opened = withUntouchedMembers(saved);
            TestSupport::writeFile(path, opened.toJson());
            expectUntouchedMembers();
        }
        // New takes the window away from the saved document first, so what is compared below has
        // come from the file.
        click("newButton");
        QVERIFY(TestSupport::openFile(path));
        QCOMPARE(window()->jsonDocument(), opened);
        QCOMPARE(currentStep(), 2);
        QVERIFY(window()->step2Done);
        // The list that was pressed before now serves as a check: the loaded document alone must
        // set the same buttons.
        for (const Choice& choice : equipment(product))
            QVERIFY2(TestSupport::widget<QRadioButton>(QLatin1String(choice.radio))->isChecked(), choice.radio);
        click("settingButton");
        // Visits the tabs without choosing anything. A page that wrote to the document while
        // loading its widgets would break the comparison after the loop.
        for (const char* tab : {"userTabButton", "serviceTabButton", "installationTabButton"})
            clickTab(tab);
        QCOMPARE(window()->jsonDocument(), opened);
        QCOMPARE(window()->isFahrenheit(), unit == fahrenheit);
        QCOMPARE(current(section<InstallationHeat>(), "comboTemperatureWaterMax"), shown(35));
        QCOMPARE(current(section<InstallationHeat>(), "comboControlWaterTemp"), shown(35));
    }

    // Sets the shared members anew before the first step, since everySiteInOneWindow() calls this
    // several times on one test object and old expectations would otherwise be checked against the
    // next file.
    void walkSite(const Site& site)
    {
        product = site.product;
        heatPump = product != pelvaroProduct;
        mainZone = false;
        expected.clear();
        // The name of the running test function is part of the file name, so walk() and
        // everySiteInOneWindow() do not write over each other's files in the shared folder.
        const QString path = folder.filePath(QStringLiteral("%1-%2-%3.json")
                                                 .arg(QLatin1String(QTest::currentTestFunction()), product, site.unit));
        const QString& unit = site.unit;
        // A failed QVERIFY or QCOMPARE returns from the function it stands in, but not from the
        // callers. Keeping the steps in a list lets the loop look for a failure after each one and
        // stop, instead of going on in a window left halfway.
        const std::function<void()> steps[] = {
            [&] { startDocument(path); },
            [&] { chooseEquipment(); },
            [&] { walkFunctionTab(); },
            [&] { walkUserTab(); },
            [&] { walkServiceTab(); },
            [&] { openInstallationTab(); },
            [&] { switchUnit(unit); },
            [&] { chooseSystemSetting(); },
            [&] { chooseCooling(); },
            [&] { chooseHeating(); },
            [&] { chooseAutoMode(site.pushedMinimum); },
            [&] { chooseHotWater(); },
            [&] { chooseTankHeaterForDisinfection(); },
            [&] { lookInOtherUnit(unit); },
            [&] { reachCompleteValidation(); },
            [&] { save(path, heatPump); },
            [&] { checkSaved(path); },
            [&] { reopenAndWalkAgain(path, unit); },
            [&] { reachCompleteValidation(); },
            [&] { save(path, false); },
            [&] { QCOMPARE(QJsonDocument::fromJson(TestSupport::readFile(path)), opened); },
            [&] { checkSaved(path); },
        };
        for (const auto& step : steps) {
            step();
            if (QTest::currentTestFailed())
                return;
        }
    }

private slots:
    void initTestCase()
    {
        // Items are chosen by their shown text, so the language has to be in place before init()
        // makes a window.
        TestSupport::installEnglish();
        QVERIFY(folder.isValid());
    }

    // Every walk starts in a new window, as at the program's start.
    void init()
    {
        TestSupport::resetSeams();
        WindowFixture::freshWindow();
        // Stops a walk at its start if the window came up without the English texts that the steps
        // look for.
        QCOMPARE(text("CompleteMessage"), QStringLiteral("Complete!"));
    }

    // Three products by two units give six rows. A row carries just a position, and walk() looks
    // the site up in a newly built list, so sites() must return the same order each time.
    void walk_data()
    {
        QTest::addColumn<int>("site");
        const auto all = sites();
        for (int index = 0; index < all.size(); ++index) {
            const Site& site = all.at(index);
            QTest::addRow("%s, %s", qPrintable(site.product), site.unit == celsius ? "Celsius" : "Fahrenheit") << index;
        }
    }

    // Each site in a window of its own.
    void walk()
    {
        QFETCH(int, site);
        walkSite(sites().at(site));
    }

    // One site after another in the same window, as an installer does in one session: nothing of a
    // previous site may show up in the next. The order changes product and unit at every site.
    void everySiteInOneWindow()
    {
        // In the order of sites() this is R410 in Celsius, the water module in Fahrenheit, R32 in
        // Celsius, R410 in Fahrenheit, the water module in Celsius and R32 in Fahrenheit.
        for (int index : {0, 5, 2, 1, 4, 3}) {
            // walkSite() returns normally after a failure, so the flag has to be asked here as
            // well, or the next site would start in a half-finished window.
            walkSite(sites().at(index));
            if (QTest::currentTestFailed())
                return;
        }
    }
};

KESTREL_TEST_MAIN(WalksTest)
#include "tst_walks.moc"
