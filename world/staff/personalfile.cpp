/*
 * Turns staff records into the bytes of a versioned binary file and back. One template,
 * TransferStaff, lists the items in order and runs with three io classes that share the same
 * member names: a reader that skips what the file's version lacks, a plain stream writer, and a
 * writer for record buffers. CPersonal::Read follows the transfer with repairs for older layouts,
 * and ReadPersonalFile then rebuilds the list of human managers. Player lists are stored as ids
 * and looked up while reading, so the players have to be loaded before the staff.
 */
#include "world/staff/personalfile.h"

#include <algorithm>

#include "world/players/player.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/personalfileversions.h"

namespace {
constexpr qint32 kMaxListEntries = 1 << 20;
// The bytes of the items every version holds, with texts and lists empty: no record is shorter.
constexpr qint64 kMinStaffRecordBytes = 216;

// Reads the items a file of `version` carries; an absent item keeps its value. Counts that
// cannot be right mark the stream corrupt, and nothing further is read.
class StaffReader : public VersionedStreamReader {
 public:
  using VersionedStreamReader::VersionedStreamReader;

  // A count and person ids; ids outside the player list are dropped.
  void Players(qint32 since, QList<CPlayer*>& players) {
    // Returning before the clear is what lets a list that the file lacks keep its former value.
    if (!Has(since)) return;
    players.clear();
    const qint32 n = Count(kMaxListEntries, 4);
    players.reserve(n);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      qint32 id = kNoIndex;
      Take(id);
      // A dropped id has still used up its four bytes, so the list may end shorter than n while
      // the stream stays in step.
      if (CPlayer* player = GetPlayerByIndex(id)) players.append(player);
    }
  }
  // The list that files of versions [since, removedIn) hold: a count, the values and a word.
  void DroppedList(qint32 since, qint32 removedIn) {
    if (!HasUntil(since, removedIn)) return;
    const qint32 n = Count(kMaxListEntries, 4);
    // Nothing is stored, but the bytes must be passed over or the salary after them would be read
    // from the wrong place: 3 values mean 12 bytes here and 2 more for the word.
    m_in.skipRawData(4 * n);
    quint16 word = 0;
    Take(word);
  }
  void Schedules(qint32 since, QVector<CTrainingSchedule>& schedules) {
    if (!Has(since)) return;
    schedules.clear();
    const qint32 n = Count(kMaxListEntries, CTrainingSchedule::kMinStreamBytes);
    schedules.reserve(n);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      CTrainingSchedule schedule;
      schedule.Read(m_in);
      schedules.append(schedule);
    }
  }
  void SeasonRecords(qint32 since, QList<CoachRecordLine*>& records) {
    if (!Has(since)) return;
    // The list owns its lines, so the old ones are deleted before the pointers are dropped.
    qDeleteAll(records);
    records.clear();
    const qint32 n = Count(kMaxListEntries, CoachRecordLine::kStreamBytes);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      auto* line = new CoachRecordLine();
      // Appended before it is read, so that a line cut short by a failing stream still has an
      // owner.
      records.append(line);
      line->Read(m_in);
    }
  }
  // A count that must be rows x rowSize, then the integers.
  void Rows(qint32 since, QList<qint32>& values, quint16 rows, int rowSize) {
    if (!Has(since)) return;
    values.clear();
    const qint32 n = Count(kMaxListEntries, 4);
    if (!Ok()) return;
    // The number of rows comes from a separate item read earlier; a file where the two disagree is
    // refused rather than leaving a count without its rows.
    if (n != qint32(rows) * rowSize) return MarkCorrupt(m_in);
    ReadExactly(n, values);
  }
  // The scout's jobs: i32 values in the oldest files, reals later; files before the values
  // were kept hold them only to be dropped.
  void AssignmentValues(qint32 since, QList<double>& values, quint16 jobs) {
    if (!Has(since)) return;
    values.clear();
    // Three layouts meet here: versions 0 to 2 hold 4-byte integers and versions 3 and 4 hold
    // doubles, both skipped, while from 5 on the doubles are kept. A count of 19 thus skips 76
    // bytes in version 2 and 152 in version 4.
    const bool reals = m_version >= PersonalFileVersion::kWithAssignmentValuesAsReals;
    const qint32 n = Count(kMaxListEntries, reals ? 8 : 4);
    if (!Ok()) return;
    if (m_version < PersonalFileVersion::kWithAssignmentValuesKept) {
      m_in.skipRawData((reals ? 8 : 4) * n);
      return;
    }
    if (n != qint32(jobs) * kAssignmentValuesPerJob) return MarkCorrupt(m_in);
    ReadExactly(n, values);
  }
  void FarmControl(qint32 since, QList<quint16>& table) {
    if (!Has(since)) return;
    table.clear();
    const qint32 n = Count(kMaxListEntries, 2);
    if (!Ok()) return;
    // No row count is stored for this table, so whole rows are all that can be checked.
    if (n % kFarmControlRowSize != 0) return MarkCorrupt(m_in);
    ReadExactly(n, table);
  }
  // Portrait kind and source, the portrait flag and the face type; bytes but the flag.
  void Portrait(qint32 since, CPersonal& p) {
    if (!Has(since)) return;
    // Kind, source and face wait in locals until all four items are read, so a short stream does
    // not leave them half replaced; the flag goes straight into the record.
    quint8 kind = 0, source = 0, face = 0;
    Take(kind);
    Take(source);
    Take(p.pictureLocked);
    Take(face);
    if (!Ok()) return;
    p.photoStatus = kind;
    p.pictureSource = source;
    p.SetFaceType(face);
  }

 private:
  template <class T>
  void ReadExactly(qint32 n, QList<T>& values) {
    values.reserve(n);
    for (qint32 i = 0; i < n && Ok(); ++i) values.append(Get<T>());
  }
};

// Writes every item of the current layout.
class StaffWriter : public VersionedStreamWriter {
 public:
  using VersionedStreamWriter::VersionedStreamWriter;

  void Players(qint32, const QList<CPlayer*>& players) {
    qint32 n = 0;
    // Null entries are left out of the count as well as the ids, because the reader takes exactly
    // as many ids as the count says.
    for (const CPlayer* player : players) n += player ? 1 : 0;
    Put(n);
    for (const CPlayer* player : players)
      if (player) Put(player->id);
  }
  void DroppedList(qint32, qint32) {}
  void Schedules(qint32, const QVector<CTrainingSchedule>& schedules) {
    Put(static_cast<qint32>(schedules.size()));
    for (const CTrainingSchedule& schedule : schedules) schedule.Write(m_out);
  }
  void SeasonRecords(qint32, const QList<CoachRecordLine*>& records) {
    qint32 n = 0;
    for (const CoachRecordLine* line : records) n += line ? 1 : 0;
    Put(n);
    for (const CoachRecordLine* line : records)
      if (line) line->Write(m_out);
  }
  // The row count is ignored here. jobHistoryCount has to match the list already, or
  // StaffReader::Rows will refuse the file.
  void Rows(qint32, const QList<qint32>& values, quint16, int) { Counted(values); }
  void AssignmentValues(qint32, const QList<double>& values, quint16) { Counted(values); }
  void FarmControl(qint32, const QList<quint16>& table) { Counted(table); }
  void Portrait(qint32, const CPersonal& p) {
    Put(static_cast<quint8>(p.photoStatus));
    Put(static_cast<quint8>(p.pictureSource));
    Put(p.pictureLocked);
    Put(static_cast<quint8>(p.faceType));
  }
};

// StaffWriter's bytes, for a record buffer: the counting pass or the writing pass of a
// RecordRunIo (the counts of lists and sub-records are fixed values, their entries are not).
template <bool kWrite>
class StaffRunIo : public RecordRunIo<kWrite> {
  using Base = RecordRunIo<kWrite>;

 public:
  using Base::Base;

  // Has to produce the same bytes as StaffWriter::Players, so null entries are skipped in both
  // loops here too. Inherited members need this-> because the base class depends on kWrite.
  void Players(qint32, const QList<CPlayer*>& players) {
    qint32 n = 0;
    for (const CPlayer* player : players) n += player ? 1 : 0;
    this->Fixed(n);
    this->Checked([&] {
      for (const CPlayer* player : players)
        if (player) RecordStreamFast::Write(*this->m_buffer, player->id);
    });
  }
  void DroppedList(qint32, qint32) {}
  void Schedules(qint32, const QVector<CTrainingSchedule>& schedules) {
    this->Fixed(static_cast<qint32>(schedules.size()));
    this->Through([&](QDataStream& out) {
      for (const CTrainingSchedule& schedule : schedules) schedule.Write(out);
    });
  }
  void SeasonRecords(qint32, const QList<CoachRecordLine*>& records) {
    qint32 n = 0;
    for (const CoachRecordLine* line : records) n += line ? 1 : 0;
    this->Fixed(n);
    this->Through([&](QDataStream& out) {
      for (const CoachRecordLine* line : records)
        if (line) line->Write(out);
    });
  }
  void Rows(qint32, const QList<qint32>& values, quint16, int) { this->Counted(values); }
  void AssignmentValues(qint32, const QList<double>& values, quint16) { this->Counted(values); }
  void FarmControl(qint32, const QList<quint16>& table) { this->Counted(table); }
  void Portrait(qint32, const CPersonal& p) {
    this->Fixed(static_cast<quint8>(p.photoStatus));
    this->Fixed(static_cast<quint8>(p.pictureSource));
    this->Fixed(p.pictureLocked);
    this->Fixed(static_cast<quint8>(p.faceType));
  }
};

// The record's items in stream order, each with the file version that added it.
template <class Io, class Staff>
void TransferStaff(Io& io, Staff& p) {
  using namespace PersonalFileVersion;
  // The order of these calls is the file format: moving one shifts the items after it in existing
  // files. Staff is CPersonal for the reader and const CPersonal for the writers, so one list
  // serves both directions.
  io(kFirst, p.firstNameId);
  io(kFirst, p.lastNameId);
  io(kFirst, p.thirdNameId);
  io.Ymd(kFirst, p.birthDate);
  io(kFirst, p.nationality);
  io(kFirst, p.secondNationality);
  io(kFirst, p.birthCity);
  io(kFirst, p.favouriteTeam1);
  io(kFirst, p.favouriteTeam2);
  io(kFirst, p.team);
  io(kFirst, p.teamBoundValue);
  io(kFirst, p.contentment);
  io(kFirst, p.id);
  io(kFirst, p.spareText);
  io(kFirst, p.formerPlayerId);
  io(kFirst, p.active);
  io(kFirst, p.spareWord);
  io(kFirst, p.role);
  io(kFirst, p.humanManager);
  io(kFirst, p.commissioner);
  io.Players(kFirst, p.shortList);
  io(kFirst, p.newsSubscription);
  io(kFirst, p.shortlistNews);
  io(kFirst, p.categoryNews);
  io(kFirst, p.noStop);
  io(kFirst, p.spareFlag);
  io(kFirst, p.patience);
  io(kFirst, p.negotiatingSkill);
  io(kFirst, p.tactic);
  io(kFirst, p.styleValue);
  io(kFirst, p.playerManagement);
  io(kFirst, p.playerPreference);
  io(kFirst, p.coachDefence);
  io(kFirst, p.coachOffence);
  io(kFirst, p.coachGoalies);
  io(kFirst, p.coachProspects);
  io(kFirst, p.hiddenCoachingValue);
  io(kFirst, p.scoutAbilities);
  io(kFirst, p.scoutPotential);
  io(kFirst, p.hiddenScoutingValues);
  io(kFirst, p.spareWords[0]);
  io(kFirst, p.assignmentProgress);
  // Newer items stand where their bytes lie in the stream, not at the end, so the gates do not
  // rise in order down this list.
  io(kWithAssignmentStartDate, p.assignmentStartDate);
  io(kFirst, p.reputation);
  io(kFirst, p.spareWords[1]);
  io.DroppedList(kFirst, kWithoutFirstVersionList);
  io(kFirst, p.salary);
  io(kFirst, p.salaryReference);
  io.Schedules(kFirst, p.trainingSchedules);
  io(kFirst, p.canBeFired);
  io(kFirst, p.stopOnDayToDayInjury);
  io(kFirst, p.stopOnInjury);
  io(kFirst, p.personalMessageBreak);
  io(kFirst, p.tradeProposalBreak);
  io(kFirst, p.stopOnInjuryListReturn);
  io(kFirst, p.stopOnDraftDay);
  io(kFirst, p.injuryStopThreshold);
  io(kFirst, p.dayToDayStopThreshold);
  io(kFirst, p.controlFlags);
  io(kFirst, p.confidence);
  io(kFirst, p.contractYears);
  io(kFirst, p.offeredSalary);
  io(kFirst, p.offeredLength);
  io(kFirst, p.answersLeft);
  io(kFirst, p.demandedLength);
  io(kFirst, p.demandedSalary);
  io(kFirst, p.dealAgreed);
  io(kFirst, p.jobHistoryCount);
  // The count must be transferred first, since Rows checks the list against the value just read.
  io.Rows(kFirst, p.jobHistory, p.jobHistoryCount, kJobHistoryFields);
  io(kFirst, p.homeRegion);
  io(kFirst, p.homeState);
  io(kFirst, p.assignmentCount);
  io.AssignmentValues(kFirst, p.assignmentValues, p.assignmentCount);
  io.Players(kWithScoutingTargets, p.scoutingTargets);
  io(kFirst, p.retired);
  io(kFirst, p.financialPatience);
  io(kWithSeasonRecords, p.salaryEarned);
  io.SeasonRecords(kWithSeasonRecords, p.seasonRecords);
  io(kWithPassword, p.hasPassword);
  io(kWithPassword, p.password);
  io(kFirst, p.offensiveSkills);
  io(kFirst, p.defensiveSkills);
  io(kFirst, p.physicalTraining);
  io.Portrait(kWithPortrait, p);
  io(kFirst, p.gmPoints);
  io(kFirst, p.coachPoints);
  io.Players(kWithScoutedPlayers, p.scoutedPlayers);
  io.FarmControl(kWithFarmControl, p.farmControl);
  io(kWithUnreadMessages, p.unreadMessages);
  io(kWithLastJobChangeDate, p.lastJobChangeDate);
}
}  // namespace

void CPersonal::Read(QDataStream& in, qint32 version) {
  StaffReader reader(in, version);
  TransferStaff(reader, *this);
  // Salaries read below 0 become 0: the money sums count on amounts of 0 and up.
  salary = std::max(salary, 0);
  salaryEarned = std::max(salaryEarned, 0);
  // The clamps above also apply to a record that failed to read; the repairs below need complete
  // data.
  if (!reader.Ok()) return;
  // The values of these files were skipped but their count was read. Left at 1 with no values, it
  // would promise a row that isn't there, and the file written next would fail the check in
  // AssignmentValues.
  if (version < PersonalFileVersion::kWithAssignmentValuesKept) assignmentCount = 0;
  if (version < PersonalFileVersion::kWithFarmControl) ResetTeamRelationTable();
  UpgradePlainPassword();
}

void CPersonal::Write(QDataStream& out) const {
  // Both writer classes go in, and the lambda runs the same item list with whichever one is used,
  // so their bytes must agree.
  WriteRecordInRuns<StaffRunIo, StaffWriter>(out, *this,
                                             [](auto& io, const CPersonal& record) { TransferStaff(io, record); });
}

// Files below version 11 are in the older Qt 4.8 stream format, so the first Qt 5 version is given
// along with the current one.
const RecordFileInfo RecordFiles::Personal{"personal.dat", PersonalFileVersion::kCurrent,
                                           PersonalFileVersion::kWithQt5Stream, false};

bool ReadPersonalFile(const QString& folder, QString* error) {
  if (!ReplaceRecordList(folder, RecordFiles::Personal, g_PersonalList, g_PersonalFileVersion,
                         ReadRecordMember<CPersonal>, error, kMinStaffRecordBytes))
    return false;
  // The old entries point to staff of the list just replaced, so they are dropped, but only once
  // the whole read has succeeded.
  g_HumanManagerList.clear();
  for (CPersonal* staff : g_PersonalList)
    if (staff->humanManager) g_HumanManagerList.append(staff);
  return true;
}

bool WritePersonalFile(const QString& folder, QString* error) {
  return WriteRecordList(folder, RecordFiles::Personal, g_PersonalList, WriteRecordMember<CPersonal>, error);
}
