// Hits, takeaways and giveaways: the defending side tests the puck carrier.
#include "sim/engine/enginerandom.h"
#include "sim/engine/fight.h"
#include "sim/engine/zones.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/game.h"

namespace {

// Development actions.
constexpr quint16 kScoreTakeaway = 21;
constexpr quint16 kScoreGiveaway = 27;
constexpr quint16 kScoreHitDelivered = 37;

constexpr quint16 kHitEnergyCost = 10;
// A skater this far above the league's mental level makes his side combative.
constexpr int kTemperMargin = 3;
// Share of the league's fights that a hit may start, per hit of the league's rate.
constexpr double kHitFightShare = 0.25;
// Two skaters whose Aggression + Fighting stays below this may think better of it.
constexpr int kFightMinded = 30;
constexpr double kBackDownChance = 0.4;
// A scuffle without a fight ends in roughing minors when 10 x RandUnit + 12 is at most the
// smaller Aggression.
constexpr int kRoughingTemper = 12;
// The home fighter wins with this lead; the away fighter needs one more.
constexpr int kFightWinMargin = 5;

int Rating(const CPlayer& p, GameRating r) { return p.gameRatings[r]; }

// True when a skater of the side has a temper above the league's mental level + 3.
bool IsCombative(const CSim& sim, int side) {
  const int level = sim.League ? sim.League->GetMentalAverageLevel() : 0;
  for (const CPlayer* p : sim.choiceLists[side])
    if (p && Rating(*p, kGameAggression) > level + kTemperMargin) return true;
  return false;
}

// The percent bound of a fight after a hit: 100 x F x 0.25 / H; without a positive hit rate
// the quotient counts 1.
double FightThreat(const CLeague* league) {
  if (!league) return 0.0;
  const double hits = league->eventRate4;
  if (!(hits > 0.0)) return 100.0;
  return 100.0 * (league->fightsPerGame * kHitFightShare / hits);
}
}  // namespace

QString CSim::TakeawayEvent() {
  QString text;
  CPlayer* carrier = actingPlayer;
  CPlayer* defender = secondPlayer;
  if (carrier && !defender) {
    text = QStringLiteral("The player keeps the puck (TA)!");
  } else if (carrier) {
    CPlayer* taker = ChooseTakeawayPlayer(1 - puckSide, defender);
    if (!taker) taker = defender;
    secondPlayer = taker;
    taker->AddGameScore(kScoreTakeaway);
    CreditSkaterCounter(taker, &CSkaterGameLine::takeaways);
    if (CommentaryEnabled && Game) text = Game->GetCommentary251(carrier, taker);
    TurnOverPuck(taker);
  }
  EventSeconds += 1;
  return text;
}

QString CSim::GiveawayEvent() {
  QString text;
  CPlayer* carrier = actingPlayer;
  CPlayer* defender = secondPlayer;
  if (carrier) carrier->AddGameScore(kScoreGiveaway);
  if (carrier && !defender) {
    text = QStringLiteral("The offense player keeps the puck (GA)!");
  } else if (carrier) {
    CreditSkaterCounter(carrier, &CSkaterGameLine::giveaways);
    if (CommentaryEnabled && Game) text = Game->GetCommentary250(carrier, defender);
    TurnOverPuck(defender);
  }
  EventSeconds += 1;
  return text;
}

QString CSim::HitEvent(int side) {
  QString text;
  CPlayer* carrier = actingPlayer;
  CPlayer* defender = secondPlayer;
  if (!carrier) {
    EventSeconds += 1;
    return text;
  }
  if (!defender) {
    EventSeconds += 1;
    return QStringLiteral("The player keeps the puck (HIT)!");
  }

  SettleBench(carrier);  // a seated player's cap would move under what the bench owes him
  carrier->gameEnergy = carrier->gameEnergy < kHitEnergyCost ? 0 : carrier->gameEnergy - kHitEnergyCost;
  defender->AddGameScore(kScoreHitDelivered);

  const bool threat = IsCombative(*this, side) && PercentRoll() <= FightThreat(League);
  if (!threat) {
    CPlayer* hitter = ChooseHitter(1 - side, defender);
    if (!hitter) hitter = defender;
    secondPlayer = hitter;
    CreditSkaterCounter(hitter, &CSkaterGameLine::hits);
    if (CommentaryEnabled && Game) {
      switch (PuckZone) {
        case 2:
        case 23:
          text = Game->GetCommentary482(carrier, hitter);
          break;
        case 1:
        case 3:
        case 22:
        case 24:
          text = Game->GetCommentary481(carrier, hitter);
          break;
        default:
          text = IsRinkZone(PuckZone) && RinkLane(PuckZone) != kMiddleLane ? Game->GetCommentary480(carrier, hitter)
                                                                           : Game->GetCommentary252(carrier, hitter);
          break;
      }
    }
    LoosenPuck();
    EventSeconds += 1;
    return text;
  }

  const Fighters f = ChooseFighters(*this);
  if (f.Found()) {
    const int homeScore = DrawFightScore(*f.home, true);
    const int awayScore = DrawFightScore(*f.away, false);
    bool fight = true;
    bool roughing = false;
    if (SmallerFightKey(f) < kFightMinded && EngineRandUnit() <= kBackDownChance) {
      fight = false;
      roughing = EngineRandScaled(10.0) + kRoughingTemper <= SmallerRating(f, kGameAggression);
      if (!roughing) {
        // The linesmen break it up: the play is stopped without penalties.
        const bool centreLane = IsRinkZone(PuckZone) && RinkLane(PuckZone) == kMiddleLane;
        text += centreLane ? PuckOverGlassEvent() : FrozenPuckEvent();
      }
    }
    if (fight || roughing) {
      penaltyCalled = 1;
      restartKind = kRestartFaceoff;
      lastPasser = secondLastPasser = actingPlayer = nullptr;
      const quint16 typeIndex =
          League ? League->PickPenaltyType(fight ? kFightingKind : kRoughingKind, 0) : kNoPenaltyType;
      const CPenaltyType* type = ScufflePenaltyType(*this, typeIndex);
      for (int s : {kHomeSide, kAwaySide}) {
        CPlayer& player = s == kHomeSide ? *f.home : *f.away;
        ClearStatDelta();
        if (fight) {
          StatDelta.penaltyMinutes = FightingPenaltyMinutes(type);
          StatDelta.majorPenalties = 1;
          StatDelta.fights = 1;
          const bool won =
              s == kHomeSide ? homeScore >= awayScore + kFightWinMargin : awayScore > homeScore + kFightWinMargin;
          if (won) StatDelta.fightsWon = 1;
          player.AddGameScore(won ? kScoreFightWon : kScoreFightLost);
        } else {
          StatDelta.penaltyMinutes = RoughingPenaltyMinutes(type);
          StatDelta.minorPenalties = StatDelta.penaltyMinutes == 0 ? 0 : 1;
        }
        RecordScufflePenalty(*this, player, s, typeIndex, StatDelta);
        if (fight) LowerSavedFighting(*this, player);
      }
      if (fight) text = QStringLiteral("Single Fight!");
    }
  }
  EventSeconds += 1;
  return text;
}
