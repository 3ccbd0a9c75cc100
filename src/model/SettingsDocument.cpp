/*
 * Keeps one JSON document together with its file path, its flags and its display unit, and
 * converts whole degrees through a table built in the constructor. Opening takes two calls in
 * order: load() replaces the content, then adopt() binds the path and reads the unit out of that
 * content. Reads and edits go through the key paths of Util, and save() moves the path only once
 * the write has succeeded.
 */
#include "model/SettingsDocument.h"

#include "model/AppFiles.h"
#include "model/Util.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

const QString unitKeyPath = QStringLiteral("SettingInfo.user.tempUnit.tempConversion");
const QString fahrenheitUnit = QStringLiteral("FAHRENHEIT");

const int lowestCelsius = -50;
const int highestCelsius = 120;
const int lowestFahrenheit = -56;
const int fahrenheitStep = 2;
// The degrees after which the Fahrenheit value stays the same for the next degree, so the table
// keeps in step with the true conversion.
const int flatAfter[] = {-47, -32, -27, -19, -16, -6, 4, 14, 24, 34, 44, 54, 64, 74, 84, 94, 104, 114};

} // namespace

QString SettingsDocument::defaultDocumentPath(const QString& refrigerant)
{
    if (refrigerant == QLatin1String("R410"))
        return QStringLiteral(":/defaultsettings/QB7_AWHP_DATA_R410.json");
    if (refrigerant == QLatin1String("R32"))
        return QStringLiteral(":/defaultsettings/QB7_AWHP_DATA_R32.json");
    return QString();
}

SettingsDocument::SettingsDocument()
{
    initCFTable();
}

QJsonDocument SettingsDocument::document() const
{
    return m_document;
}

void SettingsDocument::setDocument(const QJsonDocument& document)
{
    m_document = document;
}

QJsonValue SettingsDocument::value(const QString& keyPath) const
{
    return Util::jsonValue(m_document, keyPath);
}

void SettingsDocument::setValue(const QString& keyPath, const QJsonValue& value)
{
    if (m_document.isEmpty())
        return;
    Util::modifyJsonValue(m_document, keyPath, value);
}

void SettingsDocument::setValueUnguarded(const QString& keyPath, const QJsonValue& value)
{
    Util::modifyJsonValue(m_document, keyPath, value);
}

QString SettingsDocument::filePath() const
{
    return m_filePath;
}

bool SettingsDocument::isNewFile() const
{
    return m_isNewFile;
}

bool SettingsDocument::isUnsaveable() const
{
    return m_isUnsaveable;
}

bool SettingsDocument::load(const QString& path, QString* error)
{
    QByteArray read;
    if (!AppFiles::readRegularFile(path, &read, error))
        return false;
    m_document = QJsonDocument::fromJson(read);
    // Content that does not parse, or is an array, still counts as loaded; the flag then blocks
    // save(). It is set only here, so a later edit that turns the content into an object does not
    // lift it.
    m_isUnsaveable = !m_document.isObject();
    return true;
}

void SettingsDocument::adopt(const QString& path, bool newFile)
{
    m_filePath = path;
    m_isNewFile = newFile;
    // Read from the content, so load() has to come first. A missing unit gives an empty text,
    // which counts as Celsius.
    m_tempConversion = value(unitKeyPath).toString();
}

bool SettingsDocument::save(const QString& path, QString* error)
{
    if (m_isUnsaveable) {
        if (error)
            *error = QCoreApplication::translate(
                "SettingsDocument",
                "Its content was not a JSON object when it was opened, so saving would replace it with an almost "
                "empty document. To save again, choose New and a refrigerant, or open a file that holds a JSON "
                "object.");
        return false;
    }
    if (!AppFiles::writeAtomically(path, m_document.toJson(QJsonDocument::Compact), error))
        return false;
    m_filePath = path;
    m_isNewFile = false;
    return true;
}

QString SettingsDocument::tempConversion() const
{
    return m_tempConversion;
}

// Changes the shown unit only; the document's own unit member is left as it is.
void SettingsDocument::setTempConversion(const QString& unit)
{
    m_tempConversion = unit;
}

bool SettingsDocument::isFahrenheit() const
{
    return m_tempConversion == fahrenheitUnit;
}

// Starts at -50 °C = -56 °F and adds 2 for each degree, except after a degree in flatAfter: -47
// gives -50, and -46 gives -50 again. So 0 gives 32 and 120 gives 248.
void SettingsDocument::initCFTable()
{
    cfTable.clear();
    int fahrenheit = lowestFahrenheit;
    for (int celsius = lowestCelsius; celsius <= highestCelsius; ++celsius) {
        cfTable.insert(celsius, fahrenheit);
        if (std::find(std::begin(flatAfter), std::end(flatAfter), celsius) == std::end(flatAfter))
            fahrenheit += fahrenheitStep;
    }
}

int SettingsDocument::celsiusToFahrenheit(int celsius) const
{
    return cfTable.value(celsius, 0);
}

int SettingsDocument::fahrenheitToCelsius(int fahrenheit) const
{
    // QMap runs through its keys in ascending order, so the first match is the lowest degree: -50
    // °F gives -47, not -46. The table holds even values only, so an odd one gives 0.
    for (auto it = cfTable.constBegin(); it != cfTable.constEnd(); ++it) {
        if (it.value() == fahrenheit)
            return it.key();
    }
    return 0;
}
