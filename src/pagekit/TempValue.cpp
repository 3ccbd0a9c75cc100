/*
 * Finds a combo box item by rebuilding its whole text, so the box must already be filled in the
 * current display unit: 25 matches "25°C" only while Fahrenheit is not the display unit.
 */
#include "pagekit/TempValue.h"

#include "model/SettingsDocument.h"
#include "pagekit/PageServices.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace TempValue {

void select(QComboBox* combo, int value)
{
    const QSignalBlocker blocker(combo);
    const QString unit = document().tempConversion() == QLatin1String("FAHRENHEIT") ? QStringLiteral("\u00B0F")
                                                                                       : QStringLiteral("\u00B0C");
    combo->setCurrentIndex(combo->findText(QString::number(value) + unit, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace TempValue
