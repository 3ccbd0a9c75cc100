#pragma once

#include "pagekit/FileDialog.h"
#include "app/MainDialog.h"
#include "pagekit/MessageBox.h"
#include "TestFiles.h"
#include "TestSupport.h"
#include "preload/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Faults injected into the files a shown main window opens and saves, and what a failed Open or Save
// must leave as it was.
namespace FileFaults {

// Below the size of any document, so that every Save meets a full disk.
inline const rlim_t fullDiskBytes = 4096;
// A reader that waits for a writer on a pipe is set free after this, so that a hang fails the test.
inline const std::chrono::milliseconds pipeRescueDelay(5000);
inline const qint64 promptMilliseconds = 3000;
inline const uid_t unprivilegedUser = 65534;
// The group's rights as the others': an unprivileged user keeps root's group.
inline const QFile::Permissions readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
inline const QFile::Permissions writableFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

inline const QString notRegular = QStringLiteral("It is not a regular file.");
inline const QString noSuchFile = QStringLiteral("There is no such file.");
inline const QString tooLarge = QStringLiteral("It is larger than 64 MiB");
inline const QString notReadWhole = QStringLiteral("It could not be read whole.");
inline const QString freeSomeSpace = QStringLiteral("Free some space and save again.");
inline const QString chooseAnotherFolder = QStringLiteral("Choose another folder.");
inline const QString chooseAnotherName = QStringLiteral("Choose another name.");
inline const QString chooseRegularFile = QStringLiteral("Choose a regular file.");
inline const QString chooseAnotherFile = QStringLiteral("Choose another file.");
// Just above the largest file that is read.
inline const qint64 overLargestFile = 64 * 1024 * 1024 + 1;
// Beyond what one byte array holds.
inline const qint64 overTwoGiB = Q_INT64_C(3) * 1024 * 1024 * 1024;

// Every file the process writes while it lives stops growing at the limit, as on a full disk, and a write
// past it fails instead of ending the process.
class FullDisk
{
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        rlimit limit = oldLimit;
        limit.rlim_cur = fullDiskBytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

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
        if (wasRoot && seteuid(unprivilegedUser) != 0)
            qFatal("cannot drop privileges: %s", std::strerror(errno));
    }
    ~WithoutPrivileges()
    {
        if (wasRoot && seteuid(0) != 0)
            qFatal("cannot regain privileges: %s", std::strerror(errno));
    }
    WithoutPrivileges(const WithoutPrivileges&) = delete;
    WithoutPrivileges& operator=(const WithoutPrivileges&) = delete;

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
        worker = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex);
            if (wake.wait_for(lock, pipeRescueDelay, [this] { return done; }))
                return;
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
    }
    ~PipeRescue()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        wake.notify_all();
        worker.join();
    }
    PipeRescue(const PipeRescue&) = delete;
    PipeRescue& operator=(const PipeRescue&) = delete;

private:
    const QByteArray path;
    std::mutex mutex;
    std::condition_variable wake;
    bool done = false;
    std::thread worker;
};

// One fault of the preloaded library, in force while this lives.
class PreloadedFault
{
public:
    PreloadedFault(const char* variable, const QString& value)
        : name(variable)
    {
        qputenv(name, QFile::encodeName(value));
    }
    ~PreloadedFault()
    {
        qunsetenv(name);
    }
    PreloadedFault(const PreloadedFault&) = delete;
    PreloadedFault& operator=(const PreloadedFault&) = delete;

private:
    const char* const name;
};

inline bool faultLibraryLoaded()
{
    return dlsym(RTLD_DEFAULT, FileFaultVariables::loadedMarker) != nullptr;
}

inline void expectFaultLibrary()
{
    QVERIFY2(faultLibraryLoaded(), "the fault library is not preloaded: run the test through ctest");
}

// A file of the size whose blocks are never written, so that it takes no room.
inline void makeSparseFile(const QString& path, qint64 size)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QVERIFY2(file.resize(size), qPrintable(file.errorString()));
}

inline QString reasonText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

inline void makePipe(const QString& path)
{
    QVERIFY2(mkfifo(QFile::encodeName(path).constData(), 0644) == 0, std::strerror(errno));
}

inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

inline void completeAllSteps()
{
    g_mainDialog->step1Done = g_mainDialog->step2Done = g_mainDialog->step3Done = true;
}

inline void expectOneWarning(const QString& path, const QString& reason)
{
    const QStringList texts = MessageBox::shownTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().contains(path), qPrintable(texts.first()));
    QVERIFY2(texts.first().contains(reason), qPrintable(texts.first()));
}

// The warning gives the reason first, then what the user can do about it, where there is something.
inline void expectOneWarning(const QString& path, const QString& reason, const QString& advice)
{
    expectOneWarning(path, reason);
    if (QTest::currentTestFailed() || advice.isEmpty())
        return;
    const QString text = MessageBox::shownTexts().value(0);
    QVERIFY2(text.indexOf(advice) > text.indexOf(reason), qPrintable(text));
}

inline void expectNoWarning()
{
    QVERIFY2(MessageBox::shownTexts().isEmpty(), qPrintable(MessageBox::shownTexts().join(QLatin1Char('\n'))));
}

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

inline WindowState windowState()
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

inline void compareState(const WindowState& now, const WindowState& before)
{
    QCOMPARE(now.document, before.document);
    QCOMPARE(now.filePath, before.filePath);
    QCOMPARE(now.pathLabel, before.pathLabel);
    QCOMPARE(now.unit, before.unit);
    QCOMPARE(now.page, before.page);
    for (int step = 0; step < 3; ++step)
        QCOMPARE(now.steps[step], before.steps[step]);
}

// A shown main window whose message boxes are answered, over a scratch folder that every user can
// reach; a test's init() and cleanup() call setUp() and tearDown().
class Fixture
{
public:
    std::unique_ptr<MainDialog> dialog;
    // Where the files of a case go.
    QString folder;
    // Indented, so that it differs from anything Save writes.
    const QByteArray oldContent = TestSupport::defaultDocument(QStringLiteral("R410")).toJson();

    void setUp()
    {
        TestSupport::resetSeams();
        scratch = std::make_unique<QTemporaryDir>();
        QFile::setPermissions(scratch->path(), writableFolder | readOnlyFolder);
        folder = scratch->path() + QStringLiteral("/site");
        QVERIFY(QDir().mkpath(folder));
        dialog = TestSupport::showMainDialog();
    }

    void tearDown()
    {
        dialog.reset();
        QFile::setPermissions(folder, writableFolder);
        scratch.reset();
    }

    // A path in the scratch folder but outside the case's folder.
    QString outside(const QString& name) const
    {
        return scratch->path() + QLatin1Char('/') + name;
    }

    QString inside(const QString& name) const
    {
        return folder + QLatin1Char('/') + name;
    }

    QString writeOldFile(const QString& name) const
    {
        const QString path = inside(name);
        TestSupport::writeFile(path, oldContent);
        return path;
    }

private:
    std::unique_ptr<QTemporaryDir> scratch;
};

} // namespace FileFaults
