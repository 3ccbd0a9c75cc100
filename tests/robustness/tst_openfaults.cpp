/*
 * Checks that opening something unsuitable, or a language file that is far too large, fails
 * promptly with the right message and leaves the existing state alone. For the main window,
 * prepare() puts an object at the chosen path, openUnder() clicks Open while the matching fault is
 * active, and the window state is compared with a snapshot taken before the click. The language
 * tests call LanguageTable directly and compare its texts, folder and ini file. Successful and
 * cancelled opens are covered too, and must show no warning.
 */
#include "FileFaultFixture.h"
#include "TestMain.h"

#include "model/LanguageTable.h"

#include <QElapsedTimer>
#include <QJsonObject>

using namespace FileFaults;

namespace {

// SwappedForPipe: a regular file when the path is checked, a pipe by the time it is opened.
// ShrinksWhileRead: emptied after its size was taken.
enum class Target { Missing, DanglingLink, Unreadable, Pipe, LinkToPipe, SwappedForPipe, Folder, LinkToFolder,
                    OverLargest, OverTwoGiB, ShrinksWhileRead };

} // namespace

// Lets Target serve as a column type in the test data. The macro has to stand at global scope,
// which is why the unnamed namespace is closed before it.
Q_DECLARE_METATYPE(Target)

class OpenFaultsTest : public QObject
{
    Q_OBJECT

    Fixture fixture;

    // Puts the kind of thing asked for at target; a link points at pointee.
    void prepare(Target kind, const QString& target, const QString& pointee)
    {
        switch (kind) {
        case Target::Missing:
            break;
        case Target::DanglingLink:
            // Nothing is created at pointee, so the link leads nowhere.
            QVERIFY(QFile::link(pointee, target));
            break;
        case Target::Unreadable:
            TestSupport::writeFile(target, fixture.oldContent);
            // Leaves the owner write permission only. Root can read a file whatever its permission
            // bits say, so openUnder() clicks under WithoutPrivileges for this case.
            QFile::setPermissions(target, QFile::WriteOwner);
            break;
        case Target::ShrinksWhileRead:
            TestSupport::writeFile(target, fixture.oldContent);
            break;
        case Target::Pipe:
            makePipe(target);
            break;
        case Target::LinkToPipe:
            makePipe(pointee);
            QVERIFY(QFile::link(pointee, target));
            break;
        case Target::SwappedForPipe:
            // Both objects are created here, but target is still a regular file at this point. The
            // exchange is arranged in openUnder() and belongs to the moment of opening.
            TestSupport::writeFile(target, fixture.oldContent);
            makePipe(pointee);
            break;
        case Target::Folder:
            QVERIFY(QDir().mkdir(target));
            break;
        case Target::LinkToFolder:
            QVERIFY(QDir().mkdir(pointee));
            QVERIFY(QFile::link(pointee, target));
            break;
        case Target::OverLargest:
            makeSparseFile(target, overLargestFile);
            break;
        case Target::OverTwoGiB:
            makeSparseFile(target, overTwoGiB);
            break;
        }
    }

    // The objects that set up a fault live until the end of their branch, so they cover the click
    // and are gone before the caller checks anything. A new kind that needs a fault during the
    // open belongs here, and one that only needs something on disk belongs in prepare().
    void openUnder(Target kind, const QString& target, const QString& pointee)
    {
        if (kind == Target::Unreadable) {
            WithoutPrivileges user;
            TestSupport::click(QStringLiteral("openButton"));
        } else if (kind == Target::SwappedForPipe) {
            expectFaultLibrary();
            // The swap takes two settings, the path to watch and the path to put in its place, and
            // both must be alive during the click.
            const PreloadedFault swapped(FileFaultVariables::swapOnOpen, target);
            const PreloadedFault pipe(FileFaultVariables::swapIn, pointee);
            TestSupport::click(QStringLiteral("openButton"));
        } else if (kind == Target::ShrinksWhileRead) {
            expectFaultLibrary();
            // canonicalFilePath() resolves links in the path and returns an empty string for a
            // file that does not exist, so prepare() must have written the target before this.
            const PreloadedFault shrinking(FileFaultVariables::shrinkOnRead, QFileInfo(target).canonicalFilePath());
            TestSupport::click(QStringLiteral("openButton"));
        } else {
            TestSupport::click(QStringLiteral("openButton"));
        }
    }

private slots:
    void init()
    {
        fixture.setUp();
    }

    void cleanup()
    {
        fixture.tearDown();
    }

    // The reason and advice columns are the texts expected in the warning. Kinds that look
    // different to the user may share them: a dangling link reads as a missing file, and a folder
    // gets the same texts as a pipe.
    void failedOpenChangesNothing_data()
    {
        QTest::addColumn<Target>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("advice");
        QTest::newRow("missing file") << Target::Missing << noSuchFile << QString();
        QTest::newRow("dangling link") << Target::DanglingLink << noSuchFile << QString();
        QTest::newRow("unreadable file") << Target::Unreadable << reasonText(EACCES) << QString();
        QTest::newRow("pipe") << Target::Pipe << notRegular << chooseRegularFile;
        QTest::newRow("link to a pipe") << Target::LinkToPipe << notRegular << chooseRegularFile;
        QTest::newRow("swapped for a pipe as it is opened") << Target::SwappedForPipe << notRegular << chooseRegularFile;
        QTest::newRow("folder") << Target::Folder << notRegular << chooseRegularFile;
        QTest::newRow("link to a folder") << Target::LinkToFolder << notRegular << chooseRegularFile;
        QTest::newRow("larger than any document") << Target::OverLargest << tooLarge << chooseAnotherFile;
        QTest::newRow("larger than 2 GiB") << Target::OverTwoGiB << tooLarge << chooseAnotherFile;
        QTest::newRow("shrinks while read") << Target::ShrinksWhileRead << notReadWhole << QString();
    }

    void failedOpenChangesNothing()
    {
        QFETCH(Target, kind);
        QFETCH(QString, reason);
        QFETCH(QString, advice);
        const QString target = fixture.inside(QStringLiteral("chosen.json"));
        const QString pointee = fixture.inside(QStringLiteral("pointee"));
        prepare(kind, target, pointee);
        // A good file is opened first, so the window holds a document and a path that the failed
        // open could damage.
        QVERIFY(TestSupport::openFile(fixture.writeOldFile(QStringLiteral("opened.json"))));
        const WindowState before = windowState();

        const bool pipe = kind == Target::Pipe || kind == Target::LinkToPipe || kind == Target::SwappedForPipe;
        // Opening a pipe for reading can block until a writer appears, so the rescue has to exist
        // before the click. Holding it in a unique_ptr also releases it when a check below returns
        // early.
        std::unique_ptr<PipeRescue> rescue(pipe ? new PipeRescue(target) : nullptr);
        QElapsedTimer timer;
        timer.start();
        FileDialog::setNextFileName(target);
        openUnder(kind, target, pointee);
        // Separates a refusal from an open that got stuck and came back late; the warning alone
        // would not show the difference.
        QVERIFY2(timer.elapsed() < promptMilliseconds, "Open waited for the file");
        rescue.reset();

        expectOneWarning(target, reason, advice);
        compareState(windowState(), before);
    }

    // A huge language file, met at start-up or imported, is refused before it is read: the texts, the
    // language folder and language.ini stay.
    void hugeLanguageFileIsRefused_data()
    {
        QTest::addColumn<bool>("imported");
        QTest::addColumn<qint64>("size");
        QTest::newRow("loaded, larger than any language") << false << overLargestFile;
        QTest::newRow("loaded, larger than 2 GiB") << false << overTwoGiB;
        QTest::newRow("imported, larger than any language") << true << overLargestFile;
        QTest::newRow("imported, larger than 2 GiB") << true << overTwoGiB;
    }

    void hugeLanguageFileIsRefused()
    {
        QFETCH(bool, imported);
        QFETCH(qint64, size);
        const QString languageFolder = fixture.inside(QStringLiteral("language"));
        QVERIFY(QDir().mkdir(languageFolder));
        LanguageTable table(languageFolder + QLatin1Char('/'));
        const QByteArray ini("English");
        TestSupport::writeFile(table.iniPath(), ini);
        const QJsonDocument texts(QJsonObject{{QStringLiteral("New"), QStringLiteral("New")}});
        table.setLanguageData(texts);
        // Taken after the ini file is written and the texts are set, so anything these steps leave
        // in the folder belongs to the baseline.
        const QStringList entriesBefore = entries(languageFolder);
        // Lies beside the language folder, not in it, so an import that copied the file would show
        // up as a new entry.
        const QString huge = fixture.inside(QStringLiteral("Huge.json"));
        makeSparseFile(huge, size);

        QString error;
        QString name;
        const bool loaded = imported ? table.importLanguageFile(huge, &name, &error) : table.loadLanguageFile(huge, &error);

        QVERIFY(!loaded);
        // The order check below relies on this one. With the reason known to be present its index
        // is at least 0, so advice that is missing, with index -1, fails the comparison as well.
        QVERIFY2(error.contains(tooLarge), qPrintable(error));
        // A file the user imports gets the import's own advice from the window, not the table's.
        if (imported)
            QVERIFY2(!error.contains(chooseAnotherFile), qPrintable(error));
        else
            QVERIFY2(error.indexOf(chooseAnotherFile) > error.indexOf(tooLarge), qPrintable(error));
        QCOMPARE(table.languageDocument(), texts);
        QCOMPARE(entries(languageFolder), entriesBefore);
        QCOMPARE(TestSupport::readFile(table.iniPath()), ini);
    }

    void successOrCancelShowsNothing_data()
    {
        QTest::addColumn<QString>("answer");
        // An empty answer stands for a dialog closed without a choice.
        QTest::newRow("cancelled") << QString();
        QTest::newRow("regular file") << "good.json";
        QTest::newRow("link to a regular file") << "link.json";
    }

    void successOrCancelShowsNothing()
    {
        QFETCH(QString, answer);
        const QString file = fixture.writeOldFile(QStringLiteral("good.json"));
        QVERIFY(QFile::link(file, fixture.inside(QStringLiteral("link.json"))));
        // The empty answer is passed on as it is. Run through inside(), it would become a path in
        // the fixture folder and no longer mean a cancelled dialog.
        const QString path = answer.isEmpty() ? QString() : fixture.inside(answer);
        FileDialog::setNextFileName(path);
        TestSupport::click(QStringLiteral("openButton"));
        // The queued answer must have been used up, which shows that Open really asked for a file;
        // otherwise the cancelled row could pass without any dialog.
        QVERIFY(!FileDialog::hasPendingAnswers());
        // The path as the dialog gave it, a link included.
        QCOMPARE(fixture.dialog->currentFilePath(), path);
        expectNoWarning();
    }
};

KESTREL_TEST_MAIN(OpenFaultsTest)
#include "tst_openfaults.moc"
