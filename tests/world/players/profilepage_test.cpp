/*
 * Writes a player's HTML profile page into a temporary folder, reads it back and compares it with
 * text built here line by line. The helpers at the top reproduce the page's cells, so a change in
 * the markup has to be made in them too. One test pins the start and end of the page exactly, and
 * others look for single rows or cells after changing the player. The last two cover markup
 * characters in names and the cases in which no file may appear.
 */
#include "world/players/profilepage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/scoped_settings.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/names.h"
#include "world/teams/team.h"

namespace {
const char* const kHeader = "<TH BGCOLOR=\"#BCCDFF\" ALIGN=\"LEFT\">";

// Label and value cells differ only in width, which lets a test tell apart two cells that hold the
// same text.
QString Cell(int width) { return QStringLiteral("<TD BGCOLOR=\"#EAEAEA\" WIDTH=%1 ALIGN=\"LEFT\">").arg(width); }
QString Rating() { return QStringLiteral("<TD BGCOLOR=\"#EAEAEA\" WIDTH=50 ALIGN=\"CENTER\">"); }

class ProfilePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs with john
    // still null.
    ASSERT_TRUE(folder.isValid());
    john = w.contracts.player;
  }

  // The page written for the top league, or a null text when no page was written.
  QString WritePage() {
    // The file is looked up by the same name function that the tests check separately, so a page
    // under another name counts as not written.
    john->WriteProfilePage(QDir(folder.path()), w.contracts.top);
    QFile file(QDir(folder.path()).filePath(ProfilePageFileName(*john)));
    // The null text differs from an empty page: tests check isNull to learn whether a file was
    // there at all.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLocal8Bit(file.readAll());
  }

  // The lines of one ratings row, as the page writes them.
  static QStringList RatingRow(const QList<QPair<const char*, int>>& pairs) {
    // Each pair gives two lines, a label cell and a rating cell. Only the first pair of a row
    // opens it with a TR tag; the others start with a tab.
    QStringList lines;
    for (int c = 0; c < pairs.size(); ++c) {
      const QString lead = c == 0 ? QStringLiteral("<TR>") : QStringLiteral("\t");
      // A null label stands for a column that has run out of ratings. Its two cells hold a single
      // space, and the second is indented by a tab where a filled one has four spaces.
      if (!pairs[c].first) {
        lines << lead + Cell(150) + QStringLiteral(" ") << QStringLiteral("\t") + Rating() + QStringLiteral(" ");
      } else {
        lines << lead + Cell(150) + QLatin1String(pairs[c].first)
              << QStringLiteral("    ") + Rating() + QString::number(pairs[c].second);
      }
    }
    return lines;
  }

  ScopedSettings settings;
  FixtureWorld world;
  ProfileWorld w = world.BuildProfileWorld();
  QTemporaryDir folder;
  // Points to a player of the world above and is set in SetUp.
  CPlayer* john = nullptr;
};
}  // namespace

TEST_F(ProfilePageTest, ContractedPlayersPage) {
  const QString page = WritePage();
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(ProfilePageFileName(*john), QStringLiteral("smith_john_1990_profile.html"));

  // The link climbs out of the page's folder into a sibling one, and the space in the team name
  // becomes %20 in the address but stays a space in the visible text.
  const QString team = QStringLiteral("<A HREF=\"../teams/Top%20A_Stars_TOP_roster.html\">Top A Stars</A>");
  QStringList head = {
      QStringLiteral("<HTML>"),
      QStringLiteral("<HEAD>"),
      QStringLiteral("<TITLE>Top League VKR Online League</TITLE>"),
      QStringLiteral("</HEAD>"),
      QStringLiteral("<BODY>"),
      QStringLiteral("<H1>John Smith #19</H1>"),
      QStringLiteral("<H3>") + john->GetInfoLine().toHtmlEscaped() + QStringLiteral("</H3>"),
      QStringLiteral("<A HREF=\"../TOP_standings.html\">TOP Standings</A> | "
                     "<A HREF=\"../TOP_schedule.html\">TOP Schedule</A>"),
      QString(),
      QStringLiteral("<BR><BR><TABLE BORDER=0>"),
      QStringLiteral("<TR>") + kHeader + QStringLiteral("Personal Details"),
  };
  // The heading row has eight cells, the titled one and seven blank ones, to match the four label
  // and value pairs of each row below.
  for (int i = 0; i < 7; ++i) head << QStringLiteral("    ") + kHeader;
  const QString v = QStringLiteral("    ");
  // Three rows of personal details follow. The two team cells are 163 and 164 wide where other
  // values in their columns have 150.
  head << QStringLiteral("<TR>") + Cell(100) + QStringLiteral("Date of Birth")
       << v + Cell(150) + john->GetBirthDateText() << QStringLiteral("\t") + Cell(120) + QStringLiteral("Height")
       << v + Cell(100) + QStringLiteral("5'11''") << QStringLiteral("\t") + Cell(100) + QStringLiteral("Team")
       << v + Cell(163) + team << QStringLiteral("\t") + Cell(110) + QStringLiteral("Contracted To")
       << v + Cell(164) + team << QStringLiteral("<TR>") + Cell(100) + QStringLiteral("City of Birth")
       << v + Cell(150) + QStringLiteral("Toronto, ON") << QStringLiteral("\t") + Cell(120) + QStringLiteral("Weight")
       << v + Cell(100) + QStringLiteral("190 lbs") << QStringLiteral("\t") + Cell(100) + QStringLiteral("Happiness")
       << v + Cell(150) + QStringLiteral("Happy") << QStringLiteral("\t") + Cell(110) + QStringLiteral("Salary")
       << v + Cell(150) + QStringLiteral("$1,000,000")
       << QStringLiteral("<TR>") + Cell(100) + QStringLiteral("Nationality") << v + Cell(150) + QStringLiteral("Canada")
       << QStringLiteral("\t") + Cell(120) + QStringLiteral("Shoots / Catches")
       << v + Cell(100) + QStringLiteral("Not Set") << QStringLiteral("\t") + Cell(100) + QStringLiteral("Team Role")
       << v + Cell(150) + QStringLiteral("None") << QStringLiteral("\t") + Cell(110) + QStringLiteral("Contract Length")
       << v + Cell(150) + QStringLiteral("3 years") << QStringLiteral("</TABLE>") << QStringLiteral("<TABLE BORDER=0>");
  const char* const groups[] = {"Mental", "Physical", "Offensive", "Defensive", "Goalie"};
  for (int c = 0; c < 5; ++c) {
    // Five groups with a title cell and a blank cell each give the ten columns that the rating
    // rows fill.
    head << (c == 0 ? QStringLiteral("<TR>") : v) + kHeader + QLatin1String(groups[c]) + QStringLiteral(" Ratings")
         << v + kHeader;
  }
  head << RatingRow(
      {{"Aggression", 10}, {"Acceleration", 10}, {"Screening", 10}, {"Checking", 10}, {"Positioning", 10}});
  // Fixes everything from the first line to the first rating row, including the line breaks.
  EXPECT_TRUE(page.startsWith(head.join(QLatin1Char('\n')) + QLatin1Char('\n'))) << page.toStdString();

  // Only the goalie column reaches the last row, so the four groups before it are blank.
  QStringList tail = RatingRow({{nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {"Reflexes", 10}});
  tail << QStringLiteral("</TABLE>") << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
  EXPECT_TRUE(page.endsWith(QLatin1Char('\n') + tail.join(QLatin1Char('\n')))) << page.toStdString();
  // One heading row, three rows of details, one row of group titles and eleven rows of ratings
  // make 16.
  EXPECT_EQ(page.count(QStringLiteral("<TR>")), 1 + 3 + 1 + 11);
}

// Passing, positioning and stamina exist once for skaters and once for goalies under the same
// label. The values 3 to 8 are all different, so a swapped field would show: 3 must stand in the
// goalie column and 4 in the offensive one.
TEST_F(ProfilePageTest, RatingsByColumnCappedAt21) {
  john->goaliePassing = 3;
  john->passing = 4;
  john->goaliePositioning = 5;
  john->positioning = 6;
  john->goalieStamina = 7;
  john->stamina = 8;
  // One value just above the cap and one well above it; both have to appear as 21.
  john->reflexes = 22;
  john->mentalToughness = 30;
  const QString page = WritePage();
  const QStringList rows[] = {
      RatingRow({{"Bravery", 10}, {"Agility", 10}, {"Getting Open", 10}, {"Faceoffs", 10}, {"Passing", 3}}),
      RatingRow({{"Determination", 10}, {"Balance", 10}, {"Passing", 4}, {"Hitting", 10}, {"Pokecheck", 10}}),
      RatingRow({{"Aggression", 10}, {"Acceleration", 10}, {"Screening", 10}, {"Checking", 10}, {"Positioning", 5}}),
      RatingRow({{"Teamplayer", 10}, {"Speed", 10}, {"Puck Handling", 10}, {"Positioning", 6}, {"Blocker", 10}}),
      RatingRow({{"Leadership", 10}, {"Stamina", 8}, {"Shooting Accuracy", 10}, {"Shot Blocking", 10}, {"Glove", 10}}),
      RatingRow({{"Mental Toughness", 21}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {"Puckhandling", 10}}),
      RatingRow({{"Stamina", 7}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {"Low Shots", 10}}),
      RatingRow({{nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {"Reflexes", 21}}),
  };
  // The closing line break keeps a number from matching the beginning of a longer one, such as 1
  // in 10. Where a row stands in the page is not checked.
  for (const QStringList& row : rows)
    EXPECT_TRUE(page.contains(row.join(QLatin1Char('\n')) + '\n')) << row.first().toStdString();
}

TEST_F(ProfilePageTest, FreeAgentsPage) {
  // Team and franchise are cleared together because the page shows them in separate cells, which
  // is why the text is expected twice.
  john->team = john->franchiseTeamId = -1;
  john->contracts.clear();
  john->nationality = kNoNation;
  john->birthCity = -1;
  const QString page = WritePage();
  ASSERT_FALSE(page.isNull());
  // The file name is the player's unique key plus a fixed ending.
  EXPECT_TRUE(QFile::exists(QDir(folder.path()).filePath(john->uniqueKey + QStringLiteral("_profile.html"))));
  EXPECT_EQ(page.count(QStringLiteral("Free Agents")), 2);
  EXPECT_TRUE(page.contains(QStringLiteral("    ") + Cell(163) + QStringLiteral("Free Agents\n")));
  EXPECT_TRUE(page.contains(QStringLiteral("    ") + Cell(164) + QStringLiteral("Free Agents\n")));
  // Without a contract the value cell is present but empty, whereas a missing city or nation is
  // shown as a dash.
  EXPECT_TRUE(page.contains(QStringLiteral("Salary\n    ") + Cell(150) + '\n'));
  EXPECT_TRUE(page.contains(QStringLiteral("Contract Length\n    ") + Cell(150) + '\n'));
  EXPECT_TRUE(page.contains(QStringLiteral("City of Birth\n    ") + Cell(150) + QStringLiteral("-\n")));
  EXPECT_TRUE(page.contains(QStringLiteral("Nationality\n    ") + Cell(150) + QStringLiteral("-\n")));

  // A team whose league is gone counts as none.
  john->team = w.contracts.euro->id;
  // No league has the number 99. The franchise is still -1, so the count stays 2 only if the team
  // cell falls back as well.
  w.contracts.euro->league = 99;
  EXPECT_EQ(WritePage().count(QStringLiteral("Free Agents")), 2);
}

// The same text is treated in two ways: visible text has its markup characters escaped, while in
// file names and links those characters, dots and slashes become underscores.
TEST_F(ProfilePageTest, InsertedTextsAreEscapedAndFileNamesStayInTheFolder) {
  john->firstName = AddFirstName(QStringLiteral("<b>x</b>"));
  w.contracts.topA->name = QStringLiteral("A&B <i>");
  w.contracts.topA->nickname = QStringLiteral("../../x\"");
  w.contracts.top->name = QStringLiteral("<script>alert(1)</script>");
  w.contracts.top->abbreviation = QStringLiteral("\"><img src=y>");
  john->uniqueKey = QStringLiteral("../../.evil");

  const QString page = WritePage();
  ASSERT_FALSE(page.isNull());
  // Hidden files are listed too, since a name that kept its leading dot would otherwise be
  // overlooked on some systems.
  const QStringList written = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
  // Each of the seven dots and slashes before evil becomes one underscore. Comparing the whole
  // list also shows that no second file was written to the folder.
  EXPECT_EQ(written, QStringList{QStringLiteral("_______evil_profile.html")});
  EXPECT_TRUE(page.contains(QStringLiteral("<H1>&lt;b&gt;x&lt;/b&gt; Smith #19</H1>")));
  // The search is case-sensitive and the page's own tags are in capitals, so a lower-case tag
  // could only come from an inserted name.
  EXPECT_FALSE(page.contains(QStringLiteral("<b>")));
  EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
  EXPECT_FALSE(page.contains(QStringLiteral("<img")));
  EXPECT_FALSE(page.contains(QStringLiteral("<i>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<TITLE>&lt;script&gt;alert(1)&lt;/script&gt; VKR Online League</TITLE>")));
  // Quote, both angle brackets and the equals sign turn into underscores; the space is kept in the
  // name and written as %20 in the link.
  EXPECT_TRUE(
      page.contains(QStringLiteral("<A HREF=\"../___img%20src_y__standings.html\">&quot;&gt;&lt;img src=y&gt; "
                                   "Standings</A>")));
  EXPECT_TRUE(
      page.contains(QStringLiteral("<A HREF=\"../teams/A_B%20_i________x_____img%20src_y__roster.html\">"
                                   "A&amp;B &lt;i&gt; ../../x&quot;</A>")));
}

TEST_F(ProfilePageTest, NoPageWithoutLeagueOrWritableFolder) {
  john->WriteProfilePage(QDir(folder.path()), nullptr);
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
  // A QDir may name a folder that does not exist. Writing there must neither create it nor leave a
  // file in the folder above.
  const QDir missing(QDir(folder.path()).filePath(QStringLiteral("missing")));
  john->WriteProfilePage(missing, w.contracts.top);
  EXPECT_FALSE(missing.exists());
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}
