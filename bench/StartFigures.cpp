#include "Bench.h"

#include "BareWindow.h"
#include "app/MainDialog.h"

#include <memory>

QList<Figure> startFigures(Bench& bench)
{
    std::unique_ptr<QWidget> built;
    // The last window is deleted untimed, before the next action's clock starts.
    auto discard = [&] {
        built.reset();
        settle();
        // A deleted window leaves the pointer behind; the pages of the bare forms meet the bench's window.
        g_mainDialog = bench.window;
    };
    auto showBuilt = [&](QWidget* window) {
        built.reset(window);
        window->show();
        settleShown(window);
    };
    QList<Action> actions;
    actions.append({QStringLiteral("MainDialog constructed and shown"),
                    [&] {
                        // As at the program's start: the form's pages are built before the window is published.
                        g_mainDialog = nullptr;
                        showBuilt(new MainDialog);
                    },
                    discard});
    actions.append({QStringLiteral("its forms' setupUi on plain widgets (promoted pages real)"),
                    [&] { showBuilt(BareWindow::build(generatedForms(), bench.languageCount)); }, discard});
    actions.append({QStringLiteral("its forms bare, promoted pages bare too"),
                    [&] { showBuilt(BareWindow::build(bareForms(), bench.languageCount)); }, discard});
    Figure figure = measure(actions, bench.repetitions, Target{Target::RatioAtMost, 1.3});
    discard();
    return {figure};
}
