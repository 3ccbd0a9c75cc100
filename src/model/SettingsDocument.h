#pragma once

#include <QJsonDocument>
#include <QJsonValue>
#include <QMap>
#include <QString>

// The settings document being edited: its content, the file it belongs to, how it is read from and
// written to that file, and the temperature unit it is shown in.
class SettingsDocument
{
public:
    SettingsDocument();

    // The embedded default document of a refrigerant word ("R410", "R32"); empty for any other word.
    static QString defaultDocumentPath(const QString& refrigerant);

    QJsonDocument document() const;
    // Replaces the whole content; the file and the flags stay.
    void setDocument(const QJsonDocument& document);
    QJsonValue value(const QString& keyPath) const;
    // Nothing is written into an empty document (none loaded yet, or one that did not parse).
    void setValue(const QString& keyPath, const QJsonValue& value);
    // Writes even into an empty document, which then holds the one member.
    void setValueUnguarded(const QString& keyPath, const QJsonValue& value);

    // Empty until a document was taken on; a resource path for an embedded default.
    QString filePath() const;
    // Saving must ask for a file name.
    bool isNewFile() const;
    // The content came from a file that held no JSON object: saving it would replace the user's file
    // with an (almost) empty document.
    bool isUnsaveable() const;

    // Reads a file or an embedded resource as the new content; the file and the unit stay until adopt().
    // On failure nothing changes and error (when given) says why in words for the user.
    bool load(const QString& path, QString* error = nullptr);
    // Makes the content just loaded the current document of path, and takes its unit.
    void adopt(const QString& path, bool newFile);
    // Writes the content to path, all or nothing; on success path becomes its file. On failure, or when
    // the document is unsaveable, nothing changes and error says why.
    bool save(const QString& path, QString* error = nullptr);

    // "FAHRENHEIT" shows Fahrenheit; any other text Celsius.
    QString tempConversion() const;
    void setTempConversion(const QString& unit);
    bool isFahrenheit() const;

    // The whole-degree table from -50 to 120 °C; outside it both lookups give 0.
    void initCFTable();
    int celsiusToFahrenheit(int celsius) const;
    // The lowest Celsius degree that shows as this Fahrenheit value.
    int fahrenheitToCelsius(int fahrenheit) const;

private:
    QJsonDocument m_document;
    QString m_filePath;
    bool m_isNewFile = true;
    bool m_isUnsaveable = false;
    QString m_tempConversion;
    QMap<int, int> cfTable;
};
