/*
 * Builds pools of key paths, texts and numbers once, then works on one path of a document per call
 * by drawing from them. mutate picks the path and either removes the member there or has
 * otherValue draw a replacement, which may start from the old value. Every choice comes from the
 * caller's random engine, so the same pools, document and engine state give the same result.
 */
#include "LeafMutator.h"

#include "JsonKeys.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>

namespace {

const QString defaultsFolder = QStringLiteral(":/defaultsettings");
const QString englishPath = QStringLiteral(":/language/English.json");

// Numbers at the edges of what the pages turn into ints and list positions.
const double edgeNumbers[] = {0, -1, 1, 0.5, -0.5, 255, 256, 65535, 2147483647.0, -2147483648.0, 2147483648.0,
                              -2147483649.0, 1e300, -1e300, 1e-300};
const double steps[] = {1, 2, 5, 10, 100};
// Texts no document holds that a page may still meet: empty, blank, a made-up step, a number, a long one.
const QStringList hostileTexts = {QString(), QStringLiteral(" "), QStringLiteral("STEP-1"), QStringLiteral("-1"),
                                  QString(300, QLatin1Char('W'))};
// One change in this many removes the member instead.
const unsigned removalShare = 10;

QJsonObject embeddedObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no embedded file %s", qPrintable(path));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The list must not be empty, since the remainder by its size would divide by zero. The
// constructor ends the run without known paths, the text and number pools start from fixed
// entries, and the other lists are tested before they are drawn from.
template <typename List>
const typename List::value_type& pick(const List& list, std::minstd_rand& random)
{
    return list.at(int(random() % unsigned(list.size())));
}

template <typename T, size_t size>
T pick(const T (&array)[size], std::minstd_rand& random)
{
    return array[random() % size];
}

template <typename T>
QVector<T> sorted(const QSet<T>& set)
{
    QVector<T> values(set.begin(), set.end());
    // Sorted, so that a seed gives the same change in every run (hash order differs between runs).
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

LeafMutator::LeafMutator(const QStringList& words)
{
    QSet<QString> paths;
    QSet<QString> topLevelKeys;
    QSet<QString> textSet(hostileTexts.begin(), hostileTexts.end());
    QSet<double> numberSet(std::begin(edgeNumbers), std::end(edgeNumbers));
    for (const QString& name : QDir(defaultsFolder).entryList(QDir::Files)) {
        const QJsonObject document = embeddedObject(defaultsFolder + QLatin1Char('/') + name);
        for (const QString& path : JsonKeys::paths(document))
            paths.insert(path);
        for (const QString& key : document.keys())
            topLevelKeys.insert(key);
        for (const QJsonValue& leaf : JsonKeys::leaves(document)) {
            if (leaf.isString())
                textSet.insert(leaf.toString());
            else if (leaf.isDouble())
                numberSet.insert(leaf.toDouble());
        }
    }
    if (paths.isEmpty())
        qFatal("no default documents in %s", qPrintable(defaultsFolder));
    for (const QString& key : embeddedObject(englishPath).keys())
        textSet.insert(key);
    QSet<QString> wordSet;
    for (const QString& word : words) {
        // A word is a key path only if it has a dot and its first part is a top-level key of a
        // default document. With the key SettingInfo, SettingInfo.user becomes a path, while
        // SettingInfo alone stays a word.
        if (topLevelKeys.contains(word.section(QLatin1Char('.'), 0, 0)) && word.contains(QLatin1Char('.')))
            paths.insert(word);
        else
            wordSet.insert(word);
    }
    knownPaths = sorted(paths).toList();
    documentTexts = sorted(textSet).toList();
    programWords = sorted(wordSet).toList();
    numbers = sorted(numberSet);
}

QJsonObject LeafMutator::mutate(const QJsonObject& document, std::minstd_rand& random) const
{
    const QString path = anyPath(document, random);
    // Removing a path that the document lacks leaves it as it was, whereas setting a value there
    // makes the objects on the way.
    if (random() % removalShare == 0)
        return JsonKeys::withMember(document, path, std::nullopt);
    return JsonKeys::withMember(document, path, otherValue(JsonKeys::valueAt(document, path), random));
}

// Half the time a path of the default documents, which the document may lack; otherwise one of its own.
QString LeafMutator::anyPath(const QJsonObject& document, std::minstd_rand& random) const
{
    const QStringList own = JsonKeys::paths(document);
    if (own.isEmpty() || random() % 2 == 0)
        return pick(knownPaths, random);
    return pick(own, random);
}

QJsonValue LeafMutator::otherValue(const QJsonValue& old, std::minstd_rand& random) const
{
    // Of eight draws, three give a text, two a number, one a boolean, one a null or the old value
    // wrapped in an array, and one an empty object.
    switch (random() % 8) {
    case 0:
    case 1:
    case 2:
        return otherText(random);
    case 3:
    case 4:
        return otherNumber(old, random);
    case 5:
        return QJsonValue(random() % 2 == 0);
    case 6:
        return random() % 2 == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(QJsonArray{old});
    default:
        return QJsonObject{};
    }
}

QJsonValue LeafMutator::otherNumber(const QJsonValue& old, std::minstd_rand& random) const
{
    switch (random() % 3) {
    case 0:
        return pick(numbers, random);
    case 1:
        // These are in numbers as well; drawing them apart keeps them frequent however many
        // numbers the documents add.
        return pick(edgeNumbers, random);
    default: {
        // Stays near the old number: 20 with step 5 gives 25 or 15. A member that held no number
        // starts from one in the pool.
        const double base = old.isDouble() ? old.toDouble() : pick(numbers, random);
        const double step = pick(steps, random);
        return random() % 2 == 0 ? base + step : base - step;
    }
    }
}

QJsonValue LeafMutator::otherText(std::minstd_rand& random) const
{
    const QStringList& texts = programWords.isEmpty() || random() % 2 == 0 ? documentTexts : programWords;
    switch (random() % 6) {
    case 0:
        return pick(texts, random).toLower();
    case 1:
        // A number in the place of a text; 17 digits are enough for it to read back as the same
        // double.
        return QString::number(pick(numbers, random), 'g', 17);
    default:
        return pick(texts, random);
    }
}
