/*
 * Shows a player's profile and keeps it in step with the global player selection and the
 * navigation history. It opens either on the selected player or from a saved history entry, and
 * destroying it saves the current view as a new entry. Each refresh takes the player from
 * g_SelectedPlayer, so code that wants another player must change that global and not just the
 * screen's own index.
 */
#include <QLabel>
#include <QResizeEvent>

#include "ui/screens/player/playerinfoscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/playerdetailboxes.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

// The player is not passed in: updateScreen() takes it from g_SelectedPlayer.
PlayerInfoScreen::PlayerInfoScreen(QWidget* parent, bool retired, int page)
    : PlayerPagesScreen(parent, kScreenId, PlayerPagesLayout()) {
  this->retired = retired;
  this->page = page;
  setAttribute(Qt::WA_DeleteOnClose);
  PlaceOnContentArea();
  BuildPages();
  updateScreen();
}

PlayerInfoScreen::PlayerInfoScreen(const CHistoryEntry& entry, QWidget* parent)
    : PlayerPagesScreen(parent, kScreenId, PlayerPagesLayout()) {
  setAttribute(Qt::WA_DeleteOnClose);
  // The positions must match the list written by SaveToHistory(). A parameter the entry lacks
  // falls back to its default: no player (-1), split 1 and 0 for the rest.
  playerIndex = HistoryParam(entry, 0, -1);
  retired = HistoryParam(entry, 1, 0) != 0;
  page = HistoryParam(entry, 2, 0);
  careerTableSet = quint16(HistoryParam(entry, 3, 0));
  split = quint16(HistoryParam(entry, 4, 1));
  historyView = HistoryParam(entry, 5, 0);
  // The visit shows the player it was saved with.
  g_SelectedPlayer = playerIndex;
  // The selection has to be set before updateScreen(), which would otherwise overwrite the
  // restored player with the one selected before.
  SelectBrowsePerson(playerIndex);
  PlaceOnContentArea();
  BuildPages();
  updateScreen();
}

PlayerInfoScreen::~PlayerInfoScreen() {
  emit updateSubBackAndForth(false);  // the top bar's player-browse arrows go with the profile
  // Within a destructor the virtual call resolves to this class's own version, so the view is
  // saved while its fields still exist.
  SaveToHistory();
}

// The order here is the storage format: player, retired, page, career table set, split and history
// view, read back by index in the constructor and in ApplyHistoryEntry(). A new value belongs at
// the end, with a default for entries saved without it.
void PlayerInfoScreen::SaveToHistory() {
  PushScreenHistory(screenId, {playerIndex, retired, page, int(careerTableSet), int(split), historyView});
}

// An entry of another screen is not read, since its parameters would mean something else; the
// profile is just refreshed. A matching entry is restored in place, without rebuilding the pages.
void PlayerInfoScreen::ApplyHistoryEntry(const CHistoryEntry& entry) {
  if (HistoryEntryScreen(entry) != kScreenId) {
    updateScreen();
    return;
  }
  playerIndex = HistoryParam(entry, 0, -1);
  retired = HistoryParam(entry, 1, 0) != 0;
  page = HistoryParam(entry, 2, 0);
  careerTableSet = quint16(HistoryParam(entry, 3, 0));
  split = quint16(HistoryParam(entry, 4, 1));
  historyView = HistoryParam(entry, 5, 0);
  g_SelectedPlayer = playerIndex;
  updateScreen();
}

void PlayerInfoScreen::updateScreen() {
  playerIndex = g_SelectedPlayer;
  // The browse selection follows the player on each refresh, before the top bar is told to show
  // its browse arrows.
  SelectBrowsePerson(playerIndex);
  emit updateSubBackAndForth(true);
  // Only the player and the retired flag are filled in; the other positions get -1.
  emit updateUpperAreaInfo(-1, -1, -1, g_SelectedPlayer, -1, -1, retired);
  emit updateActionMenu(kScreenId, -1);
  emit updatePictureMenu(kScreenId, -1);
  RefreshPages();
}

// The profile's own action slots: the top bar carries the working actions.
void PlayerInfoScreen::load_next_player() {}
void PlayerInfoScreen::load_prev_player() {}
// Calling one of these slots changes no field, global or selection and emits nothing.
void PlayerInfoScreen::openPlayerSeasonstatsSlot() {}
void PlayerInfoScreen::openPlayerCareerstatsSlot() {}
void PlayerInfoScreen::openPlayerScoutingSlot() {}
void PlayerInfoScreen::openPlayerContractSlot() {}
void PlayerInfoScreen::openPlayerRatingsSlot() {}
void PlayerInfoScreen::openPlayerHistorySlot() {}
void PlayerInfoScreen::openPlayerEditSlot() {}
void PlayerInfoScreen::openWaiverPickSlot() {}
void PlayerInfoScreen::setScout(QAction*) {}
void PlayerInfoScreen::setPosition(QAction*) {}
void PlayerInfoScreen::openActionMenu() {}
void PlayerInfoScreen::openSetPositionMenu() {}
void PlayerInfoScreen::openTradeOfferSlot() {}
void PlayerInfoScreen::openTransferSlot() {}
void PlayerInfoScreen::openScoutingSlot() {}
void PlayerInfoScreen::setRole(QAction*) {}
void PlayerInfoScreen::setAction(QAction*) {}
void PlayerInfoScreen::addToShortListSlot() {}
void PlayerInfoScreen::removeFromShortListSlot() {}
void PlayerInfoScreen::moveToTeam(USHORT) {}
void PlayerInfoScreen::moveToActiveRoster() {}
void PlayerInfoScreen::LentPlayer() {}
