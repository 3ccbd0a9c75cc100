// The language editor's Open and the panel's modify button read a language file the user points at: one
// that cannot be read is refused with one warning naming it, quickly (a pipe must not block), and the
// texts in use stay as they were.
#include "TestMain.h"
#include "WindowFixture.h"

#include "model/LanguageTable.h"
#include "pagekit/FileDialog.h"
#include "pagekit/MessageBox.h"
#include "pagekit/PageServices.h"
#include "pages/language/LanguageMenu.h"
#include "pages/language/UserLanguageEditPopup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The limit is compared after the call has returned, so it catches a slow refusal; it does not
// interrupt a call that is still blocked.
const int promptMilliseconds = 3000;

enum class Target { Missing, Folder, Pipe, LinkToPipe };

// Each kind of target answers to the same name, Dansk.json, so the test can look for one path in
// the warning. Missing creates nothing and returns a path that leads nowhere. What is created
// lives inside scratch and goes with it, so scratch must outlive the use of the path.
QString makeTarget(const QTemporaryDir& scratch, Target target)
{
    const QString path = scratch.filePath(QStringLiteral("Dansk.json"));
    const QString pipe = scratch.filePath(QStringLiteral("pipe.json"));
    switch (target) {
    case Target::Missing:
        break;
    case Target::Folder:
        QDir().mkpath(path);
        break;
    case Target::Pipe:
        // Opening a pipe for reading normally waits until something opens it for writing, and
        // nothing here does. A reader that opens the path without looking at its type first would
        // hang.
        mkfifo(QFile::encodeName(path).constData(), 0600);
        break;
    case Target::LinkToPipe:
        mkfifo(QFile::encodeName(pipe).constData(), 0600);
        // Here path is a link to pipe.json, so a check that looks at the link itself and not at
        // what it leads to would let the pipe through.
        QFile::link(pipe, path);
        break;
    }
    return path;
}

} // namespace

// QFETCH and addColumn need the type registered. The macro specialises a Qt template, so it has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Target)

class TstLanguageOpenFaults : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WindowFixture::init();
    }

    void unreadableFileIsRefused_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<bool>("fromEditor");
        const QList<QPair<const char*, Target>> targets{{"missing", Target::Missing}, {"folder", Target::Folder},
                                                       {"pipe", Target::Pipe}, {"link to a pipe", Target::LinkToPipe}};
        for (const auto& target : targets) {
            QTest::newRow(qPrintable(QStringLiteral("editor open, %1").arg(target.first))) << target.second << true;
            QTest::newRow(qPrintable(QStringLiteral("panel modify, %1").arg(target.first))) << target.second << false;
        }
    }

    void unreadableFileIsRefused()
    {
        QFETCH(Target, target);
        QFETCH(bool, fromEditor);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString path = makeTarget(scratch, target);
        // Taken before either reader runs, to be compared with the texts in use after the refusal.
        const QVariantMap before = language().languageData();

        QElapsedTimer clock;
        clock.start();
        if (fromEditor) {
            UserLanguageEditPopup editor(WindowFixture::window());
            // Set before the click, because the click is what asks for a file name.
            FileDialog::setNextFileName(path);
            editor.on_openButton_clicked();
        } else {
            LanguageMenu panel(WindowFixture::window());
            panel.loadLanguageJson(path);
        }
        QVERIFY(clock.elapsed() < promptMilliseconds);

        // Exactly one text is expected, so a second warning for the same file fails the row just
        // as silence does.
        const QStringList shown = MessageBox::shownTexts();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(path), qPrintable(shown.first()));
        QCOMPARE(language().languageData(), before);
    }
};

KESTREL_TEST_MAIN(TstLanguageOpenFaults)
#include "tst_languageopenfaults.moc"
