#pragma once

#include <QStringList>
#include <QWidget>

// Stand-in until the page is built.
class InstallationDWH : public QWidget
{
    Q_OBJECT
public:
    explicit InstallationDWH(QWidget* parent = nullptr) : QWidget(parent) {}
public slots:
    void changeLanguage() {}
    void refresh() {}
};
