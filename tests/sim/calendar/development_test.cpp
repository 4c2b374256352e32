#include "sim/calendar/development.h"

#include <gtest/gtest.h>

#include <QPair>
#include <QVector>
#include <functional>

#include "fixtures/fixture_world.h"
#include "sim/calendar/teampasses.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/names.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

enum Area { kMental = 0, kPhysical, kOffensive, kDefensive, kGoalie };

constexpr double kSkaterPoint = 100.0 / 14.0;
constexpr double kGoaliePoint = 100.0 / 22.0;

double& Accumulator(CPlayer& p, int area) {
  double* values[] = {&p.mentalDeclineProgress, &p.physicalDeclineProgress, &p.offensiveDeclineProgress,
                      &p.defensiveDeclineProgress, &p.goalieDeclineProgress};
  return *values[area];
}

// Only `area` grows, at `rate` a month.
void GrowOnly(CPlayer& p, int area, double rate) {
  for (double& r : p.currentDevelopmentRates) r = 0.0;
  p.currentDevelopmentRates[area] = rate;
}

// The random draws `step` takes (each a gain attempt), from a script of zeros.
int DrawsOf(const std::function<void()>& step) {
  const QVector<double> zeros(kRandScriptRoom, 0.0);
  RandScriptUnits(zeros.constData(), zeros.size());
  step();
  const int used = kRandScriptRoom - RandScriptLeft();
  RandClearScript();
  return used;
}

QVector<qint64> WeightsOf(const QVector<DevelopmentDraw>& draw) {
  QVector<qint64> weights;
  for (const DevelopmentDraw& d : draw) weights.append(d.weight);
  return weights;
}

class DevelopmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RandSeedValue(123);
    w = world.BuildGrowthWorld();
  }
  void TearDown() override {
    RandClearScript();
    g_trace_mode = false;
  }
  CTeam* Team() const { return w.organisation.team; }
  CPlayer* Add(int position, int age, CTeam* team) { return world.AddDevelopingPlayer(w, team, position, age); }

  FixtureWorld world;
  GrowthWorld w;
};

// A group gains at most once a month: reaching the threshold exactly empties the accumulator, a
// large growth keeps what is left over after one threshold, a growth short of it gains nothing.
TEST_F(DevelopmentTest, AGroupGainsOnceWhenItsAccumulatorPassesTheThreshold) {
  struct Case {
    int position;
    int area;
    double rate;
    double left;
    bool gains;
  };
  const Case cases[] = {
      {kPositionCentre, kMental, kSkaterPoint, 0.0, true},
      {kPositionCentre, kPhysical, kSkaterPoint, 0.0, true},
      {kPositionCentre, kOffensive, kSkaterPoint, 0.0, true},
      {kPositionLeftDefence, kDefensive, kSkaterPoint, 0.0, true},
      {kPositionGoalie, kMental, kSkaterPoint, 0.0, true},
      {kPositionGoalie, kGoalie, kGoaliePoint, 0.0, true},
      {kPositionCentre, kOffensive, 7.0, 7.0, false},
      {kPositionGoalie, kGoalie, 4.5, 4.5, false},
      {kPositionCentre, kMental, 100.0, 100.0 - kSkaterPoint, true},
      {kPositionCentre, kDefensive, 100.0, 100.0 - kSkaterPoint, true},
      {kPositionGoalie, kGoalie, 100.0, 100.0 - kGoaliePoint, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << " area " << c.area << " rate " << c.rate);
    CPlayer* p = Add(c.position, 24, Team());
    GrowOnly(*p, c.area, c.rate);
    EXPECT_EQ(DrawsOf([&] { DevelopPlayersByTemplate({p}, Team()); }) > 0, c.gains);
    EXPECT_DOUBLE_EQ(Accumulator(*p, c.area), c.left);
  }
}

// A goalie's groups never touch the skater accumulators and the reverse.
TEST_F(DevelopmentTest, EachPositionRunsOnlyItsOwnGroups) {
  CPlayer* skater = Add(kPositionRightWing, 24, Team());
  CPlayer* goalie = Add(kPositionGoalie, 24, Team());
  DevelopPlayersByTemplate({skater, goalie}, Team());
  for (int area : {kMental, kPhysical, kOffensive, kDefensive}) EXPECT_DOUBLE_EQ(Accumulator(*skater, area), 1.0);
  EXPECT_DOUBLE_EQ(Accumulator(*skater, kGoalie), 0.0);
  for (int area : {kMental, kGoalie}) EXPECT_DOUBLE_EQ(Accumulator(*goalie, area), 1.0);
  for (int area : {kPhysical, kOffensive, kDefensive}) EXPECT_DOUBLE_EQ(Accumulator(*goalie, area), 0.0);
}

TEST_F(DevelopmentTest, YoungPlayersGetTheAgeBoostOfTheirGroup) {
  struct Case {
    int position;
    int area;
    int age;
    double growth;
  };
  const Case cases[] = {
      {kPositionCentre, kOffensive, 15, 1.15}, {kPositionCentre, kOffensive, 20, 1.15},
      {kPositionCentre, kPhysical, 18, 1.45},  {kPositionCentre, kMental, 14, 1.1},
      {kPositionCentre, kDefensive, 17, 1.3},  {kPositionCentre, kOffensive, 21, 1.0},
      {kPositionCentre, kOffensive, 13, 1.0},  {kPositionGoalie, kGoalie, 18, 1.4},
      {kPositionGoalie, kGoalie, 16, 1.0},     {kPositionGoalie, kMental, 18, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << " area " << c.area << " age " << c.age);
    CPlayer* p = Add(c.position, c.age, Team());
    GrowOnly(*p, c.area, 1.0);
    DevelopPlayersByTemplate({p}, Team());
    EXPECT_DOUBLE_EQ(Accumulator(*p, c.area), c.growth);
  }
}

// In a playable league the training multiplier counts for every group, contentment for all but
// the physical group, league fit and playing time for the skill groups and a goalie's mental
// group. A player without a team or outside the cap (status 3) fits at 0.95.
TEST_F(DevelopmentTest, PlayableLeaguesApplyTheFactorsOfEachGroup) {
  const double trained = 2.0;
  const double content = 1.05;  // contentment 100
  struct Case {
    int position;
    bool teamless;
    QVector<double> growth;  // by area
  };
  const Case cases[] = {
      {kPositionCentre, true, {trained * content, trained, trained * 0.95 * content, trained * 0.95 * content, 0.0}},
      {kPositionCentre, false, {trained * content, trained, trained * 0.95 * content, trained * 0.95 * content, 0.0}},
      {kPositionGoalie, true, {trained * 0.95 * content, 0.0, 0.0, 0.0, trained * 0.95 * content}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << " teamless " << c.teamless);
    CPlayer* p = Add(c.position, 24, c.teamless ? nullptr : Team());
    if (!c.teamless) p->rosterStatus = kRosterCapNotCounted;
    p->contentment = 100;
    for (double& m : p->trainingMultipliers) m = trained;
    DevelopPlayersByTemplate({p}, Team());
    for (int area = 0; area < kRatingGroupCount; ++area) EXPECT_DOUBLE_EQ(Accumulator(*p, area), c.growth[area]);
  }
}

// The unattached players grow 1.78 times faster; outside a playable league no factor counts.
TEST_F(DevelopmentTest, UnattachedPlayersGrowFasterAndUnplayableLeaguesPlainly) {
  CPlayer* unattached = Add(kPositionLeftWing, 24, nullptr);
  CPlayer* unplayable = Add(kPositionLeftWing, 24, Team());
  for (CPlayer* p : {unattached, unplayable}) {
    p->contentment = 100;
    for (double& m : p->trainingMultipliers) m = 2.0;
  }
  DevelopPlayersByTemplate({unattached}, nullptr);
  w.organisation.league->isPlayable = false;
  DevelopPlayersByTemplate({unplayable}, Team());
  for (int area : {kMental, kPhysical, kOffensive, kDefensive}) {
    EXPECT_DOUBLE_EQ(Accumulator(*unattached, area), 1.78);
    EXPECT_DOUBLE_EQ(Accumulator(*unplayable, area), 1.0);
  }
}

// A group grows while 12 x his age in years is below its development age.
TEST_F(DevelopmentTest, AGroupStopsAtItsDevelopmentAge) {
  struct Case {
    int area;
    quint16 CPlayer::*endAge;
    quint16 months;
    double growth;
  };
  const Case cases[] = {
      {kMental, &CPlayer::mentalDeclineOnset, 240, 0.0},     {kMental, &CPlayer::mentalDeclineOnset, 241, 1.15},
      {kPhysical, &CPlayer::physicalDeclineOnset, 240, 0.0}, {kPhysical, &CPlayer::physicalDeclineOnset, 241, 1.15},
      {kOffensive, &CPlayer::skillDeclineOnset, 240, 0.0},   {kDefensive, &CPlayer::skillDeclineOnset, 241, 1.15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.area << " end age " << c.months);
    CPlayer* p = Add(kPositionCentre, 20, Team());
    GrowOnly(*p, c.area, 1.0);
    p->*c.endAge = c.months;
    DevelopPlayersByTemplate({p}, Team());
    EXPECT_DOUBLE_EQ(Accumulator(*p, c.area), c.growth);
  }
}

// The offensive growth halves once the composite (500) passes the potential and halves again
// past 1.05 x the potential.
TEST_F(DevelopmentTest, OffensiveGrowthIsCutAboveThePotential) {
  const QVector<QPair<qint32, double>> cases = {{500, 1.0}, {490, 0.5}, {477, 0.5}, {476, 0.25}, {300, 0.25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "potential " << c.first);
    CPlayer* p = Add(kPositionCentre, 24, Team());
    GrowOnly(*p, kOffensive, 1.0);
    p->offensivePotential = c.first;
    DevelopPlayersByTemplate({p}, Team());
    EXPECT_DOUBLE_EQ(Accumulator(*p, kOffensive), c.second);
  }
}

// In a historical game a skill group far below its potential gains twice: the room (potential
// 1000 - composite 500) against 64 x the years from the first to the third career milestone.
// The draws of the same month in a modern game are the measure of one gain.
TEST_F(DevelopmentTest, HistoricalGamesGainTwiceFarBelowThePotential) {
  struct Case {
    int position;
    int area;
    quint16 thirdYear;
    bool twice;
  };
  const Case cases[] = {
      {kPositionCentre, kOffensive, 2017, true},  // 500 > 448
      {kPositionCentre, kDefensive, 2017, true},  {kPositionGoalie, kGoalie, 2017, true},
      {kPositionCentre, kOffensive, 2018, false},  // 500 > 512 fails
      {kPositionCentre, kMental, 2017, false},    {kPositionCentre, kPhysical, 2017, false},
      {kPositionGoalie, kMental, 2017, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "area " << c.area << " third year " << c.thirdYear);
    int draws[2] = {};
    for (int historical = 0; historical < 2; ++historical) {
      world.Sim().GameMode = historical ? 2 : 0;
      CPlayer* p = Add(c.position, 24, Team());
      p->templateYears[0] = 2010;
      p->templateYears[2] = c.thirdYear;
      GrowOnly(*p, c.area, 100.0);
      draws[historical] = DrawsOf([&] { DevelopPlayersByTemplate({p}, Team()); });
    }
    EXPECT_GE(draws[0], 1);
    EXPECT_EQ(draws[1], c.twice ? 2 * draws[0] : draws[0]);
  }
}

// A player without a template, or whose template index is beyond the list, is traced and
// skipped; the players after him still develop.
TEST_F(DevelopmentTest, PlayersWithoutATemplateAreSkipped) {
  CPlayer* none = Add(kPositionCentre, 24, Team());
  none->archetype = -1;
  none->firstName = AddFirstName(QStringLiteral("Ned"));
  none->lastName = AddLastName(QStringLiteral("None"));
  CPlayer* beyond = Add(kPositionCentre, 24, Team());
  beyond->archetype = w.profileIndex + 5;
  beyond->firstName = AddFirstName(QStringLiteral("Bea"));
  beyond->lastName = AddLastName(QStringLiteral("Beyond"));
  CPlayer* next = Add(kPositionCentre, 24, Team());
  TraceResetForTests();
  g_trace_mode = true;
  DevelopPlayersByTemplate({none, nullptr, beyond, next}, Team());
  EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String("Development: Ned None has no template")));
  EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String("Development: Bea Beyond has no template")));
  for (int area = 0; area < kRatingGroupCount; ++area) {
    EXPECT_DOUBLE_EQ(Accumulator(*none, area), 0.0);
    EXPECT_DOUBLE_EQ(Accumulator(*beyond, area), 0.0);
  }
  EXPECT_DOUBLE_EQ(Accumulator(*next, kOffensive), 1.0);
}

// The draw favours the ratings furthest behind the template's shape, scaled to the player's
// composite; a rating at or above it, or a group the template leaves at 0, weighs 1.
TEST_F(DevelopmentTest, TheDrawWeighsTheRatingsByTheirLagBehindTheTemplate) {
  CPlayer* skater = Add(kPositionCentre, 24, Team());
  CPlayer* goalie = Add(kPositionGoalie, 24, Team());
  const QVector<qint64> even(7, 1);

  // Every rating on the profile's shape (10 of a template at 10).
  EXPECT_EQ(WeightsOf(GetDevelopmentDraw(*skater, *w.profile, DevelopmentGroup::kSkaterOffensive)), even);

  // Template screening 20: composite 571, target 20 x 500 / 571 = 17, weight 2 x (17 - 10).
  w.profile->screening = 20;
  EXPECT_EQ(WeightsOf(GetDevelopmentDraw(*skater, *w.profile, DevelopmentGroup::kSkaterOffensive)),
            (QVector<qint64>{14, 1, 1, 1, 1, 1, 1}));
  // Ratings at or above the profile draw alike.
  skater->screening = 20;
  skater->gettingOpen = 12;
  EXPECT_EQ(WeightsOf(GetDevelopmentDraw(*skater, *w.profile, DevelopmentGroup::kSkaterOffensive)), even);

  // A template without defensive values weighs every rating 1.
  for (quint16* r : {&w.profile->checking, &w.profile->faceoffs, &w.profile->hitting, &w.profile->positioning,
                     &w.profile->shotBlocking, &w.profile->stickchecking, &w.profile->defensiveRead})
    *r = 0;
  skater->checking = 1;
  EXPECT_EQ(WeightsOf(GetDevelopmentDraw(*skater, *w.profile, DevelopmentGroup::kSkaterDefensive)), even);

  // A goalie's stamina (index 5) pairs with the template's goalie stamina, against the
  // template's skater mental composite (500): target 20, weight 20.
  w.profile->goalieStamina = 20;
  const QVector<DevelopmentDraw> mental = GetDevelopmentDraw(*goalie, *w.profile, DevelopmentGroup::kGoalieMental);
  EXPECT_EQ(WeightsOf(mental), (QVector<qint64>{1, 1, 1, 1, 1, 20, 1}));
  EXPECT_EQ(mental.first().index, 0);
  // The physical group comes first in the index order, the goalie skills after the mental ones.
  EXPECT_EQ(GetDevelopmentDraw(*skater, *w.profile, DevelopmentGroup::kSkaterPhysical).first().index, 0);
  EXPECT_EQ(GetDevelopmentDraw(*skater, *w.profile, DevelopmentGroup::kSkaterMental).first().index, 7);
  EXPECT_EQ(GetDevelopmentDraw(*skater, *w.profile, DevelopmentGroup::kSkaterDefensive).last().index, 27);
  EXPECT_EQ(GetDevelopmentDraw(*goalie, *w.profile, DevelopmentGroup::kGoalie).last().index, 17);
}

// Entry trunc(total x u) of the weighted list, the last entry when u is exactly 1.
TEST_F(DevelopmentTest, TheDrawPicksTheEntryAtTheScaledPosition) {
  const QVector<DevelopmentDraw> draw = {{14, 14}, {15, 1}, {16, 5}};  // 20 entries
  const QVector<QPair<double, quint16>> cases = {{0.0, 14}, {0.69, 14}, {0.7, 15}, {0.75, 16}, {1.0, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "u " << c.first);
    RandScriptUnits(&c.first, 1);
    EXPECT_EQ(DrawDevelopmentIndex(draw), c.second);
  }
}

// At a month's end a club of a played league develops the players of its roster who play for it
// (one listed twice once), and a club of a league not played every player who plays for it.
TEST_F(DevelopmentTest, TheMonthEndDevelopsAPlayedClubsRosterAndEveryPlayerOfAClubNotPlayed) {
  world.Sim().GameMode = 0;
  world.Sim().DevelopmentEnabled = true;
  world.SetWorldDate(QDate(2014, 7, 31));
  CTeam* outside = w.organisation.outsideClub;
  CTeam* secondOutside = world.AddTeam(w.organisation.outside->id);
  CPlayer* rostered = Add(kPositionCentre, 24, Team());
  CPlayer* twiceListed = Add(kPositionCentre, 24, Team());
  Team()->franchiseRoster.append(twiceListed);
  CPlayer* offRoster = Add(kPositionCentre, 24, nullptr);
  offRoster->team = Team()->id;
  CPlayer* outsideRostered = Add(kPositionCentre, 24, outside);
  CPlayer* outsideOffRoster = Add(kPositionCentre, 24, nullptr);
  outsideOffRoster->team = outside->id;
  CPlayer* secondOutsidePlayer = Add(kPositionLeftWing, 24, nullptr);
  secondOutsidePlayer->team = secondOutside->id;

  RunTeamFirstPass();
  for (int area : {kMental, kPhysical, kOffensive, kDefensive}) {
    SCOPED_TRACE(testing::Message() << "area " << area);
    // Once each, at his training multiplier: the twice-listed player too.
    for (CPlayer* p : {rostered, twiceListed}) EXPECT_DOUBLE_EQ(Accumulator(*p, area), p->trainingMultipliers[area]);
    EXPECT_GT(Accumulator(*rostered, area), 0.0);
    EXPECT_DOUBLE_EQ(Accumulator(*offRoster, area), 0.0);
    for (CPlayer* p : {outsideRostered, outsideOffRoster, secondOutsidePlayer})
      EXPECT_DOUBLE_EQ(Accumulator(*p, area), 1.0);
  }
}

}  // namespace
