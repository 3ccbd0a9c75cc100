/*
 * Examines JSON in two ways: hasDuplicateKeys scans the raw text, because a parsed object no
 * longer shows its duplicates, while the rest walks parsed objects. collect serves both leaves and
 * paths, each passing null for the output it does not want. Key paths are split at dots, so a name
 * that holds a dot stays whole in the lists of leaves but cannot be reached by valueAt or
 * withMember. The caller's object is not changed: withMember works on a copy and returns it.
 */
#include "JsonKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QVector>

namespace JsonKeys {

namespace {

const QChar separator = QLatin1Char('.');

// An object or array still open in the scan. expectsKey tells a member name from a string value:
// it is set after an opening brace and after each comma in an object, and cleared once the name is
// read.
struct Container
{
    bool isObject = false;
    bool expectsKey = false;
    QSet<QByteArray> keys;
};

// The end of the string token that starts at the quote at begin, or the text's size when it never ends.
int stringEnd(const QByteArray& json, int begin)
{
    for (int i = begin + 1; i < json.size(); ++i) {
        // Steps over the escaped character, so in "a\"b" the middle quote does not end the token.
        if (json[i] == '\\')
            ++i;
        else if (json[i] == '"')
            return i;
    }
    return json.size();
}

// A member name as the parser reads it, in UTF-8: escapes decoded. Wrapping the token in an array keeps the
// parse free of objects, so of the leak.
QByteArray memberName(const QByteArray& token)
{
    if (!token.contains('\\'))
        return token.mid(1, token.size() - 2);
    return QJsonDocument::fromJson("[" + token + "]").array().at(0).toString().toUtf8();
}

void collect(const QJsonObject& object, const QStringList& parent, QMap<QStringList, QJsonValue>* leaves,
             QStringList* paths)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QStringList names = parent + QStringList(it.key());
        if (paths)
            paths->append(names.join(separator));
        // An empty object adds no leaf, though its own path is listed.
        if (it.value().isObject())
            collect(it.value().toObject(), names, leaves, paths);
        else if (leaves)
            leaves->insert(names, it.value());
    }
}

QJsonObject withMember(QJsonObject object, const QStringList& keys, int depth, const std::optional<QJsonValue>& value)
{
    const QString& key = keys.at(depth);
    if (depth == keys.size() - 1) {
        if (value)
            object.insert(key, *value);
        else
            object.remove(key);
        return object;
    }
    // A removal must not make objects on its way: removing a.b from {} gives {} back, while
    // setting it to 1 gives {"a":{"b":1}}.
    if (!value && !object.value(key).isObject())
        return object;
    object.insert(key, withMember(object.value(key).toObject(), keys, depth + 1, value));
    return object;
}

} // namespace

bool hasDuplicateKeys(const QByteArray& json)
{
    QVector<Container> open;
    for (int i = 0; i < json.size(); ++i) {
        switch (json[i]) {
        case '"': {
            const int end = stringEnd(json, i);
            if (!open.isEmpty() && open.last().expectsKey) {
                Container& object = open.last();
                const QByteArray name = memberName(json.mid(i, end - i + 1));
                if (object.keys.contains(name))
                    return true;
                object.keys.insert(name);
                object.expectsKey = false;
            }
            i = end;
            break;
        }
        case '{':
            open.append(Container{true, true, {}});
            break;
        case '[':
            open.append(Container{});
            break;
        case '}':
        case ']':
            if (!open.isEmpty())
                open.removeLast();
            break;
        case ',':
            if (!open.isEmpty() && open.last().isObject)
                open.last().expectsKey = true;
            break;
        default:
            break;
        }
    }
    return false;
}

QMap<QStringList, QJsonValue> leaves(const QJsonObject& object)
{
    QMap<QStringList, QJsonValue> result;
    collect(object, QStringList(), &result, nullptr);
    return result;
}

QStringList paths(const QJsonObject& object)
{
    QStringList result;
    collect(object, QStringList(), nullptr, &result);
    return result;
}

QJsonValue valueAt(const QJsonObject& object, const QString& keyPath)
{
    QJsonValue value = object;
    // toObject gives an empty object for a value that is no object, so once a step is missing the
    // result is undefined and stays so to the end of the path.
    for (const QString& key : keyPath.split(separator))
        value = value.toObject().value(key);
    return value;
}

QJsonObject withMember(QJsonObject object, const QString& keyPath, const std::optional<QJsonValue>& value)
{
    return withMember(std::move(object), keyPath.split(separator), 0, value);
}

} // namespace JsonKeys
