/*
 * Finds the first argument that starts with the dictionary flag, reads the file it names and
 * returns the decoded text between the first and the last quote of each entry line. Lines without
 * two quotes give no word, and a name before the first quote is dropped.
 */
#include "Dictionary.h"

#include <QFile>

namespace Dictionary {

namespace {

const QLatin1String dictionaryFlag("-dict=");

// A quoted entry with its \\, \" and \xHH escapes decoded.
QByteArray unescaped(const QByteArray& quoted)
{
    QByteArray word;
    for (int i = 0; i < quoted.size(); ++i) {
        const bool escape = quoted[i] == '\\' && i + 1 < quoted.size();
        // For \x41 the digits 41 give one byte, 'A'; i moves on by 3 here and by 1 in the loop.
        // With fewer than two characters after the x, the x is kept as a plain letter.
        if (escape && quoted[i + 1] == 'x' && i + 3 < quoted.size()) {
            word.append(char(quoted.mid(i + 2, 2).toInt(nullptr, 16)));
            i += 3;
        } else {
            word.append(quoted[escape ? ++i : i]);
        }
    }
    return word;
}

// The entries of a libFuzzer dictionary: "word" or name="word" lines, # comments.
QStringList wordsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the dictionary %s", qPrintable(path));
    QStringList words;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int first = line.indexOf('"');
        const int last = line.lastIndexOf('"');
        if (!line.trimmed().startsWith('#') && first >= 0 && last > first)
            words.append(QString::fromUtf8(unescaped(line.mid(first + 1, last - first - 1))));
    }
    return words;
}

} // namespace

QStringList words(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(dictionaryFlag))
            return wordsOf(argument.mid(dictionaryFlag.size()));
    }
    return {};
}

} // namespace Dictionary
