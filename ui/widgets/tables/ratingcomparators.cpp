/*
 * Orders two players by one rating as the current viewer may see it. The macro below turns each
 * rating expression into a Desc and an Asc comparator; both hand the expression to
 * ByVisibleRating, which builds the two keys and leaves the comparison to KeyThenLastName. Viewer
 * and viewing team are looked up again on every comparison, so neither may change while a sort is
 * running.
 */
#include "ui/widgets/tables/ratingcomparators.h"

#include "world/order/ordering.h"
#include "world/players/player.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The true value of a rating or composite, in integer arithmetic.
using TrueValue = int (*)(const CPlayer& p);

// The rating as the viewer may see it: scouted for the viewing team when visible, else 0.
bool ByVisibleRating(const CPlayer* a, const CPlayer* b, bool largerFirst, TrueValue value) {
  const CPersonal* viewer = GetViewer();
  const bool commissioner = viewer && viewer->commissioner;
  // Without a team there is nobody to scout for. The direction is ignored here, so Asc and Desc
  // give the same list.
  if (!commissioner && (!viewer || viewer->team < 0)) return LastNameBefore(a, b);
  const CTeam* team = GetViewingTeam();
  const auto key = [&](const CPlayer& p) -> quint16 {
    // Players not scouted share the key 0, so they stand together in last name order instead of
    // giving away their true rating by their place.
    if (!commissioner && !(team && team->HasScoutedPlayer(&p))) return 0;
    // The true value is cut to 16 unsigned bits before scouting, so an expression has to stay
    // within 0 to 65535.
    return static_cast<quint16>(p.GetScoutedRating(team, static_cast<quint16>(value(p))));
  };
  return KeyThenLastName(key(*a), key(*b), largerFirst, a, b);
}

}  // namespace

// The expression sees the player as p and nothing else: a lambda without captures is what converts
// to the TrueValue function pointer. Name has to match the pair declared in the header.
#define VKR_RATING_PAIR(Name, expr)                                                    \
  bool SortPlayersBy##Name##Desc(const CPlayer* a, const CPlayer* b) {                 \
    return ByVisibleRating(a, b, true, [](const CPlayer& p) -> int { return expr; });  \
  }                                                                                    \
  bool SortPlayersBy##Name##Asc(const CPlayer* a, const CPlayer* b) {                  \
    return ByVisibleRating(a, b, false, [](const CPlayer& p) -> int { return expr; }); \
  }

// Composites divide as integers, so close players can tie: skating of 70, 71 and 74 is 215 / 3 =
// 71, the same key as 71, 71 and 71, and the last name decides.
VKR_RATING_PAIR(GoalieStamina, p.goalieStamina)
VKR_RATING_PAIR(MentalToughness, p.mentalToughness)
VKR_RATING_PAIR(LowShots, p.lowShots)
VKR_RATING_PAIR(GoaliePuckhandling, p.goaliePuckhandling)
VKR_RATING_PAIR(Recovery, p.recovery)
VKR_RATING_PAIR(Rebound, p.rebound)
VKR_RATING_PAIR(Glove, p.glove)
VKR_RATING_PAIR(Blocker, p.blocker)
VKR_RATING_PAIR(GoaliePokeCheck, p.pokecheck)
VKR_RATING_PAIR(GoaliePassing, p.goaliePassing)
VKR_RATING_PAIR(Stickchecking, p.stickchecking)
VKR_RATING_PAIR(ShotBlocking, p.shotBlocking)
VKR_RATING_PAIR(Positioning, p.positioning)
VKR_RATING_PAIR(Hitting, p.hitting)
VKR_RATING_PAIR(Checking, p.checking)
VKR_RATING_PAIR(GettingOpen, p.gettingOpen)
VKR_RATING_PAIR(DefensiveRead, p.defensiveRead)
VKR_RATING_PAIR(OffensiveRead, p.offensiveRead)
VKR_RATING_PAIR(ShootingRange, p.shootingRange)
VKR_RATING_PAIR(ShootingAccuracy, p.shootingAccuracy)
VKR_RATING_PAIR(Passing, p.passing)
VKR_RATING_PAIR(Screening, p.screening)
VKR_RATING_PAIR(Strength, p.strength)
VKR_RATING_PAIR(Stamina, p.stamina)
VKR_RATING_PAIR(Speed, p.speed)
VKR_RATING_PAIR(Balance, p.balance)
VKR_RATING_PAIR(Agility, p.agility)
VKR_RATING_PAIR(Acceleration, p.acceleration)
VKR_RATING_PAIR(Professionalism, p.professionalism)
VKR_RATING_PAIR(Temperament, p.temperament)
VKR_RATING_PAIR(Leadership, p.leadership)
VKR_RATING_PAIR(Teamplayer, p.teamplayer)
VKR_RATING_PAIR(Determination, p.determination)
VKR_RATING_PAIR(Bravery, p.bravery)
VKR_RATING_PAIR(Aggression, p.aggression)

VKR_RATING_PAIR(GoalieCharacter, p.GetCompositeRatingE())
VKR_RATING_PAIR(GoalieConditioning, p.GetCompositeRatingD())
VKR_RATING_PAIR(GoalieHighShots, p.GetGoalieHandsRating())
VKR_RATING_PAIR(Reflexes, p.reflexes)
VKR_RATING_PAIR(GoaliePositioning, p.GetGoaliePositionRating())
VKR_RATING_PAIR(GoalieTechnique, p.GetGoalieStickRating())
VKR_RATING_PAIR(GoalieSkating, p.goalieSkating)
VKR_RATING_PAIR(HockeySense, p.GetHockeySenseValue())
VKR_RATING_PAIR(Character, p.GetCompositeRatingC())
VKR_RATING_PAIR(Conditioning, p.GetConditioningValue())
VKR_RATING_PAIR(FightingRating, p.fighting)
VKR_RATING_PAIR(Physical, p.GetCompositeRatingB())
VKR_RATING_PAIR(FaceoffRating, p.faceoffs)
VKR_RATING_PAIR(Defending, p.GetDefensiveCompositeRating())
VKR_RATING_PAIR(Playmaking, p.GetCompositeRatingA())
VKR_RATING_PAIR(Puckhandling, p.puckHandling)
VKR_RATING_PAIR(Shooting, p.GetShootingValue())
VKR_RATING_PAIR(Skating, (p.acceleration + p.balance + p.speed) / 3)

#undef VKR_RATING_PAIR
