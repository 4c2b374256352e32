#include "ui/upperarea/upperarea.h"

#include <QLabel>
#include <QPushButton>

#include "ui/shell/screenbase.h"
#include "ui/upperarea/buttonlabel.h"

UpperArea::UpperArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("UpperArea"));
  titleLabel = new QLabel(this);
  titleLabel->setObjectName(QStringLiteral("upper_area_title"));
  titleLabel->setTextFormat(Qt::PlainText);
  titleLabel->setGeometry(5, 210, 1000, 20);
  browseBack = new QPushButton(this);
  browseBack->setObjectName(QStringLiteral("upper_area_browse_back"));
  browseBack->setGeometry(5, 208, 20, 24);
  browseBack->hide();
  browseNext = new QPushButton(this);
  browseNext->setObjectName(QStringLiteral("upper_area_browse_next"));
  browseNext->setGeometry(27, 208, 20, 24);
  browseNext->hide();
}

void UpperArea::CloseSubButtons() {}

void UpperArea::FinishTodaySlot() {}
void UpperArea::BackSlot() {}
void UpperArea::NextSlot() {}
bool UpperArea::SetUpperArea(USHORT, int) { return true; }
void UpperArea::OpenLeagueMenu() {}
void UpperArea::updateTeamLeagueMenu() {}
void UpperArea::UpdateUpperArea() {}

void UpperArea::UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int, bool retired, bool,
                                    int season) {
  // The item shown is looked for in the order player, team, league, staff, nation.
  const int kinds[] = {3, 2, 1, 4, 0};
  const int values[] = {player, team, league, staff, nation};
  shownKind = -1;
  shownIndex = -1;
  for (int i = 0; i < 5; ++i) {
    if (values[i] < 0) continue;
    shownKind = kinds[i];
    shownIndex = values[i];
    break;
  }
  shownRetired = retired;
  shownSeason = season;
}
void UpperArea::UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                                    bool newsNetwork) {
  UpdateUpperAreaInfo(nation, league, team, player, staff, mode, retired, newsNetwork, -1);
}
void UpperArea::UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired) {
  UpdateUpperAreaInfo(nation, league, team, player, staff, mode, retired, false, -1);
}
void UpperArea::UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode) {
  UpdateUpperAreaInfo(nation, league, team, player, staff, mode, false, false, -1);
}
void UpperArea::UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff) {
  UpdateUpperAreaInfo(nation, league, team, player, staff, -1, false, false, -1);
}

void UpperArea::updateActionMenu(USHORT screenId, qint32) { actionMenuScreen = screenId; }
void UpperArea::updateActionMenu(USHORT screenId) { updateActionMenu(screenId, -1); }
void UpperArea::updatePictureMenu(USHORT screenId, int) { pictureMenuScreen = screenId; }
void UpperArea::updateTacticTemplateMenu(USHORT screenId, int) { templateMenuScreen = screenId; }
void UpperArea::enableTacticTemplateMenuSlot() { tacticTemplateMenuEnabled = true; }
void UpperArea::disableTacticTemplateMenuSlot() { tacticTemplateMenuEnabled = false; }
void UpperArea::updateSubBackAndForthSlot(bool on) {
  browseBack->setVisible(on);
  browseNext->setVisible(on);
}
void UpperArea::updateUpperAreaNewsIcon() {}
void UpperArea::ProgressWorld(int) {}

// Each forwarding slot closes the open sub-button bar and asks the screen manager.
void UpperArea::openRosterScreenSlot(bool fromHistory, int mode) {
  CloseSubButtons();
  emit openRosterScreen(fromHistory, mode);
}
void UpperArea::openLinupScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLineupScreen(fromHistory);
}
void UpperArea::openTacticsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTacticScreen(fromHistory);
}
void UpperArea::openTeamScheduleScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamScheduleScreen(fromHistory);
}
void UpperArea::openManagerNewsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openManagerNewsScreen(fromHistory, -1);
}
void UpperArea::openScoutingScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openScoutingScreen(fromHistory);
}
void UpperArea::openDraftScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openDraftScreen(fromHistory);
}
void UpperArea::openManagerOptionsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openManagerOptionsScreen(fromHistory);
}
void UpperArea::openLeagueRosterScreenSlot(bool fromHistory, int mode) {
  CloseSubButtons();
  emit openLeagueRosterScreen(fromHistory, mode);
}
void UpperArea::openLeagueStatsScreenSlot(bool fromHistory, int view) {
  CloseSubButtons();
  emit openLeagueStatsScreen(fromHistory, view);
}
void UpperArea::openProtectPlayersScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openProtectPlayersScreen(fromHistory);
}
void UpperArea::openTeamHomeScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamHomeScreen(fromHistory);
}
void UpperArea::openPossibleFreeAgentsScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openPossibleFreeAgentsScreen(fromHistory);
}
void UpperArea::openJobOffersScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openJobOffersScreen(fromHistory);
}
void UpperArea::openBoxscoreScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openBoxscoreScreen(fromHistory);
}
void UpperArea::openStandingsScreenSlot(bool fromHistory, int view) {
  CloseSubButtons();
  emit openStandingsScreen(fromHistory, view);
}
void UpperArea::openLeagueHomeScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLeagueHomeScreen(fromHistory);
}
void UpperArea::openPlayerInfoScreenSlot(bool fromHistory, bool retired, int page) {
  CloseSubButtons();
  emit openPlayerInfoScreen(fromHistory, retired, page);
}
void UpperArea::openStaffInfoScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openStaffInfoScreen(fromHistory);
}
void UpperArea::openSearchScreenSlot(bool fromHistory, USHORT mode) {
  CloseSubButtons();
  emit openSearchScreen(fromHistory, mode);
}
void UpperArea::openTeamHistoryCareerScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openTeamHistoryCareerScreen(fromHistory);
}
void UpperArea::openTeamHistorySeasonScreenSlot(bool fromHistory, int season) {
  CloseSubButtons();
  emit openTeamHistorySeasonScreen(fromHistory, season);
}
void UpperArea::openTeamHistorySeasonDraftScreenSlot(bool fromHistory, int season) {
  CloseSubButtons();
  emit openTeamHistorySeasonDraftScreen(fromHistory, season);
}
void UpperArea::openLeagueHistoryCareerScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openLeagueHistoryCareerScreen(fromHistory);
}
void UpperArea::openLeagueHistorySeasonScreenSlot(bool fromHistory, int season) {
  CloseSubButtons();
  emit openLeagueHistorySeasonScreen(fromHistory, season);
}
void UpperArea::openLeagueHistorySeasonDraftScreenSlot(bool fromHistory, int season, int draft) {
  CloseSubButtons();
  emit openLeagueHistorySeasonDraftScreen(fromHistory, season, draft);
}
void UpperArea::openContractOfferScreenSlot(bool fromHistory) {
  CloseSubButtons();
  emit openContractOfferScreen(fromHistory);
}
void UpperArea::openTransferCenterScreenSlot(bool fromHistory, bool refreshTables) {
  CloseSubButtons();
  emit openTransferCenterScreen(fromHistory, refreshTables);
}

void UpperArea::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
