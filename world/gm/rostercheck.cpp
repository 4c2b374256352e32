// The computer general manager's roster check, roster fill, signing and training focus.
#include "world/gm/rostercheck.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "world/gm/atoncerefusals.h"
#include "world/gm/candidateplaces.h"
#include "world/gm/fillorder.h"
#include "world/gm/leaguevaluepool.h"
#include "world/gm/passreach.h"
#include "world/gm/rosterjoin.h"
#include "world/gm/scoreceiling.h"
#include "world/gm/scoreceilingpool.h"
#include "world/gm/signingavailability.h"
#include "world/gm/signingsheet.h"
#include "world/leagues/league.h"
#include "world/order/ordering.h"
#include "world/order/playerorder.h"
#include "world/players/estimates.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/prefetch.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/lineuproster.h"
#include "world/teams/openofferindex.h"
#include "world/teams/rosterindex.h"
#include "world/teams/staffmemo.h"
#include "world/teams/team.h"

namespace {

constexpr qint32 kNoCapRoom = 99999999;
constexpr int kFullRoster = 23;
constexpr quint16 kNoForeignLimit = 99;
constexpr qint32 kUnconditionalWaivers = -2;
constexpr int kMaxNeedEntries = 64;

PromotionObserver g_promotionObserver = nullptr;
bool g_fillRosterPruning = true;

// Teams whose check is running, innermost last.
QList<qint32>& ChecksInProgress() {
  static QList<qint32> running;
  return running;
}

int BestPositionOf(const CPlayer& player) {
  const int best = player.GetBestPosition();
  return best >= 0 ? best : player.position;
}

bool IsOffseason(const CLeague& league) { return league.seasonPhase == kPhaseOffseason; }

struct Needs {
  int goalies = 0;
  int defencemen = 0;
  int forwards = 0;
  int prospects = 0;
  bool Any() const { return goalies >= 1 || defencemen >= 1 || forwards >= 1 || prospects >= 1; }
};

struct OutCounts {
  int goalies = 0;
  int defencemen = 0;
  int forwards = 0;
  int fitForeigners = 0;
};

OutCounts CountOut(const CTeam& team) {
  OutCounts out;
  auto walk = [&](const QList<CPlayer*>& list, int& counter) {
    for (const CPlayer* player : list) {
      if (!player) continue;
      if (!player->IsFitToPlay())
        ++counter;
      else if (!team.IsDomesticPlayer(player))
        ++out.fitForeigners;
    }
  };
  walk(team.goalies, out.goalies);
  walk(team.defencemen, out.defencemen);
  walk(team.forwards, out.forwards);
  return out;
}

Needs ComputeNeeds(const CTeam& team, const CLeague& league, const CLeagueRules& rules, const OutCounts& out,
                   int extraD, int extraF) {
  Needs needs;
  needs.goalies = league.rosterGoalies + out.goalies - team.goalies.size();
  needs.defencemen = league.rosterDefencemen + out.defencemen + extraD - team.defencemen.size();
  needs.forwards = league.rosterForwards + out.forwards + extraF - team.forwards.size();
  needs.prospects = rules.minProspects == 0 ? -99 : rules.minProspects - team.prospectCount;
  return needs;
}

QList<CPlayer*> ForeignersByAbility(const CTeam& team) {
  QList<CPlayer*> foreigners;
  for (const QList<CPlayer*>* list : {&team.goalies, &team.defencemen, &team.forwards})
    for (CPlayer* player : *list)
      if (player && !team.IsDomesticPlayer(player)) foreigners.append(player);
  std::stable_sort(foreigners.begin(), foreigners.end(), SortPlayersByAbilityAsc);
  return foreigners;
}

void TakeOffTeam(CTeam& team, CPlayer& player) {
  player.dressed = false;
  team.RemoveFromLines(player.id);
  team.RemoveFromCaptaincy(player.id);
  team.RemoveFromPositionLists(&player);
}

// Puts the player on the league's waiver wire for the rules' waiver days; he joins `destination`
// when he clears (-2: he is released).
void PlaceOnWaivers(CLeague& league, const CLeagueRules& rules, CPlayer& player, qint32 destination) {
  league.MoveOnWaiver(player.id, rules.waiverCounter);
  player.waiverDestination = destination;
}

}  // namespace

// Sends the player down from `team` to `farm`: off the team's lines, captaincy and position
// lists, a new jersey number, "Sent Down"; he leaves his franchise unless it is one of the
// farm's parents, and the farm takes him onto its franchise roster when its league is playable.
void SendDownToFarm(CTeam& team, CPlayer& player, CTeam& farm) {
  TakeOffTeam(team, player);
  const bool parentFranchise = farm.IsParentTeam(player.franchiseTeamId);
  if (!parentFranchise) {
    if (CTeam* franchise = GetTeamByIndex(player.franchiseTeamId)) franchise->franchiseRoster.removeAll(&player);
    NoteRosterMove(&player);
    player.franchiseTeamId = farm.id;
  }
  NoteRosterMove(&player);
  player.team = farm.id;
  player.rosterStatus = kRosterActive;
  player.AssignJerseyNumber(true);
  const CLeague* farmLeague = GetLeagueByIndex(farm.league);
  if (farmLeague && farmLeague->isPlayable && !parentFranchise) farm.AddToFranchiseRoster(&player);
  player.AddTransactionHistoryEntry(player.id, team.id, CPlayerTransaction::kSentDown, farm.id,
                                    QStringLiteral("Sent Down"));
  player.changed |= 1;
}

void SetPromotionObserver(PromotionObserver observer) { g_promotionObserver = observer; }

void SetFillRosterPruning(bool on) { g_fillRosterPruning = on; }

namespace {

bool Promote(CTeam& team, Needs& needs, qint32 capRoom, qint32 floorGap, quint16 extra, bool emergency,
             bool signFreeAgents, bool twoWayOnly, bool tightCap) {
  if (g_promotionObserver) {
    PromotionRequest request;
    request.goalies = needs.goalies;
    request.defencemen = needs.defencemen;
    request.forwards = needs.forwards;
    request.prospects = needs.prospects;
    request.capSpace = capRoom;
    request.floorGap = floorGap;
    request.extra = extra;
    request.emergency = emergency;
    request.signFreeAgents = signFreeAgents;
    request.twoWayOnly = twoWayOnly;
    request.tightCap = tightCap;
    g_promotionObserver(team, request);
  }
  return team.KiPromotePlayers(needs.goalies, needs.defencemen, needs.forwards, needs.prospects, capRoom, floorGap,
                               extra, emergency, signFreeAgents, twoWayOnly, tightCap);
}

// The fit players a game would dress from, goalies and skaters, as the dressing reads them.
struct DressablePlayers {
  int goalies = 0;
  int skaters = 0;
};

DressablePlayers CountDressable(const CTeam& team) {
  LineupRoster roster;
  ReadLineupRoster(team, roster);
  DressablePlayers count;
  for (const LineupCandidate& candidate : roster) {
    if (!candidate.player->IsFitToPlay()) continue;
    ++(candidate.player->position == kPositionGoalie ? count.goalies : count.skaters);
  }
  return count;
}

// The excess foreigners leave: to the reserve list without a farm team, else down to the first
// farm team, onto waivers, or released.
bool RemoveForeignExcess(CTeam& team, CLeague& league, const CLeagueRules& rules, int excess, Needs& needs) {
  bool changed = false;
  CTeam* farm = GetTeamByIndex(team.GetFarmTeamIndex(1));
  const QList<CPlayer*> foreigners = ForeignersByAbility(team);
  for (CPlayer* player : foreigners) {
    if (excess <= 0) break;
    if (!player || !player->IsFitToPlay()) continue;
    const CContract* contract = player->GetContract(false, false);
    if (player->HasTryoutContract() || (contract && contract->nmcOffered) || BestPositionOf(*player) == kPositionGoalie)
      continue;
    const bool prospect = team.IsTooYoungForLeague(player);
    if (!farm) {
      TakeOffTeam(team, *player);
      player->rosterStatus = kRosterCapNotCounted;
      player->AddTransactionHistoryEntry(player->id, team.id, CPlayerTransaction::kSentDown, team.id,
                                         QStringLiteral("Sent To Reserve"));
    } else {
      const bool farmTakes = farm->CanPlayerJoinRoster(player) && player->IsJuniorAgeEligible() &&
                             (player->franchiseTeamId == player->team || player->franchiseTeamId == farm->id);
      if (!farmTakes) {
        if (!team.IsAreaHandledByAi(kTransactionsArea) || !(IsOffseason(league) || rules.buyoutRegularSeason)) continue;
        TakeOffTeam(team, *player);
        if (rules.waiverCounter > 0 && rules.unconditionalWaivers)
          PlaceOnWaivers(league, rules, *player, kUnconditionalWaivers);
        else
          team.ReleasePlayer(player, true);
      } else if (player->IsSubjectToWaivers(true, true)) {
        TakeOffTeam(team, *player);
        PlaceOnWaivers(league, rules, *player, farm->id);
      } else {
        SendDownToFarm(team, *player, *farm);
        farm->rosterChanged = true;
      }
    }
    if (prospect) ++needs.prospects;
    player->changed |= 1;
    --excess;
    changed = true;
  }
  return changed;
}

}  // namespace

void CTeam::KiCheckRoster(bool allowCapReduction) {
  QList<qint32>& running = ChecksInProgress();
  if (running.contains(id) || running.size() >= kMaxRosterCheckDepth) {
    if (g_trace_mode) TraceLog(QStringLiteral("KiCheckRoster - nested check of %1 skipped").arg(GetFullName()));
    return;
  }
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!own || !rules) return;
  running.append(id);

  int countedActive = -1;
  const qint32 countedPayroll = UpdateRosterCountsAndCapPayroll(true, &countedActive);
  OutCounts out = CountOut(*this);
  const quint16 maxForeign = rules->GetMaxForeignPlayers(this);

  // Foreigners beyond the limit raise the skater needs (the weakest are the ones to replace).
  int extraD = 0;
  int extraF = 0;
  if (rules->maxForeignPlayers < kNoForeignLimit || rules->maxForeignPlayersHomeNation < kNoForeignLimit) {
    int excess = out.fitForeigners - maxForeign;
    for (const CPlayer* player : ForeignersByAbility(*this)) {
      if (excess <= 0) break;
      const int position = BestPositionOf(*player);
      if (position == kPositionGoalie) continue;
      (IsDefencePosition(position) ? extraD : extraF)++;
      --excess;
    }
  }
  Needs needs = ComputeNeeds(*this, *own, *rules, out, extraD, extraF);

  bool changed = false;
  if (rules->maxForeignPlayers < kNoForeignLimit && out.fitForeigners > maxForeign)
    changed |= RemoveForeignExcess(*this, *own, *rules, out.fitForeigners - maxForeign, needs);

  const qint32 offered = GetOfferedCapHits();
  // Summed in 64 bits and kept in the money range.
  const auto roomAndGap = [&](qint32& capRoom, qint32& floorGap) {
    const qint32 cap = GetSalaryCap(true, true);
    capRoom = cap > 0 ? ToMoney(static_cast<qint64>(cap) - offered - activeCapTotal) : kNoCapRoom;
    floorGap = rules->salaryFloor > 0 ? ToMoney(static_cast<qint64>(rules->salaryFloor) - offered - activeCapTotal)
                                      : -kNoCapRoom;
  };
  // The counts' payroll stands while the foreigners' removal has moved no one.
  activeCapTotal = changed ? GetPayroll(true, true) : countedPayroll;
  qint32 capRoom = 0;
  qint32 floorGap = 0;
  roomAndGap(capRoom, floorGap);

  // Whether anything may have moved a player since the counts.
  bool movedSinceCounts = changed;
  if (capRoom < 0 && allowCapReduction) {
    movedSinceCounts = true;
    const qint32 before = capRoom;
    capRoom = KiReduceCapHit(capRoom);
    if (capRoom != before) changed = true;
    out = CountOut(*this);
    needs = ComputeNeeds(*this, *own, *rules, out, 0, 0);
  }

  const bool phase23 = own->seasonPhase == kPhaseOffseason || own->seasonPhase == kPhasePreseason;
  const bool signFreeAgents = !(own->isPlayable && own->seasonPhase == kPhaseOffseason);
  const quint16 limit = rules->activeRoster;
  // In a played league's off-season the organisation fills the holes; the positions it cannot
  // fill are signed for, so that the roster keeps the league's minimums.
  const auto signForOpenPositions = [&](bool emergency, bool tightCap) {
    if (signFreeAgents || (needs.goalies <= 0 && needs.defencemen <= 0 && needs.forwards <= 0)) return;
    Needs open{needs.goalies, needs.defencemen, needs.forwards, 0};
    Promote(*this, open, capRoom, floorGap, 0, emergency, true, false, tightCap);
    needs.goalies = open.goalies;
    needs.defencemen = open.defencemen;
    needs.forwards = open.forwards;
  };
  const auto promoteForNeeds = [&](bool emergency) {
    const bool tightCap = capRoom < rules->minimumSalary;
    if (rules->exemptTwoWayFromRoster && limit > 0 && GetActiveRosterCount() >= limit) {
      changed = true;
      if (Promote(*this, needs, capRoom, floorGap, 0, emergency, false, true, false)) return;
    }
    changed = true;
    Promote(*this, needs, capRoom, floorGap, 0, emergency, signFreeAgents, false, tightCap);
    signForOpenPositions(emergency, tightCap);
  };

  if (needs.Any()) {
    movedSinceCounts = true;
    promoteForNeeds(!(own->isPlayable && phase23));
  }

  bool sentDown = false;
  bool capSendDown = false;
  const int activeNow = !movedSinceCounts && countedActive >= 0 ? countedActive : GetActiveRosterCount();
  if (limit > 0 && activeNow > limit) {
    const quint16 excess = static_cast<quint16>(activeNow - limit);
    if (capRoom < 0) {
      KiSendDownPlayers(excess, capRoom, true);
    } else if (!KiRemoveTryoutPlayers(needs.goalies, needs.defencemen, needs.forwards, needs.prospects) ||
               GetActiveRosterCount() > limit) {
      const int left = GetActiveRosterCount() - limit;
      if (left > 0) KiSendDownPlayers(static_cast<quint16>(left), capRoom, true);
    }
    sentDown = true;
    changed = true;
  }

  bool filledToFull = false;
  if (!sentDown) {
    const int count = activeNow;  // nothing has moved since it was counted
    if (count < kFullRoster && (limit == 0 || limit >= kFullRoster)) {
      const qint64 cost = static_cast<qint64>(kFullRoster - count) * rules->minimumSalary;
      if (cost < capRoom && !rules->exemptTwoWayFromRoster) {
        Needs none{0, 0, 0, 0};
        Promote(*this, none, capRoom, floorGap, static_cast<quint16>(kFullRoster - count), false, signFreeAgents, false,
                false);
        changed = true;
        filledToFull = true;
      }
    }
  }

  if (changed) {
    roomAndGap(capRoom, floorGap);
    if (capRoom < 0) {
      const bool surplus = needs.goalies < 0 || needs.defencemen < 0 || needs.forwards < 0;
      KiSendDownPlayers(0, capRoom, surplus);
      capSendDown = !surplus;
      sentDown = true;
    } else if (!filledToFull && floorGap >= 1 && limit > 0 && GetActiveRosterCount() > limit) {
      Needs none{0, 0, 0, 0};
      Promote(*this, none, capRoom, floorGap, 1, true, signFreeAgents, false, false);
    }
  }

  if (sentDown) {
    activeCapTotal = UpdateRosterCountsAndCapPayroll(true);
    out = CountOut(*this);
    needs = ComputeNeeds(*this, *own, *rules, out, 0, 0);
    roomAndGap(capRoom, floorGap);
    if (needs.Any()) {
      const bool tightCap = capSendDown || capRoom < rules->minimumSalary;
      const bool emergency = !phase23;
      if (rules->exemptTwoWayFromRoster && limit > 0 && GetActiveRosterCount() >= limit) {
        if (!Promote(*this, needs, capRoom, floorGap, 0, emergency, false, true, false)) {
          Promote(*this, needs, capRoom, floorGap, 0, emergency, signFreeAgents, false, tightCap);
          signForOpenPositions(emergency, tightCap);
        }
      } else {
        Promote(*this, needs, capRoom, floorGap, 0, emergency, signFreeAgents, false, tightCap);
        signForOpenPositions(emergency, tightCap);
      }
    }
    const int count = GetActiveRosterCount();
    if (!capSendDown && count < kFullRoster && (limit == 0 || limit >= kFullRoster)) {
      Needs none{0, 0, 0, 0};
      Promote(*this, none, capRoom, floorGap, static_cast<quint16>(kFullRoster - count), false, false, false, false);
    } else if (limit > 0 && count > limit) {
      KiSendDownPlayers(static_cast<quint16>(count - limit), capRoom, true);
    }
  }

  // Whatever the cap asked, a computer-run club keeps enough fit players to dress a full side:
  // the holes are filled as emergency needs, down to tryout players.
  if (own->isPlayable && IsAreaHandledByAi(kRosterMovesArea)) {
    const DressablePlayers fit = CountDressable(*this);
    Needs holes{std::max(0, rules->eligibleGoalies - fit.goalies), 0, std::max(0, rules->eligibleSkaters - fit.skaters),
                0};
    // Within the active roster's limit: the injured who hold places keep them.
    if (limit > 0) {
      const int room = std::max(0, limit - GetActiveRosterCount());
      holes.goalies = std::min(holes.goalies, room);
      holes.forwards = std::min(holes.forwards, std::max(0, room - holes.goalies));
    }
    if (holes.Any()) {
      roomAndGap(capRoom, floorGap);
      if (capRoom < rules->minimumSalary) {
        // Under a cap it cannot meet, the organisation's own players come up whatever their pay,
        // and tryout players take what is left: a free agent signed now would be sent down by the
        // next check and keep a contract place on the reserve list.
        Promote(*this, holes, capRoom, floorGap, 0, true, false, false, false);
        for (; holes.goalies > 0; --holes.goalies) GetTryoutPlayer(kPositionGoalie, false);
        for (; holes.forwards > 0; --holes.forwards)
          GetTryoutPlayer(RandUnit() < 0.5 ? kPositionCentre : kPositionLeftWing, false);
      } else {
        Promote(*this, holes, capRoom, floorGap, 0, true, true, false, false);
      }
      activeCapTotal = UpdateRosterCountsAndCapPayroll(true);
    }
  }

  KiAssignTrainingFocus(true);

  if (g_trace_mode && !IsOffseason(*own)) {
    out = CountOut(*this);
    needs = ComputeNeeds(*this, *own, *rules, out, 0, 0);
    const QString head =
        QStringLiteral("%1: %2 ").arg(WorldDate().toString(QStringLiteral("yyyy-MM-dd")), GetFullName());
    if (needs.goalies > 0) TraceLog(head + QStringLiteral("check roster - needed g ") + QString::number(needs.goalies));
    if (needs.defencemen > 0)
      TraceLog(head + QStringLiteral("check roster - needed def ") + QString::number(needs.defencemen));
    if (needs.forwards > 0)
      TraceLog(head + QStringLiteral("check roster - needed off ") + QString::number(needs.forwards));
    if (limit > 0 && GetActiveRosterCount() > limit) TraceLog(head + QStringLiteral("rosterlimit exceeded "));
  }

  const QDate today = WorldDate();
  if (!own->isPlayable && !(today.month() == 7 && today.day() == 1)) {
    franchiseRoster.clear();
    for (CPlayer* player : RosterCandidates(id)) {
      if (!player || player->retired) continue;
      bool belongs = player->franchiseTeamId == id;
      if (!belongs && player->team == id) {
        const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
        belongs = true;
        if (franchise) {
          for (int n = 1; n <= kParentTeamSlots && belongs; ++n) {
            const qint32 farmIndex = franchise->GetFarmTeamIndex(n);
            if (farmIndex == kNoIndex) break;
            if (farmIndex == id) belongs = false;
          }
        }
      }
      if (belongs) AddToFranchiseRoster(player);
    }
  }

  if (IsAreaHandledByAi(kRosterMovesArea)) MoveUpCaptains();
  if (IsAreaHandledByAi(kLineupArea)) KiPrepareNextGame();

  if (changed) {
    for (int n = 1; n <= 2; ++n) {
      CTeam* farm = GetTeamByIndex(GetFarmTeamIndex(n));
      if (!farm) break;
      const CLeague* farmLeague = GetLeagueByIndex(farm->league);
      if (farmLeague && farmLeague->isPlayable) farm->KiCheckRoster(allowCapReduction);
    }
  }
  rosterChanged = false;
  running.removeAll(id);
}

namespace {

void AddNeed(CTeam& team, int position, int level) {
  if (team.signingNeedsCount >= kMaxNeedEntries) return;
  team.signingNeeds.append(position);
  team.signingNeeds.append(level);
  ++team.signingNeedsCount;
}

struct SideCounts {
  int ld = 0, rd = 0, lw = 0, c = 0, rw = 0;
};

SideCounts CountSides(const CTeam& team) {
  SideCounts counts;
  for (const CPlayer* player : team.defencemen)
    if (player) (BestPositionOf(*player) == kPositionLeftDefence ? counts.ld : counts.rd)++;
  for (const CPlayer* player : team.forwards) {
    if (!player) continue;
    const int best = BestPositionOf(*player);
    (best == kPositionLeftWing ? counts.lw : best == kPositionCentre ? counts.c : counts.rw)++;
  }
  return counts;
}

int NextDefenceSide(SideCounts& counts) {
  if (counts.ld >= counts.rd) {
    ++counts.rd;
    return kPositionRightDefence;
  }
  ++counts.ld;
  return kPositionLeftDefence;
}

int NextForwardPosition(SideCounts& counts) {
  int position;
  if (counts.lw < counts.c && counts.lw < counts.rw)
    position = kPositionLeftWing;
  else if (counts.c < counts.lw && counts.c < counts.rw)
    position = kPositionCentre;
  else if (counts.rw < counts.lw && counts.rw < counts.c)
    position = kPositionRightWing;
  else {
    const double draw = RandUnit();
    position = draw <= 0.33 ? kPositionLeftWing : draw <= 0.66 ? kPositionRightWing : kPositionCentre;
  }
  (position == kPositionLeftWing ? counts.lw : position == kPositionCentre ? counts.c : counts.rw)++;
  return position;
}

// A computer club's sort score of a player from his signing sheet entry, step for step as
// CPlayer::GetEstimatedAbility and GetEstimatedPotential work it out for the club and its league;
// whether a nationality is domestic for the club is asked once. Not for a human club (its
// scouting reports decide).
class ClubView {
 public:
  ClubView(const CTeam& team, const CLeague& league) : team_(team), estimate_(team, league) {
    active_ = !team.humanControlled;
    const EstimateLevelTerms terms = EstimateLevelTermsOf(league);
    goalieTerm_ = terms.goalie;
    skaterTerm_ = terms.skater;
  }
  bool Active() const { return active_; }
  double GoalieTerm() const { return goalieTerm_; }
  double SkaterTerm() const { return skaterTerm_; }
  // The club's estimate of a player's ability from his entry, the first step of the score.
  const SheetEstimator& Estimator() const { return estimate_; }

  double Score(const SigningSheetEntry& entry, const CPlayer& player) {
    const double term = entry.goalie ? goalieTerm_ : skaterTerm_;
    const double ability = estimate_(entry, player);
    double score = ability;
    if (entry.young) {
      const double p = entry.potential;
      const double potentialError = (40.0 - team_.potentialScoutingLevel) * entry.scoutingError / 40.0;
      const double estimate = p + potentialError * p / 100.0 + term;
      const double potential = ability > estimate || entry.pastDeveloping ? ability : estimate;
      score += 0.5 * (potential - ability);
    }
    if (!Domestic(entry.nationality, player)) score -= score * (team_.foreignPlayerDiscount * 5) / 100.0;
    return score;
  }

 private:
  bool Domestic(quint16 nationality, const CPlayer& player) {
    if (nationality >= domestic_.size()) {
      if (nationality > kMaxCachedNation) return team_.IsDomesticPlayer(&player);
      domestic_.resize(nationality + 1, -1);
    }
    qint8& known = domestic_[nationality];
    if (known < 0) known = team_.IsDomesticPlayer(&player) ? 1 : 0;
    return known == 1;
  }

  static constexpr quint16 kMaxCachedNation = 4096;
  const CTeam& team_;
  const SheetEstimator estimate_;
  bool active_ = false;
  double goalieTerm_ = 0.0;
  double skaterTerm_ = 0.0;
  std::vector<qint8> domestic_;  // by nationality: 1 domestic, 0 not, -1 not yet asked
};

// The sheet entry of `player`, the next of the list from `at` on (the search's players come in
// list order). A player not found there ends the walk: `at` becomes -1 and entries are then
// found by id.
const SigningSheetEntry* NextSheetEntry(const CPlayer* player, int& at) {
  if (at < 0) return FindSigningSheetEntry(player);
  const int size = g_PlayerList.size();
  int j = at;
  while (j < size && g_PlayerList.at(j) != player) ++j;
  if (j >= size) {
    at = -1;
    return FindSigningSheetEntry(player);
  }
  at = j + 1;
  return FindSigningSheetEntryAt(j, player);
}

// A score as an unsigned integer in NumberBefore's order: a NaN lowest, -0 as 0.
quint64 OrderedScoreBits(double score) {
  if (std::isnan(score)) return 0;
  if (score == 0.0) score = 0.0;
  quint64 bits = 0;
  std::memcpy(&bits, &score, sizeof bits);
  return (bits >> 63) ? ~bits : bits | (quint64{1} << 63);
}

// The candidates' sort key: the score's bits inverted (larger scores first), then the name's
// rank and the place before the sort.
struct SortKey {
  quint64 score;
  quint64 rest;
  bool operator<(const SortKey& o) const { return score != o.score ? score < o.score : rest < o.rest; }
};

// The players of a club's search lie far apart in memory: the lines the in-range tests read —
// his person fields, rating, franchise and his value for the league — are fetched a few players
// ahead, so that the waits overlap. (Availability and the sheets keep the rest.)
constexpr int kFetchAhead = 6;

// Inlined always: as a call of its own the compiler finds it without effect and drops it.
[[gnu::always_inline]] inline void FetchForScoring(const CPlayer* player) {
  if (!player) return;
  FetchFields(&player->retired, &player->birthDate, &player->leagueDemands, &player->overallRating,
              &player->franchiseTeamId);
}

// The block his values live in, once his record is at hand.
[[gnu::always_inline]] inline void FetchListsOf(const CPlayer* player) {
  if (player) FetchBlockOf(player->leagueDemands);
}

// The view's shared players (FillOrder::viewed), taken at the first fill that asks and again
// once the list holds other players or the star limit has moved; `inRange(entry, player, &score)`
// is the view's score of a player and whether it is in the fill's range, `estimate` its estimate
// of his ability. Null where the pool cannot give them (the caller searches as without a shared
// view).
template <class InRangeScore>
const std::vector<ViewedPlayer>* ViewedPlayersOf(FillOrder& order, const CLeague& own, const ScoreCeiling& ceiling,
                                                 double floor, double starLimit, InRangeScore inRange,
                                                 const SheetEstimator& estimate) {
  const auto players = static_cast<std::size_t>(g_PlayerList.size());
  if (order.viewedBuilt && order.viewedStarLimit == starLimit && order.viewedList.size() == players &&
      (players == 0 || std::memcmp(order.viewedList.data(), &g_PlayerList.at(0), players * sizeof(CPlayer*)) == 0))
    return &order.viewed;
  order.viewedBuilt = false;
  order.viewed.clear();
  std::vector<ScorablePlayer> pool;
  if (!CollectScorablePlayersValuedBelow(own, ceiling, floor, starLimit, std::numeric_limits<qint64>::max(), pool))
    return nullptr;
  for (const ScorablePlayer& next : pool) {
    const SigningSheetEntry* entry = next.entry;
    double score = 0.0;
    if (entry && (entry->outOfWorld || ceiling.Below(entry->ability, entry->potential, entry->scoutingError, floor) ||
                  !inRange(*entry, *next.player, &score)))
      continue;
    order.viewed.push_back({next.player, entry, next.place, score, entry ? estimate(*entry, *next.player) : 0.0});
  }
  order.viewedList.assign(g_PlayerList.cbegin(), g_PlayerList.cend());
  order.viewedStarLimit = starLimit;
  order.viewedBuilt = true;
  return &order.viewed;
}

}  // namespace

void CTeam::KiFillRoster(bool countsKnown) {
  const GeneralManagerMemo manager(*this);  // no staff change in the pass
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!own || !rules) return;
  if (!countsKnown) {
    KiAssignSupplementaryRoles();
    UpdateRosterCounts(true);
  }
  signingNeeds.clear();
  signingNeedsCount = 0;
  SideCounts sides = CountSides(*this);

  // Goalies: a first-team goalie first when there is none or the first one is below the
  // league's Good level.
  const int needG = own->rosterGoalies - goalies.size();
  for (int n = 0; n < needG; ++n) {
    if (n == 0 && !goalies.isEmpty()) {
      const CPlayer* first = goalies.first();
      AddNeed(*this, kPositionGoalie, first && first->overallRating < own->GetGoodRatingForPosition(0, false) ? 2 : 0);
    } else if (n == 0) {
      AddNeed(*this, kPositionGoalie, 2);
    } else {
      AddNeed(*this, kPositionGoalie, 0);
    }
  }
  const int level = HasParentTeam() ? 0 : 2;
  for (int n = own->rosterDefencemen - defencemen.size(); n > 0; --n) AddNeed(*this, NextDefenceSide(sides), level);
  for (int n = own->rosterForwards - forwards.size(); n > 0; --n) AddNeed(*this, NextForwardPosition(sides), level);

  if (!HasParentTeam() && signingNeedsCount < 6) {
    QList<CPlayer*> skaters = defencemen + forwards;
    std::stable_sort(skaters.begin(), skaters.end(), SortPlayersByOverallRatingAsc);
    for (const CPlayer* player : skaters) {
      if (signingNeedsCount >= 6 || !player || player->overallRating >= own->abilityAverage) break;
      AddNeed(*this, BestPositionOf(*player), 2);
    }
    if (CTeam* farm = GetTeamByIndex(GetFarmTeamIndex(1))) {
      if (const CLeague* farmLeague = GetLeagueByIndex(farm->league)) {
        farm->UpdateRosterCounts(true);
        SideCounts farmSides = CountSides(*farm);
        const int farmG = farmLeague->rosterGoalies - farm->goalies.size();
        if (farmG > 0) {
          AddNeed(*this, kPositionGoalie, 0);
          if (farm->goalies.isEmpty()) AddNeed(*this, kPositionGoalie, 0);
        }
        for (int n = farmLeague->rosterDefencemen - farm->defencemen.size(); n > 0; --n)
          AddNeed(*this, NextDefenceSide(farmSides), 0);
        for (int n = farmLeague->rosterForwards - farm->forwards.size(); n > 0; --n)
          AddNeed(*this, NextForwardPosition(farmSides), 0);
      }
    }
  }

  if (signingNeedsCount < 12) {
    const auto depth = [&](int& count, int target, int position) {
      for (; count < target && signingNeedsCount < kMaxNeedEntries; ++count)
        AddNeed(*this, position, signingNeedsCount == 0 ? 1 : 0);
    };
    depth(sides.ld, 4, kPositionLeftDefence);
    depth(sides.rd, 4, kPositionRightDefence);
    depth(sides.lw, 5, kPositionLeftWing);
    depth(sides.rw, 5, kPositionRightWing);
    depth(sides.c, 5, kPositionCentre);
  }

  // Scores outside the wanted range are dropped before the sort: a stable sort keeps the order
  // of the others as it is.
  constexpr double kFloor = 5.5;
  const auto outOfRange = [&](double score) { return (score > 10.0 && own->prestige != 1.0) || score < kFloor; };
  // The order of SortPlayersBySortScoreDesc on the scores as they are taken; the last names
  // compare by their rank on the signing sheet where both players have one.
  struct Scored {
    double score;
    qint32 nameRank;  // -1: none
    CPlayer* player;
    qint32 at;  // his place in the player list, -1 not known
  };
  const qint32 offered = GetOfferedCapHits();
  const qint32 cap = GetSalaryCap(true, true);
  const qint64 money = cap > 0
                           ? static_cast<qint64>(cap) - offered - GetPayroll(true, true)
                           : static_cast<qint64>(payrollBudget) + transferFeesReceived - GetRemainingPayrollCost(true) -
                                 offered - transferFeesPaid - openOfferSalaries - playerExpenses;
  const qint32 star = own->financeValues[CLeague::kSalaryStarSlot];
  const auto valueOf = [&](const CPlayer& player) {
    return own->id < player.leagueDemands.size() ? player.leagueDemands.at(own->id) : 0;
  };
  const auto priced = [&](qint32 value) { return value >= 1.5 * star || value >= money; };

  // Players the club cannot afford, and players no view of the club can score into the range,
  // are left out before they are scored: neither would become a candidate.
  const ScoreCeiling ceiling(*this, *own, g_fillRosterPruning);
  ClubView view(*this, *own);
  // A list only the passes right after read leaves off whom they cannot reach (not read).
  const PassReach reach(*this, *own);
  const SheetEstimator& sheetEstimate = view.Estimator();
  // Clubs of a league that see alike share the players the pool gives below the star limit whose
  // entries their view scores in range (FillOrder::viewed); each keeps those below its money.
  FillOrder* seen = g_fillRosterPruning && view.Active() && ceiling.Active() && foreignPlayerDiscount == 0
                        ? FindFillOrder({own->id, scoutingLevel, potentialScoutingLevel, view.GoalieTerm(),
                                         view.SkaterTerm(), own->prestige == 1.0})
                        : nullptr;
  int valued = 0;  // the places the pool's values cover; those past them are every club's
  const qint32* value = seen ? LeagueValuesInListOrder(*own, &valued) : nullptr;
  const std::vector<ViewedPlayer>* viewed =
      value ? ViewedPlayersOf(
                  *seen, *own, ceiling, kFloor, 1.5 * star,
                  [&](const SigningSheetEntry& entry, const CPlayer& player, double* score) {
                    *score = view.Score(entry, player);
                    return !outOfRange(*score);
                  },
                  sheetEstimate)
            : nullptr;
  // The players with their places and sheet entries (a computer club's; none for a human club).
  // The pool leaves out players the loop below leaves out unscored (out of the world or below
  // the ceiling).
  std::vector<ScorablePlayer> affordable;
  if (!viewed && (!g_fillRosterPruning ||
                  !CollectScorablePlayersValuedBelow(*own, ceiling, kFloor, 1.5 * star, money, affordable))) {
    QVector<CPlayer*> players;
    if (g_fillRosterPruning)
      CollectPlayersValuedBelow(*own, 1.5 * star, money, players);
    else
      players = g_PlayerList.toVector();
    affordable.reserve(static_cast<std::size_t>(players.size()));
    int listAt = 0;
    for (CPlayer* player : qAsConst(players)) {
      if (!player) continue;
      const SigningSheetEntry* entry = view.Active() ? NextSheetEntry(player, listAt) : nullptr;
      affordable.push_back({player, entry, listAt > 0 ? listAt - 1 : -1});
    }
  }
  const std::size_t searched = viewed ? viewed->size() : affordable.size();
  QVector<Scored> candidates;
  candidates.reserve(static_cast<int>(searched));
  const TeamSigningAvailability available(*this);
  const RosterJoinCheck canJoin(*this);                    // the loop signs nobody
  const bool leavesOff = KeepsRefusalsApart(*this, *own);  // the end-of-August pass's rule
  // A computer club scores from the signing sheet and reads a player only once his score is in
  // range; the tests are all reads, so their order changes no answer. The players left are then
  // read in the same order, fetched ahead.
  struct InRange {
    CPlayer* player;
    double score;
    qint32 nameRank;
    bool scored;                     // false: no sheet entry, everything is read of the player
    bool leftOff;                    // whether the end-of-August pass's rule is still to be asked of his record
    qint32 at;                       // his place in the player list, -1 not known
    const SigningSheetEntry* entry;  // null: none
  };
  // With verification on, the club's own search is scored too, after the view's players.
  std::vector<ScorablePlayer> ownSearch;
  const bool checkView = viewed && FillOrderVerification() &&
                         CollectScorablePlayersValuedBelow(*own, ceiling, kFloor, 1.5 * star, money, ownSearch);
  // Written in place into a buffer kept from fill to fill (no call in the loops fills again).
  static thread_local std::vector<InRange> inRangeBuffer;
  if (inRangeBuffer.size() < searched + ownSearch.size()) inRangeBuffer.resize(searched + ownSearch.size());
  InRange* const inRange = inRangeBuffer.data();
  int inRangeCount = 0;
  KnownVerdicts known = available.Known();  // nothing is asked in this loop
  // One player of the search; `score` is his when `scored` (the view's players), else worked out.
  const auto consider = [&](CPlayer* player, const SigningSheetEntry* entry, qint32 at, bool scored, double score,
                            double estimate) {
    if (!entry) {
      inRange[inRangeCount++] = {player, 0.0, -1, false, leavesOff, -1, nullptr};
      return;
    }
    if (!scored) {
      if (entry->outOfWorld) return;
      if (g_fillRosterPruning && ceiling.Below(entry->ability, entry->potential, entry->scoutingError, kFloor)) return;
    }
    if (scored ? !reach.ReachesEstimated(*entry, at, estimate) : !reach.Reaches(*entry, at, *player)) return;
    if (!scored) {
      score = view.Score(*entry, *player);
      if (outOfRange(score)) return;
    }
    // A sheet entry is at its player's id: a verdict the memo holds is asked before his record,
    // and so is the end-of-August pass's rule where his entry answers it.
    if (known.No(at)) return;
    const int leftOff = leavesOff ? LeftOffBySheet(*entry, at, *player, *this, *own, &sheetEstimate) : 0;
    if (leftOff <= 0) inRange[inRangeCount++] = {player, score, entry->nameRank, true, leftOff < 0, at, entry};
  };
  if (viewed) {
    for (const ViewedPlayer& next : *viewed)
      if (next.place >= valued || value[next.place] < money)
        consider(next.player, next.entry, next.place, next.entry != nullptr, next.score, next.estimate);
    if (checkView) {
      const int fromView = inRangeCount;
      for (const ScorablePlayer& next : ownSearch) consider(next.player, next.entry, next.place, false, 0.0, 0.0);
      bool same = inRangeCount - fromView == fromView;
      for (int i = 0; same && i < fromView; ++i) {
        const InRange& a = inRange[i];
        const InRange& b = inRange[fromView + i];
        same = a.player == b.player && a.at == b.at && a.leftOff == b.leftOff && a.nameRank == b.nameRank &&
               std::memcmp(&a.score, &b.score, sizeof a.score) == 0;
      }
      CountFillOrderUse(!same);
      inRangeCount = fromView;
    }
  } else {
    for (const ScorablePlayer& next : affordable) consider(next.player, next.entry, next.place, false, 0.0, 0.0);
  }
  for (int i = 0; i < inRangeCount; ++i) {
    if (i + 2 * kFetchAhead < inRangeCount) FetchForScoring(inRange[i + 2 * kFetchAhead].player);
    if (i + kFetchAhead < inRangeCount) {
      FetchListsOf(inRange[i + kFetchAhead].player);
      const InRange& ahead = inRange[i + kFetchAhead];
      available.Prefetch(ahead.scored ? ahead.at : ahead.player->id);
    }
    const InRange& next = inRange[i];
    CPlayer* player = next.player;
    double score = next.score;
    qint32 value = 0;
    if (next.scored) {
      value = valueOf(*player);
      if (g_fillRosterPruning && priced(value)) continue;
    } else {
      if (player->retired || player->removed) continue;
      value = valueOf(*player);
      if (g_fillRosterPruning && (priced(value) || ceiling.Below(*player, kFloor))) continue;
      const double ability = player->GetEstimatedAbility(this);
      score = ability;
      if (player->GetAge() <= 23) score += 0.5 * (player->GetEstimatedPotential(this) - ability);
      if (!IsDomesticPlayer(player)) score -= score * (foreignPlayerDiscount * 5) / 100.0;
      if (outOfRange(score)) continue;
    }
    // A player the end-of-August pass leaves off is never asked for: nothing of him changes it.
    if (next.leftOff && (next.entry ? LeftOffPastSheet(*player, *next.entry, *this, *own, &sheetEstimate)
                                    : LeftOffCandidates(*player, *this, *own)))
      continue;
    // The score reads nothing the availability does: the dearer availability is asked in range.
    // An answer the memo holds is read in line; asking may grow its tables, so they are taken again.
    const KnownVerdicts::Answer knownAnswer = known.Of(player->id);
    if (knownAnswer == KnownVerdicts::kNotKnown) {
      const bool yes = available(player);
      known = available.Known();
      if (!yes) continue;
    } else if (knownAnswer == KnownVerdicts::kKnownNo) {
      continue;
    }
    player->sortScore = score;
    // Whether he goes on the list is asked while he is at hand: nothing until the list is
    // written changes what it reads. The demand is never below the minimum salary: a value
    // within that needs no pricing.
    bool kept = canJoin(player) && !priced(value);
    if (kept && rules->minimumSalary * 1.15 < value &&
        player->CalcSalaryDemand(own, this, true, false, false) * 1.15 < value)
      kept = false;
    // The order is strict and weak (a name's rank follows the last names), so the stable sort
    // of the kept ones alone puts them as they stand in the sort of all of them.
    if (!kept) continue;
    qint32 nameRank = next.nameRank;
    if (!next.scored) {
      const SigningSheetEntry* sheet = FindSigningSheetEntry(player);
      nameRank = sheet ? sheet->nameRank : -1;
    }
    candidates.append({score, nameRank, player, next.at});
  }
  // With every name ranked, the order is one of plain keys: score, rank, then place (the stable
  // sort's tie), sorted as integers.
  const bool ranked =
      std::all_of(candidates.cbegin(), candidates.cend(), [](const Scored& c) { return c.nameRank >= 0; });
  // Clubs that score alike place their candidates by rank in the order they share. Its ties go
  // by list place: that is the order of the candidates here when all were scored from the sheet
  // (their places rise), so the ranks give the sort's order.
  FillOrder* shared = nullptr;
  if (ranked && candidates.size() > 1 && view.Active() && foreignPlayerDiscount == 0) {
    bool risingPlaces = true;
    for (int i = 0; i < candidates.size() && risingPlaces; ++i)
      risingPlaces = candidates.at(i).at >= 0 && (i == 0 || candidates.at(i - 1).at < candidates.at(i).at);
    if (risingPlaces)
      shared = FindFillOrder(
          {own->id, scoutingLevel, potentialScoutingLevel, view.GoalieTerm(), view.SkaterTerm(), own->prestige == 1.0});
  }
  QVector<Scored> byRank;
  bool placed = false;
  if (shared) {
    if (!shared->built) {
      // Every player in the list with a sheet entry in the world, a last-name rank and a score in
      // range (a score the foreign discount could still change is left out).
      const int size = g_PlayerList.size();
      shared->ranks.assign(static_cast<std::size_t>(size), FillOrder::kNoRank);
      std::vector<SortKey> all;
      for (int j = 0; j < size; ++j) {
        const CPlayer* player = g_PlayerList.at(j);
        const SigningSheetEntry* entry = player ? FindSigningSheetEntryAt(j, player) : nullptr;
        if (!entry || entry->outOfWorld || entry->nameRank < 0) continue;
        const double score = view.Score(*entry, *player);
        if (!std::isfinite(score) || outOfRange(score)) continue;
        all.push_back({~OrderedScoreBits(score),
                       (static_cast<quint64>(static_cast<quint32>(entry->nameRank)) << 32) | static_cast<quint32>(j)});
      }
      std::sort(all.begin(), all.end());
      for (std::size_t k = 0; k < all.size(); ++k) shared->ranks[all[k].rest & 0xFFFFFFFFu] = static_cast<quint32>(k);
      shared->size = static_cast<quint32>(all.size());
      shared->built = true;
    }
    // Slots by rank, empty between fills: each candidate's index + 1.
    static thread_local std::vector<qint32> rankSlots;
    if (rankSlots.size() < shared->size) rankSlots.resize(shared->size, 0);
    quint32 first = FillOrder::kNoRank, last = 0;
    placed = true;
    for (int i = 0; i < candidates.size(); ++i) {
      const auto at = static_cast<std::size_t>(candidates.at(i).at);
      const quint32 rank = at < shared->ranks.size() ? shared->ranks[at] : FillOrder::kNoRank;
      if (rank == FillOrder::kNoRank) {
        placed = false;
        break;
      }
      rankSlots[rank] = i + 1;
      first = std::min(first, rank);
      last = std::max(last, rank);
    }
    // Written in place: every candidate has a slot of its own.
    if (placed) byRank.resize(candidates.size());
    Scored* out = placed ? byRank.data() : nullptr;
    const Scored* in = candidates.constData();
    for (quint32 rank = first; first != FillOrder::kNoRank && rank <= last; ++rank) {
      if (rankSlots[rank] == 0) continue;
      if (out) *out++ = in[rankSlots[rank] - 1];
      rankSlots[rank] = 0;
    }
  }
  if (placed && !FillOrderVerification()) {
    CountFillOrderUse(false);
    candidates.swap(byRank);
  } else if (ranked && candidates.size() > 1) {
    std::vector<SortKey> keys;
    keys.reserve(static_cast<std::size_t>(candidates.size()));
    for (int i = 0; i < candidates.size(); ++i) {
      const Scored& c = candidates.at(i);
      keys.push_back({~OrderedScoreBits(c.score),
                      (static_cast<quint64>(static_cast<quint32>(c.nameRank)) << 32) | static_cast<quint32>(i)});
    }
    std::sort(keys.begin(), keys.end());
    QVector<Scored> sorted;
    sorted.reserve(candidates.size());
    for (const SortKey& key : keys) sorted.append(candidates.at(static_cast<int>(key.rest & 0xFFFFFFFFu)));
    if (placed) {
      bool same = true;
      for (int i = 0; i < sorted.size() && same; ++i) same = sorted.at(i).player == byRank.at(i).player;
      CountFillOrderUse(!same);
    }
    candidates.swap(sorted);
  } else {
    std::stable_sort(candidates.begin(), candidates.end(), [](const Scored& a, const Scored& b) {
      if (NumberBefore(a.score, b.score)) return false;
      if (NumberBefore(b.score, a.score)) return true;
      if (a.nameRank >= 0 && b.nameRank >= 0) return a.nameRank < b.nameRank;
      return LastNameBefore(a.player, b.player);
    });
  }

  // Every candidate is available to sign (above), and nothing since has changed what that reads.
  // The list is taken at its length from a kept one of nulls in one copy and then written in
  // place, instead of growing by one append a candidate.
  static thread_local QList<CPlayer*> nulls;
  while (nulls.size() < candidates.size()) nulls.append(nullptr);
  signingCandidates = nulls.mid(0, candidates.size());
  QVector<qint32> places;
  places.reserve(candidates.size());
  auto out = signingCandidates.begin();
  for (const Scored& scored : qAsConst(candidates)) {
    *out++ = scored.player;
    places.append(scored.at);
  }
  KeepCandidatePlaces(*this, std::move(places));
}

void CTeam::KiSignPlayer(CPlayer* player) {
  CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!player || !own || !rules) return;
  if (own->juniorType == kProfessionalLeague) {
    player->SetNewContractOfferIni(id);
    if (player->contracts.isEmpty()) return;
    CContract& offer = player->contracts.last();
    const bool entryLevel = rules->entryLevelContracts && offer.type == CContract::kEntryLevel;
    const qint32 base = entryLevel && rules->entryLevelMax > 0 ? rules->entryLevelMax : offer.salaryDemand;
    const double potential = player->GetEstimatedPotential(this);
    const double factor = potential > 8.5   ? 1.0
                          : potential > 8.0 ? 0.95
                          : potential > 7.5 ? 0.9
                          : potential > 7.0 ? 0.85
                          : potential > 6.5 ? 0.75
                          : potential > 6.0 ? 0.5
                                            : 0.25;
    qint32 salary = std::max(static_cast<qint32>(base * factor), rules->minimumSalary);
    salary = RoundMoneyAmount(salary, true);
    const int draw = static_cast<int>(RandScaled(99.0));
    const double share = draw >= 76 ? 0.15 : draw < 51 ? 0.10 : 0.125;
    const qint32 minor = RoundMoneyAmount(static_cast<qint32>(salary * share), true);
    offer.offerValueC = static_cast<quint16>(RandRange1(3));
    offer.patience = static_cast<quint16>(3 + RandIndex(5));
    int years = 1;
    if (entryLevel) {
      for (int row = 0; row < rules->entryLevelLengthRows && 2 * row + 1 < rules->entryLevelLengths.size(); ++row)
        if (rules->GetEntryLevelLength(row, 0) <= player->GetAge()) years = rules->GetEntryLevelLength(row, 1);
    } else {
      years = RandRange1(3);
    }
    const quint16 longest = rules->GetMaxContractLength();
    if (longest > 0) years = std::min<int>(years, longest);
    years = std::clamp(years, 1, static_cast<int>(CContract::kYearSlots));
    for (int slot = 0; slot < CContract::kYearSlots; ++slot) {
      offer.SetSalary(slot, CContract::kMajor, slot < years ? salary : -1);
      offer.SetSalary(slot, CContract::kMinor, slot < years ? minor : -1);
    }
    offer.extraAmount = base;
    offer.roleOffered = CalcRoleForNewPlayer(player);
    offer.supplementaryRoleOffered = CalcPlayerRole(player);
    offer.roleDemand = GetExpectedRole(player->id);
    offer.SetStatus(CContract::kOpenOffer);
    NoteOpenOffer(player);  // the demands may have closed it
    offer.SetType(entryLevel ? CContract::kEntryLevel : CContract::kStandard);
    offer.SetTeamId(id);
    openOfferSalaries = ToMoney(static_cast<qint64>(openOfferSalaries) + salary);
    return;
  }
  if (!player->CanPlayInLeague(own)) return;
  CTeam* old = GetTeamByIndex(player->team);
  if (CLeague* oldLeague = old ? GetLeagueByIndex(old->league) : nullptr) player->SetRightsTeam(oldLeague->id, -2);
  if (CTeam* oldFranchise = GetTeamByIndex(player->franchiseTeamId)) oldFranchise->franchiseRoster.removeAll(player);
  if (old) TakeOffTeam(*old, *player);
  NoteRosterMove(player);
  player->team = id;
  player->franchiseTeamId = id;
  player->AssignJerseyNumber(true);
  player->CreateFranchiseContract(false, 1, true, true, 0);
  player->dressed = false;
  player->majorRole = CalcRoleForNewPlayer(player);
  player->supplementaryRole = CalcPlayerRole(player);
  if (CContract* contract = player->GetContract(false, false)) {
    contract->roleOffered = player->majorRole;
    contract->supplementaryRoleOffered = player->supplementaryRole;
  }
  if (rules->leagueRights) player->SetRightsTeam(own->id, id);
  player->AddTransactionHistoryEntry(
      player->id, id, CPlayerTransaction::kSigning, old ? old->id : kNoIndex,
      old ? QStringLiteral("Signed from %1").arg(old->GetName(true)) : QStringLiteral("Signing"));
  AddToFranchiseRoster(player);
  player->AddMoodEvent(17);
}

void CTeam::AssignTrainingFocus(CPlayer* player) {
  if (!player) return;
  player->primaryTrainingFocus = kNoTrainingFocus;
  if (GetGmIndex() != kNoIndex && !IsAreaHandledByAi(kTrainingArea)) return;
  if (player->team != id || player->retired) return;
  if (BestPositionOf(*player) == kPositionGoalie) {
    player->primaryTrainingFocus = RandUnit() < 0.5 ? 4 : 5;
    return;
  }
  static constexpr qint32 kSkaterFocus[6] = {2, 3, 0, 1, 6, 7};
  player->primaryTrainingFocus = kSkaterFocus[RandRange1(6) - 1];
}
