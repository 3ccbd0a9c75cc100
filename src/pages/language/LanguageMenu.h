#pragma once

#include <QStringList>
#include <QWidget>

class QListWidgetItem;

namespace Ui {
class LanguageMenu;
}

// The drop-down panel below the tool bar: choose, import or create a language.
class LanguageMenu : public QWidget
{
    Q_OBJECT

public:
    explicit LanguageMenu(QWidget* parent = nullptr);
    ~LanguageMenu() override;

    void addLanguageList(QStringList names);

public slots:
    void on_listWidget_itemClicked(QListWidgetItem* item);
    void on_newButton_clicked();
    void on_loadButton_clicked();
    void clickedModifyButton(QString name);
    void loadLanguageJson(QString path);

private:
    void closePanel();

    Ui::LanguageMenu* ui;
};
