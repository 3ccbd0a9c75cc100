/*
 * Sets up a page offering New and Open and passes each click on to the global main dialog, which
 * does the work. Construction uses only tr() texts, so it does not need that dialog;
 * changeLanguage() and both click slots dereference g_mainDialog and need it to be set by then.
 */
#include "Select.h"

#include "MainDialog.h"
#include "ui_Select.h"

#include <QDebug>

Select::Select(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Select)
{
    ui->setupUi(this);
    initUi();
}

Select::~Select()
{
    delete ui;
}

void Select::initUi()
{
    ui->label_img_new->setPixmap(QPixmap(QStringLiteral(":/images/img_new.png")));
    ui->label_img_open->setPixmap(QPixmap(QStringLiteral(":/images/img_open.png")));
    ui->label_newopen->setText(tr("Please Select New or Open"));

    connect(ui->newButton, &ImageButton::clicked, this, &Select::clickedNewButton);
    ui->newButton->setText(tr("New"));
    ui->newButton->setStandardImages();

    connect(ui->openButton, &ImageButton::clicked, this, &Select::clickedOpenButton);
    ui->openButton->setText(tr("Open"));
    ui->openButton->setStandardImages();
}

void Select::clickedNewButton()
{
    g_mainDialog->startNewFile();
}

void Select::clickedOpenButton()
{
    // The side group box is revealed only after openJsonFile() reports success; otherwise this
    // slot just logs.
    if (g_mainDialog->openJsonFile())
        g_mainDialog->setSideGroupBoxVisible(true);
    else
        qWarning() << "Select::clickedOpenButton load json file open failed";
}

void Select::changeLanguage()
{
    ui->newButton->setText(g_mainDialog->languageValue(QStringLiteral("New")));
    ui->openButton->setText(g_mainDialog->languageValue(QStringLiteral("Open")));
    ui->label_newopen->setText(g_mainDialog->languageValue(QStringLiteral("SubText")));
}
