/*
 * Compares the two clubs of the live game in a three-column table, away figures left and home
 * figures right. The constructor takes the clubs from g_CSim and builds the header and table once;
 * updateScreen then reads the game again and refills that same table. Goals and shots come from
 * the game itself, power plays from a count over the game, and the remaining rows from sums of
 * each club's current skater lines.
 */
#include "ui/screens/gameday/gamestatsscreen.h"

#include "sim/engine/livetactics.h"
#include "sim/sim.h"
#include "ui/shell/contentarea.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/menus/gametabrow.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

GameStatsScreen::GameStatsScreen(QWidget* parent) : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  setAttribute(Qt::WA_AlwaysShowToolTips);
  if (g_CSim) {
    homeTeam = g_CSim->HomeTeam;
    awayTeam = g_CSim->AwayTeam;
  }
  BuildGameTabRow(this, GameTab::kStats, GetTeamByIndex(teamIndex), HumanTeamPlays(), GameTabSignals(this));
  header = new Header(this);
  header->setObjectName(QStringLiteral("Header"));
  table = new Table(this);
  table->setGeometry(0, 38, g_ContentWidth, 320);
  table->setHeader(header);
  table->setIconSize(QSize(70, 15));
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(header, &Header::changeEnter, table, &Table::prepareTooltip);
  // Runs last because updateScreen uses the table without a null check and needs the clubs already
  // set.
  updateScreen();
}

// Since the screen is deleted on close, closing it is also what records it in the screen history.
GameStatsScreen::~GameStatsScreen() { SaveToHistory(); }

void GameStatsScreen::SaveToHistory() { PushScreenHistory(screenId, {teamIndex}); }

void GameStatsScreen::updateScreen() {
  game = g_CSim ? g_CSim->Game : nullptr;
  // Hidden while it is emptied and refilled, and shown again after the last row.
  table->hide();
  table->clear();
  ResetRowSortRegisters();
  g_SortColPosition = 1;
  g_SortColLastName = 2;

  // Without a running game the counts and sums keep their default-constructed values, and the rows
  // are still built.
  const GamePowerPlays powerPlays = game ? CountGamePowerPlays(*game) : GamePowerPlays();
  CSkaterGameLine home, away;
  if (game && homeTeam) home = SumCurrentSkaterLines(*game, homeTeam->id);
  if (game && awayTeam) away = SumCurrentSkaterLines(*game, awayTeam->id);

  table->setColumnCount(3);
  // The negative width lets the middle column stretch, while the club columns stay 190 pixels wide
  // on either side. A missing club leaves its title empty.
  SetTableColumns(table, {190, -175, 190},
                  {awayTeam ? awayTeam->GetFullName(-1).toUpper() : QString(), tr("STAT"),
                   homeTeam ? homeTeam->GetFullName(-1).toUpper() : QString()});
  // Each row gives the away value first, matching the column order. Faceoffs lost are the other
  // club's wins: if away won 30 and home 25, the lost row reads 25 for away and 30 for home.
  AddComparisonRows(
      table, {
                 {tr("GOALS"), game ? game->awayGoals : 0, game ? game->homeGoals : 0},
                 {tr("POWERPLAYS"), powerPlays.away, powerPlays.home},
                 {tr("POWER PLAY GOALS"), away.powerPlayGoals, home.powerPlayGoals},
                 {tr("SHORTHANDED GOALS"), away.shortHandedGoals, home.shortHandedGoals},
                 {tr("SHOTS"), game ? game->CountShotsOnGoal(false) : 0, game ? game->CountShotsOnGoal(true) : 0},
                 {tr("SHOTS BLOCKED"), away.shotsBlocked, home.shotsBlocked},
                 {tr("SHOTS MISSED"), away.missedShots, home.missedShots},
                 {tr("FACEOFFS WON"), away.faceoffsWon, home.faceoffsWon},
                 {tr("FACEOFFS LOST"), home.faceoffsWon, away.faceoffsWon},
                 {tr("GIVEAWAYS"), away.giveaways, home.giveaways},
                 {tr("TAKEAWAYS"), away.takeaways, home.takeaways},
                 {tr("HITS"), away.hits, home.hits},
                 {tr("PENALTY MINUTES"), away.penaltyMinutes, home.penaltyMinutes},
             });
  table->show();
}
