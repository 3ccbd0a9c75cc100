/*
 * Times creating, opening and saving documents, and one walk through all pages, each beside a bare
 * counterpart that does similar work without the window's logic. Every figure is a list of actions
 * given to measure, whose prepare functions undo what the previous run left behind. The steps that
 * go through the window collect shortcuts, short texts that say where it did not go on as a user
 * would expect, and noteShortcuts turns them into the figure's note. A walk made before the open
 * and save figures supplies the configuration they work on.
 */
#include "Bench.h"

#include "pagekit/FileDialog.h"
#include "app/MainDialog.h"

#include <QFile>

using namespace WindowParts;

namespace {

// Both actions start from their own window's start page, so showing the product page is part of
// each timed run. The bench is captured by reference, which is enough because measure runs the
// actions before it returns.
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

void openThroughToolBar(MainDialog* window, const QString& path, QStringList& shortcuts)
{
    // The answer must be waiting before the button is clicked, since the slot asks for the file
    // name while it runs.
    FileDialog::setNextFileName(path);
    window->on_openButton_clicked();
    if (window->currentFilePath() != path)
        shortcuts.append(QStringLiteral("Open refused"));
    // Drops an answer that was not used, so that a later dialog cannot pick it up.
    FileDialog::clearAnswers();
    settle();
}

// Saves through the tool bar as a user does; where the window refuses, writes the file directly so that
// the run goes on, and says so in shortcuts.
void saveThroughToolBar(MainDialog* window, const QString& path, QStringList& shortcuts)
{
    window->on_saveButton_clicked();
    // The file's existence is the only sign of success, so callers must remove an older file at
    // this path first.
    if (!QFile::exists(path)) {
        shortcuts.append(QStringLiteral("Save refused, steps incomplete: saveJsonFile timed"));
        FileDialog::clearAnswers();
        window->saveJsonFile(path);
    }
    settle();
}

// From New to Save, every page with the choices a complete configuration needs; where a step stays
// incomplete, it moves on by the stack and says so in shortcuts.
void walkToSave(MainDialog* window, const QString& path, QStringList& shortcuts)
{
    window->on_newButton_clicked();
    settle();
    // The result is not needed here: if no document was loaded, the step check below decides how
    // to go on.
    Route::chooseRefrigerant(window, QStringLiteral("R32"));
    if (window->step1Done) {
        window->on_dipSwitchButton_clicked();
    } else {
        shortcuts.append(QStringLiteral("step 1 incomplete"));
        // Moves the stack without the button's slot, so the walk still reaches the later pages and
        // its remaining steps are timed.
        showStep(window, DipSwitchPage);
    }
    settle();
    Route::chooseEquipment(window);
    if (window->step2Done) {
        window->on_settingButton_clicked();
    } else {
        shortcuts.append(QStringLiteral("step 2 incomplete"));
        showStep(window, SettingPage);
        // The stack alone does not choose a tab, so the fallback selects the first one itself.
        Route::selectTab(window, FunctionTab);
    }
    settle();
    Route::selectTab(window, UserTab);
    Route::chooseDateAndTheme(window);
    Route::selectTab(window, ServiceTab);
    Route::selectTab(window, InstallationTab);
    // Done while the Installation tab is the selected one and before validation is started.
    expandSections(window);
    window->on_validationButton_clicked();
    settle();
    // Set just before saving, because a new document has no file yet and Save has to ask for a
    // name.
    FileDialog::setNextFileName(path);
    saveThroughToolBar(window, path, shortcuts);
    FileDialog::clearAnswers();
}

// Undoes a walk: without the file removed, the next Save could not be told from an old one, and
// with the sections left open the next walk would have less to expand.
void backToStart(Bench& bench, const QString& path)
{
    QFile::remove(path);
    showStep(bench.window, StartPage);
    collapseSections(bench.window);
}

// A complete configuration as the walk saves it, made untimed, so that the figures that open and save one
// need no other figure to have run; empty when the walk could not complete it.
QByteArray completeConfiguration(Bench& bench)
{
    const QString path = bench.folder + QStringLiteral("/complete.json");
    QStringList shortcuts;
    walkToSave(bench.window, path, shortcuts);
    QFile file(path);
    // The file is opened only when the walk took no shortcut; one shortcut is enough to give empty
    // content, even if a file was written.
    const QByteArray content = shortcuts.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    backToStart(bench, path);
    return content;
}

// A measured figure that had to take shortcuts did not time what it names.
void noteShortcuts(Figure& figure, QStringList shortcuts)
{
    if (figure.skipped)
        return;
    // The actions append at every round, warm-up included, so with 21 repetitions the same refusal
    // can be listed 22 times; the note keeps it once.
    shortcuts.removeDuplicates();
    figure.note = shortcuts.join(QStringLiteral("; "));
    figure.incomplete = !shortcuts.isEmpty();
}

// Opens a complete configuration, then saves it over its file.
QList<Figure> openAndSave(Bench& bench, const QByteArray& complete)
{
    const QString path = bench.folder + QStringLiteral("/opened.json");
    const QString barePath = bench.folder + QStringLiteral("/bare.json");
    const QJsonDocument parsed = QJsonDocument::fromJson(complete);
    // Starting both lists with this entry marks both figures incomplete when there is nothing real
    // to open.
    const QStringList missing =
        complete.isEmpty() ? QStringList{QStringLiteral("no complete configuration to open")} : QStringList();

    QStringList openShortcuts = missing;
    Action open{QStringLiteral("Open (tool bar, file dialog answered)"),
                [&bench, &openShortcuts, path] { openThroughToolBar(bench.window, path, openShortcuts); },
                [&bench, path, parsed] {
                    // Written anew before each Open, because the file may have been removed or
                    // changed. The parse action needs no preparation, as it runs after Open in the
                    // same round and reads this file.
                    Bare::write(parsed, path);
                    showStep(bench.window, StartPage);
                }};
    Action parse{QStringLiteral("QJsonDocument::fromJson of the same bytes"), [path] { Bare::parse(path); }, {}};
    Figure opened = measure({open, parse}, bench.repetitions);
    noteShortcuts(opened, openShortcuts);

    // The window holds the opened file whichever figures ran before; Save writes over it without asking.
    QStringList shortcuts = missing;
    Bare::write(parsed, path);
    openThroughToolBar(bench.window, path, shortcuts);
    Action save{QStringLiteral("Save (tool bar) of the opened document"),
                [&bench, &shortcuts, path] { saveThroughToolBar(bench.window, path, shortcuts); },
                [path] { QFile::remove(path); }};
    Action write{QStringLiteral("toJson(Compact) written atomically"),
                 [parsed, barePath] { Bare::write(parsed, barePath); }, [barePath] { QFile::remove(barePath); }};
    Figure saved = measure({save, write}, bench.repetitions);
    noteShortcuts(saved, shortcuts);
    return {opened, saved};
}

// The walk and its bare counterpart share one path, and each removes the file before its own run.
// The target is a median below 150 ms for the whole walk, and the bare run is there for comparison
// only.
Figure fullWalk(Bench& bench)
{
    const QString path = bench.folder + QStringLiteral("/walk.json");
    QStringList shortcuts;
    Action walk{QStringLiteral("Full walk: New, R32, every page with the choices a complete configuration needs, Save"),
                [&bench, &shortcuts, path] { walkToSave(bench.window, path, shortcuts); },
                [&bench, path] { backToStart(bench, path); }};
    Action bare{QStringLiteral("the same pages' bare forms shown, default parsed, document written"),
                [&bench, path] {
                    QWidget* window = bench.bareWindow;
                    showStep(window, ProductPage);
                    // Parsed between the two pages, at the point where the walk loads its
                    // document.
                    const QJsonDocument document = Bare::readDefault(QStringLiteral("R32"));
                    showStep(window, DipSwitchPage);
                    showStep(window, SettingPage);
                    // The Function tab is left out because the preparation has already selected
                    // it, so showing the setting page shows it too.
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
    noteShortcuts(figure, shortcuts);
    return figure;
}

} // namespace

QList<Figure> documentFigures(Bench& bench)
{
    QList<Figure> figures{newDocument(bench, QStringLiteral("R410")), newDocument(bench, QStringLiteral("R32"))};
    // The walk that supplies the configuration runs even when the filter leaves out both figures,
    // since only measure looks at the filter.
    figures.append(openAndSave(bench, completeConfiguration(bench)));
    figures.append(fullWalk(bench));
    return figures;
}
