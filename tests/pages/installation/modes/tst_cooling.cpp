/*
 * Checks the water-limit lists of the cooling section and its fan coil choice, which also drives
 * the cut-off group and the seasonal ranges. A document is loaded into the section, radios are
 * clicked, and the results are read from the widgets and from the stored keys.
 */
#include "pages/installation/modes/InstallationCool.h"
#include "ModeSectionFixture.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QGroupBox>
#include <QRadioButton>

using namespace ModeSectionFixture;

// What only the cooling section does; what it shares with heating is in tst_coolingheating.
namespace {

const Mode& keys = mode(cooling);

// An overload without arguments beside the fixture's section(const Mode&), fixed to cooling.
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
        // Loaded collapsed (false); the lists equal those of the R32 default.
        load(section(), defaultDocument(QStringLiteral("R410")), false);
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMin")), QStringLiteral("16°C..20°C (5)"));
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMax")), QStringLiteral("22°C..27°C (6)"));
    }

    void fanCoilChoice_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<int>("seasonalCoolMinimum");
        // The box's list treats both spellings as outlet, but the seasonal minimum becomes 16 only
        // for the exact "EXIT"; "exit" gives 20.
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
        // The list now starts at 16, so the stored 5 is raised to 16 and written back.
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMin")), QStringLiteral("16°C..20°C (5)"));
        QCOMPARE(number(keys.lowKey), 16);
        QCOMPARE(number(seasonal + "coolWaterTemp.min"), fetch<int>("seasonalCoolMinimum"));
        QCOMPARE(number(seasonal + "heatWaterTemp.max"), 35);

        // A marker value: had the second click reset the seasonal ranges, 19 would be gone. The
        // limit stays 16 because the widened list 5 to 20 still holds it.
        TestSupport::setValue(seasonal + "heatWaterTemp.max", 19);
        click(section(), QStringLiteral("radioFanCoilUse"));
        QCOMPARE(word(fanCoilKey), QStringLiteral("CLR"));
        QVERIFY(!cutOff->isEnabled());
        QCOMPARE(listOf(section(), QStringLiteral("comboTemperatureWaterMin")), QStringLiteral("5°C..20°C (16)"));
        QCOMPARE(number(keys.lowKey), 16);
        QCOMPARE(number(seasonal + "heatWaterTemp.max"), 19);
    }
};

KESTREL_TEST_MAIN(CoolingTest)
#include "tst_cooling.moc"
