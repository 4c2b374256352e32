#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/arena.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/statlines.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// A league with rules, a club team in each of its conferences and one in none, another
// league's team, and the league's two all-star teams. Players without season lines all score 0,
// so they come in last-name order.
struct AllStarWorld {
  FixtureWorld world;
  CLeague* league = nullptr;
  CLeagueRules* rules = nullptr;
  CTeam* east = nullptr;     // conference 0
  CTeam* west = nullptr;     // conference 1
  CTeam* loose = nullptr;    // no conference
  CTeam* foreign = nullptr;  // another league's
  CTeam* first = nullptr;    // the all-star teams
  CTeam* second = nullptr;

  AllStarWorld(quint16 rosterSize, quint16 split) {
    league = world.AddLeague(QStringLiteral("League"));
    rules = world.AddRules();
    league->rulesIndex = static_cast<quint16>(rules->id);
    rules->extraValue15 = rosterSize;
    rules->extraValue16 = split;
    east = world.AddTeam(league->id, 0, 0);
    west = world.AddTeam(league->id, 1, 4);
    loose = world.AddTeam(league->id);
    foreign = world.AddTeam(world.AddLeague(QStringLiteral("Elsewhere"))->id, 0, 0);
    // Another league's all-star team and a club-kind record in the list come first.
    world.AddAllStarTeam(QStringLiteral("Other Stars"))->league = foreign->league;
    CTeam* club = world.AddAllStarTeam(QStringLiteral("Not in use"));
    club->league = league->id;
    club->teamKind = kClubTeam;
    first = world.AddAllStarTeam(QStringLiteral("First"));
    second = world.AddAllStarTeam(QStringLiteral("Second"));
    first->league = second->league = league->id;
  }
  CPlayer* Player(const QString& last, CTeam* team, int position) {
    CPlayer* p = world.AddPlayer(team->id);
    p->lastName = AddLastName(last);
    p->position = position;
    return p;
  }
};

TEST(AllStars, ByOriginInTheRegionOrTheNation) {
  AllStarWorld w(10, 0);
  const Geography geo = w.world.BuildGeography();
  const auto nation = [](CNation* n) { return static_cast<quint16>(g_NationList.indexOf(n)); };
  CPlayer* andersson = w.Player(QStringLiteral("Andersson"), w.east, kPositionCentre);
  andersson->nationality = nation(geo.nations.sweden);
  andersson->thirdNationality = nation(geo.nations.canada);
  CPlayer* berg = w.Player(QStringLiteral("Berg"), w.west, kPositionLeftWing);
  berg->nationality = nation(geo.nations.sweden);
  CPlayer* carter = w.Player(QStringLiteral("Carter"), w.loose, kPositionGoalie);
  carter->nationality = nation(geo.nations.usa);
  CPlayer* hurt = w.Player(QStringLiteral("Doyle"), w.east, kPositionCentre);
  hurt->nationality = nation(geo.nations.canada);
  hurt->injury = 0;
  w.Player(QStringLiteral("Abroad"), w.foreign, kPositionCentre)->nationality = nation(geo.nations.canada);

  struct Case {
    int region;
    quint16 nation;
    QList<CPlayer*> first, second;
  };
  for (const Case& c : {Case{g_RegionList.indexOf(geo.regions.northAmerica), kNoNation, {andersson, carter}, {berg}},
                        Case{-1, nation(geo.nations.canada), {andersson}, {berg, carter}},
                        Case{-1, kNoNation, {}, {andersson, berg, carter}}}) {
    w.league->regionId = c.region;
    w.league->nationIndex = c.nation;
    w.league->SelectAllStars();
    EXPECT_EQ(w.first->allStarRoster, c.first) << c.region << " " << c.nation;
    EXPECT_EQ(w.second->allStarRoster, c.second) << c.region << " " << c.nation;
  }
  // The first three of a roster are its captains; missing ones leave the slots empty.
  EXPECT_EQ(w.second->captain, andersson->id);
  EXPECT_EQ(w.second->alternateCaptain1, berg->id);
  EXPECT_EQ(w.second->alternateCaptain2, carter->id);
  EXPECT_EQ(w.first->captain, kNoPlayerSlot);
  EXPECT_EQ(w.first->alternateCaptain2, kNoPlayerSlot);
}

TEST(AllStars, PositionLimitsAndSidesByConference) {
  AllStarWorld w(5, 1);
  w.league->rosterGoalies = 1;
  w.league->rosterDefencemen = 1;
  w.league->rosterForwards = 2;
  // East, in name order: three forwards, two goalies, two defencemen; then a West forward and a
  // forward of the team without a conference.
  CPlayer* f1 = w.Player(QStringLiteral("A1"), w.east, kPositionLeftWing);
  CPlayer* f2 = w.Player(QStringLiteral("A2"), w.east, kPositionCentre);
  w.Player(QStringLiteral("A3"), w.east, kPositionRightWing);
  CPlayer* g1 = w.Player(QStringLiteral("B1"), w.east, kPositionGoalie);
  w.Player(QStringLiteral("B2"), w.east, kPositionGoalie);
  CPlayer* d1 = w.Player(QStringLiteral("C1"), w.east, kPositionRightDefence);
  w.Player(QStringLiteral("C2"), w.east, kPositionLeftDefence);
  CPlayer* westForward = w.Player(QStringLiteral("D1"), w.west, kPositionCentre);
  w.Player(QStringLiteral("E1"), w.loose, kPositionCentre);
  w.league->SelectAllStars();
  EXPECT_EQ(w.first->allStarRoster, (QList<CPlayer*>{f1, f2, g1, d1}));
  EXPECT_EQ(w.second->allStarRoster, (QList<CPlayer*>{westForward}));
}

TEST(AllStars, AlternateSidesNeverPassOnAPlayer) {
  AllStarWorld w(20, 2);
  w.league->rosterForwards = 1;
  CPlayer* a = w.Player(QStringLiteral("A"), w.east, kPositionCentre);
  CPlayer* b = w.Player(QStringLiteral("B"), w.east, kPositionCentre);
  w.Player(QStringLiteral("C"), w.east, kPositionCentre);  // the first side is full of forwards
  CPlayer* d = w.Player(QStringLiteral("D"), w.west, kPositionGoalie);
  w.league->SelectAllStars();
  EXPECT_EQ(w.first->allStarRoster, (QList<CPlayer*>{a}));
  EXPECT_EQ(w.second->allStarRoster, (QList<CPlayer*>{b, d}));
}

TEST(AllStars, FullRostersKeepTheLeagueShape) {
  AllStarWorld w(20, 2);  // the league's default counts: 2 goalies, 7 defencemen, 13 forwards
  for (int i = 0; i < 30; ++i) w.Player(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')), w.east, kPositionCentre);
  for (int i = 0; i < 6; ++i) w.Player(QStringLiteral("G%1").arg(i), w.east, kPositionGoalie);
  for (int i = 0; i < 16; ++i)
    w.Player(QStringLiteral("H%1").arg(i, 2, 10, QLatin1Char('0')), w.west, kPositionLeftDefence);
  w.league->SelectAllStars();
  for (const CTeam* team : {w.first, w.second}) {
    int counts[3] = {};
    for (const CPlayer* p : team->allStarRoster)
      ++counts[p->position == kPositionGoalie ? 0 : p->position == kPositionCentre ? 2 : 1];
    EXPECT_EQ(team->allStarRoster.size(), 20) << qPrintable(team->name);
    EXPECT_EQ(counts[0], 2) << qPrintable(team->name);
    EXPECT_EQ(counts[1], 5) << qPrintable(team->name);
    EXPECT_EQ(counts[2], 13) << qPrintable(team->name);
  }
}

// The score counts what this season's regular-season games in the league gave above an
// ordinary game's 50; the rest of his record counts nothing.
TEST(AllStars, PickedOnThisSeasonsPlayInTheLeague) {
  AllStarWorld w(2, 2);
  const int league = w.league->id;
  const int season = g_WorldState->Season;
  CPlayer* idle = w.Player(QStringLiteral("A"), w.east, kPositionCentre);
  CPlayer* skater = w.Player(QStringLiteral("Y"), w.east, kPositionCentre);
  w.world.AddSkaterSeasonLine(skater, w.east->id, league, kStatRegularSeason, 10)->gameScoreSum = 600.0;
  // A trade: his line with the other club counts as well.
  w.world.AddSkaterSeasonLine(skater, w.west->id, league, kStatRegularSeason, 2)->gameScoreSum = 110.0;
  CPlayer* goalie = w.Player(QStringLiteral("Z"), w.west, kPositionGoalie);
  w.world.AddGoalieSeasonLine(goalie, w.west->id, league, kStatRegularSeason, 5)->gameScoreSum = 300.0;
  CPlayer* elsewhere = w.Player(QStringLiteral("B"), w.east, kPositionCentre);
  w.world.AddSkaterSeasonLine(elsewhere, w.east->id, league, kStatPlayoffs, 10)->gameScoreSum = 900.0;
  w.world.AddSkaterSeasonLine(elsewhere, w.east->id, league, kStatRegularSeason, 10, season - 1)->gameScoreSum = 900.0;
  w.world.AddSkaterSeasonLine(elsewhere, w.foreign->id, w.foreign->league, kStatRegularSeason, 10)->gameScoreSum = 900;
  CPlayer* poor = w.Player(QStringLiteral("C"), w.east, kPositionCentre);
  w.world.AddSkaterSeasonLine(poor, w.east->id, league, kStatRegularSeason, 10)->gameScoreSum = 400.0;

  const struct {
    CPlayer* player;
    double score;
  } cases[] = {{idle, 0.0}, {skater, 110.0}, {goalie, 50.0}, {elsewhere, 0.0}, {poor, -100.0}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(c.player->CalcAllStarScore(league), c.score) << qPrintable(c.player->GetFullName());
  w.league->SelectAllStars();
  EXPECT_EQ(w.first->allStarRoster, (QList<CPlayer*>{skater, idle}));
  EXPECT_EQ(w.second->allStarRoster, (QList<CPlayer*>{goalie, elsewhere}));
}

TEST(AllStars, NothingWithoutTwoAllStarTeams) {
  AllStarWorld w(20, 2);
  CPlayer* kept = w.Player(QStringLiteral("Kept"), w.east, kPositionCentre);
  w.Player(QStringLiteral("Star"), w.east, kPositionCentre);
  w.second->league = -1;
  w.first->allStarRoster = {kept};
  w.first->captain = 77;
  ASSERT_EQ(w.league->GetAllStarTeams(), (QList<CTeam*>{w.first}));
  w.league->SelectAllStars();
  EXPECT_EQ(w.first->allStarRoster, (QList<CPlayer*>{kept}));
  EXPECT_EQ(w.first->captain, 77);
  // Three of the league's: the first two.
  w.second->league = w.league->id;
  w.world.AddAllStarTeam(QStringLiteral("Third"))->league = w.league->id;
  EXPECT_EQ(w.league->GetAllStarTeams(), (QList<CTeam*>{w.first, w.second}));
}

TEST(AllStars, ArenaOfARandomTeam) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  EXPECT_EQ(league->ChooseAllStarArena(), -1);  // no team
  world.AddArena(100);
  CArena* home = world.AddArena(5000);
  CArena* away = world.AddArena(8000);
  world.AddTeam(league->id)->arena = home->id;
  CTeam* inactive = world.AddTeam(league->id);
  inactive->arena = 0;
  inactive->active = false;  // every team of the league is drawn from
  CTeam* last = world.AddTeam(league->id);
  last->arena = away->id;
  world.AddTeam(-1)->arena = 0;

  ForceNextRandUnits({0.0});
  EXPECT_EQ(league->ChooseAllStarArena(), home->id);
  ForceNextRandUnits({0.5});
  EXPECT_EQ(league->ChooseAllStarArena(), 0);
  ForceNextRandUnits({1.0});  // the top of the draw is the last team
  EXPECT_EQ(league->ChooseAllStarArena(), away->id);
  last->arena = 12;  // names no arena: the home arena
  ForceNextRandUnits({1.0});
  EXPECT_EQ(league->ChooseAllStarArena(), -1);
}

// The players-of-the-month news as posted.
struct MonthNews {
  int posts = 0;
  CPlayer* skater = nullptr;
  CPlayer* goalie = nullptr;
  CTeam* skaterTeam = nullptr;
  CTeam* goalieTeam = nullptr;
  CLeague* league = nullptr;
};
MonthNews g_MonthNews;

void CaptureMonthNews(const PlayersOfTheMonthNamed& e) {
  g_MonthNews = {g_MonthNews.posts + 1,        GetPlayerByIndex(e.skater),   GetPlayerByIndex(e.goalie),
                 GetTeamByIndex(e.skaterTeam), GetTeamByIndex(e.goalieTeam), GetLeagueByIndex(e.league)};
}

// The league's games on the given days before 2014-11-30 (the world date).
struct MonthWorld : AllStarWorld {
  QList<CGame*> games;
  WorldEventSubscription monthNews;
  MonthWorld() : AllStarWorld(20, 0) {
    world.SetWorldDate(QDate(2014, 11, 30));
    for (const int daysBefore : {40, 30, 20, 10, 5})
      games << world.AddScheduleGame(league, QDate(2014, 11, 30).addDays(-daysBefore), east->id, west->id);
    g_MonthNews = {};
    monthNews = SubscribeWorldEvent<PlayersOfTheMonthNamed>(WorldSubscriberRank::kObserver, &CaptureMonthNews);
  }
  // Game lines in the games at the given positions; each skater line has the goals.
  CPlayer* Skater(const QString& last, const QList<int>& inGames, quint16 goals, CTeam* team = nullptr) {
    CPlayer* p = Player(last, team ? team : east, kPositionCentre);
    for (int g : inGames) world.AddSkaterGameLine(p, *games.at(g), p->team)->goals = goals;
    return p;
  }
  CPlayer* Goalie(const QString& last, const QList<int>& inGames, quint16 shutouts) {
    CPlayer* p = Player(last, west, kPositionGoalie);
    for (int g : inGames) world.AddGoalieGameLine(p, *games.at(g), p->team)->shutouts = shutouts;
    return p;
  }
};

TEST(PlayersOfTheMonth, BestOfTheLastThirtyDays) {
  MonthWorld w;
  RandSeedValue(5);
  w.Skater(QStringLiteral("Twice"), {3, 4}, 9);                        // two games
  w.Skater(QStringLiteral("Earlier"), {0, 3, 4}, 9);                   // one of three games before the period
  CPlayer* sniper = w.Skater(QStringLiteral("Sniper"), {1, 2, 3}, 3);  // the day 30 days ago counts
  w.Skater(QStringLiteral("Grinder"), {2, 3, 4}, 0);
  w.Skater(QStringLiteral("Visitor"), {1, 2, 3}, 9, w.foreign);
  CPlayer* wall = w.Goalie(QStringLiteral("Wall"), {2, 3, 4}, 1);
  w.league->SelectPlayersOfTheMonth();
  EXPECT_EQ(g_MonthNews.posts, 1);
  EXPECT_EQ(g_MonthNews.skater, sniper);
  EXPECT_EQ(g_MonthNews.goalie, wall);
  EXPECT_EQ(g_MonthNews.skaterTeam, w.east);
  EXPECT_EQ(g_MonthNews.goalieTeam, w.west);
  EXPECT_EQ(g_MonthNews.league, w.league);
}

TEST(PlayersOfTheMonth, TiesKeepTheFirstAndBothAreNeeded) {
  MonthWorld w;
  CPlayer* first = w.Skater(QStringLiteral("First"), {2, 3, 4}, 1);
  w.Skater(QStringLiteral("Second"), {2, 3, 4}, 1);
  w.Goalie(QStringLiteral("Rested"), {3, 4}, 1);  // two games: no goalie of the month
  ForceNextRandUnits({0.5, 0.5});
  w.league->SelectPlayersOfTheMonth();
  EXPECT_EQ(g_MonthNews.posts, 0);

  CPlayer* goalie = w.Goalie(QStringLiteral("Busy"), {2, 3, 4}, 0);
  ForceNextRandUnits({0.5, 0.5, 0.5});
  w.league->SelectPlayersOfTheMonth();
  EXPECT_EQ(g_MonthNews.posts, 1);
  EXPECT_EQ(g_MonthNews.skater, first);
  EXPECT_EQ(g_MonthNews.goalie, goalie);
}

// With the day's roster index open the league's players are read from it: a player who joined
// the league after the index was built, and one added since, are still seen, one who left is not.
TEST(PlayersOfTheMonth, TheRosterIndexSeesTheDaysMoves) {
  MonthWorld w;
  const RosterIndexScope index;
  SetRosterIndexVerification(true);
  CPlayer* leaver = w.Skater(QStringLiteral("Leaver"), {2, 3, 4}, 9);
  CPlayer* joiner = w.Skater(QStringLiteral("Joiner"), {2, 3, 4}, 5, w.foreign);
  w.Goalie(QStringLiteral("Wall"), {2, 3, 4}, 1);
  RosterCandidates(w.east->id);  // builds the index
  NoteRosterMove(leaver);
  leaver->team = w.foreign->id;
  NoteRosterMove(joiner);
  joiner->team = w.west->id;
  w.league->SelectPlayersOfTheMonth();
  EXPECT_EQ(g_MonthNews.skater, joiner);

  CPlayer* newcomer = w.Skater(QStringLiteral("Newcomer"), {2, 3, 4}, 7);
  w.league->SelectPlayersOfTheMonth();
  EXPECT_EQ(g_MonthNews.skater, newcomer);
  EXPECT_EQ(g_MonthNews.posts, 2);
  EXPECT_EQ(RosterIndexMisses(), 0);
  SetRosterIndexVerification(false);
}

}  // namespace
