/*
 * Checks what a team derives from its games, seasons, roster and staff: win share, stat totals,
 * next game, last meeting, titles and level. The helpers append records straight to the team's or
 * tournament's own lists, and the tests then call the lookups on the team. Many lookups depend on
 * list order or on dates, so records are often added out of date order or with decoys that must be
 * passed over. Some results also depend on values outside the team, namely the current season, the
 * league shown and the forced random draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// Entries stay in the order of the calls, so the last one added is what GetLastHistoryEntry
// returns.
CTeamHistoryEntry* AddHistory(CTeam& team, qint32 season, qint32 league, bool champion = false) {
  auto* entry = new CTeamHistoryEntry(team.id);
  entry->season = season;
  entry->seasonLeague = league;
  entry->champion = champion;
  team.history.append(entry);
  return entry;
}

CTeamStatLine* AddRecord(CTeam& team, quint16 kind, qint32 key, quint16 wins) {
  auto* record = new CTeamStatLine();
  record->kind = kind;
  record->key = key;
  record->Counter(kStatWins) = wins;
  // Every record carries one tie, so a total of 0 ties proves they are left out and not merely
  // absent.
  record->Counter(kStatTies) = 1;
  team.competitionRecords.append(record);
  return record;
}

// The link goes both ways: the game stores the tournament's id and the tournament lists the game.
CGame* AddTournamentGame(CTournament* tournament, const QDate& date, int home, int away) {
  auto* game = new CGame();
  game->date = date;
  game->homeTeam = static_cast<quint16>(home);
  game->awayTeam = static_cast<quint16>(away);
  game->tournament = tournament->id;
  tournament->games << game;
  return game;
}

TEST(TeamResults, WinPercentageCountsEveryKindOfWin) {
  // Ties count as games but not as part wins. The second row has 10 + 3 wins in 20 games, 0.65;
  // the third has 3 wins in 8 games, 0.375. No games at all gives 0.0 and not a division by zero.
  const struct {
    quint16 wins, losses, overtimeWins, overtimeLosses, shootoutWins, shootoutLosses, ties;
    double expected;
  } cases[] = {{0, 0, 0, 0, 0, 0, 0, 0.0},
               {10, 7, 3, 0, 0, 0, 0, 0.65},
               {1, 1, 1, 1, 1, 1, 2, 0.375},
               {0, 4, 0, 0, 0, 0, 0, 0.0}};
  for (const auto& c : cases) {
    CTeam team;
    team.seasonLine.Counter(kStatWins) = c.wins;
    team.seasonLine.Counter(kStatLosses) = c.losses;
    team.seasonLine.Counter(kStatOvertimeWins) = c.overtimeWins;
    team.seasonLine.Counter(kStatOvertimeLosses) = c.overtimeLosses;
    team.seasonLine.Counter(kStatShootoutWins) = c.shootoutWins;
    team.seasonLine.Counter(kStatShootoutLosses) = c.shootoutLosses;
    team.seasonLine.Counter(kStatTies) = c.ties;
    EXPECT_DOUBLE_EQ(team.GetWinPercentage(), c.expected) << c.wins << "-" << c.losses;
  }
}

TEST(TeamResults, StatTotalsSumTheRecordsOfAKeyAndKeepTheirOwnKeys) {
  CTeam team;
  AddRecord(team, 1, 5, 2);
  AddRecord(team, 9, 5, 3);
  AddRecord(team, 9, 6, 4);
  // Stale values to begin with: the counters must be cleared before each sum, while kind and key
  // must survive it.
  team.statTotals.kind = 42;
  team.statTotals.key = 43;
  team.statTotals.Counter(kStatLosses) = 9;

  // The key decides and the kind does not: key 5 sums 2 + 3 across kinds 1 and 9. Key -1 takes all
  // records, 2 + 3 + 4 = 9, and key 7 matches none.
  const struct {
    qint32 key;
    quint16 wins;
  } cases[] = {{5, 5}, {6, 4}, {-1, 9}, {7, 0}};
  for (const auto& c : cases) {
    team.CalcStatTotals(c.key);
    EXPECT_EQ(team.statTotals.Counter(kStatWins), c.wins) << c.key;
    EXPECT_EQ(team.statTotals.Counter(kStatLosses), 0) << c.key;
    EXPECT_EQ(team.statTotals.Counter(kStatTies), 0) << c.key;  // ties are not summed
  }
  EXPECT_EQ(team.statTotals.kind, 42);
  EXPECT_EQ(team.statTotals.key, 43);
}

TEST(TeamResults, CompetitionLookupTakesOnlyKindOne) {
  CTeam team;
  // Has the key asked for but the wrong kind, so neither the exact key nor -1 may return it.
  AddRecord(team, 2, 5, 0);
  EXPECT_EQ(team.FindCompetitionRecord(5), nullptr);
  EXPECT_EQ(team.FindCompetitionRecord(-1), nullptr);
  CTeamStatLine* six = AddRecord(team, 1, 6, 0);
  CTeamStatLine* five = AddRecord(team, 1, 5, 0);
  EXPECT_EQ(team.FindCompetitionRecord(5), five);
  // Key -1 takes the first kind 1 record in list order, which is the one with key 6 although 5 is
  // the lower key.
  EXPECT_EQ(team.FindCompetitionRecord(-1), six);
  EXPECT_EQ(team.FindCompetitionRecord(7), nullptr);
}

TEST(TeamResults, NextGameIsTheEarliestUnplayedLeagueGameBeforeTournamentGames) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* team = world.AddTeam(league->id);
  CTeam* other = world.AddTeam(league->id);
  CTournament* cup = world.AddTournament();
  EXPECT_EQ(team->GetNextGame(), nullptr);

  // Already played, so the earliest date does not help it. The game of 2 October below is between
  // other sides, and the one of 9 October is later than the game of the 5th.
  world.AddScheduleGame(league, QDate(2014, 10, 1), team->id, other->id)->played = true;
  world.AddScheduleGame(league, QDate(2014, 10, 9), other->id, team->id);
  CGame* leagueGame = world.AddScheduleGame(league, QDate(2014, 10, 5), other->id, team->id);
  world.AddScheduleGame(league, QDate(2014, 10, 2), other->id, other->id);
  // Same day as the league game; on equal dates the league game wins.
  CGame* cupGame = AddTournamentGame(cup, QDate(2014, 10, 5), team->id, other->id);
  EXPECT_EQ(team->GetNextGame(), leagueGame);

  // A tournament game comes first when its date is strictly earlier, here the 4th against the 5th.
  CGame* earlier = AddTournamentGame(cup, QDate(2014, 10, 4), other->id, team->id);
  EXPECT_EQ(team->GetNextGame(), earlier);
  earlier->played = true;
  // With the earlier cup game played and the league games out of reach, the cup game of the 5th is
  // what remains.
  team->league = -1;  // no league games
  EXPECT_EQ(team->GetNextGame(), cupGame);
}

// A league with two teams for last-meeting texts. The members initialise in the order declared, so
// the world must stay before the league and the league before the teams.
struct MeetingWorld {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* team = world.AddTeam(league->id);
  CTeam* rival = world.AddTeam(league->id);

  MeetingWorld() { rival->abbreviation3 = QStringLiteral("RIV"); }
  CGame* Play(const QDate& date, const CTeam* home, const CTeam* away, quint16 homeGoals, quint16 awayGoals,
              quint16 type = CGame::kRegularSeason) {
    CGame* game = world.AddScheduleGame(league, date, home->id, away->id, type);
    game->played = true;
    game->homeGoals = homeGoals;
    game->awayGoals = awayGoals;
    return game;
  }
  QString Text(quint16 venue, quint16 type = CGame::kRegularSeason) const {
    // A text set beforehand shows that the call writes its answer even when it finds no meeting:
    // the result is then "None", not this.
    QString text = QStringLiteral("unchanged");
    team->GetLastMeetingText(rival, text, venue, type);
    return text;
  }
};

TEST(TeamResults, LastMeetingNamesTheLatestResultWinnerGoalsFirst) {
  MeetingWorld w;
  EXPECT_EQ(w.Text(1), QStringLiteral("None"));
  // The dates are out of order on purpose: the 8th must win over the 3rd, which is added after it.
  // The pre-season game is later still but counts only when that type is asked for.
  w.Play(QDate(2014, 10, 1), w.team, w.rival, 1, 5);
  w.Play(QDate(2014, 10, 8), w.team, w.rival, 4, 2);
  w.Play(QDate(2014, 10, 3), w.team, w.rival, 0, 9);
  w.Play(QDate(2014, 10, 20), w.team, w.rival, 7, 0, CGame::kPreSeason);
  w.world.AddScheduleGame(w.league, QDate(2014, 10, 30), w.team->id, w.rival->id);  // not played
  EXPECT_EQ(w.Text(1), QStringLiteral("Won vs RIV (4 - 2)"));
  EXPECT_EQ(w.Text(1, CGame::kPreSeason), QStringLiteral("Won vs RIV (7 - 0)"));
  // Venue 1 looks at games in the team's own arena and venue 2 at games in the rival's. All games
  // so far were at home, so venue 2 finds none.
  EXPECT_EQ(w.Text(2), QStringLiteral("None"));

  w.Play(QDate(2014, 10, 5), w.rival, w.team, 3, 1);
  EXPECT_EQ(w.Text(2), QStringLiteral("Lost at RIV (3 - 1)"));
  // Stored as 2 home and 5 away goals, but the text puts the winner's goals first, so it reads 5 -
  // 2.
  w.Play(QDate(2014, 10, 6), w.rival, w.team, 2, 5);
  EXPECT_EQ(w.Text(2), QStringLiteral("Won at RIV (5 - 2)"));
  w.Play(QDate(2014, 10, 9), w.team, w.rival, 2, 3);
  EXPECT_EQ(w.Text(1), QStringLiteral("Lost vs RIV (3 - 2)"));
  w.Play(QDate(2014, 10, 10), w.team, w.rival, 2, 2);
  EXPECT_EQ(w.Text(1), QStringLiteral("Draw vs RIV (2 - 2)"));
  w.Play(QDate(2014, 10, 11), w.rival, w.team, 1, 1);
  EXPECT_EQ(w.Text(2), QStringLiteral("Draw at RIV (1 - 1)"));
}

TEST(TeamResults, LastMeetingTakesTournamentGamesOfTheCurrentLeagueWhateverTheVenue) {
  MeetingWorld w;
  w.Play(QDate(2014, 10, 1), w.team, w.rival, 4, 2);
  CTournament* playoffs = w.world.AddTournament();
  playoffs->leagueId = w.league->id;
  // The rival is at home, so the text says "at RIV" even when venue 1 is asked for.
  CGame* final = AddTournamentGame(playoffs, QDate(2015, 4, 20), w.rival->id, w.team->id);
  final->type = CGame::kPlayoffs;
  final->played = true;
  final->homeGoals = 2;
  final->awayGoals = 3;
  // Tournament games count when the tournament's league is the one currently shown, so this global
  // must match the leagueId set above.
  g_CurrentLeague = static_cast<quint16>(w.league->id);
  EXPECT_EQ(w.Text(3), QStringLiteral("None"));  // the league's games need venue 1 or 2
  EXPECT_EQ(w.Text(3, CGame::kPlayoffs), QStringLiteral("Won at RIV (3 - 2)"));
  EXPECT_EQ(w.Text(1, CGame::kPlayoffs), QStringLiteral("Won at RIV (3 - 2)"));
  g_CurrentLeague = 7;  // another league is shown
  EXPECT_EQ(w.Text(3, CGame::kPlayoffs), QStringLiteral("None"));
  // The global outlives this test's world, so it is set back and does not leak into later tests.
  g_CurrentLeague = 0;
}

TEST(TeamResults, HistoryLookupsAndChampionships) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CLeague* lower = world.AddLeague(QStringLiteral("Lower"));
  CTeam* team = world.AddTeam(league->id);
  EXPECT_EQ(team->GetLastHistoryEntry(), nullptr);
  // A season without an entry gives the marker value, not the team's present league.
  EXPECT_EQ(team->GetHistoryLeague(2012), kNoStoredValue);
  EXPECT_EQ(team->CountChampionships(), 0);

  // Titles in 2010 (lower league), 2011 and 2013. The count takes those won in the league the team
  // is in now: two, then one after the move to the lower league, then none without a league.
  AddHistory(*team, 2010, lower->id, true);
  AddHistory(*team, 2011, league->id, true);
  AddHistory(*team, 2012, league->id, false);
  CTeamHistoryEntry* last = AddHistory(*team, 2013, league->id, true);
  EXPECT_EQ(team->GetLastHistoryEntry(), last);
  EXPECT_EQ(team->GetHistoryLeague(2010), lower->id);
  EXPECT_EQ(team->GetHistoryLeague(2013), league->id);
  EXPECT_EQ(team->GetHistoryLeague(2014), kNoStoredValue);
  EXPECT_EQ(team->CountChampionships(), 2);  // the lower league's title is not counted
  team->league = lower->id;
  EXPECT_EQ(team->CountChampionships(), 1);
  team->league = -1;
  EXPECT_EQ(team->CountChampionships(), 0);
}

// A kept season gives its entry's seven results (wins, losses, ties, overtime and shootout wins
// and losses) in that order; -1 the running season's from the season line.
TEST(TeamResults, SeasonResultsComeFromTheSeasonsEntryOrTheSeasonLine) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* team = world.AddTeam(league->id);
  CTeamHistoryEntry* entry = AddHistory(*team, 2013, league->id);
  entry->seasonCounters[0] = 4;  // the place comes before the results
  // Index 8 is filled with 80 as well, so a read that runs one too far or starts at the place
  // would show up in the seven results.
  for (int i = 1; i <= 8; ++i) entry->seasonCounters[i] = static_cast<quint16>(10 * i);
  // Output slot i comes from the counter at position i here; the distinct values 1 to 7 would
  // reveal two swapped slots.
  const int lineCounters[] = {kStatWins,           kStatLosses,       kStatTies,          kStatOvertimeWins,
                              kStatOvertimeLosses, kStatShootoutWins, kStatShootoutLosses};
  for (int i = 0; i < 7; ++i) team->seasonLine.Counter(lineCounters[i]) = static_cast<quint16>(i + 1);

  quint16 counts[7] = {};
  ASSERT_TRUE(team->GetSeasonResults(2013, counts));
  EXPECT_EQ(std::vector<quint16>(counts, counts + 7), (std::vector<quint16>{10, 20, 30, 40, 50, 60, 70}));
  ASSERT_TRUE(team->GetSeasonResults(-1, counts));
  EXPECT_EQ(std::vector<quint16>(counts, counts + 7), (std::vector<quint16>{1, 2, 3, 4, 5, 6, 7}));
  // No entry for 2012 means false, and the caller must not take the counts for that season's.
  EXPECT_FALSE(team->GetSeasonResults(2012, counts));
}

// A league for the team level: no budgets and no players unless a case adds them.
struct LevelWorld {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* team = world.AddTeam(league->id);

  // The season from which a history entry's age is measured: 2010 is four back and still counts,
  // 2009 does not.
  LevelWorld() { world.Sim().Season = 2014; }
  void AddPlayer(double ability, bool active = true) {
    CPlayer* player = world.AddPlayer(team->id);
    player->ability = ability;
    player->active = active;
  }
};

TEST(TeamLevel, RecentHistoryCountsFourSeasonsAtLeast) {
  LevelWorld w;
  w.league->prestige = 0.8;
  // The entries of 2014, 2012 and 2010 give 10 x 0.8 = 8 each. With fewer than four usable
  // seasons, the gap is filled with the current league's prestige, which adds the fourth 8. P is
  // 15 x 0.8 = 12.
  AddHistory(*w.team, 2014, w.league->id);
  AddHistory(*w.team, 2012, w.league->id);
  AddHistory(*w.team, 2010, w.league->id);
  AddHistory(*w.team, 2009, w.league->id);  // more than four seasons back
  AddHistory(*w.team, 2013, 99);            // no such league
  // Hs = 3 x 8 + 1 x 8 = 32, P = 12.
  EXPECT_EQ(w.team->CalcTeamLevel(), 44);
  EXPECT_EQ(w.team->levelValue, 44);
}

TEST(TeamLevel, EveryTermAddsUp) {
  LevelWorld w;
  w.league->prestige = 0.5;
  w.league->basePayrollBudget = 1000000;
  w.team->payrollBudget = 3500000;  // three times: at most twice counts, B = 10
  CLeague* other = w.world.AddLeague(QStringLiteral("Other"));
  other->basePayrollBudget = 900000;  // the league's own budget is the top one: U = 20
  CLeague* notFull = w.world.AddLeague(QStringLiteral("Not Full"));
  notFull->isFullLeague = false;
  // The highest budget of all, yet it does not cost the team's league its U of 20, because leagues
  // without the full flag are not compared.
  notFull->basePayrollBudget = 5000000;
  // S = 6 equals (7 + 5) / 2, the two best active players of the team. The inactive 11 and the
  // outsider's 9 would raise it if they counted.
  w.AddPlayer(7.0);
  w.AddPlayer(3.0);
  w.AddPlayer(5.0);
  w.AddPlayer(11.0, false);            // not active
  w.world.AddPlayer(-1)->ability = 9;  // another team's
  // Titles in the league count twice; a title elsewhere not.
  AddHistory(*w.team, 2013, w.league->id, true);
  AddHistory(*w.team, 2012, other->id, true);
  other->prestige = 1.0;
  // T = 1, Hs = 5 + 10 + 2 x 5 = 25, P = 7.5, U = 20, B = 10, S = 6: 70.5.
  EXPECT_EQ(w.team->CalcTeamLevel(), 70);

  // U drops by 20, so 70.5 becomes 50.5; the fraction is cut off, not rounded.
  other->basePayrollBudget = 2000000;  // now a bigger league exists: U = 0
  EXPECT_EQ(w.team->CalcTeamLevel(), 50);
  // The one counted title was worth 2, so 50.5 becomes 48.5, shown as 48.
  w.league->isFullLeague = false;  // titles of a league without the full flag do not count
  EXPECT_EQ(w.team->CalcTeamLevel(), 48);
}

TEST(TeamLevel, StaysWithinOneToAHundredAndIsZeroWithoutALeague) {
  LevelWorld w;
  w.league->prestige = 0.0;
  w.AddPlayer(0.8);
  // 0.8 / 2 = 0.4 would be cut to 0, but a team with a league never falls below 1.
  EXPECT_EQ(w.team->CalcTeamLevel(), 1);  // 0.4

  // Without history all four seasons are filled with 10 x 2.0, which gives Hs 80. The sum of 110.4
  // is held at 100.
  w.league->prestige = 2.0;  // Hs 80 + P 30 + S 0.4
  EXPECT_EQ(w.team->CalcTeamLevel(), 100);

  // Zero lies outside the normal range of 1 to 100 and marks a team without a league; the stored
  // level is reset with it.
  w.team->league = -1;
  EXPECT_EQ(w.team->CalcTeamLevel(), 0);
  EXPECT_EQ(w.team->levelValue, 0);
}

TEST(TeamResults, TitleRaisesBigGamesOfSomePlayersInAStrongLeague) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* team = world.AddTeam(league->id);
  QList<CPlayer*> players;
  for (quint16 bigGames : {10, 10, 10, 20, 10}) {
    CPlayer* player = world.AddPlayer(team->id);
    player->bigGames = bigGames;
    // The rise walks the franchise roster, so the players must be entered there as well as carry
    // the team's id.
    team->franchiseRoster << player;
    players << player;
  }
  // He stays on the franchise roster, so the check of his current team is what keeps him out.
  players[4]->team = -1;  // loaned out: not his team's player now

  // A prestige of 0.65 is still too low: draws of 0.99 that would suffice in a strong league
  // change nothing.
  league->prestige = 0.65;
  ForceNextRandUnits({0.99, 0.99, 0.99});
  team->RaiseBigGamesAfterTitle();
  for (int i = 0; i < players.size(); ++i) EXPECT_EQ(players[i]->bigGames, i == 3 ? 20 : 10) << i;

  league->prestige = 0.66;
  // k = 20u + 1: 0.85 gives 18, 0.79 gives 16 (no rise), 1.0 gives 20; the player at 20 draws
  // nothing.
  ForceNextRandUnits({0.85, 0.79, 1.0, 0.99});
  team->RaiseBigGamesAfterTitle();
  EXPECT_EQ(players[0]->bigGames, 11);
  EXPECT_EQ(players[1]->bigGames, 10);
  EXPECT_EQ(players[2]->bigGames, 11);
  EXPECT_EQ(players[3]->bigGames, 20);
  EXPECT_EQ(players[4]->bigGames, 10);
}

TEST(TeamResults, SmallListLookups) {
  FixtureWorld world;
  CTeam* team = world.AddTeam(-1);
  CTeam* other = world.AddTeam(-1);
  CPlayer* healthy = world.AddPlayer(team->id);
  CPlayer* hurt = world.AddPlayer(team->id);
  CPlayer* hurtRetired = world.AddPlayer(team->id);
  CPlayer* hurtElsewhere = world.AddPlayer(other->id);
  // Injury 0 is a real injury, so a test for a value above zero would miss this player.
  hurt->injury = 0;
  hurtRetired->injury = 3;
  hurtRetired->retired = true;
  hurtElsewhere->injury = 2;
  // Jersey 0 is a number that can be taken, not a sign for "none".
  healthy->jersey = 0;
  hurtRetired->jersey = 91;
  hurtElsewhere->jersey = 17;

  EXPECT_EQ(team->GetInjuredPlayers(), QList<CPlayer*>{hurt});
  EXPECT_FALSE(team->IsJerseyNumberFree(0));
  EXPECT_FALSE(team->IsJerseyNumberFree(91));  // a retired player of the team still wears it
  EXPECT_TRUE(team->IsJerseyNumberFree(17));

  // Listed twice: one call removes the first occurrence and leaves the second.
  team->protectionList = {hurt, healthy, hurt};
  team->RemoveFromProtectionList(hurt);
  EXPECT_EQ(team->protectionList, (QList<CPlayer*>{healthy, hurt}));
  // A player who is not listed, or a null one, leaves the list as it is.
  team->RemoveFromProtectionList(hurtElsewhere);
  team->RemoveFromProtectionList(nullptr);
  EXPECT_EQ(team->protectionList.size(), 2);

  EXPECT_EQ(team->GetGmCoachIndex(), -1);
  // A role 2 member of the team and a role 0 member of another come first, so both role and team
  // must match before an id is returned.
  world.AddStaff(2)->team = team->id;
  world.AddStaff(0)->team = other->id;
  CPersonal* both = world.AddStaff(0);
  both->team = team->id;
  EXPECT_EQ(team->GetGmCoachIndex(), both->id);

  // The player has a report by this team and an accurate one, but they are two different reports.
  // One report has to meet both conditions.
  auto* vague = new CScoutingReport();
  vague->teamId = team->id;
  auto* accurate = new CScoutingReport();
  accurate->teamId = other->id;
  accurate->accurate = true;
  hurt->scoutingReports << vague << accurate;
  EXPECT_FALSE(team->HasAccurateScoutingReport(hurt));
  EXPECT_TRUE(other->HasAccurateScoutingReport(hurt));
  EXPECT_FALSE(team->HasAccurateScoutingReport(nullptr));
}

TEST(TeamResults, GameplanResetAndHelmetTemplates) {
  CTeam team;
  // Two entries far apart are set first, so a reset that stopped after the first phase or column
  // would be noticed.
  team.gameplan[0][0] = 3;
  team.gameplan[3][4] = 1;
  team.ResetGameplan();
  for (const auto& phase : team.gameplan)
    for (quint16 entry : phase) EXPECT_EQ(entry, kNoGameplanTemplate);

  // The flag picks the slot: false goes to uniformValues[0] and true to uniformValues[1]. A value
  // of -1 is stored as given and does not disturb the other slot.
  team.SetHelmetTemplateId(12, false);
  team.SetHelmetTemplateId(-1, true);
  EXPECT_EQ(team.GetHelmetTemplateId(false), 12);
  EXPECT_EQ(team.GetHelmetTemplateId(true), -1);
  EXPECT_EQ(team.uniformValues[0], 12);
  EXPECT_EQ(team.uniformValues[1], -1);
}

}  // namespace
