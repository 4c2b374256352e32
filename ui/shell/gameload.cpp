// Games entered and left: a saved game loaded in place of the open one, a new world turned into
// a running game (the start screen's slots live in ui/screens/start/startopen.cpp).
#include <QCoreApplication>
#include <QDir>

#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/lookups/worldlookups.h"
#include "world/records/base/datafileproblems.h"
#include "world/records/base/hints.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/settings.h"
#include "world/records/database/database.h"
#include "world/records/database/quickstartgame.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
constexpr int kLoadSteps = 62;
}  // namespace

void BaseScreen::loadGame(QString name) {
  auto showError = [this](const QString& text) {
    closeDialog();
    openMessageDialog(tr("Error!"), text, tr("OK"), QString(), QString());
  };
  auto showStep = [this](int step, const char* text) {
    updateProgressDialog(step, tr(text));
    QCoreApplication::processEvents();
  };

  // A live game is ended first, played out by the engine: its screen would outlive the world.
  if (!gameScreen.isNull()) closeGameScreen();
  // 1. The open game is saved and closed first; a failed save or close keeps it open.
  if (g_Database) {
    connect(g_Database, &DATABASE::UpdateProgressBar, this, &BaseScreen::updateProgressDialog, Qt::UniqueConnection);
    QString why;
    const OpenGameClose result =
        SaveAndCloseOpenGame([this](int steps) { openProgressDialog(steps); }, [this] { closeProgressDialog(); }, &why);
    if (result == OpenGameClose::kSaveFailed) {
      showError(tr("The open game could not be saved, so \"%1\" was not loaded:\n%2").arg(name, why));
      return;
    }
    if (result == OpenGameClose::kCloseFailed) {
      showError(tr("The open game could not be closed, so \"%1\" was not loaded:\n%2").arg(name, why));
      return;
    }
    g_UpperAreaHeight = kUpperAreaHeight;
  }

  // 2-5. Progress, an empty history, the injury types and the text library. The game cannot run
  // without either: a file that cannot be read refuses the load, naming it.
  openProgressDialog(kLoadSteps);
  ClearScreenHistory();
  ResetSelection();
  ClearDataFileProblems();
  showStep(3, QT_TR_NOOP("Load Injuries"));
  QString injuriesWhy;
  const bool injuries = LoadInjuryTypes(InjuryTypesPath(), &injuriesWhy);
  showStep(5, QT_TR_NOOP("Load Text Engine"));
  QString textsWhy;
  const bool texts = CTextLibrary::CreateForGame(&textsWhy);
  if (!injuries || !texts) {
    closeProgressDialog();
    CTextLibrary::Destroy();
    QStringList refusal;
    if (!injuries) refusal << injuriesWhy;
    if (!texts) refusal << textsWhy;
    showError(refusal.join(QLatin1Char('\n')));
    return;
  }
  NoteDataFileProblem(injuriesWhy);  // damaged lines: the list is read without them

  // 6-7. The open-game object reads the game's folder.
  showStep(10, QT_TR_NOOP("Create Database"));
  auto* database =
      new DATABASE(name.endsWith(QLatin1String(".lg"), Qt::CaseInsensitive) ? name : name + QStringLiteral(".lg"));
  g_Database = database;
  connect(database, &DATABASE::openMessageDialog, this, &BaseScreen::openMessageDialog);
  connect(database, &DATABASE::UpdateProgressBar, this, &BaseScreen::updateProgressDialog);
  QString why;
  const QString folder = database->GameFolderPath();
  const bool existed = QDir(folder).exists();
  const bool loaded = database->CreateGameFolders() && database->LoadGame(&why);
  if (why.isEmpty() && !loaded) database->CheckGameFolder(&why);
  // A name that named no saved game leaves no empty game folder behind.
  if (!loaded && !existed && database->CheckGameFolder()) QDir(folder).removeRecursively();

  // 8. A refused game leaves no game open and the last-game name as it was.
  if (!loaded) {
    closeProgressDialog();
    g_Database = nullptr;
    delete database;
    showError(IsVersionMismatch(why) ? tr("Invalid Database Version!\n\n%1").arg(why)
                                     : tr("The saved game \"%1\" could not be loaded:\n%2").arg(name, why));
    return;
  }

  // 9. The game runs; in a shared game nobody has the turn until one is chosen.
  if (g_CSettings) {
    g_CSettings->SetLastGameName(name);
    SaveSettings();
  }
  if (g_CSim && g_CSim->MultipleManagers) g_CurrentManager = kNoManager;
  closeProgressDialog();
  closeDialog();
  EnterGame(false);
}

void BaseScreen::closeLoadGameDialog(QString name) { loadGame(name); }

void BaseScreen::createGame() { EnterGame(true); }

void BaseScreen::EnterGame(bool newGame) {
  // The game's own saves (the game menu's, the day advance's) report to the progress dialog, as a
  // loaded game's do, however the game was made.
  if (g_Database)
    connect(g_Database, &DATABASE::UpdateProgressBar, this, &BaseScreen::updateProgressDialog, Qt::UniqueConnection);
  ReserveUpperArea(true);
  if (!upperArea) g_UpperAreaHeight = 0;  // no bar: the screens take the whole window
  UpdateContentArea();
  if (g_WorldState) g_WorldState->GameStarted = true;
  if (upperArea) upperArea->SetUpperArea(ScreenId::kRoster, 0);
  greetingDue = newGame && g_WorldState && g_WorldState->NewGame;
  openHomeScreen(false);

  // The league menu shows the nation of the manager's league, else of the strongest league.
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  const CTeam* team = manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  if (!league) league = GetTopFullLeague();
  if (league) g_CurrentNation = league->nationIndex;
  if (upperArea) upperArea->OpenLeagueMenu();

  // What was wrong with the data files the game read, once, over the open game.
  const QStringList problems = TakeDataFileProblems();
  if (!problems.isEmpty())
    openMessageDialog(tr("Data files"), problems.join(QLatin1Char('\n')), tr("OK"), QString(), QString());
}

void BaseScreen::updateAfterNewLeagueSelected() {
  if (currentScreen && currentScreen->screenId == ScreenId::kStandings) currentScreen->updateScreen();
}

void BaseScreen::UpdateUpperArea() {
  if (upperArea) upperArea->UpdateUpperArea();
}
