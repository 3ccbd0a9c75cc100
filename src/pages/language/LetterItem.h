#pragma once

#include <QWidget>

namespace Ui {
class LetterItem;
}

// One text of the language editor: the current text as reference and the line to edit.
class LetterItem : public QWidget
{
    Q_OBJECT

public:
    explicit LetterItem(QWidget* parent = nullptr);
    ~LetterItem() override;

    void setItemText(QString reference, QString text);
    QString lineEditText() const;

public slots:
    void on_ButtonRemove_clicked();
    void on_lineEdit_textEdited(QString text);

private:
    Ui::LetterItem* ui;
};
