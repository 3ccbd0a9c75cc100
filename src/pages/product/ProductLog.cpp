/*
 * Defines the logging category that the product selection page writes to.
 */
#include "pages/product/ProductLog.h"

Q_LOGGING_CATEGORY(lcProduct, "kestrel.product")
