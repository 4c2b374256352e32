/*
 * Checks which teams enter a bracket, in which slots, and how winners are placed in the next
 * round. The tests build a league of known size, adjust the seeding fields and then either start
 * the tournament or only set up its participants. TeamsOf reads the result as a plain list of team
 * ids. Ids follow the final standings from 0, so team 7 is seed 8 in a league with one conference.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/tournament_world.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {
QList<qint32> TeamsOf(const CTournament& t, int round) {
  QList<qint32> teams;
  const QVector<qint32>* bracket = t.GetBracket(round);
  // Each slot takes two values, the team and its wins, so a step of 2 picks out the teams.
  for (int i = 0; i < bracket->size(); i += 2) teams.append(bracket->at(i));
  return teams;
}

// Seed 8 (team 7) beats seed 1; otherwise the better seed wins.
QPair<int, int> EighthSeedUpset(const CTournament& t, const CGame& game) {
  // Scores are given home side first, so the 3 goes to whichever side team 7 is on.
  if (game.Involves(0) && game.Involves(7)) return game.homeTeam == 7 ? qMakePair(3, 1) : qMakePair(1, 3);
  return BetterSeedWins(t, game);
}

// The lower seed wins.
QPair<int, int> WorseSeedWins(const CTournament&, const CGame& game) {
  return game.homeTeam > game.awayTeam ? qMakePair(3, 1) : qMakePair(1, 3);
}
}  // namespace

TEST(TournamentSeeding, LaterRoundsKeepThePathWithFixedMatchupsAndReRankOtherwise) {
  struct Case {
    bool fixPrevRound;
    QList<qint32> semifinal;
  };
  // Quarterfinal winners in series order: 8 (team 7), 2, 3, 4.
  const Case cases[] = {{true, {7, 1, 2, 3}}, {false, {1, 2, 3, 7}}};
  for (const Case& c : cases) {
    FixtureWorld world;
    PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Ten League"), {{{10}}, false, false});
    CTournament& t = *w.playoffs;
    // Fixed matchups keep the winners in series order, 7, 1, 2, 3. Without them the same four
    // teams are sorted by seed, 1, 2, 3, 7.
    t.fixPrevRound = c.fixPrevRound;
    world.SetWorldDate(t.startDate);
    t.Start();
    EXPECT_EQ(TeamsOf(t, kRoundQuarterfinals), (QList<qint32>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Stops as soon as the round changes, so the semifinal bracket is read before any of its games
    // is played. The limit of 100 days ends the loop if the round does not finish.
    for (int day = 0; day < 100 && t.currentRound == kRoundQuarterfinals; ++day)
      PlayScriptedTournamentDay(t, &EighthSeedUpset);
    EXPECT_EQ(TeamsOf(t, kRoundSemifinals), c.semifinal) << c.fixPrevRound;
  }
}

TEST(TournamentSeeding, TheDivisionBracketSendsTheFirstWildcardAgainstTheStrongerLeader) {
  struct Case {
    const char* name;
    quint16 secondLeaderPoints;  // team 4; the first leader, team 0, has 200
    // Read as first against eighth, second against seventh and so on, the leaders 0 and 4 meet
    // teams 7 and 3 in the first case. When team 4 is ahead, these two opponents change places and
    // the other six slots stay the same.
    QList<qint32> conference;    // the first conference block of the round of sixteen
  };
  const Case cases[] = {
      {"equal leaders", 200, {0, 1, 4, 5, 6, 3, 2, 7}},
      {"second leader ahead", 250, {0, 1, 4, 5, 6, 7, 2, 3}},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Wild League"), {{{4, 4}, {4, 4}}, true, true});
    CTournament& t = *w.playoffs;
    t.startRound = t.currentRound = kRoundOfSixteen;
    t.winsNeeded[0] = 4;
    // Three teams from each of the two divisions and two wildcards make 8 per conference and 16 in
    // all.
    t.numDivLeaderSeededParticipants = 3;
    t.participantCount = 16;
    w.shaped.teams.at(4)->seasonLine.Counter(kStatPoints) = c.secondLeaderPoints;
    world.SetWorldDate(t.startDate);
    // Only the participants are set up; no game is needed to read the slots.
    t.SetupParticipants();
    EXPECT_EQ(TeamsOf(t, kRoundOfSixteen).mid(0, 8), c.conference) << c.name;
    // Labels are the rank within the division.
    EXPECT_EQ(t.GetSeedLabel(0), QStringLiteral("#1")) << c.name;
    EXPECT_EQ(t.GetSeedLabel(6), QStringLiteral("#3")) << c.name;
    EXPECT_EQ(t.GetSeedLabel(2), QStringLiteral("#3")) << c.name;
    EXPECT_EQ(t.GetSeedLabel(99), QString()) << c.name;
  }
}

TEST(TournamentSeeding, APreRoundsSemifinalWinnersTakeTheLastSeeds) {
  FixtureWorld world;
  PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Twelve League"), {{{12}}, false, false});
  CTournament& main = *w.playoffs;
  main.participantCount = 8;
  // Two of the eight places are left to the pre-round, so the first six teams enter directly and
  // places 7 to 10 play for the rest.
  main.qualifierPlaces = 2;
  CTournament* pre = world.AddTournament();
  pre->leagueId = w.shaped.league->id;
  pre->isPreRound = true;
  pre->participantCount = 4;
  pre->startRound = pre->currentRound = kRoundSemifinals;
  pre->winsNeeded[2] = 1;
  // The final needs no wins, so the pre-round is over after its two semifinals, each a single
  // game.
  pre->winsNeeded[3] = 0;
  main.preRoundId = pre->id;

  world.SetWorldDate(QDate(2015, 4, 1));
  pre->Start();
  // Places 7 to 10 meet: 7 - 10 and 8 - 9.
  EXPECT_EQ(TeamsOf(*pre, kRoundSemifinals), (QList<qint32>{6, 7, 8, 9}));
  PlayScriptedTournament(*pre, &WorseSeedWins, 30);
  EXPECT_FALSE(pre->isRunning);
  EXPECT_EQ(w.shaped.rules->tradingDeadline, QDate(2015, 2, 28));  // a pre-round crowns nobody

  // The pre-round must be finished before this call, which takes its winners into the bracket.
  // Team 9 beat 6 and team 8 beat 7, and they enter in order of their place, 8 before 9.
  main.Start();
  EXPECT_EQ(TeamsOf(main, kRoundQuarterfinals), (QList<qint32>{0, 1, 2, 3, 4, 5, 8, 9}));
}

TEST(TournamentSeeding, TheQualifyingPositionFollowsTheStartRoundsSize) {
  FixtureWorld world;
  PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Qualifying League"), {{{10}}, false, false});
  CTournament& t = *w.playoffs;
  t.calcPartMode = 0;
  // Set to 4 to show that it does not set the limit here: the quarterfinals have eight places, so
  // index 7, the eighth team, is in and index 8 is out.
  t.qualifierPlaces = 4;
  EXPECT_TRUE(t.IsTeamInQualifyingPosition(w.shaped.teams.at(7)));
  EXPECT_FALSE(t.IsTeamInQualifyingPosition(w.shaped.teams.at(8)));
  EXPECT_FALSE(t.IsTeamInQualifyingPosition(nullptr));
}
