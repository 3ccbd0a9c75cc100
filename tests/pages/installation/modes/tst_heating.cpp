/*
 * Checks that, with the main zone flag set, loading a document makes the heating section bound
 * each of its two constant temperature lists by the value stored for the other.
 */
#include "pages/installation/modes/InstallationHeat.h"
#include "ModeSectionFixture.h"
#include "TestMain.h"
#include "WindowFixture.h"

using namespace ModeSectionFixture;

// What only the heating section does; what it shares with cooling is in tst_coolingheating.
namespace {

const Mode& keys = mode(heating);

QWidget* section()
{
    return ModeSectionFixture::section(keys);
}

} // namespace

class HeatingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installEnglish(); }
    void init() { WindowFixture::init(); }

    void constantListsAtLoad()
    {
        const QVariantMap changes =
            everyGroup(keys, {{keys.lowKey, 25}, {keys.highKey, 55}, {mainZoneFlagKey, "SET"}, {keys.constantKey, 45}, {keys.mainZoneKey, 30}});
        load(section(), defaultDocument(QStringLiteral("R32"), changes), true);
        // The water list runs from the main zone's 30 to the upper limit 55, which is 55 - 30 + 1
        // = 26 entries; the main zone list runs from the lower limit 25 to the constant 45, 21
        // entries.
        QCOMPARE(listOf(section(), QStringLiteral("comboControlWaterTemp")), QStringLiteral("30°C..55°C (26)"));
        QCOMPARE(listOf(section(), QStringLiteral("comboControlMainZoneTemp")), QStringLiteral("25°C..45°C (21)"));
        QCOMPARE(shown(section(), QStringLiteral("comboControlWaterTemp")), QStringLiteral("45°C"));
        QCOMPARE(shown(section(), QStringLiteral("comboControlMainZoneTemp")), QStringLiteral("30°C"));
    }
};

KESTREL_TEST_MAIN(HeatingTest)
#include "tst_heating.moc"
