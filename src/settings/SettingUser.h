#pragma once

#include <QStringList>
#include <QWidget>

// Stand-in until the page is built.
class SettingUser : public QWidget
{
    Q_OBJECT
public:
    explicit SettingUser(QWidget* parent = nullptr) : QWidget(parent) {}
public slots:
    void changeLanguage() {}
};
