#pragma once

#include "pagekit/PageCodes.h"

#include <QString>

// What a page asks of the window it lives in: the step bar, tab and section validity, the document
// actions a page starts, and the window's language texts and panel.
class PageHost
{
public:
    virtual ~PageHost() = default;

    virtual void setStepButtonFocus(int step) = 0;
    virtual void setStepCompleted(bool done, int step) = 0;
    virtual bool isStepDone(int step) const = 0;
    virtual void setSideGroupBoxVisible(bool visible) = 0;

    virtual void setSettingTabValidation(bool valid, int tab) = 0;
    virtual void setInstallationSectionValidation(InstallationSection section, bool valid) = 0;
    virtual void updateInstallationValidation() = 0;

    virtual void startNewFile() = 0;
    virtual bool openNewJsonFile(QString refrigerant) = 0;
    virtual bool openJsonFile() = 0;

    virtual void changeLanguage() = 0;
    virtual void reloadLanguageMenu() = 0;
    virtual void setLanguageMenuOpen(bool open) = 0;
    virtual void loadLanguageData(QString iniPath) = 0;
    virtual void saveLanguageName(QString name) = 0;
    virtual void loadLanguageAnotherPath(QString path) = 0;

protected:
    PageHost() = default;
    PageHost(const PageHost&) = delete;
    PageHost& operator=(const PageHost&) = delete;
};
