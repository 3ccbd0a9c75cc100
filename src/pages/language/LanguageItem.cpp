/*
 * Shows one language row whose label is the only store of the name: setLanguageName writes it, and
 * a modify click reads it back for the signal.
 */
#include "pages/language/LanguageItem.h"
#include "ui_LanguageItem.h"

LanguageItem::LanguageItem(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::LanguageItem)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
}

LanguageItem::~LanguageItem()
{
    delete ui;
}

void LanguageItem::setLanguageName(QString name)
{
    ui->labelLanguage->setText(name);
}

QString LanguageItem::languageName() const
{
    return ui->labelLanguage->text();
}

void LanguageItem::on_buttonModify_clicked()
{
    emit clickedModifyButton(languageName());
}
