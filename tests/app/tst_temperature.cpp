/*
 * Checks the conversion between Celsius degrees and even Fahrenheit values, and the helpers that
 * fill combo boxes, select a stored value in them and read one back. A range case puts the unit on
 * a fresh SettingsDocument, lets ComboHelpers build the items, and compares texts, index and
 * signal count. Because two neighbouring Celsius degrees can share one Fahrenheit item, several
 * cases pin down which of them comes back. The unit is set before a box is filled, as the item
 * texts depend on it.
 */
#include "pagekit/ComboHelpers.h"
#include "pagekit/PageCodes.h"
#include "pagekit/ComboValue.h"
#include "app/MainDialog.h"
#include "InstalledServices.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QSignalSpy>

#include <optional>

namespace {

QStringList items(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts.append(combo.itemText(i));
    return texts;
}

const QString C = QStringLiteral("\u00b0C");
const QString F = QStringLiteral("\u00b0F");

} // namespace

// The unit table and the combo box helpers on a document of their own, without a window; one row of the
// range fills goes through the window's own calls.
class TemperatureTest : public QObject
{
    Q_OBJECT

    // New for each case: no unit chosen, no language.
    std::optional<InstalledServices> services;

    // Dereferences the optional without a check, so it may be called only between init() and
    // cleanup(). Qt Test runs a _data function before the first init(), which is why the data
    // functions leave the document alone.
    SettingsDocument& settings() { return services->document; }

private slots:
    // Qt Test calls this before each data row, not once per function, so a Fahrenheit unit set by
    // one row is gone when the next begins.
    void init() { services.emplace(); }
    void cleanup() { services.reset(); }

    void table_data()
    {
        QTest::addColumn<int>("celsius");
        QTest::addColumn<int>("fahrenheit");
        // The expected numbers are those of a table, not of the formula: -20 °C gives -2, where
        // the formula gives -4. Neighbours can share a value, as 4 and 5 do with 40. The last two
        // rows lie just outside -50 to 120 and give 0, the same as -19 and -18.
        const int rows[][2] = {{-50, -56}, {-47, -50}, {-46, -50}, {-40, -38}, {-32, -22}, {-31, -22},
                               {-25, -12}, {-20, -2}, {-19, 0}, {-18, 0}, {-16, 4}, {-15, 4},
                               {-6, 22}, {-5, 22}, {0, 32}, {4, 40}, {5, 40}, {10, 50},
                               {25, 76}, {35, 94}, {55, 130}, {100, 212}, {119, 246}, {120, 248},
                               {-51, 0}, {121, 0}};
        for (const auto& row : rows)
            QTest::addRow("%d C", row[0]) << row[0] << row[1];
    }

    void table()
    {
        QFETCH(int, celsius);
        QFETCH(int, fahrenheit);
        QCOMPARE(settings().celsiusToFahrenheit(celsius), fahrenheit);
    }

    // The reverse lookup has to pick one degree when two share a value: 40 belongs to 4 and 5 and
    // gives 4, and 0 belongs to -19 and -18 and gives -19. A value that is not in the table gives
    // 0, which is also a real degree.
    void reverseTable_data()
    {
        QTest::addColumn<int>("fahrenheit");
        QTest::addColumn<int>("celsius");
        QTest::newRow("shared value gives the lower degree") << 40 << 4;
        QTest::newRow("odd value is absent") << 41 << 0;
        QTest::newRow("zero") << 0 << -19;
        QTest::newRow("lowest") << -56 << -50;
        QTest::newRow("below the table") << -58 << 0;
        QTest::newRow("above the table") << 250 << 0;
    }

    void reverseTable()
    {
        QFETCH(int, fahrenheit);
        QFETCH(int, celsius);
        QCOMPARE(settings().fahrenheitToCelsius(fahrenheit), celsius);
    }

    // Goes from Fahrenheit to Celsius and back for 153 values. One missing from the table would
    // come back as 0 °C, turn into 32 and so differ from f, except at 32 itself, which has a row
    // in table_data().
    void everyEvenValueOccurs()
    {
        for (int f = -56; f <= 248; f += 2)
            QVERIFY2(settings().celsiusToFahrenheit(settings().fahrenheitToCelsius(f)) == f, qPrintable(QString::number(f)));
    }

    // The counts follow from the converted ends: 35 to 55 °C is 94 to 130 °F, and (130 - 94) / 2 +
    // 1 gives 19 items although the row asks for step 1. An upper bound off the grid is not added,
    // so 0 to 10 by 3 ends at 9.
    void ranges_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Through a shown window's unit and fill, which pass the calls on to the same helpers.
        QTest::addColumn<bool>("throughWindow");
        QTest::newRow("celsius") << "CENTIGRADE" << 35 << 55 << 1 << 1 << 21 << "35" + C << "55" + C << false;
        QTest::newRow("fahrenheit forces step 2, through the window")
            << "FAHRENHEIT" << 35 << 55 << 1 << 1 << 19 << "94" + F << "130" + F << true;
        QTest::newRow("fahrenheit below zero") << "FAHRENHEIT" << -25 << 25 << 1 << 1 << 45 << "-12" + F << "76" + F
                                               << false;
        QTest::newRow("kelvin in fahrenheit") << "FAHRENHEIT" << 1 << 5 << 2 << 1 << 5 << "1K" << "5K" << false;
        QTest::newRow("plain numbers") << "" << 0 << 600 << 0 << 30 << 21 << "0" << "600" << false;
        QTest::newRow("upper not on a step") << "" << 0 << 10 << 0 << 3 << 4 << "0" << "9" << false;
        // Adding 30 to 2147483630 would pass the largest int, 2147483647, so the list must end
        // after two items instead of running on from a wrapped negative number.
        QTest::newRow("damaged bounds are cut, not wrapped") << "" << 2147483600 << 2147483647 << 0 << 30 << 2
                                                              << "2147483600" << "2147483630" << false;
        // The list stops at 1000 items, so its last text is -2147483647 + 999. Here even the
        // distance between the bounds does not fit an int.
        QTest::newRow("huge range is cut") << "" << -2147483647 << 2147483647 << 0 << 1 << 1000 << "-2147483647"
                                           << "-2147482648" << false;
    }

    void ranges()
    {
        QFETCH(QString, unit);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(int, unitType);
        QFETCH(int, step);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(bool, throughWindow);
        // A window installs its own document while it lives.
        const std::unique_ptr<MainDialog> window = throughWindow ? TestSupport::showMainDialog() : nullptr;
        QComboBox combo;
        // Attached while the box is empty: the first item added would move the index from -1 to 0
        // and emit, so a count of 0 shows that the fill was silent.
        QSignalSpy changes(&combo, SIGNAL(currentIndexChanged(int)));
        // The unit has to go to the document that the fill reads: the window's while one is shown,
        // otherwise the one behind settings().
        if (window) {
            window->setTempConversion(unit);
            window->setRangeValueInComboBox(&combo, lower, upper, unitType, step);
        } else {
            settings().setTempConversion(unit);
            ComboHelpers::setRangeValueInComboBox(&combo, lower, upper, unitType, step);
        }
        QCOMPARE(combo.count(), count);
        QCOMPARE(combo.itemText(0), first);
        QCOMPARE(combo.itemText(count - 1), last);
        QCOMPARE(changes.count(), 0);
        // Signals left blocked would also give a count of 0, so the block must be seen to be
        // lifted.
        QVERIFY(!combo.signalsBlocked());
    }

    void reversedRangeKeepsTheBox()
    {
        QComboBox combo;
        combo.addItems({"a", "b"});
        combo.setCurrentIndex(1);
        ComboHelpers::setRangeValueInComboBox(&combo, 10, 5, UnitType::Temperature, 1);
        QCOMPARE(items(combo), QStringList({"a", "b"}));
        QCOMPARE(combo.currentIndex(), 1);
    }

    // A temperature or kelvin value off the list goes to the nearer end: 60 selects 55, 20 selects
    // 35 and 9 selects 5K. A missing plain number selects the first item instead, so 99 gives 1
    // and not 5.
    void storedValues_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("unitType");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("selected");
        QTest::newRow("present") << "" << 1 << 40 << "40" + C;
        QTest::newRow("above the list selects the last") << "" << 1 << 60 << "55" + C;
        QTest::newRow("below the list selects the first") << "" << 1 << 20 << "35" + C;
        QTest::newRow("unset selects the first") << "" << 1 << -9999 << "35" + C;
        QTest::newRow("fahrenheit") << "FAHRENHEIT" << 1 << 40 << "104" + F;
        // 130 °C is past the table and converts to 0, which lies below 94, so the first item is
        // selected and not the last.
        QTest::newRow("fahrenheit outside the table looks for 0") << "FAHRENHEIT" << 1 << 130 << "94" + F;
        QTest::newRow("kelvin above") << "" << 2 << 9 << "5K";
        QTest::newRow("plain missing selects the first") << "" << 0 << 99 << "1";
    }

    void storedValues()
    {
        QFETCH(QString, unit);
        QFETCH(int, unitType);
        QFETCH(int, value);
        QFETCH(QString, selected);
        settings().setTempConversion(unit);
        QComboBox combo;
        if (unitType == 1)
            ComboHelpers::setRangeValueInComboBox(&combo, 35, 55, UnitType::Temperature, 1);
        else
            ComboHelpers::setRangeValueInComboBox(&combo, 1, 5, unitType, 1);
        // Index 2 is no row's answer, so a call that did nothing would fail. The spy is attached
        // after this change, which would itself be counted.
        combo.setCurrentIndex(2);
        QSignalSpy changes(&combo, SIGNAL(currentIndexChanged(int)));
        ComboHelpers::setCurrentValueInComboBox(&combo, value, unitType);
        QCOMPARE(combo.currentText(), selected);
        QCOMPARE(changes.count(), 0);
    }

    // Both 4 and 5 °C show as 40 °F, so storing 5 and reading the box back gives 4. The range of
    // -10 to 30 keeps that item away from either end, where another rule holds.
    void fahrenheitRoundTrip()
    {
        settings().setTempConversion(QStringLiteral("FAHRENHEIT"));
        QComboBox combo;
        ComboHelpers::setRangeValueInComboBox(&combo, -10, 30, UnitType::Temperature, 1);
        ComboHelpers::setCurrentValueInComboBox(&combo, 5, UnitType::Temperature);
        QCOMPARE(combo.currentText(), "40" + F);
        QCOMPARE(ComboValue::celsius(&combo), std::optional<int>(4));
    }

    // A chosen end item stores a degree inside the box's own range, not its lower twin.
    void fahrenheitEndItemsStayInRange_data()
    {
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("stored");
        // 94 °F stands for 34 and 35. With 35 to 55 the lower twin is out of range and 35 is
        // stored; with 30 to 55 both are inside and 34 is stored.
        QTest::newRow("lower end") << 35 << 55 << "94" + F << 35;
        QTest::newRow("inside keeps the lowest") << 30 << 55 << "94" + F << 34;
        QTest::newRow("upper end") << 20 << 34 << "94" + F << 34;
        QTest::newRow("lower end of 5") << 5 << 30 << "40" + F << 5;
    }

    void fahrenheitEndItemsStayInRange()
    {
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(QString, chosen);
        QFETCH(int, stored);
        settings().setTempConversion(QStringLiteral("FAHRENHEIT"));
        QComboBox combo;
        ComboHelpers::setRangeValueInComboBox(&combo, lower, upper, UnitType::Temperature, 1);
        combo.setCurrentIndex(combo.findText(chosen));
        QCOMPARE(ComboValue::celsius(&combo), std::optional<int>(stored));
    }

    // An empty optional keeps "nothing to store" apart from a real 0. The text functions tested
    // next make no such difference: they answer 0 for an empty text.
    void noValueToStore()
    {
        QComboBox combo;
        QCOMPARE(ComboValue::celsius(&combo), std::nullopt);
        combo.addItems({"abc", "K"});
        combo.setCurrentIndex(0);
        QCOMPARE(ComboValue::celsius(&combo), std::nullopt);
        combo.setCurrentIndex(1);
        QCOMPARE(ComboValue::kelvin(&combo), std::nullopt);
        combo.setCurrentIndex(-1);
        QCOMPARE(ComboValue::languageKey(&combo), std::nullopt);
    }

    // Both functions get the same text. -12°F comes back as -12, so the number is read without a
    // conversion, and a text in the other function's unit gives 0.
    void textToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("kelvin");
        QTest::newRow("celsius") << "55" + C << 55 << 0;
        QTest::newRow("fahrenheit") << "-12" + F << -12 << 0;
        QTest::newRow("kelvin") << "5K" << 0 << 5;
        QTest::newRow("empty") << "" << 0 << 0;
    }

    void textToNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, temperature);
        QFETCH(int, kelvin);
        QCOMPARE(ComboHelpers::temperatureTextToInt(text), temperature);
        QCOMPARE(ComboHelpers::kelvinTextToInt(text), kelvin);
    }

    // An index of -1 asks for the first item, while one past the end, 5 in a list of two, leaves
    // the box without a current item.
    void itemLists()
    {
        QComboBox combo;
        ComboHelpers::setComboBoxItems(&combo, {"a", "b", "c"}, 2);
        QCOMPARE(combo.currentIndex(), 2);
        ComboHelpers::setComboBoxItems(&combo, {"a", "b"}, -1);
        QCOMPARE(combo.currentIndex(), 0);
        ComboHelpers::setComboBoxItems(&combo, {"a", "b"}, 5);
        QCOMPARE(combo.currentIndex(), -1);
        ComboHelpers::replaceComboBoxItems(&combo, {"x", "y"}, -1);
        QCOMPARE(combo.currentText(), QStringLiteral("x"));
        QVERIFY(!combo.signalsBlocked());
    }

    // Refilled with the items it already holds, a box ends as a fresh fill leaves it, silently.
    void sameItemsRefilled()
    {
        QComboBox combo;
        ComboHelpers::setRangeValueInComboBox(&combo, 1, 5, UnitType::None, 1);
        combo.setCurrentIndex(3);
        QSignalSpy changes(&combo, SIGNAL(currentIndexChanged(int)));
        ComboHelpers::setRangeValueInComboBox(&combo, 1, 5, UnitType::None, 1);
        QCOMPARE(combo.currentIndex(), 0);
        ComboHelpers::setComboBoxItems(&combo, items(combo), 2);
        QCOMPARE(combo.currentIndex(), 2);
        ComboHelpers::replaceComboBoxItems(&combo, items(combo), -1);
        QCOMPARE(combo.currentIndex(), 0);
        // The index went from 3 to 0, to 2 and to 0 again, so a count of 0 shows that none of the
        // three refills signalled.
        QCOMPARE(changes.count(), 0);
        QCOMPARE(items(combo), QStringList({"1", "2", "3", "4", "5"}));
        QVERIFY(!combo.signalsBlocked());
    }

    void keySelectionRunsTheSlots()
    {
        QComboBox combo;
        combo.addItems({"first", "NOTUSE", "USE"});
        combo.setCurrentIndex(2);
        QSignalSpy changes(&combo, SIGNAL(currentIndexChanged(int)));
        // Without a loaded language a key is looked for as itself.
        ComboHelpers::setCurrentKeyInComboBox(&combo, QStringLiteral("NOTUSE"));
        QCOMPARE(combo.currentIndex(), 1);
        ComboHelpers::setCurrentKeyInComboBox(&combo, QString());
        QCOMPARE(combo.currentIndex(), 0);
        ComboHelpers::setCurrentKeyInComboBox(&combo, QStringLiteral("missing"));
        QCOMPARE(combo.currentIndex(), 0);
        // Two signals for three calls: 2 to 1 and 1 to 0. The missing key ends on the item already
        // current, and Qt emits nothing when the index stays.
        QCOMPARE(changes.count(), 2);
    }
};

KESTREL_TEST_MAIN(TemperatureTest)
#include "tst_temperature.moc"
