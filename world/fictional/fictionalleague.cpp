// Leagues, teams and arenas of a fictional world as the wizard's first two pages define them.
#include "world/fictional/fictionalleague.h"

#include <QCoreApplication>
#include <QHash>
#include <QVector>
#include <algorithm>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/arena.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("StartFictionalGameDialog", text); }

constexpr int kCityDraws = 100;     // PickRandomCity draws before a free city is taken evenly
constexpr int kSmallCityDraws = 9;  // the first draws leave out small cities
constexpr int kMinArenaCapacity = 1000;
constexpr int kMaxArenaCapacity = 25000;
constexpr int kMarketSizes = 6;
constexpr int kFanLoyalties = 5;

// One group of teams: its conference, division slot (-1 none) and size.
struct TeamGroup {
  int conference = -1;
  int division = -1;
  int teams = 0;
};

// The groups of a structure and, into `league` when given, the names of its conferences and
// divisions: division d of conference c at slot 4c + d ("Division d+1"), a conference's share of
// the divisions truncated with conference 0 taking one more when they do not divide evenly, the
// team counts at entry n * c + d with n the conference's own share; without conferences division
// j at slot j ("Division j"); one group without either.
QVector<TeamGroup> TeamGroups(const FictionalLeagueRequest& request, CLeague* league) {
  QVector<TeamGroup> groups;
  const int conferences = std::min<int>(request.conferences, CLeague::kConferenceSlots);
  const int divisions = request.divisions;
  if (conferences > 0 && divisions > 0) {
    for (int c = 0; c < conferences; ++c) {
      if (league) league->SetConferenceName(c, Tr("Conference %1").arg(c + 1));
      int share = divisions / conferences;
      if (c == 0 && divisions % conferences != 0) ++share;
      for (int d = 0; d < share && d < 4; ++d) {
        const int slot = 4 * c + d;
        if (league) league->SetDivisionName(slot, Tr("Division %1").arg(d + 1));
        groups.append({c, slot, request.divisionTeams.value(share * c + d)});
      }
    }
  } else if (conferences > 0) {
    for (int c = 0; c < conferences; ++c) {
      if (league) league->SetConferenceName(c, Tr("Conference %1").arg(c + 1));
      groups.append({c, -1, request.divisionTeams.value(c)});
    }
  } else if (divisions > 0) {
    for (int j = 0; j < divisions && j < CLeague::kDivisionSlots; ++j) {
      if (league) league->SetDivisionName(j, Tr("Division %1").arg(j));
      groups.append({-1, j, request.divisionTeams.value(j)});
    }
  } else {
    groups.append({-1, -1, request.divisionTeams.value(0)});
  }
  for (TeamGroup& group : groups) group.teams = std::max(0, group.teams);
  return groups;
}

int CountTeams(const QVector<TeamGroup>& groups) {
  int teams = 0;
  for (const TeamGroup& group : groups) teams += group.teams;
  return teams;
}

// The region a request names, null for none or an unknown id.
const CRegion* RequestedRegion(const FictionalLeagueRequest& request) {
  return request.regionId >= 0 ? GetRegionById(request.regionId) : nullptr;
}

// A minor league of the main league's nation and region places its teams near their parents.
bool PlacesNearParents(const FictionalLeagueRequest& request) {
  const CLeague* main = GetLeagueByIndex(kFictionalMainLeague);
  const CRegion* region = RequestedRegion(request);
  return request.kind == kFictionalMinorLeague && main && main->nationIndex == request.nationIndex &&
         main->regionId == (region ? region->GetId() : -1);
}

// A drawn city a new team may take.
bool IsFreeCity(int city) { return city >= 0 && city < g_CityList.size() - 1 && !IsCityTaken(city); }

}  // namespace

QString NoFreeCityText() { return Tr("No free city is left in the chosen nation or region."); }

QList<int> FreeCities(const CRegion* region, const CNation* nation) {
  QList<int> cities;
  if (region) {
    // The region's draw weighs cities by a tenth of their population.
    for (int i = 0; i < g_CityList.size(); ++i) {
      const CCity* city = g_CityList.at(i);
      if (city && city->population / 10 > 0 && GetStateByIndex(city->stateIndex) && region->ContainsCity(city) &&
          IsFreeCity(i))
        cities.append(i);
    }
  } else if (nation) {
    for (const CCity* city : nation->cities)
      if (city && city->population > 0 && GetCityByIndex(city->id) == city && IsFreeCity(city->id))
        cities.append(city->id);
    std::sort(cities.begin(), cities.end());
    cities.erase(std::unique(cities.begin(), cities.end()), cities.end());
  }
  return cities;
}

int PickFreeCity(const CRegion* region, const CNation* nation) {
  if (!region && !nation) return -1;
  for (int draw = 1; draw <= kCityDraws; ++draw) {
    const bool skipSmall = draw <= kSmallCityDraws;
    const int city = region ? region->PickRandomCity(skipSmall) : nation->PickRandomCity(skipSmall);
    if (IsFreeCity(city)) return city;
  }
  const QList<int> free = FreeCities(region, nation);
  return free.isEmpty() ? -1 : free.at(RandIndex(free.size()));
}

CTeam* AddFictionalTeam(CLeague* league, int city, int conference, int division, quint16 kind) {
  auto* team = new CTeam();
  team->id = g_TeamList.size();
  team->sourceId = team->id;
  g_TeamList.append(team);
  team->SetUpFictionalTeam(city, league, conference, division, kind);

  auto* arena = new CArena();
  arena->id = static_cast<quint16>(g_ArenaList.size());
  g_ArenaList.append(arena);
  arena->GenerateForTeam(*team, kind);
  team->arena = arena->id;
  return team;
}

int TeamsNeedingFreeCities(const FictionalLeagueRequest& request) {
  return PlacesNearParents(request) ? 0 : CountTeams(TeamGroups(request, nullptr));
}

bool CreateFictionalLeague(const FictionalLeagueRequest& request, const FictionalProgress& progress,
                           FictionalLeague* out, QString* error) {
  if (out) *out = {};
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  const CNation* nation = GetNationByIndex(request.nationIndex);
  const CRegion* region = RequestedRegion(request);
  const bool nearParents = PlacesNearParents(request);
  // Counted before any record is made, so that a short nation or region leaves the world as it was.
  if (TeamsNeedingFreeCities(request) > FreeCities(region, nation).size()) return fail(NoFreeCityText());

  auto* league = new CLeague();
  league->id = g_LeagueList.size();
  g_LeagueList.append(league);
  QString why;
  if (!league->SetupNewLeague(static_cast<quint16>(request.nationIndex), region ? region->GetId() : -1, request.name,
                              request.abbreviation, request.kind, &why)) {
    g_LeagueList.removeLast();
    delete league;
    return fail(why);
  }

  auto* rules = new CLeagueRules();
  rules->id = g_RulesList.size();
  g_RulesList.append(rules);
  rules->ApplyPreset(request.kind, league);
  rules->leagueRights = request.entryDraft;
  league->rulesIndex = static_cast<quint16>(rules->id);

  const QVector<TeamGroup> groups = TeamGroups(request, league);
  progress.Open(CountTeams(groups));
  int made = 0;
  for (const TeamGroup& group : groups) {
    for (int t = 0; t < group.teams; ++t) {
      progress.Update(made++, Tr("Create Teams ..."));
      const int city = nearParents ? -1 : PickFreeCity(region, nation);
      AddFictionalTeam(league, city, group.conference, group.division, request.kind);
    }
  }
  progress.Close();
  if (out) *out = {league, rules};
  return true;
}

int ClampFictionalArenaCapacity(int capacity) { return std::clamp(capacity, kMinArenaCapacity, kMaxArenaCapacity); }

FictionalStructureResult ApplyFictionalStructure(CLeague* league, CLeagueRules* rules,
                                                 const FictionalStructureEdit& edit,
                                                 const FictionalProgress& progress) {
  FictionalStructureResult result;
  if (!league) return result;
  if (edit.playoffs) {
    auto* playoffs = new CTournament();
    playoffs->id = g_TournamentList.size();
    g_TournamentList.append(playoffs);
    playoffs->InitAsLeaguePlayoffs(*league);
    if (rules) rules->playoffsIndex = playoffs->id;
    result.playoffs = playoffs;
  }
  for (int i = 0; i < 3 && i < edit.conferenceNames.size(); ++i)
    if (league->GetConferenceCount() > i) league->SetConferenceName(i, edit.conferenceNames.at(i));
  for (int k = 0; k < 9 && k < edit.divisionNames.size(); ++k) {
    const int slot = 4 * (k / 3) + k % 3;
    if (slot < league->GetDivisionCount()) league->SetDivisionName(slot, edit.divisionNames.at(k));
  }

  // The first city of the list with each "City, ST" text.
  QHash<QString, int> cityByText;
  for (int i = g_CityList.size() - 1; i >= 0; --i)
    if (const CCity* city = g_CityList.at(i)) cityByText.insert(city->GetNameWithState(), i);
  QHash<int, const FictionalTeamEdit*> edits;
  for (const FictionalTeamEdit& row : edit.teams) edits.insert(row.teamIndex, &row);

  progress.Open((g_TeamList.size() + 1) / 2);
  for (int j = 0; j < g_TeamList.size(); ++j) {
    if (j % 2 == 0) progress.Update(j / 2, Tr("Processing ..."));
    CTeam* team = g_TeamList.at(j);
    const FictionalTeamEdit* row = edits.value(j);
    if (!row || !team || !team->active || team->league != league->id) continue;
    team->name = row->name;
    team->nickname = row->nickname;
    team->abbreviation3 = row->abbreviation;
    const auto city = cityByText.constFind(row->city);
    if (city != cityByText.constEnd()) team->city = city.value();
    if (row->market >= 0 && row->market < kMarketSizes) team->market = static_cast<quint16>(row->market);
    if (row->fans >= 0 && row->fans < kFanLoyalties) team->fans = static_cast<quint16>(row->fans);
    if (CArena* arena = team->arena >= 0 ? GetArenaByIndex(team->arena) : nullptr) {
      arena->name = row->arenaName;
      arena->capacity = ClampFictionalArenaCapacity(row->capacity);
    }
  }
  progress.Close();

  if (edit.entryDraft) {
    auto* draft = new CDraft();
    draft->id = g_DraftList.size();
    g_DraftList.append(draft);
    league->draftIndex = draft->id;
    result.draft = draft;
  }
  return result;
}
