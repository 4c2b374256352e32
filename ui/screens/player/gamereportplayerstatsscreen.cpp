/*
 * Shows a player's pages during a live game, with a row of tabs that switch between them and a
 * button that signals the return to the game. A tab's slot passes its page number to one function,
 * which records the page, restyles the tabs and refreshes. Tab order and page numbers differ, so
 * the tables that describe the tabs have to be kept in step.
 */
#include "ui/screens/player/gamereportplayerstatsscreen.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

#include "ui/widgets/menus/gametabrow.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"

namespace {

// Turns tooltips and links off and marks the pages as in-game. The top offset of 38 leaves room
// for the tab row, which ends at 33 (5 plus a height of 28).
PlayerPagesLayout InGameLayout() {
  PlayerPagesLayout layout;
  layout.top = 38;
  layout.tooltips = false;
  layout.links = false;
  layout.inGame = true;
  return layout;
}

// Indexed by tab position, as are kTabPages and the constructor's tabSlots; moving a tab means
// moving its entry in all three. The explicit context matches the class, so tr() finds the
// translations.
const char* const kTabTexts[GameReportPlayerstatsScreen::kTabCount] = {
    QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "Profile"),
    QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "Ratings"),
    QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "Scouting"),
    QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "Contract"),
    QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "Season Stats"),
    QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "Game By Game"),
    QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "Career Stats"),
    QT_TRANSLATE_NOOP("GameReportPlayerstatsScreen", "History"),
};

}  // namespace

// The sixth tab shows page 7, which shifts the last two tabs to pages 5 and 6. For the others,
// position and page are equal.
const int GameReportPlayerstatsScreen::kTabPages[kTabCount] = {0, 1, 2, 3, 4, 7, 5, 6};

GameReportPlayerstatsScreen::GameReportPlayerstatsScreen(QWidget* parent)
    : PlayerPagesScreen(parent, kScreenId, InGameLayout()) {
  setAttribute(Qt::WA_DeleteOnClose);
  PlaceOnContentArea();

  // The tab colours are those of the player shown now, for the screen's life.
  const CPlayer* first = playerIndex >= 0 ? GetPlayerByIndex(playerIndex) : nullptr;
  // Without a selected player the styles are made from a null team.
  const GameTabStyles styles = MakeGameTabStyles(first ? GetTeamByIndex(first->GetTeamIndex()) : nullptr);
  inactiveTabStyle = styles.normal;
  activeTabStyle = styles.active;

  returnButton = new QPushButton(tr("RETURN TO GAME"), this);
  returnButton->setObjectName(QStringLiteral("tab_first"));
  returnButton->setGeometry(10, 5, 150, 28);
  returnButton->setStyleSheet(inactiveTabStyle);
  connect(returnButton, &QPushButton::clicked, this, &GameReportPlayerstatsScreen::openGameScreen);

  void (GameReportPlayerstatsScreen::*const tabSlots[kTabCount])() = {
      &GameReportPlayerstatsScreen::openProfileSlot,     &GameReportPlayerstatsScreen::openRatingsSlot,
      &GameReportPlayerstatsScreen::openScoutingSlot,    &GameReportPlayerstatsScreen::openContractSlot,
      &GameReportPlayerstatsScreen::openSeasonStatsSlot, &GameReportPlayerstatsScreen::openGameByGameStatsSlot,
      &GameReportPlayerstatsScreen::openCareerStatsSlot, &GameReportPlayerstatsScreen::openHistorySlot};
  // The first tab starts at 165, and each next one follows 5 pixels after the last. Page 7's tab
  // is 120 wide instead of 100, so it starts at 690, the following two at 815 and 920, and the row
  // ends at 1020.
  int x = returnButton->width() + 15;
  for (int i = 0; i < kTabCount; ++i) {
    auto* tab = new QPushButton(tr(kTabTexts[i]), this);
    tab->setObjectName(QStringLiteral("tab_first"));
    const int tabWidth = kTabPages[i] == 7 ? 120 : 100;
    tab->setGeometry(x, 5, tabWidth, 28);
    tab->setStyleSheet(i == 0 ? activeTabStyle : inactiveTabStyle);
    connect(tab, &QPushButton::clicked, this, tabSlots[i]);
    tabs[i] = tab;
    x += tabWidth + 5;
  }

  BuildPages();
  updateScreen();
}

GameReportPlayerstatsScreen::~GameReportPlayerstatsScreen() = default;

// The profile over the game is no page of the history.
void GameReportPlayerstatsScreen::SaveToHistory() {}

void GameReportPlayerstatsScreen::updateScreen() { RefreshPages(); }

// Tabs are matched by page number through kTabPages, not by position: page 7 lights up the sixth
// tab.
void GameReportPlayerstatsScreen::OpenPage(int shown) {
  page = shown;
  for (int i = 0; i < kTabCount; ++i) tabs[i]->setStyleSheet(kTabPages[i] == shown ? activeTabStyle : inactiveTabStyle);
  updateScreen();
}

void GameReportPlayerstatsScreen::openProfileSlot() { OpenPage(0); }
void GameReportPlayerstatsScreen::openRatingsSlot() { OpenPage(1); }
void GameReportPlayerstatsScreen::openScoutingSlot() { OpenPage(2); }
void GameReportPlayerstatsScreen::openContractSlot() { OpenPage(3); }
void GameReportPlayerstatsScreen::openSeasonStatsSlot() { OpenPage(4); }
void GameReportPlayerstatsScreen::openGameByGameStatsSlot() { OpenPage(7); }
void GameReportPlayerstatsScreen::openCareerStatsSlot() { OpenPage(5); }
void GameReportPlayerstatsScreen::openHistorySlot() { OpenPage(6); }

// A QWidget subclass does not draw its style sheet background by itself; this primitive does it.
void GameReportPlayerstatsScreen::paintEvent(QPaintEvent*) {
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
