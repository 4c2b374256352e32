/*
 * Turns the imported master world into a playable one by running a fixed sequence of stages, then
 * exports it and detaches the manager. The stages pass nothing to one another; they read and
 * change the open world's global lists in place, so each works on what the earlier ones left. The
 * bodies here cover the early work on clubs, leagues, rules and drafts, with a few lookup helpers.
 * Order matters: parent slots, for example, are emptied of inactive clubs before junior players
 * are handed to parents.
 */
#include "world/masterdb/modernworld.h"

#include <QCoreApplication>
#include <algorithm>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/masterdb/modernworldfinish.h"
#include "world/masterdb/modernworldstages.h"
#include "world/masterdb/modernworldteams.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/database/quickstartsave.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace modernworld {

QString ProgressText(const char* text) { return QCoreApplication::translate("StartGameDialog", text); }

void Trace(const char* text) {
  if (g_trace_mode) TraceLog(QString::fromLatin1(text));
}

CLeague* LeagueOfTeam(const CTeam* team) { return team ? GetLeagueByIndex(team->league) : nullptr; }

bool HasAbbreviation(const CLeague* league, const char* abbreviation) {
  return league && league->abbreviation == QLatin1String(abbreviation);
}

bool IsParentSlot(const CTeam& team, qint32 teamId) {
  return std::find(std::begin(team.parentTeams), std::end(team.parentTeams), teamId) != std::end(team.parentTeams);
}

// Moves a date to another year and keeps month and day, the day cut to the month's length: 29
// February 2016 moved to 2015 becomes 28 February. An invalid date comes back unchanged.
QDate InYear(const QDate& date, int year) {
  if (!date.isValid()) return date;
  const QDate first(year, date.month(), 1);
  return QDate(year, date.month(), std::min(date.day(), first.daysInMonth()));
}

CRegion* FirstRegionWithId(int id) {
  for (CRegion* region : qAsConst(g_RegionList))
    if (region && region->id == id) return region;
  return nullptr;
}

}  // namespace modernworld

ModernWorldResult CreateModernWorld(const ModernWorldRun& run) {
  using namespace modernworld;
  // Part of the order is binding: Teams2 empties parent slots before Teams3JuniorClubs reads them,
  // and Leagues1 sets the offer sheet deadline that Events later puts in the calendar.
  for (auto* stage : {ClearInactiveTeamReferences, LeagueLevels, GenerateAttributes, Teams1, Regions1, Rules1, Leagues1,
                      Teams2, Teams3JuniorClubs, Draft, PlayerContracts, Staff1})
    stage(run);
  // The clubs' stages report per club up to the players' preparation.
  run.progress.Open(g_TeamList.size());
  for (auto* stage : {Staff2, Teams3Contracts, Teams4, Teams5, TicketPrice, TrainingSchedules, Awards,
                      PlayerAdjustContracts, Misc, TeamsBudget, StaffWage, PreparePlayers})
    stage(run);
  // Closed before the export, which opens the same display again with its own step count.
  run.progress.Close();
  for (auto* stage : {PrepareTeams, PlayerPositions, StaffRatings, PostseasonDates, ScoutingRegions, Events,
                      JerseyNumbers, ScoutHomeRegions, RemoveContractNext, AdjustChlRights})
    stage(run);
  // The world is written while the manager is still attached; the finish then runs whether or not
  // the export succeeded.
  ModernWorldResult result = ExportQuickstart(run, QuickstartGamesFolderPath());
  QuickstartFinished(run);
  return result;
}

namespace modernworld {

void ClearInactiveTeamReferences(const ModernWorldRun&) {
  const auto inactive = [](qint32 id) {
    const CTeam* team = GetTeamByIndex(id);
    return team && !team->active;
  };
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player) continue;
    // One inactive club is enough to clear both links: a player with an inactive franchise and an
    // active team loses the two together.
    if (inactive(player->franchiseTeamId) || inactive(player->team)) {
      player->franchiseTeamId = kNoIndex;
      player->team = kNoIndex;
    }
  }
}

// Fills the gaps in each full league's 20 rating levels from league 0, in five groups of four; a
// level that is not zero is kept. Without a league 0 only the defence count is set.
void LeagueLevels(const ModernWorldRun&) {
  const CLeague* reference = g_LeagueList.value(0);
  constexpr int kLevelsPerGroup = 4;
  constexpr int kFirstSkillGroup = 2;  // offense, defense and goalie keep the reference minimum
  for (CLeague* league : qAsConst(g_LeagueList)) {
    if (!league || !league->isFullLeague) continue;
    league->rosterDefencemen = static_cast<quint16>(2 * league->defencePairs);
    const CLeagueRules* rules = RulesOf(league);
    // Three pairs give 6 defencemen, raised to 7 when the active roster has room for 23 or more.
    if (league->defencePairs == 3 && rules && rules->activeRoster >= 23) league->rosterDefencemen = 7;
    if (!reference) continue;
    for (int level = 0; level < 20; ++level) {
      if (league->ratingLevels[level] != 0) continue;
      const int group = level / kLevelsPerGroup;
      // Level 8 opens group 2 and copies the reference value; level 9 subtracts rankingValues[2],
      // and level 4 subtracts rankingValues[1] because group 1 lies below kFirstSkillGroup. A
      // result below zero becomes 0 before the cast to unsigned.
      const bool plainMinimum = level % kLevelsPerGroup == 0 && group >= kFirstSkillGroup;
      const int offset = plainMinimum ? 0 : league->rankingValues[group];
      league->ratingLevels[level] = static_cast<quint16>(std::max(0, reference->ratingLevels[level] - offset));
    }
  }
}

void Teams1(const ModernWorldRun&) {
  Trace("Teams 1");
  const bool hasRegion45 = FirstRegionWithId(kHomeRegionId) != nullptr;
  for (CTeam* team : qAsConst(g_TeamList)) {
    const CLeague* league = team && team->active ? LeagueOfTeam(team) : nullptr;
    if (!league) continue;
    // A KHL club takes its nation from its own city, through the state, and has no region; if a
    // link of that chain is missing, both fields stay as they were.
    if (HasAbbreviation(league, "KHL")) {
      const CCity* city = GetCityByIndex(team->city);
      const CState* state = city ? GetStateByIndex(city->stateIndex) : nullptr;
      if (state && GetNationByIndex(state->nationIndex)) {
        team->homeNation = static_cast<quint16>(state->nationIndex);
        team->regionId = kNoIndex;
      }
    } else if (HasAbbreviation(league, "EIHL")) {
      team->homeNation = kNoNation;
      if (hasRegion45) team->regionId = league->regionId;
    } else {
      team->homeNation = league->nationIndex;
      team->regionId = league->regionId;
    }
  }
}

void Regions1(const ModernWorldRun&) {
  Trace("Regions 1");
  CRegion* region = FirstRegionWithId(kHomeRegionId);
  if (!region) return;
  constexpr qint32 kJoiningContinentValue = 100;
  for (CNation* nation : qAsConst(g_NationList)) {
    if (nation && nation->extraValue == kJoiningContinentValue) {
      region->nations.append(nation);
      return;
    }
  }
}

void Rules1(const ModernWorldRun& run) {
  Trace("Rules 1");
  for (CLeagueRules* rules : qAsConst(g_RulesList)) {
    if (!rules) continue;
    if (rules->exemptionRules) rules->AddStandardExemptionTables();
    if (rules->entryLevelContracts) {
      for (quint16 age = 17; age <= 21; ++age) rules->AddEntryLevelLength(age, 3);
      if (rules->threeYearEntryLevel != 0) {
        Trace("Entry Level KHL");
        for (quint16 age = 22; age <= 25; ++age) rules->AddEntryLevelLength(age, 3);
      } else {
        Trace("Entry Level NHL");
        const quint16 rows[][2] = {{22, 2}, {23, 2}, {24, 1}, {25, 1}};
        for (const auto& row : rows) rules->AddEntryLevelLength(row[0], row[1]);
      }
    }
    // A season spans two calendar years, so the month picks the year: in season 2015 a November
    // deadline falls in 2015 and a February one in 2016.
    for (QDate* deadline : {&rules->tradingDeadline, &rules->transferDeadline})
      if (deadline->isValid())
        *deadline = InYear(*deadline, deadline->month() >= 7 ? run.start.season : run.start.season + 1);
  }
}

void Leagues1(const ModernWorldRun&) {
  Trace("Leagues 1");
  constexpr int kSecondOfferSheetLeadDays = 7;
  constexpr int kOfferSheetLeadDays = 14;
  for (CLeague* league : qAsConst(g_LeagueList)) {
    if (!league || !league->isFullLeague) continue;
    league->CalculateAbilityLevels();
    if (CLeagueRules* rules = GetRulesByIndex(league->rulesIndex)) {
      // With a season end on 10 April, extraDate2 becomes 3 April and the offer sheet deadline 27
      // March.
      const QDate end = league->GetSeasonEndDate();
      rules->extraDate2 = end.addDays(-kSecondOfferSheetLeadDays);
      rules->offerSheetDeadline = end.addDays(-kOfferSheetLeadDays);
    }
  }
}

void Teams2(const ModernWorldRun&) {
  Trace("Teams 2");
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team) continue;
    for (qint32& parent : team->parentTeams) {
      const CTeam* named = GetTeamByIndex(parent);
      if (named && !named->active) parent = kNoIndex;
    }
  }
}

void Teams3JuniorClubs(const ModernWorldRun&) {
  Trace("Teams 3");
  constexpr int kPlayersPerParent = 7;
  constexpr quint16 kJuniorSalary = 10000;
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (!team || !team->active || !HasAbbreviation(LeagueOfTeam(team), "DNL")) continue;
    int moved = 0;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
      if (!player || player->franchiseTeamId != team->id) continue;
      if (moved >= 2 * kPlayersPerParent) break;
      // Counts 0 to 6 go to parent slot 0 and counts 7 to 13 to slot 1. An empty first slot ends
      // the club's turn even when the second is filled.
      const qint32 parent = team->parentTeams[moved < kPlayersPerParent ? 0 : 1];
      if (parent == kNoIndex) break;  // an empty slot takes nobody
      player->franchiseTeamId = parent;
      if (CContract* contract = player->GetContract(false, false)) {
        const int years = contract->GetYearsRemaining();
        contract->fixedCapHit = 0;
        for (int slot = 0; slot < years && slot < CContract::kYearSlots; ++slot) {
          contract->SetSalary(slot, CContract::kMajor, kJuniorSalary);
          contract->SetSalary(slot, CContract::kMinor, kJuniorSalary);
        }
        contract->type = CContract::kEntryLevel;
        ++moved;
      } else {
        player->CreateFranchiseContract(false, 1, false, false, 0);
      }
    }
  }
}

void Draft(const ModernWorldRun& run) {
  Trace("Draft");
  for (CDraft* draft : qAsConst(g_DraftList))
    if (draft && draft->date.isValid()) draft->date = InYear(draft->date, run.start.season + 1);
}

}  // namespace modernworld
