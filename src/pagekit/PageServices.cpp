/*
 * Keeps plain pointers to the three services and hands them out as references. Nothing here owns
 * them, so whoever installs them must keep them alive until uninstall.
 */
#include "pagekit/PageServices.h"

#include <QtGlobal>

namespace {

SettingsDocument* currentDocument = nullptr;
LanguageTable* currentLanguage = nullptr;
PageHost* currentHost = nullptr;

template <typename T>
T& installed(T* service, const char* name)
{
    // qFatal ends the program, so callers never receive a null reference.
    if (!service)
        qFatal("%s used before the window installed it", name);
    return *service;
}

} // namespace

SettingsDocument& document()
{
    return installed(currentDocument, "the document");
}

LanguageTable& language()
{
    return installed(currentLanguage, "the language table");
}

PageHost& host()
{
    return installed(currentHost, "the page host");
}

namespace PageServices {

void install(SettingsDocument* document, LanguageTable* language, PageHost* host)
{
    currentDocument = document;
    currentLanguage = language;
    currentHost = host;
}

void uninstall(const PageHost* host)
{
    // When a newer window has already installed itself, the older one going away must not clear
    // the newer one's services.
    if (host == currentHost)
        install(nullptr, nullptr, nullptr);
}

} // namespace PageServices
