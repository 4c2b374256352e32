/*
 * Checks the start dates that SchedulePostseason gives a league's pre-round, playoffs and
 * relegation, and the dates it moves the matching calendar events to. The tests build a small
 * world, add games, tournaments and events at an old date, call SchedulePostseason once and then
 * compare the tournament's startDate with the event found for the same league. Dates count from
 * the last regular-season game, so the fixture's games must be in place before the call. An event
 * that still has the old date shows that the call left it alone.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/leagueseason_world.h"
#include "sim/sim.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
const QDate kLastGame(2015, 4, 11);
// Lies before kLastGame, so it can't be mistaken for a date counted forward from the season's end.
const QDate kOldDate(2015, 1, 1);

// The league's regular season ends on `last`; its calendar holds the post-season events at an
// old date.
void EndSeasonOn(FixtureWorld& world, const SeasonLeagueWorld& w, const QDate& last) {
  // An earlier game makes the season's end a matter of finding the latest game.
  world.AddScheduleGame(w.league, last.addDays(-30), w.teams.at(0)->id, w.teams.at(1)->id);
  world.AddScheduleGame(w.league, last, w.teams.at(1)->id, w.teams.at(0)->id);
  // A pre-season game two days after the last regular one must not count: if it did, the playoffs
  // would start on 16 April instead of 14 April.
  world.AddScheduleGame(w.league, last.addDays(2), w.teams.at(1)->id, w.teams.at(0)->id, CGame::kPreSeason);
  for (int kind : {kEventPlayoffs, kEventPrePlayoffs, kEventRelegation, kEventLowerLeagueRelegation})
    AddLeagueEvent(kOldDate, kind, w.league->id);
}

// The host is set to a real team so that a test can tell whether scheduling cleared it or left it.
CTournament* AddPlayoffs(FixtureWorld& world, const SeasonLeagueWorld& w, bool preRound) {
  CTournament* t = AddSeasonPlayoffs(world, w, w.teams.at(0), w.teams.at(1), 0, 0);
  t->isPreRound = preRound;
  t->hostTeamId = w.teams.at(0)->id;
  return t;
}

// Gives a null date when the league has no such event, so a missing event fails the comparison
// instead of being dereferenced.
QDate EventDate(int kind, int owner) {
  const CLeagueEvent* e = FindLastLeagueEvent(kind, owner);
  return e ? e->date : QDate();
}
}  // namespace

TEST(PostseasonDates, PlayoffsStartThreeDaysAfterTheLastRegularGame) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  EndSeasonOn(world, w, kLastGame);
  CTournament* playoffs = AddPlayoffs(world, w, false);
  w.league->SchedulePostseason();
  EXPECT_EQ(playoffs->startDate, kLastGame.addDays(3));
  EXPECT_EQ(EventDate(kEventPlayoffs, w.league->id), kLastGame.addDays(3));
  EXPECT_EQ(playoffs->hostTeamId, -1);
  // The league has no pre-round here, so its pre-playoff event stays where it was.
  EXPECT_EQ(EventDate(kEventPrePlayoffs, w.league->id), kOldDate);
}

TEST(PostseasonDates, APreRoundStartsAtThreeDaysAndThePlayoffsAtFourteen) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  EndSeasonOn(world, w, kLastGame);
  CTournament* playoffs = AddPlayoffs(world, w, false);
  CTournament* preRound = AddPlayoffs(world, w, true);
  // Shortening the pre-round shows that the playoffs' fourteen days are a fixed offset in this
  // game mode.
  for (quint16& wins : preRound->winsNeeded) wins = 1;  // its length does not matter
  w.league->SchedulePostseason();
  EXPECT_EQ(preRound->startDate, kLastGame.addDays(3));
  EXPECT_EQ(EventDate(kEventPrePlayoffs, w.league->id), kLastGame.addDays(3));
  EXPECT_EQ(playoffs->startDate, kLastGame.addDays(14));
  EXPECT_EQ(EventDate(kEventPlayoffs, w.league->id), kLastGame.addDays(14));
}

TEST(PostseasonDates, HistoricalWorldsChainThePlayoffsAfterThePreRound) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  world.Sim().GameMode = kHistoricalWorld;
  // The game and the playoff event are added by hand because EndSeasonOn would also add the
  // pre-playoff event, which this test needs to be absent.
  world.AddScheduleGame(w.league, kLastGame, w.teams.at(1)->id, w.teams.at(0)->id);
  AddLeagueEvent(kOldDate, kEventPlayoffs, w.league->id);
  CTournament* playoffs = AddPlayoffs(world, w, false);
  CTournament* preRound = AddPlayoffs(world, w, true);
  preRound->name = QStringLiteral("Qualifying Round");
  // Links the two tournaments, so that the playoffs' start can follow from the pre-round's length.
  playoffs->preRoundId = preRound->id;
  const int length = preRound->GetDurationDays();
  w.league->SchedulePostseason();
  EXPECT_EQ(preRound->startDate, kLastGame.addDays(3));
  EXPECT_EQ(playoffs->startDate, kLastGame.addDays(3 + length));
  EXPECT_EQ(EventDate(kEventPlayoffs, w.league->id), kLastGame.addDays(3 + length));
  // The missing pre-playoff event is made, named after the pre-round.
  const CLeagueEvent* pre = FindLastLeagueEvent(kEventPrePlayoffs, w.league->id);
  ASSERT_NE(pre, nullptr);
  EXPECT_EQ(pre->date, kLastGame.addDays(3));
  EXPECT_EQ(pre->text, QStringLiteral("Qualifying Round"));
}

TEST(PostseasonDates, RelegationWaitsForTheLaterSeasonAndTheLowerLeaguesPlayoffs) {
  for (bool lowerPlayoffs : {false, true}) {
    FixtureWorld world;
    SeasonLeagueWorld upper = BuildSeasonLeagueWorld(world, 2);
    SeasonLeagueWorld lower;
    lower.league = world.AddLeague(QStringLiteral("Lower League"));
    lower.league->isPlayable = true;
    lower.teams = {world.AddTeam(lower.league->id, 0, 0), world.AddTeam(lower.league->id, 0, 0)};
    EndSeasonOn(world, upper, kLastGame);
    // The lower league ends five days later, on 16 April, so its season decides the relegation
    // date.
    EndSeasonOn(world, lower, kLastGame.addDays(5));
    CTournament* relegation = world.AddTournament();
    relegation->kind = kTournamentRelegation;
    relegation->leagueId = upper.league->id;
    relegation->secondLeagueId = lower.league->id;
    int playoffLength = 0;
    if (lowerPlayoffs) playoffLength = AddPlayoffs(world, lower, false)->GetDurationDays();

    upper.league->SchedulePostseason();
    // Without lower playoffs the relegation starts on 19 April, three days after the later season.
    // With them, the lower playoffs take that date, and the relegation follows three days after
    // their full length.
    const QDate start = lowerPlayoffs ? kLastGame.addDays(5 + 3 + playoffLength + 3) : kLastGame.addDays(5 + 3);
    EXPECT_EQ(relegation->startDate, start) << lowerPlayoffs;
    EXPECT_EQ(EventDate(kEventRelegation, upper.league->id), start);
    // Scheduling ran on the upper league, yet the lower league's own event must move to the same
    // day.
    EXPECT_EQ(EventDate(kEventLowerLeagueRelegation, lower.league->id), start);
  }
}

TEST(PostseasonDates, ALeagueThatIsNotPlayedKeepsItsDatesAndHosts) {
  FixtureWorld world;
  SeasonLeagueWorld w = BuildSeasonLeagueWorld(world, 2);
  EndSeasonOn(world, w, kLastGame);
  CTournament* playoffs = AddPlayoffs(world, w, false);
  playoffs->startDate = kOldDate;
  // Cleared after the world is complete, so being unplayed is what holds back dates that would
  // otherwise move.
  w.league->isPlayable = false;
  w.league->SchedulePostseason();
  EXPECT_EQ(playoffs->startDate, kOldDate);
  EXPECT_EQ(playoffs->hostTeamId, w.teams.at(0)->id);
  EXPECT_EQ(EventDate(kEventPlayoffs, w.league->id), kOldDate);
}
