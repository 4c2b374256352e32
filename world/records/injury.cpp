/*
 * Loads the injury types from a comma-separated text list, draws one by weight, and decides
 * whether a player is hurt during a game. GenerateGameInjury takes the chance from
 * GameInjuryChance, draws a length, asks PickInjuryType for a type that fits and hands both to
 * ApplyInjury, which updates player, league and team and raises the world event. The types live in
 * g_InjuryTypeList; a player keeps the id of his type, which is its position there, so the order
 * of the lines in the file matters.
 */
#include "world/records/injury.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <cmath>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/datafileproblems.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
constexpr int kInjuryColumns = 15;

// Gives an empty path when the folder has no entry in g_FolderList; the callers below test for
// that before they touch the disk.
QString InjuryListFile(VkrFolder folder) {
  if (folder >= g_FolderList.size() || g_FolderList.at(folder).isEmpty()) return QString();
  return QDir(g_FolderList.at(folder)).filePath(QStringLiteral("database/injuries.txt"));
}

int RoundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

// Fills one type from the fields of a line; false when the line is damaged.
bool ParseInjuryLine(const QStringList& fields, CInjuryType& type) {
  bool damaged = fields.size() < kInjuryColumns;
  // A field past the end of a short line reads as empty: a number then counts as damaged, while a
  // flag is false and a text stays empty.
  auto field = [&fields](int i) { return i < fields.size() ? fields.at(i).trimmed() : QString(); };
  auto number = [&](int i) -> quint16 {
    bool ok = false;
    const uint v = field(i).toUInt(&ok);
    // Values above 65535 are refused because the cast to quint16 would wrap them: 65537 would turn
    // into 1.
    if (!ok || v > 0xffff) {
      damaged = true;
      return 0;
    }
    return static_cast<quint16>(v);
  };
  auto flag = [&](int i) { return field(i) == QLatin1String("1"); };
  type.minDays = number(0);
  type.maxDays = number(1);
  type.dayToDayReduction = number(2);
  type.careerEnding = flag(3);
  type.forSkaters = flag(4);
  type.forGoalies = flag(5);
  type.causeA = flag(6);
  type.causeB = flag(7);
  type.excluded = flag(8);
  type.restricted = flag(9);
  type.bodyPart = number(10);
  type.name = field(11);
  type.text2 = field(12);
  type.weight = number(13);
  type.text3 = field(14);
  // The type keeps what was parsed even when this is false. With minDays above maxDays no length
  // fits it, so it stays in the list but cannot be drawn.
  return !damaged && type.minDays <= type.maxDays;
}

bool InjuryTypeFits(const CInjuryType& t, bool causeA, bool causeB, bool skater, bool goalie, int days,
                    bool careerEnding, bool restricted) {
  const bool length = days >= t.minDays && days <= t.maxDays && t.careerEnding == careerEnding;
  // With neither cause given, the excluded and restricted flags are not looked at either; with a
  // cause, both cause flags must match exactly.
  const bool causes = !causeA && !causeB ? length
                                         : length && !t.excluded && t.causeA == causeA && t.causeB == causeB &&
                                               t.restricted == restricted;
  // The caller passes skater and goalie as opposites. A type for both kinds matches either player,
  // while a goalie-only type fails both comparisons for a skater.
  return causes && (t.forSkaters == skater || t.forGoalies == goalie);
}
}  // namespace

QString CInjuryType::GetBodyPartName() const {
  switch (bodyPart) {
    case kUndisclosed:
      return QCoreApplication::translate("CInjuryType", "Undisclosed");
    case kArm:
      return QCoreApplication::translate("CInjuryType", "Arm");
    case kLeg:
      return QCoreApplication::translate("CInjuryType", "Leg");
    case kTorso:
      return QCoreApplication::translate("CInjuryType", "Torso");
    case kHead:
      return QCoreApplication::translate("CInjuryType", "Head");
    // The number comes from the list file without a range check, so values above 4 are possible
    // and give an empty name.
    default:
      return QString();
  }
}

QString InjuryTypesPath() {
  const QString custom = InjuryListFile(VKR_CUST_DATA);
  // Existence alone decides: a custom list that is there but cannot be loaded does not lead back
  // to the shipped one.
  if (!custom.isEmpty() && QFile::exists(custom)) return custom;
  return InjuryListFile(VKR_APP_DATA);
}

// Builds the new list aside and swaps it in at the end, so that each failure return leaves
// g_InjuryTypeList untouched.
bool LoadInjuryTypes(const QString& path, QString* problems) {
  const QString fileName = path.isEmpty() ? QStringLiteral("injuries.txt") : QFileInfo(path).fileName();
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    if (problems)
      *problems =
          fileName + (QFileInfo::exists(path) ? QStringLiteral(": cannot be read") : QStringLiteral(": missing"));
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (!IsUtf8Text(bytes)) {
    if (problems) *problems = fileName + QStringLiteral(": not a text file");
    return false;
  }
  QTextStream text(bytes);
  // Without this Qt 5 would decode the bytes with the codec of the system's locale.
  text.setCodec("UTF-8");
  QList<CInjuryType*> types;
  QStringList damagedLines;
  text.readLine();  // header
  for (int lineNumber = 2; !text.atEnd(); ++lineNumber) {
    const QString line = text.readLine();
    if (line.trimmed().isEmpty()) continue;
    auto* type = new CInjuryType();
    if (!ParseInjuryLine(line.split(QLatin1Char(',')), *type)) damagedLines << QString::number(lineNumber);
    // Taken before the append, the size is the position the type is about to get. Damaged lines
    // are appended too, so the ids after them do not shift.
    type->id = types.size();
    types.append(type);
  }
  if (types.isEmpty()) {
    if (problems) *problems = fileName + QStringLiteral(": no injury types");
    return false;
  }
  // Pointers to the old types dangle from here on; ids remain usable as long as the new list has
  // the same order.
  qDeleteAll(g_InjuryTypeList);
  g_InjuryTypeList = types;
  if (problems) {
    problems->clear();
    if (!damagedLines.isEmpty())
      *problems = fileName + QStringLiteral(": damaged lines %1").arg(damagedLines.join(QStringLiteral(", ")));
  }
  return true;
}

CInjuryType* PickInjuryType(bool causeA, bool causeB, bool skater, bool goalie, int days, bool careerEnding,
                            bool restricted) {
  QList<CInjuryType*> candidates;
  for (CInjuryType* type : g_InjuryTypeList) {
    if (!type || !InjuryTypeFits(*type, causeA, causeB, skater, goalie, days, careerEnding, restricted)) continue;
    // Types of weight 3 and 1 make four entries, three of them the first type; weight 0 keeps a
    // type out of the draw.
    for (int i = 0; i < type->weight; ++i) candidates.append(type);
  }
  if (candidates.isEmpty()) return nullptr;
  return candidates.at(RandIndex(candidates.size()));
}

int GameInjuryChance(const CPlayer& p, bool preSeason) {
  // The limit of 300 holds for the base alone. From 300, pre-season gives 330, a current injury
  // 990 and an age above 40 brings 1040.
  int s = std::min((p.injuryProneness2 + 2 * p.injuryProneness3 + p.injuryProneness) / 8 + 100, 300);
  if (preSeason) s = RoundHalfUp(s * 1.1);
  if (p.injury != kNoIndex) s *= 3;
  const int age = p.GetAge();
  if (age > 40)
    s += 50;
  else if (age > 38)
    s += 30;
  else if (age > 34)
    s += 20;
  else if (age > 32)
    s += 10;
  s = std::min(s, 10000);
  // The first proneness value overrides the sum: at 10 or less the result is a flat 10, whatever
  // the age or injury. With all three values at 40 and age 35, the base 120 grows to 140 and is
  // quartered to 35.
  if (p.injuryProneness <= 10) return 10;
  if (p.injuryProneness <= 50) return s / 4;
  return s;
}

bool CGame::GenerateGameInjury(int situation, CPlayer* player) {
  if (!g_WorldState || !g_WorldState->InjuriesEnabled || !player) return false;
  // Position 0 counts as goalie, anything above it as skater.
  const bool skater = player->GetBestPosition() > 0;
  const int s = GameInjuryChance(*player, type == kPreSeason);
  const int frequency = RoundHalfUp(g_WorldState->InjuryFrequency * 100.0);
  // At s = 120 and frequency 1.0 the draw must be at most 0.01 to go on, since 120 is compared
  // with the draw times 12000.
  if (s <= 0 || RoundHalfUp(s * frequency / 100.0) < RandUnit() * 12000.0) return false;

  double length;
  const double severity = RandUnit();
  // Passing the chance test is not enough: a severity below 0.7 still ends without an injury. The
  // rest splits at 0.905 and 0.993 into short, medium and long ones. Within a class the variants
  // differ in their lower end but share the upper one: 1 + 7 and 3 + 5 both make 8, and the medium
  // ones make 31, the long ones 366.
  if (severity < 0.7) return false;
  const double band = RandUnit();
  if (severity < 0.905)
    length = band < 0.5 ? 1 + RandScaled(7) : 3 + RandScaled(5);
  else if (severity < 0.993)
    length = band < 0.5 ? 8 + RandScaled(23) : band < 0.75 ? 14 + RandScaled(17) : 22 + RandScaled(9);
  else
    length = band < 0.5 ? 31 + RandScaled(335) : band < 0.75 ? 61 + RandScaled(305) : 91 + RandScaled(275);
  const int days = static_cast<int>(length);
  // The flag must also match the type's own, so a career-ending draw needs a career-ending type
  // whose day range holds the length.
  const bool careerEnding = days > 200 && g_WorldState->GameMode != 2 && RandUnit() > 0.95;

  // Situation 0 and 1 name a cause; any other draws from every type that fits.
  const CInjuryType* injuryType =
      PickInjuryType(situation == 0, situation == 1, skater, !skater, days, careerEnding, false);
  // Nothing has been changed yet, so the player simply stays as he was.
  if (!injuryType) {
    if (g_trace_mode) TraceLog(QStringLiteral("INJURY - No injury available!"));
    return false;
  }
  ApplyInjury(*player, *injuryType, days, careerEnding);
  return true;
}

void CGame::ApplyInjury(CPlayer& p, const CInjuryType& injuryType, int days, bool careerEnding) {
  const CTeam* home = GetSideTeam(true);
  CLeague* league = home ? GetLeagueByIndex(home->league) : nullptr;
  const QDate today = WorldDate();
  // A shorter injury lengthens the current one without replacing its type or date: 10 days left
  // and 4 new ones make 14. One at least as long as the rest takes over: 10 left and 12 new make
  // 12.
  if (days < p.injuryDaysLeft) {
    p.injuryDaysLeft = static_cast<quint16>(p.injuryDaysLeft + days);
  } else {
    p.injury = injuryType.id;
    p.injuryDaysLeft = static_cast<quint16>(days);
    p.injuryDate = today;
  }
  if (careerEnding) p.careerEndingInjury = true;
  // This is the home team's league, whichever side the player is on.
  if (league) ++league->injuryCount;
  p.AddInjuryHistoryEntry(today, injuryType.id, days);

  const bool coinHeads = RandUnit() <= 0.5;
  // Up to 7 days the player can play hurt regardless of the coin; from 8 to 14 days the coin
  // decides, and from 15 on he cannot.
  if (injuryType.dayToDayReduction > 0 && days < 15 && (days <= 7 || !coinHeads)) {
    p.playingHurt = true;
    // An existing reduction that is as large or larger stays, so a second injury does not ease the
    // first.
    if (p.injuryReduction < injuryType.dayToDayReduction)
      p.injuryReduction = static_cast<quint16>(injuryType.dayToDayReduction + RandScaled(6));
  }

  // A player without a team skips this block, but the event and the aging step below still follow.
  if (CTeam* team = GetTeamByIndex(p.team)) {
    // Only regular-season days still to come are lost; none once the season is over.
    const QDate lastGame = league ? league->GetLastRegularSeasonGameDate() : QDate();
    const qint64 daysLeft = lastGame.isValid() && today.isValid() ? std::max<qint64>(today.daysTo(lastGame), 0) : 0;
    // An injury of 30 days with 12 days left to the last game adds 12. Without a league or a valid
    // date it adds nothing.
    team->gamesLostToInjury = static_cast<quint16>(team->gamesLostToInjury + std::min<qint64>(days, daysLeft));
    if (team->humanControlled) {
      team->lastInjuredPlayer = p.id;
      if (team->IsAreaHandledByAi(kRosterMovesArea)) team->rosterChanged = true;
    } else {
      // An AI team reacts when the player is out, or when he plays hurt with a reduction above 20.
      if (!p.playingHurt || p.injuryReduction > 20) team->rosterChanged = true;
      team->injuryFlag = true;
    }
  }

  // Raised after the player's and team's injury fields are set, so that whoever handles the event
  // finds them up to date.
  ReportInjury(&p);

  // The test for more than 1 keeps the value from dropping below 1. Above 60 days a truncated draw
  // of 0 to 33 lowers it, from 32 to 60 days one of 0 to 10.
  if (p.aging > 1) {
    if (days > 60) {
      if (static_cast<int>(RandScaled(100)) <= 33) --p.aging;
    } else if (days >= 32) {
      if (static_cast<int>(RandScaled(100)) <= 10) --p.aging;
    }
  }
}

void CGame::ReportInjury(CPlayer* player) {
  if (player) EmitWorldEvent(PlayerInjured{player->id, player->team, this});
}
