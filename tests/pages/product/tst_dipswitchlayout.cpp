/*
 * Checks that the option area on the dip-switch page grows and shrinks with the rows it shows, so
 * that it has nothing to scroll. Each test sizes the window, loads a default document, changes it,
 * shows the step again and lets the layouts settle before it measures. That order matters: the
 * page picks up the changes when it loads, and heights read before the layouts have settled may
 * belong to the earlier state.
 */
#include "ProductTestHelpers.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace TestSupport;
using namespace ProductTest;

namespace {

QScrollArea* optionArea()
{
    return onDipPage<QScrollArea>(QStringLiteral("scrollArea"));
}

// The lowest edge of the option rows on screen, in the option area's content.
int lowestShownOption()
{
    // Looks through the descendants at any depth and maps each bottom edge into the content's
    // coordinates: a widget 30 high whose top lies at 200 there counts as 230. Hidden widgets are
    // skipped, since they can keep an old position. With nothing visible the result is 0.
    QWidget* content = optionArea()->widget();
    int lowest = 0;
    for (const QWidget* row : content->findChildren<QWidget*>()) {
        if (row->isVisible())
            lowest = qMax(lowest, row->mapTo(content, QPoint(0, row->height())).y());
    }
    return lowest;
}

// The option area shows all of its rows without a scroll bar of its own: the step's scroll area
// scrolls the page instead.
void verifyOptionsWhole()
{
    QScrollArea* area = optionArea();
    // A bar may be out of sight and still have a range to scroll, so the maximum is checked as
    // well. With a maximum of 0 the content is not shifted, which lets its coordinates be compared
    // with the viewport's height below.
    const QScrollBar* bar = area->verticalScrollBar();
    QVERIFY(!bar->isVisible());
    QCOMPARE(bar->maximum(), 0);
    QVERIFY2(lowestShownOption() <= area->viewport()->height(),
             qPrintable(QStringLiteral("rows end at %1, the view at %2").arg(lowestShownOption()).arg(area->viewport()->height())));
}

} // namespace

class DipSwitchLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installEnglish(); }
    void init() { WindowFixture::init(); }

    void optionAreaHasNoScrollBarOfItsOwn_data()
    {
        QTest::addColumn<QString>("refrigerant");
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QSize>("window");

        // Chosen to put the most rows on the page: the role and silent flags together with MASTER
        // bring in the role and silent groups, and CLR for isR410CoolExpand keeps the SW3 groups
        // from being hidden.
        const QVariantMap everyGroup{{"product", "pelvaro"},
                                     {"IduFuncList.isOduFunctionMS", "SET"},
                                     {"IduFuncList.isSilentPriority", "SET"},
                                     {"IduFuncList.isR410CoolExpand", "CLR"},
                                     {"SettingInfo.installation.OduFunctionMS", "MASTER"}};
        // Two sizes with three documents each make six rows, named like "R32 default 974x612".
        for (const QSize& window : {QSize(1440, 800), QSize(974, 612)}) {
            const QByteArray size = QByteArray::number(window.width()) + 'x' + QByteArray::number(window.height());
            QTest::newRow("R410 default " + size) << "R410" << QVariantMap() << window;
            QTest::newRow("R32 default " + size) << "R32" << QVariantMap() << window;
            QTest::newRow("every option group " + size) << "R32" << everyGroup << window;
        }
    }

    void optionAreaHasNoScrollBarOfItsOwn()
    {
        QFETCH(QString, refrigerant);
        QFETCH(QVariantMap, changes);
        QFETCH(QSize, window);

        WindowFixture::window()->resize(window);
        startWithDefault(refrigerant);
        setValues(changes);
        showDipSwitchStep();
        settleLayouts();

        verifyOptionsWhole();
    }

    void optionAreaFollowsAGroupHiddenByAClick()
    {
        WindowFixture::window()->resize(1440, 800);
        startWithDefault(QStringLiteral("R32"));
        setValues({{"product", "pelvaro"},
                   {"IduFuncList.isOduFunctionMS", "SET"},
                   {"IduFuncList.isSilentPriority", "SET"},
                   {"SettingInfo.installation.OduFunctionMS", "MASTER"}});
        showDipSwitchStep();
        settleLayouts();
        // The group has to be on screen first, or hiding it would prove nothing about the height.
        QVERIFY(onDipPage<QWidget>(QStringLiteral("groupBoxSilentModePriority"))->isVisible());
        const int heightBefore = optionArea()->height();

        // Choosing slave hides the silent group at once, without a new load of the page.
        clickOnDipPage(QStringLiteral("radioOduSlave"));
        settleLayouts();

        QVERIFY(onDipPage<QWidget>(QStringLiteral("groupBoxSilentModePriority"))->isHidden());
        // The area itself must get shorter; fitting its rows would not be enough, as an area left
        // at its old height fits them too.
        QVERIFY(optionArea()->height() < heightBefore);
        verifyOptionsWhole();
    }
};

KESTREL_TEST_MAIN(DipSwitchLayoutTest)
#include "tst_dipswitchlayout.moc"
