#pragma once

#include "app/MainDialog.h"

#include <QJsonValue>
#include <QString>
#include <QVariantMap>
#include <QTest>

#include <memory>

class QComboBox;
class QRadioButton;
class QWidget;

// Drives a real, shown MainDialog the way a user does.
namespace TestSupport {

// A new main window, shown and exposed. Validity checks only look at widgets on screen.
std::unique_ptr<MainDialog> showMainDialog();

bool insideLanguagePanel(const QObject* object);

// The widget with that object name on the main window's pages (the last one made, where pages were
// replaced); the language panels' own buttons share names with the tool bar's and are left out.
template <typename T>
T* widget(const QString& objectName)
{
    const QList<T*> found = g_mainDialog->findChildren<T*>(objectName);
    for (auto it = found.crbegin(); it != found.crend(); ++it) {
        if (!insideLanguagePanel(*it))
            return *it;
    }
    return nullptr;
}

// A widget inside one page or section, where object names repeat across pages; ends the run when missing.
template <typename T>
T* childOf(const QObject* parent, const QString& objectName)
{
    T* found = parent->findChild<T*>(objectName);
    if (!found)
        qFatal("%s has no %s", qPrintable(parent->objectName()), qPrintable(objectName));
    return found;
}

// The file dialog and message box seams as at the start: no answers queued, no message texts kept, and a
// warning answered Ok, so that it never blocks a test.
void resetSeams();

// New, then the refrigerant word "R410" or "R32" loaded as the default document.
void startWithDefault(const QString& refrigerant);
// Opens a data file through the tool bar's Open, answering the file dialog.
bool openFile(const QString& path);
// Shows a page of the main stack (1 product, 2 DIP switch, 3 setting, 4 validation) or a setting tab (0..3).
void showStep(int index);
void showSettingTab(int tab);

// Delivers the layout requests that widgets post to their parents, level by level, until the window
// is laid out as a user would see it.
void settleLayouts();

// Reads the current document.
QJsonValue value(const QString& keyPath);
// Writes into the current document without any page.
void setValue(const QString& keyPath, const QJsonValue& value);
// The same for key paths to values ("product", "IduFuncList.isSGReady", ...).
void setValues(const QVariantMap& values);

// User actions on widgets found by object name; each fails the test when the widget is missing.
void click(const QString& objectName);
void chooseText(const QString& comboName, const QString& text);
void chooseIndex(const QString& comboName, int index);
// Expands a collapsible section if collapsed (see SectionFixture.h); fails the test for no section.
void expandSection(QWidget* section);

// Writes a document to a temporary file and returns its path; the file lives as long as the process.
QString writeTemporaryFile(const QByteArray& content, const QString& suffix = QStringLiteral(".json"));

} // namespace TestSupport
