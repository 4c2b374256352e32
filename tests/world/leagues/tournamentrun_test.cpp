/*
 * Plays whole tournaments with scripted scores and checks who wins, how many games it takes and
 * what the title changes in the league and its staff. Each test builds a league with its playoffs,
 * sets the world to the start date, calls Start and hands a result function to
 * PlayScriptedTournament. That function sees the tournament and the game and returns the goals,
 * home side first. Team ids follow the seeding within a conference, so there a lower id means a
 * better seed.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/tournament_world.h"
#include "sim/sim.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Earlier games of this round between the two teams of the game.
int EarlierMeetings(const CTournament& t, const CGame& game) {
  int n = 0;
  // A smaller id counts as an earlier game, which relies on ids being given in the order of
  // creation. The equal gameIndex2 keeps meetings in other rounds out of the count.
  for (const CGame* other : t.games)
    if (other->id < game.id && other->gameIndex2 == game.gameIndex2 && other->Involves(game.homeTeam) &&
        other->Involves(game.awayTeam))
      ++n;
  return n;
}

// Every series goes to a seventh game, which is drawn; the better seed wins the eighth.
QPair<int, int> SeventhGameDrawn(const CTournament& t, const CGame& game) {
  // With k earlier meetings the better seed wins at 0, 2 and 4 and the other team at 1, 3 and 5.
  // It stands 3 - 3 when k is 6, and the draw settles nothing, so k = 7 must decide.
  const int k = EarlierMeetings(t, game);
  if (k == 6) return {2, 2};
  const bool betterSeedWins = k > 6 || k % 2 == 0;
  const bool homeIsBetter = game.homeTeam < game.awayTeam;
  // Equal flags mean a home win: either the better seed is to win and is at home, or the worse
  // seed is to win and is at home.
  return betterSeedWins == homeIsBetter ? qMakePair(4, 2) : qMakePair(2, 4);
}
}  // namespace

TEST(TournamentRun, SixteenTeamLeaguePlaysItsBestOfSevenPlayoffsToOneChampion) {
  struct Case {
    const char* name;
    ScriptedResult result;
    int games;  // 4 quarterfinals, 2 semifinals, the final
    int championFinalLosses;
  };
  // There are 4 + 2 + 1 = 7 series. A sweep takes 4 games, 28 in all; a series with a drawn
  // seventh game takes 8, 56 in all.
  const Case cases[] = {
      {"sweeps", &BetterSeedWins, 7 * 4, 0},
      {"drawn seventh games", &SeventhGameDrawn, 7 * 8, 3},
  };
  for (const Case& c : cases) {
    FixtureWorld world;
    PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Sixteen League"), {{{16}}, false, false});
    CTournament& t = *w.playoffs;
    ASSERT_EQ(t.startRound, kRoundQuarterfinals);
    world.SetWorldDate(t.startDate);
    t.Start();
    const QList<qint32> quarterfinals = t.GetRoundSeries(kRoundQuarterfinals);
    // Each team is followed by its wins, still 0 here, and two teams in a row form a series: seeds
    // 1 - 8, 2 - 7, 3 - 6 and 4 - 5.
    EXPECT_EQ((QList<qint32>{0, 0, 7, 0, 1, 0, 6, 0, 2, 0, 5, 0, 3, 0, 4, 0}), quarterfinals) << c.name;

    PlayScriptedTournament(t, c.result);
    EXPECT_FALSE(t.isRunning) << c.name;
    EXPECT_EQ(t.currentRound, kRoundFinal) << c.name;
    EXPECT_EQ(t.GetFinalTeamId(false), w.shaped.teams.at(0)->id) << c.name;
    EXPECT_EQ(t.GetFinalTeamId(true), w.shaped.teams.at(1)->id) << c.name;
    EXPECT_EQ(t.GetGameCount(), c.games) << c.name;
    // The final has three losses for the champion in the second case, as the drawn seventh game
    // counts as no loss.
    EXPECT_EQ(t.CountLossesInCurrentRound(w.shaped.teams.at(0)->id), c.championFinalLosses) << c.name;
    // The title moves the owner league's deadlines into next season.
    EXPECT_EQ(w.shaped.rules->tradingDeadline, QDate(2016, 2, 28)) << c.name;
    EXPECT_EQ(w.shaped.rules->transferDeadline, QDate(2016, 1, 31)) << c.name;
  }
}

TEST(TournamentRun, EmptySlotsAreWalkoversAndAnEmptyTournamentStillEnds) {
  FixtureWorld world;
  PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Five League"), {{{5}}, false, false});
  CTournament& t = *w.playoffs;
  t.startRound = t.currentRound = kRoundQuarterfinals;
  // Index 1 is the quarterfinals, so the one series with both teams present starts with four
  // games.
  t.winsNeeded[1] = 4;
  world.SetWorldDate(t.startDate);
  t.Start();
  // Seeds 6 to 8 are missing: only 4 - 5 is played.
  EXPECT_EQ(t.GetGameCount(), 4);
  EXPECT_LT(PlayScriptedTournament(t, &BetterSeedWins), 100);
  EXPECT_FALSE(t.isRunning);
  EXPECT_EQ(t.GetFinalTeamId(false), w.shaped.teams.at(0)->id);

  // A second league in the same world, whose shape has no conference and so gives the bracket no
  // team at all.
  PlayoffWorld empty = BuildPlayoffWorld(world, QStringLiteral("Empty League"), {{}, false, false});
  world.SetWorldDate(empty.playoffs->startDate);
  empty.playoffs->Start();
  EXPECT_LT(PlayScriptedTournament(*empty.playoffs, &BetterSeedWins), 10);
  EXPECT_FALSE(empty.playoffs->isRunning);
  // -1 stands for no team, which is how a tournament without a champion ends.
  EXPECT_EQ(empty.playoffs->GetFinalTeamId(false), -1);
  EXPECT_EQ(empty.shaped.rules->tradingDeadline, QDate(2015, 2, 28));  // no champion, no title effects
}

TEST(TournamentRun, ALevelTwoLegFinalGetsADecidingGame) {
  FixtureWorld world;
  PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Cup League"), {{{2}}, false, false});
  CTournament& t = *w.playoffs;
  t.startRound = t.currentRound = kRoundFinal;
  // Both legs are needed, so two games are created at the start. With twoLegTie the bracket adds
  // up goals instead of wins, and the level score leads to a third game.
  t.winsNeeded[3] = 2;
  t.twoLegTie[3] = true;
  world.SetWorldDate(t.startDate);
  t.Start();
  ASSERT_EQ(t.GetGameCount(), 2);
  // Each home side wins its leg 2 - 1: 3 - 3 on aggregate. The deciding game, at the better
  // seed's, goes to the better seed.
  PlayScriptedTournament(t, [](const CTournament& tour, const CGame& game) {
    // The two legs have the ids 0 and 1, being the first games of this world. The deciding game
    // gets a higher id and falls to BetterSeedWins.
    return game.id < 2 ? qMakePair(2, 1) : BetterSeedWins(tour, game);
  });
  EXPECT_FALSE(t.isRunning);
  ASSERT_EQ(t.GetGameCount(), 3);
  EXPECT_EQ(t.games.at(2)->homeTeam, w.shaped.teams.at(0)->id);
  EXPECT_EQ(t.GetBracketSlot(kRoundFinal, 0, 1), 6);  // 2 + 1 + 3
  // One goal away, two at home and one in the deciding game, which ends 3 - 1.
  EXPECT_EQ(t.GetBracketSlot(kRoundFinal, 1, 1), 4);
  EXPECT_EQ(w.shaped.rules->tradingDeadline, QDate(2016, 2, 28));
}

TEST(TournamentRun, ConferencePlayoffsCrownTheConferenceChampionsFinal) {
  FixtureWorld world;
  PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Two Conferences"), {{{8}, {8}}, true, false});
  CTournament& t = *w.playoffs;
  world.SetWorldDate(t.startDate);
  t.Start();
  // Four of each conference, 1st against 4th and 2nd against 3rd within it.
  EXPECT_EQ(t.GetRoundSeries(kRoundQuarterfinals), (QList<qint32>{0, 0, 3, 0, 1, 0, 2, 0, 8, 0, 11, 0, 9, 0, 10, 0}));
  PlayScriptedTournament(t, &BetterSeedWins);
  EXPECT_FALSE(t.isRunning);
  // Teams 0 to 7 form the first conference and 8 to 15 the second. The better seed sweeps 4 - 0 in
  // both semifinals, so one team of each conference is left.
  EXPECT_EQ(t.GetRoundSeries(kRoundSemifinals), (QList<qint32>{0, 4, 1, 0, 8, 4, 9, 0}));
  // The finalist with more points has home ice.
  EXPECT_EQ(t.GetBracketSlot(kRoundFinal, 0, 0), 0);
  EXPECT_EQ(t.GetBracketSlot(kRoundFinal, 1, 0), 8);
  EXPECT_EQ(t.GetFinalTeamId(false), 0);
}

TEST(TournamentRun, TheChampionsManagerAndCoachGetTheirTitles) {
  FixtureWorld world;
  PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Title League"), {{{2}}, false, false});
  CTournament& t = *w.playoffs;
  t.startRound = t.currentRound = kRoundFinal;
  // One win is enough, so the final is a single game.
  t.winsNeeded[3] = 1;
  CTeam* champion = w.shaped.teams.at(0);
  // Adds a line for the champion team and the current season to a person. Type 5 lines are given a
  // tournament and type 1 lines a league.
  const auto addRecord = [&](CPersonal* person, quint16 type, qint32 tournament, quint16 league) {
    auto* record = new CoachRecordLine();
    record->season = static_cast<quint16>(world.Sim().Season);
    record->team = static_cast<quint16>(champion->id);
    record->recordType = type;
    record->tournament = tournament;
    record->league = league;
    person->seasonRecords.append(record);
    return record;
  };
  CPersonal* manager = world.AddStaff(1);
  CPersonal* coach = world.AddStaff(2);
  champion->generalManager = manager->id;
  champion->headCoach = coach->id;
  // The key that a line does not use is set to a value that fits nothing here, 9999 or -1, so each
  // of the four can be found only by the key of its own type.
  const QList<CoachRecordLine*> records = {
      addRecord(manager, 5, t.id, 9999), addRecord(manager, 1, -1, static_cast<quint16>(champion->league)),
      addRecord(coach, 5, t.id, 9999), addRecord(coach, 1, -1, static_cast<quint16>(champion->league))};
  // Same coach, season, team and type as his league line; only the league differs, so the title
  // must depend on it.
  CoachRecordLine* otherLeague = addRecord(coach, 1, -1, 77);

  world.SetWorldDate(t.startDate);
  t.Start();
  PlayScriptedTournament(t, &BetterSeedWins);
  ASSERT_EQ(t.GetFinalTeamId(false), champion->id);
  for (const CoachRecordLine* record : records) EXPECT_TRUE(record->title);
  EXPECT_FALSE(otherLeague->title);
}
