/*
 * Lets the user edit the texts of a language in a searchable list and save them as a language
 * file. The rows are built from the table's current language data, while typing in a row goes into
 * separate user language data. Save writes that user data to a file and only then makes it the
 * current language; the close button discards it.
 */
#include "pages/language/UserLanguageEditPopup.h"
#include "ui_UserLanguageEditPopup.h"

#include "model/AppFiles.h"
#include "pagekit/FileDialog.h"
#include "widgets/FrameLess.h"
#include "pages/language/LetterItem.h"
#include "model/LanguageTable.h"
#include "pagekit/PageHost.h"
#include "pagekit/PageServices.h"
#include "pagekit/MessageBox.h"
#include "pages/language/LanguageLog.h"

#include <QJsonDocument>

UserLanguageEditPopup::UserLanguageEditPopup(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::UserLanguageEditPopup)
{
    ui->setupUi(this);
    // Owned by nobody: it deletes itself together with the dialog.
    new FrameLess(this, true);
    // Typing, the Return key and the search button all end in searchText, so they filter alike.
    connect(ui->searchLineEdit, SIGNAL(returnPressed()), this, SLOT(returnSearchText()));
}

UserLanguageEditPopup::~UserLanguageEditPopup()
{
    delete ui;
}

void UserLanguageEditPopup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    addLanguageData();
}

void UserLanguageEditPopup::addLanguageData()
{
    while (ui->listWidget->count() > 0) {
        QListWidgetItem* row = ui->listWidget->takeItem(0);
        delete ui->listWidget->itemWidget(row);
        delete row;
    }
    // The rows show the data in use, so a newly loaded file appears only after this method has run
    // again.
    const QVariantMap texts = language().languageData();
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
        auto* row = new LetterItem(ui->listWidget);
        const QString text = it.value().toString();
        ui->listWidget->addLetterItem(text, row, text);
    }
}

// Hides rows instead of removing them, so a later search can bring them back. Both sides are
// upper-cased, so "pump" finds "Water Pump", and an empty search shows each letter row again. The
// match is against the editable text, not the reference.
void UserLanguageEditPopup::searchText(QString text)
{
    const QString wanted = text.toUpper();
    for (int i = 0; i < ui->listWidget->count(); ++i) {
        QListWidgetItem* row = ui->listWidget->item(i);
        auto* letter = qobject_cast<LetterItem*>(ui->listWidget->itemWidget(row));
        row->setHidden(!letter || !letter->lineEditText().toUpper().contains(wanted));
    }
}

void UserLanguageEditPopup::returnSearchText()
{
    searchText(ui->searchLineEdit->text());
}

void UserLanguageEditPopup::on_pushButtonSearch_clicked()
{
    searchText(ui->searchLineEdit->text());
}

void UserLanguageEditPopup::on_searchLineEdit_textEdited(QString text)
{
    searchText(text);
}

void UserLanguageEditPopup::on_openButton_clicked()
{
    const QString path = FileDialog::getOpenFileName(this, QStringLiteral("Json File"), AppFiles::languageFolder(),
                                                     AppFiles::jsonFilter(QStringLiteral("JSON File")));
    // An empty path means that no file was chosen, and the list stays as it is.
    if (path.isEmpty())
        return;
    qCDebug(lcLanguage) << "opening language file" << path;
    loadLanguageFile(path);
}

void UserLanguageEditPopup::loadLanguageFile(QString path)
{
    QString reason;
    // On failure the rows are left alone and the table's reason is shown; only a successful load
    // rebuilds the list.
    if (!language().loadLanguageFile(path, &reason)) {
        MessageBox::failure(this, tr("Open"), tr("Could not open the language file \"%1\".").arg(path), reason);
        return;
    }
    addLanguageData();
}

void UserLanguageEditPopup::on_closeButton_clicked()
{
    // Drops the user's edits; the language in use is not touched here.
    language().clearUserLanguage();
    close();
}

void UserLanguageEditPopup::on_saveButton_clicked()
{
    // The edits become the current language only once they are saved: a cancelled, declined or failed Save
    // leaves the texts in use as they were.
    const QJsonDocument edited = QJsonDocument::fromVariant(language().userLanguageMap());
    const QString path = FileDialog::getSaveFileName(this, QStringLiteral("Save"), language().folder(),
                                                     AppFiles::jsonFilter(QStringLiteral("Json File")), QStringLiteral("json"), false);
    if (path.isEmpty())
        return;
    qCDebug(lcLanguage) << "saving language file" << path;
    // Compares the same snapshot that is written and adopted below, so the question to the user
    // concerns exactly the texts being saved.
    const QString replaced = language().replacedLanguageFile(path, edited.toJson());
    if (!replaced.isEmpty()
        && !MessageBox::question(this, tr("Save"),
                                 tr("The language folder already holds another language \"%1\" (\"%2\"), which this "
                                    "Save would replace with these texts. Replace it?\n\nChoose No to keep it and save "
                                    "under another name.")
                                     .arg(LanguageTable::languageNameOf(path), replaced)))
        return;
    // The language also goes into the language folder, where language.ini can name it.
    QString reason;
    // A failed save returns with the dialog still open and the edits kept, so the user can try
    // another path.
    if (!language().saveLanguageFile(path, edited, &reason)) {
        qCWarning(lcLanguage) << "failed to save language file:" << path << reason;
        MessageBox::failure(this, tr("Save"), tr("Saving the language to \"%1\" did not complete.").arg(path),
                            reason, tr("Choose another file or folder and save again."));
        return;
    }
    // From here on the file exists. The texts become current and their name is saved before the
    // menu is rebuilt and the pages change language, so both work with the new language.
    language().setLanguageData(edited);
    host().saveLanguageName(LanguageTable::languageNameOf(path));
    host().reloadLanguageMenu();
    host().changeLanguage();
    host().loadLanguageData(language().iniPath());
    host().setLanguageMenuOpen(false);
    close();
}
