// Placing the organisation's unplaced and healed players.
#include <algorithm>

#include "world/gm/rostercheck.h"
#include "world/gm/rosterlegality.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// Depending on its flag, a pass either returns healed players from injury reserve or places
// players of this franchise who have no team. Candidates are gathered in one loop and moved in a
// second, so no move disturbs the walk that finds them. A healed player goes straight back to the
// active roster, and his replacement goes down if there is a farm. A new player tries the active
// roster, then two farm slots, then the team behind his contract, and joins this club anyway if
// none takes him. KiCheckRoster then runs over the result.
int BestPositionOf(const CPlayer& player) {
  const int best = player.GetBestPosition();
  return best >= 0 ? best : player.position;
}

bool IsOffseason(const CLeague* league) { return league && league->seasonPhase == kPhaseOffseason; }

// Slots count from 1 and empty ones are skipped; null means that no slot holds a team.
CTeam* FirstFarm(const CTeam& team) {
  for (int n = 1; n <= kParentTeamSlots; ++n)
    if (CTeam* farm = GetTeamByIndex(team.GetFarmTeamIndex(n))) return farm;
  return nullptr;
}

// A missing farm, or a farm without a league, refuses him. A rating equal to the farm league's
// minimum for his best position is enough.
bool FarmCanTake(const CTeam* farm, const CPlayer& player) {
  if (!farm || !player.IsJuniorAgeEligible() || !farm->CanPlayerJoinRoster(&player)) return false;
  const CLeague* farmLeague = GetLeagueByIndex(farm->league);
  return farmLeague && player.overallRating >= farmLeague->GetMinRatingForPosition(BestPositionOf(player));
}

// The move is noted because an open salary demand memo trusts his stored clubs until then.
// IsOffseason is false for a null league, so a club without one still gets its rosterChanged flag.
void Join(CTeam& team, CPlayer& player, const CLeague* own) {
  NoteRosterMove(&player);
  player.team = team.id;
  player.rosterStatus = kRosterActive;
  player.AssignJerseyNumber(false);
  if (!IsOffseason(own)) team.rosterChanged = true;
}

}  // namespace

// Returns true when there was any candidate, even if all of them ended up with other teams.
bool CTeam::KiResolveRosterMoves(bool newPlayers) {
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  QList<CPlayer*> candidates;
  // Both kinds of candidate belong to the team: its own players without a team, or its injured.
  for (CPlayer* player : RosterCandidates(id)) {
    if (!player || player->retired) continue;
    if (newPlayers) {
      if (player->franchiseTeamId == id && player->team == kNoIndex) candidates.append(player);
    } else if (player->team == id && player->rosterStatus == kRosterInjuryReserve && player->injury == kNoInjury &&
               player->irlDaysLeft == 0) {
      player->AddTransactionHistoryEntry(player->id, id, CPlayerTransaction::kFromInjuryList, id,
                                         QStringLiteral("From Injury List"));
      candidates.append(player);
    }
  }

  CTeam* farm = GetTeamByIndex(GetFarmTeamIndex(1));
  for (CPlayer* player : candidates) {
    if (!newPlayers) {
      player->rosterStatus = kRosterActive;
      CPlayer* replacement = GetPlayerByIndex(player->replacementId);
      // The link is cleared whether or not the replacement can be sent down, so it cannot send him
      // down at a later return.
      player->replacementId = kNoIndex;
      if (replacement && replacement != player && replacement->team == id) {
        if (CTeam* target = FirstFarm(*this)) {
          SendDownToFarm(*this, *replacement, *target);
          if (!IsOffseason(GetLeagueByIndex(target->league))) target->rosterChanged = true;
          // Set after SendDownToFarm, so this status stands whatever that call left.
          replacement->rosterStatus = kRosterCapNotCounted;
          replacement->AddTransactionHistoryEntry(replacement->id, id, CPlayerTransaction::kSentDown, target->id,
                                                  QStringLiteral("To Reserve List"));
        }
      }
    } else {
      bool joined = false;
      const double estimate = player->GetEstimatedAbility(this);
      if (rules && own && rules->activeRoster > 0 && farm && player->IsJuniorAgeEligible() &&
          player->overallRating >= own->abilityLow && CanPlayerJoinRoster(player)) {
        const int active = goalies.size() + defencemen.size() + forwards.size();
        const int best = BestPositionOf(*player);
        // A club short of goalies takes one even when full: with an active roster of 23 and 2
        // eligible goalies, a club of 23 players with one goalie still lets a goalie in.
        if (active < rules->activeRoster || (best == kPositionGoalie && goalies.size() < rules->eligibleGoalies)) {
          joined = true;
        } else {
          // This is a copy, so the sort leaves the club's own list in its order.
          QList<CPlayer*> list = best == kPositionGoalie ? goalies : IsDefencePosition(best) ? defencemen : forwards;
          std::stable_sort(list.begin(), list.end(), SortPlayersByAbilityAsc);
          for (CPlayer* other : list) {
            // Only a strictly lower estimate gives way; on a tie the player already here keeps his
            // place.
            if (!other || other->GetEstimatedAbility(this) >= estimate) continue;
            if (!other->IsJuniorAgeEligible() || other->franchiseTeamId != other->team) continue;
            if (!farm->CanPlayerJoinRoster(other)) continue;
            SendDownToFarm(*this, *other, *farm);
            joined = true;
            break;
          }
        }
      }
      if (!joined) {
        bool placed = false;
        for (int n = 1; n <= 2 && !placed; ++n) {
          CTeam* target = GetTeamByIndex(GetFarmTeamIndex(n));
          if (FarmCanTake(target, *player)) {
            SendDownToFarm(*this, *player, *target);
            placed = true;
          }
        }
        if (!placed) {
          const CContract* contract = player->GetContract(false, false);
          CTeam* holder = contract ? GetTeamByIndex(contract->teamId) : nullptr;
          if (holder) {
            // The team with his rights in the contract team's league takes precedence over the
            // contract team itself.
            if (CTeam* rightsTeam = GetTeamByIndex(player->GetRightsTeam(holder->league))) holder = rightsTeam;
          }
          if (holder && holder != this && holder->CanPlayerJoinRoster(player)) {
            SendDownToFarm(*this, *player, *holder);
            NoteRosterMove(player);
            // The whole franchise tie moves with him: franchise id, league rights and roster lists
            // change together, or two clubs would claim him.
            player->franchiseTeamId = holder->id;
            player->SetRightsTeam(holder->league, holder->id);
            const CLeague* holderLeague = GetLeagueByIndex(holder->league);
            if (holderLeague && holderLeague->isPlayable) holder->AddToFranchiseRoster(player);
            franchiseRoster.removeAll(player);
            placed = true;
          }
        }
        if (placed) {
          if (player->team != kNoIndex && player->primaryTrainingFocus == kNoTrainingFocus)
            if (CTeam* team = GetTeamByIndex(player->team)) team->AssignTrainingFocus(player);
          // Skips Join below, which would pull him back onto this club's roster.
          continue;
        }
      }
    }
    Join(*this, *player, own);
    if (player->primaryTrainingFocus == kNoTrainingFocus) AssignTrainingFocus(player);
  }
  KiCheckRoster(true);
  return !candidates.isEmpty();
}
