// The league season summary and the season standings on the history fixture with its season
// structure: rows, totals, champion, combos, clicks and saved state.
#include <gtest/gtest.h>

#include <QLabel>

#include "fixtures/history_seasons.h"
#include "fixtures/shippedseason_world.h"
#include "sim/sim.h"
#include "support/scoped_content_area.h"
#include "support/signal_calls.h"
#include "ui/screens/history/leaguehistoryseasonscreen.h"
#include "ui/screens/history/leaguehistoryseasonstandingsscreen.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueseasonrows.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

using Summary = LeagueHistorySeasonScreen;
using Standings = LeagueHistorySeasonStandingsScreen;

// Reads one column from top to bottom over the top-level rows. A QLabel set on a cell wins over
// the item's own text, because title cells are drawn by labels; a cell with some other widget
// falls back to the item text.
QStringList Column(QTreeWidget* table, int column) {
  QStringList texts;
  for (int i = 0; i < table->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = table->topLevelItem(i);
    auto* label = qobject_cast<QLabel*>(table->itemWidget(item, column));
    texts << (label ? label->text() : item->text(column));
  }
  return texts;
}

QStringList ComboTexts(QComboBox* combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  return texts;
}

// Finds a totals label by its object name. The result is used without a null check, so a name that
// no child label has crashes the test instead of failing it.
QString TotalText(const Summary& screen, const char* name) {
  return screen.findChild<QLabel*>(QLatin1String(name))->text();
}

// Every test starts from a fresh history world with its season structure added. The screens take
// league and team from globals and not from their constructors, so SetUp sets these again before
// each test.
struct LeagueSeasonScreens : ::testing::Test {
  void SetUp() override {
    w = BuildHistoryWorld(world);
    AddHistorySeasons(w);
    g_CurrentLeague = quint16(w.league->id);
    // With -1 as the start value a test can tell whether a click selected a team.
    g_SelectedTeam = -1;
    // Tests read saved states by counting back from g_HistoryTop, so entries of an earlier test
    // must be gone.
    ClearScreenHistory();
  }
  FixtureWorld world;
  HistoryWorld w;
  ScopedContentArea area{1024, 533};
};

TEST_F(LeagueSeasonScreens, SummaryOfAPastSeasonWithTotalsAndTheChampionsPresentName) {
  // The season name and the present name are made different to show which one each place uses: the
  // table row takes the 2013 name, the champion label the present one. The tags must appear as
  // typed.
  w.teams[3]->GetHistoryEntry(2013)->seasonName = QStringLiteral("<b>Old</b> Town");
  w.teams[3]->name = QStringLiteral("New Town");
  Summary screen(nullptr, 2013);
  EXPECT_EQ(ComboTexts(screen.seasonCombo), (QStringList{"2012/2013", "2013/2014", "2014/2015"}));
  EXPECT_EQ(screen.seasonCombo->currentText(), QStringLiteral("2013/2014"));
  Table* table = screen.main.table;
  // By name, with the names of that season.
  EXPECT_EQ(Column(table, Summary::kTeam), (QStringList{"<b>Old</b> Town Otters", w.teams[0]->name + " Wolves",
                                                        w.teams[1]->name + " Bears", "Team 4 Hawks"}));
  // Row 3 is Team 4 Hawks, last by name. Over 82 games its 215 goals make 2.62 a game, shown as
  // 2.6.
  EXPECT_EQ(table->topLevelItem(3)->data(Summary::kGoals, Qt::DisplayRole), QVariant(215));
  EXPECT_EQ(Column(table, Summary::kGoalsPerGame).at(3), QStringLiteral("2.6"));
  // A percentage without chances is a dash, not 0. The totals line below still has a number, 0.0.
  EXPECT_EQ(Column(table, Summary::kPowerPlayPercent).at(3), QStringLiteral("-"));
  EXPECT_EQ(TotalText(screen, "_total"), QStringLiteral("TOTALS"));
  EXPECT_EQ(TotalText(screen, "_g"), QStringLiteral("950"));
  EXPECT_EQ(TotalText(screen, "_pim"), QStringLiteral("3,660"));
  // The total is a rate for the whole league, not the sum of the rows' rates: 950 goals over four
  // teams of 82 games are 950 / 328 = 2.896, shown as 2.9.
  EXPECT_EQ(TotalText(screen, "_g_g"), QStringLiteral("2.9"));
  EXPECT_EQ(TotalText(screen, "_pp_perc"), QStringLiteral("0.0"));
  auto* champion = screen.findChild<QLabel*>(QStringLiteral("HistChamp"));
  EXPECT_EQ(champion->text(), QStringLiteral("New Town \nOtters"));
  // Left to detect the format itself, a QLabel would render a team name with tags as rich text.
  EXPECT_EQ(champion->textFormat(), Qt::PlainText);
}

TEST_F(LeagueSeasonScreens, SummaryOfTheRunningSeasonAndOfASeasonNeverRecorded) {
  Summary screen(nullptr, g_CSim->Season);
  Table* table = screen.main.table;
  ASSERT_EQ(table->topLevelItemCount(), 4);
  // A team without games shows the number 0 per game; with no chances "-".
  QTreeWidgetItem* idle = table->findItems(w.teams[1]->GetFullName(-1), Qt::MatchExactly, Summary::kTeam).value(0);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->data(Summary::kGoalsPerGame, Qt::DisplayRole), QVariant(0));
  EXPECT_EQ(idle->text(Summary::kPenaltyKillPercent), QStringLiteral("-"));
  // The champion here is the same team that has no games in the table, so the label does not
  // depend on the rows' records.
  EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("HistChamp"))->text(),
            w.teams[1]->GetName(true) + QStringLiteral(" \n") + w.teams[1]->nickname);

  // 2005 is not among the seasons of the combo, so the combo falls back to its first entry while
  // the table stays empty. Counts then total 0, but rates have nothing to divide by and show a
  // dash.
  Summary never(nullptr, 2005);
  EXPECT_EQ(never.main.table->topLevelItemCount(), 0);
  EXPECT_EQ(never.seasonCombo->currentIndex(), 0);
  EXPECT_EQ(TotalText(never, "_g"), QStringLiteral("0"));
  EXPECT_EQ(TotalText(never, "_g_g"), QStringLiteral("-"));
  EXPECT_EQ(TotalText(never, "_pk_perc"), QStringLiteral("-"));
  EXPECT_EQ(never.findChild<QLabel*>(QStringLiteral("HistChamp"))->text(), QStringLiteral("-"));
}

TEST_F(LeagueSeasonScreens, SummaryRowOpensTheTeamsSeasonAndTheComboTellsTheYearFirst) {
  // Named Team 5 the club would sort behind Team 4 Hawks; as Old Town it comes first, which makes
  // it row 0 below.
  w.teams[3]->GetHistoryEntry(2013)->seasonName = QStringLiteral("Old Town");
  Summary screen(nullptr, 2013);
  auto opened = RecordCalls(&screen, &Summary::openTeamHistorySeasonScreen);
  Table* table = screen.main.table;
  // The column is not the name column: a click on another cell of the row opens the team too.
  screen.OpenTeamSlot(table->topLevelItem(0), Summary::kPenaltyKillPercent);
  EXPECT_EQ(g_SelectedTeam, w.teams[3]->id);
  ASSERT_EQ(opened->size(), 1);
  EXPECT_EQ((*opened)[0], (QList<QVariant>{false, 2013}));
  // A null item and a row whose team id is -1 are both ignored, so the count of recorded calls
  // stays at 1.
  screen.OpenTeamSlot(nullptr, 0);
  QTreeWidgetItem stray;
  stray.setData(Summary::kTeamId, Qt::DisplayRole, -1);
  screen.OpenTeamSlot(&stray, 0);
  EXPECT_EQ(opened->size(), 1);

  bool shownWhenTold = false;
  QList<int> years;
  // The handler runs inside the emit and reads the table at that moment, which catches a refill
  // that comes before the signal.
  QObject::connect(&screen, &Summary::updateYear, [&](int year) {
    years << year;
    shownWhenTold = Column(table, Summary::kTeam).contains(QStringLiteral("Old Town Otters"));
  });
  // The slot takes an index of the combo, not a year, hence the lookup by data.
  screen.SelectYearSlot(screen.seasonCombo->findData(g_CSim->Season));
  EXPECT_EQ(years, QList<int>{g_CSim->Season});
  EXPECT_TRUE(shownWhenTold);  // the table still showed 2013 when the year was told
  EXPECT_EQ(screen.season, g_CSim->Season);
  EXPECT_FALSE(Column(table, Summary::kTeam).contains(QStringLiteral("Old Town Otters")));
  EXPECT_EQ(screen.seasonCombo->currentText(), QStringLiteral("2014/2015"));
}

TEST_F(LeagueSeasonScreens, StandingsMarkThePlayoffTeamsAndCountEachLossOnce) {
  SetLossPoints(w, 1, 0);
  Standings screen(nullptr, 2013);
  Table* table = screen.main.table;
  EXPECT_FALSE(table->isHidden());
  // Division view first: Lakes (northA, northB), Rivers (Team 5, Team 4), each under its title row.
  ASSERT_EQ(table->topLevelItemCount(), 6);
  QStringList names = Column(table, Standings::kTeam);
  EXPECT_EQ(names.at(0), QStringLiteral("LAKES"));
  EXPECT_EQ(names.at(3), QStringLiteral("RIVERS"));
  EXPECT_EQ(names.at(4), QStringLiteral("Team 5 Otters (C)"));
  EXPECT_EQ(names.at(5), QStringLiteral("Team 4 Hawks"));
  EXPECT_EQ(Column(table, Standings::kSixth).at(0), QStringLiteral("OT/L"));
  // Team 5 in 2013: W 42 + 4 + 2, L 26 + SOL 3, OT/L 5.
  QTreeWidgetItem* otters = table->topLevelItem(4);
  // Each game counts in one column only: 48 wins, 29 losses and 5 in OT/L add up to the 82 games.
  EXPECT_EQ(otters->data(Standings::kWins, Qt::DisplayRole), QVariant(48));
  EXPECT_EQ(otters->data(Standings::kLosses, Qt::DisplayRole), QVariant(29));
  EXPECT_EQ(otters->data(Standings::kSixth, Qt::DisplayRole), QVariant(5));
  EXPECT_EQ(otters->data(Standings::kGames, Qt::DisplayRole), QVariant(82));
  auto* title = qobject_cast<QLabel*>(table->itemWidget(table->topLevelItem(0), Standings::kTeam));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->textFormat(), Qt::PlainText);

  // The open screen picks up the changed loss points when its view is filled again: the sixth
  // column turns from OT/L to T.
  SetLossPoints(w, 0, 0);
  screen.TableContentSlot(screen.viewCombo->findData(int(Standings::kLeagueView)));
  // The league view has a single title row above the four teams.
  ASSERT_EQ(table->topLevelItemCount(), 5);
  EXPECT_EQ(Column(table, Standings::kSixth).at(0), QStringLiteral("T"));
  QTreeWidgetItem* bears = table->findItems(w.teams[1]->name + " Bears", Qt::MatchExactly, Standings::kTeam).value(0);
  ASSERT_NE(bears, nullptr);
  EXPECT_EQ(bears->data(Standings::kSixth, Qt::DisplayRole), QVariant(2));  // the ties
  // Without a column of their own, the 5 and the 3 go into the losses: 36 + 5 + 3 = 44. The 2 ties
  // stay out of them.
  EXPECT_EQ(bears->data(Standings::kLosses, Qt::DisplayRole), QVariant(38 - 2 + 5 + 3));
}

TEST_F(LeagueSeasonScreens, StandingsOpenOnTheViewsTheSeasonHas) {
  // 2012 has conferences but no divisions, so the combo offers no division view and the page opens
  // on the conferences.
  Standings conferences(nullptr, 2012);
  EXPECT_EQ(ComboTexts(conferences.viewCombo), (QStringList{"Conference", "League"}));
  EXPECT_EQ(conferences.viewCombo->currentText(), QStringLiteral("Conference"));
  EXPECT_EQ(conferences.viewKind, int(Standings::kConferenceView));
  EXPECT_EQ(Column(conferences.main.table, Standings::kTeam).at(0), QStringLiteral("EAST"));

  // Back to a League view left on a season with conferences and no divisions.
  conferences.TableContentSlot(conferences.viewCombo->findData(int(Standings::kLeagueView)));
  conferences.SaveToHistory();
  // g_HistoryTop is one past the newest entry. The state starts with league id, season and view.
  const CHistoryEntry saved = g_ScreenHistory[g_HistoryTop - 1];
  EXPECT_EQ(saved.params.mid(0, 3), (QList<QVariant>{w.league->id, 2012, int(Standings::kLeagueView)}));
  // Without the saved view this season would open on Conference, as above.
  Standings back(saved, nullptr);
  EXPECT_EQ(back.viewCombo->currentText(), QStringLiteral("League"));
  EXPECT_EQ(Column(back.main.table, Standings::kTeam).at(0), w.league->name.toUpper());

  // The running season has no season-table row: the league table only, from the live records.
  Standings running(nullptr, g_CSim->Season);
  EXPECT_EQ(ComboTexts(running.viewCombo), QStringList{"League"});
  // Row 0 is the league's title row, so the first team is row 1.
  QTreeWidgetItem* first = running.main.table->topLevelItem(1);
  EXPECT_EQ(first->text(Standings::kTeam), w.teams[0]->GetFullName(-1));
  EXPECT_EQ(first->data(Standings::kDiff, Qt::DisplayRole), QVariant(-12));
}

TEST_F(LeagueSeasonScreens, StandingsTitleRowsDoNothingTeamRowsOpenTheTeamsSeason) {
  Standings screen(nullptr, 2013);
  auto opened = RecordCalls(&screen, &Standings::openTeamHistorySeasonScreen);
  Table* table = screen.main.table;
  // A title row belongs to no team: it must neither send the signal nor change the selected team.
  screen.OpenTeamSlot(table->topLevelItem(0), Standings::kTeam);
  screen.OpenTeamSlot(nullptr, 0);
  EXPECT_TRUE(opened->isEmpty());
  EXPECT_EQ(g_SelectedTeam, -1);
  screen.OpenTeamSlot(table->topLevelItem(1), Standings::kGoalsFor);
  ASSERT_EQ(opened->size(), 1);
  EXPECT_EQ((*opened)[0], (QList<QVariant>{false, 2013}));
  EXPECT_EQ(g_SelectedTeam, w.teams[0]->id);
}

TEST_F(LeagueSeasonScreens, NoLeagueGivesEmptyPagesAndNoLeagueInTheState) {
  // No league has this id.
  g_CurrentLeague = 999;
  {
    // Each screen saves its state when it is destroyed. The block ends in reverse order of
    // construction, standings first and summary last, so the summary is the newest entry below.
    Summary summary(nullptr, 2013);
    EXPECT_EQ(summary.main.table->topLevelItemCount(), 0);
    EXPECT_EQ(summary.seasonCombo->count(), 0);
    // Without a league the label is empty; the dash is for a league whose season has no champion.
    EXPECT_EQ(summary.findChild<QLabel*>(QStringLiteral("HistChamp"))->text(), QString());
    Standings standings(nullptr, 2013);
    EXPECT_TRUE(standings.main.table->isHidden());
    EXPECT_EQ(standings.main.table->topLevelItemCount(), 0);
  }
  // The state holds -1 for the missing league, not the id 999 that was asked for.
  EXPECT_EQ(g_ScreenHistory[g_HistoryTop - 1].params.mid(0, 2), (QList<QVariant>{-1, 2013}));
  EXPECT_EQ(g_ScreenHistory[g_HistoryTop - 2].params.mid(0, 3),
            (QList<QVariant>{-1, 2013, int(Standings::kLeagueView)}));
}

// Kept with the screens: the played season is built by one test program only (its cache is
// stamped with the program that played it).
TEST(LeagueSeasonShipped, LeagueZerosPlayedSeasonListsItsThirtyClubsAndTheChampion) {
  FixtureWorld world;
  const ShippedSeasonWorld shipped = BuildShippedSeasonWorld(world);
  // Stops here with the builder's message, before the league pointer is used.
  ASSERT_TRUE(shipped.error.isEmpty()) << qPrintable(shipped.error);
  ASSERT_EQ(g_CSim->Season, 2015);
  const LeagueSeasonRows s = BuildLeagueSeasonRows(shipped.league, 2015);
  EXPECT_EQ(s.rows.size(), 30);
  ASSERT_NE(s.champion, nullptr);
  EXPECT_EQ(s.champion->league, shipped.league->id);
  // A floor, not an exact count: the 30 clubs must average more than 40 games, 1,200 in total.
  EXPECT_GT(s.totals.games, 30 * 40);
  EXPECT_GT(s.totals.penaltyMinutes, 0);
}

}  // namespace
