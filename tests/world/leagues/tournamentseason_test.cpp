/*
 * Checks what tournaments do between seasons: relegation swaps, new dates and the draw of a host.
 * A relegation tournament marks the teams that change leagues when it ends, and ResetForNewSeason
 * then moves them, with their games, budgets and caps, and clears the marks. The order is
 * therefore Start, play, check the marks, reset, check the result. RandSeedValue comes before the
 * calls that draw random numbers, so that each run repeats.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/tournament_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
// The scores go by side and not by team. They decide between the leagues because the upper
// league's team has home ice in the relegation game.
QPair<int, int> HomeWins(const CTournament&, const CGame&) { return {2, 0}; }
QPair<int, int> AwayWins(const CTournament&, const CGame&) { return {0, 2}; }
}  // namespace

TEST(TournamentRelegation, TheLowerLeaguesWinnerSwapsLeaguesWithTheUpperLeaguesLastAtTheReset) {
  struct Case {
    const char* name;
    ScriptedResult result;  // the upper league's team is at home
    bool swapped;
  };
  const Case cases[] = {{"lower team wins", &AwayWins, true}, {"upper team wins", &HomeWins, false}};
  for (const Case& c : cases) {
    FixtureWorld world;
    // The team w.down begins in the upper league and w.up in the lower one; the names tell where
    // each goes if the lower team wins.
    RelegationWorld w = BuildRelegationWorld(world);
    CTournament& t = *w.relegation;
    // The promoted team is a farm team of an upper-league club, which owns one of its players.
    CTeam* parent = w.upper.teams.first();
    w.up->parentTeams[0] = parent->id;
    CPlayer* loaned = world.AddPlayer(w.up->id, parent->id);
    // Stored now, because the swap gives each team the conference and division of the other and
    // the old values would be lost.
    const qint32 downConference = w.down->conference, downDivision = w.down->division;
    const qint32 upConference = w.up->conference, upDivision = w.up->division;

    world.SetWorldDate(t.startDate);
    t.Start();
    // Two slots of two values, the team and its score.
    ASSERT_EQ(t.bracketFinal.size(), 4) << c.name;
    EXPECT_EQ(t.GetBracketSlot(kRoundFinal, 0, 0), w.down->id) << c.name;  // the upper slot, home ice
    EXPECT_EQ(t.GetBracketSlot(kRoundFinal, 1, 0), w.up->id) << c.name;
    PlayScriptedTournament(t, c.result);
    EXPECT_FALSE(t.isRunning) << c.name;
    // At this point the teams are only marked. The reset acts on the marks and clears them, so
    // they have to be read before it.
    EXPECT_EQ(w.down->ChangesLeague(), c.swapped) << c.name;
    EXPECT_EQ(w.up->ChangesLeague(), c.swapped) << c.name;

    // The new budgets contain a random share, which is why they are checked against bounds below.
    RandSeedValue(11);
    t.ResetForNewSeason();
    EXPECT_FALSE(w.down->ChangesLeague()) << c.name;
    EXPECT_FALSE(w.up->ChangesLeague()) << c.name;
    EXPECT_TRUE(t.games.isEmpty()) << c.name;
    // The bracket keeps its size and is filled with -1, ready for the next season's teams.
    EXPECT_EQ(t.bracketFinal, QVector<qint32>(4, -1)) << c.name;
    // Without a swap nothing may move: the team keeps its league and its games, and the loaned
    // player stays with the farm team.
    if (!c.swapped) {
      EXPECT_EQ(w.down->league, w.upper.league->id) << c.name;
      EXPECT_EQ(w.upperGame->homeTeam, w.down->id) << c.name;
      EXPECT_EQ(loaned->team, w.up->id) << c.name;
      continue;
    }
    EXPECT_EQ(w.down->league, w.lower.league->id) << c.name;
    EXPECT_EQ(w.down->conference, upConference) << c.name;
    EXPECT_EQ(w.down->division, upDivision) << c.name;
    EXPECT_EQ(w.up->league, w.upper.league->id) << c.name;
    EXPECT_EQ(w.up->conference, downConference) << c.name;
    EXPECT_EQ(w.up->division, downDivision) << c.name;
    // Games belong to the place in the league, so each team takes over the schedule of the other.
    EXPECT_EQ(w.upperGame->homeTeam, w.up->id) << c.name;
    EXPECT_EQ(w.lowerGame->awayTeam, w.down->id) << c.name;
    // Half the budget plus 1 to 10 per cent of it; the promoted team comes up to the upper
    // league's smallest budget, plus 1 to 5 per cent.
    EXPECT_GE(w.down->payrollBudget, 500000 + 5000) << c.name;
    EXPECT_LE(w.down->payrollBudget, 500000 + 50000) << c.name;
    // One per cent of 3000000 is 30000 and five per cent is 150000.
    EXPECT_GE(w.up->payrollBudget, 3000000 + 30000) << c.name;
    EXPECT_LE(w.up->payrollBudget, 3000000 + 150000) << c.name;
    EXPECT_EQ(w.down->ownerGoal, 0) << c.name;
    EXPECT_EQ(w.up->ownerGoal, 4) << c.name;
    // The farm link into the upper league is cut and the parent's player goes home.
    EXPECT_EQ(w.up->parentTeams[0], -1) << c.name;
    EXPECT_EQ(loaned->team, parent->id) << c.name;
    ASSERT_FALSE(loaned->transactionHistory.isEmpty()) << c.name;
    EXPECT_EQ(loaned->transactionHistory.last()->text, QStringLiteral("Player Promoted Rel1.")) << c.name;
  }
}

// The season's cap was stored at the season end from the old league: after the swap each team
// plays the regular season under its new league's cap.
TEST(TournamentRelegation, TheSwappedTeamsTakeTheSalaryCapOfTheirNewLeague) {
  FixtureWorld world;
  RelegationWorld w = BuildRelegationWorld(world);
  CTournament& t = *w.relegation;
  w.upper.rules->salaryCap = 60000000;
  // A rule of -1 is stored with a team as a season cap of 0, as the check on w.down shows.
  w.lower.rules->salaryCap = -1;
  // Both teams start with the cap of their old league, so a reset that moved them without storing
  // the cap anew would fail here.
  w.down->seasonSalaryCap = 60000000;
  w.up->seasonSalaryCap = 0;
  world.SetWorldDate(t.startDate);
  t.Start();
  PlayScriptedTournament(t, &AwayWins);
  RandSeedValue(11);
  t.ResetForNewSeason();
  ASSERT_EQ(w.up->league, w.upper.league->id);
  ASSERT_EQ(w.down->league, w.lower.league->id);
  EXPECT_EQ(w.up->seasonSalaryCap, 60000000);
  EXPECT_EQ(w.down->seasonSalaryCap, 0);
  // The phase is set by hand so that the cap is read as it is during the regular season.
  w.upper.league->seasonPhase = kPhaseRegularSeason;
  EXPECT_EQ(w.up->GetSalaryCap(true, true), 60000000);
  EXPECT_GT(w.up->GetCapSpace(false), 0);
}

TEST(TournamentRelegation, ARoundRobinSendsDownAsManyOwnerTeamsAsOutsidersFinishInThePlaces) {
  FixtureWorld world;
  RelegationWorld w = BuildRelegationWorld(world);
  // Two places in the upper league are at stake. The order is lowerA, upperA, upperB, lowerB, so
  // one outsider finishes in the places and one owner team has to make room.
  w.upper.rules->relegationTeams = 2;
  CTournament& t = *w.relegation;
  t.isRoundRobin = true;
  CTeam* upperA = w.upper.teams.at(2);
  CTeam* upperB = w.upper.teams.at(3);
  CTeam* lowerA = w.lower.teams.at(0);
  CTeam* lowerB = w.lower.teams.at(1);
  // Listed out of standings order, so the ranking has to come from the points and not from this
  // list.
  t.participants = {upperA, upperB, lowerA, lowerB};
  // Standings by this tournament's points: lowerA, upperA, upperB, lowerB.
  const QList<QPair<CTeam*, int>> points = {{lowerA, 9}, {upperA, 6}, {upperB, 3}, {lowerB, 0}};
  for (const auto& [team, p] : points) {
    auto* record = new CTeamStatLine();
    record->kind = 1;
    // The key ties the line to this tournament. The points that rank the teams are read from here,
    // apart from their league season.
    record->key = t.id;
    record->Counter(kStatPoints) = static_cast<quint16>(p);
    team->competitionRecords.append(record);
  }
  // Start is not called, as the standings are given by hand. True means that the round is over,
  // and the teams are marked within this same call.
  EXPECT_TRUE(t.CheckRoundProgress());
  EXPECT_TRUE(lowerA->ChangesLeague());
  EXPECT_FALSE(upperA->ChangesLeague());
  EXPECT_TRUE(upperB->ChangesLeague());  // the lowest-placed upper team goes down
  EXPECT_FALSE(lowerB->ChangesLeague());
}

TEST(TournamentSeason, AnInterleagueDateMovesOnAYearExceptInAHistoricalWorld) {
  for (quint16 mode : {kModernWorld, kHistoricalWorld}) {
    FixtureWorld world;
    world.Sim().GameMode = mode;
    CTournament* cup = world.AddTournament();
    cup->kind = kTournamentInterleague;
    cup->startDate = QDate(2015, 5, 1);
    // Final and semifinals differ, so the last check shows that the reset returns to the start
    // round in both kinds of world.
    cup->currentRound = kRoundFinal;
    cup->startRound = kRoundSemifinals;
    cup->ResetForNewSeason();
    EXPECT_EQ(cup->startDate, mode == kModernWorld ? QDate(2016, 5, 1) : QDate(2015, 5, 1));
    EXPECT_EQ(cup->currentRound, kRoundSemifinals);
  }
}

TEST(TournamentSeason, TheHostIsDrawnFromTheQualifyingLeaguesAndOnlyWhenThereAreTeams) {
  FixtureWorld world;
  PlayoffWorld north = BuildPlayoffWorld(world, QStringLiteral("North"), {{{3}}, false, false});
  CTournament* cup = world.AddTournament();
  cup->kind = kTournamentInterleague;
  cup->hasHost = true;
  cup->ChooseHostTeam();
  EXPECT_EQ(cup->hostTeamId, -1);  // no qualifying tournament: nobody to draw

  // No tournament here has the id 99, so the draw must pass over an id that it cannot find.
  cup->qualifyingTournamentIds = {north.playoffs->id, 99};
  // The seed only makes the run repeat: whichever team is drawn, it comes from North, the one
  // league that qualifies.
  RandSeedValue(3);
  cup->ChooseHostTeam();
  const CTeam* host = GetTeamByIndex(cup->hostTeamId);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->league, north.shaped.league->id);
  // The cup takes over the league of its host along with the team.
  EXPECT_EQ(cup->leagueId, north.shaped.league->id);
}
