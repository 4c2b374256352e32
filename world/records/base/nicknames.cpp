#include "world/records/base/nicknames.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include "world/records/base/folders.h"
#include "world/records/base/random.h"

namespace {
const QString kNickNameFile = QStringLiteral("database/nick_names.txt");
constexpr int kMaxNickNames = 100000;
constexpr int kMaxNickNameLine = 255;

QString NickNameFilePath() { return CustomOrShippedDataFile(kNickNameFile); }

// The list's nicknames; lines with nothing before their first comma and overlong lines are
// skipped.
QStringList ReadNickNames() {
  QStringList names;
  QFile file(NickNameFilePath());
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return names;
  QTextStream stream(&file);
  stream.setCodec("UTF-8");
  while (!stream.atEnd() && names.size() < kMaxNickNames) {
    const QString line = stream.readLine();
    if (line.size() > kMaxNickNameLine) continue;
    const QString name = line.section(QLatin1Char(','), 0, 0).trimmed();
    if (!name.isEmpty()) names << name;
  }
  return names;
}
}  // namespace

QString GetRandomNickName() {
  const QStringList names = ReadNickNames();
  if (names.isEmpty()) return QString();
  // The integer part of count x RandInt() / 2^32.
  const quint64 index = (static_cast<quint64>(names.size()) * RandInt()) >> 32;
  return names.at(static_cast<int>(index));
}
