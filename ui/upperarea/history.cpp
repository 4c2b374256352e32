// The page history and player browse arrows of the top bar, and its keys.
#include <QKeyEvent>
#include <QPushButton>

#include "ui/shell/basescreen.h"
#include "ui/upperarea/upperarea.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"

namespace {
// How Back and Next reopen a visited page: through the bar's forwarding slot, which also sets up
// the page's sub-button bar, or by the bar's signal for pages without one. Every call passes the
// from-history flag, so the screen manager rebuilds the page from the entry at the position.
struct ReopenRow {
  int screenId;
  void (*reopen)(UpperArea& bar);
};

const ReopenRow kReopenRows[] = {
    {0, [](UpperArea& b) { b.openRosterScreenSlot(true, -1); }},
    {1, [](UpperArea& b) { emit b.openOfficeScreen(true); }},
    {2, [](UpperArea& b) { b.openTacticsScreenSlot(true); }},
    {3, [](UpperArea& b) { b.openTacticDepthChartsScreenSlot(true); }},
    {4, [](UpperArea& b) { b.openTacticTemplatesScreenSlot(true); }},
    // The in-game pages exist only beside a live game; the screen manager takes no request from
    // the history for them, so the page on display stays.
    {5, [](UpperArea& b) { emit b.openGameTacticScreen(true); }},
    {6, [](UpperArea& b) { b.openFinanceScreenSlot(true); }},
    {7, [](UpperArea& b) { emit b.openLineupScreen(true); }},
    {9, [](UpperArea& b) { emit b.openStandingsScreen(true, -1); }},
    {10, [](UpperArea& b) { b.openLeagueScheduleScreenSlot(true); }},
    {12, [](UpperArea& b) { emit b.openManagerNewsScreen(true, -1); }},
    {13, [](UpperArea& b) { b.openPlayerInfoScreenSlot(true, false, -1); }},
    {15, [](UpperArea& b) { emit b.openPlayerEditScreen(true, false, 0); }},
    {16, [](UpperArea& b) { emit b.openPersonalEditScreen(true); }},
    {17, [](UpperArea& b) { b.openLeagueEditScreenSlot(true, 0); }},
    {18, [](UpperArea& b) { b.openTeamEditScreenSlot(true); }},
    {19, [](UpperArea& b) { b.openTradeOfferScreenSlot(true); }},
    {20, [](UpperArea& b) { b.openSearchScreenSlot(true, 0); }},
    {23, [](UpperArea& b) { b.openTeamStaffScreenSlot(true); }},
    {24, [](UpperArea& b) { b.openStaffFreeAgentsScreenSlot(true); }},
    {25, [](UpperArea& b) { emit b.openTrainingScreen(true); }},
    {26, [](UpperArea& b) { b.openScoutingScreenSlot(true); }},
    {27, [](UpperArea& b) { b.openLeagueInfoScreenSlot(true); }},
    {28, [](UpperArea& b) { emit b.openDraftScreen(true); }},
    {29, [](UpperArea& b) { emit b.openStaffInfoScreen(true); }},
    {31, [](UpperArea& b) { b.openManagerOptionsScreenSlot(true); }},
    {32, [](UpperArea& b) { emit b.openContractOfferScreen(true); }},
    {33, [](UpperArea& b) { emit b.openLeagueNewsScreen(true); }},
    {34, [](UpperArea& b) { emit b.openLeagueDudScreen(true); }},
    {35, [](UpperArea& b) { emit b.openTeamNewsScreen(true); }},
    {36, [](UpperArea& b) { b.openLeagueRosterScreenSlot(true, 0); }},
    {37, [](UpperArea& b) { b.openProtectPlayersScreenSlot(true); }},
    {38, [](UpperArea& b) { emit b.openRemovePlayersScreen(true); }},
    {39, [](UpperArea& b) { emit b.openLeagueHomeScreen(true); }},
    {40, [](UpperArea& b) { emit b.openTeamHomeScreen(true); }},
    {41, [](UpperArea& b) { b.openSalaryObligationsScreenSlot(true, false); }},
    {42, [](UpperArea& b) { b.openTeamScheduleScreenSlot(true); }},
    {43, [](UpperArea& b) { b.openPossibleFreeAgentsScreenSlot(true); }},
    {45, [](UpperArea& b) { b.openLeagueStatsScreenSlot(true, 0); }},
    {46, [](UpperArea& b) { b.openUnsignedDrafteesScreenSlot(true); }},
    {47, [](UpperArea& b) { b.openActiveScoutingScreenSlot(true); }},
    {48, [](UpperArea& b) { b.openDraftLogScreenSlot(true); }},
    {49, [](UpperArea& b) { emit b.openBoxscoreScreen(true); }},
    {51, [](UpperArea& b) { b.openLeagueSettingsScreenSlot(true); }},
    {52, [](UpperArea& b) { b.openWorldScreenSlot(true); }},
    {53, [](UpperArea& b) { b.openTransferCenterScreenSlot(true, false); }},
    {54, [](UpperArea& b) { b.openTransferSummaryScreenSlot(true); }},
    {55, [](UpperArea& b) { b.openJobOffersScreenSlot(true); }},
    {56, [](UpperArea& b) { emit b.openApplyForJobScreen(true); }},
    {57, [](UpperArea& b) { b.openTeamTransactionsScreenSlot(true); }},
    {58, [](UpperArea& b) { b.openGameSettingsScreenSlot(true, 0); }},
    {60, [](UpperArea& b) { b.openMilestoneWatchScreenSlot(true, 0); }},
    {61, [](UpperArea& b) { b.openHofScreenSlot(true, 0); }},
    {62, [](UpperArea& b) { emit b.openGameStatsScreen(true); }},
    {64, [](UpperArea& b) { b.openBoardConfidenceScreenSlot(true); }},
    {65, [](UpperArea& b) { b.openTeamHistoryCareerScreenSlot(true); }},
    {66, [](UpperArea& b) { b.openTeamHistorySeasonScreenSlot(true, -1); }},
    {67, [](UpperArea& b) { b.openTeamHistoryLeaderboardsScreenSlot(true); }},
    {68, [](UpperArea& b) { b.openTeamHistoryLeaderboardsCareerScreenSlot(true, -1); }},
    {69, [](UpperArea& b) { b.openTeamHistoryLeaderboardsSeasonScreenSlot(true, -1); }},
    {70, [](UpperArea& b) { b.openTeamHistoryPlayerindexScreenSlot(true); }},
    {71, [](UpperArea& b) { b.openTeamHistoryStaffindexScreenSlot(true); }},
    {72, [](UpperArea& b) { b.openLeagueHistoryCareerScreenSlot(true); }},
    {73, [](UpperArea& b) { b.openLeagueHistoryLeaderboardsScreenSlot(true); }},
    {74, [](UpperArea& b) { b.openLeagueHistoryLeaderboardsCareerScreenSlot(true, -1); }},
    {75, [](UpperArea& b) { b.openLeagueHistoryLeaderboardsSeasonScreenSlot(true, -1); }},
    {76, [](UpperArea& b) { b.openLeagueHistoryPlayerindexScreenSlot(true); }},
    {77, [](UpperArea& b) { b.openLeagueHistoryStaffindexScreenSlot(true); }},
    {78, [](UpperArea& b) { b.openLeagueHistoryAwardsScreenSlot(true); }},
    {79, [](UpperArea& b) { b.openLeagueHistorySeasonScreenSlot(true, -1); }},
    {80, [](UpperArea& b) { b.openLeagueHistorySeasonDraftScreenSlot(true, -1, -1); }},
    {81, [](UpperArea& b) { b.openLeagueHistorySeasonStandingsScreenSlot(true, -1); }},
    {82, [](UpperArea& b) { b.openTeamHistorySeasonDraftScreenSlot(true, -1); }},
    {83, [](UpperArea& b) { emit b.openGmLeaderboardsScreen(true); }},
};

const ReopenRow* FindReopenRow(int screenId) {
  for (const ReopenRow& row : kReopenRows)
    if (row.screenId == screenId) return &row;
  return nullptr;
}

int ScreenIdAtHistoryPosition() {
  if (g_HistoryPos < 0 || g_HistoryPos >= kHistorySlotCount) return -1;
  return g_ScreenHistory[g_HistoryPos].screenId;
}

// Shows the browse entry's player in the bar and has the profile screen reload for him; an empty
// step or an entry without a player id changes nothing.
void ShowBrowsedPlayer(UpperArea& bar, const CPlayer* entry) {
  if (!entry || entry->id < 0) return;
  g_SelectedPlayer = entry->id;
  bar.UpdateUpperAreaInfo(-1, -1, -1, entry->id, -1, -1, entry->retired, false, -1);
  emit bar.updateMainScreen(entry->retired);
}
}  // namespace

void UpperArea::StepHistory(bool back) {
  // The pages of a game day (the lineup during a game, its report, the preview) cannot be
  // rebuilt from the history: a step passes over them, and stays put when only they lie ahead.
  const auto passedOver = [] {
    const int id = ScreenIdAtHistoryPosition();
    return id == 8 || id == 21 || id == 22;
  };
  const int from = g_HistoryPos;
  if (back) {
    if (g_HistoryPos > 0) --g_HistoryPos;
    while (passedOver() && g_HistoryPos > 0) --g_HistoryPos;
  } else {
    if (g_HistoryPos < g_HistoryTop) ++g_HistoryPos;
    while (passedOver() && g_HistoryPos < g_HistoryTop) ++g_HistoryPos;
  }
  if (passedOver()) {
    g_HistoryPos = from;
    return;
  }
  if (back)
    g_HistoryBackStep = true;
  else
    g_HistorySkipPush = true;
  const int id = ScreenIdAtHistoryPosition();
  CloseSubButtons();
  if (const ReopenRow* row = FindReopenRow(id))
    row->reopen(*this);
  else
    emit openMessageDialog(tr("Error!"), QStringLiteral("Page History Error: page_id %1 not found").arg(id),
                           QStringLiteral("OK"), QString(), QString());
  UpdateUpperArea();
}

void UpperArea::BackSlot() { StepHistory(true); }
void UpperArea::NextSlot() { StepHistory(false); }

void UpperArea::playerBackSlot() { ShowBrowsedPlayer(*this, GetPrevBrowsePerson()); }
void UpperArea::playerNextSlot() { ShowBrowsedPlayer(*this, GetNextBrowsePerson()); }

void UpperArea::updateSubBackAndForthSlot(bool on) {
  const bool browsable = g_PlayerBrowseList.size() > 1;
  for (QPushButton* arrow : {browseBack, browseNext}) {
    arrow->setVisible(on);
    if (on) arrow->setEnabled(browsable);
  }
  titleLabel->setGeometry(on ? 50 : 5, 210, 1000, 20);
}

// The keys share the screen manager's table, so the bar and the main window answer a key alike.
void UpperArea::keyReleaseEvent(QKeyEvent* event) {
  auto* manager = qobject_cast<BaseScreen*>(parentWidget());
  if (manager && manager->HandleShortcutKey(event->key())) {
    event->accept();
    return;
  }
  QWidget::keyReleaseEvent(event);
}
