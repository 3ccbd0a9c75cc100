/*
 * Drives the language panel and the language editor through their widgets and checks four things:
 * the rows listed, the texts in force, the button text on screen and the files in the language
 * folder. Each test starts from a folder and a window built anew by init(), with English as the
 * current language. A test then opens the panel or the editor, acts on it and compares the outcome
 * with the files. File dialogs are answered in advance through FileDialog::setNextFileName(), so
 * that call has to come before the click that opens the dialog.
 */
#include "pagekit/FileDialog.h"
#include "pages/language/LanguageItem.h"
#include "pages/language/LanguageMenu.h"
#include "pages/language/LetterItem.h"
#include "app/MainDialog.h"
#include "pagekit/MessageBox.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "WindowFixture.h"
#include "LanguagePanelDriver.h"
#include "pages/language/UserLanguageEditPopup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using TestSupport::languageFolder;
using TestSupport::readFile;
using TestSupport::writeFile;

using namespace LanguagePanelDriver;

namespace {

// Tells whether the window was re-texted: "New" under English, "Nuevo" under Espanol. Loading a
// language and showing it are separate steps, so tests compare this with languageValue() or
// languageData().
QString newButtonText()
{
    return TestSupport::widget<QPushButton>(QStringLiteral("newButton"))->text();
}

// Returns the editor's rows that the search has not hidden, in list order. An index into the
// result is therefore a position among the shown rows and shifts when the filter changes. Call it
// again after each search instead of keeping an old result.
QList<LetterItem*> visibleRows(UserLanguageEditPopup* editor)
{
    auto* list = editor->findChild<QListWidget*>(QStringLiteral("listWidget"));
    QList<LetterItem*> rows;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden())
            rows.append(qobject_cast<LetterItem*>(list->itemWidget(list->item(i))));
    }
    return rows;
}

// Selects the old text first so that the typed keys replace it instead of being added to it. Real
// key events are sent, so the line edit reports the change as a user's edit, which setText() would
// not do.
void typeInto(LetterItem* row, const QString& text)
{
    auto* line = row->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    line->selectAll();
    QTest::keyClicks(line, text);
}

} // namespace

// Qt Test runs init() before each test function and before each row of a data-driven one, so no
// test may count on files or a window left by another.
class LanguageMenuTest : public QObject
{
    Q_OBJECT

private slots:
    // The folder comes before the window: the first window reads it as it is built.
    void init()
    {
        // Tests add files such as Mine.json and a folder named Blocked.json. Wiping everything
        // first keeps the expected row lists exact.
        QDir(languageFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(languageFolder()));
        // "Both" and "HeatingCooling" share the text "Same" on purpose: the search and save tests
        // need two keys with one text. The five keys give the editor its five rows.
        writeFile(languageFolder() + "/English.json", R"({"New":"New","Open":"Open","Save":"Save","Both":"Same","HeatingCooling":"Same"})");
        writeFile(languageFolder() + "/Espanol.json", R"({"New":"Nuevo"})");
        writeFile(languageFolder() + "/deutsch.JSON", R"({"New":"Neu"})");
        writeFile(languageFolder() + "/notes.txt", "");
        writeFile(languageFolder() + "/language.ini", "English");
        WindowFixture::init();
    }

    // Runs once after the last test. Between tests the clearing is done by init().
    void cleanupTestCase()
    {
        QDir(languageFolder()).removeRecursively();
    }

    void rowsMatchTheFolder()
    {
        // The order ignores case, so "deutsch" comes before "English". Only the lower-case .json
        // suffix is cut off, which is why deutsch.JSON keeps its own, and notes.txt and
        // language.ini get no row.
        QCOMPARE(rowNames(panel()), QStringList({"deutsch.JSON", "English", "Espanol"}));
    }

    void choosingReTextsAndWritesLanguageIni()
    {
        openPanel();
        QVERIFY(panel()->isVisible());
        auto* list = panel()->findChild<QListWidget*>(QStringLiteral("listWidget"));
        // Index 2 is Espanol in the order checked by rowsMatchTheFolder(). The slot is called
        // directly here, while choosingARowOfTheShownPanel() goes through clickRow().
        panel()->on_listWidget_itemClicked(list->item(2));
        QCOMPARE(newButtonText(), QStringLiteral("Nuevo"));
        QCOMPARE(readFile(languageFolder() + "/language.ini"), QByteArray("Espanol"));
        QVERIFY(!panel()->isVisible());
        // The next press on the language box opens the panel again rather than closing it.
        openPanel();
        QVERIFY(panel()->isVisible());
    }

    // A row whose language would not load is listed, but choosing it changes nothing and says why.
    void choosingALanguageThatWouldNotLoadIsRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("row");
        // The path is built as row name plus ".json", so this row leads to "deutsch.JSON.json",
        // which does not exist. init() already wrote the listed file, so no file is named here.
        QTest::newRow("an upper-case suffix: no file of the name") << "" << QByteArray() << "deutsch.JSON";
        QTest::newRow("not JSON") << "Broken.json" << QByteArray("not json") << "Broken";
        QTest::newRow("an empty file") << "Empty.json" << QByteArray() << "Empty";
        QTest::newRow("a top-level array") << "Array.json" << QByteArray(R"([{"New":"x"}])") << "Array";
        // In this case and the next the content is valid JSON, so the name alone is the ground for
        // refusal.
        QTest::newRow("a backslash in the name") << "a\\b.json" << QByteArray(R"({"New":"x"})") << "a\\b";
        QTest::newRow("a tab in the name") << "Tab\there.json" << QByteArray(R"({"New":"x"})") << "Tab\there";
    }

    void choosingALanguageThatWouldNotLoadIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, row);
        if (!file.isEmpty())
            writeFile(languageFolder() + QLatin1Char('/') + file, content);
        // The panel was built during init(), before this file was written, and has to be rebuilt
        // to list it.
        g_mainDialog->reloadLanguageMenu();
        // These snapshots are taken after the reload and before the click, so any later difference
        // comes from the refused choice.
        const QStringList rowsBefore = rowNames();
        const QVariantMap texts = g_mainDialog->languageData();
        auto* label = TestSupport::widget<QLabel>(QStringLiteral("labelCurrentLanguage"));
        const QString labelBefore = label->text();
        openPanel();
        QVERIFY(clickRow(row));
        QVERIFY(!panel()->isVisible());
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        const QString shown = MessageBox::shownTexts().first();
        QVERIFY2(shown.contains(languageFolder() + QLatin1Char('/') + row + ".json"), qPrintable(shown));
        QVERIFY2(shown.contains("Choose another language"), qPrintable(shown));
        QCOMPARE(readFile(languageFolder() + "/language.ini"), QByteArray("English"));
        QCOMPARE(label->text(), labelBefore);
        // A failed load must leave the loaded texts whole, not emptied or partly replaced.
        QCOMPARE(g_mainDialog->languageData(), texts);
        QCOMPARE(newButtonText(), QStringLiteral("New"));
        QCOMPARE(rowNames(), rowsBefore);
        // A new window reads language.ini again, which proves that the refusal left nothing behind
        // for the next start.
        WindowFixture::freshWindow();
        QCOMPARE(newButtonText(), QStringLiteral("New"));
    }

    void choosingARowOfTheShownPanel()
    {
        openPanel();
        QVERIFY(clickRow(QStringLiteral("Espanol")));
        QCOMPARE(MessageBox::shownTexts(), QStringList());
        QCOMPARE(newButtonText(), QStringLiteral("Nuevo"));
        QCOMPARE(readFile(languageFolder() + "/language.ini"), QByteArray("Espanol"));
    }

    // The modify button loads the row's language for editing only: languageValue() already answers
    // "Nuevo" while the button still reads "New" and language.ini still names English.
    void modifyLoadsWithoutReTexting()
    {
        openPanel();
        auto* list = panel()->findChild<QListWidget*>(QStringLiteral("listWidget"));
        list->itemWidget(list->item(2))->findChild<QPushButton*>(QStringLiteral("buttonModify"))->click();
        QVERIFY(!panel()->isVisible());
        QCOMPARE(g_mainDialog->languageValue(QStringLiteral("New")), QStringLiteral("Nuevo"));
        QCOMPARE(newButtonText(), QStringLiteral("New"));
        QCOMPARE(readFile(languageFolder() + "/language.ini"), QByteArray("English"));
    }

    void importCopiesAndLists()
    {
        QTemporaryDir elsewhere;
        writeFile(elsewhere.path() + "/Dansk.json", R"({"New":"Ny"})");
        // The import replaces the panel, so the old pointer is kept for comparison. It is still
        // read after the click, which means the old panel must be deleted later and not during the
        // click.
        LanguageMenu* before = panel();
        openPanel();
        FileDialog::setNextFileName(elsewhere.path() + "/Dansk.json");
        before->findChild<QPushButton*>(QStringLiteral("loadButton"))->click();
        QVERIFY(!before->isVisible());
        QVERIFY(panel() != before);
        QVERIFY(!panel()->isVisible());
        QCOMPARE(rowNames(panel()), QStringList({"Dansk", "deutsch.JSON", "English", "Espanol"}));
        QCOMPARE(newButtonText(), QStringLiteral("Ny"));
        QCOMPARE(readFile(languageFolder() + "/Dansk.json"), QByteArray(R"({"New":"Ny"})"));
    }

    void cancelledImportChangesNothing()
    {
        LanguageMenu* before = panel();
        openPanel();
        // A null name stands for a dialog the user cancelled. The panel closes but is not rebuilt,
        // so the pointer stays the same.
        FileDialog::setNextFileName(QString());
        before->findChild<QPushButton*>(QStringLiteral("loadButton"))->click();
        QCOMPARE(panel(), before);
        QVERIFY(!before->isVisible());
        QCOMPARE(newButtonText(), QStringLiteral("New"));
    }

    void searchNarrowsTheList()
    {
        // A failed QCOMPARE or QVERIFY inside the lambda returns from the lambda only, and the
        // lines after withEditor() still run.
        QVERIFY(withEditor([](UserLanguageEditPopup* editor) {
            QCOMPARE(visibleRows(editor).size(), 5);
            auto* search = editor->findChild<QLineEdit*>(QStringLiteral("searchLineEdit"));
            // Case is ignored: "SA" finds "Save" and both "Same" rows, which makes 3.
            QTest::keyClicks(search, "SA");
            QCOMPARE(visibleRows(editor).size(), 3);
            // The edited text counts, not the reference.
            typeInto(visibleRows(editor).first(), "x");
            // Return runs the search again. The first row now reads "x" and drops out, leaving 2.
            QTest::keyClick(search, Qt::Key_Return);
            QCOMPARE(visibleRows(editor).size(), 2);
            search->clear();
            editor->searchText(QString());
            QCOMPARE(visibleRows(editor).size(), 5);
        }));
    }

    void saveWritesASortedFileThatBecomesCurrent()
    {
        const QString target = languageFolder() + "/Mine.json";
        QVERIFY(withEditor([&](UserLanguageEditPopup* editor) {
            auto* search = editor->findChild<QLineEdit*>(QStringLiteral("searchLineEdit"));
            QTest::keyClicks(search, "new");
            typeInto(visibleRows(editor).first(), "Fresh");
            search->clear();
            // Lifts the filter so that the index below counts all five rows again.
            editor->searchText(QString());
            // Both rows with the text "Same" write to the first key, "Both".
            typeInto(visibleRows(editor).at(1), "Shared");
            FileDialog::setNextFileName(target);
            editor->findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
            QVERIFY(!editor->isVisible());
        }));
        QCOMPARE(FileDialog::lastDefaultSuffix(), QStringLiteral("json"));
        // Keys are sorted, indented by four spaces and closed with a newline. Typing "Shared" into
        // the second row changed "Both", while "HeatingCooling" kept "Same".
        QCOMPARE(readFile(target), QByteArray("{\n    \"Both\": \"Shared\",\n    \"HeatingCooling\": \"Same\",\n"
                                              "    \"New\": \"Fresh\",\n    \"Open\": \"Open\",\n    \"Save\": \"Save\"\n}\n"));
        QCOMPARE(readFile(languageFolder() + "/language.ini"), QByteArray("Mine"));
        QCOMPARE(newButtonText(), QStringLiteral("Fresh"));
        QVERIFY(rowNames(panel()).contains("Mine"));
        QVERIFY(g_mainDialog->userLanguageMap().contains("New"));
    }

    void cancelledSaveKeepsTheEdits()
    {
        const QString target = languageFolder() + "/Later.json";
        QVERIFY(withEditor([&](UserLanguageEditPopup* editor) {
            // Index 2 is the row of "New", after the two "Same" rows.
            typeInto(visibleRows(editor).at(2), "Edited");
            FileDialog::setNextFileName(QString());
            auto* save = editor->findChild<QPushButton*>(QStringLiteral("saveButton"));
            save->click();
            QVERIFY(editor->isVisible());
            FileDialog::setNextFileName(target);
            // The second save uses the same open editor, so the edit has to have survived the
            // cancelled dialog.
            save->click();
        }));
        QVERIFY(readFile(target).contains("\"New\": \"Edited\""));
    }

    void closeEmptiesTheBuffer()
    {
        QVERIFY(withEditor([&](UserLanguageEditPopup* editor) {
            typeInto(visibleRows(editor).at(2), "Edited");
            editor->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
        }));
        // Closing discards the edits, whereas after a save the map still holds "New".
        QVERIFY(g_mainDialog->userLanguageMap().isEmpty());
        QCOMPARE(readFile(languageFolder() + "/language.ini"), QByteArray("English"));
    }

    void failedOrRefusedSaveLeavesTheFiles()
    {
        QVERIFY(withEditor([&](UserLanguageEditPopup* editor) {
            typeInto(visibleRows(editor).at(2), "Edited");
            auto* save = editor->findChild<QPushButton*>(QStringLiteral("saveButton"));
            // Saving over language.ini is refused, since that file holds the name of the current
            // language.
            FileDialog::setNextFileName(languageFolder() + "/language.ini");
            save->click();
            QVERIFY(editor->isVisible());
            // A folder with the target's name makes writing the file fail. The editor stays open,
            // so the edits are not lost.
            QVERIFY(QDir().mkpath(languageFolder() + "/Blocked.json"));
            FileDialog::setNextFileName(languageFolder() + "/Blocked.json");
            save->click();
            QVERIFY(editor->isVisible());
        }));
        QCOMPARE(readFile(languageFolder() + "/language.ini"), QByteArray("English"));
    }

    void noLanguageGivesAnEmptyEditor()
    {
        QFile::remove(languageFolder() + "/language.ini");
        // init() already built a window with English loaded, so a new one is needed to start
        // without language.ini.
        WindowFixture::freshWindow();
        const QString target = languageFolder() + "/Empty.json";
        QVERIFY(withEditor([&](UserLanguageEditPopup* editor) {
            QCOMPARE(visibleRows(editor).size(), 0);
            FileDialog::setNextFileName(target);
            editor->findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
        }));
        QCOMPARE(readFile(target), QByteArray("{\n}\n"));
    }

    // Each import or edit builds the panel anew; the replaced ones must not pile up in the window.
    void rebuiltPanelReplacesTheOldOne()
    {
        for (int i = 0; i < 3; ++i)
            WindowFixture::window()->reloadLanguageMenu();
        // deleteLater() only takes effect when the event loop delivers the deletion, and none runs
        // between these lines. Without this call the replaced panels would still be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(WindowFixture::window()->findChildren<LanguageMenu*>().size(), 1);
        QCOMPARE(rowNames(panel()), QStringList({"deutsch.JSON", "English", "Espanol"}));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc file has to be included below,
// after the class.
KESTREL_TEST_MAIN(LanguageMenuTest)
#include "tst_languagemenu.moc"
