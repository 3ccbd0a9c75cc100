/*
 * Drives the main window through the steps a user takes, and supplies plain JSON file operations
 * to compare it with. The Route functions find widgets by object name and click them, or call the
 * window's slots directly. Most of them settle at the end, so that the next step meets the results
 * of this one. The Bare functions use Qt alone and never touch the window.
 */
#include "Bench.h"

#include "app/MainDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QSaveFile>

namespace Route {

namespace {

void click(MainDialog* window, const QString& buttonName)
{
    if (auto* button = WindowParts::find<QAbstractButton>(window, buttonName))
        button->click();
}

// As a user picks an item: the index changes and the box reports the activation.
void choose(MainDialog* window, const QString& comboName, const QString& text)
{
    auto* combo = WindowParts::find<QComboBox>(window, comboName);
    // A missing box and a text that is not in its list both end as -1, and then nothing changes.
    const int index = combo ? combo->findText(text) : -1;
    if (index < 0)
        return;
    combo->setCurrentIndex(index);
    // Setting the index from code does not emit activated, which Qt keeps for choices made by the
    // user, so it is emitted by hand.
    emit combo->activated(index);
}

} // namespace

void selectTab(MainDialog* window, WindowParts::Tab tab)
{
    switch (tab) {
    case WindowParts::FunctionTab:
        window->clickedFunctionTabButton();
        break;
    case WindowParts::UserTab:
        window->clickedUserTabButton();
        break;
    case WindowParts::ServiceTab:
        window->clickedServiceTabButton();
        break;
    case WindowParts::InstallationTab:
        window->clickedInstallationTabButton();
        break;
    }
    settle();
}

bool chooseRefrigerant(MainDialog* window, const QString& refrigerant)
{
    // R32, for example, looks for radioButtonR32.
    auto* radio = WindowParts::find<QAbstractButton>(window, QStringLiteral("radioButton") + refrigerant);
    if (!radio)
        return window->openNewJsonFile(refrigerant);
    if (auto* spec = WindowParts::find<QAbstractButton>(window, QStringLiteral("radioButtonMiddleTemp")))
        spec->click();
    radio->click();
    // Read straight after the click with no settling between, so it reports what the click itself
    // did.
    return !window->jsonDocument().isEmpty();
}

void newDocument(MainDialog* window, const QString& refrigerant)
{
    window->startNewFile();
    window->openNewJsonFile(refrigerant);
    settle();
}

void chooseEquipment(MainDialog* window)
{
    for (const char* name : {"radioDhwUse", "radioOperationBoth", "radioElectricHeater1"})
        click(window, QLatin1String(name));
    settle();
}

void chooseDateAndTheme(MainDialog* window)
{
    choose(window, QStringLiteral("comboDateYear"), QStringLiteral("2026"));
    choose(window, QStringLiteral("comboDateMonth"), QStringLiteral("12"));
    choose(window, QStringLiteral("comboDateDay"), QStringLiteral("18"));
    click(window, QStringLiteral("radioBlack"));
    settle();
}

} // namespace Route

namespace Bare {

QJsonDocument readDefault(const QString& refrigerant)
{
    return parse(QStringLiteral(":/defaultsettings/QB7_AWHP_DATA_%1.json").arg(refrigerant));
}

QJsonDocument parse(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonDocument();
    // Invalid JSON gives a null document, just as a file that cannot be opened does.
    return QJsonDocument::fromJson(file.readAll());
}

void write(const QJsonDocument& document, const QString& path)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        // QSaveFile collects the bytes in a temporary file; the target is replaced only at commit.
        file.write(document.toJson(QJsonDocument::Compact));
        file.commit();
    }
}

} // namespace Bare
