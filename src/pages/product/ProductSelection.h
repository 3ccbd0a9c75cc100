#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class ProductSelection;
}

// Step 1: product type (always the heat pump), product spec and refrigerant, which loads its default document.
class ProductSelection : public QWidget
{
    Q_OBJECT

public:
    explicit ProductSelection(QWidget* parent = nullptr);
    ~ProductSelection() override;

    void changeLanguage();
    void newJsonData();

signals:
    // "R410" or "R32": the refrigerant whose default document was just loaded.
    void buttonClicked(QString refrigerant);

public slots:
    void loadJsonData();
    void enableRefrigerantType();
    void enableProductSpec();
    void on_radioButtonMiddleTemp_clicked();
    void on_radioButtonAwhp_clicked();
    void on_radioButtonR410_clicked();
    void on_radioButtonR32_clicked();
    void validationCheck();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chooseRefrigerant(const QString& refrigerant);

    Ui::ProductSelection* ui;
};
