#include "AppFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>

namespace AppFiles {

QString languageFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/language/");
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

bool fail(QString* error, const QString& reason, const QString& path)
{
    qWarning() << "failed to write" << path << ":" << reason;
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool writeAtomically(const QString& path, const QByteArray& content, QString* error)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return fail(error, QCoreApplication::translate("AppFiles", "It is not a regular file."), path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, file.errorString(), path);
    // QSaveFile buffers small content and, in Qt 5, still renames the temporary file over the target when
    // the flush inside commit() fails (a full disk): the content must be on disk before commit().
    if (file.write(content) != content.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(error, reason, path);
    }
    if (!file.commit())
        return fail(error, file.errorString(), path);
    return true;
}

} // namespace AppFiles
