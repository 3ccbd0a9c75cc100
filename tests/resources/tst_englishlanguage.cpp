/*
 * Checks the embedded English text table in three forms: as raw bytes for its layout, as text for
 * the order of its keys, and as a parsed object for its values. Each test reads the resource
 * afresh, so no state passes between them and they can run in any order. The raw and textual
 * checks exist because parsing discards line endings and key order. The data-driven test at the
 * end compares a few chosen entries word for word.
 */
#include "TestFiles.h"
#include "TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

using TestSupport::readFile;

namespace {

// The ":/" prefix names a Qt resource built into the program, so the test does not depend on the
// working directory.
const QString englishPath = QStringLiteral(":/language/English.json");

// A text that fails to parse, or whose top level is not an object, gives an empty object here
// rather than an error. The size check in keysInOrder() and the parse check in textForm() are what
// turn that into a failure.
QJsonObject english()
{
    return QJsonDocument::fromJson(readFile(englishPath)).object();
}

// The keys in the order in which the file lists them (a parsed object sorts them).
QStringList keysInFileOrder()
{
    const QString text = QString::fromUtf8(readFile(englishPath));
    // Matches one member per line: exactly two spaces, a quoted key, a colon and a space.
    // MultilineOption lets ^ match after every line break, not just at the start of the text. For
    // the line that begins with two spaces and "Open": the capture is Open. Inside the key, a
    // backslash takes the next character with it, so an escaped quote does not end the key; the
    // capture keeps such escapes undecoded.
    static const QRegularExpression member(QStringLiteral("^  \"((?:[^\"\\\\]|\\\\.)*)\": "),
        QRegularExpression::MultilineOption);
    QStringList keys;
    for (auto it = member.globalMatch(text); it.hasNext();)
        keys << it.next().captured(1);
    return keys;
}

// Compared element by element with the file, so a new key belongs at the same place here as in the
// file, and the counts in keysInOrder() change with it.
const QStringList expectedKeys = {
    "SubText", "New", "Open", "Save", "Language", "ProductSelection", "DipSwitchSettingStatus", "Setting",
    "Validation", "Function", "Installation", "Service", "User", "Select", "Producttype", "AWHP", "Pelvaro",
    "ProductSpec", "RefrigerantType", "MediumTemperature", "HighTemperature", "R32", "R410A",
    "DomesticHotWaterTank", "DhwOnly", "Solarthermalkit", "Operationmode", "HeatingOnly", "HeatingCooling",
    "Flowswitchdetection", "Always", "OnlyPumpOperating", "RemoteAirTempSensor", "ElectricHeather", "Heater0",
    "Heater1", "Heater12", "AntifreezingSolution", "AntifreezingSolutionTemperature", "Thermostat",
    "NorlundMeterInterface", "Address", "B0", "B1", "PulseSpecWHM1", "PulseSpecWHM2", "PulseSpecWHM3",
    "PulseSpecHeatMeter", "pulsekWh", "ODUFunctionMaster", "SilentModePriority", "Master", "Slave",
    "RemoteController", "DipSwitchGuide", "SilentMode", "SilentModeStartTime", "SilentModeEndTime", "LockTitle",
    "AllButtonLock", "OnOffButtonLock", "OperationModeButtonLock", "DHWOnOffButtonLock", "ODEFunction",
    "DefrostSnowRemove", "SystemSetting", "TemperatureSensor", "SensingTemperature", "AirTemperatureSensor",
    "DryContactMode", "AIR", "WATER", "AIR_WATER", "Constant", "Manual", "Auto", "ODU", "IDU", "RMC", "NOTINSTALL",
    "INSTALL", "Automode", "Cycle", "Cycle_Heater", "CentralControlAddress", "ScreedDry", "ScreedStep",
    "ScreedMaxtemp", "ScreedHolding", "ModbusAddress", "WaterPumpRPM", "EnforcedCirculation", "OperationPeriod",
    "OperationTime", "DryContact", "CNEXT", "Secondcircuit", "ValveClosingTime", "Hysterisis", "SmartGrid",
    "HeaterPriority", "BackupBoostBoth", "BoostOnly", "HeaterOnTemperature", "WaterTankHeater", "DisinfectionMode",
    "HeatingPriority", "DelayTime", "PumpControl", "PreRun", "OverRun", "ExternalPump", "ThirdPartyBoiler",
    "ControlMode", "ControlTemperatureRun", "ModePriority", "ModeStandby", "HSMode", "Combination", "NightTime",
    "OilRecovery", "Opt0", "Opt1", "WaterFlowRate", "RefrigerantLeakageSensor", "OutdoorTempDependentMode",
    "OutdoorTempRange", "IndoorAirTempRange", "WaterTempRange", "SeasonalAutoMode", "CoolingOnly", "Both",
    "SeasonalAirTempMainZone", "SeasonalWaterTempMainZone", "SeasonalAirTemp", "SeasonalWaterTemp",
    "SeasonalAirTempRoom2", "SeasonalWaterTempRoom2", "CoolingRange", "HeatingRange", "WaterTemp", "IndoorAirTemp",
    "Cool", "Heat", "ControlBasisTemp", "ReferenceWaterTemp", "forcedStopTemp", "FanCoilUnit", "TemperatureRange",
    "TemperatureControl", "ConstantWaterTemp", "MainZoneTemp", "WaterTempRoom2", "THOnOffCriteria",
    "WaterPumpnOperationTimer", "OperationContinue", "TimeSetting", "ONTimer", "OFFTimer", "EXIT", "ENTRANCE",
    "DomesticHotWater", "HotWaterTargetTempRange", "TankWaterTemperature", "MinimumTankWaterTemp",
    "MaximumInletWaterTemp", "HeatingOperationTimer", "HeatingDurationTime", "StopDurationTime",
    "BoostHeaterDelayTime", "TankHeatingHysterisis", "UnderFloorHeatingPriority", "DHW", "RoomHeating",
    "Disinfection", "Schedule", "MaximumTemp", "MaxTempDuration", "CutOffDuration", "ServiceContact", "OfficeName",
    "InstallerName", "Telephone", "TelephoneSubString", "TemperatureUnit", "Celicious", "Fahrenheit",
    "BacklightControl", "ScreenSaverTimer", "BRIGHTNESS", "Date", "SummerTime", "StartDay", "EndDay", "day", "Year",
    "Month", "UserDay", "DisplayTheme", "White", "Black", "CompleteMessage", "CompleteSubMessage", "ErrorMessage",
    "ErrorSubMessage", "Use", "NotUse", "On", "Off", "Release", "Lock", "None", "OperationSecond",
    "OperationMinute", "Hour", "Minute", "Outlet", "Inlet", "Max", "Min", "STEP0", "STEP1", "STEP2", "STEP3",
    "STEP4", "MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN", "SimpleOperation", "SimpleDryContact",
    "SingleEmergencyStop", "MultiEmergencyStop"
};

} // namespace

class EnglishLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void textForm()
    {
        const QByteArray text = readFile(englishPath);
        QJsonParseError error;
        // A parse error yields a null document, so this check already fails on broken JSON; the
        // next one also pins the error code.
        QVERIFY(QJsonDocument::fromJson(text, &error).isObject());
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(text.startsWith("{\r\n  \"SubText\": "));
        QVERIFY(text.endsWith("\r\n}\r\n"));
        // Equal counts mean that every line feed follows a carriage return. A single bare line
        // feed would raise only the left count.
        QCOMPARE(text.count('\n'), text.count("\r\n"));
    }

    void keysInOrder()
    {
        QCOMPARE(expectedKeys.size(), 236);
        QCOMPARE(keysInFileOrder(), expectedKeys);
        // The parsed object holds a repeated key once, whereas keysInFileOrder() lists it each
        // time. Equal sizes on both sides therefore also rule out duplicates.
        QCOMPARE(english().size(), 236);
    }

    void everyTextIsANonEmptyString()
    {
        int withLineBreak = 0;
        const QJsonObject texts = english();
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            // The type is tested as well as the text because toString() turns a number or null
            // into an empty string; the key is printed to show which entry failed.
            QVERIFY2(it.value().isString() && !it.value().toString().isEmpty(), qPrintable(it.key()));
            // Counts texts, not breaks: a text with two line breaks still adds one. The search
            // runs on the decoded value, where the JSON escape \n has become a real line feed.
            withLineBreak += it.value().toString().contains('\n') ? 1 : 0;
        }
        QCOMPARE(withLineBreak, 21);
    }

    // Reverse lookups take the first key in sorted order, so only these four texts may be shared.
    void textsAreUniqueButFourPairs()
    {
        // Inverts the table, from text to the keys that carry it. The object is walked in sorted
        // key order, so each list comes out sorted too: "Heating and Cooling" collects Both before
        // HeatingCooling, although the file lists them the other way round.
        QMap<QString, QStringList> keysByText;
        const QJsonObject texts = english();
        for (auto it = texts.begin(); it != texts.end(); ++it)
            keysByText[it.value().toString()] << it.key();
        QMap<QString, QStringList> shared;
        for (auto it = keysByText.begin(); it != keysByText.end(); ++it) {
            if (it.value().size() > 1)
                shared.insert(it.key(), it.value());
        }
        const QMap<QString, QStringList> expected = {
            {QStringLiteral("Heating and Cooling"), {"Both", "HeatingCooling"}},
            {QStringLiteral("Modbus address"), {"Address", "ModbusAddress"}},
            {QStringLiteral("Outlet"), {"EXIT", "Outlet"}},
            {QStringLiteral("Inlet"), {"ENTRANCE", "Inlet"}},
        };
        // Comparing whole maps fails on a new shared text as well as on an expected pair that no
        // longer shares one.
        QCOMPARE(shared, expected);
    }

    void tellingTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("SubText") << "SubText" << "Please select new or open";
        QTest::newRow("ProductSelection") << "ProductSelection" << "Product\nselection";
        QTest::newRow("AWHP") << "AWHP" << "Korvel";
        QTest::newRow("Pelvaro") << "Pelvaro" << "Pelvaro";
        for (const QString step : {"STEP0", "STEP1", "STEP2", "STEP3", "STEP4"})
            QTest::newRow(qPrintable(step)) << step << step;
    }

    void tellingTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        // A key that is not in the table gives an undefined value and so an empty string, which
        // differs from every expected text in the rows.
        QCOMPARE(english().value(key).toString(), text);
    }
};

KESTREL_TEST_GUILESS_MAIN(EnglishLanguageTest)
#include "tst_englishlanguage.moc"
