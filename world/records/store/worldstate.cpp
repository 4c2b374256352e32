/*
 * Holds the pointer to the running world's state, answers date and kind queries with fallbacks
 * when none is registered, and counts the nested advance guards. The world counts as advancing
 * while that count is above zero.
 */
#include "world/records/store/worldstate.h"

#include <QCoreApplication>

#include "world/records/store/worldevents.h"

CWorldState* g_WorldState = nullptr;

QDate WorldDate() { return g_WorldState ? g_WorldState->Date : QDate(); }
quint16 WorldGameMode() { return g_WorldState ? g_WorldState->GameMode : kModernWorld; }
bool IsHistoricalWorld() { return WorldGameMode() == kHistoricalWorld; }

void CWorldState::ResetWorldState() {
  Date = QDate(2014, 8, 15);
  Season = 2014;
  GameMode = 0;
  HistoricalDraftRookies = true;
  InjuryFrequency = 1.25;
  TrainingInjuryFrequency = 1.25;
  InjuriesEnabled = true;
  PlayerPeakAge = 25;
  AgingSpeed = 40;
  PhysicalPeakAge = 24;
  DevelopmentEnabled = true;
  BlindMode = false;
  AutosaveFrequency = 1;
  MultipleManagers = false;
  SigningsPerDay = 0;
  StartSeason = 0;
  NewGame = false;
  GameStarted = false;
  SigningQueue.clear();
}

namespace {
int g_advanceGuards = 0;
}

WorldAdvanceGuard::WorldAdvanceGuard() { ++g_advanceGuards; }
WorldAdvanceGuard::~WorldAdvanceGuard() {
  // With two nested guards the count goes 2, 1, 0 and the event goes out once, when the outer
  // guard ends. The count is already 0 by then, so IsWorldAdvancing no longer reports an advance.
  if (--g_advanceGuards == 0) EmitWorldEvent(WorldAdvanceEnded{});
}
bool IsWorldAdvancing() { return g_advanceGuards > 0; }

QString WorldAdvancingRefusal(WorldFileAction action) {
  switch (action) {
    case WorldFileAction::kSave:
      return QCoreApplication::translate("CWorldState", "The game cannot be saved while a day is being played.");
    case WorldFileAction::kLoad:
      return QCoreApplication::translate("CWorldState", "No game can be loaded while a day is being played.");
    case WorldFileAction::kClose:
      // Leaves the switch for the closing message, which thus also serves as the function's final
      // return.
      break;
  }
  return QCoreApplication::translate("CWorldState", "The game cannot be closed while a day is being played.");
}
