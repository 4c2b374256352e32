/*
 * Checks the home panel filled with its next-game content against a small fixture world. A test
 * adds games relative to the world date, builds a panel, and reads back the title, child labels,
 * their geometry and the rows of the schedule table. The panel takes its input from world records
 * and globals such as the current league, the current manager and the tournament list, so records
 * must be changed before the panel is filled; later changes need another updateContent. Labels
 * without an object name are found by their text or their rectangle.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "ui/widgets/panels/homescreenlabel.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/arena.h"
#include "world/records/base/dateformat.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

// Looks at direct children only, so a label of the same name nested deeper, for instance in the
// table, is not picked up. A missing label is recorded as a failure but null is still returned,
// and callers that go straight to text() or geometry() would then crash.
QLabel* Named(const QWidget& panel, const char* name) {
  QLabel* label = panel.findChild<QLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
  EXPECT_NE(label, nullptr) << name;
  return label;
}

// The unnamed centred label whose text contains `part` (the link and record labels).
QLabel* LabelWithText(const QWidget& panel, const QString& part) {
  // The first match wins and the comparison is case-sensitive: the club labels carry "team#" links
  // while the table cells carry "Team#".
  for (QLabel* label : panel.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
    if (label->objectName().isEmpty() && label->text().contains(part)) return label;
  return nullptr;
}

}  // namespace

// Keeps borrowed pointers to the north league and its first two teams. Games already in the world
// are marked as played, so a panel sees as upcoming only what a test adds. Panels live in the test
// bodies and are therefore destroyed before the world they read.
class HomePanelNextGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = world.BuildStandardWorld();
    north = w.leagues.north;
    northA = w.leagues.northA;
    northB = w.leagues.northB;
    // The angle brackets make a missing escape visible: as rich text "<City>" would be taken for a
    // tag and vanish from the label.
    northB->name = QStringLiteral("Bay <City>");
    g_CurrentLeague = static_cast<quint16>(north->id);
    // Only the games a test adds are ahead of the world date.
    for (CTournament* tournament : qAsConst(g_TournamentList))
      for (CGame* game : qAsConst(tournament->games)) game->played = true;
    for (CGame* game : qAsConst(north->schedule)) game->played = true;
    today = world.Sim().Date;
  }

  // Sizes the panel before filling it, because the expected rectangles and the shortening of club
  // names depend on the width. There is no parent widget, so the returned pointer is the sole
  // owner.
  std::unique_ptr<HomescreenLabel> MakePanel(int width = 600, int height = 300) {
    auto panel = std::make_unique<HomescreenLabel>(nullptr, kHomePanelNextGame, 1);
    panel->resize(width, height);
    panel->updateContent();
    return panel;
  }
  QString Title(const HomescreenLabel& panel) { return Named(panel, "BoxHeaderLabel")->text(); }

  FixtureWorld world;
  StandardWorld w;
  CLeague* north = nullptr;
  CTeam* northA = nullptr;
  CTeam* northB = nullptr;
  QDate today;
};

// Day differences 0 and 1 have words of their own, larger ones are counted: a game 3 days ahead
// gives "(IN 3 DAYS)".
TEST_F(HomePanelNextGameTest, TitleNamesTheDateAndTheDistanceInDays) {
  const struct {
    int days;
    const char* word;
  } cases[] = {{0, "TODAY"}, {1, "TOMORROW"}, {3, "IN 3 DAYS"}, {40, "IN 40 DAYS"}};
  for (const auto& c : cases) {
    CGame* game = world.AddScheduleGame(north, today.addDays(c.days), northA->id, northB->id);
    const auto panel = MakePanel();
    EXPECT_EQ(Title(*panel), QStringLiteral("NEXT GAME: %1 (%2)")
                                 .arg(ConvertDateToLongString(game->date, true).toUpper(), QLatin1String(c.word)))
        << c.days;
    // Retires this case's game. Otherwise the game of day 0 would stay the next one and the later
    // cases would still read TODAY.
    game->played = true;
  }
}

// The vertical divider stands at three fifths of the width: 600 gives 360, 800 gives 480. The
// table starts 5 to its right and ends 5 before the edge, so its width is 600 - 365 - 5 = 230, and
// its height is the panel's less 65.
TEST_F(HomePanelNextGameTest, LayoutFollowsThePanelSize) {
  world.AddScheduleGame(north, today.addDays(2), northA->id, northB->id);
  const auto panel = MakePanel(600, 300);
  EXPECT_EQ(Named(*panel, "line_h")->geometry(), QRect(360, 25, 1, 255));
  EXPECT_EQ(Named(*panel, "line_v")->geometry(), QRect(5, 195, 350, 1));
  ASSERT_NE(panel->table(), nullptr);
  EXPECT_EQ(panel->table()->geometry(), QRect(365, 45, 230, 235));
  // M = 180, F = 150, G = 75, A = 30, B = 210.
  EXPECT_EQ(Named(*panel, "_logo_away")->geometry(), QRect(30, 55, 90, 90));
  // The text between the logos spans F to B, 150 to 210, centred on M = 180. The logos mirror each
  // other about M: 30 to 120 on the left, 240 to 330 on the right.
  EXPECT_EQ(Named(*panel, "_homescreen_bold")->geometry(), QRect(150, 55, 60, 90));
  EXPECT_EQ(Named(*panel, "_logo_home")->geometry(), QRect(240, 55, 90, 90));
  EXPECT_EQ(Named(*panel, "ArenaValue")->geometry(), QRect(180, 200, 170, 20));
  EXPECT_EQ(Named(*panel, "SeasonRecord")->geometry(), QRect(10, 260, 170, 20));
  EXPECT_EQ(Named(*panel, "BoxHeaderLabel")->geometry(), QRect(0, 5, 550, 20));
  // The panel is not shown here, so isVisible() would be false for all its children; isHidden()
  // tells the explicitly hidden ones apart.
  EXPECT_TRUE(panel->findChild<QPushButton*>(QStringLiteral("drop_down_home"))->isHidden());
  EXPECT_TRUE(panel->findChild<QPushButton*>(QStringLiteral("text_link_button"))->isHidden());

  // The same panel is resized and filled again, which shows that positions are worked out anew on
  // a refill and not just at construction.
  panel->resize(800, 400);
  panel->updateContent();
  EXPECT_EQ(Named(*panel, "line_h")->x(), 480);
  EXPECT_EQ(panel->table()->geometry(), QRect(485, 45, 310, 335));
}

TEST_F(HomePanelNextGameTest, ScheduleListsTheFirstTenUnplayedGamesInDateOrder) {
  // Fourteen games added latest first; every second one away.
  for (int i = 13; i >= 0; --i) {
    const bool away = i % 2 == 1;
    // The home team's id comes before the away team's. Even i puts northA at home, and since i = 0
    // is the earliest date, i equals the row the game should land in.
    world.AddScheduleGame(north, today.addDays(1 + i), away ? northB->id : northA->id, away ? northA->id : northB->id);
  }
  const auto panel = MakePanel();
  Table* table = panel->table();
  // Games lie 1 to 14 days ahead and the table stops at ten, so rows 0 to 9 show days 1 to 10. The
  // count is asserted because the loop dereferences each row.
  ASSERT_EQ(table->topLevelItemCount(), 10);
  EXPECT_FALSE(table->isHidden());
  for (int row = 0; row < 10; ++row) {
    QTreeWidgetItem* item = table->topLevelItem(row);
    const QDate date = today.addDays(1 + row);
    EXPECT_EQ(item->text(0), ConvertDateToDayMonthString(date)) << row;
    EXPECT_EQ(item->text(1), row % 2 == 1 ? QStringLiteral("A") : QStringLiteral("H")) << row;
    EXPECT_EQ(item->text(4), QStringLiteral("RS"));
    // Column 5 holds the game id and column 6 the index of its tournament, with -1 for a game of
    // the league schedule.
    const int id = item->data(5, Qt::DisplayRole).toInt();
    ASSERT_NE(north->GetScheduleGame(id), nullptr);
    EXPECT_EQ(north->GetScheduleGame(id)->date, date);
    EXPECT_EQ(item->data(6, Qt::DisplayRole).toInt(), -1);
    // The opponent is a label set into the cell, so item->text(3) would not give the link.
    auto* link = qobject_cast<QLabel*>(table->itemWidget(item, 3));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->objectName(), QStringLiteral("table_click"));
    EXPECT_TRUE(link->text().contains(QStringLiteral("Team#%1").arg(northB->id))) << link->text().toStdString();
    EXPECT_TRUE(link->text().contains(QStringLiteral("Bay &lt;City&gt;"))) << link->text().toStdString();
    EXPECT_FALSE(link->text().contains(QStringLiteral("<City>")));
  }
}

// A club whose full name is wider than its label is named without its nickname, the full name in
// the tool tip; a short full name stays whole.
TEST_F(HomePanelNextGameTest, ClubNamesFitTheGameBlock) {
  northB->name = QStringLiteral("New York City");
  northB->nickname = QStringLiteral("Thunder & Lightning");
  northA->name = QStringLiteral("Bern");
  northA->nickname = QStringLiteral("Bears");
  world.AddScheduleGame(north, today.addDays(1), northA->id, northB->id);
  // At 420 the game block is only 252 wide (three fifths), which leaves the long club name too
  // little room.
  const auto panel = MakePanel(420, 300);
  QLabel* longName = LabelWithText(*panel, QStringLiteral("team#%1").arg(northB->id));
  QLabel* shortName = LabelWithText(*panel, QStringLiteral("team#%1").arg(northA->id));
  ASSERT_TRUE(longName && shortName);
  // Confirms that the short name really fits in the font in use, on which the whole-name check
  // below depends.
  EXPECT_LE(shortName->sizeHint().width(), shortName->width()) << qPrintable(shortName->text());
  EXPECT_TRUE(longName->text().contains(QStringLiteral("New York City"))) << qPrintable(longName->text());
  EXPECT_FALSE(longName->text().contains(QStringLiteral("Thunder")));
  EXPECT_EQ(longName->toolTip(), QStringLiteral("<p>New York City Thunder &amp; Lightning</p>"));
  EXPECT_TRUE(shortName->text().contains(QStringLiteral("Bern Bears"))) << qPrintable(shortName->text());
  EXPECT_TRUE(shortName->toolTip().isEmpty());
}

// With northB at home the manager's team is the visitor: the row is marked "A", the word between
// the logos is "AT", and the arena is northB's.
TEST_F(HomePanelNextGameTest, AwayGameShowsTheHomeTeamAsOpponent) {
  world.AddScheduleGame(north, today.addDays(1), northB->id, northA->id);
  const auto panel = MakePanel();
  EXPECT_EQ(panel->table()->topLevelItem(0)->text(1), QStringLiteral("A"));
  EXPECT_EQ(Named(*panel, "_homescreen_bold")->text(), QStringLiteral("AT"));
  // Both names are links; the opponent's is escaped.
  EXPECT_NE(LabelWithText(*panel, QStringLiteral("Bay &lt;City&gt;")), nullptr);
  EXPECT_EQ(LabelWithText(*panel, QStringLiteral("<City>")), nullptr);
  EXPECT_NE(LabelWithText(*panel, QStringLiteral("team#%1").arg(northA->id)), nullptr);
  // Arena of the home team: the opponent's.
  EXPECT_EQ(Named(*panel, "ArenaValue")->text(), w.arenas.at(1)->name);
  // These values are shown as plain text, so names need no escaping and appear as typed.
  EXPECT_EQ(Named(*panel, "ArenaValue")->textFormat(), Qt::PlainText);
  EXPECT_EQ(Named(*panel, "LastGameValue")->textFormat(), Qt::PlainText);
}

// A tournament game is listed beside schedule games but is identified by two values: its own id
// and the tournament's position in g_TournamentList.
TEST_F(HomePanelNextGameTest, PlayoffGameFromTheSelectedLeaguesTournament) {
  CGame* game = world.AddTournamentGame(w.leagues.playoffs, today.addDays(2), northA->id, northB->id);
  const auto panel = MakePanel();
  EXPECT_EQ(Named(*panel, "BoxHeaderLabel")->text().right(11), QStringLiteral("(IN 2 DAYS)"));
  ASSERT_EQ(panel->table()->topLevelItemCount(), 1);
  QTreeWidgetItem* item = panel->table()->topLevelItem(0);
  EXPECT_EQ(item->text(4), QStringLiteral("PO"));
  EXPECT_EQ(item->data(5, Qt::DisplayRole).toInt(), game->id);
  EXPECT_EQ(item->data(6, Qt::DisplayRole).toInt(), g_TournamentList.indexOf(w.leagues.playoffs));
  // The upper game header carries the type name.
  bool found = false;
  // Searches at any depth, and compares the class name through the meta object so that the
  // header's type need not be included.
  for (QLabel* label : panel->findChildren<QLabel*>())
    if (label->metaObject()->className() == QByteArray("HeaderLabelDialogBlack") &&
        label->text() == QStringLiteral("Playoffs"))
      found = true;
  EXPECT_TRUE(found);
}

TEST_F(HomePanelNextGameTest, RecordLineTakesTheSingularForOnePoint) {
  world.AddScheduleGame(north, today.addDays(1), northA->id, northB->id);
  for (quint16 points : {0, 1, 2}) {
    northB->seasonLine.Counter(kStatPoints) = points;
    const auto panel = MakePanel();
    const QString suffix = QStringLiteral(", %1 %2").arg(points).arg(points == 1 ? "Point" : "Points");
    QLabel* record = nullptr;
    // The record label has no name, so it is found by its rectangle at 600 x 300. It is centred on
    // x = 75, below the away logo, and hence belongs to northB.
    for (QLabel* label : panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
      if (label->objectName().isEmpty() && label->geometry() == QRect(10, 170, 130, 20)) record = label;
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->text().endsWith(suffix)) << record->text().toStdString() << " / " << points;
  }
}

// The game's own arena comes first, then the home team's, then "-". An index outside the list,
// such as 9999, is treated like -1 at both stages.
TEST_F(HomePanelNextGameTest, ArenaFallsBackToTheHomeTeamsArena) {
  CGame* game = world.AddScheduleGame(north, today.addDays(1), northA->id, northB->id);
  const struct {
    qint32 gameArena;
    qint32 homeArena;
    QString expected;
  } cases[] = {
      {w.arenas.at(3)->id, w.arenas.at(0)->id, w.arenas.at(3)->name},  // the game's own
      {-1, w.arenas.at(0)->id, w.arenas.at(0)->name},
      {9999, w.arenas.at(0)->id, w.arenas.at(0)->name},  // out of range
      {-1, 9999, QStringLiteral("-")},
      {-1, -1, QStringLiteral("-")},
  };
  for (const auto& c : cases) {
    game->arena = c.gameArena;
    northA->arena = c.homeArena;
    const auto panel = MakePanel();
    EXPECT_EQ(Named(*panel, "ArenaValue")->text(), c.expected) << c.gameArena << " " << c.homeArena;
  }
}

// The expected texts come from the team and league methods themselves, so the test checks which
// fact lands in which row, not how it is worded.
TEST_F(HomePanelNextGameTest, FactsOfThePairing) {
  CGame* last = world.AddScheduleGame(north, today.addDays(-3), northA->id, northB->id);
  last->played = true;
  last->homeGoals = 4;
  last->awayGoals = 2;
  world.AddScheduleGame(north, today.addDays(1), northA->id, northB->id);
  northB->abbreviation = QStringLiteral("A&B");
  const auto panel = MakePanel();
  QString homeText, awayText, homeRecord, awayRecord;
  northA->GetLastMeetingText(northB, homeText, 1, 0);
  northA->GetLastMeetingText(northB, awayText, 2, 0);
  north->GetHeadToHeadRecordString(northA->id, northB->id, homeRecord, awayRecord, 0);
  // Makes sure the earlier 4:2 game was found; otherwise the comparisons below could match on the
  // text for no meeting.
  EXPECT_NE(homeText, QStringLiteral("None"));
  EXPECT_EQ(Named(*panel, "LastGameValue")->text(), homeText);
  EXPECT_EQ(Named(*panel, "LastAwayGameValue")->text(), awayText);
  EXPECT_EQ(Named(*panel, "SeasonRecordValue")->text(), homeRecord);
  EXPECT_TRUE(homeRecord.endsWith(QStringLiteral(" vs. A&B"))) << homeRecord.toStdString();  // as typed, plain
  EXPECT_EQ(Named(*panel, "SeasonRecordValue")->textFormat(), Qt::PlainText);
  EXPECT_EQ(Named(*panel, "Arena")->text(), QStringLiteral("Arena"));
  EXPECT_EQ(Named(*panel, "LastGame")->text(), QStringLiteral("Last Home Game"));
  EXPECT_STREQ(Named(*panel, "LastGame")->metaObject()->className(), "BoxAlternateRowLabel");
  EXPECT_STREQ(Named(*panel, "LastAwayGameValue")->metaObject()->className(), "BoxRowLabel");
}

TEST_F(HomePanelNextGameTest, WithoutANextGameTheBlockIsHidden) {
  CGame* game = world.AddScheduleGame(north, today.addDays(1), northA->id, northB->id);
  const auto panel = MakePanel();
  EXPECT_FALSE(Named(*panel, "_logo_away")->isHidden());

  // Refills the panel that has just shown a game, so widgets made visible by the first fill must
  // be hidden again by the later ones.
  for (bool noTeam : {false, true}) {
    if (noTeam)
      g_CurrentManager = kNoManager;
    else
      game->played = true;
    panel->updateContent();
    EXPECT_EQ(Title(*panel), QStringLiteral("NEXT GAME")) << noTeam;
    for (const char* name : {"_logo_away", "_logo_home", "_homescreen_bold"})
      EXPECT_TRUE(Named(*panel, name)->isHidden()) << name;
    // The exact class name leaves out QLabel subclasses such as the row labels, which stay visible
    // with "-" as their value.
    for (QLabel* label : panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
      if (label->objectName().isEmpty() && label->metaObject()->className() == QByteArray("QLabel")) {
        EXPECT_TRUE(label->isHidden()) << label->text().toStdString();
      }
    for (const char* name : {"ArenaValue", "LastGameValue", "LastAwayGameValue", "SeasonRecordValue"})
      EXPECT_EQ(Named(*panel, name)->text(), QStringLiteral("-")) << name;
    EXPECT_EQ(panel->table()->topLevelItemCount(), 0);
    EXPECT_FALSE(panel->table()->isHidden());
  }
}

// MakePanel fills once and the two calls below make three fills. A connection added on each fill
// would make one click count 3. click() works although the button may be hidden, as it needs only
// an enabled button.
TEST_F(HomePanelNextGameTest, LinkButtonKeepsOneConnectionToTheStandings) {
  const auto panel = MakePanel();
  panel->updateContent();
  panel->updateContent();
  int opened = 0;
  QObject::connect(panel.get(), &HomescreenLabel::openStandingsScreen, [&opened] { ++opened; });
  panel->findChild<QPushButton*>(QStringLiteral("text_link_button"))->click();
  EXPECT_EQ(opened, 1);
}
