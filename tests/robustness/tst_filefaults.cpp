/*
 * Drives a shown main window through Open and Save against real obstacles in the file system and
 * checks that a failure costs the user nothing. Guard objects impose a file size limit, drop
 * root's rights or free a stuck pipe reader for just the span of one click. The failure tests take
 * a snapshot of the window, click, then compare the window with the snapshot and look for a single
 * warning that names the path and the reason. Answers for the file dialog are queued before the
 * click that uses them. Every data row starts with a new window and a new scratch folder.
 */
#include "FileDialog.h"
#include "MainDialog.h"
#include "MessageBox.h"
#include "TestFiles.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// Below the size of any document, so that every Save meets a full disk.
const rlim_t fullDiskBytes = 4096;
// A reader that waits for a writer on a pipe is set free after this, so that a hang fails the test.
const std::chrono::milliseconds pipeRescueDelay(5000);
// Must stay below pipeRescueDelay: an Open that blocks on a pipe is freed only after 5000 ms, so
// its elapsed time is sure to exceed 3000 ms and the check reports it.
const qint64 promptMilliseconds = 3000;
const uid_t unprivilegedUser = 65534;
// The group's rights as the others': an unprivileged user keeps root's group.
const QFile::Permissions readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
    | QFile::ReadOther | QFile::ExeOther;
// Rights for the owner alone, 0700 in octal. Combined with readOnlyFolder, which is 0555, it gives
// 0755: the owner may write and everyone may enter and list.
const QFile::Permissions writableFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Every file the process writes while it lives stops growing at the limit, as on a full disk, and a write
// past it fails instead of ending the process.
class FullDisk
{
public:
    // The limit holds for the whole process, so keep the object's life as short as the click under
    // test. With the signal ignored, a write that starts at the limit returns EFBIG. A document of
    // 10000 bytes, for example, gets its first 4096 bytes written and fails on the rest.
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        rlimit limit = oldLimit;
        // Only the soft limit is lowered. The hard limit stays, which is what allows a process
        // without privileges to raise the soft one again in the destructor.
        limit.rlim_cur = fullDiskBytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk()
    {
        // The limit goes back before the signal handler. In the reverse order a write between the
        // two calls could meet the limit with the default action, which ends the process.
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit oldLimit{};
    void (*oldHandler)(int) = nullptr;
};

// File permissions bind while it lives: root drops to an unprivileged user, whom they stop.
class WithoutPrivileges
{
public:
    WithoutPrivileges()
        : wasRoot(geteuid() == 0)
    {
        // Only the effective user changes; the real user stays root, so the destructor can switch
        // back. A failure ends the run, because root would pass the permission checks that the
        // case relies on. For a process not started as root both ends do nothing.
        if (wasRoot && seteuid(unprivilegedUser) != 0)
            qFatal("cannot drop privileges: %s", std::strerror(errno));
    }
    ~WithoutPrivileges()
    {
        // Staying unprivileged would make later steps fail for the wrong reason, such as restoring
        // the folder's permissions, so this too ends the run.
        if (wasRoot && seteuid(0) != 0)
            qFatal("cannot regain privileges: %s", std::strerror(errno));
    }

private:
    const bool wasRoot;
};

// Opens the pipe's writing end after a delay, which frees a reader stuck waiting for a writer.
class PipeRescue
{
public:
    explicit PipeRescue(const QString& pipe)
        : path(QFile::encodeName(pipe))
    {
        // The thread starts in the constructor's body, when the mutex, the condition variable and
        // the flag it uses already exist.
        worker = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex);
            // The predicate is tested before waiting too, so a destructor that sets done before
            // this thread gets here is not missed. True means the rescue was called off; false
            // means the delay ran out.
            if (wake.wait_for(lock, pipeRescueDelay, [this] { return done; }))
                return;
            // O_NONBLOCK makes the open fail at once when no reader is there, instead of leaving
            // this thread stuck in its turn. When a reader is waiting, the open releases it, and
            // the close lets it see the end of the data.
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
    }
    // The flag is set under the mutex so that the worker cannot miss it between its test and its
    // wait. The join is required: destroying a thread that is still joinable terminates the
    // program, and the worker uses members of this object.
    ~PipeRescue()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        wake.notify_all();
        worker.join();
    }

private:
    const QByteArray path;
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::thread worker;
};

// The first two leave a regular file at the target and obstruct the writing; the other three put
// something at the target that is not a regular file. failedSaveChangesNothing() uses the value
// both to prepare the target and to choose the guard around the click.
enum class Fault { FullDisk, ReadOnlyFolder, FolderTarget, PipeTarget, LinkToFolderTarget };

enum class OpenTarget { Missing, DanglingLink, Unreadable, Pipe, LinkToPipe, Folder, LinkToFolder };

// The wording depends on the platform and locale, so the expected text is built from the error
// code at run time instead of being written out.
QString reasonText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

const QString notRegular = QStringLiteral("It is not a regular file.");

// What a failed Open or Save must leave as it was.
struct WindowState
{
    QJsonDocument document;
    QString filePath;
    QString pathLabel;
    QString unit;
    int page = -1;
    bool steps[3] = {};
};

// Copies the values, so later changes in the window do not reach an earlier snapshot. It reads
// through g_mainDialog and therefore needs the window that init() shows.
WindowState windowState()
{
    WindowState state;
    state.document = g_mainDialog->jsonDocument();
    state.filePath = g_mainDialog->currentFilePath();
    state.pathLabel = TestSupport::widget<QLabel>(QStringLiteral("pathLabel"))->text();
    state.unit = g_mainDialog->tempConversion();
    state.page = TestSupport::widget<QStackedWidget>(QStringLiteral("stackedWidget"))->currentIndex();
    state.steps[0] = g_mainDialog->step1Done;
    state.steps[1] = g_mainDialog->step2Done;
    state.steps[2] = g_mainDialog->step3Done;
    return state;
}

// Stops at the first field that differs. As in the other helpers, a failed check returns from the
// helper only: the calling test goes on, though it is already marked as failed.
void compareState(const WindowState& now, const WindowState& before)
{
    QCOMPARE(now.document, before.document);
    QCOMPARE(now.filePath, before.filePath);
    QCOMPARE(now.pathLabel, before.pathLabel);
    QCOMPARE(now.unit, before.unit);
    QCOMPARE(now.page, before.page);
    for (int step = 0; step < 3; ++step)
        QCOMPARE(now.steps[step], before.steps[step]);
}

void completeAllSteps()
{
    // windowState() records these flags too, so a failed Save that cleared one of them would show
    // up in the comparison.
    g_mainDialog->step1Done = g_mainDialog->step2Done = g_mainDialog->step3Done = true;
}

void makePipe(const QString& path)
{
    QVERIFY2(mkfifo(QFile::encodeName(path).constData(), 0644) == 0, std::strerror(errno));
}

void expectOneWarning(const QString& path, const QString& reason)
{
    const QStringList texts = MessageBox::shownTexts();
    // This has to come before the calls to first(), which need a list that is not empty; on a
    // mismatch the macro returns.
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(path), qPrintable(texts.first()));
    QVERIFY2(texts.first().contains(reason), qPrintable(texts.first()));
}

// Hidden brings in names that start with a dot, and System brings in pipes and dangling links. A
// temporary file left behind by a failed Save would thus change the list.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

// Lets the enum travel in a QVariant, which the test data columns need. It stands outside the
// unnamed namespace because the macro specialises a template and has to be used at global scope.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(OpenTarget)

class FileFaultsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainDialog> dialog;
    std::unique_ptr<QTemporaryDir> scratch;
    // The folder whose rights the cases change. It lies one level below the scratch folder, which
    // stays writable and can hold things that should not appear in entries(folder).
    QString folder;
    // Indented, so that it differs from anything Save writes.
    const QByteArray oldContent = TestSupport::defaultDocument(QStringLiteral("R410")).toJson();

    QString writeOldFile(const QString& name)
    {
        const QString path = folder + QLatin1Char('/') + name;
        writeFile(path, oldContent);
        return path;
    }

private slots:
    void init()
    {
        FileDialog::clearAnswers();
        MessageBox::clearShownTexts();
        MessageBox::setDefaultAnswer(QMessageBox::Ok);
        scratch = std::make_unique<QTemporaryDir>();
        // Open to every user: some cases run as an unprivileged one.
        QFile::setPermissions(scratch->path(), writableFolder | readOnlyFolder);
        folder = scratch->path() + QStringLiteral("/site");
        QVERIFY(QDir().mkpath(folder));
        dialog = TestSupport::showMainDialog();
    }

    // The window goes first, while its files still exist. The folder must be writable before the
    // scratch folder is removed, since deleting a file needs write permission on the folder that
    // holds it.
    void cleanup()
    {
        dialog.reset();
        QFile::setPermissions(folder, writableFolder);
        scratch.reset();
    }

    void failedSaveChangesNothing_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("overwritesOpenedFile");
        QTest::addColumn<QString>("reason");
        // The full disk is simulated by a size limit, so the system reports EFBIG here and not the
        // ENOSPC of a disk that is really full.
        QTest::newRow("full disk, opened file") << Fault::FullDisk << true << reasonText(EFBIG);
        QTest::newRow("full disk, new document") << Fault::FullDisk << false << reasonText(EFBIG);
        QTest::newRow("read-only folder, opened file") << Fault::ReadOnlyFolder << true << reasonText(EACCES);
        QTest::newRow("read-only folder, new document") << Fault::ReadOnlyFolder << false << reasonText(EACCES);
        QTest::newRow("folder as target") << Fault::FolderTarget << false << notRegular;
        QTest::newRow("pipe as target") << Fault::PipeTarget << false << notRegular;
        QTest::newRow("link to a folder as target") << Fault::LinkToFolderTarget << false << notRegular;
    }

    // Prepares the target, brings the window to a document with an unsaved change, lets one Save
    // fail and then repeats it without the fault. Both halves matter: the first shows that nothing
    // was lost, the second that the window can still save.
    void failedSaveChangesNothing()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, overwritesOpenedFile);
        QFETCH(QString, reason);
        const QString target = folder + QStringLiteral("/site.json");
        switch (fault) {
        case Fault::FullDisk:
        case Fault::ReadOnlyFolder:
            // Written for the new document rows as well, where the user picks an existing name;
            // its old content must survive the failed overwrite.
            writeOldFile(QStringLiteral("site.json"));
            break;
        case Fault::FolderTarget:
            QVERIFY(QDir().mkdir(target));
            break;
        case Fault::PipeTarget:
            makePipe(target);
            break;
        case Fault::LinkToFolderTarget:
            // The real folder lies outside the case's folder, so only the link counts among the
            // entries compared later.
            QVERIFY(QDir().mkdir(scratch->path() + QStringLiteral("/elsewhere")));
            QVERIFY(QFile::link(scratch->path() + QStringLiteral("/elsewhere"), target));
            break;
        }
        if (overwritesOpenedFile)
            QVERIFY(TestSupport::openFile(target));
        else
            TestSupport::startWithDefault(QStringLiteral("R410"));
        completeAllSteps();
        // Makes the document differ from what was opened or created, so that a failed Save which
        // reloaded or reset it would be noticed.
        TestSupport::setValue(QStringLiteral("SettingInfo.installation.modbusAddress"), 7);
        const WindowState before = windowState();
        const QStringList entriesBefore = entries(folder);

        // An answer is queued only where Save is expected to ask for a name. The later check for
        // pending answers then proves that the dialog was really used.
        if (!overwritesOpenedFile)
            FileDialog::setNextFileName(target);
        if (fault == Fault::FullDisk) {
            // The guard ends with this block, so the checks and the second Save run without the
            // limit.
            FullDisk full;
            TestSupport::click(QStringLiteral("saveButton"));
        } else if (fault == Fault::ReadOnlyFolder) {
            // The rights change while the process still owns the folder; after the switch of user
            // the call would be refused. The guard's block closes before the rights are restored
            // below, for the same reason.
            QFile::setPermissions(folder, readOnlyFolder);
            WithoutPrivileges user;
            TestSupport::click(QStringLiteral("saveButton"));
        } else {
            TestSupport::click(QStringLiteral("saveButton"));
        }
        QFile::setPermissions(folder, writableFolder | readOnlyFolder);

        QVERIFY(!FileDialog::hasPendingAnswers());
        expectOneWarning(target, reason);
        compareState(windowState(), before);
        QCOMPARE(entries(folder), entriesBefore);
        const QFileInfo left(target);
        // QFileInfo follows links, so for the link this looks at the folder behind it: it exists
        // and is not a regular file, which shows that Save did not replace it.
        if (fault == Fault::FullDisk || fault == Fault::ReadOnlyFolder)
            QCOMPARE(readFile(target), oldContent);
        else
            QVERIFY(!left.isFile() && left.exists());

        // Once the fault is gone, Save works again, asking for a name where it asked before.
        const QString retry = overwritesOpenedFile ? target : folder + QStringLiteral("/retry.json");
        if (!overwritesOpenedFile)
            FileDialog::setNextFileName(retry);
        TestSupport::click(QStringLiteral("saveButton"));
        QVERIFY(!FileDialog::hasPendingAnswers());
        // The list was not cleared after the first Save, so one text means that the retry added
        // none.
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        // Both sides are compared as parsed documents, so indentation and spacing in the file do
        // not matter.
        QCOMPARE(QJsonDocument::fromJson(readFile(retry)), dialog->jsonDocument());
    }

    void failedOpenChangesNothing_data()
    {
        QTest::addColumn<OpenTarget>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << OpenTarget::Missing << QStringLiteral("There is no such file.");
        QTest::newRow("dangling link") << OpenTarget::DanglingLink << QStringLiteral("There is no such file.");
        QTest::newRow("unreadable file") << OpenTarget::Unreadable << reasonText(EACCES);
        QTest::newRow("pipe") << OpenTarget::Pipe << notRegular;
        QTest::newRow("link to a pipe") << OpenTarget::LinkToPipe << notRegular;
        QTest::newRow("folder") << OpenTarget::Folder << notRegular;
        QTest::newRow("link to a folder") << OpenTarget::LinkToFolder << notRegular;
    }

    void failedOpenChangesNothing()
    {
        QFETCH(OpenTarget, kind);
        QFETCH(QString, reason);
        const QString target = folder + QStringLiteral("/chosen.json");
        const QString pointee = folder + QStringLiteral("/pointee");
        switch (kind) {
        case OpenTarget::Missing:
            break;
        case OpenTarget::DanglingLink:
            QVERIFY(QFile::link(pointee, target));
            break;
        case OpenTarget::Unreadable:
            writeOldFile(QStringLiteral("chosen.json"));
            // Takes away the right to read, even from the owner. Root would read the file all the
            // same, which is why this case clicks Open under WithoutPrivileges.
            QFile::setPermissions(target, QFile::WriteOwner);
            break;
        case OpenTarget::Pipe:
            makePipe(target);
            break;
        case OpenTarget::LinkToPipe:
            makePipe(pointee);
            QVERIFY(QFile::link(pointee, target));
            break;
        case OpenTarget::Folder:
            QVERIFY(QDir().mkdir(target));
            break;
        case OpenTarget::LinkToFolder:
            QVERIFY(QDir().mkdir(pointee));
            QVERIFY(QFile::link(pointee, target));
            break;
        }
        // A good file is opened first so that the window has a path, a label and a document to
        // lose when the second Open fails.
        const QString opened = writeOldFile(QStringLiteral("opened.json"));
        QVERIFY(TestSupport::openFile(opened));
        const WindowState before = windowState();

        const bool pipe = kind == OpenTarget::Pipe || kind == OpenTarget::LinkToPipe;
        // Only the two pipe cases can block, so the others get no rescue thread. It starts before
        // the click because a blocked Open would never return to start it.
        std::unique_ptr<PipeRescue> rescue(pipe ? new PipeRescue(target) : nullptr);
        QElapsedTimer timer;
        timer.start();
        FileDialog::setNextFileName(target);
        if (kind == OpenTarget::Unreadable) {
            WithoutPrivileges user;
            TestSupport::click(QStringLiteral("openButton"));
        } else {
            TestSupport::click(QStringLiteral("openButton"));
        }
        QVERIFY2(timer.elapsed() < promptMilliseconds, "Open waited for the file");
        // Calls off the rescue and joins its thread at once instead of waiting out the delay. If
        // the check above fails, leaving the function does the same.
        rescue.reset();

        expectOneWarning(target, reason);
        compareState(windowState(), before);
    }

    void successAndCancelShowNothing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("open cancelled") << "open" << true;
        QTest::newRow("open") << "open" << false;
        QTest::newRow("open through a link") << "open link" << false;
        QTest::newRow("save cancelled") << "save" << true;
        QTest::newRow("save new document") << "save" << false;
        QTest::newRow("save opened file") << "save opened" << false;
    }

    void successAndCancelShowNothing()
    {
        QFETCH(QString, action);
        QFETCH(bool, cancelled);
        const QString file = writeOldFile(QStringLiteral("good.json"));
        const QString link = folder + QStringLiteral("/link.json");
        QVERIFY(QFile::link(file, link));
        // An empty name stands for a cancelled dialog. It is also the path expected after a
        // cancelled Open, since no file was open before. For the link the expected path is the
        // link's own name, not the file it leads to.
        const QString answer = cancelled ? QString() : action == "open link" ? link : file;

        if (action.startsWith("open")) {
            FileDialog::setNextFileName(answer);
            TestSupport::click(QStringLiteral("openButton"));
            QCOMPARE(dialog->currentFilePath(), answer);
        } else {
            if (action == "save opened")
                QVERIFY(TestSupport::openFile(file));
            else
                TestSupport::startWithDefault(QStringLiteral("R32"));
            completeAllSteps();
            const QString fileBefore = dialog->currentFilePath();
            if (action == "save")
                FileDialog::setNextFileName(answer);
            TestSupport::click(QStringLiteral("saveButton"));
            QCOMPARE(dialog->currentFilePath(), cancelled ? fileBefore : file);
            // Equality is expected exactly when the Save was cancelled. Saving the opened file
            // writes the same data back, yet the bytes still differ, because oldContent is
            // indented and Save's output is not.
            QCOMPARE(readFile(file) == oldContent, cancelled);
        }
        QVERIFY(!FileDialog::hasPendingAnswers());
        QVERIFY2(MessageBox::shownTexts().isEmpty(), qPrintable(MessageBox::shownTexts().join('\n')));
    }

    // A document that did not come from a JSON object never replaces the user's file; the warning says
    // why and how to save again.
    void refusedSaveSaysWhy_data()
    {
        QTest::addColumn<bool>("throughNew");
        QTest::newRow("New and a refrigerant") << true;
        QTest::newRow("a good file opened") << false;
    }

    void refusedSaveSaysWhy()
    {
        QFETCH(bool, throughNew);
        // Valid JSON with an array at the top, so Open accepts it and the refusal comes only at
        // Save.
        const QByteArray broken("[\"not an object\"]");
        const QString path = folder + QStringLiteral("/broken.json");
        writeFile(path, broken);
        QVERIFY(TestSupport::openFile(path));
        completeAllSteps();
        TestSupport::setValue(QStringLiteral("SettingInfo.svc.svcContact.company"), QStringLiteral("x"));
        const WindowState before = windowState();
        TestSupport::click(QStringLiteral("saveButton"));

        expectOneWarning(path, QStringLiteral("not a JSON object"));
        const QString text = MessageBox::shownTexts().first();
        QVERIFY(text.contains(QStringLiteral("New")));
        QVERIFY(text.contains(QStringLiteral("open a file")));
        QCOMPARE(readFile(path), broken);
        compareState(windowState(), before);

        // Drops the refusal's warning so that the later check for an empty list covers the second
        // Save alone.
        MessageBox::clearShownTexts();
        QString saved = folder + QStringLiteral("/saved.json");
        // Two ways out of the refused state: a new document, for which Save asks for a name, or
        // another opened file, which Save overwrites without asking and so needs no queued answer.
        if (throughNew) {
            TestSupport::startWithDefault(QStringLiteral("R32"));
            FileDialog::setNextFileName(saved);
        } else {
            saved = writeOldFile(QStringLiteral("good.json"));
            QVERIFY(TestSupport::openFile(saved));
        }
        completeAllSteps();
        TestSupport::click(QStringLiteral("saveButton"));
        QVERIFY(MessageBox::shownTexts().isEmpty());
        QCOMPARE(QJsonDocument::fromJson(readFile(saved)), dialog->jsonDocument());
    }
};

// Creates the application object that widgets need before the tests run. The moc output is
// included below because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(FileFaultsTest)
#include "tst_filefaults.moc"
