#pragma once

#include <QDialog>

namespace Ui {
class UserLanguageEditPopup;
}

// The modal editor in which the user makes a language file of their own from the current texts.
class UserLanguageEditPopup : public QDialog
{
    Q_OBJECT

public:
    explicit UserLanguageEditPopup(QWidget* parent = nullptr);
    ~UserLanguageEditPopup() override;

public slots:
    void searchText(QString text);
    void returnSearchText();
    void loadLanguageFile(QString path);
    void addLanguageData();
    void on_pushButtonSearch_clicked();
    void on_openButton_clicked();
    void on_closeButton_clicked();
    void on_saveButton_clicked();
    void on_searchLineEdit_textEdited(QString text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::UserLanguageEditPopup* ui;
};
