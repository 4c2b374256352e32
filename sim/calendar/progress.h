#pragma once

// Set by the top bar's day loop while a run of more than one day shows the simulation screen;
// false for a single day.
extern bool g_SimScreenMode;
