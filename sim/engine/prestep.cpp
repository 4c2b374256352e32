// The pre-step: penalties started, strength, goalie pulls and line changes before each play.
#include <algorithm>
#include <cstdlib>

#include "sim/engine/enginerandom.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/penaltytype.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

namespace {
// Penalty kinds of the league's types.
constexpr quint16 kKindMinor = 0, kKindMajor = 1, kKindFighting = 4, kKindDoubleMinor = 5;
constexpr int kMaxRunningPenalties = 2;  // per side; the rest wait in entry order

constexpr int kTiredEnergy = 25;
constexpr int kTiredEnergyOnPowerPlay = 0;

constexpr int kOvertimePeriod = 3;
constexpr int kLastRegulationPeriod = 2;
constexpr int kPullPeriod = 2;
constexpr int kLastOwnHalfZone = 12;
constexpr int kFirstAttackingZone = 13;

bool IsServing(const CPlayer* p) { return p->penaltyTimeLeft >= 0 || p->misconductTimeLeft >= 0; }

// The dressed player of the game with that id; null when there is none.
CPlayer* DressedPlayer(const CGame* game, qint32 id) {
  if (!game) return nullptr;
  for (CPlayer* p : game->dressedPlayers)
    if (p && p->id == id) return p;
  return nullptr;
}

void CountPowerPlay(CTeam* powerPlay, CTeam* shortHanded) {
  if (powerPlay) {
    quint16& chances = powerPlay->seasonLine.Counter(kStatPowerPlayChances);
    chances = static_cast<quint16>(chances + 1);
  }
  if (shortHanded) {
    quint16& times = shortHanded->seasonLine.Counter(kStatTimesShortHanded);
    times = static_cast<quint16>(times + 1);
  }
}

// Whether a side now on the power play (`byOne` or `byTwo`) gained a man over the strength
// before: from even strength, or from one man up to two. A call that leaves its advantage as it
// was (a fight, a roughing pair, a third penalty that waits, a call against the side itself) is
// no new opportunity; nor is one that starts during the other side's power play.
bool GainsAdvantage(int previous, int now, int byOne, int byTwo) {
  const bool even = previous == kFiveOnFive || previous == kFourOnFour || previous == kThreeOnThree;
  return even || (previous == byOne && now == byTwo);
}

// Whether the side's defence may change on the fly: the step began with the puck far enough from
// its bench's danger (the zone counts from the side then in possession).
bool DefenceWindowOpen(int side, int startSide, int startZone) {
  return side == kHomeSide ? (startSide == kAwaySide && startZone <= 12) || (startSide == kHomeSide && startZone >= 19)
                           : (startSide == kHomeSide && startZone <= 6) || (startSide == kAwaySide && startZone >= 22);
}

// A game rating of a player; 0 without one (an empty net).
int RatingOf(const CPlayer* p, int rating) { return p ? p->gameRatings[rating] : 0; }
}  // namespace

QStringList CSim::PreStep() {
  QStringList lines;
  RunPreStep(lines);
  return lines;
}

void CSim::RunPreStep(QStringList& lines) {
  EventSeconds = 0;
  if (restartKind == kRestartSuddenDeathGoal || restartKind == kRestartShootoutAttempt ||
      restartKind == kRestartShootoutDecided) {
    shotOnGoalThisStep = 0;
    return;
  }
  const bool faceoff = restartKind == kRestartFaceoff;
  // The side's fields, found when a path needs them.
  const auto netEmpty = [this](int side) -> quint8& { return side == kHomeSide ? homeNetEmpty : awayNetEmpty; };
  const auto pullPending = [this](int side) -> quint8& {
    return side == kHomeSide ? homePullPending : awayPullPending;
  };
  const auto net = [this](int side) -> CPlayer*& { return side == kHomeSide ? homeGoalie : awayGoalie; };
  const auto activePenalties = [this](int side) -> qint32& {
    return side == kHomeSide ? homeActivePenalties : awayActivePenalties;
  };
  const auto activeMajors = [this](int side) -> qint32& {
    return side == kHomeSide ? homeActiveMajors : awayActiveMajors;
  };

  // Waiting penalties start while the side has fewer than two running.
  if (penaltyCalled || faceoff) {
    for (int side : {kHomeSide, kAwaySide}) {
      for (PenaltyEntry& entry : penaltyList[side]) {
        if (entry[kPenaltyStarted] != 0) continue;
        const qint32 typeIndex = entry[kPenaltyType];
        const CPenaltyType* type = League && typeIndex >= 0 && typeIndex < League->penaltyTypes.size()
                                       ? League->penaltyTypes.at(typeIndex)
                                       : nullptr;
        if (!type) continue;
        qint32* counter = nullptr;
        if (type->situation == kKindMinor || type->situation == kKindDoubleMinor)
          counter = &activePenalties(side);
        else if (type->situation == kKindMajor || type->situation == kKindFighting)
          counter = &activeMajors(side);
        if (!counter || activePenalties(side) + activeMajors(side) >= kMaxRunningPenalties) continue;
        CPlayer* boxed = DressedPlayer(Game, entry[kPenaltyServer]);
        if (!boxed) {
          if (g_trace_mode) TraceLog(QStringLiteral("Pre Step - Penalty: Player -> NULL "));
          continue;
        }
        RemoveFromIce(boxed);
        lineChangeDue = 1;
        StartPenaltyTimer(boxed, static_cast<quint16>(typeIndex));
        entry[kPenaltyStarted] = 1;
        ++*counter;
      }
    }
  }

  // Extra attackers withdrawn at this faceoff; their goalies return at the end.
  bool goalieReturns[kSides] = {false, false};
  const auto withdraw = [&](int side) {
    netEmpty(side) = 0;
    RemoveExtraSkater(side);
    goalieReturns[side] = true;
  };

  if (faceoff) {
    const int homeGoals = Game ? Game->homeGoals : 0;
    const int awayGoals = Game ? Game->awayGoals : 0;
    const int previous = Strength;
    const int a = homeActivePenalties;
    const int b = awayActivePenalties;
    const bool counted = penaltyCalled && Game && Game->type == CGame::kRegularSeason;
    if (a == 0 && b == 0) {
      if (homeActiveMajors == awayActiveMajors) {
        if (Period >= 0 && Period <= kLastRegulationPeriod) {
          Strength = kFiveOnFive;
        } else if (Period == kOvertimePeriod) {
          if (overtimeSkaters == 5)
            Strength = kFiveOnFive;
          else if (overtimeSkaters == 4)
            Strength = kFourOnFour;
          else if (overtimeSkaters == 3)
            Strength = kThreeOnThree;
        }
      }
    } else if (a < b) {
      Strength = b == a + 1 ? kHomeFiveOnFour : kHomeFiveOnThree;
      if (counted && GainsAdvantage(previous, Strength, kHomeFiveOnFour, kHomeFiveOnThree))
        CountPowerPlay(HomeTeam, AwayTeam);
      if ((awayNetEmpty || awayPullPending) && awayGoals < homeGoals) {
        if (awayPullPending)
          awayPullPending = 0;
        else
          withdraw(kAwaySide);
      }
    } else if (a > b) {
      Strength = a == b + 1 ? kAwayFiveOnFour : kAwayFiveOnThree;
      if (counted && GainsAdvantage(previous, Strength, kAwayFiveOnFour, kAwayFiveOnThree))
        CountPowerPlay(AwayTeam, HomeTeam);
      if ((homeNetEmpty || homePullPending) && homeGoals < awayGoals) {
        if (homePullPending)
          homePullPending = 0;
        else
          withdraw(kHomeSide);
      }
    } else {
      Strength = a == 1 ? kFourOnFour : kThreeOnThree;
    }

    // A faceoff in a pulling side's own half ends its pull, pending ones first; the zone counts
    // from the side in possession, so the other side's own half is the attacking one.
    const auto ownHalf = [this](int side) { return (PuckZone <= kLastOwnHalfZone) == (puckSide == side); };
    if (homePullPending && ownHalf(kHomeSide))
      homePullPending = 0;
    else if (awayPullPending && ownHalf(kAwaySide))
      awayPullPending = 0;
    else if (homeNetEmpty && ownHalf(kHomeSide))
      withdraw(kHomeSide);
    else if (awayNetEmpty && ownHalf(kAwaySide))
      withdraw(kAwaySide);

    for (int side : {kHomeSide, kAwaySide})
      for (int slot = 0; slot < kOnIceSlots; ++slot) {
        CPlayer* p = OnIcePlayers[side][slot];
        if (p && p->outOfGame) {
          RemoveFromIce(p);
          lineChangeDue = 1;
        }
      }
    if (Strength != previous) lineChangeDue = 1;
  }

  SetPositionTargets(kHomeSide, puckSide == kHomeSide, PuckZone);
  SetPositionTargets(kAwaySide, puckSide == kAwaySide, PuckZone);

  if (faceoff) {
    for (int side : {kHomeSide, kAwaySide})
      ChangeShift(side, lineChangeDue != 0, true, true, true, true, true, penaltyCalled != 0);
    lineChangeDue = 0;
  } else if (homeForwardsChangeDue || homeDefenceChangeDue || awayForwardsChangeDue || awayDefenceChangeDue ||
             DefenceWindowOpen(kHomeSide, puckSideAtStepStart, PreviousPuckZone) ||
             DefenceWindowOpen(kAwaySide, puckSideAtStepStart, PreviousPuckZone)) {
    // Tired skaters change on the fly when the puck is far enough from their bench's danger.
    // Most steps skip this: no group is forced and neither side's window is open (the forwards'
    // window lies inside the defence's).
    const int startSide = puckSideAtStepStart;
    const int startZone = PreviousPuckZone;
    for (int side : {kHomeSide, kAwaySide}) {
      const bool home = side == kHomeSide;
      quint8& forwardsDue = home ? homeForwardsChangeDue : awayForwardsChangeDue;
      quint8& defenceDue = home ? homeDefenceChangeDue : awayDefenceChangeDue;
      const bool forcedForwards = forwardsDue != 0;
      const bool forcedDefence = defenceDue != 0;
      forwardsDue = 0;
      defenceDue = 0;
      const bool defenceWindow = DefenceWindowOpen(side, startSide, startZone);
      if (!forcedForwards && !forcedDefence && !defenceWindow) continue;
      const bool forwardsWindow =
          home ? startSide == kAwaySide && startZone <= 6 : startSide == kHomeSide && startZone <= 3;
      const bool ownPowerPlay = home ? Strength == kHomeFiveOnFour || Strength == kHomeFiveOnThree
                                     : Strength == kAwayFiveOnFour || Strength == kAwayFiveOnThree;
      const int threshold = ownPowerPlay ? kTiredEnergyOnPowerPlay : kTiredEnergy;
      // The slots of a group whose players are tired; the challenger stays unless forced.
      const auto tiredSlots = [&](int first, int last, bool forced, bool* want) {
        bool any = false;
        for (int slot = first; slot <= last; ++slot) {
          const CPlayer* p = OnIcePlayers[side][slot];
          want[slot] = p && ShiftEnergyOf(p) < threshold && (forced || p != secondPlayer);
          any = any || want[slot];
        }
        return any;
      };
      bool want[kSlotExtra] = {};
      if ((forcedForwards || forwardsWindow) && tiredSlots(kSlotLeftWing, kSlotRightWing, forcedForwards, want))
        ChangeShift(side, false, want[kSlotLeftWing], want[kSlotCentre], want[kSlotRightWing], false, false, false);
      if ((forcedDefence || defenceWindow) && tiredSlots(kSlotLeftDefence, kSlotRightDefence, forcedDefence, want))
        ChangeShift(side, false, false, false, false, want[kSlotLeftDefence], want[kSlotRightDefence], false);
    }
  }

  // A pending pull goes ahead only while the side still has the puck.
  for (int side : {kHomeSide, kAwaySide}) {
    if (!homePullPending && !awayPullPending) break;  // most steps
    if (!pullPending(side)) continue;
    pullPending(side) = 0;
    if (puckSide == side) {
      netEmpty(side) = 1;
      if (net(side)) pulledGoalie[side] = net(side);
      net(side) = nullptr;
      AddExtraAttacker(side);
      lines << QStringLiteral("EXTRAATTACKER");
    }
    break;
  }

  // A side one or two goals down late in the third with the puck in the attacking half pulls
  // its goalie at the next pre-step.
  if (Period == kPullPeriod && Game) {
    const int homeGoals = Game->homeGoals;
    const int awayGoals = Game->awayGoals;
    if (!(homeNetEmpty && awayNetEmpty) && homeGoals != awayGoals && PuckZone >= kFirstAttackingZone) {
      const int trailing = homeGoals < awayGoals ? kHomeSide : kAwaySide;
      const int down = std::abs(homeGoals - awayGoals);
      const qint16* seconds = PullGoalieSeconds(trailing);
      if (!netEmpty(trailing) && puckSide == trailing &&
          ((down == 1 && Clock <= seconds[0]) || (down == 2 && Clock <= seconds[1])))
        pullPending(trailing) = 1;
    }
  }

  // Only a faceoff withdraws an extra attacker.
  if (faceoff)
    for (int side : {kHomeSide, kAwaySide}) {
      if (!goalieReturns[side]) continue;
      if (!net(side)) net(side) = pulledGoalie[side];
      pulledGoalie[side] = nullptr;
    }

  penaltyCalled = 0;
  shotOnGoalThisStep = 0;
}

void CSim::RemoveExtraSkater(int side) {
  if (IsSide(side)) OnIcePlayers[side][kSlotExtra] = nullptr;
}

void CSim::AddExtraAttacker(int side) {
  if (!IsSide(side)) return;
  CPlayer* chosen = nullptr;
  for (CPlayer* p : ExtraAttackers[side]) {
    if (p && !IsServing(p) && !p->outOfGame && !IsOnIce(p)) {
      chosen = p;
      break;
    }
  }
  if (!chosen && Game) {
    for (CPlayer* p : qAsConst(Game->dressedPlayers)) {
      if (!p || p->gameSide != side || !IsForwardPosition(p->position)) continue;
      if (IsOnIce(p) || p->outOfGame || IsServing(p) || p->penaltyFlag) continue;
      if (!chosen || p->ability > chosen->ability) chosen = p;
    }
  }
  if (chosen) SetOnIce(side, kSlotExtra, chosen);
}

CPlayer* CSim::PickFaceoffSubstitute(int side) {
  if (!IsSide(side)) return nullptr;
  CPlayer* const* onIce = OnIcePlayers[side];
  CPlayer* left = onIce[kSlotLeftWing];
  CPlayer* right = onIce[kSlotRightWing];
  if (left && right) return right->faceoffs > left->faceoffs ? right : left;
  if (left) return left;
  if (right) return right;
  return onIce[kSlotLeftDefence] ? onIce[kSlotLeftDefence] : onIce[kSlotRightDefence];
}

bool CSim::ChooseBreakawayShot(const CPlayer* skater, const CPlayer* goalie) {
  const int deke = static_cast<int>(1.0 + 20.0 * EngineRandUnit() + RatingOf(skater, kGameAgility) +
                                    RatingOf(skater, kGamePuckHandling) + RatingOf(goalie, kGameGoaliePositioning));
  const int shot = static_cast<int>(1.0 + 20.0 * EngineRandUnit() + RatingOf(skater, kGameShootingAccuracy) +
                                    RatingOf(skater, kGameShootingRange) + RatingOf(goalie, kGameReflexes));
  return deke < shot;
}

CPlayer* CSim::PickRandomOnIcePlayer(int side) {
  if (!IsSide(side)) return nullptr;
  SlotList occupied;
  for (int slot = 0; slot < kOnIceSlots; ++slot)
    if (OnIcePlayers[side][slot]) occupied.append(slot);
  if (occupied.isEmpty()) return nullptr;
  const int index = std::min(static_cast<int>(EngineRandUnit() * occupied.size()), occupied.size() - 1);
  return OnIcePlayers[side][occupied[index]];
}
