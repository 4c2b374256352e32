#include "world/staff/personalfile.h"

#include "world/players/player.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {
constexpr qint32 kMaxListEntries = 1 << 20;
constexpr int kAssignmentValuesAsRealsSince = 3;
constexpr int kAssignmentValuesKeptSince = 5;
constexpr int kFarmControlSince = 9;
// The bytes of the items every version holds, with texts and lists empty: no record is shorter.
constexpr qint64 kMinStaffRecordBytes = 216;

// Reads the items a file of `version` carries; an absent item keeps its value. Counts that
// cannot be right mark the stream corrupt, and nothing further is read.
class StaffReader {
 public:
  StaffReader(QDataStream& in, qint32 version) : m_in(in), m_version(version) {}

  bool Ok() const { return m_in.status() == QDataStream::Ok; }

  template <class T>
  void operator()(qint32 since, T& value) {
    if (Has(since)) m_in >> value;
  }
  template <class T, std::size_t N>
  void Array(qint32 since, T (&values)[N]) {
    if (Has(since)) ReadArray(m_in, values);
  }
  void DateYmd(qint32 since, QDate& date) {
    if (Has(since)) date = ReadDateYmd(m_in);
  }
  // A count and person ids; ids outside the player list are dropped.
  void Players(qint32 since, QList<CPlayer*>& players) {
    if (!Has(since)) return;
    players.clear();
    const qint32 n = ReadCount(m_in, kMaxListEntries, 4);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      qint32 id = kNoIndex;
      m_in >> id;
      if (CPlayer* player = GetPlayerByIndex(id)) players.append(player);
    }
  }
  // The list that only the first file version held: a count, the values and a word.
  void DroppedFirstVersionList() {
    if (m_version != 0 || !Ok()) return;
    const qint32 n = ReadCount(m_in, kMaxListEntries, 4);
    m_in.skipRawData(4 * n);
    quint16 word = 0;
    m_in >> word;
  }
  void Schedules(qint32 since, QVector<CTrainingSchedule>& schedules) {
    if (!Has(since)) return;
    schedules.clear();
    const qint32 n = ReadCount(m_in, kMaxListEntries, CTrainingSchedule::kMinStreamBytes);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      CTrainingSchedule schedule;
      schedule.Read(m_in);
      schedules.append(schedule);
    }
  }
  void SeasonRecords(qint32 since, QList<CoachRecordLine*>& records) {
    if (!Has(since)) return;
    qDeleteAll(records);
    records.clear();
    const qint32 n = ReadCount(m_in, kMaxListEntries, CoachRecordLine::kStreamBytes);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      auto* line = new CoachRecordLine();
      records.append(line);
      line->Read(m_in);
    }
  }
  // A count that must be rows x rowSize, then the integers.
  void Rows(qint32 since, QList<qint32>& values, quint16 rows, int rowSize) {
    if (!Has(since)) return;
    values.clear();
    const qint32 n = ReadCount(m_in, kMaxListEntries, 4);
    if (!Ok()) return;
    if (n != qint32(rows) * rowSize) return MarkCorrupt(m_in);
    ReadValues(n, values);
  }
  // The scout's jobs: i32 values in the oldest files, reals later; files before the values
  // were kept hold them only to be dropped.
  void AssignmentValues(qint32 since, QList<double>& values, quint16 jobs) {
    if (!Has(since)) return;
    values.clear();
    const bool reals = m_version >= kAssignmentValuesAsRealsSince;
    const qint32 n = ReadCount(m_in, kMaxListEntries, reals ? 8 : 4);
    if (!Ok()) return;
    if (m_version < kAssignmentValuesKeptSince) {
      m_in.skipRawData((reals ? 8 : 4) * n);
      return;
    }
    if (n != qint32(jobs) * kAssignmentValuesPerJob) return MarkCorrupt(m_in);
    ReadValues(n, values);
  }
  void FarmControl(qint32 since, QList<quint16>& table) {
    if (!Has(since)) return;
    table.clear();
    const qint32 n = ReadCount(m_in, kMaxListEntries, 2);
    if (!Ok()) return;
    if (n % kFarmControlRowSize != 0) return MarkCorrupt(m_in);
    ReadValues(n, table);
  }
  // Portrait kind and source, the portrait flag and the face type; bytes but the flag.
  void Portrait(qint32 since, CPersonal& p) {
    if (!Has(since)) return;
    quint8 kind = 0, source = 0, face = 0;
    m_in >> kind >> source >> p.pictureLocked >> face;
    if (!Ok()) return;
    p.photoStatus = kind;
    p.pictureSource = source;
    p.SetFaceType(face);
  }

 private:
  bool Has(qint32 since) const { return m_version >= since && Ok(); }
  template <class T>
  void ReadValues(qint32 n, QList<T>& values) {
    values.reserve(n);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      T value{};
      m_in >> value;
      values.append(value);
    }
  }

  QDataStream& m_in;
  qint32 m_version;
};

// Writes every item of the current layout.
class StaffWriter {
 public:
  explicit StaffWriter(QDataStream& out) : m_out(out) {}

  template <class T>
  void operator()(qint32, const T& value) {
    m_out << value;
  }
  template <class T, std::size_t N>
  void Array(qint32, const T (&values)[N]) {
    WriteArray(m_out, values);
  }
  void DateYmd(qint32, const QDate& date) { WriteDateYmd(m_out, date); }
  void Players(qint32, const QList<CPlayer*>& players) {
    QList<qint32> ids;
    for (const CPlayer* player : players)
      if (player) ids.append(player->id);
    WriteCountedList(m_out, ids);
  }
  void DroppedFirstVersionList() {}
  void Schedules(qint32, const QVector<CTrainingSchedule>& schedules) {
    m_out << static_cast<qint32>(schedules.size());
    for (const CTrainingSchedule& schedule : schedules) schedule.Write(m_out);
  }
  void SeasonRecords(qint32, const QList<CoachRecordLine*>& records) {
    qint32 n = 0;
    for (const CoachRecordLine* line : records) n += line ? 1 : 0;
    m_out << n;
    for (const CoachRecordLine* line : records)
      if (line) line->Write(m_out);
  }
  void Rows(qint32, const QList<qint32>& values, quint16, int) { WriteCountedList(m_out, values); }
  void AssignmentValues(qint32, const QList<double>& values, quint16) { WriteCountedList(m_out, values); }
  void FarmControl(qint32, const QList<quint16>& table) { WriteCountedList(m_out, table); }
  void Portrait(qint32, const CPersonal& p) {
    m_out << static_cast<quint8>(p.photoStatus) << static_cast<quint8>(p.pictureSource) << p.pictureLocked
          << static_cast<quint8>(p.faceType);
  }

 private:
  QDataStream& m_out;
};

// The record's items in stream order, each with the file version that added it.
template <class Io, class Staff>
void TransferStaff(Io& io, Staff& p) {
  io(0, p.firstNameId);
  io(0, p.lastNameId);
  io(0, p.thirdNameId);
  io.DateYmd(0, p.birthDate);
  io(0, p.nationality);
  io(0, p.secondNationality);
  io(0, p.birthCity);
  io(0, p.favouriteTeam1);
  io(0, p.favouriteTeam2);
  io(0, p.team);
  io(0, p.teamBoundValue);
  io(0, p.contentment);
  io(0, p.id);
  io(0, p.spareText);
  io(0, p.formerPlayerId);
  io(0, p.active);
  io(0, p.spareWord);
  io(0, p.role);
  io(0, p.humanManager);
  io(0, p.commissioner);
  io.Players(0, p.shortList);
  io(0, p.newsSubscription);
  io(0, p.shortlistNews);
  io.Array(0, p.categoryNews);
  io(0, p.noStop);
  io(0, p.spareFlag);
  io(0, p.patience);
  io(0, p.negotiatingSkill);
  io(0, p.tactic);
  io(0, p.styleValue);
  io(0, p.playerManagement);
  io(0, p.playerPreference);
  io(0, p.coachDefence);
  io(0, p.coachOffence);
  io(0, p.coachGoalies);
  io(0, p.coachProspects);
  io(0, p.hiddenCoachingValue);
  io(0, p.scoutAbilities);
  io(0, p.scoutPotential);
  io.Array(0, p.hiddenScoutingValues);
  io(0, p.spareWords[0]);
  io(0, p.assignmentProgress);
  io(2, p.assignmentStartDate);
  io(0, p.reputation);
  io(0, p.spareWords[1]);
  io.DroppedFirstVersionList();
  io(0, p.salary);
  io(0, p.salaryReference);
  io.Schedules(0, p.trainingSchedules);
  io(0, p.canBeFired);
  io(0, p.stopOnDayToDayInjury);
  io(0, p.stopOnInjury);
  io(0, p.personalMessageBreak);
  io(0, p.tradeProposalBreak);
  io(0, p.stopOnInjuryListReturn);
  io(0, p.stopOnDraftDay);
  io(0, p.injuryStopThreshold);
  io(0, p.dayToDayStopThreshold);
  io.Array(0, p.controlFlags);
  io(0, p.confidence);
  io(0, p.contractYears);
  io(0, p.offeredSalary);
  io(0, p.offeredLength);
  io(0, p.answersLeft);
  io(0, p.demandedLength);
  io(0, p.demandedSalary);
  io(0, p.dealAgreed);
  io(0, p.jobHistoryCount);
  io.Rows(0, p.jobHistory, p.jobHistoryCount, kJobHistoryFields);
  io(0, p.homeRegion);
  io(0, p.homeState);
  io(0, p.assignmentCount);
  io.AssignmentValues(0, p.assignmentValues, p.assignmentCount);
  io.Players(2, p.scoutingTargets);
  io(0, p.retired);
  io(0, p.financialPatience);
  io(1, p.salaryEarned);
  io.SeasonRecords(1, p.seasonRecords);
  io(6, p.hasPassword);
  io(6, p.password);
  io(0, p.offensiveSkills);
  io(0, p.defensiveSkills);
  io(0, p.physicalTraining);
  io.Portrait(7, p);
  io(0, p.gmPoints);
  io(0, p.coachPoints);
  io.Players(8, p.scoutedPlayers);
  io.FarmControl(kFarmControlSince, p.farmControl);
  io(10, p.unreadMessages);
  io(12, p.lastJobChangeDate);
}
}  // namespace

void CPersonal::Read(QDataStream& in, qint32 version) {
  StaffReader reader(in, version);
  TransferStaff(reader, *this);
  if (!reader.Ok()) return;
  if (version < kAssignmentValuesKeptSince) assignmentCount = 0;
  if (version < kFarmControlSince) ResetTeamRelationTable();
  UpgradePlainPassword();
}

void CPersonal::Write(QDataStream& out) const {
  StaffWriter writer(out);
  TransferStaff(writer, *this);
}

bool ReadPersonalFile(const QString& folder, QString* error) {
  if (!ReplaceRecordList(folder, RecordFiles::Personal, g_PersonalList, g_PersonalFileVersion,
                         ReadRecordMember<CPersonal>, error, kMinStaffRecordBytes))
    return false;
  g_HumanManagerList.clear();
  for (CPersonal* staff : g_PersonalList)
    if (staff->humanManager) g_HumanManagerList.append(staff);
  return true;
}

bool WritePersonalFile(const QString& folder, QString* error) {
  return WriteRecordList(folder, RecordFiles::Personal, g_PersonalList, WriteRecordMember<CPersonal>, error);
}
