#pragma once

#include "model/LanguageTable.h"
#include "model/SettingsDocument.h"
#include "pagekit/PageServices.h"

#include <QTemporaryDir>

// A document and a language table (over an empty folder of its own) installed as the page services,
// without any window: page-kit code that needs only these runs alone, and a call that reaches for the
// page host ends the run. Installed while the object lives.
class InstalledServices
{
    QTemporaryDir folder;

public:
    SettingsDocument document;
    LanguageTable language{folder.path() + QLatin1Char('/')};

    InstalledServices() { PageServices::install(&document, &language, nullptr); }
    ~InstalledServices() { PageServices::install(nullptr, nullptr, nullptr); }
    InstalledServices(const InstalledServices&) = delete;
    InstalledServices& operator=(const InstalledServices&) = delete;
};
