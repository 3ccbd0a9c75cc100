/*
 * Checks the limits of the auto mode temperature boxes at two levels. AutoModeBounds is first
 * called directly for its table, its outdoor view ranges and its clamp; then the same numbers are
 * expected in the combo boxes once the section has read the document. Expected values are flat
 * lists in °C, which shown() turns into text for the unit on display. The row-driven widget tests
 * load a default configuration, override members, set the unit and only then call the section.
 * Filling the seasonal lists must leave the document alone, while outdoor view limits are clamped
 * and, when expanded, written back.
 */
#include "pages/installation/modes/AutoModeBounds.h"
#include "AutoModeFixture.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QSet>
#include <QVariantMap>

using namespace AutoModeFixture;
using AutoModeBounds::Conditions;
using AutoModeBounds::Range;
using AutoModeBounds::Refrigerant;

// Lets QTest::addColumn() and QFETCH carry a Conditions value through Qt's metatype system. The
// macro has to stand at global scope, which is why it comes before the unnamed namespace.
Q_DECLARE_METATYPE(Conditions)

namespace {

// The six quantities of the seasonal boxes, each as (lower, upper) in °C:
// heating outdoor, cooling outdoor, heating water, cooling water, heating air, cooling air.
using Quantities = QList<int>;

// Maps a box id from 1 to 20 to the index of its pair in Quantities. A maximum box and its minimum
// box share one quantity because both list the full range, and the two circuits share it as well.
// The caller reads the lower end at 2 * q and the upper end at 2 * q + 1.
int quantityOf(int id)
{
    if (id <= 2)
        return 0;
    if (id <= 4)
        return 1;
    // From id 5 on, the boxes come in blocks of four, two blocks for water (5 to 12) and two for
    // air (13 to 20). Id 11 gives position 2, a cooling box, and is water, so 2 + 1 = 3, cooling
    // water. Id 17 gives position 0 and is air, so 4 + 0 = 4, heating air.
    const int position = (id - 5) % 4; // heating max, heating min, cooling max, cooling min
    const bool water = id <= 12;
    return (water ? 2 : 4) + (position < 2 ? 0 : 1);
}

// The defaults describe the plainest case: no heater, no entrance control, fan coils disabled, and
// both cooling flags on. Rows name only what differs, but the bools are positional, so (R32,
// false, false, true, false, true) means cooling entrance control with fan coils in use and the
// minimum of 5.
Conditions conditions(Refrigerant refrigerant, bool heater = false, bool heatingEntrance = false,
                      bool coolingEntrance = false, bool fanCoilsDisabled = true, bool minimum5 = true,
                      bool coolAir16 = true)
{
    Conditions c;
    c.refrigerant = refrigerant;
    c.heater = heater;
    c.heatingEntranceControl = heatingEntrance;
    c.coolingEntranceControl = coolingEntrance;
    c.fanCoilsDisabled = fanCoilsDisabled;
    c.coolMinimum5 = minimum5;
    c.coolAir16 = coolAir16;
    return c;
}

const QString outdoorMaxKey = QStringLiteral("SettingInfo.installation.autoOp_outtemp.max");
const QString outdoorMinKey = QStringLiteral("SettingInfo.installation.autoOp_outtemp.min");
const QString waterHighKey = QStringLiteral("SettingInfo.installation.autoOp_tempwater.high_limit");
const QString waterLowKey = QStringLiteral("SettingInfo.installation.autoOp_tempwater.low_limit");

} // namespace

class AutoModeBoundsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WindowFixture::init();
        TestSupport::showSettingTab(3);
        // Sets the unit explicitly, so that tests which do not choose one themselves compare
        // against °C texts.
        g_mainDialog->setTempConversion(QStringLiteral("CENTIGRADE"));
    }

    void tableKeepsItsIdOrder()
    {
        // The checked ends fit a table with two places per id that runs through ids 1 to 4, 9 to
        // 12, 17 to 20, 5 to 8 and 13 to 16. Id 9 follows id 4 (6, then 8), and id 5 follows id 20
        // (22, then 24).
        const int expected[][2] = {{1, 0}, {4, 6}, {9, 8}, {12, 14}, {17, 16}, {20, 22}, {5, 24}, {8, 30}, {13, 32}, {16, 38}};
        for (const auto& [id, index] : expected)
            QCOMPARE(AutoModeBounds::idToIndex(id), index);
        QSet<int> indices;
        for (int id = 1; id <= 20; ++id)
            indices.insert(AutoModeBounds::idToIndex(id));
        // Twenty different indices for twenty ids mean that no two boxes share a table entry. This
        // covers the ids between the ends listed above, whose exact index is not spelled out.
        QCOMPARE(indices.size(), 20);
        QCOMPARE(AutoModeBounds::idToIndex(0), -1);
        QCOMPARE(AutoModeBounds::idToIndex(21), -1);
    }

    // Heating water starts at 20, or 15 with a heater, and ends at 65 for R32 or 57 otherwise;
    // heating entrance control lowers those tops to 55 and 50. The refrigerant also sets the
    // outdoor pairs. The cooling water minimum has the most cases and depends on fan coils,
    // entrance control, the minimum-5 flag and the plain case.
    void seasonalTable_data()
    {
        QTest::addColumn<Conditions>("given");
        QTest::addColumn<Quantities>("expected");
        QTest::newRow("R32") << conditions(Refrigerant::R32)
                             << Quantities{-25, 35, 10, 46, 20, 65, 16, 27, 16, 30, 16, 30};
        QTest::newRow("R410 expansion") << conditions(Refrigerant::R410Expansion)
                                        << Quantities{-15, 24, 10, 43, 20, 57, 16, 27, 16, 30, 16, 30};
        // The plain case borrows the R410 expansion outdoor pairs.
        QTest::newRow("plain") << conditions(Refrigerant::Plain)
                               << Quantities{-15, 24, 10, 43, 20, 57, 16, 27, 16, 30, 16, 30};
        QTest::newRow("R32 heater, heating entrance") << conditions(Refrigerant::R32, true, true)
                                                      << Quantities{-25, 35, 10, 46, 15, 55, 16, 27, 16, 30, 16, 30};
        QTest::newRow("R410 heating entrance") << conditions(Refrigerant::R410Expansion, false, true)
                                               << Quantities{-15, 24, 10, 43, 20, 50, 16, 27, 16, 30, 16, 30};
        QTest::newRow("plain heating entrance") << conditions(Refrigerant::Plain, true, true)
                                                << Quantities{-15, 24, 10, 43, 15, 50, 16, 27, 16, 30, 16, 30};
        // With fan coils in use the cooling water minimum is 5, or 6 without the minimum-5 flag.
        // Entrance control adds 5 to either, which gives the 10 here and the 11 in the next row.
        QTest::newRow("fan coils, cooling entrance, min 5")
            << conditions(Refrigerant::R32, false, false, true, false, true)
            << Quantities{-25, 35, 10, 46, 20, 65, 10, 27, 16, 30, 16, 30};
        QTest::newRow("fan coils, cooling entrance")
            << conditions(Refrigerant::R410Expansion, false, false, true, false, false)
            << Quantities{-15, 24, 10, 43, 20, 57, 11, 27, 16, 30, 16, 30};
        QTest::newRow("fan coils, exit, min 5") << conditions(Refrigerant::R32, false, false, false, false, true)
                                                << Quantities{-25, 35, 10, 46, 20, 65, 5, 27, 16, 30, 16, 30};
        QTest::newRow("fan coils, exit") << conditions(Refrigerant::R32, false, false, false, false, false)
                                         << Quantities{-25, 35, 10, 46, 20, 65, 6, 27, 16, 30, 16, 30};
        // In the plain case cooling entrance control is ignored: the minimum stays at 5 here,
        // where the other refrigerant cases give 10. Heating entrance control does count for
        // plain, as its row with a top of 50 shows.
        QTest::newRow("plain fan coils, entrance does not count")
            << conditions(Refrigerant::Plain, false, false, true, false, true)
            << Quantities{-15, 24, 10, 43, 20, 57, 5, 27, 16, 30, 16, 30};
        // With fan coils disabled, entrance control raises the cooling water minimum from 16 to
        // 20, and the minimum-5 flag plays no part. The plain row that follows keeps 16.
        QTest::newRow("fan coils disabled, cooling entrance")
            << conditions(Refrigerant::R410Expansion, false, false, true, true)
            << Quantities{-15, 24, 10, 43, 20, 57, 20, 27, 16, 30, 16, 30};
        QTest::newRow("plain fan coils disabled, cooling entrance")
            << conditions(Refrigerant::Plain, false, false, true, true)
            << Quantities{-15, 24, 10, 43, 20, 57, 16, 27, 16, 30, 16, 30};
        QTest::newRow("cool air 18") << conditions(Refrigerant::R32, false, false, false, true, true, false)
                                     << Quantities{-25, 35, 10, 46, 20, 65, 16, 27, 16, 30, 18, 30};
    }

    void seasonalTable()
    {
        QFETCH(Conditions, given);
        QFETCH(Quantities, expected);
        const auto table = AutoModeBounds::seasonalTable(given);
        for (int id = 1; id <= 20; ++id) {
            const Range range = AutoModeBounds::tableRange(table, id);
            const int q = quantityOf(id);
            // The loop covers twenty boxes, so the message names the id and the range found;
            // without it a failure would not tell which box was wrong.
            QVERIFY2(range.lower == expected[2 * q] && range.upper == expected[2 * q + 1],
                     qPrintable(QStringLiteral("id %1: %2..%3").arg(id).arg(range.lower).arg(range.upper)));
        }
    }

    // The same table, read from the flags of the document into the twenty boxes.
    void seasonalLists_data()
    {
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<Quantities>("expected");
        const QString flags = QStringLiteral("IduFuncList.");
        const QString installation = QStringLiteral("SettingInfo.installation.");
        QTest::newRow("R32 default") << "R32" << QVariantMap{}
                                     << Quantities{-25, 35, 10, 46, 20, 65, 16, 27, 16, 30, 16, 30};
        // Both the expansion case and the plain case give these numbers, so this row cannot tell
        // which of them the R410 default selects. They part only under cooling entrance control,
        // which the two later isR410CoolExpand rows use: 20 with the flag, 16 without.
        QTest::newRow("R410 default") << "R410" << QVariantMap{}
                                      << Quantities{-15, 24, 10, 43, 20, 57, 16, 27, 16, 30, 16, 30};
        QTest::newRow("entrance in lower case")
            << "R32" << QVariantMap{{installation + "heatWaterControlBasis", "entrance"}}
            << Quantities{-25, 35, 10, 46, 20, 55, 16, 27, 16, 30, 16, 30};
        // The basis word counts only together with its flag. With the flag cleared, "ENTRANCE" is
        // ignored and the top goes back from 55 to 65.
        QTest::newRow("entrance without its flag")
            << "R32"
            << QVariantMap{{installation + "heatWaterControlBasis", "ENTRANCE"},
                           {flags + "is_heatwatercontrolbasis", "CLR"}}
            << Quantities{-25, 35, 10, 46, 20, 65, 16, 27, 16, 30, 16, 30};
        QTest::newRow("heater in lower case") << "R410" << QVariantMap{{flags + "is_installed_heater", "set"}}
                                              << Quantities{-15, 24, 10, 43, 15, 57, 16, 27, 16, 30, 16, 30};
        // Clearing FCU_disable is what brings the fan coils into use, and the lower-case "clr"
        // must work as well. The cooling minimum then drops from 16 to 10 under entrance control.
        QTest::newRow("fan coils, cooling entrance, min 5")
            << "R32"
            << QVariantMap{{installation + "UFH_stop.FCU_disable", "clr"},
                           {installation + "coolWaterControlBasis", "ENTRANCE"}}
            << Quantities{-25, 35, 10, 46, 20, 65, 10, 27, 16, 30, 16, 30};
        QTest::newRow("fan coils, cooling entrance")
            << "R32"
            << QVariantMap{{installation + "UFH_stop.FCU_disable", "CLR"},
                           {installation + "coolWaterControlBasis", "ENTRANCE"},
                           {flags + "isCoolTempMin5", "CLR"}}
            << Quantities{-25, 35, 10, 46, 20, 65, 11, 27, 16, 30, 16, 30};
        QTest::newRow("fan coils, exit") << "R410"
                                         << QVariantMap{{installation + "UFH_stop.FCU_disable", "CLR"},
                                                        {flags + "isCoolTempMin5", "CLR"}}
                                         << Quantities{-15, 24, 10, 43, 20, 57, 6, 27, 16, 30, 16, 30};
        QTest::newRow("expansion in lower case, entrance")
            << "R410"
            << QVariantMap{{flags + "isR410CoolExpand", "set"}, {installation + "coolWaterControlBasis", "ENTRANCE"}}
            << Quantities{-15, 24, 10, 43, 20, 57, 20, 27, 16, 30, 16, 30};
        QTest::newRow("plain, entrance") << "R410"
                                         << QVariantMap{{flags + "isR410CoolExpand", "CLR"},
                                                        {installation + "coolWaterControlBasis", "ENTRANCE"}}
                                         << Quantities{-15, 24, 10, 43, 20, 57, 16, 27, 16, 30, 16, 30};
        QTest::newRow("cool air 18") << "R32" << QVariantMap{{flags + "isCoolAir16", "CLR"}}
                                     << Quantities{-25, 35, 10, 46, 20, 65, 16, 27, 16, 30, 18, 30};
    }

    void seasonalLists()
    {
        QFETCH(QString, refrigerant);
        QFETCH(QVariantMap, values);
        QFETCH(Quantities, expected);
        for (const QString& unit : {QStringLiteral("CENTIGRADE"), QStringLiteral("FAHRENHEIT")}) {
            // Each unit starts from a fresh load, and the overrides come after it so that they
            // apply to the configuration just loaded. The unit is set before the lists are filled
            // because the item texts depend on it.
            loadDefault(refrigerant);
            TestSupport::setValues(values);
            g_mainDialog->setTempConversion(unit);
            const QJsonDocument before = g_mainDialog->jsonDocument();
            section()->setTempRangeValue();
            for (int id = 1; id <= 20; ++id) {
                // seasonalComboNames is ordered by box id but starts at index 0, hence id - 1.
                // Reordering that array would pair boxes with the wrong quantity.
                const QString name = QLatin1String(seasonalComboNames[id - 1]);
                const int q = quantityOf(id);
                QCOMPARE(firstItem(name), shown(expected[2 * q]));
                QCOMPARE(lastItem(name), shown(expected[2 * q + 1]));
            }
            // Filling the lists is purely a display step: even a stored value that falls outside
            // its new list must not be corrected here.
            QCOMPARE(g_mainDialog->jsonDocument(), before);
        }
    }

    void fahrenheitListsStepByTwo()
    {
        loadDefault(QStringLiteral("R32"));
        g_mainDialog->setTempConversion(QStringLiteral("FAHRENHEIT"));
        section()->setTempRangeValue();
        QComboBox* box = combo(QStringLiteral("comboHeatingWaterMax"));
        QCOMPARE(box->itemText(0), QStringLiteral("68\u00B0F"));
        QCOMPARE(box->itemText(1), QStringLiteral("70\u00B0F"));
        // 20 °C is 68 °F and 65 °C is 149 °F. Steps of two from 68 cannot land on 149, so the list
        // ends at 148 and holds 80 / 2 + 1 = 41 entries.
        QCOMPARE(box->count(), (148 - 68) / 2 + 1);
    }

    // In each row the minimum lists end below the start of the maximum lists: 5 against 10
    // outdoors, 19 against 20 indoors, 34 against 35 for water. A minimum chosen from its list can
    // therefore never reach the maximum. The basis changes the top of the water maximum, and the
    // heater changes the bottom of the water minimum.
    void outdoorViewLists_data()
    {
        QTest::addColumn<bool>("r32");
        QTest::addColumn<bool>("exitBasis");
        QTest::addColumn<bool>("heater");
        QTest::addColumn<Quantities>("expected");
        QTest::newRow("R32 exit") << true << true << false << Quantities{10, 35, -25, 5, 20, 30, 16, 19, 35, 65, 20, 34};
        QTest::newRow("R32 other basis") << true << false << true
                                         << Quantities{10, 35, -25, 5, 20, 30, 16, 19, 35, 55, 15, 34};
        QTest::newRow("R410 exit") << false << true << false
                                   << Quantities{10, 20, -20, 5, 20, 30, 16, 19, 35, 57, 20, 34};
        QTest::newRow("R410 other basis") << false << false << true
                                          << Quantities{10, 20, -20, 5, 20, 30, 16, 19, 35, 50, 15, 34};
    }

    void outdoorViewLists()
    {
        QFETCH(bool, r32);
        QFETCH(bool, exitBasis);
        QFETCH(bool, heater);
        QFETCH(Quantities, expected);
        const auto r = AutoModeBounds::outdoorViewRanges(r32, exitBasis, heater);
        // Quantities is reused here with another layout: outdoor, indoor and water, each with the
        // range of its maximum box before that of its minimum box. The rows above and the box
        // names in outdoorViewBoxes() follow the same order.
        const Quantities got{r.outdoorMax.lower, r.outdoorMax.upper, r.outdoorMin.lower, r.outdoorMin.upper,
                             r.indoorMax.lower,  r.indoorMax.upper,  r.indoorMin.lower,  r.indoorMin.upper,
                             r.waterMax.lower,   r.waterMax.upper,   r.waterMin.lower,   r.waterMin.upper};
        QCOMPARE(got, expected);
    }

    // The six boxes of the outdoor-dependent view as a load fills them; the seasonal test for the
    // water maximum ("ENTRANCE" with its flag) is not the one used here ("EXIT" alone).
    void outdoorViewBoxes_data()
    {
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<Quantities>("expected");
        const QString basis = QStringLiteral("SettingInfo.installation.heatWaterControlBasis");
        QTest::newRow("R32") << "R32" << "CENTIGRADE" << QVariantMap{}
                             << Quantities{10, 35, -25, 5, 20, 30, 16, 19, 35, 65, 20, 34};
        QTest::newRow("R410") << "R410" << "CENTIGRADE" << QVariantMap{}
                              << Quantities{10, 20, -20, 5, 20, 30, 16, 19, 35, 57, 20, 34};
        QTest::newRow("R32 entrance in lower case") << "R32" << "CENTIGRADE" << QVariantMap{{basis, "entrance"}}
                                                    << Quantities{10, 35, -25, 5, 20, 30, 16, 19, 35, 55, 20, 34};
        QTest::newRow("R32 exit in lower case") << "R32" << "CENTIGRADE" << QVariantMap{{basis, "exit"}}
                                                << Quantities{10, 35, -25, 5, 20, 30, 16, 19, 35, 65, 20, 34};
        // An empty QVariant removes the basis word. Since only "EXIT" grants the higher top, a
        // missing word gives 50 and not 57, and the heater lowers the water minimum from 20 to 15.
        QTest::newRow("R410 basis missing, heater")
            << "R410" << "CENTIGRADE"
            << QVariantMap{{basis, QVariant()}, {QStringLiteral("IduFuncList.is_installed_heater"), "SET"}}
            << Quantities{10, 20, -20, 5, 20, 30, 16, 19, 35, 50, 15, 34};
        QTest::newRow("R32 Fahrenheit") << "R32" << "FAHRENHEIT" << QVariantMap{}
                                        << Quantities{10, 35, -25, 5, 20, 30, 16, 19, 35, 65, 20, 34};
    }

    void outdoorViewBoxes()
    {
        QFETCH(QString, refrigerant);
        QFETCH(QString, unit);
        QFETCH(QVariantMap, values);
        QFETCH(Quantities, expected);
        loadDefault(refrigerant);
        TestSupport::setValues(values);
        g_mainDialog->setTempConversion(unit);
        section()->initDefaultTempRange();
        // The order has to match the pairs in the expected list, as the loop takes box i together
        // with the values at 2 * i and 2 * i + 1.
        const char* const names[] = {"comboOutdoorOutdoorMax", "comboOutdoorOutdoorMin", "comboOutdoorIndoorMax",
                                     "comboOutdoorIndoorMin",  "comboOutdoorWaterMax",   "comboOutdoorWaterMin"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(firstItem(QLatin1String(names[i])), shown(expected[2 * i]));
            QCOMPARE(lastItem(QLatin1String(names[i])), shown(expected[2 * i + 1]));
        }
    }

    // Stored limits outside the lists are raised, then lowered, selected, and written back in °C
    // only while the section is expanded.
    void clampsOutdoorViewLimits_data()
    {
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<Quantities>("clamped"); // outdoor max, outdoor min, water high, water low
        const QString heater = QStringLiteral("IduFuncList.is_installed_heater");
        QTest::newRow("R32 default") << "R32" << "CENTIGRADE" << QVariantMap{} << Quantities{15, -10, 65, 20};
        QTest::newRow("R410 default") << "R410" << "CENTIGRADE" << QVariantMap{} << Quantities{15, -10, 57, 20};
        // For R410 the outdoor maximum list is 10 to 20 and the minimum list -20 to 5, so 40 is
        // lowered to 20 and -30 is raised to -20.
        QTest::newRow("R410 beyond both ends")
            << "R410" << "CENTIGRADE" << QVariantMap{{outdoorMaxKey, 40}, {outdoorMinKey, -30}}
            << Quantities{20, -20, 57, 20};
        // Each limit is held to its own list, so values move in both directions: the maximum 5
        // rises to 10 while the minimum 9 falls to 5, and for water 30 rises to 35 while 40 falls
        // to 34.
        QTest::newRow("below both ends")
            << "R32" << "CENTIGRADE"
            << QVariantMap{{outdoorMaxKey, 5}, {outdoorMinKey, 9}, {waterHighKey, 30}, {waterLowKey, 40}}
            << Quantities{10, 5, 35, 34};
        // -9999 gets no special treatment: it is below each range, so each limit ends at the lower
        // end of its list.
        QTest::newRow("unset") << "R32" << "CENTIGRADE"
                               << QVariantMap{{outdoorMaxKey, -9999}, {outdoorMinKey, -9999}, {waterHighKey, -9999},
                                              {waterLowKey, -9999}}
                               << Quantities{10, -25, 35, 20};
        QTest::newRow("missing") << "R32" << "CENTIGRADE"
                                 << QVariantMap{{outdoorMaxKey, QVariant()}, {waterLowKey, QVariant()}}
                                 << Quantities{10, -10, 65, 20};
        // The stored low limit is the same as in the default row, but the heater extends the list
        // down to 15. The limit therefore stays at 15 instead of being raised to 20.
        QTest::newRow("heater keeps 15") << "R32" << "CENTIGRADE" << QVariantMap{{heater, "SET"}}
                                         << Quantities{15, -10, 65, 15};
        QTest::newRow("R410 Fahrenheit") << "R410" << "FAHRENHEIT"
                                         << QVariantMap{{outdoorMaxKey, 40}, {outdoorMinKey, -30}}
                                         << Quantities{20, -20, 57, 20};
    }

    void clampsOutdoorViewLimits()
    {
        QFETCH(QString, refrigerant);
        QFETCH(QString, unit);
        QFETCH(QVariantMap, values);
        QFETCH(Quantities, clamped);
        // Both states must select the same clamped entries in the boxes, and only the document
        // differs. The configuration is loaded anew in each pass, so the expanded pass does not
        // start from limits already corrected.
        for (const bool expanded : {false, true}) {
            loadDefault(refrigerant);
            TestSupport::setValues(values);
            g_mainDialog->setTempConversion(unit);
            const QJsonDocument before = g_mainDialog->jsonDocument();
            setExpanded(expanded);
            section()->initDefaultTempRange();

            QCOMPARE(combo(QStringLiteral("comboOutdoorOutdoorMax"))->currentText(), shown(clamped[0]));
            QCOMPARE(combo(QStringLiteral("comboOutdoorOutdoorMin"))->currentText(), shown(clamped[1]));
            QCOMPARE(combo(QStringLiteral("comboOutdoorWaterMax"))->currentText(), shown(clamped[2]));
            QCOMPARE(combo(QStringLiteral("comboOutdoorWaterMin"))->currentText(), shown(clamped[3]));
            if (!expanded) {
                QCOMPARE(g_mainDialog->jsonDocument(), before);
                continue;
            }
            // The numbers written are whole °C even when the boxes show Fahrenheit: the R410
            // Fahrenheit row expects 20, -20, 57 and 20, not values converted back from the item
            // texts.
            QCOMPARE(TestSupport::value(outdoorMaxKey), QJsonValue(clamped[0]));
            QCOMPARE(TestSupport::value(outdoorMinKey), QJsonValue(clamped[1]));
            QCOMPARE(TestSupport::value(waterHighKey), QJsonValue(clamped[2]));
            QCOMPARE(TestSupport::value(waterLowKey), QJsonValue(clamped[3]));
        }
    }

    // The hidden outdoor-dependent view is still brought into range by a load of the seasonal view.
    void seasonalViewStillClamps()
    {
        loadDefault(QStringLiteral("R410"));
        TestSupport::setValue(QStringLiteral("IduFuncList.isSeasonalAuto"), QStringLiteral("SET"));
        TestSupport::setValue(outdoorMaxKey, 40);
        showExpanded();
        // Confirms that the group is hidden by its own flag, so the clamp from 40 to the R410 top
        // of 20 below cannot be tied to the view being on screen.
        QVERIFY(child<QWidget>(QStringLiteral("groupBoxOutdoorMode"))->isHidden());
        QCOMPARE(TestSupport::value(outdoorMaxKey), QJsonValue(20));
    }

    void clampLimit()
    {
        // Both ends belong to the range: -30 gives -20, 9 gives 5, and 0 lies inside and passes
        // through unchanged.
        const Range range{-20, 5};
        QCOMPARE(AutoModeBounds::clampLimit(-30, range), -20);
        QCOMPARE(AutoModeBounds::clampLimit(0, range), 0);
        QCOMPARE(AutoModeBounds::clampLimit(9, range), 5);
    }
};

KESTREL_TEST_MAIN(AutoModeBoundsTest)
#include "tst_automodebounds.moc"
