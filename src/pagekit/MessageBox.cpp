/*
 * Shows warnings and questions, or answers them without opening a box. warning and question both
 * ask takeAnswer first, and only NoButton from it lets the real QMessageBox open. The queue, the
 * default answer and the recorded texts are one static state for the whole program, and each is
 * reset on its own.
 */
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

// The answer a test queued or set for every box, keeping the box's text; NoButton when the box must open.
QMessageBox::StandardButton takeAnswer(const QString& text)
{
    // A queued answer wins over the default and is used up, while the default stays for later
    // boxes. A queued NoButton therefore opens one real box even while a default is set.
    QMessageBox::StandardButton answer = state().defaultAnswer;
    if (!state().answers.isEmpty())
        answer = state().answers.takeFirst();
    if (answer != QMessageBox::NoButton)
        state().texts.append(text);
    return answer;
}

} // namespace

void MessageBox::warning(QWidget* parent, const QString& title, const QString& text)
{
    if (takeAnswer(text) == QMessageBox::NoButton)
        QMessageBox::warning(parent, title, text);
}

bool MessageBox::question(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::StandardButton answer = takeAnswer(text);
    if (answer == QMessageBox::NoButton)
        answer = QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Everything but Yes counts as a refusal, including a box closed without a choice.
    return answer == QMessageBox::Yes;
}

void MessageBox::failure(QWidget* parent, const QString& title, const QString& failure, const QString& reason,
                         const QString& advice)
{
    // With all parts given, the text reads "failure", an empty line, then "reason advice" on one
    // line; it goes through warning, so a test finds it as one recorded text.
    const QString why = advice.isEmpty() ? reason : reason + QLatin1Char(' ') + advice;
    warning(parent, title, failure + QStringLiteral("\n\n") + why);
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
