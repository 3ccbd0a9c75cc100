#pragma once

#include <QStringList>
#include <QWidget>

// Stand-in until the page is built.
class DataSave : public QWidget
{
    Q_OBJECT
public:
    explicit DataSave(QWidget* parent = nullptr) : QWidget(parent) {}
};
