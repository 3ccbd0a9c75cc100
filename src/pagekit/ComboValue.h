#pragma once

#include <QString>

#include <optional>

class QComboBox;

// What a value slot may store from its combo box. A box without a current item, an item whose
// number cannot be read, or a text without a language key gives no value, so nothing is written.
namespace ComboValue {

// The number of the current item, its unit suffix of suffixLength characters cut off.
std::optional<int> number(const QComboBox* combo, int suffixLength);
// The current temperature item as whole degrees Celsius to store. In Fahrenheit, of the Celsius
// degrees that share the chosen °F value, the lowest inside the box's own Celsius range is taken
// (the range its last fill gave it), so an end item never stores a degree outside the list.
std::optional<int> celsius(const QComboBox* combo);
// The current kelvin item ("5K").
std::optional<int> kelvin(const QComboBox* combo);
// The language key of the current item's text.
std::optional<QString> languageKey(const QComboBox* combo);

// Remembers the Celsius range that a temperature box was filled with.
void setCelsiusRange(QComboBox* combo, int lower, int upper);
// Celsius degree for a Fahrenheit value, preferring the given Celsius range.
int fahrenheitToCelsiusWithin(int fahrenheit, int lowerCelsius, int upperCelsius);

} // namespace ComboValue
