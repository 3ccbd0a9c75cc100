/*
 * Opens damaged, mistyped and oversized JSON documents in the main dialog and checks what the
 * dialog keeps in memory and writes on Save. The rows hold either hand-written bytes or the
 * default document rewritten by transformed(). The test writes a row's bytes to a temporary file,
 * opens it, walks the pages twice, and compares the leaves with a snapshot taken right after
 * opening. The snapshot has to come before the first page is shown, and Save comes last because it
 * may rewrite the file.
 */
#include "pagekit/FileDialog.h"
#include "app/MainDialog.h"
#include "pagekit/MessageBox.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "model/Util.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

QJsonDocument defaultDocument()
{
    return TestSupport::defaultDocument(QStringLiteral("R32"));
}

using LeafChange = std::function<QJsonValue(const QJsonValue&)>;

// Applies a change to every value below the top level, objects included where the change says so.
QJsonValue transform(const QJsonValue& value, const LeafChange& change)
{
    // Only objects are descended into. An array goes to the change as a single value, so texts and
    // numbers inside arrays stay as they are unless the change replaces the whole array.
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = transform(it.value(), change);
        // The change sees an object after its members were rewritten, and the root passes through
        // here too. A change meant for leaves must therefore hand objects back untouched.
        return change(object);
    }
    return change(value);
}

// Should a change turn the root into something other than an object, toObject() yields an empty
// object and the unmodified default document is used instead. A row would then quietly test
// ordinary content.
QByteArray transformed(const LeafChange& change)
{
    const QJsonObject root = transform(defaultDocument().object(), change).toObject();
    return QJsonDocument(root.isEmpty() ? defaultDocument().object() : root).toJson();
}

// Every leaf with its key path, for comparing documents before and after the pages saw them.
void collectLeaves(const QJsonValue& value, const QString& path, QMap<QString, QJsonValue>& leaves)
{
    // Builds dotted paths on the way down: {"a":{"b":1}} gives the single entry "a.b" with value
    // 1. An empty object adds no entry, and an array is stored whole under its own path.
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            collectLeaves(it.value(), path.isEmpty() ? it.key() : path + '.' + it.key(), leaves);
        return;
    }
    leaves.insert(path, value);
}

QMap<QString, QJsonValue> leaves(const QJsonDocument& document)
{
    QMap<QString, QJsonValue> result;
    // For a document whose top level is an array or that failed to parse, object() is empty, so
    // the map is empty as well.
    collectLeaves(document.object(), QString(), result);
    return result;
}

// Shows every page and section in turn, as a user looking around does.
void visitEveryPage()
{
    TestSupport::showStep(1);
    TestSupport::showStep(2);
    for (int tab = 0; tab < 4; ++tab)
        TestSupport::showSettingTab(tab);
    for (const char* section : {"InstallationSystemSetting", "InstallationCool", "InstallationHeat",
                                "InstallationaAuto", "InstallationDWH"}) {
        // The list is fetched again for each section name and is a snapshot, so widgets created
        // while a section expands do not disturb the loop. Matching by class name avoids including
        // the section headers.
        for (QWidget* widget : g_mainDialog->findChildren<QWidget*>()) {
            if (widget->inherits(section) && widget->findChild<QWidget*>(QStringLiteral("hideButton")))
                TestSupport::expandSection(widget);
        }
    }
    // Goes back to two tabs after the sections were expanded, so they are also shown in that state
    // before step 4.
    TestSupport::showSettingTab(0);
    TestSupport::showSettingTab(3);
    TestSupport::showStep(4);
}

} // namespace

class HostileFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void init()
    {
        TestSupport::resetSeams();
    }

    // The isObject column tells whether the top level parses as a JSON object. It decides whether
    // survives() expects Save to write the file or to refuse with one message.
    void survives_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("isObject");
        QTest::newRow("not JSON") << QByteArray("{\"product\": \"awhp\", ") << false;
        // The length is given because the first byte is zero; without it the array would end there
        // and be empty.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe{[\x01", 6) << false;
        QTest::newRow("top-level array") << QByteArray("[{\"product\":\"awhp\"}]") << false;
        QTest::newRow("top-level text") << QByteArray("\"awhp\"") << false;
        QTest::newRow("empty object") << QByteArray("{}") << true;
        QTest::newRow("only a product") << QByteArray(R"({"product":"pelvaro"})") << true;
        QTest::newRow("texts become numbers") << transformed([](const QJsonValue& v) {
            return v.isString() ? QJsonValue(12345) : v;
        }) << true;
        QTest::newRow("numbers become texts") << transformed([](const QJsonValue& v) {
            return v.isDouble() ? QJsonValue(QStringLiteral("x")) : v;
        }) << true;
        // The isObject() guard keeps the enclosing objects. Without it the root itself would be
        // replaced by {"a":1} and the nested keys would be lost.
        QTest::newRow("leaves become objects") << transformed([](const QJsonValue& v) {
            return v.isObject() ? v : QJsonValue(QJsonObject{{"a", 1}});
        }) << true;
        // Without the guard the root would become an array, and transformed() would fall back to
        // the default document.
        QTest::newRow("leaves become arrays") << transformed([](const QJsonValue& v) {
            return v.isObject() ? v : QJsonValue(QJsonArray{1, "SET"});
        }) << true;
        QTest::newRow("leaves become null") << transformed([](const QJsonValue& v) {
            return v.isObject() ? v : QJsonValue(QJsonValue::Null);
        }) << true;
        // 2147483647 is the largest signed 32-bit integer, so adding one to it in an int
        // overflows.
        QTest::newRow("huge numbers") << transformed([](const QJsonValue& v) {
            return v.isDouble() ? QJsonValue(2147483647) : v;
        }) << true;
        // A finite double that JSON can hold but that lies far below the range of any integer
        // type.
        QTest::newRow("negative huge numbers") << transformed([](const QJsonValue& v) {
            return v.isDouble() ? QJsonValue(-1e300) : v;
        }) << true;
        QTest::newRow("long texts") << transformed([](const QJsonValue& v) {
            return v.isString() ? QJsonValue(QString(5000, QLatin1Char('W'))) : v;
        }) << true;
        QTest::newRow("lower-case words") << transformed([](const QJsonValue& v) {
            return v.isString() ? QJsonValue(v.toString().toLower()) : v;
        }) << true;
        QJsonObject large = defaultDocument().object();
        // Adds 8388608 characters under an extra key. The document is still a valid object, so it
        // is expected to open and save like the others.
        large.insert(QStringLiteral("padding"), QString(8 * 1024 * 1024, QLatin1Char('p')));
        QTest::newRow("very large file") << QJsonDocument(large).toJson() << true;
    }

    void survives()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, isObject);
        auto dialog = TestSupport::showMainDialog();
        const QString path = TestSupport::writeTemporaryFile(content);
        QVERIFY(TestSupport::openFile(path));
        const QJsonDocument opened = dialog->jsonDocument();
        visitEveryPage();
        dialog->setTempConversion(QStringLiteral("FAHRENHEIT"));
        visitEveryPage();

        // Pages may normalise what they show, but never store a value made up from an empty box.
        const QMap<QString, QJsonValue> before = leaves(opened);
        const QMap<QString, QJsonValue> after = leaves(dialog->jsonDocument());
        // Walks the leaves present afterwards, so a leaf that disappeared is not reported. A path
        // missing from the earlier map compares as null, and an empty text passes if it was
        // already there when the file was opened.
        for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
            if (before.value(it.key()) == it.value())
                continue;
            const QJsonValue v = it.value();
            QVERIFY2(v != QJsonValue(QString()) && v != QJsonValue(QStringLiteral("STEP-1")),
                     qPrintable(it.key() + QStringLiteral(" became a made-up value")));
        }

        dialog->step1Done = dialog->step2Done = dialog->step3Done = true;
        TestSupport::click(QStringLiteral("saveButton"));
        // Saving a document that did not come from an object is refused, and said so.
        QCOMPARE(MessageBox::shownTexts().size(), isObject ? 0 : 1);
        // Reads the file back from disk. A refused save must leave it byte for byte as written,
        // while an accepted one only has to parse as an object, since pages may have normalised
        // values.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (!isObject)
            QCOMPARE(file.readAll(), content);
        else
            QVERIFY(QJsonDocument::fromJson(file.readAll()).isObject());
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in a source file
// instead of a header.
KESTREL_TEST_MAIN(HostileFilesTest)
#include "tst_hostilefiles.moc"
