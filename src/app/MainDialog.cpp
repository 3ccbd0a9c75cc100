/*
 * Runs the program's main window: it builds the pages, moves the user through the steps, opens and
 * saves the settings document, and switches the language. The constructor fills the form and hands
 * the document and the language table to PageServices before initUi makes the remaining pages and
 * loads the first language. The flags step1Done, step2Done and step3Done link the parts: the
 * validity setters and the New and Open paths write them, while the step buttons and Save read
 * them to decide whether they may act. A language change ends in changeLanguage, which sets the
 * texts of the form's own widgets directly and reaches the pages made here through the signal
 * changeInstallationLanguage.
 */
#include "app/MainDialog.h"
#include "ui_MainDialog.h"

#include "app/AppLog.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageServices.h"

#include "model/AppFiles.h"
#include "pages/product/DipSwitchSettingStatus.h"
#include "pagekit/FileDialog.h"
#include "widgets/FrameLess.h"
#include "pages/installation/modes/InstallationCool.h"
#include "pages/installation/modes/InstallationDWH.h"
#include "pages/installation/modes/InstallationHeat.h"
#include "pages/installation/system/InstallationSystemSetting.h"
#include "pages/installation/modes/InstallationaAuto.h"
#include "pages/language/LanguageMenu.h"
#include "pagekit/MessageBox.h"
#include "pagekit/PageBehaviour.h"
#include "pages/settings/SettingFunction.h"
#include "pages/settings/SettingUser.h"

#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollArea>

#include <initializer_list>

// Set by the constructor to the newest window and cleared by the destructor only if it still
// points to the window being destroyed, so it is null outside that span.
MainDialog* g_mainDialog = nullptr;

namespace {

// arg() replaces each %1, so one call fills both rules: step 2 gives btn_step_2_focus.png at rest
// and under the mouse.
QString stepFocusSheet(int step)
{
    return QStringLiteral("QPushButton {border : none;outline : none;background-image: url(:/images/btn_step_%1_focus.png);}"
                          "QPushButton::hover {border: none; outline: none;background-image: url(:/images/btn_step_%1_focus.png);}")
        .arg(step);
}

// Differs from the focus sheet only at rest: under the mouse a normal button shows its focus
// picture.
QString stepNormalSheet(int step)
{
    return QStringLiteral("QPushButton {border : none;outline : none;background-image: url(:/images/btn_step_%1_normal.png);}"
                          "QPushButton::hover {border: none; outline: none;background-image: url(:/images/btn_step_%1_focus.png);}")
        .arg(step);
}

// Carries no step number and no hover rule: every completed step shows the same picture, with or
// without the mouse over it.
const QString stepCompletedSheet =
    QStringLiteral("QPushButton {border : none;outline : none;background-image: url(:/images/btn_step_completed.png);}");

// The image name goes into three rules: "resize" gives btn_title_resize_normal.png,
// btn_title_resize_over.png and btn_title_resize_press.png. A new name therefore needs all three
// pictures.
QString maximumButtonSheet(const QString& image)
{
    return QStringLiteral("QPushButton {    border: none;    outline: none;    background-image: url(:/images/btn_title_%1_normal.png);}"
                          "QPushButton::hover {    border: none;    outline: none;    background-image: url(:/images/btn_title_%1_over.png);}"
                          "QPushButton::pressed {    border: none;    outline: none;    background-image: url(:/images/btn_title_%1_press.png);}")
        .arg(image);
}

// The widgets inside part that can take the focus, in the order of the window's focus chain.
QList<QWidget*> focusChainWithin(QWidget* part)
{
    QList<QWidget*> chain;
    // Qt's focus chain is a ring through the whole window, so the walk ends when it comes back to
    // part. It passes widgets outside part as well, which is why each one is tested with
    // isAncestorOf.
    for (QWidget* next = part->nextInFocusChain(); next != part; next = next->nextInFocusChain()) {
        if (part->isAncestorOf(next) && next->focusPolicy() != Qt::NoFocus)
            chain.append(next);
    }
    return chain;
}

// The focus chain follows the order in which widgets were made, whatever their places: each part's own
// chain is moved, in its own order, behind the part before it, so that Tab walks the parts as they lie.
void chainFocusInOrder(std::initializer_list<QWidget*> parts)
{
    // Carried over from one part to the next, which is what joins them. With controls A1 and A2 in
    // the first part and B1 in the second, the calls are setTabOrder(A1, A2) and setTabOrder(A2,
    // B1). A part without a focusable control changes nothing.
    QWidget* previous = nullptr;
    for (QWidget* part : parts) {
        // The list is complete before the first setTabOrder call. Walking the ring while relinking
        // it could skip controls or meet them twice.
        for (QWidget* control : focusChainWithin(part)) {
            if (previous)
                QWidget::setTabOrder(previous, control);
            previous = control;
        }
    }
}

} // namespace

// Pages that belong to the form are made by setupUi, before PageServices::install runs; the pages
// made in initUi come after it and find the document and the language table installed.
MainDialog::MainDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MainDialog)
    , m_languageTable(LanguageTable::forProgram(AppFiles::languageFolder(), AppFiles::userLanguageFolder()))
{
    ui->setupUi(this);
    g_mainDialog = this;
    PageServices::install(&settingsDocument, &m_languageTable, this);

    // No drop shadow effect: a top-level window cannot paint outside itself, so a shadow under this opaque
    // window is never seen, while drawing it re-renders and blurs the whole window on every update.

    // Owned by nobody: it deletes itself together with the window.
    new FrameLess(this, true);
    // Lets eventFilter catch the press on this box and show the language panel in place of the
    // box's own list.
    ui->languageCombobox->installEventFilter(this);

    updateMaximumButtonUi(isMaximized());
    // The document built its Celsius/Fahrenheit table as it was made.
    initUi();
}

// The order matters: ui only holds pointers, and the widgets themselves are deleted later by the
// QWidget destructor, after this class's own members are gone. Uninstalling first takes the
// services away before anything they point to is destroyed.
MainDialog::~MainDialog()
{
    PageServices::uninstall(this);
    if (g_mainDialog == this)
        g_mainDialog = nullptr;
    delete ui;
}

// The pages must be made and connected before loadLanguageData at the end, because the
// changeInstallationLanguage signal it leads to reaches only slots connected by then. The side
// group stays hidden until New or a successful Open shows it.
void MainDialog::initUi()
{
    setWindowTitle(QStringLiteral("Korvel configurator"));
    setWindowIcon(QIcon(QStringLiteral(":/images/launcher_ic.ico")));
    initDipSwitchSettingStatusPageUi();
    initSettingPageUi();
    initLanguageMenu();
    initSettingUserUi();
    ui->settingStackedWidget->setCurrentIndex(SettingTab::Function);
    ui->stackedWidget->setCurrentIndex(StepPage::Start);
    ui->pathLabel->setText(QString());
    ui->labelErrorDipSwitch->hide();
    ui->labelErrorProduct->hide();
    ui->labelErrorSetting->hide();
    ui->sideGroupBox->hide();
    ui->labelVersion->setText(QStringLiteral("Norlund Dravolin SW ver. 1.0 / RMC SW ver. 3.03.1b"));
    // The table knows where language.ini lives (beside the program or in the user's folder).
    languageIniPath = m_languageTable.iniPath();
    loadLanguageData(languageIniPath);
}

// The form gives each scroll area an empty content with a vertical layout, and the pages are made as its
// children: a page is built and styled once, where it lives, instead of being moved into a styled window.
// Raising it keeps the content's children in layout order (the sections are made in another order), the
// order in which a search by object name meets them.
void MainDialog::placeInScrollArea(QWidget* page, QScrollArea* scrollArea)
{
    scrollArea->widget()->layout()->addWidget(page);
    page->raise();
}

// These connections name signals and slots as text, so they are checked only at run time. Renaming
// changeLanguage or changeImage still compiles, but the connection then fails with no more than a
// warning.
void MainDialog::initDipSwitchSettingStatusPageUi()
{
    dipSwitchSettingStatus = new DipSwitchSettingStatus(ui->dipswitchSettingScrollAreaWidgetContents);
    connect(this, SIGNAL(changeInstallationLanguage()), dipSwitchSettingStatus, SLOT(changeLanguage()));
    connect(ui->productSelection, SIGNAL(buttonClicked(QString)), dipSwitchSettingStatus, SLOT(changeImage(QString)));
    placeInScrollArea(dipSwitchSettingStatus, ui->dipswitchSettingScrollArea);
}

// The tr() texts are start values: changeLanguage replaces them once a language is loaded, and
// they stay when loading fails.
void MainDialog::initSettingPageUi()
{
    connect(ui->functionTabButton, SIGNAL(clicked()), this, SLOT(clickedFunctionTabButton()));
    ui->functionTabButton->setText(tr("Function"));
    // Only this tab gets its sheet here, matching the Function page that initUi puts in front;
    // selectSettingTab restyles all four.
    PageBehaviour::applyStyleSheet(ui->functionTabButton, setTabButonStyleSheet(true));
    ui->functionTabButton->setSelected(true);
    connect(ui->userTabButton, SIGNAL(clicked()), this, SLOT(clickedUserTabButton()));
    ui->userTabButton->setText(tr("User"));
    ui->userTabButton->setSelected(false);
    connect(ui->serviceTabButton, SIGNAL(clicked()), this, SLOT(clickedServiceTabButton()));
    ui->serviceTabButton->setText(tr("Service"));
    ui->serviceTabButton->setSelected(false);
    connect(ui->installationTabButton, SIGNAL(clicked()), this, SLOT(clickedInstallationTabButton()));
    ui->installationTabButton->setText(tr("Installation"));
    ui->installationTabButton->setSelected(false);
    initSettingFunctionUi();
    initSettingInstallationUi();
}

void MainDialog::initSettingFunctionUi()
{
    settingFunction = new SettingFunction(ui->functionscrollAreaWidgetContents);
    connect(this, SIGNAL(changeInstallationLanguage()), settingFunction, SLOT(changeLanguage()));
    placeInScrollArea(settingFunction, ui->functionScrollArea);
}

// The five sections share one scroll area and are made in a different order from the one in which
// they are laid out. All of them must exist before the connections below, which link them to one
// another.
void MainDialog::initSettingInstallationUi()
{
    installationCool = new InstallationCool(ui->installationscrollAreaWidgetContents);
    installationHeat = new InstallationHeat(ui->installationscrollAreaWidgetContents);
    installationAuto = new InstallationaAuto(ui->installationscrollAreaWidgetContents);
    installationDWH = new InstallationDWH(ui->installationscrollAreaWidgetContents);
    installationSystemSetting = new InstallationSystemSetting(ui->installationscrollAreaWidgetContents);

    for (QObject* section : std::initializer_list<QObject*>{installationCool, installationHeat, installationAuto,
                                                             installationDWH, installationSystemSetting})
        connect(this, SIGNAL(changeInstallationLanguage()), section, SLOT(changeLanguage()));
    // A change in the system setting refreshes the four other sections, while a change in
    // InstallationCool or InstallationHeat refreshes only installationAuto. A new section that
    // depends on the system setting has to join this list.
    for (QObject* section : std::initializer_list<QObject*>{installationCool, installationHeat, installationAuto,
                                                             installationDWH})
        connect(installationSystemSetting, SIGNAL(refreshInstallationPageSignal()), section, SLOT(refresh()));
    connect(installationCool, SIGNAL(refreshInstallationPageSignal()), installationAuto, SLOT(refresh()));
    connect(installationHeat, SIGNAL(refreshInstallationPageSignal()), installationAuto, SLOT(refresh()));

    // Used for both the layout and the Tab order, so the two cannot drift apart. The system
    // setting is made last but lies on top; without chainFocusInOrder, Tab would reach its
    // controls after those of the other sections.
    const std::initializer_list<QWidget*> layoutOrder = {installationSystemSetting, installationCool, installationHeat,
                                                          installationAuto, installationDWH};
    for (QWidget* section : layoutOrder)
        placeInScrollArea(section, ui->installationScrollArea);
    chainFocusInOrder(layoutOrder);
}

void MainDialog::initSettingUserUi()
{
    settingUser = new SettingUser(ui->userscrollAreaWidgetContents);
    connect(this, SIGNAL(changeInstallationLanguage()), settingUser, SLOT(changeLanguage()));
    placeInScrollArea(settingUser, ui->userScrollArea);
}

void MainDialog::initDataSavePageUi()
{
}

void MainDialog::changeSelectTextInCombobox()
{
}

// The on_<object>_<signal> form of the name is what connectSlotsByName, called by setupUi, uses to
// connect the slot. Renaming the button in the form or the slot here breaks the link without a
// compile error.
void MainDialog::on_minimizeButton_clicked()
{
    if (languageMenuPanel->isVisible())
        hideLanguageMenuPanel();
    showMinimized();
}

void MainDialog::on_maximumButton_clicked()
{
    if (languageMenuPanel->isVisible())
        hideLanguageMenuPanel();
    if (isMaximized()) {
        updateMaximumButtonUi(false);
        showNormal();
    } else {
        updateMaximumButtonUi(true);
        showMaximized();
    }
}

void MainDialog::on_closeButton_clicked()
{
    QCoreApplication::quit();
}

// The button shows what a click will do, not the present state: a maximized window gets the
// "resize" pictures, a normal one the "maximize" pictures.
void MainDialog::updateMaximumButtonUi(bool maximized)
{
    PageBehaviour::applyStyleSheet(ui->maximumButton,
                                   maximumButtonSheet(maximized ? QStringLiteral("resize") : QStringLiteral("maximize")));
}

void MainDialog::setSideGroupBoxVisible(bool visible)
{
    ui->sideGroupBox->setVisible(visible);
}

// ---- Steps, tabs and validity

void MainDialog::setStepButtonFocus(int step)
{
    // Steps count from 1, so step k uses entry k - 1 of the arrays below. Numbers outside the four
    // steps leave all buttons as they are.
    if (step < Step::ProductSelection || step > Step::Validation)
        return;
    QPushButton* const buttons[] = {ui->productSelectionButton, ui->dipSwitchButton, ui->settingButton};
    const bool done[] = {step1Done, step2Done, step3Done};
    for (int k = Step::ProductSelection; k <= Step::Setting; ++k) {
        // A finished step keeps its completed picture even when it is the one in focus. With step
        // 1 done and step 2 chosen, button 1 is left alone, button 2 gets the focus sheet and
        // button 3 the normal one. Validation has no completed state and is restyled on every
        // call.
        if (!done[k - 1])
            PageBehaviour::applyStyleSheet(buttons[k - 1], k == step ? stepFocusSheet(k) : stepNormalSheet(k));
    }
    PageBehaviour::applyStyleSheet(ui->validationButton, step == Step::Validation ? stepFocusSheet(Step::Validation)
                                                                                    : stepNormalSheet(Step::Validation));
}

// Keeps flag, button picture and error label of a step together. Withdrawing completion puts the
// second and third buttons back to their focus sheet, but leaves the sheet of the product button
// unchanged. Validation and unknown numbers are ignored.
void MainDialog::setStepCompleted(bool done, int step)
{
    switch (step) {
    case Step::ProductSelection:
        if (done)
            PageBehaviour::applyStyleSheet(ui->productSelectionButton, stepCompletedSheet);
        step1Done = done;
        ui->labelErrorProduct->setVisible(!done);
        break;
    case Step::DipSwitch:
        PageBehaviour::applyStyleSheet(ui->dipSwitchButton, done ? stepCompletedSheet : stepFocusSheet(Step::DipSwitch));
        step2Done = done;
        ui->labelErrorDipSwitch->setVisible(!done);
        break;
    case Step::Setting:
        PageBehaviour::applyStyleSheet(ui->settingButton, done ? stepCompletedSheet : stepFocusSheet(Step::Setting));
        step3Done = done;
        ui->labelErrorSetting->setVisible(!done);
        break;
    default:
        break;
    }
}

void MainDialog::setSettingTabValidation(bool valid, int tab)
{
    // Both arrays are indexed by the tab number, so their order must follow SettingTab: Function,
    // User, Service, Installation.
    bool* const flags[] = {&functionValidation, &userValidation, &serviceValidation, &installationValidation};
    QLabel* const icons[] = {ui->functionValidationIcon, ui->userValidationIcon, ui->serviceValidationIcon,
                             ui->installationValidationIcon};
    if (tab >= SettingTab::Function && tab < SettingTab::count) {
        *flags[tab] = valid;
        icons[tab]->setVisible(!valid);
    }
    // Worked out even when tab is out of range, so such a call just refreshes the step. The
    // service flag drives its own icon but has no part in the step's result. A value given here
    // for Installation lasts until updateInstallationValidation computes it again from the
    // sections.
    step3Done = functionValidation && installationValidation && userValidation;
    setStepCompleted(step3Done, Step::Setting);
}

// Only stores the section's result. The icon, the tab's flag and the step change when
// updateInstallationValidation runs, so a caller can report several sections and then update once.
void MainDialog::setInstallationSectionValidation(InstallationSection section, bool valid)
{
    switch (section) {
    case InstallationSection::SystemSetting:
        installationSystemSettingValidation = valid;
        break;
    case InstallationSection::Cool:
        installationCoolValidation = valid;
        break;
    case InstallationSection::Heat:
        installationHeatValidation = valid;
        break;
    case InstallationSection::Auto:
        installationAutoValidation = valid;
        break;
    case InstallationSection::DomesticHotWater:
        installationDWHValidation = valid;
        break;
    }
}

bool MainDialog::isStepDone(int step) const
{
    switch (step) {
    case Step::ProductSelection:
        return step1Done;
    case Step::DipSwitch:
        return step2Done;
    case Step::Setting:
        return step3Done;
    default:
        return false;
    }
}

// One failing section is enough: if only installationHeatValidation is false, the installation
// icon appears, step3Done becomes false and the Setting button falls back to its focus sheet with
// its error label shown.
void MainDialog::updateInstallationValidation()
{
    installationValidation = installationAutoValidation && installationCoolValidation && installationDWHValidation
        && installationHeatValidation && installationSystemSettingValidation;
    ui->installationValidationIcon->setVisible(!installationValidation);
    step3Done = functionValidation && installationValidation && userValidation;
    setStepCompleted(step3Done, Step::Setting);
}

// The tab number is also the page index, so the pages of settingStackedWidget must lie in the same
// order as the tabs array.
void MainDialog::selectSettingTab(int tab)
{
    TabButton* const tabs[] = {ui->functionTabButton, ui->userTabButton, ui->serviceTabButton,
                               ui->installationTabButton};
    for (int t = 0; t < SettingTab::count; ++t)
        tabs[t]->setSelected(t == tab);
    for (int t = 0; t < SettingTab::count; ++t)
        PageBehaviour::applyStyleSheet(tabs[t], setTabButonStyleSheet(t == tab));
    ui->settingStackedWidget->setCurrentIndex(tab);
}

void MainDialog::clickedFunctionTabButton()
{
    selectSettingTab(SettingTab::Function);
}

void MainDialog::clickedUserTabButton()
{
    selectSettingTab(SettingTab::User);
}

void MainDialog::clickedServiceTabButton()
{
    selectSettingTab(SettingTab::Service);
}

void MainDialog::clickedInstallationTabButton()
{
    selectSettingTab(SettingTab::Installation);
}

QString MainDialog::setTabButonStyleSheet(bool selected)
{
    return selected ? QStringLiteral("TabButton {color: #333333;}") : QStringLiteral("TabButton {color: #777777;}");
}

void MainDialog::on_productSelectionButton_clicked()
{
    if (!settingsDocument.filePath().isEmpty())
        ui->stackedWidget->setCurrentIndex(StepPage::ProductSelection);
}

void MainDialog::on_dipSwitchButton_clicked()
{
    if (!settingsDocument.filePath().isEmpty() && step1Done)
        ui->stackedWidget->setCurrentIndex(StepPage::DipSwitch);
}

// Each step button needs a document path and the steps before it: this one asks for steps 1 and 2,
// the dip switch button for step 1 alone. Entering the step starts on the Function tab, whichever
// tab was open last.
void MainDialog::on_settingButton_clicked()
{
    if (settingsDocument.filePath().isEmpty() || !step1Done || !step2Done)
        return;
    ui->stackedWidget->setCurrentIndex(StepPage::Setting);
    selectSettingTab(SettingTab::Function);
}

// Can be opened at any time, even without a document; unfinished steps then simply give a negative
// result. The result is set before the page comes to the front, so the page never appears with the
// previous one.
void MainDialog::on_validationButton_clicked()
{
    ui->validation->setValidationResult(step1Done && step2Done && step3Done);
    ui->stackedWidget->setCurrentIndex(StepPage::Validation);
}

// ---- Document: New, Open, Save

void MainDialog::startNewFile()
{
    step1Done = step2Done = step3Done = false;
    // The flags are written directly, not through setSettingTabValidation, so the four icons have
    // to be shown by hand to match them.
    functionValidation = userValidation = serviceValidation = installationValidation = false;
    ui->functionValidationIcon->show();
    ui->installationValidationIcon->show();
    ui->serviceValidationIcon->show();
    ui->userValidationIcon->show();
    // Undoes the lock that openJsonFile puts on this button: in a new document the product is
    // still to be chosen.
    ui->productSelectionButton->setEnabled(true);
    ui->stackedWidget->setCurrentIndex(StepPage::ProductSelection);
    ui->productSelection->newJsonData();
    ui->sideGroupBox->show();
}

// The upper-case word both finds the default document and appears in the path line: "r32" looks up
// "R32" and shows "R32". If loading fails, adopt is not reached and the path line keeps its text.
bool MainDialog::openNewJsonFile(QString refrigerant)
{
    const QString word = refrigerant.toUpper();
    const QString path = SettingsDocument::defaultDocumentPath(word);
    if (!loadJsonData(path)) {
        qCWarning(lcApp) << "no default document for" << refrigerant;
        return false;
    }
    settingsDocument.adopt(path, true);
    ui->pathLabel->setText(word);
    return true;
}

// Returns false both for a cancelled dialog, which is silent, and for a file that cannot be
// loaded, which is reported with the reason. The path, the buttons and the current page are
// touched only after a successful load.
bool MainDialog::openJsonFile()
{
    const QString path = FileDialog::getOpenFileName(this, tr("Json File"), desktopPath(), AppFiles::jsonFilter(QStringLiteral("JSON File")));
    if (path.isEmpty())
        return false;
    QString reason;
    if (!settingsDocument.load(path, &reason)) {
        MessageBox::failure(this, tr("Open"), tr("Could not open \"%1\".").arg(QDir::toNativeSeparators(path)), reason);
        return false;
    }
    settingsDocument.adopt(path, false);
    ui->pathLabel->setText(path);
    // An opened file counts as having its product already chosen, so step 1 is marked done and its
    // button is locked until New is used.
    ui->productSelectionButton->setEnabled(false);
    PageBehaviour::applyStyleSheet(ui->productSelectionButton, stepCompletedSheet);
    step1Done = true;
    ui->labelErrorProduct->hide();
    // setCurrentIndex does nothing when the index is already current. Going through the product
    // page first makes the dip switch page be hidden and shown again even when a second file is
    // opened while that page is in front.
    ui->stackedWidget->setCurrentIndex(StepPage::ProductSelection);
    ui->stackedWidget->setCurrentIndex(StepPage::DipSwitch);
    return true;
}

void MainDialog::on_openButton_clicked()
{
    if (openJsonFile())
        ui->sideGroupBox->show();
    else
        qCDebug(lcApp) << "no file opened";
}

void MainDialog::on_newButton_clicked()
{
    startNewFile();
}

// Does nothing, and says nothing, until all three steps are done and a document path is set. A new
// document then asks for a place, while an opened one goes back to its own file.
void MainDialog::on_saveButton_clicked()
{
    if (!(step1Done && step2Done && step3Done))
        return;
    if (settingsDocument.filePath().isEmpty())
        return;
    if (settingsDocument.isNewFile())
        saveAsNewFile();
    else
        saveOpenedFile();
}

void MainDialog::saveAsNewFile()
{
    const QString path = FileDialog::getSaveFileName(this, tr("Save"), desktopPath(),
                                                     AppFiles::jsonFilter(QStringLiteral("JSON File")), QStringLiteral("json"));
    if (!path.isEmpty())
        saveJsonFile(path);
}

// The file itself may be writable where its folder is not, and the write needs room for a temporary file
// beside it: when the file's own place fails, the user may keep the session's edits in another.
void MainDialog::saveOpenedFile()
{
    // A copy, because saving elsewhere can change the document's path, and the old one is still
    // needed for the comparison at the end.
    const QString openedPath = settingsDocument.filePath();
    QString reason;
    if (settingsDocument.save(openedPath, &reason))
        return;
    const QString failure = saveFailureText(openedPath);
    // Here the document itself cannot be saved, so another place would not help: the reason is
    // shown and no second place is offered.
    if (settingsDocument.isUnsaveable()) {
        MessageBox::failure(this, tr("Save"), failure, reason);
        return;
    }
    const QString question = failure + QStringLiteral("\n\n") + reason + QStringLiteral("\n\n")
        + tr("Save the document elsewhere?");
    if (!MessageBox::question(this, tr("Save"), question))
        return;
    // The path line goes on naming the file that Save writes.
    const bool lineNamesFile = ui->pathLabel->text() == openedPath;
    saveAsNewFile();
    // A cancelled dialog leaves the document's path equal to openedPath, so the line stays. It
    // also stays when it showed something other than the path, such as the refrigerant word set by
    // openNewJsonFile.
    if (lineNamesFile && settingsDocument.filePath() != openedPath)
        ui->pathLabel->setText(settingsDocument.filePath());
}

QString MainDialog::saveFailureText(const QString& path) const
{
    return tr("Could not save \"%1\".").arg(QDir::toNativeSeparators(path));
}

void MainDialog::saveJsonFile(QString path)
{
    if (path.isEmpty()) {
        qCWarning(lcApp) << "save file path is empty";
        return;
    }
    QString reason;
    if (!settingsDocument.save(path, &reason))
        MessageBox::failure(this, tr("Save"), saveFailureText(path), reason);
}

// Called while the window is being made, so both failures are only logged and no box is shown.
// Without changeLanguage the widgets keep the texts they have.
void MainDialog::loadLanguageData(QString iniPath)
{
    const std::optional<QString> name = m_languageTable.readChosenName(iniPath);
    if (!name) {
        qCWarning(lcApp) << "failed to open file:" << iniPath;
        return;
    }
    ui->labelCurrentLanguage->setText(*name);
    if (!m_languageTable.loadLanguage(*name)) {
        qCWarning(lcApp) << "failed to open file:" << m_languageTable.languageFilePath(*name);
        return;
    }
    changeLanguage();
}

// Records the choice in language.ini and shows its name, but neither loads the language nor
// changes other texts; that takes loadLanguageData. The label is set only after the write
// succeeded, so it does not name a choice that was not stored.
void MainDialog::saveLanguageName(QString name)
{
    QString reason;
    if (!m_languageTable.writeLanguageName(name, &reason)) {
        MessageBox::failure(this, tr("Language"),
                            tr("\"%1\" could not be written, so the language stays as it was.").arg(m_languageTable.iniPath()),
                            reason, tr("Check that the folder can be written and choose the language again."));
        return;
    }
    ui->labelCurrentLanguage->setText(name);
}

void MainDialog::loadLanguageAnotherPath(QString path)
{
    // An empty path is a cancelled dialog: nothing to say.
    QString name;
    QString reason;
    // The empty path is tested first, so a cancelled dialog never reaches the import. It still
    // writes a log line, with an empty reason.
    if (path.isEmpty() || !m_languageTable.importLanguageFile(path, &name, &reason)) {
        qCWarning(lcApp) << "failed to open file:" << path << reason;
        if (!path.isEmpty())
            MessageBox::failure(this, tr("Language"), tr("The language file \"%1\" was not loaded; the language stays as it was.").arg(path),
                                reason, tr("Choose another file or import it again."));
        return;
    }
    ui->labelCurrentLanguage->setText(name);
    // The panel's list was filled when the panel was made, so a newly imported language appears
    // only in a rebuilt one.
    initLanguageMenu();
    changeLanguage();
}

// Expects the language to be loaded already. A page held by the form needs its own call here,
// while a page made in initUi must be connected to the signal; with neither, it keeps its old
// language.
void MainDialog::changeLanguage()
{
    ui->newButton->setText(languageValue(QStringLiteral("New")));
    ui->openButton->setText(languageValue(QStringLiteral("Open")));
    ui->saveButton->setText(languageValue(QStringLiteral("Save")));
    ui->labelLanguage->setText(languageValue(QStringLiteral("Language")));
    ui->labelSlide1->setText(languageValue(QStringLiteral("ProductSelection")));
    ui->labelSlide2->setText(languageValue(QStringLiteral("DipSwitchSettingStatus")));
    ui->labelSlide3->setText(languageValue(QStringLiteral("Setting")));
    ui->labelSlide4->setText(languageValue(QStringLiteral("Validation")));
    ui->functionTabButton->setText(languageValue(QStringLiteral("Function")));
    ui->installationTabButton->setText(languageValue(QStringLiteral("Installation")));
    ui->serviceTabButton->setText(languageValue(QStringLiteral("Service")));
    ui->userTabButton->setText(languageValue(QStringLiteral("User")));
    ui->select->changeLanguage();
    ui->productSelection->changeLanguage();
    ui->serviceWidget->changeLanguage();
    ui->validation->changeLanguage();
    emit changeInstallationLanguage();
}

void MainDialog::initLanguageMenu()
{
    languageMenuOpen = false;
    // This can run from inside one of the previous panel's own slots: it goes once the event loop is back.
    if (languageMenuPanel)
        languageMenuPanel->deleteLater();
    // The pointer moves to the new panel at once, so code that runs before the old one is deleted
    // already works with the new one. The panel starts closed, in step with the flag cleared
    // above.
    languageMenuPanel = new LanguageMenu(this);
    languageMenuPanel->addLanguageList(m_languageTable.languageNames());
    languageMenuPanel->close();
}

void MainDialog::reloadLanguageMenu()
{
    initLanguageMenu();
}

void MainDialog::languageMenu()
{
    if (languageMenuOpen)
        hideLanguageMenuPanel();
    else
        showLanguageMenuPanel(100);
}

// Changes the flag alone and leaves the panel as it is. The flag must agree with what is on
// screen, since the toggle, the event filter and Escape all go by it.
void MainDialog::setLanguageMenuOpen(bool open)
{
    languageMenuOpen = open;
}

// y is in window coordinates, like the label's x: a label at x = 300 puts the panel at 290. The
// panel shares the window with its other child widgets, so it is raised to lie above them.
void MainDialog::showLanguageMenuPanel(int y)
{
    languageMenuOpen = true;
    languageMenuPanel->move(ui->labelLanguage->x() - 10, y);
    languageMenuPanel->show();
    languageMenuPanel->raise();
}

void MainDialog::hideLanguageMenuPanel()
{
    languageMenuOpen = false;
    languageMenuPanel->hide();
}

bool MainDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // While the panel is open, any press the filter sees closes it and is swallowed. This test
        // comes before the one for the box, so a second press on the box closes the panel and does
        // not open it again.
        if (languageMenuOpen) {
            hideLanguageMenuPanel();
            return true;
        }
        if (watched == ui->languageCombobox) {
            // Places the panel just below the title bar and toolbar: heights of 40 and 60 give y =
            // 100. Returning true keeps the press from the box, whose own list therefore does not
            // open.
            showLanguageMenuPanel(ui->toolbarGroupBox->height() + ui->titleFrame->height());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Escape closes what lies over the window, never the window itself: it is the program's only one, and a
// dialog's Escape would hide it and end the program with every unsaved edit lost. An open list or dialog
// takes the key before it comes here.
void MainDialog::keyPressEvent(QKeyEvent* event)
{
    // Keys other than the platform's cancel key keep their usual dialog behaviour, such as Enter
    // pressing the default button.
    if (!event->matches(QKeySequence::Cancel)) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (languageMenuOpen)
        hideLanguageMenuPanel();
    // Accepted even when no panel was open, so the key counts as handled and is not passed on.
    event->accept();
}
