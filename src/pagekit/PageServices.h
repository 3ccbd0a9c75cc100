#pragma once

class LanguageTable;
class PageHost;
class SettingsDocument;

// The three services every page reaches: the document it edits, the language table it shows, and the
// window it lives in. The window installs them once, as it is built.
SettingsDocument& document();
LanguageTable& language();
PageHost& host();

namespace PageServices {
void install(SettingsDocument* document, LanguageTable* language, PageHost* host);
// Forgets the services when the host going away is the one installed.
void uninstall(const PageHost* host);
} // namespace PageServices
