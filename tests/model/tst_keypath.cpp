/*
 * Reads and writes members of a JSON document by a dotted key path and checks what Util::jsonValue
 * and Util::modifyJsonValue make of it. Each data row carries a document text, a path and the
 * outcome; the test slot parses the text, makes one call and compares. The write rows also fix
 * what happens when a path cannot be followed to its end, where the value may land higher up,
 * remove a member or change nothing. A last test edits a copy and checks that the document it was
 * copied from keeps its value.
 */
#include "TestMain.h"
#include "model/Util.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {

QJsonDocument parse(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json));
}

// The adjacent literals join into one document. It holds a text, nested objects and an array whose
// first element is an object, so a path can run into each of these.
const char* const sample =
    R"({"product":"awhp","IduFuncList":{"isR32":"SET"},)"
    R"("SettingInfo":{"installation":{"modbusAddress":1,"other":2},"user":{"themeSet":"white","x":1}},)"
    R"("list":[{"a":1},2]})";

} // namespace

class KeyPathTest : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("keyPath");
        QTest::addColumn<QJsonValue>("expected");
        QTest::newRow("top-level text") << sample << "product" << QJsonValue("awhp");
        QTest::newRow("nested number") << sample << "SettingInfo.installation.modbusAddress" << QJsonValue(1);
        // A default QJsonValue is null, not undefined, so the rows ending in QJsonValue() demand
        // null. Here the member is isR32, and isr32 must not match it.
        QTest::newRow("exact case only") << sample << "IduFuncList.isr32" << QJsonValue();
        QTest::newRow("missing last member") << sample << "SettingInfo.installation.none" << QJsonValue();
        QTest::newRow("through a text") << sample << "product.more" << QJsonValue();
        // The first element of list does have a member a, but a path without an index does not
        // look into array elements.
        QTest::newRow("through an array") << sample << "list.a" << QJsonValue();
        QTest::newRow("empty document") << "" << "product" << QJsonValue();
        QTest::newRow("array document") << "[1,2]" << "product" << QJsonValue();
    }

    void reads()
    {
        QFETCH(QString, document);
        QFETCH(QString, keyPath);
        QFETCH(QJsonValue, expected);
        const QJsonValue value = Util::jsonValue(QJsonDocument::fromJson(document.toUtf8()), keyPath);
        QCOMPARE(value, expected);
        // Missing members read as empty text and 0, never as undefined.
        QVERIFY(!value.isUndefined());
    }

    void writes_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("keyPath");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("changes one member only")
            << R"({"a":{"b":{"c":1,"d":2},"e":3},"f":4})" << "a.b.c" << QJsonValue(5)
            << R"({"a":{"b":{"c":5,"d":2},"e":3},"f":4})";
        QTest::newRow("adds a missing last member")
            << R"({"a":{"b":1}})" << "a.c" << QJsonValue("SET") << R"({"a":{"b":1,"c":"SET"}})";
        // The walk stops at installation, which is absent, and stores 5 under that name. No object
        // is built for modbusAddress.
        QTest::newRow("missing member on the way takes the value")
            << R"({"SettingInfo":{"user":{}}})" << "SettingInfo.installation.modbusAddress" << QJsonValue(5)
            << R"({"SettingInfo":{"installation":5,"user":{}}})";
        QTest::newRow("empty document gets one member")
            << "" << "SettingInfo.installation.modbusAddress" << QJsonValue(5) << R"({"SettingInfo":5})";
        QTest::newRow("text on the way is replaced")
            << R"({"product":"awhp","x":1})" << "product.more" << QJsonValue(7) << R"({"product":7,"x":1})";
        QTest::newRow("null removes the member")
            << R"({"SettingInfo":{"user":{"themeSet":"white","x":1}}})" << "SettingInfo.user.themeSet" << QJsonValue()
            << R"({"SettingInfo":{"user":{"x":1}}})";
        // A null value removes, and the walk ends at the text in product, so product itself goes
        // and x stays.
        QTest::newRow("null through a text removes it")
            << R"({"product":"awhp","x":1})" << "product.more" << QJsonValue() << R"({"x":1})";
        QTest::newRow("null for a missing member changes nothing")
            << R"({"a":{"b":1}})" << "a.c" << QJsonValue() << R"({"a":{"b":1}})";
        QTest::newRow("array element by index")
            << R"({"list":[{"a":1},2]})" << "list[0].a" << QJsonValue(9) << R"({"list":[{"a":9},2]})";
        // The array has one element, so index 3 lies outside it. The array is neither extended nor
        // padded with nulls.
        QTest::newRow("index outside the array writes nothing")
            << R"({"list":[{"a":1}]})" << "list[3].a" << QJsonValue(9) << R"({"list":[{"a":1}]})";
        QTest::newRow("index on a member that is no array writes nothing")
            << R"({"list":{"a":1}})" << "list[0].a" << QJsonValue(9) << R"({"list":{"a":1}})";
    }

    void writes()
    {
        QFETCH(QString, document);
        QFETCH(QString, keyPath);
        QFETCH(QJsonValue, value);
        QFETCH(QString, expected);
        QJsonDocument edited = QJsonDocument::fromJson(document.toUtf8());
        Util::modifyJsonValue(edited, keyPath, value);
        // Both sides are compared as parsed documents, so member order and spacing in the expected
        // text do not count.
        QCOMPARE(edited, QJsonDocument::fromJson(expected.toUtf8()));
    }

    void writeLeavesTheReadCopyAlone()
    {
        const QJsonDocument original = parse(sample);
        // Copies of a QJsonDocument share their data until one is changed. The write through the
        // reference must therefore detach copy, or original would read 5 as well.
        QJsonDocument copy = original;
        Util::modifyJsonValue(copy, QStringLiteral("SettingInfo.installation.modbusAddress"), 5);
        QCOMPARE(Util::jsonValue(original, QStringLiteral("SettingInfo.installation.modbusAddress")), QJsonValue(1));
        QCOMPARE(Util::jsonValue(copy, QStringLiteral("SettingInfo.installation.modbusAddress")), QJsonValue(5));
        QCOMPARE(Util::jsonValue(copy, QStringLiteral("SettingInfo.installation.other")), QJsonValue(2));
    }
};

KESTREL_TEST_GUILESS_MAIN(KeyPathTest)
#include "tst_keypath.moc"
