/*
 * Decides whether one more player may go on a team's expansion protection list, and puts him
 * there. The draft supplies the limits and the mode, the counts are taken afresh from the list on
 * each call, and the mode decides which count is held against which limit. CheckProtection only
 * reads; ProtectPlayerForExpansion asks it first and then changes both team and draft. Whether the
 * draft is running is passed in by the caller, so related calls must be given the same answer.
 */
#include "world/teams/expansionprotection.h"

#include "world/leagues/draft.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// Below the limit, or while the draft runs below the in-draft limit for a team that lost a player.
bool HasRoom(int count, int limit, int inDraftLimit, bool draftRunning, bool lostPlayer) {
  // With a limit of 3 and an in-draft limit of 5, a count of 3 has no room before the draft, but
  // has room during it for a team that lost a player; at 5 there is none either way.
  return count < limit || (draftRunning && lostPlayer && count < inDraftLimit);
}

ProtectionCheck Refuse(ProtectionRefusal refusal, int limit, int inDraftLimit, bool draftRunning) {
  return {ProtectionVerdict::kRefused, refusal, draftRunning ? inDraftLimit : limit};
}
}  // namespace

CDraft* FindProtectionDraft(int leagueIndex, const QDate& today) {
  // List order decides, not the nearest date; a draft dated today still matches.
  for (CDraft* draft : g_DraftList)
    if (draft && draft->isExpansionDraft && draft->expansionLeagueId == leagueIndex && draft->date >= today)
      return draft;
  return nullptr;
}

bool HasExpansionDraftBegun(const CDraft& draft) {
  // With 30 picks per round, round 0 pick 0 gives 0, while round 1 pick 0 gives 30, so the top of
  // a later round still counts as begun.
  return static_cast<quint16>(draft.currentRound * draft.picksPerRound + draft.currentPick) != 0;
}

ProtectionMode GetProtectionMode(const CDraft& draft) {
  // The goalie limit is tested first: at 0, forward and defence limits play no part. Only the
  // pre-draft limits are read, so the start of the draft does not itself switch the mode.
  if (draft.protectGoalies == 0) return ProtectionMode::kTotal;
  if (draft.protectForwards == 0 && draft.protectDefencemen == 0) return ProtectionMode::kGoaliesAndSkaters;
  return ProtectionMode::kPositions;
}

ProtectionLimits GetProtectionLimits(const CDraft& draft, bool draftRunning) {
  // Values are matched to the fields by position, so forwards must stay ahead of defence, the
  // reverse of ProtectionCounts.
  if (draftRunning) return {draft.refillGoalies, draft.refillSkaters, draft.refillForwards, draft.refillDefencemen};
  return {draft.protectGoalies, draft.protectSkaters, draft.protectForwards, draft.protectDefencemen};
}

ProtectionCounts CountProtectedPlayers(const CTeam& team) {
  ProtectionCounts counts;
  for (const CPlayer* player : team.protectionList) {
    if (!player) continue;
    const int best = player->GetBestPosition();
    // Goalie has to be tested first, because his 0 would also pass the defence test below.
    if (best == kPositionGoalie)
      ++counts.goalies;
    else if (best < kPositionLeftWing)
      ++counts.defence;
    else
      ++counts.forwards;
  }
  return counts;
}

ProtectionCheck CheckProtection(const CTeam& team, const CDraft& draft, const CPlayer& player, bool draftRunning) {
  if (team.IsPlayerProtected(&player)) return {ProtectionVerdict::kAlreadyProtected, ProtectionRefusal::kNone, 0};
  const ProtectionCounts n = CountProtectedPlayers(team);
  const ProtectionLimits before = GetProtectionLimits(draft, false);
  const ProtectionLimits during = GetProtectionLimits(draft, true);
  const bool lost = team.lostExpansionPlayer;
  const ProtectionCheck allowed{ProtectionVerdict::kAllowed, ProtectionRefusal::kNone, 0};
  const ProtectionMode mode = GetProtectionMode(draft);

  // This must come before the goalie branch: the goalie limit is 0 in this mode and would turn
  // goalies away.
  if (mode == ProtectionMode::kTotal) {
    if (HasRoom(n.Total(), before.skaters, during.skaters, draftRunning, lost)) return allowed;
    return Refuse(ProtectionRefusal::kPlayers, before.skaters, during.skaters, draftRunning);
  }
  if (player.GetBestPosition() == kPositionGoalie) {
    if (HasRoom(n.goalies, before.goalies, during.goalies, draftRunning, lost)) return allowed;
    return Refuse(ProtectionRefusal::kGoalies, before.goalies, during.goalies, draftRunning);
  }
  if (mode == ProtectionMode::kGoaliesAndSkaters) {
    // The empty result carries the default verdict, kNotProtectable.
    if (player.position == kPositionGoalie) return {};
    if (HasRoom(n.Skaters(), before.skaters, during.skaters, draftRunning, lost)) return allowed;
    return Refuse(ProtectionRefusal::kSkaters, before.skaters, during.skaters, draftRunning);
  }
  if (player.position < kPositionLeftDefence) return {};
  // The listed position picks the limit, but the counts go by best position.
  if (IsDefencePosition(player.position)) {
    if (HasRoom(n.defence, before.defence, during.defence, draftRunning, lost)) return allowed;
    return Refuse(ProtectionRefusal::kDefence, before.defence, during.defence, draftRunning);
  }
  if (HasRoom(n.forwards, before.forwards, during.forwards, draftRunning, lost)) return allowed;
  return Refuse(ProtectionRefusal::kForwards, before.forwards, during.forwards, draftRunning);
}

bool ProtectPlayerForExpansion(CTeam& team, CDraft& draft, CPlayer& player, bool draftRunning) {
  // Stricter than CheckProtection, which during the draft still allows anyone below the ordinary
  // limit.
  if (draftRunning && !team.lostExpansionPlayer) return false;
  // Every refusal comes before the first write.
  if (CheckProtection(team, draft, player, draftRunning).verdict != ProtectionVerdict::kAllowed) return false;
  team.protectionList.append(&player);
  if (draftRunning) {
    team.lostExpansionPlayer = false;
    draft.prospects.removeAll(&player);
  }
  return true;
}

bool NeedsAdditionalProtection(const CTeam& team, const CDraft& draft, bool draftRunning) {
  if (!draftRunning || !team.lostExpansionPlayer) return false;
  const ProtectionCounts n = CountProtectedPlayers(team);
  const ProtectionLimits during = GetProtectionLimits(draft, true);
  switch (GetProtectionMode(draft)) {
    case ProtectionMode::kTotal:
      return n.Total() < during.skaters;
    case ProtectionMode::kGoaliesAndSkaters:
      // One short group is enough: with in-draft limits of 1 goalie and 10 skaters, a list of 1
      // and 9 still needs a player.
      return n.goalies < during.goalies || n.Skaters() < during.skaters;
    case ProtectionMode::kPositions:
      return n.goalies < during.goalies || n.defence < during.defence || n.forwards < during.forwards;
  }
  return false;
}
