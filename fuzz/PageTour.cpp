/*
 * Drives a main window through its slots, buttons and page stack. The constructor finds the
 * widgets and keeps plain pointers to them, so the window must outlive the tour. open loads a
 * document, the show methods go over its pages, and save stores it. open and save share the
 * answers kept by FileDialog and clear them first, so that none is left over from an earlier call.
 */
#include "PageTour.h"

#include "pagekit/FileDialog.h"
#include "pagekit/PageCodes.h"
#include "pages/installation/modes/InstallationCool.h"
#include "pages/installation/modes/InstallationDWH.h"
#include "pages/installation/modes/InstallationHeat.h"
#include "pages/installation/system/InstallationSystemSetting.h"
#include "pages/installation/modes/InstallationaAuto.h"
#include "app/MainDialog.h"
#include "pages/settings/SettingUser.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {


bool insideLanguagePanel(const QObject* object)
{
    for (; object; object = object->parent()) {
        if (object->inherits("LanguageMenu"))
            return true;
    }
    return false;
}

// The language panels repeat the tool bar's object names; a missing widget ends the run, since a tour
// that silently skips a page would report coverage it does not reach.
template <typename T>
T* required(const QObject* parent, const QString& objectName = QString())
{
    // Without a name the search goes by type alone, which is how the constructor finds the
    // sections and the User tab.
    for (T* found : parent->findChildren<T*>(objectName)) {
        if (!insideLanguagePanel(found))
            return found;
    }
    qFatal("%s has no %s %s", qPrintable(parent->objectName()), T::staticMetaObject.className(), qPrintable(objectName));
    return nullptr;
}

} // namespace

PageTour::PageTour(MainDialog& window)
    : dialog(&window)
{
    steps = required<QStackedWidget>(dialog, QStringLiteral("stackedWidget"));
    sections = {required<InstallationSystemSetting>(dialog), required<InstallationCool>(dialog),
                required<InstallationHeat>(dialog), required<InstallationaAuto>(dialog),
                required<InstallationDWH>(dialog)};
    const auto* user = required<SettingUser>(dialog);
    celsius = required<QRadioButton>(user, QStringLiteral("radioCelicious"));
    fahrenheit = required<QRadioButton>(user, QStringLiteral("radioFahreheit"));
}

MainDialog& PageTour::window() const
{
    return *dialog;
}

bool PageTour::open(const QString& path)
{
    FileDialog::clearAnswers();
    // The answer has to be in place before the slot runs, as the slot opens the dialog.
    FileDialog::setNextFileName(path);
    dialog->on_openButton_clicked();
    return dialog->currentFilePath() == path;
}

// The unit is not switched back, so the window is left in the other unit.
void PageTour::showEveryPageInBothUnits()
{
    showEveryPage();
    switchUnit();
    showEveryPage();
}

void PageTour::showEveryPage()
{
    showStep(StepPage::ProductSelection);
    showStep(StepPage::DipSwitch);
    for (int tab = 0; tab < SettingTab::count; ++tab)
        showSettingTab(tab);
    // Collapsed sections write nothing; once expanded they load the document again when shown.
    expandSections();
    // Another tab comes first because the loop may have ended on Installation, and selecting the
    // tab that is already current would not show it again.
    showSettingTab(SettingTab::Function);
    showSettingTab(SettingTab::Installation);
    dialog->on_validationButton_clicked();
}

void PageTour::markStepsComplete()
{
    for (int step = Step::ProductSelection; step <= Step::Setting; ++step)
        dialog->setStepCompleted(true, step);
}

void PageTour::save()
{
    FileDialog::clearAnswers();
    dialog->on_saveButton_clicked();
}

void PageTour::settle()
{
    // Deferred deletes are sent explicitly, since processEvents alone does not run them when no
    // event loop is active.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void PageTour::showStep(int step)
{
    steps->setCurrentIndex(step);
}

void PageTour::showSettingTab(int tab)
{
    showStep(StepPage::Setting);
    switch (tab) {
    case SettingTab::Function:
        dialog->clickedFunctionTabButton();
        break;
    case SettingTab::User:
        dialog->clickedUserTabButton();
        break;
    case SettingTab::Service:
        dialog->clickedServiceTabButton();
        break;
    default:
        dialog->clickedInstallationTabButton();
        break;
    }
}

void PageTour::expandSections()
{
    for (QWidget* section : sections) {
        // Only a section whose own frame is hidden is clicked, so one that is already expanded
        // stays as it is and a second call does no harm.
        if (required<QFrame>(section, QStringLiteral("frame"))->isHidden())
            required<QPushButton>(section, QStringLiteral("hideButton"))->click();
    }
}

// The User tab's unit radios, as a user switches the unit.
void PageTour::switchUnit()
{
    // Shows the tab that holds the radios, then clicks the one for the unit not in use: Celsius
    // when the window is in Fahrenheit, otherwise Fahrenheit.
    showSettingTab(SettingTab::User);
    (dialog->isFahrenheit() ? celsius : fahrenheit)->click();
}
