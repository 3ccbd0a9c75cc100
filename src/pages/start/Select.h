/*
 * Declares a page that hands both choices to the host and can be retranslated while it exists.
 */
#pragma once

#include <QWidget>

namespace Ui {
class Select;
}

// The start page: New or Open.
class Select : public QWidget
{
    Q_OBJECT

public:
    explicit Select(QWidget* parent = nullptr);
    ~Select() override;

    void changeLanguage();

public slots:
    void initUi();
    void clickedNewButton();
    void clickedOpenButton();

private:
    Ui::Select* ui;
};
