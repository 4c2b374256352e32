/*
 * Creates a fictional game from a world already held in the global lists: it makes the save
 * folder, loads texts and injury types, opens the game database, sets the start date and drafts,
 * and copies the graphics. LoadFictionalGameDataFiles passes its text library to the next
 * CreateFictionalGame through a file-level flag; without that flag the creation loads the texts
 * itself. Failures that stop a step are returned to the caller, while lesser ones are noted as
 * data file problems and the start goes on.
 */
#include "world/fictional/fictionalgame.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "world/helper/foldercopy.h"
#include "world/leagues/draft.h"
#include "world/leagues/fictionalworld.h"
#include "world/leagues/league.h"
#include "world/records/base/datafileproblems.h"
#include "world/records/base/folders.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/injury.h"
#include "world/records/moodevent.h"
#include "world/records/names.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/texts/textlibrary.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("FictionalWorld", text); }
}  // namespace

// simplified() trims the ends and reduces inner whitespace to single spaces, so "  My   League "
// gives "My League.lg".
QString FictionalGameFolderName(const QString& typed) { return typed.simplified() + QStringLiteral(".lg"); }

// The name is checked before the disk is touched. `folderName` is filled as soon as the name is
// valid, so the caller also has it when the result is kNameExists or kCannotCreate.
FictionalGameFolder CreateFictionalGameFolder(const QString& typed, QString* folderName) {
  const QString name = typed.simplified();
  if (name.isEmpty() || !DATABASE::IsValidGameName(name)) return FictionalGameFolder::kInvalidName;
  const QString folder = FictionalGameFolderName(typed);
  if (folderName) *folderName = folder;
  const QString saves = g_FolderList.value(VKR_SAVEDGAMES);
  QDir root(saves);
  // The empty path needs its own test, because QDir treats it as the current directory, which
  // exists.
  if (saves.isEmpty() || !root.exists()) return FictionalGameFolder::kCannotCreate;
  const QFileInfo existing(root.filePath(folder));
  // exists() follows links and is false for a broken one; isSymLink() makes such a link count as a
  // taken name too.
  if (existing.exists() || existing.isSymLink()) return FictionalGameFolder::kNameExists;
  if (!root.mkdir(folder)) return FictionalGameFolder::kCannotCreate;
  // The folder made lies directly in the saved-games folder (DATABASE::CheckGameFolder checks the
  // same again when the game's folders are made).
  if (QFileInfo(QFileInfo(root.filePath(folder)).canonicalFilePath()).path() != root.canonicalPath()) {
    // rmdir removes only an empty folder, so this takes back no more than the mkdir above made.
    root.rmdir(folder);
    return FictionalGameFolder::kCannotCreate;
  }
  return FictionalGameFolder::kCreated;
}

namespace {

// LoadFictionalGameDataFiles made the text library for the coming CreateFictionalGame.
bool g_TextLibraryReadForStart = false;

void TraceCopy(const QString& text) {
  if (g_trace_mode) TraceLog(text);
}

// The graphics of the base world into the game's "graphics" folder; false when the copy failed.
bool CopyBaseWorldGraphics(const QString& folderName, const FictionalProgress& progress) {
  QDir target(g_FolderList.value(VKR_SAVEDGAMES));
  const QString graphics = QStringLiteral("graphics");
  // The chain stops at the first failing step. When it succeeds, `target` has moved down into the
  // game's "graphics" folder, which the copy destinations rely on.
  const bool entered = target.exists() && (target.exists(folderName) || target.mkdir(folderName)) &&
                       target.cd(folderName) && (target.exists(graphics) || target.mkdir(graphics)) &&
                       target.cd(graphics);
  if (!entered) TraceCopy(QStringLiteral("Database - could not create or open the game_folder_name folder"));
  // Ends the display the caller left open; it is opened again below with the file count as its
  // total.
  progress.Close();
  const QString custom = g_FolderList.value(VKR_CUST_DATA);
  QDir source(custom);
  // A base world without graphics leaves nothing to copy and counts as success.
  if (custom.isEmpty() || !source.cd(QStringLiteral("quickstart_games")) ||
      !source.cd(QStringLiteral("Majors.quick")) || !source.cd(graphics))
    return true;
  TraceCopy(QStringLiteral("Start copying files from quick_game_path recursively, overwriting existing files:"));
  int files = 0;
  int folders = 0;
  CountFolderContents(source, &files, &folders);
  TraceCopy(QStringLiteral("Counted quick_game_path files. Found %1 files in %2 folders.").arg(files).arg(folders));
  progress.Open(files);
  const QString copyText = Tr("Copy Files ...");
  progress.Update(0, copyText);
  int copied = 0;
  int fileErrors = 0;
  int folderErrors = 0;
  // File by file, with a progress report after each, so that pending events run between files.
  // Links are not followed; a linked file counts as an error.
  QDirIterator it(source.absolutePath(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  // Without an entered target the loop is skipped, since `target` may still point at a folder
  // higher up; the result is then false.
  while (entered && it.hasNext()) {
    const QString path = it.next();
    // Keeps the subfolders: "teams/a.png" below the source becomes "teams/a.png" below the target.
    const QString destination = target.filePath(source.relativeFilePath(path));
    if (it.fileInfo().isSymLink()) {
      ++fileErrors;
    } else if (!QDir().mkpath(QFileInfo(destination).path())) {
      ++folderErrors;
    } else {
      // QFile::copy refuses to overwrite, so an existing file has to go first.
      if (QFileInfo::exists(destination)) QFile::remove(destination);
      if (QFile::copy(path, destination))
        ++copied;
      else
        ++fileErrors;
    }
    // Errors count as progress too: 7 copied and 1 failed report 8.
    progress.Update(copied + fileErrors + folderErrors, copyText);
  }
  const bool done = entered;
  TraceCopy(QStringLiteral("Copied quick_game_path files with overwrite mode ON. Found %1 files in %2 folders. "
                           "Number of file copy errors = %3, number of folder errors = %4.")
                .arg(copied)
                .arg(folders)
                .arg(fileErrors)
                .arg(folderErrors));
  progress.Close();
  // One failed file makes the result false, though the remaining files have still been tried.
  return done && fileErrors == 0 && folderErrors == 0;
}

}  // namespace

// Both loads must succeed. On failure the text library is destroyed and the flag stays false, so a
// later CreateFictionalGame cannot take over a library from a failed attempt.
bool LoadFictionalGameDataFiles(QString* reason) {
  if (reason) reason->clear();
  g_TextLibraryReadForStart = false;
  ClearDataFileProblems();
  QString textsWhy;
  if (!CTextLibrary::CreateForGame(&textsWhy)) {
    CTextLibrary::Destroy();
    if (reason) *reason = textsWhy;
    return false;
  }
  QString injuriesWhy;
  if (!LoadInjuryTypes(InjuryTypesPath(), &injuriesWhy)) {
    CTextLibrary::Destroy();
    if (reason) *reason = injuriesWhy;
    return false;
  }
  NoteDataFileProblem(injuriesWhy);  // damaged lines: the list is read without them
  g_TextLibraryReadForStart = true;
  return true;
}

// The result reports only the graphics copy: on false the game is still created, populated and
// settled.
bool CreateFictionalGame(const QString& folderName, int startYear, bool initialDraft,
                         const FictionalProgress& progress) {
  progress.Open(2);
  const QString gameText = Tr("Create Game ...");
  progress.Update(1, gameText);
  delete g_Database;
  auto* database = new DATABASE(folderName);
  g_Database = database;
  database->CreateGameFolders();
  g_GameFolders.gameOpen = true;
  LinkPersonNames();
  ClearScreenHistory();
  // The library read by LoadFictionalGameDataFiles for this start serves the game.
  QString textsWhy;
  // Loads the texts unless the flag is set and the library still exists. A failure here is noted
  // and does not stop the creation.
  if (!(g_TextLibraryReadForStart && g_TextLibrary) && !CTextLibrary::CreateForGame(&textsWhy))
    NoteDataFileProblem(textsWhy);
  // The flag serves one start; the next needs its own load.
  g_TextLibraryReadForStart = false;
  progress.Update(1, gameText);
  // Selects the last person in the list: with 3 entries the index is 2.
  g_CurrentManager = static_cast<quint16>(g_PersonalList.size() - 1);  // none (65535) without staff
  if (g_CSettings) g_CSettings->SetLastGameName(folderName);

  if (g_WorldState) {
    g_WorldState->Season = startYear;
    // A start year of 2024 begins on 15 August 2024.
    g_WorldState->Date = QDate(startYear, 8, 15);
    g_WorldState->StartSeason = static_cast<quint16>(startYear);
    g_WorldState->NewGame = true;
  }
  for (CLeague* league : qAsConst(g_LeagueList)) {
    CDraft* draft = league ? GetDraftByIndex(league->draftIndex) : nullptr;
    if (!draft) continue;
    // A league abbreviated "ABC" gets "ABC Entry Draft"; the last argument is true for leagues
    // that are not professional.
    draft->SetupForLeague(Tr("%1 Entry Draft").arg(league->abbreviation), GetRulesByIndex(league->rulesIndex),
                          league->juniorType != kProfessionalLeague);
  }
  PopulateFictionalWorld(initialDraft, progress);
  const bool copied = CopyBaseWorldGraphics(folderName, progress);
  SettleFictionalWorld(progress);
  return copied;
}

// Works on g_LeagueList as it stands, so the leagues must already be there.
void FinishFictionalGame() {
  MarkFictionalLeagueAgreements();
  constexpr quint16 kJuniorContractValue = 20;
  // The league's contract value, which a contract offer copies into a new contract.
  if (g_LeagueList.size() == 3 && g_LeagueList.at(2)) g_LeagueList.at(2)->extraValue10 = kJuniorContractValue;
  // Built only when empty, so kinds already present are not added twice.
  if (g_MoodEventKindList.isEmpty()) BuildMoodEventKinds();
}
