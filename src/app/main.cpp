/*
 * Starts the program: builds the Qt application from fixed arguments, silences logging, registers
 * the fonts, then shows the window and runs the event loop. The application object comes first
 * because fonts and widgets need it, and the window is destroyed before it on return.
 */
#include "app/MainDialog.h"

#include "app/AppLog.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QFontDatabase>

namespace {

void releaseMessageHandler(QtMsgType, const QMessageLogContext&, const QString&)
{
}

void registerFonts()
{
    const char* const fonts[] = {"NotoSans-Medium.ttf", "NotoSans-Bold.ttf", "NotoSans-Light.ttf",
                                 "NotoSans-Regular.ttf"};
    for (const char* font : fonts) {
        const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(font);
        if (QFontDatabase::addApplicationFont(path) == -1)
            qCWarning(lcApp) << "Failed to load" << font;
    }
}

} // namespace

int main(int, char**)
{
    // A fixed argument list: the process's own command line plays no part. On Linux the platform
    // plugin comes from the environment (QT_QPA_PLATFORM), so no "-platform" entry is passed.
#ifdef Q_OS_WIN
    static int argc = 3;
    static char arg0[] = "kestrel";
    static char arg1[] = "-platform";
    static char arg2[] = "windows:dpiawareness=0";
    static char* argv[] = {arg0, arg1, arg2, nullptr};
#else
    static int argc = 1;
    static char arg0[] = "kestrel";
    static char* argv[] = {arg0, nullptr};
#endif
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Korvel configurator"));

    qCDebug(lcApp) << "main() release mode";
    // From here on messages are dropped, including registerFonts' warning about a font that failed
    // to load.
    qInstallMessageHandler(releaseMessageHandler);

    registerFonts();
    // Each call replaces the application font, so the last family in the list stays in force.
    for (const char* family : {"Noto Sans", "Noto Sans Light", "Noto Sans Med"})
        QApplication::setFont(QFont(QLatin1String(family), -1, -1, false));

    MainDialog dialog;
    dialog.show();
    return application.exec();
}
