/*
 * Assembles a main window from designer forms alone, looking each form up by name and nesting the
 * pages inside the window form. build makes the outer window first, because the later steps search
 * it for scroll areas and stacks. The pages and the language panel get parents inside that window,
 * so they are deleted with it.
 */
#include "BareWindow.h"

#include "WindowParts.h"

#include <QLayout>
#include <QScrollArea>
#include <QStackedWidget>

namespace BareWindow {

namespace {

QWidget* make(const QList<FormFactory>& forms, const QString& name, QWidget* parent = nullptr)
{
    // The first form with the name wins; an unknown name gives an empty widget instead of null.
    for (const FormFactory& form : forms) {
        if (form.name == name)
            return form.make(parent);
    }
    return new QWidget(parent);
}

// As MainDialog does: the pages made straight into the scroll area's content, which the form gives a layout.
void place(QWidget* window, const QList<FormFactory>& forms, const QString& scrollAreaName, const QStringList& pageNames)
{
    auto* area = WindowParts::find<QScrollArea>(window, scrollAreaName);
    QWidget* content = area ? area->widget() : nullptr;
    // Without a layout to add them to, the pages are not made at all.
    if (!content || !content->layout())
        return;
    for (const QString& name : pageNames)
        content->layout()->addWidget(make(forms, name, content));
}

} // namespace

QWidget* build(const QList<FormFactory>& forms, int languageCount)
{
    QWidget* window = make(forms, QStringLiteral("MainDialog"));
    place(window, forms, QStringLiteral("dipswitchSettingScrollArea"), {QStringLiteral("DipSwitchSettingStatus")});
    place(window, forms, QStringLiteral("functionScrollArea"), {QStringLiteral("SettingFunction")});
    place(window, forms, QStringLiteral("installationScrollArea"), WindowParts::sectionNames());
    place(window, forms, QStringLiteral("userScrollArea"), {QStringLiteral("SettingUser")});

    QWidget* languagePanel = make(forms, QStringLiteral("LanguageMenu"), window);
    for (int k = 0; k < languageCount; ++k)
        make(forms, QStringLiteral("LanguageItem"), languagePanel);
    // A child that is not hidden explicitly would appear as soon as the window is shown.
    languagePanel->hide();

    if (auto* tabs = WindowParts::find<QStackedWidget>(window, QStringLiteral("settingStackedWidget")))
        tabs->setCurrentIndex(WindowParts::FunctionTab);
    if (auto* steps = WindowParts::find<QStackedWidget>(window, QStringLiteral("stackedWidget")))
        steps->setCurrentIndex(WindowParts::StartPage);
    // Made without a parent and not shown here; the caller does both the showing and the deleting.
    return window;
}

} // namespace BareWindow
