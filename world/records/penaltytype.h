#pragma once
#include <QDataStream>
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// A penalty type of a league: the infraction, when it is called, its minutes and the weights
// of the league's penalty choice. Stored inside the league record.
class CPenaltyType {
 public:
  CPenaltyType() = default;
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  qint32 id = 0;  // position in the league's list
  QString name;
  quint16 situation = 0;
  quint16 minutes = 0;
  bool flag1 = false;
  bool flag2 = false;
  bool flag3 = false;
  quint16 value = 0;
  double weight1 = 0.0;
  double weight2 = 0.0;
  double weight3 = 0.0;
};

// "penalties.csv" in the "database" folder of the data folder.
QString PenaltyTypesCsvPath();

// Reads a penalty list: one type per line, comma-separated columns name, situation (the kind
// 0..6), minutes (2, 4 or 5; 10 for the misconduct kinds 2 and 3), value (penalty minutes 0..9999,
// 9999 the kind's default), flag1..flag3 (1 = true), weight1..weight3 (reals of 0 or more);
// blank lines are skipped. Each type's id is its position in `out`. A line without a name, with
// another number of columns or with a value outside these refuses the whole file, and `error`
// names the file and the line. The types are appended to `out` only when the file could be read
// and holds at least one type and no refused line; otherwise `out` is untouched and `error`
// tells why.
bool ReadPenaltyTypesCsv(const QString& path, QList<CPenaltyType*>& out, QString* error = nullptr);
