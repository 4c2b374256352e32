/*
 * Exports a small built league as HTML into a temporary folder and checks the pages both as raw
 * text and as the DOM a headless browser makes of them. SetUp builds the league anew for each
 * test. A test then changes records, writes pages with ExportAll or a single record's writer, and
 * reads them back through Page or Dom by paths relative to the same html folder. Changes have to
 * come before the write, since a page holds the records as they were when it was written. The last
 * test also draws three pages as pictures when a folder for them is named.
 */
#include "online/htmlexport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include "fixtures/fixture_world.h"
#include "fixtures/scenarios.h"
#include "support/headless_chromium.h"
#include "support/scoped_settings.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/profilepage.h"
#include "world/records/arena.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// A playable league "Test League" ("TL") of two conferences, of two and one divisions of three
// teams "Test League <n> Club"; each team has a goalie and four skaters, all named "Sam".
class OnlineLeaguePagesTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can rely on the folder,
  // the nine teams and their 45 players being there.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    html = QDir(folder.filePath(QStringLiteral("exports/html")));
    // The teams folder is made here because RosterRows calls WriteRosterHtml without a full export
    // before it. The players folder is left to the export itself.
    ASSERT_TRUE(QDir().mkpath(html.filePath(QStringLiteral("teams"))));
    LeagueShape shape;
    shape.teams = {{3, 3}, {3}};
    s = world.BuildShapedLeague(QStringLiteral("Test League"), shape);
    s.league->abbreviation = QStringLiteral("TL");
    s.league->isPlayable = true;
    const char* const last[] = {"Adams", "Brown", "Clark", "Davis", "Evans"};
    const int positions[] = {kPositionGoalie, kPositionLeftDefence, kPositionLeftWing, kPositionCentre,
                             kPositionRightWing};
    for (CTeam* team : s.teams) {
      team->nickname = QStringLiteral("Club");
      // The id keeps the abbreviations apart, and the progress text of a roster page is expected
      // to start with it.
      team->abbreviation = QStringLiteral("T%1").arg(team->id);
      for (int p = 0; p < 5; ++p) {
        CPlayer* player = world.AddPlayer(team->id);
        player->position = positions[p];
        player->jersey = static_cast<quint16>(p + 1);
        NamePerson(player, "Sam", last[p]);
        // The same five names recur in all nine teams, so the player's id is what makes the key
        // unique.
        player->uniqueKey = QStringLiteral("%1_sam_%2").arg(QLatin1String(last[p])).arg(player->id);
      }
    }
  }

  // Writes every page and records the progress texts.
  void ExportAll() {
    // An ASSERT returns from this helper only, so a test goes on after a failed export and its own
    // checks fail too. The texts are appended, not cleared: a second call in one test adds its
    // texts after those of the first.
    FictionalProgress progress;
    progress.update = [this](int, const QString& text) { texts << text; };
    QString error;
    ASSERT_TRUE(WriteOnlineLeaguePages(html, progress, &error)) << error.toStdString();
  }

  // Latin-1 turns each byte into one character, so a byte outside ASCII stays visible as a value
  // of 0x80 or more. A page that cannot be opened gives a null string, which fails the checks for
  // contained text.
  QString Page(const QString& path) const {
    QFile file(html.filePath(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
  }

  // A function that returns a value cannot use ASSERT, so a page that fails to load is reported
  // and the caller goes on with a null string.
  QString Dom(const QString& path) const {
    QString failure;
    const QString dom = LoadPageDom(html.filePath(path), &failure);
    EXPECT_FALSE(dom.isNull()) << failure.toStdString();
    return dom;
  }

  // Members are built in this order and destroyed in reverse, so the settings scope is there
  // before the world is made and outlasts it.
  ScopedSettings settings;
  FixtureWorld world;
  ShapedLeague s;
  QTemporaryDir folder;
  QDir html;
  QStringList texts;
};

// Returns the link targets in page order with duplicates kept. The pattern wants lower-case href
// and double quotes, as in the browser's serialised DOM, so pass it that and not the page source.
// Percent escapes are left in place for the caller to decode.
QStringList Hrefs(const QString& dom) {
  QStringList out;
  QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(dom);
  while (it.hasNext()) out << it.next().captured(1);
  return out;
}
}  // namespace

TEST_F(OnlineLeaguePagesTest, ExportWritesEveryPageInItsFolder) {
  ExportAll();
  EXPECT_TRUE(QFileInfo::exists(html.filePath(QStringLiteral("TL_standings.html"))));
  EXPECT_TRUE(QFileInfo::exists(html.filePath(QStringLiteral("TL_schedule.html"))));
  EXPECT_TRUE(QFileInfo::exists(html.filePath(QStringLiteral("teams/Test League 1_Club_TL_roster.html"))));
  EXPECT_EQ(QDir(html.filePath(QStringLiteral("teams"))).entryList(QDir::Files).size(), s.teams.size());
  EXPECT_EQ(QDir(html.filePath(QStringLiteral("players"))).entryList(QDir::Files).size(), 5 * s.teams.size());
  // Stops the test on a short list, since last() below must not be called on an empty one.
  ASSERT_GE(texts.size(), 3);
  EXPECT_EQ(texts.mid(0, 3), (QStringList{QStringLiteral("TL: Create Standings"), QStringLiteral("TL: Create Schedule"),
                                          QStringLiteral("T%1: Create Roster").arg(s.teams.at(0)->id)}));
  // Evans is the fifth player SetUp adds to a team, so the export is expected to end with the
  // player pages, in the order the players were added.
  EXPECT_EQ(texts.last(), QStringLiteral("Sam Evans: Create Player Bio"));
}

// The browser finds one table per named division, the empty division's with its header only,
// and every team link reaches a roster page; a tag in a team name shows as text.
TEST_F(OnlineLeaguePagesTest, BrowserShowsDivisionTablesAndWorkingLinks) {
  s.league->divisionNames[2] = QStringLiteral("Empty & Quiet");
  s.teams.at(0)->name = QStringLiteral("<b>Owls");
  // The literal is cut after some escapes because a hex escape takes in all hex digits that
  // follow: "\xA9" directly before "al" would read the "a" as part of the number.
  s.teams.at(1)->name = QString::fromUtf8(
      "Montr\xC3\xA9"
      "al \xC5\x81\xC3\xB3"
      "d\xC5\xBA");
  ExportAll();
  const QString page = Page(QStringLiteral("TL_standings.html"));
  EXPECT_FALSE(page.contains(QStringLiteral("<b>Owls")));
  for (const QChar c : page) EXPECT_LT(c.unicode(), 0x80);  // every other character a reference

  const QString dom = Dom(QStringLiteral("TL_standings.html"));
  // Three tables for the divisions with teams and one for slot 2, which has a name but no team.
  // Slots with neither get no table.
  EXPECT_EQ(dom.count(QStringLiteral("<table")), 4);
  EXPECT_TRUE(dom.contains(QStringLiteral(">Empty &amp; Quiet\n")));
  EXPECT_TRUE(dom.contains(QStringLiteral("&lt;b&gt;Owls Club</a>")));
  EXPECT_FALSE(dom.contains(QStringLiteral("<b>")));
  // The source holds character references, but the browser resolves them, so the DOM has the
  // letters themselves.
  EXPECT_TRUE(
      dom.contains(QString::fromUtf8("Montr\xC3\xA9"
                                     "al \xC5\x81\xC3\xB3"
                                     "d\xC5\xBA Club</a>")));
  const QStringList links = Hrefs(dom);
  // One link for each of the nine teams and two others, 11 in all.
  EXPECT_EQ(links.size(), 2 + s.teams.size());
  for (const QString& link : links) {
    // A letter outside Latin-1 left raw in a link would become "?" here and its file would not be
    // found, so this also checks that links are percent-encoded.
    const QString target = QUrl::fromPercentEncoding(link.toLatin1());
    EXPECT_TRUE(QFileInfo::exists(html.filePath(target))) << link.toStdString();
  }
  // The roster page links back and to every player's page.
  const QString rosterFile = QStringLiteral("teams/") + RosterPageFileName(*s.teams.at(1), *s.league);
  // The team with the accented name is taken, so its roster file name is put to the test as well.
  // Links on this page are relative to the teams folder, hence the prefix below.
  for (const QString& link : Hrefs(Dom(rosterFile))) {
    const QString target = QUrl::fromPercentEncoding(link.toLatin1());
    EXPECT_TRUE(QFileInfo::exists(html.filePath(QStringLiteral("teams/") + target))) << link.toStdString();
  }
}

TEST_F(OnlineLeaguePagesTest, StandingsCountOvertimeLossesByTheRules) {
  // The two kinds of late loss get different points, so the page has to treat them differently:
  // one that earns a point goes under OTL, one that earns none under L.
  s.rules->pointsLossOvertime = 1;
  s.rules->pointsLossShootout = 0;
  CTeamStatLine& line = s.teams.at(0)->seasonLine;
  // Games played are the sum of all six counters, 20 + 3 + 2 + 30 + 5 + 4 = 64. Wins are 20 + 3 +
  // 2 = 25, losses 30 + 4 = 34 with the shootout losses, and OTL is the 5 overtime losses.
  line.Counter(kStatWins) = 20;
  line.Counter(kStatOvertimeWins) = 3;
  line.Counter(kStatShootoutWins) = 2;
  line.Counter(kStatLosses) = 30;
  line.Counter(kStatOvertimeLosses) = 5;
  line.Counter(kStatShootoutLosses) = 4;
  s.league->WriteStandingsHtml(html);
  const QString page = Page(QStringLiteral("TL_standings.html"));
  const QString cell = QStringLiteral("    <TD BGCOLOR=\"#EAEAEA\" WIDTH=75 ALIGN=\"RIGHT\">");
  // GP, W, L, T, OTL after the team's link.
  const QString row = QStringLiteral("Test League 1 Club</A>\n") + cell + QStringLiteral("64\n") + cell +
                      QStringLiteral("25\n") + cell + QStringLiteral("34\n") + cell + QStringLiteral("0\n") + cell +
                      QStringLiteral("5\n");
  EXPECT_TRUE(page.contains(row)) << page.toStdString();
  EXPECT_TRUE(page.startsWith(QStringLiteral("<HTML>\n<HEAD>\n<TITLE>Test League VKR Online League</TITLE>\n")));
  // The page ends without a line break after the closing tag.
  EXPECT_TRUE(page.endsWith(QStringLiteral("</TABLE>\n</BODY>\n</HTML>")));
}

TEST_F(OnlineLeaguePagesTest, ScheduleShowsTheAwayScoreFirst) {
  CGame* played = world.AddScheduleGame(s.league, QDate(2014, 10, 8), s.teams.at(0)->id, s.teams.at(1)->id);
  played->played = true;
  played->homeGoals = 2;
  played->awayGoals = 4;
  // The second game stays unplayed and must show the dash without any goals.
  world.AddScheduleGame(s.league, QDate(2014, 10, 9), s.teams.at(1)->id, s.teams.at(0)->id);
  ExportAll();
  const QString page = Page(QStringLiteral("TL_schedule.html"));
  const QString score = QStringLiteral("    <TD BGCOLOR=\"#EAEAEA\" WIDTH=50 ALIGN=\"CENTER\">");
  EXPECT_TRUE(page.contains(score + QStringLiteral("4 - 2\n")));
  EXPECT_TRUE(page.contains(score + QStringLiteral(" - \n")));
  GetArenaByIndex(s.teams.at(0)->arena)->name = QStringLiteral("Owl Arena");
  played->arena = -1;  // the home team's
  // The page is written again because the arena's name and the game's arena were changed after the
  // first export.
  ExportAll();
  EXPECT_TRUE(Page(QStringLiteral("TL_schedule.html")).contains(QStringLiteral("WIDTH=200>Owl Arena\n")));
  const QString dom = Dom(QStringLiteral("TL_schedule.html"));
  // The header row and the two games. The browser writes tag names in lower case, whatever the
  // source has.
  EXPECT_EQ(dom.count(QStringLiteral("<tr>")), 3);
}

TEST_F(OnlineLeaguePagesTest, RosterRows) {
  CTeam* team = s.teams.at(2);
  CPlayer* goalie = nullptr;
  CPlayer* centre = nullptr;
  for (CPlayer* p : g_PlayerList) {
    if (p->team != team->id) continue;
    if (p->position == kPositionGoalie) goalie = p;
    if (p->position == kPositionCentre) centre = p;
  }
  ASSERT_TRUE(goalie && centre);
  goalie->removed = true;  // no goalie left
  // One salary makes a contract of one year, which the page shows as "1 years".
  world.AddContract(centre, team->id, CContract::kCurrent, {1000000});
  auto* line = new CSkaterStatLine();
  line->season = 2014;
  line->league = static_cast<quint16>(s.league->id);
  line->competition = 1;
  line->gamesPlayed = 3;
  line->plusMinus = -4;
  centre->skaterSeasonLines << line;
  team->WriteRosterHtml(QDir(html.filePath(QStringLiteral("teams"))), s.league);
  const QString page = Page(QStringLiteral("teams/") + RosterPageFileName(*team, *s.league));
  EXPECT_TRUE(page.contains(QStringLiteral(">1 years\n")));
  // Character 177 is the plus-minus sign, the heading of the column in which -4 appears.
  EXPECT_TRUE(page.contains(QStringLiteral("ALIGN=\"RIGHT\">&#177;\n")));
  EXPECT_TRUE(page.contains(QStringLiteral("ALIGN=\"RIGHT\">-4\n")));
  // Skaters by position: defence, then the wings and centre in code order.
  EXPECT_LT(page.indexOf(QStringLiteral(">Sam Brown<")), page.indexOf(QStringLiteral(">Sam Clark<")));
  // Without the heading indexOf gives -1 and mid the whole page, whose skater rows would then
  // break the count below.
  const QString goalies = page.mid(page.indexOf(QStringLiteral("Goalies</H3>")));
  // The header row alone is left, as the team's one goalie is removed.
  EXPECT_EQ(goalies.count(QStringLiteral("<TR>")), 1);
  EXPECT_FALSE(goalies.contains(QStringLiteral("Sam Adams")));
}

// The pictures of a standings, a schedule and a roster page as the browser draws them, written
// to $VKR_SHOTS_DIR when it is set.
using OnlineLeaguePagesGallery = OnlineLeaguePagesTest;
// The alias gives this test a suite name of its own with the same SetUp, so a test filter can pick
// it or leave it out.
TEST_F(OnlineLeaguePagesGallery, StandingsScheduleAndRoster) {
  for (int i = 0; i < s.teams.size(); ++i) {
    CTeamStatLine& line = s.teams.at(i)->seasonLine;
    // Each team comes to 15 games, (12 - i) + (3 + i), with points at two a win, so the table
    // falls evenly from 24 points to 8.
    line.Counter(kStatWins) = static_cast<quint16>(12 - i);
    line.Counter(kStatLosses) = static_cast<quint16>(3 + i);
    line.Counter(kStatPoints) = static_cast<quint16>(2 * (12 - i));
    line.Counter(kStatGoalsFor) = static_cast<quint16>(50 - i);
    line.Counter(kStatGoalsAgainst) = static_cast<quint16>(30 + i);
    GetArenaByIndex(s.teams.at(i)->arena)->name = QStringLiteral("Arena %1").arg(i + 1);
  }
  for (int g = 0; g < 12; ++g) {
    // Home and away are four places apart among nine teams, so no team meets itself: game 7 is
    // team 7 against team 2. The first eight games are played and none of them is a draw.
    CGame* game =
        world.AddScheduleGame(s.league, QDate(2014, 10, 8 + g), s.teams.at(g % 9)->id, s.teams.at((g + 4) % 9)->id);
    game->played = g < 8;
    game->homeGoals = static_cast<quint16>(g % 5);
    game->awayGoals = static_cast<quint16>((g + 2) % 4);
  }
  world.AddContract(g_PlayerList.at(1), s.teams.at(0)->id, CContract::kCurrent, {950000, 950000});
  for (CPlayer* p : g_PlayerList) {
    // The remainder is taken first, so ability runs from 2.0 to 5.0 in half steps: id 5 gives 4.5
    // and a potential of 5.5.
    p->ability = 2.0 + p->id % 7 * 0.5;
    p->potential = p->ability + 1.0;
  }
  ExportAll();
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  // The export above has run by now, so it is tested even where no pictures are wanted and no
  // browser is started.
  if (shots.isEmpty()) return;
  QDir().mkpath(shots);
  const QString pages[][2] = {
      {QStringLiteral("TL_standings.html"), QStringLiteral("online_standings_page")},
      {QStringLiteral("TL_schedule.html"), QStringLiteral("online_schedule_page")},
      {QStringLiteral("teams/") + RosterPageFileName(*s.teams.at(0), *s.league), QStringLiteral("online_roster_page")},
  };
  for (const auto& page : pages) {
    QString failure;
    EXPECT_TRUE(ShootPage(html.filePath(page[0]), QDir(shots).filePath(page[1] + QStringLiteral("_1280x768.png")),
                          QSize(1280, 768), &failure))
        << failure.toStdString();
  }
}
