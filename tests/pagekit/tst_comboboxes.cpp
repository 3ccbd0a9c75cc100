#include "app/MainDialog.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "WindowFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

const int wheelNotch = 120;
const int listRowHeight = 40;
// A long list shows this many rows and scrolls the rest.
const int maximumListRows = 10;
// Width of the boxes' drop-down arrow: the rest of the box is its text.
const int dropDownWidth = 40;
// A dimmed text is clearly lighter than the enabled one (#333333 against white is 51).
const int dimmedLightnessGain = 60;

enum SettingTab { functionTab = 0, userTab = 1, installationTab = 3 };

QString scrollAreaOf(int tab)
{
    switch (tab) {
    case functionTab:
        return QStringLiteral("functionScrollArea");
    case userTab:
        return QStringLiteral("userScrollArea");
    default:
        return QStringLiteral("installationScrollArea");
    }
}

// Shows a Setting tab of a default document, every Installation section expanded.
QScrollArea* showTab(int tab, const QVariantMap& values)
{
    TestSupport::startWithDefault(QStringLiteral("R410"));
    TestSupport::setValues(values);
    TestSupport::showSettingTab(tab);
    if (tab == installationTab) {
        for (const char* section : {"InstallationSystemSetting", "InstallationCool", "InstallationHeat",
                                    "InstallationaAuto", "InstallationDWH"})
            TestSupport::expandSection(TestSupport::widget<QWidget>(QLatin1String(section)));
    }
    return TestSupport::widget<QScrollArea>(scrollAreaOf(tab));
}

QList<QComboBox*> shownCombos(QScrollArea* area)
{
    QList<QComboBox*> shown;
    for (QComboBox* combo : area->widget()->findChildren<QComboBox*>()) {
        if (combo->isVisible())
            shown << combo;
    }
    return shown;
}

// A wheel turn over the box as the window system delivers it. Only such a spontaneous event travels on to
// the parents when the box ignores it (Qt never passes a sent one on), and only it focuses a box that
// takes focus by wheel.
void turnWheel(QWidget* target, int angle)
{
    const QPoint centre = target->rect().center();
    QWheelEvent wheel(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
}

// The darkest grey of the box's text part, drawn over white.
int darkestTextGrey(QComboBox* combo)
{
    QImage image(combo->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawPixmap(0, 0, combo->grab());
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width() - dropDownWidth; ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

struct Page
{
    const char* name;
    int tab;
    // Set in the default document before the page is shown.
    QVariantMap values;
};

// Values that show and enable every box a page has: the silent-mode times and the defrost mode on
// the Function tab, the Pelvaro sub-section on the Installation tab.
const QVariantMap functionBoxesOn = {{"SettingInfo.func.silentTimer.set", "SET"},
                                     {"IduFuncList.isDefrostMode", "SET"},
                                     {"SettingInfo.installation.OduFunctionMS", "MASTER"}};

const Page pages[] = {{"Function", functionTab, functionBoxesOn},
                      {"User", userTab, {}},
                      {"Installation", installationTab, {}},
                      {"Installation, Pelvaro", installationTab, {{"product", "pelvaro"}}}};

void addPageRows()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QVariantMap>("values");
    for (const Page& page : pages)
        QTest::newRow(page.name) << page.tab << page.values;
}

} // namespace

class ComboBoxesTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WindowFixture::init();
        MainDialog* dialog = WindowFixture::window();
        // The smallest window: every page can scroll.
        dialog->resize(dialog->minimumSize());
        // A box the last case focused would keep the wheel.
        if (QWidget* focused = dialog->focusWidget())
            focused->clearFocus();
    }

    void unfocusedBoxPassesTheWheelToThePage_data()
    {
        addPageRows();
    }

    void unfocusedBoxPassesTheWheelToThePage()
    {
        QFETCH(int, tab);
        QFETCH(QVariantMap, values);
        QScrollArea* area = showTab(tab, values);
        QScrollBar* bar = area->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        int turned = 0;
        for (QComboBox* combo : shownCombos(area)) {
            if (!combo->isEnabled() || combo->hasFocus())
                continue;
            area->ensureWidgetVisible(combo);
            const int index = combo->currentIndex();
            const QJsonDocument document = g_mainDialog->jsonDocument();
            const int scrolled = bar->value();
            const bool down = scrolled < bar->maximum();
            turnWheel(combo, down ? -wheelNotch : wheelNotch);
            const QByteArray name = combo->objectName().toLatin1();
            QVERIFY2(combo->currentIndex() == index, name);
            QVERIFY2(g_mainDialog->jsonDocument() == document, name);
            QVERIFY2(down ? bar->value() > scrolled : bar->value() < scrolled, name);
            QVERIFY2(!combo->hasFocus(), name);
            ++turned;
        }
        QVERIFY(turned > 0);
    }

    void focusedBoxPassesTheWheelToThePage_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("comboName");
        QTest::newRow("User, brightness") << int(userTab) << QStringLiteral("comboBrightness");
        QTest::newRow("Installation, screed drying step") << int(installationTab) << QStringLiteral("comboBoxScreedStep");
    }

    // A box keeps the focus after a choice; a later scroll that brings it under the pointer scrolls the page.
    void focusedBoxPassesTheWheelToThePage()
    {
        QFETCH(int, tab);
        QFETCH(QString, comboName);
        QScrollArea* area = showTab(tab, {});
        QVERIFY(QTest::qWaitForWindowActive(g_mainDialog));
        auto* combo = TestSupport::childOf<QComboBox>(area, comboName);
        QVERIFY(combo->isVisible() && combo->isEnabled() && combo->count() > 1);
        combo->setCurrentIndex(0);
        area->ensureWidgetVisible(combo);
        combo->setFocus(Qt::MouseFocusReason);
        QVERIFY(combo->hasFocus());
        QScrollBar* bar = area->verticalScrollBar();
        const int scrolled = bar->value();
        const bool down = scrolled < bar->maximum();
        const QJsonDocument document = g_mainDialog->jsonDocument();

        turnWheel(combo, down ? -wheelNotch : wheelNotch);
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(g_mainDialog->jsonDocument() == document);
        QVERIFY2(down ? bar->value() > scrolled : bar->value() < scrolled, qPrintable(QString::number(bar->value())));

        // The keys still choose.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), 1);
    }

    void listRowsFollowTheStyleSheet_data()
    {
        addPageRows();
    }

    void listRowsFollowTheStyleSheet()
    {
        QFETCH(int, tab);
        QFETCH(QVariantMap, values);
        int checked = 0;
        for (QComboBox* combo : shownCombos(showTab(tab, values))) {
            if (combo->count() == 0)
                continue;
            combo->showPopup();
            const QRect row = combo->view()->visualRect(combo->model()->index(0, combo->modelColumn()));
            combo->hidePopup();
            QVERIFY2(row.height() == listRowHeight,
                     qPrintable(combo->objectName() + QStringLiteral(" row %1").arg(row.height())));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    void longListsShowTenRowsAndScroll_data()
    {
        addPageRows();
    }

    // A long list opens as a drop-down of about ten rows with a scroll bar, not as a column over the screen;
    // the wheel over the open list scrolls it.
    void longListsShowTenRowsAndScroll()
    {
        QFETCH(int, tab);
        QFETCH(QVariantMap, values);
        int checked = 0;
        for (QComboBox* combo : shownCombos(showTab(tab, values))) {
            if (!combo->isEnabled() || combo->count() <= maximumListRows)
                continue;
            const int index = combo->currentIndex();
            combo->showPopup();
            QAbstractItemView* view = combo->view();
            QScrollBar* bar = view->verticalScrollBar();
            const bool barShown = bar->isVisible();
            const int rows = view->viewport()->height() / listRowHeight;
            const int popupHeight = view->window()->height();
            const int scrolled = bar->value();
            const bool down = scrolled < bar->maximum();
            turnWheel(view->viewport(), down ? -wheelNotch : wheelNotch);
            const int scrolledTo = bar->value();
            combo->hidePopup();
            const QString report = combo->objectName() + QStringLiteral(": %1 rows of %2, popup %3 px, list %4 -> %5")
                                                              .arg(rows).arg(combo->count()).arg(popupHeight)
                                                              .arg(scrolled).arg(scrolledTo);
            QVERIFY2(rows <= maximumListRows && popupHeight <= (maximumListRows + 1) * listRowHeight, qPrintable(report));
            QVERIFY2(barShown && bar->maximum() > 0 && scrolledTo != scrolled, qPrintable(report));
            QVERIFY2(combo->currentIndex() == index, qPrintable(report));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    void disabledBoxDimsItsText_data()
    {
        addPageRows();
    }

    void disabledBoxDimsItsText()
    {
        QFETCH(int, tab);
        QFETCH(QVariantMap, values);
        int checked = 0;
        for (QComboBox* combo : shownCombos(showTab(tab, values))) {
            if (combo->currentText().isEmpty())
                continue;
            const bool wasEnabled = combo->isEnabled();
            combo->setEnabled(true);
            // A box inside a disabled group cannot be enabled alone: it is left out.
            if (!combo->isEnabled())
                continue;
            const int enabledGrey = darkestTextGrey(combo);
            combo->setEnabled(false);
            const int disabledGrey = darkestTextGrey(combo);
            combo->setEnabled(wasEnabled);
            QVERIFY2(disabledGrey >= enabledGrey + dimmedLightnessGain,
                     qPrintable(combo->objectName() + QStringLiteral(" %1 / %2").arg(enabledGrey).arg(disabledGrey)));
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    // The silent-mode times are disabled by the page itself while silent mode is off.
    void silentModeTimesDimWhileOff()
    {
        QScrollArea* area = showTab(functionTab, functionBoxesOn);
        TestSupport::click(QStringLiteral("radioSlientModeNotuse"));
        auto* time = TestSupport::childOf<QComboBox>(area, QStringLiteral("comboSilentStartHour"));
        QVERIFY(!time->isEnabled());
        const int dimmed = darkestTextGrey(time);
        TestSupport::click(QStringLiteral("radioSlientModeUse"));
        QVERIFY(time->isEnabled());
        QVERIFY(dimmed >= darkestTextGrey(time) + dimmedLightnessGain);
    }
};

KESTREL_TEST_MAIN(ComboBoxesTest)
#include "tst_comboboxes.moc"
