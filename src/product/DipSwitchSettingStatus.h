/*
 * An empty page with slots for language and refrigerant changes, so that signals can be connected
 * to it.
 */
#pragma once

#include <QStringList>
#include <QWidget>

// Stand-in until the page is built.
class DipSwitchSettingStatus : public QWidget
{
    Q_OBJECT
public:
    explicit DipSwitchSettingStatus(QWidget* parent = nullptr) : QWidget(parent) {}
public slots:
    void changeLanguage() {}
    void changeImage(QString refrigerant) { Q_UNUSED(refrigerant) }
};
