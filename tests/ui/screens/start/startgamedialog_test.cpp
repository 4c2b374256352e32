// The modern-game wizard on a master database written from the fixture's standard world, kept
// in a scratch custom data folder. With VKR_SHOTS_DIR set, StartGameWizardGallery writes its
// database, Create User and Select Team pages there as "wizard_<page>_<width>x<height>.png".
#include "ui/screens/start/startgamedialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include "fixtures/fixture_world.h"
#include "support/gallery_shot.h"
#include "support/test_paths.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/masterdb/masterformat.h"
#include "world/masterdb/masterimport.h"
#include "world/records/base/folders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

// The standard world written as the custom data folder's "database/master" under the name
// "<b>x</b>", the world emptied, and the wizard opened by the shell.
class WizardTest : public ::testing::Test {
 public:
  // With `shipped` the wizard reads the database the build ships, as a player sees it.
  void Open(int width = 1280, int height = 768, bool shipped = false) {
    savedCustom = g_FolderList.value(VKR_CUST_DATA);
    if (shipped) {
      g_FolderList[VKR_CUST_DATA] =
          QDir(QDir(BuildDataDir()).filePath(QStringLiteral("../default_data"))).absolutePath();
    } else {
      world.BuildStandardWorld();
      const MasterDatabase database = BuildMasterDatabase(
          {QStringLiteral("<b>x</b>"), QStringLiteral("Velkora 2"), QStringLiteral("<i>all</i> the leagues")});
      QString error;
      ASSERT_TRUE(
          WriteMasterDatabase(QDir(custom.path()).filePath(QStringLiteral("database/master")), database, true, &error))
          << qPrintable(error);
      world.Reset();
      g_FolderList[VKR_CUST_DATA] = custom.path();
    }
    shell = std::make_unique<ShellHarness>(width, height);
    shell->manager->show();
    shell->manager->openStartScreen(false);  // the wizard opens from the start page, without the top bar
    shell->manager->openNewGameDialog(false);
    const QList<QWidget*> open = shell->manager->OpenDialogs();
    wizard = open.isEmpty() ? nullptr : qobject_cast<StartGameDialog*>(open.last());
    ASSERT_NE(wizard, nullptr);
  }
  void TearDown() override {
    shell.reset();
    if (!savedCustom.isNull()) g_FolderList[VKR_CUST_DATA] = savedCustom;
  }
  template <class W>
  W* Child(const char* name) const {
    return wizard->findChild<W*>(QLatin1String(name));
  }
  QPushButton* Continue() const { return Child<QPushButton>("continue"); }
  // The first press of "Current 2015": the world is read and set up, Create User shows.
  void StartCurrent() {
    Continue()->click();
    RunDeferredDeletes();
  }

  FixtureWorld world;
  QTemporaryDir custom;
  QString savedCustom;
  std::unique_ptr<ShellHarness> shell;
  StartGameDialog* wizard = nullptr;
};

TEST_F(WizardTest, TheDatabasePageShowsTheStartButtonsAndTheDatabaseLiterally) {
  Open();
  EXPECT_EQ(wizard->objectName(), QStringLiteral("Popup"));
  EXPECT_EQ(wizard->geometry(), QRect(1280 / 2 - 450, 768 / 2 - 275, 900, 550));
  EXPECT_FALSE(shell->manager->findChild<QLabel*>(QStringLiteral("dialog_header")));
  ASSERT_TRUE(Continue());
  EXPECT_EQ(Continue()->text(), QStringLiteral("Current 2015"));
  EXPECT_TRUE(Continue()->isVisible());
  EXPECT_TRUE(Child<QPushButton>("hist")->isVisible());
  const QList<QPushButton*> dated = wizard->findChildren<QPushButton*>(QStringLiteral("openingDay"));
  ASSERT_EQ(dated.size(), 2);
  for (const QPushButton* button : dated) EXPECT_FALSE(button->isVisible());
  QLabel* name = Child<QLabel>("_name");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text(), QStringLiteral("<b>x</b>"));
  EXPECT_EQ(name->textFormat(), Qt::PlainText);
  EXPECT_EQ(Child<QTextEdit>("_description")->toPlainText(), QStringLiteral("<i>all</i> the leagues"));
  wizard->ShowDatabase(1);
  EXPECT_EQ(wizard->m_Database, 0);
}

TEST_F(WizardTest, TheFirstPressOfCurrent2015BuildsTheWorldAndShowsCreateUser) {
  Open();
  StartCurrent();
  ASSERT_TRUE(g_WorldState);
  EXPECT_EQ(g_WorldState->Season, 2015);
  EXPECT_EQ(g_WorldState->Date, QDate(2015, 8, 15));
  EXPECT_EQ(wizard->m_Database, 0);
  EXPECT_EQ(wizard->m_Step, StartGameDialog::kCreateUser);
  EXPECT_EQ(Continue()->text(), QStringLiteral("Continue"));
  EXPECT_TRUE(Continue()->isEnabled());
  EXPECT_TRUE(Child<QLabel>("headerCreateUser"));
  EXPECT_FALSE(Child<QPushButton>("hist"));
  // The hidden second dated button stays hidden.
  const QList<QPushButton*> dated = wizard->findChildren<QPushButton*>(QStringLiteral("openingDay"));
  ASSERT_EQ(dated.size(), 1);
  EXPECT_FALSE(dated.first()->isVisible());
  ASSERT_FALSE(g_LeagueList.isEmpty());
  for (const CLeague* league : g_LeagueList) EXPECT_EQ(league->detailLevel, 2) << qPrintable(league->name);
  EXPECT_EQ(wizard->m_FavTeam, -1);
  EXPECT_EQ(wizard->m_Nation, 0);
  // A later press only continues.
  Continue()->click();
  RunDeferredDeletes();
  EXPECT_EQ(wizard->m_Step, StartGameDialog::kSelectTeam);
  EXPECT_EQ(g_WorldState->Season, 2015);
  EXPECT_FALSE(Child<QLabel>("headerCreateUser"));
  EXPECT_FALSE(Child<QComboBox>("_NationCombo"));
}

TEST_F(WizardTest, SelectTeamBrowsesTheTeamsAndNoTeamEmptiesThePlayers) {
  Open();
  StartCurrent();
  Continue()->click();
  RunDeferredDeletes();
  ASSERT_EQ(wizard->m_Step, StartGameDialog::kSelectTeam);
  Table* teams = wizard->m_TeamTable;
  Table* players = wizard->m_PlayerTable;
  ASSERT_TRUE(teams && players);
  QLabel* label = Child<QLabel>("_TeamLabel");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), g_TeamList.at(0)->GetFullName());
  EXPECT_EQ(Child<QComboBox>("_LeagueCombo")->currentData().toInt(), 0);  // the league of the rows
  EXPECT_GT(players->topLevelItemCount(), 0);
  EXPECT_EQ(players->headerItem()->text(4), QStringLiteral("Natinality"));
  QTreeWidgetItem* none = nullptr;
  for (int row = 0; row < teams->topLevelItemCount(); ++row)
    if (teams->topLevelItem(row)->text(1) == QStringLiteral("-1")) none = teams->topLevelItem(row);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->text(0), QStringLiteral("No Team"));
  const int rows = players->topLevelItemCount();
  wizard->ChangeTeamSlot(none, 1);  // the "Id" column changes nothing
  EXPECT_EQ(players->topLevelItemCount(), rows);
  wizard->ChangeTeamSlot(none, 0);
  EXPECT_EQ(wizard->m_Team, -1);
  EXPECT_EQ(players->topLevelItemCount(), 0);
  EXPECT_EQ(label->text(), QStringLiteral("No Team"));
  // Another roster set rebuilds the columns.
  wizard->ChangeTeamSlot(teams->topLevelItem(0) == none ? teams->topLevelItem(1) : teams->topLevelItem(0), 0);
  wizard->SelectRosterSet(5);
  EXPECT_EQ(players->columnCount(), 13);
  EXPECT_EQ(players->headerItem()->text(12), QStringLiteral("Ska"));
}

TEST(StartGameWizardGallery, DatabaseCreateUserAndSelectTeam) {
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    struct Wizard : WizardTest {
      void TestBody() override {}
    } test;
    BuiltSkin skin;
    ASSERT_TRUE(skin.loaded);
    test.Open(size.width(), size.height(), true);
    const auto shoot = [&](const char* stem) {
      const QImage picture = test.shell->manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      SaveGalleryShot(picture, QLatin1String(stem));
    };
    shoot("wizard_database");
    test.StartCurrent();
    shoot("wizard_create_user");
    test.Continue()->click();
    RunDeferredDeletes();
    shoot("wizard_select_team");
    test.TearDown();
  }
}

}  // namespace
