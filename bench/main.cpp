#include "Bench.h"
#include "BareWindow.h"
#include "app/MainDialog.h"
#include "pagekit/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <cstdio>

namespace {

int diagnostics = 0;

// The program drops every message after its start; so does the bench, counting them, except the one
// that ends the run.
void countMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    ++diagnostics;
    if (type == QtFatalMsg)
        std::fprintf(stderr, "kestrel_bench: %s\n", qPrintable(message));
}

// The program's own fonts, as its start registers them, so that texts are laid out alike.
void useProgramFonts()
{
    for (const char* font : {"NotoSans-Medium.ttf", "NotoSans-Bold.ttf", "NotoSans-Light.ttf", "NotoSans-Regular.ttf"})
        QFontDatabase::addApplicationFont(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(font));
    for (const char* family : {"Noto Sans", "Noto Sans Light", "Noto Sans Med"})
        QApplication::setFont(QFont(QLatin1String(family), -1, -1, false));
}

QString firstLine(const QString& path, const QString& prefix = QString())
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    for (QString line = stream.readLine(); !line.isNull(); line = stream.readLine()) {
        if (line.startsWith(prefix))
            return line.mid(line.indexOf(QLatin1Char(':')) + 1).trimmed();
    }
    return QString();
}

QString loadAverage()
{
    return firstLine(QStringLiteral("/proc/loadavg")).section(QLatin1Char(' '), 0, 2);
}

QString option(const QString& name)
{
    const QStringList arguments = QCoreApplication::arguments();
    const int at = arguments.indexOf(name);
    return at >= 0 ? arguments.value(at + 1) : QString();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Korvel configurator"));
    qInstallMessageHandler(countMessage);
    useProgramFonts();
    // A box would wait for a user that an offscreen run does not have; one that shows is reported below.
    MessageBox::setDefaultAnswer(QMessageBox::Ok);

    QTemporaryDir folder;
    Bench bench;
    if (const int repetitions = option(QStringLiteral("--repetitions")).toInt(); repetitions > 0)
        bench.repetitions = repetitions;
    setFigureFilter(option(QStringLiteral("--only")));
    bench.folder = folder.path();
    QFile r32(QStringLiteral(":/defaultsettings/QB7_AWHP_DATA_R32.json"));
    if (r32.open(QIODevice::ReadOnly))
        bench.r32Document = r32.readAll();
    bench.languageCount =
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/language"))
            .entryList({QStringLiteral("*.JSON"), QStringLiteral("*.json")}, QDir::Files)
            .size();
    const QString loadBefore = loadAverage();

    // First, while no other window holds the page services.
    QList<Figure> figures = startFigures(bench);

    MainDialog window;
    window.show();
    settleShown(&window);
    bench.window = &window;
    QWidget* bareWindow = BareWindow::build(bareForms(), bench.languageCount);
    bareWindow->show();
    settleShown(bareWindow);
    bench.bareWindow = bareWindow;
    figures.append(pageFigures(bench));
    figures.append(documentFigures(bench));
    delete bareWindow;

    QTextStream out(stdout);
    out << "Medians of " << bench.repetitions << " repetitions, in milliseconds; build type " << KESTREL_BUILD_TYPE
        << ", Qt " << qVersion() << ", platform " << QGuiApplication::platformName() << ".\n"
        << "Machine: " << firstLine(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name")) << ", "
        << QThread::idealThreadCount() << " threads; load average " << loadBefore << " before, " << loadAverage()
        << " after; " << diagnostics << " diagnostics dropped.\n\n"
        << figureTable(figures);
    out.flush();
    // Times are not judged here; a figure that did not time what it names, or a failure shown to the user,
    // is a broken run.
    int incomplete = 0;
    for (const Figure& figure : figures) {
        if (figure.incomplete) {
            std::fprintf(stderr, "kestrel_bench: %s: %s\n", qPrintable(figure.subject.name), qPrintable(figure.note));
            ++incomplete;
        }
    }
    const QStringList boxes = MessageBox::shownTexts();
    for (const QString& text : boxes)
        std::fprintf(stderr, "kestrel_bench: a message box showed: %s\n", qPrintable(text));
    return incomplete || !boxes.isEmpty() ? 1 : 0;
}
