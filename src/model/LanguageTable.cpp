/*
 * Holds the texts of the current language and of one being edited, and manages the language files
 * and language.ini behind them. Two folders are in play, which may be one: the own folder receives
 * the table's copies and the choice, and the program folder is read where the own one lacks a
 * language. A choice runs from language.ini to a checked name, to a file path, to the map that
 * lookups read. An import writes the language file first and language.ini last. File operations
 * report failure as false, with a reason where the caller asks for one.
 */
#include "model/LanguageTable.h"

#include "model/ModelLog.h"

#include "model/AppFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The file holds the bare name in UTF-8, without sections, keys or a line end.
const QString iniFileName = QStringLiteral("language.ini");
const QString languageSuffix = QStringLiteral(".json");
const QChar byteOrderMark(0xfeff);
// The longest file name the file systems we run on allow.
const int maximumNameBytes = 255;
// QSaveFile follows at most this many links too.
const int maximumLinkDepth = 128;

QString tr(const char* text)
{
    return QCoreApplication::translate("LanguageTable", text);
}

// Returns false so that a caller can set the reason and leave in one statement; error may be null.
bool fail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

QString notTextsRefusal()
{
    return tr("Its content is not a JSON object of texts.");
}

QString languageIniRefusal()
{
    return tr("It is language.ini or leads to it, and language.ini holds only the name of the current language.");
}

bool hasControlCharacter(const QString& text)
{
    // Line breaks, tabs and NUL fall in this category. The byte-order mark does not, so
    // nameProblem tests for it separately.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Where a write to the path lands: links are followed as QSaveFile follows them, also to a file that does
// not exist yet, whose folder is then made canonical.
QString landingPath(const QString& path)
{
    QFileInfo info(path);
    // The limit also ends a circle of links, which would otherwise be followed forever.
    for (int depth = 0; depth < maximumLinkDepth && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    if (info.exists())
        return info.canonicalFilePath();
    // A link to "/b/new.json" that does not exist yet gives "/b/new.json", with links in "/b"
    // itself resolved. If the folder is missing too, its canonical path is empty and the cleaned
    // absolute path is used.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? QDir::cleanPath(info.absolutePath()) : folder) + QLatin1Char('/') + info.fileName();
}

// For the effective user, whom a test or a setuid start may have made another than the real one.
bool isWritableFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    // Making a file in a folder takes both the write and the search permission.
    return faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
#else
    return QFileInfo(folder).isWritable();
#endif
}

bool isSameFile(const QString& first, const QString& second)
{
    const QString canonical = QFileInfo(first).canonicalFilePath();
    // A missing file has an empty canonical path; without the first test two missing files would
    // count as the same one.
    return !canonical.isEmpty() && canonical == QFileInfo(second).canonicalFilePath();
}

} // namespace

// With one folder for both roles hasOwnFolder() is false, and the steps that tell the two apart
// fall away.
LanguageTable::LanguageTable(const QString& folder)
    : LanguageTable(folder, folder)
{
}

// Both folders have to end in "/", since paths are made by plain joining: "/data/language/" +
// "English" + ".json".
LanguageTable::LanguageTable(const QString& ownFolder, const QString& programFolder)
    : m_folder(ownFolder)
    , m_programFolder(programFolder)
{
}

LanguageTable LanguageTable::forProgram(const QString& programFolder, const QString& userFolder)
{
    // A separate user folder is used when there is one and the program folder exists but cannot be
    // written. In the other cases the program folder serves for both roles, even when it is
    // missing.
    if (userFolder.isEmpty() || !QFileInfo::exists(programFolder) || isWritableFolder(programFolder))
        return LanguageTable(programFolder);
    qCInfo(lcModel) << "the language folder" << programFolder << "cannot be written; the user's languages go to" << userFolder;
    return LanguageTable(userFolder, programFolder);
}

QString LanguageTable::folder() const
{
    return m_folder;
}

QString LanguageTable::programFolder() const
{
    return m_programFolder;
}

QString LanguageTable::iniPath() const
{
    return m_folder + iniFileName;
}

QString LanguageTable::languageFilePath(const QString& name) const
{
    const QString own = ownFilePath(name);
    const QString shipped = m_programFolder + name + languageSuffix;
    // The user's file wins over a shipped one of the same name. When neither exists the result is
    // the own path, so callers still get a path and find the file missing when they read it.
    return QFileInfo::exists(own) || !QFileInfo::exists(shipped) ? own : shipped;
}

QString LanguageTable::ownFilePath(const QString& name) const
{
    // The target for copies into the language folder. languageFilePath may lead to a shipped file,
    // which must not be written when the folders differ.
    return m_folder + name + languageSuffix;
}

bool LanguageTable::hasOwnFolder() const
{
    return m_folder != m_programFolder;
}

bool LanguageTable::makeOwnFolder(QString* error) const
{
    // With a single folder nothing is made, and a missing one shows up as a failed write. mkpath
    // also succeeds when the folder is already there.
    if (!hasOwnFolder() || QDir().mkpath(m_folder))
        return true;
    return fail(error, tr("The folder \"%1\" for your own languages could not be made.").arg(m_folder));
}

// ---- Lookups

QString LanguageTable::text(const QString& key) const
{
    return m_languageMap.value(key).toString();
}

QStringList LanguageTable::texts(const QStringList& keys) const
{
    QStringList found;
    found.reserve(keys.size());
    for (const QString& key : keys)
        found << text(key);
    return found;
}

QString LanguageTable::languageValue(const QString& key) const
{
    // A missing key and an empty text look the same here, and both are logged.
    const QString found = text(key);
    if (found.isEmpty())
        qCWarning(lcModel) << "language value is empty";
    return found;
}

QString LanguageTable::languageValueOrKey(const QString& key) const
{
    const QString found = text(key);
    return found.isEmpty() ? key : found;
}

QString LanguageTable::languageKeyOrText(const QString& text) const
{
    const QString key = languageKey(text);
    return key.isEmpty() ? text : key;
}

QString LanguageTable::languageKey(const QString& text) const
{
    // The map is walked in key order, so when "cool" and "mode" share a text, "cool" is the
    // answer. The time grows with the number of texts.
    for (auto it = m_languageMap.constBegin(); it != m_languageMap.constEnd(); ++it) {
        if (it.value().toString() == text)
            return it.key();
    }
    return QString();
}

QVariantMap LanguageTable::languageData() const
{
    return m_languageMap;
}

QJsonDocument LanguageTable::languageDocument() const
{
    return m_languageDocument;
}

void LanguageTable::setLanguageData(const QJsonDocument& document)
{
    // The document and the map have to change together: lookups read the map, while
    // languageDocument() hands the whole on. A document that holds no object gives an empty map.
    m_languageDocument = document;
    m_languageMap = document.object().toVariantMap();
}

// ---- User-language buffer

QJsonDocument LanguageTable::userLanguageDocument() const
{
    return m_userLanguageDocument;
}

void LanguageTable::setUserLanguageData(const QJsonDocument& document)
{
    m_userLanguageDocument = document;
    m_userLanguageMap = document.object().toVariantMap();
}

void LanguageTable::setUserLanguageValue(const QString& key, const QString& text)
{
    // Edits go into the map; userLanguageDocument() still gives what setUserLanguageData stored.
    m_userLanguageMap.insert(key, text);
}

QVariantMap LanguageTable::userLanguageMap() const
{
    return m_userLanguageMap;
}

void LanguageTable::clearUserLanguage()
{
    m_userLanguageMap.clear();
}

// ---- Names

QString LanguageTable::languageNameOf(const QString& path)
{
    // "/home/me/Korean.json" gives "Korean"; importing and saving both take the language's name
    // from the file this way.
    return QFileInfo(path).fileName().remove(languageSuffix);
}

// An empty result means the name can be used. Without the first test a name such as "../x" would
// lead out of the language folder.
QString LanguageTable::nameProblem(const QString& name)
{
    // The name becomes part of a path in the folder and, through language.ini, text on screen.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return tr("The language name \"%1\" holds \"/\" or \"\\\", which a language file's name cannot hold.").arg(name);
    // readLanguageName refuses such characters, so a name that held one could be written to
    // language.ini but not read back.
    if (hasControlCharacter(name))
        return tr("The language name holds a control character.");
    // language.ini would lose it: a leading byte-order mark is dropped when the name is read back.
    if (name.startsWith(byteOrderMark))
        return tr("The language name begins with an invisible byte-order mark (U+FEFF), which language.ini cannot keep.");
    // Bytes are counted, not characters: 100 Korean syllables take 300 bytes in UTF-8 and are
    // refused. readLanguageName applies the same limit.
    if (name.toUtf8().size() > maximumNameBytes)
        return tr("The language name is longer than 255 bytes.");
    return QString();
}

bool LanguageTable::isUsableName(const QString& name)
{
    return nameProblem(name).isEmpty();
}

bool LanguageTable::isLanguageIni(const QString& path) const
{
    // Where the paths land is compared, so a "x.json" that is a link to language.ini is recognised
    // too. Both folders' language.ini are covered.
    const QString landing = landingPath(path);
    return landing == landingPath(iniPath()) || landing == landingPath(m_programFolder + iniFileName);
}

QStringList LanguageTable::languageNames() const
{
    QStringList names = languageNamesIn(m_folder);
    if (!hasOwnFolder())
        return names;
    // The user's language of a shipped name takes its place: one row, read from the user's folder.
    for (const QString& shipped : languageNamesIn(m_programFolder)) {
        if (!names.contains(shipped))
            names.append(shipped);
    }
    // Two lists were joined, so they are sorted again. Names that differ in case alone compare as
    // equal and keep their order, the user's first.
    std::stable_sort(names.begin(), names.end(), [](const QString& first, const QString& second) {
        return QString::compare(first, second, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QStringList LanguageTable::languageNamesIn(const QString& folder)
{
    // Names come from the folder listing alone; a file with unusable content is listed as well,
    // and languageProblem tells what is wrong with it.
    QStringList names = QDir(folder).entryList({QStringLiteral("*.JSON"), QStringLiteral("*.json")}, QDir::Files);
    for (QString& name : names)
        name.remove(languageSuffix);
    return names;
}

// ---- Files

std::optional<QString> LanguageTable::readLanguageName(const QString& iniPath)
{
    // A pipe or a device in its place would block the start for good.
    QFile ini(iniPath);
    if (!QFileInfo(iniPath).isFile() || !ini.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more than a name may have is enough to refuse a file that holds no name.
    const QByteArray bytes = ini.read(maximumNameBytes + 1);
    const QString name = QString::fromUtf8(bytes.constData(), bytes.size());
    // A name of 255 bytes passes; a longer file yields 256 bytes here and is refused. An empty
    // file gives an empty name, which is not the same as nullopt.
    if (bytes.size() > maximumNameBytes || hasControlCharacter(name))
        return std::nullopt;
    return name;
}

std::optional<QString> LanguageTable::readChosenName(const QString& iniPath) const
{
    // Until the user chooses a language of their own, the choice shipped beside the program holds.
    if (hasOwnFolder() && iniPath == this->iniPath() && !QFileInfo::exists(iniPath))
        return readLanguageName(m_programFolder + iniFileName);
    return readLanguageName(iniPath);
}

bool LanguageTable::loadLanguage(const QString& name)
{
    // The name may come from language.ini, which can be edited by hand, so it is checked before it
    // becomes part of a path.
    return isUsableName(name) && loadLanguageFile(languageFilePath(name));
}

// Makes the same checks as a load would need, and one for a JSON object, without touching the
// current texts. An empty result means the language can be loaded.
QString LanguageTable::languageProblem(const QString& name) const
{
    const QString problem = nameProblem(name);
    if (!problem.isEmpty())
        return problem;
    QByteArray content;
    QString reason;
    if (!AppFiles::readRegularFile(languageFilePath(name), &content, &reason, AppFiles::Advice::Leave))
        return reason;
    return QJsonDocument::fromJson(content).isObject() ? QString() : notTextsRefusal();
}

// True means that the file was read. Content that is not a JSON object still replaces the current
// texts, with an empty map; languageProblem can be asked beforehand.
bool LanguageTable::loadLanguageFile(const QString& path, QString* error)
{
    QByteArray content;
    if (!AppFiles::readRegularFile(path, &content, error))
        return false;
    setLanguageData(QJsonDocument::fromJson(content));
    return true;
}

bool LanguageTable::writeLanguageName(const QString& name, QString* error) const
{
    // The folder has to exist before the write, and the second step is skipped when the first
    // fails, so error keeps the first reason.
    return makeOwnFolder(error) && AppFiles::writeAtomically(iniPath(), name.toUtf8(), error, AppFiles::Advice::Leave);
}

bool LanguageTable::importLanguageFile(const QString& path, QString* name, QString* error)
{
    // The checks on the source, its content and its name all come before the first write, so a
    // refused file leaves the folder untouched.
    if (isLanguageIni(path))
        return fail(error, languageIniRefusal());
    QByteArray content;
    if (!AppFiles::readRegularFile(path, &content, error, AppFiles::Advice::Leave))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(content);
    if (!document.isObject())
        return fail(error, notTextsRefusal());
    const QString languageName = languageNameOf(path);
    const QString problem = nameProblem(languageName);
    if (!problem.isEmpty())
        return fail(error, problem);
    // The file goes into the folder before language.ini names it, so that language.ini never names a file
    // that is not in place. When language.ini then cannot be written, the folder's old file of that name is
    // put back (or the new one removed): one failed write leaves the folder byte for byte as it was.
    const QString target = ownFilePath(languageName);
    // A file imported from its own place in the folder is not copied, so there is nothing to put
    // back later.
    const bool copies = !isSameFile(path, target);
    // No value means that no file was there, which is different from an empty file: putBack
    // removes the new file in the first case and writes zero bytes in the second.
    std::optional<QByteArray> previous;
    // Anything but a regular file in the way is refused by the copy itself.
    if (copies && QFileInfo(target).isFile()) {
        QByteArray old;
        QString reason;
        if (!AppFiles::readRegularFile(target, &old, &reason, AppFiles::Advice::Leave))
            return fail(error, tr("The language folder's \"%1\" cannot be read, so it could not be put back "
                                  "after a failure: %2").arg(target, reason));
        previous = old;
    }
    if (!storeInFolder(languageName, content, path, error))
        return false;
    QString reason;
    if (!writeLanguageName(languageName, &reason)) {
        const QString failure = tr("\"%1\" could not be written: %2").arg(iniPath(), reason);
        return fail(error, failure + (copies ? putBack(target, previous, content) : QString()));
    }
    // Comes after both writes, so a failed import leaves the current language in use.
    setLanguageData(document);
    if (name)
        *name = languageName;
    return true;
}

// Tells a caller which language a save to path would replace, so that it can ask first. An empty
// result means there is nothing to ask: the name is unusable, no such file exists, it is the very
// file being saved, or it holds the same bytes.
QString LanguageTable::replacedLanguageFile(const QString& path, const QByteArray& content) const
{
    const QString name = languageNameOf(path);
    if (!isUsableName(name))
        return QString();
    const QString target = languageFilePath(name);
    if (!QFileInfo(target).isFile() || landingPath(target) == landingPath(path))
        return QString();
    QByteArray held;
    // A file that cannot be read may hold anything: better to ask.
    if (AppFiles::readRegularFile(target, &held) && held == content)
        return QString();
    return target;
}

bool LanguageTable::saveLanguageFile(const QString& path, const QJsonDocument& document, QString* error)
{
    // The name and language.ini are checked before anything is written, because a file already
    // written to path is not taken back.
    const QString name = languageNameOf(path);
    const QString problem = nameProblem(name);
    if (!problem.isEmpty())
        return fail(error, problem);
    if (isLanguageIni(path))
        return fail(error, languageIniRefusal());
    const QByteArray content = document.toJson();
    if (!AppFiles::writeAtomically(path, content, error, AppFiles::Advice::Leave))
        return false;
    QString folderError;
    // The copy makes the language appear in the list. If it fails, the file at path stays, and the
    // message says so first.
    if (!storeInFolder(name, content, path, &folderError))
        return fail(error, tr("\"%1\" was written. %2").arg(path, folderError));
    return true;
}

QString LanguageTable::putBack(const QString& target, const std::optional<QByteArray>& previous,
                               const QByteArray& stored) const
{
    // The import stored the same bytes that were there before, so the folder is already as it was.
    if (previous && *previous == stored)
        return QString();
    QString reason;
    // An earlier file is written back; where there was none, the imported one is removed. An empty
    // result means success, otherwise the text starts with a space so that it can follow the first
    // failure's sentence.
    if (previous ? AppFiles::writeAtomically(target, *previous, &reason, AppFiles::Advice::Leave) : QFile::remove(target))
        return QString();
    if (!previous)
        reason = tr("It could not be removed.");
    return QLatin1Char(' ') + tr("The language folder's \"%1\" now holds the imported texts and could not be "
                                "put back: %2").arg(target, reason);
}

bool LanguageTable::storeInFolder(const QString& name, const QByteArray& content, const QString& source,
                                  QString* error) const
{
    const QString target = ownFilePath(name);
    // A link in the folder may lead to language.ini even when the source does not, so the target
    // is checked on its own.
    if (isLanguageIni(target))
        return fail(error, tr("It cannot be put into the language folder as \"%1\": that leads to language.ini.").arg(target));
    // When the user saves straight into the language folder, the source is already the target and
    // a second write is not needed.
    if (isSameFile(source, target))
        return true;
    QString reason;
    if (!makeOwnFolder(&reason) || !AppFiles::writeAtomically(target, content, &reason, AppFiles::Advice::Leave))
        return fail(error, tr("It could not be put into the language folder as \"%1\": %2").arg(target, reason));
    return true;
}
