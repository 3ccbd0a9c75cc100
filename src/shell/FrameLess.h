#pragma once

#include <QObject>
#include <QWidget>

// Stand-in until the frameless window is built.
class FrameLess : public QObject
{
public:
    FrameLess(QWidget* target, bool resizable) { target->setWindowFlags(target->windowFlags() | Qt::FramelessWindowHint); Q_UNUSED(resizable) }
};
