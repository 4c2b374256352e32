/*
 * Exercises the league-wide actions: healing injuries, resetting moods, allocating contracts,
 * clearing rosters, renaming players, generating schedules and switching competitions on and off.
 * Most tests build a standard world with a north and a south league, run an action on one league
 * by its id, and check the other league or the list sizes to show how far the change reached.
 * Results are read straight from the global lists and the fixture's pointers, and HeardEvents
 * records the world events raised while it is in scope. The id 999 stands for a league that does
 * not exist, which the actions refuse.
 */
#include "world/leagues/leagueactions.h"

#include <gtest/gtest.h>

#include <QMap>

#include "fixtures/fixture_world.h"
#include "fixtures/heard_events.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// A standard world with a player lookup. The world must be declared before w, because members are
// initialised in declaration order and w is built from it.
struct ActionWorld {
  ActionWorld() : w(world.BuildStandardWorld()) {}
  // Finds the player at position n, counted from 0, among those whose franchise is the team, in
  // player list order. Returns null when the team has fewer, which lets callers loop until the
  // end.
  CPlayer* OfTeam(const CTeam* team, int n = 0) const {
    for (CPlayer* p : g_PlayerList)
      if (p && p->franchiseTeamId == team->id && n-- == 0) return p;
    return nullptr;
  }
  FixtureWorld world;
  StandardWorld w;
};

// Injuries healed and moods reset for the league's players only; a player on the injury reserve
// list returns to the roster. Each action says LeagueEdited once; an unknown league is refused.
TEST(LeagueActions, InjuriesAndMoodsAreResetInTheLeagueOnly) {
  ActionWorld a;
  CPlayer* hurt = a.OfTeam(a.w.leagues.northA);
  CPlayer* other = a.OfTeam(a.w.leagues.southA);
  // Both players get the same state, so any difference afterwards comes from the league each
  // belongs to.
  for (CPlayer* p : {hurt, other}) {
    p->injury = 3;
    p->injuryDaysLeft = 20;
    p->irlDaysLeft = 10;
    p->playingHurt = true;
    p->rosterStatus = kRosterInjuryReserve;
    p->mood = 90;
    p->moodEvents = {4, 10};
    p->moodEventCount = 1;
  }
  {
    // The block limits this recorder to the two resets; the one created further down starts empty
    // for the refused calls.
    HeardEvents heard;
    ASSERT_TRUE(ResetLeagueInjuries(a.w.leagues.north->id));
    ASSERT_TRUE(ResetLeagueHappiness(a.w.leagues.north->id));
    EXPECT_EQ(heard.names, (QStringList{"LeagueEdited", "LeagueEdited"}));
  }
  EXPECT_EQ(hurt->injury, kNoInjury);
  EXPECT_EQ(hurt->injuryDaysLeft, 0);
  EXPECT_EQ(hurt->irlDaysLeft, 0);
  EXPECT_FALSE(hurt->playingHurt);
  EXPECT_EQ(hurt->rosterStatus, kRosterActive);
  EXPECT_EQ(hurt->mood, 50);
  EXPECT_TRUE(hurt->moodEvents.isEmpty());
  EXPECT_EQ(hurt->moodEventCount, 0);
  EXPECT_EQ(other->injury, 3);
  EXPECT_EQ(other->rosterStatus, kRosterInjuryReserve);
  EXPECT_EQ(other->mood, 90);
  HeardEvents heard;
  EXPECT_FALSE(ResetLeagueInjuries(999));
  EXPECT_FALSE(RunLeagueComputerManagers(999));
  EXPECT_TRUE(heard.names.isEmpty());
}

// Professional terms (the salary demand) in a league of no junior kind, junior terms (3000 a
// year in a major junior league) otherwise; the other league's contracts stay.
TEST(LeagueActions, NewContractsFollowTheLeagueKind) {
  const struct {
    qint32 kind;
    bool professional;
  } cases[] = {{kProfessionalLeague, true}, {kMajorJuniorLeague, false}};
  for (const auto& c : cases) {
    // A fresh world for each kind keeps the contracts of the first case out of the second.
    ActionWorld a;
    a.w.leagues.north->juniorType = c.kind;
    CPlayer* north = a.OfTeam(a.w.leagues.northB, 1);
    CPlayer* south = nullptr;
    // Takes the first player of the south club who has a contract. The assertion inside ends the
    // test when the club runs out of players; without it the loop would not stop.
    for (int n = 0; !south; ++n) {
      CPlayer* p = a.OfTeam(a.w.leagues.southB, n);
      ASSERT_NE(p, nullptr);
      if (p->GetContract(false, false)) south = p;
    }
    const qint32 southSalary = south->GetContract(false, false)->GetSalary(0, CContract::kMajor);
    // With the old contracts gone, whatever contract is found afterwards was made by the
    // allocation.
    north->contracts.clear();
    ASSERT_TRUE(AllocateLeagueContracts(a.w.leagues.north->id));
    const CContract* contract = north->GetContract(false, false);
    ASSERT_NE(contract, nullptr) << c.kind;
    const int years = contract->GetLength();
    // A length of zero would make 3000 * years zero as well and the comparison below meaningless.
    // With two years the junior total is 6000.
    ASSERT_GT(years, 0) << c.kind;
    if (c.professional) {
      EXPECT_NE(contract->GetTotalValue(), 3000 * years) << c.kind;
    } else {
      EXPECT_EQ(contract->GetTotalValue(), 3000 * years) << c.kind;
    }
    EXPECT_EQ(south->GetContract(false, false)->GetSalary(0, CContract::kMajor), southSalary);
  }
}

TEST(LeagueActions, ClearedRostersLeaveEveryPlayerWithoutAClub) {
  ActionWorld a;
  CPlayer* north = a.OfTeam(a.w.leagues.northA, 2);
  // The contract is checked beforehand so that the null result after the clearing shows a real
  // change.
  CContract* contract = north->GetContract(false, false);
  ASSERT_NE(contract, nullptr);
  CPlayer* south = a.OfTeam(a.w.leagues.southA, 2);
  ASSERT_TRUE(ClearLeagueRosters(a.w.leagues.north->id));
  EXPECT_EQ(north->franchiseTeamId, kNoIndex);
  EXPECT_EQ(north->team, kNoIndex);
  EXPECT_FALSE(a.w.leagues.northA->franchiseRoster.contains(north));
  EXPECT_EQ(north->GetContract(false, false), nullptr);
  EXPECT_EQ(south->franchiseTeamId, a.w.leagues.southA->id);
  // Goes over the whole list, not just the sampled player: nobody may still have a franchise club
  // in the north league. Empty entries and players without a club pass.
  for (CPlayer* p : g_PlayerList) {
    const CTeam* club = p ? GetTeamByIndex(p->franchiseTeamId) : nullptr;
    EXPECT_FALSE(club && club->league == a.w.leagues.north->id) << p->id;
  }
}

// New names for the league's players, each step reported over the whole player list.
TEST(LeagueActions, RandomNamesForTheLeaguesPlayers) {
  ActionWorld a;
  // Names are keyed by player pointer, so this relies on the action renaming the existing objects.
  QMap<CPlayer*, QString> before;
  for (CPlayer* p : g_PlayerList)
    if (p) before[p] = p->GetFullName();
  int steps = 0;
  // The callback must be called with steps 0, 1, 2 and so on without gaps, and with the full list
  // size as the count, although only one league's players are renamed.
  ASSERT_TRUE(RandomizeLeaguePlayerNames(a.w.leagues.south->id, [&steps](int step, int count) {
    EXPECT_EQ(step, steps++);
    EXPECT_EQ(count, g_PlayerList.size());
  }));
  EXPECT_EQ(steps, g_PlayerList.size());
  // Slot 0 counts renamed players of the south league, slot 1 those of other leagues' clubs.
  // Players without a club go into neither.
  int renamed[2] = {};
  for (CPlayer* p : g_PlayerList) {
    const CTeam* club = p ? GetTeamByIndex(p->franchiseTeamId) : nullptr;
    if (club && p->GetFullName() != before[p]) ++renamed[club->league == a.w.leagues.south->id ? 0 : 1];
  }
  EXPECT_GT(renamed[0], 0);
  EXPECT_EQ(renamed[1], 0);
}

// A league whose regular season has begun keeps its schedule; one that has not gets a full new
// regular season in which every club plays the rules' games.
TEST(LeagueActions, ANewScheduleOnlyBeforeTheSeasonBegins) {
  FixtureWorld world;
  world.SetWorldDate(QDate(2014, 7, 10));
  ShapedLeague s = world.BuildShapedLeague(QStringLiteral("Fresh"), LeagueShape{{{6}}, false, false, 10});
  s.league->isPlayable = true;
  // One game is on the schedule beforehand. Were it kept as a regular-season game beside the new
  // ones, its two clubs would come to more than 10 games.
  world.AddScheduleGame(s.league, QDate(2014, 10, 3), s.teams.at(0)->id, s.teams.at(1)->id);
  ASSERT_EQ(GenerateLeagueSchedule(s.league->id), ScheduleGeneration::kGenerated);
  // Each game counts once for the home club and once for the away club, so six clubs with 10 games
  // each mean 30 regular-season games.
  QMap<int, int> games;
  for (const CGame* g : s.league->schedule) {
    if (g->type != CGame::kRegularSeason) continue;
    EXPECT_FALSE(g->played);
    ++games[g->homeTeam];
    ++games[g->awayTeam];
  }
  EXPECT_EQ(games.size(), 6);
  for (int count : games) EXPECT_EQ(count, 10);

  // A single played regular-season game is enough for the season to count as begun.
  for (CGame* g : s.league->schedule)
    if (g->type == CGame::kRegularSeason) {
      g->played = true;
      break;
    }
  const QList<CGame*> kept = s.league->schedule;
  HeardEvents heard;
  EXPECT_EQ(GenerateLeagueSchedule(s.league->id), ScheduleGeneration::kSeasonUnderway);
  // The lists hold pointers, so equality means the very same game objects in the same order, not a
  // schedule rebuilt with equal content.
  EXPECT_EQ(s.league->schedule, kept);
  EXPECT_TRUE(heard.names.isEmpty());
  EXPECT_EQ(GenerateLeagueSchedule(999), ScheduleGeneration::kNoLeague);
}

TEST(LeagueActions, CompetitionsAreSwitchedOnAgainBeforeNewOnesAreMade) {
  ActionWorld a;
  CLeague* north = a.w.leagues.north;
  CTournament* playoffs = a.w.leagues.playoffs;
  CTournament* relegation = a.world.AddTournament();
  relegation->kind = kTournamentRelegation;
  relegation->leagueId = north->id;
  relegation->isRemoved = true;
  playoffs->isRemoved = true;
  // Counted after both removed competitions are in place: a revived one leaves the size unchanged,
  // a new one raises it by one.
  const int count = g_TournamentList.size();

  ASSERT_TRUE(AddLeagueCompetition(north->id, LeagueCompetition::kPlayoffs));
  EXPECT_FALSE(playoffs->isRemoved);
  EXPECT_EQ(g_TournamentList.size(), count);
  // No pre-playoff round exists yet, so this one is appended, and its id equals its position in
  // the list, which is the old count.
  ASSERT_TRUE(AddLeagueCompetition(north->id, LeagueCompetition::kPrePlayoffs));
  ASSERT_EQ(g_TournamentList.size(), count + 1);
  CTournament* pre = g_TournamentList.last();
  EXPECT_EQ(pre->name, "Pre-Playoffs");
  EXPECT_TRUE(pre->isPreRound);
  EXPECT_EQ(pre->id, count);
  EXPECT_EQ(pre->leagueId, north->id);
  EXPECT_EQ(pre->startDate, north->GetLastRegularSeasonGameDate().addDays(1));
  EXPECT_EQ(north->GetPlayoffTournament(true), pre);

  // The link is set by hand to show that removing the pre-round also resets it to -1 in the
  // playoffs, which themselves stay on.
  playoffs->preRoundId = pre->id;
  ASSERT_TRUE(RemoveLeagueCompetition(north->id, LeagueCompetition::kPrePlayoffs));
  EXPECT_TRUE(pre->isRemoved);
  EXPECT_FALSE(playoffs->isRemoved);
  EXPECT_EQ(playoffs->preRoundId, -1);
  // Removal only marks the tournament, so a second call finds nothing active and returns false.
  // The same goes for the relegation round, which is still marked from the setup.
  EXPECT_FALSE(RemoveLeagueCompetition(north->id, LeagueCompetition::kPrePlayoffs));
  EXPECT_FALSE(RemoveLeagueCompetition(north->id, LeagueCompetition::kRelegation));

  ASSERT_TRUE(AddLeagueCompetition(north->id, LeagueCompetition::kRelegation));
  EXPECT_FALSE(relegation->isRemoved);
  ASSERT_TRUE(AddLeagueCompetition(north->id, LeagueCompetition::kInterleague));
  EXPECT_EQ(north->GetInterleagueTournament(), g_TournamentList.last());
  // An interleague tournament names its leagues in a list, which starts with just the league that
  // asked for it.
  EXPECT_EQ(g_TournamentList.last()->leagueIds, QList<qint32>{north->id});
  ASSERT_TRUE(RemoveLeagueCompetition(north->id, LeagueCompetition::kPlayoffs));
  EXPECT_TRUE(playoffs->isRemoved);
  EXPECT_FALSE(AddLeagueCompetition(999, LeagueCompetition::kPlayoffs));
}

}  // namespace
