/*
 * Defines the logging category that the installation section's debug messages go to.
 */
#include "pages/installation/InstallationLog.h"

Q_LOGGING_CATEGORY(lcInstallation, "kestrel.installation")
