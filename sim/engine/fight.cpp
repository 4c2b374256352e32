// Fights: two skaters square off, and a fight, roughing minors or a plain stoppage follow.
#include "sim/engine/fight.h"

#include <algorithm>
#include <cstdlib>

#include "sim/engine/enginerandom.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/penaltytype.h"
#include "world/teams/team.h"

namespace {
constexpr quint16 kStoredDefault = 9999;  // penalty minutes that stand for the kind's default
constexpr quint16 kFightingDefaultMinutes = 5;
constexpr quint16 kRoughingDefaultMinutes = 2;
constexpr quint16 kPenaltyEventKind = 3;

// Position of Fighting inside a savedGameRatings entry: index 0 holds the player id and the
// ratings follow, counted from kGameScreening.
constexpr int kSavedFighting = 1 + kGameFighting - kGameScreening;  // the id comes first
constexpr int kFightingCost = 4;

constexpr int kFightSeconds = 2;
// Two skaters whose Aggression + Fighting stays below this may think better of it.
constexpr int kFightMinded = 29;
constexpr double kBackDownChance = 0.4;
// Fighters both this close to the league's physical level fight whatever their difference.
constexpr int kLevelMargin = 3;
// A fighter wins clearly when his score beats the other's by more than this.
constexpr int kClearWin = 2;

int Rating(const CPlayer& p, GameRating r) { return p.gameRatings[r]; }
// Serves both as the sort key that ranks fighters and as the value tested against kFightMinded.
int FightKey(const CPlayer& p) { return Rating(p, kGameAggression) + Rating(p, kGameFighting); }

// The faceoff spot after a scuffle: in either end the dot of the lane the puck is nearer (a
// coin for the centre lane), in the neutral zone the dot it is on, from 11 and 14 the dots 10
// and 15.
void MoveToScuffleSpot(CSim& sim) {
  // Zones 10, 12, 13 and 15 match no branch below and stay as they are, as does a value outside
  // 1..24.
  const int zone = sim.PuckZone;
  if (zone >= 1 && zone <= 9)
    sim.PuckZone = sim.PuckTowardLaneTwo() ? 6 : 4;
  else if (zone == 11)
    sim.PuckZone = 10;
  else if (zone == 14)
    sim.PuckZone = 15;
  else if (zone >= 16 && zone <= 24)
    sim.PuckZone = sim.PuckTowardLaneTwo() ? 21 : 19;
}

}  // namespace

// Ranks each side by Aggression + Fighting, then lets the runner-up challenge the top man. It
// reorders sim.choiceLists in place and overwrites the players' sortValue, so neither keeps its
// earlier content.
Fighters ChooseFighters(CSim& sim) {
  for (int side : {kHomeSide, kAwaySide}) {
    OnIceList& list = sim.choiceLists[side];
    for (CPlayer* p : list)
      if (p) p->sortValue = FightKey(*p);
    std::sort(list.begin(), list.end(), SortPlayersBySortValueDesc);
  }
  OnIceList& home = sim.choiceLists[kHomeSide];
  OnIceList& away = sim.choiceLists[kAwaySide];
  Fighters f;
  // With one side empty the result stays unset, which FightEvent tests through Found() before it
  // dereferences either fighter.
  if (home.isEmpty() || away.isEmpty()) return f;
  f.home = home[0];
  f.away = away[0];
  // If either side has a single candidate, both top men are taken and no random number is drawn.
  if (home.size() >= 2 && away.size() >= 2) {
    for (int side : {kHomeSide, kAwaySide}) {
      const OnIceList& list = sim.choiceLists[side];
      // The top man's draw is scaled by 10, the runner-up's by 5, and a tie goes to the runner-up.
      // With keys 20 and 18 and draws of 1 and 4, the totals are 22 and 23, so the second man
      // fights.
      const double first = list[0]->sortValue + 1 + EngineRandScaled(10.0);
      const double second = list[1]->sortValue + 1 + EngineRandScaled(5.0);
      (side == kHomeSide ? f.home : f.away) = second >= first ? list[1] : list[0];
    }
  }
  return f;
}

// The sum is truncated, and the home fighter gets one point more. With Fighting 12 and a draw of
// 6.7, he scores 20 at home and 19 away.
int DrawFightScore(const CPlayer& fighter, bool home) {
  return static_cast<int>(EngineRandScaled(10.0) + Rating(fighter, kGameFighting) + (home ? 2 : 1));
}

int SmallerRating(const Fighters& f, int rating) {
  return std::min<int>(f.home->gameRatings[rating], f.away->gameRatings[rating]);
}

int SmallerFightKey(const Fighters& f) { return std::min(FightKey(*f.home), FightKey(*f.away)); }

// Only a missing type or the stored default gives 5 minutes; a stored 0 is kept as 0.
quint16 FightingPenaltyMinutes(const CPenaltyType* type) {
  return type && type->value != kStoredDefault ? type->value : kFightingDefaultMinutes;
}

quint16 RoughingPenaltyMinutes(const CPenaltyType* type) {
  return type && type->value != kStoredDefault ? type->value : kRoughingDefaultMinutes;
}

// Returns null without a league, for kNoPenaltyType and for an index past the end, so callers can
// pass on a picked index unchecked.
const CPenaltyType* ScufflePenaltyType(const CSim& sim, quint16 index) {
  if (!sim.League || index == kNoPenaltyType || index >= sim.League->penaltyTypes.size()) return nullptr;
  return sim.League->penaltyTypes.at(index);
}

// The stats are booked before the type is looked up, so without a valid type the player still gets
// his minutes, but no game event and no penalty are added.
void RecordScufflePenalty(CSim& sim, CPlayer& player, int side, quint16 typeIndex, const CSkaterGameLine& delta) {
  if (!sim.Game) return;
  player.AddSkaterGameStats(delta, *sim.Game);
  if (!ScufflePenaltyType(sim, typeIndex)) {
    if (g_trace_mode) TraceLog(QStringLiteral("Match Engine - no penalty type for the scuffle"));
    return;
  }
  const CTeam* team = side == kHomeSide ? sim.HomeTeam : sim.AwayTeam;
  CGameEvent event;
  event.kind = kPenaltyEventKind;
  event.value = typeIndex;
  // Period counts from 0 in the sim, while the event and the elapsed-time call take it from 1.
  event.time = static_cast<quint16>(sim.GetPeriodElapsedSeconds(sim.Clock, sim.Period + 1));
  event.period = static_cast<quint16>(sim.Period + 1);
  // The first overtime is stored as 0, the same as regulation; the second as 1.
  event.overtime = static_cast<quint16>(qMax(0, sim.overtimeCount - 1));
  event.team = static_cast<quint16>(team ? team->id : 0);
  event.person1 = player.id;
  event.person2 = event.person3 = kNoIndex;
  event.person4 = 0;
  sim.Game->AddEvent(event);
  sim.AddPenalty(side, player.id, typeIndex, kNoIndex);
}

// Changes the saved ratings only, in the first entry with the fighter's id; his gameRatings stay
// untouched here.
void LowerSavedFighting(CSim& sim, const CPlayer& fighter) {
  for (QList<qint32>& entry : sim.savedGameRatings) {
    if (entry.size() <= kSavedFighting || entry.at(0) != fighter.id) continue;
    const qint32 value = entry.at(kSavedFighting);
    // The result never drops below 1: 12 becomes 8, while 5 and 3 both become 1.
    entry[kSavedFighting] = value <= kFightingCost ? 1 : value - kFightingCost;
    sim.savedRatingsChanged = 1;
    return;
  }
}

QString CSim::FightEvent() {
  QString text;
  // Set before fighters are chosen, so play restarts with a faceoff at the new spot even when
  // nobody is found.
  penaltyCalled = 1;
  restartKind = kRestartFaceoff;
  MoveToScuffleSpot(*this);
  EventSeconds += kFightSeconds;

  const Fighters f = ChooseFighters(*this);
  if (!f.Found()) return text;
  CPlayer& home = *f.home;
  CPlayer& away = *f.away;
  // Both scores are drawn before it is known whether a fight follows; moving these calls would
  // shift every later random draw.
  const int homeScore = DrawFightScore(home, true);
  const int awayScore = DrawFightScore(away, false);

  bool fight = true;
  // The chance is drawn only when the weaker key is below 29, because the left test comes first.
  if (SmallerFightKey(f) < kFightMinded && EngineRandUnit() <= kBackDownChance) {
    fight = false;
  } else {
    const int level = League ? League->GetPhysicalAverageLevel() : 0;
    const int homeFighting = Rating(home, kGameFighting);
    const int awayFighting = Rating(away, kGameFighting);
    // With level 12 and Fighting 15 and 8, the 8 is below 9, so the fight needs a draw of at least
    // 6 to cover the difference of 7.
    if (homeFighting < level - kLevelMargin || awayFighting < level - kLevelMargin)
      fight = EngineRandScaled(8.0) + 1 >= std::abs(homeFighting - awayFighting);
  }

  if (fight) {
    const quint16 typeIndex = League ? League->PickPenaltyType(kFightingKind, 0) : kNoPenaltyType;
    const quint16 minutes = FightingPenaltyMinutes(ScufflePenaltyType(*this, typeIndex));
    if (CommentaryEnabled && Game) text += Game->GetCommentary510(&home, &away);
    for (int side : {kHomeSide, kAwaySide}) {
      CPlayer& fighter = side == kHomeSide ? home : away;
      CPlayer& other = side == kHomeSide ? away : home;
      const int score = side == kHomeSide ? homeScore : awayScore;
      const int otherScore = side == kHomeSide ? awayScore : homeScore;
      // StatDelta is shared by the whole sim, so it is cleared for each fighter, or the first
      // one's win would carry over to the second.
      ClearStatDelta();
      StatDelta.penaltyMinutes = minutes;
      StatDelta.majorPenalties = 1;
      StatDelta.fights = 1;
      // 20 against 17 is a win, 19 against 17 is not. Without a clear winner, each fighter's pass
      // adds its own line of text.
      if (score > otherScore + kClearWin) {
        StatDelta.fightsWon = 1;
        fighter.AddGameScore(kScoreFightWon);
        if (CommentaryEnabled && Game) text += QLatin1Char('#') + Game->GetCommentary511(&fighter, &other);
      } else if (otherScore > score + kClearWin) {
        fighter.AddGameScore(kScoreFightLost);
      } else if (CommentaryEnabled && Game) {
        text += QLatin1Char('#') + Game->GetCommentary516(&fighter, &other);
      }
      RecordScufflePenalty(*this, fighter, side, typeIndex, StatDelta);
      // Both fighters pay this cost, whoever won.
      LowerSavedFighting(*this, fighter);
    }
    lastPasser = secondLastPasser = actingPlayer = nullptr;
    if (CommentaryEnabled) text += QStringLiteral("#And we'll have a faceoff.");
    return text;
  }

  // Reached only when the fight is off. The lower Aggression of the two must cover 11 plus the
  // draw: at 16, a draw of up to 5 brings roughing penalties.
  if (EngineRandScaled(10.0) + 11 <= SmallerRating(f, kGameAggression)) {
    const quint16 typeIndex = League ? League->PickPenaltyType(kRoughingKind, 0) : kNoPenaltyType;
    const CPenaltyType* type = ScufflePenaltyType(*this, typeIndex);
    const quint16 minutes = RoughingPenaltyMinutes(type);
    if (CommentaryEnabled && Game) {
      text += Game->GetCommentary504();
      if (type)
        text += QStringLiteral("#We have a ") + CSim::PenaltyMinutesText(type->minutes) +
                QStringLiteral("penalty to ") + home.GetLastName() + QStringLiteral(" for ") + type->name.toLower();
      text += QStringLiteral("#And we'll have a faceoff.");
    }
    for (int side : {kHomeSide, kAwaySide}) {
      ClearStatDelta();
      StatDelta.penaltyMinutes = minutes;
      // A type worth 0 minutes does not count as a minor, though its event and penalty are still
      // recorded.
      StatDelta.minorPenalties = minutes == 0 ? 0 : 1;
      RecordScufflePenalty(*this, side == kHomeSide ? home : away, side, typeIndex, StatDelta);
    }
    lastPasser = secondLastPasser = actingPlayer = nullptr;
    return text;
  }

  // Nobody drops the gloves: the officials step in and the puck is frozen.
  return FrozenPuckEvent();
}
