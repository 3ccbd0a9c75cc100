/*
 * Drives the auto mode section through the shared main dialog and checks it against the JSON
 * document: which groups a load shows, what the boxes, labels and radio buttons display, and what
 * is written back. A test edits document members by key path, has the section read them through
 * refresh(), showExpanded() or changeLanguage(), then looks up child widgets by object name. Slots
 * ending in _data supply the rows for the slot of the same name. The tests work on one global
 * dialog and its document, so they rely on init() running ahead of each row. Whether the section
 * is expanded matters, because clicks reach the document only then.
 */
#include "AutoModeFixture.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QRadioButton>
#include <QSet>

using namespace AutoModeFixture;

namespace {

const QString seasonalFlag = QStringLiteral("IduFuncList.isSeasonalAuto");
const QString sensorKey = QStringLiteral("SettingInfo.installation.sensorDefine.settemp_select");
const QString airAndWaterKey = QStringLiteral("SettingInfo.installation.sensorDefine.airAndWaterUse");
const QString mainZoneKey = QStringLiteral("SettingInfo.installation.circuitMainZone.enableMainZone");
const QString modeKey = QStringLiteral("SettingInfo.installation.seasonalAutoOption.seasonalAutoOpMode");
// Used as a prefix, so it keeps its trailing dot: a name such as "heatOutTemp.min" is appended to
// it directly.
const QString seasonal = QStringLiteral("SettingInfo.installation.seasonalAutoOption.");

// Every group that a visibility rule shows or hides.
const QStringList ruledGroups{
    QStringLiteral("groupBoxOutdoorMode"),          QStringLiteral("groupBoxSeasonalAutoMode"),
    QStringLiteral("groupBoxMainZoneIndoor"),       QStringLiteral("groupBoxSeasonalIndoor"),
    QStringLiteral("groupBoxMainZoneWater"),        QStringLiteral("groupBoxSeasonalWater"),
    QStringLiteral("groupBoxHeatOutTemp"),          QStringLiteral("groupBoxCoolOutTemp"),
    QStringLiteral("groupBoxHeatAirTemp"),          QStringLiteral("groupBoxCoolAirTemp"),
    QStringLiteral("groupBoxHeatWaterTempMainZone"), QStringLiteral("groupBoxCoolWaterTempMainZone"),
    QStringLiteral("groupBoxHeatWaterTemp"),        QStringLiteral("groupBoxCoolWaterTemp"),
};

// Compares against ruledGroups only, so a group that gains a visibility rule has to be added to
// that list before these tests can notice it.
QSet<QString> shownGroups()
{
    QSet<QString> shown;
    for (const QString& name : ruledGroups) {
        // isHidden() reads the widget's own flag, while isVisible() would also need every ancestor
        // on screen. A group inside a collapsed section therefore still counts as shown, and the
        // rules can be checked without expanding anything.
        if (!child<QWidget>(name)->isHidden())
            shown.insert(name);
    }
    return shown;
}

// A string member, or its removal for an empty text.
void setText(const QString& keyPath, const QString& text)
{
    // The test is for null, not for empty: QString() removes the member, while a non-null empty
    // string would be stored as a string. Data rows pass QString() to stand for a missing setting.
    TestSupport::setValue(keyPath, text.isNull() ? QJsonValue() : QJsonValue(text));
}

// Edits the document only, so callers follow it with a refresh or an expansion to make the section
// read the new words. Each argument goes through setText(), so a null one removes its member.
void setSettings(const QString& seasonalView, const QString& sensor, const QString& airAndWater, const QString& mainZone)
{
    setText(seasonalFlag, seasonalView);
    setText(sensorKey, sensor);
    setText(airAndWaterKey, airAndWater);
    setText(mainZoneKey, mainZone);
}

QString labelText(const QString& name)
{
    return child<QLabel>(name)->text();
}

QRadioButton* radio(const QString& name)
{
    return child<QRadioButton>(name);
}

} // namespace

class AutoModeTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and for a data-driven one before each row, so
    // no row may count on widget state that an earlier row set up.
    void init()
    {
        WindowFixture::init();
        TestSupport::showSettingTab(3);
    }

    // Uses a section of its own, apart from the one in the window, to look at the state right
    // after construction. The click would change the shared document if the button handler wrote
    // without regard to the collapsed state, so the document is compared before and after.
    void startsCollapsed()
    {
        InstallationaAuto fresh;
        QVERIFY(fresh.findChild<QWidget*>(QStringLiteral("frame"))->isHidden());
        QCOMPARE(fresh.objectName(), QStringLiteral("InstallationaAuto"));
        const QJsonDocument before = g_mainDialog->jsonDocument();
        fresh.findChild<QRadioButton*>(QStringLiteral("radioBoth"))->click();
        QCOMPARE(g_mainDialog->jsonDocument(), before);
    }

    void newConfigurationShowsOutdoorView()
    {
        for (const QString& refrigerant : {QStringLiteral("R410"), QStringLiteral("R32")}) {
            loadDefault(refrigerant);
            showExpanded();
            // isVisible() also requires every ancestor to be shown, which is why the section is
            // expanded first. Heating only must be the checked mode even though the seasonal group
            // is not on screen.
            QVERIFY(child<QWidget>(QStringLiteral("groupBoxOutdoorMode"))->isVisible());
            QVERIFY(!child<QWidget>(QStringLiteral("groupBoxSeasonalAutoMode"))->isVisible());
            QVERIFY(radio(QStringLiteral("radioHeatingOnly"))->isChecked());
        }
    }

    // The seasonal flag picks one of the two mode groups, the sensor word picks the indoor or the
    // water groups, air-and-water adds the water groups to AIR, and the second circuit adds the
    // circuit 1 groups. Both outdoor range groups are expected in each row, whichever view is
    // chosen.
    void visibility_data()
    {
        QTest::addColumn<QString>("seasonalView");
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<QString>("airAndWater");
        QTest::addColumn<QString>("mainZone");
        QTest::addColumn<QStringList>("shown");
        const QStringList outdoor{"groupBoxHeatOutTemp", "groupBoxCoolOutTemp"};
        const QStringList airRanges{"groupBoxHeatAirTemp", "groupBoxCoolAirTemp"};
        const QStringList waterRanges{"groupBoxHeatWaterTemp", "groupBoxCoolWaterTemp"};
        const QStringList mainZoneWaterRanges{"groupBoxHeatWaterTempMainZone", "groupBoxCoolWaterTempMainZone"};
        const QStringList seasonalView = QStringList{"groupBoxSeasonalAutoMode"} + outdoor;

        QTest::newRow("water, one circuit") << "SET" << "WATER" << "CLR" << "CLR"
                                            << seasonalView + waterRanges + QStringList{"groupBoxSeasonalWater"};
        QTest::newRow("water, two circuits")
            << "SET" << "WATER" << "CLR" << "SET"
            << seasonalView + waterRanges + mainZoneWaterRanges
                   + QStringList{"groupBoxMainZoneWater", "groupBoxSeasonalWater"};
        QTest::newRow("air, one circuit") << "SET" << "AIR" << "CLR" << "CLR"
                                          << seasonalView + airRanges + QStringList{"groupBoxSeasonalIndoor"};
        // For air, the second circuit adds groupBoxMainZoneIndoor and no further range group. For
        // water it adds groupBoxMainZoneWater and also the two main zone range groups.
        QTest::newRow("air, two circuits")
            << "SET" << "AIR" << "CLR" << "SET"
            << seasonalView + airRanges + QStringList{"groupBoxMainZoneIndoor", "groupBoxSeasonalIndoor"};
        QTest::newRow("air and water, one circuit")
            << "SET" << "AIR" << "SET" << "CLR"
            << seasonalView + airRanges + waterRanges + QStringList{"groupBoxSeasonalIndoor", "groupBoxSeasonalWater"};
        // The fullest case: 3 groups of the seasonal view, 2 air ranges, 4 water ranges and 4
        // curve groups make 13 of the 14 ruled groups. Only groupBoxOutdoorMode stays hidden.
        QTest::newRow("air and water, two circuits")
            << "SET" << "AIR" << "SET" << "SET"
            << seasonalView + airRanges + waterRanges + mainZoneWaterRanges
                   + QStringList{"groupBoxMainZoneIndoor", "groupBoxSeasonalIndoor", "groupBoxMainZoneWater",
                                 "groupBoxSeasonalWater"};
        // Expects the same groups as the row before it, so the four words have to be matched
        // without regard to case.
        QTest::newRow("words in lower case") << "set" << "air" << "set" << "set"
                                             << seasonalView + airRanges + waterRanges + mainZoneWaterRanges
                                                    + QStringList{"groupBoxMainZoneIndoor", "groupBoxSeasonalIndoor",
                                                                  "groupBoxMainZoneWater", "groupBoxSeasonalWater"};
        // Neither "SET" nor "CLR": the circuit 1 groups hide, but their range groups stay shown.
        QTest::newRow("second circuit missing")
            << "SET" << "WATER" << "CLR" << QString()
            << seasonalView + waterRanges + mainZoneWaterRanges + QStringList{"groupBoxSeasonalWater"};
        QTest::newRow("outdoor-dependent view") << "CLR" << "WATER" << "CLR" << "CLR"
                                                << QStringList{"groupBoxOutdoorMode"} + outdoor + waterRanges
                                                       + QStringList{"groupBoxSeasonalWater"};
        // A missing flag acts like "CLR" and selects the outdoor-dependent view. The sensor and
        // circuit rules apply there too, so both indoor groups appear without
        // groupBoxSeasonalAutoMode.
        QTest::newRow("seasonal flag missing") << QString() << "AIR" << "CLR" << "SET"
                                               << QStringList{"groupBoxOutdoorMode", "groupBoxMainZoneIndoor",
                                                              "groupBoxSeasonalIndoor"}
                                                      + outdoor + airRanges;
    }

    void visibility()
    {
        QFETCH(QString, seasonalView);
        QFETCH(QString, sensor);
        QFETCH(QString, airAndWater);
        QFETCH(QString, mainZone);
        QFETCH(QStringList, shown);
        setSettings(seasonalView, sensor, airAndWater, mainZone);
        section()->refresh();
        // Comparing whole sets catches a group shown by mistake as well as one wrongly hidden, and
        // the order of names within a row does not matter.
        QCOMPARE(shownGroups(), QSet<QString>(shown.begin(), shown.end()));
    }

    // A sensor word that no rule knows leaves the sensor and circuit 1 groups as the last load left them.
    void unknownSensorKeepsGroups()
    {
        // AIR with two circuits gives a mixed starting point: the two indoor groups are shown and
        // the two water groups are hidden. Both a wrong hide and a wrong show would therefore be
        // noticed after the unknown word.
        setSettings(QStringLiteral("SET"), QStringLiteral("AIR"), QStringLiteral("CLR"), QStringLiteral("SET"));
        section()->refresh();
        const QSet<QString> before = shownGroups();
        for (const QString& sensor : {QString(), QStringLiteral("FLOOR")}) {
            setText(sensorKey, sensor);
            section()->refresh();
            // Only these four groups must hold still; the range groups are left out of the
            // comparison.
            for (const char* name : {"groupBoxMainZoneIndoor", "groupBoxSeasonalIndoor", "groupBoxMainZoneWater",
                                     "groupBoxSeasonalWater"})
                QCOMPARE(shownGroups().contains(QLatin1String(name)), before.contains(QLatin1String(name)));
        }
    }

    void captionsFollowTheSecondCircuit_data()
    {
        QTest::addColumn<QString>("mainZone");
        QTest::addColumn<QString>("airCaption");
        QTest::addColumn<QString>("waterCaption");
        QTest::newRow("one circuit") << "CLR" << "Indoor air temp. curve" << "Water temp. curve";
        QTest::newRow("two circuits") << "SET" << "Indoor air temp. curve (Circuit 2)"
                                      << "Water temp. curve (Circuit 2)";
        QTest::newRow("lower case") << "set" << "Indoor air temp. curve (Circuit 2)" << "Water temp. curve (Circuit 2)";
    }

    void captionsFollowTheSecondCircuit()
    {
        QFETCH(QString, mainZone);
        QFETCH(QString, airCaption);
        QFETCH(QString, waterCaption);
        loadEnglish();
        // The circuit setting is stored before the language change and no refresh follows, so
        // changeLanguage() itself has to read the setting to pick the right caption.
        setText(mainZoneKey, mainZone);
        g_mainDialog->changeLanguage();
        QCOMPARE(labelText(QStringLiteral("labelSeasonalAir")), airCaption);
        QCOMPARE(labelText(QStringLiteral("labelSeasonalWater")), waterCaption);
        QCOMPARE(labelText(QStringLiteral("labelTitle")), QStringLiteral("Auto mode"));
        QCOMPARE(labelText(QStringLiteral("labelOutdoorTemp")), QStringLiteral("Outdoor temp\ndependent mode"));
        QCOMPARE(labelText(QStringLiteral("labelSeasonalOutdoor")), QStringLiteral("Reference outdoor temp."));
        // The circuit 1 caption keeps its suffix in each row, even with one circuit. Only
        // labelSeasonalAir and labelSeasonalWater vary with the setting.
        QCOMPARE(labelText(QStringLiteral("labelMainZoneWater")), QStringLiteral("Water temp. curve (Circuit 1)"));
        QCOMPARE(labelText(QStringLiteral("labelSeasonalWaterCoolMin")), QStringLiteral("Min"));
        QCOMPARE(labelText(QStringLiteral("labelOutdoorTempMax3")), QStringLiteral("Max"));
        QCOMPARE(labelText(QStringLiteral("labelMainZoneIndoorHeat")), QStringLiteral("Heating"));
        QCOMPARE(radio(QStringLiteral("radioBoth"))->text(), QStringLiteral("Heating and Cooling"));
    }

    void noLanguageBlanksTheTexts()
    {
        // With an empty language document a lookup finds no text, and the widgets must end up
        // blank instead of keeping the previous language. QString comparison treats null and empty
        // as equal, so either passes.
        g_mainDialog->setLanguageData(QJsonDocument());
        section()->changeLanguage();
        QCOMPARE(labelText(QStringLiteral("labelTitle")), QString());
        QCOMPARE(labelText(QStringLiteral("labelSeasonalWater")), QString());
        QCOMPARE(radio(QStringLiteral("radioCoolingOnly"))->text(), QString());
    }

    // Each circuit's boxes show their own stored values, in the unit on display.
    void loadsStoredValues_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::newRow("Celsius") << "CENTIGRADE";
        QTest::newRow("Fahrenheit") << "FAHRENHEIT";
    }

    void loadsStoredValues()
    {
        QFETCH(QString, unit);
        g_mainDialog->setTempConversion(unit);
        setSettings(QStringLiteral("SET"), QStringLiteral("AIR"), QStringLiteral("SET"), QStringLiteral("SET"));
        // The two circuits hold different numbers for the same quantity, for example heating water
        // 30 to 46 against 28 to 40 for the main zone. A box wired to the other circuit's key
        // would thus show the wrong value.
        const QList<std::pair<const char*, int>> stored{
            {"heatOutTemp.min", -20},           {"heatOutTemp.max", 16},
            {"coolOutTemp.min", 30},            {"coolOutTemp.max", 40},
            {"heatWaterTemp.min", 30},          {"heatWaterTemp.max", 46},
            {"heatWaterTempMainZone.min", 28},  {"heatWaterTempMainZone.max", 40},
            {"coolWaterTemp.min", 16},          {"coolWaterTemp.max", 20},
            {"coolWaterTempMainZone.min", 18},  {"coolWaterTempMainZone.max", 22},
            {"heatAirTemp.min", 26},            {"heatAirTemp.max", 30},
            {"heatAirTempMainZone.min", 22},    {"heatAirTempMainZone.max", 28},
            {"coolAirTemp.min", 18},            {"coolAirTemp.max", 22},
            {"coolAirTempMainZone.min", 20},    {"coolAirTempMainZone.max", 26},
        };
        for (const auto& [key, value] : stored)
            TestSupport::setValue(seasonal + QLatin1String(key), value);
        TestSupport::setValue(QStringLiteral("SettingInfo.installation.autoOp_tempair.min"), 18);
        TestSupport::setValue(QStringLiteral("SettingInfo.installation.autoOp_tempair.max"), 26);
        showExpanded();

        // The circuit 1 cooling boxes are named comboMainZoneWater and comboMainZoneIndoor,
        // without "Cooling", unlike their heating partners. The outdoor limits -10 and 15 are not
        // set by this test but come from the configuration already loaded.
        const QList<std::pair<const char*, int>> expected{
            {"comboHeatingOutdoorMin", -20},       {"comboHeatingOutdoorMax", 16},
            {"comboCoolingOutdoorMin", 30},        {"comboCoolingOutdoorMax", 40},
            {"comboHeatingWaterMin", 30},          {"comboHeatingWaterMax", 46},
            {"comboMainZoneHeatingWaterMin", 28},  {"comboMainZoneHeatingWaterMax", 40},
            {"comboCoolingWaterMin", 16},          {"comboCoolingWaterMax", 20},
            {"comboMainZoneWaterMin", 18},         {"comboMainZoneWaterMax", 22},
            {"comboHeatingIndoorMin", 26},         {"comboHeatingIndoorMax", 30},
            {"comboMainZoneHeatingIndoorMin", 22}, {"comboMainZoneHeatingIndoorMax", 28},
            {"comboCoolingIndoorMin", 18},         {"comboCoolingIndoorMax", 22},
            {"comboMainZoneIndoorMin", 20},        {"comboMainZoneIndoorMax", 26},
            {"comboOutdoorIndoorMin", 18},         {"comboOutdoorIndoorMax", 26},
            {"comboOutdoorOutdoorMin", -10},       {"comboOutdoorOutdoorMax", 15},
        };
        for (const auto& [name, value] : expected)
            QCOMPARE(combo(QLatin1String(name))->currentText(), shown(value));
        // The document stays in °C whichever unit is on display, so a load that wrote a converted
        // or rounded number back would fail here in the Fahrenheit row.
        for (const auto& [key, value] : stored)
            QCOMPARE(TestSupport::value(seasonal + QLatin1String(key)), QJsonValue(value));
    }

    // A load selects, it does not correct: a value the list lacks stays stored as it was.
    void valueOutsideItsListStaysStored()
    {
        setSettings(QStringLiteral("SET"), QStringLiteral("WATER"), QStringLiteral("CLR"), QStringLiteral("CLR"));
        // The cooling water list starts at 16 under the default settings, so 10 has no entry and
        // the box shows 16 while the document keeps 10. The air value 45 lies above its list's top
        // of 30 and must survive too, although the WATER sensor hides the air groups.
        TestSupport::setValue(seasonal + QStringLiteral("coolWaterTemp.min"), 10);
        TestSupport::setValue(seasonal + QStringLiteral("heatAirTemp.max"), 45);
        showExpanded();
        QCOMPARE(combo(QStringLiteral("comboCoolingWaterMin"))->currentText(), shown(16));
        QCOMPARE(TestSupport::value(seasonal + QStringLiteral("coolWaterTemp.min")), QJsonValue(10));
        QCOMPARE(TestSupport::value(seasonal + QStringLiteral("heatAirTemp.max")), QJsonValue(45));
    }

    // Only the four outdoor-dependent limits may change in a load, and only while expanded.
    void reloadWritesNothingElse_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::newRow("collapsed") << false;
        QTest::newRow("expanded") << true;
    }

    void reloadWritesNothingElse()
    {
        QFETCH(bool, expanded);
        setSettings(QStringLiteral("SET"), QStringLiteral("AIR"), QStringLiteral("SET"), QStringLiteral("CLR"));
        // An unknown mode word, a minimum of 20 above its maximum of 10 and an odd main zone limit
        // are all planted so that any attempt to tidy the seasonal settings would alter the
        // document.
        TestSupport::setValue(modeKey, QStringLiteral("SOMETIMES"));
        TestSupport::setValue(seasonal + QStringLiteral("heatOutTemp.min"), 20);
        TestSupport::setValue(seasonal + QStringLiteral("heatOutTemp.max"), 10);
        TestSupport::setValue(seasonal + QStringLiteral("heatWaterTempMainZone.max"), 50);
        // In range, so that an expanded load has nothing to correct; collapsed, not even this is written.
        TestSupport::setValue(QStringLiteral("SettingInfo.installation.autoOp_tempwater.low_limit"), 20);
        // 90 lies above the outdoor maximum list for either refrigerant, so an expanded load would
        // lower it. It is planted only for the collapsed row, where it has to stay.
        if (!expanded)
            TestSupport::setValue(QStringLiteral("SettingInfo.installation.autoOp_outtemp.max"), 90);
        // Taken before setExpanded(), so a write caused by the change of state itself counts as a
        // failure, not just one caused by the refresh.
        const QJsonDocument before = g_mainDialog->jsonDocument();
        setExpanded(expanded);
        section()->refresh();
        QCOMPARE(g_mainDialog->jsonDocument(), before);
    }

    void loadsTheMode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("checked");
        QTest::newRow("heating only") << "HEAT_ONLY" << "radioHeatingOnly";
        QTest::newRow("cooling only") << "COOL_ONLY" << "radioCoolingOnly";
        QTest::newRow("both, lower case") << "heat_n_cool" << "radioBoth";
        QTest::newRow("unknown word keeps the check") << "AUTO" << "radioCoolingOnly";
        QTest::newRow("missing keeps the check") << QString() << "radioCoolingOnly";
    }

    void loadsTheMode()
    {
        QFETCH(QString, stored);
        QFETCH(QString, checked);
        // Loading COOL_ONLY first gives a known checked button. The unknown and missing rows then
        // expect that button to stay checked, as a load without a usable word changes no
        // selection.
        TestSupport::setValue(modeKey, QStringLiteral("COOL_ONLY"));
        section()->refresh();
        setText(modeKey, stored);
        section()->refresh();
        QVERIFY(radio(checked)->isChecked());
        // The stored word is left exactly as found: "heat_n_cool" selects the button but is not
        // rewritten in upper case. A missing member reads as an empty string, which equals the
        // null QString of that row.
        QCOMPARE(TestSupport::value(modeKey).toString(), stored);
    }

    void writesTheMode_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("mode");
        QTest::newRow("heating only") << "radioHeatingOnly" << "HEAT_ONLY";
        QTest::newRow("cooling only") << "radioCoolingOnly" << "COOL_ONLY";
        QTest::newRow("both") << "radioBoth" << "HEAT_N_COOL";
    }

    void writesTheMode()
    {
        QFETCH(QString, button);
        QFETCH(QString, mode);
        TestSupport::setValue(seasonalFlag, QStringLiteral("SET"));
        TestSupport::setValue(modeKey, QStringLiteral("NONE"));
        // The first half runs before showExpanded(): the click may move the check mark, but the
        // document has to remain as it was, "NONE" included.
        const QJsonDocument before = g_mainDialog->jsonDocument();
        section()->refresh();
        radio(button)->click();
        QCOMPARE(g_mainDialog->jsonDocument(), before);

        showExpanded();
        // The earlier click already checked this button and "NONE" does not change the check on
        // load, so the write must not depend on the checked state changing. A handler bound to
        // toggled() would stay silent here, whereas clicked() is emitted each time.
        radio(button)->click();
        QCOMPARE(TestSupport::value(modeKey), QJsonValue(mode));
        // Clicking the checked button writes the word again.
        TestSupport::setValue(modeKey, QStringLiteral("NONE"));
        radio(button)->click();
        QCOMPARE(TestSupport::value(modeKey), QJsonValue(mode));
    }
};

// The .moc include has to follow the class because Q_OBJECT is used in a .cpp file, and the
// generated code needs the full class definition in the same translation unit.
KESTREL_TEST_MAIN(AutoModeTest)
#include "tst_automode.moc"
