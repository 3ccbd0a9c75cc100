/*
 * Picks a combo box item by its displayed text, number plus unit sign, using the main window's
 * current unit.
 */
#include "TempValue.h"

#include "MainDialog.h"

#include <QComboBox>

namespace TempValue {

void select(QComboBox* combo, int value)
{
    combo->blockSignals(true);
    const QString unit = g_mainDialog->isFahrenheit() ? QStringLiteral("\u00b0F") : QStringLiteral("\u00b0C");
    // findData gives -1 when nothing matches, and setCurrentIndex(-1) clears the selection.
    combo->setCurrentIndex(
        combo->findData(QString::number(value) + unit, Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    combo->blockSignals(false);
}

} // namespace TempValue
