/*
 * Checks which players are listed as close to a career milestone. A rule turns a total into the
 * next milestone and the distance to it, or into zeros when the total is too low or too far away.
 * The search sums each player's regular-season lines in one league, applies the four rules of the
 * skater or goalie view and returns one category per rule, even when nobody qualifies. The first
 * test covers the rules alone, the others the search on a world of two leagues.
 */
#include "world/players/milestones.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/names.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {

// Refers to the rule object itself and not a copy, which lets a test compare addresses.
const MilestoneRule& Rule(int view, int category) { return *MilestoneRulesOf(view).at(category); }

// Skater games step by 250 and must be above 500 and within 30 of the next step: 720 needs 30 for
// 750, while 719 needs 31 and is dropped. A total on a step looks to the next one, so 750 is
// measured against 1000. The minimum counts even when the step is near: 199 goals are 1 short of
// 200 and still not listed.
TEST(MilestoneRules, TheEightRulesQualifyTotalsJustBelowTheNextStep) {
  const struct {
    int view;
    int category;
    int total;
    int milestone;  // 0: not listed
    int needs;
  } cases[] = {
      {kMilestoneSkaters, 0, 720, 750, 30},     {kMilestoneSkaters, 0, 719, 0, 0},  // 31 away
      {kMilestoneSkaters, 0, 750, 0, 0},                                            // 1000 is 250 away
      {kMilestoneSkaters, 0, 490, 0, 0},                                            // not above 500
      {kMilestoneSkaters, 1, 270, 300, 30},     {kMilestoneSkaters, 1, 199, 0, 0},  // goals start above 200
      {kMilestoneSkaters, 2, 450, 500, 50},     {kMilestoneSkaters, 2, 240, 0, 0},  // assists above 250
      {kMilestoneSkaters, 3, 580, 600, 20},     {kMilestoneSkaters, 3, 880, 900, 20},
      {kMilestoneSkaters, 3, 980, 0, 0},  // points step by 300: 1200 is 220 away
      {kMilestoneGoalies, 0, 350, 400, 50},     {kMilestoneGoalies, 0, 290, 0, 0},
      {kMilestoneGoalies, 1, 160, 200, 40},     {kMilestoneGoalies, 1, 149, 0, 0},
      {kMilestoneGoalies, 2, 45, 50, 5},        {kMilestoneGoalies, 2, 24, 0, 0},
      {kMilestoneGoalies, 3, 9600, 10000, 400}, {kMilestoneGoalies, 3, 4900, 0, 0},
  };
  for (const auto& c : cases) {
    const MilestoneNeed need = GetMilestoneNeed(Rule(c.view, c.category), c.total);
    EXPECT_EQ(need.milestone, c.milestone) << c.view << "/" << c.category << " at " << c.total;
    EXPECT_EQ(need.needs, c.needs) << c.view << "/" << c.category << " at " << c.total;
  }
  EXPECT_EQ(QString::fromLatin1(Rule(kMilestoneGoalies, 3).unit), QStringLiteral("%1 SV"));
  // Comparing addresses shows that both views share the same rule, not just an equal one.
  EXPECT_EQ(MilestoneRulesOf(7).at(0), &Rule(kMilestoneGoalies, 0));  // any other view: the goalies
}

// League "Here" with a team, and league "There" with one.
class MilestoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    here = world.AddLeague(QStringLiteral("Here"));
    there = world.AddLeague(QStringLiteral("There"));
    club = world.AddTeam(here->id);
    away = world.AddTeam(there->id);
  }
  // Team and lines are independent: the team says where he plays now, the game counts say in which
  // league he earned them. A count of 0 adds no line.
  CPlayer* Skater(CTeam* team, const QString& last, quint16 gamesHere, quint16 gamesThere = 0) {
    CPlayer* p = world.AddPlayer(team ? team->id : -1);
    p->position = kPositionCentre;
    p->firstName = AddFirstName(QStringLiteral("Sam"));
    p->lastName = AddLastName(last);
    if (gamesHere) world.AddSkaterSeasonLine(p, club->id, here->id, kStatRegularSeason, gamesHere, 2010);
    if (gamesThere) world.AddSkaterSeasonLine(p, away->id, there->id, kStatRegularSeason, gamesThere, 2009);
    return p;
  }
  // Flattens each hit into four numbers, player id, milestone, current total and games or points
  // still needed, so one comparison covers content and order.
  static QList<int> Rows(const MilestoneCategory& category) {
    QList<int> rows;
    for (const MilestoneHit& hit : category.hits) rows << hit.player->id << hit.milestone << hit.current << hit.needs;
    return rows;
  }

  FixtureWorld world;
  CLeague* here = nullptr;
  CLeague* there = nullptr;
  CTeam* club = nullptr;
  CTeam* away = nullptr;
};

TEST_F(MilestoneTest, SkatersOfTheLeaguesTeamsCountTheirLinesInTheLeague) {
  CPlayer* veteran = Skater(club, QStringLiteral("Veteran"), 720);
  Skater(club, QStringLiteral("Short"), 490);
  // His 240 games elsewhere, or the 240 playoff games added below, would make 720 and list him;
  // 480 alone is under the minimum.
  CPlayer* mover = Skater(club, QStringLiteral("Mover"), 480, 240);  // 720 in all, 480 here
  Skater(nullptr, QStringLiteral("Free"), 725);                      // no team in the league
  // 725 games are 25 short of 750, so only his team in the other league keeps him out; the retired
  // player below has the same total.
  Skater(away, QStringLiteral("Elsewhere"), 725);
  CPlayer* retiring = Skater(club, QStringLiteral("Retiring"), 725);
  retiring->retired = true;
  CPlayer* close = Skater(club, QStringLiteral("Close"), 745);
  CPlayer* scorer = Skater(club, QStringLiteral("Scorer"), 300);
  // Points are goals plus assists: 290 + 290 = 580, 20 short of 600. His 300 games stay under the
  // minimum for games.
  scorer->skaterSeasonLines.last()->goals = 290;
  scorer->skaterSeasonLines.last()->assists = 290;
  // A playoff line does not count.
  world.AddSkaterSeasonLine(mover, club->id, here->id, kStatPlayoffs, 240, 2010);

  // Collects the progress numbers reported by the search, which must arrive in order.
  QList<int> steps;
  const QList<MilestoneCategory> categories =
      FindMilestonePlayers(here->id, kMilestoneSkaters, [&](int step) { steps << step; });
  ASSERT_EQ(categories.size(), kMilestoneCategories);
  EXPECT_EQ(steps, (QList<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(QString::fromLatin1(categories.at(0).rule->title), QStringLiteral("MILESTONE GAMES PLAYED"));
  // The larger total first.
  EXPECT_EQ(Rows(categories.at(0)), (QList<int>{close->id, 750, 745, 5, veteran->id, 750, 720, 30}));
  EXPECT_EQ(Rows(categories.at(1)), (QList<int>{scorer->id, 300, 290, 10}));
  EXPECT_EQ(Rows(categories.at(2)), (QList<int>{}));  // 290 assists: 500 is 210 away
  EXPECT_EQ(Rows(categories.at(3)), (QList<int>{scorer->id, 600, 580, 20}));
}

TEST_F(MilestoneTest, GoaliesCountWhateverTheirTeam) {
  // He has no team at all, but his line belongs to the league, and for goalies that is enough. A
  // skater without a team was left out above.
  CPlayer* free = world.AddPlayer(-1);
  free->position = kPositionGoalie;
  CGoalieStatLine* line = world.AddGoalieSeasonLine(free, club->id, here->id, kStatRegularSeason, 360, 2010);
  line->wins = 160;
  line->shutouts = 25;  // not above the minimum
  // Saves are shots against less goals against: 9800 - 200 = 9600, 400 short of 10000.
  line->shotsAgainst = 9800;
  line->goalsAgainst = 200;  // 9600 saves
  CPlayer* busy = world.AddPlayer(away->id);
  busy->position = kPositionGoalie;
  // His totals would qualify in the first league too if lines of the other league were counted.
  world.AddGoalieSeasonLine(busy, away->id, there->id, kStatRegularSeason, 390, 2010)->wins = 190;

  const QList<MilestoneCategory> categories = FindMilestonePlayers(here->id, kMilestoneGoalies);
  // The categories are read by index below, so their number has to be right first.
  ASSERT_EQ(categories.size(), kMilestoneCategories);
  EXPECT_EQ(Rows(categories.at(0)), (QList<int>{free->id, 400, 360, 40}));
  EXPECT_EQ(Rows(categories.at(1)), (QList<int>{free->id, 200, 160, 40}));
  EXPECT_TRUE(categories.at(2).hits.isEmpty());
  EXPECT_EQ(Rows(categories.at(3)), (QList<int>{free->id, 10000, 9600, 400}));
  // In the other league only its own lines count.
  EXPECT_EQ(Rows(FindMilestonePlayers(there->id, kMilestoneGoalies).at(1)), (QList<int>{busy->id, 200, 190, 10}));
}

TEST_F(MilestoneTest, AnEmptyOrMissingLeagueGivesOnlyTheTitles) {
  CLeague* empty = world.AddLeague(QStringLiteral("Empty"));
  Skater(club, QStringLiteral("Veteran"), 720);
  // 99 is the id of no league; it must give the same empty categories as a league without players.
  for (const int league : {empty->id, 99}) {
    const QList<MilestoneCategory> categories = FindMilestonePlayers(league, kMilestoneSkaters);
    ASSERT_EQ(categories.size(), kMilestoneCategories);
    for (const MilestoneCategory& category : categories) EXPECT_TRUE(category.hits.isEmpty()) << league;
  }
}

}  // namespace
