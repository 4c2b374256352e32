/*
 * Applies the commissioner's edits to a league, from one tournament or three scoring figures up to
 * a whole editor save. The save is a round trip: ReadLeagueEdits fills a LeagueEdits and
 * ApplyLeagueEdits writes it back, so the two must treat shared fields alike. ApplyLeagueEdits
 * settles the rules first, because its later passes over teams, contracts and calendar events read
 * the settled limits. Scoring figures are written both to the rules and to the league. The
 * functions that change data check first and write afterwards, so a refusal leaves everything as
 * it was.
 */
#include "world/leagues/leagueedit.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

#include "world/leagues/award.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

bool RemoveTournament(qint32 tournament) {
  CTournament* t = GetTournamentByIndex(tournament);
  if (!t || t->isRemoved) return false;
  t->isRemoved = true;
  EmitWorldEvent(LeagueEdited{GetLeagueByIndex(t->leagueId) ? t->leagueId : kNoIndex});
  return true;
}

// Works out a ceiling for each shot kind and takes the lowest. With goals 2, 1, 1 and saves 18, 5,
// 14 the totals are 20, 6, 15 and the shares 0.5, 0.25, 0.25, so the ceilings are 40, 24 and 60;
// 24 wins, and reboundGoals of 0.5 makes it 24.5.
double MaxLeagueGoalsPerGame(const CLeague& league) {
  const double shares = league.shotGoals[0] + league.shotGoals[1] + league.shotGoals[2];
  double most = std::numeric_limits<double>::max();
  for (int k = 0; k < 3; ++k) {
    const double total = league.shotGoals[k] + league.shotSaves[k];
    // SetGoalsPerGame gives kind k the share goals[k] / shares of the shot goals (a third
    // without goals to share).
    const double share = shares > 0.0 ? league.shotGoals[k] / shares : 1.0 / 3.0;
    // A kind without a share sets no ceiling. At least one share is above zero, since a positive
    // sum needs a kind with goals and otherwise all three get a third, so the huge starting value
    // never survives.
    if (share > 0.0) most = std::min(most, std::max(0.0, total) / share);
  }
  return league.reboundGoals + most;
}

bool SetLeagueEngineValues(qint32 league, double goalsPerGame, double assistsPerGoal, double penaltiesPerGame) {
  CLeague* record = GetLeagueByIndex(league);
  CLeagueRules* rules = record ? GetRulesByIndex(record->rulesIndex) : nullptr;
  if (!rules) return false;
  // A negated range test, because any comparison with NaN is false: testing for below zero or
  // above the maximum instead would let NaN through.
  for (double value : {goalsPerGame, assistsPerGoal, penaltiesPerGame})
    if (!(value >= 0.0 && value <= kMaxEngineValue)) return false;  // NaN too
  if (goalsPerGame > MaxLeagueGoalsPerGame(*record)) return false;
  rules->goalsPerGame = goalsPerGame;
  rules->assistsPerGoal = assistsPerGoal;
  rules->penaltiesPerGame = penaltiesPerGame;
  record->SetGoalsPerGame(goalsPerGame);
  record->SetAssistsPerGoal(assistsPerGoal);
  record->SetPenaltiesPerGame(penaltiesPerGame);
  EmitWorldEvent(LeagueEdited{league});
  return true;
}

LeagueEdits ReadLeagueEdits(qint32 league) {
  LeagueEdits e;
  const CLeague* record = GetLeagueByIndex(league);
  const CLeagueRules* rules = record ? GetRulesByIndex(record->rulesIndex) : nullptr;
  if (!rules) return e;
  e.name = record->name;
  e.abbreviation = record->abbreviation;
  e.cupName = record->cupName;
  e.nationIndex = record->nationIndex;
  e.regionIndex = record->regionId;
  e.tradeFrequency = record->tradeFrequency;
  for (const CAward* award : record->awards) {
    e.awardNames << award->name;
    e.awardsActive << award->isEnabled;
  }
  e.goalsPerGame = record->GetGoalsPerGame();
  e.fightsPerGame = record->fightsPerGame;
  e.penaltiesPerGame = record->penaltiesPerGame;
  e.playersDressed = rules->playersDressed;
  e.activeRoster = rules->activeRoster;
  e.contractMaximum = rules->contractMaximum;
  e.protectedList = rules->playerProtectedList;
  e.salaryCap = rules->salaryCap;
  e.salaryFloor = rules->salaryFloor;
  e.useSalaryCap = rules->salaryCap > 0;
  e.useSalaryFloor = rules->salaryFloor > 0;
  e.waiverCounter = rules->waiverCounter;
  e.injuryCounter = rules->injuryCounter;
  e.deadlineDay = rules->tradingDeadline.isValid() ? rules->tradingDeadline.day() : 1;
  e.deadlineMonth = rules->tradingDeadline.isValid() ? rules->tradingDeadline.month() : 1;
  e.trading = rules->trading;
  e.hasTradingDeadline = rules->hasTradingDeadline;
  // ApplyLeagueEdits reads these back by position, so the order has to stay the same in both.
  const qint32 points[6] = {rules->pointsWin,          rules->pointsWinOvertime,  rules->pointsWinShootout,
                            rules->pointsLossOvertime, rules->pointsLossShootout, rules->pointsTie};
  std::copy(std::begin(points), std::end(points), e.points);
  e.periodLength = rules->periodLength;
  e.overtimeSkaters = rules->overtimeSkaters;
  e.overtimeLength = rules->overtimeLength;
  e.penaltyShots = rules->penaltyShots;
  e.suddenDeath = rules->suddenDeath;
  e.overtimeDraw = rules->overtimeDraw;
  // Without league rights every player becomes a free agent: the box shows it ticked.
  e.freeAgents = rules->leagueRights ? rules->freeAgents : true;
  e.buyoutRegularSeason = rules->buyoutRegularSeason;
  e.restrictedFreeAgents = rules->restrictedFreeAgents;
  e.overtimeSkatersPlayoffs = rules->overtimeSkatersPlayoffs;
  e.overtimeLengthPlayoffs = rules->overtimeLengthPlayoffs;
  return e;
}

namespace {

// The team's players of `kind` (GetPlayerListByKind) above `limit`, weakest first, each handed
// to `act` until the limit holds; a player playing for a club outside his franchise's
// organisation is passed over.
void CutToLimit(const CTeam& team, int kind, int limit, const std::function<void(CPlayer*)>& act) {
  GetPlayerListByKind(kind, team.id, 0, nullptr);
  // GetPlayerListByKind leaves its result in the shared g_PlayerWorkList; the copy keeps the sort
  // and the loop apart from it, whatever `act` does to the shared list.
  QList<CPlayer*> players = g_PlayerWorkList;
  if (limit >= players.size()) return;
  std::sort(players.begin(), players.end(), SortPlayersByOverallRatingAsc);
  int left = players.size();
  for (CPlayer* player : players) {
    // With a limit of 50 and 53 players the three weakest go. A player passed over still counts in
    // `left`, so a stronger one goes in his place, and the team stays above the limit if too few
    // can be cut.
    if (left <= limit) break;
    // A player whose club is not found, or whose club has his franchise among its parentTeams, can
    // be cut like one playing for the franchise itself.
    if (player->team != player->franchiseTeamId) {
      const CTeam* club = GetTeamByIndex(player->team);
      if (club && std::find(std::begin(club->parentTeams), std::end(club->parentTeams), player->franchiseTeamId) ==
                      std::end(club->parentTeams))
        continue;
    }
    act(player);
    --left;
  }
}

constexpr int kContractPlayers = -2;
constexpr int kReservePlayers = -11;

}  // namespace

bool ApplyLeagueEdits(qint32 leagueIndex, const LeagueEdits& e, const std::function<void(int, int)>& progress) {
  CLeague* league = GetLeagueByIndex(leagueIndex);
  CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  if (!rules) return false;
  league->name = e.name;
  league->abbreviation = e.abbreviation;
  league->cupName = e.cupName;
  league->nationIndex = e.nationIndex;
  league->regionId = e.regionIndex;
  league->tradeFrequency = e.tradeFrequency;
  for (int i = 0; i < league->awards.size(); ++i) {
    if (i < e.awardNames.size()) league->awards.at(i)->name = e.awardNames.at(i);
    if (i < e.awardsActive.size()) league->awards.at(i)->isEnabled = e.awardsActive.at(i);
  }
  rules->goalsPerGame = e.goalsPerGame;
  league->SetGoalsPerGame(e.goalsPerGame);
  rules->fightsPerGame = e.fightsPerGame;
  league->SetFightsPerGame(e.fightsPerGame);
  rules->penaltiesPerGame = e.penaltiesPerGame;
  league->SetPenaltiesPerGame(e.penaltiesPerGame);

  rules->playersDressed = e.playersDressed;
  rules->activeRoster = e.activeRoster;
  // Compared before the rule is overwritten; afterwards the old limit is lost and the cut further
  // down could not tell that it fell.
  const bool contractsLowered = e.contractMaximum < rules->contractMaximum;
  rules->contractMaximum = e.contractMaximum;
  const bool protectedLowered = e.protectedList < rules->playerProtectedList;
  rules->playerProtectedList = e.protectedList;

  // 20 dressed players and a minimum salary of 500,000 give (20 + 5) * 500,000 = 12,500,000. A cap
  // of 10,000,000 is raised to that, while a cap of 0 stays 0.
  const qint32 capMinimum = (rules->playersDressed + 5) * rules->minimumSalary;
  qint32 cap = e.salaryCap;
  if (cap > 0 && cap < capMinimum) cap = capMinimum;
  const bool capChanged = cap != rules->salaryCap;
  rules->salaryCap = cap;
  rules->salaryFloor = e.salaryFloor;
  bool floorAdjusted = false;
  // Keeps at least capMinimum between floor and cap: with capMinimum 12,500,000, a cap of
  // 30,000,000 and a floor of 25,000,000 leave only 5,000,000, so the floor drops to 17,500,000.
  if (rules->salaryFloor > 0 && cap > 0 && cap - rules->salaryFloor < capMinimum) {
    rules->salaryFloor = std::max(0, cap - capMinimum);
    floorAdjusted = true;
  }
  // The rules express no cap or no floor as 0, and ReadLeagueEdits derives both switches from
  // that.
  if (!e.useSalaryCap) rules->salaryCap = 0;
  if (!e.useSalaryFloor) rules->salaryFloor = 0;

  const quint16 eligible = quint16(rules->eligibleSkaters + rules->eligibleGoalies);
  if (eligible > 0 && eligible > rules->activeRoster) rules->activeRoster = eligible;
  league->rosterGoalies = 2;
  const quint16 sizes[4][4] = {{22, 7, 13, 4}, {20, 6, 12, 3}, {17, 6, 9, 3}, {0, 4, 9, 2}};
  for (const auto& row : sizes) {
    // Rows run from the highest threshold down and the first that fits wins: 19 eligible players
    // skip 22 and 20 and take 17, giving 6 defencemen, 9 forwards and 3 defence pairs. The last
    // row starts at 0, so a row is always found.
    if (eligible < row[0]) continue;
    league->rosterDefencemen = row[1];
    league->rosterForwards = row[2];
    league->defencePairs = row[3];
    break;
  }

  // Salary anchors: the poor, average, good and star levels of the league's salaries.
  if ((floorAdjusted && rules->salaryFloor > 0) || (capChanged && rules->salaryCap > 0)) {
    league->financeValues[CLeague::kSalaryPoorSlot] = rules->minimumSalary;
    // Without a floor the low anchor keeps its value rather than dropping to nothing.
    if (rules->salaryFloor > 0 && rules->activeRoster > 0)
      league->financeValues[CLeague::kSalaryAverageSlot] = rules->salaryFloor / rules->activeRoster;
    // A cap of 60,000,000 gives 5,000,000 for the good level and 8,000,000 for the star level.
    const qint32 middle = rules->salaryCap / 12;
    league->financeValues[CLeague::kSalaryGoodSlot] = middle;
    league->financeValues[CLeague::kSalaryStarSlot] = qint32(middle * 1.6);
  }

  rules->waiverCounter = e.waiverCounter;
  rules->injuryCounter = e.injuryCounter;
  const QDate today = WorldDate();
  const int month = std::clamp(e.deadlineMonth, 1, 12);
  int year = rules->tradingDeadline.isValid() ? rules->tradingDeadline.year() : today.year();
  // A deadline still ahead in the calendar falls in the current year: on 10 January, 5 March does.
  // On 10 November that day has passed, and the year of a valid stored deadline is kept.
  if (today.month() < month || (today.month() == month && today.day() < e.deadlineDay)) year = today.year();
  // Day 31 in April becomes 30, so the date is valid whatever day the edits hold.
  rules->tradingDeadline = QDate(year, month, std::clamp(e.deadlineDay, 1, QDate(year, month, 1).daysInMonth()));

  rules->trading = e.trading;
  rules->hasTradingDeadline = e.hasTradingDeadline;
  rules->pointsWin = e.points[0];
  rules->pointsWinOvertime = e.points[1];
  rules->pointsWinShootout = e.points[2];
  rules->pointsLossOvertime = e.points[3];
  rules->pointsLossShootout = e.points[4];
  rules->pointsTie = e.points[5];
  rules->periodLength = e.periodLength;
  rules->overtimeSkaters = e.overtimeSkaters;
  rules->overtimeLength = e.overtimeLength;
  rules->penaltyShots = e.penaltyShots;
  rules->suddenDeath = e.suddenDeath;
  rules->overtimeDraw = e.overtimeDraw;
  rules->freeAgents = rules->leagueRights ? e.freeAgents : true;
  rules->buyoutRegularSeason = e.buyoutRegularSeason;
  rules->restrictedFreeAgents = e.restrictedFreeAgents;
  rules->overtimeSkatersPlayoffs = e.overtimeSkatersPlayoffs;
  rules->overtimeLengthPlayoffs = e.overtimeLengthPlayoffs;

  rules->playerProtectedList = std::max(rules->playerProtectedList, rules->contractMaximum);
  rules->contractMaximum = std::max(rules->contractMaximum, rules->activeRoster);
  rules->minimumAge = std::min(rules->minimumAge, rules->maximumAge);
  // minimumAge was held to maximumAge just above, so the range is never inverted: with ages 18 to
  // 40, a limit of 16 becomes 18 and one of 45 becomes 40.
  rules->prospectAgeLimit =
      quint16(std::min<qint32>(std::max<qint32>(rules->prospectAgeLimit, rules->minimumAge), rules->maximumAge));
  rules->entryLevelMax = std::max(rules->entryLevelMax, rules->minimumSalary);
  rules->minProspects = std::min(rules->minProspects, rules->activeRoster);
  const int protectedLimit = rules->playerProtectedList;

  // Each removal shifts the later slots, so they apply in the order they were staged.
  for (const LeagueStructureRemoval& r : e.removals) {
    if (r.conference)
      league->RemoveConference(r.slot);
    else
      league->RemoveDivision(r.slot / 4, r.slot);
  }

  if (league->isPlayable) {
    for (CTeam* team : g_TeamList) {
      if (!team || team->league != league->id) continue;
      // A contract maximum of 99 or more, or a protected limit of 999 or more, cuts nobody.
      // Releases come first and CutToLimit fetches its players anew, so the second cut works on
      // what the releases left.
      if (contractsLowered && rules->contractMaximum < 99)
        CutToLimit(*team, kContractPlayers, rules->contractMaximum,
                   [team](CPlayer* player) { team->ReleasePlayer(player, false); });
      if (protectedLowered && protectedLimit < 999)
        CutToLimit(*team, kReservePlayers, protectedLimit,
                   [league](CPlayer* player) { player->SetRightsTeam(league->id, -2); });
    }
  }

  for (CPlayer* player : g_PlayerList) {
    const CTeam* franchise = player ? GetTeamByIndex(player->franchiseTeamId) : nullptr;
    CContract* contract = franchise && franchise->league == league->id ? player->GetContract(false, false) : nullptr;
    if (!contract) continue;
    for (int y = 0; y < CContract::kYearSlots; ++y) {
      const qint32 salary = contract->GetSalary(y, 0);
      // A year at 0 stays at 0, so the raise adds no paid years: with a minimum of 750,000, a
      // salary of 600,000 becomes 750,000. Done before the team pass, which looks at cap space.
      if (salary > 0 && salary < rules->minimumSalary) contract->SetSalary(y, 0, rules->minimumSalary);
    }
  }

  const int teams = g_TeamList.size();
  for (int i = 0; i < teams; ++i) {
    if (progress) progress(i, teams);
    CTeam* team = g_TeamList.at(i);
    if (!team || team->league != league->id) continue;
    // A club left with too little room under a changed cap cuts its payroll first.
    if (league->isPlayable && capChanged && rules->salaryCap > 0 &&
        team->GetCapSpace(true) < 2 * league->financeValues[CLeague::kSalaryAverageSlot])
      team->FitContractsUnderCap();
    // Runs for a league that is not playable too; filling the roster is kept to playable leagues
    // and the months January to June.
    team->KiCheckRoster(true);
    if (league->isPlayable && today.month() < 7) team->KiFillRoster(false);
  }

  const CDraft* drafts[2] = {GetDraftByIndex(league->draftIndex), GetDraftByIndex(league->secondDraftIndex)};
  bool deadlineFound = false;
  for (CLeagueEvent* event : g_LeagueEventList) {
    if (!event || event->ownerId != league->id) continue;
    if (event->kind == kEventTradingDeadline) {
      // Set for a deleted event as well, so that it is brought back with the new date rather than
      // joined by a second one. With the deadline off, the event keeps its date and is only marked
      // deleted.
      deadlineFound = true;
      if (rules->hasTradingDeadline) event->date = rules->tradingDeadline;
      event->isDeleted = !rules->hasTradingDeadline;
    } else if (event->kind == kEventOfferSheets) {
      event->date = rules->offerSheetDeadline;
    } else if (event->kind == kEventDraft || event->kind == kEventSecondDraft) {
      if (const CDraft* draft = drafts[event->kind == kEventDraft ? 0 : 1]) {
        event->date = draft->date;
        event->isDeleted = false;
      }
    }
  }
  if (rules->hasTradingDeadline && !deadlineFound) {
    const QString text = QCoreApplication::translate("CLeague", "Trading Deadline");
    AddLeagueEvent(rules->tradingDeadline, kEventTradingDeadline, league->id, &text);
  }
  EmitWorldEvent(LeagueEdited{leagueIndex});
  return true;
}
