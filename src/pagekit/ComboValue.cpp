/*
 * Reads back what the user chose in a combo box and turns the item's text into the value to store.
 * The number readers share number, which cuts the unit and rejects unreadable text. For
 * Fahrenheit, celsius also needs the bounds that setCelsiusRange left on the box as dynamic
 * properties, so the fill has to come before the read.
 */
#include "pagekit/ComboValue.h"

#include "model/LanguageTable.h"
#include "model/SettingsDocument.h"
#include "pagekit/PageServices.h"

#include <QComboBox>

namespace {
const char* const lowerProperty = "celsiusLower";
const char* const upperProperty = "celsiusUpper";
} // namespace

namespace ComboValue {

std::optional<int> number(const QComboBox* combo, int suffixLength)
{
    if (combo->currentIndex() < 0)
        return std::nullopt;
    const QString text = combo->currentText();
    // A text no longer than its suffix has no digits left to read.
    if (text.length() <= suffixLength)
        return std::nullopt;
    bool ok = false;
    const int value = text.left(text.length() - suffixLength).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<int> celsius(const QComboBox* combo)
{
    const std::optional<int> shown = number(combo, 2);
    if (!shown || !document().isFahrenheit())
        return shown;
    const QVariant lower = combo->property(lowerProperty);
    const QVariant upper = combo->property(upperProperty);
    // A box that was never given a range has invalid properties and gets the plain table
    // conversion.
    if (!lower.isValid() || !upper.isValid())
        return document().fahrenheitToCelsius(*shown);
    return fahrenheitToCelsiusWithin(*shown, lower.toInt(), upper.toInt());
}

std::optional<int> kelvin(const QComboBox* combo)
{
    return number(combo, 1);
}

std::optional<QString> languageKey(const QComboBox* combo)
{
    if (combo->currentIndex() < 0 || combo->currentText().isEmpty())
        return std::nullopt;
    const QString key = language().languageKeyOrText(combo->currentText());
    if (key.isEmpty())
        return std::nullopt;
    return key;
}

void setCelsiusRange(QComboBox* combo, int lower, int upper)
{
    combo->setProperty(lowerProperty, lower);
    combo->setProperty(upperProperty, upper);
}

// Relies on the table returning the lower of two degrees that share a value, as only that one and
// the next are tried. If 20 and 21 share one, a range starting at 21 gives 21 and a range ending
// at 20 gives 20. When neither fits the range, the lower one is returned all the same.
int fahrenheitToCelsiusWithin(int fahrenheit, int lowerCelsius, int upperCelsius)
{
    const int lowest = document().fahrenheitToCelsius(fahrenheit);
    // At most two Celsius degrees share one Fahrenheit value in the table.
    for (int candidate = lowest; candidate <= lowest + 1; ++candidate) {
        if (document().celsiusToFahrenheit(candidate) != fahrenheit)
            continue;
        if (candidate >= lowerCelsius && candidate <= upperCelsius)
            return candidate;
    }
    return lowest;
}

} // namespace ComboValue
