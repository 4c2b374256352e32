/*
 * Fills the milestone table from a world whose career totals are known and reads the rows back as
 * text. The fixture plants two skaters and a goalie and names their league in g_CurrentLeague,
 * which the screen takes up in updateScreen. Construction leaves the table empty, so a test has to
 * run updateScreen before it looks at rows. A destroyed screen leaves an entry in the global
 * history, and a clicked link writes the global selection; the fixture's destructor clears both.
 */
#include "ui/screens/league/milestonewatchscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <memory>

#include "fixtures/fixture_world.h"
#include "support/scoped_content_area.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/signal_log.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/base/navhistory.h"
#include "world/records/names.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The standard world's north league: a veteran of northA with 720 career games there, one with
// 490, and a goalie without a team with 360 games and 160 wins there. northA's name carries markup.
class MilestoneWatchTest : public ::testing::Test {
 protected:
  MilestoneWatchTest() : area(1280, 768 - kUpperAreaHeight) {
    w = world.BuildStandardWorld();
    league = w.leagues.north;
    g_CurrentLeague = quint16(league->id);
    club = w.leagues.northA;
    // Angle brackets and an ampersand let the link check tell an escaped name from a raw one.
    club->name = QStringLiteral("<b>Bold</b> & Co");
    veteran = Skater("Vic", "Veteran", 720);
    Skater("Sid", "Short", 490);
    // The goalie has no team now, while his season line below still names the club: he has career
    // totals to list but no team to link.
    goalie = world.AddPlayer(-1);
    goalie->position = kPositionGoalie;
    goalie->birthDate = QDate(1980, 2, 2);
    goalie->firstName = AddFirstName(QStringLiteral("Gus"));
    goalie->lastName = AddLastName(QStringLiteral("Goalie"));
    world.AddGoalieSeasonLine(goalie, club->id, league->id, kStatRegularSeason, 360, 2008)->wins = 160;
    window.resize(1280, 768);
  }
  // The screens of a test body are locals and are gone before this runs, so the history entries
  // they left on destruction are cleared here too and can't reach the next test.
  ~MilestoneWatchTest() override {
    ResetSelection();
    ClearScreenHistory();
  }
  // Puts the whole career into one season line of 2005, so the career total equals `games`: 720
  // leaves 30 to the 750 mark.
  CPlayer* Skater(const char* first, const char* last, quint16 games) {
    CPlayer* p = world.AddPlayer(club->id);
    p->position = kPositionCentre;
    p->birthDate = QDate(1980, 1, 1);
    p->firstName = AddFirstName(QString::fromLatin1(first));
    p->lastName = AddLastName(QString::fromLatin1(last));
    // Career lines of earlier seasons only: the current season of the standard world stays as it is.
    world.AddSkaterSeasonLine(p, club->id, league->id, kStatRegularSeason, games, 2005);
    return p;
  }
  // The view is set before the fill because updateScreen chooses the categories by it: 0 lists
  // skaters, 1 goalies. The window is the parent as well, but the returned pointer deletes the
  // screen first, which takes it out of the window's children.
  std::unique_ptr<MilestoneWatchScreen> Open(int view) {
    auto screen = std::make_unique<MilestoneWatchScreen>(&window);
    screen->view = quint16(view);
    screen->updateScreen();
    return screen;
  }
  // Each row: the title of a category row, else the player's index and columns 3 to 6.
  static QStringList Rows(const MilestoneWatchScreen& screen) {
    // A title row is known by the HeaderLabel in its first column, not by item text. A skater with
    // a team gives "<id>||750 GP|720 GP|30 GP": the second field is empty because the team stands
    // in a label widget, while a missing team is plain text "-".
    QStringList rows;
    for (int i = 0; i < screen.table->topLevelItemCount(); ++i) {
      QTreeWidgetItem* row = screen.table->topLevelItem(i);
      if (auto* title = qobject_cast<HeaderLabel*>(screen.table->itemWidget(row, 0))) {
        rows << title->text();
        continue;
      }
      rows << QStringLiteral("%1|%2|%3|%4|%5")
                  .arg(row->text(MilestoneWatchScreen::kIdColumn), row->text(3), row->text(4), row->text(5),
                       row->text(6));
    }
    return rows;
  }
  // Returns the first row of the player, who can stand under several categories, or null when he
  // has none. The HeaderLabel test keeps title rows out. The item belongs to the table.
  QTreeWidgetItem* RowOf(const MilestoneWatchScreen& screen, const CPlayer* player) const {
    for (int i = 0; i < screen.table->topLevelItemCount(); ++i) {
      QTreeWidgetItem* row = screen.table->topLevelItem(i);
      if (row->text(MilestoneWatchScreen::kIdColumn) == QString::number(player->id) &&
          !qobject_cast<HeaderLabel*>(screen.table->itemWidget(row, 0)))
        return row;
    }
    return nullptr;
  }

  // Declared first, so the area is in place before the window is built and goes away after it.
  ScopedContentArea area;
  FixtureWorld world;
  StandardWorld w;
  CLeague* league = nullptr;
  CTeam* club = nullptr;
  CPlayer* veteran = nullptr;
  CPlayer* goalie = nullptr;
  QWidget window;
};

TEST_F(MilestoneWatchTest, SkatersNearAMilestoneFollowTheirCategoryTitle) {
  // Built by hand instead of through Open, because the logs must be connected before the fill that
  // emits the signals.
  auto screen = std::make_unique<MilestoneWatchScreen>(&window);
  EXPECT_EQ(screen->table->topLevelItemCount(), 0);  // the screen manager fills it once shown
  SignalLog opened(screen.get(), &MilestoneWatchScreen::OpenProgressBar);
  SignalLog steps(screen.get(), &MilestoneWatchScreen::UpdateProgressBar);
  SignalLog closed(screen.get(), &MilestoneWatchScreen::CloseProgressBar);
  screen->updateScreen();
  // The progress bar opens once with 5, steps through 1 to 5 and closes once.
  EXPECT_EQ(opened.calls, (QList<QVariantList>{{5}}));
  ASSERT_EQ(steps.count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(steps.at(i), (QVariantList{i + 1, QStringLiteral("Processing")}));
  EXPECT_EQ(closed.count(), 1);

  const QStringList rows = Rows(*screen);
  ASSERT_GE(rows.size(), 5);
  EXPECT_EQ(rows.first(), QStringLiteral("MILESTONE GAMES PLAYED"));
  // 750 - 720 = 30 games to go, in the first row below the title.
  EXPECT_EQ(rows.at(1), QStringLiteral("%1||750 GP|720 GP|30 GP").arg(veteran->id));
  EXPECT_TRUE(rows.contains(QStringLiteral("MILESTONE POINTS")));
  // 490 games: below the category's start, whatever is near.
  for (const QString& row : rows) EXPECT_FALSE(row.contains(QStringLiteral("490"))) << row.toStdString();
  EXPECT_EQ(screen->table->headerItem()->text(4), QStringLiteral("MILESTONE"));
  EXPECT_TRUE(screen->table->isColumnHidden(MilestoneWatchScreen::kIdColumn));

  // The team link: the name escaped, the href quoted.
  QTreeWidgetItem* row = RowOf(*screen, veteran);
  ASSERT_TRUE(row);
  auto* team = qobject_cast<QLabel*>(screen->table->itemWidget(row, 3));
  ASSERT_TRUE(team);
  EXPECT_EQ(team->objectName(), QStringLiteral("table_click"));
  // The pattern runs on to the closing quote and the space, so a longer id that merely begins with
  // the same digits fails.
  EXPECT_TRUE(team->text().startsWith(QStringLiteral("<a href=\"Team#%1\" ").arg(club->id)))
      << team->text().toStdString();
  EXPECT_TRUE(team->text().contains(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt; &amp; Co"))) << team->text().toStdString();
  auto* name = qobject_cast<QLabel*>(screen->table->itemWidget(row, 0));
  ASSERT_TRUE(name);
  EXPECT_EQ(name->objectName(), QStringLiteral("TableClick"));
  EXPECT_TRUE(name->text().contains(QStringLiteral("Veteran")));
}

TEST_F(MilestoneWatchTest, AGoalieWithoutATeamShowsADash) {
  auto screen = Open(1);
  const QStringList rows = Rows(*screen);
  EXPECT_EQ(rows.first(), QStringLiteral("MILESTONE GAMES PLAYED"));
  // 400 - 360 = 40 games and 200 - 160 = 40 wins: one player gets a row in each category he is
  // near.
  EXPECT_TRUE(rows.contains(QStringLiteral("%1|-|400 GP|360 GP|40 GP").arg(goalie->id)));
  EXPECT_TRUE(rows.contains(QStringLiteral("%1|-|200 W|160 W|40 W").arg(goalie->id)));
  for (const char* title : {"MILESTONE WINS", "MILESTONE SHUTOUTS", "MILESTONE SAVES"})
    EXPECT_TRUE(rows.contains(QString::fromLatin1(title))) << title;
  EXPECT_FALSE(rows.contains(QStringLiteral("%1||750 GP|720 GP|30 GP").arg(veteran->id)));

  // Switching the view refills the table by itself; the rows are read without another
  // updateScreen.
  screen->setSkater();
  EXPECT_EQ(screen->view, 0);
  EXPECT_TRUE(Rows(*screen).contains(QStringLiteral("%1||750 GP|720 GP|30 GP").arg(veteran->id)));
  screen->setGoalies();
  EXPECT_EQ(screen->view, 1);
}

TEST_F(MilestoneWatchTest, TeamLinksOpenTheRosterOfAnExistingTeamOnly) {
  auto screen = Open(0);
  SignalLog roster(screen.get(), &MilestoneWatchScreen::openRosterScreen);
  // Each link breaks the form in one way: no number, a negative one, no such team, lower case, no
  // id, another kind. None may emit the signal.
  for (const QString& link : {QStringLiteral("Team#x"), QStringLiteral("Team#-1"), QStringLiteral("Team#9999"),
                              QStringLiteral("team#1"), QStringLiteral("Team"), QStringLiteral("Player#1")}) {
    screen->openLabelLinkSlot(link);
    EXPECT_TRUE(roster.isEmpty()) << link.toStdString();
  }
  // Cleared first, so the id found afterwards can only come from the slot.
  g_SelectedTeam = -1;
  screen->openLabelLinkSlot(QStringLiteral("Team#%1").arg(w.leagues.southB->id));
  EXPECT_EQ(g_SelectedTeam, w.leagues.southB->id);
  EXPECT_EQ(roster.calls, (QList<QVariantList>{{false, -1}}));

  SignalLog profile(screen.get(), &MilestoneWatchScreen::openPlayerInfoScreen);
  screen->OpenPlayerSlot(screen->table->topLevelItem(0), 0);  // a title row holds no player
  EXPECT_TRUE(profile.isEmpty());
  screen->OpenPlayerSlot(RowOf(*screen, veteran), 0);
  EXPECT_EQ(g_SelectedPlayer, veteran->id);
  EXPECT_EQ(profile.calls, (QList<QVariantList>{{false, false, 0}}));
}

TEST_F(MilestoneWatchTest, HistoryKeepsTheViewAndAMissingLeagueShowsTheTitlesOnly) {
  auto screen = Open(1);
  // Only the entry left by the destroyed screen may remain, so it must be at index 0, carrying
  // view 1 for the restored screen.
  ClearScreenHistory();
  screen.reset();
  ASSERT_EQ(g_HistoryTop, 1);
  MilestoneWatchScreen restored(g_ScreenHistory[0], &window);
  EXPECT_EQ(restored.view, 1);

  // No league has this index. The restored screen was built before the change, so leagueIndex
  // shows that updateScreen reads the global again, and the goalie titles stay without player
  // rows.
  g_CurrentLeague = 999;
  restored.updateScreen();
  EXPECT_EQ(restored.leagueIndex, 999);
  EXPECT_EQ(Rows(restored),
            (QStringList{"MILESTONE GAMES PLAYED", "MILESTONE WINS", "MILESTONE SHUTOUTS", "MILESTONE SAVES"}));
}

}  // namespace
