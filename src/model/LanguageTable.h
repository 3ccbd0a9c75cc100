#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The current language (key to text), the user-language buffer the editor fills, and the language folder
// with its language.ini. Every name that becomes a file in the folder passes one rule, isUsableName.
//
// The folder is the program's own, unless that cannot be written (a tree installed for every user): then
// language.ini and the languages the user imports or saves go to a folder of the user's own, and a language
// is read from there first, then from the program's folder, which keeps the shipped ones.
class LanguageTable
{
public:
    // Reads and writes one folder; it ends in "/".
    explicit LanguageTable(const QString& folder);
    // Writes the own folder, reads a language from it first and then from the program's folder.
    LanguageTable(const QString& ownFolder, const QString& programFolder);
    // The program's folder when the user can write it (or there is no such folder, or no user's folder),
    // otherwise the user's folder over it.
    static LanguageTable forProgram(const QString& programFolder, const QString& userFolder);

    // Where language.ini and the languages the user imports or saves go.
    QString folder() const;
    // Where the shipped languages are; the same as folder() unless that cannot be written.
    QString programFolder() const;
    // The one path language.ini is written to and read from (until the user's first choice in a folder of
    // their own, readChosenName reads the program folder's).
    QString iniPath() const;
    // The file a language of the name is read from: the own folder's, else the program folder's.
    QString languageFilePath(const QString& name) const;

    // Lookups in the current language. text() is the plain lookup, an empty text for a missing key without a
    // word, for callers that expect gaps; languageValue() gives the same text but logs a warning when it is
    // missing or empty, since a page that asks for a caption expects one.
    QString text(const QString& key) const;
    // The texts of the keys, in their order.
    QStringList texts(const QStringList& keys) const;
    QString languageValue(const QString& key) const;
    QString languageValueOrKey(const QString& key) const;
    QString languageKeyOrText(const QString& text) const;
    QString languageKey(const QString& text) const;
    QVariantMap languageData() const;
    QJsonDocument languageDocument() const;
    void setLanguageData(const QJsonDocument& document);

    // The user-language buffer.
    QJsonDocument userLanguageDocument() const;
    void setUserLanguageData(const QJsonDocument& document);
    void setUserLanguageValue(const QString& key, const QString& text);
    QVariantMap userLanguageMap() const;
    void clearUserLanguage();

    // A file's language name: its file name with every ".json" removed.
    static QString languageNameOf(const QString& path);
    // Why a name cannot be a language file's name in the folder; empty when it can.
    static QString nameProblem(const QString& name);
    static bool isUsableName(const QString& name);
    // Whether writing to the path would write language.ini, through links or not.
    bool isLanguageIni(const QString& path) const;
    // The names of the language files, as the language panel lists them: those of both folders, each once.
    QStringList languageNames() const;

    // The name language.ini holds; none when it cannot be read or holds no name that can be shown.
    static std::optional<QString> readLanguageName(const QString& iniPath);
    // The same for the table's language.ini, which, before the user's first choice, is the program folder's.
    std::optional<QString> readChosenName(const QString& iniPath) const;
    // Makes the named file of the folder the current language; false when the name is unusable or the
    // file cannot be opened.
    bool loadLanguage(const QString& name);
    // Why the named language of the folder would not load as a language (a name the loader refuses, no such
    // file, content that is no JSON object); empty when it would.
    QString languageProblem(const QString& name) const;
    // Makes a language file current, wherever it is; false when it is no regular file or cannot be read.
    bool loadLanguageFile(const QString& path, QString* error = nullptr);
    // Writes the name alone into language.ini.
    bool writeLanguageName(const QString& name, QString* error) const;

    // Checks the file, puts it into the folder, names it in language.ini and makes it current; on failure
    // nothing changes and error says why.
    bool importLanguageFile(const QString& path, QString* name, QString* error);
    // The folder file holding other texts that a save of the content to the path would replace, when the
    // path is not that file itself; empty when there is none.
    QString replacedLanguageFile(const QString& path, const QByteArray& content) const;
    // Writes the language to the path and into the folder under the path's language name; on failure
    // language.ini and the table stay as they were and error says why.
    bool saveLanguageFile(const QString& path, const QJsonDocument& document, QString* error);

private:
    static QStringList languageNamesIn(const QString& folder);
    // Where a language of the name is written.
    QString ownFilePath(const QString& name) const;
    bool hasOwnFolder() const;
    // The user's folder is made at the first write into it.
    bool makeOwnFolder(QString* error) const;
    // Puts the content into the folder under the name unless the source already is that file.
    bool storeInFolder(const QString& name, const QByteArray& content, const QString& source, QString* error) const;
    // Puts the folder file's previous content back after a failure (removes it when there was none); empty
    // when that worked, otherwise a sentence saying what the folder now holds.
    QString putBack(const QString& target, const std::optional<QByteArray>& previous, const QByteArray& stored) const;

    QString m_folder;
    QString m_programFolder;
    QJsonDocument m_languageDocument;
    QVariantMap m_languageMap;
    QJsonDocument m_userLanguageDocument;
    QVariantMap m_userLanguageMap;
};
