/*
 * Times how long each page of the main window takes to show, beside the same page's bare form,
 * then the sections of the Installation tab, a unit switch and a language switch. pageFigures
 * first makes an R32 document and keeps a snapshot of it, which prepareShow puts back before the
 * runs on the real window. Preparation selects the tab and leaves the window on the start page, so
 * that the timed part is mainly the step to the page. The page views in one static list decide
 * what is measured and in which order.
 */
#include "Bench.h"

#include "app/MainDialog.h"

#include <QCoreApplication>
#include <QJsonObject>

using namespace WindowParts;

namespace {

// One page to measure: where it lies, as a step of the main stack and a tab of the setting page,
// and the name of the widget that is inspected for the note. Outside the setting page the tab has
// no effect on the real window.
struct PageView
{
    QString label;
    QString pageName;
    WindowParts::Step step;
    Tab tab;
};

const QList<PageView>& pageViews()
{
    static const QList<PageView> views = {
        {QStringLiteral("Product selection page"), QStringLiteral("productSelection"), ProductPage, FunctionTab},
        {QStringLiteral("DIP switch page"), QStringLiteral("DipSwitchSettingStatus"), DipSwitchPage, FunctionTab},
        {QStringLiteral("Function tab"), QStringLiteral("SettingFunction"), SettingPage, FunctionTab},
        {QStringLiteral("User tab"), QStringLiteral("SettingUser"), SettingPage, UserTab},
        {QStringLiteral("Service tab"), QStringLiteral("serviceWidget"), SettingPage, ServiceTab},
        {QStringLiteral("Installation tab, sections expanded"), QStringLiteral("installationScrollArea"), SettingPage,
         InstallationTab},
        {QStringLiteral("Validation page"), QStringLiteral("validation"), ValidationPage, FunctionTab},
    };
    return views;
}

const PageView& installationView()
{
    // The position in the list above, counted from 0; adding or moving a view before it means
    // changing this number.
    return pageViews().at(5);
}

// How much there is to show, and whether the page is still a stand-in.
QString pageNote(MainDialog* window, const PageView& view)
{
    const QWidget* page = find(window, view.pageName);
    // Counts nested widgets at every depth but not the page itself; a page that is not found
    // counts as 0.
    const QString widgets = QStringLiteral("%1 widgets").arg(page ? page->findChildren<QWidget*>().size() : 0);
    if (view.tab == InstallationTab && view.step == SettingPage) {
        const int built = builtSectionCount(window);
        // The count of sections appears only while some are not built: with 3 of 8 built, the note
        // ends in "3 of 8 sections built".
        return built == sectionNames().size()
            ? widgets
            : widgets + QStringLiteral(", %1 of %2 sections built").arg(built).arg(sectionNames().size());
    }
    return isBuilt(window, view.pageName) ? widgets : QStringLiteral("stand-in");
}

// From the start page, so that only the page itself is shown: the document as after New, the tab chosen
// while the setting page is hidden.
void prepareShow(Bench& bench, const PageView& view)
{
    // Needs the snapshot that pageFigures takes, so it must not be called before that.
    bench.window->setJsonDocument(bench.r32Snapshot);
    showStep(bench.window, StartPage);
    // The other pages skip this, as choosing a tab would be work on a page they do not show.
    if (view.step == SettingPage)
        Route::selectTab(bench.window, view.tab);
}

// The bare window has no document to put back and no slots, so its tab is selected directly on the
// stack.
void prepareBareShow(Bench& bench, const PageView& view)
{
    showStep(bench.bareWindow, StartPage);
    selectTab(bench.bareWindow, view.tab);
}

Action showOnWindow(Bench& bench, const PageView& view)
{
    // The view is captured by value, so the action does not depend on the life of the caller's
    // view.
    return {view.label, [&bench, view] { showStep(bench.window, view.step); },
            [&bench, view] { prepareShow(bench, view); }};
}

Action showOnBareWindow(Bench& bench, const PageView& view)
{
    return {QStringLiteral("its bare form shown"), [&bench, view] { showStep(bench.bareWindow, view.step); },
            [&bench, view] { prepareBareShow(bench, view); }};
}

// Each section hidden and shown again on the shown Installation tab: its own reload and validation.
QList<Figure> sectionShows(Bench& bench)
{
    QList<Figure> figures;
    for (const QString& name : sectionNames()) {
        // Skipped because a section that is not built would give a time for a placeholder.
        if (!isBuilt(bench.window, name))
            continue;
        QWidget* section = find(bench.window, name);
        const PageView installation = installationView();
        Figure figure = measure({{name + QStringLiteral(" shown alone"),
                                  [section] {
                                      section->show();
                                      settle();
                                  },
                                  [&bench, section, installation] {
                                      prepareShow(bench, installation);
                                      // The tab has to be visible first: showing a section inside
                                      // a hidden page would not make it appear, and the run would
                                      // time almost nothing.
                                      showStep(bench.window, SettingPage);
                                      // Hidden and settled untimed, so that the run pays only for
                                      // the section coming back.
                                      section->hide();
                                      settle();
                                  }}},
                                bench.repetitions);
        // Marks it as a part of the Installation tab's figure, which is why these figures must
        // follow that one directly.
        figure.breakdown = true;
        figures.append(figure);
    }
    return figures;
}

Figure unitSwitch(Bench& bench)
{
    const PageView installation = installationView();
    // Read before any run changes it, as every later preparation returns to this unit.
    const QString unit = bench.window->tempConversion();
    // Back in the document's unit, with the lists filled in it, before each repetition.
    auto prepare = [&bench, installation, unit] {
        bench.window->setTempConversion(unit);
        prepareShow(bench, installation);
        // Showing the page once here, untimed, lets both actions begin with it already filled.
        // What the subject then takes beyond the baseline comes from the change of unit.
        showStep(bench.window, SettingPage);
        showStep(bench.window, StartPage);
    };
    Action toFahrenheit{QStringLiteral("Unit switch: FAHRENHEIT, then the temperature pages (Installation tab) shown"),
                        [&bench] {
                            // The unit is set while the start page is showing, so the cost of
                            // applying it to the pages falls into the step that shows them.
                            bench.window->setTempConversion(QStringLiteral("FAHRENHEIT"));
                            showStep(bench.window, SettingPage);
                        },
                        prepare};
    Action sameUnit{QStringLiteral("the same pages shown in the same unit"),
                    [&bench] { showStep(bench.window, SettingPage); }, prepare};
    Figure figure = measure({toFahrenheit, sameUnit}, bench.repetitions, Target{Target::MillisecondsBelow, 10});
    bench.window->setTempConversion(unit);
    return figure;
}

Figure languageSwitch(Bench& bench)
{
    const PageView installation = installationView();
    const QString languagePath =
        QCoreApplication::applicationDirPath() + QStringLiteral("/language/English.json");
    Action load{QStringLiteral("Language switch (loadLanguageData, English), on the Installation tab"),
                [&bench] {
                    bench.window->loadLanguageData(bench.window->languageIniPath);
                    // Settling is timed too, since new texts change layouts and need repainting
                    // after the call has returned.
                    settle();
                },
                [&bench, installation] {
                    prepareShow(bench, installation);
                    // Unlike the page figures, this one starts with the tab already showing, so
                    // that its visible texts are part of the switch.
                    showStep(bench.window, SettingPage);
                }};
    Action parse{QStringLiteral("the language file read and parsed bare"),
                 [languagePath] { Bare::parse(languagePath).object().toVariantMap(); }, {}};
    // No target is given, so the table shows the times and the ratio without a verdict.
    return measure({load, parse}, bench.repetitions);
}

} // namespace

QList<Figure> pageFigures(Bench& bench)
{
    Route::newDocument(bench.window, QStringLiteral("R32"));
    // Taken after newDocument has settled, and before the first prepareShow, which relies on it.
    bench.r32Snapshot = bench.window->jsonDocument();
    // Every section open, so that the Installation tab shows all of its lists.
    prepareShow(bench, installationView());
    showStep(bench.window, SettingPage);
    expandSections(bench.window);

    QList<Figure> figures;
    for (const PageView& view : pageViews()) {
        Figure figure = measure({showOnWindow(bench, view), showOnBareWindow(bench, view)},
                                bench.repetitions, Target{Target::MillisecondsBelow, 10});
        // Written after the measurement, so that it describes the page in the state it was shown
        // in, with anything built on first showing included.
        figure.note = pageNote(bench.window, view);
        figures.append(figure);
        // Added at once, so that the parts stand right below their figure in the table.
        if (view.step == SettingPage && view.tab == InstallationTab)
            figures.append(sectionShows(bench));
    }
    figures.append(unitSwitch(bench));
    figures.append(languageSwitch(bench));
    return figures;
}
