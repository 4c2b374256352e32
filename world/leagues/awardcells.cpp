/*
 * Turns the flat winner lists of a league's awards into season rows for one group of the award
 * table. CollectAwardCells first gathers seasons from the awards of all groups, then fills the
 * asked group's cells, handing each entry to ManagerCell or PlayerCell by the award's kind. Player
 * figures are calculated in the player's own totals and then copied, so collecting overwrites
 * skaterTotals or goalieTotals of the winners.
 */
#include "world/leagues/awardcells.h"

#include <QSet>
#include <algorithm>

#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"

namespace {

constexpr int kFirstAwardSeason = 1901;
constexpr quint16 kRegularSeasonRecord = 1;

struct KindPlace {
  AwardGroup group;
  // Counted from 1, so the array slot is one less: kAwardBestDefenceman has column 4 and lands in
  // cells[3].
  int column;
};

// By kind, as AwardKind numbers them.
constexpr KindPlace kPlaces[kAwardKindCount] = {
    {AwardGroup::kMisc, 1},   {AwardGroup::kMisc, 2},   {AwardGroup::kGoalie, 1}, {AwardGroup::kSkater, 4},
    {AwardGroup::kMisc, 3},   {AwardGroup::kMisc, 4},   {AwardGroup::kSkater, 5}, {AwardGroup::kSkater, 1},
    {AwardGroup::kSkater, 2}, {AwardGroup::kSkater, 3}, {AwardGroup::kGoalie, 2}, {AwardGroup::kGoalie, 3}};

// The tournament whose playoff lines the playoff MVP's figures come from; null when none is known.
const CTournament* PlayoffTournament(const CLeague& league, int season) {
  if (WorldGameMode() == kHistoricalWorld) return league.GetSeasonTournament(season);
  // The season plays no part here; it narrows the figures only later, in the totals call.
  return league.GetPlayoffTournament(false);
}

CPlayer* Winner(qint32 index, qint32 retired) {
  if (!retired) return GetPlayerByIndex(index);
  return GetRetiredPlayerByIndex(index);
}

bool PlayerCell(CLeague& league, quint16 kind, int season, qint32 index, qint32 retired, AwardCell& cell) {
  CPlayer* player = Winner(index, retired);
  // The cell is left untouched, so a winner already found for the same season stays.
  if (!player) return false;
  // Clears what an earlier entry of the same season may have left, such as its figures.
  cell = AwardCell();
  cell.kind = kind;
  cell.player = player;
  cell.retired = retired != 0;
  const bool allRound = kind == kAwardMvp || kind == kAwardBestRookie || kind == kAwardPlayoffMvp;
  // Goalies and skaters alike can win the all-round awards, so the player decides there; elsewhere
  // the kind does.
  cell.goalieFigures =
      allRound ? !player->IsSkater()
               : kind == kAwardBestGoalie || kind == kAwardBestSavePercentage || kind == kAwardFewestGoalsAgainst;
  int leagueKey = league.id;
  int competition = kStatRegularSeason;
  int tournament = -1;
  if (kind == kAwardPlayoffMvp) {
    const CTournament* playoffs = PlayoffTournament(league, season);
    // Still counts as filled: the winner shows, with figures left false.
    if (!playoffs) return true;
    leagueKey = -1;
    competition = kStatPlayoffs;
    tournament = playoffs->id;
  }
  cell.figures = true;
  if (cell.goalieFigures) {
    player->CalcGoalieSeasonTotals(season, leagueKey, -1, competition, tournament);
    // A copy is needed because the player's totals are reused when he has won in another season or
    // group.
    cell.goalie = player->goalieTotals;
  } else {
    player->CalcSkaterSeasonTotals(season, leagueKey, -1, competition, tournament);
    cell.skater = player->skaterTotals;
  }
  return true;
}

bool ManagerCell(const CLeague& league, int season, qint32 index, qint32 retired, AwardCell& cell) {
  if (retired) return false;
  const CPersonal* manager = GetPersonalByIndex(index);
  if (!manager) return false;
  cell = AwardCell();
  cell.kind = kAwardBestGeneralManager;
  cell.manager = manager;
  // Without a record for the season the manager is still shown, with figures false.
  if (const CoachRecordLine* record = manager->FindSeasonRecord(league.id, -1, -1, kRegularSeasonRecord, season)) {
    cell.figures = true;
    cell.wins = record->wins;
  }
  return true;
}

}  // namespace

int AwardKindGroup(quint16 kind) { return kind < kAwardKindCount ? static_cast<int>(kPlaces[kind].group) : -1; }

int AwardKindColumn(quint16 kind) { return kind < kAwardKindCount ? kPlaces[kind].column : -1; }

AwardCells CollectAwardCells(CLeague* league, int group) {
  AwardCells out;
  if (!league || group < 0 || group >= kAwardGroupCount) return out;
  // With no world state this is 0, so no season passes the range test and only the names are
  // filled.
  const int current = g_WorldState ? g_WorldState->Season : 0;
  QSet<int> seasons;
  for (const CAward* award : qAsConst(league->awards)) {
    if (!award) continue;
    // An unknown kind gives group -1, which cannot match the checked group, so the column is at
    // least 1 here.
    if (AwardKindGroup(award->kind) == group) out.names[AwardKindColumn(award->kind) - 1] = award->name;
    // An incomplete last entry is skipped: ten values give entries at 0 and 4, and the last two
    // are ignored.
    for (int i = 0; i + CAward::kWinnerEntrySize <= award->winners.size(); i += CAward::kWinnerEntrySize) {
      const int season = award->winners.at(i + 1);
      if (season >= kFirstAwardSeason && season <= current) seasons.insert(season);
    }
  }
  QList<int> order = seasons.values();
  // The set has no order of its own, so newest first comes from this sort.
  std::sort(order.begin(), order.end(), std::greater<int>());
  for (int season : qAsConst(order)) {
    AwardSeasonRow row;
    row.season = season;
    for (const CAward* award : qAsConst(league->awards)) {
      if (!award || AwardKindGroup(award->kind) != group) continue;
      AwardCell& cell = row.cells[AwardKindColumn(award->kind) - 1];
      for (int i = 0; i + CAward::kWinnerEntrySize <= award->winners.size(); i += CAward::kWinnerEntrySize) {
        if (award->winners.at(i + 1) != season) continue;
        const qint32 index = award->winners.at(i + 2);
        const qint32 retired = award->winners.at(i + 3);
        if (award->kind == kAwardBestGeneralManager)
          ManagerCell(*league, season, index, retired, cell);
        else
          PlayerCell(*league, award->kind, season, index, retired, cell);
      }
    }
    out.rows << row;
  }
  return out;
}
