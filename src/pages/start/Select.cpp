/*
 * Offers the two ways to get a document and passes the choice to the host, which does the work.
 * The labels start with tr() texts, and changeLanguage() later replaces them from the language
 * table.
 */
#include "pages/start/Select.h"

#include "model/LanguageTable.h"
#include "pagekit/PageHost.h"
#include "pagekit/PageServices.h"
#include "pages/start/StartLog.h"
#include "ui_Select.h"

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

// Each call adds click connections, so a repeat would start an action twice per click.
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
    host().startNewFile();
}

void Select::clickedOpenButton()
{
    // The side box is shown after a successful open; on false the page stays as it is.
    if (host().openJsonFile())
        host().setSideGroupBoxVisible(true);
    else
        qCWarning(lcStart) << "settings file did not open";
}

void Select::changeLanguage()
{
    ui->newButton->setText(language().text(QStringLiteral("New")));
    ui->openButton->setText(language().text(QStringLiteral("Open")));
    ui->label_newopen->setText(language().text(QStringLiteral("SubText")));
}
