// The league's waiver wire: putting players on it, resolving their claims when the days have run
// out, and handing a player on to the next claimant.
#include "world/leagues/league.h"
#include "world/leagues/leagueplayers.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// A waiverDestination of -2 or below means release, -1 the reserve list, and 0 or more is a team
// index.
constexpr qint32 kReleaseDestination = -2;
constexpr qint32 kReserveDestination = -1;
constexpr quint8 kWaiverPickupKind = 2;
constexpr quint16 kSentDownMood = 0;
constexpr int kFirstScoutingSkill = 0;

// The place used for claim priority: an unplaced team (99) counts as the worst.
int PlaceOf(const CTeam* team) { return team->seasonLine.Counter(kStatPlace); }

// His id enters the team's franchise roster; his contracts name the team.
void JoinFranchise(CPlayer& player, CTeam& winner, const CLeague& league) {
  // NoteRosterMove comes before the write to player.team, here and at the other moves below, while
  // the player still carries his old team. Keep that order when adding a move.
  NoteRosterMove(&player);
  // He joins the franchise without a team. The callers then either set one themselves or run
  // KiResolveRosterMoves for the winner.
  player.team = kNoIndex;
  player.franchiseTeamId = winner.id;
  player.SetRightsTeam(league.id, winner.id);
  winner.AddToFranchiseRoster(&player);
}

void NameTeamInContracts(CPlayer& player, qint32 teamId, bool nextToo) {
  if (CContract* current = player.GetContract(false, false)) current->teamId = teamId;
  if (!nextToo) return;
  if (CContract* next = player.GetContract(true, false)) next->teamId = teamId;
}

// The claiming human-run team's scouting report on him, made again by its best scout.
void RescoutForTeam(CPlayer& player, CTeam& team) {
  CPersonal* scout = GetPersonalByIndex(team.GetBestScoutIndex(kFirstScoutingSkill));
  CScoutingReport* report = team.FindScoutingReport(&player);
  // Has to be read before FindOrAddScoutingReport, after which a report exists and Compose could
  // no longer be told that this is the first one.
  const bool first = report == nullptr;
  if (first) report = team.FindOrAddScoutingReport(&player);
  report->Compose(&player, &team, scout, first, true);
}

bool IsCurrentManagersTeam(const CTeam& team) {
  // Without a current manager no team counts as his.
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  return manager && manager->team == team.id;
}

}  // namespace

// waiverSlots is a flat list of pairs, player index first and days second, with -1 in both for a
// free pair. In {12, 3, -1, -1, 40, 2} player 12 has 3 days and player 40 has 2. Stepping by two
// keeps a day count from being taken for a player index.
bool IsOnWaiverWire(const CLeague& league, qint32 playerIndex) {
  for (int i = 0; i + 1 < league.waiverSlots.size(); i += 2)
    if (league.waiverSlots.at(i) == playerIndex) return true;
  return false;
}

void CLeague::MoveOnWaiver(qint32 playerIndex, qint32 days) {
  CPlayer* player = GetPlayerByIndex(playerIndex);
  if (!player) {
    if (g_trace_mode) TraceLog(QStringLiteral("Move On Waiver - Player -> NULL "));
    return;
  }
  if (IsOnWaiverWire(*this, playerIndex)) {
    // A second pair would resolve him twice; the first one stands.
    if (g_trace_mode)
      TraceLog(QStringLiteral("Waiver: Player Duplicate (%1 / %2)")
                   .arg(player->GetFullName(), ConvertDateToShortString(WorldDate())));
    return;
  }
  // Stands after both refusals, so a request for an unknown or already listed player changes
  // nothing.
  player->RemoveFromCaptaincy();
  int slot = -1;
  // The first free pair is reused before the list grows: adding player 40 for 2 days turns {12, 3,
  // -1, -1} into {12, 3, 40, 2}. waiverSlotCount rises only when a pair is appended.
  for (int i = 0; i + 1 < waiverSlots.size(); i += 2) {
    if (waiverSlots.at(i) == -1 && waiverSlots.at(i + 1) == -1) {
      slot = i;
      break;
    }
  }
  if (slot >= 0) {
    waiverSlots[slot] = playerIndex;
    waiverSlots[slot + 1] = days;
  } else {
    waiverSlots << playerIndex << days;
    ++waiverSlotCount;
  }
  player->waiversCleared = false;
  player->waiverStatus = 2;
  const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
  EmitWorldEvent(PlayerPlacedOnWaivers{player->id, franchise ? franchise->id : kNoIndex, id});
}

// Ends a player's time on the wire. With a valid claim the winner takes over his franchise rights
// and contracts; without one he goes where waiverDestination sends him. Each way out calls
// RemoveFromWaivers, even when the player can't be found, and a new branch must do the same.
void CLeague::ResolveWaiverClaims(qint32 playerIndex) {
  CPlayer* player = GetPlayerByIndex(playerIndex);
  if (!player) {
    RemoveFromWaivers(playerIndex);
    return;
  }
  // PlaceOf reads the place stored in each team's season line, so the standings have to be current
  // before claims are compared.
  CalculateStandings(-1, -1, 1, false);

  // Claims: a computer-run claimant without contract room withdraws; the worst-placed of the rest
  // wins, the first in team order among equals.
  player->waiverClaims.clear();
  CTeam* winner = nullptr;
  for (CTeam* team : g_TeamList) {
    if (!team || !team->active || !team->CheckWaiverForPlayer(playerIndex)) continue;
    if (team->IsAreaHandledByAi(kTransactionsArea) && !team->HasContractRoom(1, true)) {
      team->RemoveWaiverClaim(player->id);
      continue;
    }
    player->waiverClaims.append(team->id);
    // With claimants placed 12, 30 and 30 in team order, the second replaces the first and the
    // third doesn't replace the second, because the comparison is strict.
    if (!winner || PlaceOf(team) > PlaceOf(winner)) winner = team;
  }
  player->waiverStatus = 0;

  // Both old teams are looked up now because the moves below overwrite franchiseTeamId and team,
  // while the roster clean-up, history entry and event still need the previous ones.
  CTeam* oldFranchise = GetTeamByIndex(player->franchiseTeamId);
  CTeam* oldTeam = GetTeamByIndex(player->team);
  if (winner) {
    player->onWaivers = true;
    // Only the winner's claim is taken out. The remaining ids stay on the player, and
    // AwardToNextClaimant later chooses from them; noClaimsLeft records that there are none.
    player->waiverClaims.removeAll(winner->id);
    if (player->waiverClaims.isEmpty()) player->noClaimsLeft = true;
    player->CancelTradeOffers();
    if (oldTeam) oldTeam->RemoveFromPositionLists(player);
    if (oldFranchise) oldFranchise->franchiseRoster.removeAll(player);
    JoinFranchise(*player, *winner, *this);
    winner->RemoveWaiverClaim(player->id);
    player->AddTransactionHistoryEntry(player->id, winner->id, kWaiverPickupKind,
                                       oldFranchise ? oldFranchise->id : kNoIndex,
                                       QStringLiteral("Picked up from Waivers"));
    NameTeamInContracts(*player, winner->id, true);
    if (winner->IsHumanControlled()) {
      NoteRosterMove(player);
      player->team = winner->id;
      RescoutForTeam(*player, *winner);
    } else {
      winner->KiResolveRosterMoves(true);
    }
    EmitWorldEvent(WaiverClaimed{player->id, winner->id, id, oldFranchise ? oldFranchise->id : kNoIndex});
    // The loss comes first: when both teams are human-run, only the old franchise's lastWaiverLoss
    // is written.
    if (oldFranchise && oldFranchise->IsHumanControlled())
      oldFranchise->lastWaiverLoss = player->id;
    else if (winner->IsHumanControlled())
      winner->lastWaiverGain = player->id;
    RemoveFromWaivers(playerIndex);
    return;
  }

  const qint32 destination = player->waiverDestination;
  // Unclaimed and due for release. A franchise whose roster moves the AI handles lets him go at
  // once; for a human-run one he is queued in waiverDecisions, at most once, and stays where he is
  // until that is dealt with.
  if (destination <= kReleaseDestination) {
    if (oldFranchise && oldFranchise->IsAreaHandledByAi(kRosterMovesArea))
      oldFranchise->ReleasePlayer(player, false);
    else if (oldFranchise && oldFranchise->IsHumanControlled() && !oldFranchise->waiverDecisions.contains(player))
      oldFranchise->waiverDecisions.append(player);
    RemoveFromWaivers(playerIndex);
    return;
  }

  CTeam* target = GetTeamByIndex(destination);
  // A team index that finds no team ends the matter without a move. Past this check a null target
  // can only mean the reserve list.
  if (destination >= 0 && !target) {
    RemoveFromWaivers(playerIndex);
    return;
  }
  // t->IsParentTeam(id) asks whether the team with that id is the parent of t. A target below his
  // franchise therefore leaves franchiseTeamId alone, and only a target outside it takes the
  // franchise over.
  if (target && target->id != player->franchiseTeamId && !target->IsParentTeam(player->franchiseTeamId)) {
    if (oldFranchise) oldFranchise->franchiseRoster.removeAll(player);
    // He now belongs where he went, so that his records agree with the rosters.
    NoteRosterMove(player);
    player->franchiseTeamId = target->id;
  }
  NoteRosterMove(player);
  player->team = target ? target->id : kReserveDestination;
  player->waiverClaimDate = WorldDate();
  if (target && target->IsHumanControlled()) target->lastSentDownPlayer = player->id;

  // History, mood and list changes need a team he came from, in a league that exists; otherwise he
  // is only moved.
  if (oldTeam && GetLeagueByIndex(oldTeam->league)) {
    // Going up, the target is the old team's parent; in the next branch, going down, the old team
    // is the target's parent.
    if (target && oldTeam->IsParentTeam(target->id)) {
      oldTeam->RemoveFromPositionLists(player);
      player->AddTransactionHistoryEntry(player->id, target->id, CPlayerTransaction::kPromoted, oldTeam->id,
                                         QStringLiteral("Player Promoted 8"));
      player->ClearDemotionMoodEvents();
    } else if (target && target->IsParentTeam(oldTeam->id)) {
      oldTeam->RemoveFromPositionLists(player);
      player->AddTransactionHistoryEntry(player->id, target->id, CPlayerTransaction::kSentDown, oldTeam->id,
                                         QStringLiteral("Sent Down"));
      player->AddMoodEvent(kSentDownMood);
      if (!target->IsParentTeam(player->franchiseTeamId)) target->AddToFranchiseRoster(player);
      target->rosterChanged = true;
    } else if (!target) {
      // On the reserve list he plays for nobody, so he leaves the old team's lists too.
      oldTeam->RemoveFromPositionLists(player);
      player->AddTransactionHistoryEntry(player->id, kNoIndex, CPlayerTransaction::kSentDown, oldTeam->id,
                                         QStringLiteral("Sent To Reserve"));
      player->AddMoodEvent(kSentDownMood);
      // Replaces the 0 set once the claims were gathered.
      player->waiverStatus = 3;
    } else {
      // Neither team is the other's parent, for instance when the target is the old team itself,
      // so no promotion or demotion is recorded.
      target->rosterChanged = true;
    }
  }
  RemoveFromWaivers(playerIndex);
}

// Works from the waiverClaims that ResolveWaiverClaims left on the player and uses the places as
// last calculated. A team counts only if the AI handles its roster moves and it still holds its
// claim. Returns the new franchise's id, or kNoIndex when nobody qualifies.
qint32 CLeague::AwardToNextClaimant(CPlayer* player) {
  if (!player) return kNoIndex;
  // One priority for every path: the worst-placed claimant first, the earliest among equals.
  CTeam* winner = nullptr;
  for (qint32 teamId : player->waiverClaims) {
    CTeam* team = GetTeamByIndex(teamId);
    if (!team || !team->IsAreaHandledByAi(kRosterMovesArea) || !team->CheckWaiverForPlayer(player->id)) continue;
    if (!winner || PlaceOf(team) > PlaceOf(winner)) winner = team;
  }
  if (!winner) {
    player->noClaimsLeft = true;
    return kNoIndex;
  }
  player->waiverStatus = 0;
  player->onWaivers = true;
  player->waiverClaims.removeAll(winner->id);
  if (CTeam* franchise = GetTeamByIndex(player->franchiseTeamId)) franchise->franchiseRoster.removeAll(player);
  JoinFranchise(*player, *winner, *this);
  NameTeamInContracts(*player, winner->id, false);
  // The loop accepts only teams whose roster moves the AI handles, so this is true only for a
  // manager who has handed that area over. His team receives the player directly.
  if (IsCurrentManagersTeam(*winner)) {
    NoteRosterMove(player);
    player->team = winner->id;
  } else {
    winner->KiResolveRosterMoves(true);
  }
  return winner->id;
}
