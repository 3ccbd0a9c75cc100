/*
 * Walks dotted key paths through JSON, one name at a time, to read or change a value. Reading
 * loops down and ends in null as soon as a step finds nothing. Editing recurses: Qt's JSON values
 * are copies, so each level changes its own copy and puts it back into its parent on the way out,
 * up to the document. Indexed steps are resolved only when editing.
 */
#include "model/Util.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

struct PathStep
{
    QString name;
    QString rest;
};

// Cuts at the first dot: "a.b.c" gives the name "a" and the rest "b.c". An empty rest marks the
// last step.
PathStep splitPath(const QString& keyPath)
{
    const int dot = keyPath.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {keyPath, QString()};
    return {keyPath.left(dot), keyPath.mid(dot + 1)};
}

// "name[3]" addresses element 3 of the array member "name"; only used inside a path.
bool splitIndex(const QString& name, QString& member, int& index)
{
    static const QRegularExpression pattern(QStringLiteral("^(.*)\\[(\\d+)\\]$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    index = match.captured(2).toInt(&ok);
    member = match.captured(1);
    // False when the digits overflow an int; the caller then takes the whole step as a plain
    // member name.
    return ok;
}

// Null stands for "no member", so writing null deletes the name instead of storing a null.
void setMember(QJsonObject& object, const QString& name, const QJsonValue& member)
{
    if (member.isNull())
        object.remove(name);
    else
        object.insert(name, member);
}

} // namespace

QJsonValue Util::jsonValue(const QJsonDocument& document, const QString& keyPath)
{
    QJsonValue current = document.isObject() ? QJsonValue(document.object()) : QJsonValue(QJsonObject());
    QString path = keyPath;
    for (;;) {
        const PathStep step = splitPath(path);
        const QJsonValue value = current.isObject() ? current.toObject().value(step.name) : QJsonValue();
        // A missing member reads as null, not as undefined.
        if (step.rest.isEmpty())
            return value.isUndefined() ? QJsonValue() : value;
        current = value;
        path = step.rest;
    }
}

void Util::modifyJsonValue(QJsonDocument& document, const QString& keyPath, const QJsonValue& value)
{
    QJsonValue root = document.isObject() ? QJsonValue(document.object()) : QJsonValue(QJsonObject());
    modifyJsonValue(root, keyPath, value);
    document = QJsonDocument(root.toObject());
}

void Util::modifyJsonValue(QJsonValue& objectValue, const QString& keyPath, const QJsonValue& value)
{
    if (!objectValue.isObject())
        return;
    QJsonObject object = objectValue.toObject();
    const PathStep step = splitPath(keyPath);

    QString arrayName;
    int index = -1;
    if (!step.rest.isEmpty() && splitIndex(step.name, arrayName, index)) {
        // Only an existing element of an existing array is edited; nothing is written outside it.
        QJsonValue arrayValue = object.value(arrayName);
        if (!arrayValue.isArray())
            return;
        QJsonArray array = arrayValue.toArray();
        // The pattern admits digits only, so the index cannot be negative and the upper bound is
        // enough.
        if (index >= array.size())
            return;
        QJsonValue element = array.at(index);
        if (element.isObject())
            modifyJsonValue(element, step.rest, value);
        else
            element = value;
        // A null element keeps its place, unlike a null member, so the elements after it keep
        // their indexes.
        array.replace(index, element.isNull() ? QJsonValue() : element);
        object.insert(arrayName, array);
        objectValue = object;
        return;
    }

    QJsonValue member = object.value(step.name);
    if (member.isUndefined())
        member = QJsonValue();
    if (step.rest.isEmpty())
        member = value;
    else if (member.isObject())
        modifyJsonValue(member, step.rest, value);
    else
        member = value;
    // Without this and the next line the change would stay in the local copies.
    setMember(object, step.name, member);
    objectValue = object;
}
