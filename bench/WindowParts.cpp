/*
 * Looks up a window's widgets by object name and moves its stacks and sections through them.
 * Lookups from the window down share one cache in find, keyed by window and name. Each call that
 * changes what is shown ends in settle, even when the stack or section it wants is missing.
 */
#include "WindowParts.h"

#include "Measure.h"

#include <QAbstractButton>
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QStackedWidget>

namespace WindowParts {

namespace {

bool insideLanguagePanel(const QObject* object)
{
    // The walk starts at the object itself, so the panel counts as inside too.
    for (; object; object = object->parent()) {
        if (object->inherits("LanguageMenu") || object->objectName() == QLatin1String("LanguageMenu"))
            return true;
    }
    return false;
}

void setSectionsOpen(QWidget* window, bool open)
{
    for (const QString& name : sectionNames()) {
        QWidget* section = find(window, name);
        if (!section)
            continue;
        auto* frame = section->findChild<QWidget*>(QStringLiteral("frame"));
        auto* header = section->findChild<QAbstractButton*>(QStringLiteral("hideButton"));
        // isHidden tells whether the frame itself was hidden, not whether it can be seen now, so a
        // section on an unselected tab is judged alike. A click is made only where the state
        // differs: open = true clicks for a hidden frame, open = false for one that is not hidden.
        if (frame && header && frame->isHidden() == open)
            header->click();
    }
    settle();
}

} // namespace

const QStringList& sectionNames()
{
    static const QStringList names = {QStringLiteral("InstallationSystemSetting"), QStringLiteral("InstallationCool"),
                                      QStringLiteral("InstallationHeat"), QStringLiteral("InstallationaAuto"),
                                      QStringLiteral("InstallationDWH")};
    return names;
}

QWidget* find(QWidget* window, const QString& objectName)
{
    static QHash<QPair<QWidget*, QString>, QPointer<QWidget>> found;
    // The entry turns null when its widget dies, and stays null when nothing is found; in both
    // cases the next call searches again.
    QPointer<QWidget>& widget = found[qMakePair(window, objectName)];
    if (widget)
        return widget;
    const QList<QWidget*> named = window->findChildren<QWidget*>(objectName);
    for (auto it = named.crbegin(); it != named.crend(); ++it) {
        if (!insideLanguagePanel(*it)) {
            widget = *it;
            break;
        }
    }
    return widget;
}

bool isBuilt(QWidget* window, const QString& pageName)
{
    const QWidget* page = find(window, pageName);
    return page && page->findChild<QWidget*>();
}

int builtSectionCount(QWidget* window)
{
    int count = 0;
    for (const QString& name : sectionNames())
        count += isBuilt(window, name);
    return count;
}

void showStep(QWidget* window, Step step)
{
    if (auto* stack = find<QStackedWidget>(window, QStringLiteral("stackedWidget")))
        stack->setCurrentIndex(step);
    settle();
}

void selectTab(QWidget* window, Tab tab)
{
    if (auto* stack = find<QStackedWidget>(window, QStringLiteral("settingStackedWidget")))
        stack->setCurrentIndex(tab);
    settle();
}

void expandSections(QWidget* window)
{
    setSectionsOpen(window, true);
}

void collapseSections(QWidget* window)
{
    setSectionsOpen(window, false);
}

} // namespace WindowParts
