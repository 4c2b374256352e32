// The GAME STATS, PLAYER INFO and PLAYER STATS panels of the live game screen over a started
// engine game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include "support/signal_calls.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/screens/game/live_shell.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

QString Value(const QWidget& box, const char* name) {
  const auto* label = box.findChild<GameInfoLabel*>(QLatin1String(name));
  return label ? label->text() : QStringLiteral("<none>");
}

QStringList HeaderLabels(const QTreeWidget* table) {
  QStringList labels;
  for (int c = 0; c < table->columnCount(); ++c) labels << table->headerItem()->text(c);
  return labels;
}

// Reads the player id stored in each row's id column and resolves it to the record, in the order
// the rows stand now. Comparing two such lists therefore checks both who is listed and the order.
QList<const CPlayer*> RowPlayers(const Table* table) {
  QList<const CPlayer*> players;
  for (int r = 0; r < table->topLevelItemCount(); ++r)
    players << GetPlayerByIndex(table->topLevelItem(r)->data(PlayerStatsBox::kIdColumn, Qt::DisplayRole).toInt());
  return players;
}

// The expected rows of one side: goalies or everyone else, in the order of the game's dressed
// list. Null entries are skipped and the club is matched by id.
QList<const CPlayer*> Dressed(const EngineGame& g, const CTeam* team, bool goalies) {
  QList<const CPlayer*> players;
  for (const CPlayer* p : g.game->dressedPlayers)
    if (p && p->team == team->id && (p->position == kPositionGoalie) == goalies) players << p;
  return players;
}

}  // namespace

// The panel is handed no game, only a null parent, so the live game has to be started before it is
// built.
TEST(GameStatsPanel, ReadsZeroAtTheStartWithTheAwayClubOnTheLeft) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  StatsBox box(nullptr);
  const Table* table = box.StatsTable();
  EXPECT_EQ(HeaderLabels(table), (QStringList{s.g.away.team->abbreviation.toUpper(), QStringLiteral("STAT"),
                                              s.g.home.team->abbreviation.toUpper()}));
  ASSERT_EQ(table->topLevelItemCount(), 12);
  EXPECT_EQ(table->topLevelItem(0)->text(1), QStringLiteral("Goals"));
  EXPECT_EQ(table->topLevelItem(11)->text(1), QStringLiteral("Penalty Minutes"));
  for (int r = 0; r < 12; ++r) {
    EXPECT_EQ(table->topLevelItem(r)->data(0, Qt::DisplayRole), QVariant(0)) << r;
    EXPECT_EQ(table->topLevelItem(r)->data(2, Qt::DisplayRole), QVariant(0)) << r;
  }
  // A home hit counts in the home column at the next refresh.
  s.g.home.forwards[0]->currentSkaterGameLine->hits = 3;
  // The line was changed behind the panel's back; row 10 takes up the 3 only when the panel reads
  // the game again.
  box.updateBox();
  EXPECT_EQ(table->topLevelItem(10)->data(2, Qt::DisplayRole), QVariant(3));
}

TEST(PlayerInfoPanel, ShowsAGoalieInNetAndStepsThroughEveryDressedPlayer) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  CSim& sim = s.world.Sim();
  CPlayer* awayGoalie = sim.awayGoalie;
  // A player without a birth city has to read "-" below.
  awayGoalie->SetBirthCity(kNoIndex);
  PlayerInfoBox box(nullptr);
  // With both goalies in net the away one is shown first.
  ASSERT_EQ(box.ShownPlayer(), awayGoalie);
  EXPECT_EQ(Value(box, "_Shots"), QStringLiteral("Catches"));
  EXPECT_EQ(Value(box, "_Stat4"), QStringLiteral("Save %"));
  EXPECT_EQ(Value(box, "_Stat4Val"), QStringLiteral(".000")) << "no shots against yet";
  EXPECT_EQ(Value(box, "_Birthplace"), QStringLiteral("-"));
  EXPECT_EQ(Value(box, "_Team"), s.g.away.team->GetFullName(-1));
  EXPECT_EQ(box.findChild<GameInfoLabel*>(QStringLiteral("_Team"))->textFormat(), Qt::PlainText);

  const auto links = RecordCalls(&box, &PlayerInfoBox::openLabelLink);
  auto* name = box.findChild<GameInfoLabel*>(QStringLiteral("_Name"));
  EXPECT_TRUE(name->text().contains(QStringLiteral("player_game#%1").arg(awayGoalie->id)));
  emit name->linkActivated(QStringLiteral("player_game#%1").arg(awayGoalie->id));
  ASSERT_EQ(links->size(), 1);

  // Pulled away goalie: the home one; both nets empty: the first dressed player.
  sim.awayGoalie = nullptr;
  box.updateBox();
  EXPECT_EQ(box.ShownPlayer(), sim.homeGoalie);
  // Kept so that the net can be filled again once the case of two empty nets is checked.
  CPlayer* homeGoalie = sim.homeGoalie;
  sim.homeGoalie = nullptr;
  box.updateBox();
  EXPECT_EQ(box.ShownPlayer(), s.g.game->dressedPlayers.first());
  sim.homeGoalie = homeGoalie;

  // "<" first shows the last of the sorted list, ">" from there the first.
  QList<CPlayer*> sorted = s.g.game->dressedPlayers;
  // The sort works on a copy, so the game's own list keeps its order. It is stable: players of
  // equal position stay in dressed order, which settles who is first and last.
  std::stable_sort(sorted.begin(), sorted.end(), SortPlayersByPositionAsc);
  box.PreviousButton()->click();
  EXPECT_EQ(box.ShownPlayer(), sorted.last());
  // The last player in position order is a skater, so the captions switch from the goalie's to the
  // skater's.
  EXPECT_EQ(Value(box, "_Shots"), QStringLiteral("Shots"));
  EXPECT_EQ(Value(box, "_Stat2"), QStringLiteral("Goals"));
  box.NextButton()->click();
  EXPECT_EQ(box.ShownPlayer(), sorted.first());
}

TEST(PlayerStatsPanel, ListsOneSideInThreeColumnSets) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  PlayerStatsBox box(nullptr);
  const Table* table = box.StatsTable();
  // Before any sorting by the user the rows are expected in dressed order.
  const QList<const CPlayer*> homeSkaters = Dressed(s.g, s.g.home.team, false);
  EXPECT_EQ(table->columnCount(), 19);
  EXPECT_EQ(table->headerItem()->text(1), s.g.home.team->GetFullName(-1).toUpper());
  EXPECT_EQ(RowPlayers(table), homeSkaters);

  // Skater Stats 2 keeps the rows; a centre with 7 faceoffs won of 12 and a winger without any.
  CPlayer* centre = s.g.home.forwards[1];
  centre->currentSkaterGameLine->faceoffs = 12;
  // 12 taken and 7 won give 5 lost and 7 / 12 = 58.3 %.
  centre->currentSkaterGameLine->faceoffsWon = 7;
  CPlayer* winger = s.g.home.forwards[0];
  // With none taken there is nothing to divide by, so the percentage reads "-".
  winger->currentSkaterGameLine->faceoffs = winger->currentSkaterGameLine->faceoffsWon = 0;
  // Setting a combo box's index from code does not emit activated, so the user's pick is signalled
  // directly.
  emit box.SetBox()->activated(1);
  EXPECT_EQ(table->columnCount(), 7);
  // The first two columns are skipped: 7 columns leave these 5 labels.
  EXPECT_EQ(HeaderLabels(table).mid(2), (QStringList{"FOW", "FOL", "FO%", "F", "FW"}));
  EXPECT_EQ(RowPlayers(table), homeSkaters);
  // Searches the rows anew on every call, so it stays right after a change of column set. The
  // player must be listed, or there is no item to read.
  const auto row = [&](const CPlayer* p) { return table->topLevelItem(RowPlayers(table).indexOf(p)); };
  EXPECT_EQ(row(centre)->data(2, Qt::DisplayRole), QVariant(7));
  EXPECT_EQ(row(centre)->data(3, Qt::DisplayRole), QVariant(5));
  EXPECT_EQ(row(centre)->text(4), QStringLiteral("58.3"));
  EXPECT_EQ(row(winger)->text(4), QStringLiteral("-"));

  // Goalie Stats: the home goalies; one without a goalie line shows "-".
  CPlayer* backup = s.g.home.goalies[1];
  backup->currentGoalieGameLine = nullptr;
  emit box.SetBox()->activated(2);
  EXPECT_EQ(table->columnCount(), 9);
  // The backup stays listed although his goalie line is null; only his values turn to dashes.
  EXPECT_EQ(RowPlayers(table), Dressed(s.g, s.g.home.team, true));
  EXPECT_EQ(row(s.g.home.goalies[0])->text(6), QStringLiteral(".000"));
  EXPECT_EQ(row(s.g.home.goalies[0])->data(5, Qt::DisplayRole), QVariant(0));
  for (int c = 2; c < 9; ++c) EXPECT_EQ(row(backup)->text(c), QStringLiteral("-")) << c;

  // The away side, then home again.
  emit box.TeamBox()->activated(1);
  // Changing the side keeps the chosen column set: goalies are listed without picking it again.
  EXPECT_EQ(RowPlayers(table), Dressed(s.g, s.g.away.team, true));
  emit box.TeamBox()->activated(0);
  EXPECT_EQ(RowPlayers(table), Dressed(s.g, s.g.home.team, true));
}

TEST(PlayerStatsPanel, SortsByPositionAndAPositionClickOpensTheProfile) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  PlayerStatsBox box(nullptr);
  // The clicks below are aimed by row and header geometry, so the panel is shown first.
  box.show();
  Table* table = box.StatsTable();
  // Another table's registers do not reach this one.
  StatsBox other(nullptr);
  // Sorted only after the second panel exists, so anything that panel registers is already in
  // place when the rows are compared.
  table->sortByColumn(0, Qt::AscendingOrder);
  const QList<const CPlayer*> rows = RowPlayers(table);
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), SortPlayersByPositionAsc));
  // A refresh rewrites the rows in place and keeps the order.
  box.updateBox();
  EXPECT_EQ(RowPlayers(table), rows);

  const auto opened = RecordCalls(&box, &PlayerStatsBox::openPlayerInfoGameScreen);
  QTreeWidgetItem* item = table->topLevelItem(2);
  const auto click = [&](int column) {
    // The item's rectangle spans the row; its left edge and width are cut down to the one column,
    // so the centre falls inside that cell.
    QRect cell = table->visualItemRect(item);
    cell.setLeft(table->header()->sectionViewportPosition(column));
    cell.setWidth(table->header()->sectionSize(column));
    // A click is a press followed by a release, sent to the viewport, where item views take their
    // mouse input. On release no button is held any more. sendEvent returns after delivery, so the
    // result can be checked at once.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, cell.center(), table->viewport()->mapToGlobal(cell.center()), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(table->viewport(), &event);
    }
  };
  // No player has been selected yet, so the id found at the end must come from the click.
  g_SelectedPlayer = -1;
  click(1);
  EXPECT_EQ(opened->size(), 0) << "the name cell opens nothing";
  click(0);
  ASSERT_EQ(opened->size(), 1);
  EXPECT_EQ(g_SelectedPlayer, rows[2]->id);
}

TEST(PlayerStatsPanel, ChoosersLieInsideThePanelAtAnyWidth) {
  LiveShell s(true);
  ASSERT_TRUE(s.started);
  for (quint16 width : {quint16(1024), quint16(1280), quint16(1920)}) {
    // Set before the panel is built, so that each pass gets a panel made for its own width.
    g_ScreenWidth = width;
    PlayerStatsBox box(nullptr);
    EXPECT_TRUE(box.rect().contains(box.TeamBox()->geometry())) << width;
    EXPECT_TRUE(box.rect().contains(box.SetBox()->geometry())) << width;
    EXPECT_FALSE(box.TeamBox()->geometry().intersects(box.SetBox()->geometry())) << width;
  }
  // The width is a global that outlives this test, so it is not left at 1920. The loop uses
  // EXPECT, which does not return on failure, so this line is still reached.
  g_ScreenWidth = 1280;
}
