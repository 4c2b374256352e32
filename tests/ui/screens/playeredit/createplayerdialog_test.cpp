/*
 * Runs the create-player dialog against a small built world by calling its OK slot directly, then
 * reads the world's player list. The fixture makes the current human manager a commissioner and
 * selects the north league; without either, the dialog creates nothing. Tests that change these
 * globals do so before opening a dialog, and the destructor clears the flag and the selection.
 */
#include "ui/screens/playeredit/createplayerdialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "ui/shell/selection.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playeredit.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"

namespace {

class CreatePlayerDialogTest : public ::testing::Test {
 protected:
  CreatePlayerDialogTest() {
    w = world.BuildStandardWorld();
    commissioner = GetCurrentHumanManager();
    if (commissioner) commissioner->commissioner = true;
    g_CurrentLeague = quint16(w.leagues.north->id);
  }
  ~CreatePlayerDialogTest() override {
    if (commissioner) commissioner->commissioner = false;
    ResetSelection();
  }
  // The window is passed as parent. It is declared last in the fixture, so it is destroyed before
  // the world.
  CreatePlayerDialog* Open() {
    return new CreatePlayerDialog(&window, 630, 350, "Create Player", QString(), "OK", "Cancel", QString());
  }

  FixtureWorld world;
  StandardWorld w;
  CPersonal* commissioner = nullptr;
  QWidget window;
};

TEST_F(CreatePlayerDialogTest, UnchangedOkCreatesJoeAverageAndOpensHisProfile) {
  ASSERT_TRUE(commissioner);
  const qint32 count = g_PlayerList.size();
  CreatePlayerDialog* dialog = Open();
  int profile = 0, closed = 0;
  QObject::connect(dialog, &CreatePlayerDialog::openPlayerInfoScreen, [&profile] { ++profile; });
  QObject::connect(dialog, &BaseDialog::closeDialog, [&closed] { ++closed; });
  EXPECT_EQ(dialog->nationCombo->currentData().toInt(), int(w.leagues.north->nationIndex));
  ASSERT_TRUE(dialog->okButton->isEnabled());
  dialog->okReactionSlot();
  ASSERT_EQ(g_PlayerList.size(), count + 1);
  const CPlayer* made = g_PlayerList.last();
  // The id is the index in the player list, so the new player's id equals the old size.
  EXPECT_EQ(made->id, count);
  EXPECT_EQ(g_SelectedPlayer, count);
  EXPECT_EQ(made->firstName->text, QStringLiteral("Joe"));
  EXPECT_EQ(made->lastName->text, QStringLiteral("Average"));
  EXPECT_EQ(made->position, kPositionGoalie);
  EXPECT_EQ(made->nationality, w.leagues.north->nationIndex);
  // Rights are free exactly in full leagues with a draft index of 0 or more.
  for (int i = 0; i < g_LeagueList.size(); ++i) {
    const CLeague* league = g_LeagueList.at(i);
    EXPECT_EQ(made->GetRightsTeam(i) == kRightsFree, league->isFullLeague && league->draftIndex >= 0) << i;
  }
  EXPECT_EQ(profile, 1);
  EXPECT_EQ(closed, 1);
}

TEST_F(CreatePlayerDialogTest, RandomNameIgnoresTheTypedOne) {
  CreatePlayerDialog* dialog = Open();
  dialog->firstName->setText(QStringLiteral("Typedfirst"));
  dialog->randomName->setChecked(true);
  dialog->okReactionSlot();
  EXPECT_NE(g_PlayerList.last()->firstName->text, QStringLiteral("Typedfirst"));
}

TEST_F(CreatePlayerDialogTest, NoLeagueOrNoCommissionerCreatesNothing) {
  const qint32 count = g_PlayerList.size();
  // One past the last valid index, so no league is selected.
  g_CurrentLeague = quint16(g_LeagueList.size());
  CreatePlayerDialog* dialog = Open();
  EXPECT_FALSE(dialog->okButton->isEnabled());
  dialog->okReactionSlot();
  // With the league valid again, only the missing commissioner flag can stop the second dialog.
  g_CurrentLeague = quint16(w.leagues.north->id);
  commissioner->commissioner = false;
  Open()->okReactionSlot();
  EXPECT_EQ(g_PlayerList.size(), count);
}

}  // namespace
