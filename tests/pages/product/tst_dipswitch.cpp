/*
 * Checks the parts of the dip-switch page that do not depend on a full load: its built state,
 * fixed texts, board picture, the input its pulse fields accept, and a guide that ignores clicks.
 * English is installed once, before the first test, because texts are compared word for word.
 * Tests that need the untouched page ask for a new window, since widgets keep their state between
 * tests; the others first set the state they compare against.
 */
#include "ProductTestHelpers.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QValidator>

using namespace TestSupport;
using namespace ProductTest;

using WindowFixture::window;

namespace {

// The picture is read from the label's style sheet, so a full comparison depends on its spaces
// too.
QString boardPicture()
{
    return onDipPage<QLabel>(QStringLiteral("labelPCB"))->styleSheet();
}

QStringList checkedRadios()
{
    QStringList names;
    for (const QRadioButton* radio : dipPage()->findChildren<QRadioButton*>()) {
        if (radio->isChecked())
            names << radio->objectName();
    }
    return names;
}

} // namespace

class DipSwitchFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installEnglish();
    }

    void init()
    {
        WindowFixture::init();
    }

    void builtState()
    {
        WindowFixture::freshWindow();
        QCOMPARE(window()->findChildren<DipSwitchSettingStatus*>().size(), 1);
        // Zeros also prove that text and picture agree on each pin, since pinState() gives '?'
        // where they differ.
        QCOMPARE(pins(), QStringLiteral("00000000 0000 0000"));
        QCOMPARE(checkedRadios(), QStringList{QStringLiteral("radioFlowAlways")});
        // No image is named until a refrigerant has been chosen.
        QCOMPARE(boardPicture(), QStringLiteral("border: none;"));
        for (const char* field : {"lineEditWHM1", "lineEditWHM2", "lineEditWHM3", "lineEditWHM4"})
            QVERIFY(onDipPage<QLineEdit>(QLatin1String(field))->text().isEmpty());
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("tank") << "labelDWH" << "Domestic Hot Water\nTank";
        QTest::newRow("not used") << "radioDhwNotUse" << "Not use";
        QTest::newRow("heating and cooling") << "radioOperationBoth" << "Heating and Cooling";
        QTest::newRow("air sensor") << "labelAdditionalAir" << "Remote Air Temperature\nSensor";
        QTest::newRow("heater") << "labelElectric" << "Electric Heater";
        QTest::newRow("no heater") << "radioElectricHeaterNotuse" << "No heater";
        QTest::newRow("address") << "labelNorlundAddress" << "Modbus address";
        QTest::newRow("pulse spec without colon") << "labelNorlundWHM1" << "Pulse Spec.(WHM1)";
        QTest::newRow("heat meter") << "labelNorlundWHM4" << "Pulse Spec.(Heat Meter)";
        QTest::newRow("unit") << "labelPulsekW3" << "pulse / kWh";
        QTest::newRow("remote controller") << "radioSilentRemote" << "Remote controller";
        QTest::newRow("guide") << "labelDWHGuide" << "Dip-switch Guide";
        QTest::newRow("SW2 heading kept") << "labelSW2" << "A : 8 Pin Switch (SW2)";
        QTest::newRow("SW3 heading kept") << "labelSW3" << "C : 4 Pin Switch (SW3)";
        QTest::newRow("pin label kept") << "label_116" << "8";
        // The blank after the dot is part of the expected text.
        QTest::newRow("bullet kept") << "label_60" << "\u00b7 ";
    }

    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The rows name labels as well as radio buttons, and QWidget has no text() of its own.
        // Reading the "text" property serves both kinds with one lookup.
        QWidget* widget = onDipPage<QWidget>(name);
        QVERIFY(widget);
        const QVariant shown = widget->property("text");
        QCOMPARE(shown.toString(), text);
    }

    // The board starts without a picture in a new window only.
    void boardFollowsTheLastRefrigerant()
    {
        WindowFixture::freshWindow();
        // The document names a product but no refrigerant, so opening it gives the board nothing
        // to choose a picture by.
        const QString document = writeTemporaryFile(R"({"product":"awhp"})");
        QVERIFY(openFile(document));
        QCOMPARE(boardPicture(), QStringLiteral("border: none;"));
        click(QStringLiteral("newButton"));
        click(QStringLiteral("radioButtonMiddleTemp"));
        click(QStringLiteral("radioButtonR410"));
        QCOMPARE(boardPicture(), QStringLiteral("QLabel {   background-image: url(:/images/img_pcb_R410.png);}"));
        click(QStringLiteral("radioButtonR32"));
        QCOMPARE(boardPicture(), QStringLiteral("QLabel {   background-image: url(:/images/img_pcb_R32.png);}"));
        // Opening the same document again must leave the R32 picture in place: a file without a
        // refrigerant does not reset the board.
        QVERIFY(openFile(document));
        QVERIFY(boardPicture().contains(QLatin1String("img_pcb_R32.png")));
    }

    void boardWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("picture");
        QTest::newRow("lower case") << "r410" << "img_pcb_R410.png";
        QTest::newRow("other refrigerant") << "R22" << "img_pcb_R32.png";
        QTest::newRow("R410A is no word") << "R410A" << "img_pcb_R32.png";
    }

    void boardWords()
    {
        QFETCH(QString, word);
        QFETCH(QString, picture);
        // Gives each row a known start. "r410" then has to replace the R32 picture, while for
        // "R22" and "R410A" the R32 picture must be on show after the second call.
        dipPage()->changeImage(QStringLiteral("R32"));
        dipPage()->changeImage(word);
        QVERIFY(boardPicture().contains(picture));
    }

    void pulseFieldInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        // Up to four digits, then optionally a point and one decimal: "9999.9" fits, "12345" has a
        // digit too many and "1.25" a decimal too many. Invalid means a line edit refuses the key,
        // whereas Intermediate lets typing go on, as "12." needs before its decimal arrives.
        QTest::newRow("zero") << "0" << int(QValidator::Acceptable);
        QTest::newRow("one decimal") << "12.5" << int(QValidator::Acceptable);
        QTest::newRow("leading zeros") << "0012" << int(QValidator::Acceptable);
        QTest::newRow("largest") << "9999.9" << int(QValidator::Acceptable);
        QTest::newRow("trailing point while typing") << "12." << int(QValidator::Intermediate);
        QTest::newRow("fifth digit") << "12345" << int(QValidator::Invalid);
        QTest::newRow("second decimal") << "1.25" << int(QValidator::Invalid);
        QTest::newRow("leading point") << ".5" << int(QValidator::Invalid);
        QTest::newRow("sign") << "-1" << int(QValidator::Invalid);
    }

    void pulseFieldInput()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        for (const char* name : {"lineEditWHM1", "lineEditWHM2", "lineEditWHM3", "lineEditWHM4"}) {
            const QValidator* validator = onDipPage<QLineEdit>(QLatin1String(name))->validator();
            QVERIFY(validator);
            // validate() takes its text and position by reference and may change them, so each
            // field gets a new copy of the row's text.
            QString input = text;
            int position = 0;
            QCOMPARE(int(validator->validate(input, position)), state);
        }
    }

    void guideSwitchesCannotBeOperated()
    {
        startWithDefault(QStringLiteral("R32"));
        showStep(2);
        // Taken after the step is shown, because loading the page can itself write to the
        // document; taken earlier, those writes would look like the effect of a click.
        const QJsonDocument before = window()->jsonDocument();
        const QString guide = pins();
        // This is pin 2 of SW2, and the next click is on pin 1 of SW1, so two blocks are tried.
        clickOnDipPage(QStringLiteral("DipSwitch22"));
        clickOnDipPage(QStringLiteral("DipSwitch11"));
        QCOMPARE(pins(), guide);
        QCOMPARE(window()->jsonDocument(), before);
    }
};

KESTREL_TEST_MAIN(DipSwitchFormTest)
#include "tst_dipswitch.moc"
