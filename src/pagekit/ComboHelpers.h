#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QComboBox;

// Filling and selecting the pages' combo boxes. Every fill blocks the box's signals; the unit of a
// temperature box follows the document's unit (see PageCodes.h for the unit types).
namespace ComboHelpers {

// lower..upper in steps, with the unit type's suffix; in Fahrenheit the bounds are converted and the step is 2.
void setRangeValueInComboBox(QComboBox* combo, int lower, int upper, int unitType, int step);
// Selects the item of a stored number (whole degrees Celsius for a temperature); a number outside the list
// selects the nearer end.
void setCurrentValueInComboBox(QComboBox* combo, int value, int unitType);
// Selects the item at a position worked out from a stored number; working it out in 64 bits keeps a number at
// either end of the int range from overflowing. A position without an item leaves none current.
void setCurrentPositionInComboBox(QComboBox* combo, qint64 position);
// Selects the item showing that language key's text, the first item when there is none.
void setCurrentKeyInComboBox(QComboBox* combo, const QString& key);
// Fills the box and selects index (-1: the first item).
void setComboBoxItems(QComboBox* combo, const QStringList& items, int index);
// Gives the box new items (another language's, a month's days) at the same position, so that a stored position
// keeps its meaning.
void retextComboBoxItems(QComboBox* combo, const QStringList& items);
// Fills the box and selects index, or leaves the first item current for -1.
void replaceComboBoxItems(QComboBox* combo, const QStringList& items, int index);

// first..last in steps, each number followed by the unit: the items of a list of plain numbers.
QStringList numberedItems(int first, int last, const QString& unit = QString(), int step = 1);

// The number of an item, its "°C"/"°F" or "K" cut off.
int temperatureTextToInt(const QString& text);
int kelvinTextToInt(const QString& text);

} // namespace ComboHelpers
