/*
 * Runs the main window: it holds one JSON document, the state of the steps and the language table,
 * and the pages work through it. New or Open loads the document, saveJsonData() changes it in
 * memory, and Save writes it to disk. Validity reports set the step flags, which decide how far
 * the step buttons lead and whether Save does anything. A language change first replaces the table
 * and then calls changeLanguage(), which updates the window and passes the change on to the pages.
 */
#include "MainDialog.h"
#include "ui_MainDialog.h"

#include "AppFiles.h"
#include "ComboValue.h"
#include "DipSwitchSettingStatus.h"
#include "FileDialog.h"
#include "FrameLess.h"
#include "InstallationCool.h"
#include "InstallationDWH.h"
#include "InstallationHeat.h"
#include "InstallationSystemSetting.h"
#include "InstallationaAuto.h"
#include "LanguageMenu.h"
#include "PageBehaviour.h"
#include "SettingFunction.h"
#include "SettingUser.h"
#include "Util.h"

#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QJsonObject>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

// Set in the constructor after setupUi(), so it is still null while the form's own widgets are
// being built; the pages made in initUi() find it set.
MainDialog* g_mainDialog = nullptr;

namespace {

// Both defaults are compiled-in resources and cannot be written, so a document made from one needs
// a path from the save dialog first.
const QString r410DefaultPath = QStringLiteral(":/defaultsettings/QB7_AWHP_DATA_R410.json");
const QString r32DefaultPath = QStringLiteral(":/defaultsettings/QB7_AWHP_DATA_R32.json");
// Both temperature units are two characters long, and temperatureTextToInt() cuts off exactly that
// many.
const QString degreeC = QStringLiteral("\u00b0C");
const QString degreeF = QStringLiteral("\u00b0F");
const qint64 maximumComboItems = 1000;

// The button looks the same with and without the pointer over it. One arg() call fills every %1 in
// the sheet.
QString stepFocusSheet(int step)
{
    return QStringLiteral("QPushButton {border : none;outline : none;background-image: url(:/images/btn_step_%1_focus.png);}"
                          "QPushButton::hover {border: none; outline: none;background-image: url(:/images/btn_step_%1_focus.png);}")
        .arg(step);
}

// Differs from the focus sheet in the resting image; under the pointer the button shows the focus
// image.
QString stepNormalSheet(int step)
{
    return QStringLiteral("QPushButton {border : none;outline : none;background-image: url(:/images/btn_step_%1_normal.png);}"
                          "QPushButton::hover {border: none; outline: none;background-image: url(:/images/btn_step_%1_focus.png);}")
        .arg(step);
}

// Has no hover rule, so a completed step keeps its look under the pointer.
const QString stepCompletedSheet =
    QStringLiteral("QPushButton {border : none;outline : none;background-image: url(:/images/btn_step_completed.png);}");

QString maximumButtonSheet(const QString& image)
{
    return QStringLiteral("QPushButton {    border: none;    outline: none;    background-image: url(:/images/btn_title_%1_normal.png);}"
                          "QPushButton::hover {    border: none;    outline: none;    background-image: url(:/images/btn_title_%1_over.png);}"
                          "QPushButton::pressed {    border: none;    outline: none;    background-image: url(:/images/btn_title_%1_press.png);}")
        .arg(image);
}

// Type 1 is a temperature and follows the chosen unit, type 2 is in K whatever that unit is, and
// other types are plain numbers.
QString unitSuffix(int unitType, bool fahrenheit)
{
    switch (unitType) {
    case 1:
        return fahrenheit ? degreeF : degreeC;
    case 2:
        return QStringLiteral("K");
    default:
        return QString();
    }
}

// Leaves a box as clearing it and adding the items would (the first item current), but keeps the items when
// they are already there: the pages refill their lists on every show, and rebuilding them cost more than
// the rest of a page's reload.
void refill(QComboBox* combo, const QStringList& items)
{
    // The loop stops at the first difference; order counts as well as content.
    bool same = combo->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = combo->itemText(i) == items[i];
    if (same) {
        // An empty list has no first item, hence -1.
        combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
        return;
    }
    // Clearing and adding move the current index, so the callers block the box's signals around
    // this function.
    combo->clear();
    combo->addItems(items);
}

int numberWithoutUnit(const QString& text, int unitLength)
{
    return text.left(text.length() - unitLength).toInt();
}

// A language name from language.ini becomes part of a path: a name that leaves the language folder is refused.
bool isPlainLanguageName(const QString& name)
{
    // Without a separator the name cannot climb out of the folder, since ".json" is appended to
    // it. A null character could cut the path short in the system call.
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

} // namespace

MainDialog::MainDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MainDialog)
{
    ui->setupUi(this);
    g_mainDialog = this;

    // No drop shadow effect: a top-level window cannot paint outside itself, so a shadow under this opaque
    // window is never seen, while drawing it re-renders and blurs the whole window on every update.

    // Owned by nobody: it deletes itself together with the window.
    new FrameLess(this, true);
    // Lets eventFilter() see presses on the box and open the language panel in place of its own
    // list.
    ui->languageCombobox->installEventFilter(this);

    filePath.clear();
    isNewFile = true;
    updateMaximumButtonUi(isMaximized());
    // The conversion table is filled before initUi() creates the setting pages.
    initCFTable();
    initUi();
}

MainDialog::~MainDialog()
{
    delete ui;
}

// The order matters: the pages and the language panel are created first, because loading the
// language at the end calls changeLanguage(), whose signal reaches just the pages already
// connected.
void MainDialog::initUi()
{
    setWindowTitle(QStringLiteral("Korvel configurator"));
    setWindowIcon(QIcon(QStringLiteral(":/images/launcher_ic.ico")));
    initDipSwitchSettingStatusPageUi();
    initSettingPageUi();
    initLanguageMenu();
    initSettingUserUi();
    ui->settingStackedWidget->setCurrentIndex(0);
    ui->stackedWidget->setCurrentIndex(0);
    ui->pathLabel->setText(QString());
    ui->labelErrorDipSwitch->hide();
    ui->labelErrorProduct->hide();
    ui->labelErrorSetting->hide();
    // Hidden until there is something to work on; New and a successful Open show it.
    ui->sideGroupBox->hide();
    ui->labelVersion->setText(QStringLiteral("Norlund Dravolin SW ver. 1.0 / RMC SW ver. 3.03.1b"));
    // Kept in a member because saveLanguageName() later writes to the same file.
    languageIniPath = AppFiles::languageFolder() + QStringLiteral("language.ini");
    loadLanguageData(languageIniPath);
}

// The page arrives without a parent. Setting the layout makes it a child of the container, and the
// area takes over the container, so both are deleted with the area. The second argument must
// really be a QScrollArea, as the cast does not check it.
void MainDialog::placeInScrollArea(QWidget* page, QWidget* scrollArea)
{
    auto* area = static_cast<QScrollArea*>(scrollArea);
    auto* layout = new QVBoxLayout;
    layout->addWidget(page);
    auto* container = new QWidget(area);
    container->setLayout(layout);
    area->setWidget(container);
}

void MainDialog::initDipSwitchSettingStatusPageUi()
{
    dipSwitchSettingStatus = new DipSwitchSettingStatus;
    // Connections by SIGNAL and SLOT text are matched at run time: a renamed slot still compiles
    // and yields a warning and no connection.
    connect(this, SIGNAL(changeInstallationLanguage()), dipSwitchSettingStatus, SLOT(changeLanguage()));
    // The refrigerant picked in step 1 decides what the page of step 2 is told to show.
    connect(ui->productSelection, SIGNAL(buttonClicked(QString)), dipSwitchSettingStatus, SLOT(changeImage(QString)));
    placeInScrollArea(dipSwitchSettingStatus, ui->dipswitchSettingScrollArea);
}

void MainDialog::initSettingPageUi()
{
    connect(ui->functionTabButton, SIGNAL(clicked()), this, SLOT(clickedFunctionTabButton()));
    ui->functionTabButton->setText(tr("Function"));
    // The Function tab starts out selected, in line with page 0, which initUi() puts in front.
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
    settingFunction = new SettingFunction;
    connect(this, SIGNAL(changeInstallationLanguage()), settingFunction, SLOT(changeLanguage()));
    placeInScrollArea(settingFunction, ui->functionScrollArea);
}

// The five sections share one scroll area and are wired to each other here, so that a change in
// one can refresh those that depend on it.
void MainDialog::initSettingInstallationUi()
{
    installationCool = new InstallationCool;
    installationHeat = new InstallationHeat;
    installationAuto = new InstallationaAuto;
    installationDWH = new InstallationDWH;
    installationSystemSetting = new InstallationSystemSetting;

    for (QObject* section : std::initializer_list<QObject*>{installationCool, installationHeat, installationAuto,
                                                             installationDWH, installationSystemSetting})
        connect(this, SIGNAL(changeInstallationLanguage()), section, SLOT(changeLanguage()));
    // System settings refresh the other four sections.
    for (QObject* section : std::initializer_list<QObject*>{installationCool, installationHeat, installationAuto,
                                                             installationDWH})
        connect(installationSystemSetting, SIGNAL(refreshInstallationPageSignal()), section, SLOT(refresh()));
    // Cooling and heating refresh the automatic section alone.
    connect(installationCool, SIGNAL(refreshInstallationPageSignal()), installationAuto, SLOT(refresh()));
    connect(installationHeat, SIGNAL(refreshInstallationPageSignal()), installationAuto, SLOT(refresh()));

    auto* layout = new QVBoxLayout;
    // This order is the order on screen, from top to bottom, and differs from the order of
    // creation.
    for (QWidget* section : std::initializer_list<QWidget*>{installationSystemSetting, installationCool, installationHeat,
                                                             installationAuto, installationDWH})
        layout->addWidget(section);
    auto* container = new QWidget(ui->installationScrollArea);
    container->setLayout(layout);
    ui->installationScrollArea->setWidget(container);
}

void MainDialog::initSettingUserUi()
{
    settingUser = new SettingUser;
    connect(this, SIGNAL(changeInstallationLanguage()), settingUser, SLOT(changeLanguage()));
    placeInScrollArea(settingUser, ui->userScrollArea);
}

void MainDialog::initDataSavePageUi()
{
}

void MainDialog::changeSelectTextInCombobox()
{
}

void MainDialog::on_minimizeButton_clicked()
{
    // Hiding goes through the helper so that languageMenuOpen is cleared too; with the flag left
    // set, the next press would be spent on closing a panel that is not there.
    if (languageMenuPanel->isVisible())
        hideLanguageMenuPanel();
    showMinimized();
}

void MainDialog::on_maximumButton_clicked()
{
    if (languageMenuPanel->isVisible())
        hideLanguageMenuPanel();
    if (isMaximized()) {
        // The image is chosen for the state about to be entered, since isMaximized() describes the
        // state being left.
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

// The button shows what a click will do: "resize" while maximized, "maximize" otherwise.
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
    // Just steps 1 to 4 have a button; another number leaves the looks alone.
    if (step < 1 || step > 4)
        return;
    QPushButton* const buttons[] = {ui->productSelectionButton, ui->dipSwitchButton, ui->settingButton};
    const bool done[] = {step1Done, step2Done, step3Done};
    for (int k = 1; k <= 3; ++k) {
        // A completed step keeps its completed look even when it is the current one. With step 1
        // done and step 2 current, button 1 is left alone, 2 gets the focus sheet, and 3 and 4 get
        // the normal one.
        if (!done[k - 1])
            PageBehaviour::applyStyleSheet(buttons[k - 1], k == step ? stepFocusSheet(k) : stepNormalSheet(k));
    }
    // Step 4 has no done flag, so its look depends on the current step alone.
    PageBehaviour::applyStyleSheet(ui->validationButton, step == 4 ? stepFocusSheet(4) : stepNormalSheet(4));
}

// Keeps three things in step for one number: the button's look, the done flag that guards
// navigation and saving, and the error label, which shows while the step is not done.
void MainDialog::setStepCompleted(bool done, int step)
{
    switch (step) {
    case 1:
        // Step 1 keeps its present look when it is not done, while steps 2 and 3 go back to the
        // focus look.
        if (done)
            PageBehaviour::applyStyleSheet(ui->productSelectionButton, stepCompletedSheet);
        step1Done = done;
        ui->labelErrorProduct->setVisible(!done);
        break;
    case 2:
        PageBehaviour::applyStyleSheet(ui->dipSwitchButton, done ? stepCompletedSheet : stepFocusSheet(2));
        step2Done = done;
        ui->labelErrorDipSwitch->setVisible(!done);
        break;
    case 3:
        PageBehaviour::applyStyleSheet(ui->settingButton, done ? stepCompletedSheet : stepFocusSheet(3));
        step3Done = done;
        ui->labelErrorSetting->setVisible(!done);
        break;
    default:
        break;
    }
}

// Stores one tab's result, shows its warning icon while it is invalid, and then works out step 3
// again.
void MainDialog::setSettingTabValidation(bool valid, int tab)
{
    // Both arrays follow the tab numbers of selectSettingTab(), so the three lists must keep the
    // same order.
    bool* const flags[] = {&functionValidation, &userValidation, &serviceValidation, &installationValidation};
    QLabel* const icons[] = {ui->functionValidationIcon, ui->userValidationIcon, ui->serviceValidationIcon,
                             ui->installationValidationIcon};
    // A number outside 0 to 3 stores nothing, but step 3 is still worked out from the present
    // flags.
    if (tab >= 0 && tab <= 3) {
        *flags[tab] = valid;
        icons[tab]->setVisible(!valid);
    }
    // The Service tab has its own icon but does not hold step 3 back.
    step3Done = functionValidation && installationValidation && userValidation;
    setStepCompleted(step3Done, 3);
}

// This setter and the four after it just store a section's result. Nothing on screen changes until
// updateInstallationValidation() combines them, so call that after the last one.
void MainDialog::setInstallationSystemSettingValidation(bool valid)
{
    installationSystemSettingValidation = valid;
}

void MainDialog::setInstallationCoolValidation(bool valid)
{
    installationCoolValidation = valid;
}

void MainDialog::setInstallationHeatValidation(bool valid)
{
    installationHeatValidation = valid;
}

void MainDialog::setInstallationAutoValidation(bool valid)
{
    installationAutoValidation = valid;
}

void MainDialog::setInstallationDWHValidation(bool valid)
{
    installationDWHValidation = valid;
}

// One invalid section makes the whole Installation tab invalid, and with it step 3.
void MainDialog::updateInstallationValidation()
{
    installationValidation = installationAutoValidation && installationCoolValidation && installationDWHValidation
        && installationHeatValidation && installationSystemSettingValidation;
    ui->installationValidationIcon->setVisible(!installationValidation);
    step3Done = functionValidation && installationValidation && userValidation;
    setStepCompleted(step3Done, 3);
}

// The tab number is also the page index in settingStackedWidget: 0 Function, 1 User, 2 Service, 3
// Installation.
void MainDialog::selectSettingTab(int tab)
{
    TabButton* const tabs[] = {ui->functionTabButton, ui->userTabButton, ui->serviceTabButton,
                               ui->installationTabButton};
    for (int t = 0; t < 4; ++t)
        tabs[t]->setSelected(t == tab);
    for (int t = 0; t < 4; ++t)
        PageBehaviour::applyStyleSheet(tabs[t], setTabButonStyleSheet(t == tab));
    ui->settingStackedWidget->setCurrentIndex(tab);
}

void MainDialog::clickedFunctionTabButton()
{
    selectSettingTab(0);
}

void MainDialog::clickedUserTabButton()
{
    selectSettingTab(1);
}

void MainDialog::clickedServiceTabButton()
{
    selectSettingTab(2);
}

void MainDialog::clickedInstallationTabButton()
{
    selectSettingTab(3);
}

QString MainDialog::setTabButonStyleSheet(bool selected)
{
    return selected ? QStringLiteral("TabButton {color: #333333;}") : QStringLiteral("TabButton {color: #777777;}");
}

void MainDialog::on_productSelectionButton_clicked()
{
    // A non-empty path stands for a loaded document. Each later step also needs the ones before
    // it: step 2 needs step 1, and step 3 needs steps 1 and 2.
    if (!filePath.isEmpty())
        ui->stackedWidget->setCurrentIndex(1);
}

void MainDialog::on_dipSwitchButton_clicked()
{
    if (!filePath.isEmpty() && step1Done)
        ui->stackedWidget->setCurrentIndex(2);
}

void MainDialog::on_settingButton_clicked()
{
    if (filePath.isEmpty() || !step1Done || !step2Done)
        return;
    ui->stackedWidget->setCurrentIndex(3);
    // Entering the step starts at the Function tab, whichever tab was open before.
    selectSettingTab(0);
}

void MainDialog::on_validationButton_clicked()
{
    // Set before the page comes to the front, so an older result is not shown first. This page can
    // be opened at any stage.
    ui->validation->setValidationResult(step1Done && step2Done && step3Done);
    ui->stackedWidget->setCurrentIndex(4);
}

// ---- Document: New, Open, Save

QJsonDocument MainDialog::jsonDocument() const
{
    return m_jsonDocument;
}

void MainDialog::setJsonDocument(const QJsonDocument& document)
{
    m_jsonDocument = document;
}

QString MainDialog::currentFilePath() const
{
    return filePath;
}

void MainDialog::saveJsonData(QString keyPath, QJsonValue value)
{
    // Before a document is loaded there is nothing to change, so the value is dropped.
    if (m_jsonDocument.isEmpty())
        return;
    // Changes the document in memory; the file stays as it is until Save.
    Util::modifyJsonValue(m_jsonDocument, keyPath, value);
}

// Resets the steps and goes to product selection. The document is not replaced here:
// openNewJsonFile() loads the default once the refrigerant is known.
void MainDialog::startNewFile()
{
    step1Done = step2Done = step3Done = false;
    functionValidation = userValidation = serviceValidation = installationValidation = false;
    ui->functionValidationIcon->show();
    ui->installationValidationIcon->show();
    ui->serviceValidationIcon->show();
    ui->userValidationIcon->show();
    // openJsonFile() disables this button, so a new file has to enable it again.
    ui->productSelectionButton->setEnabled(true);
    ui->stackedWidget->setCurrentIndex(1);
    ui->productSelection->newJsonData();
    ui->sideGroupBox->show();
}

bool MainDialog::openNewJsonFile(QString refrigerant)
{
    // Upper case makes the match independent of case: "r32" finds the R32 default. For an unknown
    // word the path stays empty, loading fails, and the current document and path are kept.
    const QString word = refrigerant.toUpper();
    QString path;
    if (word == QLatin1String("R410"))
        path = r410DefaultPath;
    else if (word == QLatin1String("R32"))
        path = r32DefaultPath;
    if (!loadJsonData(path)) {
        qWarning() << "MainDialog::openNewJsonFile failed to open default document for" << refrigerant;
        return false;
    }
    // The resource path makes filePath non-empty, which opens the step buttons, while isNewFile
    // makes the first Save ask for a real path.
    filePath = path;
    ui->pathLabel->setText(word);
    isNewFile = true;
    // Read after loading and kept in a member, so isFahrenheit() need not search the document on
    // each call.
    m_tempConversion = Util::jsonValue(m_jsonDocument, QStringLiteral("SettingInfo.user.tempUnit.tempConversion")).toString();
    return true;
}

bool MainDialog::openJsonFile()
{
    const QString path = FileDialog::getOpenFileName(this, tr("Json File"), desktopPath(), AppFiles::jsonFilter(QStringLiteral("JSON File")));
    // A cancelled dialog returns before anything has changed.
    if (path.isEmpty())
        return false;
    if (!loadJsonData(path))
        return false;
    filePath = path;
    ui->pathLabel->setText(path);
    isNewFile = false;
    m_tempConversion = Util::jsonValue(m_jsonDocument, QStringLiteral("SettingInfo.user.tempUnit.tempConversion")).toString();
    // An opened file counts as having its product chosen, so step 1 is marked as done and its
    // button locked.
    ui->productSelectionButton->setEnabled(false);
    PageBehaviour::applyStyleSheet(ui->productSelectionButton, stepCompletedSheet);
    step1Done = true;
    ui->labelErrorProduct->hide();
    // Selecting a page that is already in front does nothing. Going by way of page 1 makes page 2
    // be shown anew, even when it was open before.
    ui->stackedWidget->setCurrentIndex(1);
    ui->stackedWidget->setCurrentIndex(2);
    return true;
}

void MainDialog::on_openButton_clicked()
{
    if (openJsonFile())
        ui->sideGroupBox->show();
    else
        qDebug() << "MainDialog::on_openButton_clicked no file opened";
}

void MainDialog::on_newButton_clicked()
{
    startNewFile();
}

// Returns false just when the file cannot be opened, and then leaves the old document in place.
bool MainDialog::loadJsonData(QString path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "MainDialog::loadJsonData failed to open file:" << path;
        return false;
    }
    // Text that is not valid JSON gives a null document, and the function still returns true. The
    // flag on the next line then keeps Save from writing it, as it does for a top-level array.
    m_jsonDocument = QJsonDocument::fromJson(file.readAll());
    documentUnsaveable = !m_jsonDocument.isObject();
    return true;
}

void MainDialog::on_saveButton_clicked()
{
    // Saving needs all three steps; otherwise the click has no effect.
    if (!(step1Done && step2Done && step3Done))
        return;
    if (filePath.isEmpty())
        return;
    if (documentUnsaveable) {
        qWarning() << "MainDialog::on_saveButton_clicked the document did not come from a JSON object; not saved";
        return;
    }
    // An opened or already saved document goes back to its own path; a new one gets its path from
    // the dialog.
    QString path = filePath;
    if (isNewFile) {
        path = FileDialog::getSaveFileName(this, tr("Save"), desktopPath(), AppFiles::jsonFilter(QStringLiteral("JSON File")),
                                            QStringLiteral("json"));
        if (path.isEmpty())
            return;
    }
    saveJsonFile(path);
}

void MainDialog::saveJsonFile(QString path)
{
    if (path.isEmpty()) {
        qWarning() << "MainDialog::saveJsonFile save file path is empty";
        return;
    }
    // Written in full before it replaces the old file: a failed write keeps the old file and the state.
    if (!AppFiles::writeAtomically(path, m_jsonDocument.toJson(QJsonDocument::Compact)))
        return;
    // From here on the document is an ordinary file, so the next Save writes to this path without
    // asking.
    filePath = path;
    isNewFile = false;
}

// The result ends in "/". value(0) gives an empty string when the system reports no desktop, and
// the home folder is used then.
QString MainDialog::desktopPath()
{
    QString folder = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return folder + QLatin1Char('/');
}

QString MainDialog::defaultLoadPath()
{
    return QString();
}

QString MainDialog::defaultSavePath()
{
    // Creates the folder as a side effect, and returns the path even if that fails.
    const QString path = desktopPath() + QLatin1Char('/') + QCoreApplication::applicationName();
    QDir().mkpath(path);
    return path;
}

// ---- Validation helpers

bool MainDialog::checkValidationComboBox(QComboBox* comboBox)
{
    // Index 0 is the entry that means nothing has been chosen. A box that is hidden or disabled
    // passes, and so does an empty one, whose index is -1. isVisible() is also false when a parent
    // is hidden, so check while the page is on show.
    if (!comboBox->isVisible() || !comboBox->isEnabled() || comboBox->currentIndex() != 0)
        return true;
    qDebug() << "MainDialog::checkValidationComboBox" << comboBox->objectName() << "has no choice";
    return false;
}

bool MainDialog::checkValidationLineEdit(QLineEdit* lineEdit)
{
    // A field the user cannot see or edit passes; otherwise one character is enough, even a space.
    if (!lineEdit->isVisible() || !lineEdit->isEnabled())
        return true;
    return !lineEdit->text().isEmpty();
}

bool MainDialog::checkValidationRadio(QRadioButton* first, QRadioButton* second, QRadioButton* third)
{
    // The group is checked just when the first two buttons are both visible and enabled. The third
    // is optional and may be null.
    if (!first->isVisible() || !second->isVisible())
        return true;
    if (!first->isEnabled() || !second->isEnabled())
        return true;
    if (first->isChecked() || second->isChecked())
        return true;
    if (third && third->isChecked())
        return true;
    qDebug() << "MainDialog::checkValidationRadio" << first->objectName() << second->objectName() << "unchecked";
    return false;
}

// ---- Temperature unit and combo helpers

void MainDialog::initCFTable()
{
    // After these Celsius values the Fahrenheit value stays the same for one more degree;
    // elsewhere it rises by 2, which keeps every entry even. For example, 14 and 15 both give 58,
    // and 16 gives 60.
    static const int flatAfter[] = {-47, -32, -27, -19, -16, -6, 4, 14, 24, 34, 44, 54, 64, 74, 84, 94, 104, 114};
    cfTable.clear();
    // Starts at -56 for -50. Of the 170 steps up to 120, 18 are flat, so the last entry is -56 +
    // 152 * 2 = 248.
    int fahrenheit = -56;
    for (int celsius = -50; celsius <= 120; ++celsius) {
        cfTable.insert(celsius, fahrenheit);
        if (std::find(std::begin(flatAfter), std::end(flatAfter), celsius) == std::end(flatAfter))
            fahrenheit += 2;
    }
}

int MainDialog::celsiusToFahrenheit(int celsius) const
{
    // Values outside -50 to 120 are not in the table and give 0.
    return cfTable.value(celsius, 0);
}

int MainDialog::fahrenheitToCelsius(int fahrenheit) const
{
    // Searches the table backwards. Two Celsius values can share one result, so a round trip may
    // be a degree off: 58 comes from both 14 and 15. Odd numbers are not in the table and give 0,
    // which is also the proper answer for 32.
    for (auto it = cfTable.constBegin(); it != cfTable.constEnd(); ++it) {
        if (it.value() == fahrenheit)
            return it.key();
    }
    return 0;
}

QString MainDialog::tempConversion() const
{
    return m_tempConversion;
}

void MainDialog::setTempConversion(QString unit)
{
    m_tempConversion = unit;
}

bool MainDialog::isFahrenheit() const
{
    return m_tempConversion == QLatin1String("FAHRENHEIT");
}

// Fills a box with the numbers from lower to upper plus their unit. Temperature bounds are passed
// in Celsius even when the box will show Fahrenheit.
void MainDialog::setRangeValueInComboBox(QComboBox* combo, int lower, int upper, int unitType, int step)
{
    if (lower > upper) {
        qWarning() << "MainDialog::setRangeValueInComboBox ComboBox:" << combo->objectName() << "lower:" << lower
                   << " > upper:" << upper;
        // The box keeps its old items when the bounds are the wrong way round.
        return;
    }
    // Without this, filling the list would look like a choice by the user to whatever listens to
    // the box.
    combo->blockSignals(true);
    // Must come before the conversion below, as it takes the bounds in Celsius.
    if (unitType == 1)
        ComboValue::setCelsiusRange(combo, lower, upper);
    const bool fahrenheit = unitType == 1 && isFahrenheit();
    if (fahrenheit) {
        lower = celsiusToFahrenheit(lower);
        upper = celsiusToFahrenheit(upper);
        // Table entries are 2 apart. The range 14 to 16 becomes 58 to 60 and gives two items, as
        // 14 and 15 share 58.
        step = 2;
    }
    const QString suffix = unitSuffix(unitType, fahrenheit);
    // A step of zero would divide by zero in the count below, and a negative one would run
    // downwards.
    step = std::max(step, 1);
    // Bounds can come from a damaged document; a list stays short enough to build and never wraps around.
    const qint64 count = std::min<qint64>((qint64(upper) - lower) / step + 1, maximumComboItems);
    if (count == maximumComboItems)
        qWarning() << "MainDialog::setRangeValueInComboBox ComboBox:" << combo->objectName() << "range cut to"
                   << maximumComboItems << "items";
    QStringList items;
    items.reserve(int(count));
    for (qint64 i = 0; i < count; ++i)
        items.append(QString::number(lower + i * step) + suffix);
    refill(combo, items);
    combo->blockSignals(false);
}

void MainDialog::setCurrentValueInComboBox(QComboBox* combo, int value, int unitType)
{
    combo->blockSignals(true);
    const bool fahrenheit = unitType == 1 && isFahrenheit();
    // The value is given in Celsius for type 1 and converted to match the texts in the box.
    const int shown = fahrenheit ? celsiusToFahrenheit(value) : value;
    const QString suffix = unitSuffix(unitType, fahrenheit);
    // The whole text is compared, unit included, so the box must have been filled while the same
    // unit was chosen.
    int index = combo->findData(QString::number(shown) + suffix, Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        qDebug() << "# Error index setting" << combo->objectName() << " #" << value << suffix;
        index = 0;
        // A number missing from the list goes to one of its ends. With items from 5 to 30, 35
        // selects the last and 2 the first. Any missing value above the first item takes the last,
        // even one that lies between two items. Plain numbers fall back to the first item.
        if (unitType == 1 || unitType == 2) {
            const int first = unitType == 1 ? temperatureTextToInt(combo->itemText(0)) : kelvinTextToInt(combo->itemText(0));
            if (shown > first)
                index = combo->count() - 1;
        }
    }
    combo->setCurrentIndex(index);
    combo->blockSignals(false);
}

void MainDialog::setCurrentKeyInComboBox(QComboBox* combo, QString key)
{
    // Unlike the helpers around it, this one does not block signals, so a changed choice reaches
    // the box's listeners.
    if (key.isEmpty()) {
        combo->setCurrentIndex(0);
        return;
    }
    // The box holds translated texts, so the key is translated before the search; a key without a
    // translation is searched as it is. No match selects the first item.
    const int index = combo->findText(languageValueOrKey(key), Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

void MainDialog::setComboBoxItems(QComboBox* combo, QStringList items, int index)
{
    combo->blockSignals(true);
    refill(combo, items);
    // An index of -1 stands for no known choice and selects the first item.
    combo->setCurrentIndex(index == -1 ? 0 : index);
    combo->blockSignals(false);
}

void MainDialog::replaceComboBoxItems(QComboBox* combo, QStringList items, int index)
{
    combo->blockSignals(true);
    refill(combo, items);
    // Here -1 leaves the current item as refill() set it.
    if (index != -1)
        combo->setCurrentIndex(index);
    combo->blockSignals(false);
}

int MainDialog::temperatureTextToInt(QString text)
{
    // Drops the two characters of the unit. The number stays in the unit shown, so Fahrenheit text
    // gives Fahrenheit.
    return numberWithoutUnit(text, 2);
}

int MainDialog::kelvinTextToInt(QString text)
{
    // The unit K is a single character.
    return numberWithoutUnit(text, 1);
}

// ---- Language table

QString MainDialog::languageValue(QString key) const
{
    // A missing key gives an empty text and a warning. Callers that need something to show use
    // languageValueOrKey().
    const QString text = languageMap.value(key).toString();
    if (text.isEmpty())
        qWarning() << "MainDialog::languageValue language value is empty";
    return text;
}

QString MainDialog::languageValueOrKey(QString key) const
{
    const QString text = languageMap.value(key).toString();
    return text.isEmpty() ? key : text;
}

QString MainDialog::languageKeyOrText(QString text) const
{
    const QString key = languageKey(text);
    return key.isEmpty() ? text : key;
}

QString MainDialog::languageKey(QString text) const
{
    // Finds the key for a shown text by going through the whole table. If several keys share the
    // text, the first in key order is returned; an unknown text gives an empty string.
    for (auto it = languageMap.constBegin(); it != languageMap.constEnd(); ++it) {
        if (it.value().toString() == text)
            return it.key();
    }
    return QString();
}

QVariantMap MainDialog::languageData() const
{
    return languageMap;
}

QJsonDocument MainDialog::languageDocument() const
{
    return m_languageDocument;
}

// Replaces the document and the lookup map together, so that they agree. The screen stays as it is
// until changeLanguage() runs. A document that is not an object leaves the map empty.
void MainDialog::setLanguageData(QJsonDocument document)
{
    m_languageDocument = document;
    languageMap = document.object().toVariantMap();
}

void MainDialog::loadLanguageData(QString iniPath)
{
    QFile ini(iniPath);
    if (!ini.open(QIODevice::ReadOnly)) {
        qWarning() << "MainDialog::loadLanguageData failed to open file:" << iniPath;
        return;
    }
    // The whole content is the name and is not trimmed, so a line break in the file would become
    // part of the language file's name.
    const QString name = QString::fromUtf8(ini.readAll());
    ini.close();
    ui->labelCurrentLanguage->setText(name);

    const QString languagePath = AppFiles::languageFolder() + name + QStringLiteral(".json");
    QFile languageFile(languagePath);
    // The name is checked first, so a refused one is not opened. The texts already on screen stay
    // after a failure.
    if (!isPlainLanguageName(name) || !languageFile.open(QIODevice::ReadOnly)) {
        qWarning() << "MainDialog::loadLanguageData failed to open file:" << languagePath;
        return;
    }
    setLanguageData(QJsonDocument::fromJson(languageFile.readAll()));
    changeLanguage();
}

void MainDialog::saveLanguageName(QString name)
{
    // The label changes after the write has succeeded, so it does not show a name that was not
    // stored.
    if (!AppFiles::writeAtomically(languageIniPath, name.toUtf8())) {
        qWarning() << "MainDialog::saveLanguageName failed to write" << languageIniPath;
        return;
    }
    ui->labelCurrentLanguage->setText(name);
}

void MainDialog::loadLanguageAnotherPath(QString path)
{
    // The language is named after its file: "French.json" gives "French".
    const QString name = QFileInfo(path).fileName().remove(QStringLiteral(".json"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qWarning() << "MainDialog::loadLanguageAnotherPath failed to open file:" << path;
        return;
    }
    const QByteArray content = file.readAll();
    file.close();
    // The language takes effect in this session even if copying the file below fails.
    setLanguageData(QJsonDocument::fromJson(content));

    const QString target = AppFiles::languageFolder() + name + QStringLiteral(".json");
    // A file picked from the language folder itself needs no copy. The existence check comes first
    // because canonicalFilePath() is empty for a missing file.
    const bool sameFile = QFileInfo::exists(target)
        && QFileInfo(path).canonicalFilePath() == QFileInfo(target).canonicalFilePath();
    // The language file goes in place before language.ini names it.
    if (!sameFile && !AppFiles::writeAtomically(target, content))
        qWarning() << "MainDialog::loadLanguageAnotherPath failed to copy to" << target;
    else
        saveLanguageName(name);
    // Rebuilt so that a newly copied language appears in the list.
    initLanguageMenu();
    changeLanguage();
}

// Needs the new table in place. A key it lacks leaves its label empty, since languageValue() has
// no fallback.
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
    // The pages created in code are reached through this signal, those in the form by the direct
    // calls above.
    emit changeInstallationLanguage();
}

void MainDialog::initLanguageMenu()
{
    // The new panel starts out hidden, so the flag has to say closed.
    languageMenuOpen = false;
    // The previous panel stays a hidden child: this can run from inside one of its own slots.
    languageMenuPanel = new LanguageMenu(this);
    const QStringList files = QDir(AppFiles::languageFolder())
                                  .entryList({QStringLiteral("*.JSON"), QStringLiteral("*.json")}, QDir::Files);
    QStringList names;
    // Taken by value, because remove() changes the string it is called on.
    for (QString file : files)
        names.append(file.remove(QStringLiteral(".json")));
    languageMenuPanel->addLanguageList(names);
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

void MainDialog::loadDefaultLanguageJsonFile()
{
    QFile file(QStringLiteral("/language/English.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "MainDialog::loadDefaultLanguageJsonFile failed to open file:" << file.fileName();
        return;
    }
    setLanguageData(QJsonDocument::fromJson(file.readAll()));
}

// Changes the flag alone; the panel is neither shown nor hidden.
void MainDialog::setLanguageMenuOpen(bool open)
{
    languageMenuOpen = open;
}

void MainDialog::showLanguageMenuPanel(int y)
{
    languageMenuOpen = true;
    languageMenuPanel->move(ui->labelLanguage->x() - 10, y);
    languageMenuPanel->show();
    // The panel is a child of the window and would otherwise be covered by siblings above it.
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
        // Tested before the box: with the panel open, a press on the box closes it and does not
        // open it again. Returning true uses up the press, so the widget under it does not react.
        if (languageMenuOpen) {
            hideLanguageMenuPanel();
            return true;
        }
        if (watched == ui->languageCombobox) {
            // Puts the panel below the title bar and the toolbar, whose heights are added for its
            // top edge.
            showLanguageMenuPanel(ui->toolbarGroupBox->height() + ui->titleFrame->height());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The user language is stored apart from the table above, and setting it does not change the texts
// of the window.
void MainDialog::setUserLanguageData(QJsonDocument document)
{
    userLanguageDocument = document;
    m_userLanguageMap = document.object().toVariantMap();
}

void MainDialog::setUserLanguageValue(QString key, QString text)
{
    // Changes the map alone; the document given to setUserLanguageData() keeps its old text.
    m_userLanguageMap.insert(key, text);
}

QVariantMap MainDialog::userLanguageMap() const
{
    return m_userLanguageMap;
}

void MainDialog::clearUserLanguage()
{
    // Empties the map and leaves the stored document as it is.
    m_userLanguageMap.clear();
}
