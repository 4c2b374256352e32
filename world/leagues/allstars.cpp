// The league's all-star teams and its players of the month.

#include <algorithm>
#include <vector>

#include "world/leagues/league.h"
#include "world/leagues/leagueplayers.h"
#include "world/order/playerorder.h"
#include "world/players/monthlines.h"
#include "world/players/player.h"
#include "world/records/arena.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

constexpr int kAllStarTeams = 2;
constexpr quint16 kSplitByConference = 1, kSplitAlternately = 2;  // 0 (and any other value): by origin
enum PositionGroup { kNoGroup = -1, kGoalies = 0, kDefencemen = 1, kForwards = 2, kGroupCount = 3 };

constexpr int kMonthDays = 30;
constexpr int kMonthMinimumGames = 3;

PositionGroup GroupOf(int position) {
  if (position == kPositionGoalie) return kGoalies;
  if (position == kPositionLeftDefence || position == kPositionRightDefence) return kDefencemen;
  if (position >= kPositionLeftWing && position <= kPositionRightWing) return kForwards;
  return kNoGroup;
}

// CalcSkaterTotalsSince(since, league) with the lines summed in one add: the player's skater
// totals hold the league's schedule-game lines from `since` on.
void SumSkaterLinesSince(CPlayer& player, const QDate& since, int league) {
  thread_local std::vector<const CSkaterGameLine*> counted;
  counted.clear();
  const QList<CSkaterGameLine*>& lines = player.skaterGameLines;
  for (int i = lines.size() - 1; i >= 0; --i) {
    const CSkaterGameLine& line = *lines.at(i);
    // A tournament line's game index names a game of the tournament, not of the schedule.
    if (line.tournament >= 0) continue;
    const CLeague* lineLeague = GetLeagueByIndex(line.league);
    const CGame* game = lineLeague ? lineLeague->GetScheduleGame(line.gameId) : nullptr;
    if (!game) continue;
    if (game->date < since) break;  // the lines are in date order
    if (league != -1 && line.league != league) continue;
    counted.push_back(&line);
  }
  player.skaterTotals.Clear();
  player.skaterTotals.AddGameLines(counted.data(), static_cast<int>(counted.size()));
}

// The player's current team when it plays in the league; null otherwise.
CTeam* TeamInLeague(const CPlayer& player, int league) {
  CTeam* team = GetTeamByIndex(player.team);
  return team && team->league == league ? team : nullptr;
}

// By origin: any of his nationalities in the league's region (the region list's entry at the
// league's region id), or without a region the league's nation.
bool IsHomeGrown(const CPlayer& player, const CLeague& league) {
  const CRegion* region = GetRegionByIndex(league.regionId);
  for (const quint16 nation : {player.nationality, player.secondNationality, player.thirdNationality}) {
    if (nation >= kNoNation) continue;
    if (region ? region->ContainsNation(nation) : nation == league.nationIndex) return true;
  }
  return false;
}

// 0 the first all-star team, 1 the second, -1 neither, for the candidate at `rank` of the
// sorted list. An unknown split mode splits by origin, the rules' default.
int AllStarSideOf(const CPlayer& player, int rank, const CLeague& league, quint16 split) {
  switch (split) {
    case kSplitByConference: {
      const CTeam* team = GetTeamByIndex(player.team);
      const int conference = team ? team->conference : -1;
      return conference == 0 || conference == 1 ? conference : -1;
    }
    case kSplitAlternately:
      return rank % 2;
    default:
      return IsHomeGrown(player, league) ? 0 : 1;
  }
}

// Captain and alternates: the first three players of the roster; empty slots without them.
void NameCaptains(CTeam& team) {
  const auto idAt = [&team](int i) {
    return i < team.allStarRoster.size() ? team.allStarRoster.at(i)->id : kNoPlayerSlot;
  };
  team.captain = idAt(0);
  team.alternateCaptain1 = idAt(1);
  team.alternateCaptain2 = idAt(2);
}

// A month's score; 1 to 6 of it is luck.
double MonthScore(double production, double ratingSum, int games) {
  return production + ratingSum / games / 10.0 + (1.0 + 5.0 * RandUnit());
}

}  // namespace

QList<CTeam*> CLeague::GetAllStarTeams() const {
  QList<CTeam*> out;
  for (CTeam* team : g_AllStarTeamList) {
    if (!team || team->league != id || team->teamKind != kAllStarTeam) continue;
    out.append(team);
    if (out.size() == kAllStarTeams) break;
  }
  return out;
}

void CLeague::SelectAllStars() {
  QList<CPlayer*> candidates;
  for (CPlayer* player : LeaguePlayerCandidates(id)) {
    if (!player || player->injury != kNoInjury || !TeamInLeague(*player, id)) continue;
    player->sortScore = player->CalcAllStarScore(id);
    candidates.append(player);
  }
  std::stable_sort(candidates.begin(), candidates.end(), SortPlayersBySortScoreDesc);

  const QList<CTeam*> teams = GetAllStarTeams();
  if (teams.size() != kAllStarTeams) return;
  for (CTeam* team : teams) team->allStarRoster.clear();
  const CLeagueRules* rules = GetRulesByIndex(rulesIndex);
  const int rosterSize = rules ? rules->GetAllStarRosterSize() : 0;
  const quint16 split = rules ? rules->GetAllStarSplitMode() : 0;
  const int limits[kGroupCount] = {rosterGoalies, rosterDefencemen, rosterForwards};
  int counts[kAllStarTeams][kGroupCount] = {};

  const auto full = [&] {
    return teams[0]->allStarRoster.size() >= rosterSize && teams[1]->allStarRoster.size() >= rosterSize;
  };
  for (int rank = 0; rank < candidates.size() && !full(); ++rank) {
    CPlayer* player = candidates.at(rank);
    const int side = AllStarSideOf(*player, rank, *this, split);
    const PositionGroup group = GroupOf(player->position);
    if (side < 0 || group == kNoGroup) continue;
    // A player who does not fit his side is not offered to the other one.
    QList<CPlayer*>& roster = teams[side]->allStarRoster;
    if (roster.size() >= rosterSize || counts[side][group] >= limits[group]) continue;
    roster.append(player);
    ++counts[side][group];
  }
  for (CTeam* team : teams) NameCaptains(*team);
  PostAllStarRosters();
}

qint32 CLeague::ChooseAllStarArena() const {
  QList<const CTeam*> teams;
  for (const CTeam* team : g_TeamList)
    if (team && team->league == id) teams.append(team);
  if (teams.isEmpty()) return kNoIndex;
  const CArena* arena = GetArenaByIndex(teams.at(RandIndex(teams.size()))->arena);
  return arena ? arena->id : kNoIndex;
}

void CLeague::SelectPlayersOfTheMonth() {
  const QDate since = WorldDate().addDays(-kMonthDays);
  // Best scores start from 0 and only a strictly higher score replaces them.
  CPlayer* bestSkater = nullptr;
  CPlayer* bestGoalie = nullptr;
  double skaterScore = 0.0;
  double goalieScore = 0.0;
  for (CPlayer* player : LeaguePlayerCandidates(id)) {
    if (!player || !TeamInLeague(*player, id)) continue;
    if (player->position != kPositionGoalie) {
      if (!TakeMonthSkaterSum(*player, id, since)) SumSkaterLinesSince(*player, since, id);
      const CSkaterStatTotals& t = player->skaterTotals;
      if (t.gamesPlayed < kMonthMinimumGames) continue;
      const double score = MonthScore(t.goals + t.plusMinus + t.assists, t.gameScoreSum, t.gamesPlayed);
      if (score > skaterScore) {
        skaterScore = score;
        bestSkater = player;
      }
    } else {
      if (!TakeMonthGoalieSum(*player, id, since)) player->CalcGoalieTotalsSince(since, id);
      const CGoalieStatTotals& t = player->goalieTotals;
      if (t.gamesPlayed < kMonthMinimumGames) continue;
      const double score = MonthScore(3 * t.shutouts + t.wins, t.gameScoreSum, t.gamesPlayed);
      if (score > goalieScore) {
        goalieScore = score;
        bestGoalie = player;
      }
    }
  }
  if (!bestSkater || !bestGoalie) return;
  EmitWorldEvent(PlayersOfTheMonthNamed{id, bestSkater->id, bestGoalie->id, bestSkater->team, bestGoalie->team});
}

void CLeague::PostAllStarRosters() { EmitWorldEvent(AllStarRostersNamed{id}); }
