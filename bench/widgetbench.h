#pragma once
#include <sched.h>

#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedweek_world.h"
#include "support/scoped_settings.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"

// Set-up shared by the widget benches.

// Keeps the calling thread on one core, so a figure does not move with the scheduler: the first
// core the process may use (core 0 unless it was started under taskset).
inline void PinToOneCore() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  int core = 0;
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) {
    while (core < CPU_SETSIZE - 1 && !CPU_ISSET(core, &allowed)) ++core;
  }
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(core, &set);
  sched_setaffinity(0, sizeof(set), &set);
}

// A 1280 x 768 main window whose content area starts at the origin and is contentHeight high.
inline void UseBenchScreenArea(int contentHeight) {
  g_ScreenWidth = 1280;
  g_ScreenHeight = 768;
  g_ContentLeft = 0;
  g_ContentTop = 0;
  g_ContentWidth = 1280;
  g_ContentHeight = contentHeight;
}

// Closes and deletes the open game, if any.
inline void CloseBenchGame() {
  if (!g_Database) return;
  g_Database->CloseGame(false);
  delete g_Database;
  g_Database = nullptr;
}

// The shipped world after the first week of its regular season, built with the preferences in a
// temporary folder and under settings of its own; `week.error` says why it was not built.
struct BenchShippedWeek {
  BenchShippedWeek() : folder(prefs.path()) { week = BuildShippedWeekWorld(world, 7, true); }

  QTemporaryDir prefs;

 private:
  struct PrefsFolder {
    explicit PrefsFolder(const QString& path) { g_FolderList[VKR_PREF_DATA] = path; }
  } folder;

 public:
  FixtureWorld world;
  ScopedSettings settings;
  ShippedWeekWorld week;
};
