/*
 * Checks the functions that pick temperature ranges and value lists for the hot water settings
 * from words and flags. Qt Test pairs each slot with the _data slot of the same name: the rows
 * hold the inputs with the expected range ends or list sizes, and the slot runs once per row,
 * fetching its columns by name. The functions take plain values and return plain values, so no
 * window or document is set up and no test depends on another. Rows that vary the letter case
 * record which comparisons are loose and which are exact.
 */
#include "pages/installation/modes/HotWaterLists.h"
#include "pagekit/StoredWords.h"
#include "TestMain.h"

#include <QTest>

using namespace HotWaterLists;

class HotWaterListsTest : public QObject
{
    Q_OBJECT

private slots:
    void targetMaximum_data()
    {
        // The values streamed into a row must follow the order and types of these columns, since
        // QFETCH looks a column up by name and checks its type.
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("tankHeaterFlag");
        QTest::addColumn<QString>("tankHeaterUse");
        QTest::addColumn<QString>("isR32");
        QTest::addColumn<QString>("isHsModel");
        QTest::addColumn<QString>("isCoolTempMin5");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::newRow("awhp heater for hot water") << "awhp" << "SET" << "BH_USE" << "SET" << "CLR" << "SET" << 50 << 80;
        // With the tank heater flag set but the heater not heating the water (NOTUSE or
        // ONLY_DISINFECT), the refrigerant caps the upper end: 55 for R32, 50 otherwise.
        QTest::newRow("awhp heater unused R32") << "awhp" << "SET" << "NOTUSE" << "SET" << "CLR" << "SET" << 50 << 55;
        QTest::newRow("awhp heater unused R410") << "AWHP" << "SET" << "NOTUSE" << "CLR" << "CLR" << "SET" << 50 << 50;
        QTest::newRow("awhp disinfection only R32") << "Awhp" << "set" << "only_disinfect" << "set" << "" << "" << 50 << 55;
        QTest::newRow("awhp disinfection only R410") << "awhp" << "SET" << "ONLY_DISINFECT" << "CLR" << "" << "" << 50 << 50;
        // NOTUSE has no effect while the tank heater flag is clear, so the range stays 50 to 80.
        QTest::newRow("awhp without tank heater") << "awhp" << "CLR" << "NOTUSE" << "SET" << "" << "" << 50 << 80;
        // The lower end moves as well here: 55 to 55 leaves a single choice.
        QTest::newRow("pelvaro hs model") << "pelvaro" << "CLR" << "" << "" << "SET" << "SET" << 55 << 55;
        QTest::newRow("pelvaro no hs model") << "PELVARO" << "clr" << "" << "" << "CLR" << "SET" << 50 << 50;
        QTest::newRow("pelvaro min5 clear") << "pelvaro" << "CLR" << "" << "" << "SET" << "CLR" << 50 << 80;
        // An empty flag is not the same as CLR: the row with CLR narrows the range to 50, this one
        // keeps the full 50 to 80.
        QTest::newRow("pelvaro hs model unset") << "pelvaro" << "CLR" << "" << "" << "" << "SET" << 50 << 80;
        QTest::newRow("pelvaro with tank heater") << "pelvaro" << "SET" << "NOTUSE" << "SET" << "SET" << "SET" << 50 << 80;
        QTest::newRow("unknown product") << "boiler" << "SET" << "NOTUSE" << "SET" << "SET" << "SET" << 50 << 80;
        QTest::newRow("no product") << "" << "" << "" << "" << "" << "" << 50 << 80;
    }

    void targetMaximum()
    {
        QFETCH(QString, product);
        QFETCH(QString, tankHeaterFlag);
        QFETCH(QString, tankHeaterUse);
        QFETCH(QString, isR32);
        QFETCH(QString, isHsModel);
        QFETCH(QString, isCoolTempMin5);
        QFETCH(int, lower);
        QFETCH(int, upper);
        // The qualified name is required, because inside the class the plain name finds the test
        // slot and not the function. The braces fill the argument by position, so the order of the
        // strings matters.
        const Range range = HotWaterLists::targetMaximum({product, tankHeaterFlag, tankHeaterUse, isR32, isHsModel, isCoolTempMin5});
        QCOMPARE(range.lower, lower);
        QCOMPARE(range.upper, upper);
    }

    void targetMinimum_data()
    {
        QTest::addColumn<QString>("isCoolTempMin5");
        QTest::addColumn<int>("upper");
        // CLR in either letter case raises the upper end to 45. An empty flag counts like SET and
        // gives 40.
        QTest::newRow("set") << "SET" << 40;
        QTest::newRow("clear") << "CLR" << 45;
        QTest::newRow("clear lower case") << "clr" << 45;
        QTest::newRow("empty") << "" << 40;
    }

    void targetMinimum()
    {
        QFETCH(QString, isCoolTempMin5);
        QFETCH(int, upper);
        QCOMPARE(HotWaterLists::targetMinimum(isCoolTempMin5).lower, 30);
        QCOMPARE(HotWaterLists::targetMinimum(isCoolTempMin5).upper, upper);
    }

    // R32 raises the upper end from 50 to 55 for the models listed with it, CASCADE gives 80
    // whatever the refrigerant, and an unknown or empty model stays at 50 even with R32.
    void compressorLimit_data()
    {
        QTest::addColumn<QString>("indoorModel");
        QTest::addColumn<QString>("isR32");
        QTest::addColumn<int>("upper");
        QTest::newRow("R410 default") << "GERMANY" << "CLR" << 50;
        QTest::newRow("R32 default") << "INTEGRAL" << "SET" << 55;
        QTest::newRow("series R32") << "SERIES0" << "set" << 55;
        QTest::newRow("northern europe R410") << "northern_europe" << "CLR" << 50;
        QTest::newRow("northern europe R32") << "NORTHERN_EUROPE" << "SET" << 55;
        QTest::newRow("cascade") << "CASCADE" << "CLR" << 80;
        QTest::newRow("cascade lower case") << "cascade" << "SET" << 80;
        QTest::newRow("other model R32") << "OTHER" << "SET" << 50;
        QTest::newRow("no model") << "" << "SET" << 50;
    }

    void compressorLimit()
    {
        QFETCH(QString, indoorModel);
        QFETCH(QString, isR32);
        QFETCH(int, upper);
        QCOMPARE(HotWaterLists::compressorLimit(indoorModel, isR32).lower, 40);
        QCOMPARE(HotWaterLists::compressorLimit(indoorModel, isR32).upper, upper);
    }

    // The lower end drops from 60 to 40 for NOTUSE in either case. An empty word is treated as a
    // heater in use.
    void tankHeaterLists_data()
    {
        QTest::addColumn<QString>("tankHeaterUse");
        QTest::addColumn<int>("disinfectionLower");
        QTest::newRow("not used") << "NOTUSE" << 40;
        QTest::newRow("not used lower case") << "notuse" << 40;
        QTest::newRow("used") << "BH_USE" << 60;
        QTest::newRow("disinfection only") << "ONLY_DISINFECT" << 60;
        QTest::newRow("empty") << "" << 60;
    }

    void tankHeaterLists()
    {
        QFETCH(QString, tankHeaterUse);
        QFETCH(int, disinfectionLower);
        QCOMPARE(disinfectionMaximum(tankHeaterUse).lower, disinfectionLower);
        QCOMPARE(disinfectionMaximum(tankHeaterUse).upper, 80);
    }

    void thermoOnDifferenceFlagIsExact_data()
    {
        QTest::addColumn<QString>("tankHeaterFlag");
        QTest::addColumn<int>("upper");
        QTest::newRow("set") << "SET" << 30;
        // Unlike the word comparisons above, this flag is matched exactly: lower-case "set" falls
        // back to 20.
        QTest::newRow("set in lower case") << "set" << 20;
        QTest::newRow("clear") << "CLR" << 20;
        QTest::newRow("empty") << "" << 20;
    }

    void thermoOnDifferenceFlagIsExact()
    {
        QFETCH(QString, tankHeaterFlag);
        QFETCH(int, upper);
        QCOMPARE(thermoOnDifference(tankHeaterFlag).lower, 1);
        QCOMPARE(thermoOnDifference(tankHeaterFlag).upper, upper);
    }

    void stopTimesFollowExpansion_data()
    {
        QTest::addColumn<QString>("timerExpand");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");
        QTest::newRow("expanded") << "SET" << 25 << "1440";
        QTest::newRow("expanded lower case") << "set" << 25 << "1440";
        QTest::newRow("not expanded") << "CLR" << 21 << "600";
        // A count of 0 stands for an empty optional, meaning that the flag gives no reason to
        // replace the list already there.
        QTest::newRow("absent keeps the list") << "" << 0 << "";
        QTest::newRow("other keeps the list") << "YES" << 0 << "";
    }

    void stopTimesFollowExpansion()
    {
        QFETCH(QString, timerExpand);
        QFETCH(int, count);
        QFETCH(QString, last);
        const std::optional<Steps> steps = stopTimesFor(timerExpand);
        QCOMPARE(steps.has_value(), count > 0);
        // Ends the row as passed before the empty optional would be dereferenced.
        if (!steps)
            return;
        const QStringList items = numbers(*steps);
        QCOMPARE(items.size(), count);
        QCOMPARE(items.first(), QStringLiteral("0"));
        QCOMPARE(items.last(), last);
    }

    void fixedLists_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The counts pin the step together with the ends: 5 to 95 in 19 entries fits steps of 5,
        // as (95 - 5) / 5 + 1 = 19. The entries in between are not compared.
        QTest::newRow("active time") << numbers(activeTimes) << 19 << "5" << "95";
        QTest::newRow("holding time") << numbers(holdingTimes, "min") << 12 << "5min" << "60min";
        QTest::newRow("cut off") << numbers(cutOffHours, "hour") << 12 << "1hour" << "12hour";
        QTest::newRow("start hours") << startHours() << 24 << "00:00" << "23:00";
        QTest::newRow("weekdays") << weekdays() << 7 << "SUN" << "SAT";
        QTest::newRow("thermo steps") << StoredWords::fourSteps() << 4 << "STEP0" << "STEP3";
    }

    void fixedLists()
    {
        QFETCH(QStringList, items);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QCOMPARE(items.size(), count);
        QCOMPARE(items.first(), first);
        QCOMPARE(items.last(), last);
    }
};

KESTREL_TEST_APPLESS_MAIN(HotWaterListsTest)
#include "tst_hotwaterlists.moc"
