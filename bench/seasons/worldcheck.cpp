/*
 * Walks the global lists of players, staff, teams and leagues and reports whatever breaks a rule
 * to the caller's BreakLog, under a short kind name. CheckWorld runs the id, link, roster and
 * standings checks in turn. CheckGameDay first checks the sides of the day's played games, gathers
 * the clubs that played, and then holds those clubs against their own league's roster limits. Log
 * and figures add up over calls, so the caller decides when a new count begins.
 */
#include "bench/seasons/worldcheck.h"

#include <QHash>
#include <QSet>
#include <QTextStream>
#include <algorithm>

#include "support/rosterbreaks.h"
#include "world/gm/rosterlegality.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

namespace {
// An active-roster limit of 99 or more means no limit, as does 0 or less: with a limit of 23 a
// count of 24 is a break, with 99 no count is.
constexpr quint16 kNoLimit = 99;
constexpr int kDressedByDefault = 20;
constexpr int kGoaliesDressed = 2;
// A game of today is among a player's newest lines.
constexpr int kGameLinesSearched = 4;

QString Club(const CTeam& t) { return QStringLiteral("team %1 (%2)").arg(t.id).arg(t.name); }

bool LivePlayer(const CPlayer* p) { return p && !p->removed; }
// kNoIndex is a valid "no team"; any other index must find a record. An inactive team passes,
// since only its existence is tested.
bool TeamOrNone(qint32 index) { return index == kNoIndex || GetTeamByIndex(index); }

// Null covers an inactive club, an unknown league and a league that is not playable, so the caller
// needs one test before applying limits.
const CLeagueRules* PlayableRules(const CTeam& t) {
  if (!t.active) return nullptr;
  const CLeague* league = GetLeagueByIndex(t.league);
  return league && league->isPlayable ? GetRulesByIndex(league->rulesIndex) : nullptr;
}

// Records refer to each other by list index, so an id must equal its slot: a player with id 7 in
// slot 5 is a break. Empty slots are allowed.
template <class T>
void CheckIds(const QList<T*>& list, const char* what, const QDate& date, BreakLog& log) {
  for (int i = 0; i < list.size(); ++i) {
    const T* record = list.at(i);
    if (record && record->id != i)
      log.Add("id", date, QStringLiteral("%1 at %2 has id %3").arg(QLatin1String(what)).arg(i).arg(record->id));
  }
}

// Only empty slots are skipped here, so the links of removed players must hold too.
void CheckPlayerLinks(const QDate& date, BreakLog& log) {
  for (const CPlayer* p : qAsConst(g_PlayerList)) {
    if (!p) continue;
    const auto who = [p] { return QStringLiteral("player %1").arg(p->id); };
    if (!TeamOrNone(p->team)) log.Add("link", date, QStringLiteral("%1: team %2").arg(who()).arg(p->team));
    if (!TeamOrNone(p->franchiseTeamId))
      log.Add("link", date, QStringLiteral("%1: franchise team %2").arg(who()).arg(p->franchiseTeamId));
    int current = 0;
    for (const CContract& c : p->contracts) {
      if (!TeamOrNone(c.GetTeamId()))
        log.Add("link", date, QStringLiteral("%1: a contract with team %2").arg(who()).arg(c.GetTeamId()));
      // No current contract is fine. Above one, the player gives a single break however many there
      // are: three current contracts log once.
      if (c.status == CContract::kCurrent) ++current;
    }
    if (current > 1) log.Add("contracts", date, QStringLiteral("%1: %2 current contracts").arg(who()).arg(current));
  }
}

void CheckLines(const CTeam& t, const QDate& date, BreakLog& log) {
  // Negative entries are empty places. A missing player is logged for each place that names him,
  // so one still on two lines gives two breaks.
  for (const QVector<qint32>* lines :
       {&t.forwardLines, &t.defencePairs, &t.powerPlay54, &t.powerPlay53, &t.penaltyKill45, &t.penaltyKill35,
        &t.fourOnFour, &t.extraAttackers, &t.shootoutShooters, &t.lineupGoalies})
    for (qint32 id : *lines)
      if (id >= 0 && !LivePlayer(GetPlayerByIndex(id)))
        log.Add("link", date, QStringLiteral("%1: a line names player %2").arg(Club(t)).arg(id));
}

// The roster lists (CheckRosterLists), and each active club's league and lines.
void CheckRosters(const QDate& date, BreakLog& log) {
  CheckRosterLists(LivePlayer, [&](const RosterBreak& b) {
    // A kind other than kDead and kDuplicate is logged as ownLists, so a new RosterBreakKind would
    // land there unless it is named here.
    const char* kind = b.kind == RosterBreakKind::kDead        ? "dead"
                       : b.kind == RosterBreakKind::kDuplicate ? "duplicate"
                                                               : "ownLists";
    log.Add(kind, date, b.text);
  });
  for (const CTeam* t : qAsConst(g_TeamList)) {
    if (!t || !t->active) continue;
    if (!GetLeagueByIndex(t->league))
      log.Add("link", date, QStringLiteral("%1: league %2").arg(Club(*t)).arg(t->league));
    CheckLines(*t, date, log);
  }
}

// Each club's played regular-season games in the league's schedule.
QHash<quint16, int> RegularSeasonGamesPlayed(const CLeague& league) {
  // A club without a played game has no entry; readers use value(), which gives 0 for it.
  QHash<quint16, int> played;
  for (const CGame* g : league.schedule)
    if (g && g->played && g->type == CGame::kRegularSeason) {
      ++played[g->homeTeam];
      ++played[g->awayTeam];
    }
  return played;
}

// Goals for and against balance in every league; a playable league's standings count its
// played regular-season games.
void CheckStandings(const QDate& date, BreakLog& log) {
  // Teams are grouped once by their league index and looked up below by league id, which agree
  // only while ids equal list slots, the rule CheckIds tests.
  QHash<int, QList<const CTeam*>> byLeague;
  for (const CTeam* t : qAsConst(g_TeamList))
    if (t && t->active) byLeague[t->league] << t;
  for (const CLeague* l : qAsConst(g_LeagueList)) {
    if (!l) continue;
    qint64 goalsFor = 0, goalsAgainst = 0;
    const QHash<quint16, int> playedBy = l->isPlayable ? RegularSeasonGamesPlayed(*l) : QHash<quint16, int>();
    // Within a league one club's goal for is another's goal against: a 4-2 game adds 6 to both
    // sums. Leagues that are not playable skip the results test but still count here.
    for (const CTeam* t : byLeague.value(l->id)) {
      goalsFor += t->seasonLine.Counter(kStatGoalsFor);
      goalsAgainst += t->seasonLine.Counter(kStatGoalsAgainst);
      if (!l->isPlayable) continue;
      int results = 0;
      // Sums the whole run of counters from kStatWins to kStatTies, so these must stay consecutive
      // with nothing but game results between them.
      for (int c = kStatWins; c <= kStatTies; ++c) results += t->seasonLine.Counter(c);
      const int played = playedBy.value(quint16(t->id));
      if (results != played)
        log.Add("standings", date,
                QStringLiteral("%1: %2 results for %3 played games").arg(Club(*t)).arg(results).arg(played));
    }
    if (goalsFor != goalsAgainst)
      log.Add("goalBalance", date,
              QStringLiteral("league %1 (%2): %3 goals for, %4 against")
                  .arg(l->id)
                  .arg(l->name)
                  .arg(goalsFor)
                  .arg(goalsAgainst));
  }
}

// The goalies on each club's active roster (live, not retired, active roster status, stored
// position goalie), counted from the players: the clubs' goalie lists are counts a signing or a
// promotion leaves as they were until the club's roster is next counted.
QHash<qint32, int> ActiveGoaliesByClub() {
  QHash<qint32, int> goalies;
  // A goalie for whom IsWaivedToLeave holds is not counted, though his status is still active.
  for (const CPlayer* p : qAsConst(g_PlayerList))
    if (LivePlayer(p) && !p->retired && p->team != kNoIndex && p->rosterStatus == kRosterActive &&
        p->position == kPositionGoalie && !IsWaivedToLeave(*p))
      ++goalies[p->team];
  return goalies;
}

void CheckRosterLimits(const CTeam& t, const CLeagueRules& rules, int goalies, const QDate& date, BreakLog& log,
                       GameDayFigures& figures) {
  const int count = t.GetActiveRosterCount();
  // A negative figure means no value yet, so the first club sets it and later ones can only lower
  // it.
  if (figures.shortestActiveRoster < 0 || count < figures.shortestActiveRoster) figures.shortestActiveRoster = count;
  const int dressed = rules.playersDressed > 0 ? rules.playersDressed : kDressedByDefault;
  if (rules.activeRoster > 0 && rules.activeRoster < kNoLimit && count > rules.activeRoster)
    log.Add(
        "rosterOverLimit", date,
        QStringLiteral("%1: %2 on the active roster, the limit is %3").arg(Club(t)).arg(count).arg(rules.activeRoster));
  if (count < dressed)
    log.Add("rosterUnderDressed", date,
            QStringLiteral("%1: %2 on the active roster, %3 dress").arg(Club(t)).arg(count).arg(dressed));
  if (goalies < kGoaliesDressed)
    log.Add("rosterGoalies", date, QStringLiteral("%1: %2 goalies on the active roster").arg(Club(t)).arg(goalies));
}

// The club a dressed player played the game for: the team of his line of the game, so that a
// move later in the day does not take him off the side he dressed for. A goalie who sat the
// game out has no line: his team now.
template <typename Line>
int TeamOfGameLine(const QList<Line*>& lines, const CGame& g, const GameStatKeys& keys) {
  // Searches from the newest line back: with 82 lines, indexes 81 down to 78; with two lines, the
  // test for 0 ends the loop first.
  for (int i = lines.size() - 1; i >= 0 && i >= lines.size() - kGameLinesSearched; --i) {
    const Line* line = lines.at(i);
    // The game's id is cut to 16 bits to match, so 70000 compares as 4464. League, tournament and
    // competition must agree as well, since the cut id alone can fit two games.
    if (line && line->gameId == static_cast<quint16>(g.id) && line->league == keys.league &&
        line->tournament == keys.tournament && line->competition == keys.competition)
      return line->team;
  }
  return -1;
}

int SideDressedFor(const CPlayer& p, const CGame& g, const GameStatKeys& keys) {
  int team = TeamOfGameLine(p.skaterGameLines, g, keys);
  if (team < 0) team = TeamOfGameLine(p.goalieGameLines, g, keys);
  return team < 0 ? p.team : team;
}

void CheckDressedSides(const CGame& g, const CLeagueRules& rules, const QDate& date, BreakLog& log,
                       GameDayFigures& figures) {
  const int wanted = rules.playersDressed > 0 ? rules.playersDressed : kDressedByDefault;
  // The rules can lower the two goalies wanted but not raise them: 1 gives 1, 3 gives 2, and 0,
  // meaning unset, gives 2.
  const int wantedGoalies =
      rules.eligibleGoalies > 0 ? std::min<int>(rules.eligibleGoalies, kGoaliesDressed) : kGoaliesDressed;
  const GameStatKeys keys = GetGameStatKeys(g);
  // The game keeps both sides in one list of dressed players, so it is walked once for each side
  // and split by SideDressedFor.
  for (const quint16 side : {g.homeTeam, g.awayTeam}) {
    int dressed = 0, goalies = 0;
    for (const CPlayer* p : g.dressedPlayers)
      if (p && SideDressedFor(*p, g, keys) == side) {
        ++dressed;
        if (!p->IsSkater()) ++goalies;
      }
    // A side whose index finds no team is still checked and reported, by its number alone.
    const CTeam* t = GetTeamByIndex(side);
    const QString club = t ? Club(*t) : QStringLiteral("team %1").arg(side);
    if (dressed < wanted) {
      ++figures.sidesDressedShort;
      log.Add("dressedShort", date, QStringLiteral("%1 dressed %2 of %3").arg(club).arg(dressed).arg(wanted));
    }
    if (goalies < wantedGoalies) {
      ++figures.sidesWithoutTwoGoalies;
      log.Add("dressedGoalies", date, QStringLiteral("%1 dressed %2 goalies").arg(club).arg(goalies));
    }
  }
}
}  // namespace

void BreakLog::Add(const char* kind, const QDate& date, const QString& what) {
  const QString key = QLatin1String(kind);
  // Counting comes before the print limit: with a limit of 5, seven breaks of a kind count as 7
  // and print five lines.
  ++m_counts[key];
  int& printed = m_printed[key];
  if (printed >= m_printedPerKind) return;
  ++printed;
  QTextStream(stderr) << date.toString(Qt::ISODate) << " " << key << ": " << what << "\n";
}

int BreakLog::Total() const {
  int sum = 0;
  for (int n : m_counts) sum += n;
  return sum;
}

// Nothing is remembered between calls, so a break that lasts three checked days is counted three
// times.
void CheckWorld(const QDate& date, BreakLog& log) {
  CheckIds(g_PlayerList, "player", date, log);
  CheckIds(g_PersonalList, "staff", date, log);
  CheckIds(g_TeamList, "team", date, log);
  CheckIds(g_LeagueList, "league", date, log);
  CheckPlayerLinks(date, log);
  CheckRosters(date, log);
  CheckStandings(date, log);
}

void CheckGameDay(const QDate& date, BreakLog& log, GameDayFigures& figures) {
  // A set, so a club with two games on the day has its roster checked once.
  QSet<int> played;
  for (const CLeague* l : qAsConst(g_LeagueList)) {
    if (!l || !l->isPlayable) continue;
    const CLeagueRules* rules = GetRulesByIndex(l->rulesIndex);
    if (!rules) continue;
    for (const CGame* g : l->schedule) {
      if (!g || !g->played || g->date != date) continue;
      CheckDressedSides(*g, *rules, date, log, figures);
      played << g->homeTeam << g->awayTeam;
    }
  }
  // Without a played game the walk over all players is spared and the shortest roster stays as it
  // was.
  if (played.isEmpty()) return;
  const QHash<qint32, int> goalies = ActiveGoaliesByClub();
  for (int id : qAsConst(played)) {
    const CTeam* t = GetTeamByIndex(id);
    // The limits come from the club's own league, not the league of the game; a club whose league
    // is not playable is passed over.
    const CLeagueRules* rules = t ? PlayableRules(*t) : nullptr;
    if (rules) CheckRosterLimits(*t, *rules, goalies.value(id), date, log, figures);
  }
}
