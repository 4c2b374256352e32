// The scout's weekly work cycle: which players fit his assignment, how many he looks at, and
// the visits themselves.
#include <algorithm>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/players/scoutingreport.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/scoutjob.h"
#include "world/teams/team.h"

namespace {
using namespace scoutjob;

enum PositionFilter : int {
  kFilterGoalie = 1,
  kFilterSkater = 2,
  kFilterDefence = 3,
  kFilterForwards = 4,
  kFilterLeftDefender = 5,  // 5..9: best position 1..5
  kFilterRightWing = 9,
};

constexpr int kFullyScouted = 3;  // a report above this level needs no more visits
constexpr int kMinDaysBeforeWork = 5;
constexpr int kDaysPerCycle = 7;
constexpr qint64 kBudgetPerLook = 10000000;
constexpr int kMinLooks = 3;
constexpr int kMaxLooks = 20;
constexpr int kMaxDraftLeagues = 3;

int ScoutingLevelOf(const CTeam* team, const CPlayer* player) {
  const CScoutingReport* report = team ? team->FindScoutingReport(player) : nullptr;
  return report ? report->state : 0;
}

bool IsFullyScouted(const CTeam* team, const CPlayer* player) { return ScoutingLevelOf(team, player) > kFullyScouted; }

// The full leagues whose first or second draft is `draft`, in list order, at most three.
QList<const CLeague*> LeaguesOfDraft(int draft) {
  QList<const CLeague*> leagues;
  for (const CLeague* league : g_LeagueList) {
    if (leagues.size() >= kMaxDraftLeagues) break;
    if (league && league->isFullLeague && (league->draftIndex == draft || league->secondDraftIndex == draft))
      leagues.append(league);
  }
  return leagues;
}

bool IsDraftEligible(const CPlayer& player, int draftIndex) {
  const CDraft* draft = GetDraftByIndex(draftIndex);
  if (!draft) return false;
  const QList<const CLeague*> leagues = LeaguesOfDraft(draftIndex);
  if (leagues.isEmpty()) return false;
  if (player.removed || player.retired || player.nationality == kNoNation) return false;
  const CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  for (const CLeague* league : leagues) {
    // Rights or a franchise in just one of the draft's leagues rule the player out.
    if (player.GetRightsTeam(league->id) != kNoIndex) return false;
    if (franchise && franchise->league == league->id) return false;
  }
  if (draft->classAmateurStatus != 0 && draft->classAmateurStatus != player.amateurStatus) return false;
  // Region and age must fit within the same set. The two flags run opposite ways: true picks the
  // first set for the region but the second set for the age.
  const bool firstSet = draft->IsPlayerFromDraftRegion(&player, true) && draft->IsPlayerOfDraftAge(&player, false);
  const bool secondSet =
      draft->useSecondSet && draft->IsPlayerFromDraftRegion(&player, false) && draft->IsPlayerOfDraftAge(&player, true);
  return firstSet || secondSet;
}

bool PassesPositionFilter(const CPlayer& player, int filter) {
  switch (filter) {
    case kFilterGoalie:
      return player.position == kPositionGoalie;
    case kFilterSkater:
      return player.position != kPositionGoalie;
    case kFilterDefence:
      return IsDefencePosition(player.position);
    case kFilterForwards:
      return player.position >= kPositionLeftWing;
    // Filter 7 stands for the position 7 - 5 = 2 places after left defence. It is compared with
    // the player's best position, not the current one that the cases above use.
    default:
      if (filter >= kFilterLeftDefender && filter <= kFilterRightWing)
        return player.GetBestPosition() == filter - kFilterLeftDefender + kPositionLeftDefence;
      return true;
  }
}
}  // namespace

// Runs one work cycle and returns 0 for nothing to report, 1 for a report and 2 when the job is
// over, either out of days or without targets. It fills the targets if needed, visits as many as
// the capacity allows, takes a week off the days left and then decides the result.
qint16 CPersonal::DoScoutingWork(qint32& playerId) {
  CTeam* own = GetTeamByIndex(team);
  const CLeague* league = own ? GetLeagueByIndex(own->league) : nullptr;
  // At least one full row is required, since daysLeft below refers straight into the list.
  if (!league || assignmentCount == 0 || assignmentValues.size() < kAssignmentValuesPerJob) return 0;
  const QDate today = WorldDate();
  // A start still in the future gives a negative number and so waits too, as with the 1 September
  // date set in summer.
  if (assignmentStartDate.daysTo(today) < kMinDaysBeforeWork) return 0;

  const int region = AsIndex(GetScoutJobValue(0, kRegionValue));
  const int leagueIndex = AsIndex(GetScoutJobValue(0, kLeagueValue));
  const int club = AsIndex(GetScoutJobValue(0, kTeamValue));
  const int draft = AsIndex(GetScoutJobValue(0, kDraftValue));
  const bool shortlistTicked = GetScoutJobValue(0, kShortlistValue) == kTicked;
  const bool freeAgentsTicked = GetScoutJobValue(0, kFreeAgentsValue) == kTicked;
  const bool forQuantity = GetScoutJobValue(0, kQuantityValue) == 1.0;
  int looks = GetScoutingCapacity(GetRegionByIndex(region), GetLeagueByIndex(leagueIndex), GetTeamByIndex(club));

  // Built only while empty, so the order and assignmentProgress stay in step from one cycle to the
  // next. A job for named players has none of these values set and keeps the targets it was given.
  if (scoutingTargets.isEmpty() &&
      (region > -1 || leagueIndex > -1 || draft > -1 || shortlistTicked || freeAgentsTicked)) {
    scoutedPlayers.clear();
    for (CPlayer* player : g_PlayerList)
      if (player && MatchesScoutingJob(player)) scoutingTargets.append(player);
    const bool forPotential = GetScoutJobValue(0, kScoutForValue) == 1.0;
    std::sort(scoutingTargets.begin(), scoutingTargets.end(),
              forPotential ? SortPlayersByPotentialDesc : SortPlayersByAbilityDesc);
    if (forQuantity) {
      // The least scouted first, so that a scout for quantity spreads his looks.
      std::stable_sort(scoutingTargets.begin(), scoutingTargets.end(), [own](const CPlayer* a, const CPlayer* b) {
        // Players equal in level and estimate keep the order of the first sort, which is why this
        // one is stable.
        const int levelA = ScoutingLevelOf(own, a);
        const int levelB = ScoutingLevelOf(own, b);
        if (levelA != levelB) return levelA < levelB;
        return a->GetEstimatedAbility(nullptr) > b->GetEstimatedAbility(nullptr);
      });
    }
  }

  CPlayer* named = nullptr;
  if (!scoutingTargets.isEmpty() && region == -1 && leagueIndex == -1 && club == -1 && draft == -1 &&
      !shortlistTicked && !freeAgentsTicked) {
    scoutedPlayers.clear();
    named = scoutingTargets.first();
  }

  while (looks > 0 && assignmentProgress < scoutingTargets.size()) {
    CPlayer* target = scoutingTargets.at(assignmentProgress);
    // Moved on before the checks, so null and fully scouted targets are passed without costing a
    // look. With 3 looks and the second of 5 targets fully scouted, the first, third and fourth
    // are visited and progress ends at 4.
    ++assignmentProgress;
    if (!target) continue;
    if (!scoutedPlayers.contains(target)) scoutedPlayers.append(target);
    CScoutingReport* report = own->FindScoutingReport(target);
    if (report && report->state > kFullyScouted) continue;
    const bool isNew = report == nullptr;
    if (isNew) report = own->FindOrAddScoutingReport(target);
    report->Compose(target, own, this, isNew, true);
    --looks;
  }

  double& daysLeft = assignmentValues[kDaysLeftValue];
  // A 14-day job goes to 7 and then to 0, ending in its second cycle; 10 days go to 3 and then to
  // -4.
  if (daysLeft > 0.0) daysLeft = static_cast<double>(static_cast<qint64>(daysLeft - kDaysPerCycle));

  qint16 result = 0;
  if (daysLeft <= 0.0 || scoutingTargets.isEmpty()) {
    result = 2;
  } else {
    const qint64 days = assignmentStartDate.daysTo(today);
    const double reportBack = GetScoutJobValue(0, kReportBackValue);
    // 0 reports in every cycle, 1 when an even number of days has passed since the start, such as
    // 14, and 2 on days 28, 56 and 84 exactly. Other values give no report before the job ends.
    if (reportBack == 0.0)
      result = 1;
    else if (reportBack == 1.0)
      result = days % 2 == 0 ? 1 : 0;
    else if (reportBack == 2.0)
      result = (days == 28 || days == 56 || days == 84) ? 1 : 0;
  }

  if (result != 0 && named) playerId = named->id;
  // A job for quality starts again from the first target in the next cycle, so the best ranked are
  // visited until fully scouted; one for quantity goes on down the list.
  if (result == 0 && GetScoutJobValue(0, kQuantityValue) == 0.0) assignmentProgress = 0;
  return result;
}

bool CPersonal::MatchesScoutingJob(const CPlayer* player) const {
  const CTeam* own = GetTeamByIndex(team);
  if (!player || !own || assignmentCount == 0) return false;
  const CLeague* league = GetLeagueByIndex(own->league);
  if (player->removed || player->retired || player->injury != kNoInjury) return false;
  if (IsFullyScouted(own, player)) return false;

  const int region = AsIndex(GetScoutJobValue(0, kRegionValue));
  const int leagueIndex = AsIndex(GetScoutJobValue(0, kLeagueValue));
  const int club = AsIndex(GetScoutJobValue(0, kTeamValue));
  const int draft = AsIndex(GetScoutJobValue(0, kDraftValue));
  const bool freeAgentsTicked = GetScoutJobValue(0, kFreeAgentsValue) == kTicked;
  const auto freeAgentTest = [&] { return freeAgentsTicked && player->franchiseTeamId == kNoIndex; };

  const CTeam* playsFor = GetTeamByIndex(player->team);
  bool inArea = false;
  // A player without a team can only be in the area as a free agent, whatever region or league the
  // job names.
  if (!playsFor) {
    inArea = freeAgentTest();
  } else if (region > -1) {
    const CRegion* area = GetRegionByIndex(region);
    const CCity* city = GetCityByIndex(playsFor->city);
    const CRegion* teamRegion = playsFor->regionId != kNoIndex ? GetRegionById(playsFor->regionId) : nullptr;
    inArea = area && ((city && area->ContainsCity(city)) || (teamRegion && area->Overlaps(teamRegion)));
  } else if (leagueIndex > -1) {
    // A club narrows the league, so its value counts only when the row names a league too.
    inArea = playsFor->league == leagueIndex && (club == -1 || playsFor->id == club);
  } else if (GetScoutJobValue(0, kShortlistValue) != kTicked) {
    inArea = freeAgentTest();
  } else {
    // The short list is the current manager's, not the scout's own.
    const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
    inArea = manager && manager->IsOnShortList(player->id);
  }
  // A job with a draft alone has no area to be in; the draft test at the end decides.
  if (!inArea && !(draft > -1 && region == -1 && leagueIndex == -1 && club == -1)) return false;

  // Halved to the scale of the row's limits: an estimate of 90 is compared as 45.
  const double ability = player->GetEstimatedAbility(own) * 0.5;
  const double potential = player->GetEstimatedPotential(own) * 0.5;
  if (ability < GetScoutJobValue(0, kLowestAbilityValue) || ability > GetScoutJobValue(0, kHighestAbilityValue))
    return false;
  if (potential < GetScoutJobValue(0, kLowestPotentialValue) || potential > GetScoutJobValue(0, kHighestPotentialValue))
    return false;

  const double earliest = GetScoutJobValue(0, kEarliestYearValue);
  const double latest = GetScoutJobValue(0, kLatestYearValue);
  const int born = player->GetBirthYear();
  // -1 means no limit, and the years themselves are included: with an earliest year of 1990, 1990
  // passes and 1989 does not.
  if (earliest > -1.0 && earliest > born) return false;
  if (latest > -1.0 && latest < born) return false;

  if (!PassesPositionFilter(*player, AsIndex(GetScoutJobValue(0, kPositionValue)))) return false;

  if (league && GetScoutJobValue(0, kRightsValue) == kTicked) {
    const qint32 holder = player->GetRightsTeam(league->id);
    if (holder != kNoIndex && holder != own->id) return false;
  }
  if (league && GetScoutJobValue(0, kNoForeignValue) == kTicked && league->IsPlayerForeigner(player, own)) return false;

  return draft == -1 || IsDraftEligible(*player, draft);
}

quint16 CPersonal::GetScoutingCapacity(const CRegion* region, const CLeague* league, const CTeam* club) const {
  const CTeam* own = GetTeamByIndex(team);
  const qint64 budget = own ? own->payrollBudget : 0;
  // Rounds up: 45,000,000 gives 5 looks, 10 if one of the areas below fits and 20 if both do.
  // 60,000,000 would reach 24 and is held at 20; with no team or budget the scout still gets 3.
  qint64 looks = budget > 0 ? (budget + kBudgetPerLook - 1) / kBudgetPerLook : 0;
  if (IsInScoutingArea(region, league, club)) looks *= 2;
  if (own && own->IsInHomeArea(region, league, club)) looks *= 2;
  return static_cast<quint16>(std::clamp<qint64>(looks, kMinLooks, kMaxLooks));
}

bool CPersonal::IsInScoutingArea(const CRegion* region, const CLeague* league, const CTeam* club) const {
  const CState* state = homeState != kNoIndex ? GetStateById(homeState) : nullptr;
  const CRegion* home = homeRegion != kNoIndex ? GetRegionById(homeRegion) : nullptr;

  if (region) {
    if (region->GetName() == QLatin1String("Rest of World")) return false;
    return (state && region->ContainsState(state)) || (home && region->Overlaps(home));
  }
  if (!league || league->foreignersByRegion) {
    const CCity* city = club ? GetCityByIndex(club->city) : nullptr;
    if (!city) return false;
    // A home state outranks the home region, which is not looked at once a state is known.
    if (state) return GetStateByIndex(city->stateIndex) == state;
    return home && home->ContainsCity(city);
  }
  if (state) {
    for (const CTeam* other : g_TeamList) {
      if (!other || !other->active || other->league != league->id) continue;
      const CCity* city = GetCityByIndex(other->city);
      // For a state, one active team elsewhere is enough to fail. Teams without a known city are
      // passed over, and a league with no active team passes.
      if (city && GetStateByIndex(city->stateIndex) != state) return false;
    }
    return true;
  }
  if (!home) return false;
  for (const CTeam* other : g_TeamList) {
    if (!other || !other->active || other->league != league->id) continue;
    const CCity* city = GetCityByIndex(other->city);
    // For a region the rule is looser: one active team inside is enough.
    if (city && home->ContainsCity(city)) return true;
  }
  return false;
}
