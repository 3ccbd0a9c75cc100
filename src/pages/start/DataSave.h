#pragma once

#include <QWidget>

namespace Ui {
class DataSave;
}

// A page that no step shows; its buttons have no action.
class DataSave : public QWidget
{
    Q_OBJECT

public:
    explicit DataSave(QWidget* parent = nullptr);
    ~DataSave() override;

public slots:
    void initUi();
    void clickedCheckValidationButton();
    void clickedFileCookingButton();

private:
    Ui::DataSave* ui;
};
