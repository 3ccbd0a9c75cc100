/*
 * An empty widget whose slots do nothing; callers can already connect to them and to its signal.
 */
#pragma once

#include <QStringList>
#include <QWidget>

// Stand-in until the page is built.
class InstallationCool : public QWidget
{
    Q_OBJECT
public:
    explicit InstallationCool(QWidget* parent = nullptr) : QWidget(parent) {}
public slots:
    void changeLanguage() {}
    void refresh() {}
signals:
    void refreshInstallationPageSignal();
};
