#include "world/records/base/datafileproblems.h"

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
  if (bytes.contains('\0')) return false;
  QTextCodec* codec = QTextCodec::codecForName("UTF-8");
  QTextCodec::ConverterState state;
  codec->toUnicode(bytes.constData(), bytes.size(), &state);
  return state.invalidChars == 0 && state.remainingChars == 0;
}
