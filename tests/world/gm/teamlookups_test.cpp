/*
 * Checks a club's small lookups: attendance, roster strength, best player, head coach, link and
 * name texts, owner goals, draft picks and scouting reports. Each test builds its own small
 * FixtureWorld and sets just the fields a lookup reads. It then compares the answer with a value
 * worked out by hand, mostly from a table of rows. Leagues, rules and drafts are tied together by
 * index, so a test that needs rules or a draft sets that index before it asks the club. Where rows
 * share one world, state carries from row to row unless the loop resets it.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The rows fit one sum: the new average is the old one plus 1000 times the win share less a par,
// 0.5 with draws and 0.56 without. Ten wins in ten games without draws give 1000 + 440 = 1440. The
// step does not scale with the old average: 300 less 500 is cut to 0.
TEST(TeamLookups, AttendanceMovesByTheRegulationWinShare) {
  FixtureWorld world;
  CLeagueRules* rules = world.AddRules();
  CLeague* league = world.AddLeague(QStringLiteral("Attendance League"));
  league->rulesIndex = static_cast<quint16>(rules->id);
  CTeam* team = world.AddTeam(league->id);

  const struct {
    bool draws;
    quint16 wins, losses, overtimeWins;
    // Overtime wins still count as games played: 5 wins and 5 overtime wins are a share of 5/10,
    // which is par with draws, so 1000 stays 1000.
    qint32 before, after;
  } rows[] = {
      {true, 0, 0, 0, 1000, 500},                                  // no games: share 0
      {false, 0, 0, 0, 1000, 440},                                 // no games, no draws
      {false, 10, 0, 0, 1000, 1440}, {true, 5, 0, 5, 1000, 1000},  // overtime wins are no regulation wins
      {true, 0, 8, 0, 300, 0},                                     // never below 0
  };
  for (const auto& row : rows) {
    rules->overtimeDraw = row.draws;
    // The club is shared by all rows, so counters left from the row before would change the share.
    team->seasonLine.Clear();
    team->seasonLine.Counter(kStatWins) = row.wins;
    team->seasonLine.Counter(kStatLosses) = row.losses;
    team->seasonLine.Counter(kStatOvertimeWins) = row.overtimeWins;
    team->averageAttendance = row.before;
    team->UpdateAverageAttendance();
    EXPECT_EQ(team->averageAttendance, row.after) << row.wins << " wins, draws " << row.draws;
  }
}

// The first argument asks for the total instead of the average, the second picks home games over
// away games.
TEST(TeamLookups, AverageAttendanceOfPlayedRegularSeasonGames) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Gate League"));
  CTeam* team = world.AddTeam(league->id);
  CTeam* other = world.AddTeam(league->id);
  EXPECT_EQ(team->GetAverageAttendance(false, true), 0) << "no game";
  // Each game that must be left out has a figure that would show: counting the unplayed 500 would
  // pull the home average down to 5833, the type 4 game's 100 to 5700.
  const struct {
    int home, away, type;
    bool played;
    qint32 attendance;
  } games[] = {{team->id, other->id, 0, true, 9000},
               {team->id, other->id, 0, true, 8001},
               {team->id, other->id, 0, false, 500},
               {team->id, other->id, 4, true, 100},
               {other->id, team->id, 0, true, 12000}};
  for (const auto& g : games) {
    CGame* game = world.AddScheduleGame(league, QDate(2014, 10, 5), g.home, g.away, g.type);
    game->played = g.played;
    game->attendance = g.attendance;
  }
  // (9000 + 8001) / 2 is 8500.5, and the half is dropped.
  EXPECT_EQ(team->GetAverageAttendance(false, true), 8500);
  EXPECT_EQ(team->GetAverageAttendance(true, true), 17001);
  EXPECT_EQ(team->GetAverageAttendance(false, false), 12000);
  EXPECT_EQ(world.AddTeam(-1)->GetAverageAttendance(false, true), 0) << "no league";
}

// Strength picks players by true ability but adds up the club's own estimates. The best player at
// a position is ranked by those estimates alone.
TEST(TeamLookups, RosterStrengthAndBestPlayer) {
  FixtureWorld world;
  CTeam* team = world.AddTeam(-1);
  team->humanControlled = true;  // sees his players through its reports
  QList<CPlayer*> players;
  for (int i = 0; i < 20; ++i) {
    CPlayer* p = world.AddPlayer(team->id);
    // Abilities rise from 1.0 to 2.9 in list order, so the 15 best are the last 15 and the first
    // player is outside them.
    p->ability = 1.0 + i * 0.1;
    world.AddTeamView(p, team, 2.0, 3.0);
    team->franchiseRoster << p;
    players << p;
  }
  // Picking by estimate would take him in and give 9.0 + 14 * 2.0 = 37.0 instead of 30.0.
  players.at(0)->scoutingReports.first()->abilityEstimate = 9.0;  // the weakest by true ability
  EXPECT_DOUBLE_EQ(team->GetRosterStrength(), 30.0) << "the 15 best by true ability, valued 2.0 each";
  // Drops the first ten, the overrated player among them; the sum is not scaled up to 15 players.
  team->franchiseRoster = players.mid(10);
  EXPECT_DOUBLE_EQ(team->GetRosterStrength(), 20.0) << "fewer than 15: all of them";

  team->franchiseRoster = players;
  // Centre is everyone's best position until two players get a higher goalie rating, which leaves
  // nobody for right wing.
  for (CPlayer* p : players) p->SetPositionRating(kPositionCentre, 10);
  players.at(3)->SetPositionRating(kPositionGoalie, 12);
  players.at(5)->SetPositionRating(kPositionGoalie, 12);
  players.at(3)->scoutingReports.first()->abilityEstimate = 4.0;
  players.at(5)->scoutingReports.first()->abilityEstimate = 4.0;
  EXPECT_EQ(team->GetBestPlayerAtPosition(kPositionGoalie), players.at(3)) << "equal estimates: the earlier";
  world.AddContract(players.at(3), team->id, CContract::kCurrent, {0}).type = CContract::kTryout;
  EXPECT_EQ(team->GetBestPlayerAtPosition(kPositionGoalie), players.at(5)) << "never a tryout player";
  // Position -1 means any position, so the 9.0 estimate wins although his true ability is the
  // lowest.
  EXPECT_EQ(team->GetBestPlayerAtPosition(-1), players.at(0));
  EXPECT_EQ(team->GetBestPlayerAtPosition(kPositionRightWing), nullptr);
}

// Role 2 goes before role 1, and role 4 before role 5 even when added later. Of two staff with
// role 2 the later one is taken.
TEST(TeamLookups, HeadCoachIndex) {
  const struct {
    QList<int> roles;
    int expected;  // position in `roles`, -1 none
  } rows[] = {
      {{}, -1}, {{1, 2}, 1}, {{2, 2}, 1}, {{1}, 0}, {{5}, 0}, {{5, 4}, 1},  // the best scout before the assistant
  };
  for (const auto& row : rows) {
    FixtureWorld world;
    CTeam* team = world.AddTeam(-1);
    // Added before the club's own staff, so a search that ignored the team would find him in the
    // rows with no role 2.
    world.AddStaff(2)->team = world.AddTeam(-1)->id;  // another team's coach
    QList<CPersonal*> staff;
    for (int role : row.roles) {
      staff << world.AddStaff(role);
      staff.last()->team = team->id;
    }
    // Ids are given out as staff are added, so the row's position is turned into an id only here.
    const int expected = row.expected < 0 ? -1 : staff.at(row.expected)->id;
    EXPECT_EQ(team->GetHeadCoachIndex(), expected) << row.roles.size() << " staff";
  }
}

// Links are returned by reference into a ring of three strings: a caller may hold three at once,
// and a fourth call rewrites the oldest.
TEST(TeamLookups, NamesLinksAndTheLinkRing) {
  FixtureWorld world;
  CTeam* team = world.AddTeam(-1);
  team->name = QStringLiteral("St. Louis");
  team->nickname = QStringLiteral("Blues");
  const QString style = QStringLiteral(" style=\"color: #0171A5;text-decoration:none;font-weight:bold\">");
  const QString head = QStringLiteral("<a href=team#%1").arg(team->id);
  EXPECT_EQ(team->GetHtmlLink(true, false, false), head + style + QStringLiteral("St. Louis Blues</a>"));
  EXPECT_EQ(team->GetHtmlLink(false, true, true),
            head + QStringLiteral(" style=\"color: #ffffff;text-decoration:none;font-weight:bold\">BLUES</a>"));
  team->nicknameFirst = true;
  EXPECT_EQ(team->GetHtmlLink(true, false, false), head + style + QStringLiteral("Blues St. Louis</a>"));
  // Without a nickname the joining space must go too.
  team->nickname.clear();
  EXPECT_EQ(team->GetHtmlLink(true, false, false), head + style + QStringLiteral("St. Louis</a>"));
  // Markup in a name has to come out escaped, or it would become part of the page.
  team->name = QStringLiteral("<b>Fake</b>");
  EXPECT_EQ(team->GetHtmlLink(false, false, false), head + style + QStringLiteral("&lt;b&gt;Fake&lt;/b&gt;</a>"));

  team->name = QStringLiteral("One");
  // Bound as a reference on purpose: a copy would keep "One" and never show the slot being reused.
  const QString& first = team->GetHtmlLink(false, false, false);
  team->name = QStringLiteral("Two");
  const QString& second = team->GetHtmlLink(false, false, false);
  team->name = QStringLiteral("Three");
  team->GetHtmlLink(false, false, false);
  EXPECT_TRUE(first.contains(QStringLiteral(">One<")));
  team->name = QStringLiteral("Four");
  team->GetHtmlLink(false, false, false);
  EXPECT_TRUE(first.contains(QStringLiteral(">Four<"))) << "the fourth link overwrites the first";
  EXPECT_TRUE(second.contains(QStringLiteral(">Two<")));

  team->alwaysNickname = true;
  team->nickname = QStringLiteral("Blues");
  EXPECT_EQ(team->GetName(false), QStringLiteral("Blues"));
  // True asks for the plain name even when alwaysNickname is set; "Four" is left from the ring
  // check.
  EXPECT_EQ(team->GetName(true), QStringLiteral("Four"));
}

// The same goal number reads differently by what the league has: playoffs, relegation or
// divisions. A number past the known goals gives an empty text.
TEST(TeamLookups, OwnerGoalTexts) {
  FixtureWorld world;
  CLeagueRules* rules = world.AddRules();
  CLeague* league = world.AddLeague(QStringLiteral("Goal League"));
  league->rulesIndex = static_cast<quint16>(rules->id);
  CTeam* team = world.AddTeam(league->id);
  league->conferenceNames = QVector<QString>(CLeague::kConferenceSlots);
  const struct {
    quint16 goal;
    bool playoffs, relegation, divisions;
    const char* text;
  } rows[] = {
      {0, false, false, false, "Championship"},
      {1, true, false, false, "Playoffs"},
      {1, false, false, false, "Upper Third"},
      {2, true, false, false, "Playoff Race"},
      {2, false, false, false, "Upper Half"},
      {3, false, false, true, "Rebuild"},
      {3, false, false, false, "Avoid The Bottom Quarter"},
      {4, false, true, false, "Stay In The League"},
      {4, false, false, true, "Rebuild"},
      {5, true, true, true, ""},
  };
  for (const auto& row : rows) {
    team->ownerGoal = row.goal;
    // Index 0 counts as present; only -1 stands for none.
    rules->playoffsIndex = row.playoffs ? 0 : -1;
    rules->relegationLeague = row.relegation ? 0 : -1;
    // Fresh empty names for each row, so that "North" does not carry over; one filled name is
    // enough for the league to have divisions.
    league->divisionNames = QVector<QString>(CLeague::kDivisionSlots);
    if (row.divisions) league->divisionNames[0] = QStringLiteral("North");
    EXPECT_EQ(team->GetOwnerGoalText(), QString::fromLatin1(row.text)) << row.goal;
  }
}

// Only rounds 1, 2 and 3 have endings of their own; all others take "th", so 21 gives "21th".
TEST(TeamLookups, DraftPickTexts) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Pick League"));
  CDraft* draft = world.AddDraft();
  draft->name = QStringLiteral("Entry Draft");
  league->draftIndex = draft->id;
  CTeam* team = world.AddTeam(league->id);
  team->name = QStringLiteral("Springfield");
  const struct {
    quint16 round;
    const char* text;
  } rows[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {11, "11th"}, {21, "21th"}, {22, "22th"}};
  for (const auto& row : rows) {
    // A pick is three numbers in a row: year, round and the id of the club it is named after. The
    // count is in picks, not numbers.
    team->draftPicks = {2015, row.round, static_cast<quint16>(team->id)};
    team->draftPickCount = 1;
    EXPECT_EQ(team->GetDraftPickName(0),
              QStringLiteral("%1 Round Draft Pick (Springfield), 2015 Entry Draft").arg(QLatin1String(row.text)));
  }
  team->draftPicks2 = {2016, 4, static_cast<quint16>(team->id)};
  team->draftPickCount2 = 1;
  EXPECT_EQ(team->GetDraftPickText(0, false), QStringLiteral("  -  2016  -  Springfield  -  Round: 4"))
      << "no second draft: empty name";
  // Reads the first table, which still holds the loop's last row, round 22; changing that row
  // changes this text.
  EXPECT_EQ(team->GetDraftPickText(0, true), QStringLiteral("Entry Draft  -  2015  -  Springfield  -  Round: 22"));
  EXPECT_EQ(team->GetDraftPickName(5), QString()) << "outside the table";
}

TEST(TeamLookups, ActiveRosterCountAndReportRemoval) {
  FixtureWorld world;
  CLeagueRules* rules = world.AddRules();
  CLeague* league = world.AddLeague(QStringLiteral("Count League"));
  league->rulesIndex = static_cast<quint16>(rules->id);
  CTeam* team = world.AddTeam(league->id);
  CTeam* other = world.AddTeam(league->id);
  CPlayer* active = world.AddPlayer(team->id);
  // The injured, the retired and the other club's player each fail one condition, leaving a count
  // of 1.
  world.AddPlayer(team->id)->rosterStatus = kRosterInjuryReserve;
  world.AddPlayer(team->id)->retired = true;
  world.AddPlayer(other->id);
  EXPECT_EQ(team->GetActiveRosterCount(), 1);

  world.AddTeamView(active, other, 3.0, 4.0);
  world.AddTeamView(active, team, 3.0, 4.0);
  // The other club's reports lie on both sides of the one to keep, so removal must go on past the
  // first match.
  world.AddTeamView(active, other, 5.0, 6.0);
  other->RemoveScoutingReports();
  ASSERT_EQ(active->scoutingReports.size(), 1);
  EXPECT_EQ(team->FindScoutingReport(active), active->scoutingReports.first());
  // After the removal the report's id matches its new place at the head of the list.
  EXPECT_EQ(active->scoutingReports.first()->reportId, 0);
}

}  // namespace
