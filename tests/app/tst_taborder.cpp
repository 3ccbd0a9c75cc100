#include "app/MainDialog.h"
#include "pagekit/PageCodes.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "WindowFixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QButtonGroup>
#include <QHash>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>

#include <algorithm>

using TestSupport::widget;
using WindowFixture::window;

namespace {

const int noTab = -1;
const int installationSectionCount = 5;

bool takesTab(const QWidget* control)
{
    return (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy() && control->isVisible()
        && control->isEnabled();
}

// Tab stops once in a group of exclusive radio buttons (the arrow keys move within it): the group is one
// stop, whichever of its buttons takes the focus.
const QObject* stopOf(const QWidget* control)
{
    const auto* radio = qobject_cast<const QRadioButton*>(control);
    if (!radio)
        return control;
    if (radio->group() && radio->group()->exclusive())
        return radio->group();
    return radio->autoExclusive() ? radio->parent() : radio;
}

// Where a control lies on its page with every scroll area scrolled to its start: scrolling moves a scroll
// area's content, so that content counts as lying where its view begins.
QRect placeOnPage(const QWidget* control, const QWidget* page)
{
    QPoint corner;
    for (const QWidget* w = control; w && w != page; w = w->parentWidget()) {
        const QWidget* view = w->parentWidget();
        const auto* area = view ? qobject_cast<const QAbstractScrollArea*>(view->parentWidget()) : nullptr;
        if (!(area && area->viewport() == view))
            corner += w->pos();
    }
    return QRect(corner, control->size());
}

bool sameRow(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Where b lies after a for a reader: in a lower row, or further right in the same row.
bool readsAfter(const QRect& a, const QRect& b)
{
    return sameRow(a, b) ? b.left() > a.left() : b.top() > a.top();
}

// A page shown as a user reaches it.
QWidget* showPage(int step, int tab)
{
    window()->setSideGroupBoxVisible(true);
    if (tab == noTab) {
        TestSupport::showStep(step);
        return widget<QStackedWidget>(QStringLiteral("stackedWidget"))->currentWidget();
    }
    TestSupport::showSettingTab(tab);
    return widget<QStackedWidget>(QStringLiteral("settingStackedWidget"))->currentWidget();
}

// The sections are the Installation scroll area content's own children.
QList<QWidget*> installationSections()
{
    QWidget* content = widget<QScrollArea>(QStringLiteral("installationScrollArea"))->widget();
    return content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

class PageWalk
{
public:
    explicit PageWalk(QWidget* page)
        : page(page)
    {
        for (QWidget* child : page->findChildren<QWidget*>()) {
            if (!takesTab(child))
                continue;
            controls.append(child);
            places.insert(child, placeOnPage(child, page));
            stops.insert(stopOf(child));
        }
    }

    int stopCount() const
    {
        return stops.size();
    }

    // The control a reader meets first: the topmost, the leftmost of those.
    QWidget* first() const
    {
        return *std::min_element(controls.cbegin(), controls.cend(), [this](const QWidget* a, const QWidget* b) {
            const QRect pa = places.value(a);
            const QRect pb = places.value(b);
            return pa.top() != pb.top() ? pa.top() < pb.top() : pa.left() < pb.left();
        });
    }

    QString describe(const QWidget* control) const
    {
        if (!control)
            return QStringLiteral("nothing");
        const QRect place = places.value(control);
        return QStringLiteral("%1 at %2,%3%4")
            .arg(control->objectName())
            .arg(place.left())
            .arg(place.top())
            .arg(page->isAncestorOf(control) ? QString() : QStringLiteral(" (outside the page)"));
    }

    const QWidget* const page;
    QList<QWidget*> controls;
    QHash<const QWidget*, QRect> places;
    QSet<const QObject*> stops;
};

// A product and the equipment of step 2 that show the most controls on the later pages.
void equip()
{
    TestSupport::showStep(StepPage::ProductSelection);
    for (const char* option : {"radioButtonMiddleTemp", "radioButtonR32"})
        TestSupport::click(QLatin1String(option));
    TestSupport::showStep(StepPage::DipSwitch);
    for (const char* option : {"radioDhwUse", "radioOperationBoth", "radioElectricHeaterBoth", "radioNorlundAddressB0",
                               "radioThermostatUse", "radioAdditionalAirUse", "radioAntifreezeUse"})
        TestSupport::click(QLatin1String(option));
}

QWidget* pressTab()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget();
}

} // namespace

class TabOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WindowFixture::init();
        QApplication::setActiveWindow(window());
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }

    void tabWalksThePageTopToBottom_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("equipped");
        // The start and validation pages and the product choice show the same whatever was chosen.
        const struct
        {
            const char* name;
            int step;
            int tab;
            bool showsEquipment;
        } pages[] = {
            {"start", StepPage::Start, noTab, false},
            {"product selection", StepPage::ProductSelection, noTab, false},
            {"DIP switch", StepPage::DipSwitch, noTab, true},
            {"Function", StepPage::Setting, SettingTab::Function, true},
            {"User", StepPage::Setting, SettingTab::User, true},
            {"Service", StepPage::Setting, SettingTab::Service, true},
            {"Installation, every section open", StepPage::Setting, SettingTab::Installation, true},
            {"validation", StepPage::Validation, noTab, false},
        };
        for (const auto& page : pages) {
            QTest::addRow("%s, as New leaves it", page.name) << page.step << page.tab << false;
            if (page.showsEquipment)
                QTest::addRow("%s, equipped", page.name) << page.step << page.tab << true;
        }
    }

    void tabWalksThePageTopToBottom()
    {
        QFETCH(int, step);
        QFETCH(int, tab);
        QFETCH(bool, equipped);
        if (equipped)
            equip();
        QWidget* page = showPage(step, tab);
        if (tab == SettingTab::Installation) {
            const QList<QWidget*> sections = installationSections();
            QCOMPARE(sections.size(), installationSectionCount);
            for (QWidget* section : sections)
                TestSupport::expandSection(section);
            TestSupport::settleLayouts();
        }
        const PageWalk walk(page);

        if (walk.stopCount() == 0)
            QSKIP("No control on this page takes the focus.");

        QWidget* previous = walk.first();
        previous->setFocus(Qt::TabFocusReason);
        QSet<const QObject*> visited{stopOf(previous)};
        QStringList path{walk.describe(previous)};
        while (visited.size() < walk.stopCount()) {
            QWidget* next = pressTab();
            path.append(walk.describe(next));
            const QByteArray walked = path.join(QStringLiteral(" -> ")).toUtf8();
            QVERIFY2(next && walk.page->isAncestorOf(next), walked.constData());
            QVERIFY2(!visited.contains(stopOf(next)), walked.constData());
            QVERIFY2(readsAfter(walk.places.value(previous), walk.places.value(next)), walked.constData());
            visited.insert(stopOf(next));
            previous = next;
        }
        // Every control was met: the next Tab goes on to the rest of the window.
        QVERIFY(!walk.page->isAncestorOf(pressTab()));
    }
};

KESTREL_TEST_MAIN(TabOrderTest)
#include "tst_taborder.moc"
