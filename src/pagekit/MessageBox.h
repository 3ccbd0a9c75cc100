#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// Every message box of the program goes through here, so that a test can answer and read it.
class MessageBox
{
public:
    MessageBox() = delete;

    // A warning with one OK button; the caller's state stays as it was.
    static void warning(QWidget* parent, const QString& title, const QString& text);
    // A warning saying what failed (naming the file) and, below it, why, then what the user can do (when given).
    static void failure(QWidget* parent, const QString& title, const QString& failure, const QString& reason,
                        const QString& advice = QString());
    // A warning that asks Yes or No, No by default; true for Yes. An OK queued by a test counts as No.
    static bool question(QWidget* parent, const QString& title, const QString& text);

    // The next boxes return these answers in turn instead of opening.
    static void setNextAnswer(QMessageBox::StandardButton answer);
    // While set, every box with no queued answer returns this one instead of opening (QMessageBox::NoButton
    // opens them again).
    static void setDefaultAnswer(QMessageBox::StandardButton answer);
    static bool hasPendingAnswers();
    static void clearAnswers();

    // The texts of the boxes answered here since the last clear; a box that opened for real keeps nothing.
    static QStringList shownTexts();
    static void clearShownTexts();
};
