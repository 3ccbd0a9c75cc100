/*
 * Shows whether the setup is complete as a headline, a hint and a picture. The four texts are kept
 * in members, filled first by initUi() and later by changeLanguage(), and setValidationResult()
 * picks the pair that fits its flag. The flag comes from the caller or, on a language change, from
 * the host's three step states.
 */
#include "pages/start/Validation.h"

#include "model/LanguageTable.h"
#include "pagekit/PageCodes.h"
#include "pagekit/PageHost.h"
#include "pagekit/PageServices.h"
#include "pagekit/PageBehaviour.h"
#include "ui_Validation.h"

Validation::Validation(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Validation)
{
    ui->setupUi(this);
    initUi();
}

Validation::~Validation()
{
    delete ui;
}

void Validation::initUi()
{
    completeMessage = tr("Complete!");
    completeSubMessage = tr("This setup is complete. Be sure to save.");
    errorMessage = tr("Setup is not complete");
    errorSubMessage = tr("Please go back to the settings provided with \n the image below to complete the setup");
}

void Validation::changeLanguage()
{
    completeMessage = language().text(QStringLiteral("CompleteMessage"));
    completeSubMessage = language().text(QStringLiteral("CompleteSubMessage"));
    errorMessage = language().text(QStringLiteral("ErrorMessage"));
    errorSubMessage = language().text(QStringLiteral("ErrorSubMessage"));
    // The labels still hold the old texts, so the result is worked out again and written anew. One
    // unfinished step is enough for the error pair.
    setValidationResult(host().isStepDone(Step::ProductSelection) && host().isStepDone(Step::DipSwitch) && host().isStepDone(Step::Setting));
}

void Validation::setValidationResult(bool complete)
{
    if (complete) {
        ui->messageLabel->setText(completeMessage);
        ui->messageLabel2->setText(completeSubMessage);
        PageBehaviour::applyStyleSheet(ui->imgLabel, QStringLiteral("QLabel{image: url(:/images/img_complete.png);}"));
    } else {
        ui->messageLabel->setText(errorMessage);
        ui->messageLabel2->setText(errorSubMessage);
        PageBehaviour::applyStyleSheet(ui->imgLabel, QStringLiteral("QLabel{image: url(:/images/img_error.png);}"));
    }
}

void Validation::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    host().setStepButtonFocus(Step::Validation);
}
