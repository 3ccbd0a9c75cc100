#pragma once

#include <QByteArray>
#include <QString>

// Where the program keeps its files and how it writes them.
namespace AppFiles {

// Whether a failure's words end with what the user can do; a caller that knows better (its folder is
// fixed, say) leaves it out and says its own.
enum class Advice { Give, Leave };

// The language folder beside the program, ending in "/".
QString languageFolder();
// The language folder in the user's data folder, ending in "/": where the user's own languages and choice
// live when the program's language folder cannot be written; empty when the user has no data folder.
QString userLanguageFolder();
// The user's desktop folder (the home folder where there is none), ending in "/"; file dialogs start there.
QString desktopFolder();
// A folder for saved files on the desktop, named after the program; made when missing.
QString defaultSaveFolder();
// A dialog filter for JSON files under the given caption; Qt's own dialog reads "*.json;" literally,
// so the Windows form would list nothing elsewhere.
QString jsonFilter(const QString& caption);
// Writes the whole content or nothing, counting what the system reports only at sync or close: on failure
// the old file stays as it was, and error (when given) says why in words for the user, then what they can do.
// An existing target that is no regular file (a folder, a pipe, a device) is refused.
bool writeAtomically(const QString& path, const QByteArray& content, QString* error = nullptr,
                     Advice advice = Advice::Give);
// Reads the whole of a regular file (links resolved) or an embedded resource into content; anything else,
// a pipe above all, is refused without waiting, since reading it could wait for a writer for good. A file
// larger than any this program reads is refused, and so is one that yields fewer bytes than its size.
bool readRegularFile(const QString& path, QByteArray* content, QString* error = nullptr,
                     Advice advice = Advice::Give);

} // namespace AppFiles
