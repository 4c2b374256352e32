/*
 * Opens the staff editor on a small staff world, changes its fields through the widgets or the
 * slots behind them, and compares the records before and after a save. The screen learns whom to
 * edit from g_SelectedStaff and who is editing from g_CurrentManager, so both are set before it is
 * constructed. Edits stay in the screen until saveSlot, which writes the staff record and, when
 * the team changed, the post slots of the clubs involved. The tests also cover what must not be
 * written: by opening or refreshing, by a manager who is no commissioner, and where a picker has
 * no matching entry.
 */
#include "ui/screens/staff/personaleditscreen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <memory>

#include "fixtures/fixture_world.h"
#include "support/menu_action.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "world/leagues/league.h"
#include "world/records/base/navhistory.h"
#include "world/records/geography.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// The staff world under a 1280 x 768 window, its manager a commissioner, its league playable in a
// nation of its own; the team's posts are the manager's, farm A has a general manager of its own.
class PersonalEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = world.BuildStaffWorld();
    nation = world.AddNation(QStringLiteral("Finland"), QStringLiteral("FIN"), 5000000);
    w.league->nationIndex = static_cast<quint16>(nation->index);
    w.league->isPlayable = true;
    w.manager->commissioner = true;
    // Both posts point to the manager although w.headCoach also belongs to this team. A test can
    // thus tell a member's team from the slot of the club, which are stored separately.
    w.team->generalManager = w.manager->id;
    w.team->headCoach = w.manager->id;
    farmGm = world.AddStaff(kRoleGeneralManager);
    farmGm->team = w.farmA->id;
    farmGm->AddJobHistoryEntry(w.farmA->id, 300000, 2013, 7, 1);
    w.farmA->generalManager = farmGm->id;
    g_CurrentManager = static_cast<quint16>(w.manager->id);
    // The content area is kept in process-wide globals, so the old values are stored here and put
    // back in TearDown in the same order: left, top, width, height.
    m_saved = {g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight};
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = 1280;
    // The top bar takes its share of the window's 768 pixels and the screen gets the rest.
    g_ContentHeight = 768 - kUpperAreaHeight;
    window.resize(1280, 768);
  }
  void TearDown() override {
    g_ContentLeft = m_saved[0];
    g_ContentTop = m_saved[1];
    g_ContentWidth = m_saved[2];
    g_ContentHeight = m_saved[3];
    ResetSelection();
  }

  // Null opens the editor with index -1, that is without a record. The window is shown after the
  // screen is created, because a child added to a visible window stays hidden until it is shown
  // itself. The caller owns the screen and drops it before the fixture's window goes.
  std::unique_ptr<PersonalEditScreen> Open(const CPersonal* staff) {
    g_SelectedStaff = staff ? staff->id : -1;
    auto screen = std::make_unique<PersonalEditScreen>(&window);
    window.show();
    return screen;
  }
  // Finds a widget at any depth by its object name, so the names used in the tests must match
  // those the screen sets.
  template <class T>
  static T* Field(QWidget& screen, const char* name) {
    return screen.findChild<T*>(QString::fromLatin1(name));
  }
  // The team menu's entry that picks the team (-1: "Free Agent"), searched through its submenus.
  static QAction* TeamAction(QWidget& screen, int team) {
    // "LeagueCombo" is a push button with a menu, not a combo box, so a team is picked through an
    // action of that menu.
    return FindMenuAction(Field<QPushButton>(screen, "LeagueCombo")->menu(), team);
  }

  FixtureWorld world;
  StaffWorld w;
  CNation* nation = nullptr;
  CPersonal* farmGm = nullptr;
  QWidget window;

 private:
  QList<int> m_saved;
};

TEST_F(PersonalEditTest, ShowsTheRecordAndItsContract) {
  CPersonal* coach = w.headCoach;
  coach->nationality = static_cast<quint16>(nation->index);
  // The nickname holds markup on purpose: the field must give it back character for character.
  coach->thirdName = AddNickName(QStringLiteral("<b>Ace</b>"));
  coach->thirdNameId = coach->thirdName->index;
  coach->coachOffence = 14;
  // The box starts at 1, so a stored 0 is shown as 1 further down.
  coach->scoutPotential = 0;  // held to the box's range
  auto screen = Open(coach);
  EXPECT_EQ(Field<QLineEdit>(*screen, "_FirstName")->text(), QStringLiteral("Marc"));
  EXPECT_EQ(Field<QLineEdit>(*screen, "_LastName")->text(), QStringLiteral("Tremblay"));
  EXPECT_EQ(Field<QLineEdit>(*screen, "_NickName")->text(), QStringLiteral("<b>Ace</b>"));
  EXPECT_EQ(Field<QComboBox>(*screen, "_NationOneCombo")->currentText(), QStringLiteral("Finland"));
  EXPECT_EQ(Field<QComboBox>(*screen, "_Tactic")->currentIndex(), 3);
  EXPECT_EQ(Field<QSpinBox>(*screen, "_CoachOff")->value(), 14);
  EXPECT_EQ(Field<QSpinBox>(*screen, "_ScoutPotential")->value(), 1);
  EXPECT_EQ(Field<QSpinBox>(*screen, "_Salary")->value(), coach->salary);
  EXPECT_EQ(Field<QSpinBox>(*screen, "_ConLength")->value(), 2);
  EXPECT_EQ(Field<QPushButton>(*screen, "LeagueCombo")->text(), w.team->GetFullName(-1));
  EXPECT_EQ(Field<QComboBox>(*screen, "_BirthYear")->currentText(), QStringLiteral("1961"));
  EXPECT_EQ(Field<QComboBox>(*screen, "_BirthDay")->count(), 31);  // born in March
  EXPECT_TRUE(Field<QPushButton>(*screen, "action_button")->isEnabled());
  ASSERT_NE(TeamAction(*screen, -1), nullptr);
  QAction* farm = TeamAction(*screen, w.farmA->id);
  ASSERT_NE(farm, nullptr);
  // The action's parent is the submenu it sits in, whose title is the league's name; this shows
  // that teams are grouped by league.
  EXPECT_EQ(farm->parentWidget()->property("title").toString(), w.league->name);
}

// Filling the widgets changes their values just as a user would, so this guards against a fill
// that is taken for an edit and written to the records.
TEST_F(PersonalEditTest, OpeningAndRefreshingChangeNoRecord) {
  // Two head coaches on one team: the editor of one leaves the other where he is.
  CPersonal* second = world.AddStaff(kRoleHeadCoach);
  second->team = w.team->id;
  second->salary = 123000;
  // A copy of the history, so an entry added by opening or refreshing would show up in the
  // comparison.
  const QList<qint32> jobs = w.headCoach->jobHistory;
  auto screen = Open(w.headCoach);
  screen->updateScreen();
  EXPECT_EQ(second->team, w.team->id);
  EXPECT_EQ(w.headCoach->team, w.team->id);
  EXPECT_EQ(w.headCoach->salary, 450000);
  EXPECT_EQ(w.headCoach->jobHistory, jobs);
  EXPECT_EQ(w.team->headCoach, w.manager->id);
}

TEST_F(PersonalEditTest, AnEmptyFirstNameSavesJoe) {
  auto screen = Open(w.scout);
  Field<QLineEdit>(*screen, "_FirstName")->clear();
  // A second edit, to show that the empty name does not stop the rest from being saved.
  Field<QSpinBox>(*screen, "_Reputation")->setValue(77);
  screen->saveSlot();
  EXPECT_EQ(w.scout->GetFirstName(), QStringLiteral("Joe"));
  EXPECT_EQ(w.scout->reputation, 77);
  EXPECT_EQ(w.scout->GetLastName(), QStringLiteral("Hunter"));
  EXPECT_TRUE(Field<QLineEdit>(*screen, "_FirstName")->text().isEmpty());  // shown until a refresh
}

// The disabled button is one barrier and the slot another: saveSlot is called directly here, past
// the button, and must still refuse.
TEST_F(PersonalEditTest, OnlyACommissionerSaves) {
  w.manager->commissioner = false;
  auto screen = Open(w.scout);
  EXPECT_FALSE(Field<QPushButton>(*screen, "action_button")->isEnabled());
  Field<QLineEdit>(*screen, "_FirstName")->setText(QStringLiteral("Changed"));
  screen->saveSlot();
  EXPECT_EQ(w.scout->GetFirstName(), QStringLiteral("Dale"));
}

// Farm A already has a general manager, so the move touches three records: the old club's slot is
// emptied, the new club's slot changes hands, and the man who held it becomes a free agent.
TEST_F(PersonalEditTest, MovingAGeneralManagerEmptiesHisOldPostAndAddsOneJob) {
  CPersonal* gm = world.AddStaff(kRoleGeneralManager);
  gm->team = w.farmB->id;
  gm->salary = 200000;
  gm->AddJobHistoryEntry(w.farmB->id, 200000, 2012, 7, 1);
  w.farmB->generalManager = gm->id;
  auto screen = Open(gm);
  QAction* farmA = TeamAction(*screen, w.farmA->id);
  ASSERT_NE(farmA, nullptr);
  // Picking a team changes the button's text and the pending choice; the record still names farm B
  // until the save.
  screen->SelectTeam(farmA);
  EXPECT_EQ(Field<QPushButton>(*screen, "LeagueCombo")->text(), w.farmA->GetFullName(-1));
  EXPECT_EQ(gm->team, w.farmB->id);  // nothing moves before SAVE
  Field<QSpinBox>(*screen, "_Salary")->setValue(520000);
  screen->saveSlot();
  EXPECT_EQ(w.farmB->generalManager, kNoIndex);
  EXPECT_EQ(w.farmA->generalManager, gm->id);
  EXPECT_EQ(gm->team, w.farmA->id);
  EXPECT_EQ(gm->salary, 520000);
  // One entry from 2012 plus one for the move makes 2, although team and salary changed in the
  // same save.
  EXPECT_EQ(gm->jobHistoryCount, 2);
  EXPECT_EQ(farmGm->team, kNoIndex);
}

// The salary box is left as it was, yet the saved salary is 0: being without a team overrides what
// the box shows.
TEST_F(PersonalEditTest, FreeAgentFreesAnOwner) {
  auto screen = Open(w.owner);
  screen->SelectTeam(TeamAction(*screen, -1));
  EXPECT_EQ(Field<QPushButton>(*screen, "LeagueCombo")->text(), QStringLiteral("Free Agent"));
  screen->saveSlot();
  EXPECT_EQ(w.owner->team, kNoIndex);
  EXPECT_EQ(w.owner->salary, 0);
}

TEST_F(PersonalEditTest, BirthDatePickersFallBackToTheFirstOfTheMonth) {
  w.scout->birthDate = QDate(1970, 1, 30);
  auto screen = Open(w.scout);
  auto* month = Field<QComboBox>(*screen, "_BirthMonth");
  // The pickers pass list indexes, so 1 means February. There is no 30 February, and the date
  // falls back to the 1st instead of becoming invalid.
  screen->EditBirthdayMonth(1);
  EXPECT_EQ(screen->birthday->date, QDate(1970, 2, 1));
  EXPECT_EQ(month->currentIndex(), 1);
  EXPECT_EQ(Field<QComboBox>(*screen, "_BirthDay")->count(), 28);
  // Index 27 is the 28th.
  screen->EditBirthdayDay(27);
  // The year list runs downwards from topYear, so the index is the distance from it: if topYear
  // were 2000, the year 1972 would be at 28.
  screen->EditBirthdayYear(screen->topYear - 1972);
  EXPECT_EQ(screen->birthday->date, QDate(1972, 2, 28));
  screen->saveSlot();
  EXPECT_EQ(w.scout->birthDate, QDate(1972, 2, 28));

  // The year has no entry, so the picker shows nothing. The save must then keep the stored date
  // and not take a year from the list.
  w.scout->birthDate = QDate(1900, 5, 5);  // before the list
  screen->updateScreen();
  EXPECT_EQ(Field<QComboBox>(*screen, "_BirthYear")->currentIndex(), -1);
  screen->saveSlot();
  EXPECT_EQ(w.scout->birthDate, QDate(1900, 5, 5));
}

// With no matching nation the combo box stands at -1, and saving must not turn that into a nation.
TEST_F(PersonalEditTest, AnUnmatchedNationalityIsKept) {
  w.scout->nationality = kNoNation;
  auto screen = Open(w.scout);
  EXPECT_EQ(Field<QComboBox>(*screen, "_NationOneCombo")->currentIndex(), -1);
  screen->saveSlot();
  EXPECT_EQ(w.scout->nationality, kNoNation);
}

TEST_F(PersonalEditTest, HistoryKeepsTheStaffIndexAndNoRecordShowsNothing) {
  ClearScreenHistory();
  {
    // The inner scope ends the screen's life after the selection has moved on to the owner. The
    // history entry must still name the scout, the one the screen was opened for.
    auto screen = Open(w.scout);
    g_SelectedStaff = w.owner->id;
  }
  ASSERT_GE(g_HistoryTop, 1);
  // g_HistoryTop is one past the newest entry, hence the check for at least 1 before the
  // subtraction.
  PersonalEditScreen restored(g_ScreenHistory[g_HistoryTop - 1], &window);
  EXPECT_EQ(restored.staffIndex, w.scout->id);

  // Without a record the slots are still called, and they must return without creating a date or
  // touching anyone.
  auto empty = Open(nullptr);
  EXPECT_FALSE(Field<QPushButton>(*empty, "action_button")->isEnabled());
  empty->saveSlot();
  empty->EditBirthdayMonth(1);
  EXPECT_FALSE(empty->birthday->date.isValid());
}

}  // namespace
