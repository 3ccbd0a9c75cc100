/*
 * One row of the language editor: a reference text beside a field whose typed content goes to the
 * main window's edited texts.
 */
#include "LetterItem.h"
#include "ui_LetterItem.h"

#include "MainDialog.h"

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

// textEdited is emitted for typing and not for setText, so filling a row through setItemText
// writes nothing back.
void LetterItem::on_lineEdit_textEdited(QString text)
{
    // The key is found from the reference text, which therefore has to be a text of the current
    // language.
    g_mainDialog->setUserLanguageValue(g_mainDialog->languageKey(ui->labelReference->text()), text);
}
