/*
 * Answers whether a page's widgets hold a usable choice, reading only widget state and logging the
 * failures of combo boxes and radio groups but not those of line edits.
 */
#include "pagekit/Validity.h"

#include "pagekit/PageKitLog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace Validity {

bool checkValidationComboBox(QComboBox* comboBox)
{
    // A box with no current item (index -1) passes as well.
    if (!comboBox->isVisible() || !comboBox->isEnabled() || comboBox->currentIndex() != 0)
        return true;
    qCDebug(lcPageKit) << comboBox->objectName() << "has no choice";
    return false;
}

bool checkValidationLineEdit(QLineEdit* lineEdit)
{
    if (!lineEdit->isVisible() || !lineEdit->isEnabled())
        return true;
    return !lineEdit->text().isEmpty();
}

bool checkValidationRadio(QRadioButton* first, QRadioButton* second, QRadioButton* third)
{
    if (!first->isVisible() || !second->isVisible())
        return true;
    if (!first->isEnabled() || !second->isEnabled())
        return true;
    if (first->isChecked() || second->isChecked())
        return true;
    // The optional third button counts only by being checked; its own visibility is ignored.
    if (third && third->isChecked())
        return true;
    qCDebug(lcPageKit) << first->objectName() << second->objectName() << "unchecked";
    return false;
}

} // namespace Validity
