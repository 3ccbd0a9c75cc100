#pragma once

#include "app/MainDialog.h"

#include <QString>

// One shown main window for a whole test binary, reset before each case: building the window costs far
// more than most cases run in it. A test calls init() from its own init().
namespace WindowFixture {

// The shared window, built and shown by the first call.
MainDialog* window();

// The state a case starts from: the seams reset (TestSupport::resetSeams); the default document of the
// refrigerant ("R32", "R410") loaded as New and a refrigerant choice leave it, with its unit in force; no
// step done and no tab or section counted valid; the language of the binary's first window (its texts, the
// name shown and the panel); every Installation section collapsed; and the start page shown as at the
// program's start (no step bar), with the Function tab chosen. After a case that gave the pages a
// language's texts, the next case gets a new window when the first window had no language, since nothing
// else brings the forms' own texts back.
void init(const QString& refrigerant = QStringLiteral("R32"));

// Builds the window anew and shares that one from then on (the next init() still restores the first
// window's language), for a case about a window as it is built, about what one window carries from one
// document to the next, or whose widgets must start as built (a load leaves what the document does not
// choose as it was).
MainDialog* freshWindow();

} // namespace WindowFixture
