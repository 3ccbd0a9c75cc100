#include "Bench.h"

#include "BareWindow.h"
#include "app/MainDialog.h"
#include "model/AppFiles.h"
#include "model/LanguageTable.h"
#include "model/SettingsDocument.h"
#include "pagekit/PageServices.h"

#include <memory>

namespace {

// What the real pages of the baseline's forms meet as they are built, as a window's pages meet the
// window's: a document and a language table of the bench's own. There is no window, so a page that
// reached for it would end the run.
struct BaselineServices
{
    SettingsDocument document;
    LanguageTable language{AppFiles::languageFolder()};

    void install() { PageServices::install(&document, &language, nullptr); }
};

void uninstallServices()
{
    PageServices::install(nullptr, nullptr, nullptr);
}

} // namespace

// Runs before the bench's own window is built: every window built here installs the page services and
// takes them away again as it is deleted.
QList<Figure> startFigures(Bench& bench)
{
    BaselineServices services;
    std::unique_ptr<QWidget> built;
    // The last window is deleted untimed, before the next action's clock starts.
    auto discard = [&] {
        built.reset();
        settle();
    };
    auto showBuilt = [&](QWidget* window) {
        built.reset(window);
        window->show();
        settleShown(window);
    };
    QList<Action> actions;
    // As at the program's start: no services until the window installs its own.
    actions.append({QStringLiteral("MainDialog constructed and shown"), [&] { showBuilt(new MainDialog); },
                    [&] {
                        discard();
                        uninstallServices();
                    }});
    auto withServices = [&] {
        discard();
        services.install();
    };
    actions.append({QStringLiteral("its forms' setupUi on plain widgets (promoted pages real)"),
                    [&] { showBuilt(BareWindow::build(generatedForms(), bench.languageCount)); }, withServices});
    actions.append({QStringLiteral("its forms bare, promoted pages bare too"),
                    [&] { showBuilt(BareWindow::build(bareForms(), bench.languageCount)); }, withServices});
    Figure figure = measure(actions, bench.repetitions, Target{Target::RatioAtMost, 1.3});
    discard();
    uninstallServices();
    return {figure};
}
