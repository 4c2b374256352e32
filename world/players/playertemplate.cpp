/*
 * Loads, saves and rates player templates. Two tables of member pointers drive the work: one fixes
 * the order of values in the binary record, the other gives each CSV column its field and upper
 * limit. Sums over chosen fields feed the composites, and the name alone tells goalies and
 * forwards apart. The CSV reader checks the header, gathers templates in a list of its own, and
 * hands them over only once the whole file has passed. A new saved value needs an entry in both
 * tables.
 */
#include "world/players/playertemplate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>

#include "world/records/base/folders.h"

namespace {
using Value = quint16 CPlayerTemplate::*;

// The u16 values of a record after the name, in stream order.
const Value kStreamOrder[] = {
    &CPlayerTemplate::consistency,
    &CPlayerTemplate::bigGames,
    &CPlayerTemplate::injuryProneness,
    &CPlayerTemplate::greed,
    &CPlayerTemplate::adaptability,
    &CPlayerTemplate::ambition,
    &CPlayerTemplate::leadership,
    &CPlayerTemplate::loyalty,
    &CPlayerTemplate::extraValue,
    &CPlayerTemplate::aging,
    &CPlayerTemplate::sportsmanship,
    &CPlayerTemplate::temperament,
    &CPlayerTemplate::aggression,
    &CPlayerTemplate::bravery,
    &CPlayerTemplate::determination,
    &CPlayerTemplate::teamplayer,
    &CPlayerTemplate::passShootTendency,
    &CPlayerTemplate::acceleration,
    &CPlayerTemplate::agility,
    &CPlayerTemplate::balance,
    &CPlayerTemplate::speed,
    &CPlayerTemplate::stamina,
    &CPlayerTemplate::strength,
    &CPlayerTemplate::fighting,
    &CPlayerTemplate::reflexes,
    &CPlayerTemplate::goalieStamina,
    &CPlayerTemplate::professionalism,
    &CPlayerTemplate::checking,
    &CPlayerTemplate::faceoffs,
    &CPlayerTemplate::hitting,
    &CPlayerTemplate::positioning,
    &CPlayerTemplate::shotBlocking,
    &CPlayerTemplate::stickchecking,
    &CPlayerTemplate::defensiveRead,
    &CPlayerTemplate::puckHandling,
    &CPlayerTemplate::screening,
    &CPlayerTemplate::passing,
    &CPlayerTemplate::gettingOpen,
    &CPlayerTemplate::shootingAccuracy,
    &CPlayerTemplate::shootingRange,
    &CPlayerTemplate::offensiveRead,
    &CPlayerTemplate::blocker,
    &CPlayerTemplate::glove,
    &CPlayerTemplate::goaliePassing,
    &CPlayerTemplate::pokecheck,
    &CPlayerTemplate::goaliePositioning,
    &CPlayerTemplate::rebound,
    &CPlayerTemplate::recovery,
    &CPlayerTemplate::goaliePuckhandling,
    &CPlayerTemplate::lowShots,
    &CPlayerTemplate::mentalToughness,
    &CPlayerTemplate::goalieSkating,
    &CPlayerTemplate::templateClass,
};

// Each entry is a pointer to a member, so t.*v reads that field from this template; the u16 values
// are added as int and do not wrap.
int Sum(const CPlayerTemplate& t, std::initializer_list<Value> values) {
  int sum = 0;
  for (Value v : values) sum += t.*v;
  return sum;
}

// Multiplying before dividing keeps the precision: 95 of 140 gives 95000 / 140 = 678, while 95 /
// 140 first would give 0. Values up to 20 keep the result within 1000.
quint16 Composite(int sum, int full) { return sum == 0 ? 0 : static_cast<quint16>(sum * 1000 / full); }

// Columns of the template table: the header name and the largest value allowed.
struct Column {
  // Has to equal the header text exactly, including case, once blanks around the latter are
  // trimmed.
  const char* key;
  Value field;
  // Inclusive; zero is accepted for every column.
  quint16 max;
};
constexpr quint16 kMaxRating = 20;
constexpr quint16 kMaxClass = 9;
constexpr quint16 kMaxInjuryProneness = 200;
// The order here is free, as columns are found by header name; it only decides which missing
// column or bad value is reported first.
const Column kColumns[] = {
    {"templateClass", &CPlayerTemplate::templateClass, kMaxClass},
    {"injuryProneness", &CPlayerTemplate::injuryProneness, kMaxInjuryProneness},
    {"bigGames", &CPlayerTemplate::bigGames, kMaxRating},
    {"consistency", &CPlayerTemplate::consistency, kMaxRating},
    {"greed", &CPlayerTemplate::greed, kMaxRating},
    {"adaptability", &CPlayerTemplate::adaptability, kMaxRating},
    {"loyalty", &CPlayerTemplate::loyalty, kMaxRating},
    {"extraValue", &CPlayerTemplate::extraValue, 0xffff},
    {"aging", &CPlayerTemplate::aging, kMaxRating},
    {"sportsmanship", &CPlayerTemplate::sportsmanship, kMaxRating},
    {"passShootTendency", &CPlayerTemplate::passShootTendency, kMaxRating},
    {"ambition", &CPlayerTemplate::ambition, kMaxRating},
    {"aggression", &CPlayerTemplate::aggression, kMaxRating},
    {"bravery", &CPlayerTemplate::bravery, kMaxRating},
    {"determination", &CPlayerTemplate::determination, kMaxRating},
    {"teamplayer", &CPlayerTemplate::teamplayer, kMaxRating},
    {"leadership", &CPlayerTemplate::leadership, kMaxRating},
    {"temperament", &CPlayerTemplate::temperament, kMaxRating},
    {"professionalism", &CPlayerTemplate::professionalism, kMaxRating},
    {"acceleration", &CPlayerTemplate::acceleration, kMaxRating},
    {"agility", &CPlayerTemplate::agility, kMaxRating},
    {"balance", &CPlayerTemplate::balance, kMaxRating},
    {"speed", &CPlayerTemplate::speed, kMaxRating},
    {"stamina", &CPlayerTemplate::stamina, kMaxRating},
    {"strength", &CPlayerTemplate::strength, kMaxRating},
    {"fighting", &CPlayerTemplate::fighting, kMaxRating},
    {"reflexes", &CPlayerTemplate::reflexes, kMaxRating},
    {"goalieStamina", &CPlayerTemplate::goalieStamina, kMaxRating},
    {"screening", &CPlayerTemplate::screening, kMaxRating},
    {"gettingOpen", &CPlayerTemplate::gettingOpen, kMaxRating},
    {"passing", &CPlayerTemplate::passing, kMaxRating},
    {"puckHandling", &CPlayerTemplate::puckHandling, kMaxRating},
    {"shootingAccuracy", &CPlayerTemplate::shootingAccuracy, kMaxRating},
    {"shootingRange", &CPlayerTemplate::shootingRange, kMaxRating},
    {"offensiveRead", &CPlayerTemplate::offensiveRead, kMaxRating},
    {"checking", &CPlayerTemplate::checking, kMaxRating},
    {"faceoffs", &CPlayerTemplate::faceoffs, kMaxRating},
    {"hitting", &CPlayerTemplate::hitting, kMaxRating},
    {"positioning", &CPlayerTemplate::positioning, kMaxRating},
    {"shotBlocking", &CPlayerTemplate::shotBlocking, kMaxRating},
    {"stickchecking", &CPlayerTemplate::stickchecking, kMaxRating},
    {"defensiveRead", &CPlayerTemplate::defensiveRead, kMaxRating},
    {"goaliePositioning", &CPlayerTemplate::goaliePositioning, kMaxRating},
    {"goaliePassing", &CPlayerTemplate::goaliePassing, kMaxRating},
    {"pokecheck", &CPlayerTemplate::pokecheck, kMaxRating},
    {"blocker", &CPlayerTemplate::blocker, kMaxRating},
    {"glove", &CPlayerTemplate::glove, kMaxRating},
    {"rebound", &CPlayerTemplate::rebound, kMaxRating},
    {"recovery", &CPlayerTemplate::recovery, kMaxRating},
    {"goaliePuckhandling", &CPlayerTemplate::goaliePuckhandling, kMaxRating},
    {"lowShots", &CPlayerTemplate::lowShots, kMaxRating},
    {"mentalToughness", &CPlayerTemplate::mentalToughness, kMaxRating},
    {"goalieSkating", &CPlayerTemplate::goalieSkating, kMaxRating},
};
const QLatin1String kNameColumn("name");
}  // namespace

// workValue is not part of the record and keeps what it held.
void CPlayerTemplate::Read(QDataStream& in, qint32 /*version: no gates*/) {
  in >> name;
  // The stream carries no field tags, so position alone tells the values apart: moving an entry of
  // kStreamOrder would misread records already written.
  for (Value v : kStreamOrder) in >> this->*v;
}

void CPlayerTemplate::Write(QDataStream& out) const {
  out << name;
  for (Value v : kStreamOrder) out << this->*v;
}

int CPlayerTemplate::SumMentalWeights(bool skater) const {
  using T = CPlayerTemplate;
  // Both sets have seven values, so 7 x 20 = 140 serves as the full mark for either.
  return skater ? Sum(*this, {&T::aggression, &T::bravery, &T::determination, &T::teamplayer, &T::leadership,
                              &T::temperament, &T::professionalism})
                : Sum(*this, {&T::aggression, &T::determination, &T::teamplayer, &T::leadership, &T::professionalism,
                              &T::goalieStamina, &T::mentalToughness});
}

// goalieStamina and reflexes are left out: they count in the goalie's mental set and in the
// goaltending sum.
int CPlayerTemplate::SumPhysicalWeights() const {
  using T = CPlayerTemplate;
  return Sum(*this, {&T::acceleration, &T::agility, &T::balance, &T::speed, &T::stamina, &T::strength, &T::fighting});
}

int CPlayerTemplate::SumOffensiveWeights() const {
  using T = CPlayerTemplate;
  return Sum(*this, {&T::screening, &T::gettingOpen, &T::passing, &T::puckHandling, &T::shootingAccuracy,
                     &T::shootingRange, &T::offensiveRead});
}

int CPlayerTemplate::SumDefensiveWeights() const {
  using T = CPlayerTemplate;
  return Sum(*this, {&T::checking, &T::faceoffs, &T::hitting, &T::positioning, &T::shotBlocking, &T::stickchecking,
                     &T::defensiveRead});
}

int CPlayerTemplate::SumGoaltendingWeights() const {
  using T = CPlayerTemplate;
  return Sum(*this, {&T::goaliePositioning, &T::goaliePassing, &T::pokecheck, &T::blocker, &T::glove, &T::rebound,
                     &T::recovery, &T::goaliePuckhandling, &T::lowShots, &T::goalieSkating, &T::reflexes});
}

quint16 CPlayerTemplate::GetMentalRating() const { return Composite(SumMentalWeights(true), 140); }
quint16 CPlayerTemplate::GetGoalieMentalRating() const { return Composite(SumMentalWeights(false), 140); }
quint16 CPlayerTemplate::GetPhysicalRating() const { return Composite(SumPhysicalWeights(), 140); }
quint16 CPlayerTemplate::GetOffensiveRating() const { return Composite(SumOffensiveWeights(), 140); }
quint16 CPlayerTemplate::GetDefensiveRating() const { return Composite(SumDefensiveWeights(), 140); }
// Eleven values of at most 20 make 220; a sum of 165 gives 165000 / 220 = 750.
quint16 CPlayerTemplate::GetGoalieRating() const { return Composite(SumGoaltendingWeights(), 220); }

bool CPlayerTemplate::IsForward() const {
  // A name with neither word counts as a forward, and so does an empty one.
  return !name.contains(QLatin1String("Defenceman")) && !name.contains(QLatin1String("Goaltender"));
}

bool CPlayerTemplate::IsGoalie() const { return name.contains(QLatin1String("Goaltender")); }

QString PlayerTemplatesCsvPath() {
  // Only builds the path from the folder list, which must be filled by then; a missing file shows
  // up when ReadPlayerTemplatesCsv opens it.
  return QDir(g_FolderList.value(VKR_APP_DATA)).filePath(QStringLiteral("database/player_templates.csv"));
}

bool ReadPlayerTemplatesCsv(const QString& path, QList<CPlayerTemplate*>& out, QString* error) {
  const QString fileName = QFileInfo(path).fileName();
  auto fail = [&](const QString& why) {
    // Both parts go in with one arg call, so a %1 inside the reason or file name is not filled in
    // by mistake.
    if (error) *error = QStringLiteral("\"%1\" %2").arg(fileName, why);
    return false;
  };
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return fail(QStringLiteral("cannot be opened: %1").arg(file.errorString()));
  QTextStream text(&file);
  // Set before the first read, so the header is decoded as UTF-8 too.
  text.setCodec("UTF-8");

  // Header: the position of each column.
  QHash<QString, int> at;
  const QStringList header = text.readLine().split(QLatin1Char(','));
  // A repeated header name keeps its last position. Unknown columns are stored but never looked
  // up, so extra ones are ignored.
  for (int i = 0; i < header.size(); ++i) at.insert(header.at(i).trimmed(), i);
  // An empty file ends here as well, since its header yields no such column.
  if (!at.contains(kNameColumn)) return fail(QStringLiteral("has no column \"name\""));
  for (const Column& c : kColumns)
    if (!at.contains(QLatin1String(c.key))) return fail(QStringLiteral("has no column \"%1\"").arg(c.key));

  // Owned here until the end; a failure after this point has to delete them.
  QList<CPlayerTemplate*> templates;
  auto failLine = [&](int line, const QString& why) {
    qDeleteAll(templates);
    return fail(QStringLiteral("line %1: %2").arg(line).arg(why));
  };
  int lineNumber = 1;
  while (!text.atEnd()) {
    const QString line = text.readLine();
    ++lineNumber;
    if (line.trimmed().isEmpty()) continue;
    // Quotes have no special meaning, so a comma inside a name makes one column too many and the
    // line is refused.
    const QStringList fields = line.split(QLatin1Char(','));
    // Equal counts also guarantee that every header position used below exists in fields.
    if (fields.size() != header.size())
      return failLine(lineNumber,
                      QStringLiteral("has %1 columns, the header %2").arg(fields.size()).arg(header.size()));
    auto* t = new CPlayerTemplate();
    // Appended before it is filled, so failLine frees the unfinished template with the others.
    templates.append(t);
    t->name = fields.at(at.value(kNameColumn)).trimmed();
    if (t->name.isEmpty()) return failLine(lineNumber, QStringLiteral("has no name"));
    for (const Column& c : kColumns) {
      bool ok = false;
      const uint value = fields.at(at.value(QLatin1String(c.key))).trimmed().toUInt(&ok);
      // toUInt clears ok for empty, negative or fractional text. The limit is tested on the full
      // uint, as 65537 cast to quint16 would turn into 1 and pass.
      if (!ok || value > c.max)
        return failLine(lineNumber, QStringLiteral("\"%1\" is not a whole number from 0 to %2").arg(c.key).arg(c.max));
      t->*c.field = static_cast<quint16>(value);
    }
  }
  // A read error can end the loop just as the end of the file does, so it is checked before a
  // partial table could be accepted.
  if (text.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
    qDeleteAll(templates);
    return fail(QStringLiteral("could not be read: %1").arg(file.errorString()));
  }
  if (templates.isEmpty()) return fail(QStringLiteral("holds no templates"));
  // The caller takes over the templates, added behind those already in out.
  out.append(templates);
  return true;
}
