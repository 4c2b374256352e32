/*
 * Builds the seven panels once, lays them out around each other and then mostly relays. Build
 * settles each panel's content from the settings record, places and wires the panels, and ends in
 * updateScreen, which makes them refill themselves. Signals from a panel go straight out as the
 * screen's own, except where the selection must first be set to the manager's team or the pop-up
 * anchor must be moved. Selection, anchor and active manager are globals shared with other
 * screens, so they are changed before the signal that relies on them is emitted.
 */
#include "ui/screens/manager/homescreen.h"

#include <QResizeEvent>

#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/panels/homescreenlabel.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The content of panels 2 to 7 while their settings word is 0.
constexpr quint16 kDefaultContent[HomeScreen::kPanelCount] = {
    kHomePanelNextGame, kHomePanelYesterdaysScores, kHomePanelOpenOffers, kHomePanelNews,
    kHomePanelWaivers,  kHomePanelStandings,        kHomePanelTasks,
};

// The active human manager's record; null when there is none.
CPersonal* ActiveManager() { return g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager); }

// His team, league and (with `nation`) nation become the selection; nothing without a team.
void SelectManagerTeam(const CPersonal* manager, bool nation) {
  if (!manager || manager->GetTeamIndex() < 0) return;
  const CTeam* team = GetTeamByIndex(manager->GetTeamIndex());
  if (!team) return;
  g_SelectedTeam = team->id;
  // The team is already selected at this point, so a team whose league is not found still becomes
  // the selection, while the current league and nation keep their old values.
  const CLeague* league = GetLeagueByIndex(team->league);
  if (!league) return;
  g_CurrentLeague = quint16(team->league);
  if (nation) g_CurrentNation = league->nationIndex;
}

}  // namespace

HomeScreen::HomeScreen(QWidget* parent) : ScreenBase(parent, kScreenId) { Build(); }

// The slots read here, 0 for newsRow and 1 for waiverRow, must match the order SaveToHistory
// pushes. They are read before Build, so everything Build starts already sees the restored rows.
HomeScreen::HomeScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  newsRow = HistoryParam(entry, 0, 0);
  waiverRow = HistoryParam(entry, 1, 0);
  Build();
}

// The history entry is pushed here and not left to the base class: once ~ScreenBase runs, the two
// rows and this override are gone.
HomeScreen::~HomeScreen() {
  g_SortColPosition = -1;
  g_SortColLastName = -1;
  SaveToHistory();
}

void HomeScreen::SaveToHistory() { PushScreenHistory(screenId, {newsRow, waiverRow}); }

bool HomeScreen::IsNarrowWindow() { return g_ScreenWidth < 1280; }

// Gives 0 for a number outside 1 to 7 or a panel not yet created, so the sums in Build and the
// pop-up slots need no null check.
int HomeScreen::W(int n) const { return panel(n) ? panel(n)->width() : 0; }

int HomeScreen::H(int n) const { return panel(n) ? panel(n)->height() : 0; }

void HomeScreen::PlaceOnContentArea() {
  const QWidget* owner = parentWidget();
  const int w = owner ? owner->width() : g_ContentWidth;
  // The height leaves out the upper area, and the clamp below keeps it from going negative when
  // the parent is shorter than that area.
  const int h = owner ? owner->height() - int(g_UpperAreaHeight) : g_ContentHeight;
  setGeometry(g_ContentLeft, g_ContentTop, w, qMax(0, h));
}

// Both constructors end here. The order counts: contents are settled before the panels are
// created, panels exist before they are placed and wired, and the manager's team is selected
// before the first refresh.
void HomeScreen::Build() {
  setObjectName(GetScreenObjectName());
  PlaceOnContentArea();

  contextMenu = new PlayerContextMenu(this);
  connect(contextMenu, &PlayerContextMenu::updateActiveSceen, this, &HomeScreen::updateScreen);
  connect(contextMenu, &PlayerContextMenu::openRosterLimitDialog, this, &HomeScreen::openRosterLimitDialog);
  connect(contextMenu, &PlayerContextMenu::openMessageDialog, this, &HomeScreen::openMessageDialog);
  connect(contextMenu, &PlayerContextMenu::openOfferContractScreen, this, &HomeScreen::openOfferContractScreen);
  connect(contextMenu, &PlayerContextMenu::openTradeOfferScreen, this, &HomeScreen::openTradeOfferScreen);

  const int sw = width();
  const int sh = height();
  const bool narrow = IsNarrowWindow();
  // A wide window has four columns and a narrow one three; panel 1 spans two of them. With a width
  // of 1600 and a height of 875, q is 395, s is 500 and firstWidth is 795.
  const int q = narrow ? sw / 3 - 5 : sw / 4 - 5;
  const int s = int(sh / 1.75);
  const int firstWidth = narrow ? int(0.66667 * sw - 5.0) : sw / 2 - 5;

  // Panel 1 always shows the next game; the others default while unchosen. Only the record in
  // memory changes: the screen never writes the settings file.
  quint16 content[kPanelCount];
  // Index i is the panel number less one: a 0 stored at i = 2 gives panel 3 kHomePanelOpenOffers.
  // The settled word goes back into the record for panel 1 too, replacing whatever was chosen
  // there. Without a settings record all panels take their defaults.
  for (int i = 0; i < kPanelCount; ++i) {
    quint16 word = g_CSettings ? g_CSettings->home_panels[i] : 0;
    if (i == 0) word = kHomePanelNextGame;
    if (word == 0) word = kDefaultContent[i];
    if (g_CSettings) g_CSettings->home_panels[i] = word;
    content[i] = word;
  }

  for (int n = 1; n <= kPanelCount; ++n) m_panels[n - 1] = new HomescreenLabel(this, short(content[n - 1]), n);
  // Later calls read the width, height and x of panels already placed, so the order from 1 to 7
  // must stay. At 1600 by 875, panel 3 starts at x = 405, panel 4 at 805 and panel 6 at 1205,
  // which leaves 390 pixels for the last column.
  const auto place = [this](int n, int x, int y, int w, int h) { m_panels[n - 1]->setGeometry(x, y, w, h); };
  place(1, 5, 5, firstWidth, s);
  place(2, 5, s + 10, q, sh - s - 15);
  place(3, W(2) + 10, s + 10, q, sh - s - 15);
  place(4, panel(3)->x() + W(3) + 5, 5, q, H(1));
  place(5, panel(4)->x(), H(1) + 10, q, sh - H(1) - 15);
  const int x6 = panel(5)->x() + W(5) + 5;
  place(6, x6, 5, sw - x6 - 5, H(4));
  place(7, x6, H(6) + 10, sw - x6 - 5, H(5));

  for (int n = 1; n <= kPanelCount; ++n) ConnectPanel(m_panels[n - 1], n);

  if (narrow) {
    panel(6)->hide();
    panel(7)->hide();
  }

  CPersonal* manager = ActiveManager();
  // Without a manager managerIndex keeps 0xFFFF, so HasManager stays false and later updateScreen
  // calls do nothing: the screen remains blank until it is built again.
  if (!manager) {
    for (HomescreenLabel* p : m_panels) p->hide();
    return;
  }
  managerIndex = g_CurrentManager;
  // The nation is left alone here; the standings and schedule slots set it as well.
  SelectManagerTeam(manager, false);
  updateScreen();
}

void HomeScreen::ConnectPanel(HomescreenLabel* p, int n) {
  using L = HomescreenLabel;
  connect(p, &L::openLabelLink, this, &HomeScreen::openLabelLink);
  connect(p, &L::openRosterScreen, this, &HomeScreen::openRosterScreen);
  connect(p, &L::openReportScreen, this, &HomeScreen::openReportScreen);
  connect(p, &L::openPlayerContextMenu, this, &HomeScreen::openPlayerContextMenu);
  // This return also protects the table below, where n = 1 would give index -1.
  if (n == 1) return;  // the next game sends no pop-up and no other request

  // These two go through slots of the screen because the manager's team, league and nation must be
  // selected before the request leaves.
  connect(p, &L::openStandingsScreen, this, &HomeScreen::openStandingsSlot);
  connect(p, &L::openScheduleScreen, this, &HomeScreen::openScheduleSlot);
  using Slot = void (HomeScreen::*)(int, bool);
  // Entry n - 2 belongs to panel n: panel 2 takes entry 0 and panel 7 entry 5. The Slot type picks
  // the two-argument overload of each name.
  static const Slot kPopupSlots[] = {
      &HomeScreen::OpenPlayerPopupSlotTwo,  &HomeScreen::OpenPlayerPopupSlotThree,
      &HomeScreen::OpenPlayerPopupSlotFour, &HomeScreen::OpenPlayerPopupSlotFive,
      &HomeScreen::OpenPlayerPopupSlotSix,  &HomeScreen::OpenPlayerPopupSlotSeven,
  };
  connect(p, qOverload<int, bool>(&L::OpenPlayerPopup), this, kPopupSlots[n - 2]);
  connect(p, &L::openMessageDialog, this, &HomeScreen::openMessageDialog);
  connect(p, &L::openPlayerInfoScreen, this, &HomeScreen::openPlayerInfoScreen);
  connect(p, &L::openLeagueRosterScreen, this, &HomeScreen::openLeagueRosterScreen);
  connect(p, &L::openManagerNewsScreen, this, &HomeScreen::openManagerNewsScreen);
  connect(p, &L::openTradeOfferScreen, this, &HomeScreen::openTradeOfferScreen);
  connect(p, &L::openOfferContractScreen, this, &HomeScreen::openOfferContractScreen);
  connect(p, &L::openFinanceScreen, this, &HomeScreen::openFinanceScreen);
  connect(p, &L::openTransferCenterScreen, this, &HomeScreen::openTransferCenterScreen);
  connect(p, &L::openLeagueStatsScreen, this, &HomeScreen::openLeagueStatsScreen);
  connect(p, &L::ClosePlayerPopup, this, &HomeScreen::ClosePlayerPopup);
}

// Comparing with the index stored by Build stops the refresh once another manager becomes active;
// the lookup also covers a manager whose record can no longer be found.
bool HomeScreen::HasManager() const {
  return managerIndex != kNoManager && g_CurrentManager == managerIndex && ActiveManager();
}

void HomeScreen::updateScreen() {
  if (!HasManager()) return;
  const bool narrow = IsNarrowWindow();
  for (int n = 1; n <= kPanelCount; ++n) {
    HomescreenLabel* p = m_panels[n - 1];
    p->updateContent();
    // Visibility is set again on each refresh, since g_ScreenWidth may have changed. Panels 6 and
    // 7 are refilled even while hidden.
    p->setVisible(!(narrow && n >= 6));
  }
}

void HomeScreen::openStandingsSlot() {
  SelectManagerTeam(ActiveManager(), true);
  emit openStandingsScreen(false, 0);
}

void HomeScreen::openScheduleSlot() {
  SelectManagerTeam(ActiveManager(), true);
  emit openScheduleScreen(false);
}

void HomeScreen::openPlayerContextMenu() { contextMenu->openContextMenu(); }

// Adds to the global anchor, so the sender must have set it afresh in panel coordinates; a second
// shift of the same value would move the pop-up too far. The move comes before the signal because
// directly connected slots run inside the emit.
void HomeScreen::ShiftPopup(int player, bool retired, int dx, int dy) {
  g_PopupPos += QPoint(dx, dy);
  emit OpenPlayerPopup(player, retired);
}

// Panels 2, 3, 5 and 7 form the lower row and shift down by the height of panel 4 plus 60; panels
// 4 and 6 are in the upper row and move only sideways. The sideways shift adds up the widths of
// the panels to the left: with columns of 395 pixels, panel 7 moves by 1185 and, with H(4) = 500,
// down by 560.
void HomeScreen::OpenPlayerPopupSlotTwo(int player, bool retired) { ShiftPopup(player, retired, 0, H(4) + 60); }
// The short forms stand for a player who is not retired.
void HomeScreen::OpenPlayerPopupSlotTwo(int player) { OpenPlayerPopupSlotTwo(player, false); }

void HomeScreen::OpenPlayerPopupSlotThree(int player, bool retired) { ShiftPopup(player, retired, W(2), H(4) + 60); }
void HomeScreen::OpenPlayerPopupSlotThree(int player) { OpenPlayerPopupSlotThree(player, false); }

void HomeScreen::OpenPlayerPopupSlotFour(int player, bool retired) { ShiftPopup(player, retired, W(1), 0); }
void HomeScreen::OpenPlayerPopupSlotFour(int player) { OpenPlayerPopupSlotFour(player, false); }

void HomeScreen::OpenPlayerPopupSlotFive(int player, bool retired) {
  ShiftPopup(player, retired, W(2) + W(3), H(4) + 60);
}
void HomeScreen::OpenPlayerPopupSlotFive(int player) { OpenPlayerPopupSlotFive(player, false); }

void HomeScreen::OpenPlayerPopupSlotSix(int player, bool retired) { ShiftPopup(player, retired, W(1) + W(4), 0); }
void HomeScreen::OpenPlayerPopupSlotSix(int player) { OpenPlayerPopupSlotSix(player, false); }

void HomeScreen::OpenPlayerPopupSlotSeven(int player, bool retired) {
  ShiftPopup(player, retired, W(2) + W(3) + W(5), H(4) + 60);
}
void HomeScreen::OpenPlayerPopupSlotSeven(int player) { OpenPlayerPopupSlotSeven(player, false); }

void HomeScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  const QWidget* owner = parentWidget();
  if (!owner) return;
  const QRect area(g_ContentLeft, g_ContentTop, owner->width(), qMax(0, owner->height() - int(g_UpperAreaHeight)));
  // The comparison skips a needless call, as setting a new size from inside a resize event brings
  // on another one.
  if (geometry() != area) setGeometry(area);
}
