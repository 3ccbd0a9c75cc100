#pragma once

#include <QStringList>
#include <QWidget>

// Stand-in until the page is built.
class LanguageMenu : public QWidget
{
    Q_OBJECT
public:
    explicit LanguageMenu(QWidget* parent = nullptr) : QWidget(parent) {}
public:
    void addLanguageList(QStringList names) { Q_UNUSED(names) }
};
