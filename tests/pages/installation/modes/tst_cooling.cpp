#include "pages/installation/modes/InstallationCool.h"
#include "ModeSectionFixture.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QGroupBox>
#include <QRadioButton>

#include <limits>

using namespace ModeSectionFixture;

// What only the cooling section does; what it shares with heating is in tst_coolingheating.
namespace {

const Mode& keys = mode(cooling);

QWidget* section()
{
    return ModeSectionFixture::section(keys);
}

} // namespace

class CoolingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installEnglish(); }
    void init() { WindowFixture::init(); }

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
        const QVariantMap changes = everyGroup(keys, customSeasonalRanges(keys, {{fanCoilKey, "CLR"}, {keys.basisKey, basis}, {keys.lowKey, 5}}));
        load(section(), defaultDocument(QStringLiteral("R32"), changes), true);
        auto* cutOff = child<QGroupBox>(section(), QStringLiteral("groupBoxForcedWaterTemp"));
        QVERIFY(child<QRadioButton>(section(), QStringLiteral("radioFanCoilUse"))->isChecked());
        QVERIFY(!cutOff->isEnabled());
        QCOMPARE(number(keys.lowKey), 5);

        click(section(), QStringLiteral("radioFanCoilNotuse"));
        QCOMPARE(word(fanCoilKey), QStringLiteral("SET"));
        QVERIFY(cutOff->isEnabled());
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMin")), QStringLiteral("16°C..20°C (5)"));
        QCOMPARE(number(keys.lowKey), 16);
        QCOMPARE(number(seasonal + "coolWaterTemp.min"), fetch<int>("seasonalCoolMinimum"));
        QCOMPARE(number(seasonal + "heatWaterTemp.max"), 35);

        TestSupport::setValue(seasonal + "heatWaterTemp.max", 19);
        click(section(), QStringLiteral("radioFanCoilUse"));
        QCOMPARE(word(fanCoilKey), QStringLiteral("CLR"));
        QVERIFY(!cutOff->isEnabled());
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMin")), QStringLiteral("5°C..20°C (16)"));
        QCOMPARE(number(keys.lowKey), 16);
        QCOMPARE(number(seasonal + "heatWaterTemp.max"), 19);
    }

    void pumpRadiosDimTimerCaptions()
    {
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup(keys)), true);
        auto* onTimer = child<QGroupBox>(section(), QStringLiteral("groupBoxOnTimer"));
        auto* onCaption = child<QLabel>(section(), QStringLiteral("labelOpeartionOn"));
        QVERIFY(onTimer->isEnabled());
        QCOMPARE(onCaption->styleSheet(), QStringLiteral("color:#555555;"));

        click(section(), QStringLiteral("radioWaterPumpNotuse"));
        QCOMPARE(word(keys.pumpOptionKey), QStringLiteral("SET"));
        QVERIFY(!onTimer->isEnabled());
        QVERIFY(!child<QGroupBox>(section(), QStringLiteral("groupBoxOffTimer"))->isEnabled());
        QCOMPARE(onCaption->styleSheet(), QStringLiteral("color : rgba(55,55,55,30%)"));
        QCOMPARE(child<QLabel>(section(), QStringLiteral("labelOpeartionOff"))->styleSheet(),
                 QStringLiteral("color : rgba(55,55,55,30%)"));

        click(section(), QStringLiteral("radioWaterPumpUse"));
        QVERIFY(onTimer->isEnabled());
        QCOMPARE(onCaption->styleSheet(), QStringLiteral("color : #555555;"));

        TestSupport::setValue(keys.pumpOptionKey, QStringLiteral("SET"));
        reload();
        QVERIFY(!onTimer->isEnabled());
        QCOMPARE(onCaption->styleSheet(), QStringLiteral("color : #555555;"));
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
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup(keys)), true);
        TestSupport::setValue(key, minutes);
        reload();
        QCOMPARE(number(key), minutes);
        QCOMPARE(shown(section(), QStringLiteral("comboWaterPumpOnTimer")), QStringLiteral("1min"));
    }

    void damagedLimitsKeepTheConstantListsSmall()
    {
        const QVariantMap changes = everyGroup(keys, {{keys.lowKey, 0}, {keys.highKey, std::numeric_limits<int>::max()}});
        load(section(), defaultDocument(QStringLiteral("R32"), changes), false);
        QCOMPARE(listOf(section(), QStringLiteral("comboControlWaterTemp")), QStringLiteral("0°C..120°C (121)"));
        QCOMPARE(number(keys.highKey), std::numeric_limits<int>::max());
    }

    void thermoStepKeys()
    {
        const QString key = QStringLiteral("SettingInfo.installation.coolWaterThermoOnOff");
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup(keys, {{key, "STEP3"}})), true);
        QCOMPARE(shown(section(), QStringLiteral("comboTNIndoorWaterTemp")), QStringLiteral("STEP3"));
        choose(section(), QStringLiteral("comboTNIndoorWaterTemp"), QStringLiteral("STEP1"));
        QCOMPARE(word(key), QStringLiteral("STEP1"));
        TestSupport::setValue(key, QStringLiteral("STEP9"));
        reload();
        QCOMPARE(word(key), QStringLiteral("STEP0"));
    }
};

KESTREL_TEST_MAIN(CoolingTest)
#include "tst_cooling.moc"
