// The language choice on a tree installed for every user: this build is installed into a scratch prefix owned
// by root, and a copy of this binary, placed beside the installed program so that it reads the installed
// language folder as the program does, runs the window as an unprivileged user, one start per step. A chosen,
// an imported and a saved language each outlive a restart, and the installed folder stays as it was.
#include "TestFiles.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "../pages/language/LanguagePanelDriver.h"

#include "pagekit/FileDialog.h"
#include "pagekit/MessageBox.h"
#include "pages/language/LanguageItem.h"
#include "pages/language/LanguageMenu.h"
#include "pages/language/LetterItem.h"
#include "pages/language/UserLanguageEditPopup.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <grp.h>
#include <unistd.h>

using TestSupport::readFile;
using TestSupport::writeFile;
using namespace LanguagePanelDriver;

namespace {

// Passed as bare numbers to chown, setgid and setuid, so no account has to exist for them.
const uid_t unprivilegedUser = 65534;
const gid_t unprivilegedGroup = 65534;
// The copy's name is its application name, and so the name of its folder in the user's data folder.
const QString checkName = QStringLiteral("kestrel-check");
// Set by runStep for the copy; its presence makes main take the user's side and its value is the
// user's home. The name is spelled out again in home() and main(), so a change has to reach all
// three places.
const QString homeVariable = QStringLiteral("KESTREL_CHECK_HOME");
const int installMilliseconds = 120000;
const int startMilliseconds = 60000;

// The "New" texts differ from language to language (New, Ny, Ny fil, later Egen fil), so a button
// left in the previous language cannot pass expectLanguage.
const QByteArray dansk = R"({"Language":"Sprog","New":"Ny","Open":"Aabn","Save":"Gem"})";
const QByteArray svenska = R"({"Language":"Sprak","New":"Ny fil","Open":"Oppna","Save":"Spara"})";

// ---- The unprivileged side, in the installed copy

QString home()
{
    return qEnvironmentVariable("KESTREL_CHECK_HOME");
}

QString newButtonText()
{
    return TestSupport::widget<QPushButton>(QStringLiteral("newButton"))->text();
}

QString languageLabel()
{
    return TestSupport::widget<QLabel>(QStringLiteral("labelCurrentLanguage"))->text();
}

// A failing QCOMPARE leaves this helper only: the calling step runs on, but the test is already
// recorded as failed.
void expectLanguage(const QString& name, const QString& newText)
{
    QCOMPARE(languageLabel(), name);
    QCOMPARE(newButtonText(), newText);
}

void expectNoWarning()
{
    QVERIFY2(MessageBox::shownTexts().isEmpty(), qPrintable(MessageBox::shownTexts().join('\n')));
}

// The program's start as this user sees it.
std::unique_ptr<MainDialog> start()
{
    // Both calls come before the window is shown, so a message box raised during the start itself
    // still counts in expectNoWarning.
    MessageBox::setDefaultAnswer(QMessageBox::Ok);
    MessageBox::clearShownTexts();
    return TestSupport::showMainDialog();
}

// ---- The root side

// What the installed program folder holds: every entry's path, rights and content.
QMap<QString, QByteArray> treeOf(const QString& folder)
{
    QMap<QString, QByteArray> tree;
    // Hidden and system entries are included so that a stray dot file or a dangling link shows up
    // as a change too.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QByteArray rights = QByteArray::number(int(entry.permissions()), 16) + ' ';
        // The rights are hex digits, so a folder with mode 0755 gets a value ending in "55
        // folder". A folder has no content to read; what is added to or removed from it changes
        // the map's keys instead.
        tree.insert(entry.filePath(), rights + (entry.isDir() ? QByteArray("folder") : readFile(entry.filePath())));
    }
    return tree;
}

bool giveToUser(const QString& path)
{
    return chown(QFile::encodeName(path).constData(), unprivilegedUser, unprivilegedGroup) == 0;
}

// Runs a program as the unprivileged user, with no group of root's.
class UnprivilegedProcess : public QProcess
{
protected:
    // Runs in the forked child before the program is loaded, so the test process itself stays root
    // and can go on preparing and comparing.
    void setupChildProcess() override
    {
        // The user comes last because giving up root also gives up the right to change groups. If
        // one call fails the child ends with 127 before the program runs, and runStep reports the
        // exit code.
        if (setgroups(0, nullptr) != 0 || setgid(unprivilegedGroup) != 0 || setuid(unprivilegedUser) != 0)
            _exit(127);
    }
};

} // namespace

// One step of the user's, run in the installed copy; each process is one start of the program.
class InstalledStep : public QObject
{
    Q_OBJECT

private slots:
    void chooseDansk()
    {
        // Not read again, but it owns the window: without the variable the window would be
        // destroyed at once.
        auto window = start();
        expectLanguage(QStringLiteral("English"), QStringLiteral("New"));
        QCOMPARE(rowNames(), QStringList({"Dansk", "English"}));
        openPanel();
        QVERIFY(clickRow(QStringLiteral("Dansk")));
        expectNoWarning();
        expectLanguage(QStringLiteral("Dansk"), QStringLiteral("Ny"));
    }

    // The opening check proves that the choice made by chooseDansk was kept, since this is a new
    // process. In the same way each later step first checks the result of the one before.
    void importSvenska()
    {
        auto window = start();
        expectLanguage(QStringLiteral("Dansk"), QStringLiteral("Ny"));
        importThroughThePanel(home() + QStringLiteral("/Svenska.json"));
        expectNoWarning();
        expectLanguage(QStringLiteral("Svenska"), QStringLiteral("Ny fil"));
        QCOMPARE(rowNames(), QStringList({"Dansk", "English", "Svenska"}));
    }

    // The editor's Save, as the user runs it: New, one text changed, saved beside the user's other files.
    void saveEgen()
    {
        auto window = start();
        expectLanguage(QStringLiteral("Svenska"), QStringLiteral("Ny fil"));
        QVERIFY(withEditor([](UserLanguageEditPopup* editor) {
            for (LetterItem* row : editor->findChildren<LetterItem*>()) {
                // The row is found by its present text, which is the Svenska one. If no row
                // matched, nothing would be typed, and the check for "Egen fil" below would fail.
                if (row->lineEditText() == QLatin1String("Ny fil")) {
                    auto* line = row->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
                    // Typing replaces a selection; without it the new words would be mixed into
                    // "Ny fil".
                    line->selectAll();
                    QTest::keyClicks(line, QStringLiteral("Egen fil"));
                }
            }
            // The file name must be set before the click that starts the save. Its base name,
            // Egen, is the language name expected afterwards.
            FileDialog::setNextFileName(home() + QStringLiteral("/Egen.json"));
            editor->findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
        }));
        expectNoWarning();
        expectLanguage(QStringLiteral("Egen"), QStringLiteral("Egen fil"));
    }

    // Changes nothing; it exists because no other step starts after saveEgen and could show that
    // its language was kept.
    void startInEgen()
    {
        auto window = start();
        expectLanguage(QStringLiteral("Egen"), QStringLiteral("Egen fil"));
        QCOMPARE(rowNames(), QStringList({"Dansk", "Egen", "English", "Svenska"}));
    }
};

// Qt Test runs the slots in the order they are declared, and they share one home folder.
// Reordering them or running one alone breaks the opening checks: importSvenska expects to start
// in Dansk.
class InstalledLanguageTest : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;
    QString programFolder;
    QString copy;
    QMap<QString, QByteArray> installed;

    QString homeFolder() const { return scratch.path() + QStringLiteral("/home"); }
    QString dataFolder() const { return homeFolder() + QStringLiteral("/.local/share"); }
    // With a scratch path of /tmp/x this gives /tmp/x/home/.local/share/kestrel-check/language/,
    // ending in a slash so that file names can be appended directly.
    QString userLanguageFolder() const { return dataFolder() + QLatin1Char('/') + checkName + QStringLiteral("/language/"); }

    void runStep(const char* step)
    {
        UnprivilegedProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // HOME alone is not enough: XDG variables inherited from root's session would take
        // precedence and lead the copy out of the scratch home.
        environment.insert(QStringLiteral("HOME"), homeFolder());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataFolder());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), homeFolder() + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), homeFolder() + QStringLiteral("/.cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), homeFolder() + QStringLiteral("/run"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(homeVariable, homeFolder());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Qt Test takes the argument as the name of the one function to run, so it must match a
        // slot of InstalledStep.
        process.start(copy, {QString::fromLatin1(step)});
        QVERIFY2(process.waitForFinished(startMilliseconds), step);
        const QByteArray output = process.readAll();
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        // The step's merged output becomes the failure text.
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output.constData());
        QCOMPARE(treeOf(programFolder), installed);
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the test functions as well.
        if (geteuid() != 0)
            QSKIP("needs root to install a tree the user cannot write and to run as that user");
        QVERIFY(scratch.isValid());
        // QTemporaryDir creates its folder for the owner alone; the other user needs read and
        // execute rights here to reach the copy and the home folder.
        QVERIFY(QFile::setPermissions(scratch.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                          | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        const QString prefix = scratch.path() + QStringLiteral("/prefix");
        const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        QVERIFY2(!cmake.isEmpty(), "no cmake on the PATH");
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(cmake, {QStringLiteral("--install"), QStringLiteral(KESTREL_BINARY_DIR), QStringLiteral("--prefix"), prefix});
        QVERIFY(install.waitForFinished(installMilliseconds));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());

        // A second language shipped with the program, and this binary beside the program.
        programFolder = prefix + QStringLiteral("/lib/kestrel");
        QVERIFY(QFileInfo(programFolder + QStringLiteral("/language/English.json")).isFile());
        QCOMPARE(readFile(programFolder + QStringLiteral("/language/language.ini")), QByteArray("English"));
        writeFile(programFolder + QStringLiteral("/language/Dansk.json"), dansk);
        copy = programFolder + QLatin1Char('/') + checkName;
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));

        // mkpath creates these as root, so they are handed over one by one. Folders below them,
        // such as .local/share, are left for the copy to create as their owner.
        for (const QString& folder : {homeFolder(), homeFolder() + QStringLiteral("/run")}) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(giveToUser(folder));
        }
        // A runtime folder is expected to be open to its owner only.
        QVERIFY(QFile::setPermissions(homeFolder() + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        writeFile(homeFolder() + QStringLiteral("/Svenska.json"), svenska);
        // Taken last, so that Dansk.json and the copied binary belong to the state every step is
        // compared with.
        installed = treeOf(programFolder);
    }

    void aChosenLanguageOutlivesARestart()
    {
        runStep("chooseDansk");
        QCOMPARE(readFile(userLanguageFolder() + QStringLiteral("language.ini")), QByteArray("Dansk"));
    }

    void anImportedLanguageOutlivesARestart()
    {
        runStep("importSvenska");
        QCOMPARE(readFile(userLanguageFolder() + QStringLiteral("Svenska.json")), svenska);
        QCOMPARE(readFile(userLanguageFolder() + QStringLiteral("language.ini")), QByteArray("Svenska"));
    }

    void aSavedLanguageOutlivesARestart()
    {
        runStep("saveEgen");
        QCOMPARE(readFile(userLanguageFolder() + QStringLiteral("Egen.json")), readFile(homeFolder() + QStringLiteral("/Egen.json")));
        // The space after the colon is part of the check; the compact JSON constants above have
        // none.
        QVERIFY(readFile(userLanguageFolder() + QStringLiteral("Egen.json")).contains("\"New\": \"Egen fil\""));
        QCOMPARE(readFile(userLanguageFolder() + QStringLiteral("language.ini")), QByteArray("Egen"));
        runStep("startInEgen");
    }
};

// One binary serves both sides: started normally it runs the root side, and started by runStep,
// with the variable set, it runs the requested user step.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    if (qEnvironmentVariableIsSet("KESTREL_CHECK_HOME")) {
        InstalledStep step;
        return TestSupport::runTests(&step, argc, argv);
    }
    InstalledLanguageTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return TestSupport::runTests(&test, argc, argv);
}

#include "tst_installedlanguage.moc"
