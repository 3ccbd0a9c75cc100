/*
 * Defines the logging category that filters start page messages under kestrel.start.
 */
#include "pages/start/StartLog.h"

Q_LOGGING_CATEGORY(lcStart, "kestrel.start")
