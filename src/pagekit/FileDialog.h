#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every file dialog of the program goes through here, so that a test can answer it.
class FileDialog
{
public:
    FileDialog() = delete;

    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter);
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter, const QString& defaultSuffix = QString(),
                                   bool confirmOverwrite = true);

    // The next dialogs return these answers in turn instead of opening; an empty answer is a cancel.
    static void setNextFileName(const QString& fileName);
    static bool hasPendingAnswers();
    static void clearAnswers();
    // The arguments of the last dialog asked for, answered or not.
    static QString lastFolder();
    static QString lastFilter();
    static QString lastDefaultSuffix();
};
