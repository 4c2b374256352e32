// Small questions other code asks a team while it builds lines, judges contracts and trades,
// evaluates managers or plans scouting: ranks within the team, the coach's game approach,
// games since a date, the gap to the playoff line and the team's home area.

#include <algorithm>
#include <functional>

#include "world/leagues/league.h"
#include "world/leagues/leaguegames.h"
#include "world/leagues/leagueteams.h"
#include "world/leagues/tournament.h"
#include "world/order/playerorder.h"
#include "world/order/teamorder.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

bool IsSkater(const CPlayer& player) {
  return player.position >= kPositionLeftDefence && player.position <= kPositionRightWing;
}

// Other players of the roster for whom `above` holds against the given player.
quint16 CountRosterAbove(const QList<CPlayer*>& roster, const CPlayer* player,
                         const std::function<bool(const CPlayer&)>& above) {
  if (!player) return 0;
  quint16 count = 0;
  for (const CPlayer* other : roster)
    if (other && other != player && above(*other)) ++count;
  return count;
}

// Role class by the position in the team's order of overall ratings.
int RoleClassAt(int position) {
  if (position <= 1) return 0;
  if (position <= 5) return 1;
  if (position <= 16) return 2;
  return 3;
}

// Shift of the lead by the coach's offensive preference (0 very defensive .. 4 very offensive):
// a defensive coach protects a smaller lead.
int PreferenceShift(quint16 preference) {
  switch (preference) {
    case 4:
      return -2;
    case 3:
      return -1;
    case 1:
      return 1;
    case 0:
      return 2;
    default:
      return 0;
  }
}

constexpr int kProtectLeadAt = 6;
constexpr int kApproachProtect = 0;
constexpr int kApproachAttack = 2;

// Every member nation and state of `inner` belongs to `outer`; an empty region belongs nowhere.
bool RegionContainsRegion(const CRegion& outer, const CRegion& inner) {
  if (inner.nations.isEmpty() && inner.states.isEmpty()) return false;
  for (const CNation* nation : inner.nations)
    if (!outer.ContainsNationRecord(nation)) return false;
  for (const CState* state : inner.states)
    if (!outer.ContainsState(state)) return false;
  return true;
}

// The region stands for the nation: it bears its name or holds that nation alone.
bool RegionIsNation(const CRegion& region, int nationIndex) {
  const CNation* nation = GetNationByIndex(nationIndex);
  if (!nation) return false;
  if (region.GetName() == nation->GetName()) return true;
  return region.states.isEmpty() && region.nations.size() == 1 && region.ContainsNationRecord(nation);
}

}  // namespace

QList<CTeam*> CTeam::GetParentTeams() const { return ParentTeamsOf(*this); }

quint16 CTeam::CountBetterPlayers(const CPlayer* player, bool skaters) const {
  if (!player) return 0;
  const double own = player->GetEstimatedAbility(nullptr, nullptr);
  return CountRosterAbove(franchiseRoster, player, [&](const CPlayer& other) {
    const bool counted = skaters ? IsSkater(other) : other.position == kPositionGoalie;
    return counted && other.GetEstimatedAbility(nullptr, nullptr) > own;
  });
}

quint16 CTeam::CountTeammatesRankedAbove(const CPlayer* player) const {
  if (!player) return 0;
  const int own = player->leadership + player->professionalism;
  return CountRosterAbove(franchiseRoster, player,
                          [&](const CPlayer& other) { return other.leadership + other.professionalism > own; });
}

quint16 CTeam::CountBetterFighters(const CPlayer* player) const {
  if (!player) return 0;
  return CountRosterAbove(franchiseRoster, player,
                          [&](const CPlayer& other) { return other.fighting > player->fighting; });
}

int CTeam::GetExpectedRole(int playerIndex) const {
  CPlayer* player = GetPlayerByIndex(playerIndex);
  if (!player) return 2;
  QList<CPlayer*> ranked;
  for (CPlayer* other : RosterCandidates(id))  // list order, as the whole list gives it
    if (other->team == id && other->active) ranked.append(other);
  ranked.append(player);  // a player of the team is in twice; his lower place counts
  std::sort(ranked.begin(), ranked.end(), SortPlayersByOverallRatingDesc);

  int roleClass = 2;
  int goalieEntries = 0;
  for (int k = 0; k < ranked.size(); ++k) {
    if (ranked.at(k) != player) continue;
    roleClass = RoleClassAt(k);
    if (player->position != kPositionGoalie) continue;
    // A goalie of the team is ranked twice: at his second place class 3 reads as 2 and 2 as 3.
    ++goalieEntries;
    if (goalieEntries == 2) roleClass = roleClass >= 3 ? 2 : roleClass == 2 ? 3 : roleClass;
    if (goalieEntries >= 3) roleClass = 3;
  }

  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = own ? GetRulesByIndex(own->rulesIndex) : nullptr;
  if (rules && rules->maximumAge > 30 && player->GetAge() < 21) roleClass = roleClass == 2 ? 4 : 5;
  return roleClass;
}

int CTeam::GetGameApproach(const CGame* game) const {
  if (!game) return kApproachAttack;
  const int home = game->homeGoals;
  const int away = game->awayGoals;
  int lead = game->homeTeam == id ? home - away : away - home;
  const CPersonal* coach = GetPersonalByIndex(headCoach);
  if (!coach) coach = GetPersonalByIndex(generalManager);
  if (coach) lead += PreferenceShift(coach->tactic);
  return lead >= kProtectLeadAt ? kApproachProtect : kApproachAttack;
}

quint16 CTeam::CountGamesSince(const QDate& date) const {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return 0;
  const QDate today = WorldDate();
  quint16 count = 0;
  VisitLeagueGames(*own, [&](const CGame& game) {
    if (game.Involves(id) && game.date > date && game.date < today) ++count;
  });
  return count;
}

CGame* CTeam::GetLastPlayedGame() const {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return nullptr;
  CGame* best = nullptr;
  VisitLeagueGames(*own, [&](CGame& game) {
    if (game.played && game.Involves(id) && (!best || game.date > best->date)) best = &game;
  });
  return best;
}

int CTeam::GetPointsGapToTarget() const {
  CLeague* own = GetLeagueByIndex(league);
  const CTournament* playoffs = own ? own->GetPlayoffTournament(false) : nullptr;
  if (!playoffs) return 0;
  const int places = playoffs->numConfLeaderSeededParticipants == 1 ? 4 : 2;
  const int sortMode = playoffs->numDivLeaderSeededParticipants;
  const int conferences = own->CountConferences();
  const int divisions = own->CountDivisions();

  // By group: the n-th team of the team's group (n = places / groups, from 1); league-wide: the
  // team at position `places` (from 0).
  const bool byConference = playoffs->calcPartMode == 1 && conferences > 0;
  const bool byDivision = playoffs->calcPartMode == 2 && divisions > 0;
  if (byConference)
    own->CalculateStandings(conference, -1, sortMode, false);
  else if (byDivision)
    own->CalculateStandings(-1, division, sortMode, false);
  else
    own->CalculateStandings(-1, -1, sortMode, false);
  QList<CTeam*> order;  // the league's active teams in team-list order
  for (CTeam* team : TeamsOfLeague(own->id))
    if (team->active && team->league == own->id) order.append(team);
  std::sort(order.begin(), order.end(), SortTeamsByPlacementAsc);
  if (!order.contains(const_cast<CTeam*>(this))) return 0;

  const CTeam* target = nullptr;
  if (byConference || byDivision) {
    const int n = places / (byConference ? conferences : divisions);
    int seen = 0;
    for (const CTeam* team : order) {
      const bool sameGroup = byConference ? team->conference == conference : team->division == division;
      if (sameGroup && ++seen == n) {
        target = team;
        break;
      }
    }
  } else if (places < order.size()) {
    target = order.at(places);
  }
  if (!target) return 0;
  return static_cast<int>(target->seasonLine.Counter(kStatPoints)) - static_cast<int>(seasonLine.Counter(kStatPoints));
}

bool CTeam::IsInHomeArea(const CRegion* area, const CLeague* otherLeague, const CTeam* otherTeam) const {
  const CRegion* homeRegion = GetRegionById(regionId);
  const bool hasHomeNation = homeNation != kNoNation;
  if (area) {
    if (area->GetName() == QLatin1String("Rest of World")) return false;
    if (hasHomeNation && RegionIsNation(*area, homeNation)) return true;
    return homeRegion && (homeRegion == area || RegionContainsRegion(*area, *homeRegion));
  }
  if (otherLeague) {
    if (!hasHomeNation) return homeRegion && homeRegion->ContainsNation(otherLeague->nationIndex);
    return otherLeague->nationIndex == homeNation;
  }
  if (otherTeam) {
    const CCity* city = GetCityByIndex(otherTeam->city);
    if (!city) return false;
    if (!hasHomeNation) return homeRegion && homeRegion->ContainsCity(city);
    const int nation = city->GetNationIndex();
    return nation >= 0 && nation == homeNation;
  }
  return false;
}

quint16 CTeam::GetOutlook() const {
  if (ownerGoal < 2) return 2;
  if (ownerGoal >= 4) return 0;
  return 1;
}
