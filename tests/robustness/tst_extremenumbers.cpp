// Numbers at the ends of the int range in every place the pages read one: each seed document of the page
// fuzz target with one numeric leaf, or one "STEPn" word, set to the lowest or the highest int, walked
// through every page in both units and saved in the one shared window.
#include "JsonKeys.h"
#include "MadeUpValues.h"
#include "PageTour.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "WindowFixture.h"
#include "pagekit/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <limits>
#include <memory>

namespace {

const int lowest = std::numeric_limits<int>::min();
const int highest = std::numeric_limits<int>::max();
const QString stepPrefix = QStringLiteral("STEP");

QStringList seedPaths()
{
    const QDir seeds(QStringLiteral(KESTREL_PAGE_SEEDS));
    QStringList paths;
    for (const QString& name : seeds.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        paths << seeds.filePath(name);
    return paths;
}

bool isStepWord(const QJsonValue& value)
{
    if (!value.isString() || !value.toString().startsWith(stepPrefix))
        return false;
    bool number = false;
    value.toString().mid(stepPrefix.size()).toInt(&number);
    return number;
}

QJsonValue extremeOf(const QJsonValue& original, int extreme)
{
    if (original.isString())
        return stepPrefix + QString::number(extreme);
    return extreme;
}

// What the pages are meant to write in place of a stored number outside their lists.
enum class Normalised { No, ClampedLimit, UnsetHour, UnchosenMonth };

// A clamped limit becomes an end of its list; no temperature list reaches this far.
const int widestListEnd = 100;
const int unsetHour = 0;
const int notChosen = -9999;

Normalised normalisationOf(const QString& keyPath)
{
    static const QMap<QString, Normalised> normalised = {
        {QStringLiteral("SettingInfo.installation.autoOp_outtemp.min"), Normalised::ClampedLimit},
        {QStringLiteral("SettingInfo.installation.autoOp_outtemp.max"), Normalised::ClampedLimit},
        {QStringLiteral("SettingInfo.installation.autoOp_tempwater.low_limit"), Normalised::ClampedLimit},
        {QStringLiteral("SettingInfo.installation.autoOp_tempwater.high_limit"), Normalised::ClampedLimit},
        {QStringLiteral("SettingInfo.installation.settempLimit.coolWater.low_limit"), Normalised::ClampedLimit},
        {QStringLiteral("SettingInfo.installation.settempLimit.coolWater.high_limit"), Normalised::ClampedLimit},
        {QStringLiteral("SettingInfo.installation.settempLimit.heatWater.low_limit"), Normalised::ClampedLimit},
        {QStringLiteral("SettingInfo.installation.settempLimit.heatWater.high_limit"), Normalised::ClampedLimit},
        {QStringLiteral("SettingInfo.func.silentTimer.start.hour"), Normalised::UnsetHour},
        {QStringLiteral("SettingInfo.func.silentTimer.end.hour"), Normalised::UnsetHour},
        {QStringLiteral("SettingInfo.user.summerTime.start.mon"), Normalised::UnchosenMonth},
        {QStringLiteral("SettingInfo.user.summerTime.end.mon"), Normalised::UnchosenMonth},
    };
    return normalised.value(keyPath, Normalised::No);
}

// Whether the value written at the key path is the extreme as it was or its normalised form. Whether a box
// writes its normalised value depends on the item it showed before (the window is shared), so either counts.
bool keptOrNormalised(const QString& keyPath, const QJsonValue& extreme, const QJsonValue& written)
{
    if (written == extreme)
        return true;
    switch (normalisationOf(keyPath)) {
    case Normalised::ClampedLimit:
        return written.isDouble() && qAbs(written.toInt()) <= widestListEnd;
    case Normalised::UnsetHour:
        return written == QJsonValue(unsetHour);
    case Normalised::UnchosenMonth:
        return written == QJsonValue(notChosen);
    case Normalised::No:
        break;
    }
    return false;
}

QString shown(const QJsonValue& value)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
}

} // namespace

class ExtremeNumbersTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<PageTour> tour;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        TestSupport::installEnglish();
        tour = std::make_unique<PageTour>(*WindowFixture::window());
    }

    void init()
    {
        WindowFixture::init();
    }

    // What the pages posted would otherwise pile up over the table's rows and slow every later one.
    void cleanup()
    {
        tour->settle();
    }

    void pagesKeepOrDropExtremes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("keyPath");
        QTest::addColumn<QJsonValue>("extreme");
        const QStringList seeds = seedPaths();
        QVERIFY(seeds.size() == 3);
        for (const QString& seed : seeds) {
            const QJsonObject document = QJsonDocument::fromJson(TestSupport::readFile(seed)).object();
            QVERIFY(!document.isEmpty());
            const QMap<QStringList, QJsonValue> leaves = JsonKeys::leaves(document);
            for (auto it = leaves.cbegin(); it != leaves.cend(); ++it) {
                if (!it.value().isDouble() && !isStepWord(it.value()))
                    continue;
                const QString keyPath = it.key().join(QLatin1Char('.'));
                for (int extreme : {lowest, highest}) {
                    const QJsonValue value = extremeOf(it.value(), extreme);
                    const QJsonObject changed = JsonKeys::withMember(document, keyPath, value);
                    QTest::addRow("%s %s %s", qPrintable(QFileInfo(seed).baseName()), qPrintable(keyPath),
                                  qPrintable(value.isString() ? value.toString() : QString::number(extreme)))
                        << QJsonDocument(changed).toJson() << keyPath << value;
                }
            }
        }
    }

    // Every page sees the number in both units; what none can show is written back as it was (or as the
    // page's clamp or placeholder gives it), and no box left without a value writes one of its own.
    void pagesKeepOrDropExtremes()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, keyPath);
        QFETCH(QJsonValue, extreme);
        const QString path = folder.filePath(QStringLiteral("document.json"));
        TestSupport::writeFile(path, content);
        QVERIFY(tour->open(path));
        tour->showEveryPageInBothUnits();
        tour->markStepsComplete();
        tour->save();
        QCOMPARE(MessageBox::shownTexts(), QStringList());

        const QJsonObject input = QJsonDocument::fromJson(content).object();
        const QJsonObject saved = QJsonDocument::fromJson(TestSupport::readFile(path)).object();
        QVERIFY(!saved.isEmpty());
        const QString madeUp = MadeUpValues::firstNewOne(input, saved);
        QVERIFY2(madeUp.isEmpty(), qPrintable(madeUp));
        const QJsonValue written = JsonKeys::valueAt(saved, keyPath);
        QVERIFY2(keptOrNormalised(keyPath, extreme, written),
                 qPrintable(keyPath + QStringLiteral(" became ") + shown(written)));
    }
};

KESTREL_TEST_MAIN(ExtremeNumbersTest)
#include "tst_extremenumbers.moc"
