#include "WindowFixture.h"

#include "pages/installation/modes/InstallationCool.h"
#include "pages/installation/modes/InstallationDWH.h"
#include "pages/installation/modes/InstallationHeat.h"
#include "pages/installation/system/InstallationSystemSetting.h"
#include "pages/installation/modes/InstallationaAuto.h"
#include "SectionFixture.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QLabel>

#include <memory>

namespace WindowFixture {

namespace {

struct Shared
{
    std::unique_ptr<MainDialog> window;
    // What the binary's first window read at its start, put back when a case changed it; a window a case
    // built from its own language folder does not change it.
    bool firstRecorded = false;
    QJsonDocument firstLanguage;
    QString firstLanguageIniPath;
    QString firstLanguageLabel;
    // Set when the pages took the texts of a language after the window was built.
    bool retexted = false;
    bool deletedOnExit = false;
};

Shared& shared()
{
    static Shared state;
    return state;
}

// Widgets have to go while the application still exists, not with the other statics after main.
void deleteWindow()
{
    shared().window.reset();
}

QLabel* currentLanguageLabel(MainDialog* window)
{
    return TestSupport::childOf<QLabel>(window, QStringLiteral("labelCurrentLanguage"));
}

void build()
{
    shared().window.reset();
    shared().window = TestSupport::showMainDialog();
    if (!shared().firstRecorded) {
        shared().firstLanguage = shared().window->languageDocument();
        shared().firstLanguageIniPath = shared().window->languageIniPath;
        shared().firstLanguageLabel = currentLanguageLabel(shared().window.get())->text();
        shared().firstRecorded = true;
    }
    shared().retexted = false;
    QObject::connect(shared().window.get(), &MainDialog::changeInstallationLanguage, [] { shared().retexted = true; });
    if (!shared().deletedOnExit)
        qAddPostRoutine(deleteWindow);
    shared().deletedOnExit = true;
}

void collapseInstallationSections(MainDialog* window)
{
    for (QWidget* section : std::initializer_list<QWidget*>{
             window->findChild<InstallationSystemSetting*>(), window->findChild<InstallationCool*>(),
             window->findChild<InstallationHeat*>(), window->findChild<InstallationaAuto*>(),
             window->findChild<InstallationDWH*>()})
        SectionFixture::setExpanded(section, false);
}

bool languageChanged(MainDialog* window)
{
    return shared().retexted || window->languageDocument() != shared().firstLanguage;
}

void restoreFirstLanguage(MainDialog* window)
{
    window->setLanguageData(shared().firstLanguage);
    window->changeLanguage();
    shared().retexted = false;
}

void countSectionsInvalid(MainDialog* window)
{
    window->setInstallationSystemSettingValidation(false);
    window->setInstallationCoolValidation(false);
    window->setInstallationHeatValidation(false);
    window->setInstallationAutoValidation(false);
    window->setInstallationDWHValidation(false);
}

} // namespace

MainDialog* window()
{
    if (!shared().window)
        build();
    return shared().window.get();
}

void init(const QString& refrigerant)
{
    MainDialog* dialog = window();
    // A window that started without a language shows the forms' own texts, which no language brings back.
    if (languageChanged(dialog) && shared().firstLanguage.isEmpty())
        dialog = freshWindow();
    else if (languageChanged(dialog))
        restoreFirstLanguage(dialog);
    dialog->languageIniPath = shared().firstLanguageIniPath;
    currentLanguageLabel(dialog)->setText(shared().firstLanguageLabel);
    // A closed panel that lists the language folder as it is now, as a new window has.
    dialog->initLanguageMenu();
    if (!dialog->userLanguageMap().isEmpty())
        dialog->setUserLanguageData(QJsonDocument());
    TestSupport::resetSeams();
    // New clears the steps and the tab verdicts.
    dialog->startNewFile();
    QVERIFY(dialog->openNewJsonFile(refrigerant));
    // The start page first: the sections then fold up without loading.
    TestSupport::showStep(0);
    dialog->setSideGroupBoxVisible(false);
    collapseInstallationSections(dialog);
    countSectionsInvalid(dialog);
    dialog->clickedFunctionTabButton();
}

MainDialog* freshWindow()
{
    build();
    return shared().window.get();
}

} // namespace WindowFixture
