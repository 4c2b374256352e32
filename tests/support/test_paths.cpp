/*
 * Wraps two path macros, which must be string literals, as QStrings.
 */
#include "support/test_paths.h"

QString TestSourceDir() { return QStringLiteral(VKR_SOURCE_DIR); }

QString BuildDataDir() { return QStringLiteral(VKR_BUILD_DATA); }
