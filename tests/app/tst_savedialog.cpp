/*
 * Saves through the real file dialog and checks which file ends up on disk. The helper queues a
 * timer before the Save button is clicked, because the click does not come back until the dialog
 * closes; the timer fires in the dialog's own event loop and does the typing. Once the click
 * returns, the path and the folder can be compared.
 */
#include "pagekit/FileDialog.h"
#include "app/MainDialog.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const int dialogPollMilliseconds = 20;

// Waits for the real save dialog to open, then browses to the folder, types the name and presses Enter,
// as a user would. Gives up with a reject when the dialog has no name field.
void answerSaveDialogWhenShown(const QString& folder, const QString& typedName)
{
    QTimer::singleShot(dialogPollMilliseconds, [folder, typedName] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Not open yet: queue another look with the same arguments and leave this one.
        if (!dialog) {
            answerSaveDialogWhenShown(folder, typedName);
            return;
        }
        dialog->setDirectory(folder);
        auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nameField) {
            dialog->reject();
            return;
        }
        // Without this the typed letters would be added to any name the dialog already suggests.
        nameField->clear();
        QTest::keyClicks(nameField, typedName);
        QTest::keyClick(nameField, Qt::Key_Return);
    });
}

} // namespace

class SaveDialogTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainDialog> dialog;

private slots:
    void init()
    {
        TestSupport::resetSeams();
        dialog = TestSupport::showMainDialog();
        TestSupport::startWithDefault(QStringLiteral("R410"));
        // Marks all three steps as done, so that Save meets a completed setup.
        dialog->step1Done = dialog->step2Done = dialog->step3Done = true;
    }

    void cleanup()
    {
        dialog.reset();
    }

    void savedFileIsListedByOpen_data()
    {
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("savedName");
        QTest::newRow("bare name") << "site1" << "site1.json";
        QTest::newRow("name with the suffix") << "site1.json" << "site1.json";
    }

    void savedFileIsListedByOpen()
    {
        QFETCH(QString, typedName);
        QFETCH(QString, savedName);
        QTemporaryDir folder;
        answerSaveDialogWhenShown(folder.path(), typedName);
        TestSupport::click(QStringLiteral("saveButton"));
        QCOMPARE(dialog->currentFilePath(), QDir(folder.path()).filePath(savedName));
        // The Open dialog lists what its filter matches.
        QCOMPARE(QDir(folder.path()).entryList(QStringList{QStringLiteral("*.json")}, QDir::Files),
                 QStringList{savedName});
        // Listed again without the filter: for a typed site1 there must be no second file called
        // plain site1 beside site1.json, which the filtered list would miss.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{savedName});
    }
};

KESTREL_TEST_MAIN(SaveDialogTest)
#include "tst_savedialog.moc"
