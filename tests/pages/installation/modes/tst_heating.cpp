#include "pages/installation/modes/InstallationHeat.h"
#include "ModeSectionFixture.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QGroupBox>
#include <QRadioButton>

using namespace ModeSectionFixture;

// What only the heating section does; what it shares with cooling is in tst_coolingheating.
namespace {

const Mode& keys = mode(heating);

QWidget* section()
{
    return ModeSectionFixture::section(keys);
}

} // namespace

class HeatingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installEnglish(); }
    void init() { WindowFixture::init(); }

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

    void constantListsAtLoad()
    {
        const QVariantMap changes =
            everyGroup(keys, {{keys.lowKey, 25}, {keys.highKey, 55}, {mainZoneFlagKey, "SET"}, {keys.constantKey, 45}, {keys.mainZoneKey, 30}});
        load(section(), defaultDocument(QStringLiteral("R32"), changes), true);
        QCOMPARE(listOf(section(), QStringLiteral("comboControlWaterTemp")), QStringLiteral("30°C..55°C (26)"));
        QCOMPARE(listOf(section(), QStringLiteral("comboControlMainZoneTemp")), QStringLiteral("25°C..45°C (21)"));
        QCOMPARE(shown(section(), QStringLiteral("comboControlWaterTemp")), QStringLiteral("45°C"));
        QCOMPARE(shown(section(), QStringLiteral("comboControlMainZoneTemp")), QStringLiteral("30°C"));
    }

    void pumpRadiosEnableTheTimers()
    {
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup(keys)), true);
        auto* onTimer = child<QGroupBox>(section(), QStringLiteral("groupBoxOnTimer"));
        auto* offTimer = child<QGroupBox>(section(), QStringLiteral("groupBoxOffTimer"));
        auto* onCaption = child<QLabel>(section(), QStringLiteral("labelOpeartionOn"));
        const QString captionStyle = onCaption->styleSheet();
        QVERIFY(child<QRadioButton>(section(), QStringLiteral("radioWaterPumpNotuse"))->isChecked());
        QVERIFY(!onTimer->isEnabled() && !offTimer->isEnabled());

        click(section(), QStringLiteral("radioWaterPumpUse"));
        QCOMPARE(word(keys.pumpOptionKey), QStringLiteral("CLR"));
        QVERIFY(onTimer->isEnabled() && offTimer->isEnabled());
        click(section(), QStringLiteral("radioWaterPumpNotuse"));
        QCOMPARE(word(keys.pumpOptionKey), QStringLiteral("SET"));
        QVERIFY(!onTimer->isEnabled() && !offTimer->isEnabled());
        QCOMPARE(onCaption->styleSheet(), captionStyle);
    }

    void pumpTimes()
    {
        const QString onKey = QStringLiteral("SettingInfo.installation.pumpOperOptionInHeat.timeOn");
        const QString offKey = QStringLiteral("SettingInfo.installation.pumpOperOptionInHeat.time");
        load(section(), defaultDocument(QStringLiteral("R32"), everyGroup(keys, {{keys.pumpOptionKey, "CLR"}})), true);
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

KESTREL_TEST_MAIN(HeatingTest)
#include "tst_heating.moc"
