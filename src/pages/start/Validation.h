/*
 * Declares a page whose labels are filled by setValidationResult() from four stored texts;
 * replacing these in changeLanguage() means filling the labels again.
 */
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class Validation;
}

// Step 4: tells whether steps 1 to 3 are complete.
class Validation : public QWidget
{
    Q_OBJECT

public:
    explicit Validation(QWidget* parent = nullptr);
    ~Validation() override;

    void changeLanguage();
    void setValidationResult(bool complete);

public slots:
    void initUi();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::Validation* ui;
    QString completeMessage;
    QString completeSubMessage;
    QString errorMessage;
    QString errorSubMessage;
};
