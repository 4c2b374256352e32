// The modern-game wizard on a master database written from the fixture's standard world, kept
// in a scratch custom data folder, or on the generated database the build ships, copied into
// one. With VKR_SHOTS_DIR set, StartGameWizardGallery writes its database, Create User, Select
// Team and world-creation pages and the started world's home page there as
// "wizard_<page>_<width>x<height>.png".
#include "ui/screens/start/startgamedialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include "fixtures/fixture_world.h"
#include "support/gallery_shot.h"
#include "support/generated_database.h"
#include "support/test_paths.h"
#include "ui/screens/simulation/messagedialog.h"
#include "ui/screens/simulation/messagedialoglong.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/tables/table.h"
#include "world/helper/foldercopy.h"
#include "world/leagues/league.h"
#include "world/masterdb/masterformat.h"
#include "world/masterdb/masterimport.h"
#include "world/records/base/folders.h"
#include "world/records/database/quickstart.h"
#include "world/records/database/quickstartgame.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

QString BuiltData() { return QDir(QDir(BuildDataDir()).filePath(QStringLiteral("../default_data"))).absolutePath(); }

// The standard world written as the custom data folder's "database/master" under the name
// "<b>x</b>", the world emptied, and the wizard opened by the shell.
class WizardTest : public ::testing::Test {
 public:
  enum Source {
    kStandard,   // the standard world's database
    kShipped,    // the database the build ships, read in place, as a player sees it
    kGenerated,  // the shipped database copied into the scratch folder, which the export writes
  };
  void Open(int width = 1280, int height = 768, Source source = kStandard) {
    savedCustom = g_FolderList.value(VKR_CUST_DATA);
    if (source == kShipped) {
      g_FolderList[VKR_CUST_DATA] = BuiltData();
    } else if (source == kGenerated) {
      ASSERT_TRUE(CopyGeneratedDatabase(custom.path()));
      g_FolderList[VKR_CUST_DATA] = custom.path();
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
  // "Current 2015", then Create User: the Select Team page, whose next press creates the world.
  void ToSelectTeam() {
    StartCurrent();
    Continue()->click();
    RunDeferredDeletes();
    ASSERT_EQ(wizard->m_Step, StartGameDialog::kSelectTeam);
  }
  QString Quickstart(const char* name) const {
    return QDir(custom.path()).filePath(QStringLiteral("quickstart_games/") + QLatin1String(name));
  }
  // The text of every open message popup.
  QStringList Messages() const {
    QStringList texts;
    for (QWidget* open : shell->manager->OpenDialogs()) {
      if (auto* message = qobject_cast<MessageDialog*>(open)) texts << message->text->text();
      if (auto* message = qobject_cast<MessageDialogLong*>(open)) texts << message->text->text();
    }
    return texts;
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

// Meaningful in full once every stage of the creation is filled; with empty stages it shows the
// hand-over, the export and the guard against a second press.
TEST_F(WizardTest, TheLastContinueWritesMajorsQuickOnceAndStartsTheGame) {
  Open(1280, 768, kGenerated);
  ToSelectTeam();
  const quint16 manager = g_CurrentManager;
  int created = 0;
  QObject::connect(wizard, &StartGameDialog::CreateGame, [&created] { ++created; });
  const QPointer<StartGameDialog> guard(wizard);
  // A press that arrives while the creation lets events run starts nothing.
  bool pressed = false;
  QObject::connect(wizard, &StartGameDialog::UpdateProgressBar, wizard, [&] {
    if (pressed) return;
    pressed = true;
    EXPECT_FALSE(Continue()->isEnabled());
    wizard->ContinueSlot();
  });
  Continue()->click();
  RunDeferredDeletes();
  EXPECT_TRUE(pressed);
  EXPECT_EQ(created, 1);
  EXPECT_TRUE(Messages().isEmpty()) << qPrintable(Messages().join(QLatin1Char('\n')));
  QuickstartInfo info;
  EXPECT_TRUE(ReadQuickstartInfo(Quickstart("Majors.quick"), &info));
  EXPECT_EQ(info.name, QStringLiteral("Majors"));
  for (const QString& file : QuickstartRecordFiles())
    EXPECT_TRUE(QFile::exists(QDir(Quickstart("Majors.quick")).filePath(file))) << qPrintable(file);
  EXPECT_FALSE(QFileInfo::exists(Quickstart("Majors.quick.partial")));
  EXPECT_EQ(shell->manager->CurrentScreenId(), ScreenId::kHome);
  EXPECT_EQ(g_CurrentManager, kNoManager);
  for (const CTeam* team : qAsConst(g_TeamList)) {
    EXPECT_NE(team->generalManager, manager) << qPrintable(team->name);
    EXPECT_NE(team->headCoach, manager) << qPrintable(team->name);
  }
  // Nothing of the program's shipped worlds was touched.
  EXPECT_FALSE(QFileInfo::exists(QDir(BuiltData()).filePath(QStringLiteral("quickstart_games/Majors.quick.partial"))));
  EXPECT_FALSE(guard);  // the wizard closed itself
  EXPECT_EQ(created, 1);
}

TEST_F(WizardTest, AQuickstartThatCannotBeWrittenIsReportedAndThePreviousOneStillStarts) {
  Open(1280, 768, kGenerated);
  const QString previous = Quickstart("Majors.quick");
  ASSERT_TRUE(QDir().mkpath(previous));
  ASSERT_TRUE(CopyFolderContents(QDir(QDir(BuiltData()).filePath(QStringLiteral("quickstart_games/Majors.quick"))),
                                 QDir(previous), nullptr, nullptr, nullptr, nullptr, false));
  QFile players(QDir(previous).filePath(QStringLiteral("players.dat")));
  ASSERT_TRUE(players.open(QIODevice::ReadOnly));
  const QByteArray before = players.readAll();
  players.close();
  // A link where the new world would be written: the export refuses to follow it.
  QTemporaryDir elsewhere;
  ASSERT_TRUE(QFile::link(elsewhere.path(), previous + QStringLiteral(".partial")));
  ToSelectTeam();
  int created = 0;
  QObject::connect(wizard, &StartGameDialog::CreateGame, [&created] { ++created; });
  Continue()->click();
  RunDeferredDeletes();
  EXPECT_EQ(created, 1);  // the world made is played all the same
  const QStringList messages = Messages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Could not save quickstart!")))
      << qPrintable(messages.first());
  EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
  ASSERT_TRUE(players.open(QIODevice::ReadOnly));
  EXPECT_EQ(players.readAll(), before);
  players.close();
  QString reason;
  EXPECT_EQ(StartQuickstartGame(QStringLiteral("Again"), QString(), 0, {}, &reason), QuickstartFailure::kNone)
      << qPrintable(reason);
  EXPECT_FALSE(g_PlayerList.isEmpty());
}

// The wizard opened on `source` at each gallery size and walked by `walk`, which shoots the
// window with the function it is given.
template <class Walk>
void ShootWizard(WizardTest::Source source, Walk walk) {
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    struct Wizard : WizardTest {
      void TestBody() override {}
    } test;
    BuiltSkin skin;
    ASSERT_TRUE(skin.loaded);
    test.Open(size.width(), size.height(), source);
    const auto shoot = [&](const char* stem) {
      const QImage picture = test.shell->manager->grab().toImage();
      ASSERT_EQ(picture.size(), size);
      SaveGalleryShot(picture, QLatin1String(stem));
    };
    walk(test, shoot);
    test.TearDown();
  }
}

TEST(StartGameWizardGallery, DatabaseCreateUserAndSelectTeam) {
  ShootWizard(WizardTest::kShipped, [](WizardTest& test, const auto& shoot) {
    shoot("wizard_database");
    test.StartCurrent();
    shoot("wizard_create_user");
    test.Continue()->click();
    RunDeferredDeletes();
    shoot("wizard_select_team");
  });
}

// Step 8 on the generated database: the progress of the creation, then the started world's home
// page.
TEST(StartGameWizardGallery, CreateWorldAndHomePage) {
  ShootWizard(WizardTest::kGenerated, [](WizardTest& test, const auto& shoot) {
    test.ToSelectTeam();
    int updates = 0;
    QObject::connect(test.wizard, &StartGameDialog::UpdateProgressBar, test.wizard, [&] {
      if (++updates == 8) shoot("wizard_create_world");
    });
    test.Continue()->click();
    RunDeferredDeletes();
    EXPECT_GE(updates, 8);
    shoot("wizard_started_home");
  });
}

}  // namespace
