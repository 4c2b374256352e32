// The choice of a season award's winner when the league's playoffs end.
#include <algorithm>
#include <utility>

#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueplayers.h"
#include "world/leagues/tournament.h"
#include "world/order/playerorder.h"
#include "world/order/statorder.h"
#include "world/order/teamorder.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"
#include "world/teams/teamtypes.h"

namespace {

// Chooses the winner of a league award and records the win. SelectWinners opens a shared store of
// the season's players and calls SelectWinner for each enabled award; that method switches on the
// award's kind, runs one selector, then emits the event and updates the award, the player's mood
// or the manager's record. Most selectors build a candidate list, score it and take the top entry.
// They use the totals and sort fields of the player objects themselves as working space, so a
// selector fills those fields before it ranks by them.
constexpr quint16 kAwardWinnerMood = 22;
constexpr quint16 kCheckingForwardRole = 10;
constexpr int kHistoryPoints = 8;  // the points among a history entry's season counters
constexpr int kGoalsCode = 518, kPointsCode = 521, kPlusMinusCode = 510, kGoalieBoardCode = 605;
constexpr double kChampionBonus = 5.0;
constexpr int kPlayoffForwards = 3, kPlayoffDefencemen = 2, kPlayoffGoalies = 2;

// The winner of a selection: a player, or a general manager with his season record.
struct Winner {
  // At most one of player and manager is set. With both null the award has no winner.
  CPlayer* player = nullptr;
  CPersonal* manager = nullptr;
  // Set only together with manager; SelectWinner puts the award flag on this line.
  CoachRecordLine* record = nullptr;
};

// SeasonPlayers and SelectWinners both take the season from here, so the kept season and the
// requested one agree with or without a world state.
int CurrentSeason() { return g_WorldState ? g_WorldState->Season : WorldDate().year(); }

bool IsGoalie(const CPlayer& p) { return p.position == kPositionGoalie; }
// A range test, which holds only while the forward positions lie together between left wing and
// right wing in the numbering.
bool IsForwardPosition(const CPlayer& p) { return p.position >= kPositionLeftWing && p.position <= kPositionRightWing; }

// While CAward::SelectWinners runs: its league and season, and their season players once gathered.
struct KeptSeasonPlayers {
  // True only inside SelectWinners. When SelectWinner is called on its own, SeasonPlayers scans
  // the player list each time and keeps nothing.
  bool open = false;
  qint32 league = -1;
  int season = 0;
  // Separate from the list itself, so that an empty result also counts as gathered and is not
  // searched for again.
  bool gathered = false;
  QList<CPlayer*> players;
};
KeptSeasonPlayers g_keptSeasonPlayers;

// The players with a season line in the league this season, in player-list order.
QList<CPlayer*> SeasonPlayers(const CLeague& league) {
  const int season = CurrentSeason();
  KeptSeasonPlayers& kept = g_keptSeasonPlayers;
  // A request for another league or season neither reads nor overwrites the kept list.
  const bool keep = kept.open && kept.league == league.id && kept.season == season;
  if (keep && kept.gathered) return kept.players;
  QList<CPlayer*> out;
  for (CPlayer* p : g_PlayerList)
    if (p && p->HasSeasonLine(league.id, season)) out.append(p);
  if (keep) {
    kept.players = out;
    kept.gathered = true;
  }
  return out;
}

// Leaves its result in the player's goalieTotals or skaterTotals. SelectPlayoffMvp fills the same
// fields with playoff numbers, so a selector has to call this for a player before it reads them.
void RegularSeasonTotals(CPlayer& p, const CLeague& league) {
  if (IsGoalie(p))
    p.CalcGoalieGameTotals(league.id, -1, -1, kStatRegularSeason, -1);
  else
    p.CalcSkaterGameTotals(league.id, -1, -1, kStatRegularSeason, -1);
}

// The first candidate with the greatest score above 0.
template <class Score>
CPlayer* BestScore(const QList<CPlayer*>& candidates, Score score) {
  // Scores of -2, 4 and 4 give the second candidate: the comparison is strict, so a later equal
  // does not replace him. If no score is above 0 the result is null, and a NaN score can never
  // win.
  CPlayer* best = nullptr;
  double bestScore = 0.0;
  for (CPlayer* p : candidates) {
    const double s = score(*p);
    if (s > bestScore) {
      bestScore = s;
      best = p;
    }
  }
  return best;
}

// The first by sortValue, larger first; equal values keep the list order.
CPlayer* FirstBySortValue(QList<CPlayer*> players) {
  if (players.isEmpty()) return nullptr;
  // Cleared so that a second key left from another ranking cannot separate players with equal
  // sortValue.
  for (CPlayer* p : players) p->secondSortValue = 0;
  std::stable_sort(players.begin(), players.end(), SortPlayersBySortValueDesc);
  return players.first();
}

CPlayer* SelectMvp(const CLeague& league, double seasonGames) {
  // The season length is only a gate here and does not enter the score; it is 0 when the league
  // has no rules.
  if (seasonGames <= 0.0) return nullptr;
  return BestScore(SeasonPlayers(league), [&](CPlayer& p) { return p.CalcSeasonScore(league.id); });
}

// Works in two stages: the finalists' players are ranked by playoff results, then a short list
// gets a random addition and is ranked again. Because of the random part, two runs on the same
// data can name different players.
CPlayer* SelectPlayoffMvp(const CLeague& league) {
  const CTournament* playoffs = league.GetPlayoffTournament(false);
  if (!playoffs) return nullptr;
  const qint32 finalists[2] = {playoffs->GetBracketSlot(kRoundFinal, 0, 0),
                               playoffs->GetBracketSlot(kRoundFinal, 1, 0)};
  const int champion = playoffs->GetFinalTeamId(false);
  QList<CPlayer*> skaters;
  QList<CPlayer*> goalies;
  for (CPlayer* p : SeasonPlayers(league)) {
    // The test for a negative team comes first, so a player without a team cannot match a finalist
    // slot that holds a negative index.
    if (p->team < 0 || (p->team != finalists[0] && p->team != finalists[1])) continue;
    double score = 0.0;
    if (IsGoalie(*p)) {
      p->CalcGoalieGameTotals(-1, playoffs->id, -1, kStatPlayoffs, -1);
      // A goalie needs a playoff win, and a skater below a playoff point, to be considered at all.
      if (p->goalieTotals.wins < 1) continue;
      score = p->goalieTotals.wins * 1.3;
      goalies.append(p);
    } else {
      p->CalcSkaterGameTotals(-1, playoffs->id, -1, kStatPlayoffs, -1);
      if (p->skaterTotals.points < 1) continue;
      score = p->skaterTotals.points * (p->IsDefenceman() ? 1.25 : 1.0);
      skaters.append(p);
    }
    // Added before the sorts, so the title also helps a player onto the short list. A negative
    // champion means no bonus for anyone.
    if (champion >= 0 && p->team == champion) score += kChampionBonus;
    p->sortScore = score;
  }
  std::sort(skaters.begin(), skaters.end(), SortPlayersBySortScoreDesc);
  std::sort(goalies.begin(), goalies.end(), SortPlayersBySortScoreDesc);

  QList<CPlayer*> finalList;
  int forwards = 0;
  int defencemen = 0;
  for (CPlayer* p : skaters) {
    if (IsForwardPosition(*p)) {
      p->sortScore = p->sortScore + 1.0 + RandScaled(6.0);
      ++forwards;
    } else {
      // A champion defenceman with 20 points has 20 * 1.25 + 5 = 30 here and gets 30 * 1.3 + 1 =
      // 40 plus the random part. A champion forward with 20 points gets 25 + 1 = 26 plus his.
      p->sortScore = p->sortScore * 1.3 + 1.0 + RandScaled(6.0);
      if (p->IsDefenceman()) ++defencemen;
    }
    finalList.append(p);
    if (forwards == kPlayoffForwards && defencemen == kPlayoffDefencemen) break;
  }
  for (int i = 0; i < goalies.size() && i < kPlayoffGoalies; ++i) {
    CPlayer* g = goalies.at(i);
    // A champion goalie with 16 wins and 2 shutouts has 16 * 1.3 + 5 = 25.8, then 25.8 + 3 = 28.8
    // plus the random part.
    g->sortScore = g->sortScore + (g->goalieTotals.shutouts + 1) + 6.0 * RandUnit();
    finalList.append(g);
  }
  if (finalList.isEmpty()) return nullptr;
  std::sort(finalList.begin(), finalList.end(), SortPlayersBySortScoreDesc);
  return finalList.first();
}

CPlayer* SelectBestGoalie(const CLeague& league) {
  QList<CPlayer*> candidates;
  for (CPlayer* p : SeasonPlayers(league))
    if (IsGoalie(*p)) candidates.append(p);
  return BestScore(candidates, [&](CPlayer& p) {
    RegularSeasonTotals(p, league);
    const CGoalieStatTotals& t = p.goalieTotals;
    // With 40 wins, 5 shutouts, ability 15 and an average of 2.5 the score is 4 + 5 + 15 - 2.5 =
    // 21.5, so ability can outweigh many wins.
    return t.wins / 10.0 + t.shutouts + p.ability - t.goalsAgainstAverage;
  });
}

CPlayer* SelectBestDefenceman(const CLeague& league) {
  QList<CPlayer*> candidates;
  for (CPlayer* p : SeasonPlayers(league)) {
    if (!p->IsDefenceman()) continue;
    RegularSeasonTotals(*p, league);
    const CSkaterStatTotals& t = p->skaterTotals;
    // Results and ratings count one for one. FirstBySortValue has no lower bound, so unlike in
    // BestScore a total of 0 or less can still win.
    p->sortValue = t.plusMinus + t.points + p->checking + p->positioning + p->shotBlocking + p->defensiveRead;
    candidates.append(p);
  }
  return FirstBySortValue(candidates);
}

CPlayer* SelectBestRookie(const CLeague& league, double seasonGames) {
  // Also protects the division by seasonGames in the scores below.
  if (seasonGames <= 0.0) return nullptr;
  QList<CPlayer*> candidates;
  for (CPlayer* p : SeasonPlayers(league))
    if (p->IsRookie(league.id)) candidates.append(p);
  return BestScore(candidates, [&](CPlayer& p) {
    RegularSeasonTotals(p, league);
    if (IsGoalie(p)) {
      const CGoalieStatTotals& t = p.goalieTotals;
      // In an 82-game season a goalie with ability 10, 41 games, 20 wins and 3 shutouts scores 25
      // + 40 + 3 = 68.
      return 5.0 * p.ability * (t.gamesPlayed / seasonGames) + 2.0 * t.wins + t.shutouts;
    }
    const CSkaterStatTotals& t = p.skaterTotals;
    // The cap limits corsiRelative to 24.6 in an 82-game season; a negative value is not limited
    // and lowers the score.
    return 5.0 * p.ability * (t.gamesPlayed / seasonGames) + t.points + std::min(0.3 * seasonGames, t.corsiRelative);
  });
}

Winner SelectBestGeneralManager(const CLeague& league) {
  const CTournament* playoffs = league.GetPlayoffTournament(false);
  const int lastSeason = WorldDate().year() - 1;
  Winner best;
  double bestScore = 0.0;
  for (CPersonal* staff : g_PersonalList) {
    if (!staff || (staff->role != kRoleManagerAndCoach && staff->role != kRoleGeneralManager)) continue;
    const CTeam* team = GetTeamByIndex(staff->GetTeamIndex());
    if (!team || team->league != league.id) continue;
    // Stays 0 when the team has no entry for last season in this league, so all its points then
    // count as improvement.
    double before = 0.0;
    for (const CTeamHistoryEntry* entry : team->history) {
      if (entry && entry->seasonLeague == league.id && entry->season == lastSeason) {
        before = entry->seasonCounters[kHistoryPoints];
        break;
      }
    }
    CoachRecordLine* record = staff->FindSeasonRecord(league.id, -1, team->id, kStatRegularSeason, -1);
    if (!record) continue;
    // Rates the change and not the level: 100 points after 90 give 10, as do 70 after 60.
    double score = record->points - before;
    if (playoffs) {
      if (playoffs->HasTeam(team->id)) score += 10.0;
      score += 2.0 * playoffs->CountLossesInCurrentRound(team->id);
    }
    // A manager needs a score above 0, and the first of equals stays.
    if (score > bestScore) {
      bestScore = score;
      best.manager = staff;
      best.record = record;
    }
  }
  return best;
}

CPlayer* SelectBestDefensiveForward(const CLeague& league, double seasonGames) {
  if (seasonGames <= 0.0) return nullptr;
  const int games = static_cast<int>(seasonGames);
  QList<CPlayer*> candidates;
  for (CPlayer* p : SeasonPlayers(league)) {
    if (!IsForwardPosition(*p)) continue;
    RegularSeasonTotals(*p, league);
    const CSkaterStatTotals& t = p->skaterTotals;
    // In the sum below, points and plus-minus are each capped at half the games. Over 82 games
    // points add at most 41 / 5 = 8.2 and plus-minus at most 0.25 * 41 = 10.25.
    const int ratings = p->checking + p->positioning + p->stickchecking + p->defensiveRead;
    // Only a forward who played the whole season gets the ratings term.
    double s = 2.0 * t.shortHandedAssists + 3.0 * t.shortHandedGoals + std::min<double>(t.points, 0.5 * games) / 5.0 +
               2.0 * ratings * (t.gamesPlayed / games) + 0.25 * std::min<double>(0.5 * games, t.plusMinus);
    // The fraction is dropped at each step, so the order matters. For s = 57.9 and a gameScoreSum
    // of 46, v goes from 57 to 61 (61.6 cut); a defensive type makes it 73 (73.2 cut), and the
    // checking role doubles that to 146.
    qint64 v = static_cast<qint64>(s);
    v = static_cast<qint64>(v + t.gameScoreSum / 10.0);
    if (p->IsBalancedType())
      v = static_cast<qint64>(v * 1.1);
    else if (p->IsDefensiveType())
      v = static_cast<qint64>(v * 1.2);
    if (p->majorRole == kCheckingForwardRole) v *= 2;
    p->sortValue = static_cast<qint32>(v);
    candidates.append(p);
  }
  return FirstBySortValue(candidates);
}

CPlayer* SelectLeader(const CLeague& league, int code) {
  QList<CPlayer*> board;
  // Without a world state the board's season 0 is not the year SeasonPlayers takes.
  if (g_WorldState)
    SeasonLeaderboard(league, board, code, SeasonPlayers(league));
  else
    league.GetLeaderboard(board, code, 0);
  // Reorders the goalie board by save percentage; the stable sort leaves equal goalies in board
  // order.
  if (code == kGoalieBoardCode) std::stable_sort(board.begin(), board.end(), SortGoaliesBySavePctDesc);
  return board.isEmpty() ? nullptr : board.first();
}

// The team decides first: the one with the fewest goals against is found, then its goalie with the
// most regular-season games wins.
CPlayer* SelectFewestGoalsAgainst(const CLeague& league) {
  QList<CTeam*> teams;
  league.GetActiveTeams(teams);
  if (teams.isEmpty()) return nullptr;
  for (CTeam* team : teams) team->sortValue = team->seasonLine.Counter(kStatGoalsAgainst);
  std::stable_sort(teams.begin(), teams.end(), SortTeamsBySortValueAsc);
  const CTeam* first = teams.first();
  QList<CPlayer*> goalies;
  // Goes by the player's present team, so the whole player list is searched and not the season's
  // players.
  for (CPlayer* p : g_PlayerList) {
    if (!p || p->team != first->id || !IsGoalie(*p)) continue;
    RegularSeasonTotals(*p, league);
    p->sortValue = p->goalieTotals.gamesPlayed;
    goalies.append(p);
  }
  return FirstBySortValue(goalies);
}
}  // namespace

void CAward::SelectWinners(CLeague& league, QList<CAward*> awards) {
  struct Keep {
    // Member initializers run before the constructor body, so the earlier state is saved before it
    // is reset.
    KeptSeasonPlayers before = std::move(g_keptSeasonPlayers);
    Keep(const CLeague& league) {
      g_keptSeasonPlayers = KeptSeasonPlayers();
      g_keptSeasonPlayers.open = true;
      g_keptSeasonPlayers.league = league.id;
      g_keptSeasonPlayers.season = CurrentSeason();
    }
    // Restores the earlier state on every way out, so the gathered list does not outlive this run
    // and a later one scans afresh.
    ~Keep() { g_keptSeasonPlayers = std::move(before); }
  } keep(league);
  for (CAward* award : qAsConst(awards))
    if (award && award->isEnabled) award->SelectWinner(league);
}

void CAward::SelectWinner(CLeague& league) {
  if (!isEnabled) return;
  const CLeagueRules* rules = RulesOf(&league);
  // Without rules this is 0, which leaves the MVP, rookie and defensive forward awards without a
  // winner; the other kinds do not use it.
  const double seasonGames = rules ? rules->regularSeasonGames : 0.0;
  Winner winner;
  switch (kind) {
    case kAwardMvp:
      winner.player = SelectMvp(league, seasonGames);
      break;
    case kAwardPlayoffMvp:
      winner.player = SelectPlayoffMvp(league);
      break;
    case kAwardBestGoalie:
      winner.player = SelectBestGoalie(league);
      break;
    case kAwardBestDefenceman:
      winner.player = SelectBestDefenceman(league);
      break;
    case kAwardBestRookie:
      winner.player = SelectBestRookie(league, seasonGames);
      break;
    case kAwardBestGeneralManager:
      winner = SelectBestGeneralManager(league);
      break;
    case kAwardBestDefensiveForward:
      winner.player = SelectBestDefensiveForward(league, seasonGames);
      break;
    case kAwardMostGoals:
      winner.player = SelectLeader(league, kGoalsCode);
      break;
    case kAwardMostPoints:
      winner.player = SelectLeader(league, kPointsCode);
      break;
    case kAwardBestPlusMinus:
      winner.player = SelectLeader(league, kPlusMinusCode);
      break;
    case kAwardBestSavePercentage:
      winner.player = SelectLeader(league, kGoalieBoardCode);
      break;
    case kAwardFewestGoalsAgainst:
      winner.player = SelectFewestGoalsAgainst(league);
      break;
    default:
      break;
  }
  // Leaves before any change, so an award without a winner gets no event, no entry and no higher
  // count.
  if (!winner.player && !winner.manager) return;

  // Holds a player id or a manager id, and the stored entry does not say which; the award's kind
  // does.
  const qint32 winnerId = winner.player ? winner.player->id : winner.manager->id;
  const int teamIndex = winner.player ? winner.player->team : winner.manager->GetTeamIndex();
  EmitWorldEvent(AwardWon{this, league.id, winner.player ? winner.player->id : kNoIndex, teamIndex,
                          winner.manager ? winner.manager->id : kNoIndex});
  // Each win adds four values in this fixed order, with the year before the world date as its
  // season; count goes up once per group of four.
  winners << -1 << WorldDate().year() - 1 << winnerId << 0;
  ++count;
  if (winner.player) winner.player->AddMoodEvent(kAwardWinnerMood);
  if (winner.record) winner.record->award = true;
}
