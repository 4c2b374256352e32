// Draft classes: the players an initial, expansion or regular draft may pick.
#include <algorithm>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Candidates beyond the draft's picks that a regular class keeps.
constexpr int kClassReserve = 300;
constexpr int kPreviewSize = 25;
constexpr int kFirstScoutingSkill = 0;

bool IsInWorld(const CPlayer* player) { return player && !player->retired && !player->removed; }

bool InLeague(const CTeam* team, const CLeague* league) { return team && league && team->league == league->id; }

bool ByLastName(const CPlayer* a, const CPlayer* b) { return a->GetLastName() < b->GetLastName(); }

// Best first by the key, equal keys by last name.
template <typename Key>
void SortBestFirst(QList<CPlayer*>& players, Key key) {
  std::stable_sort(players.begin(), players.end(), [&](const CPlayer* a, const CPlayer* b) {
    const auto ka = key(*a);
    const auto kb = key(*b);
    if (ka != kb) return ka > kb;
    return ByLastName(a, b);
  });
}

// The first full league of the list whose prestige is exactly 1.0.
const CLeague* FirstTopLeague() {
  for (const CLeague* league : g_LeagueList)
    if (league && league->isFullLeague && league->prestige == 1.0) return league;
  return nullptr;
}

}  // namespace

void CDraft::GenerateDraftClass(CLeague* first, CLeague* second, CLeague* third) {
  prospects.clear();
  if (!first) return;
  const int worldYear = WorldDate().year();
  const DraftNewsPosters& posters = GetDraftNewsPosters();

  if (isInitialDraft) {
    picksPerRound = first->GetTeamCount(-1, -1);
    const CLeagueRules* rules = GetRulesByIndex(first->rulesIndex);
    const int minimum = rules ? rules->minimumAge : 0;
    const int maximum = rules ? rules->maximumAge : 99;
    for (CPlayer* player : g_PlayerList) {
      if (!IsInWorld(player) || player->franchiseTeamId != kNoIndex || player->team != kNoIndex) continue;
      const int age = player->GetAgeInSeason(worldYear);
      if (age < minimum || age > maximum) continue;
      player->sortScore = player->GetEstimatedPotential(nullptr) - std::max(0.0, (age - 30) / 10.0);
      prospects.append(player);
    }
    SortBestFirst(prospects, [](const CPlayer& p) { return p.sortScore; });
    if (posters.prospectPreview) posters.prospectPreview(first, id, prospects.mid(0, kPreviewSize));
    return;
  }

  if (isExpansionDraft) {
    for (CPlayer* player : g_PlayerList) {
      if (!IsInWorld(player)) continue;
      CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
      CTeam* owner = InLeague(franchise, first) ? franchise : GetTeamByIndex(player->GetRightsTeam(first->id));
      if (!owner || owner->expansionTeam || owner->IsPlayerProtected(player)) continue;
      if (GetDraftAge(player) < minAgeOne || !player->MeetsGamesPlayedRule(owner, this)) continue;
      prospects.append(player);
    }
    for (const CTeam* team : g_TeamList) {
      if (!team || !team->active || !team->humanControlled || !team->expansionTeam || !InLeague(team, first)) continue;
      for (CPlayer* prospect : prospects) first->NotifyHumanTeamsOfPlayer(prospect);
    }
    return;
  }

  // The rules record keeps no flag that bars goalies from a second draft: goalies may enter.
  const bool goaliesAllowed = true;
  if (WorldGameMode() == kFictionalWorld && FirstTopLeague() == first) first->CreateFictionalProspects();

  const QList<CLeague*> leagues = [&] {
    QList<CLeague*> all{first};
    if (second) all.append(second);
    if (third) all.append(third);
    return all;
  }();
  int picks = 0;
  for (const CLeague* league : leagues) picks += league->GetTeamCount(-1, -1);
  picksPerRound = static_cast<quint16>(picks);

  for (CPlayer* player : g_PlayerList) {
    if (!IsInWorld(player) || player->nationality >= kNoNation) continue;
    const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
    bool unclaimed = true;
    for (const CLeague* league : leagues)
      if (player->GetRightsTeam(league->id) != kNoIndex || InLeague(franchise, league)) unclaimed = false;
    if (!unclaimed) continue;
    if (classAmateurStatus != 0 && player->amateurStatus != classAmateurStatus) continue;
    const bool eligible = (IsPlayerFromDraftRegion(player, true) && IsPlayerOfDraftAge(player, false)) ||
                          (useSecondSet && IsPlayerFromDraftRegion(player, false) && IsPlayerOfDraftAge(player, true));
    if (!eligible || (player->position == kPositionGoalie && !goaliesAllowed)) continue;
    prospects.append(player);
  }
  SortBestFirst(prospects, [](const CPlayer& p) { return p.overallPotential; });
  const int kept = rounds * picksPerRound + kClassReserve;
  if (prospects.size() > kept) prospects.erase(prospects.begin() + kept, prospects.end());

  for (CTeam* team : g_TeamList) {
    if (!team || !team->active || !team->humanControlled) continue;
    if (std::none_of(leagues.begin(), leagues.end(), [&](const CLeague* l) { return InLeague(team, l); })) continue;
    for (CLeague* league : leagues)
      for (CPlayer* prospect : prospects) league->NotifyHumanTeamsOfPlayer(prospect);
    CPersonal* assistant = GetPersonalByIndex(team->GetAssistantCoachIndex());
    if (!assistant) continue;
    for (CPlayer* prospect : prospects) prospect->sortValue = prospect->overallPotential;
    CPersonal* scout = GetPersonalByIndex(team->GetBestScoutIndex(kFirstScoutingSkill));
    if (!scout) scout = assistant;
    QList<CPlayer*> ranking = prospects;
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const CPlayer* a, const CPlayer* b) { return a->potential > b->potential; });
    const CPersonal* manager = GetPersonalByIndex(team->GetGmIndex());
    const CTeam* managerTeam = manager ? GetTeamByIndex(manager->team) : nullptr;
    const bool inDraft =
        std::any_of(leagues.begin(), leagues.end(), [&](const CLeague* l) { return InLeague(managerTeam, l); });
    if (inDraft && posters.prospectRanking) posters.prospectRanking(team, scout, id, ranking.mid(0, picksPerRound));
  }
  CalcPickValues();
}

void CDraft::GenerateHistoricalDraftClass(CLeague* /*league*/) {}
