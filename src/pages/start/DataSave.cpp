/*
 * Puts texts and standard images on two buttons, sets two pictures and connects each button's
 * click to a slot of the page.
 */
#include "pages/start/DataSave.h"

#include "ui_DataSave.h"

DataSave::DataSave(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::DataSave)
{
    ui->setupUi(this);
    // Comes after setupUi(), which creates the widgets that initUi() reaches through ui.
    initUi();
}

DataSave::~DataSave()
{
    delete ui;
}

// Meant to run once: a second call would connect each click twice.
void DataSave::initUi()
{
    connect(ui->checkValidationButton, &ImageButton::clicked, this, &DataSave::clickedCheckValidationButton);
    ui->checkValidationButton->setText(tr("Check Validation"));
    ui->checkValidationButton->setStandardImages();

    connect(ui->fileCookingButton, &ImageButton::clicked, this, &DataSave::clickedFileCookingButton);
    ui->fileCookingButton->setText(tr("File Cooking"));
    ui->fileCookingButton->setStandardImages();

    ui->label_checkValidation->setPixmap(QPixmap(QStringLiteral(":/images/img_checkvalidation.png")));
    ui->label_fileCooking->setPixmap(QPixmap(QStringLiteral(":/images/img_filecooking.png")));
}

void DataSave::clickedCheckValidationButton()
{
}

void DataSave::clickedFileCookingButton()
{
}
