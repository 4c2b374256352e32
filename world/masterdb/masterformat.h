#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// The master database of real leagues: "master_info.dat" (name, author, description) and one
// record file per kind beside it, named by the info file's path with "info" replaced by the
// kind word. A record file is a big-endian stream (Qt stream version 12): an int32 record count,
// a u16 format number, then the records back to back.
//
// Each kind has a layout: one letter per numbered field of its record, in stream order. A
// record keeps its values by field number (1-based), so the readers and the writer share one
// walk and the importer reads a field by its number.
//   i int32   u u16   b bool   d double   s QString   t QDate (u32 Julian day, 0 null)
//   c QColor (int8 spec, then alpha, red, green, blue, padding as u16; kept as six values)
//   I int32 count, int32s          U int32 count, u16s          S int32 count, QStrings
//   M u16 count, int32s            P int32 count, count x 2 int32s
//   W u16 count, count x 2 u16s    X u16 count, count x 3 u16s
//   K u16 count, an ignored int32, count skater season lines of 29 u16 (kept flat)
//   G the same with goalie season lines of 15 u16      R the same with rows of 9 u16
//   H the same with team history entries of 30 int32
//   N int32 count n, then n pairs of QStrings (kept flat)
//   L int32 entry count (kept as a number), then int32 count and int32s
//   z no bytes (a field number the previous field's list covers)
//   f, g a u16, a bool: only in databases that carry face types
enum class MasterKind {
  kNations,
  kStates,
  kContinents,
  kCities,
  kRegions,
  kPlayers,
  kLeagues,
  kTeams,
  kTemplates,
  kRules,
  kDrafts,
  kArenas,
  kStaff,
  kTournaments,
};
constexpr int kMasterKindCount = 14;

// The kind word of its record file ("nations" names master_nations.dat).
QString MasterKindWord(MasterKind kind);
// The record file of the kind beside the info file.
QString MasterKindFile(const QString& infoFile, MasterKind kind);
const char* MasterLayout(MasterKind kind);

// Field numbers of the two blocks of a player record: the current season (C) and the opening
// day (O).
struct MasterPlayerBlock {
  int team, franchise, active, jersey, rights, length, salary, league, value, nextValue, noTrade, noMove;
};
const MasterPlayerBlock& MasterPlayerCurrentBlock();
const MasterPlayerBlock& MasterPlayerOpeningBlock();

class MasterRecord {
 public:
  MasterRecord() = default;
  explicit MasterRecord(MasterKind kind);

  MasterKind Kind() const { return m_kind; }
  int FieldCount() const;

  // Numbers (int32, u16, bool, Julian day) and doubles; 0 for a field of another type.
  qint64 Int(int field) const;
  double Double(int field) const;
  const QString& Text(int field) const;
  const QVector<qint32>& List(int field) const;  // number lists, colours, season lines
  const QStringList& Texts(int field) const;     // string lists
  QDate Date(int field) const;

  void SetInt(int field, qint64 value);
  void SetDouble(int field, double value);
  void SetText(int field, const QString& value);
  void SetList(int field, const QVector<qint32>& value);
  void SetTexts(int field, const QStringList& value);
  void SetDate(int field, const QDate& value);

  // Reader and writer of the walk (masterformat.cpp).
  QVector<qint64> numbers;
  QVector<QString> strings;
  QVector<QVector<qint32>> lists;
  QVector<QStringList> textLists;

 private:
  MasterKind m_kind = MasterKind::kNations;
};

struct MasterInfo {
  QString name, author, description;
};

struct MasterDatabase {
  MasterInfo info;
  QVector<MasterRecord> records[kMasterKindCount];
  QVector<MasterRecord>& Of(MasterKind kind) { return records[static_cast<int>(kind)]; }
  const QVector<MasterRecord>& Of(MasterKind kind) const { return records[static_cast<int>(kind)]; }
};

// The three strings of the info file; empty texts when it cannot be read.
MasterInfo ReadMasterInfo(const QString& infoFile);

// The records of one kind file. A missing file gives none. Counts are bounded by the bytes
// left; a record that runs short is dropped and ends the file. withFaces: the player records
// carry fields 155 and 156.
QVector<MasterRecord> ReadMasterRecords(const QString& file, MasterKind kind, bool withFaces);
QVector<MasterRecord> ReadMasterRecords(const QByteArray& bytes, MasterKind kind, bool withFaces);
// The same, calling `tick` after every `every` records read (a long file reports its progress).
QVector<MasterRecord> ReadMasterRecords(const QString& file, MasterKind kind, bool withFaces, int every,
                                        const std::function<void()>& tick);
QByteArray WriteMasterRecords(const QVector<MasterRecord>& records, MasterKind kind, bool withFaces);

// Writes "master_info.dat" and the fourteen kind files into `folder` (made when missing). False
// with the reason when a file cannot be written.
bool WriteMasterDatabase(const QString& folder, const MasterDatabase& database, bool withFaces,
                         QString* error = nullptr);
QString MasterInfoFile(const QString& folder);
