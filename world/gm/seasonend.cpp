// The team's yearly close at the league's rollover.
#include <algorithm>
#include <limits>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

constexpr int kFullArena = 100;
constexpr int kNearlyFullArena = 98;
constexpr int kHalfEmptyArena = 60;
constexpr int kEmptyArena = 30;
constexpr double kSellOutSpread = 5.0;
constexpr int kLongestTvDeal = 5;
constexpr quint16 kOwnerConfidenceRenewed = 100;
constexpr int kSemifinalsReached = 2;  // CTournament::GetRoundReachedByTeam

int Between(int low, int high) { return low + RandIndex(high - low + 1); }
int Rise(int low, int high) { return Between(low, high); }
int Fall(int low, int high) { return -Between(low, high); }

// The arena fill of the season's home games moves the popularity; it never falls below the lowest.
void UpdatePopularity(CTeam& team) {
  const int fill = team.GetAttendancePercent();
  if (fill >= kFullArena)
    team.popularity += 1.0 + RandScaled(kSellOutSpread);
  else if (fill >= kNearlyFullArena)
    team.popularity += 1.0;
  else if (fill < kEmptyArena)
    team.popularity -= 2.0;
  else if (fill < kHalfEmptyArena)
    team.popularity -= 1.0;
  team.popularity = std::max(team.popularity, kLowestPopularity);
}

// The percentage by which the TV deal's value changes: by the playoff round reached when the
// league has playoffs, else by the season's result class.
int TvDealChange(const CTeam& team, const CLeague* league) {
  if (const CTournament* playoffs = league ? league->GetPlayoffTournament(false) : nullptr) {
    const int round = playoffs->GetRoundReachedByTeam(team.id);
    if (round < 0) return RandUnit() < 0.75 ? Fall(5, 14) : Rise(1, 5);
    if (round == kSemifinalsReached) return Rise(8, 15);
    return RandUnit() < 0.25 ? Fall(1, 5) : Rise(5, 14);
  }
  switch (team.seasonResultClass) {
    case 1:
      return Rise(8, 15);
    case 2:
      return RandUnit() < 0.25 ? Fall(1, 5) : Rise(5, 14);
    case 3:
      return RandUnit() < 0.5 ? Fall(5, 14) : Rise(5, 14);
    case 4:
      return RandUnit() < 0.25 ? Rise(1, 5) : Fall(5, 14);
    case 5:
      return Fall(1, 5);
    default:
      return 0;
  }
}

// The local TV deal's years count down; when they have run out, a deal that still has a value is
// renewed for 1 to 5 years at a value changed by whole percents of it.
void ReviewTvDeal(CTeam& team, const CLeague* league) {
  if (team.tvContractYears > 1) {
    --team.tvContractYears;
    return;
  }
  if (team.localTvRevenue <= 0) return;
  team.tvContractYears = static_cast<quint16>(RandRange1(kLongestTvDeal));
  const qint64 percent = team.localTvRevenue / 100;
  const qint64 value = team.localTvRevenue + TvDealChange(team, league) * percent;
  team.localTvRevenue = static_cast<qint32>(std::clamp<qint64>(value, 0, std::numeric_limits<qint32>::max()));
  EmitWorldEvent(LocalTvDealRenewed{team.id, league ? league->id : kNoIndex});
}

}  // namespace

void CTeam::ProcessSeasonEnd() {
  // 1. The season's lists and counts; the home crowd becomes the attendance figure.
  draftList.clear();
  gamesLostToInjury = 0;
  const qint32 homeAttendance = GetAverageAttendance(false, true);
  if (homeAttendance > 0) averageAttendance = homeAttendance;
  // 2. Popularity, in a modern world only.
  if (WorldGameMode() == kModernWorld) UpdatePopularity(*this);

  // 3. The team level and the season's finances: the result class judged, then both budgets.
  CLeague* own = GetLeagueByIndex(league);
  const bool playable = own && own->isPlayable;
  if (playable) {
    CalcTeamLevel();
    UpdateResultClass();
    UpdateSeasonBudgets();
  }
  // 4. The compensation schedule moves on a season.
  if (!compensationSchedule.isEmpty()) {
    compensationSchedule.removeFirst();
    compensationSchedule.append(0);
  }
  // 5. The local TV deal.
  ReviewTvDeal(*this, own);
  // 6. The trend; the season's result class is spent. The owner's review of a human manager
  // follows the new objectives at the season turn.
  previousResultClass = resultClass;
  seasonResultClass = kNoSeasonResultClass;

  // 7. The season's money; the cap of the new season.
  playerExpenses = 0;
  playerExpensesAccumulator = 0.0;
  staffExpenses = 0;
  staffExpensesAccumulator = 0.0;
  transferFeesReceived = 0;
  transferFeesPaid = 0;
  const CLeagueRules* rules = RulesOf(own);
  seasonSalaryCap = SeasonSalaryCap(rules);
  if (seasonSalaryCap > 0 && playable && IsAreaHandledByAi(kRosterMovesArea)) KiCheckRoster(true);

  // 8. The re-sign list, scouting, the owner and the over-age players.
  BuildExpiringContractsList();
  UpdateScoutingPotentialStrength();
  UpdateScoutingAbilityStrength();
  if (CPersonal* owner = GetPersonalByIndex(GetOwnerIndex())) owner->confidence = kOwnerConfidenceRenewed;
  ReleaseOverAgePlayers();
}
