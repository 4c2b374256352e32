// The computer's call-ups and farm-team moves: open roster places are filled from the first farm
// team and the reserve list, one clearly better farm player may replace the weakest roster player
// of his position group, and farm players below the first farm team's level go to the second.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// Applies only where the rules set no usable roster limit: OpenPlaces then adds it to the league's
// position targets.
constexpr int kExtraRosterPlaces = 5;
// The comparison is strict: against a roster player estimated at 6.0, a candidate at 6.25 does not
// replace him, one at 6.5 can.
constexpr double kSwapMargin = 0.25;
// Stored in waiverDestination, where ToFarm stores the farm team's id instead.
constexpr qint32 kUnconditionalWaivers = -2;

bool Untouchable(const CPlayer* player) { return !player || player->retired || player->removed; }

// An exclusive limit for the moves below: with the fallback of 24, a player aged 23 may move and
// one aged 24 may not.
int PeakAge() { return g_WorldState ? g_WorldState->PlayerPeakAge : 24; }

bool IsPlayable(const CTeam* team) {
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  return league && league->isPlayable;
}

// Returns the team's own list by reference, so that an append in Promote changes the team itself.
// Any group other than 0 and 1 counts as forwards.
QList<CPlayer*>& PositionListOf(CTeam& team, const CPlayer& player) {
  const int group = RosterGroupOf(player.position);
  return group == 0 ? team.goalies : group == 1 ? team.defencemen : team.forwards;
}

// One call-up run of a parent club.
struct CallUp {
  // Members are initialised in the order they are declared, so `league` must stay declared ahead
  // of `rules`, which is looked up from it. Either farm team may be null, and the methods test for
  // that.
  explicit CallUp(CTeam& owner)
      : team(owner),
        league(GetLeagueByIndex(owner.league)),
        rules(RulesOf(league)),
        farm(GetTeamByIndex(owner.GetFarmTeamIndex(1))),
        secondFarm(GetTeamByIndex(owner.GetFarmTeamIndex(2))) {}

  CTeam& team;
  CLeague* league;
  const CLeagueRules* rules;
  CTeam* farm;
  CTeam* secondFarm;
  QList<CPlayer*> roster;  // weakest first once sorted
  // Kept in step with `roster` by hand: whatever adds or removes a goalie there must change this
  // too, or the two-goalie limit in KiCallUpPlayers goes wrong.
  int rosterGoalies = 0;
  bool promoted = false;
  // Stays true once one promoted player came from the first farm team; the farm's roster is then
  // checked at the end of the run.
  bool fromFarm = false;

  // Open places on the active roster; 0 or less when it is full.
  int OpenPlaces() const {
    // With a limit of 23 and 21 players this gives 2. Without a usable limit the answer is at most
    // 1: targets adding up to 22 give 1 for up to 26 players and 0 from 27 on.
    const quint16 size = rules ? rules->activeRoster : 0;
    if (size > 0 && size < CLeagueRules::kNoRosterLimit) return size - roster.size();
    const int targets = league ? league->rosterGoalies + league->rosterDefencemen + league->rosterForwards : 22;
    return roster.size() < targets + kExtraRosterPlaces ? 1 : 0;
  }

  void Promote(CPlayer& player) {
    // Read before the status and team are overwritten below, as is his old club, which the
    // clean-up and the history entry need. For a reserve player the old club is this same team.
    const bool fromReserve = player.team == team.id && player.rosterStatus == kRosterCapNotCounted;
    CTeam* club = GetTeamByIndex(player.team);
    if (club) {
      club->RemoveFromLines(player.id);
      club->RemoveFromCaptaincy(player.id);
    }
    player.AddTransactionHistoryEntry(player.id, team.id, CPlayerTransaction::kPromoted, club ? club->id : team.id,
                                      fromReserve ? QStringLiteral("From Reserve") : QStringLiteral("Player Promoted"));
    // Must come before `team` changes: a reserve player would otherwise be taken off the list he
    // is about to join.
    if (club) club->RemoveFromPositionLists(&player);
    NoteRosterMove(&player);
    player.dressed = false;
    player.team = team.id;
    player.ClearDemotionMoodEvents();
    player.AssignJerseyNumber(true);
    player.rosterStatus = kRosterActive;
    player.changed = 1;
    QList<CPlayer*>& list = PositionListOf(team, player);
    if (!list.contains(&player)) list.append(&player);
    const bool cameFromFarm = farm && club == farm;
    if (cameFromFarm && farm->IsHumanControlled()) {
      farm->lastPromotedPlayer = player.id;
      EmitWorldEvent(PlayerCalledUp{player.id, farm->id});
    }
    fromFarm = fromFarm || cameFromFarm;
    promoted = true;
    // Sorting again keeps the weakest player first, which the search for a swap partner relies on.
    roster.append(&player);
    if (player.position == kPositionGoalie) ++rosterGoalies;
    std::stable_sort(roster.begin(), roster.end(), SortPlayersByAbilityAsc);
  }

  // Leaves his team and roster status as they are, for the caller to set, and does not touch the
  // lines, which MoveOut has cleared by then.
  void LeaveTeam(CPlayer& player) {
    team.RemoveFromPositionLists(&player);
    team.RemoveFromCaptaincy(player.id);
    player.RemoveFromCaptaincy();
    player.dressed = false;
  }

  // He stays with the club and only his status changes; by that status a later KiCallUpPlayers
  // finds him as a reserve candidate.
  void ToReserve(CPlayer& player) {
    LeaveTeam(player);
    player.rosterStatus = kRosterCapNotCounted;
    player.AddTransactionHistoryEntry(player.id, team.id, CPlayerTransaction::kSentDown, team.id,
                                      QStringLiteral("Sent To Reserve"));
  }

  // Needs a farm team; MoveOut calls it only after testing for one.
  void ToFarm(CPlayer& player) {
    // On this path he is not moved to the farm here: he goes on waivers with the farm noted as his
    // destination, and no history entry or event is made.
    if (player.IsSubjectToWaivers(true, false)) {
      LeaveTeam(player);
      if (league) league->MoveOnWaiver(player.id, rules ? rules->waiverCounter : 0);
      player.waiverDestination = farm->id;
      return;
    }
    // Asked once, before the franchise roster is touched, so that leaving the old franchise and
    // joining the farm's own follow the same answer.
    const bool withinFranchise = farm->IsParentTeam(player.franchiseTeamId);
    if (!withinFranchise) player.RemoveFromFranchiseRoster();
    LeaveTeam(player);
    NoteRosterMove(&player);
    player.team = farm->id;
    player.AssignJerseyNumber(true);
    player.rosterStatus = kRosterActive;
    player.AddTransactionHistoryEntry(player.id, farm->id, CPlayerTransaction::kSentDown, team.id,
                                      QStringLiteral("Sent Down"));
    if (!withinFranchise && IsPlayable(farm)) farm->AddToFranchiseRoster(&player);
    if (farm->IsHumanControlled()) {
      farm->lastSentDownPlayer = player.id;
      EmitWorldEvent(PlayerSentDown{player.id, farm->id});
    }
  }

  // The farm team cannot take him: waivers or a release while the season allows one.
  void WithoutPlace(CPlayer& player) {
    // When neither condition holds he stays with the club, already out of its lines and of this
    // run's roster count.
    const bool mayRelease = (league && league->seasonPhase == kPhaseOffseason) || (rules && rules->buyoutRegularSeason);
    if (!mayRelease) return;
    if (rules && rules->unconditionalWaivers && rules->waiverCounter > 0) {
      LeaveTeam(player);
      if (league) league->MoveOnWaiver(player.id, rules->waiverCounter);
      player.waiverDestination = kUnconditionalWaivers;
    } else {
      team.ReleasePlayer(&player, true);
    }
  }

  // He is bound to his junior club: back to it (or the team holding his rights in its league).
  void ToJuniorClub(CPlayer& player) {
    // The junior club is the team named in his contract's clause. Without one he goes to the
    // reserve if the club has no farm team at all, and otherwise stays where he is.
    const CContract* contract = player.GetContract(false, false);
    CTeam* junior = contract ? GetTeamByIndex(contract->clauseTeamId) : nullptr;
    if (!junior) {
      if (!farm && !secondFarm) ToReserve(player);
      return;
    }
    // The team holding his rights in that junior league, if found, takes precedence over the one
    // in the clause.
    if (const CLeague* juniorLeague = GetLeagueByIndex(junior->league))
      if (CTeam* holder = GetTeamByIndex(player.GetRightsTeam(juniorLeague->id))) junior = holder;
    LeaveTeam(player);
    player.RemoveFromFranchiseRoster();
    NoteRosterMove(&player);
    player.team = junior->id;
    player.AssignJerseyNumber(true);
    player.rosterStatus = kRosterActive;
    if (IsPlayable(junior)) {
      junior->AddToFranchiseRoster(&player);
      // The junior club's check is only marked as due here, whereas the farm's is run at the end
      // of KiCallUpPlayers.
      junior->rosterCheckPending = true;
    }
    player.SetRightsTeam(junior->league, junior->id);
    EmitWorldEvent(PlayerSentDown{player.id, junior->id});
    player.AddTransactionHistoryEntry(player.id, junior->id, CPlayerTransaction::kSentDown, team.id,
                                      QStringLiteral("Sent Down"));
    player.AddMoodEvent(0);
  }

  // The roster player replaced by a swap leaves the active roster.
  void MoveOut(CPlayer& player) {
    // Undoes what Promote keeps count of, then picks a destination. The junior test comes first,
    // so a player bound to a junior club never reaches the farm, even if it has room.
    team.RemoveFromLines(player.id);
    roster.removeAll(&player);
    if (player.position == kPositionGoalie) --rosterGoalies;
    if (!player.IsJuniorAgeEligible()) {
      ToJuniorClub(player);
    } else if (!farm) {
      ToReserve(player);
    } else if (farm->CanPlayerJoinRoster(&player) && farm->CanAffordPlayerMove(&player, nullptr, false, false)) {
      ToFarm(player);
    } else {
      WithoutPlace(player);
    }
  }
};

}  // namespace

void CTeam::KiCallUpPlayers() {
  CallUp run(*this);
  const int peak = PeakAge();
  QList<CPlayer*> fromFarm;
  QList<CPlayer*> fromReserve;
  for (CPlayer* player : QList<CPlayer*>(franchiseRoster)) {
    if (Untouchable(player)) continue;
    // A player on a try-out fills no place in this count, and he is no candidate either, since his
    // status is active and his team is not the farm.
    if (player->team == id && player->rosterStatus == kRosterActive && !player->HasTryoutContract()) {
      run.roster.append(player);
      if (player->position == kPositionGoalie) ++run.rosterGoalies;
    } else if (player->GetAge() < peak) {
      if (run.farm && player->team == run.farm->id && player->rosterStatus == kRosterActive)
        fromFarm.append(player);
      else if (player->team == id && player->rosterStatus == kRosterCapNotCounted)
        fromReserve.append(player);
    }
  }

  QList<CPlayer*> candidates;
  // Farm players come ahead of reserves, and the stable sort below keeps that order between
  // players it ranks as equal.
  for (CPlayer* player : fromFarm + fromReserve)
    if (!candidates.contains(player) && IsPlayerGoodEnoughForLeague(player) && CanPlayerJoinRoster(player) &&
        player->GetAge() < peak)
      candidates.append(player);
  if (candidates.isEmpty()) {
    KiAssignTrainingFocus(true);
    return;
  }
  // Opposite orders: the best candidate gets the first chance, and the first roster player of a
  // group is its weakest.
  std::stable_sort(candidates.begin(), candidates.end(), SortPlayersByAbilityDesc);
  std::stable_sort(run.roster.begin(), run.roster.end(), SortPlayersByAbilityAsc);

  // Counted once and lowered by hand. With two places and three affordable skaters, the first two
  // are promoted and the third can only come in by a swap.
  int open = run.OpenPlaces();
  for (CPlayer* candidate : qAsConst(candidates)) {
    // A third goalie, or a candidate the club cannot afford, goes on to the swap test even while
    // places are open, and that ends the walk for all behind him.
    if (open > 0 && CanAffordPlayerMove(candidate, nullptr, false, false) &&
        (candidate->position != kPositionGoalie || run.rosterGoalies < 2)) {
      run.Promote(*candidate);
      --open;
      continue;
    }
    // No open place for him: at most one swap with the weakest of his group, then the walk ends.
    CPlayer* weakest = nullptr;
    for (CPlayer* member : qAsConst(run.roster))
      if (RosterGroupOf(member->position) == RosterGroupOf(candidate->position)) {
        weakest = member;
        break;
      }
    if (weakest && weakest->GetEstimatedAbility(this) + kSwapMargin < candidate->GetEstimatedAbility(this) &&
        (!run.farm || run.farm->CanPlayerJoinRoster(weakest)) &&
        CanAffordPlayerMove(candidate, weakest, false, false)) {
      // Promoting first means that a farm candidate has left the farm before MoveOut asks whether
      // it can take the replaced player.
      run.Promote(*candidate);
      run.MoveOut(*weakest);
    }
    break;
  }

  if (run.promoted && run.league && run.league->isPlayable)
    KiCheckRoster(true);
  else
    KiAssignTrainingFocus(true);
  if (run.farm && run.fromFarm && IsPlayable(run.farm) && run.farm->IsAreaHandledByAi(kRosterMovesArea))
    run.farm->KiCheckRoster(true);
}

void CTeam::KiSendDownToSecondFarmTeam() {
  CTeam* farm = GetTeamByIndex(GetFarmTeamIndex(1));
  CTeam* secondFarm = GetTeamByIndex(GetFarmTeamIndex(2));
  if (!farm || !secondFarm) return;
  CLeague* secondLeague = GetLeagueByIndex(secondFarm->league);
  if (!secondLeague) return;
  const int peak = PeakAge();

  QList<CPlayer*> candidates;
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (!Untouchable(player) && !player->HasTryoutContract() && player->GetAge() < peak &&
        player->franchiseTeamId == id && player->team == farm->id && player->rosterStatus == kRosterActive &&
        player->injury == kNoInjury)
      candidates.append(player);
  // Weakest first, so that if places run short on the second farm team, the weakest get them.
  std::stable_sort(candidates.begin(), candidates.end(), SortPlayersByAbilityAsc);

  // One answer serves the whole loop, because each candidate has this club as his franchise team.
  const bool withinFranchise = secondFarm->IsParentTeam(id);
  bool moved = false;
  for (CPlayer* player : qAsConst(candidates)) {
    // Asked anew for each player, since every move before it has added to that roster.
    if (!secondFarm->CanPlayerJoinRoster(player)) continue;
    const int best = player->GetBestPosition();
    // A rating equal to the league's maximum still goes down; one above it stays. His listed
    // position is used when GetBestPosition gives a negative value.
    if (secondLeague->GetMaxRatingForPosition(best >= 0 ? best : player->position) < player->overallRating) continue;
    farm->RemoveFromLines(player->id);
    farm->RemoveFromPositionLists(player);
    farm->RemoveFromCaptaincy(player->id);
    if (!withinFranchise) player->RemoveFromFranchiseRoster();
    NoteRosterMove(player);
    player->dressed = false;
    player->team = secondFarm->id;
    player->AssignJerseyNumber(true);
    player->rosterStatus = kRosterActive;
    player->AddTransactionHistoryEntry(player->id, secondFarm->id, CPlayerTransaction::kSentDown, farm->id,
                                       QStringLiteral("Sent Down"));
    if (!withinFranchise && secondLeague->isPlayable) secondFarm->AddToFranchiseRoster(player);
    if (secondFarm->IsHumanControlled()) {
      secondFarm->lastSentDownPlayer = player->id;
      EmitWorldEvent(PlayerSentDown{player->id, secondFarm->id});
    }
    moved = true;
  }
  // Run once after all the moves rather than after each.
  if (moved && secondLeague->isPlayable) secondFarm->KiCheckRoster(true);
}
