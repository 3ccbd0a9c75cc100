/*
 * Checks that TempValue::select picks the item showing a number in the current unit, without
 * converting the number or emitting an index change.
 */
#include "InstalledServices.h"
#include "pagekit/TempValue.h"
#include "TestMain.h"

#include <QComboBox>
#include <QSignalSpy>

class TempValueTest : public QObject
{
    Q_OBJECT

    InstalledServices services;

private slots:
    void select_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("index");
        // The box starts on item 0, so each row has to move it: 23 is item 1 in Celsius and item 2
        // in Fahrenheit, and 40 clears the selection.
        QTest::newRow("celsius") << "CENTIGRADE" << 23 << 1;
        QTest::newRow("fahrenheit, number not converted") << "FAHRENHEIT" << 23 << 2;
        QTest::newRow("fahrenheit only when exact") << "fahrenheit" << 23 << 1;
        QTest::newRow("no such item") << "CENTIGRADE" << 40 << -1;
    }

    void select()
    {
        QFETCH(QString, unit);
        QFETCH(int, value);
        QFETCH(int, index);
        services.document.setTempConversion(unit);
        QComboBox box;
        box.addItems({QStringLiteral("22\u00b0C"), QStringLiteral("23\u00b0C"), QStringLiteral("23\u00b0F")});
        // Created after the items, whose insertion already changes the index.
        QSignalSpy changes(&box, SIGNAL(currentIndexChanged(int)));
        TempValue::select(&box, value);
        QCOMPARE(box.currentIndex(), index);
        QCOMPARE(changes.count(), 0);
        QVERIFY(!box.signalsBlocked());
    }
};

KESTREL_TEST_MAIN(TempValueTest)
#include "tst_tempvalue.moc"
