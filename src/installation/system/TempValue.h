#pragma once

class QComboBox;

namespace TempValue {

// Selects the item that shows the stored number with the display unit's sign ("23°C", "23°F"; the
// number is not converted), without running the box's slots. No such item leaves no current item.
void select(QComboBox* combo, int value);

} // namespace TempValue
