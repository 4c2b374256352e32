/*
 * Loads the hints into global state and steps through them by time. LoadHints clears everything
 * first, so its closing RotateHint finds no current hint and shows one without waiting.
 */
#include "world/records/base/hints.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <random>

#include "world/records/base/datafileproblems.h"

QStringList g_Hints;
QString g_CurrentHint;
int g_NextHintIndex = 0;
qint64 g_HintShownAt = 0;

void LoadHints(const QString& dataFolder, QString* problem) {
  g_Hints.clear();
  g_CurrentHint.clear();
  g_NextHintIndex = 0;
  g_HintShownAt = 0;
  const QString path = dataFolder.isEmpty() ? QString() : QDir(dataFolder).filePath(QStringLiteral("misc/hints.txt"));
  QString why = TextFileProblem(path, kMaxHintFileBytes);
  // For an empty path TextFileProblem has no file name to put before ": missing", so the name is
  // set here.
  if (path.isEmpty()) why = QStringLiteral("hints.txt: missing");
  if (problem) *problem = why;
  QFile file(path);
  if (why.isEmpty() && file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    QTextStream in(&file);
    while (!in.atEnd() && g_Hints.size() < kMaxHintLines) {
      const QString line = in.readLine();
      if (!line.isEmpty()) g_Hints << line;
    }
    std::mt19937 shuffler(static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
    std::shuffle(g_Hints.begin(), g_Hints.end(), shuffler);
  }
  // Runs after a failed load too, which leaves the current hint empty.
  RotateHint();
}

void RotateHint() { RotateHintAt(QDateTime::currentMSecsSinceEpoch()); }

void RotateHintAt(qint64 nowMs) {
  // A 50-character hint stays for 4500 ms and changes on the first call after that.
  if (!g_CurrentHint.isEmpty() && nowMs <= g_HintShownAt + kHintMsPerCharacter * qint64(g_CurrentHint.size())) return;
  if (g_NextHintIndex >= g_Hints.size() || g_NextHintIndex < 0) g_NextHintIndex = 0;
  if (g_Hints.isEmpty()) {
    g_CurrentHint.clear();
  } else {
    g_CurrentHint = g_Hints.at(g_NextHintIndex);
    ++g_NextHintIndex;
  }
  g_HintShownAt = nowMs;
}
