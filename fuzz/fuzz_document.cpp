// Feeds arbitrary bytes to the document parser and the key-path reader and writer.
// The input is "path\nvalue-json\ndocument": a key path, a value to write and a document.
#include "JsonKeys.h"
#include "model/Util.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <cstddef>
#include <cstdint>

namespace {

QJsonValue valueFrom(const QByteArray& json)
{
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + json + "]");
    return wrapped.isArray() && !wrapped.array().isEmpty() ? wrapped.array().at(0) : QJsonValue();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QList<QByteArray> parts = input.split('\n');
    const QString keyPath = QString::fromUtf8(parts.value(0));
    const QJsonValue value = valueFrom(parts.value(1));
    const QByteArray documentText = parts.size() > 2 ? input.mid(parts[0].size() + parts[1].size() + 2) : QByteArray();
    // Qt's parser leaks on such texts (see JsonKeys), which made a long run grow without bound: not kept.
    if (JsonKeys::hasDuplicateKeys(parts.value(1)) || JsonKeys::hasDuplicateKeys(documentText))
        return -1;

    QJsonDocument document = QJsonDocument::fromJson(documentText);
    const bool plainPath = !keyPath.isEmpty() && !keyPath.contains(QLatin1Char('['))
        && !keyPath.split(QLatin1Char('.')).contains(QString());
    const bool objectsOnTheWay = document.isObject() && plainPath
        && (!keyPath.contains(QLatin1Char('.'))
            || Util::jsonValue(document, keyPath.left(keyPath.lastIndexOf(QLatin1Char('.')))).isObject());
    Util::modifyJsonValue(document, keyPath, value);

    // Where every member on the way is an object, the path reads back what was written.
    if (objectsOnTheWay && Util::jsonValue(document, keyPath) != value)
        __builtin_trap();
    // Writing never produces something that is not an object document.
    if (!document.isObject())
        __builtin_trap();
    // Saving what was read back gives the same bytes again (numbers beyond a double's precision may
    // change once, at the first write).
    const QByteArray saved = document.toJson(QJsonDocument::Compact);
    const QByteArray savedAgain = QJsonDocument::fromJson(saved).toJson(QJsonDocument::Compact);
    if (QJsonDocument::fromJson(savedAgain).toJson(QJsonDocument::Compact) != savedAgain)
        __builtin_trap();
    return 0;
}
