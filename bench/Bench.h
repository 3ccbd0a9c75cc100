#pragma once

#include "Measure.h"
#include "WindowParts.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QString>

class MainDialog;
class QWidget;

// What the figures share: the main window they drive, its bare forms shown beside it, and the documents.
struct Bench
{
    int repetitions = 21;
    MainDialog* window = nullptr;
    QWidget* bareWindow = nullptr;
    QString folder;
    QByteArray r32Document;
    // The document after New with R32, put back before each repetition so that every one starts alike.
    QJsonDocument r32Snapshot;
    int languageCount = 0;
};

// The ways through MainDialog that a user takes; they call only its public interface and the widgets
// that the pages' forms name.
namespace Route {

// Selects a Setting tab by its tab button's slot, and settles.
void selectTab(MainDialog* window, WindowParts::Tab tab);
// Clicks the product page's spec and refrigerant radios where the page has them, else loads the
// refrigerant's default directly; true when the document was loaded.
bool chooseRefrigerant(MainDialog* window, const QString& refrigerant);
// New, then the refrigerant's default document (startNewFile and openNewJsonFile), and settles.
void newDocument(MainDialog* window, const QString& refrigerant);
// The few choices that the default document leaves open and a complete configuration needs: the
// equipment on the DIP switch page, the date and theme on the User tab. Widgets a page lacks are skipped.
void chooseEquipment(MainDialog* window);
void chooseDateAndTheme(MainDialog* window);

} // namespace Route

// The bare counterparts of the document operations: the default document read and parsed, a document
// parsed, a document written compact and atomically.
namespace Bare {

QJsonDocument readDefault(const QString& refrigerant);
QJsonDocument parse(const QString& path);
void write(const QJsonDocument& document, const QString& path);

} // namespace Bare

QList<Figure> startFigures(Bench& bench);
QList<Figure> pageFigures(Bench& bench);
QList<Figure> documentFigures(Bench& bench);
