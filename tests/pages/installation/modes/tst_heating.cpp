#include "pages/installation/modes/InstallationHeat.h"
#include "ModeSectionFixture.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>

using namespace ModeSectionFixture;

namespace {

const QString basisKey = QStringLiteral("SettingInfo.installation.heatWaterControlBasis");
const QString heaterKey = QStringLiteral("IduFuncList.is_installed_heater");
const QString lowKey = QStringLiteral("SettingInfo.installation.settempLimit.heatWater.low_limit");
const QString highKey = QStringLiteral("SettingInfo.installation.settempLimit.heatWater.high_limit");
const QString constantKey = QStringLiteral("SettingInfo.func.waterCtrBasisAirHeat.ctrTemp");
const QString mainZoneKey = QStringLiteral("SettingInfo.func.waterCtrBasisAirHeat.ctrTempMainZone");
const QString mainZoneFlagKey = QStringLiteral("SettingInfo.installation.circuitMainZone.enableMainZone");
const QString pumpOptionKey = QStringLiteral("SettingInfo.installation.pumpOperOptionInHeat.option");
const QString seasonal = QStringLiteral("SettingInfo.installation.seasonalAutoOption.");

// Air-and-water control: every group of the section is on screen.
QVariantMap everyGroup(QVariantMap changes = {})
{
    changes.insert(QStringLiteral("SettingInfo.installation.sensorDefine.settemp_select"), QStringLiteral("AIR"));
    changes.insert(QStringLiteral("SettingInfo.installation.sensorDefine.airAndWaterUse"), QStringLiteral("SET"));
    return changes;
}

QVariantMap customSeasonalRanges(QVariantMap changes = {})
{
    for (const char* key : {"coolWaterTemp.min", "coolWaterTempMainZone.max", "heatWaterTemp.min"})
        changes.insert(seasonal + QLatin1String(key), 19);
    return changes;
}

} // namespace

class HeatingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainDialog> dialog;

    InstallationHeat* section() const { return dialog->findChild<InstallationHeat*>(); }

    bool sectionValid() const
    {
        g_mainDialog->setInstallationCoolValidation(true);
        section()->validationCheck();
        return installationValidWithOthersValid();
    }

private slots:
    void initTestCase() { installEnglish(); }
    void init() { dialog = TestSupport::showMainDialog(); }
    void cleanup() { dialog.reset(); }

    void waterLimitLists_data()
    {
        QTest::addColumn<QString>("isR32");
        QTest::addColumn<QVariant>("basis");
        QTest::addColumn<QVariant>("heater");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("minimumList");
        QTest::addColumn<QString>("maximumList");
        QTest::newRow("R32, outlet") << "SET" << QVariant("EXIT") << QVariant("CLR") << celsius << "20°C..34°C (15)"
                                     << "35°C..65°C (31)";
        QTest::newRow("R32, outlet in lower case, heater")
            << "SET" << QVariant("exit") << QVariant("set") << celsius << "15°C..34°C (20)" << "35°C..65°C (31)";
        QTest::newRow("R32, inlet") << "SET" << QVariant("ENTRANCE") << QVariant("CLR") << celsius
                                    << "20°C..34°C (15)" << "35°C..55°C (21)";
        QTest::newRow("R32, basis missing, heater missing")
            << "SET" << QVariant() << QVariant() << celsius << "20°C..34°C (15)" << "35°C..55°C (21)";
        QTest::newRow("R410, outlet, heater") << "CLR" << QVariant("EXIT") << QVariant("SET") << celsius
                                              << "15°C..34°C (20)" << "35°C..57°C (23)";
        QTest::newRow("R410, inlet") << "CLR" << QVariant("ENTRANCE") << QVariant("CLR") << celsius
                                     << "20°C..34°C (15)" << "35°C..50°C (16)";
        QTest::newRow("R32, outlet, Fahrenheit") << "SET" << QVariant("EXIT") << QVariant("CLR") << fahrenheit
                                                 << "68°F..94°F (14)" << "94°F..148°F (28)";
        QTest::newRow("R410, inlet, heater, Fahrenheit") << "CLR" << QVariant("ENTRANCE") << QVariant("SET")
                                                         << fahrenheit << "58°F..94°F (19)" << "94°F..122°F (15)";
    }

    void waterLimitLists()
    {
        QFETCH(QString, unit);
        const QVariantMap changes = {{QStringLiteral("IduFuncList.isR32"), fetch<QString>("isR32")},
                                     {basisKey, fetch<QVariant>("basis")},
                                     {heaterKey, fetch<QVariant>("heater")}};
        load(section(), defaultDocument(QStringLiteral("R32"), changes), false, unit);
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMin")), fetch<QString>("minimumList"));
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMax")), fetch<QString>("maximumList"));
    }

    void indoorAirLists_data()
    {
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("indoorMin");
        QTest::addColumn<QString>("indoorMax");
        QTest::newRow("R32") << "R32" << celsius << "16°C..22°C (7)" << "24°C..30°C (7)";
        QTest::newRow("R410") << "R410" << celsius << "16°C..22°C (7)" << "24°C..30°C (7)";
        QTest::newRow("Fahrenheit") << "R32" << fahrenheit << "60°F..72°F (7)" << "76°F..86°F (6)";
    }

    void indoorAirLists()
    {
        QFETCH(QString, unit);
        load(section(), defaultDocument(fetch<QString>("refrigerant")), false, unit);
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureIndoorMin")), fetch<QString>("indoorMin"));
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureIndoorMax")), fetch<QString>("indoorMax"));
    }

    void storedLimitsAreClamped_data()
    {
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QVariant>("low");
        QTest::addColumn<QVariant>("high");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QString>("shownLow");
        QTest::addColumn<QString>("shownHigh");
        QTest::addColumn<int>("storedLow");
        QTest::addColumn<int>("storedHigh");
        QTest::newRow("above both lists") << "R32" << QVariant(40) << QVariant(70) << true << "34°C" << "65°C" << 34 << 65;
        QTest::newRow("below both lists") << "R32" << QVariant(10) << QVariant(20) << true << "20°C" << "35°C" << 20 << 35;
        QTest::newRow("below both lists, collapsed") << "R32" << QVariant(10) << QVariant(20) << false << "20°C"
                                                     << "35°C" << 10 << 20;
        QTest::newRow("missing") << "R32" << QVariant() << QVariant() << true << "20°C" << "35°C" << 20 << 35;
        QTest::newRow("R410 default without heater") << "R410" << QVariant(15) << QVariant(57) << true << "20°C"
                                                     << "57°C" << 20 << 57;
        QTest::newRow("R410 default, collapsed") << "R410" << QVariant(15) << QVariant(57) << false << "20°C"
                                                 << "57°C" << 15 << 57;
    }

    void storedLimitsAreClamped()
    {
        const QVariantMap changes = everyGroup({{lowKey, fetch<QVariant>("low")}, {highKey, fetch<QVariant>("high")}});
        load(section(), defaultDocument(fetch<QString>("refrigerant"), changes), fetch<bool>("expanded"));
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
        QTest::newRow("two circuits, upper limit below both") << "SET" << 55 << 28 << max << "50°C" << 50 << 50
                                                              << "50°C..50°C (1)" << "25°C..50°C (26)";
        QTest::newRow("two circuits, lower limit above both") << "SET" << 55 << 28 << min << "30°C" << 30 << 30
                                                              << "30°C..55°C (26)" << "30°C..30°C (1)";
        QTest::newRow("two circuits, inside") << "SET" << 55 << 28 << min << "27°C" << 55 << 28
                                              << "28°C..55°C (28)" << "27°C..55°C (29)";
        QTest::newRow("two circuits, warmer main zone kept") << "SET" << 28 << 55 << min << "27°C" << 28 << 55
                                                             << "55°C..55°C (1)" << "27°C..28°C (2)";
        QTest::newRow("one circuit, upper limit below") << "CLR" << 55 << 28 << max << "50°C" << 50 << 50
                                                        << "25°C..50°C (26)" << "25°C..50°C (26)";
        QTest::newRow("one circuit, upper limit above") << "CLR" << 45 << 28 << max << "50°C" << 45 << 28
                                                        << "25°C..50°C (26)" << "25°C..50°C (26)";
        QTest::newRow("one circuit, lower limit above") << "CLR" << 28 << 55 << min << "30°C" << 30 << 30
                                                        << "30°C..55°C (26)" << "30°C..55°C (26)";
    }

    void constantWaterInterlock()
    {
        QFETCH(QString, limitBox);
        QFETCH(QString, limit);
        const QVariantMap changes = everyGroup({{lowKey, 25},
                                                {highKey, 55},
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

    void constantListsAtLoad()
    {
        const QVariantMap changes =
            everyGroup({{lowKey, 25}, {highKey, 55}, {mainZoneFlagKey, "SET"}, {constantKey, 45}, {mainZoneKey, 30}});
        load(section(), defaultDocument(QStringLiteral("R32"), changes), true);
        QCOMPARE(listOf(section(), QStringLiteral("comboControlWaterTemp")), QStringLiteral("30°C..55°C (26)"));
        QCOMPARE(listOf(section(), QStringLiteral("comboControlMainZoneTemp")), QStringLiteral("25°C..45°C (21)"));
        QCOMPARE(shown(section(), QStringLiteral("comboControlWaterTemp")), QStringLiteral("45°C"));
        QCOMPARE(shown(section(), QStringLiteral("comboControlMainZoneTemp")), QStringLiteral("30°C"));
    }

    void refreshSignal_data()
    {
        QTest::addColumn<QString>("widgetName");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("emitted");
        QTest::newRow("reference water") << "comboReferenceWater" << "Inlet" << 1;
        QTest::newRow("indoor minimum") << "comboTemperatureIndoorMin" << "18°C" << 1;
        QTest::newRow("indoor maximum") << "comboTemperatureIndoorMax" << "25°C" << 1;
        QTest::newRow("water minimum") << "comboTemperatureWaterMin" << "25°C" << 1;
        QTest::newRow("water maximum") << "comboTemperatureWaterMax" << "50°C" << 1;
        QTest::newRow("constant water") << "comboControlWaterTemp" << "40°C" << 0;
        QTest::newRow("thermo air") << "comboTNIndoorAirTemp" << "STEP2" << 0;
        QTest::newRow("thermo water") << "comboTNIndoorWaterTemp" << "STEP2" << 0;
        QTest::newRow("pump on time") << "comboWaterPumpOnTimer" << "5min" << 0;
        QTest::newRow("pump off time") << "comboWaterPumpOffTimer" << "5min" << 0;
        QTest::newRow("control type") << "radioControlTypeAuto" << "" << 0;
        QTest::newRow("pump option") << "radioWaterPumpUse" << "" << 0;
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
        const QVariantMap changes = everyGroup(customSeasonalRanges(
            {{QStringLiteral("SettingInfo.installation.coolWaterControlBasis"), "ENTRANCE"}}));
        load(section(), defaultDocument(QStringLiteral("R32"), changes), true);
        QCOMPARE(number(highKey), 65);
        choose(section(), QStringLiteral("comboReferenceWater"), QStringLiteral("Inlet"));
        QCOMPARE(word(basisKey), QStringLiteral("ENTRANCE"));
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMax")), QStringLiteral("35°C..55°C (21)"));
        QCOMPARE(shown(section(), QStringLiteral("comboTemperatureWaterMax")), QStringLiteral("55°C"));
        QCOMPARE(number(highKey), 55);
        // The cooling minimum is 16 whatever the cooling basis is.
        const QVariantMap defaults = {{seasonal + "coolWaterTemp.min", 16},     {seasonal + "coolWaterTemp.max", 20},
                                      {seasonal + "coolWaterTempMainZone.min", 16},
                                      {seasonal + "coolWaterTempMainZone.max", 20},
                                      {seasonal + "heatWaterTemp.min", 28},     {seasonal + "heatWaterTemp.max", 35},
                                      {seasonal + "heatWaterTempMainZone.min", 28},
                                      {seasonal + "heatWaterTempMainZone.max", 35}};
        QCOMPARE(seasonalRanges(), defaults);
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
        QCOMPARE(number(highKey), expanded ? 55 : 65);
        QCOMPARE(seasonalRanges(), before);
    }

    void collapsedLoadWritesNothing()
    {
        const QVariantMap changes = everyGroup({{lowKey, 10},
                                                {highKey, 70},
                                                {basisKey, "ENTRANCE"},
                                                {QStringLiteral("SettingInfo.installation.typeOfHeat_Air_thermo"), "STEP9"},
                                                {QStringLiteral("SettingInfo.installation.pumpOperOptionInHeat.time"), 0}});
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
            << QVariantMap{{"IduFuncList.is_heatwatercontrolbasis", "CLR"}} << reference << false;
        QTest::newRow("reference: air and water") << QVariantMap{{sensor, "AIR"}, {airAndWater, "SET"}} << reference << true;
        QTest::newRow("control: water control") << QVariantMap() << "groupBoxTemperatureControl" << false;
        QTest::newRow("control: no capability")
            << QVariantMap{{sensor, "AIR"}, {airAndWater, "SET"}, {"IduFuncList.isWaterCtrBasisAir", "CLR"}}
            << "groupBoxTemperatureControl" << false;
        QTest::newRow("control: air and water") << QVariantMap{{sensor, "AIR"}, {airAndWater, "SET"}}
                                                << "groupBoxTemperatureControl" << true;
        QTest::newRow("main zone: two circuits")
            << QVariantMap{{sensor, "AIR"}, {airAndWater, "SET"}, {mainZoneFlagKey, "SET"}} << "groupBoxCrtMainZone"
            << true;
        QTest::newRow("main zone: one circuit") << QVariantMap{{sensor, "AIR"}, {airAndWater, "SET"}}
                                                << "groupBoxCrtMainZone" << false;
        QTest::newRow("thermo: capability") << QVariantMap() << "groupBoxTHWater" << true;
        QTest::newRow("thermo: no capability") << QVariantMap{{"IduFuncList.isHeatThermoOnOff", "CLR"}}
                                               << "groupBoxTHOnOff" << false;
        QTest::newRow("pump: capability") << QVariantMap() << "groupBoxWaterPump" << true;
        QTest::newRow("pump: no capability") << QVariantMap{{"IduFuncList.is_PumpOperationSettingInHeat", "CLR"}}
                                             << "groupBoxWaterPump" << false;
    }

    void groupVisibility()
    {
        load(section(), defaultDocument(QStringLiteral("R32"), fetch<QVariantMap>("changes")), true);
        QCOMPARE(child<QGroupBox>(section(), fetch<QString>("group"))->isVisible(), fetch<bool>("visible"));
    }

    void mainZoneCaptionAndMirror_data()
    {
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("storedMainZone");
        QTest::newRow("two circuits") << QVariant("SET") << "Circuit 2 water temp." << 30;
        QTest::newRow("one circuit") << QVariant("CLR") << "Constant water temp." << 40;
        QTest::newRow("flag missing") << QVariant() << "Constant water temp." << 30;
    }

    void mainZoneCaptionAndMirror()
    {
        const QVariantMap changes = everyGroup({{mainZoneFlagKey, fetch<QVariant>("flag")}, {constantKey, 35}, {mainZoneKey, 30}});
        load(section(), defaultDocument(QStringLiteral("R32"), changes), true);
        QCOMPARE(child<QLabel>(section(), QStringLiteral("labelControlWaterTemp"))->text(), fetch<QString>("caption"));
        choose(section(), QStringLiteral("comboControlWaterTemp"), QStringLiteral("40°C"));
        QCOMPARE(number(constantKey), 40);
        QCOMPARE(number(mainZoneKey), fetch<int>("storedMainZone"));
    }

    void controlTypeRadios()
    {
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup()), true);
        auto* constantGroup = child<QGroupBox>(section(), QStringLiteral("groupBoxCrtWaterTemp"));
        QVERIFY(constantGroup->isEnabled());
        click(section(), QStringLiteral("radioControlTypeAuto"));
        QCOMPARE(word(QStringLiteral("SettingInfo.func.waterCtrBasisAirHeat.ctrType")), QStringLiteral("AUTO"));
        QVERIFY(!constantGroup->isEnabled());
        click(section(), QStringLiteral("radioControlTypeManual"));
        QCOMPARE(word(QStringLiteral("SettingInfo.func.waterCtrBasisAirHeat.ctrType")), QStringLiteral("MANUAL"));
        QVERIFY(constantGroup->isEnabled());
    }

    void pumpRadiosEnableTheTimers()
    {
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup()), true);
        auto* onTimer = child<QGroupBox>(section(), QStringLiteral("groupBoxOnTimer"));
        auto* offTimer = child<QGroupBox>(section(), QStringLiteral("groupBoxOffTimer"));
        auto* onCaption = child<QLabel>(section(), QStringLiteral("labelOpeartionOn"));
        const QString captionStyle = onCaption->styleSheet();
        QVERIFY(child<QRadioButton>(section(), QStringLiteral("radioWaterPumpNotuse"))->isChecked());
        QVERIFY(!onTimer->isEnabled() && !offTimer->isEnabled());

        click(section(), QStringLiteral("radioWaterPumpUse"));
        QCOMPARE(word(pumpOptionKey), QStringLiteral("CLR"));
        QVERIFY(onTimer->isEnabled() && offTimer->isEnabled());
        click(section(), QStringLiteral("radioWaterPumpNotuse"));
        QCOMPARE(word(pumpOptionKey), QStringLiteral("SET"));
        QVERIFY(!onTimer->isEnabled() && !offTimer->isEnabled());
        QCOMPARE(onCaption->styleSheet(), captionStyle);
    }

    void validity_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<bool>("valid");
        QTest::newRow("all chosen") << "" << true << true;
        QTest::newRow("no control type") << "SettingInfo.func.waterCtrBasisAirHeat.ctrType" << true << false;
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
        if (!key.isEmpty() && fetch<bool>("expanded")) {
            click(section(), key == pumpOptionKey ? QStringLiteral("radioWaterPumpUse") : QStringLiteral("radioControlTypeAuto"));
            QVERIFY(sectionValid());
        }
    }

    void fahrenheitChoicesStoreCelsiusInRange_data()
    {
        QTest::addColumn<QString>("comboName");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        // The table maps 34 and 35 °C to 94 °F: both lists hold a 94°F item.
        QTest::newRow("94°F as the maximum") << "comboTemperatureWaterMax" << "94°F" << highKey << 35;
        QTest::newRow("94°F as the minimum") << "comboTemperatureWaterMin" << "94°F" << lowKey << 34;
        QTest::newRow("indoor maximum 76°F") << "comboTemperatureIndoorMax" << "76°F"
                                             << "SettingInfo.installation.settempLimit.heatAir.high_limit" << 24;
    }

    void fahrenheitChoicesStoreCelsiusInRange()
    {
        QFETCH(QString, comboName);
        QFETCH(QString, key);
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup()), true, fahrenheit);
        choose(section(), comboName, fetch<QString>("item"));
        QCOMPARE(number(key), fetch<int>("stored"));
    }

    void pumpTimes()
    {
        const QString onKey = QStringLiteral("SettingInfo.installation.pumpOperOptionInHeat.timeOn");
        const QString offKey = QStringLiteral("SettingInfo.installation.pumpOperOptionInHeat.time");
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup({{pumpOptionKey, "CLR"}})), true);
        QCOMPARE(shown(section(), QStringLiteral("comboWaterPumpOnTimer")), QStringLiteral("2min"));
        QCOMPARE(shown(section(), QStringLiteral("comboWaterPumpOffTimer")), QStringLiteral("1min"));
        choose(section(), QStringLiteral("comboWaterPumpOffTimer"), QStringLiteral("60min"));
        QCOMPARE(number(offKey), 60);
        TestSupport::setValue(onKey, 0);
        reload();
        QCOMPARE(number(onKey), 0);
        QCOMPARE(shown(section(), QStringLiteral("comboWaterPumpOnTimer")), QStringLiteral("1min"));
    }
};

QTEST_MAIN(HeatingTest)
#include "tst_heating.moc"
