/*
 * Turns the hall's list of id and year pairs into rows of career totals, summed afresh from the
 * season lines at each call. BuildHallOfFameRows looks up each id among the retired players and
 * keeps those whose kind matches the page. One of two helpers then fetches the player's
 * regular-season lines, sorts them by season and adds them to an empty row. Nothing is kept
 * between calls.
 */
#include "world/leagues/halloffamerows.h"

#include <algorithm>

#include "world/leagues/halloffame.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"

namespace {

// 0 stands for no season yet, so the first line sets firstSeason outright; qMin against 0 would
// leave it at 0. Seasons 1998, 1996 and 2001 give 1996 and 2001.
void Season(HallOfFameRow& row, int season) {
  row.firstSeason = row.firstSeason ? qMin(row.firstSeason, season) : season;
  row.lastSeason = qMax(row.lastSeason, season);
}

void AddSkaterLines(const CPlayer& player, HallOfFameRow& row) {
  QList<CSkaterStatLine*> lines;
  player.GetSkaterSeasonLines(lines, 0, -1, -1, kStatRegularSeason, -1);
  std::sort(lines.begin(), lines.end(), SortSkaterSeasonLinesBySeasonAsc);
  for (const CSkaterStatLine* line : qAsConst(lines)) {
    Season(row, line->season);
    row.games += line->gamesPlayed;
    row.goals += line->goals;
    row.assists += line->assists;
    row.points += line->goals + line->assists;
    row.penaltyMinutes += line->penaltyMinutes;
    row.plusMinus += line->plusMinus;
    row.powerPlayGoals += line->powerPlayGoals;
    row.powerPlayAssists += line->powerPlayAssists;
    row.shortHandedGoals += line->shortHandedGoals;
    row.shortHandedAssists += line->shortHandedAssists;
    row.gameWinningGoals += line->gameWinningGoals;
    row.shots += line->shots;
    row.hits += line->hits;
  }
}

void AddGoalieLines(const CPlayer& player, HallOfFameRow& row) {
  QList<CGoalieStatLine*> lines;
  player.GetGoalieSeasonLines(lines, 0, -1, -1, kStatRegularSeason, -1);
  std::sort(lines.begin(), lines.end(), SortGoalieSeasonLinesBySeasonAsc);
  for (const CGoalieStatLine* line : qAsConst(lines)) {
    Season(row, line->season);
    row.games += line->gamesPlayed;
    row.secondsPlayed += line->secondsPlayed;
    row.wins += line->wins;
    row.losses += line->losses;
    row.overtimeLosses += line->overtimeLosses;
    row.emptyNetGoalsAgainst += line->emptyNetGoalsAgainst;
    row.shutouts += line->shutouts;
    row.goalsAgainst += line->goalsAgainst;
    row.shotsAgainst += line->shotsAgainst;
  }
}

}  // namespace

QList<HallOfFameRow> BuildHallOfFameRows(const CHallOfFame* hall, int page) {
  QList<HallOfFameRow> rows;
  const bool skaters = page == static_cast<int>(HallOfFamePage::kSkaters);
  if (!hall || (!skaters && page != static_cast<int>(HallOfFamePage::kGoalies))) return rows;
  // Steps by two to read the ids and pass over the years.
  for (int i = 0; i < hall->inductees.size(); i += 2) {
    const int index = hall->inductees.at(i);
    const CPlayer* player = GetRetiredPlayerByIndex(index);
    if (!player || player->IsSkater() != skaters) continue;
    HallOfFameRow row;
    row.player = index;
    // The row borrows this pointer, so it must not outlive the player's record.
    row.record = player;
    if (skaters)
      AddSkaterLines(*player, row);
    else
      AddGoalieLines(*player, row);
    rows << row;
  }
  return rows;
}
