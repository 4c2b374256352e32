/*
 * Tests reading and writing "personal.dat" through every file version from 0 to 13. StaffFile
 * builds the bytes of a single record by hand, item by item, so the reader is checked against a
 * layout that does not come from the writer. Tests place these bytes in the saved games folder,
 * read them into the global staff lists and compare the fields, or write them back and compare the
 * bytes. Players and teams are stored as indexes, so the fixture world must exist before a file is
 * read.
 */
#include "world/staff/personalfile.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <iterator>
#include <limits>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "support/record_file_checks.h"
#include "world/players/player.h"
#include "world/records/database/personfiles.h"
#include "world/records/names.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/staff/password.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

QString PersonalPath(const QString& folder) { return QDir(folder).filePath(QStringLiteral("personal.dat")); }

// Values of a hand-written staff record; the layout follows the file format item by item.
struct OldRecord {
  OldRecord() {
    // The reader drops an id that has no player, so tests expect a shortlist with player 1 alone.
    shortlist << 1 << 99;  // 99 is beyond the player list
    jobHistory << 0 << 300000 << 2010 << 7 << 1 << -1 << -1 << -1;
    // One row for team 2, with the flag set for area 5: offset 6, as the id comes first.
    farmControl << 2 << 0 << 0 << 0 << 0 << 0 << 1 << 0 << 0;
  }
  QList<qint32> shortlist;
  // Kept apart from the list, so a test can announce more entries than the file holds.
  qint32 shortlistCount = -1;  // -1: the list's size
  // The row count is stored beside the number of values, and the two must agree: one row means
  // eight values.
  quint16 jobRows = 1;
  QList<qint32> jobHistory;
  quint16 jobs = 1;
  // Must equal the number of jobs times the values per job; a test makes it one short.
  qint32 jobValues = kAssignmentValuesPerJob;
  QString password = QStringLiteral("opensesame");
  QList<quint16> farmControl;
};

// A "personal.dat" of file version `v` holding one record.
QByteArray StaffFile(qint32 v, const OldRecord& r = OldRecord()) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // The stream version decides how Qt writes some types. A QDate takes four bytes in the 4.8
  // format and eight in the 5.15 format, so writer and reader must switch at the same file
  // version.
  out.setVersion(v < 11 ? QDataStream::Qt_4_8 : QDataStream::Qt_5_15);
  out << v << qint32(1);
  out << qint32(0) << qint32(1) << qint32(-1);           // name ids
  out << qint32(1971) << qint32(4) << qint32(9);         // birth date
  out << quint16(2) << quint16(kNoNation) << qint32(5);  // nations, birth city
  out << qint32(-1) << qint32(-1) << qint32(0) << qint32(0);
  out << quint16(44) << qint32(0) << QStringLiteral("note") << qint32(-1) << true << quint16(0);
  out << qint32(kRoleManagerAndCoach) << true << false;  // role, human, commissioner
  out << (r.shortlistCount < 0 ? qint32(r.shortlist.size()) : r.shortlistCount);
  for (qint32 id : r.shortlist) out << id;
  out << qint32(kNewsOwnTeam);
  // Only the fourth of the twelve flags is false. It has to come back as categoryNews[2], so a
  // reader that is off by one flag is noticed.
  for (int i = 0; i < 12; ++i) out << (i != 3);  // subscriptions, no-stop, spare flag
  // Rising values make a shift visible: the first word is read as the patience, 1, and the last as
  // spareWords[0], 16.
  for (int i = 0; i < 16; ++i) out << quint16(i + 1);
  out << quint16(6);  // assignment progress
  // Items added by later versions stand in the middle of the record, not at its end. The reader
  // has to test the version at the same places, or everything behind them is read from the wrong
  // offset.
  if (v >= 2) out << QDate(2009, 9, 1);
  out << quint16(77) << quint16(1000);  // reputation, second spare word
  // Only version 0 has these values; a reader of later versions must not expect them.
  if (v == 0) out << qint32(2) << qint32(8) << qint32(9) << quint16(3);
  out << qint32(350000) << qint32(0);
  out << qint32(1) << qint32(0) << qint32(7) << QStringLiteral("Drills");
  for (int i = 0; i < 8; ++i) out << quint16(i + 1);
  // The loop variable turns each number into a 16-bit value. Streaming the plain int would write
  // four bytes instead of two.
  for (quint16 w : {2, 1, 0, 0, 0, 0}) out << w;
  out << qint32(2);
  out << false;                                 // can be fired
  for (int i = 0; i < 6; ++i) out << (i != 4);  // stop conditions
  out << qint32(3) << qint32(1);                // stop thresholds
  // The third flag alone is false and is read back as the one for kAreaTransactions.
  for (int i = 0; i < 8; ++i) out << (i != 2);  // control flags
  out << quint16(0) << quint16(2) << qint32(0) << quint16(0) << quint16(0);
  out << quint16(kNoDemandedLength) << qint32(kNoDemandedSalary) << false;
  out << r.jobRows << qint32(r.jobHistory.size());
  for (qint32 value : r.jobHistory) out << value;
  out << qint32(-1) << qint32(-1);  // scouting region and state
  out << r.jobs << r.jobValues;
  // Before version 3 the values are whole numbers, from then on doubles. Value 3 is then 1.5,
  // which the reading test looks for.
  for (int i = 0; i < r.jobValues; ++i) {
    if (v < 3)
      out << qint32(i);
    else
      out << double(i) / 2;
  }
  if (v >= 2) out << qint32(1) << qint32(2);  // scouting target: player 2
  out << false << quint16(5);                 // retired, financial patience
  // The amount earned and one season record. Of the six counters the last, 92, is read as the
  // points.
  if (v >= 1) {
    out << qint32(9000) << qint32(1);
    out << quint16(2008) << quint16(0) << quint16(0) << quint16(kRecordRegularSeason) << quint16(0) << qint32(-1);
    out << false << true << false << quint16(3) << quint16(4);
    for (quint16 c : {82, 40, 30, 2, 10, 92}) out << c;
  }
  if (v >= 6) out << true << r.password;
  out << quint16(11) << quint16(12) << quint16(13);
  if (v >= 7) out << quint8(2) << quint8(3) << true << quint8(5);
  out << quint16(4) << quint16(1);  // GM and coach points
  if (v >= 8) out << qint32(1) << qint32(3);
  if (v >= 9) {
    // The table is stored with its number of values, not of rows, so the reader must check that it
    // divides into whole rows.
    out << qint32(r.farmControl.size());
    for (quint16 value : r.farmControl) out << value;
  }
  if (v >= 10) out << quint16(6);
  if (v >= 12) out << QDate(2013, 5, 2);
  return bytes;
}

// Builds the expected row: the team id, then a flag for each area. With the default of -1 no area
// matches and all flags are 0.
QList<quint16> FarmRow(quint16 team, int selfManagedArea = -1) {
  QList<quint16> row{team};
  for (int area = 0; area < kManagementAreaCount; ++area) row << quint16(area == selfManagedArea ? 1 : 0);
  return row;
}

}  // namespace

TEST(PersonalFile, RoundTripIsByteIdentical) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  // The players and teams stay; the staff is read back at the indexes it had.
  const int managerIndex = w.manager->id, coachIndex = w.headCoach->id, assistantId = w.assistant->id;
  const int scoutIndex = w.scout->id, ownerIndex = w.owner->id;
  LinkPersonNames();  // as after a load: the players get the default names
  const QString folder = world.SavedGamesFolder();
  QString error;
  ASSERT_TRUE(WriteNamesFile(folder, &error)) << error.toStdString();
  ASSERT_TRUE(WritePersonalFile(folder, &error)) << error.toStdString();
  const QByteArray names = ReadFileBytes(QDir(folder).filePath(QStringLiteral("names.dat")));
  const QByteArray staff = ReadFileBytes(PersonalPath(folder));
  const QString letmein = QStringLiteral("letmein");
  EXPECT_FALSE(staff.contains(QByteArray(reinterpret_cast<const char*>(letmein.utf16()), 2 * letmein.size())));

  // qDeleteAll frees the objects but leaves the pointers in the list, and the human managers' list
  // points at the same objects, so both are cleared. From here on the staff pointers in w are
  // dangling, which is why the ids were copied above. The players and teams in w stay valid.
  qDeleteAll(g_PersonalList);
  g_PersonalList.clear();
  g_HumanManagerList.clear();
  ClearNamePools();
  // Reset so that the 13 expected below can only come from the file just read.
  g_PersonalFileVersion = 0;
  ASSERT_TRUE(ReadNamesFile(folder, &error)) << error.toStdString();
  ASSERT_TRUE(ReadPersonalFile(folder, &error)) << error.toStdString();
  // The names and the staff come from two files, so the persons can be linked to their names only
  // after both are read.
  LinkPersonNames();
  EXPECT_EQ(g_PersonalFileVersion, 13);
  ASSERT_EQ(g_PersonalList.size(), 5);
  EXPECT_EQ(g_HumanManagerList, QList<CPersonal*>{GetPersonalByIndex(managerIndex)});

  const CPersonal* manager = GetPersonalByIndex(managerIndex);
  EXPECT_EQ(manager->GetFullName(), QStringLiteral("Jonas Lindqvist"));
  EXPECT_TRUE(manager->IsPasswordGuarded());
  EXPECT_TRUE(manager->CheckPassword(letmein));
  EXPECT_FALSE(manager->CheckPassword(QStringLiteral("letmeout")));
  EXPECT_EQ(manager->shortList, (QList<CPlayer*>{w.players[1], w.players[3]}));
  // Both farm teams keep their rows in order, and the one flag that is set stays with the second
  // team.
  EXPECT_EQ(manager->farmControl, FarmRow(w.farmA->id) + FarmRow(w.farmB->id, kAreaDraft));
  EXPECT_FALSE(manager->controlFlags[kAreaTrades]);
  EXPECT_EQ(manager->lastJobChangeDate, QDate(2014, 6, 30));

  CPersonal* coach = GetPersonalByIndex(coachIndex);
  EXPECT_EQ(coach->GetFullName(), QStringLiteral("Marc Tremblay"));
  ASSERT_EQ(coach->trainingSchedules.size(), 14);
  EXPECT_EQ(coach->GetTrainingSchedule(0)->assignedCoach, assistantId);
  EXPECT_EQ(coach->GetTrainingSchedule(0)->intensities[CTrainingSchedule::kShooting], 7);
  EXPECT_EQ(coach->GetTrainingSchedule(13)->name, QStringLiteral("Goalie Mental / Goalie Skill"));
  ASSERT_EQ(coach->seasonRecords.size(), 2);
  EXPECT_TRUE(coach->seasonRecords[1]->title);
  EXPECT_EQ(coach->seasonRecords[1]->wins, 44);
  EXPECT_EQ(coach->GetLastHireDate(), QDate(2012, 6, 1));
  EXPECT_EQ(coach->jobHistoryCount, 2);

  const CPersonal* scout = GetPersonalByIndex(scoutIndex);
  EXPECT_EQ(scout->assignmentCount, 2);
  // The values of all jobs lie in one list, so two jobs fill twice the values per job.
  ASSERT_EQ(scout->assignmentValues.size(), 2 * kAssignmentValuesPerJob);
  EXPECT_EQ(scout->assignmentValues[8], 4.0);
  EXPECT_EQ(scout->assignmentValues[14], -1.0);
  EXPECT_EQ(scout->scoutingTargets, (QList<CPlayer*>{w.players[2], w.players[0]}));
  EXPECT_EQ(scout->scoutedPlayers, QList<CPlayer*>{w.players[2]});
  EXPECT_EQ(scout->assignmentStartDate, QDate(2015, 9, 1));
  EXPECT_TRUE(GetPersonalByIndex(ownerIndex)->dealAgreed);
  EXPECT_EQ(GetPersonalByIndex(ownerIndex)->offeredSalary, 425000);

  ASSERT_TRUE(WriteNamesFile(folder, &error));
  ASSERT_TRUE(WritePersonalFile(folder, &error));
  // Writing again must give the same bytes. This also covers every field that has no check of its
  // own above: one that is lost or changed on reading shows up here.
  EXPECT_EQ(ReadFileBytes(QDir(folder).filePath(QStringLiteral("names.dat"))), names);
  EXPECT_EQ(ReadFileBytes(PersonalPath(folder)), staff);
}

// A salary and the salary earned read back in the money range: below 0 they read as 0.
TEST(PersonalFile, SalariesReadWithinTheMoneyRange) {
  constexpr qint32 kMost = std::numeric_limits<qint32>::max();
  struct Case {
    qint32 stored;
    qint32 read;
  };
  // The largest 32-bit amount must survive unchanged, while -1 and the smallest value both become
  // 0.
  const Case cases[] = {{350000, 350000}, {kMost, kMost}, {-1, 0}, {std::numeric_limits<qint32>::min(), 0}};
  FixtureWorld world;
  world.BuildStaffWorld();
  // Each case uses one staff member, so there must be at least as many of them as cases.
  ASSERT_GE(g_PersonalList.size(), static_cast<int>(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i)
    g_PersonalList.at(static_cast<int>(i))->salary = g_PersonalList.at(static_cast<int>(i))->salaryEarned =
        cases[i].stored;
  const QString folder = world.SavedGamesFolder();
  QString error;
  ASSERT_TRUE(WritePersonalFile(folder, &error)) << error.toStdString();
  ASSERT_TRUE(ReadPersonalFile(folder, &error)) << error.toStdString();
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Looked up again by index, as reading replaces the content of the list.
    const CPersonal* staff = g_PersonalList.at(static_cast<int>(i));
    EXPECT_EQ(staff->salary, cases[i].read) << cases[i].stored;
    EXPECT_EQ(staff->salaryEarned, cases[i].read) << cases[i].stored;
  }
}

TEST(PersonalFile, WriterKeepsTheLayout) {
  FixtureWorld world;
  world.BuildStaffWorld();
  OldRecord r;
  // An unknown player would be dropped on reading, and the file written back would be shorter than
  // the original.
  r.shortlist.last() = 3;
  // Plain text would be hashed on load with a random salt, so the bytes could never match.
  r.password = TurnPassword::MakeStoredForm(QStringLiteral("x"));
  // The writer produces version 13, so the input has to use it too. In StaffFile its items are the
  // same as those of version 12.
  const QByteArray bytes = StaffFile(13, r);
  const QString folder = world.SavedGamesFolder();
  ASSERT_TRUE(WriteFileBytes(PersonalPath(folder), bytes));
  QString error;
  ASSERT_TRUE(ReadPersonalFile(folder, &error)) << error.toStdString();
  ASSERT_TRUE(WritePersonalFile(folder, &error)) << error.toStdString();
  EXPECT_EQ(ReadFileBytes(PersonalPath(folder)), bytes);
}

// Files of every older layout read with the defaults of the items they lack. The record names
// players 1, 2 and 3 of the staff world and belongs to its team.
TEST(PersonalFile, OlderVersionsReadWithDefaults) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  const QString folder = world.SavedGamesFolder();
  const QString opensesame = QStringLiteral("opensesame");
  OldRecord hashed;
  hashed.password = TurnPassword::MakeStoredForm(opensesame);
  // Each pass overwrites the file and reads it into the same world. The size of 1 checked below
  // shows that the staff of the previous read is replaced and not added to.
  for (qint32 v = 0; v <= 12; ++v) {
    SCOPED_TRACE(v);
    const bool plainPassword = v == 6;  // hashing is slow: one plain-text password is enough
    ASSERT_TRUE(WriteFileBytes(PersonalPath(folder), StaffFile(v, plainPassword ? OldRecord() : hashed)));
    QString error;
    ASSERT_TRUE(ReadPersonalFile(folder, &error)) << error.toStdString();
    EXPECT_EQ(g_PersonalFileVersion, v);
    ASSERT_EQ(g_PersonalList.size(), 1);
    const CPersonal* s = g_PersonalList[0];
    // The human managers' list is rebuilt from the records and must hold the very object that is
    // in the staff list.
    EXPECT_EQ(g_HumanManagerList, QList<CPersonal*>{g_PersonalList[0]});
    EXPECT_EQ(s->birthDate, QDate(1971, 4, 9));
    EXPECT_EQ(s->contentment, 44);
    EXPECT_EQ(s->spareText, QStringLiteral("note"));
    EXPECT_EQ(s->shortList, QList<CPlayer*>{w.players[1]});
    EXPECT_EQ(s->newsSubscription, kNewsOwnTeam);
    EXPECT_FALSE(s->categoryNews[2]);
    EXPECT_EQ(s->patience, 1);
    EXPECT_EQ(s->spareWords[0], 16);
    EXPECT_EQ(s->reputation, 77);
    EXPECT_EQ(s->salary, 350000);
    ASSERT_EQ(s->trainingSchedules.size(), 1);
    const CTrainingSchedule& drills = s->trainingSchedules[0];
    EXPECT_EQ(drills.link, 7);
    EXPECT_EQ(drills.name, QStringLiteral("Drills"));
    EXPECT_EQ(drills.intensities[CTrainingSchedule::kGoalieTechnique], 8);
    EXPECT_EQ(drills.focus[CTrainingSchedule::kOffensiveMental], 2);
    EXPECT_EQ(drills.assignedCoach, 2);
    EXPECT_FALSE(s->canBeFired);
    EXPECT_FALSE(s->stopOnInjuryListReturn);
    EXPECT_TRUE(s->stopOnDraftDay);
    EXPECT_EQ(s->dayToDayStopThreshold, 1);
    EXPECT_FALSE(s->controlFlags[kAreaTransactions]);
    EXPECT_EQ(s->contractYears, 2);
    EXPECT_EQ(s->demandedSalary, kNoDemandedSalary);
    EXPECT_EQ(s->jobHistory.size(), kJobHistoryFields);
    EXPECT_EQ(s->financialPatience, 5);
    EXPECT_EQ(s->physicalTraining, 13);
    EXPECT_EQ(s->coachPoints, 1);

    EXPECT_EQ(s->assignmentStartDate, v >= 2 ? QDate(2009, 9, 1) : QDate());
    EXPECT_EQ(s->scoutingTargets, v >= 2 ? QList<CPlayer*>{w.players[2]} : QList<CPlayer*>());
    // Files before version 5 hold scouting jobs too, but these are read past and dropped: the
    // bytes must be consumed although nothing is kept.
    EXPECT_EQ(s->assignmentCount, v >= 5 ? 1 : 0);
    EXPECT_EQ(s->assignmentValues.size(), v >= 5 ? kAssignmentValuesPerJob : 0);
    if (v >= 5) {
      EXPECT_EQ(s->assignmentValues[3], 1.5);
    }
    // Version 0 stores neither the amount earned nor season records, so the fields keep their
    // empty defaults.
    EXPECT_EQ(s->salaryEarned, v >= 1 ? 9000 : 0);
    ASSERT_EQ(s->seasonRecords.size(), v >= 1 ? 1 : 0);
    if (v >= 1) {
      EXPECT_TRUE(s->seasonRecords[0]->title);
      EXPECT_EQ(s->seasonRecords[0]->coachScore, 4);
      EXPECT_EQ(s->seasonRecords[0]->points, 92);
    }
    // The password came with version 6. Older files give an unguarded manager.
    EXPECT_EQ(s->IsPasswordGuarded(), v >= 6);
    if (plainPassword) {
      EXPECT_TRUE(TurnPassword::IsStoredForm(s->password)) << "a plain password is hashed on load";
      EXPECT_TRUE(s->CheckPassword(opensesame));
    } else if (v > 6) {
      // A password that is already hashed is taken over unchanged, without a new salt.
      EXPECT_EQ(s->password, hashed.password);
    }
    EXPECT_EQ(s->photoStatus, v >= 7 ? 2 : 0);
    EXPECT_EQ(s->pictureSource, v >= 7 ? 3 : 0);
    EXPECT_EQ(s->pictureLocked, v >= 7);
    // The default face type is 4 and not 0, so a file without this item must leave the field
    // untouched.
    EXPECT_EQ(s->faceType, v >= 7 ? 5 : 4);
    EXPECT_EQ(s->scoutedPlayers, v >= 8 ? QList<CPlayer*>{w.players[3]} : QList<CPlayer*>());
    // Files without the table rebuild it from the farm teams of his team.
    EXPECT_EQ(s->farmControl, v >= 9 ? FarmRow(2, 5) : FarmRow(w.farmA->id) + FarmRow(w.farmB->id));
    // The newest items stand at the end of the record, so a mistake in reading any earlier one
    // would also spoil these.
    EXPECT_EQ(s->unreadMessages, v >= 10 ? 6 : 0);
    EXPECT_EQ(s->lastJobChangeDate, v >= 12 ? QDate(2013, 5, 2) : QDate());
  }
}

// A record from another manager's team file is read with that file's version.
TEST(PersonalFile, RecordReadWithTheVersionGiven) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  // The global version is deliberately not that of the record. If Read used it instead of its
  // argument, it would look for items that version 4 does not have.
  g_PersonalFileVersion = 13;
  QByteArray bytes = StaffFile(4);
  QDataStream in(&bytes, QIODevice::ReadOnly);
  // Version 4 was written in the 4.8 format, so its date must be read in that format as well.
  in.setVersion(QDataStream::Qt_4_8);
  qint32 version = 0, count = 0;
  in >> version >> count;
  // Version and record count belong to the file header. They are taken off first, because Read
  // expects the stream to stand at the record itself.
  CPersonal s;
  s.Read(in, version);
  ASSERT_EQ(in.status(), QDataStream::Ok);
  // Good status together with an empty rest proves that exactly the items of version 4 were read,
  // no more and no fewer.
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(s.assignmentCount, 0);
  EXPECT_TRUE(s.scoutedPlayers.isEmpty());
  EXPECT_EQ(s.farmControl, FarmRow(w.farmA->id) + FarmRow(w.farmB->id));
}

TEST(PersonalFile, DamagedFilesLeaveTheStaffAlone) {
  FixtureWorld world;
  world.BuildStaffWorld();
  ExpectDamagedFilesRefused(RecordFiles::Personal, WritePersonalFile, ReadPersonalFile, g_PersonalList);

  OldRecord rows, values, farm, refs;
  // Two rows need 16 values, but the list still holds eight.
  rows.jobRows = 2;
  values.jobValues = kAssignmentValuesPerJob - 1;
  // Eight values do not make a whole row of nine.
  farm.farmControl.removeLast();
  // Announces 524288 entries while two follow, so the count cannot be believed before the ids are
  // read.
  refs.shortlistCount = 1 << 19;
  const struct {
    const char* what;
    OldRecord record;
  } cases[] = {
      {"job history rows", rows}, {"scout job values", values}, {"farm control rows", farm}, {"shortlist count", refs}};
  const QString folder = world.SavedGamesFolder();
  // The damaged files say version 12. If a failed read kept their version, the last check of the
  // loop would find 12 instead of 13.
  g_PersonalFileVersion = 13;
  // These copies hold the pointers, so the comparisons below demand the same objects in the same
  // order, not just equal records.
  const QList<CPersonal*> staff = g_PersonalList;
  const QList<CPersonal*> humans = g_HumanManagerList;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFileBytes(PersonalPath(folder), StaffFile(12, c.record)));
    QString error;
    EXPECT_FALSE(ReadPersonalFile(folder, &error));
    // The message has to name the file, so the user can tell which one was refused.
    EXPECT_TRUE(error.contains(QStringLiteral("personal.dat"))) << error.toStdString();
    EXPECT_EQ(g_PersonalList, staff);
    EXPECT_EQ(g_HumanManagerList, humans);
    EXPECT_EQ(g_PersonalFileVersion, 13);
  }
}
