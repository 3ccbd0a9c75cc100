/*
 * Offers a tab button's interface on a plain QWidget; both setters discard their argument.
 */
#pragma once

#include <QStringList>
#include <QWidget>

// Stand-in until the page is built.
class TabButton : public QWidget
{
    Q_OBJECT
public:
    explicit TabButton(QWidget* parent = nullptr) : QWidget(parent) {}
public:
    void setText(const QString& text) { Q_UNUSED(text) }
    void setSelected(bool selected) { Q_UNUSED(selected) }
signals:
    void clicked();
};
