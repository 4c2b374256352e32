/*
 * Turns a folder of comma-separated files into a WorldPlan, and a plan into the global geography
 * lists. A reader checks each file's header and passes every data line to a row handler, which
 * validates it and appends one planned record. Names become list indexes through hash tables that
 * earlier files fill, so the reading order matters: continents before nations, nations before
 * states, states before cities, and regions after both nations and states but before leagues. The
 * first fault stops the reading with a message. Building the geography then uses those indexes
 * directly; leagues take no part in it.
 */
#include "world/records/worldplan.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>
#include <algorithm>
#include <cmath>

#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

namespace {

constexpr int kMaxPlanLines = 20000;
constexpr int kMaxLineLength = 4096;
constexpr int kQualityTiers = 10;
constexpr double kTierFalloff = 0.3;  // each tier above the top one keeps this share of the last
// The weights rise from the lowest tier to the highest by this factor: a nation's classes hold more
// players good enough for the top league than a flat spread gives, so that the professional rosters
// renew from each year's teenagers and do not grow old once the juniors the world starts with age.
constexpr double kTopTierTilt = 1.5;

// One data line of a plan file, its fields by column name.
class PlanLine {
 public:
  PlanLine(const QStringList& header, const QStringList& fields, int number)
      : m_header(header), m_fields(fields), m_number(number) {}
  // A column missing from the header and a line with too few fields both read as empty text. It is
  // left to the row handler to refuse an empty value or accept it as a default.
  QString Text(const char* column) const {
    const int i = m_header.indexOf(QLatin1String(column));
    return i >= 0 ? m_fields.value(i).trimmed() : QString();
  }
  // Empty text does not parse, so a numeric column that may be left blank has to be tested with
  // Text first. On failure *out becomes 0.
  bool Int(const char* column, qint64* out) const {
    bool ok = false;
    *out = Text(column).toLongLong(&ok);
    return ok;
  }
  bool Real(const char* column, double* out) const {
    bool ok = false;
    *out = Text(column).toDouble(&ok);
    return ok && std::isfinite(*out);
  }
  int number() const { return m_number; }

 private:
  // A reference to the header list inside ReadFile, so a PlanLine must not be kept after the row
  // handler returns. The fields are held by value.
  const QStringList& m_header;
  QStringList m_fields;
  int m_number;
};

class PlanReader {
 public:
  PlanReader(const QString& folder, QString* error) : m_folder(folder), m_error(error) {}

  // Calls `row` for every data line of the file; false (with the message set) when the file is
  // missing, lacks a column, or `row` refuses a line.
  template <class Row>
  bool ReadFile(const char* file, const QStringList& columns, Row row) {
    // Remembered for Fail, so that row handlers can give the bare reason and the message still
    // names the file being read.
    m_file = QString::fromLatin1(file);
    QFile f(QDir(m_folder).filePath(m_file));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return Fail(0, QStringLiteral("cannot be read"));
    QTextStream in(&f);
    in.setCodec("UTF-8");
    QStringList header;
    int number = 0;
    while (!in.atEnd()) {
      const QString line = in.readLine();
      if (++number > kMaxPlanLines) return Fail(number, QStringLiteral("too many lines"));
      if (line.size() > kMaxLineLength) return Fail(number, QStringLiteral("the line is too long"));
      if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#'))) continue;
      // There is no quoting: every comma separates two fields, so no value can contain one. Lists
      // within a field use semicolons and colons instead.
      const QStringList fields = line.split(QLatin1Char(','));
      // The first line that is neither blank nor a comment is the header. Columns may stand in any
      // order and extra ones are ignored, since fields are looked up by name; only the required
      // names are checked.
      if (header.isEmpty()) {
        for (const QString& field : fields) header << field.trimmed();
        for (const QString& column : columns)
          if (!header.contains(column)) return Fail(number, QStringLiteral("no column \"%1\"").arg(column));
        continue;
      }
      QString why;
      if (!row(PlanLine(header, fields, number), &why)) return Fail(number, why);
    }
    // Reached when no header was found. A file with a header but no data lines passes.
    if (header.isEmpty()) return Fail(0, QStringLiteral("is empty"));
    return true;
  }

  bool Fail(int line, const QString& why) {
    if (m_error)
      *m_error = line > 0 ? QStringLiteral("%1, line %2: %3").arg(m_file).arg(line).arg(why)
                          : QStringLiteral("%1 %2").arg(m_file, why);
    return false;
  }

 private:
  QString m_folder;
  QString m_file;
  QString* m_error;
};

// "pool:weight;pool:weight"; an empty text gives an empty list.
bool ParseEthnicities(const QString& text, QList<qint32>* out, QString* why) {
  out->clear();
  if (text.isEmpty()) return true;
  // "3:70;12:30" becomes the flat list 3, 70, 12, 30. Empty parts are kept by this split, so a
  // trailing semicolon yields an empty pair and the text is refused.
  for (const QString& pair : text.split(QLatin1Char(';'))) {
    const QStringList parts = pair.split(QLatin1Char(':'));
    bool okPool = false, okWeight = false;
    const int pool = parts.value(0).trimmed().toInt(&okPool);
    const int weight = parts.value(1).trimmed().toInt(&okWeight);
    // value() gives an empty string for a missing part, so "3" fails on its weight, while "3:70:1"
    // fails on the number of parts. Pairs accepted before a bad one stay in *out.
    if (parts.size() != 2 || !okPool || !okWeight || pool < 0 || pool >= 69 || weight < 0) {
      *why = QStringLiteral("bad ethnicity pair \"%1\"").arg(pair);
      return false;
    }
    *out << pool << weight;
  }
  return true;
}

QStringList Columns(std::initializer_list<const char*> names) {
  QStringList out;
  for (const char* name : names) out << QLatin1String(name);
  return out;
}

// Accepts just "0" and "1"; an empty field is an error rather than a default. On failure *out
// keeps its old value.
bool Flag(const PlanLine& line, const char* column, bool* out, QString* why) {
  const QString text = line.Text(column);
  if (text != QLatin1String("0") && text != QLatin1String("1")) {
    *why = QStringLiteral("%1 must be 0 or 1").arg(QLatin1String(column));
    return false;
  }
  *out = text == QLatin1String("1");
  return true;
}

}  // namespace

int WorldPlan::TeamCount() const {
  int count = 0;
  for (const PlannedLeague& league : leagues)
    for (int teams : league.divisionTeams) count += teams;
  return count;
}

bool ReadWorldPlan(const QString& folder, WorldPlan* plan, QString* error) {
  *plan = WorldPlan();
  PlanReader reader(folder, error);
  // These map a name, abbreviation or key to its position in the plan's list. They exist only
  // during the reading; the plan itself keeps the plain indexes.
  QHash<QString, int> continents, nations, regions;
  QHash<QString, int> states;  // "NAT/SHORT"

  if (!reader.ReadFile("continents.csv", Columns({"name"}), [&](const PlanLine& line, QString* why) {
        const QString name = line.Text("name");
        // The comma operator stores the message first and then makes false the returned value. The
        // other row handlers refuse lines in the same way.
        if (name.isEmpty() || continents.contains(name)) return *why = QStringLiteral("empty or repeated name"), false;
        // The size before the append is the index the name is about to get, so the insert has to
        // come first. The other tables are filled in the same order.
        continents.insert(name, plan->continents.size());
        plan->continents << name;
        return true;
      }))
    return false;

  if (!reader.ReadFile("ethnicities.csv", Columns({"id", "name", "face1", "face2", "face3", "face4", "face5"}),
                       [&](const PlanLine& line, QString* why) {
                         PlannedEthnicity e;
                         qint64 id = 0;
                         // Each id must equal its position in the list, because
                         // BuildPlannedGeography fills the face table by appending and does not
                         // look at the id.
                         if (!line.Int("id", &id) || id != plan->ethnicities.size())
                           return *why = QStringLiteral("ids must count up from 0"), false;
                         e.id = static_cast<int>(id);
                         e.name = line.Text("name");
                         const char* faces[] = {"face1", "face2", "face3", "face4", "face5"};
                         qint64 sum = 0;
                         for (int k = 0; k < 5; ++k) {
                           qint64 value = 0;
                           if (!line.Int(faces[k], &value) || value < 0 || value > 1000)
                             return *why = QStringLiteral("face weights are 0 to 1000"), false;
                           e.faces[k] = static_cast<quint16>(value);
                           sum += value;
                         }
                         // A sum below 1000 is accepted. Weights 400, 300, 200, 50, 50 reach
                         // exactly 1000 and pass; raising the last to 100 makes 1050 and fails.
                         if (sum > 1000) return *why = QStringLiteral("face weights add up to more than 1000"), false;
                         plan->ethnicities << e;
                         return true;
                       }))
    return false;

  if (!reader.ReadFile(
          "nations.csv",
          Columns({"name", "abbreviation", "continent", "population", "share", "top", "flag", "ethnicities"}),
          [&](const PlanLine& line, QString* why) {
            PlannedNation n;
            n.name = line.Text("name");
            n.abbreviation = line.Text("abbreviation");
            // The abbreviation is the key that states, cities, regions and leagues use to refer to
            // the nation, so it has to be unique. The lookup is case-sensitive, and the full name
            // may repeat.
            if (n.name.isEmpty() || n.abbreviation.size() != 3 || nations.contains(n.abbreviation))
              return *why = QStringLiteral("a nation needs a name and a new three-letter abbreviation"), false;
            n.continent = continents.value(line.Text("continent"), -1);
            if (n.continent < 0) return *why = QStringLiteral("unknown continent"), false;
            qint64 top = 0;
            if (!line.Int("population", &n.population) || n.population < 0 || !line.Real("share", &n.share) ||
                n.share < 0.0 || n.share > 1.0 || !line.Int("top", &top) || top < 1 || top > kQualityTiers)
              return *why = QStringLiteral("bad population, share or top tier"), false;
            n.top = static_cast<int>(top);
            n.flag = line.Text("flag");
            if (!ParseEthnicities(line.Text("ethnicities"), &n.ethnicities, why)) return false;
            nations.insert(n.abbreviation, plan->nations.size());
            plan->nations << n;
            return true;
          }))
    return false;

  if (!reader.ReadFile("states.csv", Columns({"nation", "name", "short", "population", "ethnicities"}),
                       [&](const PlanLine& line, QString* why) {
                         PlannedState s;
                         s.nation = nations.value(line.Text("nation"), -1);
                         s.name = line.Text("name");
                         s.shortName = line.Text("short");
                         // The nation is part of the key, so two nations may use the same short
                         // name for a state. Cities and state regions build or spell the same
                         // "NAT/SHORT" form to find it.
                         const QString key = line.Text("nation") + QLatin1Char('/') + s.shortName;
                         if (s.nation < 0) return *why = QStringLiteral("unknown nation"), false;
                         if (s.name.isEmpty() || s.shortName.isEmpty() || states.contains(key))
                           return *why = QStringLiteral("a state needs a name and a new short name"), false;
                         if (!line.Int("population", &s.population) || s.population < 0)
                           return *why = QStringLiteral("bad population"), false;
                         if (!ParseEthnicities(line.Text("ethnicities"), &s.ethnicities, why)) return false;
                         states.insert(key, plan->states.size());
                         plan->states << s;
                         return true;
                       }))
    return false;

  if (!reader.ReadFile("cities.csv", Columns({"nation", "state", "name", "population", "latitude", "longitude"}),
                       [&](const PlanLine& line, QString* why) {
                         PlannedCity c;
                         c.state = states.value(line.Text("nation") + QLatin1Char('/') + line.Text("state"), -1);
                         c.name = line.Text("name");
                         if (c.state < 0) return *why = QStringLiteral("unknown nation or state"), false;
                         if (c.name.isEmpty()) return *why = QStringLiteral("a city needs a name"), false;
                         if (!line.Int("population", &c.population) || c.population < 0 ||
                             !line.Real("latitude", &c.latitude) || !line.Real("longitude", &c.longitude))
                           return *why = QStringLiteral("bad population or position"), false;
                         plan->cities << c;
                         return true;
                       }))
    return false;

  if (!reader.ReadFile("regions.csv", Columns({"name", "kind", "members"}), [&](const PlanLine& line, QString* why) {
        PlannedRegion r;
        r.name = line.Text("name");
        const QString kind = line.Text("kind");
        if (r.name.isEmpty() || regions.contains(r.name)) return *why = QStringLiteral("empty or repeated name"), false;
        if (kind != QLatin1String("nations") && kind != QLatin1String("states"))
          return *why = QStringLiteral("kind is \"nations\" or \"states\""), false;
        r.ofStates = kind == QLatin1String("states");
        // Members are nation abbreviations or "NAT/SHORT" keys, depending on the kind. Empty
        // entries are skipped, so a trailing semicolon does no harm here and an empty list gives a
        // region without members.
        for (const QString& member : line.Text("members").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
          const int index = (r.ofStates ? states : nations).value(member.trimmed(), -1);
          if (index < 0) return *why = QStringLiteral("unknown member \"%1\"").arg(member.trimmed()), false;
          r.members << index;
        }
        regions.insert(r.name, plan->regions.size());
        plan->regions << r;
        return true;
      }))
    return false;

  return reader.ReadFile(
      "leagues.csv",
      Columns({"level", "name", "abbreviation", "nation", "region", "conferences", "divisions", "games", "playoffs",
               "draft", "kind", "money", "prestige", "oldest"}),
      [&](const PlanLine& line, QString* why) {
        PlannedLeague l;
        qint64 level = 0, conferences = 0, games = 0, kind = 0, oldest = 0;
        l.name = line.Text("name");
        l.abbreviation = line.Text("abbreviation");
        l.nation = nations.value(line.Text("nation"), -1);
        l.region = line.Text("region");
        if (l.name.isEmpty() || l.abbreviation.isEmpty()) return *why = QStringLiteral("a league needs names"), false;
        if (l.nation < 0) return *why = QStringLiteral("unknown nation"), false;
        if (!l.region.isEmpty() && !regions.contains(l.region)) return *why = QStringLiteral("unknown region"), false;
        // An empty "oldest" field leaves the age at 0, whereas one with text has to parse to 0
        // through 99. The other numbers are required. They are read into 64-bit variables and
        // narrowed to int only after these bounds hold.
        if (!line.Int("level", &level) || level < 0 || level > 2 || !line.Int("conferences", &conferences) ||
            conferences < 0 || conferences > 3 || !line.Int("games", &games) || games < 1 || games > 200 ||
            !line.Int("kind", &kind) || kind < -1 || kind > 3 || !line.Real("money", &l.money) || l.money <= 0.0 ||
            !line.Real("prestige", &l.prestige) || l.prestige < 0.0 ||
            (!line.Text("oldest").isEmpty() && (!line.Int("oldest", &oldest) || oldest < 0 || oldest > 99)))
          return *why = QStringLiteral("bad level, conferences, games, kind, money, prestige or oldest age"), false;
        if (!Flag(line, "playoffs", &l.playoffs, why) || !Flag(line, "draft", &l.entryDraft, why)) return false;
        l.level = static_cast<int>(level);
        l.conferences = static_cast<int>(conferences);
        l.games = static_cast<int>(games);
        l.kind = static_cast<int>(kind);
        l.oldestAge = static_cast<int>(oldest);
        for (const QString& count : line.Text("divisions").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
          bool ok = false;
          const int teams = count.trimmed().toInt(&ok);
          if (!ok || teams < 1 || teams > 40) return *why = QStringLiteral("bad division team count"), false;
          l.divisionTeams << teams;
        }
        const int divisions = l.divisionTeams.size();
        // "5;5;6;6" is four divisions, which fit two conferences (4 % 2 = 0) but not three (4 % 3
        // = 1). With 0 conferences the remainder is not computed, which avoids a division by zero.
        if (divisions < 1 || divisions > 12 || (l.conferences > 0 && divisions % l.conferences != 0))
          return *why = QStringLiteral("divisions must split evenly into the conferences"), false;
        // This makes the order of lines in the file matter: a level 1 league cannot be the first
        // one listed.
        if (l.level == 1 && plan->leagues.isEmpty())
          return *why = QStringLiteral("a farm league needs a main league first"), false;
        plan->leagues << l;
        return true;
      });
}

void BuildPlannedGeography(const WorldPlan& plan) {
  // The global lists own their objects, so every pointer into the old geography is invalid after
  // this. The plan's indexes are used below without a range check of their own, so the plan should
  // be one that ReadWorldPlan accepted.
  qDeleteAll(g_RegionList);
  g_RegionList.clear();
  qDeleteAll(g_CityList);
  g_CityList.clear();
  qDeleteAll(g_StateList);
  g_StateList.clear();
  qDeleteAll(g_NationList);
  g_NationList.clear();
  qDeleteAll(g_ContinentList);
  g_ContinentList.clear();

  for (const QString& name : plan.continents) {
    auto* continent = new CContinent();
    // The list size before the append becomes the id, so ids equal list positions and the plan's
    // indexes can be used on the global lists unchanged.
    continent->id = static_cast<quint16>(g_ContinentList.size());
    continent->name = name;
    g_ContinentList.append(continent);
  }
  for (const PlannedNation& n : plan.nations) {
    auto* nation = new CNation();
    nation->index = nation->id = g_NationList.size();
    nation->name = n.name;
    nation->abbreviation = n.abbreviation;
    nation->continentIndex = static_cast<quint16>(n.continent);
    // The plan holds 64-bit populations and the record a 32-bit one. Clamping first turns
    // 3000000000 into 2147483647 instead of letting the cast wrap.
    nation->population = static_cast<qint32>(std::min<qint64>(n.population, INT32_MAX));
    nation->ethnicities = n.ethnicities;
    // The list holds pool and weight alternately, so four numbers mean two ethnicities.
    nation->ethnicityCount = n.ethnicities.size() / 2;
    double share = n.share;
    for (int k = 0; k < kQualityTiers; ++k) {
      // The tier k counts from 0 and top from 1, so k == top is the first tier above the best
      // regular one. The reduction accumulates: with share 0.2 and top 3, tiers 0 to 2 use 0.2,
      // tier 3 uses 0.06 and tier 4 uses 0.018. The tilt then multiplies by 1 at k = 0 and by 1.5
      // at k = 9, so tier 3 ends near 0.0687.
      if (k >= n.top) share *= kTierFalloff;
      nation->qualityValues[k] = share * std::pow(kTopTierTilt, k / static_cast<double>(kQualityTiers - 1));
    }
    g_NationList.append(nation);
  }
  for (const PlannedState& s : plan.states) {
    auto* state = new CState();
    state->id = g_StateList.size();
    state->nationIndex = s.nation;
    state->name = s.name;
    state->shortName = s.shortName;
    state->population = static_cast<qint32>(std::min<qint64>(s.population, INT32_MAX));
    state->ethnicities = s.ethnicities;
    g_StateList.append(state);
  }
  for (const PlannedCity& c : plan.cities) {
    auto* city = new CCity();
    city->id = g_CityList.size();
    city->stateIndex = c.state;
    city->name = c.name;
    city->population = static_cast<qint32>(std::min<qint64>(c.population, INT32_MAX));
    city->latitude = c.latitude;
    city->longitude = c.longitude;
    g_CityList.append(city);
    // A city knows just its state, so its nation is found through the plan's state entry. The same
    // pointer goes into both lists, and g_CityList is the one whose clearing above deletes the
    // city.
    if (CNation* nation = g_NationList.value(plan.states.at(c.state).nation)) nation->cities.append(city);
  }
  for (const PlannedRegion& r : plan.regions) {
    auto* region = new CRegion();
    region->id = g_RegionList.size();
    region->name = r.name;
    region->stateRegion = r.ofStates;
    // Nations and states have to be built before this, as the members are pointers taken from
    // their lists.
    for (int member : r.members) {
      if (r.ofStates)
        region->states.append(g_StateList.at(member));
      else
        region->nations.append(g_NationList.at(member));
    }
    g_RegionList.append(region);
  }
  g_EthnicityFaceTable.clear();
  for (const PlannedEthnicity& e : plan.ethnicities) g_EthnicityFaceTable.append(e.faces);
}

QString EthnicitiesText(const WorldPlan& plan) {
  QString text = QStringLiteral("id,name,face1,face2,face3,face4,face5\n");
  for (const PlannedEthnicity& e : plan.ethnicities) {
    // Names are written as they are. Those read from a plan contain no comma, since the reader
    // splits at each one, so the columns stay aligned. A line looks like
    // "0,Name,400,300,200,50,50".
    text += QStringLiteral("%1,%2").arg(e.id).arg(e.name);
    for (quint16 face : e.faces) text += QStringLiteral(",%1").arg(face);
    text += QLatin1Char('\n');
  }
  return text;
}
