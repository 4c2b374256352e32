// Where a league's regular season comes from: this season's or last season's schedule file, a
// template of the "schedules" folder, or the generator; and the reader of schedule files.
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
constexpr int kMaxFileGames = 20000;
constexpr int kMaxTemplates = 1000;

bool IsShortHistoricalSeason() {
  return g_WorldState && g_WorldState->GameMode == kHistoricalWorld && WorldDate().year() == kShortSeasonYear;
}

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
  if (path.isEmpty() || !info.exists()) return path;
  const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
  const QString canonical = info.canonicalFilePath();
  if (canonicalFolder.isEmpty() || !canonical.startsWith(canonicalFolder + QLatin1Char('/'))) return QString();
  return canonical;
}

// A number attribute; a missing one reads as 0. False when the text is not such a number.
bool ReadAttribute(const QXmlStreamAttributes& attributes, const char* name, quint16* out) {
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

// The games read from one file; deleted unless handed to the league.
struct ImportedGames {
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
    map[a] = b;
    map[b] = a;
    candidates.removeAt(other);
    candidates.removeAt(0);
  }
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
  if (!rules && !IsShortHistoricalSeason()) return false;
  QString signature =
      QStringLiteral("G%1").arg(IsShortHistoricalSeason() ? kShortSeasonGames : rules->regularSeasonGames);
  if (CountConferences() > 0) {
    int base = 0;  // division slots of the next conference with divisions
    for (int c = 0; c < kConferenceSlots; ++c) {
      if (conferenceNames.at(c).isEmpty()) continue;
      signature += QStringLiteral("_C%1").arg(c + 1);
      if (CountDivisionsInConference(c) > 0) {
        int ordinal = 0;
        for (int d = base; d < base + kDivisionsPerConference && d < kDivisionSlots; ++d)
          if (!divisionNames.at(d).isEmpty())
            signature += QStringLiteral("_D%1_T%2").arg(++ordinal).arg(GetTeamCount(c, d));
        base += kDivisionsPerConference;
      } else {
        signature += QStringLiteral("_T%1").arg(CountTeamsInConference(c));
      }
    }
  } else if (CountDivisions() > 0) {
    int ordinal = 0;
    for (int d = 0; d < kDivisionSlots; ++d)
      if (!divisionNames.at(d).isEmpty())
        signature += QStringLiteral("_D%1_T%2").arg(++ordinal).arg(CountTeamsInDivision(d));
  } else {
    signature += QStringLiteral("_T%1").arg(GetTeamCount(-1, -1));
  }
  return signature == type;
}

void CLeague::ShuffleTeamsWithinDivisions(QVector<qint32>& map) const {
  map.resize(g_TeamList.size());
  for (int i = 0; i < map.size(); ++i) map[i] = i;
  QList<CTeam*> teams;
  GetActiveTeams(teams);
  // Each division swaps among itself; teams without a division swap among themselves once.
  for (int division = -1; division < kDivisionSlots; ++division) {
    QList<qint32> candidates;
    for (const CTeam* team : teams)
      if (team->division == division && team->id >= 0 && team->id < map.size()) candidates.append(team->id);
    SwapInPairs(candidates, map);
  }
}

bool CLeague::ImportScheduleXml(const QString& path, bool swapTeams, bool checkStructure) {
  QVector<qint32> swapMap;
  if (swapTeams) ShuffleTeamsWithinDivisions(swapMap);
  const CLeagueRules* rules = GetRulesByIndex(rulesIndex);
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
      accepted = true;
      if (g_WorldState && g_WorldState->GameMode == kFictionalWorld) {
        month = 9;
        day = 20;
      }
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
        continue;
      } else if (!accepted) {
        fault = QStringLiteral("a game comes before the schedule");
      } else if (day < 1 || day > kMaxScheduleDay) {
        fault = QStringLiteral("game day %1 is out of range").arg(day);
      } else if (note == kAllStarGameNote) {
        const QList<CTeam*> allStars = GetAllStarTeams();
        if (allStars.size() != 2) continue;
        const qint32 allStarArena = ChooseAllStarArena();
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
        fault = QStringLiteral("a team plays against itself");
      } else if (imported.games.size() >= kMaxFileGames) {
        fault = QStringLiteral("more than %1 games").arg(kMaxFileGames);
      } else {
        const CTeam* homeTeam = GetTeamByIndex(mapped(teams.at(home)->id));
        const CTeam* awayTeam = GetTeamByIndex(mapped(teams.at(away)->id));
        auto* game = new CGame();
        imported.games.append(game);
        game->league = id;
        game->id = imported.games.size() - 1;
        game->date = start.addDays(day - 1);
        game->homeTeam = static_cast<quint16>(homeTeam->id);
        game->awayTeam = static_cast<quint16>(awayTeam->id);
        const bool ownArena = arena == -1 || swapTeams || !GetArenaByIndex(arena);
        game->arena = ownArena ? homeTeam->arena : arena;
      }
    }
  }
  if (fault.isEmpty() && xml.hasError())
    fault = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
  if (fault.isEmpty() && !accepted) return false;  // not a schedule
  if (fault.isEmpty() && imported.games.isEmpty()) fault = QStringLiteral("the schedule has no games");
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
  imported.games.clear();
  if (imported.allStarGame) {
    delete extraGame;
    extraGame = imported.allStarGame;
    imported.allStarGame = nullptr;
  }
  return true;
}

bool CLeague::CreateSchedule(bool generateOnly, bool newGame) {
  const bool tracing = newGame && g_trace_mode;
  if (tracing) TraceLog(QStringLiteral("Create Schedule %1").arg(name));
  if (!generateOnly) {
    const QString folder = SchedulesFolder();
    const int year = WorldDate().year();
    if (tracing) TraceLog(QStringLiteral("Original Schedule %1").arg(name));
    if (ImportScheduleXml(FileInsideFolder(folder, GetScheduleFileName(year)), false, !newGame)) return true;
    if (tracing) TraceLog(QStringLiteral("Last Year Schedule %1").arg(name));
    if (ImportScheduleXml(FileInsideFolder(folder, GetScheduleFileName(year - 1)), true, true)) return true;
    if (tracing) TraceLog(QStringLiteral("Template Schedule %1").arg(name));
    if (!folder.isEmpty()) {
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
