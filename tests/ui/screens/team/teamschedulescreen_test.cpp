/*
 * Checks the team schedule screen against the list from CollectTeamSchedule, on two worlds: the
 * shipped season played a week into its next year, and a small league built by hand. ScheduleArea
 * gives the screen a host window and the content globals it is laid out by, and its Open shows a
 * screen and fills it through updateScreen. The screen takes its team from g_SelectedTeam, so that
 * is set before Open. Clicks are made by emitting a label's own link or by passing a made-up one
 * to openLabelLinkSlot, and their effect is read from the selection globals and the screen's
 * signals.
 */
#include "ui/screens/team/teamschedulescreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "support/shipped_game_folders.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/teamschedule.h"
#include "world/leagues/tournament.h"
#include "world/records/base/navhistory.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// A screen area of 1280 x `height` under the top bar; the globals come back at the end.
class ScheduleArea {
 public:
  // The default is the height a 768-pixel window leaves under the top bar. A small height such as
  // 160 forces the table to scroll.
  explicit ScheduleArea(int height = 768 - kUpperAreaHeight) {
    saved = {g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight};
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = 1280;
    g_ContentHeight = height;
    window.resize(1280, kUpperAreaHeight + height);
    window.show();
  }
  ~ScheduleArea() {
    g_ContentLeft = saved[0];
    g_ContentTop = saved[1];
    g_ContentWidth = saved[2];
    g_ContentHeight = saved[3];
    // Leaving a screen adds a history entry, so selection and history are reset here, after the
    // screens declared later than the area have gone. Otherwise the next test would start with
    // entries of this one.
    ResetSelection();
    ClearScreenHistory();
  }
  // The window is the Qt parent of the screen, yet the caller owns it. The screen must therefore
  // go before the area, or the window would delete it first; declaring it after the area in the
  // same scope ensures that.
  std::unique_ptr<TeamScheduleScreen> Open() {
    auto screen = std::make_unique<TeamScheduleScreen>(&window);
    screen->show();
    screen->updateScreen();
    return screen;
  }
  QWidget window;
  // Left, top, width and height, in the order the destructor puts them back.
  QList<int> saved;
};

// Gives null for a cell without a QLabel. The tests use column 3 for the away name, 5 for the home
// name and 6 for the score.
QLabel* CellLabel(TeamScheduleScreen& screen, int row, int column) {
  return qobject_cast<QLabel*>(screen.table->itemWidget(screen.table->topLevelItem(row), column));
}

// The quoted href of a link label.
QString Href(const QLabel* label) {
  // Captures up to the next quote and stops at the first match, so a text with href="Team#3" gives
  // Team#3. A label without a link gives an empty string.
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).match(label->text());
  return match.hasMatch() ? match.captured(1) : QString();
}

// The rectangle is in viewport coordinates and must fit entirely, so a row cut off at the edge
// counts as out of view.
bool RowInView(TeamScheduleScreen& screen, int row) {
  const QRect rect = screen.table->visualItemRect(screen.table->topLevelItem(row));
  return rect.isValid() && screen.table->viewport()->rect().contains(rect);
}

// The first active club of league 0 in the season world played a week into its next season.
class TeamScheduleWeekTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ShippedSeasonWorld week = BuildShippedSeasonWeekWorld(world);
    ASSERT_TRUE(week.error.isEmpty()) << qPrintable(week.error);
    // The list can hold null slots. If no club matches, club stays -1 and the assertion below
    // stops the test before it is used.
    for (const CTeam* team : qAsConst(g_TeamList))
      if (team && team->active && team->league == week.league->id) {
        club = team->id;
        break;
      }
    ASSERT_GE(club, 0);
    g_SelectedTeam = club;
  }
  // Members are built in this order and destroyed in reverse, so the folders are in place before
  // the world and outlast it.
  ShippedGameFolders folders{false};
  FixtureWorld world;
  int club = -1;
};

TEST_F(TeamScheduleWeekTest, ScrollsToTheLatestResultAndItsScoreOpensTheBoxScore) {
  // The full height shows the usual screen. At 160 pixels the rows cannot all fit, so the latest
  // result can be required to appear with the scroll bar moved off 0.
  for (const int height : {768 - kUpperAreaHeight, 160}) {
    ScheduleArea area(height);
    // The destructor of the previous pass's area called ResetSelection, so the club is selected
    // again.
    g_SelectedTeam = club;
    auto screen = area.Open();
    const QList<TeamScheduleGame> games = CollectTeamSchedule(GetTeamByIndex(club));
    ASSERT_EQ(screen->table->topLevelItemCount(), games.size());
    const int last = screen->lastPlayedRow;
    ASSERT_GE(last, 0);
    // The row after the latest result is read below, so it has to exist.
    ASSERT_LT(last + 1, games.size()) << "a week into the season, games are still to come";
    EXPECT_TRUE(games.at(last).game->played);
    EXPECT_FALSE(games.at(last + 1).game->played);
    EXPECT_EQ(games.at(last).game->type, CGame::kRegularSeason);
    EXPECT_TRUE(RowInView(*screen, last)) << height;
    if (height < 200) {
      EXPECT_GT(screen->table->verticalScrollBar()->value(), 0);
    }
  }

  ScheduleArea area;
  g_SelectedTeam = club;
  auto screen = area.Open();
  const int last = screen->lastPlayedRow;
  // The list is a temporary, but the reference is to the game its entry points at, which belongs
  // to the world. The address can thus be compared with GetGameByIndex later.
  const CGame& game = *CollectTeamSchedule(GetTeamByIndex(club)).at(last).game;
  EXPECT_EQ(
      CellLabel(*screen, last, 6)->text().contains(QStringLiteral(">%1 - %2<").arg(game.awayGoals).arg(game.homeGoals)),
      true);
  // Start from values the click has to replace. The checks then pass only if the link stores the
  // club's league, the game's index and -1 for a game outside any tournament.
  g_CurrentLeague = 1;
  g_CurrentGameIndex = -1;
  g_CurrentGameTournament = 5;
  QList<bool> report;
  QObject::connect(screen.get(), &TeamScheduleScreen::openReportScreen, [&](bool h) { report.append(h); });
  QLabel* score = CellLabel(*screen, last, 6);
  emit score->linkActivated(Href(score));
  ASSERT_EQ(report.count(), 1);
  EXPECT_FALSE(report.at(0));
  EXPECT_EQ(GetGameByIndex(GetTeamByIndex(club)->league, g_CurrentGameTournament, g_CurrentGameIndex), &game);
  EXPECT_EQ(g_CurrentGameTournament, -1);
  EXPECT_EQ(g_CurrentLeague, GetTeamByIndex(club)->league);

  // A game still to come is selected but opens nothing.
  QLabel* next = CellLabel(*screen, last + 1, 6);
  // An unplayed game has a dash as its link text, so it can still be clicked. The report count
  // stays at 1 from the click before.
  EXPECT_EQ(next->text().contains(QLatin1String(">-<")), true);
  emit next->linkActivated(Href(next));
  EXPECT_EQ(report.count(), 1);
  EXPECT_EQ(GetGameByIndex(g_CurrentLeague, g_CurrentGameTournament, g_CurrentGameIndex),
            CollectTeamSchedule(GetTeamByIndex(club)).at(last + 1).game);
}

TEST_F(TeamScheduleWeekTest, AScreenFromTheHistoryScrollsToTheRowOfItsLastClick) {
  // More than 40 rows in 160 pixels keep the last row and the latest result from being in view
  // together, which is what lets the checks below tell a remembered row from the default one.
  ScheduleArea area(160);
  g_SelectedTeam = club;
  const int rows = CollectTeamSchedule(GetTeamByIndex(club)).size();
  ASSERT_GT(rows, 40);
  {
    auto screen = area.Open();
    screen->table->setCurrentItem(screen->table->topLevelItem(rows - 1));
    screen->openLabelLinkSlot(QStringLiteral("Score#abc"));  // a click on any link takes the row
    EXPECT_EQ(screen->rememberedRow, rows - 1);
  }
  // The screen's destructor has just recorded the entry, at the end of the block above.
  ASSERT_EQ(g_HistoryTop, 1);
  // A copy, so the SetParams further down changes this entry and not the stored history.
  CHistoryEntry entry = g_ScreenHistory[0];
  EXPECT_EQ(entry.screenId, int(TeamScheduleScreen::kScreenId));
  g_SelectedTeam = club;
  {
    TeamScheduleScreen restored(entry, &area.window);
    restored.show();
    restored.updateScreen();
    EXPECT_TRUE(RowInView(restored, rows - 1));
    EXPECT_FALSE(RowInView(restored, restored.lastPlayedRow));
  }
  // Row 0 or less: the latest result, as a new screen.
  entry.SetParams({club, 0});
  TeamScheduleScreen fresh(entry, &area.window);
  fresh.show();
  fresh.updateScreen();
  EXPECT_TRUE(RowInView(fresh, fresh.lastPlayedRow));
}

// A small league: team 0 at home to team 1 (3 - 2), a tie, a game to come, and playoffs.
class TeamScheduleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LeagueShape shape;
    shape.teams = {{3}};
    shape.conferences = false;
    s = world.BuildShapedLeague(QStringLiteral("Test League"), shape);
    other = world.BuildShapedLeague(QStringLiteral("Other League"), shape);
    home = s.teams.at(0);
    away = s.teams.at(1);
    // Games are added out of date order to test the sorting. By date the rows become 0 for the tie
    // of 1 October, 1 for the win of 3 October, 2 for the game of 9 October and 3 for the playoff
    // game.
    CGame* win = world.AddScheduleGame(s.league, QDate(2015, 10, 3), home->id, away->id);
    win->played = true;
    win->homeGoals = 3;
    win->awayGoals = 2;
    CGame* tie = world.AddScheduleGame(s.league, QDate(2015, 10, 1), away->id, home->id);
    tie->played = true;
    tie->homeGoals = tie->awayGoals = 1;
    world.AddScheduleGame(s.league, QDate(2015, 10, 9), home->id, away->id);
    // Played between the two other teams, so it must not appear in the home team's schedule.
    world.AddScheduleGame(s.league, QDate(2015, 10, 5), s.teams.at(2)->id, away->id);
    playoffs = world.AddTournament();
    playoffs->leagueId = s.league->id;
    world.AddTournamentGame(playoffs, QDate(2016, 4, 10), away->id, home->id);
    // The same two teams meet here, but the tournament belongs to the other league, so its game
    // must stay out of the list.
    CTournament* foreign = world.AddTournament();
    foreign->leagueId = other.league->id;
    world.AddTournamentGame(foreign, QDate(2016, 4, 11), away->id, home->id);
    g_SelectedTeam = home->id;
  }
  FixtureWorld world;
  ShapedLeague s, other;
  CTeam* home = nullptr;
  CTeam* away = nullptr;
  CTournament* playoffs = nullptr;
};

TEST_F(TeamScheduleTest, ListsTheTeamsGamesByDateWithTheWinnerDarkAndItsLeaguesPlayoffs) {
  // The tournaments must be chosen by the team's own league; going by this global would pick the
  // foreign one.
  g_CurrentLeague = quint16(other.league->id);  // opened from another league
  ScheduleArea area;
  auto screen = area.Open();
  ASSERT_EQ(screen->table->topLevelItemCount(), 4);
  const QStringList types = {QStringLiteral("Regular Season"), QStringLiteral("Regular Season"),
                             QStringLiteral("Regular Season"), QStringLiteral("Playoffs")};
  for (int row = 0; row < 4; ++row) EXPECT_EQ(screen->table->topLevelItem(row)->text(1), types.at(row)) << row;
  // The stored index proves that the row comes from playoffs and not from the other league's
  // tournament.
  EXPECT_EQ(screen->table->topLevelItem(3)->data(TeamScheduleScreen::kTournamentColumn, Qt::DisplayRole).toInt(),
            g_TournamentList.indexOf(playoffs));
  // The colour that marks a winner's name; the names of a loser or of tied teams must not carry
  // it.
  const QString dark = QStringLiteral("#002232");
  // The tie: both names blue; the 3 - 2 home win: away goals first, the home name dark.
  EXPECT_FALSE(CellLabel(*screen, 0, 3)->text().contains(dark));
  EXPECT_FALSE(CellLabel(*screen, 0, 5)->text().contains(dark));
  EXPECT_TRUE(CellLabel(*screen, 1, 6)->text().contains(QLatin1String(">2 - 3<")));
  EXPECT_FALSE(CellLabel(*screen, 1, 3)->text().contains(dark));
  EXPECT_TRUE(CellLabel(*screen, 1, 5)->text().contains(dark));
  EXPECT_EQ(Href(CellLabel(*screen, 1, 5)), QStringLiteral("Team#%1").arg(home->id));
  // Rows 2 and 3 are not played yet, so the win in row 1 is the latest result.
  EXPECT_EQ(screen->lastPlayedRow, 1);
}

TEST_F(TeamScheduleTest, NamesAreEscapedAndOnlySoundLinksAct) {
  away->name = QStringLiteral("<b>Bad\" & Co");
  ScheduleArea area;
  auto screen = area.Open();
  QLabel* name = CellLabel(*screen, 1, 3);
  EXPECT_TRUE(name->text().contains(QStringLiteral("&lt;b&gt;Bad&quot; &amp; Co"))) << qPrintable(name->text());
  EXPECT_EQ(Href(name), QStringLiteral("Team#%1").arg(away->id));

  QList<QPair<bool, int>> roster;
  QList<bool> report;
  QObject::connect(screen.get(), &TeamScheduleScreen::openRosterScreen, [&](bool h, int mode) {
    roster.append({h, mode});
  });
  QObject::connect(screen.get(), &TeamScheduleScreen::openReportScreen, [&](bool h) { report.append(h); });
  // A sound score link holds a game index, an underscore and a tournament index, with -1 for no
  // tournament, as in Score#0_-1. These break that form or the team one by an absent, non-numeric,
  // negative or too large number, by an extra part, or by an unknown kind.
  for (const char* link :
       {"Team#", "Team#abc", "Team#-1", "Team#99999", "Team#1_2", "Score#", "Score#1", "Score#abc_-1", "Score#-1_-1",
        "Score#0_x", "Score#99999_-1", "Score#0_99999", "Score#0_-1_3", "other#1"}) {
    screen->openLabelLinkSlot(QLatin1String(link));
    EXPECT_EQ(g_SelectedTeam, home->id) << link;
    EXPECT_EQ(roster.count() + report.count(), 0) << link;
  }
  // The label's real link does open the roster, which shows that the silence above was refusal and
  // not an unconnected signal.
  emit name->linkActivated(Href(name));
  ASSERT_EQ(roster.count(), 1);
  EXPECT_FALSE(roster.at(0).first);
  EXPECT_EQ(roster.at(0).second, -1);
  EXPECT_EQ(g_SelectedTeam, away->id);
}

TEST_F(TeamScheduleTest, NoTeamGivesAnEmptyTable) {
  // One value below the team list and two past its end.
  for (const int team : {-1, 65535, 99999}) {
    ScheduleArea area;
    g_SelectedTeam = team;
    auto screen = area.Open();
    EXPECT_EQ(screen->table->topLevelItemCount(), 0);
    EXPECT_EQ(screen->lastPlayedRow, -1);
    EXPECT_EQ(screen->table->verticalScrollBar()->value(), 0);
    QList<bool> report;
    QObject::connect(screen.get(), &TeamScheduleScreen::openReportScreen, [&](bool h) { report.append(h); });
    // The link is well formed, so it is the lack of a team that must keep it from opening.
    screen->openLabelLinkSlot(QStringLiteral("Score#0_-1"));
    EXPECT_EQ(report.count(), 0);
  }
}

}  // namespace
