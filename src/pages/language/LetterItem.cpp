/*
 * Shows one text beside its editable line and passes typing on to the language table, under the
 * key looked up from the reference text.
 */
#include "pages/language/LetterItem.h"
#include "ui_LetterItem.h"

#include "model/LanguageTable.h"
#include "pagekit/PageServices.h"

LetterItem::LetterItem(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::LetterItem)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
}

LetterItem::~LetterItem()
{
    delete ui;
}

void LetterItem::setItemText(QString reference, QString text)
{
    ui->labelReference->setText(reference);
    ui->lineEdit->setText(text);
}

QString LetterItem::lineEditText() const
{
    return ui->lineEdit->text();
}

void LetterItem::on_ButtonRemove_clicked()
{
    ui->lineEdit->clear();
}

// Qt emits textEdited for typing only, so filling the row through setItemText writes nothing.
void LetterItem::on_lineEdit_textEdited(QString text)
{
    language().setUserLanguageValue(language().languageKey(ui->labelReference->text()), text);
}
