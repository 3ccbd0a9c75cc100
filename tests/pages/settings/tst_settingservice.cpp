/*
 * Checks how the Service tab carries three contact texts between its line edits and the svcContact
 * object of the JSON document. serviceDocument() builds the document, showServiceTab() loads it,
 * and retype() sends real key presses, so that the limits on typing apply. Those limits do not
 * touch loaded texts, which are shown whole. The fields keep their text when a load brings nothing
 * usable, so a case may depend on the load before it.
 */
#include "pagekit/PageCodes.h"
#include "app/MainDialog.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "WindowFixture.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

using TestSupport::value;
using TestSupport::widget;

using WindowFixture::window;

namespace {

// The parameters are QJsonValue and not QString so that a case can also store null or a number.
QJsonDocument serviceDocument(const QJsonValue& company = "-", const QJsonValue& installer = "-",
                              const QJsonValue& phone = "-")
{
    QJsonObject contact{{"company", company}, {"installerName", installer}, {"phoneNumber", phone}};
    return QJsonDocument(QJsonObject{{"SettingInfo", QJsonObject{{"svc", QJsonObject{{"svcContact", contact}}}}}});
}

// Shows the Service tab again, so that it reloads the current document.
void showServiceTab(const QJsonDocument& document)
{
    g_mainDialog->setJsonDocument(document);
    TestSupport::showStep(0);
    TestSupport::showSettingTab(2);
}

QLineEdit* field(const char* name)
{
    return widget<QLineEdit>(QLatin1String(name));
}

void retype(const char* name, const QString& keys)
{
    QLineEdit* edit = field(name);
    edit->setFocus();
    // Everything is selected so that Backspace empties the field in one stroke. With no keys to
    // type, that Backspace is the whole edit, which the rows with empty input rely on.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, keys);
}

} // namespace

class SettingServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WindowFixture::init();
    }

    void defaultDocumentFillsDashes()
    {
        showServiceTab(serviceDocument());
        for (const char* name : {"lineEditOfficeName", "lineEditInstallerName", "lineEditTelephone"})
            QCOMPARE(field(name)->text(), QStringLiteral("-"));
        QCOMPARE(window()->jsonDocument(), serviceDocument());
        QVERIFY(widget<QLabel>("serviceValidationIcon")->isHidden());
        // The hint text is not on screen here: a dash is ordinary text to the field, and Qt shows
        // a placeholder only in an empty one.
        QCOMPARE(field("lineEditOfficeName")->placeholderText(), QStringLiteral("Typing Text"));
    }

    void typedTextIsStored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keyPath");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("company") << "lineEditOfficeName" << "company" << "Heat & Co. Ltd" << "Heat & Co. Ltd";
        // Only the company turns an empty field into a stored dash; the installer and the
        // telephone are stored as empty text.
        QTest::newRow("empty company") << "lineEditOfficeName" << "company" << "" << "-";
        QTest::newRow("installer") << "lineEditInstallerName" << "installerName" << "J. Øster" << "J. Øster";
        QTest::newRow("empty installer") << "lineEditInstallerName" << "installerName" << "" << "";
        QTest::newRow("telephone") << "lineEditTelephone" << "phoneNumber" << "0123-456-789" << "0123-456-789";
        QTest::newRow("empty telephone") << "lineEditTelephone" << "phoneNumber" << "" << "";
        // The telephone takes digits and hyphens and drops each other key, so the plus, space,
        // brackets and letter vanish and 49030-1 remains.
        QTest::newRow("telephone refuses others") << "lineEditTelephone" << "phoneNumber" << "+49 (0)30-1a" << "49030-1";
        // Sixteen keys are typed and the last is refused, as in the two rows below: each field
        // takes at most 15 characters.
        QTest::newRow("telephone 16th") << "lineEditTelephone" << "phoneNumber" << "0123456789-12345" << "0123456789-1234";
        QTest::newRow("company 16th") << "lineEditOfficeName" << "company" << "abcdefghijklmnop" << "abcdefghijklmno";
        QTest::newRow("installer 16th") << "lineEditInstallerName" << "installerName" << "Ann Marie Smith!" << "Ann Marie Smith";
    }

    void typedTextIsStored()
    {
        QFETCH(QString, name);
        QFETCH(QString, keyPath);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        showServiceTab(serviceDocument());
        retype(qPrintable(name), typed);
        // The dash goes into the document only; the field the user just emptied stays empty.
        QCOMPARE(field(qPrintable(name))->text(), stored == "-" ? QString() : stored);
        QCOMPARE(value("SettingInfo.svc.svcContact." + keyPath), QJsonValue(stored));
    }

    void storedTextsAreShownWhole()
    {
        const QJsonDocument document = serviceDocument("A company name of forty characters long!", "-", "+49 (30) 1234 5678");
        showServiceTab(document);
        QCOMPARE(field("lineEditOfficeName")->text(), QStringLiteral("A company name of forty characters long!"));
        QCOMPARE(field("lineEditTelephone")->text(), QStringLiteral("+49 (30) 1234 5678"));
        // The stored number has characters that typing would refuse. The validator reports that,
        // but the text is neither cut nor written back.
        QVERIFY(!field("lineEditTelephone")->hasAcceptableInput());
        QCOMPARE(window()->jsonDocument(), document);
    }

    // Empty or non-text stored values keep what the field showed: the old company stays on screen.
    void emptyStoredTextsKeepTheFields()
    {
        showServiceTab(serviceDocument("Old GmbH", "Eva", "555"));
        // Three unusable values: empty text, null and a number where text is expected.
        const QJsonDocument next = serviceDocument("", QJsonValue(), 1234);
        showServiceTab(next);
        QCOMPARE(field("lineEditOfficeName")->text(), QStringLiteral("Old GmbH"));
        QCOMPARE(field("lineEditInstallerName")->text(), QStringLiteral("Eva"));
        QCOMPARE(field("lineEditTelephone")->text(), QStringLiteral("555"));
        QCOMPARE(window()->jsonDocument(), next);

        field("lineEditOfficeName")->setFocus();
        // The cursor goes to the end without selecting, so the key is added to the old text. The
        // edit then stores the whole field, replacing the empty company in the document.
        field("lineEditOfficeName")->end(false);
        QTest::keyClicks(field("lineEditOfficeName"), "s");
        QCOMPARE(value("SettingInfo.svc.svcContact.company"), QJsonValue("Old GmbHs"));
    }

    // An empty document keeps what the fields showed: empty ones in a new window.
    void writesIntoAnEmptyDocument()
    {
        WindowFixture::freshWindow();
        showServiceTab(QJsonDocument());
        // Showing the tab creates nothing; the first key typed does.
        QVERIFY(window()->jsonDocument().isNull());
        QTest::keyClicks(field("lineEditTelephone"), "7");
        QCOMPARE(window()->jsonDocument(), QJsonDocument::fromJson(R"({"SettingInfo":"7"})"));
    }

    void alwaysValid()
    {
        // The icon is forced on first, so finding it hidden shows that the check cleared it. The
        // slot is called by name, and invokeMethod() returns false if the name does not match.
        window()->setSettingTabValidation(false, SettingTab::Service);
        QVERIFY(QMetaObject::invokeMethod(widget<QWidget>("serviceWidget"), "validataionCheck"));
        QVERIFY(widget<QLabel>("serviceValidationIcon")->isHidden());
    }
};

KESTREL_TEST_MAIN(SettingServiceTest)
#include "tst_settingservice.moc"
