// The interface writes no field of a world record: every change it makes goes through a world
// operation that checks, applies, marks the record and says what happened.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include "support/test_paths.h"

namespace {

// The names the interface holds records by (players, teams, staff, leagues, rules, contracts,
// tournaments, drafts).
const QString kRecordNames = QStringLiteral(
    "player|playerTeam|managerTeam|franchiseTeam|team|club|activeTeam|manager|active|scout|staff|coach|person|"
    "personal|league|rules|tournament|contract|draft|m_player|m_team|m_manager");

// A line of interface code that sets a `changed` flag (=, |=, &=), or assigns to, or steps with
// ++/--, a field reached through a record name (`player->jersey = `, `manager->flags[i] |= `,
// `++team->count`). Comments are no code.
bool WritesRecordField(QString line) {
  static const QRegularExpression comment(QStringLiteral("//.*$"));
  static const QRegularExpression flag(QStringLiteral("\\bchanged\\s*[|&]?=(?!=)"));
  static const QRegularExpression field(
      QStringLiteral("\\b(%1)\\s*->\\s*\\w+(\\[[^\\]]*\\])*\\s*(([-+*/%|&^]|<<|>>)?=(?!=)|\\+\\+|--)")
          .arg(kRecordNames));
  static const QRegularExpression stepped(QStringLiteral("(\\+\\+|--)\\s*\\b(%1)\\s*->").arg(kRecordNames));
  static const QRegularExpression commentLine(QStringLiteral("^\\s*(/\\*|\\*)"));
  if (line.contains(commentLine)) return false;
  line.remove(comment);
  return line.contains(flag) || line.contains(field) || line.contains(stepped);
}

TEST(RecordWrites, TheCheckTellsWritesFromReads) {
  const struct {
    const char* line;
    bool write;
  } cases[] = {
      {"  player->jersey = static_cast<quint16>(number);", true},
      {"  player->changed = 1;", true},
      {"  changed = 1;", true},
      {"  c.manager->controlFlags[area] = value != 0;", true},
      {"  if (team) team->lastInjuredPlayer = kNoIndex;", true},
      {"  ++team->rosterCount;", true},
      {"  scout->assignmentCount += 2;", true},
      {"  player->dressed |= true;", true},
      {"  if (player->jersey == number && player->position != 0) return;", false},
      {"  if (league->teams <= 3 || rules->cap >= 1) return;", false},
      {"  // player->changed = 1;", false},
      {"  SetPlayerJersey(player->id, number);  // player->jersey = number", false},
      {"  const bool lookChanged = team->rosterChanged;", false},
      {"  m_playerTable->page = page;", false},
      {"  changed += QRect(0, 0, 1, 1);", false},
  };
  for (const auto& c : cases) EXPECT_EQ(WritesRecordField(QString::fromLatin1(c.line)), c.write) << c.line;
}

TEST(RecordWrites, TheInterfaceWritesNoRecordField) {
  const QString root = TestSourceDir() + QStringLiteral("/ui");
  QStringList found;
  int files = 0;
  QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile file(it.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(file.fileName());
    ++files;
    QTextStream in(&file);
    for (int number = 1; !in.atEnd(); ++number) {
      const QString line = in.readLine();
      if (WritesRecordField(line))
        found << QStringLiteral("%1:%2: %3").arg(file.fileName().mid(root.size() + 1)).arg(number).arg(line.trimmed());
    }
  }
  ASSERT_GT(files, 0) << "no interface sources under " << qPrintable(root);
  EXPECT_TRUE(found.isEmpty()) << "call a world operation instead:\n" << qPrintable(found.join(QLatin1Char('\n')));
}

}  // namespace
