#pragma once

#include <QString>
#include <QWidget>

// Pointer handling shared by the self-painted buttons: a press with only the
// left button held arms the button, and the next release of any button clicks it.
class PaintedButton : public QWidget
{
    Q_OBJECT

public:
    explicit PaintedButton(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

    bool pressed = false;
    bool hovered = false;
    QString m_text;
};
