// The rating, attribute and statistics views of the player table.
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/leagueseason_world.h"
#include "fixtures/table_world.h"
#include "table_events.h"
#include "table_globals.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/names.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// The tests set attributes, scouting reports or game lines on roster players, show them in one
// kind and compare the cell texts. Statistics kinds sum the game lines of the table's league and
// split into the players' own totals, while rating kinds show what the current viewer may know.
// Both are worked out when the table is filled, so a changed report, league or viewer needs a new
// table or another sort request. The column of the hidden player id depends on the kind and is
// passed to each row lookup.
class PlayerKindViewsTest : public TableGlobalsTest {
 protected:
  // A screen's table of `players` in `kind`, sorted once by column 0.
  std::unique_ptr<RecordingPlayerTable> Show(const QList<CPlayer*>& players, int kind, int split = 1) {
    auto table = std::make_unique<RecordingPlayerTable>(nullptr);
    table->setHeader(new Header(table.get()));
    table->EnableHeaderSorting();
    table->resize(1260, 700);
    table->show();
    table->players = players;
    table->tableKind = kind;
    table->statisticsLeague = w.standard.leagues.north->id;
    table->statisticsSplit = split;
    // This first sort request fills the table, so players, kind, league and split must be set
    // before it.
    table->RestoreLastSort();
    return table;
  }
  // Looks for the stored id, as the row order depends on the sort. A wrong idColumn for the kind
  // finds nothing and gives null.
  QTreeWidgetItem* RowOf(QTreeWidget& table, const CPlayer* player, int idColumn) {
    for (int i = 0; i < table.topLevelItemCount(); ++i)
      if (table.topLevelItem(i)->data(idColumn, Qt::DisplayRole).toInt() == player->id) return table.topLevelItem(i);
    return nullptr;
  }
  FixtureWorld world;
  TableWorld w = BuildTableWorld(world);
};

TEST_F(PlayerKindViewsTest, HeadersInOrderAndOneRowPerPlayer) {
  // These three columns come first in every kind here, so the label at index n of a case stands in
  // column n + 3.
  const QStringList lead = {"DRE", "POS", "NAME"};
  struct Case {
    int kind;
    QStringList labels;
    int idColumn;
  };
  // In kinds 4 to 9 and 11 the id follows directly on the last label: kind 4 has 3 + 11 columns
  // and its id in 14. The other kinds leave a gap, such as kind 17 with 15 columns and the id in
  // 18.
  const Case cases[] = {
      {4, {"SKA", "SHO", "PUC", "PLA", "DEF", "FAC", "PHY", "FIG", "CON", "CHA", "HOS"}, 14},
      {5, {"GSKA", "GTEC", "GPOS", "GREF", "GREB", "GHIS", "GLOS", "GCON", "GCHA"}, 12},
      {6, {"AGG", "BRA", "DET", "TPL", "LEA", "TEM", "PRO", "GMEN", "GSTA"}, 12},
      {7, {"ACC", "AGI", "BAL", "SPE", "STA", "STR", "FIG"}, 10},
      {8, {"SCR", "GOP", "PAS", "PUC", "SAC", "SRA", "ORE"}, 10},
      {9, {"CHE", "FAC", "HIT", "POS", "SBL", "STC", "DRE"}, 10},
      {10, {"GPOS", "GPAS", "GPOK", "GBLO", "GGLO", "GREB", "GREC", "GPUC", "GLSH", "GSKA", "GREF"}, 16},
      {11, {"GP", "G", "A", "P", "+/-", "PIM", "PPG", "PPP", "SHG", "SHP", "GWG", "S", "S%", "ATOI", "FO%", "GR"}, 19},
      {12, {"GP", "G", "A", "P", "PPG", "PPA", "PPP", "SHG", "SHA", "SHP", "FG", "GWG", "S", "S%"}, 19},
      {13, {"GP", "HITS", "GvA", "TkA", "SB", "FO", "FO%", "FOW", "FOL"}, 19},
      {14, {"GP", "PIM", "PMIN", "PMAJ", "PMIS", "PGAM", "F", "FW"}, 19},
      {15, {"GP", "SHIFTS", "TOIES", "TOIPP", "TOISH", "ATOI", "S/G ", "AvgShft"}, 19},
      {16,
       {"GP", "PDO", "COR.ON", "COR.OFF", "COR.REL", "FEN.ON", "FEN.OFF", "FEN.REL", "GF60", "GA60", "SF60", "SA60"},
       19},
      {17, {"GP", "MIN", "W", "L", "OT", "SA", "GA", "ENG", "GAA", "SO", "SV", "SV%"}, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto table = Show(w.roster, c.kind);
    EXPECT_EQ(Labels(*table), lead + c.labels);
    ASSERT_EQ(table->topLevelItemCount(), w.roster.size());
    for (CPlayer* p : qAsConst(w.roster)) EXPECT_NE(RowOf(*table, p, c.idColumn), nullptr);
  }
}

// A skater's regular-season line of the statistics league; his pre-season line stays out, also
// after a game-rating sort, which sums every game of the league.
TEST_F(PlayerKindViewsTest, SkaterSeasonLineUnderTheChosenSplit) {
  CPlayer* skater = w.roster.at(5);
  CSkaterGameLine* game = world.AddSkaterGameLine(skater, *w.standard.leagues.opener, w.team->id);
  game->goals = 2;
  game->assists = 1;
  game->plusMinus = -2;
  game->shifts = 25;
  game->evenStrengthTime = 1234;
  // Five pre-season goals make a wrong split visible: "G" would be 7 instead of 2.
  world.AddSkaterGameLine(skater, *w.standard.leagues.preseason, w.team->id)->goals = 5;

  auto table = Show(w.roster, 11);
  QTreeWidgetItem* row = RowOf(*table, skater, 19);
  ASSERT_NE(row, nullptr);
  // Captures the pointer by reference, so it reads whichever row was looked up last.
  auto line = [&row] { return QStringList{row->text(3), row->text(4), row->text(5), row->text(6), row->text(7)}; };
  EXPECT_EQ(line(), (QStringList{"1", "2", "1", "3", "-2"}));
  // Column 18 is "GR", the last label of kind 11.
  table->header()->setSortIndicator(18, Qt::AscendingOrder);
  table->customSortByColumn(18);
  // Sorting fills the table again, so the row is looked up anew rather than kept.
  row = RowOf(*table, skater, 19);
  EXPECT_EQ(line(), (QStringList{"1", "2", "1", "3", "-2"}));
  // The player's own totals must also be back at the chosen split after the rating's wider sum.
  EXPECT_EQ(skater->skaterTotals.goals, 2);

  auto offense = Show(w.roster, 12);
  row = RowOf(*offense, skater, 19);
  EXPECT_EQ(line(), (QStringList{"1", "2", "1", "3", "0"}));  // "PPG" follows "P" here

  // Split 4 sums the pre-season lines alone, 5 goals and not 7.
  auto pre = Show(w.roster, 11, 4);
  row = RowOf(*pre, skater, 19);
  EXPECT_EQ(row->text(4), QStringLiteral("5"));

  auto ice = Show(w.roster, 15);
  row = RowOf(*ice, skater, 19);
  EXPECT_EQ(row->text(9), QStringLiteral("25.0"));                         // S/G
  // The division drops the fraction: 1234 seconds over 25 shifts are 49 seconds a shift.
  EXPECT_EQ(row->text(10), ConvertSecondsToTimeString(1234 / 25, false));  // AvgShft
  // A player without a line has no games or shifts to divide by, and the two columns write their
  // zero differently.
  QTreeWidgetItem* idle = RowOf(*ice, w.roster.at(6), 19);
  EXPECT_EQ(idle->text(9), QStringLiteral("0"));
  EXPECT_EQ(idle->text(10), QStringLiteral("0.0"));
}

// Split 5: the lines of the league's running playoffs; a league without one shows no earlier
// figures.
TEST_F(PlayerKindViewsTest, PlayoffSplit) {
  CPlayer* skater = w.roster.at(5);
  world.AddSkaterGameLine(skater, *w.standard.leagues.opener, w.team->id)->goals = 2;
  AddPlayoffSkaterLine(world, w.standard.leagues.playoffs, skater)->goals = 4;
  // Both leagues are checked first, since the test rests on one having running playoffs and the
  // other none.
  ASSERT_NE(w.standard.leagues.north->GetPlayoffTournament(false), nullptr);
  ASSERT_EQ(w.standard.leagues.south->GetPlayoffTournament(false), nullptr);
  auto table = Show(w.roster, 11, 5);
  EXPECT_EQ(RowOf(*table, skater, 19)->text(4), QStringLiteral("4"));
  // Only the league changes on the same table; the 4 shown before must give way to 0.
  table->statisticsLeague = w.standard.leagues.south->id;
  table->RestoreLastSort();
  EXPECT_EQ(RowOf(*table, skater, 19)->text(4), QStringLiteral("0"));
}

TEST_F(PlayerKindViewsTest, GoalieLine) {
  CPlayer* goalie = w.roster.at(0);
  CGoalieGameLine* game = world.AddGoalieGameLine(goalie, *w.standard.leagues.opener, w.team->id);
  game->shotsAgainst = 30;
  game->goalsAgainst = 2;
  // One second short of an hour shows that minutes are cut, not rounded: 59 and not 60.
  game->secondsPlayed = 3599;
  auto table = Show(w.roster, 17);
  QTreeWidgetItem* row = RowOf(*table, goalie, 18);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->text(3), QStringLiteral("1"));
  EXPECT_EQ(row->text(4), QStringLiteral("59"));
  // 30 shots less 2 goals are 28 saves, and 28 / 30 is .933, written without the leading zero.
  EXPECT_EQ(row->text(13), QStringLiteral("28"));
  EXPECT_EQ(row->text(14), QStringLiteral(".933"));
}

// Another club's player as the viewer's scouting report sees him; the cap of 21 on the
// attribute and goalie columns; "-" without the report the view needs.
TEST_F(PlayerKindViewsTest, RatingsAsTheViewerSeesThem) {
  CPlayer* other = w.rightsHeld;
  // These attributes stand at the cap, so the report's error would carry them past it wherever no
  // cap applies.
  other->acceleration = other->balance = other->speed = 21;
  other->goalieSkating = 21;
  other->fighting = 10;
  CScoutingReport* report = world.AddTeamView(other, w.team, 6.0, 7.0);
  // In the cells checked here this error adds one point: 10 is shown as 11, and 21 as 22 where
  // nothing caps it.
  report->error = 10.0;
  // The summary and goalie views make do with an inaccurate report; the attribute view of kind 7
  // does not.
  report->accurate = false;
  CPlayer* own = w.roster.at(2);  // the manager's team's report, here without error
  own->scoutingReports.last()->error = 0.0;
  own->fighting = 12;
  // The third player stands for the case without a usable report and shows "-" until the viewer is
  // commissioner.
  const QList<CPlayer*> players = {other, own, w.roster.at(5)};

  auto summary = Show(players, 4);
  EXPECT_EQ(RowOf(*summary, other, 14)->text(3), QStringLiteral("22"));  // not capped
  EXPECT_EQ(RowOf(*summary, other, 14)->text(10), QStringLiteral("11"));
  EXPECT_EQ(RowOf(*summary, own, 14)->text(10), QStringLiteral("12"));
  EXPECT_EQ(RowOf(*summary, w.roster.at(5), 14)->text(10), QStringLiteral("-"));
  auto goalies = Show(players, 5);
  // The 22 that the summary view lets through is held at 21 in this view.
  EXPECT_EQ(RowOf(*goalies, other, 12)->text(3), QStringLiteral("21"));
  auto physical = Show(players, 7);
  EXPECT_EQ(RowOf(*physical, other, 10)->text(3), QStringLiteral("-"));  // no accurate report

  // The tables already shown keep their texts, so the view is built again after the report
  // changes.
  report->accurate = true;
  physical = Show(players, 7);
  EXPECT_EQ(RowOf(*physical, other, 10)->text(3), QStringLiteral("21"));
  EXPECT_EQ(RowOf(*physical, other, 10)->text(9), QStringLiteral("11"));

  // A commissioner needs no report, and with the scouting error at 0 the cell equals the attribute
  // exactly.
  w.standard.manager->commissioner = true;
  w.roster.at(5)->scoutingError = 0;
  summary = Show(players, 4);
  EXPECT_EQ(RowOf(*summary, w.roster.at(5), 14)->text(10), QString::number(w.roster.at(5)->fighting));
}

// Kind 10's GPOS shows the attribute and sorts by the positioning composite.
TEST_F(PlayerKindViewsTest, GoaliePositioningSortsByTheComposite) {
  w.standard.manager->commissioner = true;
  CPlayer* zulu = w.roster.at(6);
  CPlayer* alpha = w.roster.at(7);
  // The names run against the expected order: a tie on the shown 10 settled by name would put
  // Alpha first.
  zulu->lastName = AddLastName(QStringLiteral("Zulu"));
  alpha->lastName = AddLastName(QStringLiteral("Alpha"));
  for (CPlayer* p : {zulu, alpha}) {
    p->scoutingError = 0;
    p->goaliePositioning = 10;
  }
  // Recovery alone sets the two composites apart while both positioning cells read 10.
  zulu->recovery = 4;
  alpha->recovery = 16;
  // Alpha is listed first, so Zulu on top can only come from the sort.
  auto table = Show({alpha, zulu}, 10);
  ClickHeader(table.get(), 3);
  // The order checked below holds for the ascending indicator, which puts the lower composite
  // first here.
  ASSERT_EQ(table->header()->sortIndicatorOrder(), Qt::AscendingOrder);
  EXPECT_EQ(table->topLevelItem(0)->data(16, Qt::DisplayRole).toInt(), zulu->id);
  EXPECT_EQ(table->topLevelItem(0)->text(3), QStringLiteral("10"));
  EXPECT_EQ(table->topLevelItem(1)->text(3), QStringLiteral("10"));
}

TEST_F(PlayerKindViewsTest, HeaderClickSortsAndSecondClickReverses) {
  CPlayer* a = w.roster.at(3);
  CPlayer* b = w.roster.at(4);
  world.AddSkaterGameLine(a, *w.standard.leagues.opener, w.team->id)->goals = 1;
  world.AddSkaterGameLine(b, *w.standard.leagues.opener, w.team->id)->goals = 3;
  // The player with fewer goals is listed first, so the first click has to move a row.
  auto table = Show({a, b}, 11);
  // Column 4 is "G"; the first click puts 3 goals ahead of 1 and the second turns that round.
  ClickHeader(table.get(), 4);
  EXPECT_EQ(table->topLevelItem(0)->text(2), b->GetShortNameWithTags(false, g_CurrentLeague));
  ClickHeader(table.get(), 4);
  EXPECT_EQ(table->topLevelItem(0)->text(2), a->GetShortNameWithTags(false, g_CurrentLeague));
}
}  // namespace
