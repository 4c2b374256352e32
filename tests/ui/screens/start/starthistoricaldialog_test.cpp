// The historical game dialog on the shipped "Historical.quick": the reading and the page, the
// game-name checks, Cancel, a data folder of another version, and the game that follows. With
// VKR_SHOTS_DIR set, StartHistoricalGallery writes the page there as
// "start_historical_1280x768.png" and "start_historical_1024x768.png".
#include "ui/screens/start/starthistoricaldialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "support/shipped_game_folders.h"
#include "support/test_paths.h"
#include "ui/screens/start/addmanagerdialog.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/helper/foldercopy.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

QString ShippedCustomData() {
  return QDir(QDir(BuildDataDir()).filePath(QStringLiteral("../default_data"))).absolutePath();
}

// The dialog in a shown window on the shipped historical world, its signals recorded.
class Historical {
 public:
  explicit Historical(const QString& customData = ShippedCustomData()) {
    g_FolderList[VKR_CUST_DATA] = customData;  // put back by `folders`
    RandSeedValue(11);
    host.resize(1024, 768);
    dialog = new StartHistoricalDialog(&host, StartHistoricalDialog::kWidth, StartHistoricalDialog::kHeight,
                                       QStringLiteral("Start a Historical Game"), QString(), QStringLiteral("OK"),
                                       QStringLiteral("CANCEL"), QString());
    QObject::connect(dialog, &StartHistoricalDialog::OpenProgressBar, [this](int total) { opened << total; });
    QObject::connect(dialog, &StartHistoricalDialog::UpdateProgressBar,
                     [this](int step, const QString&) { steps << step; });
    QObject::connect(dialog, &StartHistoricalDialog::openMessageDialog,
                     [this](const QString& header, const QString& text, const QString&, const QString&,
                            const QString&) { messages << header + QLatin1Char('|') + text; });
    QObject::connect(dialog, &BaseDialog::closeDialog, [this] { ++closeRequests; });
    QObject::connect(dialog, &StartHistoricalDialog::closeStartDialog, [this] { ++startClosed; });
    QObject::connect(dialog, &StartHistoricalDialog::openAddManagerDialog, [this] { ++addManager; });
    host.show();
    QApplication::setActiveWindow(&host);
  }
  ~Historical() {
    if (g_Database) {
      g_Database->CloseGame(false);
      delete g_Database;
      g_Database = nullptr;
    }
  }

  LineEdit* Name() const { return dialog->findChild<LineEdit*>(QStringLiteral("_GameName")); }
  ComboBox* Seasons() const { return dialog->findChild<ComboBox*>(QStringLiteral("_SeasonCombo")); }
  void SelectSeason(int year) const { Seasons()->setCurrentIndex(Seasons()->findData(year)); }
  void Submit(const QString& name) {
    Name()->setText(name);
    dialog->okReactionSlot();
  }

  ShippedGameFolders folders;
  QWidget host;
  StartHistoricalDialog* dialog = nullptr;
  QList<int> opened;
  QList<int> steps;
  QStringList messages;
  int closeRequests = 0;
  int startClosed = 0;
  int addManager = 0;
};

bool WorldListsEmpty() {
  return g_LeagueList.isEmpty() && g_TeamList.isEmpty() && g_PlayerList.isEmpty() && g_PersonalList.isEmpty() &&
         g_NationList.isEmpty() && g_CityList.isEmpty() && g_RulesList.isEmpty() && g_DraftList.isEmpty() &&
         g_TournamentList.isEmpty() && g_ArenaList.isEmpty();
}

TEST(StartHistoricalDialog, ReadsInEighteenStepsThenShowsTheSeasonsWithTheNameFocused) {
  FixtureWorld world;
  Historical h;
  h.dialog->okReactionSlot();  // the opener's skipSelectDb
  EXPECT_EQ(h.opened.value(0), 18);
  EXPECT_EQ(h.steps.first(), 1);
  EXPECT_EQ(h.steps.last(), 17);
  EXPECT_EQ(h.dialog->stage(), 1);
  ComboBox* seasons = h.Seasons();
  ASSERT_NE(seasons, nullptr);
  ASSERT_EQ(seasons->count(), 2014 - 1966 + 1);
  for (int i = 0; i < seasons->count(); ++i) {
    EXPECT_EQ(seasons->itemText(i), QString::number(1966 + i));
    EXPECT_EQ(seasons->itemData(i).toInt(), 1966 + i);
  }
  EXPECT_EQ(seasons->currentIndex(), 0);
  EXPECT_EQ(h.dialog->findChild<ComboBox*>(QStringLiteral("_DevelopmentCombo"))->count(), 2);
  for (const char* box : {"auto_expand_check", "expansion_draft_check", "draft_rookie_check", "use_ini_draft"})
    EXPECT_FALSE(h.dialog->findChild<QCheckBox*>(QLatin1String(box))->isChecked()) << box;
  EXPECT_TRUE(h.Name()->hasFocus());
  EXPECT_TRUE(h.messages.isEmpty());

  // Return in the name field is OK.
  h.Name()->setText(QStringLiteral("   "));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(h.Name(), &enter);
  EXPECT_EQ(h.messages, QStringList{QStringLiteral("Error!|Invalid Game Name!")});
}

TEST(StartHistoricalDialog, RefusedNamesKeepTheDialogAndACorrectedNameEndsWithTheManagerDialog) {
  FixtureWorld world;
  ASSERT_TRUE(QDir(world.SavedGamesFolder()).mkdir(QStringLiteral("Taken.lg")));
  Historical h;
  h.dialog->okReactionSlot();
  const struct {
    const char* name;
    const char* message;
  } refused[] = {
      {"   ", "Invalid Game Name!"},
      {"a/b", "Invalid Game Name!"},
      {"../up", "Invalid Game Name!"},
      {"Taken", "This game name already exists!"},
      {" Taken ", "This game name already exists!"},
  };
  for (const auto& r : refused) {
    h.messages.clear();
    h.Submit(QLatin1String(r.name));
    EXPECT_EQ(h.messages, QStringList{QStringLiteral("Error!|") + QLatin1String(r.message)}) << r.name;
  }
  EXPECT_EQ(h.closeRequests, 0);
  EXPECT_EQ(QDir(world.SavedGamesFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("Taken.lg")});

  h.messages.clear();
  h.SelectSeason(1967);
  h.Submit(QStringLiteral("  My   Era "));
  EXPECT_TRUE(h.messages.isEmpty()) << qPrintable(h.messages.join(QLatin1Char('\n')));
  EXPECT_EQ(h.addManager, 1);  // after an error, the dialog hands over itself
  EXPECT_EQ(h.startClosed, 0);
  EXPECT_TRUE(QDir(world.SavedGamesFolder()).exists(QStringLiteral("My Era.lg/graphics/logo_teams")));
  ASSERT_NE(g_Database, nullptr);
  EXPECT_EQ(g_Database->folderName, QStringLiteral("My Era.lg"));
  EXPECT_EQ(g_WorldState->GameMode, kHistoricalWorld);
  EXPECT_EQ(g_WorldState->Season, 1967);
  EXPECT_EQ(g_LeagueList.size(), 2);
}

TEST(StartHistoricalDialog, CancelAfterTheReadingLeavesNoRecord) {
  FixtureWorld world;
  Historical h;
  h.dialog->okReactionSlot();
  ASSERT_EQ(h.dialog->stage(), 1);
  EXPECT_FALSE(g_NationList.isEmpty());
  h.dialog->cancelReactionSlot();
  EXPECT_EQ(h.closeRequests, 1);
  EXPECT_TRUE(WorldListsEmpty());
  EXPECT_TRUE(h.dialog->source().players.isEmpty());
}

TEST(StartHistoricalDialog, AnotherDataVersionClosesTheDialogWithNothingRead) {
  FixtureWorld world;
  QTemporaryDir custom;
  const QString shipped = QDir(ShippedCustomData()).filePath(QStringLiteral("quickstart_games/Historical.quick"));
  const QString copy = QDir(custom.path()).filePath(QStringLiteral("quickstart_games/Historical.quick"));
  ASSERT_TRUE(QDir().mkpath(copy));
  for (const QString& file : QDir(shipped).entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(QDir(shipped).filePath(file), QDir(copy).filePath(file)));
  QFile continents(QDir(copy).filePath(QStringLiteral("continents.dat")));
  ASSERT_TRUE(continents.open(QIODevice::ReadWrite));
  QByteArray bytes = continents.readAll();
  bytes[5] = bytes[5] == '9' ? '8' : '9';  // a digit of the data version text
  continents.seek(0);
  continents.write(bytes);
  continents.close();

  Historical h(custom.path());
  h.dialog->okReactionSlot();
  EXPECT_EQ(h.messages, QStringList{QStringLiteral("Error!|Invalid Database Version!")});
  EXPECT_EQ(h.closeRequests, 1);
  EXPECT_EQ(h.dialog->stage(), 0);
  EXPECT_TRUE(WorldListsEmpty());
}

// The shipped data dresses the club's roster: the week passes without a notice that stops the day.
TEST(StartHistoricalDialog, AManagerOfA1967ClubPlaysAWeekThroughTheTopBar) {
  FixtureWorld world;
  ShippedGameFolders folders;
  RandSeedValue(5);
  ShellHarness shell;
  shell.manager->show();
  shell.manager->openStartHistoricalDialog();
  auto* dialog = shell.TopDialog<StartHistoricalDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->stage(), 1);
  auto* seasons = dialog->findChild<ComboBox*>(QStringLiteral("_SeasonCombo"));
  seasons->setCurrentIndex(seasons->findData(1967));
  dialog->findChild<LineEdit*>(QStringLiteral("_GameName"))->setText(QStringLiteral("Week"));
  dialog->okReactionSlot();
  RunDeferredDeletes();
  auto* setup = shell.TopDialog<AddManagerDialog>();
  ASSERT_NE(setup, nullptr);
  QAction* clubEntry = nullptr;
  for (QAction* action : setup->teamMenu->actions())
    if (QMenu* sub = action->menu())
      for (QAction* entry : sub->actions()) {
        const CTeam* team = GetTeamByIndex(entry->data().toInt());
        if (!clubEntry && team && team->league == 0 && team->active) clubEntry = entry;
      }
  ASSERT_NE(clubEntry, nullptr);
  const int clubId = clubEntry->data().toInt();
  clubEntry->trigger();
  setup->firstNameEdit->setText(QStringLiteral("Ada"));
  setup->lastNameEdit->setText(QStringLiteral("Hart"));
  setup->okButton->click();
  RunDeferredDeletes();
  ASSERT_TRUE(shell.manager->OpenDialogs().isEmpty());
  const CPersonal* manager = g_PersonalList.value(g_CurrentManager);
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->team, clubId);
  const QDate start = WorldDate();
  for (int day = 0; day < 14 && WorldDate() < start.addDays(7); ++day) {
    shell.bar->finishTodayButton->click();
    RunDeferredDeletes();
    for (int stop = 0; stop < 20 && !shell.manager->OpenDialogs().isEmpty(); ++stop) {
      shell.manager->closeDialog();
      RunDeferredDeletes();
    }
  }
  EXPECT_GE(WorldDate(), start.addDays(7));
  EXPECT_EQ(g_WorldState->GameMode, kHistoricalWorld);
}

TEST(StartHistoricalGallery, ThePage) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  FixtureWorld world;
  ShippedGameFolders folders;
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.manager->openStartHistoricalDialog();
    auto* dialog = shell.TopDialog<StartHistoricalDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->stage(), 1);
    dialog->findChild<LineEdit*>(QStringLiteral("_GameName"))->setText(QStringLiteral("Brookhaven Era"));
    QCoreApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    if (!shots.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(shots));
      const QString name = QStringLiteral("start_historical_%1x%2.png").arg(size.width()).arg(size.height());
      EXPECT_TRUE(picture.save(QDir(shots).filePath(name)));
    }
    dialog->cancelReactionSlot();
    RunDeferredDeletes();
  }
}

}  // namespace
