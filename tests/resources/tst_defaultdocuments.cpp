/*
 * Pins down the content of the two default settings documents, R410 and R32, which are read as
 * JSON from the program's resources. Some tests look at the raw bytes, others count members by
 * kind and by section, and others fetch single values through Util::jsonValue() by dotted key
 * path. The tests on differences work as a pair: one lists each path that differs with both
 * values, the other flattens both documents and checks that the number of differing paths is the
 * same. A change to a document therefore usually needs a matching change to the numbers or rows
 * here.
 */
#include "TestFiles.h"
#include "TestMain.h"
#include "model/Util.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using TestSupport::readFile;

namespace {

// The argument is the part of the file name that varies, "R410" or "R32", and not the name "R410A"
// used in row labels.
QString resourcePath(const QString& refrigerant)
{
    return QStringLiteral(":/defaultsettings/QB7_AWHP_DATA_%1.json").arg(refrigerant);
}

// A text that cannot be parsed gives a null document, whose object() is empty, so later lookups
// find nothing instead of stopping here.
QJsonDocument defaultDocument(const QString& refrigerant)
{
    return QJsonDocument::fromJson(readFile(resourcePath(refrigerant)));
}

// Every member that is not an object, by its full key path.
void collectLeaves(const QJsonObject& object, const QString& prefix, QMap<QString, QJsonValue>& leaves)
{
    // The prefix carries its own closing dot: "SettingInfo." and "func" give "SettingInfo.func",
    // which goes down one level as "SettingInfo.func.". Arrays are stored whole as one leaf, and
    // an empty object leaves no entry.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString path = prefix + it.key();
        if (it.value().isObject())
            collectLeaves(it.value().toObject(), path + '.', leaves);
        else
            leaves.insert(path, it.value());
    }
}

// QMap keeps its keys sorted, so the key lists of two documents can be compared directly, whatever
// the order in the files.
QMap<QString, QJsonValue> leavesOf(const QJsonDocument& document)
{
    QMap<QString, QJsonValue> leaves;
    collectLeaves(document.object(), QString(), leaves);
    return leaves;
}

// Each value below the root falls into exactly one of these counters, except that the elements of
// an array are not counted on their own. The field others takes in whatever the documents are not
// meant to hold: fractions, booleans, nulls and arrays of another form.
struct Tally {
    int objects = 0;
    int texts = 0;
    int integers = 0;
    int arraysOfFiveIntegers = 0;
    int others = 0;
};

void count(const QJsonValue& value, Tally& tally)
{
    if (value.isObject()) {
        // The object itself counts as well as its members, so an object with two texts adds one to
        // objects and two to texts.
        ++tally.objects;
        for (const QJsonValue& member : value.toObject())
            count(member, tally);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        // Starts false for a wrong length, and a single element that is not a whole number turns
        // it false for good. [18, 0, 0, 0, 55] passes, while [18, 0] ends up in others.
        bool integers = array.size() == 5;
        for (const QJsonValue& element : array)
            integers = integers && element.isDouble() && element.toDouble() == element.toInt();
        // The conditional picks the counter itself, not its value, so the increment changes the
        // tally.
        ++(integers ? tally.arraysOfFiveIntegers : tally.others);
    } else if (value.isString()) {
        ++tally.texts;
    } else if (value.isDouble() && value.toDouble() == value.toInt()) {
        // toInt() gives 0 for a number that is no whole int, so 2.5 is compared with 0 and fails,
        // while a real 0 still passes.
        ++tally.integers;
    } else {
        ++tally.others;
    }
}

// Adds no separator, so the prefix must end with a dot.
QStringList withPrefix(const QString& prefix, const QStringList& names)
{
    QStringList paths;
    for (const QString& name : names)
        paths << prefix + name;
    return paths;
}

// Gives two paths for each name: "SettingInfo.installation." with "autoOp_tempair" becomes
// "SettingInfo.installation.autoOp_tempair.min" and the same path with ".max".
QStringList minMax(const QString& prefix, const QStringList& names)
{
    QStringList paths;
    for (const QString& name : names)
        paths << prefix + name + ".min" << prefix + name + ".max";
    return paths;
}

// The members that the pages write; a default document must already hold each of them.
QStringList keysWrittenByPages()
{
    // Nearly all groups below hang under this path. The names in the lists may contain dots
    // themselves, as in "cement_cure.cmt_step", and so reach deeper levels.
    const QString i = QStringLiteral("SettingInfo.installation.");
    // The list is kept by hand. A path that a page starts to write is checked only once it has
    // been added here.
    QStringList keys;
    keys << withPrefix(QStringLiteral("IduFuncList."),
        {"is_heat", "is_autoOp", "is_cool", "is_flow_switch", "is_sun", "is_hotwater", "is_timer_hotwater",
            "is_boosterht_onlyMode", "is_ThermostatModeChange", "isSeasonalAuto", "is_heater1", "is_heater2",
            "isAntiFreeze", "isIduAirTempSW", "is_installed_heater", "is_power_hotwater", "is_comm_disinfection",
            "isIndoorHotWaterKey", "is_hotwater_by_disinfection"});
    keys << withPrefix(i,
        {"OduFunctionMS", "silentModePriority", "meterInterface.interface1", "meterInterface.interface2",
            "meterInterface.interface3", "meterInterface.interface4", "meterInterface.interfaceAdd",
            "sensorDefine.airTempLocation", "sensorDefine.settemp_select", "sensorDefine.airAndWaterUse",
            "sensorDefine.remote_sensor", "drycontactAuto", "cc_address", "cement_cure.cmt_step",
            "cement_cure.cmt_maxTemp", "cement_cure.cmt_holding", "modbusAddress", "pumpRPM.pumpRPMValue",
            "pumpOperationByForce.ByForceUse", "pumpOperationByForce.ByForcePeriod",
            "pumpOperationByForce.ByForceRuntime", "dryContactInstallation", "digitalInput"});
    keys << withPrefix(i,
        {"circuitMainZone.enableMainZone", "circuitMainZone.controlTimeMainZone",
            "circuitMainZone.hysterisisMainZone", "smartGrid.smartGridUse", "smartGrid.smartGridMode",
            "EH_BH_priority", "eheater_onoff.heater1_value", "hotWaterTankHeater.tankHeaterUse",
            "hotWaterTankHeater.tankHeaterPriority", "hotWaterTankHeater.tankHeaterDelay", "antiFreezeTemp",
            "pumpPreOverRun.preRun", "pumpPreOverRun.overRun", "extWaterPump", "boilerOfThirdParty.thirdPartyUse",
            "boilerOfThirdParty.thirdPartyMode", "boilerOfThirdParty.thirdPartyTemp",
            "boilerOfThirdParty.thirdPartyHysterisis"});
    keys << withPrefix(i,
        {"kNightType", "waterFlowRate", "combination200.combiValue", "combination200.combiOilRecover", "hsSetting",
            "leakRefrigerant", "modePriority.modeStandby"});
    // Each name yields an upper and a lower path, for example
    // "SettingInfo.installation.settempLimit.coolAir.high_limit" and its "low_limit".
    for (const QString limit : {"coolAir", "coolWater", "heatAir", "heatWater", "hotWater"})
        keys << i + "settempLimit." + limit + ".high_limit" << i + "settempLimit." + limit + ".low_limit";
    keys << withPrefix(i,
        {"UFH_stop.watertemp", "UFH_stop.FCU_disable", "coolWaterControlBasis", "heatWaterControlBasis",
            "coolAirThermoOnOff", "coolWaterThermoOnOff", "typeOfHeat_Air_thermo", "typeOfHeat_Water_thermo",
            "waterThermoOnOff", "pumpOperOptionInCool.option", "pumpOperOptionInCool.time",
            "pumpOperOptionInCool.timeOn", "pumpOperOptionInHeat.option", "pumpOperOptionInHeat.time",
            "pumpOperOptionInHeat.timeOn", "autoOp_tempwater.high_limit", "autoOp_tempwater.low_limit",
            "seasonalAutoOption.seasonalAutoOpMode", "disinfect_time.enable", "disinfect_time.day",
            "disinfect_time.start", "disinfect_data.maxTemp", "disinfect_data.howLong", "disinfect_data.cutOffTime",
            "hotwater_logic.hysterisis", "hotwater_logic.compMaxTemp", "hotwater_addData.hysterisis",
            "hotwater_addData.UFH_priority", "hotwater_timer.maintain_time", "hotwater_timer.restrict_time"});
    keys << minMax(i, {"autoOp_outtemp", "autoOp_tempair"});
    keys << minMax(i + "seasonalAutoOption.",
        {"coolOutTemp", "heatOutTemp", "coolAirTemp", "coolWaterTemp", "heatAirTemp", "heatWaterTemp",
            "coolAirTempMainZone", "coolWaterTempMainZone", "heatAirTempMainZone", "heatWaterTempMainZone"});
    for (const QString basis : {"waterCtrBasisAirCool", "waterCtrBasisAirHeat"})
        keys << withPrefix("SettingInfo.func." + basis + ".", {"ctrType", "ctrTemp", "ctrTempMainZone"});
    keys << withPrefix(QStringLiteral("SettingInfo.func."),
        {"silentTimer.set", "silentTimer.start.ampm", "silentTimer.start.hour", "silentTimer.start.min",
            "silentTimer.end.ampm", "silentTimer.end.hour", "silentTimer.end.min", "lock.buttonLock",
            "lock.onoffLock", "lock.modelock", "lock.hotwaterOnOfflock", "installDefrostMode"});
    keys << withPrefix(QStringLiteral("SettingInfo.user."),
        {"tempUnit.tempConversion", "backlightControl.brightness", "backlightControl.dimmTimeSet", "DateInfo.year",
            "DateInfo.month", "DateInfo.mday", "summerTime.enable", "summerTime.start.mon", "summerTime.start.day",
            "summerTime.end.mon", "summerTime.end.day", "themeSet"});
    keys << withPrefix(QStringLiteral("SettingInfo.svc.svcContact."), {"phoneNumber", "installerName", "company"});
    return keys;
}

} // namespace

class DefaultDocumentsTest : public QObject
{
    Q_OBJECT

private slots:
    // Also supplies the rows for the other tests that run once for each document. The labels name
    // the refrigerant, while the values are what resourcePath() expects.
    void textForm_data()
    {
        QTest::addColumn<QString>("refrigerant");
        QTest::newRow("R410A") << "R410";
        QTest::newRow("R32") << "R32";
    }

    void textForm()
    {
        QFETCH(QString, refrigerant);
        const QByteArray text = readFile(resourcePath(refrigerant));
        // Tells a resource that is missing or empty apart from one with broken JSON, which the
        // next checks report.
        QVERIFY(!text.isEmpty());
        QJsonParseError error;
        QVERIFY(QJsonDocument::fromJson(text, &error).isObject());
        QCOMPARE(error.error, QJsonParseError::NoError);
        // Fixes the layout as well as the content: two spaces of indent, line ends of "\r\n" and
        // cmdType as the first member. Parsing alone would not notice a change in any of these.
        QVERIFY(text.startsWith("{\r\n  \"cmdType\": \"return\",\r\n"));
        QVERIFY(text.endsWith("}\r\n"));
        // Each "\r\n" contains one '\n', so equal counts mean that no line ends in a bare '\n'.
        QCOMPARE(text.count('\n'), text.count("\r\n"));
        // The cast is needed because char may be signed. A byte such as 0xC3 would then be
        // negative and pass as smaller than 0x80.
        for (char c : text)
            QVERIFY(uchar(c) < 0x80);
    }

    void content_data() { textForm_data(); }

    void content()
    {
        QFETCH(QString, refrigerant);
        const QJsonObject root = defaultDocument(refrigerant).object();
        const QStringList topLevel = {"cmdType", "cmdId", "product", "ExtSysInfo", "OperInfo", "IduFuncList",
            "SettingInfo", "rsv", "PopupInfo"};
        // Equal size together with the presence of each name means that the root holds these nine
        // members and no others.
        QCOMPARE(root.keys().size(), topLevel.size());
        for (const QString& name : topLevel)
            QVERIFY2(root.contains(name), qPrintable(name));
        QCOMPARE(root.value("cmdType").toString(), QStringLiteral("return"));
        QCOMPARE(root.value("cmdId").toString(), QStringLiteral("all"));
        QCOMPARE(root.value("product").toString(), QStringLiteral("awhp"));

        Tally tally;
        // Starts with the members, so the root object is not part of the 76. The three texts
        // checked above are part of the 221.
        for (const QJsonValue& member : root)
            count(member, tally);
        QCOMPARE(tally.objects, 76);
        QCOMPARE(tally.texts, 221);
        QCOMPARE(tally.integers, 168);
        QCOMPARE(tally.arraysOfFiveIntegers, 4);
        QCOMPARE(tally.others, 0);

        // Direct members; for some objects the listed counts are of their leaves.
        const QJsonObject setting = root.value("SettingInfo").toObject();
        // keys() returns the names sorted, so the expected list is alphabetical and says nothing
        // about their order in the file.
        QCOMPARE(setting.keys(), QStringList({"func", "installation", "svc", "user"}));
        const QList<QPair<QString, int>> directMembers = {{"ExtSysInfo", 49}, {"OperInfo", 23}, {"IduFuncList", 80},
            {"rsv", 6}, {"PopupInfo", 9}, {"SettingInfo.func", 9}, {"SettingInfo.user", 10}, {"SettingInfo.svc", 3},
            {"SettingInfo.installation", 55}};
        const QJsonDocument document(root);
        // Only the immediate members count here, with a nested object as one.
        // SettingInfo.installation has 55 of them but 156 leaves in the list further down.
        for (const auto& expected : directMembers)
            QCOMPARE(Util::jsonValue(document, expected.first).toObject().size(), expected.second);
        const QMap<QString, QJsonValue> leaves = leavesOf(document);
        // The closing dot keeps a prefix from matching a longer name that merely begins the same
        // way.
        const QList<QPair<QString, int>> leafMembers = {{"rsv.", 14}, {"PopupInfo.", 15}, {"SettingInfo.func.", 22},
            {"SettingInfo.user.", 23}, {"SettingInfo.svc.", 8}, {"SettingInfo.installation.", 156}};
        for (const auto& expected : leafMembers) {
            int found = 0;
            for (const QString& path : leaves.keys())
                found += path.startsWith(expected.first) ? 1 : 0;
            QCOMPARE(found, expected.second);
        }
    }

    void userPasswordIsADisabledPlaceholder_data() { textForm_data(); }

    void userPasswordIsADisabledPlaceholder()
    {
        QFETCH(QString, refrigerant);
        const QJsonDocument document = defaultDocument(refrigerant);
        // The comparison covers the type too: the flag must be the text "CLR", and the value must
        // be the number 0, not the text "0".
        QCOMPARE(Util::jsonValue(document, "SettingInfo.user.password.enable"), QJsonValue("CLR"));
        QCOMPARE(Util::jsonValue(document, "SettingInfo.user.password.passwd"), QJsonValue(0));
    }

    void differences_data()
    {
        QTest::addColumn<QString>("keyPath");
        QTest::addColumn<QJsonValue>("r410");
        QTest::addColumn<QJsonValue>("r32");
        const QJsonValue clr("CLR"), set("SET");
        const QString limits = QStringLiteral("SettingInfo.installation.settempLimit.");
        const QString autoWater = QStringLiteral("SettingInfo.installation.autoOp_tempwater.");
        const QString pump = QStringLiteral("SettingInfo.installation.pumpRPM.");
        // Uses the key path both as the row label and as data, so a failing row names its setting.
        // Plain numbers and arrays turn into QJsonValue when passed in.
        auto row = [](const QString& keyPath, const QJsonValue& r410, const QJsonValue& r32) {
            QTest::newRow(qPrintable(keyPath)) << keyPath << r410 << r32;
        };
        row("ExtSysInfo.canEmerOper", clr, set);
        row("ExtSysInfo.canEmerHotwater", clr, set);
        // The loop variable is a QString because the names in braces are plain character pointers,
        // which could not be joined to "OperInfo." with a plus sign.
        for (const QString name : {"setTemp", "setTempHeat", "setTempMainZone", "setTempHeatMainZone"})
            row("OperInfo." + name, 55, 65);
        row("OperInfo.setTempHotWater", 50, 55);
        // Arrays are compared as a whole. Only the last element differs, 55 against 65, yet each
        // array counts as one difference.
        for (const QString name : {"setTempOutWater", "setTempOutWaterMainZone"})
            row("OperInfo." + name, QJsonArray({18, 0, 0, 0, 55}), QJsonArray({18, 0, 0, 0, 65}));
        for (const QString name : {"is_heater2", "is_PumpRpmOption", "isR410CoolExpand"})
            row("IduFuncList." + name, set, clr);
        for (const QString name : {"isR32", "isRmcAirTemp"})
            row("IduFuncList." + name, clr, set);
        row("IduFuncList.is_indoor_model", QJsonValue("GERMANY"), QJsonValue("INTEGRAL"));
        row(limits + "heatWater.high_limit", 57, 65);
        row(limits + "heatWater.MaxRangeOfUpperBound", 57, 65);
        row(limits + "heatWater.low_limit", 15, 20);
        row(limits + "heatWater.MinRangeOfLowerBound", 20, 15);
        row(limits + "hotWater.high_limit", 50, 55);
        row(autoWater + "high_limit", 57, 65);
        row(autoWater + "maxRangeOfUpperBound", 57, 65);
        row(autoWater + "minRangeOfLowerBound", 20, 15);
        row("SettingInfo.installation.hotwater_logic.compMaxTemp", 48, 55);
        row(pump + "pumpRPMValue", 350, 100);
        row(pump + "pumpRPMupper", 370, 100);
        row(pump + "pumpRPMlower", 50, 10);
    }

    void differences()
    {
        QFETCH(QString, keyPath);
        QFETCH(QJsonValue, r410);
        QFETCH(QJsonValue, r32);
        QCOMPARE(Util::jsonValue(defaultDocument("R410"), keyPath), r410);
        QCOMPARE(Util::jsonValue(defaultDocument("R32"), keyPath), r32);
    }

    // Together with the rows of differences() this leaves no room for an unlisted difference:
    // those rows name 27 distinct paths, and exactly 27 may differ. A new difference needs both a
    // row there and a higher number here.
    void nothingElseDiffers()
    {
        const QMap<QString, QJsonValue> r410 = leavesOf(defaultDocument("R410"));
        const QMap<QString, QJsonValue> r32 = leavesOf(defaultDocument("R32"));
        // With equal key sets, walking through one map is enough, and r32.value() below cannot
        // return a default for a missing key.
        QCOMPARE(r410.keys(), r32.keys());
        QStringList differing;
        for (auto it = r410.begin(); it != r410.end(); ++it) {
            if (it.value() != r32.value(it.key()))
                differing << it.key();
        }
        QCOMPARE(differing.size(), 27);
    }

    void everyPageKeyExists_data()
    {
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QString>("keyPath");
        // Builds one row for each pair of document and path, labelled for example "R32
        // IduFuncList.is_heat", so a failure shows which document lacks which key.
        for (const QString refrigerant : {"R410", "R32"}) {
            for (const QString& keyPath : keysWrittenByPages())
                QTest::newRow(qPrintable(refrigerant + ' ' + keyPath)) << refrigerant << keyPath;
        }
    }

    void everyPageKeyExists()
    {
        QFETCH(QString, refrigerant);
        QFETCH(QString, keyPath);
        const QJsonValue value = Util::jsonValue(defaultDocument(refrigerant), keyPath);
        // A path that is not found comes back as null. An object would mean that the path stops
        // short of a value that can be written.
        QVERIFY(!value.isNull());
        QVERIFY(!value.isObject());
    }

    void keysThatPagesReadButNoDocumentHolds_data() { textForm_data(); }

    void keysThatPagesReadButNoDocumentHolds()
    {
        QFETCH(QString, refrigerant);
        const QJsonDocument document = defaultDocument(refrigerant);
        // Records that both lookups give null. The name is_indoor_model does exist in the
        // documents, but under IduFuncList, so the second line also shows that the lookup does not
        // search other sections.
        QVERIFY(Util::jsonValue(document, "IduFuncList.isHotwaterTimerExpand").isNull());
        QVERIFY(Util::jsonValue(document, "SettingInfo.installation.is_indoor_model").isNull());
    }

    void memberNamesMatchExactly_data()
    {
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QString>("keyPath");
        QTest::addColumn<QJsonValue>("expected");
        // The two rows with the right spelling prove that the path can be found at all. Without
        // them, the null results below could also come from a wrong path.
        QTest::newRow("R410A isR32") << "R410" << "IduFuncList.isR32" << QJsonValue("CLR");
        QTest::newRow("R32 isR32") << "R32" << "IduFuncList.isR32" << QJsonValue("SET");
        for (const QString refrigerant : {"R410", "R32"}) {
            // Changes the case in the last name and also in the section name, since each part of
            // the path has to match exactly. A default QJsonValue is null, which is the result
            // expected for no match.
            for (const QString keyPath : {"IduFuncList.isr32", "IduFuncList.ISR32", "idufunclist.isR32"})
                QTest::newRow(qPrintable(refrigerant + ' ' + keyPath)) << refrigerant << keyPath << QJsonValue();
        }
    }

    void memberNamesMatchExactly()
    {
        QFETCH(QString, refrigerant);
        QFETCH(QString, keyPath);
        QFETCH(QJsonValue, expected);
        QCOMPARE(Util::jsonValue(defaultDocument(refrigerant), keyPath), expected);
    }
};

KESTREL_TEST_GUILESS_MAIN(DefaultDocumentsTest)
#include "tst_defaultdocuments.moc"
