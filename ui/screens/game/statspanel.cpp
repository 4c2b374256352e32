// GAME STATS: the two clubs of the running game compared.
#include "sim/engine/livetactics.h"
#include "sim/sim.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/records/game.h"
#include "world/teams/team.h"

// Shows a three-column comparison of the running game held by g_CSim: away club left, stat name in
// the middle, home club right. The constructor sizes the panel, createBox makes the header and
// table once, and updateBox clears the table and writes the rows again, so a later refresh needs
// updateBox alone. Goals and shots come from the game object, power plays from
// CountGamePowerPlays, and the other rows from skater lines summed per club.
StatsBox::StatsBox(QWidget* parent) : Module(parent) {
  resize(kWidth, kHeight);
  createBox();
}

void StatsBox::createBox() {
  setObjectName(QStringLiteral("GameBox"));
  AddGamePanelHeader(this, tr("GAME STATS"));
  auto* header = new Header(this);
  header->setObjectName(QStringLiteral("Header"));
  teamTable = new Table(this);
  teamTable->setObjectName(QStringLiteral("GameStats"));
  teamTable->setHeader(header);
  teamTable->setIconSize(QSize(65, 65));
  teamTable->setGeometry(5, 35, 222, 302);
  teamTable->setSortingEnabled(false);
  teamTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  updateBox();
}

void StatsBox::updateBox() {
  // Without a simulation the three pointers are null; the rows taken from the game then show 0 and
  // the club headings are empty.
  const CGame* game = g_CSim ? g_CSim->Game : nullptr;
  const CTeam* home = g_CSim ? g_CSim->HomeTeam : nullptr;
  const CTeam* away = g_CSim ? g_CSim->AwayTeam : nullptr;
  teamTable->hide();
  teamTable->clear();
  // These registers are globals that the box score sets too, with 0 and 1, so this table puts in
  // its own columns after the reset.
  ResetRowSortRegisters();
  g_SortColPosition = 1;
  g_SortColLastName = 2;

  const GamePowerPlays powerPlays = game ? CountGamePowerPlays(*game) : GamePowerPlays();
  CSkaterGameLine h, a;
  if (game && home) h = SumCurrentSkaterLines(*game, home->id);
  if (game && away) a = SumCurrentSkaterLines(*game, away->id);

  teamTable->setColumnCount(3);
  SetTableColumns(
      teamTable, {50, -50, 50},
      {away ? away->abbreviation.toUpper() : QString(), tr("STAT"), home ? home->abbreviation.toUpper() : QString()});
  // The away value comes first to match the headings, so CountShotsOnGoal(false) is the away side.
  AddComparisonRows(
      teamTable, {
                     {tr("Goals"), game ? game->awayGoals : 0, game ? game->homeGoals : 0},
                     {tr("Powerplays"), powerPlays.away, powerPlays.home},
                     {tr("PP Goals"), a.powerPlayGoals, h.powerPlayGoals},
                     {tr("SH Goals"), a.shortHandedGoals, h.shortHandedGoals},
                     {tr("Shots"), game ? game->CountShotsOnGoal(false) : 0, game ? game->CountShotsOnGoal(true) : 0},
                     {tr("Shots Blocked"), a.shotsBlocked, h.shotsBlocked},
                     {tr("Shots Missed"), a.missedShots, h.missedShots},
                     {tr("Faceoffs Won"), a.faceoffsWon, h.faceoffsWon},
                     {tr("Giveaways"), a.giveaways, h.giveaways},
                     {tr("Takeaways"), a.takeaways, h.takeaways},
                     {tr("Hits"), a.hits, h.hits},
                     {tr("Penalty Minutes"), a.penaltyMinutes, h.penaltyMinutes},
                 });
  teamTable->show();
}
