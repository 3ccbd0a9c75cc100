/*
 * Checks the rules that keep the water temperatures of two circuits within limits and in a
 * sensible relation to each other, along with the seasonal defaults. The interlock test is driven
 * by a table of cases, while the others call the functions directly with fixed numbers. The reset
 * function receives a callback for its writes, so the test can record them in a list without a
 * document.
 */
#include "pages/installation/modes/SeasonalAutoRange.h"
#include "TestMain.h"
#include "pages/installation/modes/WaterTemperatureRules.h"

#include <QTest>

using namespace WaterTemperatureRules;

// Lets the enum travel through a QTest column and QFETCH. It has to stand at global scope and
// before the first use of the type as a column.
Q_DECLARE_METATYPE(WarmerCircuit)

class WaterRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // The correction gives both circuits the limit that was crossed when two circuits run. The
    // warmer circuit decides which limit is checked first and which values are looked at.
    void interlock_data()
    {
        QTest::addColumn<WarmerCircuit>("warmer");
        QTest::addColumn<bool>("mainZoneOn");
        QTest::addColumn<int>("constant");
        QTest::addColumn<int>("mainZone");
        QTest::addColumn<int>("expectedConstant");
        QTest::addColumn<int>("expectedMainZone");
        QTest::addColumn<bool>("corrected");
        // Limits 20..30 throughout.
        const auto cooling = WarmerCircuit::MainZone;
        const auto heating = WarmerCircuit::SecondCircuit;
        // 10 is below 20 and 40 is above 30. The lower check wins, so both become 20 and the 40
        // plays no further part.
        QTest::newRow("cooling, both outside: the lower check comes first") << cooling << true << 10 << 40 << 20 << 20 << true;
        QTest::newRow("cooling, main zone too warm") << cooling << true << 25 << 40 << 30 << 30 << true;
        QTest::newRow("cooling, second circuit too cold only") << cooling << true << 10 << 25 << 20 << 20 << true;
        // In cooling, 35 in the second circuit passes, because there the upper limit is checked
        // against the main zone alone.
        QTest::newRow("cooling, second circuit above the limit is left") << cooling << true << 35 << 25 << 35 << 25 << false;
        QTest::newRow("heating, both outside: the upper check comes first") << heating << true << 40 << 10 << 30 << 30 << true;
        QTest::newRow("heating, main zone too cold") << heating << true << 25 << 10 << 20 << 20 << true;
        QTest::newRow("heating, main zone above the limit is left") << heating << true << 25 << 35 << 25 << 35 << false;
        // With the main zone off, the constant value is checked against both ends, and the main
        // zone value merely follows a correction.
        QTest::newRow("one circuit, below") << heating << false << 10 << 25 << 20 << 20 << true;
        QTest::newRow("one circuit, above") << cooling << false << 40 << 25 << 30 << 30 << true;
        QTest::newRow("one circuit, main zone outside is left") << cooling << false << 25 << 40 << 25 << 40 << false;
    }

    void interlock()
    {
        QFETCH(WarmerCircuit, warmer);
        QFETCH(bool, mainZoneOn);
        QFETCH(int, constant);
        QFETCH(int, mainZone);
        QFETCH(int, expectedConstant);
        QFETCH(int, expectedMainZone);
        QFETCH(bool, corrected);
        const ConstantWater result = WaterTemperatureRules::interlock({20, 30}, constant, mainZone, mainZoneOn, warmer);
        QCOMPARE(result.constantWater, expectedConstant);
        QCOMPARE(result.mainZone, expectedMainZone);
        QCOMPARE(result.corrected, corrected);
    }

    // The other circuit's present value bounds the list: with the main zone warmer, at 22 and 27,
    // the constant list ends at 27 and the main zone list starts at 22. The doubled parentheses
    // keep the comma in Range{20, 27} from splitting the macro argument.
    void mainZoneListsRunTowardsTheOtherCircuit()
    {
        QVERIFY((mainZoneLists({20, 30}, 22, 27, WarmerCircuit::MainZone).constantWater == Range{20, 27}));
        QVERIFY((mainZoneLists({20, 30}, 22, 27, WarmerCircuit::MainZone).mainZone == Range{22, 30}));
        QVERIFY((mainZoneLists({20, 30}, 27, 22, WarmerCircuit::SecondCircuit).constantWater == Range{22, 30}));
        QVERIFY((mainZoneLists({20, 30}, 27, 22, WarmerCircuit::SecondCircuit).mainZone == Range{20, 27}));
    }

    void seasonalCoolingMinimumComparesExactly()
    {
        QCOMPARE(coolSeasonalMinimum(QStringLiteral("EXIT")), 16);
        QCOMPARE(coolSeasonalMinimum(QStringLiteral("exit")), 20);
        QCOMPARE(coolSeasonalMinimum(QStringLiteral("ENTRANCE")), 20);
        QCOMPARE(coolSeasonalMinimum(QString()), 20);
    }

    void sharedSeasonalResetWritesTheDefaultsInOrder()
    {
        QStringList written;
        // section() from index 3 drops the first three dotted parts of the key, leaving for
        // example "coolWaterTemp.min".
        SeasonalAutoRange::reset([&written](const QString& key, const QJsonValue& value) {
            written << key.section(QLatin1Char('.'), 3) + QLatin1Char('=') + QString::number(value.toInt());
        });
        const QStringList expected = {"coolWaterTemp.min=16",         "coolWaterTemp.max=20",
                                      "coolWaterTempMainZone.min=16", "coolWaterTempMainZone.max=20",
                                      "heatWaterTemp.min=28",         "heatWaterTemp.max=35",
                                      "heatWaterTempMainZone.min=28", "heatWaterTempMainZone.max=35"};
        QCOMPARE(written, expected);
    }
};

KESTREL_TEST_MAIN(WaterRulesTest)
#include "tst_waterrules.moc"
