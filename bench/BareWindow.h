#pragma once

#include "FormFactories.h"

#include <QList>

class QWidget;

// The main window's forms without their logic: the main window form, and the pages that MainDialog makes
// in code placed where MainDialog places them, with the stacks on the pages that MainDialog starts on.
// A page that has no form yet is a plain widget, as its stand-in is.
namespace BareWindow {

QWidget* build(const QList<FormFactory>& forms, int languageCount);

} // namespace BareWindow
