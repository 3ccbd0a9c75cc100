#include "Bench.h"

#include "pagekit/FileDialog.h"
#include "app/MainDialog.h"

#include <QFile>

using namespace WindowParts;

namespace {

Figure newDocument(Bench& bench, const QString& refrigerant)
{
    Action withWindow{QStringLiteral("New with ") + refrigerant + QStringLiteral(" (startNewFile, openNewJsonFile)"),
                      [&bench, refrigerant] { Route::newDocument(bench.window, refrigerant); },
                      [&bench] { showStep(bench.window, StartPage); }};
    Action bare{QStringLiteral("product page's bare form shown, default read and parsed"),
                [&bench, refrigerant] {
                    showStep(bench.bareWindow, ProductPage);
                    Bare::readDefault(refrigerant);
                },
                [&bench] { showStep(bench.bareWindow, StartPage); }};
    return measure({withWindow, bare}, bench.repetitions);
}

// Opens the document that the full walk saved, a complete configuration.
QList<Figure> openAndSave(Bench& bench, const QByteArray& document)
{
    const QString path = bench.folder + QStringLiteral("/opened.json");
    const QString barePath = bench.folder + QStringLiteral("/bare.json");
    QJsonDocument parsed;
    bool saveRefused = false;

    Action open{QStringLiteral("Open (tool bar, file dialog answered)"),
                [&bench, path] {
                    FileDialog::setNextFileName(path);
                    bench.window->on_openButton_clicked();
                    settle();
                },
                [&bench, path, document] {
                    Bare::write(QJsonDocument::fromJson(document), path);
                    showStep(bench.window, StartPage);
                }};
    Action parse{QStringLiteral("QJsonDocument::fromJson of the same bytes"),
                 [&parsed, path] { parsed = Bare::parse(path); }, {}};
    QList<Figure> figures{measure({open, parse}, bench.repetitions)};

    // Save writes over the opened file without asking; it does nothing until all steps are complete.
    Action save{QStringLiteral("Save (tool bar) of the opened document"),
                [&bench, &saveRefused, path] {
                    bench.window->on_saveButton_clicked();
                    if (!QFile::exists(path)) {
                        saveRefused = true;
                        bench.window->saveJsonFile(path);
                    }
                    settle();
                },
                [path] { QFile::remove(path); }};
    Action write{QStringLiteral("toJson(Compact) written atomically"),
                 [&parsed, barePath] { Bare::write(parsed, barePath); }, [barePath] { QFile::remove(barePath); }};
    Figure saved = measure({save, write}, bench.repetitions);
    if (saveRefused)
        saved.note = QStringLiteral("Save refused, steps incomplete: saveJsonFile timed");
    figures.append(saved);
    FileDialog::clearAnswers();
    return figures;
}

Figure fullWalk(Bench& bench, QByteArray& saved)
{
    const QString path = bench.folder + QStringLiteral("/walk.json");
    QStringList shortcuts;
    auto note = [&shortcuts](const QString& text) {
        if (!shortcuts.contains(text))
            shortcuts.append(text);
    };
    Action walk{QStringLiteral("Full walk: New, R32, every page with the choices a complete configuration needs, Save"),
                [&bench, &note, path] {
                    MainDialog* window = bench.window;
                    window->on_newButton_clicked();
                    settle();
                    Route::chooseRefrigerant(window, QStringLiteral("R32"));
                    if (window->step1Done) {
                        window->on_dipSwitchButton_clicked();
                    } else {
                        note(QStringLiteral("step 1 incomplete"));
                        showStep(window, DipSwitchPage);
                    }
                    settle();
                    Route::chooseEquipment(window);
                    if (window->step2Done) {
                        window->on_settingButton_clicked();
                    } else {
                        note(QStringLiteral("step 2 incomplete"));
                        showStep(window, SettingPage);
                        Route::selectTab(window, FunctionTab);
                    }
                    settle();
                    Route::selectTab(window, UserTab);
                    Route::chooseDateAndTheme(window);
                    Route::selectTab(window, ServiceTab);
                    Route::selectTab(window, InstallationTab);
                    expandSections(window);
                    window->on_validationButton_clicked();
                    settle();
                    FileDialog::setNextFileName(path);
                    window->on_saveButton_clicked();
                    if (!QFile::exists(path)) {
                        note(QStringLiteral("Save refused, steps incomplete: saveJsonFile timed"));
                        FileDialog::clearAnswers();
                        window->saveJsonFile(path);
                    }
                    settle();
                },
                [&bench, path] {
                    QFile::remove(path);
                    showStep(bench.window, StartPage);
                    collapseSections(bench.window);
                }};
    Action bare{QStringLiteral("the same pages' bare forms shown, default parsed, document written"),
                [&bench, path] {
                    QWidget* window = bench.bareWindow;
                    showStep(window, ProductPage);
                    const QJsonDocument document = Bare::readDefault(QStringLiteral("R32"));
                    showStep(window, DipSwitchPage);
                    showStep(window, SettingPage);
                    for (Tab tab : {UserTab, ServiceTab, InstallationTab})
                        selectTab(window, tab);
                    showStep(window, ValidationPage);
                    Bare::write(document, path);
                },
                [&bench, path] {
                    QFile::remove(path);
                    showStep(bench.bareWindow, StartPage);
                    selectTab(bench.bareWindow, FunctionTab);
                }};
    Figure figure = measure({walk, bare}, bench.repetitions, Target{Target::MillisecondsBelow, 150});
    figure.note = shortcuts.join(QStringLiteral("; "));
    FileDialog::clearAnswers();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        saved = file.readAll();
    return figure;
}

} // namespace

QList<Figure> documentFigures(Bench& bench)
{
    QList<Figure> figures{newDocument(bench, QStringLiteral("R410")), newDocument(bench, QStringLiteral("R32"))};
    QByteArray saved;
    const Figure walk = fullWalk(bench, saved);
    figures.append(openAndSave(bench, saved.isEmpty() ? bench.r32Document : saved));
    figures.append(walk);
    return figures;
}
