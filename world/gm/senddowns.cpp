// The computer's send-downs: the long-injured go to the injury list, tryout players are let go
// and the weakest or dearest of the rest leave the active roster for a farm team, a junior
// team, the waiver wire, free agency or the reserve list.
#include <algorithm>
#include <cmath>
#include <limits>

#include "world/gm/rosterlegality.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueplayers.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// A cap figure summed in 64 bits and kept in the 32-bit money range.
qint32 ClampedCapSum(qint64 total) {
  return static_cast<qint32>(
      std::clamp<qint64>(total, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

constexpr qint32 kUnconditionalWaivers = -2;
constexpr double kOutsideFranchiseWeight = 1.25;
constexpr double kWaiverWeight = 0.5;
constexpr double kTopPlayerAbility = 8.0;
constexpr double kPotentialMargin = 1.0;
constexpr int kGroups = 3;  // goalies, defencemen, forwards

bool Untouchable(const CPlayer* player) { return !player || player->retired || player->removed || !player->active; }

bool HasNoMovementClause(const CPlayer& player) {
  const CContract* contract = player.GetContract(false, false);
  return contract && contract->nmcOffered;
}

void Lower(quint16& counter) {
  if (counter > 0) --counter;
}

enum class Outcome { Stayed, Retired, Moved, WaivedToFarm, LeftWithoutFarm };

// One send-down run of a team.
struct SendDown {
  explicit SendDown(CTeam& owner)
      : team(owner),
        league(GetLeagueByIndex(owner.league)),
        rules(RulesOf(league)),
        farms{GetTeamByIndex(owner.GetFarmTeamIndex(1)), GetTeamByIndex(owner.GetFarmTeamIndex(2))},
        lists{&owner.goalies, &owner.defencemen, &owner.forwards},
        targets{league ? league->rosterGoalies : 2, league ? league->rosterDefencemen : 7,
                league ? league->rosterForwards : 13} {}

  CTeam& team;
  CLeague* league;
  const CLeagueRules* rules;
  CTeam* farms[2];
  QList<CPlayer*>* lists[kGroups];
  int targets[kGroups];
  int injured[kGroups] = {};
  qint64 over = 0;  // amount over the cap
  int prospectSurplus = 0;
  bool keepMinimum = false;
  QList<CPlayer*> chosen;
  qint64 chosenRelief = 0;
  qint64 leftRelief = 0;  // cap hit over value of the player waived or released without a farm team

  bool HasFarm() const { return farms[0] || farms[1]; }
  bool IsForeigner(const CPlayer& player) const { return league && league->IsPlayerForeigner(&player, &team); }
  int ForeignerLimit() const { return rules ? rules->maxForeignPlayers : CLeagueRules::kNoForeignerLimit; }
  bool OverForeignerLimit() const {
    return ForeignerLimit() < CLeagueRules::kNoForeignerLimit && team.foreignerCount > ForeignerLimit();
  }
  // His franchise team is a parent of each farm team this team has.
  bool RightsInOrganisation(const CPlayer& player) const {
    for (const CTeam* farm : farms)
      if (farm && !farm->IsParentTeam(player.franchiseTeamId)) return false;
    return true;
  }
  bool AboveTarget(int group) const { return lists[group]->size() > targets[group] + injured[group]; }
  bool AtTarget(int group) const { return lists[group]->size() >= targets[group] + injured[group]; }

  double Score(const CPlayer& player, bool respectPause) const {
    if (team.HasParentTeam()) {
      const double estimate = player.GetEstimatedAbility(&team);
      return player.franchiseTeamId != team.id ? estimate * kOutsideFranchiseWeight : estimate;
    }
    return player.GetEstimatedAbility(nullptr) + (player.IsSubjectToWaivers(respectPause, false) ? kWaiverWeight : 0.0);
  }
  void SortByScore(QList<CPlayer*>& players, bool respectPause) const {
    for (CPlayer* player : players) player->sortScore = Score(*player, respectPause);
    std::stable_sort(players.begin(), players.end(), SortPlayersBySortScoreAsc);
  }
  // Goalies and defencemen without a parent team go by true ability.
  void SortAsGoalies(QList<CPlayer*>& players, bool respectPause) const {
    if (team.HasParentTeam())
      SortByScore(players, respectPause);
    else
      std::stable_sort(players.begin(), players.end(), SortPlayersByAbilityAsc);
  }

  // On this league's waiver wire: moving him again frees no place. (For the cap he may be
  // chosen: a count of the payroll has his hit again.)
  bool OnWire(const CPlayer& player) const { return league && IsOnWaiverWire(*league, player.id); }
  // The team's players on the wire who keep their places: those waived to stay.
  int WaivedStillActive() const {
    int count = 0;
    if (!league) return 0;
    for (int i = 0; i + 1 < league->waiverSlots.size(); i += 2) {
      const CPlayer* player = GetPlayerByIndex(league->waiverSlots.at(i));
      if (player && !player->retired && player->team == team.id && player->rosterStatus == kRosterActive &&
          player->CountsAgainstRoster(&team) && !IsWaivedToLeave(*player))
        ++count;
    }
    return count;
  }
  bool IsCandidate(const CPlayer& player) const {
    return !player.HasTryoutContract() && !HasNoMovementClause(player) &&
           (over > 0 || (player.CountsAgainstRoster(&team) && !OnWire(player)));
  }
  // A prospect goes only while the prospect count exceeds the minimum.
  bool TakeProspect(const CPlayer& player, bool prospectRule) {
    if (!prospectRule || !team.IsProspect(&player)) return true;
    if (prospectSurplus <= 0) return false;
    --prospectSurplus;
    return true;
  }
  void Choose(CPlayer* player) {
    chosen.append(player);
    chosenRelief += player->GetMinorsCapRelief(true, false);
  }

  void ChooseGoalies() {
    if (!AboveTarget(0)) return;
    SortAsGoalies(team.goalies, true);
    const int examined = team.goalies.size() - targets[0];
    for (int i = 0; i < examined && i < team.goalies.size(); ++i) {
      CPlayer* player = team.goalies.at(i);
      if (IsCandidate(*player) && RightsInOrganisation(*player) && TakeProspect(*player, true)) Choose(player);
    }
  }

  // Foreigners beyond the limit; the numbers chosen from the defence and forward lists.
  void ChooseForeigners(int chosenFrom[kGroups]) {
    if (!OverForeignerLimit()) return;
    int foreignExcess = team.foreignerCount - ForeignerLimit();
    QList<CPlayer*> gathered;
    for (int group = 1; group < kGroups; ++group) {
      if (!AboveTarget(group)) continue;
      QList<CPlayer*>& list = *lists[group];
      if (group == 1)
        SortAsGoalies(list, true);
      else
        SortByScore(list, true);
      int listExcess = list.size() - injured[group] - targets[group];
      for (CPlayer* player : qAsConst(list)) {
        if (listExcess <= 0) break;
        if (IsForeigner(*player) && !HasNoMovementClause(*player) && RightsInOrganisation(*player) &&
            player->IsJuniorAgeEligible()) {
          gathered.append(player);
          --listExcess;
        }
      }
    }
    SortByScore(gathered, true);
    for (CPlayer* player : qAsConst(gathered)) {
      if (foreignExcess <= 0) break;
      if (player->franchiseTeamId != team.id || !IsCandidate(*player) || !TakeProspect(*player, true)) continue;
      Choose(player);
      --foreignExcess;
      ++chosenFrom[RosterGroupOf(player->position)];
    }
  }

  void ChooseSkaters(int group, int alreadyChosen, bool prospectRule) {
    if (!AboveTarget(group) && keepMinimum) return;
    QList<CPlayer*>& list = *lists[group];
    SortByScore(list, false);
    int wanted = list.size() - alreadyChosen - targets[group];
    if (wanted < 1 && !keepMinimum) wanted = list.size() - 1;
    int taken = 0;
    for (CPlayer* player : qAsConst(list)) {
      if (taken >= wanted) break;
      if (chosen.contains(player) || !IsCandidate(*player) || !RightsInOrganisation(*player) ||
          !player->IsJuniorAgeEligible() || !TakeProspect(*player, prospectRule))
        continue;
      Choose(player);
      ++taken;
    }
  }

  void OrderChosen() {
    for (CPlayer* player : qAsConst(chosen)) player->sortScore = Score(*player, false);
    std::stable_sort(chosen.begin(), chosen.end(), SortPlayersBySortScoreAsc);
    if (over > 0 || !keepMinimum) {
      for (CPlayer* player : qAsConst(chosen))
        player->sortValue = player->HasTryoutContract() ? 0 : player->GetMinorsCapRelief(true, false);
      std::stable_sort(chosen.begin(), chosen.end(), SortPlayersBySortValueDesc);
    }
  }

  // One swap of a chosen player for a dearer one of the same group that covers the rest.
  void SwapForCap() {
    if (over <= 0 || chosenRelief >= over) return;
    QList<CPlayer*> others;
    for (int group = 1; group < kGroups; ++group)
      for (CPlayer* player : qAsConst(*lists[group]))
        if (!chosen.contains(player) && !player->HasTryoutContract() && !HasNoMovementClause(*player) &&
            RightsInOrganisation(*player) && player->IsJuniorAgeEligible())
          others.append(player);
    if (team.HasParentTeam())
      SortByScore(others, false);
    else
      std::stable_sort(others.begin(), others.end(), SortPlayersByAbilityAsc);
    const qint64 rest = over - chosenRelief;
    for (CPlayer* other : qAsConst(others)) {
      const qint64 relief = other->GetMinorsCapRelief(true, false);
      if (relief <= rest) continue;
      for (int i = 0; i < chosen.size(); ++i) {
        CPlayer* held = chosen.at(i);
        if (RosterGroupOf(held->position) == RosterGroupOf(other->position) &&
            held->GetCurrentSalary(0, false) < relief - rest) {
          chosenRelief += relief - held->GetMinorsCapRelief(true, false);
          chosen[i] = other;
          return;
        }
      }
    }
  }

  CTeam* FarmThatTakes(const CPlayer& player) const {
    for (CTeam* farm : farms)
      if (farm && farm->CanPlayerJoinRoster(&player)) return farm;
    return nullptr;
  }

  void LeaveLines(CPlayer& player) {
    player.dressed = false;
    team.RemoveFromLines(player.id);
    team.RemoveFromCaptaincy(player.id);
  }

  // A veteran who would go down retires instead. The retirement takes him off the lines and the
  // captaincy under his active id (on 30 June his id becomes his retired-list index).
  Outcome RetireVeteran(CPlayer& player) {
    player.dressed = false;
    player.Retire();
    return Outcome::Retired;
  }

  Outcome ToFarm(CPlayer& player, CTeam& farm) {
    Outcome outcome = Outcome::Moved;
    if (player.IsSubjectToWaivers(true, false)) {
      if (player.IsTopLeagueVeteran()) return RetireVeteran(player);
      if (league && rules) league->MoveOnWaiver(player.id, rules->waiverCounter);
      player.waiverDestination = farm.id;
      outcome = Outcome::WaivedToFarm;
    } else {
      const bool withinFranchise = farm.IsParentTeam(player.franchiseTeamId);
      if (!withinFranchise) player.RemoveFromFranchiseRoster();
      player.RemoveFromCaptaincy();
      if (player.IsTopLeagueVeteran()) return RetireVeteran(player);
      NoteRosterMove(&player);
      player.team = farm.id;
      player.AssignJerseyNumber(true);
      player.rosterStatus = kRosterActive;
      player.AddTransactionHistoryEntry(player.id, farm.id, CPlayerTransaction::kSentDown, team.id,
                                        QStringLiteral("Sent Down"));
      if (farm.IsHumanControlled()) {
        farm.lastSentDownPlayer = player.id;
        EmitWorldEvent(PlayerSentDown{player.id, farm.id});
        player.AddMoodEvent(0);
      }
      const CLeague* farmLeague = GetLeagueByIndex(farm.league);
      if (!withinFranchise && farmLeague && farmLeague->isPlayable) farm.AddToFranchiseRoster(&player);
    }
    LeaveLines(player);
    return outcome;
  }

  // No farm team takes him: waivers or a release, when the computer may and the season allows.
  Outcome WithoutFarm(CPlayer& player, int& index, int moved, CPlayer*& left) {
    const bool mayRelease =
        team.IsAreaHandledByAi(kTransactionsArea) && player.team == player.franchiseTeamId &&
        ((league && league->seasonPhase == kPhaseOffseason) || (rules && rules->buyoutRegularSeason));
    if (!mayRelease) return Outcome::Stayed;
    left = &player;
    leftRelief = player.GetCapHitOverValue();
    if (rules && rules->unconditionalWaivers && rules->waiverCounter > 0) {
      if (league) league->MoveOnWaiver(player.id, rules->waiverCounter);
      player.waiverDestination = kUnconditionalWaivers;
    } else {
      CPlayer* weakest = nullptr;
      int weakestAt = -1;
      for (int i = moved + 1; i < chosen.size(); ++i) {
        CPlayer* other = chosen.at(i);
        if (other->team != other->franchiseTeamId) continue;
        if (!weakest || other->potential < weakest->potential) {
          weakest = other;
          weakestAt = i;
        }
      }
      if (weakest && weakest != &player && weakest->potential + kPotentialMargin < player.potential &&
          weakest->team == player.team && weakest->rosterStatus != kRosterCapNotCounted) {
        left = weakest;
        chosen.removeAt(weakestAt);
        if (weakestAt < index) --index;
      }
      leftRelief = left->GetCapHitOverValue();
      team.ReleasePlayer(left, true);
    }
    LeaveLines(*left);
    return Outcome::LeftWithoutFarm;
  }

  Outcome ToReserve(CPlayer& player) {
    player.RemoveFromCaptaincy();
    player.rosterStatus = kRosterCapNotCounted;
    LeaveLines(player);
    player.AddTransactionHistoryEntry(player.id, team.id, CPlayerTransaction::kSentDown, team.id,
                                      QStringLiteral("Sent To Reserve"));
    return Outcome::Moved;
  }

  // What his leaving takes off the cap total, worked out before he moves.
  void AfterLeaving(CPlayer& player, Outcome outcome, qint64 relief) {
    if (outcome != Outcome::Retired && g_trace_mode && player.GetEstimatedAbility(&team, league) > kTopPlayerAbility &&
        team.league == 0 && player.IsSubjectToWaivers(false, false))
      TraceLog(QStringLiteral("TRANSACTION TOP PLAYER TO MINORS -> %1  (%2)")
                   .arg(player.GetFullName(), WorldDate().toString(Qt::TextDate)));
    if (team.IsProspect(&player)) Lower(team.prospectCount);
    if (IsForeigner(player)) Lower(team.foreignerCount);
    team.RemoveFromPositionLists(&player);
    team.activeCapTotal = ClampedCapSum(team.activeCapTotal - relief);
    over -= relief;
  }

  // The weakest player who would go down to a farm team without waivers, among the chosen after
  // `from` and the players not chosen: of the waived player's group, else of a group above its
  // target, so that no position falls short, else of a skater group at its target (the needs
  // call one up again, but the roster keeps its limit). A chosen one found leaves the chosen list.
  CPlayer* ExemptInstead(const CPlayer& waived, int from) {
    if (!waived.IsJuniorAgeEligible() || !FarmThatTakes(waived)) return nullptr;
    const int own = RosterGroupOf(waived.position);
    enum Pass { kOwnGroup, kAboveTarget, kSkatersAtTarget };
    for (Pass pass : {kOwnGroup, kAboveTarget, kSkatersAtTarget}) {
      QList<CPlayer*> others;
      for (int group = 0; group < kGroups; ++group) {
        const bool fits = pass == kOwnGroup      ? group == own
                          : pass == kAboveTarget ? group != own && AboveTarget(group)
                                                 : group != own && group != 0 && !AboveTarget(group) && AtTarget(group);
        if (!fits) continue;
        for (CPlayer* player : qAsConst(*lists[group])) {
          const int at = chosen.indexOf(player);
          if ((at < 0 || at > from) && !Untouchable(player) && IsCandidate(*player) && RightsInOrganisation(*player) &&
              player->IsJuniorAgeEligible() && !player->IsSubjectToWaivers(true, false) &&
              !player->IsTopLeagueVeteran() && (!OverForeignerLimit() || IsForeigner(*player)) &&
              FarmThatTakes(*player))
            others.append(player);
        }
      }
      SortByScore(others, false);
      for (CPlayer* player : qAsConst(others)) {
        const int at = chosen.indexOf(player);
        if (at < 0 && !TakeProspect(*player, true)) continue;
        if (at >= 0) chosen.removeAt(at);
        return player;
      }
    }
    return nullptr;
  }

  void MoveChosen(int excess, bool beganOverCap) {
    int toMove = excess > 0 ? excess : (over > 0 ? 1 : 0);
    int moved = 0;
    // Players on the wire who keep their places (waived to stay) are part of the excess; their
    // places are cleared only by players who leave at once.
    const int waivedBefore = excess > 0 ? WaivedStillActive() : 0;
    for (int i = 0; i < chosen.size() && moved < toMove; ++i) {
      CPlayer* player = chosen.at(i);
      if (player->HasTryoutContract()) break;
      if (OverForeignerLimit() && !IsForeigner(*player)) continue;
      // For a roster excess (while the cap asks for no more relief) one who can go down at once
      // goes before a player who needs waivers (ExemptInstead).
      if (excess > 0 && !(beganOverCap && over > 0) && player->IsSubjectToWaivers(true, false)) {
        if (CPlayer* exempt = ExemptInstead(*player, i))
          player = exempt;
        else if (moved >= excess - waivedBefore)
          continue;
      }
      CPlayer* left = player;
      Outcome outcome = Outcome::Stayed;
      const qint64 relief = player->GetMinorsCapRelief(true, false);
      if (player->IsJuniorAgeEligible() && HasFarm()) {
        if (CTeam* farm = FarmThatTakes(*player))
          outcome = ToFarm(*player, *farm);
        else
          outcome = WithoutFarm(*player, i, moved, left);
      } else if (!player->IsJuniorAgeEligible() && player->SendDownToJuniorTeam(&team)) {
        player->AddMoodEvent(0);
        outcome = Outcome::Moved;
      } else if (!HasFarm()) {
        outcome = ToReserve(*player);
      }
      if (outcome == Outcome::Stayed) continue;
      ++moved;
      AfterLeaving(*left, outcome, outcome == Outcome::LeftWithoutFarm ? leftRelief : relief);
      if (beganOverCap && over > 0) ++toMove;
    }
  }
};

}  // namespace

void CTeam::KiSendDownPlayers(quint16 excess, qint32 capSpace, bool keepMinimum) {
  SendDown run(*this);
  const CLeagueRules* rules = run.rules;
  int remaining = excess;
  run.over = -static_cast<qint64>(capSpace);
  run.prospectSurplus = prospectCount - (rules ? rules->minProspects : 0);
  run.keepMinimum = keepMinimum;
  const bool beganOverCap = run.over > 0;

  // The long-injured who count against the roster limit.
  QList<CPlayer*> injuredPlayers;
  if (remaining > 0 || capSpace > 0) {
    for (int group = 0; group < kGroups; ++group)
      for (CPlayer* player : qAsConst(*run.lists[group]))
        if (!Untouchable(player) && !player->HasTryoutContract() && !player->IsFitToPlay() &&
            player->CountsAgainstRoster(this)) {
          injuredPlayers.append(player);
          ++run.injured[group];
        }
  }

  // Tryout players go first, the weakest first.
  if (run.over <= 0) {
    QList<CPlayer*> tryouts;
    for (QList<CPlayer*>* list : run.lists)
      for (CPlayer* player : qAsConst(*list))
        if (player && player->HasTryoutContract()) tryouts.append(player);
    std::stable_sort(tryouts.begin(), tryouts.end(), SortPlayersByAbilityAsc);
    for (CPlayer* player : qAsConst(tryouts)) {
      if (remaining <= 0) break;
      const int group = RosterGroupOf(player->position);
      if (keepMinimum && !run.AboveTarget(group)) continue;
      if (!run.TakeProspect(*player, true)) continue;
      RemoveTryoutPlayer(player);
      --remaining;
      if (injuredPlayers.removeOne(player)) --run.injured[group];
    }
  }

  // Over the cap: the buried contracts of the cheapest organisation players away from the roster.
  if (run.over > 0 && !keepMinimum && rules && rules->minorsCapAllowance > 0) {
    const qint64 buried = (run.over + rules->minorsCapAllowance - 1) / rules->minorsCapAllowance;
    QList<CPlayer*> away;
    for (CPlayer* player : qAsConst(g_PlayerList))
      if (!Untouchable(player) && player->franchiseTeamId == id && !player->HasTryoutContract() &&
          player->IsFitToPlay() && (player->team != id || player->rosterStatus == kRosterInjuryReserve)) {
        player->sortValue = player->GetMinorsCapRelief(true, false);
        away.append(player);
      }
    std::stable_sort(away.begin(), away.end(), SortPlayersBySortValueAsc);
    for (int i = 0; i < away.size() && i < buried; ++i) run.over += away.at(i)->sortValue;
  }

  // The long-injured to the injury list.
  for (CPlayer* player : qAsConst(injuredPlayers)) {
    if (remaining <= 0 || (run.injured[0] <= 0 && run.injured[1] <= 0 && run.injured[2] <= 0)) break;
    const int group = RosterGroupOf(player->position);
    if (player->CountsAgainstRoster(this) && !player->HasTryoutContract() && run.TakeProspect(*player, true)) {
      MoveToInjuryList(player);
      RemoveFromLines(player->id);
      player->dressed = false;
      --remaining;
    }
    --run.injured[group];
  }

  // Players on the injury list leave the active lists.
  for (QList<CPlayer*>* list : run.lists) {
    for (CPlayer* player : QList<CPlayer*>(*list)) {
      if (!player || player->rosterStatus != kRosterInjuryReserve || !player->CountsAgainstRoster(this) ||
          player->HasTryoutContract())
        continue;
      list->removeAll(player);
      if (IsProspect(player)) Lower(prospectCount);
      if (run.IsForeigner(*player)) Lower(foreignerCount);
    }
  }

  if (remaining <= 0 && run.over <= 0) return;

  int foreignersFrom[kGroups] = {};
  run.ChooseGoalies();
  run.ChooseForeigners(foreignersFrom);
  run.ChooseSkaters(1, foreignersFrom[1], true);
  run.ChooseSkaters(2, foreignersFrom[2], true);
  if (run.chosen.isEmpty()) {
    run.ChooseSkaters(1, foreignersFrom[1], false);
    run.ChooseSkaters(2, foreignersFrom[2], false);
  }
  run.OrderChosen();
  run.SwapForCap();
  if (!keepMinimum && remaining == 0) {
    for (CPlayer* player : qAsConst(run.chosen))
      if (!player->HasTryoutContract() && player->GetMinorsCapRelief(true, false) > run.over) {
        run.chosen = {player};
        break;
      }
  }
  run.MoveChosen(remaining, beganOverCap);
}

bool CTeam::KiRemoveTryoutPlayers(int& goaliesNeeded, int& defenceNeeded, int& forwardsNeeded, int& prospectsNeeded) {
  int surplus[kGroups] = {-goaliesNeeded, -defenceNeeded, -forwardsNeeded};
  int* needs[kGroups] = {&goaliesNeeded, &defenceNeeded, &forwardsNeeded};
  int prospectSurplus = -prospectsNeeded;
  auto done = [&] { return surplus[0] <= 0 && surplus[1] <= 0 && surplus[2] <= 0; };
  for (CPlayer* player : QList<CPlayer*>(franchiseRoster)) {
    if (done()) break;
    if (Untouchable(player) || player->team != id || !player->HasTryoutContract() || player->position == kPositionNone)
      continue;
    const int group = RosterGroupOf(player->position);
    if (surplus[group] <= 0) continue;
    const bool prospect = IsProspect(player);
    if (prospect && prospectSurplus <= 0) continue;
    RemoveTryoutPlayer(player);
    ++*needs[group];
    --surplus[group];
    if (prospect) {
      ++prospectsNeeded;
      --prospectSurplus;
    }
  }
  return goaliesNeeded == 0 && defenceNeeded == 0 && forwardsNeeded == 0;
}

void CTeam::MoveToInjuryList(CPlayer* player) {
  if (!player) return;
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  player->rosterStatus = kRosterInjuryReserve;
  player->irlDaysLeft = static_cast<quint16>(std::clamp<qint32>(rules ? rules->injuryCounter : 0, 0, 65535));
  player->AddTransactionHistoryEntry(player->id, player->team, CPlayerTransaction::kToInjuryList, player->team,
                                     QStringLiteral("To Injury List"));
}
