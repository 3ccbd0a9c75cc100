#include "AppFiles.h"

#include <QCoreApplication>
#include <QDebug>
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

bool writeAtomically(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "failed to open file for writing:" << path;
        return false;
    }
    if (file.write(content) != content.size() || !file.commit()) {
        qWarning() << "failed to write file:" << path;
        return false;
    }
    return true;
}

} // namespace AppFiles
