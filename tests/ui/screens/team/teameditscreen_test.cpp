/*
 * Tests the team editor by filling its fields and calling its slots directly, then checking the
 * team record and the uniform picture files on disk. Edits and picked colours stay in the screen
 * until saveSlot writes them to the team, and a save is accepted only with a team selected and the
 * manager in commissioner mode. The screen takes its team from the global selection, which
 * therefore has to be set before it is built.
 */
#include "ui/screens/team/teameditscreen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <memory>

#include "fixtures/teamedit_world.h"
#include "ui/screens/team/teamhomescreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/signal_log.h"
#include "world/leagues/league.h"
#include "world/records/arena.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The team editor world under a 1280 x 768 window, northA selected, its manager a commissioner.
class TeamEditScreenTest : public ::testing::Test {
 protected:
  // The world comes first because the uniform files are written for its team. They are created
  // anew for each test, since saving may delete some of them.
  void SetUp() override {
    w = BuildTeamEditWorld(world);
    files = WriteUniformFiles(*w.team);
    m_saved = {g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight};
    g_ContentLeft = 0;
    g_ContentTop = kUpperAreaHeight;
    g_ContentWidth = 1280;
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
  // A null team becomes the selection -1, the state with nothing selected. The window is shown
  // after the screen is made, so the screen appears with it as its child.
  std::unique_ptr<TeamEditScreen> Open(const CTeam* team) {
    g_SelectedTeam = team ? team->id : -1;
    auto screen = std::make_unique<TeamEditScreen>(&window);
    window.show();
    return screen;
  }
  // Looks a widget up by object name and type. It returns null when there is none, which the draft
  // pick checks use to prove where the numbering ends.
  template <class T>
  static T* Field(QWidget& screen, const QString& name) {
    return screen.findChild<T*>(name);
  }
  // Jersey, jacket, helmet, goalie helmet, cap (WriteUniformFiles).
  QStringList Named(std::initializer_list<int> which) const { return FileNames(files, which); }

  FixtureWorld world;
  TeamEditWorld w;
  QStringList files;
  QWidget window;

 private:
  QList<int> m_saved;
};

// Pick boxes are numbered from 0 across the years: two rounds in three years give 0 to 5, so
// _DraftOne6 must not exist, and the single round of the second draft ends at _DraftTwo2.
TEST_F(TeamEditScreenTest, ShowsTheTeamItsArenaAndThreeYearsOfPicks) {
  auto screen = Open(w.team);
  EXPECT_EQ(Field<QLineEdit>(*screen, "_TeamName")->text(), QStringLiteral("Team 0"));
  EXPECT_EQ(Field<QLineEdit>(*screen, "_NickName")->text(), QStringLiteral("Wolves"));
  EXPECT_FALSE(Field<QComboBox>(*screen, "_MarketSize")->isHidden());
  EXPECT_EQ(Field<QComboBox>(*screen, "_Arena")->currentText(), QStringLiteral("Arena 0"));
  EXPECT_EQ(Field<QComboBox>(*screen, "_Arena")->itemText(0), QStringLiteral("Arena 0"));  // by name, "None" among them
  EXPECT_EQ(Field<QSpinBox>(*screen, "_ArenaCapacityOne")->value(), 8000);
  // Two rounds a year, numbered on across the years; the second draft's single round.
  QComboBox* last = Field<QComboBox>(*screen, "_DraftOne5");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(Field<QComboBox>(*screen, "_DraftOne6"), nullptr);
  EXPECT_EQ(last->currentText(), w.team->GetFullName(-1));
  EXPECT_EQ(last->count(), 2);  // the north's two teams
  ASSERT_NE(Field<QComboBox>(*screen, "_DraftTwo2"), nullptr);
  EXPECT_TRUE(Field<QPushButton>(*screen, "action_button")->isEnabled());

  // A generic league's team: no finance and no arena rows, no stored value lost on save.
  w.standard.leagues.north->isOtherLeague = true;
  screen->updateScreen();
  for (const char* name : {"_MarketSize", "_Arena", "_AverageAttendance", "_ArenaName", "_ArenaQuality"})
    EXPECT_TRUE(Field<QWidget>(*screen, QString::fromLatin1(name))->isHidden()) << name;
  // Changed behind the screen's back after the refresh, so a save that still read the hidden
  // market box would put the old value back.
  w.team->market = 4;
  screen->saveSlot();
  EXPECT_EQ(w.team->market, 4);
  EXPECT_EQ(w.team->arena, w.standard.arenas[0]->id);
}

// The files were written under the old name, so the save has to work out which to delete before
// the rename is lost. Helmet, goalie helmet and cap go, while the jersey and jacket colours did
// not change.
TEST_F(TeamEditScreenTest, ARenameAndOneHelmetColourDeleteTheOldNamesHelmetsAndCap) {
  auto screen = Open(w.team);
  SignalLog picker(screen.get(), &TeamEditScreen::openColorPicker);
  // The slot remembers which colour is being edited, and the next valid colorSelected goes to that
  // one.
  screen->setHelmetSecondColor();
  ASSERT_EQ(picker.count(), 1);
  EXPECT_EQ(picker.first().at(0).value<QColor>(), w.team->helmetColor2);  // the stored colour
  screen->colorSelected(QColor());                                        // cancelled: ignored
  screen->colorSelected(QColor(10, 20, 30));
  EXPECT_EQ(w.team->helmetColor2, QColor(0xFF, 0xFF, 0xFF));  // nothing before SAVE
  Field<QLineEdit>(*screen, "_TeamName")->setText(QStringLiteral("Harbour"));
  Field<QComboBox>(*screen, "_DraftOne1")->setCurrentIndex(1);  // 2015 round 2 to the rival
  screen->saveSlot();
  EXPECT_EQ(w.team->name, QStringLiteral("Harbour"));
  EXPECT_EQ(w.team->helmetColor2, QColor(10, 20, 30));
  EXPECT_EQ(w.team->GetDraftPickOwner(2015, 2), w.rival->id);
  EXPECT_EQ(ExistingFiles(files), Named({0, 1}));                                        // jersey and jacket stay
  EXPECT_EQ(Field<QLineEdit>(*screen, "_TeamName")->text(), QStringLiteral("Harbour"));  // refreshed
}

// The first save only gives the team its odd name. The files under that name can be written after
// it, and the second helmet change then makes the screen delete by a name that contains a path.
TEST_F(TeamEditScreenTest, ATeamRenamedWithAPathDeletesNothingOutsideItsFolder) {
  auto screen = Open(w.team);
  Field<QLineEdit>(*screen, "_TeamName")->setText(QStringLiteral("../x"));
  Field<QLineEdit>(*screen, "_NickName")->clear();
  screen->setHelmetMainColor();
  screen->colorSelected(Qt::darkRed);
  screen->saveSlot();
  ASSERT_EQ(w.team->name, QStringLiteral("../x"));
  const QStringList underPathName = WriteUniformFiles(*w.team);
  screen->setHelmetMainColor();
  screen->colorSelected(Qt::darkBlue);
  screen->saveSlot();
  // The last two parts of each path are compared, folder and file name, and just the jersey and
  // jacket may be left. The three files placed outside must all survive.
  EXPECT_EQ(ExistingFiles(underPathName), QStringList({underPathName[0].section(QLatin1Char('/'), -2),
                                                       underPathName[1].section(QLatin1Char('/'), -2)}));
  EXPECT_EQ(ExistingFiles(w.outside).size(), 3);
}

// The slots are called although the button is disabled, so saveSlot itself has to refuse. Name,
// colour and all five files stay as they were.
TEST_F(TeamEditScreenTest, WithoutCommissionerModeSaveChangesNothing) {
  w.manager->commissioner = false;
  auto screen = Open(w.team);
  EXPECT_FALSE(Field<QPushButton>(*screen, "action_button")->isEnabled());
  Field<QLineEdit>(*screen, "_TeamName")->setText(QStringLiteral("Stolen"));
  screen->setJerseyMainColor();
  screen->colorSelected(Qt::green);
  screen->saveSlot();
  EXPECT_EQ(w.team->name, QStringLiteral("Team 0"));
  EXPECT_EQ(w.team->jerseyColor1, QColor(0xFF, 0x00, 0x00));
  EXPECT_EQ(ExistingFiles(files).size(), 5);
}

// The mode is checked on a fresh opening and on Back alike, so an entry stored while the manager
// was a commissioner cannot reopen the editor later.
TEST_F(TeamEditScreenTest, TheOpenerAndBackLeadToTheTeamHomeWithoutCommissionerMode) {
  for (bool commissioner : {true, false}) {
    for (bool fromHistory : {false, true}) {
      SCOPED_TRACE(commissioner ? "commissioner" : "manager");
      SCOPED_TRACE(fromHistory ? "back" : "fresh");
      ShellHarness shell;
      shell.EnterGame();
      g_CurrentManager = static_cast<quint16>(w.manager->id);
      w.manager->commissioner = commissioner;
      g_SelectedTeam = w.team->id;
      if (fromHistory) {
        // The history is cleared first so that position 0 is the entry just pushed, with the team
        // id as its stored value.
        ClearScreenHistory();
        PushScreenHistory(TeamEditScreen::kScreenId, {w.team->id});
        g_HistoryPos = 0;
      }
      shell.manager->openTeamEditScreen(fromHistory);
      RunDeferredDeletes();
      EXPECT_EQ(shell.CurrentId(), commissioner ? TeamEditScreen::kScreenId : TeamHomeScreen::kScreenId);
    }
  }
}

// With no team the save and colour slots must do nothing. The last refresh runs after the world
// has been emptied, and the test passes by getting through it without a crash.
TEST_F(TeamEditScreenTest, OpensWithoutATeam) {
  auto screen = Open(nullptr);
  EXPECT_FALSE(Field<QPushButton>(*screen, "action_button")->isEnabled());
  screen->saveSlot();
  screen->setPrimaryColor();
  screen->colorSelected(Qt::red);
  world.Reset();
  screen->updateScreen();
}

}  // namespace
