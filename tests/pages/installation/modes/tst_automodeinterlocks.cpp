/*
 * Checks how the auto-mode temperature boxes limit one another and what a choice in them writes to
 * the document. A test loads the R32 default, changes stored values, shows the page and picks an
 * item; the effect is then read from the lists of the boxes and from the JSON document behind
 * g_mainDialog. Stored values have to be set before showExpanded(), because the lists are derived
 * from them at that point. Expected numbers are in Celsius whatever the display unit, and shown()
 * turns them into item text. Water and air boxes with MainZone in their name belong to circuit 1,
 * their unprefixed counterparts to circuit 2.
 */
#include "AutoModeFixture.h"
#include "pages/installation/modes/AutoModeInterlocks.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QJsonObject>

using namespace AutoModeFixture;

namespace {

// Ends with a dot so that a key such as "heatOutTemp.min" can be appended directly;
// seasonalOption() reads the same object by its path without the dot.
const QString seasonal = QStringLiteral("SettingInfo.installation.seasonalAutoOption.");
const QString mainZoneKey = QStringLiteral("SettingInfo.installation.circuitMainZone.enableMainZone");

// Returns a copy, so a test can take it before a pick, edit it into the expected state and compare
// it with a second call afterwards. That comparison also catches writes to keys the test did not
// mean to touch.
QJsonObject seasonalOption()
{
    return TestSupport::value(QStringLiteral("SettingInfo.installation.seasonalAutoOption")).toObject();
}

// The R32 default in the seasonal view, water and air sensors, one or two circuits.
void loadSeasonal(const QString& mainZone, const QString& unit = QStringLiteral("CENTIGRADE"))
{
    // The default comes first because the settings below are changes on top of it. Callers may
    // change more stored values after this function, as long as they do so before showing the
    // page.
    loadDefault(QStringLiteral("R32"));
    g_mainDialog->setTempConversion(unit);
    TestSupport::setValue(QStringLiteral("IduFuncList.isSeasonalAuto"), QStringLiteral("SET"));
    TestSupport::setValue(QStringLiteral("SettingInfo.installation.sensorDefine.settemp_select"), QStringLiteral("AIR"));
    TestSupport::setValue(QStringLiteral("SettingInfo.installation.sensorDefine.airAndWaterUse"), QStringLiteral("SET"));
    TestSupport::setValue(mainZoneKey, mainZone);
}

// Turns a box name into its id. Ids start at 1 while the name table starts at 0, hence the id - 1;
// the result 0 means that no box has the name, as 0 is outside the ids 1 to 20.
int idOf(const QString& comboName)
{
    for (int id = 1; id <= 20; ++id) {
        if (comboName == QLatin1String(seasonalComboNames[id - 1]))
            return id;
    }
    return 0;
}

// Adds the same case once per display unit. The values stay in Celsius in both rows, so the
// Fahrenheit row proves that the rule works on degrees and not on item text. The order of the
// streamed values must match the columns of interlocks_data().
void addUnitRows(const char* name, const QString& mainZone, const QString& picked, int value, const QString& neighbour,
                 int lower, int upper)
{
    for (const char* unit : {"CENTIGRADE", "FAHRENHEIT"})
        QTest::addRow("%s, %s", name, unit) << QString::fromLatin1(unit) << mainZone << picked << value << neighbour
                                            << lower << upper;
}

} // namespace

class AutoModeInterlocksTest : public QObject
{
    Q_OBJECT

    void expectList(const QString& name, int lower, int upper)
    {
        // A failing QCOMPARE leaves only this helper, not the test that called it, so the caller
        // goes on to its next check. Comparing the first and last item pins both ends of the
        // range.
        QCOMPARE(firstItem(name), shown(lower));
        QCOMPARE(lastItem(name), shown(upper));
    }

private slots:
    // Qt Test runs this before each test function and again before each data row.
    void init()
    {
        WindowFixture::init();
    }

    void ids()
    {
        // Ids 1 to 4 are the outdoor boxes, 5 to 12 water and 13 to 20 air. The checks sit on the
        // group edges, and 21, one past the last id, gives group 0.
        QCOMPARE(AutoModeInterlocks::group(4), 1);
        QCOMPARE(AutoModeInterlocks::group(12), 2);
        QCOMPARE(AutoModeInterlocks::group(13), 3);
        QCOMPARE(AutoModeInterlocks::group(21), 0);
        const std::vector<int> water{5, 6, 7, 8, 9, 10, 11, 12};
        QCOMPARE(AutoModeInterlocks::groupIds(2), water);
        // A twin is the circuit 1 box that matches a circuit 2 box, four ids further on: 5 gives 9
        // and 16 gives 20. It works in one direction only, so 9 and 20 give 0, as does the outdoor
        // box 1.
        const std::pair<int, int> twins[] = {{5, 9}, {8, 12}, {13, 17}, {16, 20}, {9, 0}, {20, 0}, {1, 0}};
        for (const auto& [id, twin] : twins)
            QCOMPARE(AutoModeInterlocks::twin(id), twin);
        QCOMPARE(AutoModeInterlocks::keyPath(7), seasonal + QStringLiteral("coolWaterTemp.max"));
        QCOMPARE(AutoModeInterlocks::keyPath(18), seasonal + QStringLiteral("heatAirTempMainZone.min"));
    }

    void defaultOutdoorLists_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("Celsius") << "CENTIGRADE";
        QTest::newRow("Fahrenheit") << "FAHRENHEIT";
    }

    // The ends follow from default values of -10 and 16 for heating, 30 and 40 for cooling.
    // Heating max starts at -10 + 1 = -9 and stops at 30 - 5 = 25; cooling min starts at 16 + 5 =
    // 21 and stops at 40 - 1 = 39.
    void defaultOutdoorLists()
    {
        QFETCH(QString, unit);
        loadSeasonal(QStringLiteral("CLR"), unit);
        showExpanded();
        expectList(QStringLiteral("comboHeatingOutdoorMin"), -25, 15);
        expectList(QStringLiteral("comboHeatingOutdoorMax"), -9, 25);
        expectList(QStringLiteral("comboCoolingOutdoorMin"), 21, 39);
        expectList(QStringLiteral("comboCoolingOutdoorMax"), 31, 46);
    }

    void pickWritesOnlyItsKey()
    {
        loadSeasonal(QStringLiteral("CLR"));
        showExpanded();
        // Taken after the page is shown and before the pick, so the comparison at the end covers
        // the effect of the pick alone.
        QJsonObject expected = seasonalOption();
        QVERIFY(pick(QStringLiteral("comboHeatingOutdoorMax"), 25));
        expectList(QStringLiteral("comboHeatingOutdoorMin"), -25, 24);
        expectList(QStringLiteral("comboCoolingOutdoorMin"), 30, 39);
        // insert() replaces the whole heatOutTemp object, so the untouched minimum of -10 has to
        // be given again beside the new maximum.
        expected.insert(QStringLiteral("heatOutTemp"), QJsonObject{{"min", -10}, {"max", 25}});
        QCOMPARE(seasonalOption(), expected);
    }

    // Each rule, pushed by a pick in one box and seen in the list of the box it binds.
    void interlocks_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("mainZone");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("neighbour");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        const QString one = QStringLiteral("CLR");
        const QString two = QStringLiteral("SET");
        // Outdoor boxes keep a gap of one degree inside a mode and five degrees between the modes.
        // With heating max at 20, heating min ends at 19 and cooling min begins at 25.
        addUnitRows("heating min below heating max", one, "comboHeatingOutdoorMax", 20, "comboHeatingOutdoorMin", -25, 19);
        addUnitRows("cooling min 5 above heating max", one, "comboHeatingOutdoorMax", 20, "comboCoolingOutdoorMin", 25, 39);
        addUnitRows("heating max above heating min", one, "comboHeatingOutdoorMin", -20, "comboHeatingOutdoorMax", -19, 25);
        addUnitRows("heating max 5 below cooling min", one, "comboCoolingOutdoorMin", 26, "comboHeatingOutdoorMax", -9, 21);
        addUnitRows("cooling max above cooling min", one, "comboCoolingOutdoorMin", 26, "comboCoolingOutdoorMax", 27, 46);
        addUnitRows("cooling min below cooling max", one, "comboCoolingOutdoorMax", 38, "comboCoolingOutdoorMin", 21, 37);

        // With two circuits, heating keeps circuit 1 at or below circuit 2. Equal values are
        // allowed, unlike in the outdoor boxes: circuit 2 at 50 lets circuit 1 go up to 50, while
        // its lower end stays at its own minimum of 28.
        addUnitRows("circuit 1 heating max up to circuit 2", two, "comboHeatingWaterMax", 50,
                    "comboMainZoneHeatingWaterMax", 28, 50);
        addUnitRows("circuit 2 heating max from circuit 1", two, "comboMainZoneHeatingWaterMax", 30,
                    "comboHeatingWaterMax", 30, 65);
        addUnitRows("circuit 1 heating min up to circuit 2", two, "comboHeatingWaterMin", 30,
                    "comboMainZoneHeatingWaterMin", 20, 30);
        addUnitRows("circuit 2 heating min from circuit 1", two, "comboMainZoneHeatingWaterMin", 22,
                    "comboHeatingWaterMin", 22, 35);
        // Cooling turns the order round: circuit 2 has to stay at or below circuit 1. Circuit 1 at
        // 22 therefore caps circuit 2 at 22, and circuit 2 at 18 raises the lower end of circuit 1
        // to 18.
        addUnitRows("circuit 2 cooling max up to circuit 1", two, "comboMainZoneWaterMax", 22, "comboCoolingWaterMax",
                    16, 22);
        addUnitRows("circuit 1 cooling max from circuit 2", two, "comboCoolingWaterMax", 18, "comboMainZoneWaterMax",
                    18, 27);
        addUnitRows("circuit 2 cooling min up to circuit 1", two, "comboMainZoneWaterMin", 18, "comboCoolingWaterMin",
                    16, 18);
        addUnitRows("circuit 1 cooling air min from circuit 2", two, "comboCoolingIndoorMin", 16,
                    "comboMainZoneIndoorMin", 16, 22);
        addUnitRows("circuit 2 heating air min from circuit 1", two, "comboMainZoneHeatingIndoorMin", 20,
                    "comboHeatingIndoorMin", 20, 30);
        addUnitRows("circuit 1 heating air min up to circuit 2", two, "comboHeatingIndoorMin", 28,
                    "comboMainZoneHeatingIndoorMin", 16, 28);
        addUnitRows("circuit 2 cooling air max up to circuit 1", two, "comboMainZoneIndoorMax", 26,
                    "comboCoolingIndoorMax", 18, 26);

        // With one circuit a box is bound only by the other end of its own range. A heating min of
        // 30 gives a max list of 30 to 65, with no part played by circuit 1.
        addUnitRows("one circuit: heating max from its min only", one, "comboHeatingWaterMin", 30,
                    "comboHeatingWaterMax", 30, 65);
        addUnitRows("one circuit: heating min up to its max", one, "comboHeatingWaterMax", 40, "comboHeatingWaterMin",
                    20, 40);
        addUnitRows("one circuit: cooling min up to its max only", one, "comboCoolingWaterMax", 22,
                    "comboCoolingWaterMin", 16, 22);
        addUnitRows("one circuit: air heating min up to its max", one, "comboHeatingIndoorMax", 28,
                    "comboHeatingIndoorMin", 16, 28);
    }

    void interlocks()
    {
        QFETCH(QString, unit);
        QFETCH(QString, mainZone);
        QFETCH(QString, picked);
        QFETCH(int, value);
        QFETCH(QString, neighbour);
        QFETCH(int, lower);
        QFETCH(int, upper);
        loadSeasonal(mainZone, unit);
        showExpanded();
        // pick() gives false when the box has no item for the value, so the message tells a list
        // that is too short from a rule that failed.
        QVERIFY2(pick(picked, value), qPrintable(picked + QStringLiteral(" lacks ") + shown(value)));
        expectList(neighbour, lower, upper);
        QCOMPARE(combo(picked)->currentText(), shown(value));
        // The stored number is Celsius in both units: a heating max of 40 picked as 104°F is still
        // written as 40.
        QCOMPARE(TestSupport::value(AutoModeInterlocks::keyPath(idOf(picked))), QJsonValue(value));
    }

    void oneCircuitMirrorsCircuit2_data()
    {
        // Shares the two unit rows, so a column or row added there reaches this test as well.
        defaultOutdoorLists_data();
    }

    void oneCircuitMirrorsCircuit2()
    {
        QFETCH(QString, unit);
        loadSeasonal(QStringLiteral("CLR"), unit);
        showExpanded();
        QJsonObject expected = seasonalOption();
        // With one circuit a pick in a circuit 2 box is written to both circuits, here 40 to both
        // heating maxima. The list of the picked box stays 28 to 65, because its own value does
        // not bound it.
        QVERIFY(pick(QStringLiteral("comboHeatingWaterMax"), 40));
        expectList(QStringLiteral("comboHeatingWaterMax"), 28, 65);
        QCOMPARE(combo(QStringLiteral("comboMainZoneHeatingWaterMax"))->currentText(), shown(40));
        expected.insert(QStringLiteral("heatWaterTemp"), QJsonObject{{"min", 28}, {"max", 40}});
        expected.insert(QStringLiteral("heatWaterTempMainZone"), QJsonObject{{"min", 28}, {"max", 40}});
        QCOMPARE(seasonalOption(), expected);
    }

    void twoCircuitsWriteOneKey_data()
    {
        QTest::addColumn<QString>("mainZone");
        QTest::newRow("SET") << "SET";
        // Exactly "CLR" means one circuit: other spellings keep the cross-circuit rules.
        QTest::newRow("lower case clr") << "clr";
    }

    void twoCircuitsWriteOneKey()
    {
        QFETCH(QString, mainZone);
        loadSeasonal(mainZone);
        // Different maxima make the cross rule visible: circuit 2 may go from 45 to 65 and circuit
        // 1 from 28 to 50. Raising circuit 2 to 55 then leaves circuit 1 at 45, so nothing is
        // mirrored.
        TestSupport::setValue(seasonal + QStringLiteral("heatWaterTempMainZone.max"), 45);
        TestSupport::setValue(seasonal + QStringLiteral("heatWaterTemp.max"), 50);
        showExpanded();
        expectList(QStringLiteral("comboHeatingWaterMax"), 45, 65);
        expectList(QStringLiteral("comboMainZoneHeatingWaterMax"), 28, 50);
        QJsonObject expected = seasonalOption();
        QVERIFY(pick(QStringLiteral("comboHeatingWaterMax"), 55));
        QCOMPARE(combo(QStringLiteral("comboMainZoneHeatingWaterMax"))->currentText(), shown(45));
        expected.insert(QStringLiteral("heatWaterTemp"), QJsonObject{{"min", 28}, {"max", 55}});
        QCOMPARE(seasonalOption(), expected);
    }

    // Hiding the circuit 1 groups ignores the case of the flag, while the interlocks need the
    // exact "CLR". With "clr" the hidden boxes therefore still bind circuit 2. isHidden() looks at
    // the group's own state, not at whether its parents are on screen.
    void lowerCaseClrStillHidesCircuit1()
    {
        loadSeasonal(QStringLiteral("clr"));
        showExpanded();
        QVERIFY(child<QWidget>(QStringLiteral("groupBoxMainZoneWater"))->isHidden());
        QVERIFY(child<QWidget>(QStringLiteral("groupBoxMainZoneIndoor"))->isHidden());
    }

    void twoCircuitsCooling()
    {
        loadSeasonal(QStringLiteral("SET"));
        TestSupport::setValue(seasonal + QStringLiteral("coolWaterTempMainZone.max"), 24);
        TestSupport::setValue(seasonal + QStringLiteral("coolWaterTempMainZone.min"), 20);
        TestSupport::setValue(seasonal + QStringLiteral("coolWaterTemp.min"), 18);
        showExpanded();
        // Circuit 2's maximum runs from its own minimum 18 to circuit 1's maximum 24. Circuit 1's
        // minimum starts at circuit 2's 18 and ends at its own maximum 24, and circuit 2's minimum
        // may not pass circuit 1's 20.
        expectList(QStringLiteral("comboCoolingWaterMax"), 18, 24);
        expectList(QStringLiteral("comboMainZoneWaterMin"), 18, 24);
        expectList(QStringLiteral("comboCoolingWaterMin"), 16, 20);
    }

    // With one circuit the hidden circuit-1 boxes show circuit 2's values; the document keeps its own.
    void oneCircuitLoadShowsCircuit2Values()
    {
        loadSeasonal(QStringLiteral("CLR"));
        TestSupport::setValue(seasonal + QStringLiteral("heatWaterTempMainZone.max"), 50);
        TestSupport::setValue(seasonal + QStringLiteral("coolAirTempMainZone.min"), 20);
        showExpanded();
        // The boxes show circuit 2's 35 and 18, although 50 and 20 are stored for circuit 1.
        // Loading must not copy the shown values back, or circuit 1's settings would be lost
        // before a pick is made.
        QCOMPARE(combo(QStringLiteral("comboMainZoneHeatingWaterMax"))->currentText(), shown(35));
        QCOMPARE(combo(QStringLiteral("comboMainZoneIndoorMin"))->currentText(), shown(18));
        QCOMPARE(TestSupport::value(seasonal + QStringLiteral("heatWaterTempMainZone.max")), QJsonValue(50));
        QCOMPARE(TestSupport::value(seasonal + QStringLiteral("coolAirTempMainZone.min")), QJsonValue(20));
    }

    // An emptied box counts as 0 (0 °F, that is -19 °C, in Fahrenheit) for the boxes after it.
    void inconsistentStoredOutdoorValues_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("heatingMaxLower");
        QTest::newRow("Celsius") << "CENTIGRADE" << 1;
        QTest::newRow("Fahrenheit") << "FAHRENHEIT" << -18;
    }

    void inconsistentStoredOutdoorValues()
    {
        QFETCH(QString, unit);
        QFETCH(int, heatingMaxLower);
        loadSeasonal(QStringLiteral("CLR"), unit);
        TestSupport::setValue(seasonal + QStringLiteral("heatOutTemp.min"), 20);
        TestSupport::setValue(seasonal + QStringLiteral("heatOutTemp.max"), 10);
        showExpanded();
        // The stored maximum 10 ends the minimum's list at 9, so the stored 20 has no item and the
        // box goes blank. The maximum is then bounded by the substitute: 0 + 1 = 1 in Celsius, -19
        // + 1 = -18 in Fahrenheit. Both stored values survive.
        QCOMPARE(combo(QStringLiteral("comboHeatingOutdoorMin"))->currentIndex(), -1);
        QCOMPARE(combo(QStringLiteral("comboHeatingOutdoorMin"))->currentText(), QString());
        expectList(QStringLiteral("comboHeatingOutdoorMax"), heatingMaxLower, 25);
        QCOMPARE(combo(QStringLiteral("comboHeatingOutdoorMax"))->currentText(), shown(10));
        QCOMPARE(TestSupport::value(seasonal + QStringLiteral("heatOutTemp.min")), QJsonValue(20));
        QCOMPARE(TestSupport::value(seasonal + QStringLiteral("heatOutTemp.max")), QJsonValue(10));
    }

    // A range whose lower bound passes its upper one leaves the box's list as it was.
    void refusedRangeKeepsTheList()
    {
        loadSeasonal(QStringLiteral("CLR"));
        TestSupport::setValue(seasonal + QStringLiteral("heatOutTemp.min"), 30);
        TestSupport::setValue(seasonal + QStringLiteral("heatOutTemp.max"), 35);
        TestSupport::setValue(seasonal + QStringLiteral("coolOutTemp.min"), 20);
        showExpanded();
        // Heating max would need 30 + 1 = 31 up to 20 - 5 = 15, and cooling min 35 + 5 = 40 up to
        // 40 - 1 = 39. Both ranges are refused, so the wider lists stay and still hold the stored
        // values.
        expectList(QStringLiteral("comboHeatingOutdoorMax"), -25, 35);
        QCOMPARE(combo(QStringLiteral("comboHeatingOutdoorMax"))->currentText(), shown(35));
        expectList(QStringLiteral("comboCoolingOutdoorMin"), 10, 46);
        QCOMPARE(combo(QStringLiteral("comboCoolingOutdoorMin"))->currentText(), shown(20));
    }

    void fahrenheitPickIsWrittenInCelsius()
    {
        loadSeasonal(QStringLiteral("CLR"), QStringLiteral("FAHRENHEIT"));
        showExpanded();
        QComboBox* box = combo(QStringLiteral("comboHeatingWaterMax"));
        // findText() gives -1 for a missing item, which would clear the box and make the check of
        // the stored 40 fail.
        box->setCurrentIndex(box->findText(QStringLiteral("104\u00B0F")));
        QCOMPARE(TestSupport::value(seasonal + QStringLiteral("heatWaterTemp.max")), QJsonValue(40));
        // Cuts "°F" off both texts: neighbouring items are one Celsius degree apart and show as a
        // step of 2.
        QCOMPARE(box->itemText(1).chopped(2).toInt() - box->itemText(0).chopped(2).toInt(), 2);
        expectList(QStringLiteral("comboHeatingWaterMin"), 20, 40);
    }

    // A °F item shared by two Celsius degrees stores the one inside the box's list.
    void sharedFahrenheitEndItemStaysInRange()
    {
        loadSeasonal(QStringLiteral("CLR"), QStringLiteral("FAHRENHEIT"));
        // With this flag at CLR the cooling water minimum starts at 5 °C and not at 16. The table
        // gives 40°F to both 4 and 5, and only 5 is in the list. One circuit means the result goes
        // to both circuits.
        TestSupport::setValue(QStringLiteral("SettingInfo.installation.UFH_stop.FCU_disable"), QStringLiteral("CLR"));
        showExpanded();
        QCOMPARE(firstItem(QStringLiteral("comboCoolingWaterMin")), QStringLiteral("40\u00B0F"));
        QVERIFY(pick(QStringLiteral("comboCoolingWaterMin"), 5));
        QCOMPARE(TestSupport::value(seasonal + QStringLiteral("coolWaterTemp.min")), QJsonValue(5));
        QCOMPARE(TestSupport::value(seasonal + QStringLiteral("coolWaterTempMainZone.min")), QJsonValue(5));

        QComboBox* water = combo(QStringLiteral("comboOutdoorWaterMax"));
        // 94°F stands for 34 and 35 °C; the stored value has to be 35.
        water->setCurrentIndex(water->findText(QStringLiteral("94\u00B0F")));
        QCOMPARE(TestSupport::value(QStringLiteral("SettingInfo.installation.autoOp_tempwater.high_limit")), QJsonValue(35));
    }

    void collapsedPickWritesNothing()
    {
        loadSeasonal(QStringLiteral("CLR"));
        TestSupport::showSettingTab(3);
        section()->refresh();
        // The snapshot follows refresh(), so it is the picks alone that are tested. One is a
        // seasonal box and the other an outdoor-dependent box; while the section is collapsed,
        // neither may reach the document.
        const QJsonDocument before = g_mainDialog->jsonDocument();
        QVERIFY(pick(QStringLiteral("comboHeatingOutdoorMax"), 20));
        QVERIFY(pick(QStringLiteral("comboOutdoorIndoorMax"), 26));
        QCOMPARE(g_mainDialog->jsonDocument(), before);
    }

    // The outdoor-dependent boxes only write what is chosen; they bind no other box.
    void outdoorViewPicks_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keyPath");
        QTest::addColumn<int>("value");
        const QString installation = QStringLiteral("SettingInfo.installation.");
        for (const char* unit : {"CENTIGRADE", "FAHRENHEIT"}) {
            QTest::addRow("outdoor max, %s", unit) << unit << "comboOutdoorOutdoorMax" << installation + "autoOp_outtemp.max" << 20;
            QTest::addRow("outdoor min, %s", unit) << unit << "comboOutdoorOutdoorMin" << installation + "autoOp_outtemp.min" << -20;
            QTest::addRow("indoor max, %s", unit) << unit << "comboOutdoorIndoorMax" << installation + "autoOp_tempair.max" << 26;
            QTest::addRow("indoor min, %s", unit) << unit << "comboOutdoorIndoorMin" << installation + "autoOp_tempair.min" << 18;
            QTest::addRow("water max, %s", unit) << unit << "comboOutdoorWaterMax" << installation + "autoOp_tempwater.high_limit" << 50;
            QTest::addRow("water min, %s", unit) << unit << "comboOutdoorWaterMin" << installation + "autoOp_tempwater.low_limit" << 30;
        }
    }

    void outdoorViewPicks()
    {
        QFETCH(QString, unit);
        QFETCH(QString, name);
        QFETCH(QString, keyPath);
        QFETCH(int, value);
        loadDefault(QStringLiteral("R32"));
        g_mainDialog->setTempConversion(unit);
        showExpanded();
        const QStringList names{"comboOutdoorOutdoorMax", "comboOutdoorOutdoorMin", "comboOutdoorIndoorMax",
                                "comboOutdoorIndoorMin",  "comboOutdoorWaterMax",   "comboOutdoorWaterMin"};
        QStringList listsBefore;
        // The lists of all six boxes, the picked one included, are recorded as first plus last
        // item in a fixed order, so one comparison afterwards shows whether a range moved.
        for (const QString& other : names)
            listsBefore << firstItem(other) + lastItem(other);
        QVERIFY(pick(name, value));
        QCOMPARE(TestSupport::value(keyPath), QJsonValue(value));
        QStringList listsAfter;
        for (const QString& other : names)
            listsAfter << firstItem(other) + lastItem(other);
        QCOMPARE(listsAfter, listsBefore);
    }

    void unknownIdsDoNothing()
    {
        loadSeasonal(QStringLiteral("CLR"));
        showExpanded();
        const QJsonDocument before = g_mainDialog->jsonDocument();
        // 0 and 21 lie just outside the box ids 1 to 20, and 4 is one past the group numbers that
        // ids() sees. The calls must return without writing.
        section()->valueChanged(0, 10, true);
        section()->valueChanged(21, 10);
        section()->refreshTempRange(4);
        QCOMPARE(g_mainDialog->jsonDocument(), before);
    }
};

// The test class is declared in a .cpp file, so the .moc include has to follow it; it supplies the
// meta-object through which Qt Test finds the slots.
KESTREL_TEST_MAIN(AutoModeInterlocksTest)
#include "tst_automodeinterlocks.moc"
