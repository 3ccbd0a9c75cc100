#pragma once

#include <QStringList>
#include <QWidget>

// Stand-in until the page is built.
class InstallationaAuto : public QWidget
{
    Q_OBJECT
public:
    explicit InstallationaAuto(QWidget* parent = nullptr) : QWidget(parent) {}
public slots:
    void changeLanguage() {}
    void refresh() {}
};
