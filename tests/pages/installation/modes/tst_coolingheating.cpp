/*
 * Runs the same checks on the cooling and the heating section, one data row at a time. The first
 * column names the section; rowMode() turns it into the set of document keys and rowSection() into
 * the widget. A test then loads a changed default document, expanded or collapsed, acts on the
 * widgets and compares lists, shown values and stored values. Whether the section is expanded
 * matters throughout: an expanded load may write corrected values back, a collapsed one leaves the
 * document as it was. List texts read "first..last (count)", so gaps and shared items show up in
 * the count.
 */
#include "ModeSectionFixture.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>

#include <limits>

using namespace ModeSectionFixture;

// What the cooling and the heating section do alike: each row runs on the section its first column names.
namespace {

const QString heaterKey = QStringLiteral("IduFuncList.is_installed_heater");
// Read together with airAndWaterKey: "AIR" with "SET" there means air and water, "AIR" with "CLR"
// means air only. The R32 default used in these tests is water control.
const QString sensorKey = QStringLiteral("SettingInfo.installation.sensorDefine.settemp_select");
const QString airAndWaterKey = QStringLiteral("SettingInfo.installation.sensorDefine.airAndWaterUse");
const QString waterMin = QStringLiteral("comboTemperatureWaterMin");
const QString waterMax = QStringLiteral("comboTemperatureWaterMax");

// The data functions need keys before a row is current, when rowMode() cannot be used yet; this
// function and heatingKeys() serve them by fixed name.
const Mode& coolingKeys()
{
    return mode(cooling);
}

const Mode& heatingKeys()
{
    return mode(heating);
}

// Every table starts with the section column; its rows are named "cooling: ..." and "heating: ...".
void addSectionColumn()
{
    QTest::addColumn<QString>("section");
}

// Streams the section name as the first value and returns the row, so the caller adds the rest in
// column order. addSectionColumn() must therefore be called before the other columns are added.
// The prefix keeps names distinct where both sections have a row of the same name.
QTestData& row(const QString& modeName, const char* name)
{
    return QTest::addRow("%s: %s", qPrintable(modeName), name) << modeName;
}

// Works only inside a test function, where a current row exists to fetch from.
const Mode& rowMode()
{
    return mode(fetch<QString>("section"));
}

QWidget* rowSection()
{
    return section(rowMode());
}

// Water limits 16..25 for cooling (no control-basis capability, fan coil unit not used), 25..55 for heating.
QVariantMap interlockLimits(const Mode& mode)
{
    // These limits leave room on both sides for the choices in constantWaterInterlock_data().
    // Without the capability the cooling lists are 16 to 18 and 20 to 25, so a row can pick 17 or
    // 18 as the minimum and 21 as the maximum. Heating rows pick 27 or 30, or 50.
    if (mode.name == cooling)
        return {{QStringLiteral("IduFuncList.is_coolwatercontrolbasis"), "CLR"}, {mode.lowKey, 16}, {mode.highKey, 25}};
    return {{mode.lowKey, 25}, {mode.highKey, 55}};
}

// "timeOn" or "time" beside the section's pump option.
QString pumpTimeKey(const Mode& mode, const char* time)
{
    // section() with 0 and -2 drops the last part of the path, so "a.b.option" with "timeOn"
    // becomes "a.b.timeOn". This keeps the time key beside whatever option key the mode has.
    return mode.pumpOptionKey.section(QLatin1Char('.'), 0, -2) + QLatin1Char('.') + QLatin1String(time);
}

// The R32 default, expanded, with the pump on timers.
void loadTimedPump(const Mode& mode)
{
    // "CLR" in the pump option means timers and "SET" means continuous running, as
    // pumpRadiosEnableTheTimers() shows.
    load(section(mode), defaultDocument(QStringLiteral("R32"), everyGroup(mode, {{mode.pumpOptionKey, "CLR"}})), true);
}

// Builds full document paths from short names, in the form that seasonalRanges() returns. When the
// two maps are compared, a missing or extra key counts as a difference, so an expected map for
// that use has to name all eight ranges. If a name is repeated, the last value stays.
QVariantMap seasonalRangesOf(std::initializer_list<std::pair<const char*, int>> ranges)
{
    QVariantMap map;
    for (const auto& [key, value] : ranges)
        map.insert(seasonal + QLatin1String(key), value);
    return map;
}

} // namespace

class CoolingHeatingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installEnglish(); }
    void init() { WindowFixture::init(); }

    void waterLimitLists_data()
    {
        addSectionColumn();
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("minimumList");
        QTest::addColumn<QString>("maximumList");
        // Arguments are the fan coil flag, the 5 °C flag, the basis capability and the basis. For
        // the fan coil flag "SET" means not used and "CLR" means used, the reverse of what one
        // might expect.
        const auto coolFlags = [](const char* fanCoil, const char* min5, const char* basisCapability, const char* basis) {
            return QVariantMap{{fanCoilKey, fanCoil},
                               {QStringLiteral("IduFuncList.isCoolTempMin5"), min5},
                               {QStringLiteral("IduFuncList.is_coolwatercontrolbasis"), basisCapability},
                               {coolingKeys().basisKey, basis}};
        };
        // 16 to 20 is five items. In Fahrenheit the maximum list drops from six items to five,
        // because 24 and 25 °C share the item 76°F.
        row(cooling, "R32 default") << QVariantMap() << celsius << "16°C..20°C (5)" << "22°C..27°C (6)";
        row(cooling, "R32 default, Fahrenheit") << QVariantMap() << fahrenheit << "60°F..68°F (5)" << "72°F..80°F (5)";
        // Without the basis capability the minimum list ends at 18 instead of 20 and the maximum
        // list is 20 to 25 instead of 22 to 27. The stored basis then has no say.
        row(cooling, "no basis capability") << coolFlags("SET", "SET", "CLR", "EXIT") << celsius << "16°C..18°C (3)"
                                           << "20°C..25°C (6)";
        // Inlet moves the lower end from 16 up to 20, where the list also ends, so a single choice
        // remains.
        row(cooling, "no fan coil, inlet") << coolFlags("SET", "SET", "SET", "ENTRANCE") << celsius << "20°C..20°C (1)"
                                          << "22°C..27°C (6)";
        row(cooling, "no fan coil, basis in lower case") << coolFlags("SET", "SET", "SET", "exit") << celsius
                                                        << "16°C..20°C (5)" << "22°C..27°C (6)";
        row(cooling, "no fan coil, unknown basis") << coolFlags("SET", "SET", "SET", "") << celsius << "16°C..18°C (3)"
                                                  << "22°C..27°C (6)";
        // With the fan coil unit in use the lower end depends on two flags. Outlet gives 5 or 6
        // and inlet adds five degrees, giving 10 or 11; the upper end stays at 20.
        row(cooling, "fan coil, min 5, inlet") << coolFlags("CLR", "SET", "SET", "ENTRANCE") << celsius
                                              << "10°C..20°C (11)" << "22°C..27°C (6)";
        row(cooling, "fan coil, min 5, outlet") << coolFlags("CLR", "SET", "SET", "EXIT") << celsius << "5°C..20°C (16)"
                                               << "22°C..27°C (6)";
        row(cooling, "fan coil, min 6, inlet") << coolFlags("CLR", "CLR", "SET", "ENTRANCE") << celsius
                                              << "11°C..20°C (10)" << "22°C..27°C (6)";
        row(cooling, "fan coil, min 6, outlet") << coolFlags("CLR", "CLR", "SET", "EXIT") << celsius << "6°C..20°C (15)"
                                               << "22°C..27°C (6)";
        // A 5 °C flag that is neither "SET" nor "CLR" counts as not set, so the list starts at 6.
        row(cooling, "fan coil, min flag missing") << coolFlags("CLR", "", "SET", "EXIT") << celsius << "6°C..20°C (15)"
                                                  << "22°C..27°C (6)";
        row(cooling, "fan coil, no basis capability, Fahrenheit")
            << coolFlags("CLR", "SET", "CLR", "EXIT") << fahrenheit << "40°F..64°F (13)" << "68°F..76°F (5)";
        // A fan coil value that is neither "SET" nor "CLR" gives the narrow minimum list 16 to 18,
        // although the basis is outlet.
        row(cooling, "unknown fan coil value") << coolFlags("X", "SET", "SET", "EXIT") << celsius << "16°C..18°C (3)"
                                              << "22°C..27°C (6)";

        // The basis and the heater flag are QVariants so that a row can pass an empty one, which
        // stands for a missing key.
        const auto heatFlags = [](const char* isR32, const QVariant& basis, const QVariant& heater) {
            return QVariantMap{{QStringLiteral("IduFuncList.isR32"), isR32}, {heatingKeys().basisKey, basis}, {heaterKey, heater}};
        };
        // The heater moves the lower end of the minimum list from 20 to 15. The upper end of the
        // maximum list depends on refrigerant and basis: R32 gives 65 for outlet and 55 for inlet,
        // R410 gives 57 and 50.
        row(heating, "R32, outlet") << heatFlags("SET", "EXIT", "CLR") << celsius << "20°C..34°C (15)"
                                    << "35°C..65°C (31)";
        row(heating, "R32, outlet in lower case, heater") << heatFlags("SET", "exit", "set") << celsius
                                                          << "15°C..34°C (20)" << "35°C..65°C (31)";
        row(heating, "R32, inlet") << heatFlags("SET", "ENTRANCE", "CLR") << celsius << "20°C..34°C (15)"
                                   << "35°C..55°C (21)";
        // A missing basis gives the inlet maximum of 55, and a missing heater flag counts as no
        // heater.
        row(heating, "R32, basis missing, heater missing") << heatFlags("SET", QVariant(), QVariant()) << celsius
                                                           << "20°C..34°C (15)" << "35°C..55°C (21)";
        row(heating, "R410, outlet, heater") << heatFlags("CLR", "EXIT", "SET") << celsius << "15°C..34°C (20)"
                                             << "35°C..57°C (23)";
        row(heating, "R410, inlet") << heatFlags("CLR", "ENTRANCE", "CLR") << celsius << "20°C..34°C (15)"
                                    << "35°C..50°C (16)";
        // 20 to 34 °C is 15 degrees but 14 items, and 35 to 65 °C is 31 degrees but 28 items,
        // because some neighbouring degrees share one Fahrenheit item. 94°F closes one list and
        // opens the other, since it stands for both 34 and 35 °C.
        row(heating, "R32, outlet, Fahrenheit") << heatFlags("SET", "EXIT", "CLR") << fahrenheit << "68°F..94°F (14)"
                                                << "94°F..148°F (28)";
        row(heating, "R410, inlet, heater, Fahrenheit") << heatFlags("CLR", "ENTRANCE", "SET") << fahrenheit
                                                        << "58°F..94°F (19)" << "94°F..122°F (15)";
    }

    void waterLimitLists()
    {
        QFETCH(QVariantMap, changes);
        QFETCH(QString, unit);
        // Loaded collapsed, which shows that the lists are filled even when the section is not
        // open.
        load(rowSection(), defaultDocument(QStringLiteral("R32"), changes), false, unit);
        QCOMPARE(listOf(rowSection(), waterMin), fetch<QString>("minimumList"));
        QCOMPARE(listOf(rowSection(), waterMax), fetch<QString>("maximumList"));
    }

    void storedLimitsAreClamped_data()
    {
        addSectionColumn();
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QVariant>("low");
        QTest::addColumn<QVariant>("high");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QString>("shownLow");
        QTest::addColumn<QString>("shownHigh");
        QTest::addColumn<int>("storedLow");
        QTest::addColumn<int>("storedHigh");
        // Each limit is moved to the nearest end of its own list. Against the lists 16 to 20 and
        // 22 to 27, the stored 5 becomes 16 and 30 becomes 27.
        row(cooling, "outside, expanded") << "R32" << QVariant(5) << QVariant(30) << true << "16°C" << "27°C" << 16 << 27;
        // The boxes show the same corrected values as in the row above, but the document keeps 5
        // and 30.
        row(cooling, "outside, collapsed") << "R32" << QVariant(5) << QVariant(30) << false << "16°C" << "27°C" << 5 << 30;
        row(cooling, "inside, expanded") << "R32" << QVariant(18) << QVariant(24) << true << "18°C" << "24°C" << 18 << 24;
        // A missing limit takes the first item of its list, here 16 and 22, and is written as such
        // because the section is expanded.
        row(cooling, "missing, expanded") << "R32" << QVariant() << QVariant() << true << "16°C" << "22°C" << 16 << 22;
        // Both limits may have to move in the same direction: 40 drops to 34, the end of the
        // minimum list, and 70 to 65. In the next row 20 is a valid minimum but lies below the
        // maximum list, so it rises to 35.
        row(heating, "above both lists") << "R32" << QVariant(40) << QVariant(70) << true << "34°C" << "65°C" << 34 << 65;
        row(heating, "below both lists") << "R32" << QVariant(10) << QVariant(20) << true << "20°C" << "35°C" << 20 << 35;
        row(heating, "below both lists, collapsed") << "R32" << QVariant(10) << QVariant(20) << false << "20°C"
                                                    << "35°C" << 10 << 20;
        row(heating, "missing") << "R32" << QVariant() << QVariant() << true << "20°C" << "35°C" << 20 << 35;
        // The R410 default stores a minimum of 15, which needs the heater. Without it the list
        // starts at 20, so an expanded load changes even this default.
        row(heating, "R410 default without heater") << "R410" << QVariant(15) << QVariant(57) << true << "20°C"
                                                    << "57°C" << 20 << 57;
        row(heating, "R410 default, collapsed") << "R410" << QVariant(15) << QVariant(57) << false << "20°C" << "57°C"
                                                << 15 << 57;
    }

    void storedLimitsAreClamped()
    {
        const Mode& keys = rowMode();
        // An empty QVariant from the row goes in as it is, which is how the "missing" rows take
        // out a limit.
        const QVariantMap changes = everyGroup(keys, {{keys.lowKey, fetch<QVariant>("low")}, {keys.highKey, fetch<QVariant>("high")}});
        load(rowSection(), defaultDocument(fetch<QString>("refrigerant"), changes), fetch<bool>("expanded"));
        QCOMPARE(shown(rowSection(), waterMin), fetch<QString>("shownLow"));
        QCOMPARE(shown(rowSection(), waterMax), fetch<QString>("shownHigh"));
        // The shown and the stored value are checked separately because they differ after a
        // collapsed load.
        QCOMPARE(number(keys.lowKey), fetch<int>("storedLow"));
        QCOMPARE(number(keys.highKey), fetch<int>("storedHigh"));
    }

    void constantWaterInterlock_data()
    {
        addSectionColumn();
        QTest::addColumn<QString>("mainZone");
        QTest::addColumn<int>("constant");
        QTest::addColumn<int>("mainZoneTemp");
        QTest::addColumn<QString>("limitBox");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("expectedConstant");
        QTest::addColumn<int>("expectedMainZone");
        QTest::addColumn<QString>("constantList");
        QTest::addColumn<QString>("mainZoneList");
        // One value outside the new limit is enough to move both. A lower limit of 18 leaves 23 in
        // range but not 17, and both temperatures become 18. With two circuits in cooling the
        // constant list ends at the main-zone value, so it shrinks to 18..18, while the main-zone
        // list runs from the constant value to 25.
        row(cooling, "two circuits, lower limit above both") << "SET" << 17 << 23 << waterMin << "18°C" << 18 << 18
                                                             << "18°C..18°C (1)" << "18°C..25°C (8)";
        // The same from above: 23 exceeds the new limit 21, so both become 21, even though 17
        // would have fitted.
        row(cooling, "two circuits, upper limit below both") << "SET" << 17 << 23 << waterMax << "21°C" << 21 << 21
                                                             << "16°C..21°C (6)" << "21°C..21°C (1)";
        row(cooling, "two circuits, inside") << "SET" << 17 << 23 << waterMin << "17°C" << 17 << 23 << "17°C..23°C (7)"
                                             << "17°C..25°C (9)";
        // The two values are in the wrong order for cooling, but both are within the limits, so
        // they are kept. The lists are still built from the partner: the constant list ends at 17
        // and the main-zone list starts at 23, so neither holds its own stored value.
        row(cooling, "two circuits, warmer second circuit kept") << "SET" << 23 << 17 << waterMin << "17°C" << 23 << 17
                                                                 << "17°C..17°C (1)" << "23°C..25°C (3)";
        // With one circuit both lists span the full limits, here 18 to 25, and the partner value
        // does not narrow them.
        row(cooling, "one circuit, lower limit above") << "CLR" << 17 << 23 << waterMin << "18°C" << 18 << 18
                                                       << "18°C..25°C (8)" << "18°C..25°C (8)";
        // Both values are above the new lower limit, so nothing is rewritten; the limits alone
        // change the lists.
        row(cooling, "one circuit, lower limit below") << "CLR" << 20 << 23 << waterMin << "18°C" << 20 << 23
                                                       << "18°C..25°C (8)" << "18°C..25°C (8)";
        row(cooling, "one circuit, upper limit below") << "CLR" << 23 << 17 << waterMax << "21°C" << 21 << 21
                                                       << "16°C..21°C (6)" << "16°C..21°C (6)";
        // Heating has the opposite order: the constant value bounds the main zone from above.
        // Lowering the limit to 50 pushes both to 50, so the constant list shrinks to 50..50 and
        // the main-zone list runs from 25 to 50.
        row(heating, "two circuits, upper limit below both") << "SET" << 55 << 28 << waterMax << "50°C" << 50 << 50
                                                             << "50°C..50°C (1)" << "25°C..50°C (26)";
        row(heating, "two circuits, lower limit above both") << "SET" << 55 << 28 << waterMin << "30°C" << 30 << 30
                                                             << "30°C..55°C (26)" << "30°C..30°C (1)";
        // With 55 and 28 kept, the constant list starts at the main-zone value 28 and the
        // main-zone list ends at the constant value 55; only the latter's start follows the new
        // limit 27.
        row(heating, "two circuits, inside") << "SET" << 55 << 28 << waterMin << "27°C" << 55 << 28 << "28°C..55°C (28)"
                                             << "27°C..55°C (29)";
        // The heating counterpart of the reversed order: 28 and 55 stay stored while the lists
        // become 55..55 and 27..28.
        row(heating, "two circuits, warmer main zone kept") << "SET" << 28 << 55 << waterMin << "27°C" << 28 << 55
                                                            << "55°C..55°C (1)" << "27°C..28°C (2)";
        row(heating, "one circuit, upper limit below") << "CLR" << 55 << 28 << waterMax << "50°C" << 50 << 50
                                                       << "25°C..50°C (26)" << "25°C..50°C (26)";
        row(heating, "one circuit, upper limit above") << "CLR" << 45 << 28 << waterMax << "50°C" << 45 << 28
                                                       << "25°C..50°C (26)" << "25°C..50°C (26)";
        row(heating, "one circuit, lower limit above") << "CLR" << 28 << 55 << waterMin << "30°C" << 30 << 30
                                                       << "30°C..55°C (26)" << "30°C..55°C (26)";
    }

    void constantWaterInterlock()
    {
        QFETCH(QString, limitBox);
        QFETCH(QString, limit);
        const Mode& keys = rowMode();
        // The row's values are put on top of the limits, so the limit chosen below is the only
        // thing that changes after loading.
        QVariantMap changes = interlockLimits(keys);
        changes.insert(mainZoneFlagKey, fetch<QString>("mainZone"));
        changes.insert(keys.constantKey, fetch<int>("constant"));
        changes.insert(keys.mainZoneKey, fetch<int>("mainZoneTemp"));
        load(rowSection(), defaultDocument(QStringLiteral("R32"), everyGroup(keys, changes)), true);
        // The choice is made after loading because the adjustment of both temperatures is tested
        // as the result of a new limit.
        choose(rowSection(), limitBox, limit);
        QCOMPARE(number(keys.constantKey), fetch<int>("expectedConstant"));
        QCOMPARE(number(keys.mainZoneKey), fetch<int>("expectedMainZone"));
        QCOMPARE(listOf(rowSection(), QStringLiteral("comboControlWaterTemp")), fetch<QString>("constantList"));
        QCOMPARE(listOf(rowSection(), QStringLiteral("comboControlMainZoneTemp")), fetch<QString>("mainZoneList"));
    }

    void refreshSignal_data()
    {
        addSectionColumn();
        QTest::addColumn<QString>("widgetName");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("emitted");
        // Expected 1 for the reference water, the indoor and water limits and the fan coil choice,
        // 0 for settings that stay inside the section. A row's item must exist in the list the
        // loaded document gives, and radio rows carry no item.
        row(cooling, "reference water") << "comboReferenceWater" << "Inlet" << 1;
        row(cooling, "indoor minimum") << "comboTemperatureIndoorMin" << "18°C" << 1;
        row(cooling, "indoor maximum") << "comboTemperatureIndoorMax" << "25°C" << 1;
        row(cooling, "water minimum") << "comboTemperatureWaterMin" << "17°C" << 1;
        row(cooling, "water maximum") << "comboTemperatureWaterMax" << "23°C" << 1;
        // This row and the next start from the same document, in which one of the two radios is
        // already chosen, so a click on the current choice is expected to emit too.
        row(cooling, "fan coil used") << "radioFanCoilUse" << "" << 1;
        row(cooling, "fan coil not used") << "radioFanCoilNotuse" << "" << 1;
        row(cooling, "cut-off water") << "comboForcerWater" << "20°C" << 0;
        row(cooling, "constant water") << "comboControlWaterTemp" << "20°C" << 0;
        row(cooling, "thermo air") << "comboTNIndoorAirTemp" << "STEP2" << 0;
        row(cooling, "thermo water") << "comboTNIndoorWaterTemp" << "STEP2" << 0;
        row(cooling, "pump on time") << "comboWaterPumpOnTimer" << "5min" << 0;
        row(cooling, "pump off time") << "comboWaterPumpOffTimer" << "5min" << 0;
        row(cooling, "control type") << "radioControlTypeAuto" << "" << 0;
        row(cooling, "pump option") << "radioWaterPumpNotuse" << "" << 0;
        row(heating, "reference water") << "comboReferenceWater" << "Inlet" << 1;
        row(heating, "indoor minimum") << "comboTemperatureIndoorMin" << "18°C" << 1;
        row(heating, "indoor maximum") << "comboTemperatureIndoorMax" << "25°C" << 1;
        row(heating, "water minimum") << "comboTemperatureWaterMin" << "25°C" << 1;
        row(heating, "water maximum") << "comboTemperatureWaterMax" << "50°C" << 1;
        row(heating, "constant water") << "comboControlWaterTemp" << "40°C" << 0;
        row(heating, "thermo air") << "comboTNIndoorAirTemp" << "STEP2" << 0;
        row(heating, "thermo water") << "comboTNIndoorWaterTemp" << "STEP2" << 0;
        row(heating, "pump on time") << "comboWaterPumpOnTimer" << "5min" << 0;
        row(heating, "pump off time") << "comboWaterPumpOffTimer" << "5min" << 0;
        row(heating, "control type") << "radioControlTypeAuto" << "" << 0;
        row(heating, "pump option") << "radioWaterPumpUse" << "" << 0;
    }

    void refreshSignal()
    {
        QFETCH(QString, widgetName);
        QFETCH(QString, item);
        load(rowSection(), defaultDocument(QStringLiteral("R32"), everyGroup(rowMode())), true);
        // Created after load(), because showing the page emits the signal as well and would be
        // counted. The SIGNAL() form looks the signal up by name at run time, which is needed as
        // rowSection() returns a plain QWidget.
        QSignalSpy spy(rowSection(), SIGNAL(refreshInstallationPageSignal()));
        clickOrChoose(rowSection(), widgetName, item);
        QCOMPARE(spy.count(), fetch<int>("emitted"));
    }

    void userBasisChoiceResetsSeasonalRanges_data()
    {
        addSectionColumn();
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("limitBox");
        QTest::addColumn<QString>("limitKey");
        QTest::addColumn<int>("storedBefore");
        QTest::addColumn<QString>("inletList");
        QTest::addColumn<QString>("inletLimit");
        QTest::addColumn<int>("storedAfter");
        QTest::addColumn<QVariantMap>("inletRanges");
        QTest::addColumn<QVariantMap>("outletRanges");
        // The full set of ranges after the choice, compared as a whole map. With inlet the cooling
        // minimum becomes 20 and meets the maximum of 20, while heating goes to 28 and 35.
        const QVariantMap coolingInletRanges = seasonalRangesOf(
            {{"coolWaterTemp.min", 20}, {"coolWaterTemp.max", 20}, {"coolWaterTempMainZone.min", 20},
             {"coolWaterTempMainZone.max", 20}, {"heatWaterTemp.min", 28}, {"heatWaterTemp.max", 35},
             {"heatWaterTempMainZone.min", 28}, {"heatWaterTempMainZone.max", 35}});
        // The cooling minimum is 16 whatever the cooling basis is.
        const QVariantMap heatingDefaults = seasonalRangesOf(
            {{"coolWaterTemp.min", 16}, {"coolWaterTemp.max", 20}, {"coolWaterTempMainZone.min", 16},
             {"coolWaterTempMainZone.max", 20}, {"heatWaterTemp.min", 28}, {"heatWaterTemp.max", 35},
             {"heatWaterTempMainZone.min", 28}, {"heatWaterTempMainZone.max", 35}});
        // A partial set: after the return to outlet only the two cooling minimums are checked,
        // both back at 16.
        const QVariantMap outletCoolingMinimums = seasonalRangesOf({{"coolWaterTemp.min", 16}, {"coolWaterTempMainZone.min", 16}});
        row(cooling, "inlet lifts the cooling minimum") << QVariantMap() << waterMin << coolingKeys().lowKey << 18
                                                        << "20°C..20°C (1)" << "20°C" << 20 << coolingInletRanges
                                                        << outletCoolingMinimums;
        // The cooling basis is set to inlet here, yet a choice in the heating section gives
        // cooling minimums of 16. The heating maximum falls from 65 to 55 because the inlet list
        // ends there.
        row(heating, "inlet lowers the heating maximum")
            << QVariantMap{{coolingKeys().basisKey, "ENTRANCE"}} << waterMax << heatingKeys().highKey << 65
            << "35°C..55°C (21)" << "55°C" << 55 << heatingDefaults << outletCoolingMinimums;
    }

    void userBasisChoiceResetsSeasonalRanges()
    {
        QFETCH(QString, limitBox);
        QFETCH(QString, limitKey);
        const Mode& keys = rowMode();
        // Starts from custom seasonal ranges, so that a reset to the expected ones is a visible
        // change.
        load(rowSection(), defaultDocument(QStringLiteral("R32"), everyGroup(keys, customSeasonalRanges(keys, fetch<QVariantMap>("changes")))), true);
        QCOMPARE(number(limitKey), fetch<int>("storedBefore"));
        // The choice has to go through the box: the same basis arriving from the document leaves
        // the ranges alone, as loadDoesNotResetSeasonalRanges() shows.
        choose(rowSection(), QStringLiteral("comboReferenceWater"), QStringLiteral("Inlet"));
        QCOMPARE(word(keys.basisKey), QStringLiteral("ENTRANCE"));
        QCOMPARE(listOf(rowSection(), limitBox), fetch<QString>("inletList"));
        QCOMPARE(shown(rowSection(), limitBox), fetch<QString>("inletLimit"));
        QCOMPARE(number(limitKey), fetch<int>("storedAfter"));
        QCOMPARE(seasonalRanges(), fetch<QVariantMap>("inletRanges"));

        choose(rowSection(), QStringLiteral("comboReferenceWater"), QStringLiteral("Outlet"));
        QCOMPARE(word(keys.basisKey), QStringLiteral("EXIT"));
        const QVariantMap outletRanges = fetch<QVariantMap>("outletRanges");
        // Walks over the keys the row lists, so ranges it leaves out are not checked after the
        // return to outlet.
        for (auto range = outletRanges.cbegin(); range != outletRanges.cend(); ++range)
            QCOMPARE(number(range.key()), range.value().toInt());
    }

    void loadDoesNotResetSeasonalRanges_data()
    {
        addSectionColumn();
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QString>("limitKey");
        QTest::addColumn<int>("storedLimit");
        // Only the limit differs between expanded and collapsed. The inlet list for cooling is
        // 20..20, so an expanded load lifts 18 to 20; a collapsed one leaves 18. For heating the
        // pair is 55 and 65.
        row(cooling, "expanded") << true << coolingKeys().lowKey << 20;
        row(cooling, "collapsed") << false << coolingKeys().lowKey << 18;
        row(heating, "expanded") << true << heatingKeys().highKey << 55;
        row(heating, "collapsed") << false << heatingKeys().highKey << 65;
    }

    void loadDoesNotResetSeasonalRanges()
    {
        QFETCH(bool, expanded);
        const Mode& keys = rowMode();
        load(rowSection(), defaultDocument(QStringLiteral("R32"), everyGroup(keys, customSeasonalRanges(keys))), expanded);
        const QVariantMap before = seasonalRanges();
        // Written straight to the document, not through the box, so the new basis arrives by
        // loading. The snapshot above is taken first, while the ranges are still the custom ones.
        TestSupport::setValue(keys.basisKey, QStringLiteral("ENTRANCE"));
        QSignalSpy spy(rowSection(), SIGNAL(refreshInstallationPageSignal()));
        showInstallationAgain();
        // Index 1 is the inlet item, which proves that the new basis was read before the ranges
        // are compared.
        QCOMPARE(child<QComboBox>(rowSection(), QStringLiteral("comboReferenceWater"))->currentIndex(), 1);
        // Loading emits the refresh signal once, so the signal by itself does not mean that the
        // user changed something.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(word(keys.basisKey), QStringLiteral("ENTRANCE"));
        QCOMPARE(number(fetch<QString>("limitKey")), fetch<int>("storedLimit"));
        QCOMPARE(seasonalRanges(), before);
    }

    void collapsedLoadWritesNothing_data()
    {
        addSectionColumn();
        QTest::addColumn<QVariantMap>("changes");
        const QString installation = QStringLiteral("SettingInfo.installation.");
        // The values cover different kinds of correction: limits beyond their lists, an inlet
        // basis that moves the lists, an unknown thermo step and a pump time of 0. In an expanded
        // section the limits and the step would be replaced in the document.
        row(cooling, "stored values outside the lists")
            << QVariantMap{{coolingKeys().lowKey, 5},
                           {coolingKeys().highKey, 30},
                           {coolingKeys().basisKey, "ENTRANCE"},
                           {installation + QStringLiteral("coolAirThermoOnOff"), "STEP9"},
                           {installation + QStringLiteral("pumpOperOptionInCool.timeOn"), 0}};
        row(heating, "stored values outside the lists")
            << QVariantMap{{heatingKeys().lowKey, 10},
                           {heatingKeys().highKey, 70},
                           {heatingKeys().basisKey, "ENTRANCE"},
                           {installation + QStringLiteral("typeOfHeat_Air_thermo"), "STEP9"},
                           {installation + QStringLiteral("pumpOperOptionInHeat.time"), 0}};
    }

    void collapsedLoadWritesNothing()
    {
        const QJsonDocument document = defaultDocument(QStringLiteral("R32"), everyGroup(rowMode(), fetch<QVariantMap>("changes")));
        load(rowSection(), defaultDocument(QStringLiteral("R32")), false);
        // Puts the thermo box on its third item first, so that loading the unknown step has to
        // move the box. A box that already stood on the fallback item would not change, and a
        // write caused by the change would go unnoticed.
        child<QComboBox>(rowSection(), QStringLiteral("comboTNIndoorAirTemp"))->setCurrentIndex(2);
        load(rowSection(), document, false);
        // Compares the whole document, so a write to a key outside this section would fail the
        // test too.
        QCOMPARE(g_mainDialog->jsonDocument(), document);
        QVERIFY(sectionValid(rowMode()));
    }

    void groupVisibility_data()
    {
        addSectionColumn();
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("visible");
        const QString reference = QStringLiteral("groupBoxControlBasisTemp");
        const QVariantMap airAndWater{{sensorKey, "AIR"}, {airAndWaterKey, "SET"}};
        // Copies the air-and-water settings and adds the two-circuit flag. The cooling rows use
        // "set" and the heating rows below "SET", so between them the tests cover both spellings.
        QVariantMap twoCircuits = airAndWater;
        twoCircuits.insert(mainZoneFlagKey, "set");
        // The reference group needs R32 together with the capability and a control that includes
        // water: the following rows take away one condition at a time, and air only hides it as
        // well.
        row(cooling, "reference: R32, water control") << QVariantMap() << reference << true;
        row(cooling, "reference: R410") << QVariantMap{{"IduFuncList.isR32", "CLR"}} << reference << false;
        row(cooling, "reference: water control without capability")
            << QVariantMap{{"IduFuncList.is_coolwatercontrolbasis", "CLR"}} << reference << false;
        row(cooling, "reference: air and water") << airAndWater << reference << true;
        row(cooling, "reference: air only") << QVariantMap{{sensorKey, "AIR"}, {airAndWaterKey, "CLR"}} << reference << false;
        // The default document turns cooling off, which hides the limits and the cut-off group. A
        // missing flag counts as cooling present, as the third row after this one shows.
        row(cooling, "limits: heating only") << QVariantMap() << "groupBoxTempRange" << false;
        row(cooling, "cut-off: heating only") << QVariantMap() << "groupBoxForcedStop" << false;
        row(cooling, "limits: cooling") << QVariantMap{{"IduFuncList.is_cool", "SET"}} << "groupBoxTempRange" << true;
        row(cooling, "limits: flag missing") << QVariantMap{{"IduFuncList.is_cool", QVariant()}} << "groupBoxForcedStop"
                                             << true;
        // Temperature control shows for air and water but not for water control alone; the
        // main-zone group further needs two circuits.
        row(cooling, "control: water control") << QVariantMap() << "groupBoxTemperatureControl" << false;
        row(cooling, "control: air and water") << airAndWater << "groupBoxTemperatureControl" << true;
        row(cooling, "main zone: one circuit") << airAndWater << "groupBoxCrtMainZone" << false;
        row(cooling, "main zone: two circuits") << twoCircuits << "groupBoxCrtMainZone" << true;
        row(cooling, "thermo: capability") << QVariantMap() << "groupBoxTHOnOff" << true;
        row(cooling, "thermo: no capability") << QVariantMap{{"IduFuncList.is_coolThermoOnOff", "CLR"}}
                                              << "groupBoxTHOnOff" << false;
        row(cooling, "pump: capability") << QVariantMap() << "groupBoxWaterPump" << true;
        row(cooling, "pump: no on-time capability")
            << QVariantMap{{"IduFuncList.is_PumpOperationSettingInCoolOn", "CLR"}} << "groupBoxWaterPump" << false;

        // Keeps air and water but removes the capability, to show that the sensor setting alone
        // does not bring up the control group.
        QVariantMap noAirControl = airAndWater;
        noAirControl.insert(QStringLiteral("IduFuncList.isWaterCtrBasisAir"), "CLR");
        QVariantMap twoCircuitsUpperCase = airAndWater;
        twoCircuitsUpperCase.insert(mainZoneFlagKey, "SET");
        row(heating, "reference: R32, water control") << QVariantMap() << reference << true;
        row(heating, "reference: R410") << QVariantMap{{"IduFuncList.isR32", "CLR"}} << reference << false;
        row(heating, "reference: water control without capability")
            << QVariantMap{{"IduFuncList.is_heatwatercontrolbasis", "CLR"}} << reference << false;
        row(heating, "reference: air and water") << airAndWater << reference << true;
        row(heating, "control: water control") << QVariantMap() << "groupBoxTemperatureControl" << false;
        row(heating, "control: no capability") << noAirControl << "groupBoxTemperatureControl" << false;
        row(heating, "control: air and water") << airAndWater << "groupBoxTemperatureControl" << true;
        row(heating, "main zone: two circuits") << twoCircuitsUpperCase << "groupBoxCrtMainZone" << true;
        row(heating, "main zone: one circuit") << airAndWater << "groupBoxCrtMainZone" << false;
        row(heating, "thermo: capability") << QVariantMap() << "groupBoxTHWater" << true;
        row(heating, "thermo: no capability") << QVariantMap{{"IduFuncList.isHeatThermoOnOff", "CLR"}} << "groupBoxTHOnOff"
                                              << false;
        row(heating, "pump: capability") << QVariantMap() << "groupBoxWaterPump" << true;
        row(heating, "pump: no capability") << QVariantMap{{"IduFuncList.is_PumpOperationSettingInHeat", "CLR"}}
                                            << "groupBoxWaterPump" << false;
    }

    void groupVisibility()
    {
        QFETCH(QString, group);
        load(rowSection(), defaultDocument(QStringLiteral("R32"), fetch<QVariantMap>("changes")), true);
        // isVisible() is true only when the parents are visible too, so the section has to be
        // loaded expanded for the true rows to hold.
        QCOMPARE(child<QGroupBox>(rowSection(), group)->isVisible(), fetch<bool>("visible"));
    }

    void mainZoneCaptionAndMirror_data()
    {
        addSectionColumn();
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<int>("constant");
        QTest::addColumn<int>("mainZoneTemp");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("storedMainZone");
        // The chosen value 20 goes to the constant key, while the main zone keeps its own 24.
        row(cooling, "two circuits") << QVariant("SET") << 18 << 24 << 20 << "Circuit 2 water temp." << 24;
        // One circuit copies the choice to the main zone, so 24 becomes 20. The lower-case flag
        // here and the upper-case one for heating show that the case does not matter.
        row(cooling, "one circuit") << QVariant("clr") << 18 << 24 << 20 << "Constant water temp." << 20;
        // A missing flag gets the one-circuit caption but no copying: the main zone stays at 24.
        // Copying needs the flag to say one circuit explicitly, whereas the caption changes only
        // for two circuits.
        row(cooling, "flag missing") << QVariant() << 18 << 24 << 20 << "Constant water temp." << 24;
        row(heating, "two circuits") << QVariant("SET") << 35 << 30 << 40 << "Circuit 2 water temp." << 30;
        row(heating, "one circuit") << QVariant("CLR") << 35 << 30 << 40 << "Constant water temp." << 40;
        row(heating, "flag missing") << QVariant() << 35 << 30 << 40 << "Constant water temp." << 30;
    }

    void mainZoneCaptionAndMirror()
    {
        QFETCH(int, chosen);
        const Mode& keys = rowMode();
        const QVariantMap changes = everyGroup(keys, {{mainZoneFlagKey, fetch<QVariant>("flag")},
                                                      {keys.constantKey, fetch<int>("constant")},
                                                      {keys.mainZoneKey, fetch<int>("mainZoneTemp")}});
        load(rowSection(), defaultDocument(QStringLiteral("R32"), changes), true);
        QCOMPARE(child<QLabel>(rowSection(), QStringLiteral("labelControlWaterTemp"))->text(), fetch<QString>("caption"));
        // The item text is built from the number, so this test depends on the Celsius display that
        // load() uses when no unit is given.
        choose(rowSection(), QStringLiteral("comboControlWaterTemp"), QStringLiteral("%1°C").arg(chosen));
        QCOMPARE(number(keys.constantKey), chosen);
        QCOMPARE(number(keys.mainZoneKey), fetch<int>("storedMainZone"));
    }

    void controlTypeRadios_data()
    {
        addSectionColumn();
        row(cooling, "constant, then auto, then constant");
        row(heating, "constant, then auto, then constant");
    }

    void controlTypeRadios()
    {
        const Mode& keys = rowMode();
        load(rowSection(), defaultDocument(QStringLiteral("R32"), everyGroup(keys)), true);
        auto* constantGroup = child<QGroupBox>(rowSection(), QStringLiteral("groupBoxCrtWaterTemp"));
        // Establishes that the loaded choice is constant, so the click on auto below is a real
        // change.
        QVERIFY(child<QRadioButton>(rowSection(), QStringLiteral("radioControlTypeManual"))->isChecked());
        QVERIFY(constantGroup->isEnabled());
        click(rowSection(), QStringLiteral("radioControlTypeAuto"));
        QCOMPARE(word(keys.controlTypeKey), QStringLiteral("AUTO"));
        QVERIFY(!constantGroup->isEnabled());
        // Auto disables both the constant and the main-zone group; the way back is checked on the
        // constant group.
        QVERIFY(!child<QGroupBox>(rowSection(), QStringLiteral("groupBoxCrtMainZone"))->isEnabled());
        click(rowSection(), QStringLiteral("radioControlTypeManual"));
        QCOMPARE(word(keys.controlTypeKey), QStringLiteral("MANUAL"));
        QVERIFY(constantGroup->isEnabled());
    }

    void validity_data()
    {
        addSectionColumn();
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<bool>("valid");
        // The radio whose click completes the section again; none where it stays valid.
        QTest::addColumn<QString>("completion");
        // These four cases hold for both sections, so they are made in a loop with the keys of the
        // mode in question.
        for (const QString& name : {cooling, heating}) {
            const Mode& keys = mode(name);
            row(name, "all chosen") << "" << true << true << "";
            row(name, "no control type") << keys.controlTypeKey << true << false << "radioControlTypeAuto";
            row(name, "no pump option") << keys.pumpOptionKey << true << false << "radioWaterPumpUse";
            // A collapsed section counts as valid even with a choice missing, since what it holds
            // is not in use.
            row(name, "no pump option, collapsed") << keys.pumpOptionKey << false << true << "";
        }
        // Outside the loop because the fan coil choice belongs to cooling alone.
        row(cooling, "no fan coil choice") << fanCoilKey << true << false << "radioFanCoilUse";
    }

    void validity()
    {
        QFETCH(QString, key);
        QFETCH(QString, completion);
        QVariantMap changes = everyGroup(rowMode());
        // "UNKNOWN" matches neither radio of a pair, which leaves the choice open. The "all
        // chosen" rows name no key and change nothing.
        if (!key.isEmpty())
            changes.insert(key, QStringLiteral("UNKNOWN"));
        // Must come before the load: a radio still checked from an earlier load would stand in for
        // the missing choice and make the section look complete.
        uncheckRadios(rowSection());
        load(rowSection(), defaultDocument(QStringLiteral("R32"), changes), fetch<bool>("expanded"));
        QCOMPARE(sectionValid(rowMode()), fetch<bool>("valid"));
        // Where the section is valid from the start there is nothing to complete; otherwise a
        // single click must be enough to make it valid.
        if (completion.isEmpty())
            return;
        click(rowSection(), completion);
        QVERIFY(sectionValid(rowMode()));
    }

    void fahrenheitChoicesStoreCelsiusInRange_data()
    {
        addSectionColumn();
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("comboName");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("stored");
        // Cooling limits 5..18 and cut-off 16..25: fan coil unit used, no control-basis capability.
        // The table maps 4 and 5 °C to 40 °F, 24 and 25 °C to 76 °F.
        const QVariantMap coolingLists{{fanCoilKey, "CLR"}, {QStringLiteral("IduFuncList.is_coolwatercontrolbasis"), "CLR"}};
        row(cooling, "minimum list 5..18 starts at 40°F") << coolingLists << waterMin << "40°F" << coolingKeys().lowKey << 5;
        // Both 24 and 25 lie in this list and share 76°F, so the range does not decide between
        // them; the lower one is stored. The indoor maximum at the end of the table behaves in the
        // same way.
        row(cooling, "cut-off list 16..25 ends at 76°F") << coolingLists << "comboForcerWater" << "76°F"
                                                         << "SettingInfo.installation.UFH_stop.watertemp" << 24;
        // A value whose item stands for one degree, as a control: 50°F is 10 °C.
        row(cooling, "plain value") << coolingLists << waterMin << "50°F" << coolingKeys().lowKey << 10;
        // The table maps 34 and 35 °C to 94 °F: both heating lists hold a 94°F item.
        row(heating, "94°F as the maximum") << QVariantMap() << waterMax << "94°F" << heatingKeys().highKey << 35;
        // The same text as in the row above gives 34 here and 35 there, because the minimum list
        // ends at 34 and the maximum list starts at 35. The stored number depends on the list, not
        // on the text alone.
        row(heating, "94°F as the minimum") << QVariantMap() << waterMin << "94°F" << heatingKeys().lowKey << 34;
        row(heating, "indoor maximum 76°F") << QVariantMap() << "comboTemperatureIndoorMax" << "76°F"
                                            << "SettingInfo.installation.settempLimit.heatAir.high_limit" << 24;
    }

    void fahrenheitChoicesStoreCelsiusInRange()
    {
        QFETCH(QString, comboName);
        QFETCH(QString, key);
        load(rowSection(), defaultDocument(QStringLiteral("R32"), everyGroup(rowMode(), fetch<QVariantMap>("changes"))), true,
             fahrenheit);
        choose(rowSection(), comboName, fetch<QString>("item"));
        QCOMPARE(number(key), fetch<int>("stored"));
    }

    void indoorLists_data()
    {
        addSectionColumn();
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("indoorMin");
        QTest::addColumn<QString>("indoorMax");
        // Only the cooling section has a cut-off list; empty where there is none to check.
        QTest::addColumn<QString>("cutOff");
        const QString coolAir16 = QStringLiteral("IduFuncList.isCoolAir16");
        // The flag moves only the start of the indoor minimum list, from 16 to 18; the maximum and
        // the cut-off list are the same in both rows.
        row(cooling, "16 allowed") << "R32" << QVariantMap{{coolAir16, "SET"}} << celsius << "16°C..22°C (7)"
                                   << "24°C..30°C (7)" << "16°C..25°C (10)";
        row(cooling, "16 not allowed") << "R32" << QVariantMap{{coolAir16, "CLR"}} << celsius << "18°C..22°C (5)"
                                       << "24°C..30°C (7)" << "16°C..25°C (10)";
        // 24 to 30 °C is seven degrees but six items, and 16 to 25 °C is ten degrees but nine,
        // since 24 and 25 share 76°F.
        row(cooling, "Fahrenheit") << "R32" << QVariantMap{{coolAir16, "SET"}} << fahrenheit << "60°F..72°F (7)"
                                   << "76°F..86°F (6)" << "60°F..76°F (9)";
        row(heating, "R32") << "R32" << QVariantMap() << celsius << "16°C..22°C (7)" << "24°C..30°C (7)" << "";
        row(heating, "R410") << "R410" << QVariantMap() << celsius << "16°C..22°C (7)" << "24°C..30°C (7)" << "";
        row(heating, "Fahrenheit") << "R32" << QVariantMap() << fahrenheit << "60°F..72°F (7)" << "76°F..86°F (6)" << "";
    }

    void indoorLists()
    {
        QFETCH(QString, cutOff);
        load(rowSection(), defaultDocument(fetch<QString>("refrigerant"), fetch<QVariantMap>("changes")), false,
             fetch<QString>("unit"));
        QCOMPARE(listOf(rowSection(), QStringLiteral("comboTemperatureIndoorMin")), fetch<QString>("indoorMin"));
        QCOMPARE(listOf(rowSection(), QStringLiteral("comboTemperatureIndoorMax")), fetch<QString>("indoorMax"));
        // The heating rows leave this column empty and skip the check, because the lookup of the
        // box would have nothing to find there.
        if (!cutOff.isEmpty())
            QCOMPARE(listOf(rowSection(), QStringLiteral("comboForcerWater")), cutOff);
    }

    void pumpRadiosEnableTheTimers_data()
    {
        addSectionColumn();
        // Whether the default document's pump runs on timers (its radioWaterPumpUse checked).
        QTest::addColumn<bool>("timedAtLoad");
        QTest::addColumn<QString>("captionAtLoad");
        // The timer captions once a radio is clicked.
        QTest::addColumn<QString>("timedCaption");
        QTest::addColumn<QString>("continuousCaption");
        const QString formStyle = QStringLiteral("color:#555555;");
        // Style sheets are compared as exact strings, so the spaces around the colon tell a style
        // set by a click from the form's own, even where the colour is the same.
        row(cooling, "captions dimmed") << true << formStyle << "color : #555555;" << "color : rgba(55,55,55,30%)";
        row(heating, "captions kept") << false << formStyle << formStyle << formStyle;
    }

    // The radio away from the loaded choice is clicked first, then the loaded one again; a load of a
    // stored continuous pump disables the timers and leaves the captions as the last click did: each row
    // in a new window, whose captions have the form's style.
    void pumpRadiosEnableTheTimers()
    {
        QFETCH(bool, timedAtLoad);
        WindowFixture::freshWindow();
        const Mode& keys = rowMode();
        load(rowSection(), defaultDocument(QStringLiteral("R32"), everyGroup(keys)), true);
        // Looked up after freshWindow(), since widgets found earlier would belong to the window it
        // replaces.
        auto* onTimer = child<QGroupBox>(rowSection(), QStringLiteral("groupBoxOnTimer"));
        auto* offTimer = child<QGroupBox>(rowSection(), QStringLiteral("groupBoxOffTimer"));
        auto* onCaption = child<QLabel>(rowSection(), QStringLiteral("labelOpeartionOn"));
        auto* offCaption = child<QLabel>(rowSection(), QStringLiteral("labelOpeartionOff"));
        const QString loadedRadio = timedAtLoad ? QStringLiteral("radioWaterPumpUse") : QStringLiteral("radioWaterPumpNotuse");
        QVERIFY(child<QRadioButton>(rowSection(), loadedRadio)->isChecked());
        QCOMPARE(onTimer->isEnabled(), timedAtLoad);
        QCOMPARE(offTimer->isEnabled(), timedAtLoad);
        QCOMPARE(onCaption->styleSheet(), fetch<QString>("captionAtLoad"));

        // Starting with the other choice makes both clicks real changes and ends on the loaded
        // one.
        for (const bool timed : {!timedAtLoad, timedAtLoad}) {
            click(rowSection(), timed ? QStringLiteral("radioWaterPumpUse") : QStringLiteral("radioWaterPumpNotuse"));
            // The names and the stored words run opposite ways: radioWaterPumpUse writes "CLR" and
            // turns the timers on, radioWaterPumpNotuse writes "SET" and turns them off.
            QCOMPARE(word(keys.pumpOptionKey), timed ? QStringLiteral("CLR") : QStringLiteral("SET"));
            QCOMPARE(onTimer->isEnabled(), timed);
            QCOMPARE(offTimer->isEnabled(), timed);
            const QString caption = fetch<QString>(timed ? "timedCaption" : "continuousCaption");
            QCOMPARE(onCaption->styleSheet(), caption);
            QCOMPARE(offCaption->styleSheet(), caption);
        }

        const QString captionBefore = onCaption->styleSheet();
        // The stored option is changed behind the radios and loaded. For cooling the last click
        // left the caption in its timed style, and it stays so although the timers are now
        // disabled.
        TestSupport::setValue(keys.pumpOptionKey, QStringLiteral("SET"));
        showInstallationAgain();
        QVERIFY(!onTimer->isEnabled());
        QVERIFY(!offTimer->isEnabled());
        QCOMPARE(onCaption->styleSheet(), captionBefore);
    }

    void pumpTimes_data()
    {
        addSectionColumn();
        row(cooling, "default times");
        row(heating, "default times");
    }

    void pumpTimes()
    {
        loadTimedPump(rowMode());
        QCOMPARE(shown(rowSection(), QStringLiteral("comboWaterPumpOnTimer")), QStringLiteral("2min"));
        QCOMPARE(shown(rowSection(), QStringLiteral("comboWaterPumpOffTimer")), QStringLiteral("1min"));
        // The off timer writes the "time" key; the on timer belongs to "timeOn", which the next
        // test uses.
        choose(rowSection(), QStringLiteral("comboWaterPumpOffTimer"), QStringLiteral("60min"));
        QCOMPARE(number(pumpTimeKey(rowMode(), "time")), 60);
    }

    void pumpTimeOutsideTheListIsNotWritten_data()
    {
        addSectionColumn();
        QTest::addColumn<int>("minutes");
        // Missing is tested as a stored 0, which lies below the first item, 1min.
        row(cooling, "missing") << 0;
        row(cooling, "too long") << 61;
        // Subtracting one from this number would overflow an int, which makes it the extreme case
        // for a range check.
        row(cooling, "lowest number") << std::numeric_limits<int>::min();
        row(heating, "missing") << 0;
    }

    void pumpTimeOutsideTheListIsNotWritten()
    {
        QFETCH(int, minutes);
        const QString key = pumpTimeKey(rowMode(), "timeOn");
        loadTimedPump(rowMode());
        TestSupport::setValue(key, minutes);
        showInstallationAgain();
        // The section is expanded, yet the stored minutes stay as they are while the box falls
        // back to 1min. The water limits differ here: they are corrected in the document too.
        QCOMPARE(number(key), minutes);
        QCOMPARE(shown(rowSection(), QStringLiteral("comboWaterPumpOnTimer")), QStringLiteral("1min"));
    }

    void thermoSteps_data()
    {
        addSectionColumn();
        QTest::addColumn<QString>("key");
        row(cooling, "water thermo") << "SettingInfo.installation.coolWaterThermoOnOff";
        row(heating, "water thermo") << "SettingInfo.installation.typeOfHeat_Water_thermo";
    }

    // A stored step is shown, a chosen one written, and an unknown one replaced by the first step.
    void thermoSteps()
    {
        QFETCH(QString, key);
        load(rowSection(), defaultDocument(QStringLiteral("R32"), everyGroup(rowMode(), {{key, "STEP3"}})), true);
        QCOMPARE(shown(rowSection(), QStringLiteral("comboTNIndoorWaterTemp")), QStringLiteral("STEP3"));
        choose(rowSection(), QStringLiteral("comboTNIndoorWaterTemp"), QStringLiteral("STEP1"));
        QCOMPARE(word(key), QStringLiteral("STEP1"));
        // Set in the document and then loaded again, because an unknown step cannot be picked in
        // the box. The section is expanded, so the replacement STEP0 is written; in a collapsed
        // one STEP9 would stay.
        TestSupport::setValue(key, QStringLiteral("STEP9"));
        showInstallationAgain();
        QCOMPARE(word(key), QStringLiteral("STEP0"));
    }

    void damagedLimitsKeepTheConstantListsSmall_data()
    {
        addSectionColumn();
        row(cooling, "lowest and highest numbers");
        row(heating, "lowest and highest numbers");
    }

    void damagedLimitsKeepTheConstantListsSmall()
    {
        const Mode& keys = rowMode();
        // A high limit at the top of the int range would ask for a list of billions of items if it
        // were used unchecked.
        const QVariantMap changes = everyGroup(keys, {{keys.lowKey, 0}, {keys.highKey, std::numeric_limits<int>::max()}});
        load(rowSection(), defaultDocument(QStringLiteral("R32"), changes), false);
        // The constant list follows the stored limits, not the corrected ones in the limit boxes,
        // but stops at 120: 0 to 120 makes 121 items.
        QCOMPARE(listOf(rowSection(), QStringLiteral("comboControlWaterTemp")), QStringLiteral("0°C..120°C (121)"));
        // Loaded collapsed, so the cap applies to the list alone and the stored limit stays as it
        // was.
        QCOMPARE(number(keys.highKey), std::numeric_limits<int>::max());
    }
};

KESTREL_TEST_MAIN(CoolingHeatingTest)
#include "tst_coolingheating.moc"
