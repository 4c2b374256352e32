#include "world/players/playersearch.h"

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/starvalues.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

QList<CPlayer*> g_PlayerSearchResults;
QList<CPersonal*> g_StaffSearchResults;

namespace {

bool IsWithin(double value, double low, double high) { return value >= low && value <= high; }

// Name search over one list: the persons whose full name holds the text, ignoring case.
template <class T, class Skip>
QList<T*> FindByName(const QList<T*>& list, const QString& text, Skip skip) {
  QList<T*> hits;
  for (T* person : list)
    if (person && !skip(*person) && person->GetFullName().contains(text, Qt::CaseInsensitive)) hits.append(person);
  return hits;
}

}  // namespace

bool PlayerMatchesSearchFilter(const CPlayer* player, const CPlayerFilter& filter) {
  if (!player) return false;

  // The viewer: the human manager's team and its league; without a team the first league.
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  const CTeam* team = manager ? GetTeamByIndex(manager->team) : nullptr;
  const CLeague* league = team ? GetLeagueByIndex(team->league) : GetLeagueByIndex(0);

  if (filter.signableOnly && !team) return false;

  const int age = player->GetAge();
  if (age < filter.minAge || age > filter.maxAge) return false;

  const double ability = ConvertRatingToStars(player->GetEstimatedAbility(team));
  if (!IsWithin(ability, filter.minAbility, filter.maxAbility)) return false;
  const double potential = ConvertRatingToStars(player->GetEstimatedPotential(team));
  if (!IsWithin(potential, filter.minPotential, filter.maxPotential)) return false;

  const int position = player->position;
  if (position < 0 || position >= CPlayerFilter::kPositions || !filter.positions[position]) return false;

  if (team && filter.signableOnly) {
    // A lower league only looks at players its level can attract.
    if (league && league->prestige < 1.0 && player->ability > 1.0 + 10.0 * league->prestige) return false;
    if (!team->IsPlayerAvailableToSign(player, true)) return false;
  }

  if (filter.nationality != -1 && player->nationality != filter.nationality &&
      player->secondNationality != filter.nationality)
    return false;

  if (league) {
    const bool franchised = player->franchiseTeamId >= 0;
    const qint32 rights = player->GetRightsTeam(league->id);
    // Unrestricted: franchise players whose next free agency is unrestricted, and free agents a
    // concluded draft has passed over (-2).
    if (!filter.unrestrictedFreeAgents && (franchised ? player->unrestrictedFreeAgent : rights < kNoIndex))
      return false;
    // Restricted: the other franchise players, and free agents whose rights a team holds.
    if (!filter.restrictedFreeAgents && (franchised ? !player->unrestrictedFreeAgent : rights >= 0)) return false;
  }
  return true;
}

QList<CPlayer*> SearchPlayersByName(const QString& text, bool retired) {
  QList<CPlayer*> hits = FindByName(g_PlayerList, text, [](const CPlayer& p) { return p.removed; });
  for (CPlayer* p : hits) p->inRetiredList = false;
  if (retired) {
    const QList<CPlayer*> former = FindByName(g_RetiredPlayerList, text, [](const CPlayer&) { return false; });
    for (CPlayer* p : former) p->inRetiredList = true;
    hits += former;
  }
  return hits;
}

QList<CPersonal*> SearchStaffByName(const QString& text) {
  return FindByName(g_PersonalList, text, [](const CPersonal& s) { return s.removed; });
}

bool RunSearchScreenNameSearch(const QString& text, bool staff) {
  if (text.size() < kMinSearchScreenText) return false;
  if (staff)
    g_StaffSearchResults = SearchStaffByName(text);
  else
    g_PlayerSearchResults = SearchPlayersByName(text, true);
  return true;
}

void RunTopBarPlayerSearch(const QString& text) { g_PlayerSearchResults = SearchPlayersByName(text, false); }
