#include "BareWindow.h"

#include "WindowParts.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace BareWindow {

namespace {

QWidget* make(const QList<FormFactory>& forms, const QString& name, QWidget* parent = nullptr)
{
    for (const FormFactory& form : forms) {
        if (form.name == name)
            return form.make(parent);
    }
    return new QWidget(parent);
}

// As MainDialog does: the pages in a layout on a container that becomes the scroll area's widget.
void place(QWidget* window, const QString& scrollAreaName, const QList<QWidget*>& pages)
{
    auto* area = WindowParts::find<QScrollArea>(window, scrollAreaName);
    if (!area) {
        qDeleteAll(pages);
        return;
    }
    auto* layout = new QVBoxLayout;
    for (QWidget* page : pages)
        layout->addWidget(page);
    auto* container = new QWidget(area);
    container->setLayout(layout);
    area->setWidget(container);
}

} // namespace

QWidget* build(const QList<FormFactory>& forms, int languageCount)
{
    QWidget* window = make(forms, QStringLiteral("MainDialog"));
    place(window, QStringLiteral("dipswitchSettingScrollArea"), {make(forms, QStringLiteral("DipSwitchSettingStatus"))});
    place(window, QStringLiteral("functionScrollArea"), {make(forms, QStringLiteral("SettingFunction"))});
    QList<QWidget*> sections;
    for (const QString& name : WindowParts::sectionNames())
        sections.append(make(forms, name));
    place(window, QStringLiteral("installationScrollArea"), sections);
    place(window, QStringLiteral("userScrollArea"), {make(forms, QStringLiteral("SettingUser"))});

    QWidget* languagePanel = make(forms, QStringLiteral("LanguageMenu"), window);
    for (int k = 0; k < languageCount; ++k)
        make(forms, QStringLiteral("LanguageItem"), languagePanel);
    languagePanel->hide();

    if (auto* tabs = WindowParts::find<QStackedWidget>(window, QStringLiteral("settingStackedWidget")))
        tabs->setCurrentIndex(WindowParts::FunctionTab);
    if (auto* steps = WindowParts::find<QStackedWidget>(window, QStringLiteral("stackedWidget")))
        steps->setCurrentIndex(WindowParts::StartPage);
    return window;
}

} // namespace BareWindow
