/*
 * Checks on one window, resized to several sizes, that page content is either in view or can be
 * scrolled to, and that the Installation tab needs no sideways scrolling. A row gives a size, a
 * page and document values; the test resizes the window, showPage() loads a default document and
 * opens the page, and a short wait lets the layouts finish before anything is measured. Widget
 * positions are taken in the coordinates of the scroll area's viewport, so widgets with different
 * parents can be compared.
 */
#include "app/MainDialog.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

namespace {

// The two 3s count different things: the step of the whole dialog, and the tab within that step.
const int settingStep = 3;
const int installationTab = 3;
// Lets the resized window lay out its pages and their scroll bars.
const int layoutMilliseconds = 20;

struct Page
{
    const char* name;
    int step;
    // The Setting tab shown, or -1 for a step page.
    int tab;
    const char* product;
};

const Page pages[] = {{"Select", 0, -1, "awhp"},
                      {"Product selection", 1, -1, "awhp"},
                      {"DIP switch", 2, -1, "awhp"},
                      {"Function", settingStep, 0, "awhp"},
                      {"User", settingStep, 1, "awhp"},
                      {"Service", settingStep, 2, "awhp"},
                      {"Installation", settingStep, installationTab, "awhp"},
                      {"Installation, Pelvaro", settingStep, installationTab, "pelvaro"},
                      {"Validation", 4, -1, "awhp"}};

struct Section
{
    const char* name;
    // Four of the sections use the same object name for their title label, so a title has to be
    // looked up inside its section and not in the whole window.
    const char* title;
};

const Section sections[] = {{"InstallationSystemSetting", "labelSystemSetting"},
                            {"InstallationCool", "labelTitle"},
                            {"InstallationHeat", "labelTitle"},
                            {"InstallationaAuto", "labelTitle"},
                            {"InstallationDWH", "labelTitle"}};

// The smallest window, a common laptop screen and a larger one.
const QSize windowSizes[] = {QSize(974, 612), QSize(1280, 768), QSize(1440, 800)};

// The auto section shows either its outdoor-dependent rows or every seasonal group.
const QVariantMap seasonalAuto = {{"IduFuncList.isSeasonalAuto", "SET"},
                                  {"SettingInfo.installation.sensorDefine.settemp_select", "AIR"},
                                  {"SettingInfo.installation.sensorDefine.airAndWaterUse", "SET"},
                                  {"SettingInfo.installation.circuitMainZone.enableMainZone", "SET"}};

// Where a widget lies across the scroll area's view, horizontally.
bool withinViewWidth(const QWidget* widget, const QScrollArea* area)
{
    // mapTo() needs the viewport to be an ancestor of the widget. The right edge may touch the
    // edge of the view: a left of 900 and a width of 40 fit a view of 940.
    const int left = widget->mapTo(area->viewport(), QPoint(0, 0)).x();
    return left >= 0 && left + widget->width() <= area->viewport()->width();
}

// Shows the page with every Installation section expanded and returns it.
QWidget* showPage(int step, int tab, const QString& product, const QVariantMap& values = {})
{
    // Starting from the default document keeps the settings of a former row out of this one. The
    // product and then the values are laid over it before the page is opened.
    TestSupport::startWithDefault(QStringLiteral("R410"));
    TestSupport::setValue(QStringLiteral("product"), product);
    TestSupport::setValues(values);
    if (step != settingStep) {
        TestSupport::showStep(step);
        return TestSupport::widget<QStackedWidget>(QStringLiteral("stackedWidget"))->currentWidget();
    }
    TestSupport::showSettingTab(tab);
    if (tab == installationTab) {
        for (const Section& section : sections)
            TestSupport::expandSection(TestSupport::widget<QWidget>(QLatin1String(section.name)));
    }
    return TestSupport::widget<QStackedWidget>(QStringLiteral("settingStackedWidget"))->currentWidget();
}

// Content that overflows its view by `overflow` pixels is reachable through a shown bar whose range covers it.
bool reachable(int overflow, const QScrollBar* bar)
{
    // Content 1000 wide in a view of 900 overflows by 100: the bar must be shown and its range
    // must span at least 100. An overflow of 0 or less means the content fits and needs no bar.
    return overflow <= 0 || (bar->isVisible() && bar->maximum() - bar->minimum() >= overflow);
}

} // namespace

class WindowSizesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainDialog> dialog;

private slots:
    void initTestCase()
    {
        // One window serves all rows, so a test has to set the size and the document itself and
        // may not count on what the last row left.
        dialog = TestSupport::showMainDialog();
    }

    void cleanupTestCase()
    {
        // Destroys the window while the test run is still going on, and not later with the test
        // object.
        dialog.reset();
    }

    void everyPageShowsOrScrollsToAllItsContent_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("product");
        for (const QSize windowSize : windowSizes) {
            for (const Page& page : pages) {
                // Three sizes by nine pages give 27 rows, with names such as "974x612 Select".
                QTest::addRow("%dx%d %s", windowSize.width(), windowSize.height(), page.name)
                    << windowSize << page.step << page.tab << QString::fromLatin1(page.product);
            }
        }
    }

    void everyPageShowsOrScrollsToAllItsContent()
    {
        QFETCH(QSize, windowSize);
        QFETCH(int, step);
        QFETCH(int, tab);
        QFETCH(QString, product);
        dialog->resize(windowSize);
        QWidget* page = showPage(step, tab, product);
        // Layout requests are handled by the event loop, which has to run before widths, heights
        // and bar ranges are final.
        QTest::qWait(layoutMilliseconds);
        // A window that had grown to fit its content would make the checks below measure a size
        // other than the row's.
        QCOMPARE(dialog->size(), windowSize);

        // Takes a scroll area that is a direct child of the page, not one nested deeper in it.
        auto* area = page->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        if (!area) {
            // A page without a scroll area is laid out no smaller than its content needs.
            QVERIFY2(page->width() >= page->minimumSizeHint().width(), qPrintable(page->objectName()));
            QVERIFY2(page->height() >= page->minimumSizeHint().height(), qPrintable(page->objectName()));
            return;
        }
        const QWidget* content = area->widget();
        const QSize view = area->viewport()->size();
        const QString sizes = QStringLiteral("%1: content %2 x %3, view %4 x %5")
                                  .arg(area->objectName())
                                  .arg(content->width())
                                  .arg(content->height())
                                  .arg(view.width())
                                  .arg(view.height());
        QVERIFY2(reachable(content->width() - view.width(), area->horizontalScrollBar()), qPrintable(sizes));
        QVERIFY2(reachable(content->height() - view.height(), area->verticalScrollBar()), qPrintable(sizes));
    }

    void sectionHeadersStayWithinTheView_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QVariantMap>("values");
        // A group of the auto section that the values show.
        QTest::addColumn<QString>("autoGroup");
        // Takes the shared sizes by index and puts 1024 x 700 between them, so four sizes by three
        // documents give 12 rows. Reordering windowSizes changes which ones are meant here.
        for (const QSize windowSize : {windowSizes[0], QSize(1024, 700), windowSizes[1], windowSizes[2]}) {
            const QByteArray size = QByteArray::number(windowSize.width()) + 'x' + QByteArray::number(windowSize.height());
            QTest::newRow(size + " outdoor auto") << windowSize << "awhp" << QVariantMap() << "groupBoxOutdoorMode";
            QTest::newRow(size + " seasonal auto") << windowSize << "awhp" << seasonalAuto << "groupBoxMainZoneWater";
            QTest::newRow(size + " Pelvaro, seasonal auto") << windowSize << "pelvaro" << seasonalAuto
                                                            << "groupBoxMainZoneWater";
        }
    }

    // Each section opens and closes by its header's arrow without scrolling sideways: the page never grows
    // wider than its view.
    void sectionHeadersStayWithinTheView()
    {
        QFETCH(QSize, windowSize);
        QFETCH(QString, product);
        QFETCH(QVariantMap, values);
        QFETCH(QString, autoGroup);
        dialog->resize(windowSize);
        QWidget* page = showPage(settingStep, installationTab, product, values);
        QTest::qWait(layoutMilliseconds);
        QCOMPARE(dialog->size(), windowSize);
        // Shows that the values took effect; otherwise a seasonal row could pass while the outdoor
        // layout is being measured.
        QVERIFY(TestSupport::widget<QWidget>(autoGroup)->isVisible());

        auto* area = page->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        for (const Section& section : sections) {
            auto* widget = TestSupport::widget<QWidget>(QLatin1String(section.name));
            auto* title = TestSupport::childOf<QLabel>(widget, QLatin1String(section.title));
            auto* arrow = TestSupport::childOf<QPushButton>(widget, QStringLiteral("hideButton"));
            // The body of the section must be open, or the header would be measured without the
            // rows that could widen the page.
            QVERIFY2(widget->findChild<QWidget*>(QStringLiteral("frame"))->isVisible(), section.name);
            QVERIFY2(withinViewWidth(title, area), section.name);
            QVERIFY2(withinViewWidth(arrow, area),
                     qPrintable(QStringLiteral("%1: arrow ends at %2 in a view %3 wide")
                                    .arg(QLatin1String(section.name))
                                    .arg(arrow->mapTo(area->viewport(), QPoint(arrow->width(), 0)).x())
                                    .arg(area->viewport()->width())));
        }
        // Stricter than reachable(): a horizontal scroll bar would not do here, the content itself
        // may be no wider than the view.
        QVERIFY2(area->widget()->width() <= area->viewport()->width(),
                 qPrintable(QStringLiteral("content %1, view %2").arg(area->widget()->width()).arg(area->viewport()->width())));

        // However the auto section arranges its captions and rows to fit, none covers another.
        QList<QWidget*> shown;
        // Labels, combo boxes and radio buttons are compared, but not their containers: a group
        // box encloses its own children and would count as covering them.
        for (QWidget* widget : TestSupport::widget<QWidget>(QStringLiteral("InstallationaAuto"))->findChildren<QWidget*>()) {
            if (widget->isVisible() && (qobject_cast<QLabel*>(widget) || qobject_cast<QComboBox*>(widget)
                                        || qobject_cast<QRadioButton*>(widget)))
                shown << widget;
        }
        // A pair is compared once, as second starts after first. Rectangles that merely touch do
        // not intersect: one at x 0 with a width of 10 ends at pixel 9, and the next may begin at
        // 10.
        for (int first = 0; first < shown.size(); ++first) {
            const QRect firstRect(shown[first]->mapTo(area->viewport(), QPoint(0, 0)), shown[first]->size());
            QVERIFY2(withinViewWidth(shown[first], area), qPrintable(shown[first]->objectName()));
            for (int second = first + 1; second < shown.size(); ++second) {
                const QRect secondRect(shown[second]->mapTo(area->viewport(), QPoint(0, 0)), shown[second]->size());
                QVERIFY2(!firstRect.intersects(secondRect),
                         qPrintable(shown[first]->objectName() + QStringLiteral(" covers ") + shown[second]->objectName()));
            }
        }
    }
};

KESTREL_TEST_MAIN(WindowSizesTest)
#include "tst_windowsizes.moc"
