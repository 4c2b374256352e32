/*
 * The program's outer window: it keeps the geometry of the content area in globals that the
 * screens read in their setup, shows the player popup and turns keys and extra mouse buttons into
 * navigation. Keys arrive in keyReleaseEvent and pass through HandleShortcutKey, where dialogs,
 * live games, text entry and pending turns are tested before a shortcut may change the selection.
 * Most shortcuts end in the upper area, which opens the screens.
 */
#include "ui/shell/basescreen.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "faces/facerenderer.h"
#include "ui/shell/programstart.h"
#include "ui/shell/progressdialog.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/worldrefresh.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/playerpopuplabel.h"
#include "world/leagues/league.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/simulationstop.h"
#include "world/teams/team.h"

int g_ContentLeft = 0;
int g_ContentTop = 0;
int g_ContentWidth = 0;
int g_ContentHeight = 0;
quint16 g_UpperAreaHeight = kUpperAreaHeight;
QPoint g_PopupPos;

bool IsGameDayScreen(ScreenId id) {
  const ScreenCatalogueRow* row = FindScreenRow(id);
  // An id without a catalogue row counts as not belonging to a game day.
  return row && row->gameDay;
}

BaseScreen::BaseScreen(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setObjectName(QStringLiteral("BaseScreen"));
  setFocusPolicy(Qt::StrongFocus);
  // Directs key events to this window instead of the focused child, so the shortcuts work wherever
  // the focus is.
  grabKeyboard();
  new WorldRefresh(*this);  // the shell's one subscriber to the world's events
}

void BaseScreen::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }

void BaseScreen::resizeEvent(QResizeEvent*) {}

void BaseScreen::UpdateContentArea() {
  g_ContentTop = upperArea && upperArea->isVisible() ? upperArea->height() : 0;
  g_ContentLeft = 0;
  g_ContentWidth = g_ScreenWidth;
  g_ContentHeight = int(g_ScreenHeight) - int(g_UpperAreaHeight);
}

// The bar is switched first because the geometry is read from its state afterwards. On a
// 1000-pixel screen a visible bar of 100 gives top 100 and height 900, a hidden one 0 and 1000.
// isHidden tells the bar's own state, while isVisible also requires its parents to be shown.
int BaseScreen::SetUpperAreaVisible(bool show) {
  if (upperArea) {
    if (show && upperArea->isHidden()) upperArea->show();
    if (!show && upperArea->isVisible()) upperArea->hide();
  }
  g_ContentTop = upperArea && upperArea->isVisible() ? upperArea->height() : 0;
  g_ContentHeight = int(g_ScreenHeight) - g_ContentTop;
  g_ContentWidth = g_ScreenWidth;
  return g_ScreenWidth;
}

void BaseScreen::OpenPlayerPopup(int player, bool retired) { OpenPlayerPopup(player, retired, true); }

// An index outside the chosen list or an empty slot shows nothing. With offset the popup goes
// below and right of g_PopupPos and flips back by its own size at a screen edge: y 500 with a bar
// of 100 gives 640, and a popup of 300 on a 900-pixel screen then moves to 340.
void BaseScreen::OpenPlayerPopup(int player, bool retired, bool offset) {
  const QList<CPlayer*>& list = retired ? g_RetiredPlayerList : g_PlayerList;
  CPlayer* shown = player >= 0 && player < list.size() ? list.at(player) : nullptr;
  if (!shown || !playerPopup) return;
  // Repeated calls for the player already shown would move and refill the popup. The retired flag
  // is part of the test, as the same index means different players in the two lists.
  if (playerPopup->isVisible() && playerPopup->shownIndex == player && playerPopup->shownRetired == retired) return;
  int x = g_PopupPos.x();
  int y = g_PopupPos.y();
  if (offset) {
    y += (upperArea ? upperArea->height() : 0) + 40;
    if (y + playerPopup->height() > g_ScreenHeight) y -= playerPopup->height();
    x += 45;
    if (x + playerPopup->width() > g_ScreenWidth) x -= playerPopup->width();
  }
  playerPopup->move(x, y);
  playerPopup->SetPlayer(shown);
  playerPopup->shownIndex = player;
  playerPopup->shownRetired = retired;
  playerPopup->raise();
  playerPopup->show();
}

void BaseScreen::ClosePlayerPopup() {
  // shownIndex stays set; the visibility test in OpenPlayerPopup lets the same player be shown
  // again.
  if (playerPopup) playerPopup->hide();
}

void BaseScreen::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::BackButton) {
    if (g_HistoryPos > 0) emit BackSlotClicked();
  } else if (event->button() == Qt::ForwardButton) {
    // g_HistoryTop is a count: with 3 entries the last position is 2, and forward does nothing
    // there.
    if (g_HistoryPos < g_HistoryTop - 1) emit NextSlotClicked();
  }
}

void BaseScreen::keyReleaseEvent(QKeyEvent* event) {
  if (HandleShortcutKey(event->key()))
    event->accept();
  else
    QWidget::keyReleaseEvent(event);
}

// Returns whether the key was used; keyReleaseEvent hands an unused one to QWidget. The order of
// the tests is the rule here: each early return keeps the key from the shortcuts below it, which
// change the selected team or league.
bool BaseScreen::HandleShortcutKey(int key) {
  CPersonal* manager = g_CurrentManager < g_PersonalList.size() ? g_PersonalList.at(g_CurrentManager) : nullptr;
  const qint32 teamIndex = manager ? manager->GetTeamIndex() : -1;
  const CTeam* team = teamIndex >= 0 && teamIndex < g_TeamList.size() ? g_TeamList.at(teamIndex) : nullptr;

  const bool blocked =
      currentDialog || progressDialog || !currentScreen || LiveGameHidden() || IsGameDayScreen(currentScreen->screenId);
  if (blocked) return HandleLiveGameKey(key);
  // A field being edited takes every key, the news keys included.
  if (g_TextEntryActive) return false;
  // In a game of several managers nobody may act between turns, before the selection.
  if (IsTurnPending()) return false;
  const ScreenId current = currentScreen->screenId;
  if (current == ScreenId::kManagerNews) {
    if (key == Qt::Key_Delete) {
      emit deleteNews();
      return true;
    }
    if (key == Qt::Key_PageDown) {
      emit nextNews();
      return true;
    }
    if (key == Qt::Key_PageUp) {
      emit prevNews();
      return true;
    }
  }
  if (current == ScreenId::kSim || current == ScreenId::kTransferCenter) {
    // These two screens take no shortcut but Escape, and it counts as used only if the stop
    // request was accepted.
    return key == Qt::Key_Escape && RequestSimulationStop();
  }

  // Goes back to the manager's own team, whichever team was being looked at. Without a valid team
  // the selection stays.
  auto selectTeam = [&]() {
    if (team) g_SelectedTeam = teamIndex;
  };
  auto selectLeague = [&]() {
    if (team && team->league >= 0) g_CurrentLeague = quint16(team->league);
  };
  // Refreshes the screen when it is already the one asked for.
  auto refreshed = [&](ScreenId id) {
    if (current != id) return false;
    updateMainScreen(false);
    return true;
  };
  UpperArea* bar = upperArea;
  switch (key) {
    case Qt::Key_Space:
      if (bar) bar->FinishTodaySlot();
      return true;
    case Qt::Key_Left:
      // Left and Right count as used even when the bar has nowhere to go, so they are not passed
      // on to QWidget.
      if (bar && bar->IsBackEnabled()) bar->BackSlot();
      return true;
    case Qt::Key_Right:
      if (bar && bar->IsNextEnabled()) bar->NextSlot();
      return true;
    case Qt::Key_F1:
      selectTeam();
      if (!refreshed(ScreenId::kRoster) && bar) bar->openRosterScreenSlot(false, -1);
      return true;
    case Qt::Key_F2:
      selectTeam();
      if (!refreshed(ScreenId::kLineup) && bar) bar->openLinupScreenSlot(false);
      return true;
    case Qt::Key_F3:
      selectTeam();
      if (!refreshed(ScreenId::kTactics) && bar) bar->openTacticsScreenSlot(false);
      return true;
    case Qt::Key_F4:
      selectTeam();
      if (!refreshed(ScreenId::kTeamSchedule) && bar) bar->openTeamScheduleScreenSlot(false);
      return true;
    case Qt::Key_F5:
      selectLeague();
      if (!refreshed(ScreenId::kStandings) && bar) bar->openStandingsScreenSlot(false, -1);
      return true;
    case Qt::Key_F6:
      selectLeague();
      if (!refreshed(ScreenId::kSchedule) && bar) emit bar->openScheduleScreen(false);
      return true;
    case Qt::Key_F7:
      selectLeague();
      if (!refreshed(ScreenId::kLeagueRoster) && bar) bar->openLeagueRosterScreenSlot(false, 0);
      return true;
    case Qt::Key_F8:
      selectLeague();
      if (!refreshed(ScreenId::kLeagueStats) && bar) bar->openLeagueStatsScreenSlot(false, -1);
      return true;
    case Qt::Key_F9:
      selectLeague();
      selectTeam();
      if (!refreshed(ScreenId::kHome) && bar) emit bar->openOfficeScreen(false);
      return true;
    case Qt::Key_F10:
      selectLeague();
      selectTeam();
      if (!refreshed(ScreenId::kManagerNews) && bar) emit bar->openManagerNewsScreen(false, -1);
      return true;
    case Qt::Key_F11:
      selectLeague();
      selectTeam();
      if (!refreshed(ScreenId::kSearch) && bar) bar->openSearchScreenSlot(false, 0);
      return true;
    default:
      return false;
  }
}

// Returns true only if the renderer was started. When faces are disabled it is stopped instead,
// with or without trace output.
bool BaseScreen::init_facegen() {
  if (!g_FacegenEnabled) {
    if (g_trace_mode) {
      TraceLog(QStringLiteral("Facegen is DISABLED via command line setting"));
      TraceLog(QStringLiteral("Startup - Error! myfacegen object creation failed"));
    }
    StopFaceRenderer();
    return false;
  }
  return StartFaceRenderer();
}

ScreenId BaseScreen::CurrentScreenId() const { return currentScreen ? currentScreen->screenId : ScreenId::kNoScreen; }

// The start screen counts here, but CurrentScreenId still gives kNoScreen while it is the only
// one.
bool BaseScreen::HasCurrentScreen() const { return currentScreen || !startScreen.isNull(); }

QWidget* BaseScreen::UpperAreaWidget() const { return upperArea.data(); }

void BaseScreen::UpdateUpperAreaInfo(int a, int b, int c, int d, int e) { emit updateUpperArea(a, b, c, d, e); }
