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
  ScreenId screenId;
  // A plain function pointer: the table's lambdas capture nothing and so convert to it, and the
  // bar is handed in at the call.
  void (*reopen)(UpperArea& bar);
};

// A page that can be reached through the history needs a row here, or a step onto it ends in the
// error message of StepHistory. The arguments after the from-history flag are constants, since
// what the page showed is taken from the history entry. The order of the rows does not matter as
// long as each id appears once, because the search stops at the first match.
const ReopenRow kReopenRows[] = {
    {ScreenId::kRoster, [](UpperArea& b) { b.openRosterScreenSlot(true, -1); }},
    {ScreenId::kHome, [](UpperArea& b) { emit b.openOfficeScreen(true); }},
    {ScreenId::kTactics, [](UpperArea& b) { b.openTacticsScreenSlot(true); }},
    {ScreenId::kTacticDepthCharts, [](UpperArea& b) { b.openTacticDepthChartsScreenSlot(true); }},
    {ScreenId::kTacticTemplates, [](UpperArea& b) { b.openTacticTemplatesScreenSlot(true); }},
    // The in-game pages exist only beside a live game; the screen manager takes no request from
    // the history for them, so the page on display stays.
    {ScreenId::kGameTactics, [](UpperArea& b) { emit b.openGameTacticScreen(true); }},
    {ScreenId::kFinance, [](UpperArea& b) { b.openFinanceScreenSlot(true); }},
    {ScreenId::kLineup, [](UpperArea& b) { emit b.openLineupScreen(true); }},
    {ScreenId::kStandings, [](UpperArea& b) { emit b.openStandingsScreen(true, -1); }},
    {ScreenId::kSchedule, [](UpperArea& b) { b.openLeagueScheduleScreenSlot(true); }},
    {ScreenId::kManagerNews, [](UpperArea& b) { emit b.openManagerNewsScreen(true, -1); }},
    {ScreenId::kPlayerInfo, [](UpperArea& b) { b.openPlayerInfoScreenSlot(true, false, -1); }},
    {ScreenId::kPlayerEdit, [](UpperArea& b) { emit b.openPlayerEditScreen(true, false, 0); }},
    {ScreenId::kPersonalEdit, [](UpperArea& b) { emit b.openPersonalEditScreen(true); }},
    {ScreenId::kLeagueEdit, [](UpperArea& b) { b.openLeagueEditScreenSlot(true, 0); }},
    {ScreenId::kTeamEdit, [](UpperArea& b) { b.openTeamEditScreenSlot(true); }},
    {ScreenId::kTradeOffer, [](UpperArea& b) { b.openTradeOfferScreenSlot(true); }},
    {ScreenId::kSearch, [](UpperArea& b) { b.openSearchScreenSlot(true, 0); }},
    {ScreenId::kTeamStaff, [](UpperArea& b) { b.openTeamStaffScreenSlot(true); }},
    {ScreenId::kStaffFreeAgents, [](UpperArea& b) { b.openStaffFreeAgentsScreenSlot(true); }},
    {ScreenId::kTraining, [](UpperArea& b) { emit b.openTrainingScreen(true); }},
    {ScreenId::kScouting, [](UpperArea& b) { b.openScoutingScreenSlot(true); }},
    {ScreenId::kLeagueInfo, [](UpperArea& b) { b.openLeagueInfoScreenSlot(true); }},
    {ScreenId::kDraft, [](UpperArea& b) { emit b.openDraftScreen(true); }},
    {ScreenId::kStaffInfo, [](UpperArea& b) { emit b.openStaffInfoScreen(true); }},
    {ScreenId::kManagerOptions, [](UpperArea& b) { b.openManagerOptionsScreenSlot(true); }},
    {ScreenId::kContractOffer, [](UpperArea& b) { emit b.openContractOfferScreen(true); }},
    {ScreenId::kLeagueNews, [](UpperArea& b) { emit b.openLeagueNewsScreen(true); }},
    {ScreenId::kLeagueDud, [](UpperArea& b) { emit b.openLeagueDudScreen(true); }},
    {ScreenId::kTeamNews, [](UpperArea& b) { emit b.openTeamNewsScreen(true); }},
    {ScreenId::kLeagueRoster, [](UpperArea& b) { b.openLeagueRosterScreenSlot(true, 0); }},
    {ScreenId::kProtectPlayers, [](UpperArea& b) { b.openProtectPlayersScreenSlot(true); }},
    {ScreenId::kRemovePlayers, [](UpperArea& b) { emit b.openRemovePlayersScreen(true); }},
    {ScreenId::kLeagueHome, [](UpperArea& b) { emit b.openLeagueHomeScreen(true); }},
    {ScreenId::kTeamHome, [](UpperArea& b) { emit b.openTeamHomeScreen(true); }},
    {ScreenId::kSalaryObligations, [](UpperArea& b) { b.openSalaryObligationsScreenSlot(true, false); }},
    {ScreenId::kTeamSchedule, [](UpperArea& b) { b.openTeamScheduleScreenSlot(true); }},
    {ScreenId::kPossibleFreeAgents, [](UpperArea& b) { b.openPossibleFreeAgentsScreenSlot(true); }},
    {ScreenId::kLeagueStats, [](UpperArea& b) { b.openLeagueStatsScreenSlot(true, 0); }},
    {ScreenId::kUnsignedDraftees, [](UpperArea& b) { b.openUnsignedDrafteesScreenSlot(true); }},
    {ScreenId::kActiveScouting, [](UpperArea& b) { b.openActiveScoutingScreenSlot(true); }},
    {ScreenId::kDraftLog, [](UpperArea& b) { b.openDraftLogScreenSlot(true); }},
    {ScreenId::kBoxscore, [](UpperArea& b) { emit b.openBoxscoreScreen(true); }},
    {ScreenId::kLeagueSettings, [](UpperArea& b) { b.openLeagueSettingsScreenSlot(true); }},
    {ScreenId::kWorld, [](UpperArea& b) { b.openWorldScreenSlot(true); }},
    {ScreenId::kTransferCenter, [](UpperArea& b) { b.openTransferCenterScreenSlot(true, false); }},
    {ScreenId::kTransferSummary, [](UpperArea& b) { b.openTransferSummaryScreenSlot(true); }},
    {ScreenId::kJobOffers, [](UpperArea& b) { b.openJobOffersScreenSlot(true); }},
    {ScreenId::kApplyForJob, [](UpperArea& b) { emit b.openApplyForJobScreen(true); }},
    {ScreenId::kTeamTransactions, [](UpperArea& b) { b.openTeamTransactionsScreenSlot(true); }},
    {ScreenId::kSettings, [](UpperArea& b) { b.openGameSettingsScreenSlot(true, 0); }},
    {ScreenId::kMilestoneWatch, [](UpperArea& b) { b.openMilestoneWatchScreenSlot(true, 0); }},
    {ScreenId::kHof, [](UpperArea& b) { b.openHofScreenSlot(true, 0); }},
    {ScreenId::kGameStats, [](UpperArea& b) { emit b.openGameStatsScreen(true); }},
    {ScreenId::kBoardConfidence, [](UpperArea& b) { b.openBoardConfidenceScreenSlot(true); }},
    {ScreenId::kTeamHistoryCareer, [](UpperArea& b) { b.openTeamHistoryCareerScreenSlot(true); }},
    {ScreenId::kTeamHistorySeason, [](UpperArea& b) { b.openTeamHistorySeasonScreenSlot(true, -1); }},
    {ScreenId::kTeamHistoryLeaderboards, [](UpperArea& b) { b.openTeamHistoryLeaderboardsScreenSlot(true); }},
    {ScreenId::kTeamHistoryLeaderboardsCareer,
     [](UpperArea& b) { b.openTeamHistoryLeaderboardsCareerScreenSlot(true, -1); }},
    {ScreenId::kTeamHistoryLeaderboardsSeason,
     [](UpperArea& b) { b.openTeamHistoryLeaderboardsSeasonScreenSlot(true, -1); }},
    {ScreenId::kTeamHistoryPlayerindex, [](UpperArea& b) { b.openTeamHistoryPlayerindexScreenSlot(true); }},
    {ScreenId::kTeamHistoryStaffindex, [](UpperArea& b) { b.openTeamHistoryStaffindexScreenSlot(true); }},
    {ScreenId::kLeagueHistoryCareer, [](UpperArea& b) { b.openLeagueHistoryCareerScreenSlot(true); }},
    {ScreenId::kLeagueHistoryLeaderboards, [](UpperArea& b) { b.openLeagueHistoryLeaderboardsScreenSlot(true); }},
    {ScreenId::kLeagueHistoryLeaderboardsCareer,
     [](UpperArea& b) { b.openLeagueHistoryLeaderboardsCareerScreenSlot(true, -1); }},
    {ScreenId::kLeagueHistoryLeaderboardsSeason,
     [](UpperArea& b) { b.openLeagueHistoryLeaderboardsSeasonScreenSlot(true, -1); }},
    {ScreenId::kLeagueHistoryPlayerindex, [](UpperArea& b) { b.openLeagueHistoryPlayerindexScreenSlot(true); }},
    {ScreenId::kLeagueHistoryStaffindex, [](UpperArea& b) { b.openLeagueHistoryStaffindexScreenSlot(true); }},
    {ScreenId::kLeagueHistoryAwards, [](UpperArea& b) { b.openLeagueHistoryAwardsScreenSlot(true); }},
    {ScreenId::kLeagueHistorySeason, [](UpperArea& b) { b.openLeagueHistorySeasonScreenSlot(true, -1); }},
    {ScreenId::kLeagueHistorySeasonDraft, [](UpperArea& b) { b.openLeagueHistorySeasonDraftScreenSlot(true, -1, -1); }},
    {ScreenId::kLeagueHistorySeasonStandings,
     [](UpperArea& b) { b.openLeagueHistorySeasonStandingsScreenSlot(true, -1); }},
    {ScreenId::kTeamHistorySeasonDraft, [](UpperArea& b) { b.openTeamHistorySeasonDraftScreenSlot(true, -1); }},
    {ScreenId::kGmLeaderboards, [](UpperArea& b) { emit b.openGmLeaderboardsScreen(true); }},
};

// The result points into the constant table and stays valid for the whole run. It is null for an
// id without a row, which includes kNoScreen.
const ReopenRow* FindReopenRow(ScreenId screenId) {
  for (const ReopenRow& row : kReopenRows)
    if (row.screenId == screenId) return &row;
  return nullptr;
}

ScreenId ScreenIdAtHistoryPosition() {
  // A position outside the slots must not index the array. It reads as kNoScreen, which
  // StepHistory does not pass over and which has no row, so such a step ends in the error message.
  if (g_HistoryPos < 0 || g_HistoryPos >= kHistorySlotCount) return ScreenId::kNoScreen;
  return HistoryEntryScreen(g_ScreenHistory[g_HistoryPos]);
}

// Shows the browse entry's player in the bar and has the profile screen reload for him; an empty
// step or an entry without a player id changes nothing.
void ShowBrowsedPlayer(UpperArea& bar, const CPlayer* entry) {
  // Zero is a valid player id; only negative ones are turned away.
  if (!entry || entry->id < 0) return;
  // The selection is written before the bar and the screen are told, so whatever reads it during
  // their refresh finds the new player. The entry is read again after the bar's update and must
  // still exist then.
  g_SelectedPlayer = entry->id;
  bar.UpdateUpperAreaInfo(-1, -1, -1, entry->id, -1, -1, entry->retired, false, -1);
  emit bar.updateMainScreen(entry->retired);
}
}  // namespace

// Moves the shared history position one page back or forward and reopens the page found there. The
// order matters: the position is settled first, then the flag for the direction is raised, and
// only then is the page opened, because it is rebuilt from the entry at the position. With Home,
// game lineup, game statistics and Standings at positions 0 to 3, Back from 3 passes over 2 and 1
// and opens Home at 0.
void UpperArea::StepHistory(bool back) {
  // The pages of a game day (the lineup, tactics, statistics and report during a game, the
  // preview) cannot be rebuilt from the history: a step passes over them, and stays put when only
  // they lie ahead.
  const auto passedOver = [] {
    // Reads the shared position anew on each call, so the loops below test the entry they have
    // just moved to.
    const ScreenId id = ScreenIdAtHistoryPosition();
    return id == ScreenId::kGameLineup || id == ScreenId::kGameReport || id == ScreenId::kGamePreview ||
           id == ScreenId::kGameTactics || id == ScreenId::kGameStats;
  };
  // Kept so that a step that finds no page to open can be undone.
  const int from = g_HistoryPos;
  if (back) {
    // At position 0 there is nothing further back; the position stays and the page there is opened
    // again. The bound in the loop keeps the position from going negative when the oldest entries
    // are game pages.
    if (g_HistoryPos > 0) --g_HistoryPos;
    while (passedOver() && g_HistoryPos > 0) --g_HistoryPos;
  } else {
    // The limit is the newest entry, g_HistoryTop, and not the number of slots. At the top, Next
    // opens the same page again.
    if (g_HistoryPos < g_HistoryTop) ++g_HistoryPos;
    while (passedOver() && g_HistoryPos < g_HistoryTop) ++g_HistoryPos;
  }
  // True only when the loop ran out of entries while still on a game page. If position 0 held a
  // game preview and 1 and 2 other game pages, Back from 3 would end at 0 and be put back to 3.
  if (passedOver()) {
    // The position again names the entry the step began from. The return comes before the flags,
    // the sub-buttons and the bar's refresh, so such a step leaves no other trace.
    g_HistoryPos = from;
    return;
  }
  if (back)
    g_HistoryBackStep = true;
  else
    g_HistorySkipPush = true;
  // Read only now, when the position is final.
  const ScreenId id = ScreenIdAtHistoryPosition();
  // Must come before the reopening: several of the forwarding slots set up the sub-button bar of
  // their own page, and closing afterwards would remove it again.
  CloseSubButtons();
  // The row is missing for a page that the table does not list and for a position without a page.
  // The message then names the page's id, or -1 for kNoScreen whatever value that has.
  if (const ReopenRow* row = FindReopenRow(id))
    row->reopen(*this);
  else
    emit openMessageDialog(tr("Error!"),
                           QStringLiteral("Page History Error: page_id %1 not found")
                               .arg(id == ScreenId::kNoScreen ? -1 : static_cast<int>(id)),
                           QStringLiteral("OK"), QString(), QString());
  // Runs after the page was opened and also after the error message, so the bar is refreshed at
  // the new position in both cases.
  UpdateUpperArea();
}

void UpperArea::BackSlot() { StepHistory(true); }
void UpperArea::NextSlot() { StepHistory(false); }

// These arrows step through the list of browsed players and not through the page history. A step
// that yields no player is ignored by ShowBrowsedPlayer.
void UpperArea::playerBackSlot() { ShowBrowsedPlayer(*this, GetPrevBrowsePerson()); }
void UpperArea::playerNextSlot() { ShowBrowsedPlayer(*this, GetNextBrowsePerson()); }

void UpperArea::updateSubBackAndForthSlot(bool on) {
  // With one player or none there is nobody to step to, so the arrows are shown but disabled. Both
  // get the same state, whatever the place in the list.
  const bool browsable = g_PlayerBrowseList.size() > 1;
  for (QPushButton* arrow : {browseBack, browseNext}) {
    arrow->setVisible(on);
    // Hidden arrows keep their old state; it is set afresh from the list each time they are shown.
    if (on) arrow->setEnabled(browsable);
  }
  // The title starts at x 50 to leave room for the arrows and moves back to 5 when they are
  // hidden.
  titleLabel->setGeometry(on ? 50 : 5, 210, 1000, 20);
}

// The keys share the screen manager's table, so the bar and the main window answer a key alike.
void UpperArea::keyReleaseEvent(QKeyEvent* event) {
  // Null when the bar has no parent or one of another type; the key then takes the default path.
  auto* manager = qobject_cast<BaseScreen*>(parentWidget());
  if (manager && manager->HandleShortcutKey(event->key())) {
    // Accepting ends the event here. Otherwise Qt would pass it on to the parent widget and the
    // key could be answered twice.
    event->accept();
    return;
  }
  // The base class ignores a key it has no use for, which lets Qt offer it to the parent widget.
  QWidget::keyReleaseEvent(event);
}
