/*
 * Tests how a settings document is created, opened and saved, by driving the main window mostly
 * through its buttons. The window fixture is prepared before each case, and cases that need a
 * window without a document ask for a fresh one. File dialogs are answered ahead of time: the name
 * must be set before the click that uses it, and a name still pending afterwards shows that no
 * dialog took it. Results are read back from the window, the files on disk and the message texts
 * that were shown.
 */
#include "pagekit/FileDialog.h"
#include "app/MainDialog.h"
#include "pagekit/MessageBox.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "WindowFixture.h"
#include "model/Util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

using TestSupport::readFile;
using TestSupport::value;
using TestSupport::writeFile;
using WindowFixture::window;

namespace {

// The cases below expect page 1 after newButton and page 2 after opening a file.
int currentPage()
{
    return TestSupport::widget<QStackedWidget>(QStringLiteral("stackedWidget"))->currentIndex();
}

QString pathLabel()
{
    return TestSupport::widget<QLabel>(QStringLiteral("pathLabel"))->text();
}

// Sets the flags directly, without filling in the pages, so that unfinished steps play no part in
// what a save does.
void completeAllSteps(MainDialog& dialog)
{
    dialog.step1Done = dialog.step2Done = dialog.step3Done = true;
}

} // namespace

// One temporary folder serves all cases and is removed with this object. Files therefore stay from
// case to case, and each case uses names of its own.
class DocumentTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void init() { WindowFixture::init(); }

    void refrigerantWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("isR32");
        QTest::newRow("R410") << "R410" << true << "CLR";
        QTest::newRow("lower case r32") << "r32" << true << "SET";
        // Letter case is ignored but the word must otherwise match whole: "r32" loads, while
        // "R410A" does not pass for "R410".
        QTest::newRow("R410A is no refrigerant word") << "R410A" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }

    // Each row in a new window, which has no document before a refrigerant word loads one.
    void refrigerantWords()
    {
        QFETCH(QString, word);
        QFETCH(bool, loads);
        QFETCH(QString, isR32);
        WindowFixture::freshWindow();
        window()->startNewFile();
        QCOMPARE(window()->openNewJsonFile(word), loads);
        QCOMPARE(value(QStringLiteral("IduFuncList.isR32")).toString(), isR32);
        // The label shows the word in upper case, so the row "r32" expects "R32". A refused word
        // leaves the label and the unit empty, as there is still no document.
        QCOMPARE(pathLabel(), loads ? word.toUpper() : QString());
        QCOMPARE(window()->tempConversion(), loads ? QStringLiteral("CENTIGRADE") : QString());
    }

    // In a new window, which has no document yet.
    void saveBeforeRefrigerantDoesNothing()
    {
        WindowFixture::freshWindow();
        TestSupport::click(QStringLiteral("newButton"));
        QCOMPARE(currentPage(), 1);
        const QString target = folder.path() + "/never.json";
        FileDialog::setNextFileName(target);
        // With all steps done, only the missing document can hold the save back.
        completeAllSteps(*window());
        TestSupport::click(QStringLiteral("saveButton"));
        // The name is still waiting, so the click opened no file dialog.
        QVERIFY(FileDialog::hasPendingAnswers());
        QVERIFY(!QFile::exists(target));
    }

    // The first save of a default document asks for a name; the next one writes to that same file
    // without asking.
    void saveAsksOnceThenOverwrites()
    {
        TestSupport::startWithDefault(QStringLiteral("R410"));
        const QString target = folder.path() + "/site.json";
        completeAllSteps(*window());
        FileDialog::setNextFileName(target);
        TestSupport::click(QStringLiteral("saveButton"));
        QVERIFY(!FileDialog::hasPendingAnswers());
        QCOMPARE(FileDialog::lastFilter(), QStringLiteral("JSON File(*.json)"));
        QCOMPARE(FileDialog::lastFolder(), MainDialog::desktopPath());
        // Both sides are compared as parsed documents, so the layout of the file does not matter
        // here.
        QCOMPARE(QJsonDocument::fromJson(readFile(target)), window()->jsonDocument());

        // No name is queued for this save. Finding 9 in the first target proves that the file was
        // overwritten.
        TestSupport::setValue(QStringLiteral("SettingInfo.installation.modbusAddress"), 9);
        TestSupport::click(QStringLiteral("saveButton"));
        QCOMPARE(Util::jsonValue(QJsonDocument::fromJson(readFile(target)), "SettingInfo.installation.modbusAddress"),
                 QJsonValue(9));
        // Saving to a file does not replace the refrigerant word in the label by the path.
        QCOMPARE(pathLabel(), QStringLiteral("R410"));

        // Choosing the refrigerant again starts a new document that asks for a name again.
        QVERIFY(window()->openNewJsonFile(QStringLiteral("R410")));
        const QString second = folder.path() + "/second.json";
        FileDialog::setNextFileName(second);
        TestSupport::click(QStringLiteral("saveButton"));
        QVERIFY(QFile::exists(second));
    }

    void cancelledSaveChangesNothing()
    {
        TestSupport::startWithDefault(QStringLiteral("R32"));
        completeAllSteps(*window());
        // An empty name stands for a cancelled dialog.
        FileDialog::setNextFileName(QString());
        TestSupport::click(QStringLiteral("saveButton"));
        // The path still names the built-in defaults, which is why the next save has to ask again.
        QCOMPARE(window()->currentFilePath(), QStringLiteral(":/defaultsettings/QB7_AWHP_DATA_R32.json"));
        const QString target = folder.path() + "/after-cancel.json";
        FileDialog::setNextFileName(target);
        TestSupport::click(QStringLiteral("saveButton"));
        QVERIFY(QFile::exists(target));
    }

    void roundTripIsCompactAndSorted()
    {
        const QString path = folder.path() + "/indented.json";
        // The input is indented, unsorted and padded with 4000 letters, so the saved text is much
        // shorter than the old one. Any rest of the old content left behind the new text would
        // show up as "xxxx".
        writeFile(path, "{\n    \"zeta\": {\"b\": 2, \"a\": 1},\n    \"SettingInfo\": {\"user\": {\"tempUnit\": "
                        "{\"tempConversion\": \"FAHRENHEIT\"}}},\n    \"unknownMember\": [1, 2, 3],\n"
                        "    \"product\": \"awhp\", \"padding\": \"" + QByteArray(4000, 'x') + "\"\n}\n");
        QVERIFY(TestSupport::openFile(path));
        QCOMPARE(window()->tempConversion(), QStringLiteral("FAHRENHEIT"));
        QCOMPARE(currentPage(), 2);
        QCOMPARE(pathLabel(), path);
        // A null value takes the member out of the document: the text expected below has neither
        // "padding" nor "IduFuncList".
        TestSupport::setValue(QStringLiteral("padding"), QJsonValue());
        // Showing step 2 writes the heater flags, which turns the missing "IduFuncList" into a bare value.
        TestSupport::setValue(QStringLiteral("IduFuncList"), QJsonValue());
        completeAllSteps(*window());
        TestSupport::click(QStringLiteral("saveButton"));
        const QByteArray saved = readFile(path);
        // Keys are sorted by character code at every level, so "SettingInfo" comes before
        // "product" because capitals precede small letters, and "a" comes before "b" inside
        // "zeta". Members the program does not know, such as "unknownMember", are kept.
        QVERIFY(saved.startsWith(R"({"SettingInfo":{"user":{"tempUnit":{"tempConversion":"FAHRENHEIT"}}},"product":"awhp",)"
                                 R"("unknownMember":[1,2,3],"zeta":{"a":1,"b":2}})"));
        QVERIFY(!saved.contains("xxxx"));
        QVERIFY(!saved.endsWith('\n'));
        // Saving an unchanged document again must give the same bytes.
        TestSupport::click(QStringLiteral("saveButton"));
        QCOMPARE(readFile(path), saved);
    }

    void openWithoutUnitIsCelsius()
    {
        const QString path = folder.path() + "/nounit.json";
        writeFile(path, R"({"product":"awhp"})");
        // Set beforehand so that a unit left over from the earlier state would be noticed after
        // the file is opened.
        window()->setTempConversion(QStringLiteral("FAHRENHEIT"));
        QVERIFY(TestSupport::openFile(path));
        // The unit stays empty instead of being filled in, and an empty unit counts as not
        // Fahrenheit.
        QCOMPARE(window()->tempConversion(), QString());
        QVERIFY(!window()->isFahrenheit());
    }

    // Opening a file completes the first step: its button is disabled and shows the completed
    // image. Starting a new file takes both back.
    void openSetsStepOne()
    {
        const QString path = folder.path() + "/open.json";
        writeFile(path, R"({"product":"awhp"})");
        QVERIFY(TestSupport::openFile(path));
        QVERIFY(window()->step1Done);
        auto* productButton = TestSupport::widget<QPushButton>(QStringLiteral("productSelectionButton"));
        QVERIFY(!productButton->isEnabled());
        QVERIFY(productButton->styleSheet().contains("btn_step_completed.png"));
        QVERIFY(!TestSupport::widget<QWidget>(QStringLiteral("sideGroupBox"))->isHidden());
        TestSupport::click(QStringLiteral("newButton"));
        QVERIFY(productButton->isEnabled());
        QVERIFY(!window()->step1Done);
    }

    void cancelledOrUnreadableOpenChangesNothing()
    {
        TestSupport::startWithDefault(QStringLiteral("R32"));
        const QJsonDocument before = window()->jsonDocument();
        FileDialog::setNextFileName(QString());
        TestSupport::click(QStringLiteral("openButton"));
        // Cancelling is silent, whereas the missing file below gives exactly one message that
        // names its path.
        QVERIFY(MessageBox::shownTexts().isEmpty());
        const QString missing = folder.path() + "/does-not-exist.json";
        FileDialog::setNextFileName(missing);
        TestSupport::click(QStringLiteral("openButton"));
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY(MessageBox::shownTexts().first().contains(missing));
        // The document, page and label are checked after both attempts, so neither may have
        // changed them.
        QCOMPARE(window()->jsonDocument(), before);
        QCOMPARE(currentPage(), 1);
        QCOMPARE(pathLabel(), QStringLiteral("R32"));
    }

    // An unparsable file opens as an empty document, but saving must not wipe the user's file.
    void unparsableFileIsNeverOverwritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("this is not json {");
        // This row is valid JSON, but its top level is not an object, and it is treated like text
        // that does not parse.
        QTest::newRow("top-level array") << QByteArray("[1,2,3]");
    }

    void unparsableFileIsNeverOverwritten()
    {
        QFETCH(QByteArray, content);
        const QString path = folder.path() + "/broken.json";
        writeFile(path, content);
        QVERIFY(TestSupport::openFile(path));
        QVERIFY(window()->step1Done);
        QCOMPARE(currentPage(), 2);
        completeAllSteps(*window());
        // Changes the empty document, so that a save which did write would alter the file.
        TestSupport::setValue(QStringLiteral("SettingInfo.svc.svcContact.company"), QStringLiteral("x"));
        TestSupport::click(QStringLiteral("saveButton"));
        // Compared byte for byte with what the case wrote before opening.
        QCOMPARE(readFile(path), content);
        QCOMPARE(MessageBox::shownTexts().size(), 1);

        // A default document makes saving possible again.
        window()->startNewFile();
        QVERIFY(window()->openNewJsonFile(QStringLiteral("R32")));
        completeAllSteps(*window());
        const QString target = folder.path() + "/fresh.json";
        FileDialog::setNextFileName(target);
        TestSupport::click(QStringLiteral("saveButton"));
        QVERIFY(QFile::exists(target));
        // Still the one message from before: the save of the new document added none.
        QCOMPARE(MessageBox::shownTexts().size(), 1);
    }

    void failedWriteKeepsOldFileAndAsksAgain()
    {
        TestSupport::startWithDefault(QStringLiteral("R410"));
        completeAllSteps(*window());
        // A folder where the file should be cannot be replaced by a file.
        const QString blocked = folder.path() + "/blocked.json";
        QVERIFY(QDir().mkpath(blocked));
        FileDialog::setNextFileName(blocked);
        TestSupport::click(QStringLiteral("saveButton"));
        QVERIFY(QFileInfo(blocked).isDir());
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        // The failed target was not taken over as the current path, so the next save asks again
        // and can go elsewhere.
        QCOMPARE(window()->currentFilePath(), QStringLiteral(":/defaultsettings/QB7_AWHP_DATA_R410.json"));
        const QString target = folder.path() + "/retry.json";
        FileDialog::setNextFileName(target);
        TestSupport::click(QStringLiteral("saveButton"));
        QVERIFY(QFile::exists(target));

        // An existing file stays whole when its folder refuses the new content.
        const QString lockedFolder = folder.path() + "/locked";
        QVERIFY(QDir().mkpath(lockedFolder));
        const QString old = lockedFolder + "/old.json";
        writeFile(old, R"({"product":"awhp","keep":1})");
        QVERIFY(TestSupport::openFile(old));
        // Folder and file both lose their write permission, so the new content can neither go into
        // the file directly nor arrive as a new file that replaces it.
        QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(old, QFile::ReadOwner);
        completeAllSteps(*window());
        TestSupport::setValue(QStringLiteral("keep"), 2);
        TestSupport::click(QStringLiteral("saveButton"));
        // Given back before any check can end the case, because the temporary folder could not be
        // emptied otherwise.
        QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The file itself is still read-only. If it counts as writable all the same, the process
        // ignores permissions and the save was never refused, so the check below would prove
        // nothing.
        if (QFileInfo(old).isWritable())
            QSKIP("running with rights that ignore file permissions");
        // The document in the window holds 2 by now, while the file must still hold 1.
        QCOMPARE(readFile(old), QByteArray(R"({"product":"awhp","keep":1})"));
    }

    void desktopPathEndsWithSlash()
    {
        QVERIFY(MainDialog::desktopPath().endsWith('/'));
        // This changes the environment of the whole process. Qt Test runs the slots in the order
        // they are declared, so in a full run no other case comes after it.
        qputenv("XDG_DESKTOP_DIR", "");
        QVERIFY(MainDialog::desktopPath().endsWith('/'));
    }
};

KESTREL_TEST_MAIN(DocumentTest)
#include "tst_document.moc"
