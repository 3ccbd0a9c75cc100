/*
 * Makes Save fail in different ways and checks that the user's file, the folder and the window
 * state survive, that one warning gives the reason, and that a later Save succeeds. prepare() sets
 * up what stands at the target, and saveUnder() keeps the fault active only around the click, so
 * the retry runs without it. Two further tests cover documents that are refused for not being JSON
 * objects, and saves that succeed or are cancelled. The message list carries over between the
 * saves in a test, so its count matters unless it is cleared.
 */
#include "FileFaultFixture.h"
#include "TestMain.h"

#include <QFileInfo>

using namespace FileFaults;
using TestSupport::readFile;

namespace {

// SyncFails and CloseFails: the system takes every write, then reports the error only when the file is
// synced or closed, as network shares and quotas do.
enum class Fault { FullDisk, ReadOnlyFolder, SyncFails, CloseFails, FolderTarget, PipeTarget, LinkToFolderTarget };

} // namespace

// Needed at global scope so that Fault can be a test data column.
Q_DECLARE_METATYPE(Fault)

class SaveFaultsTest : public QObject
{
    Q_OBJECT

    Fixture fixture;

    // Prepares what stands at the target before the Save.
    void prepare(Fault fault, const QString& target)
    {
        // The first four faults come from the system during the save, so the target is an ordinary
        // file with known content that must survive. For the others the target itself is the
        // obstacle.
        switch (fault) {
        case Fault::FullDisk:
        case Fault::ReadOnlyFolder:
        case Fault::SyncFails:
        case Fault::CloseFails:
            TestSupport::writeFile(target, fixture.oldContent);
            break;
        case Fault::FolderTarget:
            QVERIFY(QDir().mkdir(target));
            break;
        case Fault::PipeTarget:
            makePipe(target);
            break;
        case Fault::LinkToFolderTarget:
            // The real folder is made at an outside path, and only the link to it stands at the
            // target.
            QVERIFY(QDir().mkdir(fixture.outside(QStringLiteral("elsewhere"))));
            QVERIFY(QFile::link(fixture.outside(QStringLiteral("elsewhere")), target));
            break;
        }
    }

    void saveUnder(Fault fault)
    {
        if (fault == Fault::FullDisk) {
            FullDisk full;
            TestSupport::click(QStringLiteral("saveButton"));
        } else if (fault == Fault::ReadOnlyFolder) {
            // The order matters: the folder is locked first, the click runs without privileges,
            // and the inner block ends that state before the permissions are restored. Root could
            // write to the folder despite its permissions, so the click would not fail with
            // privileges kept.
            QFile::setPermissions(fixture.folder, readOnlyFolder);
            {
                WithoutPrivileges user;
                TestSupport::click(QStringLiteral("saveButton"));
            }
            // The folder must be writable again, because the retry in failedSaveChangesNothing()
            // creates a file in it.
            QFile::setPermissions(fixture.folder, writableFolder | readOnlyFolder);
        } else if (fault == Fault::SyncFails || fault == Fault::CloseFails) {
            expectFaultLibrary();
            // The fault is tied to the fixture folder by its path with links resolved. The two
            // cases differ only in which variable is set, hence the shared branch.
            const PreloadedFault late(fault == Fault::SyncFails ? FileFaultVariables::syncFailsIn
                                                                : FileFaultVariables::closeFailsIn,
                                      QFileInfo(fixture.folder).canonicalFilePath());
            TestSupport::click(QStringLiteral("saveButton"));
        } else {
            TestSupport::click(QStringLiteral("saveButton"));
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

    // With overwritesOpenedFile the document comes from the target and Save writes back without
    // asking; otherwise it is a new document and Save asks for a name. The folder and pipe rows
    // exist only as new documents, since such a target cannot be opened first.
    void failedSaveChangesNothing_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("overwritesOpenedFile");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("advice");
        // The full disk rows expect the system text for EFBIG, while the failing close below
        // expects ENOSPC. Both lead to the advice to free some space, so the advice does not
        // depend on a single error code.
        QTest::newRow("full disk, opened file") << Fault::FullDisk << true << reasonText(EFBIG) << freeSomeSpace;
        QTest::newRow("full disk, new document") << Fault::FullDisk << false << reasonText(EFBIG) << freeSomeSpace;
        QTest::newRow("read-only folder, opened file")
            << Fault::ReadOnlyFolder << true << reasonText(EACCES) << chooseAnotherFolder;
        QTest::newRow("read-only folder, new document")
            << Fault::ReadOnlyFolder << false << reasonText(EACCES) << chooseAnotherFolder;
        QTest::newRow("sync fails, opened file") << Fault::SyncFails << true << reasonText(EIO) << chooseAnotherFolder;
        QTest::newRow("sync fails, new document") << Fault::SyncFails << false << reasonText(EIO) << chooseAnotherFolder;
        QTest::newRow("close fails, opened file") << Fault::CloseFails << true << reasonText(ENOSPC) << freeSomeSpace;
        QTest::newRow("close fails, new document") << Fault::CloseFails << false << reasonText(ENOSPC) << freeSomeSpace;
        QTest::newRow("folder as target") << Fault::FolderTarget << false << notRegular << chooseAnotherName;
        QTest::newRow("pipe as target") << Fault::PipeTarget << false << notRegular << chooseAnotherName;
        QTest::newRow("link to a folder as target") << Fault::LinkToFolderTarget << false << notRegular << chooseAnotherName;
    }

    void failedSaveChangesNothing()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, overwritesOpenedFile);
        QFETCH(QString, reason);
        QFETCH(QString, advice);
        const QString target = fixture.inside(QStringLiteral("site.json"));
        prepare(fault, target);
        if (overwritesOpenedFile)
            QVERIFY(TestSupport::openFile(target));
        else
            TestSupport::startWithDefault(QStringLiteral("R410"));
        completeAllSteps();
        // Edits the document after the steps are completed, so there is unsaved work that the
        // failed save must not lose.
        TestSupport::setValue(QStringLiteral("SettingInfo.installation.modbusAddress"), 7);
        // Both snapshots follow the last edit and come before the click, so a difference found
        // later stems from the save.
        const WindowState before = windowState();
        const QStringList entriesBefore = entries(fixture.folder);

        // An answer is queued only where Save is expected to ask. Queued for an opened file, it
        // would stay unused and fail the pending check below.
        if (!overwritesOpenedFile)
            FileDialog::setNextFileName(target);
        saveUnder(fault);

        QVERIFY(!FileDialog::hasPendingAnswers());
        expectOneWarning(target, reason, advice);
        // The unsaved edit and the current file must be as they were, as if Save had not been
        // clicked.
        compareState(windowState(), before);
        // No temporary file stays behind.
        QCOMPARE(entries(fixture.folder), entriesBefore);
        // QFileInfo follows links, so for the link to a folder the checks below describe the
        // folder it leads to.
        const QFileInfo left(target);
        if (fault != Fault::FolderTarget && fault != Fault::PipeTarget && fault != Fault::LinkToFolderTarget)
            QCOMPARE(readFile(target), fixture.oldContent);
        else
            QVERIFY(left.exists() && !left.isFile());

        // Once the fault is gone, Save works again, asking for a name where it asked before.
        const QString retry = overwritesOpenedFile ? target : fixture.inside(QStringLiteral("retry.json"));
        if (!overwritesOpenedFile)
            FileDialog::setNextFileName(retry);
        TestSupport::click(QStringLiteral("saveButton"));
        QVERIFY(!FileDialog::hasPendingAnswers());
        // The warning from the failed attempt is still in the list, so a count of 1 means that the
        // retry added none.
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QCOMPARE(QJsonDocument::fromJson(readFile(retry)), fixture.dialog->jsonDocument());
    }

    // A document that did not come from a JSON object never replaces the user's file; the warning says
    // why and how to save again.
    void refusedSaveSaysWhy_data()
    {
        // Chooses the way out after the refusal: starting again with New, or opening a good file.
        QTest::addColumn<bool>("throughNew");
        QTest::newRow("New and a refrigerant") << true;
        QTest::newRow("a good file opened") << false;
    }

    void refusedSaveSaysWhy()
    {
        QFETCH(bool, throughNew);
        const QByteArray broken("[\"not an object\"]");
        const QString path = fixture.inside(QStringLiteral("broken.json"));
        // Valid JSON with an array at the top level: it opens, but Save must refuse it.
        TestSupport::writeFile(path, broken);
        QVERIFY(TestSupport::openFile(path));
        completeAllSteps();
        TestSupport::setValue(QStringLiteral("SettingInfo.svc.svcContact.company"), QStringLiteral("x"));
        const WindowState before = windowState();
        TestSupport::click(QStringLiteral("saveButton"));

        expectOneWarning(path, QStringLiteral("not a JSON object"));
        // value(0) gives an empty text when no message was shown, so the checks below fail without
        // reading past the end of the list.
        const QString text = MessageBox::shownTexts().value(0);
        QVERIFY(text.contains(QStringLiteral("New")));
        QVERIFY(text.contains(QStringLiteral("open a file")));
        QCOMPARE(readFile(path), broken);
        compareState(windowState(), before);

        // Cleared so that the check after the second save sees only messages from that save.
        MessageBox::clearShownTexts();
        QString saved = fixture.inside(QStringLiteral("saved.json"));
        if (throughNew) {
            TestSupport::startWithDefault(QStringLiteral("R32"));
            FileDialog::setNextFileName(saved);
        } else {
            // The path changes to the file just opened, because Save writes back there and no
            // answer is queued for a dialog.
            saved = fixture.writeOldFile(QStringLiteral("good.json"));
            QVERIFY(TestSupport::openFile(saved));
        }
        completeAllSteps();
        TestSupport::click(QStringLiteral("saveButton"));
        expectNoWarning();
        QCOMPARE(QJsonDocument::fromJson(readFile(saved)), fixture.dialog->jsonDocument());
    }

    // No row combines opened with cancelled, since saving an opened file shows no dialog that
    // could be cancelled.
    void successOrCancelShowsNothing_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("cancelled") << false << true;
        QTest::newRow("new document") << false << false;
        QTest::newRow("opened file") << true << false;
    }

    void successOrCancelShowsNothing()
    {
        QFETCH(bool, opened);
        QFETCH(bool, cancelled);
        const QString file = fixture.writeOldFile(QStringLiteral("good.json"));
        if (opened)
            QVERIFY(TestSupport::openFile(file));
        else
            TestSupport::startWithDefault(QStringLiteral("R32"));
        completeAllSteps();
        // Remembered before the click, because a cancelled save must leave the current path as it
        // was.
        const QString fileBefore = fixture.dialog->currentFilePath();
        if (!opened)
            FileDialog::setNextFileName(cancelled ? QString() : file);
        TestSupport::click(QStringLiteral("saveButton"));
        QVERIFY(!FileDialog::hasPendingAnswers());
        QCOMPARE(fixture.dialog->currentFilePath(), cancelled ? fileBefore : file);
        // One comparison covers both outcomes: after a cancel the file must still hold the old
        // content, and after a save it must differ from it. The old content must therefore never
        // equal what a successful save writes.
        QCOMPARE(readFile(file) == fixture.oldContent, cancelled);
        expectNoWarning();
    }
};

KESTREL_TEST_MAIN(SaveFaultsTest)
#include "tst_savefaults.moc"
