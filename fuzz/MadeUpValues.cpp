/*
 * Compares the leaves of a document before and after saving and names the first, in key order,
 * that now holds a made-up value it did not hold before. A leaf missing from the input counts as
 * undefined, so a made-up value at a new path is reported too.
 */
#include "MadeUpValues.h"

#include "JsonKeys.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace MadeUpValues {

namespace {

bool isMadeUp(const QJsonValue& value)
{
    return value == QJsonValue(QString()) || value == QJsonValue(-1) || value == QJsonValue(QStringLiteral("STEP-1"));
}

} // namespace

QString firstNewOne(const QJsonObject& input, const QJsonObject& saved)
{
    const QMap<QStringList, QJsonValue> before = JsonKeys::leaves(input);
    const QMap<QStringList, QJsonValue> after = JsonKeys::leaves(saved);
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (isMadeUp(it.value()) && before.value(it.key(), QJsonValue(QJsonValue::Undefined)) != it.value()) {
            // QJsonDocument takes no bare value, hence the array; -1 is shown as [-1].
            const QByteArray shown = QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact);
            return it.key().join(QLatin1Char('.')) + QStringLiteral(" became ") + QString::fromUtf8(shown);
        }
    }
    return QString();
}

} // namespace MadeUpValues
