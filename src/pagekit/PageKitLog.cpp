/*
 * Defines the logging category that the combo box helpers write to.
 */
#include "pagekit/PageKitLog.h"

Q_LOGGING_CATEGORY(lcPageKit, "kestrel.pagekit")
