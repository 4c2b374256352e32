// Ratings of a new player from his archetype template, balanced to his group levels.
#include <vector>

#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/store/worldlists.h"

namespace {

// These bounds only stop the balancing steps; a template value is filled in as it stands, without
// being clamped to them.
constexpr quint16 kLowestRating = 1;
constexpr quint16 kHighestRating = 20;

// A group member: his rating, the template's value and whether the fill set it.
struct Member {
  // Points at the player's own field, so copies of a member still change the same rating, while
  // each copy has its own `filled` flag.
  quint16* rating;
  quint16 templateValue;
  bool filled;
};

void FillMember(Member& m) {
  // A rating that is already set keeps its value and leaves `filled` false, which is what later
  // shields it from balancing.
  if (*m.rating != 0) return;
  *m.rating = m.templateValue;
  m.filled = true;
}

// Moves the filled members one point at a time, in member order, toward the target sum of
// the level (level / 50 x members); preset members never move.
void Balance(std::vector<Member>& members, quint16 level) {
  // Level 0 means no target here: the filled values stay as the template gave them instead of
  // being driven down to 1.
  if (level == 0) return;
  int sum = 0;
  // Preset ratings count toward the sum although they cannot move, so the filled ones have to make
  // up the whole difference.
  for (const Member& m : members) sum += *m.rating;
  // The target is truncated: seven members at level 500 aim for 70, and at level 520 for 72, from
  // 72.8.
  const int target = static_cast<int>(level / 50.0 * members.size());
  const bool lower = sum > target;
  int n = lower ? sum - target : target - sum;
  // The direction is fixed before the loop, so a member only has to be checked against the bound
  // it is moving toward.
  const auto movable = [lower](const Member& m) {
    return m.filled && (lower ? *m.rating > kLowestRating : *m.rating < kHighestRating);
  };
  // Each round moves every movable member by one point. With nine points to add and seven members
  // free to move, the first two gain 2 and the others 1.
  while (n > 0) {
    bool any = false;
    for (const Member& m : members) any = any || movable(m);
    // Without this exit the loop would never end once all members are preset or at their bound;
    // the sum then stays off the target.
    if (!any) return;
    for (Member& m : members) {
      if (!movable(m)) continue;
      *m.rating = static_cast<quint16>(*m.rating + (lower ? -1 : 1));
      if (--n == 0) return;
    }
  }
}

}  // namespace

// Fills unset ratings first and balances each group afterwards, so the group levels must be set
// before the call. Without an archetype or its template the player is left untouched.
void CPlayer::FillRatingsFromTemplate() {
  const CPlayerTemplate* t = GetTemplateByIndex(archetype);
  if (archetype == kNoIndex || !t) return;

  // Personality: 0 is unset; a generated 1 of aging and ambition counts as unset too. The
  // template holds no coachability, which stays as it is.
  const auto fillValue = [](quint16& value, quint16 from) {
    if (value == 0) value = from;
  };
  fillValue(bigGames, t->bigGames);
  fillValue(consistency, t->consistency);
  fillValue(greed, t->greed);
  fillValue(adaptability, t->adaptability);
  fillValue(loyalty, t->loyalty);
  fillValue(sportsmanship, t->sportsmanship);
  fillValue(passShootTendency, t->passShootTendency);
  fillValue(injuryProneness, t->injuryProneness);
  if (aging <= 1) aging = t->aging;
  if (ambition <= 1) ambition = t->ambition;

  // The nine mental ratings are filled whatever the position; the balancing takes the
  // skater or the goalie seven.
  Member aggressionM{&aggression, t->aggression, false};
  Member professionalismM{&professionalism, t->professionalism, false};
  Member braveryM{&bravery, t->bravery, false};
  Member determinationM{&determination, t->determination, false};
  Member leadershipM{&leadership, t->leadership, false};
  Member teamplayerM{&teamplayer, t->teamplayer, false};
  Member temperamentM{&temperament, t->temperament, false};
  Member toughnessM{&mentalToughness, t->mentalToughness, false};
  Member goalieStaminaM{&goalieStamina, t->goalieStamina, false};
  // Must run before the vector below is built, because the members are copied into it together
  // with their `filled` flags; flags set later would not reach the copies, and nothing would move.
  for (Member* m : {&aggressionM, &professionalismM, &braveryM, &determinationM, &leadershipM, &teamplayerM,
                    &temperamentM, &toughnessM, &goalieStaminaM})
    FillMember(*m);
  // Bravery and temperament of a goalie, and mental toughness and goalie stamina of a skater, keep
  // their filled values because they are left out here.
  std::vector<Member> mental = position == kPositionGoalie
                                   ? std::vector<Member>{aggressionM, professionalismM, determinationM, leadershipM,
                                                         teamplayerM, toughnessM,       goalieStaminaM}
                                   : std::vector<Member>{aggressionM, professionalismM, braveryM,    determinationM,
                                                         leadershipM, teamplayerM,      temperamentM};
  Balance(mental, mentalLevel);

  // For groups whose filled and balanced members are the same. The list's elements are const, so
  // they are copied into a vector before their flags can be set.
  const auto group = [](std::initializer_list<Member> list, quint16 level) {
    std::vector<Member> members(list);
    for (Member& m : members) FillMember(m);
    Balance(members, level);
  };
  group({{&acceleration, t->acceleration, false},
         {&agility, t->agility, false},
         {&balance, t->balance, false},
         {&fighting, t->fighting, false},
         {&speed, t->speed, false},
         {&stamina, t->stamina, false},
         {&strength, t->strength, false}},
        physicalLevel);
  group({{&gettingOpen, t->gettingOpen, false},
         {&offensiveRead, t->offensiveRead, false},
         {&passing, t->passing, false},
         {&puckHandling, t->puckHandling, false},
         {&screening, t->screening, false},
         {&shootingAccuracy, t->shootingAccuracy, false},
         {&shootingRange, t->shootingRange, false}},
        offensiveLevel);
  group({{&checking, t->checking, false},
         {&defensiveRead, t->defensiveRead, false},
         {&faceoffs, t->faceoffs, false},
         {&hitting, t->hitting, false},
         {&stickchecking, t->stickchecking, false},
         {&positioning, t->positioning, false},
         {&shotBlocking, t->shotBlocking, false}},
        defensiveLevel);
  // Eleven members give a larger target than the groups of seven: level 500 aims for 110. The
  // group is filled for skaters too.
  group({{&blocker, t->blocker, false},
         {&glove, t->glove, false},
         {&lowShots, t->lowShots, false},
         {&goaliePassing, t->goaliePassing, false},
         {&pokecheck, t->pokecheck, false},
         {&goaliePositioning, t->goaliePositioning, false},
         {&goaliePuckhandling, t->goaliePuckhandling, false},
         {&rebound, t->rebound, false},
         {&recovery, t->recovery, false},
         {&reflexes, t->reflexes, false},
         {&goalieSkating, t->goalieSkating, false}},
        goalieLevel);
}
