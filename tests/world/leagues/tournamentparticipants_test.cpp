/*
 * Follows interleague tournaments from choosing the participants to playing the rounds. The first
 * two tests call CalcInterleagueParticipants directly, filling the field from leagues or from a
 * qualifying tournament, with the host always first. The last one starts a cup with a group stage
 * and moves it on by hand: games are marked played, results are entered, CheckRoundProgress must
 * agree, and then AdvanceRound creates the next games.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/tournament_world.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/teams/team.h"

TEST(TournamentInterleague, PlacesAreSharedOutPerLeagueAfterTheHost) {
  FixtureWorld world;
  QList<PlayoffWorld> leagues;
  for (int i = 0; i < 4; ++i)
    leagues.append(BuildPlayoffWorld(world, QStringLiteral("League %1").arg(i), {{{3}}, false, false}));
  CTournament* cup = world.AddTournament();
  cup->kind = kTournamentInterleague;
  cup->participantCount = 10;
  // The host is the third team of its league and so outside the two places each league gets. It
  // therefore does not appear twice, and the total is 1 + 4 * 2 = 9; the remainder of 10 / 4 is
  // not handed out.
  cup->hostTeamId = leagues.at(3).shaped.teams.at(2)->id;
  for (const PlayoffWorld& w : leagues) cup->leagueIds.append(w.shaped.league->id);
  cup->CalcInterleagueParticipants();
  // The host, then 10 / 4 = 2 of each league, best first.
  ASSERT_EQ(cup->participants.size(), 9);
  EXPECT_EQ(cup->participants.first()->id, cup->hostTeamId);
  EXPECT_EQ(cup->participants.at(1), leagues.at(0).shaped.teams.at(0));
  EXPECT_EQ(cup->participants.at(2), leagues.at(0).shaped.teams.at(1));

  // Without leagues and qualifying tournaments only the host takes part.
  cup->leagueIds.clear();
  // The list is built anew on each call, so the nine earlier participants are gone.
  cup->CalcInterleagueParticipants();
  EXPECT_EQ(cup->participants.size(), 1);
}

TEST(TournamentInterleague, AQualifyingTournamentWonByTheHostSendsItsRunnerUp) {
  FixtureWorld world;
  PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Host League"), {{{2}}, false, false});
  CTournament& qualifying = *w.playoffs;
  qualifying.winsNeeded[3] = 1;
  // One win is needed, so the host has won this final 1 to 0. Its place in the cup is already
  // taken as host, and the qualifying spot passes to the losing finalist.
  qualifying.bracketFinal = {w.shaped.teams.at(0)->id, 1, w.shaped.teams.at(1)->id, 0};
  CTournament* cup = world.AddTournament();
  cup->kind = kTournamentInterleague;
  cup->qualifyingTournamentIds = {qualifying.id};
  cup->hostTeamId = w.shaped.teams.at(0)->id;
  cup->CalcInterleagueParticipants();
  EXPECT_EQ(cup->participants, (QList<CTeam*>{w.shaped.teams.at(0), w.shaped.teams.at(1)}));
}

TEST(TournamentInterleague, AGroupOfFourWithATieForThirdPlaysATieGameBeforeTheSemifinal) {
  FixtureWorld world;
  PlayoffWorld w = BuildPlayoffWorld(world, QStringLiteral("Group League"), {{{4}}, false, false});
  CTournament& cup = *w.playoffs;
  cup.kind = kTournamentInterleague;
  cup.startRound = kRoundSemifinals;
  cup.winsNeeded[1] = 0;  // the tie game round is set to one game
  cup.winsNeeded[2] = 1;
  cup.winsNeeded[3] = 1;
  cup.hasGroupStage = true;
  cup.winnerToFinal = true;
  cup.tieGameForThird = true;
  cup.participantCount = 4;
  cup.leagueIds = {w.shaped.league->id};
  world.SetWorldDate(cup.startDate);
  // Start comes after all the settings, as it reads them to set up the group stage. Four teams
  // meeting once each make 4 * 3 / 2 = 6 games.
  cup.Start();
  ASSERT_EQ(cup.currentRound, kRoundGroupStage);
  ASSERT_EQ(cup.GetGameCount(), 6);
  // The group's totals: 1st 9, 2nd 6, 3rd and 4th 3 points each.
  const int points[] = {9, 6, 3, 3};
  for (int i = 0; i < 4; ++i) {
    // The group table is entered by hand instead of being played out. Kind 1 together with the
    // cup's id as key marks the record as belonging to this tournament.
    auto* record = new CTeamStatLine();
    record->kind = 1;
    record->key = cup.id;
    record->Counter(kStatPoints) = static_cast<quint16>(points[i]);
    record->Counter(kStatWins) = static_cast<quint16>(points[i] / 3);
    w.shaped.teams.at(i)->competitionRecords.append(record);
  }
  // The round counts as finished only when its games are played.
  for (CGame* g : cup.games) g->played = true;
  ASSERT_TRUE(cup.CheckRoundProgress());
  cup.AdvanceRound();
  // One game between the 3rd and 4th at the 3rd's.
  ASSERT_EQ(cup.currentRound, kRoundQuarterfinals);
  ASSERT_EQ(cup.GetGameCount(), 7);
  EXPECT_EQ(cup.games.last()->homeTeam, w.shaped.teams.at(2)->id);
  EXPECT_EQ(cup.games.last()->awayTeam, w.shaped.teams.at(3)->id);

  // The 4th wins it and meets the 2nd; the group winner waits in the final.
  cup.games.last()->played = true;
  // The game carries no score here, so the series win has to be credited separately; one win
  // decides the tie game.
  cup.AddSeriesPoint(w.shaped.teams.at(3)->id);
  ASSERT_TRUE(cup.CheckRoundProgress());
  cup.AdvanceRound();
  ASSERT_EQ(cup.currentRound, kRoundSemifinals);
  // Games pile up over the rounds: 6 in the group, 1 tie game and now 1 semifinal. The group
  // winner is entered in slot 0 of the semifinal bracket, yet no game is created for it.
  ASSERT_EQ(cup.GetGameCount(), 8);
  EXPECT_EQ(cup.games.last()->homeTeam, w.shaped.teams.at(1)->id);
  EXPECT_EQ(cup.games.last()->awayTeam, w.shaped.teams.at(3)->id);
  EXPECT_EQ(cup.GetBracketSlot(kRoundSemifinals, 0, 0), w.shaped.teams.at(0)->id);
}
