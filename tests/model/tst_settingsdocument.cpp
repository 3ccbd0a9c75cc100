/*
 * Checks how SettingsDocument loads, adopts, edits and saves a JSON settings file. Loading
 * replaces the content but leaves the path, the new-file mark and the temperature unit alone;
 * adopt() then takes these on, so the calls belong in that order. The tests compare a document
 * with a copy made before a failing call to show that nothing has changed. They also check that a
 * document loaded from content without a JSON object refuses to be saved until another load brings
 * one. The files lie in one temporary directory shared by all tests, so each test uses file names
 * of its own.
 */
#include "TestFiles.h"
#include "TestMain.h"
#include "model/SettingsDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// The leading ":/" is a path into Qt's resources, so this document is built into the program and
// needs no file on disk.
const QString r410Default = QStringLiteral(":/defaultsettings/QB7_AWHP_DATA_R410.json");
const QString unitKeyPath = QStringLiteral("SettingInfo.user.tempUnit.tempConversion");

// Everything a failed load or save must leave as it was.
void compareDocuments(const SettingsDocument& now, const SettingsDocument& before)
{
    // A mismatch returns from this helper only. The test is marked as failed, but the calling slot
    // goes on.
    QCOMPARE(now.document(), before.document());
    QCOMPARE(now.filePath(), before.filePath());
    QCOMPARE(now.isNewFile(), before.isNewFile());
    QCOMPARE(now.isUnsaveable(), before.isUnsaveable());
    QCOMPARE(now.tempConversion(), before.tempConversion());
}

} // namespace

class SettingsDocumentTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    QString path(const QString& name) const
    {
        return folder.path() + QLatin1Char('/') + name;
    }

    // A document taken on from the embedded default, as after a refrigerant choice.
    static SettingsDocument defaultDocument()
    {
        SettingsDocument document;
        // QVERIFY returns without a value and so cannot be used in a function that returns a
        // document. qFatal ends the run instead.
        if (!document.load(r410Default))
            qFatal("no embedded default document");
        // The second argument marks the document as a new file, which isNewFile() reports until a
        // save succeeds or a file is adopted with false.
        document.adopt(r410Default, true);
        return document;
    }

private slots:
    void startsEmptyAndNew()
    {
        const SettingsDocument document;
        QVERIFY(document.document().isNull());
        QVERIFY(document.filePath().isEmpty());
        QVERIFY(document.isNewFile());
        QVERIFY(!document.isUnsaveable());
        QVERIFY(document.tempConversion().isEmpty());
    }

    void savedFileReadsBackTheSame()
    {
        const QString source = path(QStringLiteral("indented.json"));
        // Indented, and with keys out of order, so that the expected bytes below show the saved
        // form: compact, with the keys sorted at each level, zeta after product and b after a.
        writeFile(source, "{\n  \"zeta\": {\"b\": 2, \"a\": 1},\n  \"product\": \"awhp\"\n}\n");
        SettingsDocument document;
        QVERIFY(document.load(source));
        document.adopt(source, false);
        const QString target = path(QStringLiteral("saved.json"));
        QString error;
        QVERIFY(document.save(target, &error));
        QVERIFY(error.isEmpty());
        QCOMPARE(readFile(target), QByteArray(R"({"product":"awhp","zeta":{"a":1,"b":2}})"));
        QCOMPARE(document.filePath(), target);

        SettingsDocument again;
        QVERIFY(again.load(target));
        QCOMPARE(again.document(), document.document());
        // Saving what was just read must give the same bytes again.
        QVERIFY(again.save(target));
        QCOMPARE(readFile(target), QByteArray(R"({"product":"awhp","zeta":{"a":1,"b":2}})"));
    }

    void loadTakesNoFileUntilAdopted()
    {
        SettingsDocument document = defaultDocument();
        const QString other = path(QStringLiteral("fahrenheit.json"));
        writeFile(other, R"({"SettingInfo":{"user":{"tempUnit":{"tempConversion":"FAHRENHEIT"}}}})");
        QVERIFY(document.load(other));
        QCOMPARE(document.filePath(), r410Default);
        QVERIFY(document.isNewFile());
        // The loaded file says FAHRENHEIT, but the unit still comes from the default document
        // until adopt() is called.
        QCOMPARE(document.tempConversion(), QStringLiteral("CENTIGRADE"));
        document.adopt(other, false);
        QCOMPARE(document.filePath(), other);
        QVERIFY(!document.isNewFile());
        QVERIFY(document.isFahrenheit());
    }

    void saveTakesThePathOnlyOnSuccess()
    {
        SettingsDocument document = defaultDocument();
        const QString blocked = path(QStringLiteral("blocked.json"));
        // A directory under the target name makes the write fail for every user, even for root,
        // whom file permissions would not stop.
        QVERIFY(QDir().mkdir(blocked));
        const SettingsDocument before = document;
        QString error;
        QVERIFY(!document.save(blocked, &error));
        QVERIFY(!error.isEmpty());
        compareDocuments(document, before);

        const QString target = path(QStringLiteral("new.json"));
        QVERIFY(document.save(target));
        QCOMPARE(document.filePath(), target);
        QVERIFY(!document.isNewFile());
    }

    void failedLoadChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "missing.json";
        QTest::newRow("folder") << "folder.json";
        QTest::newRow("pipe") << "pipe.json";
        QTest::newRow("empty path") << "";
    }

    void failedLoadChangesNothing()
    {
        QFETCH(QString, name);
        QDir().mkdir(path(QStringLiteral("folder.json")));
        // Opening a pipe for reading waits for a writer, and none ever comes, so load() has to
        // refuse it rather than hang. The directory and the pipe remain from the first row; making
        // them again fails, which is why the results are ignored.
        mkfifo(QFile::encodeName(path(QStringLiteral("pipe.json"))).constData(), 0644);
        SettingsDocument document = defaultDocument();
        const SettingsDocument before = document;
        QString error;
        // path() with an empty name would give the temporary directory itself, so the empty path
        // is passed on its own.
        QVERIFY(!document.load(name.isEmpty() ? QString() : path(name), &error));
        QVERIFY(!error.isEmpty());
        compareDocuments(document, before);
    }

    // Saving a document read from a file that held no object would overwrite that file with next to nothing.
    void contentWithoutObjectIsNeverSaved_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("{\"product\": ");
        QTest::newRow("array") << QByteArray("[1,2]");
        QTest::newRow("empty file") << QByteArray();
    }

    void contentWithoutObjectIsNeverSaved()
    {
        QFETCH(QByteArray, content);
        const QString broken = path(QStringLiteral("broken.json"));
        writeFile(broken, content);
        SettingsDocument document;
        // Loading succeeds even though the content is no object; the document is just marked as
        // unsaveable.
        QVERIFY(document.load(broken));
        document.adopt(broken, false);
        QVERIFY(document.isUnsaveable());
        // Putting a proper object into the document does not lift the mark, because it belongs to
        // the file that was read. The save below must fail and leave the bytes of that file alone.
        document.setDocument(QJsonDocument(QJsonObject{{QStringLiteral("product"), QStringLiteral("awhp")}}));
        QString error;
        QVERIFY(!document.save(broken, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(readFile(broken), content);

        // Loading content that does hold an object lifts the mark, even without adopt(), and the
        // same path may then be overwritten.
        QVERIFY(document.load(r410Default));
        QVERIFY(!document.isUnsaveable());
        QVERIFY(document.save(broken));
    }

    void valuesGoOnlyIntoADocument()
    {
        SettingsDocument document;
        // A document that was never loaded has nothing to put the value into, so the call is
        // ignored. Writing it would create a document holding a single member.
        document.setValue(unitKeyPath, QStringLiteral("FAHRENHEIT"));
        QVERIFY(document.document().isEmpty());

        document = defaultDocument();
        document.setValue(unitKeyPath, QStringLiteral("FAHRENHEIT"));
        QCOMPARE(document.value(unitKeyPath).toString(), QStringLiteral("FAHRENHEIT"));
        // The unit shown follows the User tab, not the document.
        QVERIFY(!document.isFahrenheit());
    }
};

KESTREL_TEST_GUILESS_MAIN(SettingsDocumentTest)
#include "tst_settingsdocument.moc"
