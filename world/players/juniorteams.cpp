// Junior-age rule, junior-team send-downs and the veteran test of the roster moves.
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {
constexpr int kVeteranAge = 34;
constexpr int kVeteranSkaterGames = 900;
constexpr int kVeteranGoalieGames = 500;
constexpr double kTopPrestige = 1.0;

// Regular-season games (no tournament line) in existing leagues that `counts` accepts.
template <class Line, class Accept>
int TopLevelGames(const QList<Line*>& lines, Accept counts) {
  // Adds up the games played on each accepted line, so a season split over several lines counts in
  // full. Lines whose league no longer resolves are left out.
  int games = 0;
  for (const Line* line : lines) {
    if (!line || line->tournament != -1) continue;
    const CLeague* league = GetLeagueByIndex(line->league);
    if (league && counts(*league)) games += line->gamesPlayed;
  }
  return games;
}
}  // namespace

// Without a contract he is not eligible. League rules with a minor option decide alone, by age
// and, where foreigners are excluded, by nationality; the contract's clause is then not looked at.
bool CPlayer::IsJuniorAgeEligible() const {
  const CContract* contract = GetContract(false, false);
  if (!contract) return false;
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  const CLeague* franchiseLeague = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  const CLeagueRules* rules = franchiseLeague ? GetRulesByIndex(franchiseLeague->rulesIndex) : nullptr;
  if (rules && rules->minorOption)
    return GetAge() < rules->minorOptionMaxAge &&
           (rules->minorOptionForeigners || !franchiseLeague->IsPlayerForeigner(this, franchise));
  // Age here is season minus birth year, not GetAge. With a limit of 20, a player born in 1986 is
  // bound in season 2005, as 19 is below 20, and needs a clause team in his franchise's league.
  if (contract->clauseTeamId != kNoIndex && contract->clauseAgeLimit != 0 && g_WorldState &&
      g_WorldState->Season - GetBirthDate().year() < contract->clauseAgeLimit) {
    const CTeam* clauseTeam = GetTeamByIndex(contract->clauseTeamId);
    return clauseTeam && franchise && clauseTeam->league == franchise->league;
  }
  return true;
}

bool CPlayer::SendDownToJuniorTeam(CTeam* fromTeam) {
  if (!fromTeam) return false;
  CTeam* junior = nullptr;
  // The first major junior league in list order where he has a rights team wins. Nothing has been
  // changed up to this point, so a false result leaves player and clubs as they were.
  for (const CLeague* league : g_LeagueList) {
    if (!league || !league->isFullLeague || league->juniorType != kMajorJuniorLeague) continue;
    junior = GetTeamByIndex(GetRightsTeam(league->id));
    if (junior) break;
  }
  if (!junior) return false;

  NoteRosterMove(this);
  // He belongs to the sending club while its roster, position lists and captaincy are cleared, and
  // moves to the junior club before a jersey number is assigned.
  team = fromTeam->id;
  RemoveFromFranchiseRoster();
  fromTeam->RemoveFromPositionLists(this);
  fromTeam->RemoveFromCaptaincy(id);

  team = junior->id;
  AssignJerseyNumber(true);
  rosterStatus = kRosterActive;
  dressed = false;
  fromTeam->RemoveFromLines(id);

  const CLeague* juniorLeague = GetLeagueByIndex(junior->league);
  // Only a playable league gets him on the junior club's roster; elsewhere the team and rights ids
  // alone record the move.
  if (juniorLeague && juniorLeague->isPlayable) {
    junior->AddToFranchiseRoster(this);
    junior->rosterChanged = true;
  }
  SetRightsTeam(junior->league, junior->id);
  EmitWorldEvent(PlayerSentDown{id, junior->id});
  AddTransactionHistoryEntry(id, junior->id, CPlayerTransaction::kSentDown, fromTeam->id, QStringLiteral("Sent Down"));
  return true;
}

bool CPlayer::IsTopLeagueVeteran() const {
  const int age = GetAge();
  if (age < kVeteranAge) return false;
  if (IsSkater()) {
    const int games =
        TopLevelGames(skaterSeasonLines, [](const CLeague& league) { return league.prestige == kTopPrestige; });
    if (games < kVeteranSkaterGames) return false;
  } else {
    const int games =
        TopLevelGames(goalieSeasonLines, [](const CLeague& league) { return league.prestige >= kTopPrestige; });
    if (games < kVeteranGoalieGames) return false;
  }
  // A roll of 1 to 20 decides, so repeated calls can differ. At age 35 with ambition 8 the limit
  // is 13, and rolls up to 13 pass.
  return static_cast<int>(20.0 * RandUnit() + 1.0) <= age + ambition - 30;
}
