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
  updateScreen();
}

GameStatsScreen::~GameStatsScreen() { SaveToHistory(); }

void GameStatsScreen::SaveToHistory() { PushScreenHistory(screenId, {teamIndex}); }

void GameStatsScreen::updateScreen() {
  game = g_CSim ? g_CSim->Game : nullptr;
  table->hide();
  table->clear();
  ResetRowSortRegisters();
  g_SortColPosition = 1;
  g_SortColLastName = 2;

  const GamePowerPlays powerPlays = game ? CountGamePowerPlays(*game) : GamePowerPlays();
  CSkaterGameLine home, away;
  if (game && homeTeam) home = SumCurrentSkaterLines(*game, homeTeam->id);
  if (game && awayTeam) away = SumCurrentSkaterLines(*game, awayTeam->id);

  table->setColumnCount(3);
  SetTableColumns(table, {190, -175, 190},
                  {awayTeam ? awayTeam->GetFullName(-1).toUpper() : QString(), tr("STAT"),
                   homeTeam ? homeTeam->GetFullName(-1).toUpper() : QString()});
  const struct {
    const char* name;
    int away;
    int home;
  } rows[] = {
      {QT_TR_NOOP("GOALS"), game ? game->awayGoals : 0, game ? game->homeGoals : 0},
      {QT_TR_NOOP("POWERPLAYS"), powerPlays.away, powerPlays.home},
      {QT_TR_NOOP("POWER PLAY GOALS"), away.powerPlayGoals, home.powerPlayGoals},
      {QT_TR_NOOP("SHORTHANDED GOALS"), away.shortHandedGoals, home.shortHandedGoals},
      {QT_TR_NOOP("SHOTS"), game ? game->CountShotsOnGoal(false) : 0, game ? game->CountShotsOnGoal(true) : 0},
      {QT_TR_NOOP("SHOTS BLOCKED"), away.shotsBlocked, home.shotsBlocked},
      {QT_TR_NOOP("SHOTS MISSED"), away.missedShots, home.missedShots},
      {QT_TR_NOOP("FACEOFFS WON"), away.faceoffsWon, home.faceoffsWon},
      {QT_TR_NOOP("FACEOFFS LOST"), home.faceoffsWon, away.faceoffsWon},
      {QT_TR_NOOP("GIVEAWAYS"), away.giveaways, home.giveaways},
      {QT_TR_NOOP("TAKEAWAYS"), away.takeaways, home.takeaways},
      {QT_TR_NOOP("HITS"), away.hits, home.hits},
      {QT_TR_NOOP("PENALTY MINUTES"), away.penaltyMinutes, home.penaltyMinutes},
  };
  for (const auto& r : rows) {
    auto* item = new TableItem(table);
    item->setData(0, Qt::DisplayRole, r.away);
    item->setText(1, tr(r.name));
    item->setData(2, Qt::DisplayRole, r.home);
    for (int c = 0; c < 3; ++c) item->setTextAlignment(c, Qt::AlignCenter);
  }
  table->show();
}
