/*
 * Shows the languages as rows in a panel and turns clicks into calls on the main window. Choosing
 * a row saves its name and reloads the texts; the new, load and modify buttons close the panel
 * first and then start their own work. The panel keeps no language data: the texts and the open
 * state belong to the window behind g_mainDialog.
 */
#include "LanguageMenu.h"
#include "ui_LanguageMenu.h"

#include "FileDialog.h"
#include "LanguageItem.h"
#include "MainDialog.h"
#include "UserLanguageEditPopup.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>

LanguageMenu::LanguageMenu(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::LanguageMenu)
{
    ui->setupUi(this);
    // Paint the style sheet's background and border although this is a plain child widget.
    setAttribute(Qt::WA_StyledBackground);
}

LanguageMenu::~LanguageMenu()
{
    delete ui;
}

void LanguageMenu::addLanguageList(QStringList names)
{
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(ui->listWidget);
        auto* row = new LanguageItem(ui->listWidget);
        row->setLanguageName(name);
        // An item does not take its height from the widget placed on it, so the row's size is
        // passed on by hand.
        item->setSizeHint(row->size());
        ui->listWidget->setItemWidget(item, row);
        // A connection by strings is checked at run time, so a changed signature on either side
        // still compiles.
        connect(row, SIGNAL(clickedModifyButton(QString)), this, SLOT(clickedModifyButton(QString)));
    }
}

void LanguageMenu::closePanel()
{
    close();
    g_mainDialog->setLanguageMenuOpen(false);
}

void LanguageMenu::on_listWidget_itemClicked(QListWidgetItem* item)
{
    auto* row = qobject_cast<LanguageItem*>(ui->listWidget->itemWidget(item));
    if (!row)
        return;
    // The name has to be saved before the load, which is given the path of language.ini and not
    // the name.
    g_mainDialog->saveLanguageName(row->languageName());
    g_mainDialog->loadLanguageData(g_mainDialog->languageIniPath);
    g_mainDialog->setLanguageMenuOpen(false);
    close();
}

void LanguageMenu::on_newButton_clicked()
{
    // The editor starts from a copy of the current language, so this comes before exec(), which
    // returns when the editor is closed.
    g_mainDialog->setUserLanguageData(g_mainDialog->languageDocument());
    closePanel();
    UserLanguageEditPopup editor;
    editor.exec();
}

void LanguageMenu::on_loadButton_clicked()
{
    closePanel();
    g_mainDialog->loadLanguageAnotherPath(FileDialog::getOpenFileName(nullptr, QString(), QString(), QString()));
}

void LanguageMenu::clickedModifyButton(QString name)
{
    closePanel();
    const QString path = g_mainDialog->languageTable().languageFilePath(name);
    qDebug() << "LanguageMenu::clickedModifyButton" << path;
    loadLanguageJson(path);
}

void LanguageMenu::loadLanguageJson(QString path)
{
    QFile file(path);
    // When the file cannot be opened, the current texts stay in use.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "LanguageMenu::loadLanguageJson failed to open file:" << path;
        return;
    }
    g_mainDialog->setLanguageData(QJsonDocument::fromJson(file.readAll()));
}
