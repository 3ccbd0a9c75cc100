/*
 * Defines the logging category that filters settings messages under kestrel.settings.
 */
#include "pages/settings/SettingsLog.h"

Q_LOGGING_CATEGORY(lcSettings, "kestrel.settings")
