/*
 * Tests the staff record in memory: attribute codes, job history, farm control, season records and
 * the farm team table. The job history and the farm control are flat lists cut into rows of fixed
 * length, so many checks are about offsets and about calls that must not spill into a neighbouring
 * row. Season records are kept in the order they were added, and lookups prefer the newest.
 * Closing a job and looking up a record without a season read the date and season of the
 * simulation, so those tests set them first.
 */
#include "world/staff/personal.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/teams/team.h"

// The flag tables are spelled out entry by entry: a table that grows must grow its list too.
TEST(StaffRecord, EveryNewsCategoryAndAreaStartsOn) {
  const CPersonal s;
  // The loop runs over the whole array, because entries missing from an initialiser list would
  // silently start as false.
  for (bool on : s.categoryNews) EXPECT_TRUE(on);
  for (bool self : s.controlFlags) EXPECT_TRUE(self);
}

TEST(StaffRecord, AttributeCodes) {
  CPersonal s;
  // The position in this list is the attribute code: 0 is the negotiating skill, 6 the coaching of
  // goalies, 10 the physical training.
  quint16* fields[] = {&s.negotiatingSkill, &s.playerManagement, &s.scoutAbilities,  &s.scoutPotential,
                       &s.coachOffence,     &s.coachDefence,     &s.coachGoalies,    &s.coachProspects,
                       &s.defensiveSkills,  &s.offensiveSkills,  &s.physicalTraining};
  static_assert(sizeof(fields) / sizeof(fields[0]) == kStaffAttributeCount, "one field per code");
  // The values 2 to 12 are all different, so two swapped codes show up. They also avoid 0, the
  // answer for an unknown code, and 1, the answer for kNoSkill.
  for (int code = 0; code < kStaffAttributeCount; ++code) *fields[code] = quint16(code + 2);
  for (int code = 0; code < kStaffAttributeCount; ++code) EXPECT_EQ(s.GetAttributeValue(code), code + 2) << code;
  // Eleven codes run from 0 to 10, so 11 is the first one out of range.
  EXPECT_EQ(s.GetAttributeValue(11), 0);
  EXPECT_EQ(s.GetAttributeValue(-1), 0);
  s.coachGoalies = kNoSkill;
  EXPECT_EQ(s.GetAttributeValue(kAttrCoachingGoalies), 1);
}

TEST(StaffRecord, JobHistory) {
  FixtureWorld world;
  world.Sim().Date = QDate(2016, 3, 9);
  CPersonal s;
  // Both calls work on the last entry, so on an empty history they must do nothing.
  s.CloseLastJobHistoryEntry();
  s.SetLastJobTeam(4);
  EXPECT_TRUE(s.jobHistory.isEmpty());
  EXPECT_TRUE(s.GetLastHireDate().isNull());

  s.AddJobHistoryEntry(3, 500000, 2014, 7, 1);
  s.AddJobHistoryEntry(8, 650000, 2015, 6, 20);
  s.AddJobHistoryEntry(9, 100, -1, -1, -1);  // start not set: ignored by the hire date
  EXPECT_EQ(s.jobHistoryCount, 3);
  // The third entry has no start date, so the search goes back to the second one.
  EXPECT_EQ(s.GetLastHireDate(), QDate(2015, 6, 20));

  s.CloseLastJobHistoryEntry();
  s.SetLastJobTeam(12);
  // A row has eight values: team, salary, start date and end date, with -1 for a date not set. The
  // third row begins at 2 * 8 = 16 and now ends on the simulation's day.
  const QList<qint32> last = s.jobHistory.mid(2 * kJobHistoryFields);
  EXPECT_EQ(last, (QList<qint32>{12, 100, -1, -1, -1, 2016, 3, 9}));
  // Offset 8 + 5 = 13 is the end date of the second row. It is still unset, as closing touches the
  // last row only.
  EXPECT_EQ(s.jobHistory.mid(kJobHistoryFields + 5, 3), (QList<qint32>{-1, -1, -1}));
}

TEST(StaffRecord, FarmControlTable) {
  CPersonal s;
  // A row is the farm team's id followed by one flag for each of the eight areas, so the flag of
  // an area is at its number plus 1.
  s.farmControl << 5 << 0 << 0 << 0 << 0 << 0 << 0 << 0 << 0;
  s.farmControl << 7 << 0 << 1 << 0 << 0 << 0 << 0 << 0 << 0;
  // Team 6 has no row, and a missing row reads as not self-managed.
  EXPECT_FALSE(s.IsFarmAreaSelfManaged(6, kAreaRosterMoves));
  EXPECT_TRUE(s.IsFarmAreaSelfManaged(7, kAreaRosterMoves));
  EXPECT_FALSE(s.IsFarmAreaSelfManaged(7, kAreaLineup));

  // 0x101 is 257, and its low byte is 1.
  s.SetFarmControl(0, kAreaTraining, 0x101);  // low byte only
  EXPECT_EQ(s.farmControl.at(kAreaTraining + 1), 1);
  EXPECT_TRUE(s.GetFarmControl(0, kAreaTraining));
  // Areas and rows that do not exist change nothing, not even the next row's team id.
  s.SetFarmControl(0, kManagementAreaCount, 1);
  s.SetFarmControl(2, kAreaLineup, 1);
  // Area 8 of row 0 would be written to offset 0 + 8 + 1 = 9, which is exactly where the second
  // row keeps its team id 7.
  EXPECT_EQ(s.farmControl.at(kFarmControlRowSize), 7);
  EXPECT_EQ(s.farmControl.size(), 2 * kFarmControlRowSize);
  EXPECT_FALSE(s.GetFarmControl(2, kAreaLineup));
}

namespace {
CoachRecordLine* AddRecord(CPersonal& s, quint16 season, quint16 team, quint16 league, quint16 type, qint32 tournament,
                           quint16 wins) {
  auto* line = new CoachRecordLine();
  line->season = season;
  line->team = team;
  line->league = league;
  line->recordType = type;
  line->tournament = tournament;
  line->wins = wins;
  // Appending matters: the lookups take a later line for a newer one.
  s.seasonRecords.append(line);
  return line;
}
}  // namespace

TEST(StaffRecord, SeasonRecordLookups) {
  FixtureWorld world;
  world.Sim().Season = 2015;
  CPersonal s;
  CoachRecordLine* oldLeague = AddRecord(s, 2015, 1, 0, kRecordRegularSeason, -1, 1);
  CoachRecordLine* otherLeague = AddRecord(s, 2015, 2, 3, kRecordRegularSeason, -1, 2);
  // A playoff line is filed under the common tournament league and found by its tournament id,
  // here 6. Regular-season lines have -1 there.
  CoachRecordLine* playoffs = AddRecord(s, 2015, 2, kTournamentLeague, kRecordPlayoffs, 6, 3);
  CoachRecordLine* newer = AddRecord(s, 2015, 1, 0, kRecordRegularSeason, -1, 4);
  AddRecord(s, 2014, 1, 0, kRecordRegularSeason, -1, 5);

  // A season of -1 means the current one, 2015. Otherwise the line for 2014 would be found here,
  // as it was added last.
  EXPECT_EQ(s.FindSeasonRecord(0, -1, 1, kRecordRegularSeason, -1), newer);
  // A team of -1 matches any team.
  EXPECT_EQ(s.FindSeasonRecord(0, -1, -1, kRecordRegularSeason, 2015), newer);
  EXPECT_EQ(s.FindSeasonRecord(3, -1, -1, kRecordRegularSeason, -1), otherLeague);
  EXPECT_EQ(s.FindSeasonRecord(-1, 6, -1, kRecordPlayoffs, -1), playoffs);
  // A league query does not pick up another league's record through the tournament -1.
  EXPECT_EQ(s.FindSeasonRecord(5, -1, -1, kRecordRegularSeason, -1), nullptr);
  EXPECT_EQ(s.FindSeasonRecord(-1, -1, 2, kRecordRegularSeason, -1), otherLeague);
  // The playoff line of team 2 is not found by team alone; its tournament must be named.
  EXPECT_EQ(s.FindSeasonRecord(-1, -1, 2, kRecordPlayoffs, -1), nullptr);
  EXPECT_EQ(s.FindSeasonRecord(0, -1, 3, kRecordRegularSeason, -1), nullptr);
  EXPECT_EQ(s.FindSeasonRecord(0, -1, 1, kRecordPlayoffs, -1), nullptr);

  // The list starts with an entry on purpose. The call has to empty it first, or the size would be
  // 4.
  QList<CoachRecordLine*> out{playoffs};
  s.GetSeasonRecords(out, 0, kRecordRegularSeason, -1);
  ASSERT_EQ(out.size(), 3);
  // Newest means last added, not latest season: the line for 2014 comes first. In this call -1
  // does not limit the result to a season.
  EXPECT_EQ(out.at(0), s.seasonRecords.last());  // newest first
  EXPECT_EQ(out.at(1), newer);
  EXPECT_EQ(out.at(2), oldLeague);
  s.GetSeasonRecords(out, -1, kRecordPlayoffs, 7);
  EXPECT_TRUE(out.isEmpty());
}

// Adding takes over the identifying fields of the added line, keeps a flag that is set in either
// line and sums the counters.
TEST(StaffRecord, AddingSeasonLines) {
  CoachRecordLine total;
  total.title = true;
  total.games = 10;
  total.wins = 65535;
  CoachRecordLine season;
  season.season = 2016;
  season.team = 4;
  season.league = 2;
  season.recordType = kRecordPlayoffs;
  season.stint = 1;
  season.gmScore = 7;
  season.tournament = 3;
  season.dismissed = true;
  season.games = 5;
  season.wins = 2;
  season.points = 4;

  total.Add(season);
  EXPECT_EQ(total.season, 2016);
  EXPECT_EQ(total.team, 4);
  EXPECT_EQ(total.tournament, 3);
  EXPECT_EQ(total.stint, 1);
  EXPECT_EQ(total.gmScore, 7);
  EXPECT_TRUE(total.title);  // a set flag stays set
  EXPECT_TRUE(total.dismissed);
  EXPECT_FALSE(total.award);
  EXPECT_EQ(total.games, 15);
  // 65535 + 2 = 65537, which leaves 1 in 16 bits.
  EXPECT_EQ(total.wins, 1);  // 16-bit arithmetic
  EXPECT_EQ(total.points, 4);

  total.ClearResults();
  EXPECT_FALSE(total.title || total.dismissed || total.award);
  // Only flags and counters are cleared; the season below and the other identifying fields are not
  // results.
  EXPECT_EQ(total.games + total.wins + total.points, 0);
  EXPECT_EQ(total.season, 2016);
}

TEST(StaffRecord, TeamRelationTableCoversTheFarmTeams) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  world.AddTeam(w.league->id)->parentTeams[0] = w.farmA->id;  // a farm team of a farm team is not his
  CPersonal s;
  // Leftover values, so that the reset has something to drop even when there is no team.
  s.farmControl << 9 << 1;
  s.ResetTeamRelationTable();
  EXPECT_TRUE(s.farmControl.isEmpty()) << "no team";
  s.team = w.team->id;
  s.ResetTeamRelationTable();
  const quint16 a = static_cast<quint16>(w.farmA->id), b = static_cast<quint16>(w.farmB->id);
  // One row for each direct farm team, with every area flag at 0.
  EXPECT_EQ(s.farmControl, (QList<quint16>{a, 0, 0, 0, 0, 0, 0, 0, 0, b, 0, 0, 0, 0, 0, 0, 0, 0}));
  s.team = w.farmB->id;
  s.ResetTeamRelationTable();
  EXPECT_TRUE(s.farmControl.isEmpty()) << "a team without farm teams";
}
