/*
 * Gives hand-made player lists, and one from a played season, to the league and history leader
 * boxes and checks the texts they show. FillLeaders takes a statistic number and a list, orders
 * the players and fills child widgets that the tests look up by object name. The league box puts
 * the first player in its own labels and the rest in a table, so table rows run one behind the
 * list. The panel has to be resized before the fill, because the table's height and number of rows
 * follow from its size.
 */
#include "ui/widgets/panels/leaderslabels.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/names.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Sets the name entry and its index together, so that a lookup through either gives the same name.
void Name(CPlayer* p, const char* first, const char* last) {
  p->firstName = AddFirstName(QString::fromUtf8(first));
  p->lastName = AddLastName(QString::fromUtf8(last));
  p->firstNameId = p->firstName->index;
  p->lastNameId = p->lastName->index;
}

class LeadersLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    league = fx.AddLeague(QStringLiteral("Leader League"));
    team = fx.AddTeam(league->id);
  }

  // A skater of the team (or a free agent) with these totals.
  CPlayer* Skater(const char* last, quint16 goals, quint16 assists, quint16 games, bool onTeam = true) {
    // -1 for both team arguments leaves the player without a team.
    CPlayer* p = fx.AddPlayer(onTeam ? team->id : -1, onTeam ? team->id : -1);
    Name(p, "Sam", last);
    p->skaterTotals.goals = goals;
    p->skaterTotals.assists = assists;
    // Points are stored apart from goals and assists, so the sum has to be written too. Adding two
    // quint16 values gives an int, hence the cast.
    p->skaterTotals.points = static_cast<quint16>(goals + assists);
    p->skaterTotals.gamesPlayed = games;
    return p;
  }
  // savePct is a fraction, such as 0.925, not a percentage.
  CPlayer* Goalie(const char* last, quint16 games, double savePct) {
    CPlayer* p = fx.AddPlayer(team->id, team->id);
    Name(p, "Gus", last);
    p->goalieTotals.gamesPlayed = games;
    p->goalieTotals.savePercentage = savePct;
    return p;
  }
  // A missing label is reported by name and read as an empty text, so the remaining checks still
  // run.
  static QString Text(const QWidget& panel, const char* name) {
    const auto* label = panel.findChild<QLabel*>(QLatin1String(name));
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text() : QString();
  }
  static Table* LeaderTable(const QWidget& panel) {
    return panel.findChild<Table*>(QStringLiteral("alternate_row_color"));
  }

  FixtureWorld fx;
  CLeague* league = nullptr;
  CTeam* team = nullptr;
};

TEST_F(LeadersLabelsTest, LeagueBoxShowsTheLeaderAndRanksTheNextPlayers) {
  CPlayer* third = Skater("Cole", 10, 5, 20);
  CPlayer* first = Skater("Abel", 20, 10, 20);
  CPlayer* second = Skater("Bond", 12, 8, 20);
  CPlayer* free = Skater("Dunn", 2, 1, 20, false);
  // Given out of order on purpose, with 15, 3, 30 and 20 points. Statistic 521 is the points
  // ranking.
  QList<CPlayer*> players{third, free, first, second};
  LeagueLeadersLabel panel(nullptr);
  panel.resize(300, 300);  // a table of 215 pixels: room for 9 rows
  panel.FillLeaders(league, 521, players);

  EXPECT_EQ(players, (QList<CPlayer*>{first, second, third, free}));  // sorted in place
  EXPECT_EQ(Text(panel, "BoxHeaderLabel"), QStringLiteral("POINTS"));
  EXPECT_EQ(Text(panel, "_Value"), QStringLiteral("30"));
  EXPECT_EQ(Text(panel, "_Name"), first->GetHtmlLink(false, false, false));
  Table* table = LeaderTable(panel);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->topLevelItemCount(), 3);  // the leader is not repeated
  // The leader holds rank 1 in the labels above the table, so table row 0 starts at rank 2.
  EXPECT_EQ(table->topLevelItem(0)->text(0), QStringLiteral("2"));
  EXPECT_EQ(table->topLevelItem(0)->text(2), second->GetShortName());
  EXPECT_EQ(table->topLevelItem(0)->text(3), QStringLiteral("20"));
  EXPECT_EQ(table->topLevelItem(2)->text(1), QStringLiteral("FA"));  // no team
  EXPECT_TRUE(table->isColumnHidden(4));

  // A click on the rank opens the profile, elsewhere the menu; the row's player is selected.
  int profile = 0;
  int menu = 0;
  QObject::connect(&panel, &LeagueLeadersLabel::openPlayerInfoScreen, [&] { ++profile; });
  QObject::connect(&panel, &LeagueLeadersLabel::openPlayerContextMenu, [&] { ++menu; });
  // Row 1 is rank 3, the third player of the sorted list.
  panel.OpenPlayerInfoSlot(table->topLevelItem(1), 0);
  EXPECT_EQ(g_SelectedPlayer, third->id);
  panel.OpenPlayerInfoSlot(table->topLevelItem(0), 2);
  EXPECT_EQ(g_SelectedPlayer, second->id);
  EXPECT_EQ(profile, 1);
  EXPECT_EQ(menu, 1);
}

TEST_F(LeadersLabelsTest, LeagueBoxEdges) {
  // Empty: "-" as value and name, no logo, no rows.
  {
    QList<CPlayer*> none;
    LeagueLeadersLabel panel(nullptr);
    panel.resize(300, 300);
    panel.FillLeaders(league, 518, none);
    EXPECT_EQ(Text(panel, "_Value"), QStringLiteral("-"));
    EXPECT_EQ(Text(panel, "_Name"), QStringLiteral("-"));
    EXPECT_TRUE(panel.findChild<QLabel*>(QStringLiteral("_TeamPic"))->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(LeaderTable(panel)->topLevelItemCount(), 0);
  }
  // A panel 100 pixels high: a table of 15 pixels and no rows.
  {
    QList<CPlayer*> players{Skater("Abel", 3, 0, 5), Skater("Bond", 2, 0, 5)};
    LeagueLeadersLabel panel(nullptr);
    // The table gets the panel's height less 85 pixels: 300 leaves 215, and 100 leaves 15.
    panel.resize(300, 100);
    panel.FillLeaders(league, 518, players);
    EXPECT_EQ(LeaderTable(panel)->height(), 15);
    EXPECT_EQ(LeaderTable(panel)->topLevelItemCount(), 0);
  }
  // Faceoffs: 30 teams and 450 played games let only more than 90 faceoffs in.
  {
    // The fixture already has one team, so 29 more make 30.
    for (int i = 1; i < 30; ++i) fx.AddTeam(league->id);
    for (int i = 0; i < 460; ++i) {
      auto* game = new CGame();
      // The last ten games stay unplayed and must not raise the minimum. The 450 played ones, with
      // two teams each, give every one of the 30 teams 30 games on average, so 90 faceoffs are
      // three a game.
      game->played = i < 450;
      league->schedule.append(game);
    }
    CPlayer* many = Skater("Many", 0, 0, 15);
    many->skaterTotals.faceoffs = 91;
    many->skaterTotals.faceoffPercentage = 48.24;
    CPlayer* few = Skater("Few", 0, 0, 15);
    // Exactly 90 is not enough. With 70.0 percent this player would lead if the minimum were
    // ignored.
    few->skaterTotals.faceoffs = 90;
    few->skaterTotals.faceoffPercentage = 70.0;
    QList<CPlayer*> players{few, many};
    LeagueLeadersLabel panel(nullptr);
    panel.resize(300, 300);
    panel.FillLeaders(league, 501, players);
    EXPECT_EQ(Text(panel, "BoxHeaderLabel"), QStringLiteral("FACEOFF PCT"));
    EXPECT_EQ(Text(panel, "_Name"), many->GetHtmlLink(false, false, false));
    // Shown with one decimal: 48.24 becomes 48.2.
    EXPECT_EQ(Text(panel, "_Value"), QStringLiteral("48.2"));
    // A player below the minimum is dropped altogether, not moved down into the table.
    EXPECT_EQ(LeaderTable(panel)->topLevelItemCount(), 0);
  }
}

TEST_F(LeadersLabelsTest, HistoryBoxHalvesTheMinimumUntilThreeQualify) {
  // At 150 games only Ames and Bell qualify, and at 75 still only these two. Halving 75 in whole
  // numbers gives 37, which lets Cruz in with 40. The three are then ranked by percentage: Cruz
  // 0.930, Ames 0.925, Bell 0.920. Diaz has the best value, but with 10 games he stays out.
  CPlayer* best = Goalie("Ames", 400, 0.925);
  CPlayer* second = Goalie("Bell", 160, 0.920);
  CPlayer* third = Goalie("Cruz", 40, 0.930);  // qualifies at 37
  CPlayer* short_ = Goalie("Diaz", 10, 0.950);
  QList<CPlayer*> players{short_, third, second, best};
  HistoryLeadersLabel panel(nullptr);
  panel.resize(300, 100);
  panel.FillLeaders(606, players, 150);  // 150, 75, 37: three qualify
  EXPECT_EQ(Text(panel, "BoxHeaderLabel"), QStringLiteral("SAVE PCT LEADERS"));
  EXPECT_EQ(Text(panel, "_Player1"), third->GetHtmlLink(true, third->retired, true));
  EXPECT_EQ(Text(panel, "_Player2"), best->GetHtmlLink(true, best->retired, true));
  EXPECT_EQ(Text(panel, "_Player3"), second->GetHtmlLink(true, second->retired, true));

  QList<CPlayer*> none;
  // The same panel is filled again, so the dashes have to replace the three goalies from before.
  panel.FillLeaders(521, none, 0);
  for (const char* name : {"_Player1", "_Value1", "_Player2", "_Value2", "_Player3", "_Value3"})
    EXPECT_EQ(Text(panel, name), QStringLiteral("-")) << name;

  // 700 goals and 800 assists make 1500 points, enough to need a thousands separator.
  QList<CPlayer*> scorers{Skater("Abel", 700, 800, 1000)};
  panel.FillLeaders(521, scorers, 0);
  EXPECT_EQ(Text(panel, "_Value1"), QStringLiteral("1,500"));  // grouped
}

}  // namespace

namespace {
// League 0 after a played season: the points box shows GetLeaderboard's leader and the next
// players in its order.
TEST(LeadersLabelsSeason, ThePointsBoxFollowsTheLeaderboard) {
  FixtureWorld world;
  const ShippedSeasonWorld season = BuildShippedSeasonWorld(world);
  // Stops here with the builder's message if the season could not be built, before its league is
  // used.
  ASSERT_TRUE(season.error.isEmpty()) << qPrintable(season.error);
  QList<CPlayer*> leaders;
  season.league->GetLeaderboard(leaders, 521, 0);
  ASSERT_GT(leaders.size(), 20);
  // FillLeaders sorts the list it is given, so the leaderboard's order is copied first.
  const QList<CPlayer*> order = leaders;
  LeagueLeadersLabel panel(nullptr);
  panel.resize(300, 300);
  panel.FillLeaders(season.league, 521, leaders);
  const auto* name = panel.findChild<QLabel*>(QStringLiteral("_Name"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), order.first()->GetHtmlLink(false, false, false));
  const auto* table = panel.findChild<Table*>(QStringLiteral("alternate_row_color"));
  ASSERT_NE(table, nullptr);
  ASSERT_GT(table->topLevelItemCount(), 3);
  for (int row = 0; row < table->topLevelItemCount(); ++row) {
    EXPECT_EQ(table->topLevelItem(row)->text(0), QString::number(row + 2));
    // Row 0 is compared with entry 1, row 1 with entry 2 and so on. Players level on points must
    // keep the leaderboard's order as well, or the names would differ.
    EXPECT_EQ(table->topLevelItem(row)->text(2), order.at(row + 1)->GetShortName()) << row;
  }
}
}  // namespace
