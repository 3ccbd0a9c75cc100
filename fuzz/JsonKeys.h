#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Key paths ("SettingInfo.user.themeSet") over JSON objects, written independently of the program's own
// key-path code so that a fault there cannot hide from the checks.
namespace JsonKeys {

// Whether an object in the text names a member twice (escaped spellings count as the same name).
// Qt 5.15's parser leaks a non-empty object or array that a later member of the same name replaces,
// so such a text must not reach QJsonDocument::fromJson in a long run.
bool hasDuplicateKeys(const QByteArray& json);

// Every value that is no object, by the member names on its way (a name may hold a dot); arrays count
// as one value.
QMap<QStringList, QJsonValue> leaves(const QJsonObject& object);
// The key paths of every member, objects included, parents before their members.
QStringList paths(const QJsonObject& object);

// The member at the key path; undefined when there is none.
QJsonValue valueAt(const QJsonObject& object, const QString& keyPath);
// The object with the member at the key path set to the value (objects made on the way, other members
// on the way replaced), or removed when there is no value.
QJsonObject withMember(QJsonObject object, const QString& keyPath, const std::optional<QJsonValue>& value);

} // namespace JsonKeys
