/*
 * Walks one configuration through the whole program: product, DIP switches, the four setting tabs,
 * validation, saving and opening the saved file. Each step depends on the state left by the one
 * before, so the clicks can't be reordered freely. The document is checked after the first two
 * steps and again after saving, and then the file is reopened to prove that the same content and
 * field texts come back.
 */
#include "pagekit/FileDialog.h"
#include "app/MainDialog.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "WindowFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>

using TestSupport::chooseText;
using TestSupport::click;
using TestSupport::readFile;
using TestSupport::value;
using TestSupport::widget;

namespace {

int currentStep()
{
    return widget<QStackedWidget>(QStringLiteral("stackedWidget"))->currentIndex();
}

bool iconHidden(const char* name)
{
    return widget<QLabel>(QLatin1String(name))->isHidden();
}

// The tab buttons are painted widgets, pressed like a user does.
void clickTab(const char* name)
{
    QWidget* tab = widget<QWidget>(QLatin1String(name));
    // QVERIFY2 returns from this helper only, so a missing tab is recorded as a failure but the
    // calling test carries on. It still keeps mouseClick() from getting a null pointer.
    QVERIFY2(tab, name);
    QTest::mouseClick(tab, Qt::LeftButton);
}

// Finds a section by class name, so its header isn't needed here. inherits() also accepts
// subclasses, and the first match wins. The result is null if there is none, so a class that is
// renamed has to be renamed in the test too.
QWidget* section(const char* className)
{
    for (QWidget* page : g_mainDialog->findChildren<QWidget*>()) {
        if (page->inherits(className))
            return page;
    }
    return nullptr;
}

} // namespace

class FullConfigurationTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { WindowFixture::init(); }

    // New, R32, the equipment of step 2, every Setting tab made valid, Validation, Save, and the file opened again.
    void wholeConfigurationThroughEveryStep()
    {
        MainDialog* dialog = WindowFixture::window();
        click("newButton");
        QCOMPARE(currentStep(), 1);
        click("radioButtonMiddleTemp");
        click("radioButtonR32");
        QVERIFY(dialog->step1Done);
        QCOMPARE(value("IduFuncList.isR32"), QJsonValue("SET"));

        click("dipSwitchButton");
        QCOMPARE(currentStep(), 2);
        // These three choices are checked below through one flag each: is_hotwater, is_cool and
        // is_installed_heater.
        click("radioDhwUse");
        click("radioOperationBoth");
        click("radioElectricHeater1");
        QVERIFY(dialog->step2Done);
        QCOMPARE(value("IduFuncList.is_hotwater"), QJsonValue("SET"));
        QCOMPARE(value("IduFuncList.is_cool"), QJsonValue("SET"));
        QCOMPARE(value("IduFuncList.is_installed_heater"), QJsonValue("SET"));

        click("settingButton");
        QCOMPARE(currentStep(), 3);
        QVERIFY(iconHidden("functionValidationIcon"));
        click("radioSlientModeUse");
        // Chosen on a 24-hour clock but stored as hour 11 with PM, which is checked after saving.
        // It is a value that tests the conversion, since 23 - 12 = 11.
        chooseText("comboSilentStartHour", "23");
        click("radioDhwOnOffUse");

        clickTab("userTabButton");
        // Unlike the function and service tabs, this one is still invalid when opened. It becomes
        // valid after the date and the theme are chosen.
        QVERIFY(!iconHidden("userValidationIcon"));
        chooseText("comboDateYear", "2026");
        chooseText("comboDateMonth", "12");
        chooseText("comboDateDay", "18");
        click("radioBlack");
        QVERIFY(iconHidden("userValidationIcon"));

        clickTab("serviceTabButton");
        QVERIFY(iconHidden("serviceValidationIcon"));
        QLineEdit* company = widget<QLineEdit>(QStringLiteral("lineEditOfficeName"));
        // Focus and selection make the typed name replace any text already in the field.
        company->setFocus();
        company->selectAll();
        QTest::keyClicks(company, "Warm Homes");

        clickTab("installationTabButton");
        // All five sections are opened before the tab's icon and step3Done are checked.
        for (const char* name : {"InstallationSystemSetting", "InstallationCool", "InstallationHeat",
                                 "InstallationaAuto", "InstallationDWH"})
            TestSupport::expandSection(section(name));
        QVERIFY(iconHidden("installationValidationIcon"));
        QVERIFY(dialog->step3Done);

        click("validationButton");
        QCOMPARE(currentStep(), 4);
        QCOMPARE(widget<QLabel>(QStringLiteral("messageLabel"))->text(), QStringLiteral("Complete!"));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("site.json"));
        // The answer is queued before the click, because Save asks for a file name at once. The
        // check for pending answers then proves that the dialog really used it.
        FileDialog::setNextFileName(path);
        click("saveButton");
        QVERIFY(!FileDialog::hasPendingAnswers());
        const QJsonDocument saved = dialog->jsonDocument();
        // The file must match byte for byte, so the compact JSON form is part of what is tested.
        QCOMPARE(readFile(path), saved.toJson(QJsonDocument::Compact));
        QCOMPARE(dialog->currentFilePath(), path);
        QCOMPARE(value("SettingInfo.func.silentTimer.start.hour"), QJsonValue(11));
        QCOMPARE(value("SettingInfo.func.silentTimer.start.ampm"), QJsonValue("PM"));
        QCOMPARE(value("SettingInfo.func.lock.hotwaterOnOfflock"), QJsonValue("SET"));
        QCOMPARE(value("SettingInfo.user.DateInfo.mday"), QJsonValue(18));
        QCOMPARE(value("SettingInfo.user.themeSet"), QJsonValue("black"));
        QCOMPARE(value("SettingInfo.svc.svcContact.company"), QJsonValue("Warm Homes"));

        // New clears the product choices first, so step1Done and the reopened state have to come
        // from the file.
        click("newButton");
        QVERIFY(TestSupport::openFile(path));
        // Opening a file leads straight to step 2 and not to the product page.
        QCOMPARE(currentStep(), 2);
        QCOMPARE(dialog->jsonDocument(), saved);
        QVERIFY(dialog->step1Done && dialog->step2Done);
        click("settingButton");
        QCOMPARE(widget<QComboBox>(QStringLiteral("comboSilentStartHour"))->currentText(), QStringLiteral("23"));
        clickTab("userTabButton");
        QCOMPARE(widget<QComboBox>(QStringLiteral("comboDateDay"))->currentText(), QStringLiteral("18"));
        clickTab("serviceTabButton");
        // The pointer was taken before saving and is still used here, so opening a file must keep
        // the existing page widgets.
        QCOMPARE(company->text(), QStringLiteral("Warm Homes"));
        // Compared a second time because showing the setting tabs must not write anything back
        // into the document.
        QCOMPARE(dialog->jsonDocument(), saved);
    }
};

KESTREL_TEST_MAIN(FullConfigurationTest)
#include "tst_fullconfiguration.moc"
