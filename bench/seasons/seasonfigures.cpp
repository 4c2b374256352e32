/*
 * Reads one season's figures out of the open world's global lists, from population, ages and staff
 * to budgets and a league's realism figures, and measures a folder on disk. Each public function
 * walks the lists afresh and fills or returns a plain struct, so they can be called in any order.
 * CountContractMaximumDay is the exception in that it adds to a total its caller carries from call
 * to call. LeagueRealism joins three sources, the schedule, the teams' season lines and the
 * players' season lines, and sets the results against the league's own settings.
 */
#include "bench/seasons/seasonfigures.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

#include "bench/leaguefigures.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/penaltytype.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {
constexpr quint16 kRegularSeasonLines = 1;  // the season lines' competition of the regular season

// Takes the list by value because it sorts it; the caller's order stays as it was. An even count
// gives the mean of the middle two, so 20, 23, 26, 31 gives (23 + 26) / 2.0 = 24.5. An empty list
// gives 0.
double Median(QVector<int> values) {
  if (values.isEmpty()) return 0.0;
  std::sort(values.begin(), values.end());
  const int n = values.size();
  return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
}

// A current contract without a salary year from its current year on.
bool PastItsEnd(const CContract& c) { return c.status == CContract::kCurrent && c.GetYearsRemaining() == 0; }

// Skater and goalie lines both pass through this one test. Callers add up every line that matches,
// so a season spread over several lines counts whole.
bool LeagueLine(const CSeasonLineKey& key, const CLeague& league, int season) {
  return key.season == season && key.league == league.id && key.competition == kRegularSeasonLines;
}

// Per player: points, fights, goalie games and empty-net goals of the league's regular season.
struct PlayerSeasonSums {
  int topPoints = 0, busiestGoalie = 0;
  double fights = 0, emptyNetGoals = 0;
};

// Fights and empty-net goals are summed over the whole league, while points and goalie games are
// totalled per player and only the highest total is kept.
PlayerSeasonSums SumPlayerLines(const CLeague& league, int season) {
  PlayerSeasonSums sums;
  for (const CPlayer* p : qAsConst(g_PlayerList)) {
    if (!p) continue;
    int points = 0, games = 0;
    for (const CSkaterStatLine* line : p->skaterSeasonLines)
      if (line && LeagueLine(*line, league, season)) {
        points += line->goals + line->assists;
        sums.fights += line->fights;
      }
    for (const CGoalieStatLine* line : p->goalieSeasonLines)
      if (line && LeagueLine(*line, league, season)) {
        games += line->gamesPlayed;
        sums.emptyNetGoals += line->emptyNetGoalsAgainst;
      }
    // Compared after all of the player's lines are added: lines of 20 and 35 points count as 55,
    // not as 35.
    sums.topPoints = std::max(sums.topPoints, points);
    sums.busiestGoalie = std::max(sums.busiestGoalie, games);
  }
  sums.fights /= 2.0;  // both fighters count the fight
  return sums;
}

// A figure for both sides of a game together, which is why LeagueRealism sets it against attempts
// per game and not per team game.
double AttemptsSetting(const CLeague& l) {
  double sum = l.GetShotsPerGame() + l.reboundMisses;
  for (int k = 0; k < 3; ++k) sum += l.shotMisses[k] + l.shotBlocks[k];
  return sum;
}

// The penalties the game's penalty calls gave, the figure the league's penalties-per-game setting
// drives: minors, double minors and majors. A misconduct added to a call, the fighting majors and
// the roughing pair of a scuffle (two minors of one type, one to each side at one moment) come
// from other rates and are left out.
int PenaltyCalls(const CGame& g, const CLeague& league) {
  constexpr quint16 kPenaltyEvent = 3;
  constexpr quint16 kMinor = 0, kMajor = 1, kDoubleMinor = 5;
  const auto kindOf = [&league](const CGameEvent& e) -> int {
    // An event's value is an index into the league's penalty types. An index past the end or an
    // empty entry gives -1, which matches none of the counted kinds.
    const CPenaltyType* t = e.value < league.penaltyTypes.size() ? league.penaltyTypes.at(e.value) : nullptr;
    return t ? t->situation : -1;
  };
  // Only the first event's kind is tested; the second has the same value and so the same kind.
  const auto scufflePair = [&kindOf](const CGameEvent& a, const CGameEvent& b) {
    return a.kind == kPenaltyEvent && b.kind == kPenaltyEvent && kindOf(a) == kMinor && a.value == b.value &&
           a.period == b.period && a.overtime == b.overtime && a.time == b.time && a.team != b.team;
  };
  int calls = 0;
  const QList<CGameEvent*>& events = g.events;
  for (int i = 0; i < events.size(); ++i) {
    const CGameEvent* e = events.at(i);
    if (!e || e->kind != kPenaltyEvent) continue;
    // Only neighbouring events can form a pair. The extra step here and the loop's own skip both,
    // so a matched pair followed by a major gives one call.
    if (i + 1 < events.size() && events.at(i + 1) && scufflePair(*e, *events.at(i + 1))) {
      ++i;
      continue;
    }
    const int kind = kindOf(*e);
    if (kind == kMinor || kind == kDoubleMinor || kind == kMajor) ++calls;
  }
  return calls;
}

// The league of the club a player is under contract with, whatever his roster status; a tryout
// is no contract. The clubs' position lists are not read: they hold what the last roster count
// found, and a junior club is not counted again between its last game and its next.
const CLeague* ContractedLeague(const CPlayer& p) {
  // The contract is asked for last, and a player without a club is turned away before the club is
  // looked up by index.
  if (p.removed || p.retired || p.team == kNoIndex || !p.GetContract(false, false)) return nullptr;
  const CTeam* team = GetTeamByIndex(p.team);
  return team && team->active ? GetLeagueByIndex(team->league) : nullptr;
}

bool ShootoutEvent(const CGame& g) {
  for (const CGameEvent* e : g.events)
    if (e && e->period == 5) return true;
  return false;
}
}  // namespace

// Every counter is set to zero first, so a row can be filled again. Free agents are also counted
// among the players, and one player can add several contracts past their end.
void TakePopulation(SeasonRow& row) {
  row.players = row.freeAgents = row.contractsPastEnd = 0;
  for (const CPlayer* p : qAsConst(g_PlayerList)) {
    if (!p || p->removed || p->retired) continue;
    ++row.players;
    if (p->team == kNoIndex) ++row.freeAgents;
    for (const CContract& c : p->contracts)
      if (PastItsEnd(c)) ++row.contractsPastEnd;
  }
  row.retired = 0;
  for (const CPlayer* p : qAsConst(g_RetiredPlayerList))
    if (p) ++row.retired;
  row.staff = 0;
  for (const CPersonal* s : qAsConst(g_PersonalList))
    if (s && !s->removed) ++row.staff;
  row.newsItems = 0;
  // Without an open database the news count stays 0.
  if (g_Database)
    for (const CMessage* m : qAsConst(g_Database->news))
      if (m) ++row.newsItems;
}

// Junior clubs count whether or not their league is playable, professional ones only if it is. The
// second figure is the median of both lists joined, not a mean of two medians: professionals of
// 24, 28, 30 and juniors of 17, 18 give 28 and 24.
RosteredAges MedianRosteredAges() {
  QVector<int> professional, juniors;
  for (const CPlayer* p : qAsConst(g_PlayerList)) {
    const CLeague* league = p ? ContractedLeague(*p) : nullptr;
    if (!league) continue;
    if (league->juniorType != kProfessionalLeague)
      juniors << p->GetAge();
    else if (league->isPlayable)
      professional << p->GetAge();
  }
  RosteredAges ages;
  ages.professional = Median(professional);
  ages.withJuniors = Median(professional + juniors);
  return ages;
}

RealismRow LeagueRealism(const CLeague& league, int season) {
  RealismRow r;
  int games = 0, pastRegulation = 0, decidedInOvertime = 0, penaltyCalls = 0;
  for (const CGame* g : league.schedule) {
    if (!g || !g->played || g->type != CGame::kRegularSeason) continue;
    ++games;
    penaltyCalls += PenaltyCalls(*g, league);
    if (!g->WentToOvertime()) continue;
    ++pastRegulation;
    // A game still level after overtime counts as past regulation but not as decided there, and
    // neither does one with a shootout event.
    if (!ShootoutEvent(*g) && g->homeGoals != g->awayGoals) ++decidedInOvertime;
  }
  r.games = games;
  // Without a played game the row goes back with `taken` unset, which the Markdown report shows as
  // dashes.
  if (games == 0) return r;
  r.taken = true;
  const TeamLineTotals totals =
      SumTeamLines(g_TeamList, [&league](const CTeam& t) { return t.active && t.league == league.id; });
  const PlayerSeasonSums players = SumPlayerLines(league, season);
  // Every game is played by two teams: 600 goals in 100 games are 3.0 per team game, but 6.0 per
  // game when set against the goals setting below.
  const double teamGames = 2.0 * games;
  const auto ratio = TeamLineTotals::Ratio;
  r.goalsPerTeamGame = ratio(totals.goals, teamGames);
  r.shotsPerTeamGame = totals.ShotsPerTeamGame(teamGames);
  r.savePct = totals.SavePct();
  r.powerPlaysPerTeamGame = ratio(totals.ppo, teamGames);
  r.powerPlayPct = totals.PowerPlayPct();
  r.pimPerTeamGame = ratio(totals.pim, teamGames);
  r.pastRegulationPct = ratio(pastRegulation, games);
  r.decidedInOvertimePct = ratio(decidedInOvertime, pastRegulation);
  r.emptyNetGoalsPerGame = ratio(players.emptyNetGoals, games);
  r.topScorerPoints = players.topPoints;
  r.busiestGoalieGames = players.busiestGoalie;
  // The engine settings are figures of a game, both sides together.
  r.goalsVsSetting = ratio(totals.goals / games, league.GetGoalsPerGame());
  r.penaltiesVsSetting = ratio(ratio(penaltyCalls, games), league.GetPenaltiesPerGame());
  r.assistsVsSetting = ratio(ratio(totals.assists, totals.goals), league.GetAssistsPerGoal());
  r.fightsVsSetting = ratio(players.fights / games, league.fightsPerGame);
  r.attemptsVsSetting = ratio(totals.AttemptsPerTeamGame(games), AttemptsSetting(league));
  return r;
}

// One unplayed regular-season game ends the search. `any` keeps a schedule without such games from
// passing as finished.
bool RegularSeasonDone(const CLeague& league) {
  bool any = false;
  for (const CGame* g : league.schedule) {
    if (!g || g->type != CGame::kRegularSeason) continue;
    if (!g->played) return false;
    any = true;
  }
  return any;
}

namespace {
// A maximum of this size or more is read as no limit, as are zero, a negative value and missing
// rules.
constexpr int kNoContractLimit = 99;

bool PlayableClub(const CTeam* t) {
  if (!t || !t->active) return false;
  const CLeague* league = GetLeagueByIndex(t->league);
  return league && league->isPlayable;
}

bool LiveStaff(const CPersonal* s) { return s && !s->removed && !s->retired; }
}  // namespace

// Meant to be called once per day: each club over its maximum adds one club day, so three clubs
// over on two days make six.
void CountContractMaximumDay(ContractMaximumDays& days) {
  const RosterIndexScope scope;  // one walk of the players for every club
  for (const CTeam* t : qAsConst(g_TeamList)) {
    if (!PlayableClub(t)) continue;
    // Not null here, since PlayableClub has already found this league.
    const CLeague* league = GetLeagueByIndex(t->league);
    const CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
    const int maximum = rules ? rules->contractMaximum : 0;
    if (maximum <= 0 || maximum >= kNoContractLimit) continue;
    const int count = t->CountContractsForMaximum(false);
    if (count <= maximum) continue;
    ++days.clubDays;
    // The worst club is the one furthest over its own maximum, not the one with the most
    // contracts: 48 of 45 replaces 52 of 50. On a tie the earlier club stays.
    if (count - maximum > days.worstCount - days.worstMaximum || days.worstClub.isEmpty()) {
      days.worstClub = QStringLiteral("team %1 (%2)").arg(t->id).arg(t->name);
      days.worstCount = count;
      days.worstMaximum = maximum;
    }
  }
}

StaffPerClub TakeStaffPerClub() {
  StaffPerClub staff;
  QHash<qint32, bool> clubs;
  for (const CTeam* t : qAsConst(g_TeamList))
    if (PlayableClub(t)) clubs.insert(t->id, true);
  staff.clubs = clubs.size();
  int managers = 0, coaches = 0, assistants = 0, scouts = 0, all = 0;
  for (const CPersonal* s : qAsConst(g_PersonalList)) {
    if (!LiveStaff(s)) continue;
    const bool post = s->role == kRoleManagerAndCoach || s->role == kRoleGeneralManager || s->role == kRoleHeadCoach ||
                      s->role == kRoleAssistantCoach || s->role == kRoleScout;
    // Someone without a club counts as unemployed only if the role is one of the five posts above.
    if (s->team == kNoIndex) {
      if (post) ++staff.unemployed;
      continue;
    }
    if (!clubs.contains(s->team)) continue;
    ++all;
    // A manager who also coaches counts in both columns but once in `all`, so the columns can add
    // up to more than the total.
    if (s->role == kRoleManagerAndCoach || s->role == kRoleGeneralManager) ++managers;
    if (s->role == kRoleManagerAndCoach || s->role == kRoleHeadCoach) ++coaches;
    if (s->role == kRoleAssistantCoach) ++assistants;
    if (s->role == kRoleScout) ++scouts;
  }
  if (staff.clubs == 0) return staff;
  const double n = staff.clubs;
  staff.generalManagers = managers / n;
  staff.headCoaches = coaches / n;
  staff.assistantCoaches = assistants / n;
  staff.scouts = scouts / n;
  staff.all = all / n;
  return staff;
}

// Inactive clubs and players off the active roster are left out. Age 30 itself is not over 30,
// which agrees with the band edges of AgeBand.
LeagueAges TakeLeagueAges(const CLeague& league) {
  QVector<int> ages;
  for (const CPlayer* p : qAsConst(g_PlayerList)) {
    if (!p || p->removed || p->retired || p->rosterStatus != kRosterActive) continue;
    const CTeam* t = GetTeamByIndex(p->team);
    if (t && t->active && t->league == league.id) ages << p->GetAge();
  }
  LeagueAges out;
  out.players = ages.size();
  if (ages.isEmpty()) return out;
  int over30 = 0;
  for (int age : qAsConst(ages)) {
    ++out.bands[AgeBand(age)];
    if (age > 30) ++over30;
  }
  out.median = Median(ages);
  out.over30Share = double(over30) / ages.size();
  return out;
}

// Sums over the active clubs first and divides at the end; a league without any returns zeros
// instead of dividing by zero.
LeagueBudgets TakeLeagueBudgets(const CLeague& league) {
  LeagueBudgets out;
  double payrollBudget = 0, staffBudget = 0, staffPayroll = 0, payroll = 0;
  for (const CTeam* t : qAsConst(g_TeamList)) {
    if (!t || !t->active || t->league != league.id) continue;
    ++out.clubs;
    payrollBudget += t->payrollBudget;
    staffBudget += t->staffBudget;
    staffPayroll += t->GetStaffPayroll();
    payroll += t->GetPayroll(false, false);
  }
  if (out.clubs == 0) return out;
  out.payrollBudget = payrollBudget / out.clubs;
  out.staffBudget = staffBudget / out.clubs;
  out.staffPayroll = staffPayroll / out.clubs;
  out.payroll = payroll / out.clubs;
  return out;
}

// Hidden files count, symbolic links do not, and directories add nothing of their own. A folder
// that does not exist gives 0 and 0. Both pointers are written without a check and must be valid.
void TakeFolderSize(const QString& path, double* mb, int* files) {
  qint64 bytes = 0;
  int count = 0;
  QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    bytes += it.fileInfo().size();
    ++count;
  }
  *mb = bytes / (1024.0 * 1024.0);
  *files = count;
}
