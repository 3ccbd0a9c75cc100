#include "app/MainDialog.h"
#include "pagekit/PageCodes.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractItemView>
#include <QTimer>

#include <algorithm>

using TestSupport::widget;
using WindowFixture::window;

namespace {

enum class Place { StartPage, ServiceField, LanguagePanel };

// A replaced panel waits for the event loop to go, so more than one may be there: none may show.
bool languagePanelShown()
{
    const QList<QWidget*> panels = window()->findChildren<QWidget*>(QStringLiteral("LanguageMenu"));
    return std::any_of(panels.cbegin(), panels.cend(), [](const QWidget* panel) { return panel->isVisible(); });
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
        return widget<QPushButton>(QStringLiteral("newButton"));
    case Place::ServiceField: {
        TestSupport::showSettingTab(SettingTab::Service);
        auto* field = widget<QLineEdit>(QStringLiteral("lineEditInstallerName"));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("J. Smith"));
        return field;
    }
    case Place::LanguagePanel:
        QTest::mouseClick(widget<QWidget>(QStringLiteral("languageCombobox")), Qt::LeftButton);
        return window()->focusWidget() ? window()->focusWidget() : window();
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
        TestSupport::showSettingTab(SettingTab::Function);
        auto* combo = widget<QComboBox>(QStringLiteral("comboDefrostMode"));
        QVERIFY(combo);
        const int chosen = combo->currentIndex();
        const QJsonDocument before = window()->jsonDocument();
        combo->showPopup();
        QVERIFY(QApplication::activePopupWidget());

        // The open list holds the keyboard.
        QTest::keyClick(combo->view(), Qt::Key_Escape);

        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(window()->isVisible());
        QCOMPARE(combo->currentIndex(), chosen);
        QCOMPARE(window()->jsonDocument(), before);
    }

    void escapeClosesTheLanguageEditorOnly()
    {
        QTest::mouseClick(widget<QWidget>(QStringLiteral("languageCombobox")), Qt::LeftButton);
        QWidget* panel = nullptr;
        for (QWidget* candidate : window()->findChildren<QWidget*>(QStringLiteral("LanguageMenu")))
            panel = candidate->isVisible() ? candidate : panel;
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
