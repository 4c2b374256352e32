#include "world/records/penaltytype.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "world/records/base/folders.h"

void CPenaltyType::Read(QDataStream& in, qint32 /*version*/) {
  in >> id >> name >> situation >> minutes >> flag1 >> flag2 >> flag3 >> value >> weight1 >> weight2 >> weight3;
}

void CPenaltyType::Write(QDataStream& out) const {
  out << id << name << situation << minutes << flag1 << flag2 << flag3 << value << weight1 << weight2 << weight3;
}

QString PenaltyTypesCsvPath() {
  return QDir(g_FolderList.value(VKR_APP_DATA)).filePath(QStringLiteral("database/penalties.csv"));
}

namespace {
QString Column(const QStringList& columns, int i) { return i < columns.size() ? columns.at(i).trimmed() : QString(); }

quint16 UnsignedColumn(const QStringList& columns, int i) {
  bool ok = false;
  const quint16 v = Column(columns, i).toUShort(&ok);
  return ok ? v : 0;
}

double RealColumn(const QStringList& columns, int i) {
  bool ok = false;
  const double v = Column(columns, i).toDouble(&ok);
  return ok ? v : 0.0;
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
  while (!text.atEnd()) {
    const QString line = text.readLine();
    if (line.trimmed().isEmpty()) continue;
    const QStringList columns = line.split(QLatin1Char(','));
    auto* type = new CPenaltyType();
    type->id = out.size() + types.size();
    type->name = Column(columns, 0);
    type->situation = UnsignedColumn(columns, 1);
    type->minutes = UnsignedColumn(columns, 2);
    type->value = UnsignedColumn(columns, 3);
    type->flag1 = Column(columns, 4) == QLatin1String("1");
    type->flag2 = Column(columns, 5) == QLatin1String("1");
    type->flag3 = Column(columns, 6) == QLatin1String("1");
    type->weight1 = RealColumn(columns, 7);
    type->weight2 = RealColumn(columns, 8);
    type->weight3 = RealColumn(columns, 9);
    types.append(type);
  }
  if (text.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
    qDeleteAll(types);
    if (error) *error = QStringLiteral("\"%1\" could not be read: %2").arg(fileName, file.errorString());
    return false;
  }
  if (types.isEmpty()) {
    if (error) *error = QStringLiteral("\"%1\" holds no penalty types").arg(fileName);
    return false;
  }
  out.append(types);
  return true;
}
