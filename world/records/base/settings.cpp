#include "world/records/base/settings.h"

CSettings* g_CSettings = nullptr;
