#pragma once

#include <QList>
#include <QString>

class QWidget;

// Builds one designer form, by its generated setupUi, on a new plain widget of the form's base class.
struct FormFactory
{
    QString name;
    QWidget* (*make)(QWidget* parent);
};

// Every form in forms/; the pages that a form promotes are the real classes, as the generated code makes them.
const QList<FormFactory>& generatedForms();
// Every form in forms/; a promoted class that has a form of its own is built as that bare form too.
const QList<FormFactory>& bareForms();
