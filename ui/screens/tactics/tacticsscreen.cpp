/*
 * Shows the selected team's tactics and lets an entitled manager change them. The editor and the
 * rink board receive pointers into the team record, so updateScreen hands them over again at each
 * refresh, together with the right to edit. Construction, outside refreshes and an applied
 * template all end in updateScreen, which takes the team from the shared selection. The unit is
 * the part of the view that survives a trip through the history.
 */
#include "ui/screens/tactics/tacticsscreen.h"

#include <QCursor>
#include <QLabel>
#include <QRadioButton>
#include <QResizeEvent>

#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/panels/tacticsettingseditor.h"
#include "ui/widgets/panels/tacticspanels.h"
#include "ui/widgets/panels/zoneboard.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/tacticedit.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

TacticsScreen::TacticsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  teamIndex = g_SelectedTeam;
  setupUi();
}

TacticsScreen::TacticsScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  // Of the stored team, unit and puck zone only the unit takes effect.
  teamIndex = HistoryParam(entry, 0, g_SelectedTeam);
  // Must be set before setupUi, which passes it to the editor.
  initialUnit = HistoryParam(entry, 1, 0);
  setupUi();
}

TacticsScreen::~TacticsScreen() { SaveToHistory(); }

void TacticsScreen::SaveToHistory() {
  // The constructor above reads these by position: team 0, unit 1. The fallbacks of 0 cover a
  // screen whose panels were not made.
  PushScreenHistory(screenId, {teamIndex, editor ? editor->Unit() : 0, board ? int(board->PuckZone()) : 0});
}

// Three grounds are tried in turn: the manager's own team, commissioner rights in a world with
// several managers, and a farm team of his own team. A manager without a team can pass only as
// commissioner, since the kNoIndex tests keep that placeholder from matching a team.
bool TacticsScreen::MayEditTeam(const CTeam* team) {
  if (!team) return false;
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  if (!manager) return false;
  if (manager->team != kNoIndex && manager->team == team->id) return true;
  if (manager->commissioner && g_WorldState && g_WorldState->MultipleManagers) return true;
  return manager->team != kNoIndex && team->IsParentTeam(manager->team);
}

// Looked up by index at each call, so no team pointer is kept in the screen between calls.
CTeam* TacticsScreen::ShownTeam() const { return GetTeamByIndex(teamIndex); }

bool TacticsScreen::MayEditShownTeam() const { return MayEditTeam(ShownTeam()); }

QLabel* TacticsScreen::LineLink(int column) const {
  return column >= 0 && column < TacticsPanels::kLineColumns ? panels->lineLinks[column] : nullptr;
}

QLabel* TacticsScreen::LineRatings(int column) const {
  return column >= 0 && column < TacticsPanels::kLineColumns ? panels->lineRatings[column] : nullptr;
}

void TacticsScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  panels = std::make_unique<TacticsPanels>(this, tr("LINES SETTINGS"));
  board = panels->board;
  editor = panels->editor;
  // The lambda asks for the right when it is called, not now, so it follows a later change of
  // manager or team.
  editor->SetWriteCheck([this] { return MayEditShownTeam(); });
  panels->Connect(this, qOverload<int, bool>(&TacticsScreen::OpenPlayerPopupSlot));

  // The screen needs its size before the panels are placed in it.
  panels->FitScreen();
  panels->LayOut();

  editor->SetUnit(initialUnit);
  // Takes the unit back from the editor instead of using initialUnit, so the board and the editor
  // agree on the unit.
  board->SetUnit(editor->Unit());
  board->SetOffensive(true);
  teamIndex = g_SelectedTeam;
  CTeam* team = ShownTeam();
  board->SetData(team ? &team->zoneTable : nullptr, team);
  board->SetEditable(MayEditTeam(team));
  board->SelectActiveZone(0);
  updateScreen();
}

void TacticsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // A resize can arrive before setupUi has made the panels.
  if (panels) panels->LayOut();
}

void TacticsScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  CTeam* team = ShownTeam();
  const bool mayEdit = MayEditTeam(team);
  // Without a team the editor gets no settings, and 60 stands in for the game minutes.
  editor->SetData(team ? &team->tacticSettings : nullptr, team ? TacticGameMinutes(*team) : 60);
  editor->SetEditable(mayEdit);
  board->SetData(team ? &team->zoneTable : nullptr, team);
  board->SetEditable(mayEdit);
  if (mayEdit) {
    // A position may have no marker, hence the test before each use.
    for (int p = 0; p < kZonePositions; ++p)
      if (board->Marker(p)) board->Marker(p)->dragEnabled = true;
    board->Redraw();
    emit enableTacticTemplateMenu();
  } else {
    emit disableTacticTemplateMenu();
  }
  panels->FillSelectedLine(team);
  editor->Fill();
}

void TacticsScreen::SelectTemplateSlot(int index) {
  // The template menu is disabled for teams that may not be edited; the slot checks it again.
  if (index < 0 || index >= g_TacticTemplateList.size()) return;
  const CTacticTemplate* tmpl = g_TacticTemplateList.at(index);
  CTeam* team = ShownTeam();
  if (!tmpl || !team || !MayEditTeam(team)) return;
  // Changes the team record itself; the refresh below then brings the editor and board in line
  // with it.
  ApplyTacticTemplate(*team, *tmpl);
  board->SelectActiveZone(0);
  updateScreen();  // a tactic template says nothing on the event stream
}

void TacticsScreen::OpenPlayerPopupSlot(int player, bool retired) {
  // The cursor is mapped into this screen, which starts below the top bar, so the bar's height is
  // added back. With a bar of 100, a cursor at (300, 200) in the screen gives (310, 310).
  g_PopupPos = mapFromGlobal(QCursor::pos()) + QPoint(10, int(g_UpperAreaHeight) + 10);
  emit OpenPlayerPopup(player, retired, false);
}

void TacticsScreen::OpenPlayerPopupSlot(int player) { OpenPlayerPopupSlot(player, false); }
