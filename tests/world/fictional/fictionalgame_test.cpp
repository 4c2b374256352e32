/*
 * Takes a new game from its typed name to a world that is ready to play. CreateFictionalGameFolder
 * turns the name into a folder, CreateFictionalGame fills the world and FinishFictionalGame ends
 * the work, in that order. The fixture's Create runs this chain on a built wizard world and
 * records the progress reports and the time between them. The tests then read the result from the
 * global lists and the open database.
 */
#include "world/fictional/fictionalgame.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "fixtures/wizardworld_world.h"
#include "support/instrumented.h"
#include "support/thread_clock.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The folder entries of the saved-games folder.
QStringList SavedEntries(const FixtureWorld& world) {
  // QDir::System adds entries such as broken links, which a plain listing would leave out.
  return QDir(world.SavedGamesFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
}

TEST(FictionalGameFolder, TheNameIsTidiedAndRefusedOnlyAsAWholeWithNothingMadeOutside) {
  FixtureWorld world;
  QString folder;
  // Blanks at both ends go and inner runs shrink to one before ".lg" is added.
  EXPECT_EQ(CreateFictionalGameFolder(QStringLiteral("  My   Game "), &folder), FictionalGameFolder::kCreated);
  EXPECT_EQ(folder, QStringLiteral("My Game.lg"));
  EXPECT_TRUE(QFileInfo(QDir(world.SavedGamesFolder()).filePath(folder)).isDir());
  // The clean spelling meets the folder made from the untidy one, so names are compared after
  // tidying.
  EXPECT_EQ(CreateFictionalGameFolder(QStringLiteral("My Game")), FictionalGameFolder::kNameExists);

  const QDir outside = QDir(world.SavedGamesFolder()).filePath(QStringLiteral(".."));
  // The escape in "ctl\x01x" ends before the "x", which is no hex digit. A letter from a to f in
  // that place would be read as part of the number.
  for (const char* name : {"", "   ", "a/b", "a\\b", "..", "../escape", ".hidden", "ctl\x01x", "c:d"})
    EXPECT_EQ(CreateFictionalGameFolder(QString::fromUtf8(name)), FictionalGameFolder::kInvalidName) << name;
  EXPECT_EQ(CreateFictionalGameFolder(QString(65, QLatin1Char('x'))), FictionalGameFolder::kInvalidName);
  // Checked after the refused names, so a folder left behind by one of them would show up here.
  EXPECT_EQ(SavedEntries(world), QStringList{QStringLiteral("My Game.lg")});
  EXPECT_FALSE(QFileInfo::exists(outside.filePath(QStringLiteral("escape.lg"))));

  // The name used next is valid, so the failure can come only from the parent folder that does not
  // exist. This changes a global setting and therefore stands last.
  g_FolderList[VKR_SAVEDGAMES] = QDir(world.SavedGamesFolder()).filePath(QStringLiteral("missing"));
  EXPECT_EQ(CreateFictionalGameFolder(QStringLiteral("Other")), FictionalGameFolder::kCannotCreate);
}

class FictionalGameCreation : public ::testing::Test {
 protected:
  void Create(int leagues, bool initialDraft) {
    ASSERT_TRUE(BuildWizardWorld(leagues));
    ASSERT_EQ(CreateFictionalGameFolder(QStringLiteral("  My   Game "), &folder), FictionalGameFolder::kCreated);
    staffBefore = g_PersonalList.size();
    FictionalProgress progress;
    progress.open = [this](int) { ++opened; };
    progress.update = [this](int, const QString& text) {
      texts << text;
      // The first report only starts the clock, as there is no earlier report to measure from.
      if (clock.isValid()) {
        // Reads the time and starts again in one step. Reports at 0, 30 and 110 give gaps of 30
        // and 80, and 80 is kept with the text of the third. The restart also happens for a report
        // that is not counted, so its time does not slip into the next gap.
        const qint64 gap = clock.restart();
        // The graphics copy waits on the disk; the gaps of the world work are measured.
        if (gap > longestGap && text != QLatin1String("Copy Files ...")) {
          longestGap = gap;
          longestBefore = text;
        }
      } else {
        clock.start();
      }
    };
    progress.close = [this] { ++closed; };
    copied = CreateFictionalGame(folder, 2015, initialDraft, progress);
    // Runs before the checks of every test here, so they see the finished state and not the one
    // CreateFictionalGame returns with.
    FinishFictionalGame();
  }
  FixtureWorld world;
  QString folder;
  int staffBefore = 0;
  int opened = 0;
  int closed = 0;
  QStringList texts;
  ThreadCpuClock clock;  // the work between two reports, not the machine's other load
  qint64 longestGap = 0;
  QString longestBefore;  // the report that ended the longest gap
  bool copied = false;
};

TEST_F(FictionalGameCreation, AMainFarmAndJuniorWorldIsReadyToPlay) {
  Create(3, false);
  EXPECT_TRUE(copied);
  // Compares the two counts with each other, because the work may open more than one display.
  EXPECT_EQ(opened, closed);
  EXPECT_EQ(texts.first(), QStringLiteral("Create Game ..."));
  for (const char* text : {"Create Staff ...", "Create Players ...", "Prepare Teams ...", "Create Drafts ...",
                           "Create Events ...", "Import League Logos ..."})
    EXPECT_TRUE(texts.contains(QLatin1String(text))) << text;
  EXPECT_FALSE(texts.contains(QStringLiteral("Create Initial Draft ...")));

  // The open game in "My Game.lg" with its folders and the base world's graphics.
  ASSERT_NE(g_Database, nullptr);
  EXPECT_EQ(g_Database->GetGameName(), QStringLiteral("My Game"));
  const QDir game(QDir(world.SavedGamesFolder()).filePath(QStringLiteral("My Game.lg")));
  EXPECT_TRUE(g_GameFolders.gameOpen);
  ASSERT_NE(g_GameFolders.teamLogos, nullptr);
  EXPECT_TRUE(g_GameFolders.teamLogos->exists());
  EXPECT_FALSE(QDir(game.filePath(QStringLiteral("graphics"))).isEmpty());
  EXPECT_EQ(g_WorldState->Date, QDate(2015, 8, 15));
  EXPECT_EQ(g_WorldState->Season, 2015);
  EXPECT_EQ(g_CurrentManager, kNoManager);

  // Free staff per league; every club of the playable leagues with its staff.
  ASSERT_EQ(g_LeagueList.size(), 3);
  // Staff with team -1 are free. The map counts them by role, so a role that should have none,
  // such as 3, would add a key and fail the comparison.
  QMap<int, int> free;
  for (const CPersonal* staff : qAsConst(g_PersonalList))
    if (staff->team == -1) ++free[staff->role];
  // For three leagues this is 10, 10, 20 and 10 free people per league, 150 in total.
  EXPECT_EQ(free, (QMap<int, int>{{1, 30}, {2, 30}, {4, 60}, {5, 30}}));
  for (const CLeague* league : qAsConst(g_LeagueList)) EXPECT_EQ(league->seasonPhase, kPhaseOffseason) << league->id;
  for (int i = 0; i < g_TeamList.size(); ++i) {
    const CTeam* team = g_TeamList.at(i);
    QMap<int, int> roles;
    for (const CPersonal* staff : qAsConst(g_PersonalList))
      if (staff->team == i) ++roles[staff->role];
    // Adds up to 10 people for a club: one each of roles 1 to 3, three of role 4 and four of role
    // 5.
    EXPECT_EQ(roles, (QMap<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 3}, {5, 4}})) << i;
    if (team->league == 0) {
      EXPECT_GE(team->franchiseRoster.size(), 20) << i;
    }
  }

  // The wizard's end: the junior league's contract value, league 0's transfer entries.
  EXPECT_EQ(g_LeagueList.at(2)->extraValue10, 20);
  // Stops the test here, since at(1) and at(2) need three entries.
  ASSERT_GE(g_LeagueList.at(0)->perLeagueValues.size(), 3);
  EXPECT_EQ(g_LeagueList.at(0)->perLeagueValues.at(1), -2);
  EXPECT_EQ(g_LeagueList.at(0)->perLeagueValues.at(2), -2);
  const CDraft* draft = GetDraftByIndex(g_LeagueList.at(0)->draftIndex);
  ASSERT_NE(draft, nullptr);
  EXPECT_EQ(draft->name, QStringLiteral("L0 Entry Draft"));
  // The game starts in 2015, and its entry draft is held in the following year.
  EXPECT_EQ(draft->date.year(), 2016);
  // The limit grows by the slowdown factor for instrumented builds; a failure prints the report
  // that ended the longest gap.
  EXPECT_LT(longestGap, 100 * kInstrumentedSlowdown) << qPrintable(longestBefore);
}

TEST_F(FictionalGameCreation, OneLeagueWithTheInitialDraftLeavesTheRostersToIt) {
  Create(1, true);
  // value(0) gives null for an empty list, so a failed creation ends at the ASSERT and not in an
  // invalid access.
  const CLeague* main = g_LeagueList.value(0);
  ASSERT_NE(main, nullptr);
  const CDraft* initial = GetDraftByIndex(main->initialDraftIndex);
  ASSERT_NE(initial, nullptr);
  EXPECT_EQ(initial->name, QStringLiteral("Initial Draft"));
  EXPECT_TRUE(initial->isInitialDraft);
  EXPECT_TRUE(initial->serpentine);
  EXPECT_EQ(initial->date, QDate(2015, 8, 15));
  EXPECT_EQ(initial->rounds, 23 + 10);  // the smaller of active roster 23 and contract maximum 50, plus 10
  EXPECT_TRUE(texts.contains(QStringLiteral("Create Initial Draft ...")));
  EXPECT_LT(longestGap, 100 * kInstrumentedSlowdown) << qPrintable(longestBefore);
}

}  // namespace
