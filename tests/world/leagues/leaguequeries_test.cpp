/*
 * Checks what a league reports about its teams, schedule, current game, injuries, tournaments,
 * drafts, foreign players and logo. Tests that need surrounding data build a FixtureWorld, whose
 * Add calls fill global lists such as g_TeamList and g_LeagueList; the order of those calls fixes
 * the indexes the expectations name. Conference slots and logo file names need only a bare
 * CLeague. Current-game reads also depend on the global g_CurrentGameIndex, which the tests that
 * set it put back to -1. Indexes outside the schedule, the name slots or the stored rows are
 * expected to give a neutral value such as 0, null or an invalid date.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>

#include "fixtures/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

// League 0 gets teams 0 to 3, the last one inactive, and league 1 gets team 4, so a count that
// ignored the active flag or the league would come out too high.
TEST(LeagueQueries, TeamCountsByConferenceAndDivision) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  world.AddLeague(QStringLiteral("Other"));
  world.AddTeam(0, 0, 0);
  world.AddTeam(0, 0, 1);
  world.AddTeam(0, 1, 4);
  world.AddTeam(0, 1, 4)->active = false;
  world.AddTeam(1, 0, 0);
  struct Case {
    int conference, division;
    quint16 count;
  };
  // -1 stands for any conference or any division, and both filters must hold together: {0, 4}
  // gives 0 because the only active team of division 4 is in conference 1.
  for (const Case& c : {Case{-1, -1, 3}, Case{0, -1, 2}, Case{1, -1, 1}, Case{-1, 4, 1}, Case{0, 1, 1}, Case{0, 4, 0},
                        Case{5, -1, 0}}) {
    EXPECT_EQ(league->GetTeamCount(c.conference, c.division), c.count) << c.conference << " " << c.division;
  }
  EXPECT_EQ(league->CountTeamsInConference(0), 2);
  EXPECT_EQ(league->CountTeamsInDivision(4), 1);
  // The null entry shows that GetActiveTeams replaces the contents of the list it is given instead
  // of appending to them.
  QList<CTeam*> teams{nullptr};
  league->GetActiveTeams(teams);
  EXPECT_EQ(teams, (QList<CTeam*>{g_TeamList.at(0), g_TeamList.at(1), g_TeamList.at(2)}));

  // History entries of every team, active or not, that name this league and last season.
  for (int t : {0, 3, 4}) {
    auto* entry = new CTeamHistoryEntry();
    entry->season = 2013;
    entry->seasonLeague = t == 4 ? 1 : 0;
    g_TeamList.at(t)->history.append(entry);
  }
  // The season passed in is the current one and the entries of the year before are counted: 2014
  // finds the 2013 entries of team 0 and the inactive team 3, while team 4's entry names league 1.
  // 2015 looks for 2014 and finds none.
  EXPECT_EQ(league->CountTeamsOfPreviousSeason(2014), 2);
  EXPECT_EQ(league->CountTeamsOfPreviousSeason(2015), 0);
}

// A slot is in use when its name is not empty, and used slots may have gaps between them, so the
// counts must look at every slot and not stop at the first free one.
TEST(LeagueQueries, ConferenceAndDivisionSlots) {
  CLeague league;
  league.conferenceNames[0] = QStringLiteral("East");
  league.conferenceNames[7] = QStringLiteral("West");
  league.divisionNames[0] = QStringLiteral("A");
  league.divisionNames[3] = QStringLiteral("B");
  league.divisionNames[28] = QStringLiteral("C");
  EXPECT_EQ(league.CountConferences(), 2);
  EXPECT_EQ(league.CountDivisions(), 3);
  // Each conference owns four consecutive division slots, starting at four times its index:
  // conference 0 has 0 to 3 with A and B, conference 7 has 28 to 31 with C. Conferences 8 and -1
  // do not exist and count 0.
  EXPECT_EQ(league.CountDivisionsInConference(0), 2);
  EXPECT_EQ(league.CountDivisionsInConference(7), 1);
  EXPECT_EQ(league.CountDivisionsInConference(8), 0);
  EXPECT_EQ(league.CountDivisionsInConference(-1), 0);

  // Named access: the lists' lengths count free slots too; outside them reads empty and a store
  // does nothing.
  EXPECT_EQ(league.GetConferenceCount(), 8);
  EXPECT_EQ(league.GetDivisionCount(), 32);
  league.SetConferenceName(1, QStringLiteral("North"));
  league.SetDivisionName(31, QStringLiteral("D"));
  league.SetConferenceName(8, QStringLiteral("Lost"));
  league.SetDivisionName(-1, QStringLiteral("Lost"));
  EXPECT_EQ(league.GetConferenceName(1), QStringLiteral("North"));
  EXPECT_EQ(league.GetDivisionName(31), QStringLiteral("D"));
  EXPECT_EQ(league.GetConferenceName(2), QString());
  EXPECT_EQ(league.GetConferenceName(8), QString());
  EXPECT_EQ(league.GetDivisionName(-1), QString());
  EXPECT_EQ(league.GetConferenceCount(), 8);
  EXPECT_EQ(league.GetDivisionCount(), 32);
  // Only the two stores inside the lists added a name, which takes conferences from 2 to 3 and
  // divisions from 3 to 4.
  EXPECT_EQ(league.CountConferences(), 3);
  EXPECT_EQ(league.CountDivisions(), 4);
}

TEST(LeagueQueries, SeasonDates) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  // Without games the first date is a far future one and the last a far past one, the start values
  // of a minimum and maximum search. The length is then negative, so callers cannot take it for a
  // number of days without checking for an empty schedule.
  EXPECT_EQ(league->GetFirstRegularSeasonGameDate(), QDate(2999, 1, 1));
  EXPECT_EQ(league->GetLastRegularSeasonGameDate(), QDate(1900, 1, 1));
  EXPECT_EQ(league->GetRegularSeasonLengthDays(), QDate(2999, 1, 1).daysTo(QDate(1900, 1, 1)));
  EXPECT_LT(league->GetRegularSeasonLengthDays(), 0);
  EXPECT_EQ(league->GetSeasonEndDate(), QDate(1900, 1, 1));

  world.AddScheduleGame(league, QDate(2014, 9, 20), 0, 1, 1);  // pre-season games do not count
  world.AddScheduleGame(league, QDate(2014, 10, 3), 0, 1);
  world.AddScheduleGame(league, QDate(2015, 4, 5), 1, 0);
  // Later than the last regular game but of another game type, so it must move neither the
  // season's length nor its end.
  world.AddScheduleGame(league, QDate(2015, 4, 20), 1, 0, 3);
  EXPECT_EQ(league->GetFirstRegularSeasonGameDate(), QDate(2014, 10, 3));
  EXPECT_EQ(league->GetRegularSeasonLengthDays(), QDate(2014, 10, 3).daysTo(QDate(2015, 4, 5)));
  EXPECT_EQ(league->GetSeasonEndDate(), QDate(2015, 4, 5));
  world.SetWorldDate(QDate(2015, 4, 1));
  // From 1 April to the last regular game on 5 April are four days; the result is one less, the
  // days strictly between the two dates.
  EXPECT_EQ(league->GetRemainingRegularSeasonDays(), 3);

  // With playoffs the season ends when they do: defaults last 70 days.
  CTournament* playoffs = world.AddTournament();
  playoffs->leagueId = 0;
  playoffs->startDate = QDate(2015, 4, 10);
  // The playoff end replaces the last regular game of 5 April: 10 April plus 70 days is 19 June
  // 2015.
  EXPECT_EQ(league->GetSeasonEndDate(), QDate(2015, 4, 10).addDays(70));
}

TEST(LeagueQueries, ScheduleAccessOutsideTheScheduleIsNeutral) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  world.AddScheduleGame(league, QDate(2014, 10, 3), 3, 4)->homeGoals = 5;
  // The arguments after the index are day, month and year, so this stores 4 October 2014.
  league->SetScheduleGameDate(0, 4, 10, 2014);
  league->SetScheduleGameHomeTeamId(0, 7);
  // Neither index exists in a schedule of one game; both stores must be dropped without touching
  // game 0, which the reads below confirm.
  league->SetScheduleGameDate(5, 1, 1, 2000);
  league->SetScheduleGameHomeTeamId(-1, 9);
  EXPECT_EQ(league->GetScheduleGameDate(0), QDate(2014, 10, 4));
  EXPECT_EQ(league->GetScheduleGameHomeTeamId(0), 7);
  EXPECT_EQ(league->GetScheduleGameHomeGoals(0), 5);
  EXPECT_EQ(league->GetScheduleGame(1), nullptr);
  EXPECT_FALSE(league->GetScheduleGameDate(1).isValid());
  EXPECT_FALSE(league->IsScheduleGamePlayed(-1));
  EXPECT_EQ(league->GetScheduleGameAwayGoals(3), 0);

  g_CurrentGameIndex = 0;
  // The getter returns just the low 16 bits of the stored attendance: 0x12345 (74565) reads as
  // 0x2345 (9029).
  league->GetScheduleGame(0)->attendance = 0x12345;
  EXPECT_EQ(league->GetCurrentGameAttendance(), 0x2345);
  g_CurrentGameIndex = 4;
  EXPECT_EQ(league->GetCurrentGameAttendance(), 0);
  // The index is global and outlives this test's world, so it goes back to the value for no
  // current game.
  g_CurrentGameIndex = -1;
}

TEST(LeagueQueries, CurrentGameTablesAndEvents) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CGame* game = world.AddScheduleGame(league, QDate(2014, 10, 3), 0, 1);
  // Two per-player lines of 27 values and a stray one, counted as three lines.
  for (int i = 0; i < 2 * CGame::kPlayerLineWidth + 1; ++i) game->statsTable1.values << i;
  game->statsTable1.entries = 3;
  // Three entries of ten values, sides 0, 1 and 0; the count claims only two.
  for (int e = 0; e < 3; ++e)
    for (int k = 0; k < CGame::kPeriodEntryWidth; ++k) game->statsTable3.values << (k == 0 ? e % 2 : 100 * e + k);
  game->statsTable3.entries = 2;
  CGameEvent goal;
  goal.kind = 2;
  goal.person1 = 77;
  game->AddEvent(goal);

  g_CurrentGameIndex = 0;
  // Both counts are the smaller of the claimed entries and the whole rows stored. The 55 player
  // values make two lines of 27 although three are claimed; the 30 entry values would make three
  // rows, but only two are claimed.
  EXPECT_EQ(league->GetCurrentGamePlayerLineCount(), 2);
  EXPECT_EQ(league->GetCurrentGameEntryCount(), 2);
  struct Case {
    int row, column;
    qint32 player, entry;
  };
  // A value sits at row times width plus column: {1, 9} is 27 + 9 = 36 in the player table, and
  // 109 in the entry table, where row 1 holds 100 + column except for its side in column 0.
  const Case cases[] = {
      {0, 0, 0, 0},    {0, 9, 9, 9},   {1, 0, 27, 1},
      {1, 9, 36, 109}, {0, 26, 26, 0},  // column 26 is inside a player line, past an entry
      {0, 27, 0, 0},                    // a column past the line never reads the next row
      {2, 0, 0, 0},                     // the claimed or stray row past the whole rows
      {-1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(league->GetCurrentGamePlayerValue(c.row, c.column), c.player) << c.row << "," << c.column;
    EXPECT_EQ(league->GetCurrentGameEntryValue(c.row, c.column), c.entry) << c.row << "," << c.column;
  }
  // Side 0 with the flag set, side 1 without, over the counted entries only.
  EXPECT_EQ(league->CountCurrentGameEntries(true), 1);
  // Entries 0 and 1 give one for each side. The third stored entry is also side 0 and would make
  // the other count 2 if the claimed number were ignored.
  EXPECT_EQ(league->CountCurrentGameEntries(false), 1);

  QList<CGameEvent> events = league->GetCurrentGameEvents();
  ASSERT_EQ(events.size(), 1);
  EXPECT_EQ(events.at(0).kind, 2);
  EXPECT_EQ(events.at(0).person1, 77);
  events[0].kind = 1;  // a copy: the game keeps its own
  EXPECT_EQ(game->events.at(0)->kind, 2);

  // Without a current game every read is neutral.
  for (int index : {-1, 1}) {
    g_CurrentGameIndex = index;
    EXPECT_TRUE(league->GetCurrentGameEvents().isEmpty());
    EXPECT_EQ(league->GetCurrentGamePlayerLineCount(), 0);
    EXPECT_EQ(league->GetCurrentGamePlayerValue(0, 0), 0);
    EXPECT_EQ(league->GetCurrentGameEntryCount(), 0);
    EXPECT_EQ(league->GetCurrentGameEntryValue(1, 9), 0);
    EXPECT_EQ(league->CountCurrentGameEntries(true), 0);
  }
  g_CurrentGameIndex = -1;
}

// A match needs today's date, a game not yet played and the team on either side. Game 0 is today
// but played, and game 1 has the same teams as the expected game but was yesterday.
TEST(LeagueQueries, TodaysGameOfTeam) {
  FixtureWorld world;
  world.SetWorldDate(QDate(2014, 10, 3));
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  world.AddScheduleGame(league, QDate(2014, 10, 3), 1, 2)->played = true;
  world.AddScheduleGame(league, QDate(2014, 10, 2), 3, 4);
  CGame* today = world.AddScheduleGame(league, QDate(2014, 10, 3), 3, 4);
  EXPECT_EQ(league->GetTodaysGameOfTeam(4), today);
  EXPECT_EQ(league->GetTodaysGameOfTeam(3), today);
  EXPECT_EQ(league->GetTodaysGameOfTeam(1), nullptr);
  EXPECT_TRUE(league->IsScheduleGameToday(2));
  EXPECT_FALSE(league->IsScheduleGameToday(1));
}

// Injured players of the league are listed by id in list order, leaving out healthy and retired
// ones. 26 players qualify here, six more than the result can hold.
TEST(LeagueQueries, CurrentInjuriesStopAtTwenty) {
  FixtureWorld world;
  world.AddLeague(QStringLiteral("League"));
  world.AddLeague(QStringLiteral("Other"));
  world.AddTeam(0);
  world.AddTeam(1);
  world.AddPlayer(1)->injury = 3;  // another league
  world.AddPlayer(0)->injury = 3;
  world.AddPlayer(0);  // healthy
  CPlayer* retired = world.AddPlayer(0);
  retired->injury = 2;
  retired->retired = true;
  for (int i = 0; i < 25; ++i) world.AddPlayer(0)->injury = 1;
  QVector<int> ids;
  g_LeagueList.at(0)->GetCurrentInjuries(ids);
  ASSERT_EQ(ids.size(), 20);
  // Player 0 is in the other league, 2 is healthy and 3 is retired, so the list runs 1, 4, 5 and
  // so on; its twentieth id is 22.
  EXPECT_EQ(ids.at(0), 1);
  EXPECT_EQ(ids.at(1), 4);
  EXPECT_EQ(ids.at(19), 22);

  // The vector still holds the twenty ids of the first call. The second call overwrites them, and
  // the slots after the last injured player read -1.
  g_LeagueList.at(1)->GetCurrentInjuries(ids);
  EXPECT_EQ(ids.at(0), 0);
  EXPECT_EQ(ids.at(1), -1);
}

// The tournaments that must be passed over come before the right one in the list, so taking the
// first tournament of the league would fail.
TEST(LeagueQueries, TournamentsOfTheLeague) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  world.AddLeague(QStringLiteral("Lower"));
  CTournament* removed = world.AddTournament();
  removed->leagueId = 0;
  removed->isRemoved = true;
  CTournament* bottom = world.AddTournament();
  bottom->leagueId = 0;
  bottom->takeFromTop = false;
  CTournament* pre = world.AddTournament();
  pre->leagueId = 0;
  pre->isPreRound = true;
  CTournament* playoffs = world.AddTournament();
  playoffs->leagueId = 0;
  CTournament* preRelegation = world.AddTournament();
  preRelegation->kind = kTournamentRelegation;
  preRelegation->leagueId = 0;
  preRelegation->participantsFromLeague = true;
  CTournament* relegation = world.AddTournament();
  relegation->kind = kTournamentRelegation;
  relegation->leagueId = 1;
  relegation->secondLeagueId = 0;
  CTournament* interleague = world.AddTournament();
  interleague->kind = kTournamentInterleague;
  // An interleague tournament is tied to a league through the tournaments that qualify for it,
  // here the playoffs of league 0. Id 99 names no tournament and must be skipped.
  interleague->qualifyingTournamentIds = {playoffs->id, 99};

  // The three earlier tournaments of league 0 are left out because one is removed, one does not
  // take from the top and one is a pre-round; the flag true asks for that pre-round instead.
  EXPECT_EQ(league->GetPlayoffTournament(false), playoffs);
  EXPECT_EQ(league->GetPlayoffTournament(true), pre);
  EXPECT_EQ(league->GetPreRelegationTournament(), preRelegation);
  // The only relegation tournament with leagueId 0 takes its participants from the league and
  // counts as pre-relegation. The other one belongs to league 1 and is reached from league 0 by
  // secondLeagueId, as the upward side.
  EXPECT_EQ(league->GetRelegationTournament(), nullptr);
  EXPECT_EQ(league->GetRelegationUpTournament(), relegation);
  EXPECT_EQ(g_LeagueList.at(1)->GetRelegationTournament(), relegation);
  EXPECT_EQ(league->GetInterleagueTournament(), interleague);
  EXPECT_EQ(g_LeagueList.at(1)->GetInterleagueTournament(), nullptr);
}

TEST(LeagueQueries, DraftNationAndAttachedLeagues) {
  FixtureWorld world;
  world.SetWorldDate(QDate(2015, 3, 1));
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CDraft* lastYear = world.AddDraft();
  lastYear->isExpansionDraft = true;
  lastYear->expansionLeagueId = 0;
  lastYear->draftYear = 2014;
  CDraft* expansion = world.AddDraft();
  expansion->isExpansionDraft = true;
  expansion->expansionLeagueId = 0;
  expansion->draftYear = 2015;
  // Both drafts name this league, so the draft year must decide; the older one comes first in the
  // list.
  EXPECT_EQ(league->GetCurrentDraft(), expansion);

  auto* nation = new CNation();
  nation->id = 41;
  g_NationList.append(nation);
  league->nationIndex = 0;
  // nationIndex is a position in g_NationList, while the result is the id stored in that nation:
  // position 0 gives 41.
  EXPECT_EQ(league->GetHomeNationId(), 41);
  league->nationIndex = kNoNation;
  EXPECT_EQ(league->GetHomeNationId(), kNoNation);

  world.AddLeague(QStringLiteral("Farm A"))->parentLeagueId = 0;
  CLeague* notFull = world.AddLeague(QStringLiteral("Farm B"));
  notFull->parentLeagueId = 0;
  notFull->isFullLeague = false;
  world.AddLeague(QStringLiteral("Farm C"))->parentLeagueId = 0;
  // The argument counts from 1 over the full leagues below this one, and the result is an index in
  // g_LeagueList. Farm B at index 2 is not full, so the second attached league is Farm C at 3;
  // positions 0 and 3 have no match.
  EXPECT_EQ(league->GetAttachedLeagueIndex(1), 1);
  EXPECT_EQ(league->GetAttachedLeagueIndex(2), 3);
  EXPECT_EQ(league->GetAttachedLeagueIndex(3), -1);
  EXPECT_EQ(league->GetAttachedLeagueIndex(0), -1);
}

TEST(LeagueQueries, LogoFileNamesAreSafe) {
  struct Case {
    const char* name;
    const char* file;
  };
  // Outer spaces are trimmed and letters lowered, then each space, dot, slash or other sign here
  // becomes its own underscore, with no merging: "../../" gives six. Letters outside ASCII stay,
  // and an empty name gives an empty result without the extension.
  for (const Case& c : {Case{"Nat. League", "nat__league.png"}, Case{"  Pro  Hockey ", "pro__hockey.png"},
                        Case{"../../etc/passwd", "______etc_passwd.png"}, Case{".hidden", "_hidden.png"},
                        Case{"Liga Österreich", "liga_österreich.png"}, Case{"A;B$C", "a_b_c.png"}, Case{"", ""}}) {
    CLeague league;
    league.name = QString::fromUtf8(c.name);
    EXPECT_EQ(league.GetLogoFileName(true), QString::fromUtf8(c.file)) << c.name;
  }
}

TEST(LeagueQueries, LogoIsLoadedFromTheOpenGame) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Nat. League"));
  EXPECT_TRUE(league->GetLogoPixmap().isNull());  // no game open

  world.OpenGame();
  QDir folder(world.SavedGamesFolder());
  // The folder object is owned through a raw pointer, so the old one is deleted before the pointer
  // is replaced.
  delete g_GameFolders.leagueLogos;
  g_GameFolders.leagueLogos = new QDir(folder);
  QImage image(4, 3, QImage::Format_ARGB32);
  image.fill(Qt::red);
  // A failed load must not be remembered, because the same call has to find the picture once it
  // has been saved.
  EXPECT_TRUE(league->GetLogoPixmap().isNull());  // no file yet
  ASSERT_TRUE(image.save(folder.filePath(QStringLiteral("nat__league.png"))));
  EXPECT_EQ(league->GetLogoPixmap().size(), QSize(4, 3));
  // A successful read leaves the picture cached in the league.
  EXPECT_NE(league->logo, nullptr);
}

TEST(LeagueForeigners, ByTheTeamsNationOrRegionUnderALimit) {
  FixtureWorld world;
  ContractWorld w = world.BuildPlacedContractWorld();
  const Geography& g = w.geography;
  CPlayer* swede = world.AddNationalPlayer(w.topA, kPositionCentre, g.nations.sweden, 25);
  CPlayer* canadian = world.AddNationalPlayer(w.topA, kPositionCentre, g.nations.canada, 25);
  CPlayer* dual = world.AddNationalPlayer(w.topA, kPositionCentre, g.nations.sweden, 25);
  dual->secondNationality = static_cast<quint16>(g.nations.canada->index);
  CPlayer* stateless = world.AddNationalPlayer(w.topA, kPositionCentre, g.nations.sweden, 25);
  stateless->nationality = 9999;
  CLeague* top = w.top;

  // The default limit of 99: nobody is foreign, whatever the nations.
  EXPECT_FALSE(top->IsPlayerForeigner(swede, w.topA));
  // Any limit below the default switches the rule on; the number itself does not matter to these
  // checks.
  w.topRules->maxForeignPlayers = 4;

  struct Case {
    const char* name;
    const CPlayer* player;
    const CTeam* team;
    bool foreign;
  };
  // The nation compared is that of the team passed in, not of the league asked: the Swede is
  // foreign in Toronto but not in Stockholm. Either nationality of the player is enough to match.
  const Case byNation[] = {
      {"a Swede in Toronto", swede, w.topA, true},
      {"a Canadian in Toronto", canadian, w.topA, false},
      {"a second nationality of the team's nation", dual, w.topA, false},
      {"a nation index that names no nation", stateless, w.topA, true},
      {"a Swede in Stockholm", swede, w.euro, false},
      {"a Canadian in Stockholm", canadian, w.euro, true},
      {"no team: no nation", swede, nullptr, false},
      {"no player", nullptr, w.topA, false},
  };
  for (const Case& c : byNation) EXPECT_EQ(top->IsPlayerForeigner(c.player, c.team), c.foreign) << c.name;
  w.topA->city = -1;
  EXPECT_FALSE(top->IsPlayerForeigner(swede, w.topA)) << "a team without a nation";

  // By region: the team's region, else the league's; without either nobody is foreign.
  top->foreignersByRegion = true;
  // topB is used from here on, because topA has just lost its city.
  EXPECT_FALSE(top->IsPlayerForeigner(swede, w.topB));
  top->regionId = g.regions.northAmerica->id;
  EXPECT_TRUE(top->IsPlayerForeigner(swede, w.topB));
  EXPECT_FALSE(top->IsPlayerForeigner(canadian, w.topB));
  EXPECT_FALSE(top->IsPlayerForeigner(dual, w.topB));
  // The team's own region takes precedence over the league's, which turns the answers for the
  // Swede and the Canadian around.
  w.topB->regionId = g.regions.nordic->id;
  EXPECT_FALSE(top->IsPlayerForeigner(swede, w.topB));
  EXPECT_TRUE(top->IsPlayerForeigner(canadian, w.topB));
  EXPECT_FALSE(top->IsPlayerForeigner(canadian, nullptr)) << "no team: the league's region";
}

TEST(LeagueQueries, AttractivenessFromPrestigeAndTheAverageSalary) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  struct Case {
    double prestige;
    qint32 averageSalary;
    int attractiveness;
  };
  // The figures follow 50 times the prestige plus a point for each 10,000 of average salary,
  // rounded with halves up: 50 + 220 = 270, 25 + 20 = 45, 0.5 gives 1, 1.5 gives 2 and 0.4999
  // gives 0.
  const Case cases[] = {{1.0, 2200000, 270}, {0.5, 200000, 45}, {0.01, 0, 1}, {0.0, 15000, 2}, {0.0, 4999, 0}};
  for (const Case& c : cases) {
    league->prestige = c.prestige;
    league->financeValues[CLeague::kSalaryAverageSlot] = c.averageSalary;
    EXPECT_EQ(league->GetAttractiveness(), c.attractiveness) << c.prestige << " " << c.averageSalary;
  }
}
