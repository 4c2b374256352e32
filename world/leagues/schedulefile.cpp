// Where a league's regular season comes from: this season's or last season's schedule file, a
// template of the "schedules" folder, or the generator; and the reader of schedule files.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/records/arena.h"
#include "world/records/base/filenames.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
constexpr int kShortSeasonYear = 1994;  // the historical season of 48 games
constexpr int kShortSeasonGames = 48;
constexpr quint16 kRegularGameNote = 0;
constexpr quint16 kAllStarGameNote = 1;
// Bounds on what a file may hold: a day number beyond two seasons, or more games than any
// league plays, marks a damaged file.
constexpr int kMaxScheduleDay = 731;
// Both readers use this bound: the text input stops taking lines once it holds this many games,
// while the XML import rejects the whole file.
constexpr int kMaxFileGames = 20000;
constexpr int kMaxTemplates = 1000;

// Decided by the current world date, not by a file. Where it holds, the 48 games take the place of
// the rules' count, so the league's rules may even be absent.
bool IsShortHistoricalSeason() {
  return g_WorldState && g_WorldState->GameMode == kHistoricalWorld && WorldDate().year() == kShortSeasonYear;
}

// Empty when no custom data folder is set. FileInsideFolder passes the empty text on, so imports
// fail quietly and CreateSchedule falls through to the generator.
QString SchedulesFolder() {
  const QString custom = g_FolderList.value(VKR_CUST_DATA);
  return custom.isEmpty() ? QString() : QDir(custom).filePath(QStringLiteral("schedules"));
}

// The path of `fileName` in `folder`, also when resolved through links; empty when it would
// lie outside the folder.
QString FileInsideFolder(const QString& folder, const QString& fileName) {
  if (folder.isEmpty()) return QString();
  const QString path = PathInsideFolder(QDir(folder), fileName);
  const QFileInfo info(path);
  // A file that does not exist yet has no canonical path, so its plain path is returned
  // unresolved; the export needs this to create a new schedule file.
  if (path.isEmpty() || !info.exists()) return path;
  const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
  const QString canonical = info.canonicalFilePath();
  // The slash belongs to the test: without it a sibling such as "schedules2" would pass as lying
  // inside "schedules".
  if (canonicalFolder.isEmpty() || !canonical.startsWith(canonicalFolder + QLatin1Char('/'))) return QString();
  return canonical;
}

// A number attribute; a missing one reads as 0. False when the text is not such a number.
bool ReadAttribute(const QXmlStreamAttributes& attributes, const char* name, quint16* out) {
  // A value that does not fit also fails: "-1" or "70000" is no quint16. Attributes that may hold
  // -1, the start year and the arena, therefore use the qint32 overload.
  const QStringRef text = attributes.value(QLatin1String(name));
  bool ok = true;
  *out = text.isEmpty() ? 0 : text.toUShort(&ok);
  return ok;
}

bool ReadAttribute(const QXmlStreamAttributes& attributes, const char* name, qint32* out) {
  const QStringRef text = attributes.value(QLatin1String(name));
  bool ok = true;
  *out = text.isEmpty() ? 0 : text.toInt(&ok);
  return ok;
}

// The structure part of a schedule type, as "_C1_D1_T7_D2_T8_C2_...": per named conference its
// named divisions and their active team counts, else per named division, else the whole league.
QString ScheduleStructureKey(const CLeague& league) {
  QString key;
  if (league.CountConferences() > 0) {
    int base = 0;  // division slots of the next conference with divisions
    // A conference that has divisions uses up kDivisionsPerConference slots of the division list;
    // one without divisions uses none, so `base` moves on in the first case alone.
    for (int c = 0; c < CLeague::kConferenceSlots; ++c) {
      if (league.GetConferenceName(c).isEmpty()) continue;
      key += QStringLiteral("_C%1").arg(c + 1);
      if (league.CountDivisionsInConference(c) > 0) {
        // Divisions are numbered by order, not by slot, starting again in each conference: named
        // slots 0 and 2 with 7 and 8 teams give "_D1_T7_D2_T8".
        int ordinal = 0;
        for (int d = base; d < base + CLeague::kDivisionsPerConference && d < CLeague::kDivisionSlots; ++d)
          if (!league.GetDivisionName(d).isEmpty())
            key += QStringLiteral("_D%1_T%2").arg(++ordinal).arg(league.GetTeamCount(c, d));
        base += CLeague::kDivisionsPerConference;
      } else {
        key += QStringLiteral("_T%1").arg(league.CountTeamsInConference(c));
      }
    }
  } else if (league.CountDivisions() > 0) {
    int ordinal = 0;
    for (int d = 0; d < CLeague::kDivisionSlots; ++d)
      if (!league.GetDivisionName(d).isEmpty())
        key += QStringLiteral("_D%1_T%2").arg(++ordinal).arg(league.CountTeamsInDivision(d));
  } else {
    // A league of 30 teams without conferences or divisions gives "_T30", and with 82 games the
    // full type "G82_T30".
    key += QStringLiteral("_T%1").arg(league.GetTeamCount(-1, -1));
  }
  return key;
}

// The games of an export's input file: "day;month;year;away;home" per line, team indexes into
// the team list. A line that is not five numbers naming a date and two teams of `teamPlaces` is
// skipped and counted in `skipped`.
QList<CGame*> ReadScheduleInput(const QString& path, const CLeague& league, const QHash<qint32, int>& teamPlaces,
                                int* skipped) {
  // The caller takes over the returned games and has to number them; no id is set here.
  QList<CGame*> games;
  QFile file(path);
  // The input is optional: a file that is absent or cannot be opened gives an empty list and
  // counts no skipped line.
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return games;
  QTextStream in(&file);
  QString line;
  while (in.readLineInto(&line) && games.size() < kMaxFileGames) {
    if (line.trimmed().isEmpty()) continue;
    const QStringList fields = line.split(QLatin1Char(';'));
    int values[5] = {};
    // Fields after the fifth are ignored. The first field that is not a number clears `ok` and
    // ends the loop below.
    bool ok = fields.size() >= 5;
    for (int i = 0; ok && i < 5; ++i) values[i] = fields.at(i).trimmed().toInt(&ok);
    // "5;10;1998;3;7" becomes 5 October 1998, team 3 away at team 7. A failed line gets a null
    // date, so the one validity test below covers bad numbers and impossible dates alike.
    const QDate date = ok ? QDate(values[2], values[1], values[0]) : QDate();
    if (!date.isValid() || !teamPlaces.contains(values[3]) || !teamPlaces.contains(values[4]) ||
        values[3] == values[4]) {
      ++*skipped;
      continue;
    }
    auto* game = new CGame();
    game->league = league.id;
    game->date = date;
    game->awayTeam = static_cast<quint16>(values[3]);
    game->homeTeam = static_cast<quint16>(values[4]);
    games.append(game);
  }
  return games;
}

// The games read from one file; deleted unless handed to the league.
struct ImportedGames {
  // Holds the games while a file is still being judged, so every early return of the import frees
  // them. Copying is deleted because two holders would delete the same games.
  ImportedGames() = default;
  ImportedGames(const ImportedGames&) = delete;
  ImportedGames& operator=(const ImportedGames&) = delete;
  ~ImportedGames() {
    qDeleteAll(games);
    delete allStarGame;
  }
  QList<CGame*> games;
  CGame* allStarGame = nullptr;
};

// Swaps the teams of `candidates` in random pairs; an odd one out keeps its own place.
void SwapInPairs(QList<qint32> candidates, QVector<qint32>& map) {
  while (candidates.size() > 2) {
    const int other = std::min(1 + static_cast<int>(RandUnit() * (candidates.size() - 2)), candidates.size() - 1);
    const qint32 a = candidates.at(0), b = candidates.at(other);
    // Writing both directions keeps the map one-to-one, so two different teams of a game can't
    // turn into the same team.
    map[a] = b;
    map[b] = a;
    // The later position goes first; removing position 0 before it would shift `other` by one and
    // drop the wrong team.
    candidates.removeAt(other);
    candidates.removeAt(0);
  }
  // The last two swap without a draw. A single team left over isn't written, so it keeps the entry
  // the caller put in the map.
  if (candidates.size() == 2) {
    map[candidates.at(0)] = candidates.at(1);
    map[candidates.at(1)] = candidates.at(0);
  }
}
}  // namespace

QString CLeague::GetScheduleFileName(int year) const {
  const QString stem = SafeFileNameText(name.trimmed());
  if (stem.isEmpty()) return QString();
  return QStringLiteral("%1_%2.xml").arg(stem).arg(year);
}

bool CLeague::MatchesScheduleType(const QString& type) const {
  const CLeagueRules* rules = GetRulesByIndex(rulesIndex);
  // Missing rules are allowed in the short historical season alone, where the next line doesn't
  // read them.
  if (!rules && !IsShortHistoricalSeason()) return false;
  const int games = IsShortHistoricalSeason() ? kShortSeasonGames : rules->regularSeasonGames;
  // The whole text must match, so one team more in a division or another game count makes it a
  // different type.
  return QStringLiteral("G%1").arg(games) + ScheduleStructureKey(*this) == type;
}

bool CLeague::ExportSchedule(QString* error) {
  const auto fail = [error](const QString& text) {
    if (error) *error = text;
    return false;
  };
  const QString folder = SchedulesFolder();
  if (folder.isEmpty() || !QDir().mkpath(folder)) return fail(QStringLiteral("The schedules folder is missing."));
  // The template positions: the league's active teams in team-list order, as the import counts.
  QList<CTeam*> teams;
  GetActiveTeams(teams);
  if (teams.isEmpty()) return fail(QStringLiteral("%1 has no active teams.").arg(name));
  // Files store positions in the active team list instead of team ids, so a schedule can serve a
  // league whose teams have other ids. The import reads them back through the same list.
  QHash<qint32, int> places;
  for (int i = 0; i < teams.size(); ++i) places.insert(teams.at(i)->id, i);

  const QString stem = SafeFileNameText(abbreviation.trimmed());
  int skippedLines = 0;
  if (!stem.isEmpty()) {
    const QString input = FileInsideFolder(folder, QStringLiteral("schedule_%1.csv").arg(stem));
    const QList<CGame*> added = ReadScheduleInput(input, *this, places, &skippedLines);
    for (CGame* game : added) {
      // The id is the game's position in the schedule, taken before the append: with 1230 games
      // present, the first one added gets 1230.
      game->id = schedule.size();
      schedule.append(game);
    }
  }
  if (skippedLines > 0 && g_trace_mode)
    TraceLog(QStringLiteral("Export Schedule - %1: %2 input lines skipped").arg(name).arg(skippedLines));

  QList<const CGame*> games;
  // The earliest date is searched for because the schedule need not be in date order: games from
  // the input file were just appended at its end.
  QDate start;
  for (const CGame* game : schedule) {
    if (!game || !game->date.isValid() || !places.contains(game->awayTeam) || !places.contains(game->homeTeam) ||
        game->awayTeam == game->homeTeam)
      continue;
    games.append(game);
    if (!start.isValid() || game->date < start) start = game->date;
  }
  if (games.isEmpty()) return fail(QStringLiteral("%1 has no games between its active teams.").arg(name));

  const int season = g_WorldState ? g_WorldState->Season : WorldDate().year();
  const QString path = FileInsideFolder(folder, GetScheduleFileName(season));
  if (path.isEmpty()) return fail(QStringLiteral("%1 gives no schedule file name.").arg(name));
  // Each game counts for two teams: 1230 games among 30 teams give 41 * 2 = 82. The division comes
  // first and drops any remainder, so the result is even.
  const int gamesPerTeam = games.size() / teams.size() * 2;
  // QSaveFile writes to a temporary file and replaces the target at commit, so a failed export
  // leaves an earlier schedule file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    return fail(QStringLiteral("Could not write %1.").arg(QDir::toNativeSeparators(path)));
  QTextStream out(&file);
  out << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n";
  // The type is built from the same structure key that MatchesScheduleType compares. A start year
  // of -1 makes the import put in the current world year, which lets the file serve in later
  // seasons.
  out << "<SCHEDULE type=\"G" << gamesPerTeam << ScheduleStructureKey(*this) << "\" games_per_team=\"" << gamesPerTeam
      << "\" start_day_of_week=\"" << start.dayOfWeek() << "\" start_month=\"" << start.month() << "\" start_day=\""
      << start.day() << "\" start_year=\"-1\" allstar_game_day=\"\">\n\n";
  out << "<GAMES>\n";
  for (const CGame* game : games) {
    // Days count from 1: with a start on 15 October, a game on 17 October is day 3. Arena -1 tells
    // the import to use the home team's arena.
    out << "<GAME day=\"" << start.daysTo(game->date) + 1 << "\" time=\"2005\" away=\"" << places.value(game->awayTeam)
        << "\" home=\"" << places.value(game->homeTeam) << "\" arena=\"-1\" />\n";
  }
  out << "</GAMES>\n</SCHEDULE>";
  // The stream buffers its text, so it must be flushed before the commit. If the stream reports an
  // error, commit isn't called and the temporary file is dropped.
  out.flush();
  if (out.status() != QTextStream::Ok || !file.commit())
    return fail(QStringLiteral("Could not write %1.").arg(QDir::toNativeSeparators(path)));
  return true;
}

void CLeague::ShuffleTeamsWithinDivisions(QVector<qint32>& map) const {
  // The map is indexed by team id and holds the id that takes its place. It starts as the
  // identity, so teams that are inactive or left unpaired stand for themselves.
  map.resize(g_TeamList.size());
  for (int i = 0; i < map.size(); ++i) map[i] = i;
  QList<CTeam*> teams;
  GetActiveTeams(teams);
  // Each division swaps among itself; teams without a division swap among themselves once.
  for (int division = -1; division < kDivisionSlots; ++division) {
    // A team has one division value and so enters at most one of these lists; a later round can't
    // overwrite the pairs of an earlier one.
    QList<qint32> candidates;
    for (const CTeam* team : teams)
      if (team->division == division && team->id >= 0 && team->id < map.size()) candidates.append(team->id);
    SwapInPairs(candidates, map);
  }
}

// Works all or nothing: games collect in `imported` and reach the league after the last check. A
// file of another structure, or one that is no schedule, is refused without a trace; a damaged one
// is traced.
bool CLeague::ImportScheduleXml(const QString& path, bool swapTeams, bool checkStructure) {
  QVector<qint32> swapMap;
  if (swapTeams) ShuffleTeamsWithinDivisions(swapMap);
  const CLeagueRules* rules = GetRulesByIndex(rulesIndex);
  // Without rules the expected count is -1, which no unsigned games_per_team can equal, so the
  // structure check fails.
  const int expectedGames = IsShortHistoricalSeason() ? kShortSeasonGames : rules ? rules->regularSeasonGames : -1;
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  QList<CTeam*> teams;
  GetActiveTeams(teams);
  auto mapped = [&swapMap, swapTeams](qint32 teamId) { return swapTeams ? swapMap.value(teamId, teamId) : teamId; };

  ImportedGames imported;
  QXmlStreamReader xml(&file);
  QDate start;
  bool accepted = false;
  QString fault;
  while (!xml.atEnd() && fault.isEmpty()) {
    // A parse error also makes atEnd() true, so the loop ends and the error is picked up after it.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attributes = xml.attributes();
    if (xml.name() == QLatin1String("SCHEDULE")) {
      quint16 gamesPerTeam = 0, month = 0, day = 0;
      qint32 year = 0;
      if (!ReadAttribute(attributes, "games_per_team", &gamesPerTeam) ||
          !ReadAttribute(attributes, "start_month", &month) || !ReadAttribute(attributes, "start_day", &day) ||
          !ReadAttribute(attributes, "start_year", &year)) {
        fault = QStringLiteral("a schedule attribute is not a number");
        break;
      }
      if (checkStructure &&
          (!MatchesScheduleType(attributes.value(QLatin1String("type")).toString()) || gamesPerTeam != expectedGames))
        return false;  // a schedule of another league structure
      // Games need the start date, so a GAME element met before this point is a fault.
      accepted = true;
      // Fictional worlds start on 20 September whatever the file says; the game days keep their
      // distance from the start.
      if (g_WorldState && g_WorldState->GameMode == kFictionalWorld) {
        month = 9;
        day = 20;
      }
      // A negative year means the current one. A missing year reads as 0, which QDate doesn't
      // accept, so it ends as an invalid start.
      start = QDate(year >= 0 ? year : WorldDate().year(), month, day);
      if (!start.isValid()) fault = QStringLiteral("the schedule has no valid start date");
    } else if (xml.name() == QLatin1String("GAME")) {
      quint16 note = 0, day = 0, away = 0, home = 0;
      qint32 arena = 0;
      if (!ReadAttribute(attributes, "note", &note) || !ReadAttribute(attributes, "day", &day) ||
          !ReadAttribute(attributes, "away", &away) || !ReadAttribute(attributes, "home", &home) ||
          !ReadAttribute(attributes, "arena", &arena)) {
        fault = QStringLiteral("a game attribute is not a number");
      } else if (note != kRegularGameNote && note != kAllStarGameNote) {
        // Entries with any other note are passed over before their day and teams are looked at.
        continue;
      } else if (!accepted) {
        fault = QStringLiteral("a game comes before the schedule");
      } else if (day < 1 || day > kMaxScheduleDay) {
        fault = QStringLiteral("game day %1 is out of range").arg(day);
      } else if (note == kAllStarGameNote) {
        const QList<CTeam*> allStars = GetAllStarTeams();
        if (allStars.size() != 2) continue;
        const qint32 allStarArena = ChooseAllStarArena();
        // If the file holds several all-star entries, the last one counts; the earlier game must
        // be freed here.
        delete imported.allStarGame;
        CGame* game = imported.allStarGame = new CGame();
        game->league = id;
        game->date = start.addDays(day - 1);
        game->homeTeam = static_cast<quint16>(allStars.at(0)->id);
        game->awayTeam = static_cast<quint16>(allStars.at(1)->id);
        game->arena = allStarArena;
        game->type = CGame::kAllStarGame;
      } else if (away >= teams.size() || home >= teams.size()) {
        continue;  // a team this league does not have
      } else if (away == home) {
        // Comparing the positions before the swap is enough, since the swap map is one-to-one.
        fault = QStringLiteral("a team plays against itself");
      } else if (imported.games.size() >= kMaxFileGames) {
        fault = QStringLiteral("more than %1 games").arg(kMaxFileGames);
      } else {
        // The file's position leads to an active team, its id goes through the swap map, and the
        // result is the team that plays.
        const CTeam* homeTeam = GetTeamByIndex(mapped(teams.at(home)->id));
        const CTeam* awayTeam = GetTeamByIndex(mapped(teams.at(away)->id));
        auto* game = new CGame();
        imported.games.append(game);
        game->league = id;
        game->id = imported.games.size() - 1;
        game->date = start.addDays(day - 1);
        game->homeTeam = static_cast<quint16>(homeTeam->id);
        game->awayTeam = static_cast<quint16>(awayTeam->id);
        // After a swap the file's arena belongs to the former host, so the new home team's own
        // arena is used. The same goes for an arena that can't be found.
        const bool ownArena = arena == -1 || swapTeams || !GetArenaByIndex(arena);
        game->arena = ownArena ? homeTeam->arena : arena;
      }
    }
  }
  if (fault.isEmpty() && xml.hasError())
    fault = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
  if (fault.isEmpty() && !accepted) return false;  // not a schedule
  if (fault.isEmpty() && imported.games.isEmpty()) fault = QStringLiteral("the schedule has no games");
  // Counted over the games actually kept, so entries dropped for an unknown team show up here as
  // missing games.
  if (fault.isEmpty() && checkStructure) {
    // The file promises every team the rules' game count.
    for (const CTeam* team : teams) {
      int games = 0;
      for (const CGame* game : imported.games) games += game->Involves(team->id);
      if (games != expectedGames) {
        fault = QStringLiteral("%1 has %2 games, not %3").arg(team->name).arg(games).arg(expectedGames);
        break;
      }
    }
  }
  if (!fault.isEmpty()) {
    if (g_trace_mode) TraceLog(QStringLiteral("Import Schedule - %1: %2").arg(QDir::toNativeSeparators(path), fault));
    return false;
  }
  schedule.append(imported.games);
  // The league holds these pointers now; without clearing the list, the destructor of `imported`
  // would delete games that are in the schedule.
  imported.games.clear();
  // A file without an all-star entry leaves the league's present extraGame in place.
  if (imported.allStarGame) {
    delete extraGame;
    extraGame = imported.allStarGame;
    imported.allStarGame = nullptr;
  }
  return true;
}

// Tries the sources from the most to the least specific and stops at the first that imports. A
// refused file leaves the schedule untouched, so the next source starts from the same state.
bool CLeague::CreateSchedule(bool generateOnly, bool newGame) {
  const bool tracing = newGame && g_trace_mode;
  if (tracing) TraceLog(QStringLiteral("Create Schedule %1").arg(name));
  if (!generateOnly) {
    const QString folder = SchedulesFolder();
    const int year = WorldDate().year();
    if (tracing) TraceLog(QStringLiteral("Original Schedule %1").arg(name));
    // This season's own file is played as written, without swapped teams. In a new game its
    // structure isn't checked either, so its team and game counts may differ from the rules.
    if (ImportScheduleXml(FileInsideFolder(folder, GetScheduleFileName(year)), false, !newGame)) return true;
    if (tracing) TraceLog(QStringLiteral("Last Year Schedule %1").arg(name));
    // Last season's file must fit the structure, and its teams are swapped within their divisions
    // so that the season isn't a plain repeat.
    if (ImportScheduleXml(FileInsideFolder(folder, GetScheduleFileName(year - 1)), true, true)) return true;
    if (tracing) TraceLog(QStringLiteral("Template Schedule %1").arg(name));
    if (!folder.isEmpty()) {
      // Sorted by name, so the first fitting file in that order wins; each file tried gets a fresh
      // swap of teams.
      const QFileInfoList templates =
          QDir(folder).entryInfoList(QStringList{QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
      for (int i = 0; i < templates.size() && i < kMaxTemplates; ++i) {
        if (ImportScheduleXml(FileInsideFolder(folder, templates.at(i).fileName()), true, true)) {
          UpdateSeasonStartEvents();
          return true;
        }
      }
    }
  }
  if (tracing) TraceLog(QStringLiteral("Generate New Schedule %1").arg(name));
  const bool generated = GenerateSchedule(newGame);
  UpdateSeasonStartEvents();
  return generated;
}
