#include "app/MainDialog.h"
#include "TestMain.h"
#include "TestSupport.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

namespace {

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

// Shows the page with every Installation section expanded and returns it.
QWidget* showPage(int step, int tab, const QString& product)
{
    TestSupport::startWithDefault(QStringLiteral("R410"));
    TestSupport::setValue(QStringLiteral("product"), product);
    if (step != settingStep) {
        TestSupport::showStep(step);
        return TestSupport::widget<QStackedWidget>(QStringLiteral("stackedWidget"))->currentWidget();
    }
    TestSupport::showSettingTab(tab);
    if (tab == installationTab) {
        for (const char* section : {"InstallationSystemSetting", "InstallationCool", "InstallationHeat",
                                    "InstallationaAuto", "InstallationDWH"})
            TestSupport::expandSection(TestSupport::widget<QWidget>(QLatin1String(section)));
    }
    return TestSupport::widget<QStackedWidget>(QStringLiteral("settingStackedWidget"))->currentWidget();
}

// Content that overflows its view by `overflow` pixels is reachable through a shown bar whose range covers it.
bool reachable(int overflow, const QScrollBar* bar)
{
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
        dialog = TestSupport::showMainDialog();
    }

    void cleanupTestCase()
    {
        dialog.reset();
    }

    void everyPageShowsOrScrollsToAllItsContent_data()
    {
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("product");
        for (const QSize windowSize : {QSize(974, 612), QSize(1280, 768)}) {
            for (const Page& page : pages) {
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
        QTest::qWait(layoutMilliseconds);
        QCOMPARE(dialog->size(), windowSize);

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
};

KESTREL_TEST_MAIN(WindowSizesTest)
#include "tst_windowsizes.moc"
