// Major and supplementary role codes of a team's players, and the computer's yearly role update.
#include <QtAlgorithms>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/templatefacts.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {}  // namespace

// Goalies are placed by how many better ones the team has, skaters by the words of their template.
// The first matching test wins, so the order of the tests is part of the rule.
quint16 CTeam::CalcRoleForNewPlayer(const CPlayer* player) const {
  if (!player) return kMajorRoleNone;
  const CLeague* own = GetLeagueByIndex(league);
  if (player->position == kPositionGoalie) {
    const quint16 better = CountBetterPlayers(player, false);
    if (better == 0) return kStartingGoalie;
    if (better >= 2) return kBackupGoalie;
    const CPlayer* best = GetBestFranchiseGoalie();
    if (!best) return kStartingGoalie;
    // Reached with exactly one better goalie: the newcomer still starts if he is less than 0.2
    // behind the best. Against 7.1, a 7.0 starts (7.2 > 7.1) and a 6.8 is the backup.
    return player->GetEstimatedAbility(this, own) + 0.2 > best->GetEstimatedAbility(this, own) ? kStartingGoalie
                                                                                               : kBackupGoalie;
  }
  const CPlayerTemplate* archetype = GetTemplateByIndex(player->archetype);
  if (!archetype) return kMajorRoleNone;
  // The words of the template's name, kept by template.
  const quint8 words = TemplateWordsOf(player->archetype);
  const quint8 roleWords = TemplateRoleWordsOf(player->archetype);
  const auto has = [words](TemplateWord word) { return (words & word) != 0; };
  if (player->IsDefenceman()) {
    if (has(kWordEnforcer)) return kEnforcer;
    if (has(kWordOffensive)) return kOffensiveDefenceman;
    // Must come before the plain defensive test, which would otherwise claim the players who carry
    // both words.
    if (has(kWordDefensive) && has(kWordTwoWay)) return kTwoWayDefenceman;
    if (has(kWordDefensive)) return kDefensiveDefenceman;
    return kTwoWayDefenceman;
  }
  if (!player->IsForward()) return kMajorRoleNone;
  const quint16 kind = archetype->templateClass;
  if (has(kWordEnforcer)) return kEnforcer;
  // The bar moves with the league: at a physical average of 10, strength must be above 12. Without
  // a league this test and the agitator tests fail, and the player falls through to the later
  // roles.
  if (has(kWordPhysical) && !has(kWordTechnical) && kind == 0 && own &&
      player->strength > own->GetPhysicalAverageLevel() + 2)
    return kPowerForward;
  if (has(kWordForward) && (roleWords & kWordGoalscoring)) return kGoalscorer;
  if (roleWords & kWordPlaymaking) return kPlaymaker;
  if (has(kWordPhysical) && kind == 0 && own && player->aggression > own->GetMentalAverageLevel() + 4) return kAgitator;
  // Takes every class 0 forward still left, so the tests below see other classes only.
  if (kind == 0) return kOffensiveForward;
  if (has(kWordPhysical) && kind == 2 && own && player->aggression > own->GetMentalAverageLevel() + 3) return kAgitator;
  // Class 2 players above this aggression bar have already returned as agitators, so this catches
  // the remaining classes: an estimate of 7.4 gives a grinder, 7.5 a power forward.
  if (has(kWordPhysical) && (has(kWordDefensive) || has(kWordTwoWay)) && own &&
      player->aggression > own->GetMentalAverageLevel() + 3)
    return player->GetEstimatedAbility(this, own) < 7.5 ? kGrinder : kPowerForward;
  return has(kWordDefensive) ? kCheckingForward : kTwoWayForward;
}

// Derives the role for one player on demand, testing from the highest standing down;
// KiAssignSupplementaryRoles instead hands roles out over the whole squad. A goalie gets only none
// or depth, the latter once two are better.
quint16 CTeam::CalcPlayerRole(const CPlayer* player) const {
  if (!player) return kRoleNone;
  if (player->position == kPositionGoalie) return CountBetterPlayers(player, false) < 2 ? kRoleNone : kRoleDepth;
  const CLeague* own = GetLeagueByIndex(league);
  const double ability = player->GetEstimatedAbility(this, own);
  const quint16 better = CountBetterPlayers(player, true);
  if (better == 0 && ability >= 8.5) return kRoleFranchisePlayer;
  // Also catches the team's best player when he misses the franchise mark: nobody better and an
  // ability of 8.3 makes him a star.
  if (better < 4 && ability >= 8.0) return kRoleStarPlayer;
  if (CountTeammatesRankedAbove(player) == 0) return kRoleLeader;
  const CLeagueRules* rules = RulesOf(own);
  // With a minimum age of 18 this covers players up to 20. Each path inside returns, so a young
  // fighter is never considered as policeman.
  if (rules && player->GetAge() <= rules->minimumAge + 2) {
    const double potential = player->GetEstimatedPotential(this, own);
    if (potential >= 8.0) return kRoleBlueChipProspect;
    if (potential <= 6.0) return kRoleFringeProspect;
    return kRoleProspect;
  }
  if (PlayerRoleRanksFighters(*player)) {
    QList<CPlayer*> fighters;
    for (CPlayer* other : franchiseRoster) {
      if (!other) continue;
      // Although the method is const, this overwrites the sort key of the whole franchise roster,
      // so a caller must not rely on sortValue keys set before the call.
      other->sortValue = other->fighting;
      fighters.append(other);
    }
    std::stable_sort(fighters.begin(), fighters.end(), SortPlayersBySortValueDesc);
    // The index is -1 for a player outside the franchise roster, who therefore gets no role;
    // places 0 to 2 make a policeman.
    const int place = fighters.indexOf(const_cast<CPlayer*>(player));
    return place >= 0 && place < 3 ? kRolePoliceman : kRoleNone;
  }
  return kRoleNone;
}

// The gate in front of CalcPlayerRole's fighter ranking: only for players who pass it does that
// method touch the roster's sort keys.
bool CTeam::PlayerRoleRanksFighters(const CPlayer& player) {
  if (player.position == kPositionGoalie || player.fighting < 13) return false;
  return (TemplateWordsOf(player.archetype) & (kWordEnforcer | kWordPhysical)) != 0;
}

// Goes by the team a goalie plays for now, not by his franchise as KiAssignSupplementaryRoles
// does. Exactly one starter comes out unless the list is empty.
void CTeam::KiAssignGoalieRoles() {
  QList<CPlayer*> netminders;
  for (CPlayer* player : RosterCandidates(id))  // list order, as the whole list gives it
    if (!player->retired && player->team == id && player->position == kPositionGoalie) netminders.append(player);
  std::stable_sort(netminders.begin(), netminders.end(), SortPlayersByAbilityDesc);
  for (int i = 0; i < netminders.size(); ++i) netminders.at(i)->majorRole = i == 0 ? kStartingGoalie : kBackupGoalie;
}

// Hands out roles by taking players off a shrinking list: whoever is taken cannot be overwritten
// by a later step. The order of the steps is therefore the order of precedence.
void CTeam::KiAssignSupplementaryRoles() {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  QList<CPlayer*> skaters;
  QList<CPlayer*> netminders;
  for (CPlayer* player : RosterCandidates(id)) {
    if (player->retired || player->franchiseTeamId != id) continue;
    // The key for choosing leaders further down; it has to be set before that sort.
    player->sortValue = player->leadership + player->professionalism;
    player->secondSortValue = 0;
    (player->position == kPositionGoalie ? netminders : skaters).append(player);
  }
  std::stable_sort(skaters.begin(), skaters.end(), SortPlayersByAbilityDesc);
  const int eligible = rules ? rules->eligibleSkaters : 0;
  for (int i = 0; i < skaters.size(); ++i) skaters.at(i)->supplementaryRole = i > eligible ? kRoleDepth : kRoleNone;

  // A copy to take from; the none or depth just written stands for those no later step picks.
  QList<CPlayer*> rest = skaters;
  if (!rest.isEmpty()) rest.takeFirst()->supplementaryRole = kRoleFranchisePlayer;
  for (int i = 0; i < 4 && !rest.isEmpty(); ++i) rest.takeFirst()->supplementaryRole = kRoleStarPlayer;
  // The five most able are gone by now, so leaders come from the rest, by leadership plus
  // professionalism.
  std::stable_sort(rest.begin(), rest.end(), SortPlayersBySortValueDesc);
  for (int i = 0; i < 3 && !rest.isEmpty(); ++i) rest.takeFirst()->supplementaryRole = kRoleLeader;
  std::stable_sort(rest.begin(), rest.end(), SortPlayersByFightingDesc);
  for (int i = 0; i < rest.size(); ++i) {
    const CPlayerTemplate* archetype = GetTemplateByIndex(rest.at(i)->archetype);
    // At most one policeman: the best fighter left whose template name contains these letters.
    // Leaving the loop at once also matters because takeAt shifts the later indexes.
    if (archetype && archetype->name.contains(QLatin1String("Enf"), Qt::CaseInsensitive)) {
      rest.takeAt(i)->supplementaryRole = kRolePoliceman;
      break;
    }
  }
  // Young players still on the list trade none or depth for a prospect role; those already made
  // star, leader or policeman keep that. A potential of 8.0 is blue chip, 6.0 fringe, 7.0 in
  // between.
  if (rules) {
    for (CPlayer* player : rest) {
      if (player->GetAge() > rules->minimumAge + 2) continue;
      const double potential = player->GetEstimatedPotential(this, own);
      player->supplementaryRole = potential >= 8.0   ? kRoleBlueChipProspect
                                  : potential <= 6.0 ? kRoleFringeProspect
                                                     : kRoleProspect;
    }
  }
  std::stable_sort(netminders.begin(), netminders.end(), SortPlayersByAbilityDesc);
  for (int i = 2; i < netminders.size(); ++i) netminders.at(i)->supplementaryRole = kRoleDepth;
}
