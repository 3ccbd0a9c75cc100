#pragma once

#include <QListWidget>

class LetterItem;

// The editor's list; each row is a LetterItem widget.
class LanguageList : public QListWidget
{
    Q_OBJECT

public:
    explicit LanguageList(QWidget* parent = nullptr);
    ~LanguageList() override;

    void addLetterItem(QString reference, LetterItem* row, QString text);
};
