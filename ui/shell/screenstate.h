#pragma once
#include <QDate>
#include <QtGlobal>

#include "world/players/playersearch.h"

// State that only the screens keep, never stored: the window's size, how the day loop reports,
// the dates the schedule screen and the simulate-to-date dialog show, and the player lists'
// filter. The world and the simulation get what they need of it as parameters.

// Size of the main window in pixels; 0 until the window is laid out. The program start sets
// it; GetScreenWidthClass (world/skin/skinfiles.h) turns the width into a layout variant.
extern quint16 g_ScreenWidth;
extern quint16 g_ScreenHeight;
// Below 1280 pixels the word tables give their short forms (major roles).
inline bool UsesShortWordForms() { return g_ScreenWidth < 1280; }

// Set by the top bar's day loop while a run of more than one day shows the simulation screen;
// clear for a single day, which reports to the progress bar. Set it through SetSimScreenMode.
extern bool g_SimScreenMode;
// Sets g_SimScreenMode and points the simulation's progress reporting at the same target.
void SetSimScreenMode(bool on);

// The day the schedule screen shows: it moves on one day with every day the world ends, and
// takes the new world date when it has none yet.
extern QDate g_ScheduleShownDate;
// The target date of the simulate-to-date dialog.
extern QDate g_SimTargetDate;

// The criteria of the player lists and the filter dialog, handed to the world's player lists.
extern CPlayerFilter g_PlayerFilter;
// Ages the filter takes; the star values lie between 0 and the defaults' maximum.
constexpr qint32 kFilterYoungestAge = 13;
constexpr qint32 kFilterOldestAge = 99;
constexpr double kFilterMostStars = 99.0;
// The one way the filter changes: stores `filter` with each value narrowed into its range (ages
// 13 to 99, stars 0 to 99, a nation outside the world's nation list as any nation). A minimum
// above its maximum is kept as given. False when a value had to be narrowed.
bool SetPlayerFilter(const CPlayerFilter& filter);
// The filter back to its defaults: every age, position, ability and potential, any nation, free
// agents of both kinds included, signable players not required. Closing a world does it too.
void ResetPlayerFilter();

// The shell's part of the world's event stream for this state: a day that ends moves
// g_ScheduleShownDate on, a world that closes resets the player filter. Once per program; later
// calls change nothing.
void SubscribeScreenStateToWorld();
