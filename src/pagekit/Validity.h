#pragma once

class QComboBox;
class QLineEdit;
class QRadioButton;

// The pages' validity checks; a hidden or disabled widget always passes.
namespace Validity {

// Fails only for a visible, enabled box at its placeholder item 0.
bool checkValidationComboBox(QComboBox* comboBox);
// Fails only for a visible, enabled, empty line edit.
bool checkValidationLineEdit(QLineEdit* lineEdit);
// Passes when either radio of the pair is hidden or disabled, or any of the buttons is checked.
bool checkValidationRadio(QRadioButton* first, QRadioButton* second, QRadioButton* third = nullptr);

} // namespace Validity
