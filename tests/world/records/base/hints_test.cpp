/*
 * Checks that hints load from a text file, rotate in a repeating order and stay up for a time set
 * by their length. The current hint, its start time and the list are globals, and the tests pass
 * in the clock value, so nothing has to wait.
 */
#include "world/records/base/hints.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
void WriteHints(const QTemporaryDir& dir, const QByteArray& text) {
  // QFile does not create missing folders, so the path has to exist before the file is opened.
  QDir(dir.path()).mkpath(QStringLiteral("misc"));
  QFile file(QDir(dir.path()).filePath(QStringLiteral("misc/hints.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}
}  // namespace

TEST(Hints, EachHintOnceThenTheSameOrderAgain) {
  QTemporaryDir dir;
  WriteHints(dir, "first\n\nsecond\n  \nthird\n");
  LoadHints(dir.path());
  ASSERT_EQ(g_Hints.size(), 4);  // the empty line is no hint, a line of blanks is
  // Loading already shows the first hint, so seven rotations make two full rounds of four.
  QStringList shown{g_CurrentHint};
  qint64 now = g_HintShownAt;
  for (int i = 1; i < 8; ++i) {
    now += 100000;
    RotateHintAt(now);
    shown << g_CurrentHint;
  }
  QStringList firstRound = shown.mid(0, 4);
  firstRound.sort();
  EXPECT_EQ(firstRound, QStringList({QStringLiteral("  "), QStringLiteral("first"), QStringLiteral("second"),
                                     QStringLiteral("third")}));
  EXPECT_EQ(shown.mid(4, 4), shown.mid(0, 4));
}

TEST(Hints, AHintStaysNinetyMillisecondsPerCharacter) {
  g_Hints = QStringList({QStringLiteral("0123456789"), QStringLiteral("next")});
  g_NextHintIndex = 0;
  g_CurrentHint.clear();
  // Ten characters at 90 ms give 900 ms: shown at 1000, the hint still stands at 1900 and changes
  // at 1901.
  RotateHintAt(1000);
  ASSERT_EQ(g_CurrentHint, QStringLiteral("0123456789"));
  RotateHintAt(1050);
  EXPECT_EQ(g_CurrentHint, QStringLiteral("0123456789"));
  RotateHintAt(1900);
  EXPECT_EQ(g_CurrentHint, QStringLiteral("0123456789"));
  RotateHintAt(1901);
  EXPECT_EQ(g_CurrentHint, QStringLiteral("next"));
}

TEST(Hints, NoFileGivesAnEmptyHint) {
  QTemporaryDir dir;
  LoadHints(dir.path());
  EXPECT_TRUE(g_Hints.isEmpty());
  EXPECT_TRUE(g_CurrentHint.isEmpty());
  RotateHintAt(g_HintShownAt + 1);
  EXPECT_TRUE(g_CurrentHint.isEmpty());
}
