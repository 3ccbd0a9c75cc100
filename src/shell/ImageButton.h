#pragma once

#include <QStringList>
#include <QWidget>

// Stand-in until the page is built.
class ImageButton : public QWidget
{
    Q_OBJECT
public:
    explicit ImageButton(QWidget* parent = nullptr) : QWidget(parent) {}
signals:
    void clicked();
};
