#include "pages/installation/modes/InstallationCool.h"
#include "ModeSectionFixture.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>

#include <limits>

using namespace ModeSectionFixture;

namespace {

const QString fanCoilKey = QStringLiteral("SettingInfo.installation.UFH_stop.FCU_disable");
const QString basisKey = QStringLiteral("SettingInfo.installation.coolWaterControlBasis");
const QString lowKey = QStringLiteral("SettingInfo.installation.settempLimit.coolWater.low_limit");
const QString highKey = QStringLiteral("SettingInfo.installation.settempLimit.coolWater.high_limit");
const QString constantKey = QStringLiteral("SettingInfo.func.waterCtrBasisAirCool.ctrTemp");
const QString mainZoneKey = QStringLiteral("SettingInfo.func.waterCtrBasisAirCool.ctrTempMainZone");
const QString mainZoneFlagKey = QStringLiteral("SettingInfo.installation.circuitMainZone.enableMainZone");
const QString pumpOptionKey = QStringLiteral("SettingInfo.installation.pumpOperOptionInCool.option");
const QString seasonal = QStringLiteral("SettingInfo.installation.seasonalAutoOption.");

// Cooling used, air-and-water control: every group of the section is on screen.
QVariantMap everyGroup(QVariantMap changes = {})
{
    changes.insert(QStringLiteral("IduFuncList.is_cool"), QStringLiteral("SET"));
    changes.insert(QStringLiteral("SettingInfo.installation.sensorDefine.settemp_select"), QStringLiteral("AIR"));
    changes.insert(QStringLiteral("SettingInfo.installation.sensorDefine.airAndWaterUse"), QStringLiteral("SET"));
    return changes;
}

// Seasonal values that no reset writes.
QVariantMap customSeasonalRanges(QVariantMap changes = {})
{
    for (const char* key : {"coolWaterTemp.min", "coolWaterTempMainZone.min", "heatWaterTemp.max"})
        changes.insert(seasonal + QLatin1String(key), 19);
    return changes;
}

} // namespace

class CoolingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainDialog> dialog;

    InstallationCool* section() const { return dialog->findChild<InstallationCool*>(); }

    bool sectionValid() const
    {
        g_mainDialog->setInstallationHeatValidation(true);
        section()->validationCheck();
        return installationValidWithOthersValid();
    }

private slots:
    void initTestCase() { installEnglish(); }
    void init() { dialog = TestSupport::showMainDialog(); }
    void cleanup() { dialog.reset(); }

    void waterLimitLists_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("minimumList");
        QTest::addColumn<QString>("maximumList");
        const auto flags = [](const char* fanCoil, const char* min5, const char* basisCapability, const char* basis) {
            return QVariantMap{{fanCoilKey, fanCoil},
                               {QStringLiteral("IduFuncList.isCoolTempMin5"), min5},
                               {QStringLiteral("IduFuncList.is_coolwatercontrolbasis"), basisCapability},
                               {basisKey, basis}};
        };
        QTest::newRow("R32 default") << QVariantMap() << celsius << "16°C..20°C (5)" << "22°C..27°C (6)";
        QTest::newRow("R32 default, Fahrenheit") << QVariantMap() << fahrenheit << "60°F..68°F (5)" << "72°F..80°F (5)";
        QTest::newRow("no basis capability") << flags("SET", "SET", "CLR", "EXIT") << celsius << "16°C..18°C (3)"
                                             << "20°C..25°C (6)";
        QTest::newRow("no fan coil, inlet") << flags("SET", "SET", "SET", "ENTRANCE") << celsius << "20°C..20°C (1)"
                                            << "22°C..27°C (6)";
        QTest::newRow("no fan coil, basis in lower case") << flags("SET", "SET", "SET", "exit") << celsius
                                                         << "16°C..20°C (5)" << "22°C..27°C (6)";
        QTest::newRow("no fan coil, unknown basis") << flags("SET", "SET", "SET", "") << celsius << "16°C..18°C (3)"
                                                    << "22°C..27°C (6)";
        QTest::newRow("fan coil, min 5, inlet") << flags("CLR", "SET", "SET", "ENTRANCE") << celsius
                                                << "10°C..20°C (11)" << "22°C..27°C (6)";
        QTest::newRow("fan coil, min 5, outlet") << flags("CLR", "SET", "SET", "EXIT") << celsius << "5°C..20°C (16)"
                                                 << "22°C..27°C (6)";
        QTest::newRow("fan coil, min 6, inlet") << flags("CLR", "CLR", "SET", "ENTRANCE") << celsius
                                                << "11°C..20°C (10)" << "22°C..27°C (6)";
        QTest::newRow("fan coil, min 6, outlet") << flags("CLR", "CLR", "SET", "EXIT") << celsius << "6°C..20°C (15)"
                                                 << "22°C..27°C (6)";
        QTest::newRow("fan coil, min flag missing") << flags("CLR", "", "SET", "EXIT") << celsius << "6°C..20°C (15)"
                                                    << "22°C..27°C (6)";
        QTest::newRow("fan coil, no basis capability, Fahrenheit")
            << flags("CLR", "SET", "CLR", "EXIT") << fahrenheit << "40°F..64°F (13)" << "68°F..76°F (5)";
        QTest::newRow("unknown fan coil value") << flags("X", "SET", "SET", "EXIT") << celsius << "16°C..18°C (3)"
                                                << "22°C..27°C (6)";
    }

    void waterLimitLists()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QString, unit);
        load(section(), defaultDocument(QStringLiteral("R32"), changes), false, unit);
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMin")), fetch<QString>("minimumList"));
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMax")), fetch<QString>("maximumList"));
    }

    void r410ExpansionGivesTheR32Lists()
    {
        load(section(), defaultDocument(QStringLiteral("R410")), false);
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMin")), QStringLiteral("16°C..20°C (5)"));
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMax")), QStringLiteral("22°C..27°C (6)"));
    }

    void indoorAndCutOffLists_data()
    {
        QTest::addColumn<QString>("coolAir16");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("indoorMin");
        QTest::addColumn<QString>("indoorMax");
        QTest::addColumn<QString>("cutOff");
        QTest::newRow("16 allowed") << "SET" << celsius << "16°C..22°C (7)" << "24°C..30°C (7)" << "16°C..25°C (10)";
        QTest::newRow("16 not allowed") << "CLR" << celsius << "18°C..22°C (5)" << "24°C..30°C (7)"
                                        << "16°C..25°C (10)";
        QTest::newRow("Fahrenheit") << "SET" << fahrenheit << "60°F..72°F (7)" << "76°F..86°F (6)"
                                    << "60°F..76°F (9)";
    }

    void indoorAndCutOffLists()
    {
        QFETCH(QString, coolAir16);
        QFETCH(QString, unit);
        load(section(), defaultDocument(QStringLiteral("R32"), {{QStringLiteral("IduFuncList.isCoolAir16"), coolAir16}}),
             false, unit);
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureIndoorMin")), fetch<QString>("indoorMin"));
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureIndoorMax")), fetch<QString>("indoorMax"));
        QCOMPARE(listOf(section(), QStringLiteral("comboForcerWater")), fetch<QString>("cutOff"));
    }

    void storedLimitsAreClamped_data()
    {
        QTest::addColumn<QVariant>("low");
        QTest::addColumn<QVariant>("high");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QString>("shownLow");
        QTest::addColumn<QString>("shownHigh");
        QTest::addColumn<int>("storedLow");
        QTest::addColumn<int>("storedHigh");
        QTest::newRow("outside, expanded") << QVariant(5) << QVariant(30) << true << "16°C" << "27°C" << 16 << 27;
        QTest::newRow("outside, collapsed") << QVariant(5) << QVariant(30) << false << "16°C" << "27°C" << 5 << 30;
        QTest::newRow("inside, expanded") << QVariant(18) << QVariant(24) << true << "18°C" << "24°C" << 18 << 24;
        QTest::newRow("missing, expanded") << QVariant() << QVariant() << true << "16°C" << "22°C" << 16 << 22;
    }

    void storedLimitsAreClamped()
    {
        QFETCH(QVariant, low);
        QFETCH(QVariant, high);
        QFETCH(bool, expanded);
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup({{lowKey, low}, {highKey, high}})), expanded);
        QCOMPARE(shown(section(), QStringLiteral("comboTemperatureWaterMin")), fetch<QString>("shownLow"));
        QCOMPARE(shown(section(), QStringLiteral("comboTemperatureWaterMax")), fetch<QString>("shownHigh"));
        QCOMPARE(number(lowKey), fetch<int>("storedLow"));
        QCOMPARE(number(highKey), fetch<int>("storedHigh"));
    }

    void constantWaterInterlock_data()
    {
        QTest::addColumn<QString>("mainZone");
        QTest::addColumn<int>("constant");
        QTest::addColumn<int>("mainZoneTemp");
        QTest::addColumn<QString>("limitBox");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("expectedConstant");
        QTest::addColumn<int>("expectedMainZone");
        QTest::addColumn<QString>("constantList");
        QTest::addColumn<QString>("mainZoneList");
        const QString min = QStringLiteral("comboTemperatureWaterMin");
        const QString max = QStringLiteral("comboTemperatureWaterMax");
        QTest::newRow("two circuits, lower limit above both") << "SET" << 17 << 23 << min << "18°C" << 18 << 18
                                                              << "18°C..18°C (1)" << "18°C..25°C (8)";
        QTest::newRow("two circuits, upper limit below both") << "SET" << 17 << 23 << max << "21°C" << 21 << 21
                                                              << "16°C..21°C (6)" << "21°C..21°C (1)";
        QTest::newRow("two circuits, inside") << "SET" << 17 << 23 << min << "17°C" << 17 << 23
                                              << "17°C..23°C (7)" << "17°C..25°C (9)";
        QTest::newRow("two circuits, warmer second circuit kept") << "SET" << 23 << 17 << min << "17°C" << 23 << 17
                                                                  << "17°C..17°C (1)" << "23°C..25°C (3)";
        QTest::newRow("one circuit, lower limit above") << "CLR" << 17 << 23 << min << "18°C" << 18 << 18
                                                        << "18°C..25°C (8)" << "18°C..25°C (8)";
        QTest::newRow("one circuit, lower limit below") << "CLR" << 20 << 23 << min << "18°C" << 20 << 23
                                                        << "18°C..25°C (8)" << "18°C..25°C (8)";
        QTest::newRow("one circuit, upper limit below") << "CLR" << 23 << 17 << max << "21°C" << 21 << 21
                                                        << "16°C..21°C (6)" << "16°C..21°C (6)";
    }

    void constantWaterInterlock()
    {
        QFETCH(QString, limitBox);
        QFETCH(QString, limit);
        // Limits 16..25: no control-basis capability, fan coil unit not used.
        const QVariantMap changes = everyGroup({{QStringLiteral("IduFuncList.is_coolwatercontrolbasis"), "CLR"},
                                                {lowKey, 16},
                                                {highKey, 25},
                                                {mainZoneFlagKey, fetch<QString>("mainZone")},
                                                {constantKey, fetch<int>("constant")},
                                                {mainZoneKey, fetch<int>("mainZoneTemp")}});
        load(section(), defaultDocument(QStringLiteral("R32"), changes), true);
        choose(section(), limitBox, limit);
        QCOMPARE(number(constantKey), fetch<int>("expectedConstant"));
        QCOMPARE(number(mainZoneKey), fetch<int>("expectedMainZone"));
        QCOMPARE(listOf(section(), QStringLiteral("comboControlWaterTemp")), fetch<QString>("constantList"));
        QCOMPARE(listOf(section(), QStringLiteral("comboControlMainZoneTemp")), fetch<QString>("mainZoneList"));
    }

    void refreshSignal_data()
    {
        QTest::addColumn<QString>("widgetName");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("emitted");
        QTest::newRow("reference water") << "comboReferenceWater" << "Inlet" << 1;
        QTest::newRow("indoor minimum") << "comboTemperatureIndoorMin" << "18°C" << 1;
        QTest::newRow("indoor maximum") << "comboTemperatureIndoorMax" << "25°C" << 1;
        QTest::newRow("water minimum") << "comboTemperatureWaterMin" << "17°C" << 1;
        QTest::newRow("water maximum") << "comboTemperatureWaterMax" << "23°C" << 1;
        QTest::newRow("fan coil used") << "radioFanCoilUse" << "" << 1;
        QTest::newRow("fan coil not used") << "radioFanCoilNotuse" << "" << 1;
        QTest::newRow("cut-off water") << "comboForcerWater" << "20°C" << 0;
        QTest::newRow("constant water") << "comboControlWaterTemp" << "20°C" << 0;
        QTest::newRow("thermo air") << "comboTNIndoorAirTemp" << "STEP2" << 0;
        QTest::newRow("thermo water") << "comboTNIndoorWaterTemp" << "STEP2" << 0;
        QTest::newRow("pump on time") << "comboWaterPumpOnTimer" << "5min" << 0;
        QTest::newRow("pump off time") << "comboWaterPumpOffTimer" << "5min" << 0;
        QTest::newRow("control type") << "radioControlTypeAuto" << "" << 0;
        QTest::newRow("pump option") << "radioWaterPumpNotuse" << "" << 0;
    }

    void refreshSignal()
    {
        QFETCH(QString, widgetName);
        QFETCH(QString, item);
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup()), true);
        QSignalSpy spy(section(), SIGNAL(refreshInstallationPageSignal()));
        clickOrChoose(section(), widgetName, item);
        QCOMPARE(spy.count(), fetch<int>("emitted"));
    }

    void userBasisChoiceResetsSeasonalRanges()
    {
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup(customSeasonalRanges())), true);
        choose(section(), QStringLiteral("comboReferenceWater"), QStringLiteral("Inlet"));
        QCOMPARE(word(basisKey), QStringLiteral("ENTRANCE"));
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMin")), QStringLiteral("20°C..20°C (1)"));
        QCOMPARE(number(lowKey), 20);
        const QVariantMap inletRanges = {{seasonal + "coolWaterTemp.min", 20},     {seasonal + "coolWaterTemp.max", 20},
                                         {seasonal + "coolWaterTempMainZone.min", 20},
                                         {seasonal + "coolWaterTempMainZone.max", 20},
                                         {seasonal + "heatWaterTemp.min", 28},     {seasonal + "heatWaterTemp.max", 35},
                                         {seasonal + "heatWaterTempMainZone.min", 28},
                                         {seasonal + "heatWaterTempMainZone.max", 35}};
        QCOMPARE(seasonalRanges(), inletRanges);

        choose(section(), QStringLiteral("comboReferenceWater"), QStringLiteral("Outlet"));
        QCOMPARE(word(basisKey), QStringLiteral("EXIT"));
        QCOMPARE(number(seasonal + "coolWaterTemp.min"), 16);
        QCOMPARE(number(seasonal + "coolWaterTempMainZone.min"), 16);
    }

    void loadDoesNotResetSeasonalRanges_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::newRow("expanded") << true;
        QTest::newRow("collapsed") << false;
    }

    void loadDoesNotResetSeasonalRanges()
    {
        QFETCH(bool, expanded);
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup(customSeasonalRanges())), expanded);
        const QVariantMap before = seasonalRanges();
        TestSupport::setValue(basisKey, QStringLiteral("ENTRANCE"));
        QSignalSpy spy(section(), SIGNAL(refreshInstallationPageSignal()));
        reload();
        QCOMPARE(child<QComboBox>(section(), QStringLiteral("comboReferenceWater"))->currentIndex(), 1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(word(basisKey), QStringLiteral("ENTRANCE"));
        QCOMPARE(number(lowKey), expanded ? 20 : 18);
        QCOMPARE(seasonalRanges(), before);
    }

    void fanCoilChoice_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<int>("seasonalCoolMinimum");
        QTest::newRow("outlet") << "EXIT" << 16;
        QTest::newRow("outlet in lower case") << "exit" << 20;
    }

    void fanCoilChoice()
    {
        QFETCH(QString, basis);
        const QVariantMap changes = everyGroup(customSeasonalRanges({{fanCoilKey, "CLR"}, {basisKey, basis}, {lowKey, 5}}));
        load(section(), defaultDocument(QStringLiteral("R32"), changes), true);
        auto* cutOff = child<QGroupBox>(section(), QStringLiteral("groupBoxForcedWaterTemp"));
        QVERIFY(child<QRadioButton>(section(), QStringLiteral("radioFanCoilUse"))->isChecked());
        QVERIFY(!cutOff->isEnabled());
        QCOMPARE(number(lowKey), 5);

        click(section(), QStringLiteral("radioFanCoilNotuse"));
        QCOMPARE(word(fanCoilKey), QStringLiteral("SET"));
        QVERIFY(cutOff->isEnabled());
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMin")), QStringLiteral("16°C..20°C (5)"));
        QCOMPARE(number(lowKey), 16);
        QCOMPARE(number(seasonal + "coolWaterTemp.min"), fetch<int>("seasonalCoolMinimum"));
        QCOMPARE(number(seasonal + "heatWaterTemp.max"), 35);

        TestSupport::setValue(seasonal + "heatWaterTemp.max", 19);
        click(section(), QStringLiteral("radioFanCoilUse"));
        QCOMPARE(word(fanCoilKey), QStringLiteral("CLR"));
        QVERIFY(!cutOff->isEnabled());
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMin")), QStringLiteral("5°C..20°C (16)"));
        QCOMPARE(number(lowKey), 16);
        QCOMPARE(number(seasonal + "heatWaterTemp.max"), 19);
    }

    void collapsedLoadWritesNothing()
    {
        const QVariantMap changes = everyGroup({{lowKey, 5},
                                                {highKey, 30},
                                                {basisKey, "ENTRANCE"},
                                                {QStringLiteral("SettingInfo.installation.coolAirThermoOnOff"), "STEP9"},
                                                {QStringLiteral("SettingInfo.installation.pumpOperOptionInCool.timeOn"), 0}});
        const QJsonDocument document = defaultDocument(QStringLiteral("R32"), changes);
        load(section(), defaultDocument(QStringLiteral("R32")), false);
        child<QComboBox>(section(), QStringLiteral("comboTNIndoorAirTemp"))->setCurrentIndex(2);
        load(section(), document, false);
        QCOMPARE(g_mainDialog->jsonDocument(), document);
        QVERIFY(sectionValid());
    }

    void groupVisibility_data()
    {
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("visible");
        const QString reference = QStringLiteral("groupBoxControlBasisTemp");
        const QString sensor = QStringLiteral("SettingInfo.installation.sensorDefine.settemp_select");
        const QString airAndWater = QStringLiteral("SettingInfo.installation.sensorDefine.airAndWaterUse");
        QTest::newRow("reference: R32, water control") << QVariantMap() << reference << true;
        QTest::newRow("reference: R410") << QVariantMap{{"IduFuncList.isR32", "CLR"}} << reference << false;
        QTest::newRow("reference: water control without capability")
            << QVariantMap{{"IduFuncList.is_coolwatercontrolbasis", "CLR"}} << reference << false;
        QTest::newRow("reference: air and water") << QVariantMap{{sensor, "AIR"}, {airAndWater, "SET"}} << reference << true;
        QTest::newRow("reference: air only") << QVariantMap{{sensor, "AIR"}, {airAndWater, "CLR"}} << reference << false;
        QTest::newRow("limits: heating only") << QVariantMap() << "groupBoxTempRange" << false;
        QTest::newRow("cut-off: heating only") << QVariantMap() << "groupBoxForcedStop" << false;
        QTest::newRow("limits: cooling") << QVariantMap{{"IduFuncList.is_cool", "SET"}} << "groupBoxTempRange" << true;
        QTest::newRow("limits: flag missing") << QVariantMap{{"IduFuncList.is_cool", QVariant()}} << "groupBoxForcedStop"
                                              << true;
        QTest::newRow("control: water control") << QVariantMap() << "groupBoxTemperatureControl" << false;
        QTest::newRow("control: air and water") << QVariantMap{{sensor, "AIR"}, {airAndWater, "SET"}}
                                                << "groupBoxTemperatureControl" << true;
        QTest::newRow("main zone: one circuit") << QVariantMap{{sensor, "AIR"}, {airAndWater, "SET"}}
                                                << "groupBoxCrtMainZone" << false;
        QTest::newRow("main zone: two circuits")
            << QVariantMap{{sensor, "AIR"}, {airAndWater, "SET"}, {mainZoneFlagKey, "set"}} << "groupBoxCrtMainZone"
            << true;
        QTest::newRow("thermo: capability") << QVariantMap() << "groupBoxTHOnOff" << true;
        QTest::newRow("thermo: no capability") << QVariantMap{{"IduFuncList.is_coolThermoOnOff", "CLR"}}
                                               << "groupBoxTHOnOff" << false;
        QTest::newRow("pump: capability") << QVariantMap() << "groupBoxWaterPump" << true;
        QTest::newRow("pump: no on-time capability")
            << QVariantMap{{"IduFuncList.is_PumpOperationSettingInCoolOn", "CLR"}} << "groupBoxWaterPump" << false;
    }

    void groupVisibility()
    {
        QFETCH(QString, group);
        load(section(), defaultDocument(QStringLiteral("R32"), fetch<QVariantMap>("changes")), true);
        QCOMPARE(child<QGroupBox>(section(), group)->isVisible(), fetch<bool>("visible"));
    }

    void mainZoneCaptionAndMirror_data()
    {
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("storedMainZone");
        QTest::newRow("two circuits") << QVariant("SET") << "Circuit 2 water temp." << 24;
        QTest::newRow("one circuit") << QVariant("clr") << "Constant water temp." << 20;
        QTest::newRow("flag missing") << QVariant() << "Constant water temp." << 24;
    }

    void mainZoneCaptionAndMirror()
    {
        const QVariantMap changes = everyGroup({{mainZoneFlagKey, fetch<QVariant>("flag")}, {constantKey, 18}, {mainZoneKey, 24}});
        load(section(), defaultDocument(QStringLiteral("R32"), changes), true);
        QCOMPARE(child<QLabel>(section(), QStringLiteral("labelControlWaterTemp"))->text(), fetch<QString>("caption"));
        choose(section(), QStringLiteral("comboControlWaterTemp"), QStringLiteral("20°C"));
        QCOMPARE(number(constantKey), 20);
        QCOMPARE(number(mainZoneKey), fetch<int>("storedMainZone"));
    }

    void controlTypeRadios()
    {
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup()), true);
        auto* constantGroup = child<QGroupBox>(section(), QStringLiteral("groupBoxCrtWaterTemp"));
        QVERIFY(child<QRadioButton>(section(), QStringLiteral("radioControlTypeManual"))->isChecked());
        QVERIFY(constantGroup->isEnabled());
        click(section(), QStringLiteral("radioControlTypeAuto"));
        QCOMPARE(word(QStringLiteral("SettingInfo.func.waterCtrBasisAirCool.ctrType")), QStringLiteral("AUTO"));
        QVERIFY(!constantGroup->isEnabled());
        QVERIFY(!child<QGroupBox>(section(), QStringLiteral("groupBoxCrtMainZone"))->isEnabled());
    }

    void pumpRadiosDimTimerCaptions()
    {
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup()), true);
        auto* onTimer = child<QGroupBox>(section(), QStringLiteral("groupBoxOnTimer"));
        auto* onCaption = child<QLabel>(section(), QStringLiteral("labelOpeartionOn"));
        QVERIFY(onTimer->isEnabled());
        QCOMPARE(onCaption->styleSheet(), QStringLiteral("color:#555555;"));

        click(section(), QStringLiteral("radioWaterPumpNotuse"));
        QCOMPARE(word(pumpOptionKey), QStringLiteral("SET"));
        QVERIFY(!onTimer->isEnabled());
        QVERIFY(!child<QGroupBox>(section(), QStringLiteral("groupBoxOffTimer"))->isEnabled());
        QCOMPARE(onCaption->styleSheet(), QStringLiteral("color : rgba(55,55,55,30%)"));
        QCOMPARE(child<QLabel>(section(), QStringLiteral("labelOpeartionOff"))->styleSheet(),
                 QStringLiteral("color : rgba(55,55,55,30%)"));

        click(section(), QStringLiteral("radioWaterPumpUse"));
        QVERIFY(onTimer->isEnabled());
        QCOMPARE(onCaption->styleSheet(), QStringLiteral("color : #555555;"));

        TestSupport::setValue(pumpOptionKey, QStringLiteral("SET"));
        reload();
        QVERIFY(!onTimer->isEnabled());
        QCOMPARE(onCaption->styleSheet(), QStringLiteral("color : #555555;"));
    }

    void validity_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<bool>("valid");
        QTest::newRow("all chosen") << "" << true << true;
        QTest::newRow("no control type") << "SettingInfo.func.waterCtrBasisAirCool.ctrType" << true << false;
        QTest::newRow("no fan coil choice") << fanCoilKey << true << false;
        QTest::newRow("no pump option") << pumpOptionKey << true << false;
        QTest::newRow("no pump option, collapsed") << pumpOptionKey << false << true;
    }

    void validity()
    {
        QFETCH(QString, key);
        QVariantMap changes = everyGroup();
        if (!key.isEmpty())
            changes.insert(key, QStringLiteral("UNKNOWN"));
        load(section(), defaultDocument(QStringLiteral("R32"), changes), fetch<bool>("expanded"));
        QCOMPARE(sectionValid(), fetch<bool>("valid"));
    }

    void unknownChoiceIsCompletedByTheUser()
    {
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup({{fanCoilKey, "UNKNOWN"}})), true);
        QVERIFY(!sectionValid());
        click(section(), QStringLiteral("radioFanCoilUse"));
        QVERIFY(sectionValid());
    }

    void fahrenheitChoicesStoreCelsiusInRange_data()
    {
        QTest::addColumn<QString>("comboName");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        // The table maps 4 and 5 °C to 40 °F, 24 and 25 °C to 76 °F.
        QTest::newRow("minimum list 5..18 starts at 40°F") << "comboTemperatureWaterMin" << "40°F" << lowKey << 5;
        QTest::newRow("cut-off list 16..25 ends at 76°F") << "comboForcerWater" << "76°F"
                                                          << "SettingInfo.installation.UFH_stop.watertemp" << 24;
        QTest::newRow("plain value") << "comboTemperatureWaterMin" << "50°F" << lowKey << 10;
    }

    void fahrenheitChoicesStoreCelsiusInRange()
    {
        QFETCH(QString, comboName);
        QFETCH(QString, item);
        QFETCH(QString, key);
        const QVariantMap changes = everyGroup({{fanCoilKey, "CLR"}, {QStringLiteral("IduFuncList.is_coolwatercontrolbasis"), "CLR"}});
        load(section(), defaultDocument(QStringLiteral("R32"), changes), true, fahrenheit);
        choose(section(), comboName, item);
        QCOMPARE(number(key), fetch<int>("stored"));
    }

    void timeOutsideTheListIsNotWritten_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::newRow("missing") << 0;
        QTest::newRow("too long") << 61;
        QTest::newRow("lowest number") << std::numeric_limits<int>::min();
    }

    void timeOutsideTheListIsNotWritten()
    {
        QFETCH(int, minutes);
        const QString key = QStringLiteral("SettingInfo.installation.pumpOperOptionInCool.timeOn");
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup()), true);
        TestSupport::setValue(key, minutes);
        reload();
        QCOMPARE(number(key), minutes);
        QCOMPARE(shown(section(), QStringLiteral("comboWaterPumpOnTimer")), QStringLiteral("1min"));
    }

    void damagedLimitsKeepTheConstantListsSmall()
    {
        const QVariantMap changes = everyGroup({{lowKey, 0}, {highKey, std::numeric_limits<int>::max()}});
        load(section(), defaultDocument(QStringLiteral("R32"), changes), false);
        QCOMPARE(listOf(section(), QStringLiteral("comboControlWaterTemp")), QStringLiteral("0°C..120°C (121)"));
        QCOMPARE(number(highKey), std::numeric_limits<int>::max());
    }

    void thermoStepKeys()
    {
        const QString key = QStringLiteral("SettingInfo.installation.coolWaterThermoOnOff");
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup({{key, "STEP3"}})), true);
        QCOMPARE(shown(section(), QStringLiteral("comboTNIndoorWaterTemp")), QStringLiteral("STEP3"));
        choose(section(), QStringLiteral("comboTNIndoorWaterTemp"), QStringLiteral("STEP1"));
        QCOMPARE(word(key), QStringLiteral("STEP1"));
        TestSupport::setValue(key, QStringLiteral("STEP9"));
        reload();
        QCOMPARE(word(key), QStringLiteral("STEP0"));
    }
};

QTEST_MAIN(CoolingTest)
#include "tst_cooling.moc"
