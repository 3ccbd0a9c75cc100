/*
 * Shows whether the setup is complete, as two lines of text and an image. The four texts are kept
 * in members, which initUi() fills and changeLanguage() replaces, and setValidationResult() copies
 * one pair of them to the labels.
 */
#include "Validation.h"

#include "MainDialog.h"
#include "PageBehaviour.h"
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
    // This fills only the members; the labels change when setValidationResult() is next called.
    completeMessage = tr("Complete!");
    completeSubMessage = tr("This setup is complete. Be sure to save.");
    errorMessage = tr("Setup is not complete");
    errorSubMessage = tr("Please go back to the settings provided with \n the image below to complete the setup");
}

void Validation::changeLanguage()
{
    completeMessage = g_mainDialog->languageValue(QStringLiteral("CompleteMessage"));
    completeSubMessage = g_mainDialog->languageValue(QStringLiteral("CompleteSubMessage"));
    errorMessage = g_mainDialog->languageValue(QStringLiteral("ErrorMessage"));
    errorSubMessage = g_mainDialog->languageValue(QStringLiteral("ErrorSubMessage"));
    // The labels still hold the old language, so the result is applied again. All three flags must
    // be true: with steps 1 and 2 done but not 3, the error texts and image appear.
    setValidationResult(g_mainDialog->step1Done && g_mainDialog->step2Done && g_mainDialog->step3Done);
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
    g_mainDialog->setStepButtonFocus(4);
}
