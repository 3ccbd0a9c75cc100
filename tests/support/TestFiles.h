#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <QVariantMap>

// Files the tests read and write: the language folder beside the test binary and the embedded documents.
namespace TestSupport {

// The language folder the program looks for beside its binary.
QString languageFolder();
// An empty array when the file cannot be read.
QByteArray readFile(const QString& path);
// Fails the test when the file cannot be written.
void writeFile(const QString& path, const QByteArray& content);

// A fresh language folder holding only the English language file, chosen in language.ini.
void installEnglish();
// The embedded English texts.
QJsonDocument englishLanguage();

// The embedded default of a refrigerant ("R410", "R32") with some key paths changed
// (an invalid value removes the key).
QJsonDocument defaultDocument(const QString& refrigerant, const QVariantMap& changes = {});

} // namespace TestSupport
