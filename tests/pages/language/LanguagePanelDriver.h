#pragma once

#include "TestSupport.h"

#include "pagekit/FileDialog.h"

#include "pages/language/LanguageItem.h"
#include "pages/language/LanguageMenu.h"
#include "pages/language/UserLanguageEditPopup.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include <functional>

// The language panel and editor of the shown main window, driven as the user does.
namespace LanguagePanelDriver {

// The panel that the main window shows now: the newest one.
inline LanguageMenu* panel()
{
    const QList<LanguageMenu*> panels = g_mainDialog->findChildren<LanguageMenu*>(QString(), Qt::FindDirectChildrenOnly);
    return panels.isEmpty() ? nullptr : panels.last();
}

inline QList<LanguageItem*> rows(LanguageMenu* menu = panel())
{
    auto* list = menu->findChild<QListWidget*>(QStringLiteral("listWidget"));
    QList<LanguageItem*> found;
    for (int i = 0; i < list->count(); ++i)
        found.append(qobject_cast<LanguageItem*>(list->itemWidget(list->item(i))));
    return found;
}

inline QStringList rowNames(LanguageMenu* menu = panel())
{
    QStringList names;
    for (const LanguageItem* row : rows(menu))
        names.append(row->languageName());
    return names;
}

inline void openPanel()
{
    QTest::mousePress(TestSupport::widget<QGroupBox>(QStringLiteral("languageCombobox")), Qt::LeftButton);
}

// Clicks the row's name in the shown panel; false when there is no such row.
inline bool clickRow(const QString& name)
{
    for (LanguageItem* row : rows()) {
        if (row->languageName() == name) {
            QTest::mouseClick(row->findChild<QLabel*>(QStringLiteral("labelLanguage")), Qt::LeftButton);
            return true;
        }
    }
    return false;
}

// The panel's Load with the file dialog answered.
inline void importThroughThePanel(const QString& path)
{
    openPanel();
    FileDialog::setNextFileName(path);
    panel()->findChild<QPushButton*>(QStringLiteral("loadButton"))->click();
}

// Runs the language editor from the panel's New and hands it to the test while it is open; the editor is
// closed afterwards when the test left it open. False when no editor came up.
inline bool withEditor(const std::function<void(UserLanguageEditPopup*)>& act)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<UserLanguageEditPopup*>(QApplication::activeModalWidget());
        if (!editor)
            return;
        ran = true;
        act(editor);
        if (editor->isVisible())
            editor->findChild<QPushButton*>(QStringLiteral("closeButton"))->click();
    });
    openPanel();
    panel()->findChild<QPushButton*>(QStringLiteral("newButton"))->click();
    return ran;
}

} // namespace LanguagePanelDriver
