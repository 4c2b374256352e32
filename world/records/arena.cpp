/*
 * Stores arenas, rates them and generates them for teams. A quality of 0..5 indexes both the word
 * table and the factor table, so the two must keep the same length and order. The file functions
 * pass the record's own read and write methods to the shared list routines.
 */
#include "world/records/arena.h"

#include <QCoreApplication>

#include "world/records/arenafileversions.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

// The order of the fields is the file format and must match Write; it differs from the order of
// the members in the class.
void CArena::Read(QDataStream& in, qint32 /*version*/) { in >> id >> name >> quality >> capacity >> luxuryBoxes; }

void CArena::Write(QDataStream& out) const { out << id << name << quality << capacity << luxuryBoxes; }

QString CArena::GetQualityText() const {
  static const char* const kWords[] = {
      QT_TRANSLATE_NOOP("CArena", "Very Poor"), QT_TRANSLATE_NOOP("CArena", "Poor"),
      QT_TRANSLATE_NOOP("CArena", "Average"),   QT_TRANSLATE_NOOP("CArena", "Good"),
      QT_TRANSLATE_NOOP("CArena", "Very Good"), QT_TRANSLATE_NOOP("CArena", "Excellent"),
  };
  // Quality is unsigned, so this one check keeps the index inside the table.
  if (quality > 5) return QStringLiteral("-");
  return QCoreApplication::translate("CArena", kWords[quality]);
}

double CArena::GetQualityFactor() const {
  static const double kFactors[] = {0.75, 0.9, 1.05, 1.15, 1.25, 1.35};
  return quality <= 5 ? kFactors[quality] : 0.0;
}

void CArena::GenerateForTeam(const CTeam& team, quint16 level) {
  name = QStringLiteral("%1 Arena").arg(team.abbreviation);
  const int attendance = team.averageAttendance;
  const quint16 t = static_cast<quint16>(team.market + team.fans + 10.0 * RandUnit());
  // The integer division comes first: attendance 15,050 with t = 20 gives 15,050 + 150 x 20 =
  // 18,050 before rounding.
  capacity = RoundMoneyAmount(attendance + (attendance / 100) * t, true);
  // Qualities are drawn within the named range (a draw of exactly 1.0 stays on its top value).
  if (level == 0) {
    // Quality is drawn first because the boxes build on it: quality 3 and a draw of 0.5 give 10 x
    // 5 = 50 boxes. Levels other than 0 and 1 leave both fields as they were.
    quality = static_cast<quint16>(RandRange1(5));
    luxuryBoxes = static_cast<quint16>(10 * static_cast<int>(quality + 5.0 * RandUnit()));
  } else if (level == 1) {
    quality = static_cast<quint16>(RandRange1(3));
    luxuryBoxes = static_cast<quint16>(5 * static_cast<int>(quality + 5.0 * RandUnit()));
  }
}

namespace {
// The size of a record with an empty name: id 2, the name's length prefix 4, quality 2, capacity 4
// and boxes 2, so 14 bytes. It must follow any change to the fields written.
constexpr qint64 kArenaBytes = 2 + 4 + 2 + 4 + 2;
}  // namespace

const RecordFileInfo RecordFiles::Arenas{"arenas.dat", ArenaFileVersion::kCurrent, ArenaFileVersion::kWithQt5Stream,
                                         false};

bool ReadArenasFile(const QString& folder, QString* error) {
  return ReplaceRecordList(folder, RecordFiles::Arenas, g_ArenaList, g_ArenaFileVersion, ReadRecordMember<CArena>,
                           error, kArenaBytes);
}

bool WriteArenasFile(const QString& folder, QString* error) {
  return WriteRecordList(folder, RecordFiles::Arenas, g_ArenaList, WriteRecordMember<CArena>, error);
}
