/*
 * Carries penalty types between the record, its binary form and a comma-separated list.
 * ReadPenaltyTypesCsv gathers the parsed lines in a list of its own, where ParseLine either fills
 * a type or returns the reason for refusing it. One refused line frees the whole batch, and the
 * caller's list is touched only in the last step.
 */
#include "world/records/penaltytype.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cmath>

#include "world/records/base/folders.h"
#include "world/records/store/streamutil.h"

// The order of the fields is the stored format and must match Write; the version is not consulted.
void CPenaltyType::Read(QDataStream& in, qint32 /*version*/) {
  ReadEach(in, id, name, situation, minutes, flag1, flag2, flag3, value, weight1, weight2, weight3);
}

void CPenaltyType::Write(QDataStream& out) const {
  out << id << name << situation << minutes << flag1 << flag2 << flag3 << value << weight1 << weight2 << weight3;
}

QString PenaltyTypesCsvPath() {
  return QDir(g_FolderList.value(VKR_APP_DATA)).filePath(QStringLiteral("database/penalties.csv"));
}

namespace {
constexpr int kColumns = 10;
constexpr quint16 kLastKind = 6;
constexpr quint16 kFirstMisconductKind = 2, kLastMisconductKind = 3;
constexpr quint16 kKindDefaultMinutes = 9999;

QString Column(const QStringList& columns, int i) { return columns.at(i).trimmed(); }

bool UnsignedColumn(const QStringList& columns, int i, quint16 highest, quint16& value) {
  bool ok = false;
  const uint v = Column(columns, i).toUInt(&ok);
  // The range is tested before the narrowing cast, so 65538 is refused and not taken as 2.
  if (!ok || v > highest) return false;
  value = static_cast<quint16>(v);
  return true;
}

bool WeightColumn(const QStringList& columns, int i, double& value) {
  bool ok = false;
  value = Column(columns, i).toDouble(&ok);
  return ok && std::isfinite(value) && value >= 0.0;
}

// The type of one line, or the reason the line is refused.
QString ParseLine(const QString& line, CPenaltyType& type) {
  const QStringList columns = line.split(QLatin1Char(','));
  if (columns.size() != kColumns) return QStringLiteral("%1 columns, not %2").arg(columns.size()).arg(kColumns);
  type.name = Column(columns, 0);
  if (type.name.isEmpty()) return QStringLiteral("no name");
  if (!UnsignedColumn(columns, 1, kLastKind, type.situation))
    return QStringLiteral("kind \"%1\" is not 0 to %2").arg(Column(columns, 1)).arg(kLastKind);
  // Needs the situation parsed just above. Minutes of 10 pass for kinds 2 and 3 and are refused
  // for kind 1, while 3 minutes are refused for every kind.
  const bool misconduct = type.situation >= kFirstMisconductKind && type.situation <= kLastMisconductKind;
  const bool minutesValid =
      UnsignedColumn(columns, 2, 10, type.minutes) &&
      (type.minutes == 2 || type.minutes == 4 || type.minutes == 5 || (misconduct && type.minutes == 10));
  if (!minutesValid)
    return QStringLiteral("minutes \"%1\" are not 2, 4 or 5 (10 for a misconduct)").arg(Column(columns, 2));
  if (!UnsignedColumn(columns, 3, kKindDefaultMinutes, type.value))
    return QStringLiteral("penalty minutes \"%1\" are not 0 to %2").arg(Column(columns, 3)).arg(kKindDefaultMinutes);
  // Anything but exactly "1" counts as false and does not refuse the line.
  type.flag1 = Column(columns, 4) == QLatin1String("1");
  type.flag2 = Column(columns, 5) == QLatin1String("1");
  type.flag3 = Column(columns, 6) == QLatin1String("1");
  double* weights[] = {&type.weight1, &type.weight2, &type.weight3};
  for (int w = 0; w < 3; ++w)
    if (!WeightColumn(columns, 7 + w, *weights[w]))
      return QStringLiteral("weight \"%1\" is not a number of 0 or more").arg(Column(columns, 7 + w));
  return {};
}
}  // namespace

bool ReadPenaltyTypesCsv(const QString& path, QList<CPenaltyType*>& out, QString* error) {
  const QString fileName = QFileInfo(path).fileName();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    if (error) *error = QStringLiteral("\"%1\" cannot be opened: %2").arg(fileName, file.errorString());
    return false;
  }
  QTextStream text(&file);
  text.setCodec("UTF-8");
  QList<CPenaltyType*> types;
  int lineNumber = 0;
  while (!text.atEnd()) {
    const QString line = text.readLine();
    // Blank lines are counted too, so an error names the line as a text editor numbers it.
    ++lineNumber;
    if (line.trimmed().isEmpty()) continue;
    auto* type = new CPenaltyType();
    // Listed before it is parsed, so that qDeleteAll also frees the type of a refused line.
    types.append(type);
    // The new type is already in the list, hence the - 1: with 3 types in `out`, the first line
    // gets id 3.
    type->id = out.size() + types.size() - 1;
    const QString refused = ParseLine(line, *type);
    if (!refused.isEmpty()) {
      qDeleteAll(types);
      if (error) *error = QStringLiteral("\"%1\" line %2: %3").arg(fileName).arg(lineNumber).arg(refused);
      return false;
    }
  }
  // A failed read can end the loop just as the end of the file does; without this test a shortened
  // list would be accepted.
  if (text.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
    qDeleteAll(types);
    if (error) *error = QStringLiteral("\"%1\" could not be read: %2").arg(fileName, file.errorString());
    return false;
  }
  if (types.isEmpty()) {
    if (error) *error = QStringLiteral("\"%1\" holds no penalty types").arg(fileName);
    return false;
  }
  // From here on the types belong to the holder of `out`.
  out.append(types);
  return true;
}
