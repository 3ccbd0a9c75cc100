/*
 * Tests how the main dialog takes its captions from the language folder, where language.ini names
 * the current language and a JSON file of that name maps keys to texts. Each case starts from a
 * rebuilt folder holding only English, adds the files it needs and then shows the dialog, which
 * reads them as it starts. Later changes go through the dialog's own methods and are checked in
 * the captions, in the label of the current language and in the files.
 */
#include "app/MainDialog.h"
#include "pagekit/MessageBox.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using TestSupport::languageFolder;
using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// "HeatingCooling" and "Both" share one text, as do "Inlet" and "ENTRANCE", which makes the way
// back from text to key ambiguous on purpose. "Number" and "Nothing" cover values that are not
// strings.
const QByteArray english = R"({"New":"New","Open":"Open","Save":"Save","HeatingCooling":"Heating and Cooling",)"
                           R"("Both":"Heating and Cooling","Inlet":"Inlet","ENTRANCE":"Inlet","Number":5,"Nothing":null})";

QString buttonText(const char* name)
{
    return TestSupport::widget<QPushButton>(QLatin1String(name))->text();
}

QString currentLanguageLabel()
{
    return TestSupport::widget<QLabel>(QStringLiteral("labelCurrentLanguage"))->text();
}

// Sends the press without a release, so the panel has to react to the press alone. The point lies
// just inside the top left corner.
void press(QWidget* widget)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MessageBox::setDefaultAnswer(QMessageBox::Ok);
    }

    // The folder is the same for every case, so it is emptied first; otherwise a Dansk.json from
    // one case would still be there in the next.
    void init()
    {
        QDir(languageFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(languageFolder()));
        writeFile(languageFolder() + "/English.json", english);
        writeFile(languageFolder() + "/language.ini", "English");
    }

    // Removes what the last case left, since no further init() follows to do it.
    void cleanupTestCase()
    {
        QDir(languageFolder()).removeRecursively();
    }

    void startsInTheNamedLanguage()
    {
        writeFile(languageFolder() + "/Dansk.json", R"({"New":"Ny","Open":"Aabn"})");
        writeFile(languageFolder() + "/language.ini", "Dansk");
        // The returned pointer owns the dialog and must stay in scope while its widgets are looked
        // up.
        auto dialog = TestSupport::showMainDialog();
        QCOMPARE(buttonText("newButton"), QStringLiteral("Ny"));
        // A key the language lacks gives an empty caption.
        QCOMPARE(buttonText("saveButton"), QString());
        QCOMPARE(currentLanguageLabel(), QStringLiteral("Dansk"));
    }

    void unreadableLanguageKeepsTheFormTexts_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("iniPresent");
        QTest::addColumn<QString>("label");
        QTest::newRow("no language.ini") << QByteArray() << false << "English";
        // A name that cannot be shown is not put into the label: it keeps its form text.
        QTest::newRow("name with a line end") << QByteArray("English\n") << true << "English";
        // Names with a separator are shown in the label but load no file, so a name cannot lead to
        // another path.
        QTest::newRow("name with a slash") << QByteArray("../language/English") << true << "../language/English";
        QTest::newRow("name with a backslash") << QByteArray("x\\English") << true << "x\\English";
    }

    void unreadableLanguageKeepsTheFormTexts()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, iniPresent);
        QFETCH(QString, label);
        // init() has already written this file, so the row without one has to remove it.
        QFile::remove(languageFolder() + "/language.ini");
        if (iniPresent)
            writeFile(languageFolder() + "/language.ini", ini);
        auto dialog = TestSupport::showMainDialog();
        // The button shows "New" from the form, not from a language: the lookup on the next line
        // finds nothing, although English.json has that key.
        QCOMPARE(buttonText("newButton"), QStringLiteral("New"));
        QCOMPARE(dialog->languageValue(QStringLiteral("New")), QString());
        QCOMPARE(currentLanguageLabel(), label);
    }

    void lookups()
    {
        auto dialog = TestSupport::showMainDialog();
        // A number is turned into its text.
        QCOMPARE(dialog->languageValue(QStringLiteral("Number")), QStringLiteral("5"));
        // Null counts as no text: the plain lookup gives an empty string, and the other one falls
        // back to the key, as it does for a key that is missing.
        QCOMPARE(dialog->languageValue(QStringLiteral("Nothing")), QString());
        QCOMPARE(dialog->languageValueOrKey(QStringLiteral("Nothing")), QStringLiteral("Nothing"));
        QCOMPARE(dialog->languageValueOrKey(QStringLiteral("Missing")), QStringLiteral("Missing"));
        // Shared texts go back to the first key in sorted order.
        QCOMPARE(dialog->languageKeyOrText(QStringLiteral("Heating and Cooling")), QStringLiteral("Both"));
        // "ENTRANCE" sorts before "Inlet", just as "Both" sorts before "HeatingCooling".
        QCOMPARE(dialog->languageKeyOrText(QStringLiteral("Inlet")), QStringLiteral("ENTRANCE"));
        QCOMPARE(dialog->languageKeyOrText(QStringLiteral("nowhere")), QStringLiteral("nowhere"));
        // For an unknown text this lookup gives an empty string, where languageKeyOrText() hands
        // the text back.
        QCOMPARE(dialog->languageKey(QStringLiteral("nowhere")), QString());
        // Texts are matched with their letter case: "New" exists, "new" does not.
        QCOMPARE(dialog->languageKey(QStringLiteral("new")), QString());
    }

    void panelListsTheLanguageFiles()
    {
        writeFile(languageFolder() + "/Espanol.json", "{}");
        writeFile(languageFolder() + "/deutsch.JSON", "{}");
        writeFile(languageFolder() + "/notes.txt", "");
        auto dialog = TestSupport::showMainDialog();
        // deutsch.JSON keeps its upper-case suffix, so choosing it names a file that does not exist.
        dialog->saveLanguageName(QStringLiteral("deutsch.JSON"));
        // Reads the name just saved. The label follows it although no captions could be loaded for
        // it, and the button keeps its text.
        dialog->loadLanguageData(dialog->languageIniPath);
        QCOMPARE(readFile(languageFolder() + "/language.ini"), QByteArray("deutsch.JSON"));
        QCOMPARE(buttonText("newButton"), QStringLiteral("New"));
        QCOMPARE(currentLanguageLabel(), QStringLiteral("deutsch.JSON"));
    }

    void importAnotherFile()
    {
        QTemporaryDir elsewhere;
        const QString picked = elsewhere.path() + "/Dansk.json";
        writeFile(picked, R"({"New":"Ny"})");
        // A file of the same name is already in the folder, and the import has to replace it.
        writeFile(languageFolder() + "/Dansk.json", R"({"New":"old"})");
        auto dialog = TestSupport::showMainDialog();
        // The import copies the file into the folder, writes its name without the suffix to
        // language.ini and shows its captions at once.
        dialog->loadLanguageAnotherPath(picked);
        QCOMPARE(buttonText("newButton"), QStringLiteral("Ny"));
        QCOMPARE(readFile(languageFolder() + "/Dansk.json"), QByteArray(R"({"New":"Ny"})"));
        QCOMPARE(readFile(languageFolder() + "/language.ini"), QByteArray("Dansk"));
        QCOMPARE(currentLanguageLabel(), QStringLiteral("Dansk"));
    }

    // Source and target are the same file here. Clearing the target before copying would destroy
    // the only copy, so the content is checked as well as the caption.
    void importTheFolderFileItself()
    {
        const QString inFolder = languageFolder() + "/Dansk.json";
        writeFile(inFolder, R"({"New":"Ny"})");
        auto dialog = TestSupport::showMainDialog();
        dialog->loadLanguageAnotherPath(inFolder);
        QCOMPARE(buttonText("newButton"), QStringLiteral("Ny"));
        QCOMPARE(readFile(inFolder), QByteArray(R"({"New":"Ny"})"));
        QCOMPARE(readFile(languageFolder() + "/language.ini"), QByteArray("Dansk"));
    }

    void failedImportChangesNothing()
    {
        auto dialog = TestSupport::showMainDialog();
        // An empty path, as from a cancelled dialog, and a file that does not exist must both
        // leave the captions and language.ini alone.
        dialog->loadLanguageAnotherPath(QString());
        dialog->loadLanguageAnotherPath(QStringLiteral("/nonexistent/Dansk.json"));
        QCOMPARE(buttonText("newButton"), QStringLiteral("New"));
        QCOMPARE(readFile(languageFolder() + "/language.ini"), QByteArray("English"));
    }

    // A copy that cannot be made must not leave language.ini naming a file that is not there.
    void failedCopyKeepsLanguageIni()
    {
        QTemporaryDir elsewhere;
        const QString picked = elsewhere.path() + "/Dansk.json";
        writeFile(picked, R"({"New":"Ny"})");
        auto dialog = TestSupport::showMainDialog();
        // A folder in the way of the target file makes the copy fail.
        QVERIFY(QDir().mkpath(languageFolder() + "/Dansk.json"));
        dialog->loadLanguageAnotherPath(picked);
        QCOMPARE(readFile(languageFolder() + "/language.ini"), QByteArray("English"));
        QCOMPARE(currentLanguageLabel(), QStringLiteral("English"));
    }

    // The user language is a buffer apart from the language in use: after "New" becomes "Neu" in
    // the buffer, languageValue() still gives "New". Setting a key the buffer lacks adds it.
    void userLanguageBuffer()
    {
        auto dialog = TestSupport::showMainDialog();
        dialog->setUserLanguageData(dialog->languageDocument());
        QCOMPARE(dialog->userLanguageMap().value("New").toString(), QStringLiteral("New"));
        dialog->setUserLanguageValue(QStringLiteral("New"), QStringLiteral("Neu"));
        dialog->setUserLanguageValue(QStringLiteral("Extra"), QStringLiteral("x"));
        QCOMPARE(dialog->userLanguageMap().value("New").toString(), QStringLiteral("Neu"));
        QCOMPARE(dialog->userLanguageMap().value("Extra").toString(), QStringLiteral("x"));
        QCOMPARE(dialog->languageValue(QStringLiteral("New")), QStringLiteral("New"));
        dialog->clearUserLanguage();
        QVERIFY(dialog->userLanguageMap().isEmpty());
    }

    void panelOpensAndCloses()
    {
        auto dialog = TestSupport::showMainDialog();
        auto* box = TestSupport::widget<QGroupBox>(QStringLiteral("languageCombobox"));
        // Looks through the direct children for a visible panel, since a closed one may still
        // exist as a child. The class is matched by name, so its header is not needed.
        const auto panelShown = [&] {
            for (QObject* child : dialog->children()) {
                if (child->inherits("LanguageMenu") && static_cast<QWidget*>(child)->isVisible())
                    return true;
            }
            return false;
        };
        press(box);
        QVERIFY(panelShown());
        // A second press on the box closes the panel. The label opens it too, while a press on the
        // dialog itself or a click on maximumButton closes it.
        press(box);
        QVERIFY(!panelShown());
        press(TestSupport::widget<QLabel>(QStringLiteral("labelCurrentLanguage")));
        QVERIFY(panelShown());
        press(dialog.get());
        QVERIFY(!panelShown());
        press(box);
        QVERIFY(panelShown());
        TestSupport::click(QStringLiteral("maximumButton"));
        QVERIFY(!panelShown());
    }
};

KESTREL_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
