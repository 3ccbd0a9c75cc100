#pragma once

#include "widgets/PaintedButton.h"

// A text tab whose underline marks the selected one. The caption colour is
// the widget's foreground, which the owner sets through a style sheet.
class TabButton : public PaintedButton
{
    Q_OBJECT

public:
    explicit TabButton(QWidget* parent = nullptr);

    bool isSelected() const;
    void setSelected(bool selected);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool selected = false;
};
