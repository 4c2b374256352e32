/*
 * Builds the data for one season of one team: who played, the totals rows and the team's record.
 * CollectTeamSeasonPlayers goes first, because it fills the scratch totals inside each CPlayer
 * that SumTeamSeasonSkaters and SumTeamSeasonGoalies then read. Those totals are shared state:
 * another collection for the same view overwrites them, so sum a list before collecting the next.
 * The record and the season choices work separately, from the team's history and live counters.
 */
#include "world/leagues/teamseason.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"
#include "world/teams/teamtypes.h"

namespace {

int CurrentSeason() { return g_WorldState ? g_WorldState->Season : 0; }

// Sums the player's lines of the team, season and key (and, for the regular season, the league)
// into his totals; false when none matches.
template <class Line, class Totals>
bool SumLines(const QList<Line*>& lines, Totals& totals, int team, int season, int league, int key) {
  // Clearing comes before the search, so a player without a matching line ends with cleared totals
  // and not with those of an earlier query.
  totals.Clear();
  QList<const Line*> matching;
  for (const Line* line : lines)
    if (line && line->team == team && line->season == season && line->competition == key &&
        (league < 0 || line->league == league))
      matching.append(line);
  if (matching.isEmpty()) return false;
  // Lines are added by ascending order value, whatever their position in the player's list; equal
  // values keep their stored order.
  std::stable_sort(matching.begin(), matching.end(), [](const Line* a, const Line* b) { return a->order < b->order; });
  for (const Line* line : qAsConst(matching)) totals.Add(*line);
  return true;
}

}  // namespace

QList<CPlayer*> CollectTeamSeasonPlayers(const CTeam* team, const CLeague* league, int season, bool goalies, int key) {
  QList<CPlayer*> players;
  // These early returns leave the scratch totals of all players untouched.
  if (!team || !league || season < 0 || season > 0xFFFF) return players;
  if (key != kStatRegularSeason && key != kStatPlayoffs) return players;
  if (key == kStatPlayoffs && !league->GetPlayoffTournament(false)) return players;
  // The -1 switches off the league test in SumLines, so for playoffs the league only decides
  // whether there is anything to list.
  const int lineLeague = key == kStatRegularSeason ? league->id : -1;
  for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList})
    for (CPlayer* p : *list) {
      if (!p) continue;
      // The goalies flag selects which lines are searched and which totals are overwritten; the
      // player's position plays no part, and his other totals stay as they were.
      const bool listed = goalies ? SumLines(p->goalieSeasonLines, p->goalieTotals, team->id, season, lineLeague, key)
                                  : SumLines(p->skaterSeasonLines, p->skaterTotals, team->id, season, lineLeague, key);
      if (listed) players.append(p);
    }
  return players;
}

// Expects a list from CollectTeamSeasonPlayers with goalies false: entries are dereferenced
// without a null test and their skaterTotals must still be those of that query.
TeamSeasonSkaterTotals SumTeamSeasonSkaters(const QList<CPlayer*>& players) {
  TeamSeasonSkaterTotals t;
  double faceoffSum = 0.0;
  int faceoffCount = 0;
  int timeSum = 0;
  double ratingSum = 0.0;
  int rated = 0;
  for (const CPlayer* p : players) {
    const CSkaterStatTotals& s = p->skaterTotals;
    t.games += s.gamesPlayed;
    t.goals += s.goals;
    t.assists += s.assists;
    t.points += s.points;
    t.penaltyMinutes += s.penaltyMinutes;
    t.plusMinus += s.plusMinus;
    t.powerPlayGoals += s.powerPlayGoals;
    t.shortHandedGoals += s.shortHandedGoals;
    t.gameWinningGoals += s.gameWinningGoals;
    t.shots += s.shots;
    t.faceoffs += s.faceoffs;
    t.firstGoals += s.firstGoals;
    t.hits += s.hits;
    t.giveaways += s.giveaways;
    t.takeaways += s.takeaways;
    t.shotsBlocked += s.shotsBlocked;
    // Percentages are averaged per player without weighting by faceoffs taken: 60 and 40 give 50
    // however many each took. A player at 0 stays out of both the sum and the count.
    if (s.faceoffPercentage > 0.0) {
      faceoffSum += s.faceoffPercentage;
      ++faceoffCount;
    }
    // The fraction is cut off per player before adding: 900.9 and 1001.9 add 900 and 1001, and the
    // integer mean becomes 950.
    timeSum += static_cast<int>(s.averageTimeOnIce);
    if (s.gamesPlayed > 0) {
      ratingSum += s.gameScoreSum / s.gamesPlayed;
      ++rated;
    }
  }
  if (faceoffCount > 0) t.faceoffPercentage = faceoffSum / faceoffCount;
  // Divides by all listed players, unlike the faceoff and rating means, which have their own
  // counts.
  if (!players.isEmpty()) t.averageTimeOnIce = timeSum / players.size();
  if (rated > 0) t.gameRating = static_cast<int>(ratingSum / rated);
  return t;
}

TeamSeasonGoalieTotals SumTeamSeasonGoalies(const QList<CPlayer*>& players) {
  TeamSeasonGoalieTotals t;
  for (const CPlayer* p : players) {
    const CGoalieStatTotals& g = p->goalieTotals;
    t.games += g.gamesPlayed;
    t.seconds += g.secondsPlayed;
    t.wins += g.wins;
    t.losses += g.losses;
    t.tiesAndOvertimeLosses += g.overtimeLosses;
    t.emptyNetGoals += g.emptyNetGoalsAgainst;
    t.shutouts += g.shutouts;
    t.goalsAgainst += g.goalsAgainst;
    t.shotsAgainst += g.shotsAgainst;
    t.penaltyMinutes += g.penaltyMinutes;
    t.goalsAgainstAverage += g.goalsAgainstAverage;
    t.savePercentage += g.savePercentage;
    // The divisor counts only players whose position is goalie. Averages of 2.5 and 3.5 from two
    // of them sum to 6.0 and give 3.0 below; a count of 0 skips the division.
    if (p->position == kPositionGoalie) ++t.goalieCount;
  }
  if (t.goalieCount > 0) {
    t.goalsAgainstAverage /= t.goalieCount;
    t.savePercentage /= t.goalieCount;
  }
  return t;
}

TeamSeasonRecord GetTeamSeasonRecord(const CTeam* team, const CLeague* league, int season) {
  TeamSeasonRecord r;
  if (!team) return r;
  const auto text = [](int wins, int losses, int others) {
    return QStringLiteral("%1-%2-%3").arg(wins).arg(losses).arg(others);
  };
  // Without a world state the current season counts as 0. Any other season is answered from the
  // history alone, and the league is not consulted.
  if (season != CurrentSeason()) {
    for (const CTeamHistoryEntry* entry : team->history) {
      if (!entry || entry->season != season) continue;
      // Place, W, L, T, OTW, OTL, SOW, SOL, points.
      const quint16* c = entry->seasonCounters;
      // For example 40 W, 25 L, 0 T, 3 OTW, 7 OTL, 2 SOW and 5 SOL give "45-25-12". The first
      // entry of the season decides.
      r.record = text(c[1] + c[4] + c[6], c[2], c[3] + c[5] + c[7]);
      r.playoffs = entry->playoffs;
      r.champion = entry->champion;
      break;
    }
    return r;
  }
  const CTeamStatLine& line = team->seasonLine;
  r.record = text(line.Counter(kStatWins) + line.Counter(kStatOvertimeWins) + line.Counter(kStatShootoutWins),
                  line.Counter(kStatLosses),
                  line.Counter(kStatTies) + line.Counter(kStatOvertimeLosses) + line.Counter(kStatShootoutLosses));
  // Without a league or a playoff tournament both flags stay false.
  if (const CTournament* playoffs = league ? league->GetPlayoffTournament(false) : nullptr) {
    r.playoffs = playoffs->HasTeam(team->id);
    // GetFinalTeamId gives -1 while the final is undecided, which matches no team with a real id.
    r.champion = playoffs->GetFinalTeamId(false) == team->id;
  }
  return r;
}

QList<int> GetTeamSeasonChoices(const CTeam* team, int currentSeason) {
  QList<int> seasons;
  if (team)
    for (const CTeamHistoryEntry* entry : team->history)
      if (entry && !seasons.contains(entry->season)) seasons.append(entry->season);
  // Added even without a team or history, so the result has at least one season.
  if (!seasons.contains(currentSeason)) seasons.append(currentSeason);
  const auto label = [](int s) { return QStringLiteral("%1/%2").arg(s).arg(s + 1); };
  // Compares text, not numbers: 2009 sorts before 2010, but 1000 would come before 999 because "1"
  // precedes "9".
  std::stable_sort(seasons.begin(), seasons.end(), [&](int a, int b) { return label(a) < label(b); });
  return seasons;
}
