/*
 * Answers a request for a file name either from a queue of prepared answers or by opening a real
 * dialog. Both getters first remember their arguments, then take the oldest queued answer, and
 * open a dialog only when the queue is empty. All of this lives in one static state shared by
 * every caller, so answers left over reach whichever dialog is asked for next.
 */
#include "pagekit/FileDialog.h"

#include <QFileDialog>

namespace {

struct DialogState
{
    QStringList answers;
    QString folder;
    QString filter;
    QString defaultSuffix;
};

DialogState& state()
{
    static DialogState dialogState;
    return dialogState;
}

void remember(const QString& folder, const QString& filter, const QString& defaultSuffix)
{
    state().folder = folder;
    state().filter = filter;
    state().defaultSuffix = defaultSuffix;
}

} // namespace

QString FileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter)
{
    // Opening has no default suffix, so the one remembered from an earlier save is emptied.
    remember(folder, filter, QString());
    if (!state().answers.isEmpty())
        return state().answers.takeFirst();
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter, const QString& defaultSuffix, bool confirmOverwrite)
{
    remember(folder, filter, defaultSuffix);
    if (!state().answers.isEmpty())
        return state().answers.takeFirst();
    // Built by hand because QFileDialog's static save function takes no default suffix.
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void FileDialog::setNextFileName(const QString& fileName)
{
    // An empty name is queued like any other and counts as pending, since the getters test the
    // queue and not the text.
    state().answers.append(fileName);
}

bool FileDialog::hasPendingAnswers()
{
    return !state().answers.isEmpty();
}

void FileDialog::clearAnswers()
{
    // Only the queue is emptied; the remembered folder, filter and suffix stay.
    state().answers.clear();
}

QString FileDialog::lastFolder()
{
    return state().folder;
}

QString FileDialog::lastFilter()
{
    return state().filter;
}

QString FileDialog::lastDefaultSuffix()
{
    return state().defaultSuffix;
}
