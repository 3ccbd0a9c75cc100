#include "model/AppFiles.h"

#include "model/ModelLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace AppFiles {

QString languageFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/language/");
}

QString userLanguageFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/language/");
}

QString desktopFolder()
{
    QString folder = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return folder + QLatin1Char('/');
}

QString defaultSaveFolder()
{
    const QString path = desktopFolder() + QLatin1Char('/') + QCoreApplication::applicationName();
    QDir().mkpath(path);
    return path;
}

QString jsonFilter(const QString& caption)
{
#ifdef Q_OS_WIN
    return caption + QStringLiteral("(*.json;)");
#else
    return caption + QStringLiteral("(*.json)");
#endif
}

namespace {

// No settings or language file comes near this; a larger file is refused rather than read whole.
const qint64 largestFileBytes = 64 * 1024 * 1024;

const char* const notRegularFile = QT_TRANSLATE_NOOP("AppFiles", "It is not a regular file.");
const char* const noSuchFile = QT_TRANSLATE_NOOP("AppFiles", "There is no such file.");
const char* const tooLarge = QT_TRANSLATE_NOOP("AppFiles", "It is larger than %1 MiB, more than any file this program reads.");
const char* const notReadWhole = QT_TRANSLATE_NOOP("AppFiles", "It could not be read whole.");
const char* const freeSomeSpace = QT_TRANSLATE_NOOP("AppFiles", "Free some space and save again.");
const char* const chooseAnotherFolder = QT_TRANSLATE_NOOP("AppFiles", "Choose another folder.");
const char* const chooseAnotherName = QT_TRANSLATE_NOOP("AppFiles", "Choose another name.");
const char* const chooseRegularFile = QT_TRANSLATE_NOOP("AppFiles", "Choose a regular file.");
const char* const chooseAnotherFile = QT_TRANSLATE_NOOP("AppFiles", "Choose another file.");

QString translated(const char* source)
{
    return QCoreApplication::translate("AppFiles", source);
}

// Why a file could not be read or written, in the system's own words where it gave them, and what the user
// can do about it (none where nothing helps).
struct Failure
{
    QString reason;
    const char* advice = nullptr;
};

QString inWords(const Failure& failure, Advice advice)
{
    if (!failure.advice || advice == Advice::Leave)
        return failure.reason;
    const QString separator = failure.reason.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ");
    return failure.reason + separator + translated(failure.advice);
}

// What the user can do after a write that failed with the system's error code; none where nothing helps.
const char* writeAdvice(int code)
{
    switch (code) {
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return freeSomeSpace;
    // A drive or share that fails may take the file elsewhere.
    case EIO:
    case EACCES:
    case EPERM:
    case EROFS:
        return chooseAnotherFolder;
    default:
        return nullptr;
    }
}

bool fail(QString* error, const Failure& failure, Advice advice, const QString& path, const char* action = "write")
{
    qCWarning(lcModel) << "failed to" << action << path << ":" << failure.reason;
    if (error)
        *error = inWords(failure, advice);
    return false;
}

bool failWrite(QString* error, const QString& reason, int code, Advice advice, const QString& path)
{
    return fail(error, {reason, writeAdvice(code)}, advice, path);
}

// commit() ignores what its own sync and close report, yet that is where network shares and quotas report
// a full disk; both are asked here, while the old file can still stay. The descriptor itself must stay
// open for commit(), which closes it and then renames, so a duplicate is closed instead: the file system
// flushes on every close of the open file and reports its late errors there (NFS does), so the verdict comes
// before the rename. With the data synced, the close inside commit() has nothing left to flush.
bool syncBeforeCommit(int descriptor, int* code)
{
#ifdef Q_OS_UNIX
    if (::fdatasync(descriptor) != 0) {
        *code = errno;
        return false;
    }
    const int duplicate = ::dup(descriptor);
    if (duplicate < 0 || ::close(duplicate) != 0) {
        *code = errno;
        return false;
    }
#else
    Q_UNUSED(descriptor)
    Q_UNUSED(code)
#endif
    return true;
}

bool isResource(const QString& path)
{
    return path.startsWith(QLatin1Char(':'));
}

// Opens the file for reading and gives its size. A file on disk is opened without waiting and checked
// through its descriptor, so that a file swapped for a pipe after the path was checked is refused, not
// waited on, and the size and the read concern the file that was checked.
bool openForReading(QFile& file, qint64* size, Failure* failure)
{
#ifdef Q_OS_UNIX
    if (!isResource(file.fileName())) {
        const int descriptor = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) {
            const int code = errno;
            failure->reason = code == ENOENT ? translated(noSuchFile) : qt_error_string(code);
            return false;
        }
        struct stat status {};
        const bool known = ::fstat(descriptor, &status) == 0;
        const int code = errno;
        if (!known || !S_ISREG(status.st_mode)) {
            *failure = known ? Failure{translated(notRegularFile), chooseRegularFile} : Failure{qt_error_string(code)};
            ::close(descriptor);
            return false;
        }
        if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            failure->reason = file.errorString();
            ::close(descriptor);
            return false;
        }
        *size = status.st_size;
        return true;
    }
#endif
    if (!file.open(QIODevice::ReadOnly)) {
        failure->reason = file.errorString();
        return false;
    }
    *size = file.size();
    return true;
}

// Reads exactly size bytes: fewer is a failure, never a shorter content.
bool readWhole(QFile& file, qint64 size, QByteArray* content, Failure* failure)
{
    if (size > largestFileBytes) {
        *failure = {translated(tooLarge).arg(largestFileBytes / (1024 * 1024)), chooseAnotherFile};
        return false;
    }
    QByteArray read(static_cast<int>(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const qint64 count = file.read(read.data() + done, size - done);
        if (count < 0) {
            failure->reason = file.errorString();
            return false;
        }
        if (count == 0)
            break;
        done += count;
    }
    if (done != size) {
        failure->reason = translated(notReadWhole);
        return false;
    }
    *content = read;
    return true;
}

} // namespace

bool writeAtomically(const QString& path, const QByteArray& content, QString* error, Advice advice)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return fail(error, {translated(notRegularFile), chooseAnotherName}, advice, path);
    QSaveFile file(path);
    // Unbuffered: QSaveFile buffers small content and, in Qt 5, still renames the temporary file over the
    // target when the flush inside commit() fails (a full disk), so the content must be on disk before commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int code = errno;
        return failWrite(error, file.errorString(), code, advice, path);
    }
    // A short write gives no reason; writing the rest then fails with the system's own (a full disk).
    for (qint64 written = 0; written < content.size();) {
        const qint64 count = file.write(content.constData() + written, content.size() - written);
        if (count <= 0) {
            const int code = errno;
            const QString reason = file.errorString();
            file.cancelWriting();
            return failWrite(error, reason, code, advice, path);
        }
        written += count;
    }
    int code = 0;
    if (!syncBeforeCommit(file.handle(), &code)) {
        file.cancelWriting();
        return failWrite(error, qt_error_string(code), code, advice, path);
    }
    if (!file.commit()) {
        code = errno;
        return failWrite(error, file.errorString(), code, advice, path);
    }
    return true;
}

bool readRegularFile(const QString& path, QByteArray* content, QString* error, Advice advice)
{
    const char* const action = "read";
    const QFileInfo source(path);
    if (!source.exists())
        return fail(error, {translated(noSuchFile)}, advice, path, action);
    if (!source.isFile())
        return fail(error, {translated(notRegularFile), chooseRegularFile}, advice, path, action);
    QFile file(path);
    qint64 size = 0;
    Failure failure;
    if (!openForReading(file, &size, &failure) || !readWhole(file, size, content, &failure))
        return fail(error, failure, advice, path, action);
    return true;
}

} // namespace AppFiles
