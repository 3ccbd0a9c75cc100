#pragma once

class QComboBox;

// Selects a temperature item by its shown number: the value is not converted, only the unit of
// the current display is appended.
namespace TempValue {

// With the box's signals blocked, makes current the item reading exactly value and "°F" (unit
// "FAHRENHEIT") or "°C"; without such an item the box is left with no current item.
void select(QComboBox* combo, int value);

} // namespace TempValue
