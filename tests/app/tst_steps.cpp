/*
 * Exercises the rules that tie the four step buttons, the step flags and the Setting tabs
 * together. Tests set the flags directly or through the window's setters, click a button or call a
 * method, then read the outcome from the page index, the hidden state of labels and icons, and the
 * image named in a button's style sheet.
 */
#include "pagekit/PageCodes.h"
#include "app/MainDialog.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "WindowFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

using WindowFixture::window;

namespace {

int currentPage()
{
    return TestSupport::widget<QStackedWidget>(QStringLiteral("stackedWidget"))->currentIndex();
}

// A step button shows its state through the image in its style sheet, so the tests tell normal,
// focus and completed apart by the file name in it.
QString sheet(const char* button)
{
    return TestSupport::widget<QPushButton>(QLatin1String(button))->styleSheet();
}

bool hidden(const char* name)
{
    return TestSupport::widget<QWidget>(QLatin1String(name))->isHidden();
}

} // namespace

class StepsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        WindowFixture::init();
    }

    // Each row gives the conditions, one button to click and the page index that must follow.
    // Without a document, Dip Switch and Setting end on page 0 even with both flags true. With
    // one, Dip Switch needs step1 and Setting needs step2: step1 true and step2 false gives page 2
    // for Dip Switch but 0 for Setting. Validation opens page 4 in both its rows.
    void stepButtons_data()
    {
        QTest::addColumn<bool>("document");
        QTest::addColumn<bool>("step1");
        QTest::addColumn<bool>("step2");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::newRow("no document: product") << false << true << true << "productSelectionButton" << 0;
        QTest::newRow("no document: dip switch") << false << true << true << "dipSwitchButton" << 0;
        QTest::newRow("no document: setting") << false << true << true << "settingButton" << 0;
        QTest::newRow("no document: validation") << false << false << false << "validationButton" << 4;
        QTest::newRow("document: product") << true << false << false << "productSelectionButton" << 1;
        QTest::newRow("step 1 open: dip switch") << true << false << false << "dipSwitchButton" << 0;
        QTest::newRow("step 1 done: dip switch") << true << true << false << "dipSwitchButton" << 2;
        QTest::newRow("step 2 open: setting") << true << true << false << "settingButton" << 0;
        QTest::newRow("steps done: setting") << true << true << true << "settingButton" << 3;
        QTest::newRow("document: validation") << true << false << true << "validationButton" << 4;
    }

    void stepButtons()
    {
        QFETCH(bool, document);
        QFETCH(bool, step1);
        QFETCH(bool, step2);
        QFETCH(QString, button);
        QFETCH(int, page);
        // Only a new window has no document.
        if (document)
            QVERIFY(window()->openNewJsonFile(QStringLiteral("R32")));
        else
            WindowFixture::freshWindow();
        // Set last, because a new window starts with its steps not done and would lose values
        // given before.
        window()->step1Done = step1;
        window()->step2Done = step2;
        TestSupport::click(button);
        QCOMPARE(currentPage(), page);
    }

    void validationShowsTheConjunction()
    {
        auto* message = TestSupport::widget<QLabel>(QStringLiteral("messageLabel"));
        TestSupport::click(QStringLiteral("validationButton"));
        QCOMPARE(message->text(), QStringLiteral("Setup is not complete"));
        // Assigning the fields only changes the flags, so the button is clicked a second time to
        // have the message worked out from them.
        window()->step1Done = window()->step2Done = window()->step3Done = true;
        TestSupport::click(QStringLiteral("validationButton"));
        QCOMPARE(message->text(), QStringLiteral("Complete!"));
    }

    void focusLeavesCompletedSteps()
    {
        window()->setStepCompleted(true, Step::ProductSelection);
        // Moving the focus leaves the completed first step with its completed image, while the
        // steps that are neither done nor in focus show the normal one.
        window()->setStepButtonFocus(Step::DipSwitch);
        QVERIFY(sheet("productSelectionButton").contains("btn_step_completed.png"));
        QVERIFY(sheet("dipSwitchButton").startsWith("QPushButton {border : none;outline : none;background-image: url(:/images/btn_step_2_focus.png);}"));
        QVERIFY(sheet("settingButton").contains("btn_step_3_normal.png"));
        QVERIFY(sheet("validationButton").contains("btn_step_4_normal.png"));
        window()->setStepButtonFocus(Step::Validation);
        QVERIFY(sheet("validationButton").contains("btn_step_4_focus.png"));
        QVERIFY(sheet("dipSwitchButton").contains("btn_step_2_normal.png"));
        const QString before = sheet("validationButton");
        // 5 names none of the four steps, so the call must change nothing; the button in focus is
        // the one compared.
        window()->setStepButtonFocus(5);
        QCOMPARE(sheet("validationButton"), before);
    }

    void incompleteStepsShowTheirError()
    {
        window()->setStepCompleted(false, Step::DipSwitch);
        QVERIFY(!hidden("labelErrorDipSwitch"));
        QVERIFY(sheet("dipSwitchButton").contains("btn_step_2_focus.png"));
        window()->setStepCompleted(true, Step::DipSwitch);
        QVERIFY(hidden("labelErrorDipSwitch"));
        QVERIFY(sheet("dipSwitchButton").contains("btn_step_completed.png"));
        // The product step differs from the DIP switch step above: marked incomplete, it shows its
        // error label but its button keeps the same style sheet, so the sheet is saved first for
        // comparison.
        const QString productSheet = sheet("productSelectionButton");
        window()->setStepCompleted(false, Step::ProductSelection);
        QVERIFY(!hidden("labelErrorProduct"));
        QCOMPARE(sheet("productSelectionButton"), productSheet);
    }

    void settingStepNeedsFunctionUserAndInstallation()
    {
        // The list holds pointers to members, so the five setters must share one signature.
        for (auto setter : {&MainDialog::setInstallationSystemSettingValidation, &MainDialog::setInstallationCoolValidation,
                            &MainDialog::setInstallationHeatValidation, &MainDialog::setInstallationAutoValidation,
                            &MainDialog::setInstallationDWHValidation})
            (window()->*setter)(true);
        window()->updateInstallationValidation();
        QVERIFY(hidden("installationValidationIcon"));
        window()->setSettingTabValidation(true, SettingTab::Function);
        QVERIFY(!window()->step3Done);
        // Service is invalid here, and the step still becomes done once User is valid: this tab
        // shows its own icon but does not count towards step 3.
        window()->setSettingTabValidation(false, SettingTab::Service);
        window()->setSettingTabValidation(true, SettingTab::User);
        QVERIFY(window()->step3Done);
        QVERIFY(!hidden("serviceValidationIcon"));
        QVERIFY(hidden("labelErrorSetting"));
        QVERIFY(sheet("settingButton").contains("btn_step_completed.png"));

        // One failing section out of five is enough to make the tab invalid and reopen the step.
        window()->setInstallationHeatValidation(false);
        window()->updateInstallationValidation();
        QVERIFY(!window()->step3Done);
        QVERIFY(!hidden("installationValidationIcon"));
        QVERIFY(!hidden("labelErrorSetting"));
        QVERIFY(sheet("settingButton").contains("btn_step_3_focus.png"));

        // A bad tab number changes no flag but still recomputes the step.
        window()->setInstallationHeatValidation(true);
        window()->updateInstallationValidation();
        // Cleared by hand while the tabs that count are valid, so that the true below can only
        // come from the recomputation.
        window()->step3Done = false;
        window()->setSettingTabValidation(false, 7);
        QVERIFY(window()->step3Done);
    }

    void enteringSettingSelectsTheFunctionTab()
    {
        QVERIFY(window()->openNewJsonFile(QStringLiteral("R32")));
        window()->step1Done = window()->step2Done = true;
        TestSupport::click(QStringLiteral("settingButton"));
        window()->clickedInstallationTabButton();
        auto* tabs = TestSupport::widget<QStackedWidget>(QStringLiteral("settingStackedWidget"));
        QCOMPARE(tabs->currentIndex(), 3);
        QCOMPARE(TestSupport::widget<QWidget>(QStringLiteral("installationTabButton"))->styleSheet(),
                 QStringLiteral("TabButton {color: #333333;}"));
        // Set again so that the second click finds the step open, whatever the first visit did to
        // the flags.
        window()->step1Done = window()->step2Done = true;
        TestSupport::click(QStringLiteral("settingButton"));
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(TestSupport::widget<QWidget>(QStringLiteral("functionTabButton"))->styleSheet(),
                 QStringLiteral("TabButton {color: #333333;}"));
        QCOMPARE(TestSupport::widget<QWidget>(QStringLiteral("installationTabButton"))->styleSheet(),
                 QStringLiteral("TabButton {color: #777777;}"));
    }

    void newClearsTabFlagsButNotSections()
    {
        window()->setSettingTabValidation(true, SettingTab::Function);
        window()->setSettingTabValidation(true, SettingTab::User);
        // The two valid flags set above have to be gone afterwards, which shows in both icons
        // being visible again. The call also brings up the side group, hidden in a new window, and
        // goes to product selection, page 1.
        window()->startNewFile();
        QVERIFY(!hidden("functionValidationIcon"));
        QVERIFY(!hidden("userValidationIcon"));
        QVERIFY(!hidden("sideGroupBox"));
        QCOMPARE(currentPage(), 1);
    }
};

KESTREL_TEST_MAIN(StepsTest)
#include "tst_steps.moc"
