#pragma once

#include <QWidget>

namespace Ui {
class LanguageItem;
}

// One row of the language panel: the language's name and its modify button.
class LanguageItem : public QWidget
{
    Q_OBJECT

public:
    explicit LanguageItem(QWidget* parent = nullptr);
    ~LanguageItem() override;

    void setLanguageName(QString name);
    QString languageName() const;

signals:
    void clickedModifyButton(QString name);

public slots:
    void on_buttonModify_clicked();

private:
    Ui::LanguageItem* ui;
};
