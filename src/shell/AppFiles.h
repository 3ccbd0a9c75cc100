#pragma once

#include <QByteArray>
#include <QString>

// Where the program keeps its files and how it writes them.
namespace AppFiles {

// The language folder beside the program, ending in "/".
QString languageFolder();
// A dialog filter for JSON files under the given caption; Qt's own dialog reads "*.json;" literally,
// so the Windows form would list nothing elsewhere.
QString jsonFilter(const QString& caption);
// Writes the whole content or nothing: on failure the old file stays as it was and a warning is logged.
bool writeAtomically(const QString& path, const QByteArray& content);

} // namespace AppFiles
