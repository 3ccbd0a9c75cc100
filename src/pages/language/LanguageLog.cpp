/*
 * Defines the logging category that the language menu and editor share.
 */
#include "pages/language/LanguageLog.h"

Q_LOGGING_CATEGORY(lcLanguage, "kestrel.language")
