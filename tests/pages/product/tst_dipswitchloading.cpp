/*
 * Checks what the dip-switch page makes of a document when step 2 is shown: which radios are
 * checked, which pins the guide shows, which parts are hidden and what is written back. Most cases
 * are rows of load(); the later tests cover a second showing, words and addresses that match no
 * radio, and a file that is not JSON. Loading both reads and writes the document, and radios can
 * keep their state from an earlier load. So the order of window, document and showing decides the
 * result.
 */
#include "ProductTestHelpers.h"

#include "pagekit/PageBehaviour.h"
#include "TestMain.h"
#include "WindowFixture.h"
#include "model/Util.h"

#include <QGroupBox>
#include <QLineEdit>

using namespace TestSupport;
using namespace ProductTest;

using WindowFixture::window;

namespace {

// "product", installation settings ("installation.…") or capability flags.
QString keyPath(const QString& key)
{
    // The tables use short keys, and both the changes and the expected members pass through here.
    // "installation.OduFunctionMS" becomes "SettingInfo.installation.OduFunctionMS", while
    // "is_sun" becomes "IduFuncList.is_sun".
    if (key == QLatin1String("product"))
        return key;
    if (key.startsWith(QLatin1String("installation.")))
        return QStringLiteral("SettingInfo.") + key;
    return QStringLiteral("IduFuncList.") + key;
}

// A default document with a few members changed; an invalid value removes the member.
void loadVariant(const QString& base, const QVariantMap& changes)
{
    // The default comes first, so that the changes are laid over it. They are applied in key
    // order, as QVariantMap sorts its keys, not in the order a row lists them.
    startWithDefault(base);
    for (auto change = changes.cbegin(); change != changes.cend(); ++change)
        setValue(keyPath(change.key()), QJsonValue::fromVariant(change.value()));
}

QStringList checkedRadios()
{
    QStringList names;
    for (const QRadioButton* radio : dipPage()->findChildren<QRadioButton*>()) {
        if (radio->isChecked())
            names << radio->objectName();
    }
    // Sorted by name so that the result does not depend on where the radios sit on the page;
    // expected lists go through sorted() for the same reason.
    names.sort();
    return names;
}

QStringList hiddenParts()
{
    QStringList names;
    // The result keeps this order and is not sorted, so the expected lists must follow it too.
    for (const char* name : {"radioDhwOnly", "labelDhwSpacing", "groupBoxOduFunctionMaster", "groupBoxSilentModePriority",
                             "groupBoxAdditionalAir", "groupBoxAntifreeze", "frameSw3", "labelSW3"}) {
        // isHidden() tells whether the part itself is hidden. A part that is out of sight because
        // its parent is hidden is not reported by that alone.
        if (onDipPage<QWidget>(QLatin1String(name))->isHidden())
            names << QLatin1String(name);
    }
    return names;
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// Hidden in the rows that keep the heat pump product: it offers neither hot water only nor a
// master and slave role.
const QStringList heatPumpParts = {"radioDhwOnly", "groupBoxOduFunctionMaster"};
// Hidden together for the R410 default and whenever isR410CoolExpand is set.
const QStringList sw3Parts = {"groupBoxAdditionalAir", "groupBoxAntifreeze", "frameSw3", "labelSW3"};

} // namespace

class DipSwitchLoadingTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WindowFixture::init();
    }

    void load_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QString>("guide");
        QTest::addColumn<QStringList>("hidden");
        // Members expected in the document after the load. Members left out are not checked, so an
        // empty map says nothing about what was written.
        QTest::addColumn<QVariantMap>("written");

        const QString set = QStringLiteral("SET");
        const QString clr = QStringLiteral("CLR");
        // Radios checked when the options they stand for are unused. A row that changes one of
        // these options cannot add to this list and spells out its radios in full.
        const QStringList plain = {"radioAdditionalAirNotUse", "radioAntifreezeNotuse", "radioFlowAlways",
                                   "radioNorlundmeterInterfaceNotuse", "radioThermostatNone"};
        const QStringList pelvaro = plain + QStringList{"radioOperationHeating", "radioElectricHeaterNotuse"};

        QTest::newRow("fresh R410A")
            << "R410" << QVariantMap{}
            << plain + QStringList{"radioDhwNotUse", "radioOperationHeating", "radioElectricHeaterBoth"}
            << "00000110 0000 0000" << heatPumpParts + sw3Parts
            << QVariantMap{{"is_installed_heater", set}, {"is_comm_disinfection", set}, {"isIndoorHotWaterKey", set},
                           {"is_hotwater_by_disinfection", set}, {"is_timer_hotwater", clr}};
        QTest::newRow("fresh R32")
            << "R32" << QVariantMap{}
            << plain + QStringList{"radioDhwNotUse", "radioOperationHeating", "radioElectricHeaterNotuse"}
            << "00000000 0000 0000" << heatPumpParts
            << QVariantMap{{"is_installed_heater", clr}, {"is_comm_disinfection", clr}, {"is_boosterht_onlyMode", clr},
                           {"isIndoorHotWaterKey", clr}, {"is_hotwater_by_disinfection", clr}};
        // The same heater radio as in the fresh R410A row, but a different guide: here pin 6 of
        // SW2 alone is on, there pins 6 and 7.
        QTest::newRow("both heater flags")
            << "R32" << QVariantMap{{"is_heater1", set}, {"is_heater2", set}}
            << plain + QStringList{"radioDhwNotUse", "radioOperationHeating", "radioElectricHeaterBoth"}
            << "00000100 0000 0000" << heatPumpParts
            << QVariantMap{{"is_installed_heater", set}, {"is_timer_hotwater", set}};
        // Flags and product are recognised whatever their case. The four SW2 pins that are on are
        // 3, 5, 6 and 8; on SW3, pin 1 stands for the air sensor and pin 2 for antifreeze.
        QTest::newRow("lower-case words")
            << "R32"
            << QVariantMap{{"product", "Awhp"}, {"is_hotwater", "set"}, {"is_flow_switch", "set"}, {"isIduAirTempSW", "Set"},
                           {"isAntiFreeze", "set"}, {"is_ThermostatModeChange", "set"}, {"is_heater1", "set"},
                           {"isR410CoolExpand", "clr"}}
            << QStringList{"radioDhwUse", "radioSolarThermalKitNotuse", "radioOperationHeating", "radioFlowOnlyPump",
                           "radioAdditionalAirUse", "radioElectricHeater1", "radioAntifreezeUse", "radioThermostatUse",
                           "radioNorlundmeterInterfaceNotuse"}
            << "00101101 0000 1100" << heatPumpParts << QVariantMap{{"is_installed_heater", set}};
        // The solar kit moves the tank's pin: a tank alone turns on pin 3 of SW2, a tank with the
        // kit pin 2.
        QTest::newRow("tank with solar kit")
            << "R32" << QVariantMap{{"is_hotwater", set}, {"is_sun", set}}
            << plain + QStringList{"radioDhwUse", "radioSolarThermalKitUse", "radioOperationHeating", "radioElectricHeaterNotuse"}
            << "01000000 0000 0000" << heatPumpParts << QVariantMap{};
        // The result is that of a plain tank, pin 3 and radioDhwUse, because the hot water only
        // radio is not offered for this product.
        QTest::newRow("heat pump ignores hot water only")
            << "R32" << QVariantMap{{"is_hotwater", set}, {"is_boosterht_onlyMode", set}}
            << plain + QStringList{"radioDhwUse", "radioSolarThermalKitNotuse", "radioOperationHeating",
                                   "radioElectricHeaterNotuse"}
            << "00100000 0000 0000" << heatPumpParts << QVariantMap{};
        // A missing is_cool does not count as CLR: the page takes it as heating and cooling and
        // turns on pin 4.
        QTest::newRow("cooling flag missing")
            << "R32" << QVariantMap{{"is_cool", QVariant()}}
            << plain + QStringList{"radioDhwNotUse", "radioOperationBoth", "radioElectricHeaterNotuse"}
            << "00010000 0000 0000" << heatPumpParts << QVariantMap{};
        // Hiding does not reset: the sensor radio stays checked and pin 1 of SW3 stays on although
        // both are out of sight.
        QTest::newRow("cooling expansion hides SW3")
            << "R32" << QVariantMap{{"isR410CoolExpand", "set"}, {"isIduAirTempSW", set}}
            << QStringList{"radioAdditionalAirUse", "radioAntifreezeNotuse", "radioFlowAlways",
                           "radioNorlundmeterInterfaceNotuse", "radioThermostatNone", "radioDhwNotUse",
                           "radioOperationHeating", "radioElectricHeaterNotuse"}
            << "00000000 0000 1000" << heatPumpParts + sw3Parts << QVariantMap{};
        // Hot water only shows as pins 2 and 3. The load also writes is_boosterht_onlyMode back as
        // CLR while the radio stays checked, which is why a second showing gives another result;
        // see hotWaterOnlyBecomesTankWithoutHeater().
        QTest::newRow("Pelvaro hot water only")
            << "R32" << QVariantMap{{"product", "pelvaro"}, {"is_hotwater", set}, {"is_boosterht_onlyMode", set}}
            << pelvaro + QStringList{"radioDhwOnly"} << "01100000 0000 0000"
            << QStringList{"labelDhwSpacing", "groupBoxOduFunctionMaster"}
            << QVariantMap{{"is_boosterht_onlyMode", clr}};
        // The role word is matched without regard to case and is left in the document as it was
        // spelt, not changed to upper case.
        QTest::newRow("Pelvaro master")
            << "R32"
            << QVariantMap{{"product", "pelvaro"}, {"isOduFunctionMS", set}, {"isSilentPriority", set},
                           {"installation.OduFunctionMS", "master"}, {"installation.silentModePriority", "rmcSetting"}}
            << pelvaro + QStringList{"radioDhwNotUse", "radioOduMaster", "radioSilentRemote"} << "00000000 0000 0000"
            << QStringList{"labelDhwSpacing"} << QVariantMap{{"installation.OduFunctionMS", "master"}};
        // Without isSilentPriority the silent group is hidden and neither of its radios is
        // checked, even for a master.
        QTest::newRow("Pelvaro master without silent priority")
            << "R32"
            << QVariantMap{{"product", "pelvaro"}, {"isOduFunctionMS", set}, {"isSilentPriority", clr},
                           {"installation.OduFunctionMS", "MASTER"}}
            << pelvaro + QStringList{"radioDhwNotUse", "radioOduMaster"} << "00000000 0000 0000"
            << QStringList{"labelDhwSpacing", "groupBoxSilentModePriority"} << QVariantMap{};
        // The slave role hides the silent group although isSilentPriority is set. The row expects
        // neither role radio to be checked.
        QTest::newRow("Pelvaro slave")
            << "R32"
            << QVariantMap{{"product", "pelvaro"}, {"isOduFunctionMS", set}, {"isSilentPriority", set},
                           {"installation.OduFunctionMS", "SLAVE"}}
            << pelvaro + QStringList{"radioDhwNotUse"} << "00000000 0000 0000"
            << QStringList{"labelDhwSpacing", "groupBoxSilentModePriority"}
            << QVariantMap{{"installation.OduFunctionMS", "SLAVE"}};
        // A role stored in the document has no effect on the radios while isOduFunctionMS is not
        // set: the role group stays hidden.
        QTest::newRow("Pelvaro without role choice")
            << "R32" << QVariantMap{{"product", "pelvaro"}, {"installation.OduFunctionMS", "MASTER"}}
            << pelvaro + QStringList{"radioDhwNotUse"} << "00000000 0000 0000"
            << QStringList{"labelDhwSpacing", "groupBoxOduFunctionMaster"} << QVariantMap{};
        // 177 is B1 in hexadecimal, so this address checks radioNorlundAddressB1 in place of the
        // "not use" radio.
        QTest::newRow("meter B1")
            << "R32" << QVariantMap{{"installation.meterInterface.interfaceAdd", 177}}
            << QStringList{"radioAdditionalAirNotUse", "radioAntifreezeNotuse", "radioFlowAlways", "radioNorlundAddressB1",
                           "radioThermostatNone", "radioDhwNotUse", "radioOperationHeating", "radioElectricHeaterNotuse"}
            << "00000000 0000 0000" << heatPumpParts << QVariantMap{};
        // 5 belongs to none of the address radios, so in a new window all three stay unchecked.
        QTest::newRow("unknown meter address")
            << "R32" << QVariantMap{{"installation.meterInterface.interfaceAdd", 5}}
            << QStringList{"radioAdditionalAirNotUse", "radioAntifreezeNotuse", "radioFlowAlways", "radioThermostatNone",
                           "radioDhwNotUse", "radioOperationHeating", "radioElectricHeaterNotuse"}
            << "00000000 0000 0000" << heatPumpParts << QVariantMap{};
    }

    void load()
    {
        QFETCH(QString, base);
        QFETCH(QVariantMap, changes);
        QFETCH(QStringList, checked);
        QFETCH(QString, guide);
        QFETCH(QStringList, hidden);
        QFETCH(QVariantMap, written);
        // A load leaves the radios that the document does not choose as they were: each load in a new window.
        WindowFixture::freshWindow();
        // The document must be complete before the step is shown, since showing it is what loads
        // the page.
        loadVariant(base, changes);
        showStep(2);
        QCOMPARE(checkedRadios(), sorted(checked));
        QCOMPARE(pins(), guide);
        QCOMPARE(hiddenParts(), hidden);
        // Read after the load, so these values include what the page wrote itself.
        for (auto entry = written.cbegin(); entry != written.cend(); ++entry)
            QCOMPARE(value(keyPath(entry.key())).toVariant(), entry.value());
        QVERIFY(window()->step2Done);
    }

    void roleRadiosFollowTheLoadedRole_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("master") << "MASTER" << true;
        QTest::newRow("slave") << "SLAVE" << false;
    }

    // Compares enabled states and styles, not checked radios, so it does without a new window.
    void roleRadiosFollowTheLoadedRole()
    {
        QFETCH(QString, role);
        QFETCH(bool, enabled);
        loadVariant(QStringLiteral("R32"), {{"product", "pelvaro"}, {"isOduFunctionMS", "SET"},
                                             {"installation.OduFunctionMS", role}});
        showStep(2);
        // Both radios share one state: a loaded SLAVE disables the master radio and the slave
        // radio alike, so the role cannot be changed from the page.
        for (const char* name : {"radioOduMaster", "radioOduSlave"}) {
            QCOMPARE(dipRadio(QLatin1String(name))->isEnabled(), enabled);
            QCOMPARE(dipRadio(QLatin1String(name))->styleSheet(), PageBehaviour::radioTextOpacityStyle(enabled));
        }
        QCOMPARE(onDipPage<QWidget>(QStringLiteral("labelODUFunctionMaster"))->styleSheet(),
                 enabled ? QStringLiteral("color : #333333;") : QStringLiteral("color : rgba(33,33,33,30%)"));
    }

    // The first showing clears is_boosterht_onlyMode in the document but leaves is_hotwater set.
    // The second showing therefore finds a plain tank, and the SW2 pins go from 01100000 to
    // 00100000.
    void hotWaterOnlyBecomesTankWithoutHeater()
    {
        loadVariant(QStringLiteral("R32"), {{"product", "pelvaro"}, {"is_hotwater", "SET"}, {"is_boosterht_onlyMode", "SET"}});
        showStep(2);
        QVERIFY(dipRadio(QStringLiteral("radioDhwOnly"))->isChecked());
        showDipSwitchStep();
        QVERIFY(dipRadio(QStringLiteral("radioDhwUse"))->isChecked());
        QCOMPARE(pins(), QStringLiteral("00100000 0000 0000"));
    }

    void showingAgainWritesTheSame()
    {
        startWithDefault(QStringLiteral("R410"));
        // Set before the first showing, to prove that a load keeps a stored temperature instead of
        // putting its own value in its place.
        setValue(QStringLiteral("SettingInfo.installation.seasonalAutoOption.heatWaterTemp.max"), 40);
        showStep(2);
        // The first showing may write members of its own, so the comparison starts after it. The
        // second must then add or change nothing.
        const QJsonDocument first = window()->jsonDocument();
        QCOMPARE(value(QStringLiteral("SettingInfo.installation.seasonalAutoOption.heatWaterTemp.max")).toInt(), 40);
        showDipSwitchStep();
        QCOMPARE(window()->jsonDocument(), first);
    }

    // Unlike flags and roles, the silent priority word must match in case: "ODUSWITCH" checks no
    // radio. A new window is needed because an unmatched word leaves the radios as they were, and
    // one checked earlier would hide the mismatch.
    void silentPriorityWordIsComparedExactly()
    {
        WindowFixture::freshWindow();
        loadVariant(QStringLiteral("R32"), {{"product", "pelvaro"}, {"isOduFunctionMS", "SET"}, {"isSilentPriority", "SET"},
                                             {"installation.OduFunctionMS", "MASTER"},
                                             {"installation.silentModePriority", "ODUSWITCH"}});
        showStep(2);
        QVERIFY(!dipRadio(QStringLiteral("radioSilentODU"))->isChecked());
        QVERIFY(!dipRadio(QStringLiteral("radioSilentRemote"))->isChecked());
        // With the silent group in use and none of its radios checked, the step does not count as
        // done; the click below completes it and stores the word in its exact spelling.
        QVERIFY(!window()->step2Done);
        clickOnDipPage(QStringLiteral("radioSilentODU"));
        QVERIFY(window()->step2Done);
        QCOMPARE(value(QStringLiteral("SettingInfo.installation.silentModePriority")).toString(), QStringLiteral("oduSwitch"));
    }

    // The page showed the earlier address before; the opened file's address is none of the three radios.
    void addressOutsideTheListClearsNotUse_data()
    {
        QTest::addColumn<int>("earlierAddress");
        QTest::addColumn<QStringList>("checkedAfter");
        // An address of 0 checks the "not use" radio, and the file opened later clears it, which
        // leaves none checked.
        QTest::newRow("after not use") << 0 << QStringList{};
        // 176 is B0 in hexadecimal. Its radio stays checked after the load although the new
        // address is 100.
        QTest::newRow("after B0") << 176 << QStringList{"radioNorlundAddressB0"};
    }

    void addressOutsideTheListClearsNotUse()
    {
        QFETCH(int, earlierAddress);
        QFETCH(QStringList, checkedAfter);
        const QString address = QStringLiteral("SettingInfo.installation.meterInterface.interfaceAdd");
        startWithDefault(QStringLiteral("R32"));
        setValue(address, earlierAddress);
        showStep(2);
        // A copy is changed and saved to a file, so the page meets the new address by opening that
        // file and not through the window's own document.
        QJsonDocument stored = window()->jsonDocument();
        Util::modifyJsonValue(stored, address, 100);
        QVERIFY(openFile(writeTemporaryFile(stored.toJson())));
        // The step is still on show after the file is opened, so the page has loaded again in
        // place, with the radios of the earlier address as its start.
        QVERIFY(dipPage()->isVisible());
        QStringList checked;
        for (const char* name : {"radioNorlundmeterInterfaceNotuse", "radioNorlundAddressB0", "radioNorlundAddressB1"}) {
            if (dipRadio(QLatin1String(name))->isChecked())
                checked << QLatin1String(name);
        }
        QCOMPARE(checked, checkedAfter);
        // Address 100 counts as a meter in use for these fields, even though no radio stands for
        // it.
        for (const char* field : {"lineEditWHM1", "lineEditWHM2", "lineEditWHM3", "lineEditWHM4"})
            QVERIFY2(onDipPage<QLineEdit>(QLatin1String(field))->isEnabled(), field);
        // The stored address must survive: the radio left checked from before may not write its
        // own value over it.
        QCOMPARE(value(address).toInt(), 100);
    }

    // A file that is not JSON leaves an empty document, and the page loads it as if each option
    // were missing.
    void unreadableFileLoadsNotSetAndWritesNothing()
    {
        WindowFixture::freshWindow();
        QVERIFY(openFile(writeTemporaryFile("not json")));
        QVERIFY(dipPage()->isVisible());
        // Checked after the page has loaded: the members a load otherwise writes, such as
        // is_installed_heater, must not turn up in an empty document.
        QVERIFY(window()->jsonDocument().isEmpty());
        QCOMPARE(checkedRadios(), sorted({"radioAdditionalAirNotUse", "radioAntifreezeNotuse", "radioFlowAlways",
                                          "radioNorlundmeterInterfaceNotuse", "radioThermostatNone", "radioDhwNotUse",
                                          "radioOperationBoth", "radioElectricHeaterNotuse"}));
        // Pin 4 is on because the cooling flag is missing, the same outcome as in the "cooling
        // flag missing" row of load_data().
        QCOMPARE(pins(), QStringLiteral("00010000 0000 0000"));
        QCOMPARE(onDipPage<QLineEdit>(QStringLiteral("lineEditWHM4"))->text(), QStringLiteral("0"));
        QVERIFY(window()->step2Done);
    }
};

KESTREL_TEST_MAIN(DipSwitchLoadingTest)
#include "tst_dipswitchloading.moc"
