/*
 * Shows three contact texts from the settings document and writes every change of a field straight
 * back under its key. Each show event reloads the fields and then reports the tab's state to the
 * host. Filling a field in code fires the same textChanged slot as typing, so loading can also
 * write.
 */
#include "pages/settings/SettingService.h"
#include "ui_SettingService.h"

#include "model/LanguageTable.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageHost.h"
#include "pagekit/PageServices.h"
#include "pagekit/PageBehaviour.h"

#include <QRegExp>
#include <QRegExpValidator>
#include <QShowEvent>

namespace {

const QString companyKey = QStringLiteral("SettingInfo.svc.svcContact.company");
const QString installerKey = QStringLiteral("SettingInfo.svc.svcContact.installerName");
const QString phoneKey = QStringLiteral("SettingInfo.svc.svcContact.phoneNumber");

// An empty stored text keeps what the field shows.
void showStoredText(QLineEdit* field, const QJsonValue& stored)
{
    // toString gives an empty string for a missing value or one that is not a string, so those
    // leave the field alone too.
    const QString text = stored.toString();
    if (!text.isEmpty())
        field->setText(text);
}

} // namespace

SettingService::SettingService(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SettingService)
{
    // The field pointers exist only after setupUi, so initUi has to follow it.
    ui->setupUi(this);
    initUi();
}

SettingService::~SettingService()
{
    delete ui;
}

void SettingService::initUi()
{
    // Accepts up to 15 digits and hyphens, and an empty field. A validator restricts typing, not
    // setText, so a longer stored text is still shown in full.
    ui->lineEditTelephone->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^[0-9-]{0,15}$")), this));
    // Both name fields share this validator. A line edit does not own its validator; having this
    // widget as parent is what frees it.
    auto* nameValidator = new QRegExpValidator(QRegExp(QStringLiteral(".{0,15}$")), this);
    ui->lineEditOfficeName->setValidator(nameValidator);
    ui->lineEditInstallerName->setValidator(nameValidator);
}

void SettingService::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    loadJsonData();
    validataionCheck();
}

void SettingService::loadJsonData()
{
    // All three values are read before any field is set, because setText runs the slots that write
    // to the same document.
    const QJsonValue company = parseJsonData(companyKey);
    const QJsonValue installer = parseJsonData(installerKey);
    const QJsonValue phone = parseJsonData(phoneKey);
    showStoredText(ui->lineEditOfficeName, company);
    showStoredText(ui->lineEditInstallerName, installer);
    showStoredText(ui->lineEditTelephone, phone);
}

// The service contact is optional: the tab is always valid.
void SettingService::validataionCheck()
{
    host().setSettingTabValidation(true, SettingTab::Service);
}

void SettingService::changeLanguage()
{
    ui->labelServiceContract->setText(language().text(QStringLiteral("ServiceContact")));
    ui->labelOfficeName->setText(language().text(QStringLiteral("OfficeName")));
    ui->labelInstallerName->setText(language().text(QStringLiteral("InstallerName")));
    ui->labelTel->setText(language().text(QStringLiteral("Telephone")));
    ui->labelTelephoneSubString->setText(language().text(QStringLiteral("TelephoneSubString")));
}

void SettingService::saveJsonData(QString keyPath, QJsonValue value)
{
    PageBehaviour::writeUnguarded(keyPath, value);
}

QJsonValue SettingService::parseJsonData(QString keyPath)
{
    return PageBehaviour::read(keyPath);
}

void SettingService::on_lineEditOfficeName_textChanged(QString text)
{
    // A cleared company is stored as "-", so the next load shows "-" in the field. The other two
    // fields store the empty text itself.
    saveJsonData(companyKey, text.isEmpty() ? QStringLiteral("-") : text);
}

void SettingService::on_lineEditInstallerName_textChanged(QString text)
{
    saveJsonData(installerKey, text);
}

void SettingService::on_lineEditTelephone_textChanged(QString text)
{
    saveJsonData(phoneKey, text);
}
