#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The current language (key to text), the user-language buffer the editor fills, and the language folder
// with its language.ini. Every name that becomes a file in the folder passes one rule, isUsableName.
class LanguageTable
{
public:
    // The folder ends in "/".
    explicit LanguageTable(const QString& folder);

    QString folder() const;
    QString iniPath() const;
    QString languageFilePath(const QString& name) const;

    // Lookups in the current language.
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
    // The names of the folder's language files, as the language panel lists them.
    QStringList languageNames() const;

    // The name language.ini holds; none when it cannot be read or holds no name that can be shown.
    static std::optional<QString> readLanguageName(const QString& iniPath);
    // Makes the named file of the folder the current language; false when the name is unusable or the
    // file cannot be opened.
    bool loadLanguage(const QString& name);
    // Why the named language of the folder would not load as a language (a name the loader refuses, no such
    // file, content that is no JSON object); empty when it would.
    QString languageProblem(const QString& name) const;
    // Makes a language file current, wherever it is; false when it is no regular file or cannot be read.
    bool loadLanguageFile(const QString& path, QString* error = nullptr);
    static bool writeLanguageName(const QString& iniPath, const QString& name, QString* error);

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
    // Puts the content into the folder under the name unless the source already is that file.
    bool storeInFolder(const QString& name, const QByteArray& content, const QString& source, QString* error) const;
    // Puts the folder file's previous content back after a failure (removes it when there was none); empty
    // when that worked, otherwise a sentence saying what the folder now holds.
    QString putBack(const QString& target, const std::optional<QByteArray>& previous, const QByteArray& stored) const;

    QString m_folder;
    QJsonDocument m_languageDocument;
    QVariantMap m_languageMap;
    QJsonDocument m_userLanguageDocument;
    QVariantMap m_userLanguageMap;
};
