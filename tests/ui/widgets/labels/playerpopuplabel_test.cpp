/*
 * Checks the small player card: where its children lie, which figures and level names a fill
 * writes and which seasons its table lists. Most tests fill one card several times, switching
 * between skater, goalie and players with little data, to see that nothing of the last player
 * stays. The season table shares global sort registers with the screen under the card, so the
 * fixture resets them after each test. The last test opens the card through a BaseScreen and
 * checks when it is filled again and when it is left as it is.
 */
#include "ui/widgets/labels/playerpopuplabel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/labels/starlabel.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/base/textformat.h"
#include "world/records/geography.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {
// The untitled last column is read too, as an empty text, so comparing the list also checks the
// number of columns.
QStringList HeaderLabels(const QTreeWidget& table) {
  QStringList labels;
  for (int i = 0; i < table.columnCount(); ++i) labels << table.headerItem()->text(i);
  return labels;
}

// The texts come in the order of the rows from top to bottom, so a comparison checks the sorting
// as well.
QStringList Column(const QTreeWidget& table, int column) {
  QStringList texts;
  for (int i = 0; i < table.topLevelItemCount(); ++i) texts << table.topLevelItem(i)->text(column);
  return texts;
}

// The list needs seven values. Their sum divided by 7 is the offensive figure of the card, so
// seven equal values give that same value.
void SetOffensiveRatings(CPlayer* p, const QList<quint16>& r) {
  p->screening = r[0];
  p->gettingOpen = r[1];
  p->passing = r[2];
  p->puckHandling = r[3];
  p->shootingAccuracy = r[4];
  p->shootingRange = r[5];
  p->offensiveRead = r[6];
}

// A league "TL" with the club "Toronto Bears" and a centre of it.
class PlayerPopupTest : public ::testing::Test {
 protected:
  // The season is set next to the date because the two are separate values in the world.
  void SetUp() override {
    world.SetWorldDate(QDate(2014, 10, 20));
    world.Sim().Season = 2014;
    league = world.AddLeague(QStringLiteral("Top League"));
    league->abbreviation = QStringLiteral("TL");
    club = world.AddTeam(league->id);
    club->name = QStringLiteral("Toronto");
    club->nickname = QStringLiteral("Bears");
    player = world.AddPlayer(club->id);
    player->position = kPositionCentre;
  }
  // The registers and the id column are global; values set by one test would otherwise steer the
  // row order in the next.
  void TearDown() override {
    ResetRowSortRegisters();
    g_TableIdColumn = 0;
  }

  FixtureWorld world;
  CLeague* league = nullptr;
  CTeam* club = nullptr;
  CPlayer* player = nullptr;
  // Members are destroyed in reverse order, so the card, declared last, goes before the world
  // whose players it shows. It has no parent that would delete it.
  PlayerPopupLabel popup{nullptr};
};

TEST(RatingLevelName, Bands) {
  // Each band is tried at its first and its last value, so a border moved by one fails. The middle
  // band, 9 to 11, has an empty name.
  const QPair<int, const char*> cases[] = {{0, "very_low"},   {4, "very_low"},  {5, "low"},   {8, "low"},
                                           {9, ""},           {11, ""},         {12, "high"}, {15, "high"},
                                           {16, "very_high"}, {20, "very_high"}};
  for (const auto& c : cases) EXPECT_EQ(GetRatingLevelName(c.first), QLatin1String(c.second)) << c.first;
}

TEST_F(PlayerPopupTest, ChildrenAndTheirPlaces) {
  EXPECT_EQ(popup.geometry(), QRect(0, 0, 355, 165));
  // The children join without gaps: 67 + 57 = 124, 124 + 75 = 199, 199 + 73 = 272. The last figure
  // is 33 wide instead of 30, so that its row ends at 350 like the title, 67 + 283.
  const QPair<const char*, QRect> places[] = {
      {"player_pic", {5, 23, 57, 51}},   {"BoxHeaderLabelSmallBold", {67, 5, 283, 18}},
      {"Nationality", {332, 5, 18, 18}}, {"playerInfo", {67, 23, 283, 18}},
      {"talent", {67, 41, 57, 18}},      {"talent_img", {124, 41, 75, 18}},
      {"potential", {199, 41, 73, 18}},  {"potential_img", {272, 41, 75, 18}},
      {"cat1", {67, 59, 40, 18}},        {"cat1_val", {107, 59, 30, 18}},
      {"cat2", {137, 59, 40, 18}},       {"cat3_val", {247, 59, 30, 18}},
      {"cat4", {277, 59, 40, 18}},       {"cat4_val", {317, 59, 33, 18}},
  };
  for (const auto& place : places) {
    const QWidget* child = popup.findChild<QWidget*>(QLatin1String(place.first));
    // ASSERT ends the test here, before the null would be used in the next line.
    ASSERT_NE(child, nullptr) << place.first;
    EXPECT_EQ(child->geometry(), place.second) << place.first;
  }
  // The lookup by type finds the child only if it really is a StarLabel.
  EXPECT_NE(popup.findChild<StarLabel*>(QStringLiteral("potential_img")), nullptr);
  EXPECT_EQ(popup.findChild<QLabel*>(QStringLiteral("talent"))->text(), QStringLiteral("Talent"));
  ASSERT_EQ(popup.seasonTable, popup.findChild<Table*>(QStringLiteral("NoHover")));
  // The table begins where the fourth text row ends, 59 + 18 = 77, and ends at 160, which leaves a
  // margin of 5 to the card's height of 165.
  EXPECT_EQ(popup.seasonTable->geometry(), QRect(5, 77, 345, 83));
  EXPECT_EQ(popup.seasonTable->header()->objectName(), QStringLiteral("Header"));
  EXPECT_EQ(popup.seasonTable->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(popup.seasonTable->selectionMode(), QAbstractItemView::NoSelection);
  EXPECT_EQ(popup.seasonTable->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_FALSE(popup.seasonTable->isSortingEnabled());
  // -1 stands for no player shown yet; 0 would not do, as it is a valid player id.
  EXPECT_EQ(popup.shownIndex, -1);
}

// The member cat1 is the label of the figure, while the child named cat1 is its caption. A fill
// writes the level into the object name of the figure label, so these labels are reached through
// the members and not by a fixed name.
TEST_F(PlayerPopupTest, SkaterFiguresAndTheirLevelNames) {
  struct Case {
    QList<quint16> offence;
    QString figure;
    QString level;
  };
  // One label, filled in turn: each fill writes its own level name, or clears the last one.
  const Case cases[] = {
      {{10, 10, 10, 10, 10, 10, 10}, "10", ""},           // 70 / 7
      {{16, 16, 16, 16, 16, 16, 16}, "16", "very_high"},  // 112 / 7
      {{10, 10, 10, 10, 10, 10, 10}, "10", ""},
      {{5, 5, 5, 4, 4, 4, 4}, "4", "very_low"},  // 31 / 7 = 4.43
      {{9, 9, 9, 9, 9, 9, 9}, "9", ""},
      {{12, 12, 12, 13, 13, 13, 13}, "13", "high"},  // 89 / 7 = 12.71
      {{8, 8, 8, 8, 8, 8, 8}, "8", "low"},
  };
  for (const Case& c : cases) {
    SetOffensiveRatings(player, c.offence);
    popup.SetPlayer(player);
    // 4.43 becomes 4 and 12.71 becomes 13, so the figure is rounded to the nearest whole number
    // and not cut.
    EXPECT_EQ(popup.cat1->text(), c.figure);
    EXPECT_EQ(popup.cat1->objectName(), c.level) << c.figure.toStdString();
  }
  EXPECT_EQ(popup.findChild<QLabel*>(QStringLiteral("cat1"))->text(), QStringLiteral("OFF"));
  EXPECT_EQ(popup.findChild<QLabel*>(QStringLiteral("cat4"))->text(), QStringLiteral("MEN"));
  EXPECT_EQ(popup.cat2->text(), QStringLiteral("0"));  // unset ratings
  EXPECT_EQ(popup.shownIndex, player->id);
}

TEST_F(PlayerPopupTest, GoalieFiguresAndColumns) {
  // The skater is shown first with a very high figure and all four categories, so the goalie's
  // fill has something to overwrite and to clear.
  SetOffensiveRatings(player, {16, 16, 16, 16, 16, 16, 16});
  popup.SetPlayer(player);
  CPlayer* goalie = world.AddPlayer(club->id);
  goalie->position = kPositionGoalie;
  goalie->reflexes = 11;  // 11 / 11 rounds to 1
  goalie->goalieStamina = 14;
  goalie->mentalToughness = 14;  // 28 / 7
  popup.SetPlayer(goalie);
  EXPECT_EQ(popup.findChild<QLabel*>(QStringLiteral("cat1"))->text(), QStringLiteral("GOA"));
  EXPECT_EQ(popup.findChild<QLabel*>(QStringLiteral("cat2"))->text(), QStringLiteral("MEN"));
  EXPECT_EQ(popup.cat1->text(), QStringLiteral("1"));
  EXPECT_EQ(popup.cat1->objectName(), QStringLiteral("very_low"));
  EXPECT_EQ(popup.cat2->text(), QStringLiteral("4"));
  // A goalie has two categories only, so captions and figures of the other two must be emptied.
  // The casts bring the members to the one pointer type the list needs.
  for (QLabel* empty :
       {popup.findChild<QLabel*>(QStringLiteral("cat3")), popup.findChild<QLabel*>(QStringLiteral("cat4")),
        static_cast<QLabel*>(popup.cat3), static_cast<QLabel*>(popup.cat4)})
    EXPECT_EQ(empty->text(), QString());
  EXPECT_EQ(popup.cat4->objectName(), QString());
  // The goalie's table has eleven columns against the skater's ten, so a change of player rebuilds
  // the header and the widths, not just the rows.
  EXPECT_EQ(HeaderLabels(*popup.seasonTable),
            (QStringList{"YEAR", "TM", "LG", "GP", "GAA", "SV%", "SO", "W", "L", "T", ""}));
  EXPECT_EQ(popup.seasonTable->header()->sectionSize(1), 38);
  EXPECT_EQ(popup.seasonTable->header()->sectionSize(9), 23);  // the skater's stretching column is fixed again

  // Going back must undo the goalie's layout too: the wider team column returns and column 9
  // stretches again.
  popup.SetPlayer(player);
  EXPECT_EQ(HeaderLabels(*popup.seasonTable),
            (QStringList{"YEAR", "TEAM", "LG", "GP", "G", "A", "PTS", "PIM", "+/-", ""}));
  EXPECT_EQ(popup.seasonTable->header()->sectionSize(1), 45);
  EXPECT_EQ(popup.seasonTable->header()->sectionResizeMode(9), QHeaderView::Stretch);
}

TEST_F(PlayerPopupTest, TheThreeNewestRegularSeasonsNewestFirst) {
  // Five seasons are more than the card shows. The goals, 9 for 2009 up to 13 for 2013, tell from
  // which season a row was taken.
  for (int season = 2009; season <= 2013; ++season) {
    CSkaterStatLine* line = world.AddSkaterSeasonLine(player, club->id, league->id, kStatRegularSeason, 70, season);
    line->goals = static_cast<quint16>(season - 2000);
    line->assists = 5;
    line->penaltyMinutes = 12;
    line->plusMinus = -3;
  }
  // Neither line may count: the playoffs share a year with the newest regular season, and the
  // pre-season is newer than all of them.
  world.AddSkaterSeasonLine(player, club->id, league->id, kStatPlayoffs, 9, 2013);
  world.AddSkaterSeasonLine(player, club->id, league->id, kStatPreSeason, 4, 2014);
  // The screen under the card sorts its rows by the positions of the players its id column
  // names; read in the card's goals column (13, 12, 11) that order would run 2011 first.
  while (g_PlayerList.size() < 14) world.AddPlayer(club->id);
  g_PlayerList.at(11)->position = kPositionRightWing;
  g_PlayerList.at(12)->position = kPositionLeftWing;
  g_PlayerList.at(13)->position = kPositionLeftDefence;
  // The club played 2012 under another name; the column gives each season's name alone.
  club->nickname = QStringLiteral("Bears");
  auto* renamed = new CTeamHistoryEntry(club->id);
  renamed->season = 2012;
  renamed->seasonName = QStringLiteral("Old Town");
  renamed->seasonNickname = QStringLiteral("Cubs");
  club->history.append(renamed);
  // In the card column 4 holds the goals and column 9 the season. Both registers are set before
  // the fill, because that is when the rows are put in order.
  g_TableIdColumn = 4;
  g_SortColPosition = 9;
  popup.SetPlayer(player);
  EXPECT_EQ(g_SortColPosition, 9);  // the screen's registers stay

  const Table& table = *popup.seasonTable;
  EXPECT_EQ(Column(table, 0), (QStringList{"2013-2014", "2012-2013", "2011-2012"}));
  EXPECT_EQ(Column(table, 1), (QStringList{club->name, "Old Town", club->name}));
  EXPECT_EQ(Column(table, 2), (QStringList{"TL", "TL", "TL"}));
  const QTreeWidgetItem* newest = table.topLevelItem(0);
  EXPECT_EQ(newest->data(3, Qt::DisplayRole), QVariant(70));
  EXPECT_EQ(newest->data(4, Qt::DisplayRole), QVariant(13));
  // Points are summed for the row: 13 goals + 5 assists.
  EXPECT_EQ(newest->data(6, Qt::DisplayRole), QVariant(18));
  EXPECT_EQ(newest->data(7, Qt::DisplayRole), QVariant(12));
  EXPECT_EQ(newest->data(8, Qt::DisplayRole), QVariant(-3));
  // The untitled last column carries the plain starting year of the season.
  EXPECT_EQ(newest->data(9, Qt::DisplayRole), QVariant(2013));
  EXPECT_EQ(newest->textAlignment(2), int(Qt::AlignLeft | Qt::AlignVCenter));
  EXPECT_EQ(newest->textAlignment(3), int(Qt::AlignRight | Qt::AlignVCenter));

  // A newest season with a team that no longer exists still counts, but shows no row.
  world.AddSkaterSeasonLine(player, 99, league->id, kStatRegularSeason, 10, 2014);
  // The line of 2014 takes one of the three places, so only 2013 and 2012 remain and 2011 drops
  // out. The missing team is therefore noticed after the three newest are picked.
  popup.SetPlayer(player);
  EXPECT_EQ(Column(table, 0), (QStringList{"2013-2014", "2012-2013"}));

  // A rookie: the header and no rows.
  CPlayer* rookie = world.AddPlayer(club->id);
  popup.SetPlayer(rookie);
  EXPECT_EQ(table.topLevelItemCount(), 0);
  EXPECT_EQ(table.columnCount(), 10);
}

TEST_F(PlayerPopupTest, GoalieSeasonRow) {
  player->position = kPositionGoalie;
  CGoalieStatLine* line = world.AddGoalieSeasonLine(player, club->id, 77, kStatRegularSeason, 40, 2013);
  // 40 games of 3600 seconds each: 100 goals against over 40 hours give an average of 2.5. Of 1000
  // shots 900 were stopped, which gives 0.9.
  line->secondsPlayed = 40 * 3600;
  line->goalsAgainst = 100;
  line->shotsAgainst = 1000;
  line->shutouts = 3;
  line->wins = 20;
  line->losses = 15;
  line->overtimeLosses = 5;
  popup.SetPlayer(player);
  ASSERT_EQ(popup.seasonTable->topLevelItemCount(), 1);
  const QTreeWidgetItem* row = popup.seasonTable->topLevelItem(0);
  EXPECT_EQ(row->text(2), QString());  // a league that does not exist
  EXPECT_EQ(row->text(4), ConvertDoubleToString(2, 2.5));
  EXPECT_EQ(row->text(5), ConvertPctToString(0.9));
  QStringList figures;
  // These columns are shutouts, wins, losses, the T column, which shows the overtime losses, and
  // the untitled season.
  for (int column = 6; column <= 10; ++column) figures << row->text(column);
  EXPECT_EQ(figures, (QStringList{"3", "20", "15", "5", "2013"}));
}

TEST_F(PlayerPopupTest, FlagOnlyWithANationality) {
  CNation* nation = world.AddNation(QStringLiteral("Trinidad & Tobago"), QStringLiteral("TTO"), 1400000);
  // The flag needs a real size, so that a null pixmap further down can only mean that no flag is
  // set.
  nation->flag = QImage(6, 4, QImage::Format_RGB32);
  player->SetNationality(static_cast<quint16>(nation->index));
  popup.SetPlayer(player);
  const QLabel* flag = popup.findChild<QLabel*>(QStringLiteral("Nationality"));
  EXPECT_FALSE(flag->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_TRUE(flag->toolTip().contains(QLatin1String("Trinidad &amp; Tobago")));

  CPlayer* stateless = world.AddPlayer(club->id);
  // The same label is filled again, so picture, text and tool tip of the nation before must all be
  // cleared.
  popup.SetPlayer(stateless);
  EXPECT_TRUE(flag->pixmap(Qt::ReturnByValue).isNull());
  EXPECT_EQ(flag->text(), QString());
  EXPECT_EQ(flag->toolTip(), QString());
}

TEST_F(PlayerPopupTest, TheScreenManagerKeepsAVisibleCardForTheSamePlayer) {
  g_ScreenWidth = 1280;
  g_ScreenHeight = 768;
  BaseScreen manager(nullptr);
  manager.resize(1280, 768);
  manager.playerPopup = new PlayerPopupLabel(&manager);
  // A child widget counts as visible only when its parent is shown, so the manager is shown before
  // the card is opened.
  manager.show();
  CPlayer* retired = world.AddRetiredPlayer();  // id 0, as the active player
  retired->position = kPositionGoalie;
  // The test rests on this equality: active and retired players are numbered in separate lists, so
  // an id alone does not tell who is on the card.
  ASSERT_EQ(retired->id, player->id);
  auto title = [&manager] {
    return manager.playerPopup->findChild<QLabel*>(QStringLiteral("BoxHeaderLabelSmallBold"))->text();
  };

  manager.OpenPlayerPopup(player->id, false);
  ASSERT_TRUE(manager.playerPopup->isVisible());
  EXPECT_TRUE(title().startsWith(QLatin1String("C ")));
  // The changed position is a marker: the title would read "LW " if the card were filled again, so
  // the unchanged "C " proves that it was not.
  player->position = kPositionLeftWing;
  manager.OpenPlayerPopup(player->id, false);
  EXPECT_TRUE(title().startsWith(QLatin1String("C ")));  // not refilled

  manager.OpenPlayerPopup(retired->id, true);  // the same id in the other list
  EXPECT_TRUE(title().startsWith(QLatin1String("G ")));
  EXPECT_TRUE(manager.playerPopup->shownRetired);

  manager.ClosePlayerPopup();
  // The active player is filled in anew after the card was closed, so the position changed above
  // now reaches the title and the retired mark is taken back.
  manager.OpenPlayerPopup(player->id, false);
  EXPECT_TRUE(title().startsWith(QLatin1String("LW ")));
  EXPECT_FALSE(manager.playerPopup->shownRetired);
}
}  // namespace
