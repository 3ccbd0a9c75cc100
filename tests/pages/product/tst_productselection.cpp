/*
 * Checks the product page, where a refrigerant choice loads a default document, marks the setting
 * tabs invalid, may complete step 1 and then tells the DIP switch page which board picture to
 * show. The tests click through the New button and the radios, then read the results from the
 * document, the labels and the step flag. Order is a large part of what they protect: spec before
 * or after refrigerant, and New pressed on this page or on another. The window is shared, and
 * init() runs the fixture before each case.
 */
#include "ProductTestHelpers.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>

using namespace TestSupport;
using namespace ProductTest;

using WindowFixture::window;

namespace {

QRadioButton* radio(const char* name)
{
    return onProductPage<QRadioButton>(QLatin1String(name));
}

// Lists the checked radios in the fixed order of this array and not in the order they were
// clicked, so tests can compare one string. An extra checked radio fails the comparison just as a
// missing one does.
QString checkedRadios()
{
    QStringList names;
    for (const char* name : {"radioButtonAwhp", "radioButtonPelvaro", "radioButtonMiddleTemp", "radioButtonHighTemp",
                             "radioButtonR410", "radioButtonR32"}) {
        if (radio(name)->isChecked())
            names << QLatin1String(name);
    }
    return names.join(QLatin1Char(' '));
}

// True only when all four icons and the error label are showing. One hidden icon makes it false,
// so a negative result doesn't mean that the tabs are all valid.
bool settingTabsInvalid()
{
    for (const char* icon : {"functionValidationIcon", "userValidationIcon", "serviceValidationIcon",
                             "installationValidationIcon"}) {
        if (widget<QLabel>(QLatin1String(icon))->isHidden())
            return false;
    }
    return !widget<QLabel>(QStringLiteral("labelErrorSetting"))->isHidden();
}

// The picture is set through the style sheet of the label, so its text is what tells which board
// is shown.
QString boardPicture()
{
    return onDipPage<QLabel>(QStringLiteral("labelPCB"))->styleSheet();
}

int currentPage()
{
    return widget<QStackedWidget>(QStringLiteral("stackedWidget"))->currentIndex();
}

} // namespace

class ProductSelectionTest : public QObject
{
    Q_OBJECT

private slots:
    // The language is installed once before the first case, because textsComeFromTheLanguage()
    // compares English texts.
    void initTestCase()
    {
        installEnglish();
    }

    void init()
    {
        WindowFixture::init();
    }

    // A new window: no document until a refrigerant is chosen.
    void showSelectsTheHeatPump()
    {
        WindowFixture::freshWindow();
        // Checked before the page is opened, so that the disabled state found below is known to
        // come from showing it.
        QVERIFY(radio("radioButtonPelvaro")->isEnabled());
        click(QStringLiteral("newButton"));
        QCOMPARE(currentPage(), 1);
        QCOMPARE(checkedRadios(), QStringLiteral("radioButtonAwhp"));
        QVERIFY(radio("radioButtonPelvaro")->isHidden());
        QVERIFY(!radio("radioButtonPelvaro")->isEnabled());
        QVERIFY(radio("radioButtonHighTemp")->isHidden());
        QVERIFY(!radio("radioButtonHighTemp")->isEnabled());
        QVERIFY(radio("radioButtonMiddleTemp")->isEnabled());
        QVERIFY(onProductPage<QLabel>(QStringLiteral("label_img_awhp"))->isHidden());
        // The heat pump is checked by the page itself, and that alone neither completes the step
        // nor loads a document.
        QVERIFY(!window()->step1Done);
        QVERIFY(window()->jsonDocument().isEmpty());
    }

    void refrigerantLoadsItsDefault_data()
    {
        QTest::addColumn<QString>("radioName");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("isR32");
        QTest::addColumn<QString>("coolExpand");
        QTest::addColumn<int>("heatWaterLimit");
        // The two flags are opposites: R410A has isR32 CLR and isR410CoolExpand SET, R32 the
        // reverse. The heat water limit, 57 against 65, shows that the right default was loaded
        // and not just the flags changed.
        QTest::newRow("R410A") << "radioButtonR410" << "R410" << "CLR" << "SET" << 57;
        QTest::newRow("R32") << "radioButtonR32" << "R32" << "SET" << "CLR" << 65;
    }

    void refrigerantLoadsItsDefault()
    {
        QFETCH(QString, radioName);
        QFETCH(QString, word);
        QFETCH(QString, isR32);
        QFETCH(QString, coolExpand);
        QFETCH(int, heatWaterLimit);
        // The spy is in place before any click, so the count of 1 also proves that New and the
        // temperature radio don't emit the signal.
        QSignalSpy chosen(productPage(), SIGNAL(buttonClicked(QString)));
        click(QStringLiteral("newButton"));
        // The specification is chosen first, so the refrigerant is the last missing choice and its
        // click completes step 1.
        click(QStringLiteral("radioButtonMiddleTemp"));
        click(radioName);
        QCOMPARE(flag(QStringLiteral("isR32")), isR32);
        QCOMPARE(flag(QStringLiteral("isR410CoolExpand")), coolExpand);
        QCOMPARE(value(QStringLiteral("SettingInfo.installation.settempLimit.heatWater.high_limit")).toInt(), heatWaterLimit);
        QCOMPARE(widget<QLabel>(QStringLiteral("pathLabel"))->text(), word);
        QVERIFY(settingTabsInvalid());
        QVERIFY(window()->step1Done);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().first().toString(), word);
        // The comparison covers the whole style text, including the three spaces after the brace.
        QCOMPARE(boardPicture(), QStringLiteral("QLabel {   background-image: url(:/images/img_pcb_%1.png);}").arg(word));
    }

    // The document, the tab flags and the step are all in place before the DIP switch page hears of the choice.
    void refrigerantStepsRunInOrder()
    {
        click(QStringLiteral("newButton"));
        click(QStringLiteral("radioButtonMiddleTemp"));
        bool seenInOrder = false;
        // Heard for this case only: the window outlives it.
        QObject listener;
        // The lambda runs inside the click and records the state at that moment. It holds a
        // reference to seenInOrder, which is declared before listener and so outlives the
        // connection. Checking after the click would not reveal a wrong order.
        connect(productPage(), &ProductSelection::buttonClicked, &listener, [&](const QString&) {
            seenInOrder = flag(QStringLiteral("isR32")) == QLatin1String("SET") && settingTabsInvalid() && window()->step1Done;
        });
        click(QStringLiteral("radioButtonR32"));
        QVERIFY(seenInOrder);
    }

    void refrigerantBeforeSpecCompletesLater()
    {
        click(QStringLiteral("newButton"));
        click(QStringLiteral("radioButtonR32"));
        QCOMPARE(flag(QStringLiteral("isR32")), QStringLiteral("SET"));
        QVERIFY(boardPicture().contains(QLatin1String("img_pcb_R32.png")));
        // The default and the board picture don't wait for the specification, but step 1 does. The
        // temperature click then completes it without another refrigerant click.
        QVERIFY(!window()->step1Done);
        click(QStringLiteral("radioButtonMiddleTemp"));
        QVERIFY(window()->step1Done);
    }

    void sameRefrigerantAgainReloadsTheDefault()
    {
        click(QStringLiteral("newButton"));
        click(QStringLiteral("radioButtonMiddleTemp"));
        click(QStringLiteral("radioButtonR32"));
        // 42 differs from the default of 1, and the tabs are marked valid next, so both have
        // something to lose when the default is loaded again.
        setValue(QStringLiteral("SettingInfo.installation.modbusAddress"), 42);
        for (int tab = 0; tab < 4; ++tab)
            window()->setSettingTabValidation(true, tab);
        // This radio is already checked, so its checked state doesn't change. The reload has to
        // hang on the click itself.
        click(QStringLiteral("radioButtonR32"));
        QCOMPARE(value(QStringLiteral("SettingInfo.installation.modbusAddress")).toInt(), 1);
        QVERIFY(settingTabsInvalid());
        QVERIFY(radio("radioButtonR32")->isChecked());
    }

    void newClearsTheChoices()
    {
        click(QStringLiteral("newButton"));
        click(QStringLiteral("radioButtonMiddleTemp"));
        click(QStringLiteral("radioButtonR32"));
        // New clears the choices on the page but not the work: document, path label and board
        // picture must be the same afterwards.
        const QJsonDocument document = window()->jsonDocument();
        click(QStringLiteral("newButton"));
        QCOMPARE(checkedRadios(), QStringLiteral("radioButtonAwhp"));
        QVERIFY(!window()->step1Done);
        QCOMPARE(window()->jsonDocument(), document);
        QCOMPARE(widget<QLabel>(QStringLiteral("pathLabel"))->text(), QStringLiteral("R32"));
        QVERIFY(boardPicture().contains(QLatin1String("img_pcb_R32.png")));
    }

    // New switches to step 1 before it clears the radios, so the show still sees the old choices.
    void newFromAnotherPageKeepsStepOneReported()
    {
        click(QStringLiteral("newButton"));
        click(QStringLiteral("radioButtonMiddleTemp"));
        click(QStringLiteral("radioButtonR410"));
        // Leaves the product page first, so that New has to switch pages. In newClearsTheChoices()
        // it is pressed with the page already open, and there step1Done ends up false.
        showStep(2);
        click(QStringLiteral("newButton"));
        QCOMPARE(currentPage(), 1);
        QCOMPARE(checkedRadios(), QStringLiteral("radioButtonAwhp"));
        // The flag stays true although only the heat pump is still checked, because it was worked
        // out during the show, before the radios were cleared.
        QVERIFY(window()->step1Done);
    }

    void everyShowChecksTheHeatPumpAgain()
    {
        click(QStringLiteral("newButton"));
        click(QStringLiteral("radioButtonMiddleTemp"));
        click(QStringLiteral("radioButtonR410"));
        // Qt does not let the checked radio of an exclusive group be unchecked, so the
        // exclusiveness is lifted for that one call and put back.
        radio("radioButtonAwhp")->setAutoExclusive(false);
        radio("radioButtonAwhp")->setChecked(false);
        radio("radioButtonAwhp")->setAutoExclusive(true);
        // The page must be left and entered again to get a new show. The other two radios have to
        // survive it, while the heat pump is checked again.
        showStep(0);
        showStep(1);
        QCOMPARE(checkedRadios(), QStringLiteral("radioButtonAwhp radioButtonMiddleTemp radioButtonR410"));
        QVERIFY(window()->step1Done);
    }

    void textsComeFromTheLanguage()
    {
        QCOMPARE(radio("radioButtonAwhp")->text(), QStringLiteral("Korvel"));
        QCOMPARE(onProductPage<QLabel>(QStringLiteral("labelProductType"))->text(), QStringLiteral("Product Type"));
        QCOMPARE(onProductPage<QLabel>(QStringLiteral("labelRefregerantType"))->text(), QStringLiteral("Refrigerant Type"));
        QCOMPARE(radio("radioButtonMiddleTemp")->text(), QStringLiteral("Medium Temperature"));
        QCOMPARE(radio("radioButtonR410")->text(), QStringLiteral("R410A"));
        QCOMPARE(radio("radioButtonR32")->text(), QStringLiteral("R32"));
        // The expected text is a middle dot followed by a space, and the space counts in the
        // comparison.
        QCOMPARE(onProductPage<QLabel>(QStringLiteral("label_7"))->text(), QStringLiteral("\u00b7 "));
    }
};

KESTREL_TEST_MAIN(ProductSelectionTest)
#include "tst_productselection.moc"
