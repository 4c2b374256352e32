/*
 * Shows and edits one side's tactics in the running game, working on the engine's values and not
 * on a copy that is saved later. An edit runs through a writer, which finds the game again and
 * sets the engine value; the editor's edited signal then leads to updateScreen, which reads the
 * values back and refills the controls. FindGame is the shared gate: it sets the team, game, side
 * and game minutes that the writers and the refill use, so it has to succeed before the engine is
 * touched.
 */
#include "ui/screens/game/gametacticsscreen.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "sim/engine/livetactics.h"
#include "sim/sim.h"
#include "ui/shell/contentarea.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/gametabrow.h"
#include "ui/widgets/panels/tacticsettingseditor.h"
#include "ui/widgets/panels/tacticspanels.h"
#include "ui/widgets/panels/zoneboard.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/tacticedit.h"
#include "world/teams/team.h"

namespace {
constexpr int kPanelsTop = 38;  // the lines box, below the tab row
}  // namespace

GameTacticsScreen::GameTacticsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  // Closing the screen deletes it, which also runs the destructor and so records the history
  // entry.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  setMouseTracking(true);
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  // Set once here: later updates look up this same club, even if g_CurrentManager changes
  // meanwhile.
  teamIndex = manager ? manager->GetTeamIndex() : -1;
  tabs = BuildGameTabRow(this, GameTab::kTactics, GetTeamByIndex(teamIndex), HumanTeamPlays(), GameTabSignals(this));

  panels = std::make_unique<TacticsPanels>(this, tr("LINES SETTINGS"));
  editor = panels->editor;
  board = panels->board;
  editor->SetDefenceWord(QStringLiteral("Defender"));
  // Every edit goes to the engine's side; the controls refill from what the engine then holds.
  TacticSettingsEditor::Writers writers;
  // FindGame stands first for two reasons: && stops before g_CSim is dereferenced when there is no
  // game, and side is fresh when it is passed on. The same holds for the writers below.
  writers.choice = [this](int index, int item) {
    return FindGame() && SetLiveTacticChoice(*g_CSim, side, index, item);
  };
  writers.pullGoalie = [this](bool downByTwo, int item) {
    return FindGame() && SetLivePullGoalie(*g_CSim, side, downByTwo, item);
  };
  writers.iceTime = [this](int index, int value) {
    return FindGame() && SetLiveIceTime(*g_CSim, side, index, value, gameMinutes);
  };
  editor->SetWriters(std::move(writers));
  connect(editor, &TacticSettingsEditor::edited, this, &GameTacticsScreen::updateScreen);
  // Tests the game pointer left by the last FindGame and does not search again.
  board->SetMarkerPlayers([this](int unit, int position) -> const CPlayer* {
    return game ? LiveUnitPlayer(*g_CSim, side, unit, position) : nullptr;
  });
  panels->Connect(this, &GameTacticsScreen::OpenPlayerPopupSlot);

  panels->LayOut(0, kPanelsTop);
  board->SetOffensive(true);
  // Sets game and side before a zone is selected, so a marker lookup made during the selection
  // finds the right side.
  FindGame();
  board->SelectActiveZone(0);
  updateScreen();
}

// Defined here, where TacticsPanels is a complete type, as the unique_ptr needs to delete it.
GameTacticsScreen::~GameTacticsScreen() { SaveToHistory(); }

void GameTacticsScreen::SaveToHistory() { PushScreenHistory(screenId, {teamIndex}); }

QLabel* GameTacticsScreen::LineLink(int column) const {
  return column >= 0 && column < TacticsPanels::kLineColumns ? panels->lineLinks[column] : nullptr;
}

QLabel* GameTacticsScreen::LineRatings(int column) const {
  return column >= 0 && column < TacticsPanels::kLineColumns ? panels->lineRatings[column] : nullptr;
}

// Clears game first, so each failing return leaves HasGame() false. On failure side and
// gameMinutes keep their earlier values and must not be relied on.
bool GameTacticsScreen::FindGame() {
  team = GetTeamByIndex(teamIndex);
  game = nullptr;
  const CSim* sim = g_CSim;
  if (!team || !sim || !sim->Game || !sim->HomeTeam || !sim->AwayTeam) return false;
  if (!RulesOf(GetLeagueByIndex(team->league))) return false;
  // Only the manager's own club of the game is his to change.
  if (sim->HomeTeam->id != team->id && sim->AwayTeam->id != team->id) return false;
  side = sim->HomeTeam->id == team->id ? kHomeSide : kAwaySide;
  gameMinutes = TacticGameMinutes(*team);
  game = sim->Game;
  return true;
}

// Only direct children are switched, as deeper widgets follow their parent. The box title is
// recognised by its object name and stays visible.
void GameTacticsScreen::ShowContent(bool visible) {
  for (BackgroundLabel* box : {panels->linesPanel, panels->teamPanel, panels->selectedPanel})
    for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (child->objectName() != QLatin1String("BoxHeaderLabel")) child->setVisible(visible);
}

void GameTacticsScreen::updateScreen() {
  if (!FindGame()) {
    editor->SetData(nullptr, gameMinutes);
    board->SetData(nullptr, nullptr);
    ShowContent(false);
    return;
  }
  ShowContent(true);
  editor->SetEditable(true);  // its controls in place of its notices
  // The editor gets a pointer to shown, which is a member so that it outlives this call.
  ReadLiveTactics(*g_CSim, side, shown);
  editor->SetData(&shown, gameMinutes);
  board->SetData(&LiveZoneTable(*g_CSim, side), nullptr);
  // The lookup asks the editor for its current unit, so the editor gets its data first.
  panels->FillSelectedGameLine(
      [this](int position) -> const CPlayer* { return LiveUnitPlayer(*g_CSim, side, editor->Unit(), position); });
  editor->Fill();
  board->Redraw();
}

void GameTacticsScreen::OpenPlayerPopupSlot(int player, bool retired) {
  // The position is stored before the signal, because a directly connected slot runs during the
  // emit. With an upper area 100 high, a cursor at (200, 150) within the screen gives (210, 260).
  g_PopupPos = mapFromGlobal(QCursor::pos()) + QPoint(10, int(g_UpperAreaHeight) + 10);
  emit OpenPlayerPopup(player, retired, false);
}
