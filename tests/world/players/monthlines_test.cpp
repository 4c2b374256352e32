/*
 * Checks when a skater's month sum, noted while GetGamesPlayedShortfall runs, may stand in for a
 * fresh walk of his game lines. The fixture builds a league, and its helpers give a centre lines
 * inside and outside a 30-day span. A test opens a MonthLinesScope, lets the player's development
 * note the sum, then asks TakeMonthSkaterSum for it. Both the take and CalcSkaterTotalsSince write
 * to the player's skaterTotals, so the order of calls matters.
 */
#include "world/players/monthlines.h"

#include <gtest/gtest.h>

#include <functional>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

constexpr int kMonthDays = 30;

class MonthLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RandSeedValue(4242);
    w = world.BuildAgingWorld();
    league = w.growth.organisation.league;
    today = WorldDate();
    since = today.addDays(-kMonthDays);
  }

  // A line of the rival for a game of `in` `daysBack` days ago (an undated one when not `dated`),
  // with counts that differ per game.
  CSkaterGameLine* Line(CPlayer* p, CLeague* in, int daysBack, int type = CGame::kRegularSeason, bool dated = true) {
    CGame* game =
        world.AddScheduleGame(in, dated ? today.addDays(-daysBack) : QDate(), w.computer->id, w.human->id, type);
    CSkaterGameLine* line = world.AddSkaterGameLine(p, *game, w.computer->id);
    line->gamesPlayed = 1;
    // The added 3 keeps the remainder from going negative for a game after today: -2 gives 1 goal,
    // where a bare -2 % 3 would wrap to 65534 in the unsigned field.
    line->goals = static_cast<quint16>((daysBack + 3) % 3);
    line->assists = static_cast<quint16>((daysBack + 2) % 2);
    line->shots = static_cast<quint16>(2 + (daysBack + 4) % 4);
    line->faceoffs = static_cast<quint16>(daysBack % 5 == 0 ? 0 : 8);
    line->onIceShotsFor = 6;
    line->onIceShotsAgainst = static_cast<quint16>(daysBack > 20 ? 0 : 4);
    line->evenStrengthTime = 700 + daysBack;
    line->offIceTime = 1800;
    line->gameScore = 0.5 * daysBack - 3.0;
    return line;
  }

  // A centre of the rival with regular-season lines of the league 40, 25, 12 and 6 days back.
  CPlayer* Skater() {
    CPlayer* p = world.AddDevelopingPlayer(w.growth, w.computer, kPositionCentre, 22);
    for (int back : {40, 25, 12, 6}) Line(p, league, back);
    return p;
  }

  FixtureWorld world;
  AgingWorld w;
  CLeague* league = nullptr;
  QDate today;
  QDate since;
};

// The review takes the development's sum only when its own walk would add the same lines, and
// the sum it takes is that walk's to the bit.
TEST_F(MonthLinesTest, ASumIsTakenOnlyWhenItIsTheWalkOfTheLines) {
  struct Case {
    const char* name;
    // Runs before the sum is noted; its partner below runs between the noting and the take.
    std::function<void(CPlayer*)> beforeDevelopment;
    std::function<void(CPlayer*)> afterDevelopment;
    bool taken;
  };
  CLeague* other = world.AddLeague(QStringLiteral("Other"));
  const auto none = [](CPlayer*) {};
  const Case cases[] = {
      {"regular-season lines only", none, none, true},
      {"a line of another league in the span", [&](CPlayer* p) { Line(p, other, 9); }, none, true},
      {"a pre-season line of the league in the span", [&](CPlayer* p) { Line(p, league, 9, CGame::kPreSeason); }, none,
       false},
      {"a tournament line in the span", [&](CPlayer* p) { Line(p, league, 9)->tournament = 0; }, none, false},
      {"an undated game in the span", [&](CPlayer* p) { Line(p, league, 9, CGame::kRegularSeason, false); }, none,
       false},
      {"a game after today", [&](CPlayer* p) { Line(p, league, -2); }, none, false},
      {"a game played since", none, [&](CPlayer* p) { Line(p, league, 0); }, false},
      {"a line replaced since", none,
       [&](CPlayer* p) {
         // One line goes and one comes, so the number of lines alone would not betray the change.
         delete p->skaterGameLines.takeLast();
         Line(p, league, 2);
       },
       false},
  };
  const MonthLinesScope scope;
  SetMonthLinesVerification(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPlayer* p = Skater();
    c.beforeDevelopment(p);
    p->GetGamesPlayedShortfall();
    c.afterDevelopment(p);
    // Wiped so that the totals compared below can't be left over from the development.
    p->skaterTotals.Clear();
    EXPECT_EQ(TakeMonthSkaterSum(*p, league->id, since), c.taken);
    // Copied because the walk on the next line refills the same totals.
    const CSkaterStatTotals taken = p->skaterTotals;
    p->CalcSkaterTotalsSince(since, league->id);
    if (c.taken) {
      EXPECT_EQ(taken.gamesPlayed, p->skaterTotals.gamesPlayed);
      EXPECT_EQ(taken.goals, p->skaterTotals.goals);
      EXPECT_EQ(taken.gameScoreSum, p->skaterTotals.gameScoreSum);
      EXPECT_EQ(taken.pdo, p->skaterTotals.pdo);
    }
  }
  EXPECT_EQ(MonthLinesMisses(), 0);
  // The switch outlives the test unless it is turned off here.
  SetMonthLinesVerification(false);
}

// A sum serves only its league, its span and its scope.
TEST_F(MonthLinesTest, ASumServesOnlyItsLeagueSpanAndScope) {
  CPlayer* p = Skater();
  {
    const MonthLinesScope scope;
    p->GetGamesPlayedShortfall();
    EXPECT_FALSE(TakeMonthSkaterSum(*p, league->id + 1, since));
    // No line is dated 30 days back, so this shorter span holds the same three games, yet the sum
    // is refused: the start date itself must match.
    EXPECT_FALSE(TakeMonthSkaterSum(*p, league->id, since.addDays(1)));
    // Still available after two refusals, so a failed take does not use up the sum.
    EXPECT_TRUE(TakeMonthSkaterSum(*p, league->id, since));
  }
  EXPECT_FALSE(TakeMonthSkaterSum(*p, league->id, since));
  // Without a scope nothing is noted.
  p->GetGamesPlayedShortfall();
  const MonthLinesScope later;
  EXPECT_FALSE(TakeMonthSkaterSum(*p, league->id, since));
}

}  // namespace
