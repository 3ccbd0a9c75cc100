/*
 * Reads and edits JSON by key path, with null standing for a missing member; the document overload
 * of the edit hands its root object to the recursive one.
 */
#pragma once

#include <QJsonDocument>
#include <QJsonValue>
#include <QString>

// Key-path access to the data document: "SettingInfo.installation.modbusAddress".
class Util
{
public:
    Util() = delete;

    static QJsonValue jsonValue(const QJsonDocument& document, const QString& keyPath);
    static void modifyJsonValue(QJsonDocument& document, const QString& keyPath, const QJsonValue& value);
    static void modifyJsonValue(QJsonValue& objectValue, const QString& keyPath, const QJsonValue& value);
};
