/*
 * Builds the box score of the live game in a scroll area below the in-game tab row. The
 * constructor takes the clubs and the available height, then updateScreen reads the current game
 * from g_CSim, finds its league, discards the previous box and fills a new one. A click on a
 * player row travels through g_SelectedPlayer and a signal, which the screen passes on as its own.
 */
#include "ui/screens/gameday/gamereportscreen.h"

#include <QPainter>
#include <QScrollArea>
#include <QStyleOption>
#include <QTreeWidgetItem>

#include "sim/sim.h"
#include "ui/shell/contentarea.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/menus/gametabrow.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"

ScrollBoxGameLabel::ScrollBoxGameLabel(QWidget* parent) : ScrollBoxLabel(parent) { live = true; }

void ScrollBoxGameLabel::OpenPlayerSlot(QTreeWidgetItem* item, int) {
  int id = 0;
  // The signal carries no argument, so the id must be in g_SelectedPlayer before the emit; a row
  // without a player id does nothing.
  if (!RowPlayerId(item, &id)) return;
  g_SelectedPlayer = id;
  emit openGameReportPlayerstatsScreen();
}

void ScrollBoxGameLabel::paintEvent(QPaintEvent*) {
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

GameReportScreen::GameReportScreen(QWidget* parent) : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  if (g_CSim) {
    homeTeam = g_CSim->HomeTeam;
    awayTeam = g_CSim->AwayTeam;
  }
  BuildGameTabRow(this, GameTab::kBoxScore, GetTeamByIndex(teamIndex), HumanTeamPlays(), GameTabSignals(this));
  // Set before updateScreen, which subtracts 57: a content height of 700 gives 725 here and 668
  // for the scroll area.
  availableHeight = g_ContentHeight + 25;
  updateScreen();
}

GameReportScreen::~GameReportScreen() { SaveToHistory(); }

ScrollBoxGameLabel* GameReportScreen::boxScoreLabel() const { return boxScore; }
QScrollArea* GameReportScreen::area() const { return scrollArea; }

void GameReportScreen::SaveToHistory() { PushScreenHistory(screenId, {teamIndex}); }

void GameReportScreen::updateScreen() {
  game = g_CSim ? g_CSim->Game : nullptr;
  leagueIndex = -1;
  gameNumber = -1;
  if (game) {
    leagueIndex = game->league;
    // A game with league -1 takes its tournament's league, or keeps -1 when no tournament is
    // found.
    if (leagueIndex == -1) {
      const CTournament* tournament = GetTournamentByIndex(game->tournament);
      leagueIndex = tournament ? tournament->leagueId : -1;
    }
    gameNumber = game->id;
  }
  // Both are QPointers, null before the first build and again once their widget dies, so repeated
  // updates delete nothing twice.
  delete boxScore;
  delete scrollArea;

  auto* box = new ScrollBoxGameLabel(this);
  connect(box, &ScrollBoxGameLabel::openGameReportPlayerstatsScreen, this,
          &GameReportScreen::openGameReportPlayerstatsScreen);
  box->leagueIndex = leagueIndex;
  box->gameIndex = gameNumber;
  box->SetBoxscore();
  boxScore = box;

  scrollArea = PlaceBoxscoreInScrollArea(this, box, availableHeight - 57, g_ContentWidth - 13);
}
