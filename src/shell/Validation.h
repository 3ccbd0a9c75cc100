#pragma once

#include <QStringList>
#include <QWidget>

// Stand-in until the page is built.
class Validation : public QWidget
{
    Q_OBJECT
public:
    explicit Validation(QWidget* parent = nullptr) : QWidget(parent) {}
public:
    void changeLanguage() {}
    void setValidationResult(bool complete) { Q_UNUSED(complete) }
};
