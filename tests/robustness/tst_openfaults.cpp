#include "FileFaultFixture.h"
#include "TestMain.h"

#include <QElapsedTimer>

using namespace FileFaults;

namespace {

enum class Target { Missing, DanglingLink, Unreadable, Pipe, LinkToPipe, Folder, LinkToFolder };

} // namespace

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
            QVERIFY(QFile::link(pointee, target));
            break;
        case Target::Unreadable:
            TestSupport::writeFile(target, fixture.oldContent);
            QFile::setPermissions(target, QFile::WriteOwner);
            break;
        case Target::Pipe:
            makePipe(target);
            break;
        case Target::LinkToPipe:
            makePipe(pointee);
            QVERIFY(QFile::link(pointee, target));
            break;
        case Target::Folder:
            QVERIFY(QDir().mkdir(target));
            break;
        case Target::LinkToFolder:
            QVERIFY(QDir().mkdir(pointee));
            QVERIFY(QFile::link(pointee, target));
            break;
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

    void failedOpenChangesNothing_data()
    {
        QTest::addColumn<Target>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file") << Target::Missing << noSuchFile;
        QTest::newRow("dangling link") << Target::DanglingLink << noSuchFile;
        QTest::newRow("unreadable file") << Target::Unreadable << reasonText(EACCES);
        QTest::newRow("pipe") << Target::Pipe << notRegular;
        QTest::newRow("link to a pipe") << Target::LinkToPipe << notRegular;
        QTest::newRow("folder") << Target::Folder << notRegular;
        QTest::newRow("link to a folder") << Target::LinkToFolder << notRegular;
    }

    void failedOpenChangesNothing()
    {
        QFETCH(Target, kind);
        QFETCH(QString, reason);
        const QString target = fixture.inside(QStringLiteral("chosen.json"));
        prepare(kind, target, fixture.inside(QStringLiteral("pointee")));
        QVERIFY(TestSupport::openFile(fixture.writeOldFile(QStringLiteral("opened.json"))));
        const WindowState before = windowState();

        const bool pipe = kind == Target::Pipe || kind == Target::LinkToPipe;
        std::unique_ptr<PipeRescue> rescue(pipe ? new PipeRescue(target) : nullptr);
        QElapsedTimer timer;
        timer.start();
        FileDialog::setNextFileName(target);
        if (kind == Target::Unreadable) {
            WithoutPrivileges user;
            TestSupport::click(QStringLiteral("openButton"));
        } else {
            TestSupport::click(QStringLiteral("openButton"));
        }
        QVERIFY2(timer.elapsed() < promptMilliseconds, "Open waited for the file");
        rescue.reset();

        expectOneWarning(target, reason);
        compareState(windowState(), before);
    }

    void successOrCancelShowsNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("regular file") << "good.json";
        QTest::newRow("link to a regular file") << "link.json";
    }

    void successOrCancelShowsNothing()
    {
        QFETCH(QString, answer);
        const QString file = fixture.writeOldFile(QStringLiteral("good.json"));
        QVERIFY(QFile::link(file, fixture.inside(QStringLiteral("link.json"))));
        const QString path = answer.isEmpty() ? QString() : fixture.inside(answer);
        FileDialog::setNextFileName(path);
        TestSupport::click(QStringLiteral("openButton"));
        QVERIFY(!FileDialog::hasPendingAnswers());
        // The path as the dialog gave it, a link included.
        QCOMPARE(fixture.dialog->currentFilePath(), path);
        expectNoWarning();
    }
};

KESTREL_TEST_MAIN(OpenFaultsTest)
#include "tst_openfaults.moc"
