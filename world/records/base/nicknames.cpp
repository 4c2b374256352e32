/*
 * Draws a nickname by reading the whole list afresh on each call, filtering its lines and picking
 * one with the shared random generator. Problems with the file are noted while reading, so the
 * draw itself only has to handle an empty list.
 */
#include "world/records/base/nicknames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

#include "world/records/base/datafileproblems.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"

namespace {
const QString kNickNameFile = QStringLiteral("database/nick_names.txt");
constexpr int kMaxNickNames = 100000;
constexpr int kMaxNickNameLine = 255;
// 100,000 x 257 = 25,700,000 bytes; the read stops there however large the file is.
constexpr qint64 kMaxNickNameFileBytes = qint64(kMaxNickNames) * (kMaxNickNameLine + 2);

QString NickNameFilePath() { return CustomOrShippedDataFile(kNickNameFile); }

// The list's nicknames; lines with nothing before their first comma and overlong lines are
// skipped. A list that gives none is noted as a data-file problem.
QStringList ReadNickNames() {
  QStringList names;
  const QString fileName = QFileInfo(kNickNameFile).fileName();
  QFile file(NickNameFilePath());
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    NoteDataFileProblem(fileName + QStringLiteral(": missing"));
    return names;
  }
  const QByteArray bytes = file.read(kMaxNickNameFileBytes);
  if (!IsUtf8Text(bytes)) {
    NoteDataFileProblem(fileName + QStringLiteral(": not a text file"));
    return names;
  }
  QTextStream stream(bytes);
  stream.setCodec("UTF-8");
  // Only accepted names count toward the limit, skipped lines do not.
  while (!stream.atEnd() && names.size() < kMaxNickNames) {
    const QString line = stream.readLine();
    if (line.size() > kMaxNickNameLine) continue;
    // A line without a comma is taken whole.
    const QString name = line.section(QLatin1Char(','), 0, 0).trimmed();
    if (!name.isEmpty()) names << name;
  }
  if (names.isEmpty()) NoteDataFileProblem(fileName + QStringLiteral(": no usable lines"));
  return names;
}
}  // namespace

QString GetRandomNickName() {
  const QStringList names = ReadNickNames();
  // Returns before RandInt(), so an empty list does not advance the generator.
  if (names.isEmpty()) return QString();
  // The integer part of count x RandInt() / 2^32.
  const quint64 index = (static_cast<quint64>(names.size()) * RandInt()) >> 32;
  // With 3 names a draw of 2^31 gives index 1, and the largest draw, 2^32 - 1, gives 2; the index
  // stays below the count.
  return names.at(static_cast<int>(index));
}
