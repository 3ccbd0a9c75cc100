/*
 * Drives the language panel and editor of the main window through importing, saving, choosing and
 * starting, and checks the files in the language folder together with the texts on screen. Before
 * a case, init rebuilds the folder and then the window, which reads the folder while it is built.
 * Failure cases set up an obstacle, take a Snapshot, run the action and compare with a second
 * Snapshot; success cases compare file contents, some of them again after a restart. Answers for
 * the file dialog and message box are set before the click that needs them, and
 * MessageBox::shownTexts holds what the user was told. The cases with another user's language.ini
 * need root's rights.
 */
#include "pagekit/FileDialog.h"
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
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using TestSupport::languageFolder;
using TestSupport::readFile;
using TestSupport::writeFile;

using namespace LanguagePanelDriver;

namespace {

// Both languages have the same four keys, and "New" reads "New" in one and "Ny" in the other, so
// newButton's text tells which is in force. In sorted order "New" comes second, which editNew
// relies on.
const QByteArray english = R"({"Language":"Language","New":"New","Open":"Open","Save":"Save"})";
const QByteArray dansk = R"({"Language":"Sprog","New":"Ny","Open":"Aabn","Save":"Gem"})";
// labelCurrentLanguage's text in the form.
const QString formLanguageLabel = QStringLiteral("English");

QString folderPath(const QString& name)
{
    return languageFolder() + QLatin1Char('/') + name;
}

// A full disk for the files this process writes from now until it goes out of scope.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The previous limits and handler are kept for the destructor. Writing past RLIMIT_FSIZE
        // raises SIGXFSZ, which by default ends the process; once it is ignored, the write fails
        // with an error that the program can report. So the signal is ignored before the limit
        // drops.
        getrlimit(RLIMIT_FSIZE, &previous);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // The hard limit stays as it was, because a process without privileges could not raise it
        // again and the destructor could not restore the old state.
        const rlimit limit{bytes, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: the limit rises before the old handler returns, so that no
        // write meets the low limit with the signal active.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would restore the limit when the first of the two goes, while the other still counts
    // on it.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

// In bytes. The 58 bytes of dansk break off after 16, so the failure comes in the middle of the
// file, while a name such as "Dansk" in language.ini would still fit.
const rlim_t nearlyFullDisk = 16;

// Serves as the effective user of Unprivileged and, in the owner rows, as user and group of
// English.json, which makes that file the user's own.
const uid_t unprivilegedUser = 65534;

// Root's rights end while it lives: the effective user becomes an unprivileged one (root's group stays).
class Unprivileged
{
public:
    Unprivileged()
    {
        // seteuid changes the effective id alone; the real or saved id stays 0, which is what
        // allows the way back. setuid called by root would give the rights up for good. Going on
        // as root would make the permission rows meaningless, hence qFatal.
        if (seteuid(unprivilegedUser) != 0)
            qFatal("cannot drop privileges");
    }
    ~Unprivileged()
    {
        // Without the way back the later cases would run without root's rights, so the run ends
        // here.
        if (seteuid(0) != 0)
            qFatal("cannot regain privileges");
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;
};

// Everything a failed language action must leave as it was.
struct Snapshot
{
    QByteArray ini;
    QString label;
    QStringList texts;
    // File name to contents, with markers in place of contents for folders and links.
    QMap<QString, QByteArray> folder;
    // Compared by address and not followed, so that a new panel put up beside the old one counts
    // as a change.
    const LanguageMenu* panel = nullptr;

    bool operator==(const Snapshot& other) const
    {
        return ini == other.ini && label == other.label && texts == other.texts && folder == other.folder
            && panel == other.panel;
    }
};

QString labelText(const char* name)
{
    return TestSupport::widget<QLabel>(QLatin1String(name))->text();
}

QString buttonText(const char* name)
{
    return TestSupport::widget<QPushButton>(QLatin1String(name))->text();
}

Snapshot snapshot()
{
    Snapshot now;
    // Held apart from the folder map because the failure text prints these bytes, while for the
    // folder it lists names alone.
    now.ini = readFile(folderPath(QStringLiteral("language.ini")));
    now.label = labelText("labelCurrentLanguage");
    now.texts = QStringList{buttonText("newButton"), buttonText("openButton"), buttonText("saveButton"),
                            labelText("labelLanguage")};
    const QDir folder(languageFolder());
    // Hidden and System bring in dot files and broken links, so that a temporary file left behind
    // by a failed action shows up as a difference.
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        now.folder.insert(entry.fileName(), entry.isSymLink() ? "-> " + entry.symLinkTarget().toUtf8()
                                                              : entry.isDir() ? QByteArray("folder") : readFile(entry.filePath()));
    now.panel = panel();
    return now;
}

// A warning ends with the one thing the user can do next, the language's own advice, never also the advice
// for a file the user chose (the language folder is not theirs to choose).
void checkAdvice(const QString& text, const QString& advice)
{
    // A failing QVERIFY2 returns from this helper alone: the case is marked as failed, but its
    // remaining checks still run.
    QVERIFY2(text.endsWith(advice), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Choose another folder.")) && !text.contains(QStringLiteral("Free some space")),
             qPrintable(text));
}

// Types a new text for "New" (the second row: rows follow the sorted keys).
void editNew(UserLanguageEditPopup* editor, const QString& text)
{
    // Rows count from 0, so with the keys Language, New, Open and Save, item(1) is "New".
    auto* list = editor->findChild<QListWidget*>(QStringLiteral("listWidget"));
    auto* row = qobject_cast<LetterItem*>(list->itemWidget(list->item(1)));
    auto* line = row->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    // With the old text selected, typing replaces it; otherwise "Fresh" would be added to "New".
    // Key events also make the line edit report user editing, which setText does not do.
    line->selectAll();
    QTest::keyClicks(line, text);
}

void clickSave(UserLanguageEditPopup* editor, const QString& path)
{
    // The file name must be waiting before the click, because the click opens the dialog and
    // carries the save through before it returns.
    FileDialog::setNextFileName(path);
    editor->findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
}

} // namespace

namespace QTest {
// QCOMPARE prints snapshots through this, and frees the text with delete[], which matches qstrdup.
// File contents and the panel's address are not printed, so two texts that read alike can still
// belong to different snapshots.
template <>
char* toString(const Snapshot& s)
{
    return qstrdup(qPrintable(QStringLiteral("ini '%1', label '%2', texts %3, files %4")
                                  .arg(QString::fromUtf8(s.ini.left(40)), s.label.left(40), s.texts.join('|'),
                                       QStringList(s.folder.keys()).join('|'))));
}
} // namespace QTest

// A case has a language folder, a temporary folder and a window of its own, so cases do not depend
// on their order. The member elsewhere is the place outside the language folder where the user's
// files lie; it exists from init to cleanup.
class LanguageFilesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> elsewhere;

    QString elsewherePath(const QString& name) const
    {
        return elsewhere->path() + QLatin1Char('/') + name;
    }

    // A window that reads the language folder as the case left it.
    static void restart() { WindowFixture::freshWindow(); }

private slots:
    // The folder comes before the window: the first window reads it as it is built.
    void init()
    {
        QDir(languageFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(languageFolder()));
        writeFile(folderPath("English.json"), english);
        // The file holds the bare name without a line end, the same form that the success cases
        // expect after an import or save.
        writeFile(folderPath("language.ini"), "English");
        elsewhere = std::make_unique<QTemporaryDir>();
        WindowFixture::init();
    }

    // Removes the temporary folder with the files in it; QTest calls this after a failed case too.
    void cleanup() { elsewhere.reset(); }

    void cleanupTestCase()
    {
        QDir(languageFolder()).removeRecursively();
    }

    // ---- Import

    void importFailureChangesNothing_data()
    {
        // The fault names the obstacle, or carries the file's contents after "content:". An empty
        // picked means that the case builds the path itself, and alsoNamed is a second path that
        // the warning must mention.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("alsoNamed");
        const QString target = folderPath("Dansk.json");
        QTest::newRow("a folder in the way of the copy") << "folder at target" << "Dansk.json" << target;
        QTest::newRow("full disk during the copy") << "full disk" << "Dansk.json" << target;
        QTest::newRow("language.ini itself") << "pick ini" << "" << "";
        QTest::newRow("language.ini through a symlinked folder") << "pick ini through linked folder" << "" << "";
        QTest::newRow("a link in the folder to language.ini") << "pick link to ini" << "" << "";
        QTest::newRow("the target links to language.ini") << "target links to ini" << "Dansk.json" << target;
        QTest::newRow("not JSON") << "content:not json" << "Notes.txt" << "";
        QTest::newRow("an empty file") << "content:" << "Empty.json" << "";
        QTest::newRow("a top-level array") << "content:[{\"New\":\"Ny\"}]" << "Array.json" << "";
        QTest::newRow("a top-level text") << "content:\"Ny\"" << "Text.json" << "";
        QTest::newRow("a backslash in the name") << "content:{}" << "a\\b.json" << "";
        QTest::newRow("a tab in the name") << "content:{}" << "Tab\there.json" << "";
        QTest::newRow("a byte-order mark first in the name") << "content:{}" << QString(QChar(0xfeff)).append("Dansk.json") << "";
        // Opening a pipe for reading waits for a writer, and here there is none, so an import that
        // simply opened it would hang the run.
        QTest::newRow("a pipe") << "fifo" << "Pipe.json" << "";
        QTest::newRow("a missing file") << "missing" << "Missing.json" << "";
        QTest::newRow("a folder") << "folder" << "Folder.json" << "";
    }

    void importFailureChangesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, picked);
        QFETCH(QString, alsoNamed);
        QString path = elsewherePath(picked);
        // The prefix "content:" has 8 characters, so mid(8) is the rest; the bare prefix gives an
        // empty file.
        if (fault.startsWith("content:"))
            writeFile(path, fault.mid(8).toUtf8());
        else if (fault == "fifo")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (fault == "folder")
            QVERIFY(QDir().mkpath(path));
        else if (fault != "missing" && !picked.isEmpty())
            writeFile(path, dansk);
        if (fault == "folder at target")
            QVERIFY(QDir().mkpath(folderPath("Dansk.json")));
        // A copy written through this link would end up in language.ini, and one that replaced the
        // link would change the folder; the snapshot shows either.
        if (fault == "target links to ini")
            QVERIFY(QFile::link(folderPath("language.ini"), folderPath("Dansk.json")));
        if (fault == "pick ini")
            path = folderPath("language.ini");
        if (fault == "pick ini through linked folder") {
            // Gives language.ini a second path, linked/language.ini, which a comparison of path
            // texts alone would not recognise as the same file.
            QVERIFY(QFile::link(languageFolder(), elsewherePath("linked")));
            path = elsewherePath("linked/language.ini");
        }
        if (fault == "pick link to ini") {
            QVERIFY(QFile::link(folderPath("language.ini"), folderPath("Link.json")));
            path = folderPath("Link.json");
        }

        // Taken after the obstacles are in place, since they too must survive the failed import.
        const Snapshot before = snapshot();
        if (fault == "full disk") {
            // The limit lasts for the import alone, so that the test's own writing afterwards,
            // such as its log, is not cut off.
            FileSizeLimit full(nearlyFullDisk);
            importThroughThePanel(path);
        } else {
            importThroughThePanel(path);
        }
        QCOMPARE(snapshot(), before);
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY2(MessageBox::shownTexts().first().contains(path), qPrintable(MessageBox::shownTexts().first()));
        // Any text contains an empty string, so this check bears on the rows that name a target.
        QVERIFY2(MessageBox::shownTexts().first().contains(alsoNamed), qPrintable(MessageBox::shownTexts().first()));
        checkAdvice(MessageBox::shownTexts().first(), QStringLiteral("Choose another file or import it again."));
        // The texts in force are still the English ones; dansk would give "Ny" here.
        QCOMPARE(g_mainDialog->languageValue(QStringLiteral("New")), QStringLiteral("New"));
    }

    void importSucceeds_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inFolder");
        QTest::newRow("from elsewhere") << "Dansk.json" << "Dansk" << false;
        // The suffix .json is dropped from the language's name, while another suffix stays part of
        // it: Dansk.txt becomes the language "Dansk.txt", stored as Dansk.txt.json.
        QTest::newRow("from elsewhere, another suffix") << "Dansk.txt" << "Dansk.txt" << false;
        QTest::newRow("from the folder") << "Dansk.json" << "Dansk" << true;
    }

    void importSucceeds()
    {
        QFETCH(QString, picked);
        QFETCH(QString, name);
        QFETCH(bool, inFolder);
        const QString path = inFolder ? folderPath(picked) : elsewherePath(picked);
        writeFile(path, dansk);
        importThroughThePanel(path);
        QCOMPARE(MessageBox::shownTexts(), QStringList());
        QCOMPARE(readFile(folderPath(name + ".json")), dansk);
        QCOMPARE(readFile(folderPath("language.ini")), name.toUtf8());
        QCOMPARE(labelText("labelCurrentLanguage"), name);
        QCOMPARE(buttonText("newButton"), QStringLiteral("Ny"));
        // The new window knows nothing but the files, so the same text again shows that the choice
        // was stored.
        restart();
        QCOMPARE(buttonText("newButton"), QStringLiteral("Ny"));
    }

    // language.ini cannot be written while the language file could be: the folder must end as it began.
    void unwritableLanguageIniChangesNothing_data()
    {
        // For "choose", picked stays empty because no file is imported. The iniFault "folder" puts
        // a folder in language.ini's place; "owner" leaves the file to root and runs the action as
        // another user.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("iniFault");
        QTest::newRow("choosing a row, language.ini a folder") << "choose" << "" << "folder";
        QTest::newRow("importing the folder's language as it is, language.ini a folder") << "import" << "Dansk.json" << "folder";
        QTest::newRow("importing a new language, language.ini a folder") << "import" << "Svenska.json" << "folder";
        QTest::newRow("importing over the folder's English, language.ini a folder") << "import" << "English.json" << "folder";
        QTest::newRow("importing a new language, language.ini another user's") << "import" << "Svenska.json" << "owner";
        QTest::newRow("importing over the folder's English, language.ini another user's") << "import" << "English.json" << "owner";
    }

    void unwritableLanguageIniChangesNothing()
    {
        QFETCH(QString, action);
        QFETCH(QString, picked);
        QFETCH(QString, iniFault);
        writeFile(folderPath("Dansk.json"), dansk);
        // The contents are dansk whatever the name. Importing English.json would therefore turn
        // the folder's English into Danish, which the snapshot must show as undone.
        writeFile(elsewherePath(picked.isEmpty() ? "Dansk.json" : picked), dansk);
        // The window reads the folder again, now with Dansk.json, while language.ini is still a
        // readable file.
        restart();
        if (iniFault == "folder") {
            QVERIFY(QFile::remove(folderPath("language.ini")));
            QVERIFY(QDir().mkpath(folderPath("language.ini")));
        } else {
            // A shared folder: the user may put files in and replace their own, but not root's language.ini.
            QCOMPARE(chmod(QFile::encodeName(languageFolder()).constData(), 01777), 0);
            // QTemporaryDir creates its folder for the owner alone; without this the user could
            // not reach the file to import.
            QCOMPARE(chmod(QFile::encodeName(elsewhere->path()).constData(), 0755), 0);
            // With English.json in the user's hands, it can be replaced while language.ini cannot,
            // so the import has something to take back.
            QCOMPARE(chown(QFile::encodeName(folderPath("English.json")).constData(), unprivilegedUser, unprivilegedUser), 0);
        }
        const Snapshot before = snapshot();
        {
            // A null pointer leaves root's rights in force for the folder rows. The block ends
            // before the second snapshot, so both snapshots are read with the same rights.
            const std::unique_ptr<Unprivileged> user(iniFault == "owner" ? new Unprivileged : nullptr);
            if (action == "import") {
                importThroughThePanel(elsewherePath(picked));
            } else {
                auto* list = panel()->findChild<QListWidget*>(QStringLiteral("listWidget"));
                panel()->on_listWidget_itemClicked(list->item(0));
            }
        }
        QCOMPARE(snapshot(), before);
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY2(MessageBox::shownTexts().first().contains(folderPath("language.ini")),
                 qPrintable(MessageBox::shownTexts().first()));
        // Choosing and importing may word their advice differently, so the shared ending is
        // checked here.
        QVERIFY2(MessageBox::shownTexts().first().endsWith(QStringLiteral(" again.")), qPrintable(MessageBox::shownTexts().first()));
        QVERIFY2(!MessageBox::shownTexts().first().contains(QStringLiteral("Choose another folder.")),
                 qPrintable(MessageBox::shownTexts().first()));
        QCOMPARE(buttonText("newButton"), QStringLiteral("New"));
        restart();
        // This holds for the folder rows as well, where no name can be read from language.ini: the
        // form's own texts are English too.
        QCOMPARE(buttonText("newButton"), QStringLiteral("New"));
    }

    void cancelledImportSaysNothing()
    {
        const Snapshot before = snapshot();
        // An empty file name stands for a dialog that the user cancelled.
        importThroughThePanel(QString());
        QCOMPARE(snapshot(), before);
        QCOMPARE(MessageBox::shownTexts(), QStringList());
    }

    // ---- The editor's Save

    void editorSaveFailureChangesNothing_data()
    {
        // A path starting with "language/" lies in the language folder, any other in the temporary
        // one.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("alsoNamed");
        QTest::newRow("language.ini") << "" << "language/language.ini" << "";
        QTest::newRow("language.ini through a symlinked folder") << "linked folder" << "linked/language.ini" << "";
        QTest::newRow("a link in the folder to language.ini") << "link to ini" << "language/Link.json" << "";
        QTest::newRow("a backslash in the name") << "" << "a\\b.json" << "";
        QTest::newRow("a tab in the name") << "" << "Tab\there.json" << "";
        QTest::newRow("a byte-order mark first in the name") << "" << QString(QChar(0xfeff)).append("Mine.json") << "";
        QTest::newRow("a folder where the file goes") << "folder at path" << "Mine.json" << "";
        QTest::newRow("full disk") << "full disk" << "Mine.json" << "";
    }

    void editorSaveFailureChangesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, path);
        QFETCH(QString, alsoNamed);
        // "language/" has 9 characters, so "language/Link.json" becomes Link.json in the language
        // folder.
        if (path.startsWith("language/"))
            path = folderPath(path.mid(9));
        else
            path = elsewherePath(path);
        if (fault == "linked folder")
            QVERIFY(QFile::link(languageFolder(), elsewherePath("linked")));
        if (fault == "link to ini")
            QVERIFY(QFile::link(folderPath("language.ini"), folderPath("Link.json")));
        if (fault == "folder at path")
            QVERIFY(QDir().mkpath(path));

        const Snapshot before = snapshot();
        // The path may lie outside the language folder, where the snapshot does not look.
        const QByteArray fileBefore = readFile(path);
        // The steps run inside the editor's modal loop. A failing check in there leaves the lambda
        // alone; the outer QVERIFY makes sure that an editor came up at all.
        QVERIFY(withEditor([&](UserLanguageEditPopup* editor) {
            editNew(editor, QStringLiteral("Fresh"));
            if (fault == "full disk") {
                FileSizeLimit full(nearlyFullDisk);
                clickSave(editor, path);
            } else {
                clickSave(editor, path);
            }
            // After a failed save the editor must stay open; withEditor closes it afterwards.
            QVERIFY(editor->isVisible());
        }));
        // Taken once the editor is closed, so it also shows that the edit left no trace in the
        // window's texts.
        QCOMPARE(snapshot(), before);
        QCOMPARE(readFile(path), fileBefore);
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY2(MessageBox::shownTexts().first().contains(path), qPrintable(MessageBox::shownTexts().first()));
    }

    // The user's file is written where they chose it, the folder's copy cannot be made.
    void editorSaveWithoutTheFolderCopy()
    {
        const QString path = elsewherePath("Mine.json");
        // A save writes the chosen file and a copy in the language folder; this folder stands in
        // the way of the copy alone.
        QVERIFY(QDir().mkpath(folderPath("Mine.json")));
        const Snapshot before = snapshot();
        QVERIFY(withEditor([&](UserLanguageEditPopup* editor) {
            editNew(editor, QStringLiteral("Fresh"));
            clickSave(editor, path);
            QVERIFY(editor->isVisible());
        }));
        QCOMPARE(snapshot(), before);
        // The space after the colon comes from the indented form of QJsonDocument::toJson, in
        // which the editor writes.
        QVERIFY(readFile(path).contains("\"New\": \"Fresh\""));
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY(MessageBox::shownTexts().first().contains(folderPath("Mine.json")));
    }

    void editorSaveLandsInTheFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("elsewhere") << "Mine.json" << "Mine";
        // Each ".json" in the file name is taken out, not just the last: my.json.v2.json gives
        // "my.v2".
        QTest::newRow(".json in the middle") << "my.json.v2.json" << "my.v2";
        QTest::newRow("another suffix") << "Mine.txt" << "Mine.txt";
        // The match is case-sensitive, so the name keeps .JSON and the folder's file is
        // Mine.JSON.json.
        QTest::newRow("an upper-case suffix") << "Mine.JSON" << "Mine.JSON";
        QTest::newRow("in the folder") << "language/Mine.json" << "Mine";
    }

    void editorSaveLandsInTheFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        path = path.startsWith("language/") ? folderPath(path.mid(9)) : elsewherePath(path);
        QVERIFY(withEditor([&](UserLanguageEditPopup* editor) {
            editNew(editor, QStringLiteral("Fresh"));
            clickSave(editor, path);
            QVERIFY(!editor->isVisible());
        }));
        QCOMPARE(MessageBox::shownTexts(), QStringList());
        const QByteArray saved = readFile(path);
        QVERIFY(saved.contains("\"New\": \"Fresh\""));
        // In the row that saves into the folder both paths are the same file; the comparison tells
        // something for the other rows.
        QCOMPARE(readFile(folderPath(name + ".json")), saved);
        QCOMPARE(readFile(folderPath("language.ini")), name.toUtf8());
        QCOMPARE(labelText("labelCurrentLanguage"), name);
        QCOMPARE(buttonText("newButton"), QStringLiteral("Fresh"));
        restart();
        QCOMPARE(buttonText("newButton"), QStringLiteral("Fresh"));
        QCOMPARE(labelText("labelCurrentLanguage"), name);
    }

    // A Save elsewhere, or under another name than the folder file it puts in place, that would replace a
    // different language of the folder asks first; No writes nothing and keeps the editor and its edits.
    void editorSaveAsksBeforeReplacingAFolderLanguage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("yes");
        QTest::newRow("elsewhere, No") << "English.json" << false;
        QTest::newRow("elsewhere, Yes") << "English.json" << true;
        // Both ".json" parts drop out, which leaves the name "English". The save would thus write
        // English.json.json and also replace English.json, a file the user did not pick.
        QTest::newRow("in the folder under another file name, No") << "language/English.json.json" << false;
        QTest::newRow("in the folder under another file name, Yes") << "language/English.json.json" << true;
    }

    void editorSaveAsksBeforeReplacingAFolderLanguage()
    {
        QFETCH(QString, path);
        QFETCH(bool, yes);
        path = path.startsWith("language/") ? folderPath(path.mid(9)) : elsewherePath(path);
        const Snapshot before = snapshot();
        // Set before the editor opens, because the question comes up during the click on Save.
        MessageBox::setNextAnswer(yes ? QMessageBox::Yes : QMessageBox::No);
        QVERIFY(withEditor([&](UserLanguageEditPopup* editor) {
            editNew(editor, QStringLiteral("Fresh"));
            clickSave(editor, path);
            QCOMPARE(editor->isVisible(), !yes);
            if (!yes) {
                // After No the edit must survive in both places, the window's map and the row on
                // screen. It is checked in here because the editor is closed once the lambda
                // returns.
                QCOMPARE(g_mainDialog->userLanguageMap().value("New").toString(), QStringLiteral("Fresh"));
                auto* list = editor->findChild<QListWidget*>(QStringLiteral("listWidget"));
                auto* row = qobject_cast<LetterItem*>(list->itemWidget(list->item(1)));
                QCOMPARE(row->lineEditText(), QStringLiteral("Fresh"));
            }
        }));
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY2(MessageBox::shownTexts().first().contains(folderPath("English.json")),
                 qPrintable(MessageBox::shownTexts().first()));
        if (yes) {
            QVERIFY(readFile(path).contains("\"New\": \"Fresh\""));
            QCOMPARE(readFile(folderPath("English.json")), readFile(path));
            QCOMPARE(buttonText("newButton"), QStringLiteral("Fresh"));
        } else {
            QCOMPARE(snapshot(), before);
            // The snapshot covers the language folder alone, so a file written elsewhere needs
            // this check.
            QVERIFY(!QFileInfo::exists(path));
            // With the editor closed the edit is gone, and the window is back to the folder's
            // text.
            QCOMPARE(g_mainDialog->languageValue(QStringLiteral("New")), QStringLiteral("New"));
        }
    }

    // Nothing to lose: the folder's English already holds what the Save writes.
    void editorSaveOfTheSameTextsAsksNothing()
    {
        // Puts the same texts into the layout that the editor writes, so that the files can be
        // compared byte for byte below. No edit is made, so the save has nothing different to
        // replace.
        const QByteArray indented = QJsonDocument::fromJson(english).toJson();
        writeFile(folderPath("English.json"), indented);
        QVERIFY(withEditor([&](UserLanguageEditPopup* editor) { clickSave(editor, elsewherePath("English.json")); }));
        QCOMPARE(MessageBox::shownTexts(), QStringList());
        QCOMPARE(readFile(elsewherePath("English.json")), indented);
        QCOMPARE(readFile(folderPath("English.json")), indented);
    }

    // ---- language.ini at start

    void startWithAnUnusableName_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("label");
        // The length is given because the constructor would otherwise stop at the NUL: 5 letters,
        // the NUL and 4 more characters make 10.
        QTest::newRow("NUL after a good name") << QByteArray("Dansk\0../x", 10) << formLanguageLabel;
        QTest::newRow("line end") << QByteArray("Dansk\n") << formLanguageLabel;
        QTest::newRow("10 MB") << QByteArray(10 * 1024 * 1024, 'D') << formLanguageLabel;
        // Here the label shows the name as it stands in the file, while the texts are still not
        // loaded.
        QTest::newRow("a backslash") << QByteArray("x\\Dansk") << "x\\Dansk";
    }

    void startWithAnUnusableName()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, label);
        // Both files exist, so a row cannot pass just because its language is missing. A name cut
        // at the NUL or stripped of its line end would find Dansk.json, and the button would read
        // "Ny".
        writeFile(folderPath("Dansk.json"), dansk);
        writeFile(folderPath("x\\Dansk.json"), dansk);
        writeFile(folderPath("language.ini"), ini);
        restart();
        QCOMPARE(labelText("labelCurrentLanguage"), label);
        QCOMPARE(buttonText("newButton"), QStringLiteral("New"));
        // The empty value shows that no language is loaded; the "New" on the button is the form's
        // own text.
        QCOMPARE(g_mainDialog->languageValue(QStringLiteral("New")), QString());
    }
};

KESTREL_TEST_MAIN(LanguageFilesTest)
#include "tst_languagefiles.moc"
