/*
 * Tests the hall of fame from nomination to induction. SelectHallOfFameNominees grades the careers
 * of retired players and fills the nominee list; HoldHallOfFameInduction then inducts them
 * outright or by a committee vote, and empties that list. RunHallOfFameDates ties both to the
 * calendar. The tests build players by their totals, and read the global hall and the events that
 * the fixture records.
 */
#include "world/leagues/halloffame.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/newsitems_world.h"
#include "sim/calendar/leaguepass.h"
#include "support/day_state.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/statlines.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"

namespace {

const QDate kToday(2015, 6, 19);

// The event handlers capture nothing and write to these two globals, so SetUp has to reset them
// for every test.
QList<qint32> g_inducted;
int g_nominations = 0;

class HallOfFameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetWorldDate(kToday);
    top = world.AddLeague(QStringLiteral("Top"));
    minor = world.AddLeague(QStringLiteral("Minor"));
    // A lower prestige and no full league: totals earned here do not earn a nomination, as the
    // first test shows.
    minor->prestige = 0.9;
    minor->isFullLeague = false;
    g_inducted.clear();
    g_nominations = 0;
  }

  // A retired centre with one regular-season line of these totals in `league` (null: top).
  CPlayer* AddForward(int goals, int plusMinus, int assists, const CLeague* league = nullptr) {
    const int position = kPositionCentre;
    CPlayer* p = world.AddRetiredPlayer();
    p->position = position;
    p->positionRatings = QVector<quint16>(2 * kPositionCount, 0);
    // Each position has two places in the ratings, so the centre's first one is at twice his
    // position.
    p->positionRatings[2 * position] = 20;
    // Retired ten years ago, well past the waiting time, unless a test moves the date.
    p->auxDateA = kToday.addYears(-10);
    CSkaterStatLine* line = world.AddSkaterSeasonLine(p, 0, (league ? league : top)->id, 1, 1000, 2000);
    line->goals = static_cast<quint16>(goals);
    line->assists = static_cast<quint16>(assists);
    line->plusMinus = static_cast<qint16>(plusMinus);
    return p;
  }

  // Members are destroyed in reverse order, so the subscriptions below go before the world does.
  FixtureWorld world;
  CLeague* top = nullptr;
  CLeague* minor = nullptr;
  WorldEventSubscription inductions = SubscribeWorldEvent<HallOfFameInducted>(
      WorldSubscriberRank::kObserver, [](const HallOfFameInducted& e) { g_inducted.append(e.retiredPlayer); });
  WorldEventSubscription nominations = SubscribeWorldEvent<HallOfFameNomineesNamed>(
      WorldSubscriberRank::kObserver, [](const HallOfFameNomineesNamed&) { ++g_nominations; });
};

}  // namespace

TEST_F(HallOfFameTest, ForwardMeetsThreeMinimumsAndIsInductedAutomatically) {
  // 460 goals, +100, 750 assists, so 1210 points: goals and assists graded 1, points 2 (1.1 x
  // 1100), plus/minus missed.
  CPlayer* forward = AddForward(460, 100, 750);
  CPlayer* minorCareer = AddForward(460, 100, 750, minor);
  // 460 goals and 600 assists make 1060 points, under the 1100 needed, so this player falls short.
  CPlayer* tooFew = AddForward(460, 100, 600);
  g_HallOfFame->inductionType = 1;
  SelectHallOfFameNominees();
  EXPECT_EQ(g_HallOfFame->nominees, QList<qint32>{forward->id});
  // One for goals, one for assists and two for points make 4.
  EXPECT_EQ(forward->sortValue, 4);
  EXPECT_EQ(g_nominations, 0) << "no announcement for an automatic induction";
  HoldHallOfFameInduction();
  EXPECT_TRUE(g_HallOfFame->IsInducted(forward));
  EXPECT_FALSE(g_HallOfFame->IsInducted(minorCareer));
  EXPECT_FALSE(g_HallOfFame->IsInducted(tooFew));
  // Inductees are stored as flat pairs of player id and year. The list therefore has two entries
  // for one inductee, and inducteeCount is kept separately.
  EXPECT_EQ(g_HallOfFame->inductees, (QList<qint32>{forward->id, kToday.year()}));
  EXPECT_EQ(g_HallOfFame->inducteeCount, 1);
  EXPECT_TRUE(g_HallOfFame->nominees.isEmpty());
  EXPECT_EQ(g_inducted, QList<qint32>{forward->id});

  // Inducted once: the next nomination passes him by.
  SelectHallOfFameNominees();
  EXPECT_TRUE(g_HallOfFame->nominees.isEmpty());
}

TEST_F(HallOfFameTest, WaitingTimeAndInducteeYears) {
  CPlayer* exact = AddForward(900, 300, 1300);
  // The waiting time is counted in days, 3 x 365 = 1095, and must be exceeded: 1095 days are not
  // enough, 1096 are.
  exact->auxDateA = kToday.addDays(-3 * 365);
  CPlayer* dayLater = AddForward(900, 300, 1300);
  dayLater->auxDateA = kToday.addDays(-3 * 365 - 1);
  SelectHallOfFameNominees();
  EXPECT_EQ(g_HallOfFame->nominees, QList<qint32>{dayLater->id});

  // Only the id places of the pairs are compared.
  g_HallOfFame->inductees = {7, exact->id};
  EXPECT_FALSE(g_HallOfFame->IsInducted(exact));
  g_HallOfFame->inductees = {exact->id, 2014};
  EXPECT_TRUE(g_HallOfFame->IsInducted(exact));
}

TEST_F(HallOfFameTest, DisabledHallNominatesNobodyButTheDateMovesOn) {
  AddForward(900, 300, 1300);
  g_HallOfFame->inductionType = 0;
  // Nomination falls a week before the induction date, so today is nomination day and the second
  // run is induction day.
  g_HallOfFame->inductionDate = kToday.addDays(7);
  DayState nomination = DayOn(world, kToday);
  RunHallOfFameDates(nomination);
  EXPECT_TRUE(g_HallOfFame->nominees.isEmpty());
  DayState induction = DayOn(world, kToday.addDays(7));
  RunHallOfFameDates(induction);
  EXPECT_EQ(g_HallOfFame->inducteeCount, 0);
  // The date moves on by one year even when nobody was inducted, from 26 June 2015 to 26 June
  // 2016.
  EXPECT_EQ(g_HallOfFame->inductionDate, kToday.addDays(7).addYears(1));
}

TEST_F(HallOfFameTest, CommitteeInductsAGreatFirstAndEndsWhenTheListIsEmpty) {
  world.AddLeague(QStringLiteral("Second"));  // a second full league: the news comes twice
  world.OpenGame();
  g_HallOfFame->inductionType = 2;
  // Vote score above 20: 2.5 x every forward minimum but assists (ladder D 9 x 3).
  CPlayer* great = AddForward(1200, 400, 1600);
  SelectHallOfFameNominees();
  ASSERT_EQ(g_HallOfFame->nominees, QList<qint32>{great->id});
  EXPECT_EQ(g_nominations, 1);
  EXPECT_EQ(PostedMessages().size(), 2) << "the nominees' news once per full league";
  // The committee's vote draws random numbers, so a fixed seed keeps the outcome repeatable.
  RandSeedValue(5);
  HoldHallOfFameInduction();
  EXPECT_TRUE(g_HallOfFame->IsInducted(great));
  EXPECT_EQ(g_inducted, QList<qint32>{great->id});
  EXPECT_EQ(PostedMessages().size(), 4) << "the inductee's news once per full league";
  EXPECT_TRUE(g_HallOfFame->nominees.isEmpty());
}

TEST_F(HallOfFameTest, CommitteeBallotWithoutQuotaEndsWhenEveryoneKeepsHalf) {
  g_HallOfFame->inductionType = 2;
  g_HallOfFame->nomineeCount = 2;  // quotas: 1 vote to be inducted, 1 to stay
  CPlayer* a = AddForward(460, 100, 660);
  CPlayer* b = AddForward(470, 100, 650);
  g_HallOfFame->nominees = {a->id, b->id, 9999};  // an id outside the list is skipped
  g_HallOfFame->maxInducteesPerYear = 1;
  RandSeedValue(11);
  HoldHallOfFameInduction();
  // Whoever is not inducted at this maximum of one leaves the list as well, so no nominee carries
  // over.
  EXPECT_EQ(g_HallOfFame->inducteeCount, 1) << "the vote stops at the yearly maximum";
  EXPECT_TRUE(g_HallOfFame->nominees.isEmpty());

  // 18 nominees of vote score 0 share 18 votes, at least 4 for the first ones: ballots go on,
  // nominees below 9 votes leaving, until the vote ends.
  g_HallOfFame->nomineeCount = 18;
  g_HallOfFame->maxInducteesPerYear = 4;
  // The list and its count are separate fields, so both are reset before the second vote.
  g_HallOfFame->inductees.clear();
  g_HallOfFame->inducteeCount = 0;
  for (int i = 0; i < 18; ++i) g_HallOfFame->nominees.append(AddForward(460, 100, 660)->id);
  HoldHallOfFameInduction();
  // How many get in depends on the ballots; what must hold is the yearly maximum and an empty list
  // at the end.
  EXPECT_LE(g_HallOfFame->inducteeCount, 4);
  EXPECT_TRUE(g_HallOfFame->nominees.isEmpty());
}

TEST_F(HallOfFameTest, GoalieCriteria) {
  CPlayer* goalie = world.AddRetiredPlayer();
  goalie->position = kPositionGoalie;
  goalie->auxDateA = kToday.addYears(-10);
  CGoalieStatLine* line = world.AddGoalieSeasonLine(goalie, 0, top->id, 1, 800, 2000);
  line->wins = 300;
  line->shutouts = 10;
  line->shotsAgainst = 20000;
  line->goalsAgainst = 1700;  // .915
  SelectHallOfFameNominees();
  EXPECT_EQ(g_HallOfFame->nominees, QList<qint32>{goalie->id}) << "games, wins and save percentage";
  // The save percentage is (20000 - 1700) / 20000 = .915. Three of the criteria give 2 + 1 + 1,
  // and the 10 shutouts add nothing.
  EXPECT_EQ(goalie->sortValue, 2 + 1 + 1);
}
