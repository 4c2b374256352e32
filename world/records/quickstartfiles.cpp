/*
 * Applies two optional text files to the lists of the loaded world. Both public functions hand a
 * per-line function to ForEachLine, which opens the file, feeds it the lines and adds up the 0 or
 * 1 each of them returns. The line functions cut out their columns, look the record up by a linear
 * search of the global lists and write straight into it, so those lists must be filled before
 * either call. Lines take effect in file order.
 */
#include "world/records/quickstartfiles.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <functional>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
constexpr int kTeamLine = 0;
constexpr int kLeagueLine = 1;
constexpr int kPresetLine = 0;

// There is no quoting: every comma separates, so a name cannot contain one.
QString Column(const QString& line, int column) { return line.section(QLatin1Char(','), column, column).trimmed(); }

// Runs `apply` on every line of the file, at most kMaxQuickstartFileLines; the sum of its results.
int ForEachLine(const QString& path, const std::function<int(const QString&)>& apply) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
  QTextStream text(&file);
  text.setCodec("UTF-8");
  int changed = 0;
  for (int lines = 0; lines < kMaxQuickstartFileLines && !text.atEnd(); ++lines) changed += apply(text.readLine());
  return changed;
}

CPlayer* FindPlayerByKey(const QString& key) {
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && player->uniqueKey == key) return player;
  return nullptr;
}

// A missing part reads as 0, which no valid date has as month or day, so "2015/7" ends up as the
// world date.
QDate ReadPresetDate(const QString& text) {
  const QStringList parts = text.split(QLatin1Char('/'));
  const QDate date(parts.value(0).trimmed().toInt(), parts.value(1).trimmed().toInt(),
                   parts.value(2).trimmed().toInt());
  return date.isValid() ? date : WorldDate();
}

int ApplyPresetLine(const QString& line) {
  if (line.contains(QLatin1Char('#')) || Column(line, 0).toInt() != kPresetLine) return 0;
  const QString key = Column(line, 3);
  CPlayer* player = key.isEmpty() ? nullptr : FindPlayerByKey(key);
  if (!player) return 0;
  const QString injuryName = Column(line, 4);
  const QDate date = ReadPresetDate(Column(line, 5));
  const quint16 days = Column(line, 6).toUShort();
  const quint16 dayToDay = Column(line, 7).toUShort();
  bool found = false;
  // The loop goes on after a match because the last type of that name wins. The player stores the
  // index in g_InjuryTypeList, so the order of that list matters to him.
  for (int i = 0; i < g_InjuryTypeList.size(); ++i) {
    const CInjuryType* type = g_InjuryTypeList.at(i);
    if (!type || type->name != injuryName) continue;
    player->injury = i;
    player->injuryDaysLeft = days;
    player->injuryDate = date;
    player->playingHurt = dayToDay != 0;
    player->injuryReduction = dayToDay;
    found = true;
  }
  return found ? 1 : 0;
}

int ApplyReplacementLine(const QString& line) {
  const QString abbreviation = Column(line, 1);
  const QString name = Column(line, 2);
  if (abbreviation.isEmpty() || name.isEmpty()) return 0;
  switch (Column(line, 0).toInt()) {
    case kTeamLine:
      for (CTeam* team : qAsConst(g_TeamList)) {
        if (!team || team->abbreviation != abbreviation) continue;
        team->name = name;
        team->nickname = Column(line, 3);
        return 1;
      }
      return 0;
    case kLeagueLine:
      for (CLeague* league : qAsConst(g_LeagueList)) {
        if (!league || league->abbreviation != abbreviation) continue;
        league->name = name;
        const QString newAbbreviation = Column(line, 3);
        // From here on the league is found by its new abbreviation, so a later line has to use
        // that one.
        if (!newAbbreviation.isEmpty()) league->abbreviation = newAbbreviation;
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}
}  // namespace

int ApplyInjuryPresets(const QString& path) { return ForEachLine(path, ApplyPresetLine); }

int ApplyNameReplacements(const QString& path) { return ForEachLine(path, ApplyReplacementLine); }
