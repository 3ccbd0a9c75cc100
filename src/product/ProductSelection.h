/*
 * An empty page that offers the calls and the refrigerant signal the main window relies on.
 */
#pragma once

#include <QStringList>
#include <QWidget>

// Stand-in until the page is built.
class ProductSelection : public QWidget
{
    Q_OBJECT
public:
    explicit ProductSelection(QWidget* parent = nullptr) : QWidget(parent) {}
public:
    void newJsonData() {}
    void changeLanguage() {}
signals:
    void buttonClicked(QString refrigerant);
};
