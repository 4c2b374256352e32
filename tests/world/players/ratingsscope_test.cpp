
#include <gtest/gtest.h>

#include <QVector>

#include "fixtures/fixture_world.h"
#include "sim/calendar/daystate.h"
#include "sim/calendar/development.h"
#include "sim/calendar/playerpass.h"
#include "support/player_ratings.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// What the decline steps leave of a player, and the next draw after them.
struct Outcome {
  QVector<quint16> ratings;
  quint16 weight = 0;
  quint16 overallRating = 0;
  double ability = 0.0;
  double reportEstimate = 0.0;
  double nextDraw = 0.0;
  bool operator==(const Outcome& o) const {
    return ratings == o.ratings && weight == o.weight && overallRating == o.overallRating && ability == o.ability &&
           reportEstimate == o.reportEstimate && nextDraw == o.nextDraw;
  }
};

// An old player whose three decline counters are one step from a fall; his overall rating and
// ability are stale until a step brings them up to date.
struct Case {
  const char* name;
  int position;
  bool humanReport;       // a report of the human-run team: every step composes it (draws)
  quint16 declineOnsets;  // 1000: no step is due
};

class PlayerRatingsScopeTest : public ::testing::Test {
 protected:
  void SetUp() override { w = world.BuildAgingWorld(); }

  CPlayer* Add(const Case& c) {
    CPlayer* p = world.AddPlayer(w.computer->id);
    p->position = c.position;
    p->birthDate = WorldDate().addYears(-36);
    p->aging = 10;
    p->archetype = w.growth.profileIndex;
    p->height = 72;
    p->weight = 170;
    p->positionRatings = QVector<quint16>(2 * kPositionRatingRows, 0);
    p->positionRatings[2 * c.position] = 15;
    quint16 value = 6;
    for (Rating r : kEveryPlayerRating) p->*r = value = static_cast<quint16>(6 + (value * 7) % 13);
    p->skillDeclineOnset = p->physicalDeclineOnset = p->mentalDeclineOnset = c.declineOnsets;
    p->offensiveDeclineProgress = p->defensiveDeclineProgress = p->goalieDeclineProgress = -6.9;
    p->physicalDeclineProgress = p->mentalDeclineProgress = -6.9;
    p->overallRating = 1;
    p->ability = 0.5;
    if (c.humanReport) world.AddTeamView(p, w.human, 3.0, 4.0);
    return p;
  }

  Outcome Read(const CPlayer& p) {
    Outcome o;
    for (Rating r : kEveryPlayerRating) o.ratings.append(p.*r);
    o.weight = p.weight;
    o.overallRating = p.overallRating;
    o.ability = p.ability;
    o.reportEstimate = p.scoutingReports.isEmpty() ? 0.0 : p.scoutingReports.first()->abilityEstimate;
    o.nextDraw = RandUnit();
    return o;
  }

  FixtureWorld world;
  AgingWorld w;
};

// The month's decline steps give what the steps give one by one, each bringing the ratings up
// to date: the same ratings, overall rating, ability, report and draws.
TEST_F(PlayerRatingsScopeTest, TheMonthsStepsRateAsEveryStepDoes) {
  const Case cases[] = {{"skater, three steps", kPositionCentre, false, 0},
                        {"goalie, two steps", kPositionGoalie, false, 0},
                        {"skater with a human team's report", kPositionLeftDefence, true, 0},
                        {"no step due", kPositionCentre, false, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPlayer* stepped = Add(c);
    CPlayer* month = Add(c);
    const bool due = c.declineOnsets == 0;

    RandSeedValue(77);
    if (due) {
      stepped->ApplySkillDecline(false);
      stepped->ApplyPhysicalDecline(false);
      stepped->ApplyMentalDecline(false);
    }
    const Outcome expected = Read(*stepped);

    RandSeedValue(77);
    DayState day;
    day.today = WorldDate();
    AddDevelopmentReportLines(day, *month);
    const Outcome got = Read(*month);

    EXPECT_TRUE(got == expected) << "overall " << got.overallRating << " / " << expected.overallRating << ", ability "
                                 << got.ability << " / " << expected.ability;
    EXPECT_EQ(got.overallRating != 1, due) << "updated only after a step";
  }
}

// A month of gains gives what the same gains give one by one, each bringing the ratings up to
// date: the same ratings, overall rating, ability, report and draws. Two groups gain (mental and
// offensive, or mental and goaltending); a player whose groups do not grow keeps his stale values.
TEST_F(PlayerRatingsScopeTest, TheMonthsGainsRateAsEveryGainDoes) {
  const Case cases[] = {{"skater, two gains", kPositionCentre, false, 1000},
                        {"goalie, two gains", kPositionGoalie, false, 1000},
                        {"skater with a human team's report", kPositionLeftDefence, true, 1000},
                        {"no group grows", kPositionCentre, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool goalie = c.position == kPositionGoalie;
    const bool grows = c.declineOnsets == 1000;
    const DevelopmentGroup groups[] = {goalie ? DevelopmentGroup::kGoalieMental : DevelopmentGroup::kSkaterMental,
                                       goalie ? DevelopmentGroup::kGoalie : DevelopmentGroup::kSkaterOffensive};
    CPlayer* gained = Add(c);
    CPlayer* month = Add(c);
    for (CPlayer* p : {gained, month}) {
      for (double& rate : p->currentDevelopmentRates) rate = 0.0;
      for (double& multiplier : p->trainingMultipliers) multiplier = 1.0;
      // Far more than a gain's worth, whatever the month's factors take off.
      p->currentDevelopmentRates[0] = 1000.0;               // mental
      p->currentDevelopmentRates[goalie ? 4 : 2] = 1000.0;  // goaltending or offence
      p->offensivePotential = p->defensivePotential = p->goaliePotential = 1000;
      p->contentment = 50;
    }

    RandSeedValue(78);
    if (grows)
      for (DevelopmentGroup group : groups)
        gained->IncreaseRating(DrawDevelopmentIndex(GetDevelopmentDraw(*gained, *w.growth.profile, group)));
    const Outcome expected = Read(*gained);

    RandSeedValue(78);
    DevelopPlayersByTemplate({month}, w.computer);
    const Outcome got = Read(*month);

    EXPECT_TRUE(got == expected) << "overall " << got.overallRating << " / " << expected.overallRating << ", ability "
                                 << got.ability << " / " << expected.ability;
    EXPECT_EQ(got.overallRating != 1, grows) << "updated only after a gain";
  }
}

}  // namespace
