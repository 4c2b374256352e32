/*
 * Checks the dates and counts that a league works out from its own schedule.
 * UpdateSeasonStartEvents can move a late schedule to earlier dates, and it dates the season's
 * events from the first regular-season game; some tests change the schedule and call it again to
 * see the events follow. The other methods tested look at one reference team, the first one added,
 * and count its games per week, in its division and in its conference. Results are worked out when
 * a method is called, so games have to be added or changed before the call.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// A league with two teams, rules and playoffs that start with the round given (-1: none).
CLeague* AddSeasonLeague(FixtureWorld& world, int startRound) {
  world.OpenGame();
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  world.AddTeam(league->id);
  world.AddTeam(league->id);
  world.AddRules();
  league->rulesIndex = 0;
  if (startRound >= 0) {
    CTournament* playoffs = world.AddTournament();
    playoffs->leagueId = league->id;
    playoffs->startRound = static_cast<quint16>(startRound);
  }
  return league;
}
}  // namespace

TEST(SeasonDates, LateSeasonsOfFourRoundPlayoffsMoveForward) {
  struct Case {
    QDate end;
    int startRound;
    int shift;
  };
  // The shift is 30 days for each month past April plus the days past the 15th, neither part below
  // 0: 20 May gives 30 + 5 = 35, 10 May gives 30 + 0 = 30, and 15 June gives 60, not the 61 days
  // of the calendar. Playoffs that start with round 2, or no playoffs, give 0.
  for (const Case& c :
       {Case{QDate(2015, 5, 20), 3, 35}, Case{QDate(2015, 5, 10), 3, 30}, Case{QDate(2015, 4, 15), 3, 0},
        Case{QDate(2015, 4, 16), 3, 1}, Case{QDate(2015, 6, 15), 3, 60}, Case{QDate(2015, 3, 31), 3, 0},
        Case{QDate(2015, 5, 20), 2, 0}, Case{QDate(2015, 5, 20), -1, 0}}) {
    FixtureWorld world;
    CLeague* league = AddSeasonLeague(world, c.startRound);
    CGame* preseason = world.AddScheduleGame(league, QDate(2014, 9, 25), 0, 1, CGame::kPreSeason);
    CGame* opener = world.AddScheduleGame(league, QDate(2014, 10, 9), 0, 1);
    CGame* last = world.AddScheduleGame(league, c.end, 1, 0);

    league->UpdateSeasonStartEvents();
    EXPECT_EQ(last->date, c.end.addDays(-c.shift)) << qPrintable(c.end.toString()) << " " << c.startRound;
    EXPECT_EQ(opener->date, QDate(2014, 10, 9).addDays(-c.shift));
    EXPECT_EQ(preseason->date, QDate(2014, 9, 25).addDays(-c.shift));  // every game of the schedule
  }
}

TEST(SeasonDates, SeasonStartEventsAreDatedFromTheFirstGame) {
  FixtureWorld world;
  CLeague* league = AddSeasonLeague(world, 2);
  world.AddScheduleGame(league, QDate(2014, 10, 12), 0, 1);
  world.AddScheduleGame(league, QDate(2014, 10, 9), 1, 0);  // the earliest is not first in the list
  // The earliest game of all, yet pre-season games do not count, neither for the first game date
  // nor for the event dates.
  world.AddScheduleGame(league, QDate(2014, 9, 20), 1, 0, CGame::kPreSeason);

  league->UpdateSeasonStartEvents();
  EXPECT_EQ(league->firstGameDate, QDate(2014, 10, 9));
  const CLeagueEvent* start = FindLastLeagueEvent(kEventRegularSeasonStart, league->id);
  const CLeagueEvent* preseason = FindLastLeagueEvent(kEventPreseasonStart, league->id);
  ASSERT_NE(start, nullptr);
  ASSERT_NE(preseason, nullptr);
  EXPECT_EQ(start->date, QDate(2014, 10, 9));
  EXPECT_EQ(start->text, QStringLiteral("Regular Season Start"));
  // Two weeks before the first regular-season game, not the day of the pre-season game above;
  // extraDate1 in the rules lies 12 days before that same game.
  EXPECT_EQ(preseason->date, QDate(2014, 9, 25));
  EXPECT_EQ(preseason->text, QStringLiteral("Preseason Start"));
  EXPECT_EQ(g_RulesList.at(0)->extraDate1, QDate(2014, 9, 27));

  // A new schedule re-dates the same events.
  league->schedule.at(1)->date = QDate(2014, 10, 2);
  // start and preseason still point to the events found before this call. Their new dates and the
  // count of 2 show that events are changed in place, not added again.
  league->UpdateSeasonStartEvents();
  EXPECT_EQ(g_LeagueEventList.size(), 2);
  EXPECT_EQ(start->date, QDate(2014, 10, 2));
  EXPECT_EQ(preseason->date, QDate(2014, 9, 18));
  EXPECT_EQ(g_RulesList.at(0)->extraDate1, QDate(2014, 9, 20));
}

TEST(SeasonDates, WithoutRegularSeasonGamesTheEventsStay) {
  FixtureWorld world;
  CLeague* league = AddSeasonLeague(world, 3);
  const QString text = QStringLiteral("Regular Season Start");
  AddLeagueEvent(QDate(2014, 10, 1), kEventRegularSeasonStart, league->id, &text);
  league->firstGameDate = QDate(2014, 10, 1);

  // With no regular-season game to find, firstGameDate is overwritten with the far date of 1
  // January 2099, while the event already there keeps its date and no pre-season event is made.
  league->UpdateSeasonStartEvents();
  EXPECT_EQ(league->firstGameDate, QDate(2099, 1, 1));
  EXPECT_EQ(FindLastLeagueEvent(kEventRegularSeasonStart, league->id)->date, QDate(2014, 10, 1));
  EXPECT_EQ(FindLastLeagueEvent(kEventPreseasonStart, league->id), nullptr);

  world.AddScheduleGame(league, QDate(2014, 9, 20), 1, 0, CGame::kPreSeason);
  league->UpdateSeasonStartEvents();
  EXPECT_EQ(league->firstGameDate, QDate(2099, 1, 1));
  EXPECT_EQ(FindLastLeagueEvent(kEventRegularSeasonStart, league->id)->date, QDate(2014, 10, 1));
  EXPECT_FALSE(g_RulesList.at(0)->extraDate1.isValid());
}

TEST(SeasonDates, MostGamesPerWeekOfTheReferenceTeam) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  for (int t = 0; t < 3; ++t) world.AddTeam(0);
  const QDate day0(2014, 10, 1);
  league->ComputeMaxGamesPerWeek();
  EXPECT_DOUBLE_EQ(league->maxGamesPerWeek, 0.0);  // no games

  world.AddScheduleGame(league, day0.addDays(-3), 0, 1, CGame::kPreSeason);  // not counted
  world.AddScheduleGame(league, day0, 0, 1);                                 // team 0 is the reference
  world.AddScheduleGame(league, day0.addDays(1), 1, 2);                      // not its game
  world.AddScheduleGame(league, day0.addDays(2), 2, 0);
  world.AddScheduleGame(league, day0.addDays(4), 0, 2);
  world.AddScheduleGame(league, day0.addDays(8), 1, 0);
  // Team 0 plays on days 0, 2, 4 and 8. The first three share a window, and the game on day 8
  // opens the next, which closes the first with 3.
  league->ComputeMaxGamesPerWeek();
  EXPECT_DOUBLE_EQ(league->maxGamesPerWeek, 3.0);

  // The last window is never compared, however full.
  for (int d : {9, 10, 11, 12}) world.AddScheduleGame(league, day0.addDays(d), 0, 1);
  league->ComputeMaxGamesPerWeek();
  EXPECT_DOUBLE_EQ(league->maxGamesPerWeek, 3.0);
  // Days 8 to 12 hold 5 games, but a window is compared only when a later game opens another. Day
  // 15 does that, and the maximum rises from 3 to 5.
  world.AddScheduleGame(league, day0.addDays(15), 0, 1);
  league->ComputeMaxGamesPerWeek();
  EXPECT_DOUBLE_EQ(league->maxGamesPerWeek, 5.0);
}

TEST(SeasonDates, DivisionAndConferenceGamesOfTheReferenceTeam) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  league->conferenceNames[0] = QStringLiteral("East");
  league->conferenceNames[1] = QStringLiteral("West");
  league->divisionNames[0] = QStringLiteral("Atlantic");
  league->divisionNames[1] = QStringLiteral("Metro");
  league->divisionNames[4] = QStringLiteral("Pacific");
  const CTeam* reference = world.AddTeam(0, 0, 0);
  const CTeam* rival = world.AddTeam(0, 0, 0);
  const CTeam* metro = world.AddTeam(0, 0, 1);
  const CTeam* loose = world.AddTeam(0, 0, -1);  // no division: counts for the conference
  const CTeam* west = world.AddTeam(0, 1, 4);
  const QDate day(2014, 10, 1);
  const auto game = [&](const CTeam* home, const CTeam* away, int type = CGame::kRegularSeason) {
    world.AddScheduleGame(league, day, home->id, away->id, type);
  };
  game(reference, rival);
  game(rival, reference);
  game(reference, rival, CGame::kPreSeason);
  game(metro, reference);
  game(reference, loose);
  game(west, reference);
  game(rival, metro);                                     // without the reference team
  world.AddScheduleGame(league, day, reference->id, 77);  // an opponent that names no team

  // Two division games, both against Rival, and two conference games, against Metro and Loose,
  // since games inside the division are not counted again there. The pre-season game, the game
  // against West and the one against an unknown team count for neither.
  league->CountDivisionGames();
  league->CountConferenceGames();
  EXPECT_EQ(league->divisionGames, 2);
  EXPECT_EQ(league->conferenceGames, 2);

  // Without divisions and conferences both counts are 0.
  for (QString& name : league->divisionNames) name.clear();
  league->CountDivisionGames();
  league->CountConferenceGames();
  EXPECT_EQ(league->divisionGames, 0);
  EXPECT_EQ(league->conferenceGames, 2);
  for (QString& name : league->conferenceNames) name.clear();
  league->CountConferenceGames();
  EXPECT_EQ(league->conferenceGames, 0);
}

// The cut-down day, the eve of the regular season, comes only to a playable league whose rules
// limit contracts or foreigners, and moves with the season's start.
TEST(SeasonDates, TheReleaseDayComesWithARosterLimit) {
  struct Case {
    const char* name;
    bool playable;
    quint16 contractMaximum;
    quint16 foreigners;
    quint16 homeNationForeigners;
    bool dated;
  };
  // A contract maximum of 0 and foreigner limits of 99 stand for no limit; 98 is already one. The
  // last row sets all three limits, so only its not being playable keeps the day away.
  for (const Case& c :
       {Case{"no limits", true, 0, 99, 99, false}, Case{"contract maximum", true, 50, 99, 99, true},
        Case{"foreigner limit", true, 0, 98, 99, true}, Case{"home-nation foreigner limit", true, 0, 99, 4, true},
        Case{"not playable", false, 50, 4, 4, false}}) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    CLeague* league = AddSeasonLeague(world, 2);
    league->isPlayable = c.playable;
    CLeagueRules* rules = g_RulesList.at(0);
    rules->contractMaximum = c.contractMaximum;
    rules->maxForeignPlayers = c.foreigners;
    rules->maxForeignPlayersHomeNation = c.homeNationForeigners;
    CGame* opener = world.AddScheduleGame(league, QDate(2014, 10, 9), 0, 1);
    league->UpdateSeasonStartEvents();
    const CLeagueEvent* release = FindLastLeagueEvent(kEventReleasePlayers, league->id);
    ASSERT_EQ(release != nullptr, c.dated);
    if (!release) continue;
    EXPECT_EQ(release->date, QDate(2014, 10, 8));
    EXPECT_EQ(release->text, QStringLiteral("Release Players"));
    // Moving the opener from 9 to 2 October takes the release day from 8 to 1 October, again the
    // eve.
    opener->date = QDate(2014, 10, 2);
    league->UpdateSeasonStartEvents();
    EXPECT_EQ(FindLastLeagueEvent(kEventReleasePlayers, league->id)->date, QDate(2014, 10, 1));
  }
}
