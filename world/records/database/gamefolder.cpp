// Loading, saving and closing the open game's folder.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

#include "world/records/message.h"
#include "world/records/store/worldstate.h"
#include "world/gm/tradehistory.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/draft.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playerfile.h"
#include "world/records/arena.h"
#include "world/records/base/folders.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/store/recordfile.h"
#include "world/records/database/savedgames.h"
#include "world/records/database/worldfile.h"
#include "world/records/store/worldlists.h"
#include "world/records/facedata.h"
#include "world/records/geography.h"
#include "world/records/injury.h"
#include "world/records/leaguerules.h"
#include "world/records/database/personfiles.h"
#include "world/records/names.h"
#include "world/staff/personal.h"
#include "world/staff/personalfile.h"
#include "world/teams/teamfile.h"
#include "world/teams/team.h"

namespace {
const QString kGameFolderEnding = QStringLiteral(".lg");
const QString kStagingFolder = QStringLiteral(".saving");

// Files a saved game must hold; the others read as empty when missing (older games).
const RecordFileInfo* const kRequiredFiles[] = {
    &RecordFiles::Continents, &RecordFiles::Cities,   &RecordFiles::States, &RecordFiles::Nations,
    &RecordFiles::Regions,    &RecordFiles::Players,  &RecordFiles::Teams,  &RecordFiles::Leagues,
    &RecordFiles::Personal,   &RecordFiles::Retired,  &RecordFiles::Rules,
};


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
}  // namespace

QString DATABASE::GameFolderPath() const { return QDir(g_FolderList.value(VKR_SAVEDGAMES)).filePath(folderName); }

void DATABASE::Progress(int step, const char* text) {
  emit UpdateProgressBar(step, tr(text));
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

bool DATABASE::LoadGame(QString* error) {
  const QString folder = GameFolderPath();
  QString why;
  auto fail = [&](const QString& reason) {
    if (g_trace_mode) TraceLog(QStringLiteral("Load Game - %1").arg(reason));
    CloseGame(false);
    if (error) *error = reason;
    return false;
  };
  if (!QDir(folder).exists()) return fail(QStringLiteral("the game folder \"%1\" does not exist").arg(folderName));
  for (const RecordFileInfo* info : kRequiredFiles)
    if (!QFile::exists(QDir(folder).filePath(QString::fromLatin1(info->name))))
      return fail(QStringLiteral("\"%1\" is missing").arg(QString::fromLatin1(info->name)));
  if (!QFile::exists(QDir(folder).filePath(kWorldFileName)))
    return fail(QStringLiteral("\"%1\" is missing").arg(kWorldFileName));

  // The step of a list file read in chunks: emitted before the first record and every k-th,
  // k = count / divisor (at least 1), counting up from firstStep.
  auto chunked = [this](int divisor, int firstStep, const char* text) -> RecordProgress {
    return [=](int index, int count) {
      const int k = qMax(1, count / divisor);
      if (index % k == 0) Progress(firstStep + index / k, text);
    };
  };

  Progress(15, QT_TR_NOOP("Load Continents ..."));
  if (!ReadContinentsFile(folder, &why)) return fail(why);
  Progress(16, QT_TR_NOOP("Load Cities ..."));
  if (!ReadCitiesFile(folder, &why)) return fail(why);
  Progress(17, QT_TR_NOOP("Load States ..."));
  if (!ReadStatesFile(folder, &why)) return fail(why);
  Progress(18, QT_TR_NOOP("Load Nations ..."));
  if (!ReadNationsFile(folder, &why)) return fail(why);
  Progress(19, QT_TR_NOOP("Load Regions ..."));
  if (!ReadRegionsFile(folder, &why)) return fail(why);
  Progress(20, QT_TR_NOOP("Load Players ..."));
  if (!ReadPlayersFile(folder, &why, chunked(10, 22, QT_TR_NOOP("Load Players ...")))) return fail(why);
  Progress(33, QT_TR_NOOP("Load Templates ..."));
  if (!ReadTemplatesFile(folder, &why)) return fail(why);
  if (!ReadWorldFile(folder, &why)) return fail(why);

  // The team reader loads each team's logo through a fresh handle; nothing is created here.
  delete g_GameFolders.teamLogos;
  g_GameFolders.teamLogos = new QDir(g_FolderList.value(VKR_SAVEDGAMES));
  if (g_GameFolders.teamLogos->cd(folderName) && g_GameFolders.teamLogos->cd(QStringLiteral("graphics"))) g_GameFolders.teamLogos->cd(QStringLiteral("logo_teams"));

  if (!ReadTeamsFile(folder, &why, chunked(8, 34, QT_TR_NOOP("Load Teams ...")))) return fail(why);
  if (!ReadTacticTemplatesFile(folder, &why)) return fail(why);
  if (!ReadAllStarTeamsFile(folder, &why)) return fail(why);
  Progress(43, QT_TR_NOOP("Load Leagues ..."));
  if (!ReadLeaguesFile(folder, &why)) return fail(why);
  Progress(43, QT_TR_NOOP("Load Personal ..."));
  if (!ReadPersonalFile(folder, &why)) return fail(why);
  if (g_TeamFileVersion < 10) RebuildStaffLinks();

  if (!ReadRetiredFile(folder, &why, chunked(10, 44, QT_TR_NOOP("Load Retired Players ...")))) return fail(why);
  Progress(54, QT_TR_NOOP("Load Rules ..."));
  if (!ReadRulesFile(folder, &why)) return fail(why);
  Progress(55, QT_TR_NOOP("Load Tournaments ..."));
  if (!ReadTournamentsFile(folder, &why)) return fail(why);
  Progress(56, QT_TR_NOOP("Load Arenas ..."));
  if (!ReadArenasFile(folder, &why)) return fail(why);
  Progress(57, QT_TR_NOOP("Load Drafts ..."));
  if (!ReadDraftsFile(folder, &why)) return fail(why);
  if (g_PlayerFileVersion == 2) RepairDraftRecords();
  Progress(58, QT_TR_NOOP("Load Trades ..."));
  if (!ReadTradeOffers(folder, &why)) return fail(why);
  if (!ReadTradeHistory(folder, &why)) return fail(why);
  Progress(59, QT_TR_NOOP("Load Events ..."));
  if (!ReadLeagueEventsFile(folder, &why)) return fail(why);
  Progress(60, QT_TR_NOOP("Load News ..."));
  if (!LoadMessages(&why)) return fail(why);
  Progress(61, QT_TR_NOOP("Import Names ..."));
  if (!ReadNamesFile(folder, &why)) return fail(why);
  LinkPersonNames();
  defaultLastName = DefaultNameIndex(false);
  defaultFirstName = DefaultNameIndex(true);
  Progress(62, QT_TR_NOOP("Load Face Data ..."));
  if (!ReadFaceFiles(folder, &why)) return fail(why);
  Progress(64, QT_TR_NOOP("Finished Loading ..."));
  return true;
}

bool DATABASE::SaveGame(QString* error) {
  const QString folder = GameFolderPath();
  QStringList failures;
  auto fail = [&](const QString& reason) {
    if (g_trace_mode) TraceLog(QStringLiteral("Save Game - %1").arg(reason));
    if (error) *error = reason;
    return false;
  };
  if (!QDir(folder).exists() && !QDir().mkpath(folder))
    return fail(QStringLiteral("the game folder \"%1\" cannot be created").arg(folderName));
  // Every file goes into the staging folder first; the previous save is replaced only when all
  // of them have been written completely.
  QDir staging(folder);
  if (staging.exists(kStagingFolder)) QDir(staging.filePath(kStagingFolder)).removeRecursively();
  if (!staging.mkdir(kStagingFolder) || !staging.cd(kStagingFolder))
    return fail(QStringLiteral("the game folder \"%1\" cannot be written").arg(folderName));
  const QString stage = staging.path();

  QString why;
  auto step = [&](bool ok) {
    if (!ok && failures.isEmpty()) failures << why;
    return ok;
  };
  Progress(1, QT_TR_NOOP("Save Continents ..."));
  step(WriteContinentsFile(stage, &why));
  Progress(2, QT_TR_NOOP("Save Nations ..."));
  step(WriteNationsFile(stage, &why));
  Progress(3, QT_TR_NOOP("Save States ..."));
  step(WriteStatesFile(stage, &why));
  Progress(4, QT_TR_NOOP("Save Cities ..."));
  step(WriteCitiesFile(stage, &why));
  Progress(4, QT_TR_NOOP("Save Regions ..."));
  step(WriteRegionsFile(stage, &why));
  Progress(5, QT_TR_NOOP("Save Leagues ..."));
  step(WriteLeaguesFile(stage, &why));
  Progress(6, QT_TR_NOOP("Save Teams ..."));
  step(WriteTeamsFile(stage, &why));
  step(WriteTacticTemplatesFile(stage, &why));
  Progress(6, QT_TR_NOOP("Save All-Star Teams ..."));
  step(WriteAllStarTeamsFile(stage, &why));
  Progress(7, QT_TR_NOOP("Save Players ..."));
  step(WritePlayersFile(stage, &why));
  Progress(7, QT_TR_NOOP("Save Templates ..."));
  step(WriteTemplatesFile(stage, &why));
  Progress(8, QT_TR_NOOP("Save Personnel ..."));
  step(WritePersonalFile(stage, &why));
  Progress(9, QT_TR_NOOP("Save Retired Players ..."));
  step(WriteRetiredFile(stage, &why));
  Progress(10, QT_TR_NOOP("Save Rules ..."));
  step(WriteRulesFile(stage, &why));
  Progress(11, QT_TR_NOOP("Save Tournaments ..."));
  step(WriteTournamentsFile(stage, &why));
  Progress(12, QT_TR_NOOP("Save Arenas ..."));
  step(WriteArenasFile(stage, &why));
  Progress(12, QT_TR_NOOP("Save Drafts ..."));
  step(WriteDraftsFile(stage, &why));
  Progress(12, QT_TR_NOOP("Save Trades ..."));
  step(WriteTradeOffers(stage, &why));
  step(WriteTradeHistory(stage, &why));
  Progress(13, QT_TR_NOOP("Save World ..."));
  step(WriteWorldFile(stage, &why));
  Progress(14, QT_TR_NOOP("Save Events ..."));
  step(WriteLeagueEventsFile(stage, &why));
  Progress(15, QT_TR_NOOP("Save News ..."));
  step(SaveMessagesTo(stage, &why));
  step(WriteNamesFile(stage, &why));
  Progress(16, QT_TR_NOOP("Save Face Data ..."));
  step(WriteFaceFiles(stage, &why));

  if (!failures.isEmpty()) {
    QDir(stage).removeRecursively();
    return fail(failures.first());
  }
  // Move the complete set into place; each rename replaces its predecessor in one step.
  const QDir target(folder);
  for (const QString& name : QDir(stage).entryList(QDir::Files)) {
    const QString to = target.filePath(name);
    if (std::rename(QFile::encodeName(QDir(stage).filePath(name)).constData(), QFile::encodeName(to).constData()) != 0) {
      failures << QStringLiteral("\"%1\" could not be replaced").arg(name);
      break;
    }
  }
  QDir(stage).removeRecursively();
  if (!failures.isEmpty()) return fail(failures.first());

  Progress(16, QT_TR_NOOP("Save Settings ..."));
  UpdateSavedGameEntry();
  if (g_CSettings) SaveSettings();
  return true;
}

bool DATABASE::UpdateSavedGameEntry() {
  if (!g_SavedGames) return false;
  const QString saves = g_FolderList.value(VKR_SAVEDGAMES);
  ReadSavedGamesCatalogue(saves);
  CSavedGameEntry* entry = FindOrAddSavedGame(gameName);
  if (!entry) return false;
  entry->name = gameName;
  if (g_WorldState) entry->date = g_WorldState->Date;
  entry->path = GameFolderPath();
  entry->folder = gameName + kGameFolderEnding;
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager == kNoManager ? -1 : g_CurrentManager);
  const CTeam* team = manager ? GetTeamByIndex(manager->team) : nullptr;
  const CLeague* league = GetLeagueByIndex(team ? team->league : 0);
  if (!league) league = GetLeagueByIndex(0);
  entry->league = league ? league->name : QStringLiteral("-");
  return WriteSavedGamesCatalogue(*g_SavedGames, saves);
}

