/*
 * Supplies the files that tests work on, both from Qt resources and on disk. The embedded English
 * texts are the single source for installEnglish, which writes them out as a file, and for
 * englishLanguage, which parses them, so folder and document agree.
 */
#include "TestFiles.h"

#include "model/Util.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace TestSupport {

namespace {

const QString embeddedEnglish = QStringLiteral(":/language/English.json");

QJsonDocument embeddedDocument(const QString& path)
{
    QFile file(path);
    // Ends the whole run, since a resource missing from the binary would otherwise show up as an
    // empty document.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no embedded file %s", qPrintable(path));
    return QJsonDocument::fromJson(file.readAll());
}

} // namespace

QString languageFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/language");
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    // write returns the bytes taken or -1, so a short write fails as well.
    QVERIFY2(file.write(content) == content.size(), qPrintable(path));
}

void installEnglish()
{
    const QString folder = languageFolder();
    // Language files left by an earlier test go first, or they would still be listed.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    // Written rather than copied: a copy of an embedded file would be read-only.
    writeFile(folder + QStringLiteral("/English.json"), readFile(embeddedEnglish));
    writeFile(folder + QStringLiteral("/language.ini"), "English");
}

QJsonDocument englishLanguage()
{
    return embeddedDocument(embeddedEnglish);
}

QJsonDocument defaultDocument(const QString& refrigerant, const QVariantMap& changes)
{
    QJsonDocument document = embeddedDocument(QStringLiteral(":/defaultsettings/QB7_AWHP_DATA_%1.json").arg(refrigerant));
    // The map runs in key order, so a parent path such as "IduFuncList" is applied before
    // "IduFuncList.isSGReady".
    for (auto change = changes.cbegin(); change != changes.cend(); ++change)
        Util::modifyJsonValue(document, change.key(), QJsonValue::fromVariant(change.value()));
    return document;
}

} // namespace TestSupport
