/*
 * Drives the system setting section of the installation page with Pelvaro documents and checks
 * what it shows, whether it counts as valid and what it writes back. A test builds a map of
 * capability flags and stored values, opens it as a document, shows the page, then reads widgets
 * or clicks them and compares the JSON held by the main dialog. That dialog and the application
 * language are shared between tests, so a test that needs untouched widgets asks for a fresh
 * window, and one that changes the language puts English back. Writing depends on the section
 * being expanded, which is why the helper takes that as a parameter.
 */
#include "SystemSettingFixture.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QGroupBox>
#include <QRadioButton>

using namespace SystemSettingFixture;

namespace {

// Bare names: pelvaro() puts "IduFuncList." in front of them. Apart from isHsModel, they also
// appear as rows in groupVisibility_data(), so a new flag that controls a group needs an entry in
// both places.
const char* const capabilityFlags[] = {"isModeStandby", "isHsModel", "is_200Combination", "is200CombinationOp2",
                                       "isKnightModel", "isWaterFlowRate", "isLeakRefrigerant"};

// Every Pelvaro capability flag set to the same word, then the given values on top.
QVariantMap pelvaro(const QString& flags, const QVariantMap& values = {})
{
    QVariantMap map;
    for (const char* flag : capabilityFlags)
        map.insert(QStringLiteral("IduFuncList.") + QLatin1String(flag), flags);
    // This loop has to come second, because insert() replaces the value of an existing key. Given
    // "IduFuncList.isModeStandby" = "CLR" over flags "SET", the result holds one CLR and six SET.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// Takes keys relative to the installation prefix, so "hsSetting" must be passed without it. Flags
// and the product lie outside that prefix and go to pelvaro() directly.
QVariantMap installationValues(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    QVariantMap map;
    for (const auto& [key, value] : values)
        map.insert(installation + QLatin1String(key), value);
    return map;
}

QWidget* subSection(const char* name)
{
    return find<QWidget>(QLatin1String(name));
}

// The callers dereference the result at once, so the name has to match an existing radio button
// exactly.
QRadioButton* radio(const char* name)
{
    return find<QRadioButton>(QLatin1String(name));
}

} // namespace

class PelvaroTest : public QObject
{
    Q_OBJECT

    void showPelvaro(const QVariantMap& values, bool expanded = true)
    {
        // The document is opened before the page is shown, so that showing it loads these values.
        // With expanded false the section stays collapsed, the state in which clicks must not
        // reach the document.
        QVERIFY(openPelvaro(values));
        showInstallation(expanded);
    }

private slots:
    // Runs once for the whole class, whereas init() runs before every test function and again for
    // every data row. A test that changes the language therefore has to restore it itself.
    void initTestCase() { installEnglish(); }
    void init() { WindowFixture::init(); }

    // Goes from Pelvaro to AWHP and back in one window, so that a sub-section left visible by the
    // previous document would be noticed.
    void productSwitchesThroughOpen()
    {
        showPelvaro(pelvaro(QStringLiteral("SET")));
        QVERIFY(!subSection("widgetPelvaro")->isHidden());
        QVERIFY(subSection("widgetAwhp")->isHidden());

        // The default R32 document is taken from the dialog and opened again, so the change of
        // product runs through the same opening step as a loaded document.
        TestSupport::startWithDefault(QStringLiteral("R32"));
        QVERIFY(openDocument(g_mainDialog->jsonDocument()));
        showInstallation();
        QVERIFY(subSection("widgetPelvaro")->isHidden());
        QVERIFY(!subSection("widgetAwhp")->isHidden());

        showPelvaro(pelvaro(QStringLiteral("SET"), {{QStringLiteral("product"), QStringLiteral("PELVARO")}}));
        QVERIFY(!subSection("widgetPelvaro")->isHidden());
        QVERIFY(subSection("widgetAwhp")->isHidden());

        // Neither an unknown product word nor a map without capability flags brings the AWHP part
        // back.
        showPelvaro({{QStringLiteral("product"), QStringLiteral("other")}});
        QVERIFY(!subSection("widgetPelvaro")->isHidden());
        QVERIFY(subSection("widgetAwhp")->isHidden());
    }

    // isHsModel has no row because its group is not hidden by a flag; the test uses groupBoxHsMode
    // as the one that must stay visible throughout.
    void groupVisibility_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("group");
        QTest::newRow("standby") << "isModeStandby" << "groupBoxModeStandby";
        QTest::newRow("combination") << "is_200Combination" << "groupBoxCombination";
        QTest::newRow("oil recovery") << "is200CombinationOp2" << "groupBoxCombinationSub";
        QTest::newRow("night time") << "isKnightModel" << "groupBoxTimerOfNight";
        QTest::newRow("water flow") << "isWaterFlowRate" << "groupBoxWaterFlow";
        QTest::newRow("refrigerant leak") << "isLeakRefrigerant" << "groupBoxRefrigerant";
    }

    void groupVisibility()
    {
        QFETCH(QString, flag);
        QFETCH(QString, group);
        // Lower-case "set" must show the groups just as "SET" does. The second document then
        // clears a single flag: in the "standby" row isModeStandby is CLR, the other six stay SET,
        // and just the standby group has to disappear.
        showPelvaro(pelvaro(QStringLiteral("set")));
        QVERIFY(!find<QGroupBox>(group)->isHidden());
        QVERIFY(!find<QGroupBox>(QStringLiteral("groupBoxHsMode"))->isHidden());
        showPelvaro(pelvaro(QStringLiteral("SET"), {{QStringLiteral("IduFuncList.") + flag, QStringLiteral("CLR")}}));
        QVERIFY(find<QGroupBox>(group)->isHidden());
        QVERIFY(!find<QGroupBox>(QStringLiteral("groupBoxHsMode"))->isHidden());
    }

    void clearFlagsLeaveOnlyAnUnloadedHsMode()
    {
        // The test expects both HS mode buttons unchecked, so it cannot use a window in which an
        // earlier test may have checked one of them.
        WindowFixture::freshWindow();
        showPelvaro(pelvaro(QStringLiteral("CLR")));
        for (const char* group : {"groupBoxModeStandby", "groupBoxCombination", "groupBoxTimerOfNight", "groupBoxWaterFlow",
                                  "groupBoxRefrigerant"})
            QVERIFY2(find<QGroupBox>(QLatin1String(group))->isHidden(), group);
        QVERIFY(!radio("radioHsmodeNotuse")->isChecked());
        QVERIFY(!radio("radioHsmodeUse")->isChecked());
        // The HS mode pair still counts although its capability flag is CLR: with neither button
        // checked the section is invalid, and one click settles it.
        QVERIFY(!sectionValid());
        click(QStringLiteral("radioHsmodeUse"));
        QVERIFY(sectionValid());
    }

    void invalidUntilFirstOnScreen()
    {
        WindowFixture::freshWindow();
        // The values are complete, yet a collapsed section in a new window reports invalid until
        // it has been expanded once.
        showPelvaro(pelvaro(QStringLiteral("SET")), false);
        QVERIFY(!sectionValid());
        expand();
        QVERIFY(sectionValid());
    }

    // Where a row clicks the "not use" or first-option button, its values preselect the opposite
    // one, so that the click really changes the state. The option rows also need combiValue SET,
    // since the options are disabled while the combination is not used.
    void writes_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QVariantMap none;
        const QVariantMap combined = installationValues({{"combination200.combiValue", "SET"}});
        QTest::newRow("standby use") << none << "radioStandbyUse" << "modePriority.modeStandby" << "SET";
        QTest::newRow("standby not use") << installationValues({{"modePriority.modeStandby", "SET"}}) << "radioStandbyNotuse"
                                         << "modePriority.modeStandby" << "CLR";
        QTest::newRow("hs mode use") << none << "radioHsmodeUse" << "hsSetting" << "SET";
        QTest::newRow("combination use") << none << "radioCombinationUse" << "combination200.combiValue" << "SET";
        QTest::newRow("combination not use") << combined << "radioCombinationNotuse" << "combination200.combiValue" << "CLR";
        QTest::newRow("second option") << combined << "radioOpt2" << "combination200.combiOilRecover" << "SET";
        QTest::newRow("first option") << installationValues({{"combination200.combiValue", "SET"}, {"combination200.combiOilRecover", "SET"}})
                                      << "radioOpt1" << "combination200.combiOilRecover" << "CLR";
        QTest::newRow("leak sensor use") << none << "radioRefrigerantUse" << "leakRefrigerant" << "SET";
        QTest::newRow("leak sensor not use") << installationValues({{"leakRefrigerant", "SET"}}) << "radioRefrigerantNotuse"
                                             << "leakRefrigerant" << "CLR";
    }

    void writes()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QString, widget);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        showPelvaro(pelvaro(QStringLiteral("SET"), values), false);
        // Taken after loading, so anything written while the page was being shown does not count
        // as a result of the click.
        const QJsonDocument before = g_mainDialog->jsonDocument();
        click(widget);
        QCOMPARE(g_mainDialog->jsonDocument(), before);
        // The same click is repeated once the section is expanded; now it must store the expected
        // word under the key.
        expand();
        click(widget);
        QCOMPARE(stored(key), QJsonValue(expected));
    }

    // Words are compared without regard to case, and an unknown word such as "maybe" counts as not
    // used. In both "not used" rows the oil recovery value is SET, yet neither option may be
    // checked.
    void combinationLoad_data()
    {
        QTest::addColumn<QString>("combination");
        QTest::addColumn<QString>("oilRecovery");
        QTest::addColumn<bool>("used");
        QTest::addColumn<bool>("firstOption");
        QTest::addColumn<bool>("secondOption");
        QTest::newRow("used, second option") << "SET" << "SET" << true << false << true;
        QTest::newRow("used, first option") << "set" << "clr" << true << true << false;
        QTest::newRow("not used") << "CLR" << "SET" << false << false << false;
        QTest::newRow("unknown word") << "maybe" << "SET" << false << false << false;
    }

    void combinationLoad()
    {
        QFETCH(QString, combination);
        QFETCH(QString, oilRecovery);
        QFETCH(bool, used);
        QFETCH(bool, firstOption);
        QFETCH(bool, secondOption);
        showPelvaro(pelvaro(QStringLiteral("SET"), installationValues({{"combination200.combiValue", combination},
                                                                       {"combination200.combiOilRecover", oilRecovery}})));
        QCOMPARE(radio("radioCombinationUse")->isChecked(), used);
        QCOMPARE(radio("radioCombinationNotuse")->isChecked(), !used);
        QCOMPARE(radio("radioOpt1")->isChecked(), firstOption);
        QCOMPARE(radio("radioOpt2")->isChecked(), secondOption);
        QCOMPARE(radio("radioOpt1")->isEnabled(), used);
        QCOMPARE(find<QGroupBox>(QStringLiteral("groupBoxCombinationSub"))->isEnabled(), used);
        QCOMPARE(find<QLabel>(QStringLiteral("labelOilrecovery"))->styleSheet(),
                 used ? QStringLiteral("color : #555555;") : QStringLiteral("color : rgba(55,55,55,30%)"));
        // Holds in the "not used" rows too, where no option is checked: the option pair is
        // required just while the combination is in use.
        QVERIFY(sectionValid());
    }

    void combinationUseAsksForAnOption()
    {
        // With CLR loaded neither option is selected, so switching to "use" enables the pair
        // without making a choice, and the section stays invalid until one is clicked.
        showPelvaro(pelvaro(QStringLiteral("SET"), installationValues({{"combination200.combiValue", "CLR"}})));
        QVERIFY(sectionValid());
        click(QStringLiteral("radioCombinationUse"));
        QVERIFY(radio("radioOpt1")->isEnabled());
        QVERIFY(!radio("radioOpt1")->isChecked() && !radio("radioOpt2")->isChecked());
        QVERIFY(!sectionValid());
        click(QStringLiteral("radioOpt1"));
        QVERIFY(sectionValid());
    }

    void hsModeComparedAfterUpperCasing()
    {
        showPelvaro(pelvaro(QStringLiteral("SET"), installationValues({{"hsSetting", "set"}})));
        QVERIFY(radio("radioHsmodeUse")->isChecked());
    }

    void nightTypeStoresItsKey()
    {
        QJsonObject language = englishLanguage().object();
        // Gives the four steps texts that differ from their keys; otherwise the test could not
        // tell whether the key or the visible text is stored.
        for (int step = 0; step < 4; ++step)
            language.insert(QStringLiteral("STEP%1").arg(step), QStringLiteral("Stufe %1").arg(step));
        applyLanguage(QJsonDocument(language));
        showPelvaro(pelvaro(QStringLiteral("SET"), installationValues({{"kNightType", "STEP2"}})));
        QComboBox* box = combo(QStringLiteral("comboKnightType"));
        QCOMPARE(box->currentText(), QStringLiteral("Stufe 2"));
        choose(box->objectName(), 3);
        QCOMPARE(stored(QStringLiteral("kNightType")), QJsonValue("STEP3"));
        // An unknown step falls back to the first entry, and here the fallback is written: STEP9
        // becomes STEP0 in the document. The water flow rate below keeps its unlisted value
        // instead.
        store(QStringLiteral("kNightType"), QStringLiteral("STEP9"));
        showInstallation();
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(stored(QStringLiteral("kNightType")), QJsonValue("STEP0"));
        // The language outlives this test, and textsFromTheLanguage() expects the English words.
        applyLanguage(englishLanguage());
    }

    void waterFlowRate_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("shown");
        QTest::newRow("92") << 92 << "92";
        QTest::newRow("outside the list") << 100 << "15";
    }

    void waterFlowRate()
    {
        QFETCH(int, rate);
        QFETCH(QString, shown);
        showPelvaro(pelvaro(QStringLiteral("SET"), installationValues({{"waterFlowRate", rate}})));
        QComboBox* box = combo(QStringLiteral("comboWater"));
        // The 78 entries fit the whole numbers from 15 to 92, as 92 - 15 + 1 = 78.
        QCOMPARE(box->count(), 78);
        QCOMPARE(box->currentText(), shown);
        // Loading must not write: a stored 100 is displayed as 15 but remains 100 until the user
        // picks an entry, here 40.
        QCOMPARE(stored(QStringLiteral("waterFlowRate")), QJsonValue(rate));
        choose(box->objectName(), box->findText(QStringLiteral("40")));
        QCOMPARE(stored(QStringLiteral("waterFlowRate")), QJsonValue(40));
    }

    void textsFromTheLanguage()
    {
        showPelvaro(pelvaro(QStringLiteral("SET")));
        QCOMPARE(radio("radioStandbyUse")->text(), QStringLiteral("Use standby"));
        // The language keys count from zero and the buttons from one, so radioOpt1 takes Opt0 and
        // radioOpt2 takes Opt1.
        QCOMPARE(radio("radioOpt1")->text(), englishLanguage().object().value("Opt0").toString());
        QCOMPARE(radio("radioOpt2")->text(), englishLanguage().object().value("Opt1").toString());
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class definition.
KESTREL_TEST_MAIN(PelvaroTest)
#include "tst_pelvaro.moc"
