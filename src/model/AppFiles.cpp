#include "model/AppFiles.h"

#include "model/ModelLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

const char* const notRegularFile = QT_TRANSLATE_NOOP("AppFiles", "It is not a regular file.");

bool fail(QString* error, const QString& reason, const QString& path, const char* action = "write")
{
    qCWarning(lcModel) << "failed to" << action << path << ":" << reason;
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool writeAtomically(const QString& path, const QByteArray& content, QString* error)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return fail(error, QCoreApplication::translate("AppFiles", notRegularFile), path);
    QSaveFile file(path);
    // Unbuffered: QSaveFile buffers small content and, in Qt 5, still renames the temporary file over the
    // target when the flush inside commit() fails (a full disk), so the content must be on disk before commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(error, file.errorString(), path);
    // A short write gives no reason; writing the rest then fails with the system's own (a full disk).
    for (qint64 written = 0; written < content.size();) {
        const qint64 count = file.write(content.constData() + written, content.size() - written);
        if (count <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(error, reason, path);
        }
        written += count;
    }
    if (!file.commit())
        return fail(error, file.errorString(), path);
    return true;
}

bool readRegularFile(const QString& path, QByteArray* content, QString* error)
{
    const char* const action = "read";
    const QFileInfo source(path);
    if (!source.exists())
        return fail(error, QCoreApplication::translate("AppFiles", "There is no such file."), path, action);
    if (!source.isFile())
        return fail(error, QCoreApplication::translate("AppFiles", notRegularFile), path, action);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, file.errorString(), path, action);
    const QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(error, file.errorString(), path, action);
    *content = read;
    return true;
}

} // namespace AppFiles
