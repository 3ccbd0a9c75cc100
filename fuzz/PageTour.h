#pragma once

#include <QList>
#include <QString>

class MainDialog;
class QRadioButton;
class QStackedWidget;
class QWidget;

// A shown main window, driven as a user looking through a document does: Open, every step, every
// setting tab and every Installation section (expanded), in both units, then Save. The page fuzz target
// and the tests share it.
class PageTour
{
public:
    // Finds what it drives; a missing widget ends the run.
    explicit PageTour(MainDialog& window);

    MainDialog& window() const;

    // Opens the file through the tool bar's Open, answering its file dialog; true when it is the current file.
    bool open(const QString& path);
    // Every page in the document's unit, then in the other one.
    void showEveryPageInBothUnits();
    void showEveryPage();
    void markStepsComplete();
    // The tool bar's Save.
    void save();
    // Runs what the pages posted (layouts, repaints, deferred deletes), so that nothing piles up between runs.
    void settle();

private:
    void showStep(int step);
    void showSettingTab(int tab);
    void expandSections();
    void switchUnit();

    MainDialog* dialog;
    QStackedWidget* steps = nullptr;
    QList<QWidget*> sections;
    QRadioButton* celsius = nullptr;
    QRadioButton* fahrenheit = nullptr;
};
