// Archetype, potentials, group levels and personality of a new player.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "world/leagues/league.h"
#include "world/lookups/worldlookups.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

// Cuts toward zero, not down: 4.9 gives 4 and -1.5 gives -1. The signed deltas drawn further down
// depend on this, so a floor here would shift them.
int Trunc(double value) { return static_cast<int>(value); }
quint16 ClampRating(int value) { return static_cast<quint16>(std::max(1, std::min(20, value))); }
// The clamp comes before the narrowing, because a negative int cast straight to quint16 would
// wrap: -3 would become 65533 instead of 0.
quint16 ToLevel(int value) { return static_cast<quint16>(std::max(0, std::min(65535, value))); }

// One row of an archetype table: the row is taken while u is below `bound`; an enforcer row
// names its replacement.
struct ArchetypeRow {
  // A cumulative limit: a row's share of the draws is its bound less the bound of the row before
  // it, so rows must stay in ascending order.
  double bound;
  const char* name;
  const char* replacement;
};

// The names are lookup keys for ChooseArchetype, and the potentials methods search template names
// for "Off", "Def" and "Enf". HybNon, for example, is taken for u from 0.142 up to 0.446, a share
// of 0.304. The closing bound of 2.0 catches what is left.
const ArchetypeRow kGoalieRows[] = {{0.02, "StaPuc Goaltender", nullptr},  {0.06, "StaNon Goaltender", nullptr},
                                    {0.142, "HybPuc Goaltender", nullptr}, {0.446, "HybNon Goaltender", nullptr},
                                    {0.573, "ButPuc Goaltender", nullptr}, {2.0, "ButNon Goaltender", nullptr}};

const ArchetypeRow kDefenceRows[] = {
    {0.075, "TecTwo Defenceman", nullptr},          {0.118, "TecOff Defenceman", nullptr},
    {0.17, "TecDef Defenceman", nullptr},           {0.303, "PhyTwo Defenceman", nullptr},
    {0.33, "PhyOff Defenceman", nullptr},           {0.47, "PhyDef Defenceman", nullptr},
    {0.473, "Enf Defenceman", "TecDef Defenceman"}, {0.737, "BalTwo Defenceman", nullptr},
    {0.818, "BalOff Defenceman", nullptr},          {2.0, "BalDef Defenceman", nullptr}};

const ArchetypeRow kCentreRows[] = {{0.096, "TecTwo Centre", nullptr},         {0.16, "TecOffPla Centre", nullptr},
                                    {0.176, "TecOffGoa Centre", nullptr},      {0.245, "TecOffBal Centre", nullptr},
                                    {0.277, "TecChe Centre", nullptr},         {0.346, "PhyTwo Centre", nullptr},
                                    {0.372, "PhyOffPla Centre", nullptr},      {0.381, "PhyOffGoa Centre", nullptr},
                                    {0.408, "PhyOffBal Centre", nullptr},      {0.444, "PhyChe Centre", nullptr},
                                    {0.446, "Enf Centre", "TecOffBal Centre"}, {0.706, "BalTwo Centre", nullptr},
                                    {0.788, "BalOffPla Centre", nullptr},      {0.812, "BalOffGoa Centre", nullptr},
                                    {0.939, "BalOffBal Centre", nullptr},      {2.0, "BalChe Centre", nullptr}};

const ArchetypeRow kWingerRows[] = {{0.077, "TecTwo Winger", nullptr},         {0.112, "TecOffPla Winger", nullptr},
                                    {0.151, "TecOffGoa Winger", nullptr},      {0.226, "TecOffBal Winger", nullptr},
                                    {0.242, "TecChe Winger", nullptr},         {0.338, "PhyTwo Winger", nullptr},
                                    {0.353, "PhyOffPla Winger", nullptr},      {0.378, "PhyOffGoa Winger", nullptr},
                                    {0.426, "PhyOffBal Winger", nullptr},      {0.498, "PhyChe Winger", nullptr},
                                    {0.528, "Enf Winger", "TecOffBal Winger"}, {0.725, "BalTwo Winger", nullptr},
                                    {0.759, "BalOffPla Winger", nullptr},      {0.811, "BalOffGoa Winger", nullptr},
                                    {0.948, "BalOffBal Winger", nullptr},      {2.0, "BalChe Winger", nullptr}};

template <int N>
const ArchetypeRow& RowFor(const ArchetypeRow (&rows)[N], double u) {
  // A u equal to a bound belongs to the next row: 0.473 in the defence table gives BalTwo, not
  // Enf.
  for (const ArchetypeRow& row : rows)
    if (u < row.bound) return row;
  return rows[N - 1];
}

// Enforcer bands of the skater tables, [low, high).
struct Band {
  double low;
  double high;
};

// Redraws never end on a generator stuck in the band: after this many the draw steps past it.
constexpr int kMaxBandRedraws = 1000;

QString TemplateName(const CPlayer& player) {
  const CPlayerTemplate* archetype = GetTemplateByIndex(player.archetype);
  return archetype ? archetype->name : QString();
}

bool NameHas(const QString& name, const char* text) { return name.contains(QLatin1String(text), Qt::CaseSensitive); }

// The quality tier 1..10 drawn by the nation's tier weights (quality values 0 to 9); tier 1
// for a table of zeros, tier 10 when no running sum exceeds the draw.
int DrawQualityTier(const CNation& nation) {
  double total = 0.0;
  for (int i = 0; i < 10; ++i) total += nation.qualityValues[i];
  // Drawn before the check for a zero total, so the generator advances once whatever the table
  // holds.
  const double r = RandUnit() * total;
  if (total <= 0.0) return 1;
  double running = 0.0;
  for (int k = 1; k <= 10; ++k) {
    running += nation.qualityValues[k - 1];
    // The strict comparison keeps a tier of weight zero from being chosen, even at r = 0. With
    // weights 1 and 3 and the rest zero, u = 0.5 gives r = 2; the sums run 1, 4, so tier 2 is
    // returned.
    if (running > r) return k;
  }
  return 10;
}

// The smallest share of a potential that GenerateLevels turns into a level; it falls as the
// potential rises. With the caller's addition of up to 0.3001, a potential of 500 gives a level
// from 250 to about 400.
double LevelFactor(int potential) {
  if (potential <= 400) return 0.55;
  if (potential <= 600) return 0.5;
  if (potential <= 700) return 0.45;
  return 0.4;
}

// The personality value moved by `delta`, within 1..20.
void Nudge(quint16& value, int delta) { value = ClampRating(value + delta); }

}  // namespace

// Needs the position ratings and the nationality, and must run before the potentials methods,
// which read the archetype stored here. A player without a best position (-1) matches none of the
// three tests and draws from the winger table.
void CPlayer::ChooseArchetype(int quality) {
  const int best = GetBestPosition();
  const bool goalie = best == kPositionGoalie;
  const bool defence = best == kPositionLeftDefence || best == kPositionRightDefence;
  const bool centre = best == kPositionCentre;
  double u = RandUnit();
  // Above quality 2 a skater's draw is repeated until it leaves the enforcer band. Goalies skip
  // this, as their table has no enforcer row.
  if (quality > 2 && !goalie) {
    // These limits go with the table bounds and must change with them. Each band holds the whole
    // enforcer row: for defence, 0.467 to 0.473 encloses the row's 0.47 to 0.473.
    const Band band = defence ? Band{0.467, 0.473} : centre ? Band{0.442, 0.446} : Band{0.492, 0.528};
    for (int tries = 0; u >= band.low && u < band.high; ++tries) {
      if (tries >= kMaxBandRedraws) {
        // The upper limit equals the enforcer row's bound, so RowFor's strict test moves on to the
        // following row.
        u = band.high;
        break;
      }
      u = RandUnit();
    }
  }
  const ArchetypeRow& row = goalie    ? RowFor(kGoalieRows, u)
                            : defence ? RowFor(kDefenceRows, u)
                            : centre  ? RowFor(kCentreRows, u)
                                      : RowFor(kWingerRows, u);
  const char* name = row.name;
  if (row.replacement) {
    const CNation* nation = GetNationByIndex(nationality);
    // For players of other nations the enforcer survives only when the scaled draw is below 1;
    // otherwise the replacement is used. The draw comes last in the condition, so Canadians,
    // Americans and players with no nation record use up no random number here.
    if (nation && nation->name != GeographyNames::Canada() && nation->name != GeographyNames::UnitedStates() &&
        Trunc(RandScaled(10.0) + 1.0) > 1)
      name = row.replacement;
  }
  archetype = FindTemplateIndexByName(QString::fromLatin1(name));
}

// Draws potentials from the nation's tier weights; the archetype must already be chosen, since its
// name decides how a skater's total is split. Without a nation record the potentials keep their
// old values.
void CPlayer::GeneratePotentials() {
  const CNation* nation = GetNationByIndex(nationality);
  if (!nation) return;
  const int tier = DrawQualityTier(*nation);
  // Each tier covers 85 points: tier 1 starts at 0, tier 5 at 340 and tier 10 at 765.
  const double lo = (tier - 1) * 85.0;
  const QString name = TemplateName(*this);
  if (GetBestPosition() != kPositionGoalie) {
    goaliePotential = 0;
    // The total is shared by two potentials, hence the factor near 2. Tier 10 with a draw of 0.5
    // gives 807.5 * 1.942 = 1568.165; an offensive share of 0.513 then makes 804 offensive and 764
    // defensive.
    const double total = (lo + 85.0 * RandUnit()) * 1.942;
    // "Off" has to be tested before "Def", because "Defenceman" itself contains "Def": in the
    // other order a TecOff Defenceman would lean to defence.
    if (NameHas(name, "Off")) {
      offensivePotential = Trunc(total * (0.51 + 0.006 * RandUnit()));
      defensivePotential = Trunc(total - offensivePotential);
    } else if (NameHas(name, "Def")) {
      defensivePotential = Trunc(total * (0.51 + RandScaled(0.006)));
      offensivePotential = Trunc(total - defensivePotential);
    } else {
      offensivePotential = Trunc(total * (0.49 + RandScaled(0.03)));
      defensivePotential = Trunc(total - offensivePotential);
    }
  } else {
    goaliePotential = Trunc(lo + 85.0 * RandUnit());
    offensivePotential = 0;
    defensivePotential = 0;
  }
  // Pulls values above 825 back by 1 to 25 points, which thins out the very top before the cap of
  // 850 below.
  if (offensivePotential > 825) offensivePotential -= Trunc(25.0 * RandUnit() + 1.0);
  if (defensivePotential > 825) defensivePotential -= Trunc(25.0 * RandUnit() + 1.0);
  // Half of the strong skaters lose 25 points on their weaker side; on a tie the defensive side
  // pays. Goalies have both values at 0 and never get here.
  if ((offensivePotential > 650 || defensivePotential > 650) && RandUnit() < 0.5) {
    if (offensivePotential < defensivePotential)
      offensivePotential -= 25;
    else
      defensivePotential -= 25;
  }
  offensivePotential = std::min(offensivePotential, 850);
  defensivePotential = std::min(defensivePotential, 850);
  goaliePotential = std::min(goaliePotential, 850);
}

// Builds potentials for a requested quality instead of a nation's tiers. The archetype must be set
// first, as its name steers both the enforcer cut and the split.
void CPlayer::GenerateRequestedPotentials(const CLeague* league, int quality, bool variedTotal) {
  double total = 0.0;
  if (variedTotal) {
    double sum = 0.0;
    // Four draws added together make middling totals commoner than extreme ones: the range is 1004
    // to 1564 with its centre at 1284. Quality and league play no part on this path.
    for (int i = 0; i < 4; ++i) sum += RandUnit();
    total = 1004.0 + 140.0 * sum;
  } else {
    const int d = Trunc(100.0 * RandUnit() + 1.0);
    if (!league || league->juniorType != kProfessionalLeague) {
      // The same base as a professional league of prestige 0. Quality 5 with d = 50 gives 1400
      // here, and 1450 in a professional league of prestige 0.5.
      total = 90.0 * (quality + 10) + d;
    } else {
      // A top league (prestige 1.0) adds 100; a lower professional league in proportion.
      const double prestige = std::max(0.0, std::min(1.0, league->prestige));
      total = 900.0 + Trunc(100.0 * prestige) + 90.0 * quality + d;
    }
  }
  const QString name = TemplateName(*this);
  // Halves the distance to 800, so an enforcer's 1400 becomes 1100, while 1200 or less stays
  // untouched.
  if (NameHas(name, "Enf") && total > 1200.0) total -= (total - 800.0) / 2.0;
  if (GetBestPosition() == kPositionGoalie) {
    // A goalie has one potential, so he gets one side's share of the total: 714 to 770 out of
    // 1400. The skater potentials are not written.
    goaliePotential = Trunc(total * (0.51 + 0.04 * RandUnit()));
    return;
  }
  if (NameHas(name, "Off")) {
    offensivePotential = Trunc(total * (0.51 + 0.01 * RandUnit()));
    defensivePotential = Trunc(total - offensivePotential);
    // After the split the weaker side loses up to 10 points and the stronger gains up to 10, so
    // the two need no longer add up to the total.
    defensivePotential = Trunc(defensivePotential - 10.0 * RandUnit());
    offensivePotential = Trunc(offensivePotential + 10.0 * RandUnit());
  } else if (NameHas(name, "Def")) {
    defensivePotential = Trunc(total * (0.51 + 0.01 * RandUnit()));
    offensivePotential = Trunc(total - defensivePotential);
    defensivePotential = Trunc(defensivePotential + 10.0 * RandUnit());
    offensivePotential = Trunc(offensivePotential - 10.0 * RandUnit());
  } else {
    offensivePotential = Trunc(total * (0.49 + 0.02 * RandUnit()));
    defensivePotential = Trunc(total - offensivePotential);
  }
}

// Turns potentials into current levels, so the potentials must be final. The order inside matters
// too: physical is taken from the offensive level, and mental from the average of all three.
void CPlayer::GenerateLevels() {
  if (GetBestPosition() != kPositionGoalie) {
    goalieLevel = 0;
    // A potential of 500 with a draw of 0.5 gives 500 * 0.65005, cut to 325. The largest share is
    // 0.8501, which leaves room to grow.
    offensiveLevel = ToLevel(Trunc(offensivePotential * (LevelFactor(offensivePotential) + 0.3001 * RandUnit())));
    defensiveLevel = ToLevel(Trunc(defensivePotential * (LevelFactor(defensivePotential) + 0.3001 * RandUnit())));
    physicalLevel = ToLevel(Trunc(offensiveLevel * (0.9 + 0.2001 * RandUnit())));
    const int average = (offensiveLevel + defensiveLevel + physicalLevel) / 3;
    mentalLevel = ToLevel(Trunc(average * (0.7 + 0.5001 * RandUnit())));
  } else {
    offensiveLevel = defensiveLevel = physicalLevel = 0;
    goalieLevel = ToLevel(Trunc(goaliePotential * (LevelFactor(goaliePotential) + 0.3001 * RandUnit())));
    mentalLevel = ToLevel(Trunc(goalieLevel * (0.9 + 0.2001 * RandUnit())));
  }
}

// Like GenerateLevels, but the share of potential grows with age and is higher for a top league.
void CPlayer::GenerateRequestedLevels(bool topLeague) {
  // Adds half a percent of the potential per year: 0.1 at age 20, so a top league skater then has
  // 0.9 to 0.97 of his offensive potential. The minimum with 1.0 keeps older players from passing
  // their potential.
  const double a = GetAge() / 200.0;
  if (GetBestPosition() != kPositionGoalie) {
    offensiveLevel =
        ToLevel(Trunc(offensivePotential * std::min(1.0, a + (topLeague ? 0.8 : 0.78) + 0.07 * RandUnit())));
    defensiveLevel =
        ToLevel(Trunc(defensivePotential * std::min(1.0, a + (topLeague ? 0.79 : 0.77) + 0.07 * RandUnit())));
    physicalLevel = ToLevel(Trunc(offensiveLevel * (0.95 + 0.1 * RandUnit())));
    const double average = (offensiveLevel + defensiveLevel + physicalLevel) / 3.0;
    mentalLevel = ToLevel(Trunc(average * (0.9 + 0.2 * RandUnit())));
  } else {
    const double share = topLeague ? 0.78 + 0.09 * RandUnit() : 0.75 + 0.07 * RandUnit();
    goalieLevel = ToLevel(Trunc(goaliePotential * std::min(1.0, a + share)));
    mentalLevel = ToLevel(Trunc(goalieLevel * (0.9 + 0.2 * RandUnit())));
  }
}

// Prospects get a share that ignores age: 0.8 to 0.9 for skaters, or 0.7 to 0.8 with `lower`. The
// flag has no effect on goalies.
void CPlayer::GenerateProspectLevels(bool lower) {
  if (GetBestPosition() != kPositionGoalie) {
    const double c = 0.8 + 0.1 * RandUnit() - (lower ? 0.1 : 0.0);
    offensiveLevel = ToLevel(Trunc(offensivePotential * c));
    const double c2 = 0.8 + 0.1 * RandUnit() - (lower ? 0.1 : 0.0);
    defensiveLevel = ToLevel(Trunc(defensivePotential * c2));
    physicalLevel = ToLevel(Trunc(offensiveLevel * (0.8 + 0.4 * RandUnit())));
    const int average = (offensiveLevel + defensiveLevel + physicalLevel) / 3;
    mentalLevel = ToLevel(Trunc(average * (0.7 + 0.6 * RandUnit())));
  } else {
    goalieLevel = ToLevel(Trunc(goaliePotential * (0.75 + 0.1 * RandUnit())));
    mentalLevel = ToLevel(Trunc(goalieLevel * (0.85 + 0.2 * RandUnit())));
  }
}

void CPlayer::RandomizePersonality() {
  Nudge(passShootTendency, Trunc(5.0 * RandUnit() - 2.0));
  quint16* values[] = {&adaptability, &aging, &bigGames, &ambition, &consistency, &greed, &loyalty, &sportsmanship};
  for (quint16* value : values) {
    // Gives -5 to 5. In about one case in twenty a second draw is added, widening the range to -10
    // to 10: with both draws at 0.9, d is first 4, then 4.9 + 4 cut to 8.
    int d = Trunc(11.0 * RandUnit() - 5.0);
    if (100.0 * RandUnit() < 5.0) d = Trunc(11.0 * RandUnit() - 5.0 + d);
    Nudge(*value, d);
  }
}

void CPlayer::AdjustRequestedPersonality() {
  // Aging can only rise here, by up to 4 points; the other values move both ways, by up to 3 or up
  // to 7.
  Nudge(aging, Trunc(5.0 * RandUnit()));
  Nudge(passShootTendency, Trunc(7.0 * RandUnit() - 3.0));
  Nudge(sportsmanship, Trunc(7.0 * RandUnit() - 3.0));
  quint16* values[] = {&bigGames, &consistency, &greed, &adaptability, &loyalty, &ambition};
  for (quint16* value : values) Nudge(*value, Trunc(15.0 * RandUnit() - 7.0));
}

// Rescales four mental ratings by the ratio of potential to mental level, so both must be
// generated beforehand.
void CPlayer::ScaleMentalToPotential() {
  quint16* values[] = {&aggression, &professionalism, &determination, &temperament};
  // Guards the division below; without a mental level the four ratings drop to the bottom of the
  // scale.
  if (mentalLevel == 0) {
    for (quint16* value : values) *value = 1;
    return;
  }
  const double potentialValue = GetBestPosition() == kPositionGoalie ? static_cast<double>(goaliePotential)
                                                                     : (offensivePotential + defensivePotential) / 2.0;
  // A potential of 600 over a mental level of 500 gives 1.2, which turns a rating of 12 into 14
  // (14.4 cut).
  const double x = potentialValue / mentalLevel;
  for (quint16* value : values) *value = ClampRating(Trunc(x * *value));
}

// Moves single points between ratings of the player's kind, so their sum stays the same while the
// profile varies.
void CPlayer::ShuffleRatings() {
  quint16* skater[] = {
      &screening,    &gettingOpen, &passing,       &puckHandling, &shootingAccuracy, &shootingRange, &offensiveRead,
      &checking,     &faceoffs,    &hitting,       &positioning,  &shotBlocking,     &stickchecking, &defensiveRead,
      &acceleration, &agility,     &balance,       &speed,        &stamina,          &strength,      &fighting,
      &aggression,   &bravery,     &determination, &teamplayer,   &leadership,       &temperament,   &professionalism};
  quint16* goalie[] = {&goaliePositioning, &goaliePassing, &pokecheck,          &blocker,    &glove,
                       &rebound,           &recovery,      &goaliePuckhandling, &lowShots,   &goalieSkating,
                       &reflexes,          &aggression,    &determination,      &teamplayer, &leadership,
                       &professionalism,   &goalieStamina, &mentalToughness};
  const bool isGoalie = GetBestPosition() == kPositionGoalie;
  quint16** ratings = isGoalie ? goalie : skater;
  const int count = isGoalie ? static_cast<int>(std::size(goalie)) : static_cast<int>(std::size(skater));
  // The minimum matters only if the draw reaches 1.0, where 1 + count would index past the end of
  // the array.
  const auto pick = [count]() { return std::min(count, 1 + Trunc(count * RandUnit())); };  // 1..count
  // Zero to four rounds for draws below 1.0, so some players are left unchanged.
  const int rounds = Trunc(5.0 * RandUnit());
  for (int round = 0; round < rounds; ++round) {
    quint16& lowered = *ratings[pick() - 1];
    // A rating at 1 cannot give a point, so the round is given up before anything is raised.
    if (lowered < 2) continue;
    --lowered;
    const int start = pick() - 1;
    // Walks on from a random start, wrapping at the end, to the first rating below 20. The rating
    // just lowered can be found as well, in which case the round changes nothing.
    for (int step = 0; step < count; ++step) {
      quint16& raised = *ratings[(start + step) % count];
      if (raised < 20) {
        ++raised;
        break;
      }
    }
  }
}
