// Completing imported players and building players from a quality grade.
#include <algorithm>
#include <cstdlib>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

// Fills in hockey players in two ways, both built on random draws. CompletePlayer works on a
// partly filled player: it treats zero or out-of-range fields as unset, settles position, hand,
// age, birthplace, size and archetype, and then, if there is a league, derives levels and
// optionally potentials from them. GenerateByQuality runs the other way: it overwrites what it
// covers, draws potentials from a grade and takes the levels down from those potentials by age. In
// both, order matters, because later steps read the position, archetype, birth date and levels or
// potentials that earlier steps stored.
int Trunc(double value) { return static_cast<int>(value); }
// Clamps before the cast, so a negative result becomes 0 instead of wrapping to a huge unsigned
// level: -5 gives 0, 70000 gives 65535.
quint16 ToLevel(int value) { return static_cast<quint16>(std::max(0, std::min(65535, value))); }

constexpr quint16 kTopPositionRating = 20;
constexpr int kNoAgeLimit = 99;
constexpr int kNoLimitMaximumAge = 35;  // the oldest age drawn when the rules set none

// Area levels (CLeague::rankingValues): what the league takes off each group's level.
enum AreaLevel { kAreaMental = 0, kAreaPhysical = 1, kAreaOffence = 2, kAreaDefence = 3, kAreaGoalie = 4 };

// The level cap of a generic league: its highest placement rating (the value beside
// minPlacementRating); 0 means none.
int LevelCap(const CLeague& league) { return league.isOtherLeague && league.extraValue4 > 0 ? league.extraValue4 : 0; }

// Levels may exceed the cap by a tenth: with a cap of 500, a level of 600 becomes 550 and one of
// 530 stays. Without a cap the level passes through.
int CappedLevel(const CLeague& league, int level) {
  const int cap = LevelCap(league);
  return cap > 0 ? std::min(level, Trunc(1.1 * cap)) : level;
}

// The professional league's cut for a player younger than 21 by birth year.
int YouthCut(int birthYearAge) { return std::max(0, Trunc((20.0 + 11.0 * RandUnit()) * (21 - birthYearAge))); }

// Other skater ratings still 0, by best position (LD, RD, LW, C, RW).
const quint16 kCompletionRows[5][5] = {
    {20, 14, 8, 5, 5}, {14, 20, 5, 5, 8}, {8, 5, 20, 10, 12}, {8, 8, 10, 20, 10}, {5, 8, 12, 10, 20}};

bool NameHas(const QString& name, const char* text) { return name.contains(QLatin1String(text), Qt::CaseSensitive); }

// A player without a valid archetype gets a null string, which matches no name test, so callers
// take their final branch.
QString TemplateName(const CPlayer& player) {
  const CPlayerTemplate* archetype = GetTemplateByIndex(player.archetype);
  return archetype ? archetype->name : QString();
}

quint16 DrawCompletionHeight() {
  // Cumulative chances for heights 68 to 75; what remains is 76. A draw of 0.3 passes 0.03, 0.1
  // and 0.24 and stops at 0.43, giving 71.
  static const double bounds[] = {0.03, 0.1, 0.24, 0.43, 0.64, 0.82, 0.92, 0.98};
  const double u = RandUnit();
  quint16 height = 68;
  for (double bound : bounds) {
    if (u < bound) return height;
    ++height;
  }
  return height;  // 76
}

// Draws a new potential from the level when it is unset; then within the level and the cap.
void CompletePotential(qint32& potential, quint16 level, int cap, bool youthBonus, int birthYearAge) {
  if (potential == 0) {
    // The bonus is added per year below 23, so it has no effect from 23 on, where a drawn
    // potential equals the level. At 18 with level 400 and g = 12 the result is 400 + 12 * 5 =
    // 460.
    const int g = Trunc(16.0 * RandUnit() + 5.0) + (youthBonus ? 5 : 0);
    potential = level + std::max(0, g * (23 - birthYearAge));
  }
  // The level is applied last and so beats the cap: level 700 with cap 640 gives 700. This also
  // changes potentials that were already set.
  potential = std::max<qint32>(std::min<qint32>(potential, cap), level);
}

// A level below the potential by the years away from the peak age.
int LevelBelow(qint32 potential, int peakAge, int age) {
  // A zero potential means the player lacks this side of the game, so its level stays 0 too.
  if (potential == 0) return 0;
  // Distance counts the same before and after the peak. Potential 600, peak 23, age 19 and a step
  // of 20 give 600 - 80 = 520.
  return std::max(0, potential - Trunc(21.0 * RandUnit() + 15.0) * std::abs(peakAge - age));
}

// The physical (peak 24) or mental (peak 45) level from the mean skater potential and the age.
int BodyLevel(const CPlayer& p, int peakAge, int age, bool mental) {
  // Both skater potentials must be final before this runs. Example: a mean of 600 less 5% is 570,
  // plus 10% is 627; a physical step of 20 at age 19 takes off 100, leaving 527.
  const int m = (p.offensivePotential + p.defensivePotential) / 2;
  double v = m - Trunc(10.0 * RandUnit()) * m / 100.0;
  v = v + Trunc(20.0 * RandUnit()) * v / 100.0;
  v = std::min(v, 825.0);
  const int step = mental ? Trunc(3.0 + 5.0 * RandUnit()) : Trunc(21.0 * RandUnit() + 15.0);
  double w = v - static_cast<double>(step) * std::abs(peakAge - age);
  // Results under 100 are replaced by a fresh draw from 90 to 130, so distant ages don't pile up
  // at one floor value.
  if (w < 100.0) w = 90.0 + 40.0 * RandUnit();
  return Trunc(w);
}

}  // namespace

void CPlayer::CompletePlayer(const CLeague* league, bool fixedLevels, bool youthBonus, bool withPotentials) {
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;

  // 1. Positions.
  int highest = -1;
  quint16 highestRating = 0;
  // The strict comparison lets the lowest index win a tie and leaves highest at -1 when every
  // rating is 0.
  for (int p = 0; p < kPositionRatingRows; ++p)
    if (GetPositionRating(p) > highestRating) {
      highest = p;
      highestRating = GetPositionRating(p);
    }
  if (highest < 0)
    SetPrimaryPosition(kPositionNone);
  else if (highestRating < kTopPositionRating)
    SetPositionRating(highest, kTopPositionRating);
  // Read only after the top rating was raised. Goalies are skipped below, and just the zero
  // ratings are filled, so imported ones survive. A centre with nothing else gets 8, 8, 10 and 10
  // for LD, RD, LW and RW.
  const int best = GetBestPosition();
  if (best >= kPositionLeftDefence)
    for (int p = kPositionLeftDefence; p <= kPositionRightWing; ++p)
      if (GetPositionRating(p) == 0) SetPositionRating(p, kCompletionRows[best - 1][p - 1]);

  // 2. Hand.
  if (handedness == kHandNotSet) GenerateHandedness();

  // 3. Age within the rules.
  if (rules) {
    const int age = GetAge();
    // One year below the minimum is tolerated. With limits 16 and 20, a player of 15 is kept while
    // one of 22 is redrawn.
    if (age > rules->maximumAge || age < rules->minimumAge - 1) {
      const int hi = rules->maximumAge == kNoAgeLimit ? kNoLimitMaximumAge : rules->maximumAge;
      // Without a minimum the range starts at 20, or one below hi if that is lower, so lo stays
      // under hi: a maximum of 20 gives 19.
      const int lo = rules->minimumAge != 0 ? rules->minimumAge : std::min(hi - 1, 20);
      RandomizeBirthDate(Trunc(RandUnit() * (hi - lo) + lo));
    }
  }

  // 4. Birthplace.
  if (nationality >= g_NationList.size()) GenerateBirthplace();
  // The nation index is tested again because it is about to be used in at(), whatever
  // GenerateBirthplace left there.
  if ((birthCity < 0 || birthCity >= g_CityList.size()) && nationality < g_NationList.size())
    birthCity = g_NationList.at(nationality)->PickRandomCity(false);

  // 5. Size.
  if (height == 0) height = DrawCompletionHeight();
  // Needs the height from the step before: 72 gives a weight between 165 and 230.
  if (weight == 0) weight = static_cast<quint16>(Trunc(height * (2.3 + 0.9 * RandUnit())));

  // 6. Archetype.
  if (archetype < 0) ChooseArchetype(-1);

  // Without a league there are no area values to subtract, so levels and potentials stay as they
  // were.
  if (!league) return;
  // Counts calendar years and ignores the birthday, so it can differ from GetAge. It must follow
  // the age step, which may change the birth date.
  const int y = WorldDate().year() - GetBirthYear();
  const bool professional = league->juniorType == kProfessionalLeague;
  const quint16* area = league->rankingValues;

  // 7. Levels.
  if (GetBestPosition() != kPositionGoalie) {
    // The two levels are drawn as a pair from one total, so a single missing one replaces both.
    if (offensiveLevel == 0 || defensiveLevel == 0) {
      int e = 900;
      if (!fixedLevels) {
        const double outer = 301.0 * RandUnit();
        // Adding two separate draws gives a total of 900 to about 1502 that clusters near the
        // middle; the fixed total is the lower end.
        e = Trunc(outer + 450.0 + Trunc(301.0 * RandUnit() + 450.0));
      }
      const QString name = TemplateName(*this);
      int off = 0;
      int def = 0;
      if (NameHas(name, "Off")) {
        // One share is drawn and the other is the remainder, so the total is kept: 1200 gives an
        // offensive archetype 612 to 619 and leaves 588 to 581 for defence.
        off = Trunc(e * (0.51 + 0.006 * RandUnit()));
        def = e - off;
      } else if (NameHas(name, "Def")) {
        def = Trunc(e * (0.51 + 0.006 * RandUnit()));
        off = e - def;
      } else {
        off = Trunc(e * (0.49 + 0.03 * RandUnit()));
        def = e - off;
      }
      if (professional) {
        off = std::max(1, off - YouthCut(y));
        def = std::max(1, def - YouthCut(y));
      }
      // The order is youth cut, area value, then cap: 612 less a cut of 75 and an area value of 60
      // is 477, and a cap of 400 lowers it to 440. The floor of 1 matters because 0 would read as
      // unset on a later run.
      off = std::max(1, off - area[kAreaOffence]);
      def = std::max(1, def - area[kAreaDefence]);
      offensiveLevel = ToLevel(CappedLevel(*league, off));
      defensiveLevel = ToLevel(CappedLevel(*league, def));
    }
    if (physicalLevel == 0) {
      // A drawn offensive level already has the offence area value taken off, so it is added back
      // before the physical one is subtracted. Level 500, factor 0.95 and area values 60 and 40
      // give 475 + 20 = 495.
      double v = (0.8 + 0.3 * RandUnit()) * offensiveLevel + (area[kAreaOffence] - area[kAreaPhysical]);
      v = std::max(1.0, std::min(v, 800.0 - area[kAreaPhysical]));
      physicalLevel = ToLevel(Trunc(v));
    }
    if (mentalLevel == 0) {
      const int e = fixedLevels ? 450 : Trunc(301.0 * RandUnit() + 450.0);
      int mental = std::max(1, e - area[kAreaMental]);
      if (professional) mental = std::max(1, mental - YouthCut(y));
      mentalLevel = ToLevel(mental);
    }
  } else {
    if (goalieLevel == 0) {
      const int e = fixedLevels ? 450 : Trunc(301.0 * RandUnit() + 450.0);
      int level = std::max(1, e - area[kAreaGoalie]);
      if (professional) level = std::max(1, level - YouthCut(y));
      goalieLevel = ToLevel(CappedLevel(*league, level));
    }
    // Follows the finished goalie level, so league, youth and cap reductions carry over: 500 gives
    // 450 to 525.
    if (mentalLevel == 0) mentalLevel = ToLevel(Trunc(goalieLevel * (0.9 + 0.15 * RandUnit())));
  }

  // 8. Potentials, up to the nation's cap.
  if (!withPotentials) return;
  int cap = 300;
  // The 300 above holds only when the nation can't be found. A tier of 7 gives a cap of 560.
  if (const CNation* nation = GetNationByIndex(nationality)) cap = 80 * nation->GetQualityTier(0.0005);
  if (GetBestPosition() != kPositionGoalie) {
    CompletePotential(offensivePotential, offensiveLevel, cap, youthBonus, y);
    CompletePotential(defensivePotential, defensiveLevel, cap, youthBonus, y);
  } else {
    CompletePotential(goaliePotential, goalieLevel, cap, youthBonus, y);
  }
}

void CPlayer::GenerateByQuality(int leagueIndex, int quality, int positionIndex) {
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  // The league decides only for -1 with a league found; -1 without one is clamped to 1. The
  // position is passed as received, before a missing one is drawn below.
  const int q = quality == -1 && league ? league->GetQualityLevel(positionIndex) : std::max(1, std::min(10, quality));
  for (quint16* value : {&bigGames, &consistency, &greed, &adaptability, &loyalty, &ambition, &aging, &sportsmanship})
    *value = 1;
  passShootTendency = 10;
  // Clears old ratings before the template fills them at the end. The list holds plain pointers,
  // so each field added must also be a quint16.
  for (quint16* r : {&screening,
                     &gettingOpen,
                     &passing,
                     &puckHandling,
                     &shootingAccuracy,
                     &shootingRange,
                     &offensiveRead,
                     &checking,
                     &faceoffs,
                     &hitting,
                     &positioning,
                     &shotBlocking,
                     &stickchecking,
                     &defensiveRead,
                     &goaliePositioning,
                     &goaliePassing,
                     &pokecheck,
                     &blocker,
                     &glove,
                     &rebound,
                     &recovery,
                     &goaliePuckhandling,
                     &lowShots,
                     &goalieSkating,
                     &reflexes,
                     &acceleration,
                     &agility,
                     &balance,
                     &speed,
                     &stamina,
                     &strength,
                     &fighting,
                     &aggression,
                     &determination,
                     &teamplayer,
                     &leadership,
                     &professionalism,
                     &bravery,
                     &temperament,
                     &goalieStamina,
                     &mentalToughness})
    *r = 0;

  // 2. Position.
  int p = positionIndex;
  // An invalid index means a random position: centre 20%, left wing 19%, right wing 17.5%, left
  // defence 21%, right defence 13%, goalie 9.5%.
  if (p < 0 || p >= kPositionCount) {
    const double u = RandUnit();
    p = u < 0.2     ? kPositionCentre
        : u < 0.39  ? kPositionLeftWing
        : u < 0.565 ? kPositionRightWing
        : u < 0.775 ? kPositionLeftDefence
        : u < 0.905 ? kPositionRightDefence
                    : kPositionGoalie;
  }
  SetPositionRating(p, kTopPositionRating);
  position = p;

  // 3. Hand and the other position ratings (G, LD, RD, LW, C, RW; the own one stays 20).
  static const int kLeftBelow[kPositionCount] = {89, 96, 20, 83, 70, 40};
  static const quint16 kOthers[kPositionCount][2][kPositionCount] = {
      {{20, 0, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0}},    // G: left, right
      {{0, 20, 12, 8, 5, 5}, {0, 20, 14, 8, 5, 8}},  // LD
      {{0, 14, 20, 8, 5, 8}, {0, 12, 20, 5, 5, 8}},  // RD
      {{0, 8, 5, 20, 10, 12}, {0, 8, 8, 20, 10, 14}}, {{0, 8, 5, 12, 20, 10}, {0, 5, 8, 10, 20, 12}},
      {{0, 8, 8, 14, 10, 20}, {0, 5, 8, 12, 10, 20}}};
  const int x = Trunc(100.0 * RandUnit());
  // The table holds the percentage of left-handers per position. A draw of 50 makes a left
  // defenceman left-handed (below 96) and a right defenceman right-handed (not below 20).
  const bool left = x < kLeftBelow[p];
  handedness = left ? kHandLeft : kHandRight;
  // Overwrites every other rating, zeros included, so nothing of an earlier position remains. A
  // left-handed centre gets 12 at LW and 10 at RW, a right-handed one the reverse.
  for (int other = 0; other < kPositionCount; ++other)
    if (other != p) SetPositionRating(other, kOthers[p][left ? 0 : 1][other]);

  // 4. Archetype.
  ChooseArchetype(-1);

  // 5. Potentials.
  const double b = 75.0 * q;
  // The first draw picks the direction, the second a whole percentage from 0 to 9. Grade 6 has a
  // base of 450 and lands between 409.5 and 490.5.
  const double t =
      RandUnit() < 0.5 ? b + b / 100.0 * Trunc(10.0 * RandUnit()) : b - b / 100.0 * Trunc(10.0 * RandUnit());
  if (p == kPositionGoalie) {
    goaliePotential = Trunc(t);
    offensivePotential = 0;
    defensivePotential = 0;
  } else {
    goaliePotential = 0;
    const double s = 2.0 * t;
    const QString name = TemplateName(*this);
    // The share in percent of the stronger side: 49 to 51 for balanced archetypes, otherwise 51 to
    // 55. With t = 450 and k = 54, a winger gets 486 offence and 414 defence.
    const int k = NameHas(name, "Bal") ? Trunc(49.0 + 3.0 * RandUnit()) : Trunc(51.0 + 5.0 * RandUnit());
    if (NameHas(name, "Winger") || NameHas(name, "Centre")) {
      offensivePotential = Trunc(k * s / 100.0);
      defensivePotential = Trunc(s - offensivePotential);
    } else {
      defensivePotential = Trunc(k * s / 100.0);
      offensivePotential = Trunc(s - defensivePotential);
    }
    // Applied after the split, so points above 825 are dropped, not moved to the other side.
    offensivePotential = std::min(offensivePotential, 825);
    defensivePotential = std::min(defensivePotential, 825);
  }

  // 6. The age the levels count with.
  int a = GetAge();
  // Only this local age is replaced, not the birth date. At 23 the levels that peak there equal
  // their potentials.
  if (a > 50 || a < 10) a = 23;

  // 7. Levels, each with its own draws.
  goalieLevel = ToLevel(LevelBelow(goaliePotential, 23, a));
  defensiveLevel = ToLevel(LevelBelow(defensivePotential, 23, a));
  offensiveLevel = ToLevel(LevelBelow(offensivePotential, 23, a));
  // BodyLevel reads the potentials stored above, so these two lines must stay after them.
  physicalLevel = p == kPositionGoalie ? 0 : ToLevel(BodyLevel(*this, 24, a, false));
  mentalLevel = ToLevel(BodyLevel(*this, 45, a, true));

  // 8. Ratings.
  FillRatingsFromTemplate();
}
