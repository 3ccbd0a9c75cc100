#include "pages/language/LanguageList.h"

#include "pages/language/LetterItem.h"

LanguageList::LanguageList(QWidget* parent)
    : QListWidget(parent)
{
}

LanguageList::~LanguageList()
{
    // The rows go before the list, each taking its row widget with it.
    while (count() > 0) {
        QListWidgetItem* row = takeItem(0);
        delete itemWidget(row);
        delete row;
    }
}

void LanguageList::addLetterItem(QString reference, LetterItem* row, QString text)
{
    auto* item = new QListWidgetItem(this);
    row->setItemText(reference, text);
    item->setSizeHint(row->size());
    setItemWidget(item, row);
}
