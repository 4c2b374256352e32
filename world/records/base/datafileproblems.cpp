/*
 * Gathers texts about faulty data files in one process-wide list and tests whether a text file is
 * fit to read. The test only returns its verdict; nothing reaches the list until a caller notes
 * it, and taking the list empties it.
 */
#include "world/records/base/datafileproblems.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

namespace {
QStringList g_DataFileProblems;
}  // namespace

void NoteDataFileProblem(const QString& text) {
  if (!text.isEmpty() && !g_DataFileProblems.contains(text)) g_DataFileProblems << text;
}

QStringList TakeDataFileProblems() {
  QStringList taken;
  taken.swap(g_DataFileProblems);
  return taken;
}

void ClearDataFileProblems() { g_DataFileProblems.clear(); }

bool IsUtf8Text(const QByteArray& bytes) {
  // UTF-8 allows a NUL, so the decoder would not object to one.
  if (bytes.contains('\0')) return false;
  QTextCodec* codec = QTextCodec::codecForName("UTF-8");
  QTextCodec::ConverterState state;
  codec->toUnicode(bytes.constData(), bytes.size(), &state);
  // A sequence cut off at the end counts as remaining, not invalid: a lone last byte 0xC3 fails
  // here.
  return state.invalidChars == 0 && state.remainingChars == 0;
}

QString TextFileProblem(const QString& path, qint64 maxBytes) {
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (path.isEmpty() || !info.exists()) return name + QStringLiteral(": missing");
  QFile file(path);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) return name + QStringLiteral(": cannot be read");
  if (maxBytes >= 0 && file.size() > maxBytes) return name + QStringLiteral(": too large");
  if (!IsUtf8Text(file.readAll())) return name + QStringLiteral(": not a text file");
  return QString();
}
