// Template development: the scripted careers of the historical world. A player's career plan
// (five career years and a figure per rating group on the 0..1000 composite scale) gives the
// level of each group for a season; his ratings are filled from his template and moved to it.
#include <cmath>
#include <vector>

#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {
struct Rating {
  quint16 CPlayer::*player;
  quint16 CPlayerTemplate::*source;
};
using Ratings = std::vector<Rating>;

#define VKR_RATING(name) \
  Rating { &CPlayer::name, &CPlayerTemplate::name }
// Group orders of the filling and the adjustment.
const Ratings kSkaterMental = {VKR_RATING(aggression),    VKR_RATING(professionalism), VKR_RATING(bravery),
                               VKR_RATING(determination), VKR_RATING(leadership),      VKR_RATING(teamplayer),
                               VKR_RATING(temperament)};
const Ratings kGoalieMental = {VKR_RATING(aggression),     VKR_RATING(professionalism), VKR_RATING(determination),
                               VKR_RATING(leadership),     VKR_RATING(teamplayer),      VKR_RATING(goalieStamina),
                               VKR_RATING(mentalToughness)};
const Ratings kAllMental = {VKR_RATING(aggression),    VKR_RATING(professionalism), VKR_RATING(bravery),
                            VKR_RATING(determination), VKR_RATING(leadership),      VKR_RATING(teamplayer),
                            VKR_RATING(temperament),   VKR_RATING(goalieStamina),   VKR_RATING(mentalToughness)};
const Ratings kPhysical = {VKR_RATING(acceleration), VKR_RATING(agility), VKR_RATING(balance), VKR_RATING(fighting),
                           VKR_RATING(speed),        VKR_RATING(stamina), VKR_RATING(strength)};
const Ratings kOffensive = {VKR_RATING(gettingOpen),  VKR_RATING(offensiveRead), VKR_RATING(passing),
                            VKR_RATING(puckHandling), VKR_RATING(screening),     VKR_RATING(shootingAccuracy),
                            VKR_RATING(shootingRange)};
const Ratings kDefensive = {VKR_RATING(checking),    VKR_RATING(defensiveRead), VKR_RATING(faceoffs),
                            VKR_RATING(hitting),     VKR_RATING(stickchecking), VKR_RATING(positioning),
                            VKR_RATING(shotBlocking)};
const Ratings kGoaltending = {VKR_RATING(blocker),
                              VKR_RATING(glove),
                              VKR_RATING(lowShots),
                              VKR_RATING(goaliePassing),
                              VKR_RATING(pokecheck),
                              VKR_RATING(goaliePositioning),
                              VKR_RATING(goaliePuckhandling),
                              VKR_RATING(rebound),
                              VKR_RATING(recovery),
                              VKR_RATING(reflexes),
                              VKR_RATING(goalieSkating)};
#undef VKR_RATING

// How the adjustment counts the points to take away when the target is below the sum.
enum class Shortfall { kSumLessTruncatedTarget, kTruncatedDifference, kTruncatedTargetCompared };

struct Group {
  const Ratings& fill;  // the ratings a missing value is filled in
  const Ratings& set;   // the ratings summed and adjusted
  double composite;     // the template's composite of the group
  quint16& target;      // the group target
  double figure;        // the group's figure of the career plan
  int width;            // ratings per full group of the level
  Shortfall shortfall;
  qint32* potential;  // set to the figure; null for mental and physical
};

// The season's position in the career plan Y0..Y4.
struct CareerPlan {
  double years[kTemplateYearCount];
  double season;      // the current season s
  double planSeason;  // s', the season the levels are for

  double Step(double numerator, double from, double to) const { return to == from ? 0.0 : numerator / (to - from); }

  // Growth per season in the phase of planSeason.
  double Rate() const {
    if (planSeason < years[1]) return Step(100.0, years[0], years[1]);
    if (planSeason < years[2]) return Step(75.0, years[1], years[2]);
    if (planSeason >= years[3] && planSeason < years[4]) return Step(75.0, years[2], years[3]);
    return 0.0;
  }

  double Level(double figure, double rate) const {
    if (planSeason < years[1]) return figure - 100.0 - rate * (years[1] - season);
    if (planSeason < years[2]) return figure - rate * (years[2] - season);
    if (planSeason < years[3]) return figure;
    if (planSeason < years[4]) return figure - rate * (season - years[2]);
    return figure - 100.0 - 25.0 * (season - years[4]);
  }
};

int SumOf(const CPlayer& p, const Ratings& ratings) {
  int sum = 0;
  for (const Rating& r : ratings) sum += p.*r.player;
  return sum;
}

void Fill(CPlayer& p, const CPlayerTemplate& t, const Group& g) {
  const bool empty = SumOf(p, g.set) == 0;
  for (const Rating& r : g.fill) {
    if (p.*r.player != 0) continue;
    const double value = t.*r.source;
    // A template whose composite is 0 cannot be scaled: its value is taken as it stands.
    const double scaled = empty || g.composite == 0.0 ? value : value / g.composite * g.target;
    p.*r.player = static_cast<quint16>(std::lround(scaled));
  }
}

// Takes points away (or adds them) one at a time, going round the group's ratings in order.
void Adjust(CPlayer& p, const Group& g, double targetSum) {
  const int sum = SumOf(p, g.set);
  const double truncatedTarget = std::trunc(targetSum);
  const bool below = g.shortfall == Shortfall::kTruncatedTargetCompared ? truncatedTarget < sum : targetSum < sum;
  if (below) {
    int count = g.shortfall == Shortfall::kSumLessTruncatedTarget ? sum - static_cast<int>(truncatedTarget)
                                                                  : static_cast<int>(std::trunc(sum - targetSum));
    while (count > 0) {
      bool lowered = false;
      for (const Rating& r : g.set) {
        if (count == 0) break;
        if (p.*r.player <= 1) continue;
        --(p.*r.player);
        --count;
        lowered = true;
      }
      if (!lowered) break;  // every rating is at 1
    }
  } else if (targetSum > sum) {
    int count = static_cast<int>(std::trunc(targetSum - sum));
    while (count > 0) {
      for (const Rating& r : g.set) {
        if (count == 0) break;
        ++(p.*r.player);
        --count;
      }
    }
  }
}

void Develop(CPlayer& p, const CPlayerTemplate& t, Group g, const CareerPlan& plan, double rate) {
  const bool targetFromFigure = g.target == 0;
  if (targetFromFigure) g.target = static_cast<quint16>(g.figure);
  Fill(p, t, g);
  if (g.figure != 0.0) {
    const double level = plan.Level(g.figure, rate);
    if (g.potential) *g.potential = static_cast<qint32>(g.figure);
    Adjust(p, g, level / 50.0 * g.width);
  }
  if (targetFromFigure) g.target = 0;
}

void TakeIfUnset(quint16& value, quint16 source) {
  if (value == 0) value = source;
}
}  // namespace

void CPlayer::ApplyTemplateDevelopment(bool initial) {
  const CPlayerTemplate* t = GetTemplateByIndex(archetype);
  if (!t) return;
  const double season = g_WorldState ? g_WorldState->Season : 0;
  CareerPlan plan{{}, season, initial ? season : season + 1};
  for (int i = 0; i < kTemplateYearCount; ++i) plan.years[i] = templateYears[i];
  const double rate = plan.Rate();

  for (auto [value, source] : {std::pair{&adaptability, t->adaptability},
                               {&bigGames, t->bigGames},
                               {&ambition, t->ambition},
                               {&consistency, t->consistency},
                               {&greed, t->greed},
                               {&loyalty, t->loyalty},
                               {&passShootTendency, t->passShootTendency},
                               {&sportsmanship, t->sportsmanship},
                               {&injuryProneness, t->injuryProneness}})
    TakeIfUnset(*value, source);
  if (aging < 2) aging = t->aging;

  const bool goalie = position == kPositionGoalie;
  const Ratings& mentalSet = goalie ? kGoalieMental : kSkaterMental;
  const double mentalComposite = goalie ? t->GetGoalieMentalRating() : t->GetMentalRating();
  Develop(*this, *t,
          {kAllMental, mentalSet, mentalComposite, mentalLevel, double(templateMentalFigure), 7,
           Shortfall::kSumLessTruncatedTarget, nullptr},
          plan, rate);
  Develop(*this, *t,
          {kPhysical, kPhysical, double(t->GetPhysicalRating()), physicalLevel, double(templatePhysicalFigure), 7,
           Shortfall::kSumLessTruncatedTarget, nullptr},
          plan, rate);
  Develop(*this, *t,
          {kOffensive, kOffensive, double(t->GetOffensiveRating()), offensiveLevel, double(templateOffensiveFigure), 7,
           Shortfall::kTruncatedDifference, &offensivePotential},
          plan, rate);
  Develop(*this, *t,
          {kDefensive, kDefensive, double(t->GetDefensiveRating()), defensiveLevel, double(templateDefensiveFigure), 7,
           Shortfall::kTruncatedTargetCompared, &defensivePotential},
          plan, rate);
  // A skater's plan keeps no goaltending figure.
  if (templateOffensiveFigure != 0 && templateGoalieFigure != 0) templateGoalieFigure = 0;
  Develop(*this, *t,
          {kGoaltending, kGoaltending, double(t->GetGoalieRating()), goalieLevel, double(templateGoalieFigure), 11,
           Shortfall::kTruncatedDifference, &goaliePotential},
          plan, rate);

  aging = aging <= 3 ? 1 : aging - 3;
}
