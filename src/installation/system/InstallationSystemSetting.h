/*
 * An empty widget that can already be connected to; unlike the mode pages it has no refresh slot.
 */
#pragma once

#include <QStringList>
#include <QWidget>

// Stand-in until the page is built.
class InstallationSystemSetting : public QWidget
{
    Q_OBJECT
public:
    explicit InstallationSystemSetting(QWidget* parent = nullptr) : QWidget(parent) {}
public slots:
    void changeLanguage() {}
signals:
    void refreshInstallationPageSignal();
};
