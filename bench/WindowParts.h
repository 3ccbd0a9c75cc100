#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

// Finds the parts of a main window by object name, so that the bench works the same on MainDialog and on
// its bare forms.
namespace WindowParts {

// The main stack's pages and the setting stack's tabs, in the form's order.
enum Step { StartPage = 0, ProductPage = 1, DipSwitchPage = 2, SettingPage = 3, ValidationPage = 4 };
enum Tab { FunctionTab = 0, UserTab = 1, ServiceTab = 2, InstallationTab = 3 };

// The Installation tab's sections, top to bottom; each form names its top widget after its class.
const QStringList& sectionNames();

// The last widget with that name below the window, leaving out the language panel, whose buttons share
// names with the tool bar's. A lookup is remembered while the widget lives, so that timed actions do not
// search the window's thousands of widgets.
QWidget* find(QWidget* window, const QString& objectName);
template <typename T>
T* find(QWidget* window, const QString& objectName)
{
    return qobject_cast<T*>(find(window, objectName));
}

// Whether the page (by its object name: the class name for the pages made in code, the main window
// form's name for the pages that form holds) is built from its form; a stand-in has no widgets.
bool isBuilt(QWidget* window, const QString& pageName);
int builtSectionCount(QWidget* window);

// Shows a page of the main stack, or selects a tab of the setting stack, and settles.
void showStep(QWidget* window, Step step);
void selectTab(QWidget* window, Tab tab);

// Opens or closes every built section by its own header button.
void expandSections(QWidget* window);
void collapseSections(QWidget* window);

} // namespace WindowParts
