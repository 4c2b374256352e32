// A staff member's career table (his season records summed by league or tournament) and his job
// history rows.
#include "world/staff/staffcareer.h"

#include <gtest/gtest.h>

#include "fixtures/coachrecords_world.h"
#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

struct Expected {
  QString name;
  qint32 league;
  bool total;
  quint16 games;
};

// Compares the table row by row, order included, since the order of the rows is part of what the
// tests check.
void ExpectRows(const QList<StaffCareerRow>& rows, const QList<Expected>& expected) {
  // The size is checked with ASSERT so that the loop never indexes past a shorter expected list.
  // The row index is streamed into the other checks to show which row differs.
  ASSERT_EQ(rows.size(), expected.size());
  for (int i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, expected[i].name) << i;
    EXPECT_EQ(rows[i].league, expected[i].league) << i;
    EXPECT_EQ(rows[i].total, expected[i].total) << i;
    EXPECT_EQ(rows[i].games, expected[i].games) << i;
  }
}

}  // namespace

TEST(StaffCareerRows, ARowPerLeagueByGamesThenTheTotalOfEveryRecordOfTheType) {
  FixtureWorld world;
  CLeague* small = world.AddLeague(QStringLiteral("Small League"));  // listed first, fewer games
  CLeague* big = world.AddLeague(QStringLiteral("Big League"));
  CLeague* inactive = world.AddLeague(QStringLiteral("Old League"));
  // With this flag off the league gets no row of its own, but its games still reach the total: 82
  // + 82 + 40 + 10 = 214.
  inactive->isFullLeague = false;
  CLeague* unplayed = world.AddLeague(QStringLiteral("Empty League"));
  CTournament* cup = world.AddTournament();
  CPersonal* coach = world.AddStaff(kRoleHeadCoach);
  // AddCoachRecord hands back the new record, so a flag can be set on it in the same statement.
  // Each flag sits on a different record to show which row it is counted in.
  AddCoachRecord(coach, 2012, kRecordRegularSeason, big->id, -1, 82)->title = true;
  AddCoachRecord(coach, 2013, kRecordRegularSeason, big->id, -1, 82)->dismissed = true;
  AddCoachRecord(coach, 2014, kRecordRegularSeason, small->id, -1, 40)->award = true;
  AddCoachRecord(coach, 2011, kRecordRegularSeason, inactive->id, -1, 10);
  // A record of 0 games: the league is listed in the world, yet it must not produce a row.
  AddCoachRecord(coach, 2014, kRecordRegularSeason, unplayed->id, -1, 0);
  // The playoff and pre-season records are there to be ignored by the regular-season query; either
  // one leaking in would push the total above 214.
  AddCoachRecord(coach, 2013, kRecordPlayoffs, kTournamentLeague, cup->id, 16);
  AddCoachRecord(coach, 2013, kRecordPreSeason, big->id, -1, 6);

  const QList<StaffCareerRow> rows = StaffCareerRows(*coach, kRecordRegularSeason);
  // Big League comes first with 82 + 82 = 164 games although Small League was added to the world
  // before it, so the order follows the games and not the league list.
  ExpectRows(rows, {{QStringLiteral("Big League"), big->id, false, 164},
                    {QStringLiteral("Small League"), small->id, false, 40},
                    {QString(), -1, true, 214}});  // the inactive league's 10 games count in the total only
  const StaffCareerRow& bigRow = rows[0];
  EXPECT_EQ(bigRow.wins, 82);
  EXPECT_EQ(bigRow.losses, 40);
  EXPECT_EQ(bigRow.points, 164);
  EXPECT_EQ(bigRow.titles, 1);
  EXPECT_EQ(bigRow.dismissals, 1);
  // The award was won in the other league, so it shows in that row and in the total but not here.
  EXPECT_EQ(bigRow.awards, 0);
  EXPECT_EQ(rows[1].awards, 1);
  const StaffCareerRow& total = rows[2];
  EXPECT_EQ(total.titles, 1);
  EXPECT_EQ(total.awards, 1);
  EXPECT_EQ(total.dismissals, 1);
  // The two scores of the total row are the coach's own overall scores, not sums over the rows
  // above it.
  EXPECT_EQ(total.gmScore, coach->GetGmScore());
  EXPECT_EQ(total.coachScore, coach->GetCoachScore());

  // The same coach asked for another record type: only the 6 pre-season games count, for the row
  // and for the total.
  ExpectRows(StaffCareerRows(*coach, kRecordPreSeason),
             {{QStringLiteral("Big League"), big->id, false, 6}, {QString(), -1, true, 6}});
}

TEST(StaffCareerRows, PlayoffsGoByTournamentWithoutALeagueKey) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Top League"));
  CTournament* early = world.AddTournament();
  early->name = QStringLiteral("Spring Cup");
  CTournament* finals = world.AddTournament();
  finals->name = QStringLiteral("Top Playoffs");
  CPersonal* coach = world.AddStaff(kRoleHeadCoach);
  // Playoff records carry the shared league value kTournamentLeague, so only the tournament id
  // tells them apart. The two seasons of the finals merge into one row of 20 + 7 = 27 games.
  AddCoachRecord(coach, 2013, kRecordPlayoffs, kTournamentLeague, finals->id, 20);
  AddCoachRecord(coach, 2014, kRecordPlayoffs, kTournamentLeague, finals->id, 7);
  AddCoachRecord(coach, 2014, kRecordPlayoffs, kTournamentLeague, early->id, 4);
  // The 82 regular-season games must stay out of the playoff total, which is 27 + 4 = 31.
  AddCoachRecord(coach, 2014, kRecordRegularSeason, league->id, -1, 82);

  // These rows take their name from the tournament and carry -1 as league, the same value the
  // total row has; the total flag is what separates them.
  ExpectRows(StaffCareerRows(*coach, kRecordPlayoffs), {{QStringLiteral("Top Playoffs"), -1, false, 27},
                                                        {QStringLiteral("Spring Cup"), -1, false, 4},
                                                        {QString(), -1, true, 31}});
}

TEST(StaffCareerRows, NoRowsAndNoTotalWithoutGames) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Top League"));
  CPersonal* coach = world.AddStaff(kRoleHeadCoach);
  // Without records there is not even a total row, so the table is empty instead of showing a line
  // of zeros.
  EXPECT_TRUE(StaffCareerRows(*coach, kRecordRegularSeason).isEmpty());
  AddCoachRecord(coach, 2014, kRecordRegularSeason, league->id, -1, 0);
  AddCoachRecord(coach, 2014, kRecordRegularSeason, league->id, -1, 82);
  // His records are all regular season here, so another type still gives an empty table.
  EXPECT_TRUE(StaffCareerRows(*coach, kRecordPlayoffs).isEmpty());
  // One league row and the total. The record of 0 games neither adds a second row nor hides the
  // league.
  EXPECT_EQ(StaffCareerRows(*coach, kRecordRegularSeason).size(), 2);
}

TEST(StaffJobRows, DatesTeamsAndTheLeagueTheClubPlayedInWhenTheJobBegan) {
  FixtureWorld world;
  CLeague* top = world.AddLeague(QStringLiteral("Top League"));
  CLeague* minor = world.AddLeague(QStringLiteral("Minor League"));
  CTeam* club = world.AddTeam(top->id);
  auto* entry = new CTeamHistoryEntry();
  entry->season = 2010;
  // The club plays in the top league now, so a row showing the minor league proves that the league
  // is looked up in the club's history for the season the job began.
  entry->seasonLeague = minor->id;  // promoted since
  club->history.append(entry);
  CPersonal* coach = world.AddStaff(kRoleHeadCoach);
  coach->AddJobHistoryEntry(club->id, 150000, 2010, 7, 1);
  // Fields 5 to 7 of an entry hold the end year, month and day. Indexing from the start of the
  // list works here because this is the first entry.
  coach->jobHistory[5] = 2012;
  coach->jobHistory[6] = 4;
  coach->jobHistory[7] = 15;
  coach->AddJobHistoryEntry(club->id, 250000, 2011, 7, 1);  // no history entry for 2011
  coach->AddJobHistoryEntry(9999, 300000, 2012, 7, 1);      // a team that is gone
  coach->AddJobHistoryEntry(club->id, 500000, 2014, 8, 2);  // running, from this season

  // The second argument is the current season. A job begun in it takes the league the club plays
  // in now, as the last row shows, without a history entry.
  const QList<StaffJobRow> rows = StaffJobRows(*coach, 2014);
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[0].start, QDate(2010, 7, 1));
  EXPECT_EQ(rows[0].end, QDate(2012, 4, 15));
  EXPECT_EQ(rows[0].team, club->id);
  EXPECT_EQ(rows[0].salary, 150000);
  EXPECT_EQ(rows[0].league, minor->id);
  // The club still exists, but nothing is recorded for 2011, so the league stays unknown instead
  // of falling back on today's.
  EXPECT_EQ(rows[1].league, -1);
  // The id of a vanished team is kept in the row; only its league can't be found.
  EXPECT_EQ(rows[2].team, 9999);
  EXPECT_EQ(rows[2].league, -1);
  // A job without an end date gives an invalid QDate, which is how a running job is told from a
  // finished one.
  EXPECT_FALSE(rows[3].end.isValid());
  EXPECT_EQ(rows[3].league, top->id);

  // The count never reads past the stored entries.
  coach->jobHistoryCount = 7;
  EXPECT_EQ(StaffJobRows(*coach, 2014).size(), 4);
  // A count below the stored entries limits the rows too, so the smaller of the two decides.
  coach->jobHistoryCount = 1;
  EXPECT_EQ(StaffJobRows(*coach, 2014).size(), 1);
}
