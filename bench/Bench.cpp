#include "Bench.h"

#include "MainDialog.h"

#include <QAbstractButton>
#include <QFile>
#include <QSaveFile>

namespace Route {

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
    auto* radio = WindowParts::find<QAbstractButton>(window, QStringLiteral("radioButton") + refrigerant);
    if (!radio)
        return window->openNewJsonFile(refrigerant);
    if (auto* spec = WindowParts::find<QAbstractButton>(window, QStringLiteral("radioButtonMiddleTemp")))
        spec->click();
    radio->click();
    return !window->jsonDocument().isEmpty();
}

void newDocument(MainDialog* window, const QString& refrigerant)
{
    window->startNewFile();
    window->openNewJsonFile(refrigerant);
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
    return QJsonDocument::fromJson(file.readAll());
}

void write(const QJsonDocument& document, const QString& path)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(document.toJson(QJsonDocument::Compact));
        file.commit();
    }
}

} // namespace Bare
