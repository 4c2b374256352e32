/*
 * Runs the in-game lineup editor from creation to closing: it finds the active manager's club,
 * builds the panels, table and slots, and guards the way out. The constructor fixes teamIndex,
 * setupUi creates the widgets, and updateScreen then reads club, game, league and edit rights
 * afresh before it fills the table and the grid. The fill methods rely on those fields, so they
 * have to be set first. The tab slots go through one shared check that looks for open lineup
 * spots.
 */
#include "ui/screens/gameday/gamelineupscreen.h"

#include "sim/sim.h"
#include "ui/shell/contentarea.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/lineup/lineupslotlabel.h"
#include "ui/widgets/menus/gametabrow.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/records/base/navhistory.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

GameLineupScreen::GameLineupScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  teamIndex = manager ? manager->GetTeamIndex() : -1;
  g_LastSortColumn = 1;
  g_LastSortAscending = true;
  setupUi();
}

GameLineupScreen::~GameLineupScreen() { SaveToHistory(); }

// The order of the values is the format of the history entry, so a reader of it has to use the
// same one. The destructor calls this as well, so closing the screen records it.
void GameLineupScreen::SaveToHistory() {
  PushScreenHistory(screenId, {teamIndex, contentKind, highlightedPlayer, activeFilter, splitIndex, g_LastSortColumn,
                               g_LastSortAscending});
  highlightedPlayer = -1;
}

void GameLineupScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  team = GetTeamByIndex(teamIndex);
  BuildGameTabRow(this, GameTab::kLineup, team, true,
                  {[this] { openGameScreenSlot(); }, nullptr, [this] { openGameTacticSlot(); },
                   [this] { openGameStatsSlot(); }, [this] { emit openGameReportScreen(); }});
  // Panels come first, then the table inside them, then the slots; updateScreen uses playerTable
  // without a null check and so must run last.
  grid.BuildPanels(this, 38);
  BuildDressedTable();
  highlightedPlayer = kNoHighlight;
  SetLineupLabel();
  updateScreen();
}

void GameLineupScreen::updateScreen() {
  team = GetTeamByIndex(teamIndex);
  game = g_CSim ? g_CSim->Game : nullptr;
  // Without a game or a club this is false, and Side() then answers with the away side.
  isHomeTeam = game && team && game->homeTeam == team->id;
  league = team ? GetLeagueByIndex(team->league) : nullptr;
  rules = RulesOf(league);
  editable = MayEditLines(team);
  playerTable->setDragEnabled(editable);
  grid.SetEditable(editable);
  ShowLineupTable();
  ShowPlayer();
}

int GameLineupScreen::Side() const { return isHomeTeam ? kHomeSide : kAwaySide; }

template <class Signal>
void GameLineupScreen::LeaveUnlessOpen(Signal leave) {
  // A clock of -1 skips the check, so open spots hold the user back only at other clock values.
  if (g_CSim && g_CSim->Clock != -1 && g_CSim->HasOpenLineupSpots(Side())) {
    emit openMessageDialog(tr("Invalid Lineup!"), tr("Your lineup has open spots. Please review your lineup."),
                           tr("Ok"), QString(), QString());
    return;
  }
  emit(this->*leave)();
}

void GameLineupScreen::openGameScreenSlot() { LeaveUnlessOpen(&GameLineupScreen::openGameScreen); }

void GameLineupScreen::openGameTacticSlot() { LeaveUnlessOpen(&GameLineupScreen::openGameTacticScreen); }

void GameLineupScreen::openGameStatsSlot() { LeaveUnlessOpen(&GameLineupScreen::openGameStatsScreen); }
