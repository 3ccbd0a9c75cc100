/*
 * Fills a panel with one row per language and turns clicks into calls on the shared language table
 * and the host page. Choosing a row switches the language, the new button opens the editor on the
 * current texts, and a row's modify button loads that language's file. Each of these actions also
 * closes the panel and tells the host so.
 */
#include "pages/language/LanguageMenu.h"
#include "ui_LanguageMenu.h"

#include "pagekit/FileDialog.h"
#include "pagekit/MessageBox.h"
#include "pages/language/LanguageItem.h"
#include "model/LanguageTable.h"
#include "pagekit/PageHost.h"
#include "pagekit/PageServices.h"
#include "pages/language/UserLanguageEditPopup.h"
#include "pages/language/LanguageLog.h"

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

// Appends rows without removing earlier ones, so a second call with the same names shows them
// twice.
void LanguageMenu::addLanguageList(QStringList names)
{
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(ui->listWidget);
        auto* row = new LanguageItem(ui->listWidget);
        row->setLanguageName(name);
        // A list item does not measure the widget placed on it, so the row's size is passed on by
        // hand.
        item->setSizeHint(row->size());
        ui->listWidget->setItemWidget(item, row);
        connect(row, SIGNAL(clickedModifyButton(QString)), this, SLOT(clickedModifyButton(QString)));
    }
}

void LanguageMenu::closePanel()
{
    // Closing the widget and telling the host belong together; otherwise the host would still
    // count the menu as open.
    close();
    host().setLanguageMenuOpen(false);
}

void LanguageMenu::on_listWidget_itemClicked(QListWidgetItem* item)
{
    auto* row = qobject_cast<LanguageItem*>(ui->listWidget->itemWidget(item));
    if (!row)
        return;
    // A language that would not load is never named in language.ini: the next start would have none.
    const QString name = row->languageName();
    const QString problem = language().languageProblem(name);
    if (!problem.isEmpty()) {
        closePanel();
        MessageBox::failure(parentWidget(), tr("Language"),
                            tr("The language \"%1\" (\"%2\") cannot be loaded, so the language stays as it was.")
                                .arg(name, language().languageFilePath(name)),
                            problem, tr("Choose another language or import it again."));
        return;
    }
    // The name is saved before the load, because the load goes through the ini file that names the
    // language.
    host().saveLanguageName(name);
    host().loadLanguageData(language().iniPath());
    host().setLanguageMenuOpen(false);
    close();
}

void LanguageMenu::on_newButton_clicked()
{
    // The editor writes into the user language data, so this is filled before exec() blocks until
    // the editor closes.
    language().setUserLanguageData(language().languageDocument());
    closePanel();
    UserLanguageEditPopup editor;
    editor.exec();
}

void LanguageMenu::on_loadButton_clicked()
{
    closePanel();
    host().loadLanguageAnotherPath(FileDialog::getOpenFileName(nullptr, QString(), QString(), QString()));
}

void LanguageMenu::clickedModifyButton(QString name)
{
    closePanel();
    const QString path = language().languageFilePath(name);
    qCDebug(lcLanguage) << "editing language file" << path;
    loadLanguageJson(path);
}

void LanguageMenu::loadLanguageJson(QString path)
{
    QString reason;
    if (!language().loadLanguageFile(path, &reason))
        MessageBox::failure(this, tr("Language"), tr("Could not open the language file \"%1\".").arg(path), reason);
}
