#include "../robustness/FileFaultFixture.h"
#include "TestMain.h"
#include "WindowFixture.h"

using namespace FileFaults;
using TestSupport::readFile;
using WindowFixture::window;

namespace {

const QString modbusKey = QStringLiteral("SettingInfo.installation.modbusAddress");
const QString offer = QStringLiteral("Save the document elsewhere?");
// A file name no dialog may take: still queued after the Save, it shows that no dialog was asked for.
const QString untouchedAnswer = QStringLiteral("/nonexistent/never-asked.json");
// Every user may write here, the unprivileged one included.
const QFile::Permissions everyoneWrites = writableFolder | readOnlyFolder | QFile::WriteGroup | QFile::WriteOther;

enum class Answer { YesToWritableFolder, YesThenCancel, No };

QString pathLabel()
{
    return TestSupport::widget<QLabel>(QStringLiteral("pathLabel"))->text();
}

} // namespace

Q_DECLARE_METATYPE(Answer)

// A file opened from a folder the user cannot write: Save there fails, and the warning offers another place.
class SaveElsewhereTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> scratch;
    QString lockedFolder;
    QString openFolder;
    const QByteArray oldContent = TestSupport::defaultDocument(QStringLiteral("R410")).toJson();

    // Save clicked as a user who may not write the opened file's folder.
    void saveAsUser()
    {
        QFile::setPermissions(lockedFolder, readOnlyFolder);
        {
            WithoutPrivileges user;
            TestSupport::click(QStringLiteral("saveButton"));
        }
        QFile::setPermissions(lockedFolder, writableFolder | readOnlyFolder);
    }

private slots:
    void init()
    {
        WindowFixture::init();
        scratch = std::make_unique<QTemporaryDir>();
        QFile::setPermissions(scratch->path(), writableFolder | readOnlyFolder);
        lockedFolder = scratch->path() + QStringLiteral("/site");
        openFolder = scratch->path() + QStringLiteral("/open");
        QVERIFY(QDir().mkpath(lockedFolder));
        QVERIFY(QDir().mkpath(openFolder));
        QFile::setPermissions(openFolder, everyoneWrites);
    }

    void cleanup()
    {
        FileDialog::clearAnswers();
        scratch.reset();
    }

    void failedSaveOffersAnotherPlace_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("yes, then a writable folder") << Answer::YesToWritableFolder;
        QTest::newRow("yes, then the dialog cancelled") << Answer::YesThenCancel;
        QTest::newRow("no") << Answer::No;
    }

    void failedSaveOffersAnotherPlace()
    {
        QFETCH(Answer, answer);
        const QString opened = lockedFolder + QStringLiteral("/site.json");
        const QString target = openFolder + QStringLiteral("/site.json");
        TestSupport::writeFile(opened, oldContent);
        QVERIFY(TestSupport::openFile(opened));
        completeAllSteps();
        TestSupport::setValue(modbusKey, 7);
        const WindowState before = windowState();

        MessageBox::setNextAnswer(answer == Answer::No ? QMessageBox::No : QMessageBox::Yes);
        if (answer == Answer::YesToWritableFolder)
            FileDialog::setNextFileName(target);
        else if (answer == Answer::YesThenCancel)
            FileDialog::setNextFileName(QString());
        else
            FileDialog::setNextFileName(untouchedAnswer);
        saveAsUser();

        // One box: the failure, its reason, and the offer.
        expectOneWarning(opened, reasonText(EACCES));
        QVERIFY(MessageBox::shownTexts().first().contains(offer));
        QCOMPARE(readFile(opened), oldContent);
        QCOMPARE(entries(lockedFolder), QStringList{QStringLiteral("site.json")});
        QVERIFY(!MessageBox::hasPendingAnswers());
        QCOMPARE(FileDialog::hasPendingAnswers(), answer == Answer::No);
        FileDialog::clearAnswers();
        if (answer != Answer::YesToWritableFolder) {
            compareState(windowState(), before);
            QVERIFY(entries(openFolder).isEmpty());
            return;
        }

        // The file saved elsewhere is the current one: Save writes it without asking again.
        QCOMPARE(window()->currentFilePath(), target);
        QCOMPARE(pathLabel(), target);
        QCOMPARE(QJsonDocument::fromJson(readFile(target)), window()->jsonDocument());
        MessageBox::clearShownTexts();
        TestSupport::setValue(modbusKey, 9);
        FileDialog::setNextFileName(untouchedAnswer);
        saveAsUser();
        expectNoWarning();
        QVERIFY(FileDialog::hasPendingAnswers());
        QCOMPARE(QJsonDocument::fromJson(readFile(target)), window()->jsonDocument());
        QCOMPARE(readFile(opened), oldContent);
    }

    // A document whose opened content was no JSON object is refused as before: nothing to save elsewhere.
    void refusedSaveOffersNothing()
    {
        const QString opened = openFolder + QStringLiteral("/list.json");
        const QByteArray listContent = "[1, 2, 3]";
        TestSupport::writeFile(opened, listContent);
        QVERIFY(TestSupport::openFile(opened));
        completeAllSteps();
        const WindowState before = windowState();
        MessageBox::setNextAnswer(QMessageBox::Yes);
        FileDialog::setNextFileName(untouchedAnswer);

        TestSupport::click(QStringLiteral("saveButton"));

        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY(!MessageBox::shownTexts().first().contains(offer));
        QVERIFY(FileDialog::hasPendingAnswers());
        compareState(windowState(), before);
        QCOMPARE(readFile(opened), listContent);
    }
};

KESTREL_TEST_MAIN(SaveElsewhereTest)
#include "tst_saveelsewhere.moc"
