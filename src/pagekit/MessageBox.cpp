#include "pagekit/MessageBox.h"

namespace {

struct BoxState
{
    QList<QMessageBox::StandardButton> answers;
    QMessageBox::StandardButton defaultAnswer = QMessageBox::NoButton;
    QStringList texts;
};

BoxState& state()
{
    static BoxState boxState;
    return boxState;
}

} // namespace

void MessageBox::warning(QWidget* parent, const QString& title, const QString& text)
{
    if (!state().answers.isEmpty()) {
        state().answers.takeFirst();
        state().texts.append(text);
        return;
    }
    if (state().defaultAnswer != QMessageBox::NoButton) {
        state().texts.append(text);
        return;
    }
    QMessageBox::warning(parent, title, text);
}

void MessageBox::failure(QWidget* parent, const QString& title, const QString& failure, const QString& reason)
{
    warning(parent, title, failure + QStringLiteral("\n\n") + reason);
}

void MessageBox::setNextAnswer(QMessageBox::StandardButton answer)
{
    state().answers.append(answer);
}

void MessageBox::setDefaultAnswer(QMessageBox::StandardButton answer)
{
    state().defaultAnswer = answer;
}

bool MessageBox::hasPendingAnswers()
{
    return !state().answers.isEmpty();
}

void MessageBox::clearAnswers()
{
    state().answers.clear();
}

QStringList MessageBox::shownTexts()
{
    return state().texts;
}

void MessageBox::clearShownTexts()
{
    state().texts.clear();
}
