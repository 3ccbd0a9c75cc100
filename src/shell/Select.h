#pragma once

#include <QStringList>
#include <QWidget>

// Stand-in until the page is built.
class Select : public QWidget
{
    Q_OBJECT
public:
    explicit Select(QWidget* parent = nullptr) : QWidget(parent) {}
public:
    void changeLanguage() {}
};
