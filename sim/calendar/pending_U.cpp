/*
 * Defines the global flag g_SimScreenMode, which starts out false.
 */
#include "sim/calendar/progress.h"

bool g_SimScreenMode = false;
