#include "app/MainDialog.h"
#include "pagekit/PageCodes.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

using TestSupport::widget;
using WindowFixture::window;

namespace {

enum class Place { StartPage, ServiceField, LanguagePanel };

// A replaced panel waits for the event loop to go, so more than one may be there; at most one shows.
QWidget* shownLanguagePanel()
{
    const QList<QWidget*> panels = window()->findChildren<QWidget*>(QStringLiteral("LanguageMenu"));
    const auto shown = std::find_if(panels.cbegin(), panels.cend(), [](const QWidget* panel) { return panel->isVisible(); });
    return shown == panels.cend() ? nullptr : *shown;
}

bool languagePanelShown()
{
    return shownLanguagePanel() != nullptr;
}

QWidget* keyboardHolder()
{
    return window()->focusWidget() ? window()->focusWidget() : window();
}

// Gives the window the keyboard, so that keys reach the focused widget as they do for a user.
void activate()
{
    // A case that failed may have left the window hidden: the next one starts from a shown window.
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    QApplication::setActiveWindow(window());
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

// Brings the window to the place and returns the widget that holds the keyboard there.
QWidget* goTo(Place place)
{
    switch (place) {
    case Place::StartPage:
        return keyboardHolder();
    case Place::ServiceField: {
        TestSupport::showSettingTab(SettingTab::Service);
        auto* field = widget<QLineEdit>(QStringLiteral("lineEditInstallerName"));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("J. Smith"));
        return field;
    }
    case Place::LanguagePanel:
        QTest::mouseClick(widget<QWidget>(QStringLiteral("languageCombobox")), Qt::LeftButton);
        return keyboardHolder();
    }
    return window();
}

const int dialogPollMilliseconds = 20;

// Waits for a modal dialog to open, then presses Escape in it and notes whether that closed it.
void pressEscapeInDialogWhenShown(bool* closed)
{
    QTimer::singleShot(dialogPollMilliseconds, [closed] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            pressEscapeInDialogWhenShown(closed);
            return;
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
        *closed = !dialog->isVisible();
        // A dialog that stayed would hold the test for good.
        if (!*closed)
            QMetaObject::invokeMethod(dialog, "reject");
    });
}

} // namespace

Q_DECLARE_METATYPE(Place)

class EscapeTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WindowFixture::init();
        activate();
    }

    void escapeKeepsTheWindow_data()
    {
        QTest::addColumn<Place>("place");
        QTest::newRow("start page") << Place::StartPage;
        QTest::newRow("typing in a Service field") << Place::ServiceField;
        QTest::newRow("language panel open") << Place::LanguagePanel;
    }

    void escapeKeepsTheWindow()
    {
        QFETCH(Place, place);
        QWidget* focused = goTo(place);
        QVERIFY(focused);
        QCOMPARE(languagePanelShown(), place == Place::LanguagePanel);
        const QJsonDocument before = window()->jsonDocument();
        const QString installer = widget<QLineEdit>(QStringLiteral("lineEditInstallerName"))->text();

        QTest::keyClick(focused, Qt::Key_Escape);

        QVERIFY(window()->isVisible());
        QVERIFY(!languagePanelShown());
        QCOMPARE(window()->jsonDocument(), before);
        QCOMPARE(widget<QLineEdit>(QStringLiteral("lineEditInstallerName"))->text(), installer);

        // The panel opens again after Escape closed it.
        if (place == Place::LanguagePanel) {
            QTest::mouseClick(widget<QWidget>(QStringLiteral("languageCombobox")), Qt::LeftButton);
            QVERIFY(languagePanelShown());
        }
    }

    void escapeClosesAnOpenList()
    {
        TestSupport::showSettingTab(SettingTab::User);
        auto* combo = widget<QComboBox>(QStringLiteral("comboBrightness"));
        QVERIFY(combo);
        const int chosen = combo->currentIndex();
        const QJsonDocument before = window()->jsonDocument();
        combo->showPopup();
        QVERIFY(QApplication::activePopupWidget());

        // The open list holds the keyboard; a row moved to but not chosen is dropped.
        QTest::keyClick(combo->view(), Qt::Key_Down);
        QTest::keyClick(combo->view(), Qt::Key_Escape);

        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(window()->isVisible());
        QCOMPARE(combo->currentIndex(), chosen);
        QCOMPARE(window()->jsonDocument(), before);
    }

    void escapeClosesTheLanguageEditorOnly()
    {
        QTest::mouseClick(widget<QWidget>(QStringLiteral("languageCombobox")), Qt::LeftButton);
        QWidget* panel = shownLanguagePanel();
        QVERIFY(panel);
        bool editorClosed = false;
        pressEscapeInDialogWhenShown(&editorClosed);

        // The editor runs modally until a key or a button ends it.
        TestSupport::childOf<QPushButton>(panel, QStringLiteral("newButton"))->click();

        QVERIFY(editorClosed);
        QVERIFY(window()->isVisible());
    }
};

KESTREL_TEST_MAIN(EscapeTest)
#include "tst_escape.moc"
