// The historical world read whole for the historical game, the page's options and Cancel.
#include <QCoreApplication>
#include <QDir>

#include "world/fictional/baseworld.h"
#include "world/gm/tradehistory.h"
#include "world/gm/tradeoffer.h"
#include "world/historical/historicalworld.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playerfile.h"
#include "world/records/arena.h"
#include "world/records/base/folders.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/database/personfiles.h"
#include "world/records/database/worldfile.h"
#include "world/records/geography.h"
#include "world/records/injury.h"
#include "world/records/leaguerules.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/personalfile.h"
#include "world/teams/team.h"
#include "world/teams/teamfile.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("StartHistoricalDialog", text); }

// The game object the reading made because none was open; Cancel or the set-up replaces it.
DATABASE* g_ScratchDatabase = nullptr;

void Trace(const QString& line) {
  if (g_trace_mode) TraceLog(line);
}

// Moves the ownership of the records: clearing `from` leaves one list holding them. The former
// content of `to` is overwritten without being freed, so it must be empty beforehand.
template <class T>
void TakeList(QList<T*>& from, QList<T*>& to) {
  to = from;
  from.clear();
}

bool ReadWorldDateOnly(const QString& folder, QString* error) {
  // "world.dat" holds the whole world state; the historical game takes its date alone.
  const CWorldState kept = g_WorldState ? *g_WorldState : CWorldState();
  const bool read = ReadWorldFile(folder, error);
  if (g_WorldState) {
    // The date is saved before the old state is put back over everything the file brought in.
    // After a failed read the old date returns too.
    const QDate date = g_WorldState->Date;
    *g_WorldState = kept;
    if (read) g_WorldState->Date = date;
  }
  return read;
}

bool ReadNations(const QString& folder, QString* error) {
  if (!ReadNationsFile(folder, error)) return false;
  // Flags are loaded only once the whole file has been read.
  for (CNation* nation : qAsConst(g_NationList))
    if (nation) nation->LoadFlag();
  return true;
}

bool ReadPlayers(const QString& folder, QString* error) { return ReadPlayersFile(folder, error); }
bool ReadTeams(const QString& folder, QString* error) { return ReadTeamsFile(folder, error); }

// One file of the historical world in reading order: the step shown before it (-1 none), whether
// the world cannot do without it, and its reader.
struct SourceFile {
  int step;
  const char* text;
  const char* name;
  bool required;
  bool (*read)(const QString& folder, QString* error);
};

// Players, teams, leagues and rules are required, and a failure there ends the reading; any other
// file is skipped with a trace line. The steps never fall from row to row, so the progress bar
// does not run backwards.
const SourceFile kSourceFiles[] = {
    {5, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Cities ..."), "cities.dat", false, ReadCitiesFile},
    {6, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load States ..."), "states.dat", false, ReadStatesFile},
    {7, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Nations ..."), "nations.dat", false, ReadNations},
    {7, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Regions ..."), "regions.dat", false, ReadRegionsFile},
    {8, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Players ..."), "players.dat", true, ReadPlayers},
    {8, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Templates ..."), "template.dat", false, ReadTemplatesFile},
    {9, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Teams ..."), "teams.dat", true, ReadTeams},
    {-1, nullptr, "tactic_templates.dat", false, ReadTacticTemplatesFile},
    {10, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Leagues ..."), "leagues.dat", true, ReadLeaguesFile},
    {11, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Personal ..."), "personal.dat", false, ReadPersonalFile},
    {13, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Rules ..."), "rules.dat", true, ReadRulesFile},
    {14, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Tournaments ..."), "tournaments.dat", false,
     ReadTournamentsFile},
    {15, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Arenas ..."), "arenas.dat", false, ReadArenasFile},
    {15, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Drafts ..."), "draft.dat", false, ReadDraftsFile},
    {15, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Trades ..."), "trade.dat", false, ReadTradeOffers},
    {-1, nullptr, "trade_history.dat", false, ReadTradeHistory},
    {-1, nullptr, "world.dat", false, ReadWorldDateOnly},
    {16, QT_TRANSLATE_NOOP("StartHistoricalDialog", "Load Events ..."), "league_event.dat", false,
     ReadLeagueEventsFile},
};
constexpr int kNamesStep = 17;

// Empties the world lists and, when the reading made it, drops the scratch game object.
void CloseReadWorld() {
  CloseFictionalWorld();
  // Deletes the game object only if it is still the one the reading made; a game that was open
  // before stays open.
  if (g_ScratchDatabase && g_Database == g_ScratchDatabase) {
    delete g_Database;
    g_Database = nullptr;
  }
  // Forgets the address, so that a later call cannot mistake a new object at the same place for
  // the scratch one.
  g_ScratchDatabase = nullptr;
}

}  // namespace

// qDeleteAll frees the records but leaves their pointers in the lists, hence the clear() calls.
// Null slots left by the set-up do no harm, and a second call finds nothing to free.
void HistoricalSource::Clear() {
  qDeleteAll(leagues);
  qDeleteAll(teams);
  qDeleteAll(arenas);
  qDeleteAll(players);
  qDeleteAll(staff);
  leagues.clear();
  teams.clear();
  arenas.clear();
  players.clear();
  staff.clear();
}

QString HistoricalSourceFolder() {
  return QDir(g_FolderList.value(VKR_CUST_DATA)).filePath(QStringLiteral("quickstart_games/Historical.quick"));
}

// On success leagues, teams, arenas, players and staff end up in `source`, while the rest, such as
// rules, drafts and tournaments, stays in the world lists. With a null `source` all of it stays
// there. On refusal both places are emptied. The progress display is closed either way.
HistoricalRead ReadHistoricalSource(const QString& folder, const QString& injuriesPath,
                                    const FictionalProgress& progress, HistoricalSource* source, QString* message) {
  auto refuse = [&](HistoricalRead result, const QString& why) {
    progress.Close();
    CloseReadWorld();
    if (source) source->Clear();
    if (message) *message = why;
    return result;
  };
  progress.Open(kHistoricalReadSteps);
  progress.Update(1, Tr("Copy Files ..."));
  progress.Update(4, Tr("Load Continents ..."));
  {
    // A first look at the continents file serves as the version check: missing or not opened, it
    // counts as an invalid version rather than a missing file. The block ends the reader's life
    // before ReadContinentsFile reads the same file.
    RecordFileReader reader;
    if (!reader.Open(folder, RecordFiles::Continents) || reader.Missing())
      return refuse(HistoricalRead::kInvalidVersion, InvalidDatabaseVersionText());
  }
  // A game object is made only when none is open, and it is remembered so that CloseReadWorld can
  // drop it again.
  if (!g_Database) {
    g_ScratchDatabase = new DATABASE(QStringLiteral("Historical.lg"));
    g_Database = g_ScratchDatabase;
  }
  QString why;
  if (!ReadContinentsFile(folder, &why))
    return refuse(HistoricalRead::kMissingFile, Tr("The historical database could not be read: %1").arg(why));
  for (const SourceFile& file : kSourceFiles) {
    if (file.step >= 0) progress.Update(file.step, Tr(file.text));
    why.clear();
    const QString name = QString::fromLatin1(file.name);
    const bool exists = QDir(folder).exists(name);
    // Only a file that exists and is read without error goes on from here. Both other cases fall
    // through and differ just in the reason given.
    if (exists && file.read(folder, &why)) continue;
    if (file.required) {
      const QString reason = exists ? why : QStringLiteral("\"%1\" is missing").arg(name);
      return refuse(HistoricalRead::kMissingFile, Tr("The historical database could not be read: %1").arg(reason));
    }
    Trace(QStringLiteral("Historical game - %1 skipped: %2").arg(name, exists ? why : QStringLiteral("missing")));
  }
  why.clear();
  // A message is traced even when the loading succeeds; neither case stops the reading.
  if (!LoadInjuryTypes(injuriesPath, &why) || !why.isEmpty())
    Trace(QStringLiteral("Historical game - injuries.txt: %1").arg(why));
  progress.Update(kNamesStep, Tr("Import Names ..."));
  why.clear();
  if (!ReadNamesFile(folder, &why)) Trace(QStringLiteral("Historical game - names.dat skipped: %1").arg(why));
  if (source) {
    // Frees what an earlier reading left, since TakeList would overwrite those pointers.
    source->Clear();
    TakeList(g_LeagueList, source->leagues);
    TakeList(g_TeamList, source->teams);
    TakeList(g_ArenaList, source->arenas);
    TakeList(g_PlayerList, source->players);
    TakeList(g_PersonalList, source->staff);
  }
  progress.Close();
  return HistoricalRead::kRead;
}

void ReplaceOpenGame(const QString& folderName) {
  delete g_Database;
  // The scratch object, if there was one, has just been deleted. Were its address kept, the new
  // game could be created at the same place and CloseReadWorld would delete it.
  g_ScratchDatabase = nullptr;
  g_Database = new DATABASE(folderName);
  g_Database->CreateGameFolders();
  g_GameFolders.gameOpen = true;
}

// The read world lies in two places, the source and the world lists, so both are emptied.
void CloseHistoricalSource(HistoricalSource& source) {
  source.Clear();
  CloseReadWorld();
}

// The seasons come from the first league's structure table alone, in the order of its rows. No
// first league gives an empty list.
QList<int> HistoricalSeasons(const HistoricalSource& source) {
  QList<int> seasons;
  const CLeague* first = source.leagues.value(0);
  if (!first) return seasons;
  const int rowSize = CLeague::kStructureHistoryRowSize;
  const int rows = std::min<int>(first->structureHistoryRows, first->structureHistory.size() / rowSize);
  for (int row = 0; row < rows; ++row) {
    // The first value of a row is its season, the same one ApplySeasonStructure searches for. Both
    // limits below are themselves allowed.
    const int year = first->structureHistory.at(row * rowSize);
    if (year >= kFirstHistoricalSeason && year <= kLastHistoricalSeason) seasons << year;
  }
  return seasons;
}

// An empty text means the world can be used.
QString HistoricalSourceRefusal(const HistoricalSource& source) {
  if (source.leagues.size() < 2) return Tr("The historical database needs two leagues!");
  if (HistoricalSeasons(source).isEmpty()) return Tr("The historical database offers no season!");
  return QString();
}

// Needs the leagues still in `source`, so it belongs before the set-up, which takes them out.
// Without a world state nothing is stored, not even the leagues' drafts.
void StoreHistoricalOptions(HistoricalSource& source, const HistoricalOptions& options) {
  if (!g_WorldState) return;
  CWorldState& state = *g_WorldState;
  state.HistoricalDraftRookies = options.draftRookies;
  state.HistoricalDraftPool = options.draftRookies;
  for (int i = 0; i < source.leagues.size(); ++i) {
    CLeague* league = source.leagues.at(i);
    if (!league) continue;
    // Both indexes are reset first, so without draft rookies, or without a fitting draft, the
    // league has none.
    league->secondDraftIndex = kNoIndex;
    league->draftIndex = kNoIndex;
    if (!options.draftRookies) continue;
    // Finds the latest draft not after the season. For 1975 and drafts of 1974, 1976 and 1975 in
    // this order, 1974 is taken, 1976 passed over, and 1975 replaces 1974. Of two drafts of one
    // year the first stays.
    int bestYear = -1;
    for (int d = 0; d < g_DraftList.size(); ++d) {
      const CDraft* draft = g_DraftList.at(d);
      // The league is matched by its position in the source, and expansion drafts do not count.
      if (!draft || draft->isExpansionDraft || draft->expansionLeagueId != i) continue;
      if (draft->draftYear > options.season || draft->draftYear <= bestYear) continue;
      bestYear = draft->draftYear;
      league->draftIndex = d;
    }
  }
  state.HistoricalAutoExpand = options.autoExpand;
  state.HistoricalExpansionDraft = options.expansionDraft;
  state.HistoricalDevelopment = static_cast<quint16>(options.development);
  // Replaces the date read from "world.dat": season 1975 starts on 7 October 1975.
  state.Date = QDate(options.season, 10, 7);
  state.Season = options.season;
  state.GameMode = kHistoricalWorld;
}
