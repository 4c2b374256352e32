// Loading, saving and closing the open game's folder.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QVector>
#include <algorithm>

#include "world/gm/tradehistory.h"
#include "world/gm/tradeoffer.h"
#include "world/helper/helper.h"
#include "world/leagues/draft.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playerfile.h"
#include "world/players/playerfileversions.h"
#include "world/records/arena.h"
#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/database/personfiles.h"
#include "world/records/database/savecommit.h"
#include "world/records/database/savedgames.h"
#include "world/records/database/worldfile.h"
#include "world/records/facedata.h"
#include "world/records/geography.h"
#include "world/records/injury.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/names.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/personalfile.h"
#include "world/teams/capcommitments.h"
#include "world/teams/openofferindex.h"
#include "world/teams/team.h"
#include "world/teams/teamfile.h"
#include "world/teams/teamfileversions.h"

namespace {

// --- After-load repairs ---

// Teams files before version 10 carry no coach and manager links: take them from the staff.
void RebuildStaffLinks() {
  for (const CPersonal* staff : qAsConst(g_PersonalList)) {
    if (!staff) continue;
    CTeam* team = GetTeamByIndex(staff->team);
    if (!team) continue;
    if (staff->role == 2 || staff->role == 0) team->headCoach = staff->id;
    if (staff->role == 1 || staff->role == 0) team->generalManager = staff->id;
  }
}

// Player files of version 2 stored the overall pick in the round column: make it the pick
// within the round again.
void RepairDraftRecords() {
  constexpr int kWidth = kDraftRecordFields;
  enum { kDraftIndex = 0, kSeason = 1, kRound = 2, kPickInRound = 3, kOverallPick = 5 };
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player) continue;
    QList<qint32>& records = player->draftRecords;
    for (int row = 0; row < records.size() / kWidth; ++row) {
      qint32* r = &records[row * kWidth];
      const CDraft* draft = GetDraftByIndex(r[kDraftIndex]);
      if (!draft || r[kOverallPick] < 0) continue;
      int teams = 0;
      for (const CLeague* league : qAsConst(g_LeagueList))
        if (league && (league->draftIndex == r[kDraftIndex] || league->secondDraftIndex == r[kDraftIndex]))
          teams += league->CountTeamsOfPreviousSeason(r[kSeason]);
      r[kPickInRound] = r[kOverallPick] - teams * r[kRound];
    }
  }
}

// What older files lack, and the links between records that are stored as ids, once every file
// is read.
void RepairAfterLoad(DATABASE& db) {
  if (g_TeamFileVersion < TeamFileVersion::kWithStaffLinks) RebuildStaffLinks();
  // The version is that of "retired.dat", the player file read last.
  if (g_PlayerFileVersion == PlayerFileVersion::kWithDraftRecordsInEights) RepairDraftRecords();
  LinkPersonNames();
  db.defaultLastName = DefaultNameIndex(false);
  db.defaultFirstName = DefaultNameIndex(true);
}

// --- The files of a game folder ---

using FileReader = bool (*)(DATABASE& db, const QString& folder, QString* why, const RecordProgress& progress);
using FileWriter = bool (*)(DATABASE& db, const QString& folder, QString* why);

template <bool (*Read)(const QString&, QString*)>
bool Reads(DATABASE&, const QString& folder, QString* why, const RecordProgress&) {
  return Read(folder, why);
}
template <bool (*Read)(const QString&, QString*, const RecordProgress&)>
bool ReadsInChunks(DATABASE&, const QString& folder, QString* why, const RecordProgress& progress) {
  return Read(folder, why, progress);
}
template <bool (*Write)(const QString&, QString*)>
bool Writes(DATABASE&, const QString& folder, QString* why) {
  return Write(folder, why);
}

bool ReadMessages(DATABASE& db, const QString&, QString* why, const RecordProgress&) { return db.LoadMessages(why); }
// The texts go to the stage's messages folder with it; CommitSave moves them along.
bool WriteMessages(DATABASE& db, const QString& folder, QString* why) { return db.StageMessages(folder, why); }

// The time since the load or save last let pending window events run.
QElapsedTimer& SinceEventsRan() {
  static QElapsedTimer timer;
  return timer;
}

// Between two progress steps, long work that moves no bar lets pending window events run once this
// long has passed since they last did, so that the window never waits much longer.
constexpr qint64 kIdleEventsMs = 40;

void LetEventsRunWhenDue() {
  if (!QCoreApplication::instance() || (SinceEventsRan().isValid() && SinceEventsRan().elapsed() < kIdleEventsMs))
    return;
  QCoreApplication::processEvents();
  SinceEventsRan().start();
}

// The team reader loads each team's logo through a fresh handle; nothing is created here. The
// logos, read after the last step of the teams, let the window run between them.
bool ReadTeams(DATABASE& db, const QString& folder, QString* why, const RecordProgress& progress) {
  delete g_GameFolders.teamLogos;
  g_GameFolders.teamLogos = new QDir(g_FolderList.value(VKR_SAVEDGAMES));
  if (g_GameFolders.teamLogos->cd(db.folderName) && g_GameFolders.teamLogos->cd(QStringLiteral("graphics")))
    g_GameFolders.teamLogos->cd(QStringLiteral("logo_teams"));
  return ReadTeamsFile(folder, why, progress, LetEventsRunWhenDue);
}

constexpr int kNoStep = -1;

// One file of a game folder. The load reads the files in table order, emitting loadStep with
// loadText before the file; a file read in chunks (chunks > 0) emits loadText again before every
// k-th record, k = count / chunks (at least 1), with steps counting up from firstChunkStep. The
// save writes them in the order of their saveStep (the table order among equal steps), emitting
// the step with saveText when the file has one.
struct GameFile {
  const char* name;
  bool required;  // a saved game must hold it; a missing optional file reads as empty
  int loadStep;
  const char* loadText;
  int chunks;
  int firstChunkStep;
  FileReader read;
  int saveStep;
  const char* saveText;
  FileWriter write;
};

const GameFile kGameFiles[] = {
    {"continents.dat", true, 15, QT_TR_NOOP("Load Continents ..."), 0, 0, Reads<ReadContinentsFile>, 1,
     QT_TR_NOOP("Save Continents ..."), Writes<WriteContinentsFile>},
    {"cities.dat", true, 16, QT_TR_NOOP("Load Cities ..."), 0, 0, Reads<ReadCitiesFile>, 4,
     QT_TR_NOOP("Save Cities ..."), Writes<WriteCitiesFile>},
    {"states.dat", true, 17, QT_TR_NOOP("Load States ..."), 0, 0, Reads<ReadStatesFile>, 3,
     QT_TR_NOOP("Save States ..."), Writes<WriteStatesFile>},
    {"nations.dat", true, 18, QT_TR_NOOP("Load Nations ..."), 0, 0, Reads<ReadNationsFile>, 2,
     QT_TR_NOOP("Save Nations ..."), Writes<WriteNationsFile>},
    {"regions.dat", true, 19, QT_TR_NOOP("Load Regions ..."), 0, 0, Reads<ReadRegionsFile>, 4,
     QT_TR_NOOP("Save Regions ..."), Writes<WriteRegionsFile>},
    {"players.dat", true, 20, QT_TR_NOOP("Load Players ..."), 10, 22, ReadsInChunks<ReadPlayersFile>, 7,
     QT_TR_NOOP("Save Players ..."), Writes<WritePlayersFile>},
    {"template.dat", false, 33, QT_TR_NOOP("Load Templates ..."), 0, 0, Reads<ReadTemplatesFile>, 7,
     QT_TR_NOOP("Save Templates ..."), Writes<WriteTemplatesFile>},
    {"world.dat", true, kNoStep, nullptr, 0, 0, Reads<ReadWorldFile>, 13, QT_TR_NOOP("Save World ..."),
     Writes<WriteWorldFile>},
    {"teams.dat", true, kNoStep, QT_TR_NOOP("Load Teams ..."), 8, 34, ReadTeams, 6, QT_TR_NOOP("Save Teams ..."),
     Writes<WriteTeamsFile>},
    {"tactic_templates.dat", false, kNoStep, nullptr, 0, 0, Reads<ReadTacticTemplatesFile>, 6, nullptr,
     Writes<WriteTacticTemplatesFile>},
    {"allstarteams.dat", false, kNoStep, nullptr, 0, 0, Reads<ReadAllStarTeamsFile>, 6,
     QT_TR_NOOP("Save All-Star Teams ..."), Writes<WriteAllStarTeamsFile>},
    {"leagues.dat", true, 43, QT_TR_NOOP("Load Leagues ..."), 0, 0, Reads<ReadLeaguesFile>, 5,
     QT_TR_NOOP("Save Leagues ..."), Writes<WriteLeaguesFile>},
    {"personal.dat", true, 43, QT_TR_NOOP("Load Personal ..."), 0, 0, Reads<ReadPersonalFile>, 8,
     QT_TR_NOOP("Save Personnel ..."), Writes<WritePersonalFile>},
    {"retired.dat", true, kNoStep, QT_TR_NOOP("Load Retired Players ..."), 10, 44, ReadsInChunks<ReadRetiredFile>, 9,
     QT_TR_NOOP("Save Retired Players ..."), Writes<WriteRetiredFile>},
    {"rules.dat", true, 54, QT_TR_NOOP("Load Rules ..."), 0, 0, Reads<ReadRulesFile>, 10, QT_TR_NOOP("Save Rules ..."),
     Writes<WriteRulesFile>},
    {"tournaments.dat", false, 55, QT_TR_NOOP("Load Tournaments ..."), 0, 0, Reads<ReadTournamentsFile>, 11,
     QT_TR_NOOP("Save Tournaments ..."), Writes<WriteTournamentsFile>},
    {"arenas.dat", false, 56, QT_TR_NOOP("Load Arenas ..."), 0, 0, Reads<ReadArenasFile>, 12,
     QT_TR_NOOP("Save Arenas ..."), Writes<WriteArenasFile>},
    {"draft.dat", false, 57, QT_TR_NOOP("Load Drafts ..."), 0, 0, Reads<ReadDraftsFile>, 12,
     QT_TR_NOOP("Save Drafts ..."), Writes<WriteDraftsFile>},
    {"trade.dat", false, 58, QT_TR_NOOP("Load Trades ..."), 0, 0, Reads<ReadTradeOffers>, 12,
     QT_TR_NOOP("Save Trades ..."), Writes<WriteTradeOffers>},
    {"trade_history.dat", false, kNoStep, nullptr, 0, 0, Reads<ReadTradeHistory>, 12, nullptr,
     Writes<WriteTradeHistory>},
    {"league_event.dat", false, 59, QT_TR_NOOP("Load Events ..."), 0, 0, Reads<ReadLeagueEventsFile>, 14,
     QT_TR_NOOP("Save Events ..."), Writes<WriteLeagueEventsFile>},
    {"messages.dat", false, 60, QT_TR_NOOP("Load News ..."), 0, 0, ReadMessages, 15, QT_TR_NOOP("Save News ..."),
     WriteMessages},
    {"names.dat", false, 61, QT_TR_NOOP("Import Names ..."), 0, 0, Reads<ReadNamesFile>, 15, nullptr,
     Writes<WriteNamesFile>},
    {"faces_players.dat", false, 62, QT_TR_NOOP("Load Face Data ..."), 0, 0, Reads<ReadPlayerFacesFile>, 16,
     QT_TR_NOOP("Save Face Data ..."), Writes<WritePlayerFacesFile>},
    {"faces_personnel.dat", false, kNoStep, nullptr, 0, 0, Reads<ReadStaffFacesFile>, 16, nullptr,
     Writes<WriteStaffFacesFile>},
};

// The table in save order.
QVector<const GameFile*> SaveOrder() {
  QVector<const GameFile*> files;
  for (const GameFile& file : kGameFiles) files.append(&file);
  std::stable_sort(files.begin(), files.end(),
                   [](const GameFile* a, const GameFile* b) { return a->saveStep < b->saveStep; });
  return files;
}
}  // namespace

QString DATABASE::GameFolderPath() const { return QDir(g_FolderList.value(VKR_SAVEDGAMES)).filePath(folderName); }

void DATABASE::Progress(int step, const char* text) {
  emit UpdateProgressBar(step, tr(text));
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
  SinceEventsRan().start();
}

bool DATABASE::RefuseDuringAdvance(WorldFileAction action, const char* traceName, QString* error) {
  const QString why = WorldAdvancingRefusal(action);
  if (g_trace_mode) TraceLog(QStringLiteral("%1 - %2").arg(QLatin1String(traceName), why));
  if (error) *error = why;
  return false;
}

bool DATABASE::LoadGame(QString* error) {
  if (IsWorldAdvancing()) return RefuseDuringAdvance(WorldFileAction::kLoad, "Load Game", error);
  DropOpenOfferIndex();  // the players' records are read anew
  DropCapCommitmentIndex();
  // The files are read one after the other: each takes the memory of the one before.
  struct KeptReadMemory {
    KeptReadMemory() { KeepRecordReadMemory(true); }
    ~KeptReadMemory() { KeepRecordReadMemory(false); }
  } keptReadMemory;
  const QString folder = GameFolderPath();
  QString why;
  auto fail = [&](const QString& reason) {
    if (g_trace_mode) TraceLog(QStringLiteral("Load Game - %1").arg(reason));
    CloseGame(false);
    if (error) *error = reason;
    return false;
  };
  if (!CheckGameFolder(&why)) return fail(why);
  if (!QDir(folder).exists()) return fail(QStringLiteral("the game folder \"%1\" does not exist").arg(folderName));
  if (!RecoverInterruptedSave(folder, &why)) return fail(why);
  QStringList present;
  for (const GameFile& file : kGameFiles) {
    const QString name = QString::fromLatin1(file.name);
    if (QFile::exists(QDir(folder).filePath(name)))
      present << name;
    else if (file.required)
      return fail(QStringLiteral("\"%1\" is missing").arg(name));
  }
  // Each record file is checked against the manifest by the reader that reads it.
  struct VerificationEnded {
    ~VerificationEnded() { EndLoadVerification(); }
  } verificationEnded;
  if (!BeginLoadVerification(folder, &why, present)) return fail(why);

  for (const GameFile& file : kGameFiles) {
    if (file.loadStep != kNoStep) Progress(file.loadStep, file.loadText);
    RecordProgress chunks;
    if (file.chunks > 0) {
      chunks = [this, &file](int index, int count) {
        const int k = qMax(1, count / file.chunks);
        if (index % k == 0) Progress(file.firstChunkStep + index / k, file.loadText);
      };
    }
    if (!file.read(*this, folder, &why, chunks)) return fail(why);
  }
  if (!FinishLoadVerification(&why)) return fail(why);
  RepairAfterLoad(*this);
  FileLoadedOpenOffers();  // from the notes of the player file's read
  FileLoadedCapCommitments();
  // The game's own default portraits stand in for people without one.
  LoadGameDefaultPictures();
  if (g_WorldState) g_WorldState->GameStarted = true;
  Progress(64, QT_TR_NOOP("Finished Loading ..."));
  EmitWorldEvent(WorldOpened{folder});
  return true;
}

bool DATABASE::SaveGame(QString* error) {
  if (IsWorldAdvancing()) return RefuseDuringAdvance(WorldFileAction::kSave, "Save Game", error);
  // A saved world holds each game either not begun or finished.
  if (g_WorldState) g_WorldState->FinishLiveGame();
  const QString folder = GameFolderPath();
  auto fail = [&](const QString& reason) {
    if (g_trace_mode) TraceLog(QStringLiteral("Save Game - %1").arg(reason));
    if (error) *error = reason;
    return false;
  };
  QString why;
  if (!CheckGameFolder(&why)) return fail(why);
  if (!QDir(folder).exists() && !QDir().mkpath(folder))
    return fail(QStringLiteral("the game folder \"%1\" cannot be created").arg(folderName));
  QString stage;
  if (!BeginSave(folder, &stage, &why)) return fail(why);

  QStringList written;
  bool ok = true;
  for (const GameFile* file : SaveOrder()) {
    if (file->saveText) Progress(file->saveStep, file->saveText);
    if (!file->write(*this, stage, &why)) {
      ok = false;
      break;
    }
    written << QString::fromLatin1(file->name);
  }
  if (ok) ok = CommitSave(folder, written, false, &why, LetEventsRunWhenDue);
  FinishStagedMessages(ok);
  if (!ok) {
    AbandonSave(folder);
    return fail(why);
  }

  Progress(16, QT_TR_NOOP("Save Settings ..."));
  UpdateSavedGameEntry();
  if (g_CSettings) SaveSettings();
  return true;
}

bool DATABASE::UpdateSavedGameEntry() {
  if (!g_SavedGames || !CheckGameFolder()) return false;
  const QString saves = g_FolderList.value(VKR_SAVEDGAMES);
  ReadSavedGamesCatalogue(saves);
  CSavedGameEntry* entry = FindOrAddSavedGame(gameName);
  if (!entry) return false;
  entry->name = gameName;
  if (g_WorldState) entry->date = g_WorldState->Date;
  entry->path = GameFolderPath();
  entry->folder = folderName;  // the game name and ".lg": CheckGameFolder holds to that
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager == kNoManager ? -1 : g_CurrentManager);
  const CTeam* team = manager ? GetTeamByIndex(manager->team) : nullptr;
  const CLeague* league = GetLeagueByIndex(team ? team->league : 0);
  if (!league) league = GetLeagueByIndex(0);
  entry->league = league ? league->name : QStringLiteral("-");
  return WriteSavedGamesCatalogue(*g_SavedGames, saves);
}
