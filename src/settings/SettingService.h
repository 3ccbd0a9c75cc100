#pragma once

#include <QStringList>
#include <QWidget>

// Stand-in until the page is built.
class SettingService : public QWidget
{
    Q_OBJECT
public:
    explicit SettingService(QWidget* parent = nullptr) : QWidget(parent) {}
public:
    void changeLanguage() {}
};
