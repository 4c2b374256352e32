/*
 * Opens the club's home page on a small built world and checks its panels, tables, labels and
 * outgoing signals. The page takes its team from g_SelectedTeam and its size from the content-area
 * globals, so each test sets the selection first and then calls Open. A test that changes the
 * world or the selection afterwards calls updateScreen before it reads the page again, on the same
 * screen object. Labels are found by object name and standings rows by the team id that a column
 * of the table carries. The last two tests cover a page without a team and a page rebuilt from the
 * screen history.
 */
#include "ui/screens/team/teamhomescreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/hotseat_world.h"
#include "support/scoped_settings.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/names.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// A screen area of the given width, 533 high under the top bar of a 768-high window; the globals
// come back at the end.
class TeamHomeScreenTest : public ::testing::Test {
 protected:
  // Keeps the five globals in the order in which the destructor reads them back by index, so a new
  // one has to be added in both places. The height of 768 matters to more than the layout: the
  // affiliation panel shows fewer parent teams below 900.
  TeamHomeScreenTest() {
    saved = {g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight, g_ScreenHeight};
    g_ScreenHeight = 768;
  }
  // The screens are locals of the test bodies, so they are gone before this runs and cannot touch
  // the selection or the history after the reset. The height passed through a list of int and is
  // cast back to its own type.
  ~TeamHomeScreenTest() override {
    g_ContentLeft = saved[0];
    g_ContentTop = saved[1];
    g_ContentWidth = saved[2];
    g_ContentHeight = saved[3];
    g_ScreenHeight = quint16(saved[4]);
    ResetSelection();
    ClearScreenHistory();
  }

  // The content area has to be set before the constructor runs, because the new screen takes its
  // geometry from it. The screen is a child of window but belongs to the returned pointer. That
  // works because the local pointer dies before the fixture's window, and a deleted Qt child takes
  // itself off its parent.
  std::unique_ptr<TeamHomeScreen> Open(int width = 1280) {
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = width;
    g_ContentHeight = 768 - kUpperAreaHeight;
    return std::make_unique<TeamHomeScreen>(&window);
  }

  // A missing label is reported with its name and comes back as null. EXPECT is used because the
  // ASSERT macros of GoogleTest need a function that returns void.
  static QLabel* Label(const TeamHomeScreen& screen, const char* name) {
    auto* label = screen.findChild<QLabel*>(QLatin1String(name));
    EXPECT_TRUE(label) << name;
    return label;
  }
  static QString Text(const TeamHomeScreen& screen, const char* name) {
    const QLabel* label = Label(screen, name);
    return label ? label->text() : QStringLiteral("<missing>");
  }
  // The standings row of the team, or null.
  static QTreeWidgetItem* RowOf(const TeamHomeScreen& screen, const CTeam* team) {
    // The id is compared as text, since that is how the row stores it. Names would not do as a
    // key, because tests change them.
    Table* table = screen.standingsTable;
    for (int r = 0; r < table->topLevelItemCount(); ++r)
      if (table->topLevelItem(r)->text(TeamHomeScreen::kTeamIdColumn) == QString::number(team->id))
        return table->topLevelItem(r);
    return nullptr;
  }

  // Members are destroyed from the bottom up, so the window goes first and the world last, and no
  // widget outlives the records it shows.
  FixtureWorld world;
  ScopedSettings settings;
  QWidget window;
  QList<int> saved;
};

// The columns start at 5, 330, 655 and 980, each 320 wide with a gap of 5. The last one takes what
// is left before the right margin: 1280 - 980 - 5 = 295. The rectangles are listed in panel order,
// which runs down each column before it goes to the next.
TEST_F(TeamHomeScreenTest, FourColumnsOfPanelsAt1280) {
  StandardWorld w = world.BuildStandardWorld();
  g_SelectedTeam = w.leagues.northA->id;
  const auto screen = Open(1280);
  EXPECT_EQ(screen->geometry(), QRect(0, kUpperAreaHeight, 1280, 533));
  // C = 320, T = 533 / 1.85 = 288, bottom 230, S = 115, the lower half 533 - 288 - 115 - 20.
  const QRect expected[TeamHomeScreen::kPanelCount] = {
      {5, 5, 320, 288},     {5, 298, 320, 230},   {330, 5, 320, 288}, {330, 298, 320, 230}, {655, 5, 320, 288},
      {655, 298, 320, 115}, {655, 418, 320, 110}, {980, 5, 295, 288}, {980, 298, 295, 230},
  };
  for (int n = 0; n < TeamHomeScreen::kPanelCount; ++n) EXPECT_EQ(screen->panel(n)->geometry(), expected[n]) << n;
  // From here on the geometry is relative to the panel that holds the widget. The tables keep a
  // margin inside it: 278 of the 288 high panel and 215 of the 230 high one.
  EXPECT_EQ(screen->standingsTable->geometry(), QRect(0, 5, 320, 278));
  EXPECT_EQ(screen->nextGamesTable->geometry(), QRect(0, 5, 320, 215));
  EXPECT_EQ(Label(*screen, "_GoalsOne")->geometry(), QRect(70, 55, 215, 20));
  // The number column ends at the panel's right edge, 285 + 35 = 320. In the narrower last column
  // the league label does the same with 60 + 235 = 295.
  EXPECT_EQ(Label(*screen, "_PointsThreeNumber")->geometry(), QRect(285, 255, 35, 20));
  EXPECT_EQ(Label(*screen, "_TeamPowerplayRank")->geometry(), QRect(275, 175, 42, 20));
  EXPECT_EQ(Label(*screen, "_InjurySixInfo")->geometry(), QRect(0, 255, 317, 20));
  EXPECT_EQ(Label(*screen, "_ParentTwoLeague")->geometry(), QRect(60, 135, 235, 20));
  // qobject_cast gives null for a label of another class, so these lines pin which rows get the
  // alternate background.
  EXPECT_TRUE(qobject_cast<BoxAlternateRowLabel*>(Label(*screen, "_TeamGoals")));
  EXPECT_TRUE(qobject_cast<BoxRowLabel*>(Label(*screen, "_TeamGoalsGameRank")));
  EXPECT_TRUE(qobject_cast<BoxRowLabel*>(Label(*screen, "_AffiliationOneStats")));
  EXPECT_TRUE(qobject_cast<BoxRowLabel*>(Label(*screen, "_AffiliationTwoName")));

  // A resize places the panels again.
  window.show();
  // The window is shown first because Qt holds back the resize event of a hidden widget until it
  // is shown. A quarter of 1024 is 256, so the last column starts at 5 + 3 * 261 = 788 and is 1024
  // - 788 - 5 = 231 wide. The height has not changed, so the panel stays 288 high.
  screen->resize(1024, 533);
  EXPECT_EQ(screen->panel(7)->geometry(), QRect(788, 5, 231, 288));
}

// One screen object goes through both cases, so the second half also shows that a refresh replaces
// the header and the rows of the first.
TEST_F(TeamHomeScreenTest, TheStandingsOfTheConferenceOrOfTheWholeLeague) {
  StandardWorld w = world.BuildStandardWorld();
  g_SelectedTeam = w.leagues.northA->id;
  const auto screen = Open();
  Table* table = screen->standingsTable;
  EXPECT_EQ(table->headerItem()->text(2), QStringLiteral("CONFERENCE"));
  EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("POS"));
  ASSERT_EQ(table->topLevelItemCount(), 2);
  // The shown team's name in the home page's red; the other row keeps the table's colour.
  QTreeWidgetItem* own = RowOf(*screen, w.leagues.northA);
  QTreeWidgetItem* other = RowOf(*screen, w.leagues.northB);
  // Both rows are checked before use, since RowOf gives null for a team that is not listed.
  ASSERT_TRUE(own && other);
  EXPECT_EQ(own->foreground(2).color(), QColor(147, 15, 15));
  EXPECT_NE(other->foreground(2).color(), QColor(147, 15, 15));
  EXPECT_EQ(own->text(2), w.leagues.northA->GetName(false));
  EXPECT_EQ(own->text(3), QString::number(w.leagues.northA->seasonLine.Games()));
  // Sorted by place.
  EXPECT_LT(table->topLevelItem(0)->text(0).toInt(), table->topLevelItem(1)->text(0).toInt());

  // A league without conferences: its abbreviation in capitals over every active team.
  w.leagues.south->abbreviation = QStringLiteral("sLg");
  // The selection alone changes nothing on the page; the new team appears with updateScreen. The
  // rows are then looked up again, because the items found before the refresh belong to the old
  // listing.
  g_SelectedTeam = w.leagues.southB->id;
  screen->updateScreen();
  EXPECT_EQ(table->headerItem()->text(2), QStringLiteral("SLG"));
  EXPECT_EQ(table->topLevelItemCount(), 2);
  EXPECT_EQ(RowOf(*screen, w.leagues.southB)->foreground(2).color(), QColor(147, 15, 15));
  EXPECT_NE(RowOf(*screen, w.leagues.southA)->foreground(2).color(), QColor(147, 15, 15));
}

TEST_F(TeamHomeScreenTest, AStandingsRowOpensThatTeamsRoster) {
  StandardWorld w = world.BuildStandardWorld();
  g_SelectedTeam = w.leagues.northA->id;
  const auto screen = Open();
  QList<QPair<bool, int>> roster;
  QObject::connect(screen.get(), &TeamHomeScreen::openRosterScreen, [&](bool history, int mode) {
    roster.append({history, mode});
  });
  QTreeWidgetItem* other = RowOf(*screen, w.leagues.northB);
  ASSERT_TRUE(other);
  // Emitting the table's own signal goes the way of a real click, so the connection to the slot is
  // tested along with the slot.
  emit screen->standingsTable->itemClicked(other, 0);
  // The roster signal carries no team. The receiver has to find it in g_SelectedTeam, so the slot
  // must set the selection as well as emit.
  EXPECT_EQ(g_SelectedTeam, w.leagues.northB->id);
  ASSERT_EQ(roster.count(), 1);
  EXPECT_EQ(roster.at(0), qMakePair(false, -1));

  // No item, or an index that names no team, does nothing.
  screen->OpenTeamSlot(nullptr, 0);
  // A row outside the table, with an id column that can be given texts the page itself would not
  // write. QString::toInt turns "abc" into 0, so a slot that ignored the failed conversion would
  // look for team 0 instead of doing nothing.
  TableItem forged(nullptr);
  for (const QString& text : {QStringLiteral("abc"), QStringLiteral("-1"), QStringLiteral("999")}) {
    forged.setText(TeamHomeScreen::kTeamIdColumn, text);
    screen->OpenTeamSlot(&forged, 0);
  }
  EXPECT_EQ(roster.count(), 1);
  EXPECT_EQ(g_SelectedTeam, w.leagues.northB->id);
}

TEST_F(TeamHomeScreenTest, NextGamesSayTodayTomorrowHomeAndAway) {
  StandardWorld w = world.BuildStandardWorld();
  const QDate today = WorldDate();
  CLeague* north = w.leagues.north;
  CTeam* a = w.leagues.northA;
  CTeam* b = w.leagues.northB;
  // The first id is the home team. Seen from team a, the first game therefore reads "vs" and the
  // second, with the ids swapped, reads "@".
  world.AddScheduleGame(north, today, a->id, b->id);
  world.AddScheduleGame(north, today.addDays(1), b->id, a->id);
  CGame* later = world.AddScheduleGame(north, today.addDays(5), a->id, b->id);
  // A game already played is left out although its date lies ahead, so four games give three rows.
  world.AddScheduleGame(north, today.addDays(6), a->id, b->id)->played = true;
  g_SelectedTeam = a->id;
  const auto screen = Open();
  Table* table = screen->nextGamesTable;
  ASSERT_EQ(table->topLevelItemCount(), 3);
  EXPECT_EQ(table->headerItem()->text(2), QStringLiteral("NEXT GAMES"));
  EXPECT_EQ(table->topLevelItem(0)->text(0), QStringLiteral("Today"));
  EXPECT_EQ(table->topLevelItem(0)->text(2), QStringLiteral("vs T1"));
  EXPECT_EQ(table->topLevelItem(1)->text(0), QStringLiteral("Tomorrow"));
  EXPECT_EQ(table->topLevelItem(1)->text(2), QStringLiteral("@ T1"));
  EXPECT_EQ(table->topLevelItem(2)->text(0), ConvertDateToShortString(later->date));
  // Column 4 holds the opponent's id, not that of the team whose page is open.
  EXPECT_EQ(table->topLevelItem(2)->text(4), QString::number(b->id));
  // The 215-high table shows at most ten games.
  for (int d = 10; d < 30; ++d) world.AddScheduleGame(north, today.addDays(d), a->id, b->id);
  screen->updateScreen();
  EXPECT_EQ(table->topLevelItemCount(), 10);
}

TEST_F(TeamHomeScreenTest, InjuriesLeadersAndLinksWithEscapedNames) {
  StandardWorld w = world.BuildStandardWorld();
  CTeam* a = w.leagues.northA;
  CPlayer* hurt = nullptr;
  // The player list can hold null entries, hence the first test. A goalie is passed over because
  // the season line added below is a skater's.
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p && p->team == a->id && p->position != kPositionGoalie) {
      hurt = p;
      break;
    }
  ASSERT_TRUE(hurt);
  hurt->lastName = AddLastName(QStringLiteral("<b>Bold</b>"));
  // An injury index of 0 is a real injury here and does not mean healthy: the player is expected
  // in the panel with 12 days left.
  hurt->injury = 0;
  hurt->injuryDaysLeft = 12;
  // The line is for the same team, its league and the regular season. Its 4 goals and 1 assist
  // give the 5 points expected below.
  CSkaterStatLine* line = world.AddSkaterSeasonLine(hurt, a->id, a->league, kStatRegularSeason, 3);
  line->goals = 4;
  line->assists = 1;
  g_SelectedTeam = a->id;
  const auto screen = Open();
  QStringList links;
  QObject::connect(screen.get(), &TeamHomeScreen::openLabelLink, [&](const QString& link) { links << link; });

  // The name label holds a link and is read as rich text, so markup in a name has to arrive
  // escaped or it would change how the line is drawn.
  EXPECT_TRUE(Text(*screen, "_InjuryOne").contains(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt;")));
  EXPECT_FALSE(Text(*screen, "_InjuryOne").contains(QStringLiteral("<b>")));
  EXPECT_EQ(Text(*screen, "_InjuryOneInfo"), hurt->GetInjuryText());
  EXPECT_EQ(Text(*screen, "_InjuryTwo"), QStringLiteral("-"));
  EXPECT_EQ(Text(*screen, "_InjuryTwoInfo"), QString());
  // The one scorer of the season leads each category; the other rows read "-".
  EXPECT_EQ(Text(*screen, "_GoalsOne"), hurt->GetHtmlLink(true, false, false));
  EXPECT_EQ(Text(*screen, "_GoalsOneNumber"), QStringLiteral("4"));
  EXPECT_EQ(Text(*screen, "_AssistsOneNumber"), QStringLiteral("1"));
  EXPECT_EQ(Text(*screen, "_PointsOneNumber"), QStringLiteral("5"));
  EXPECT_EQ(Text(*screen, "_PointsTwo"), QStringLiteral("-"));
  EXPECT_EQ(Text(*screen, "_PointsThreeNumber"), QStringLiteral("-"));

  // The screen has to pass the link on unchanged. It need not name a player that exists, since
  // nothing here follows it.
  emit Label(*screen, "_InjuryOne")->linkActivated(QStringLiteral("player#3"));
  ASSERT_EQ(links.count(), 1);
  EXPECT_EQ(links.at(0), QStringLiteral("player#3"));
  // Bare texts stay plain.
  EXPECT_EQ(Label(*screen, "_InjuryOneInfo")->textFormat(), Qt::PlainText);
  EXPECT_EQ(Label(*screen, "_TeamGoalsRank")->textFormat(), Qt::PlainText);
}

// The farm side has no list of its own in this setup. The page finds southA as a farm team because
// southA names the club in its parent slot 0, while the parent side is read from the club's own
// slots.
TEST_F(TeamHomeScreenTest, FarmAndParentTeamsByTheWindowHeight) {
  StandardWorld w = world.BuildStandardWorld();
  CTeam* a = w.leagues.northA;
  w.leagues.southA->parentTeams[0] = a->id;
  w.leagues.southA->name = QStringLiteral("Farm & <Co>");
  a->parentTeams[0] = w.leagues.southB->id;
  a->parentTeams[3] = w.leagues.northB->id;
  g_SelectedTeam = a->id;
  const auto screen = Open();
  EXPECT_TRUE(Text(*screen, "_AffiliationOneName").contains(QStringLiteral("Farm &amp; &lt;Co&gt;")));
  EXPECT_EQ(Text(*screen, "_AffiliationOneStats"), w.leagues.southA->GetRecordSummaryText());
  EXPECT_EQ(Text(*screen, "_AffiliationOneLeague"), w.leagues.south->name);
  // isHidden reads the label's own state. isVisible would be false for each label here, because
  // the window around them is not shown.
  EXPECT_FALSE(Label(*screen, "_AffiliationOnePic")->isHidden());
  EXPECT_TRUE(Label(*screen, "_AffiliationTwoPic")->isHidden());
  EXPECT_EQ(Text(*screen, "_AffiliationTwoName"), QString());
  EXPECT_TRUE(Text(*screen, "_ParentOneName").contains(QStringLiteral("team#%1").arg(w.leagues.southB->id)));
  // The fourth parent slot shows from a window 900 high only.
  EXPECT_EQ(Text(*screen, "_ParentFourName"), QString());
  // The height is read at each refresh and not only when the screen is built, so the same screen
  // gains the fourth slot.
  g_ScreenHeight = 900;
  screen->updateScreen();
  EXPECT_TRUE(Text(*screen, "_ParentFourName").contains(QStringLiteral("team#%1").arg(w.leagues.northB->id)));
  // A slot naming no team shows an empty entry.
  a->parentTeams[1] = 999;
  screen->updateScreen();
  EXPECT_TRUE(Label(*screen, "_ParentTwoPic")->isHidden());
  EXPECT_EQ(Text(*screen, "_ParentTwoName"), QString());
}

// A skater of the club with game lines of its last `games` played games, each rated `rating`.
CPlayer* AddFormSkater(FixtureWorld& world, HotSeatWorld& w, int played, int games, double rating) {
  CPlayer* player = world.AddPlayer(w.club->id);
  player->position = 4;
  // The loop covers the schedule indexes from played - games up to played - 1: with 5 and 5 these
  // are 0 to 4. games must not be larger than played, or the first index would be negative.
  for (int i = played - games; i < played; ++i)
    world.AddSkaterGameLine(player, *w.league->schedule.at(i), w.club->id)->gameScore = rating;
  return player;
}

TEST_F(TeamHomeScreenTest, WhoIsHotAndWhoIsNotAfterTheSixthGame) {
  HotSeatWorld w = BuildHotSeatWorld(world);
  g_CurrentLeague = quint16(w.league->id);
  // Takes back the games from index 5 to 29, so that at most the first five count as played. The
  // schedule must have at least 30 games for this.
  for (int i = 5; i < 30; ++i) w.league->schedule.at(i)->played = false;
  CPlayer* hot = AddFormSkater(world, w, 5, 5, 85);
  // The second skater has the same five games at a rating of 50, which gives the "not" panel a
  // candidate as soon as the page starts to judge form.
  AddFormSkater(world, w, 5, 5, 50);
  g_SelectedTeam = w.club->id;
  const auto screen = Open();
  // Five games are not enough: both panels read "Nobody" and hide their further lines.
  for (const char* name : {"_HotOne", "_NotOne"}) EXPECT_EQ(Text(*screen, name), QStringLiteral("Nobody")) << name;
  for (const char* name : {"_HotTwo", "_HotThree", "_NotTwo", "_NotThree"})
    EXPECT_TRUE(Label(*screen, name)->isHidden()) << name;

  // After the sixth game the stretch holds the last five: games 2 to 6.
  w.league->schedule.at(5)->played = true;
  world.AddSkaterGameLine(hot, *w.league->schedule.at(5), w.club->id)->gameScore = 85;
  screen->updateScreen();
  EXPECT_EQ(Text(*screen, "_HotOne"),
            QStringLiteral("%1 %2 (GP: 5,  GR: 85,  PTS: 0)")
                .arg(hot->GetPositionAbbreviation(false), hot->GetHtmlLink(true, false, false)));
  EXPECT_TRUE(Text(*screen, "_NotOne").startsWith(QStringLiteral("C ")) ||
              Text(*screen, "_NotOne").contains(QStringLiteral("GR: 50")));
  EXPECT_TRUE(Label(*screen, "_HotTwo")->isHidden());
  EXPECT_EQ(Label(*screen, "_HotOne")->styleSheet(), QString());
  // A name too long for the panel shrinks its line's font; a short one brings the skin's back.
  CPersonName* const name = hot->lastName;
  hot->lastName = AddLastName(QStringLiteral("Vanderhoevenmacallistergrantham-Smythe"));
  screen->updateScreen();
  EXPECT_TRUE(Label(*screen, "_HotOne")->styleSheet().contains(QStringLiteral("font-size")));
  hot->lastName = name;
  screen->updateScreen();
  EXPECT_EQ(Label(*screen, "_HotOne")->styleSheet(), QString());
}

TEST_F(TeamHomeScreenTest, NoTeamGivesEmptyTablesAndTheTraceLine) {
  StandardWorld w = world.BuildStandardWorld();
  g_SelectedTeam = w.leagues.northA->id;
  const auto screen = Open();
  // The tables must have rows first, or finding them empty later would not show that the refresh
  // cleared them.
  ASSERT_GT(screen->standingsTable->topLevelItemCount(), 0);
  // The trace flag is a global that the fixture does not restore. It is put back straight after
  // the refresh, with no ASSERT in between that could leave the test early and keep it on.
  const bool trace = g_trace_mode;
  g_trace_mode = true;
  TraceResetForTests();
  g_SelectedTeam = -1;
  QList<int> info;
  QObject::connect(screen.get(), &TeamHomeScreen::UpdateUpperAreaInfo,
                   [&](int, int, int team, int, int) { info << team; });
  screen->updateScreen();
  g_trace_mode = trace;
  EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("Team Home Screen - Team -> NULL ")));
  EXPECT_EQ(screen->team, nullptr);
  EXPECT_EQ(screen->standingsTable->topLevelItemCount(), 0);
  EXPECT_EQ(screen->nextGamesTable->topLevelItemCount(), 0);
  EXPECT_EQ(Text(*screen, "_GoalsOne"), QStringLiteral("-"));
  EXPECT_EQ(Text(*screen, "_HotOne"), QStringLiteral("Nobody"));
  EXPECT_TRUE(Label(*screen, "_AffiliationOnePic")->isHidden());
  // The upper area is still told once when there is no team, with -1, so that it does not go on
  // showing the previous club.
  ASSERT_EQ(info.count(), 1);
  EXPECT_EQ(info.at(0), -1);
}

TEST_F(TeamHomeScreenTest, TheHistoryKeepsTheTeamAndARefreshTakesTheSelection) {
  StandardWorld w = world.BuildStandardWorld();
  g_SelectedTeam = w.leagues.northB->id;
  {
    // The inner scope destroys the first screen before the history is searched, as happens when
    // the user leaves a page.
    const auto screen = Open();
    EXPECT_EQ(screen->teamIndex, w.leagues.northB->id);
  }
  const CHistoryEntry* entry = nullptr;
  // Without a break the last matching entry wins. The pointer leads into g_ScreenHistory itself
  // and holds only as long as that list is not changed.
  for (const CHistoryEntry& e : g_ScreenHistory)
    if (e.screenId == int(TeamHomeScreen::kScreenId)) entry = &e;
  ASSERT_TRUE(entry);
  EXPECT_EQ(HistoryParam(*entry, 0, -7), w.leagues.northB->id);
  g_SelectedTeam = w.leagues.northA->id;
  // The entry names northB and the selection northA. The selection wins, which is why a refresh
  // shows the team chosen in the meantime and not the remembered one.
  TeamHomeScreen restored(*entry, &window);
  EXPECT_EQ(restored.teamIndex, w.leagues.northA->id);
  EXPECT_EQ(restored.team, w.leagues.northA);
}

}  // namespace
