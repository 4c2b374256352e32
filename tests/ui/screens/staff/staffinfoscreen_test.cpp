/*
 * Builds a small staff world, points the global g_SelectedStaff at one person and reads the
 * profile screen back through label names and table columns. The screen takes its subject from
 * that global, so a test sets it before Open() or before a later updateScreen(). Slots are called
 * directly with rows taken from the tables, and their effect is seen in the emitted signals and in
 * globals such as g_CurrentLeague and g_SelectedTeam. Both tables carry an id in a hidden column,
 * which is what ties a clicked row to its league or club.
 */
#include "ui/screens/staff/staffinfoscreen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidgetItem>
#include <QWidget>
#include <memory>

#include "fixtures/coachrecords_world.h"
#include "fixtures/fixture_world.h"
#include "support/scoped_content_area.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/base/wordtables.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/skin/skinfiles.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// The staff world's head coach (two regular seasons of 82 games in "Staff League" and two jobs,
// the second still running) on a screen area of `width` x `height`.
class StaffInfoTest : public ::testing::Test {
 protected:
  // The world comes first because the selected id is taken from it. The area is 768 less the upper
  // area, the part of the window left for a screen.
  void SetUp() override {
    w = world.BuildStaffWorld();
    g_SelectedStaff = w.headCoach->id;
    UseArea(1280, 768 - kUpperAreaHeight);
  }
  // The selection is global and outlives the fixture; left alone, the next test would start with
  // the id of a person from a world that is gone.
  void TearDown() override { ResetSelection(); }

  // Content area and parent window change together; the window is taller by the upper area, so the
  // two sizes describe the same layout. Call it before Open() when the geometry at build matters.
  void UseArea(int width, int height) {
    area.Set(width, height);
    window.resize(width, kUpperAreaHeight + height);
  }

  // The screen is a child of `window` but owned by the pointer. A test's local pointer is
  // destroyed before the fixture's window, so the parent never deletes the screen a second time.
  std::unique_ptr<StaffInfoScreen> Open() { return std::make_unique<StaffInfoScreen>(&window); }

  // Searches the whole child tree and returns null for an unknown name; Text() handles that null,
  // while tests that dereference the result rely on the name being there.
  static QLabel* Label(QWidget& screen, const char* name) {
    return screen.findChild<QLabel*>(QString::fromLatin1(name));
  }
  // A label that does not exist gives "<missing>" and not "-", so it cannot pass for a value the
  // screen shows as empty.
  static QString Text(QWidget& screen, const char* name) {
    QLabel* label = Label(screen, name);
    return label ? label->text() : QStringLiteral("<missing>");
  }
  // The texts come in row order, so one comparison against a list checks the number of rows and
  // their order as well as the values.
  static QStringList Column(QTreeWidget* table, int column) {
    QStringList texts;
    for (int i = 0; i < table->topLevelItemCount(); ++i) texts << table->topLevelItem(i)->text(column);
    return texts;
  }
  // Each added line gets the same scores, 1200 and 300. A total of 1,200 after adding two lines
  // therefore shows that only one of them was counted.
  CoachRecordLine* AddRecord(quint16 type, int league, int tournament, quint16 games) {
    CoachRecordLine* line = AddCoachRecord(w.headCoach, 2012, type, league, tournament, games);
    line->gmScore = 1200;
    line->coachScore = 300;
    return line;
  }

  // Declaration order matters: `w` holds pointers into `world`, and members are destroyed in
  // reverse, so the window goes before the world it was showing.
  FixtureWorld world;
  StaffWorld w;
  QWidget window;
  ScopedContentArea area{1280, 768 - kUpperAreaHeight};
};

// The world's two seasons give 2 x 82 = 164 games for the first row; the 40 added games come below
// it and the total is 204. Counting the 12 playoff games by mistake would give 216.
TEST_F(StaffInfoTest, CareerTableHasARowPerLeagueByGamesThenTheTotal) {
  CLeague* other = world.AddLeague(QStringLiteral("Other League"));
  AddRecord(kRecordRegularSeason, other->id, -1, 40);
  AddRecord(kRecordPlayoffs, kTournamentLeague, 0, 12);  // not in the regular-season view
  auto screen = Open();
  Table* table = screen->CareerTable();
  EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("LEAGUE"));
  EXPECT_EQ(Column(table, 0), (QStringList{w.league->name, QStringLiteral("Other League"), QStringLiteral("Total")}));
  EXPECT_EQ(Column(table, 1), (QStringList{"164", "40", "204"}));
  // The total row has -1 in the hidden id column, so there is no league behind it to open.
  EXPECT_EQ(Column(table, StaffInfoScreen::kLeagueColumn),
            (QStringList{QString::number(w.league->id), QString::number(other->id), "-1"}));
  EXPECT_TRUE(table->isColumnHidden(StaffInfoScreen::kLeagueColumn));
  // The total's GM score is the personal score's, with its digits grouped.
  QTreeWidgetItem* total = table->topLevelItem(2);
  EXPECT_EQ(total->text(10), Text(*screen, "_GmScore"));
  EXPECT_EQ(total->text(10), QStringLiteral("1,200"));
  EXPECT_EQ(total->text(11), Text(*screen, "_CoachScore"));
  EXPECT_EQ(total->text(7), QStringLiteral("1"));  // the 2014 title
  EXPECT_EQ(total->textAlignment(0), int(Qt::AlignLeft | Qt::AlignVCenter));
  EXPECT_EQ(total->textAlignment(1), int(Qt::AlignRight | Qt::AlignVCenter));

  // A league row opens that league's home screen; the total does nothing, nor does another column.
  QList<bool> opens;
  QObject::connect(screen.get(), &StaffInfoScreen::openLeagueHomeScreen, [&](bool history) { opens << history; });
  // Three calls that must emit nothing: the total row, a real league row clicked in column 3, and
  // a null item. Row 1 is used again below in column 0, so there only the column makes the
  // difference.
  screen->OpenLeagueSlot(total, 0);
  screen->OpenLeagueSlot(table->topLevelItem(1), 3);
  screen->OpenLeagueSlot(nullptr, 0);
  EXPECT_TRUE(opens.isEmpty());
  screen->OpenLeagueSlot(table->topLevelItem(1), 0);
  EXPECT_EQ(opens, QList<bool>{false});
  EXPECT_EQ(g_CurrentLeague, other->id);
}

// A playoff line has kTournamentLeague in place of a league, and its row is named after the
// tournament its id points to.
TEST_F(StaffInfoTest, PlayoffsHeadTheTableAndListTournamentsThatOpenNothing) {
  CTournament* playoffs = world.AddTournament();
  playoffs->name = QStringLiteral("Staff Playoffs");
  AddRecord(kRecordPlayoffs, kTournamentLeague, playoffs->id, 12);
  auto screen = Open();
  ComboBox* box = screen->CompetitionBox();
  ASSERT_EQ(box->count(), 3);
  EXPECT_EQ(box->itemText(0), QStringLiteral("Regular Season"));
  EXPECT_EQ(box->currentIndex(), 0);
  // Each entry carries its record type as item data. TableSplitSlot takes the index in the box and
  // not the record type, so the type is translated with findData first.
  const int playoffsItem = box->findData(int(kRecordPlayoffs));
  ASSERT_EQ(playoffsItem, 1);
  // The index is set and the slot then called by hand, so the result does not depend on which
  // signal of the box is connected.
  box->setCurrentIndex(playoffsItem);
  screen->TableSplitSlot(playoffsItem);
  EXPECT_EQ(screen->RecordType(), kRecordPlayoffs);
  Table* table = screen->CareerTable();
  EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("PLAYOFFS"));
  EXPECT_EQ(Column(table, 0), (QStringList{QStringLiteral("Staff Playoffs"), QStringLiteral("Total")}));
  // Tournament rows have -1 here just like the total, which is why the click on column 0 below
  // opens nothing.
  EXPECT_EQ(Column(table, StaffInfoScreen::kLeagueColumn), (QStringList{"-1", "-1"}));
  int opens = 0;
  QObject::connect(screen.get(), &StaffInfoScreen::openLeagueHomeScreen, [&] { ++opens; });
  screen->OpenLeagueSlot(table->topLevelItem(0), 0);
  EXPECT_EQ(opens, 0);

  // A reload keeps the choice; pre-season without records leaves the table empty, no total.
  screen->updateScreen();
  // updateScreen() fills the same table again, so the pointers taken before it are still used
  // here.
  EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("PLAYOFFS"));
  EXPECT_EQ(box->currentIndex(), playoffsItem);
  screen->TableSplitSlot(box->findData(int(kRecordPreSeason)));
  EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("LEAGUE"));
  EXPECT_EQ(table->topLevelItemCount(), 0);
}

// The rows stay in the order the jobs were stored, not by date: 2009, 2012, then the 2008 job
// added last.
TEST_F(StaffInfoTest, JobHistoryRowsAndARunningJobWithoutEnd) {
  w.headCoach->AddJobHistoryEntry(9999, 90000, 2008, 7, 1);  // a club that is gone
  auto screen = Open();
  Table* table = screen->JobTable();
  EXPECT_EQ(table->headerItem()->text(0), QStringLiteral("FROM"));
  EXPECT_EQ(table->headerItem()->text(1), QStringLiteral("TO"));
  ASSERT_EQ(table->topLevelItemCount(), 3);
  EXPECT_EQ(Column(table, 0),
            (QStringList{ConvertDateToShortString(QDate(2009, 7, 1)), ConvertDateToShortString(QDate(2012, 6, 1)),
                         ConvertDateToShortString(QDate(2008, 7, 1))}));
  EXPECT_EQ(Column(table, 1), (QStringList{ConvertDateToShortString(QDate(2012, 4, 15)), "-", "-"}));
  // For a club that no longer exists both name and salary are "-", although 90000 was stored with
  // the job.
  EXPECT_EQ(Column(table, 2), (QStringList{w.farmB->GetFullName(), w.team->GetFullName(), "-"}));
  EXPECT_EQ(Column(table, 4), (QStringList{ConvertMoneyToString(150000), ConvertMoneyToString(500000), "-"}));
  // The league of a past start comes from the club's history: the team's of 2012 says where it
  // played, farmB has none for 2009.
  w.league->abbreviation = QStringLiteral("STL");
  // The second job starts on 1 June 2012, so the entry with season 2012 is the one that supplies
  // its league.
  auto* season2012 = new CTeamHistoryEntry();
  season2012->season = 2012;
  season2012->seasonLeague = w.league->id;
  w.team->history.append(season2012);
  screen->updateScreen();
  EXPECT_EQ(Column(table, 3), (QStringList{"-", "STL", "-"}));
  // The stored id 9999 stays in the hidden column even without a club, so a click has to look the
  // club up and cannot rely on the id being set.
  EXPECT_EQ(Column(table, StaffInfoScreen::kTeamColumn),
            (QStringList{QString::number(w.farmB->id), QString::number(w.team->id), "9999"}));
  EXPECT_TRUE(table->isColumnHidden(StaffInfoScreen::kTeamColumn));

  // The first column opens the club's roster; another column or a club that is gone does nothing.
  QList<QPair<bool, int>> opens;
  QObject::connect(screen.get(), &StaffInfoScreen::openRosterScreen,
                   [&](bool history, int mode) { opens << qMakePair(history, mode); });
  screen->OpenTeamSlot(table->topLevelItem(0), 2);
  screen->OpenTeamSlot(table->topLevelItem(2), 0);
  EXPECT_TRUE(opens.isEmpty());
  screen->OpenTeamSlot(table->topLevelItem(0), 0);
  EXPECT_EQ(opens, (QList<QPair<bool, int>>{{false, -1}}));
  EXPECT_EQ(g_SelectedTeam, w.farmB->id);
}

TEST_F(StaffInfoTest, PersonalContractAndRatingValues) {
  w.headCoach->reputation = 55;
  w.headCoach->contractYears = 2;
  w.headCoach->salary = 500000;
  w.headCoach->coachGoalies = 7;
  w.headCoach->negotiatingSkill = 23;
  // The team name contains tags on purpose: the label has to show them literally, which the plain
  // text format below guarantees.
  w.team->name = QStringLiteral("<b>Bold</b>");
  auto screen = Open();
  EXPECT_EQ(Text(*screen, "_Age"), QString::number(w.headCoach->GetAge()));
  EXPECT_EQ(Text(*screen, "_Job"), w.headCoach->GetRoleName());
  EXPECT_EQ(Text(*screen, "_NatPop"), ConvertExperienceToString(55));
  EXPECT_EQ(Text(*screen, "_Patience"), w.headCoach->GetPatienceText(false));
  EXPECT_EQ(Text(*screen, "_FinPatience"), w.headCoach->GetPatienceText(true));
  EXPECT_EQ(Text(*screen, "_Confidence"), QStringLiteral("-"));  // not an owner
  EXPECT_EQ(Text(*screen, "_Team"), w.team->GetFullName());
  // Names are never read as markup.
  for (const char* name : {"_Team", "_City", "_NationInfo", "_Job", "_Region", "_Salary", "_Box4Digit2"})
    EXPECT_EQ(Label(*screen, name)->textFormat(), Qt::PlainText) << name;
  EXPECT_EQ(Text(*screen, "_Salary"), ConvertMoneyToString(500000));
  // The last season is the current one plus the remaining years, here Season + 2.
  EXPECT_EQ(Text(*screen, "_SignedThrough"), QString::number(g_WorldState->Season + 2));
  EXPECT_EQ(Text(*screen, "_TacticAdjustment"), w.headCoach->GetOffensivePreferenceText());
  EXPECT_EQ(Text(*screen, "_PlayerPreference"), w.headCoach->GetPhysicalPreferenceText());

  // A rating of 7 takes the seventh picture, 23 the last one; the digits stay as they are.
  const auto barStyle = [](int value) {
    return QStringLiteral("url(\"%1images/%2.png\")").arg(GetSkinPath(), GetRatingBarImageName(value));
  };
  // The bar is a picture named in the label's style sheet, so the test looks for that file's url
  // and not for a text.
  EXPECT_TRUE(Label(*screen, "_Box6Rating1")->styleSheet().contains(barStyle(7)));
  EXPECT_TRUE(GetRatingBarImageName(7).endsWith(QStringLiteral("_07")));
  EXPECT_EQ(Text(*screen, "_Box6Digit1"), QStringLiteral("7"));
  // Only the picture is limited to 20; the number beside it still reads 23.
  EXPECT_TRUE(Label(*screen, "_Box4Rating2")->styleSheet().contains(barStyle(20)));
  EXPECT_EQ(Text(*screen, "_Box4Digit2"), QStringLiteral("23"));
  EXPECT_EQ(Text(*screen, "_Box6Digit3"), QStringLiteral("14"));  // coaching forwards

  // Contract years 0 with a team; then no team at all.
  w.headCoach->contractYears = 0;
  // The world is changed under the open screen, and updateScreen() reads everything again, so no
  // new screen is needed.
  screen->updateScreen();
  EXPECT_EQ(Text(*screen, "_SignedThrough"), QStringLiteral("-"));
  w.headCoach->team = kNoIndex;
  screen->updateScreen();
  for (const char* name : {"_Team", "_Salary", "_SignedThrough"}) EXPECT_EQ(Text(*screen, name), "-") << name;

  // An owner shows his confidence.
  g_SelectedStaff = w.owner->id;
  screen->updateScreen();
  EXPECT_EQ(Text(*screen, "_Confidence"), w.owner->GetConfidenceText());
  EXPECT_EQ(Text(*screen, "_Job"), w.owner->GetRoleName());
}

// The gaps are 5 pixels: 5 + 320 + 5 = 330, and the wide panels end at 330 + 945 = 1275.
// Downwards, 5 + 240 + 5 = 250, 250 + 232 + 5 = 487 and 487 + 228 = 715.
TEST_F(StaffInfoTest, PanelsFollowTheScreenSizeAtBuildAndAfterAResize) {
  UseArea(1280, 720);
  auto screen = Open();
  // Direct child labels are listed in the order they were created, so the indexes below depend on
  // the order in which the screen builds its panels.
  const QList<QLabel*> panels = screen->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_GE(panels.size(), 8);
  const auto rect = [&](int i) { return panels.at(i)->geometry(); };
  EXPECT_EQ(rect(0), QRect(5, 5, 320, 230));
  EXPECT_EQ(rect(3), QRect(330, 5, 320, 240));
  EXPECT_EQ(rect(4), QRect(330, 250, 945, 232));
  EXPECT_EQ(rect(5), QRect(330, 487, 945, 228));
  EXPECT_EQ(rect(6), QRect(655, 5, 320, 240));
  EXPECT_EQ(rect(7), QRect(980, 5, 295, 240));
  EXPECT_EQ(screen->CompetitionBox()->geometry(), QRect(790, 5, 150, 25));
  EXPECT_EQ(Label(*screen, "_Box3BarBg1")->geometry(), QRect(133, 37, 182, 16));
  EXPECT_EQ(Label(*screen, "_Box4BarBg1")->geometry(), QRect(123, 57, 167, 16));
  EXPECT_EQ(Label(*screen, "_Age")->geometry(), QRect(128, 35, 192, 20));

  // Qt delivers a resize event at once only to a visible widget, and a child is visible only when
  // its parent is; hence both are shown before the resize.
  window.show();
  screen->show();
  screen->resize(1280, 719);  // any resize places the panels again
  // The upper panel gains 17 pixels and the two tables give up 8 and 9, so the bottom edge is
  // still 496 + 219 = 715.
  EXPECT_EQ(rect(3), QRect(330, 5, 320, 257));
  EXPECT_EQ(rect(4), QRect(330, 267, 945, 224));
  EXPECT_EQ(rect(5), QRect(330, 496, 945, 219));
}

TEST_F(StaffInfoTest, TheHistoryBringsBackTheSavedStaffMemberOnTheRegularSeason) {
  {
    auto screen = Open();
    screen->TableSplitSlot(1);
  }
  // g_HistoryTop is one past the newest entry. The entry is copied, so opening the second screen
  // cannot change what is compared.
  const CHistoryEntry entry = g_ScreenHistory[g_HistoryTop - 1];
  EXPECT_EQ(entry.screenId, int(StaffInfoScreen::kScreenId));
  EXPECT_EQ(entry.params.value(0).toInt(), w.headCoach->id);

  // Another person is selected first; otherwise the check below would pass even if the constructor
  // did not restore the saved one.
  g_SelectedStaff = w.scout->id;
  StaffInfoScreen back(entry, &window);
  EXPECT_EQ(g_SelectedStaff, w.headCoach->id);
  EXPECT_EQ(back.RecordType(), kRecordRegularSeason);
  EXPECT_EQ(back.CompetitionBox()->currentIndex(), 0);
  EXPECT_EQ(Text(back, "_Job"), w.headCoach->GetRoleName());
}

TEST_F(StaffInfoTest, OpensWithoutAStaffMemberAndOnTheStandardWorld) {
  g_SelectedStaff = -1;
  {
    // The inner block destroys this screen before world.Reset() removes the people it was built
    // over.
    auto screen = Open();
    for (const char* name : {"_Age", "_Job", "_Team", "_City", "_NationInfo", "_Box3Digit1"})
      EXPECT_EQ(Text(*screen, name), QStringLiteral("-")) << name;
    EXPECT_EQ(screen->CareerTable()->topLevelItemCount(), 0);
    EXPECT_EQ(screen->JobTable()->topLevelItemCount(), 0);
  }
  world.Reset();
  const StandardWorld standard = world.BuildStandardWorld();
  g_SelectedStaff = standard.headCoaches.first()->id;
  auto screen = Open();
  EXPECT_EQ(Text(*screen, "_Job"), standard.headCoaches.first()->GetRoleName());
}

}  // namespace
