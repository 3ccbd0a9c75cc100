#pragma once

#include <QStringList>
#include <QWidget>

// Stand-in until the page is built.
class SettingFunction : public QWidget
{
    Q_OBJECT
public:
    explicit SettingFunction(QWidget* parent = nullptr) : QWidget(parent) {}
public slots:
    void changeLanguage() {}
};
