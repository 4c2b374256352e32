/*
 * Compares the current manager's stop settings with a player's injury, and today's date with his
 * league's drafts. The two injury tests share one lookup of player and manager, then turn the
 * setting into a limit from a table. The draft test walks from manager to team to league and tries
 * both of its drafts. Nothing is kept between calls, so their order doesn't matter.
 */
#include "world/lookups/daystops.h"

#include <QDate>
#include <iterator>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
constexpr int kInjuryStopDays[] = {3, 5, 7, 14, 21, 30, 60};     // settings 1 to 7
constexpr int kDayToDayStopPercent[] = {5, 10, 15, 20, 25, 30};  // settings 1 to 6

const CPersonal* Manager() { return GetPersonalByIndex(g_CurrentManager); }

// The injured player for a stop test together with the manager's setting; false when either
// is missing or the player is healthy.
bool InjuredPlayerAndManager(int playerIndex, const CPlayer*& player, const CPersonal*& manager) {
  player = GetPlayerByIndex(playerIndex);
  manager = Manager();
  // A negative injury means healthy; 0 is already an injury.
  return player && manager && player->injury >= 0;
}

bool IsDraftToday(const CDraft* draft, const QDate& today, int yearsBack) {
  return draft && !draft->isConcluded && draft->date.isValid() && draft->date.addYears(-yearsBack) == today;
}
}  // namespace

bool IsInjuryStopForPlayer(int playerIndex) {
  const CPlayer* player = nullptr;
  const CPersonal* manager = nullptr;
  if (!InjuredPlayerAndManager(playerIndex, player, manager)) return false;
  const int setting = manager->injuryStopThreshold;
  if (setting == 0) return true;
  // Guards the table access below. Setting 4 reads entry 3, which is 14 days, so 13 days left
  // don't stop the run and 14 do.
  if (setting < 1 || setting > static_cast<int>(std::size(kInjuryStopDays))) return false;
  return player->injuryDaysLeft >= kInjuryStopDays[setting - 1];
}

bool IsDayToDayStopForPlayer(int playerIndex) {
  const CPlayer* player = nullptr;
  const CPersonal* manager = nullptr;
  if (!InjuredPlayerAndManager(playerIndex, player, manager)) return false;
  const int setting = manager->dayToDayStopThreshold;
  if (setting == 0) return player->playingHurt;
  if (setting < 1 || setting > static_cast<int>(std::size(kDayToDayStopPercent))) return false;
  // Strictly above, unlike the day limit: at setting 2 a reduction of 10 doesn't stop, 11 does.
  return player->injuryReduction > kDayToDayStopPercent[setting - 1];
}

bool IsDraftDayForManagerLeague() {
  const CPersonal* manager = Manager();
  const CTeam* team = manager ? GetTeamByIndex(manager->team) : nullptr;
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  const QDate today = WorldDate();
  if (!league || !today.isValid()) return false;
  if (IsDraftToday(GetDraftByIndex(league->draftIndex), today, 0)) return true;
  const bool historical = g_WorldState && g_WorldState->GameMode == kHistoricalWorld;
  // With historical set, a draft dated 2005 matches the same day in 2004.
  return IsDraftToday(GetDraftByIndex(league->secondDraftIndex), today, historical ? 1 : 0);
}
