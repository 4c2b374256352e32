// The fictional-world wizard's frame and first pages, offscreen: the base world import on the
// shipped "Majors.quick", the new-league page, the league-structure page and the closing page on
// the fixture's wizard base world; the rules, parent-teams and closing steps and START THE GAME.
// With VKR_SHOTS_DIR set, FictionalWizardGallery writes the first page, the structure page of
// structure 0, the main league's rules page, the closing page, the farm league's parent page and
// its rules page at 1024 x 768 there.
#include "ui/screens/fictional/startfictionalgamedialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <iostream>
#include <tuple>

#include "fixtures/fictional_world.h"
#include "fixtures/fixture_world.h"
#include "support/edited_data_folder.h"
#include "support/instrumented.h"
#include "support/thread_clock.h"
#include "ui/screens/start/addmanagerdialog.h"
#include "ui/shell/progressdialog.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/helper/foldercopy.h"
#include "world/leagues/league.h"
#include "world/records/arena.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {

// Records the steps whose containers become visible, in order (0 new league … 5 closing page).
class StepWatch : public QObject {
 public:
  // Maps each page to its step number and installs this object as the page's event filter. The
  // pages must therefore exist when the watcher is made, which `Wizard` ensures by building the
  // dialog first.
  StepWatch(StartFictionalGameDialog& d) {
    const std::pair<QWidget*, int> pages[] = {{d.leaguePage, 0}, {d.structurePage, 1}, {d.parentTeamsPage, 2},
                                              {d.rulesPage, 3},  {d.playoffsArea, 4},  {d.closingPage, 5}};
    for (const auto& [page, step] : pages) {
      page->installEventFilter(this);
      m_steps.insert(page, step);
    }
  }
  // Step numbers in the order their pages became visible. It is public so that a test can clear it
  // between two leagues and compare the path of the second one alone.
  QList<int> shown;

 protected:
  // Returns false so that the page still handles the event itself; returning true would swallow it
  // and change the behaviour under test. A watched object that is not in the map would be recorded
  // as -1.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) shown << m_steps.value(watched, -1);
    return false;
  }

 private:
  QHash<QObject*, int> m_steps;
};

// The wizard in a shown 1024 x 768 window, its signals recorded; the world lists are the fixture's.
class Wizard {
 public:
  // The global screen size is set before the dialog is constructed, so code in the dialog that
  // reads these globals finds 1024 x 768. The pixel geometry checked in the tests below rests on
  // that size.
  Wizard() {
    g_ScreenWidth = 1024;
    g_ScreenHeight = 768;
    host.resize(1024, 768);
    dialog = new StartFictionalGameDialog(&host, QStringLiteral("Start a Fictional Game"), QString(),
                                          QStringLiteral("OK"), QString(), QString());
    // Keeps the total of each progress bar that was asked for. Tests compare `opened.size()` with
    // `closed` to prove that no bar stays open, also on the paths where the wizard refuses a step.
    QObject::connect(dialog, &StartFictionalGameDialog::OpenProgressBar, [this](int total) { opened << total; });
    // Reports that repeat the previous value and text collapse into one entry: "5 Load Cities ..."
    // sent three times in a row is kept once, while the same text with a new value gives a new
    // entry. The expected lists therefore do not depend on how often a step reports.
    QObject::connect(dialog, &StartFictionalGameDialog::UpdateProgressBar, [this](int value, const QString& text) {
      const QString entry = QStringLiteral("%1 %2").arg(value).arg(text);
      if (progress.isEmpty() || progress.last() != entry) progress << entry;
      // The first report just starts the clock, so n reports give n - 1 gaps. `restart()` returns
      // the milliseconds since the previous report, and repeated reports count here although they
      // add no entry to `progress`.
      if (timer.isValid())
        longestGapMs = qMax(longestGapMs, timer.restart());
      else
        timer.start();
    });
    QObject::connect(dialog, &StartFictionalGameDialog::CloseProgressBar, [this] { ++closed; });
    // Joins header, text and the two button texts with bars, so one string comparison checks all
    // four. A message without a cancel button ends in a bar, as in "Error!|Invalid Game
    // Name!|OK|". The fifth argument is left out of the record.
    QObject::connect(
        dialog, &StartFictionalGameDialog::openMessageDialog,
        [this](const QString& header, const QString& text, const QString& ok, const QString& cancel, const QString&) {
          messages << QStringList{header, text, ok, cancel}.join(QLatin1Char('|'));
        });
    // The close request is merely counted. The dialog object stays alive after it, which lets a
    // test go on to inspect the pages and the world lists.
    QObject::connect(dialog, &BaseDialog::closeDialog, [this] { ++closeRequests; });
    // The host is shown before the watcher is installed, so the show events of this call are not
    // recorded and `shown` starts with what the wizard itself does later.
    host.show();
    watch = new StepWatch(*dialog);
  }
  // The watcher is created without a parent, so it has to be deleted here. The destructor body
  // runs before the members are destroyed, so the filter is gone before `host` goes down.
  ~Wizard() { delete watch; }
  Wizard(const Wizard&) = delete;
  Wizard& operator=(const Wizard&) = delete;

  template <class T>
  T* Find(QWidget* page, const QString& name) const {
    // The search goes through all levels below the page and gives null when no child has both the
    // type and the name. Callers assert on the result where a missing widget is a likely failure.
    return page->findChild<T*>(name);
  }
  QString Header() const { return dialog->header ? dialog->header->text() : QString(); }
  QPushButton* Button(QWidget* page, const char* name) const {
    // The pages use the same object names for their buttons, such as "dialog_button_ok". The
    // search is limited to direct children of the given page, so a button of the same name deeper
    // down is not picked up.
    return page->findChild<QPushButton*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
  }
  // `click()` runs the connected slots before it returns, so a test can read `step`, the header
  // and the world lists on the next line. It does nothing on a disabled button. The page must
  // already be built, since a missing button would be dereferenced as null.
  void Next(QWidget* page) const { Button(page, "dialog_button_ok")->click(); }
  ComboBox* Structures() const {
    return Find<ComboBox>(dialog->leaguePage, QStringLiteral("_SelectPreDefinedStructure"));
  }
  // Picks the structure with that number as a user would.
  void ChooseStructure(int number) const {
    // Structures are looked up by the number stored as item data and not by row, because the minor
    // league's list offers a subset, where row 0 holds structure 16 rather than 0. An absent
    // number gives row -1, which the assertion reports.
    const int row = Structures()->findData(number);
    ASSERT_GE(row, 0) << number;
    Structures()->setCurrentIndex(row);
    // Qt emits `activated` for a choice made by the user but not for `setCurrentIndex()`. Without
    // this line a slot connected to `activated` would not run and the page would keep the old
    // structure's values.
    emit Structures()->activated(row);
  }
  // The closing page of a six-team structure, walked to with each page's button.
  void ToClosingPage() const {
    // A main league goes through steps 0, 1 and 3 by button and lands on 5, because the playoffs
    // step passes on by itself. The assertion leaves just this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop their own test as well.
    ChooseStructure(32);
    Next(dialog->leaguePage);
    Next(dialog->structurePage);
    Next(dialog->rulesPage);
    ASSERT_EQ(dialog->step, 5);
  }
  // The team rows of the league that the grid shows, top to bottom, by team index.
  QList<int> VisibleRows(const CLeague* league) const {
    // The map sorts by the y position, which turns the order of the team list into the order on
    // screen. Rows at y 44, 0 and 22 come out as 0, 22, 44. Two rows at the same y would count as
    // one, so an overlap shows up as a wrong row count.
    QMap<int, int> byY;
    for (int i = 0; i < g_TeamList.size(); ++i) {
      // Row editors are named by team index and league id: team 7 of league 1 has "_TeamName7_1".
      // A team of another league has no editor under this league's id, gives null here and is
      // skipped.
      auto* name =
          dialog->structureContent->findChild<LineEdit*>(QStringLiteral("_TeamName%1_%2").arg(i).arg(league->id));
      // `isHidden()` asks whether the editor itself was hidden, whereas `isVisible()` would also
      // turn false when the page around it is not shown. The result therefore tells the tab filter
      // apart from a page change.
      if (name && !name->isHidden()) byY.insert(name->y(), i);
    }
    return byY.values();
  }

  QWidget host;
  StartFictionalGameDialog* dialog = nullptr;
  StepWatch* watch = nullptr;
  QList<int> opened;
  QStringList progress;
  int closed = 0;
  QStringList messages;
  int closeRequests = 0;
  QElapsedTimer timer;
  qint64 longestGapMs = 0;
};

// The custom data folder for the life of the guard.
class CustomData {
 public:
  // The initializer list saves the current folder before the body replaces it. The order matters:
  // the other way round the guard would restore its own folder.
  explicit CustomData(const QString& folder) : m_saved(g_FolderList.value(VKR_CUST_DATA)) {
    g_FolderList[VKR_CUST_DATA] = folder;
  }
  // Saves without changing anything, for tests that set the folder afterwards. It has to be
  // constructed before that change, as the tests with `UseBuiltBaseWorld()` do.
  CustomData() : m_saved(g_FolderList.value(VKR_CUST_DATA)) {}
  // Runs also when a failed assertion leaves the test early, so a changed folder does not leak
  // into the next test through the global list.
  ~CustomData() { g_FolderList[VKR_CUST_DATA] = m_saved; }
  CustomData(const CustomData&) = delete;
  CustomData& operator=(const CustomData&) = delete;

 private:
  QString m_saved;
};

// Covers the lists the base world fills, such as nations and cities, as well as those the wizard
// adds to, such as leagues, rules, teams and arenas. A cancel or a failed import must leave none
// of them behind. A new world list has to be added here to be checked.
bool WorldIsEmpty() {
  return g_ContinentList.isEmpty() && g_CityList.isEmpty() && g_StateList.isEmpty() && g_NationList.isEmpty() &&
         g_RegionList.isEmpty() && g_TemplateList.isEmpty() && g_TacticTemplateList.isEmpty() &&
         g_InjuryTypeList.isEmpty() && g_NameList.isEmpty() && g_LeagueList.isEmpty() && g_RulesList.isEmpty() &&
         g_TeamList.isEmpty() && g_ArenaList.isEmpty() && g_TournamentList.isEmpty() && g_DraftList.isEmpty();
}

// The wizard on the fixture's base world, at its first page.
class WizardPages : public ::testing::Test {
 protected:
  // The base world is built first because the first page takes its nations and regions from the
  // world lists. `createDialog()` is called directly, so these tests go without the import of the
  // shipped files.
  void SetUp() override {
    base = BuildWizardBaseWorld(world);
    wizard.dialog->createDialog();
  }
  // Declared before `wizard`, so the world is set up before the dialog exists and is torn down
  // after it.
  FixtureWorld world;
  WizardBaseWorld base;
  Wizard wizard;
};

TEST(FictionalImport, TheShippedBaseWorldOpensTheFirstPageWithTheProgressOf18) {
  FixtureWorld world;
  CustomData restore;
  ASSERT_FALSE(UseBuiltBaseWorld().isEmpty());
  Wizard wizard;
  wizard.dialog->import();
  // `value(0)` gives 0 when no progress bar was opened, so that case fails the comparison instead
  // of reading past the end of the list.
  EXPECT_EQ(wizard.opened.value(0), 18);
  // The numbers are positions on the bar and not a count of steps: they skip values, and nations
  // and regions share 7 while both template steps share 8. The list checks the order of the load
  // steps together with their positions.
  EXPECT_EQ(wizard.progress,
            (QStringList{"1 Copy Files ...", "4 Load Continents ...", "5 Load Cities ...", "6 Load States ...",
                         "7 Load Nations ...", "7 Load Regions ...", "8 Load Templates ...",
                         "8 Load Tactice Templates ...", "17 Import Names ..."}));
  EXPECT_EQ(wizard.closed, 1);
  EXPECT_TRUE(wizard.messages.isEmpty());
  EXPECT_EQ(wizard.closeRequests, 0);
  std::cout << "[ BENCH    ] longest gap between import progress reports: " << wizard.longestGapMs << " ms"
            << std::endl;
  EXPECT_FALSE(g_NationList.isEmpty());
  EXPECT_EQ(wizard.Header(), QStringLiteral("START A FICTIONAL GAME"));
  EXPECT_TRUE(wizard.dialog->leaguePage->isVisible());
  auto* nations = wizard.Find<ComboBox>(wizard.dialog->leaguePage, QStringLiteral("_SelectNation"));
  ASSERT_NE(nations, nullptr);
  // The list may hold one row more than there are nations. With 240 nations both 240 and 241 rows
  // pass, while 239 or 242 fail.
  EXPECT_EQ(nations->count() - (nations->count() > g_NationList.size() ? 1 : 0), g_NationList.size());
  // A world without the nation at index 201 preselects the first one; one without region 21 none.
  const CNation* preset = GetNationByIndex(nations->currentData().toInt());
  ASSERT_NE(preset, nullptr);
  EXPECT_EQ(preset, g_NationList.size() > 201 ? g_NationList.at(201) : g_NationList.first());
  auto* regions = wizard.Find<ComboBox>(wizard.dialog->leaguePage, QStringLiteral("_SelectRegion"));
  // One row more than there are regions, because the list begins with the " - " row for no region.
  // That row is also the one expected to be current, with the data -1, when region 21 is missing.
  EXPECT_EQ(regions->count(), g_RegionList.size() + 1);
  EXPECT_EQ(regions->itemText(0), QStringLiteral(" - "));
  EXPECT_EQ(regions->currentData().toInt(), GetRegionById(21) ? 21 : -1);
}

// Puts a small continents file with another version text where the import looks for the base
// world. The import must stop there: one message, one close request, empty world lists and no
// page.
TEST(FictionalImport, AnotherDataVersionClosesTheWizardWithItsMessage) {
  FixtureWorld world;
  QTemporaryDir custom;
  const QString folder = custom.filePath(QStringLiteral("quickstart_games/Majors.quick"));
  ASSERT_TRUE(QDir().mkpath(folder));
  QFile continents(QDir(folder).filePath(QStringLiteral("continents.dat")));
  ASSERT_TRUE(continents.open(QIODevice::WriteOnly));
  QDataStream out(&continents);
  // `QDataStream` writes the version as a length-prefixed string, followed by two 32-bit integers.
  // The version text comes first in the file, so it can be judged before the rest is read.
  out << QStringLiteral("1.0.1") << qint32(1) << qint32(0);
  // Closing flushes the buffered bytes to disk. Without it the import could find a file that is
  // still empty and fail for a different reason than the version.
  continents.close();
  // Declared after the temporary folder, so it is destroyed first: the global list points back to
  // the old folder before this one is removed.
  CustomData restore(custom.path());
  Wizard wizard;
  wizard.dialog->import();
  EXPECT_EQ(wizard.closeRequests, 1);
  EXPECT_EQ(wizard.messages, QStringList{QStringLiteral("Error!|Invalid Database Version!|OK|")});
  // The failure path must close whatever bar it opened. The comparison leaves open how many bars
  // that is.
  EXPECT_EQ(wizard.opened.size(), wizard.closed);
  EXPECT_TRUE(WorldIsEmpty());
  EXPECT_FALSE(wizard.dialog->leaguePage->isVisible());
  EXPECT_EQ(wizard.dialog->leaguePage->findChildren<QWidget*>().size(), 0);  // no page was built
}

TEST_F(WizardPages, TheFirstPagePresetsStructure0AndNextStepMakesItsThirtyTeams) {
  QWidget* page = wizard.dialog->leaguePage;
  EXPECT_EQ(wizard.Header(), QStringLiteral("START A FICTIONAL GAME"));
  EXPECT_EQ(wizard.Structures()->currentText(), QStringLiteral("30 teams, 2 conferences, 6 divisions, 82 Games"));
  EXPECT_EQ(wizard.Structures()->count(), 34);
  EXPECT_GE(wizard.Structures()->view()->minimumHeight(), 480);
  EXPECT_EQ(wizard.Find<LineEdit>(page, QStringLiteral("_LeagueName"))->text(), QStringLiteral("Hockey League"));
  EXPECT_EQ(wizard.Find<LineEdit>(page, QStringLiteral("_LeagueAbb"))->text(), QStringLiteral("HOL"));
  EXPECT_EQ(wizard.Find<QSpinBox>(page, QStringLiteral("_StartYearBox"))->value(), 2015);
  EXPECT_TRUE(wizard.Find<CheckBoxWhite>(page, QStringLiteral("_PlayoffsBox"))->isChecked());
  EXPECT_TRUE(wizard.Find<CheckBoxWhite>(page, QStringLiteral("_IniDraftBox"))->isChecked());
  EXPECT_TRUE(wizard.Find<CheckBoxWhite>(page, QStringLiteral("_AmaDraftBox"))->isHidden());
  EXPECT_EQ(wizard.Find<ComboBox>(page, QStringLiteral("_SelectNation"))->currentData().toInt(), 201);
  EXPECT_EQ(wizard.Find<ComboBox>(page, QStringLiteral("_SelectRegion"))->currentData().toInt(), 21);
  EXPECT_EQ(wizard.Find<ComboBox>(page, QStringLiteral("_SelectRegion"))->currentText(),
            QStringLiteral("Wizard Coast"));
  // The team count of each division in the structure; the six fives add up to the 30 teams checked
  // below.
  EXPECT_EQ(wizard.dialog->divisionTeamCounts, (QList<int>{5, 5, 5, 5, 5, 5}));

  wizard.Next(page);
  ASSERT_TRUE(wizard.messages.isEmpty()) << qPrintable(wizard.messages.join(QLatin1Char('\n')));
  EXPECT_EQ(wizard.dialog->step, 1);
  EXPECT_TRUE(wizard.progress.contains(QStringLiteral("0 Create Teams ...")));
  EXPECT_EQ(wizard.opened.size(), wizard.closed);
  ASSERT_EQ(g_LeagueList.size(), 1);
  const CLeague* league = g_LeagueList.first();
  EXPECT_EQ(league->name, QStringLiteral("Hockey League"));
  EXPECT_EQ(league->GetConferenceName(0), QStringLiteral("Conference 1"));
  EXPECT_EQ(league->GetConferenceName(1), QStringLiteral("Conference 2"));
  // A conference owns four division slots, used or not. Three divisions per conference fill slots
  // 0 to 2 and 4 to 6 and leave 3 and 7 empty. The default name restarts in each conference: slot
  // 5 gives 5 % 4 + 1, which is "Division 2".
  for (int slot : {0, 1, 2, 4, 5, 6})
    EXPECT_EQ(league->GetDivisionName(slot), QStringLiteral("Division %1").arg(slot % 4 + 1)) << slot;
  ASSERT_EQ(g_TeamList.size(), 30);
  EXPECT_EQ(g_ArenaList.size(), 30);
  QMap<int, int> perDivision;
  QSet<int> cities;
  QSet<int> arenas;
  for (const CTeam* team : qAsConst(g_TeamList)) {
    ++perDivision[team->division];
    // The division field holds the slot across the whole league, so the conference follows from
    // it: slot 6 gives 6 / 4 = 1, the second conference. Both fields have to change together when
    // a team moves.
    EXPECT_EQ(team->conference, team->division / 4);
    cities.insert(team->city);
    arenas.insert(team->arena);
  }
  EXPECT_EQ(perDivision.keys(), (QList<int>{0, 1, 2, 4, 5, 6}));
  for (int count : perDivision) EXPECT_EQ(count, 5);
  // The sets drop duplicates, so 30 entries for 30 teams prove that no two teams share a city, and
  // the next line proves the same for arenas.
  EXPECT_EQ(cities.size(), 30);
  EXPECT_EQ(arenas.size(), 30);
}

TEST_F(WizardPages, StructurePageOpensOnConference1Division1AndFiltersByTheTabs) {
  wizard.Next(wizard.dialog->leaguePage);
  ASSERT_EQ(wizard.dialog->step, 1);
  const CLeague* league = wizard.dialog->currentLeague;
  ASSERT_NE(league, nullptr);
  EXPECT_EQ(wizard.Header(), QStringLiteral("EDIT LEAGUE STRUCTURE"));
  EXPECT_EQ(wizard.dialog->selectedConference, 0);
  EXPECT_EQ(wizard.dialog->selectedDivision, 0);
  EXPECT_TRUE(wizard.dialog->conferenceTabs[0]->isVisible());
  EXPECT_TRUE(wizard.dialog->conferenceTabs[1]->isVisible());
  EXPECT_FALSE(wizard.dialog->conferenceTabs[2]->isVisible());
  EXPECT_EQ(wizard.dialog->conferenceTabs[0]->text(), QStringLiteral("Conference 1"));
  EXPECT_EQ(wizard.dialog->conferenceTabs[1]->geometry(), QRect(115, 138, 100, 30));
  EXPECT_EQ(wizard.dialog->divisionTabs[2]->geometry(), QRect(190, 228, 85, 30));
  EXPECT_EQ(wizard.dialog->conferenceTabs[0]->styleSheet(), wizard.dialog->selectedTabStyle);
  EXPECT_EQ(wizard.dialog->divisionTabs[1]->styleSheet(), wizard.dialog->tabStyle);
  // The style sheets quote the picture paths.
  EXPECT_TRUE(wizard.dialog->selectedTabStyle.contains(QStringLiteral("url(\"")));
  EXPECT_TRUE(wizard.dialog->selectedTabStyle.contains(QStringLiteral("buttons/filter_button_up.png\")")));
  EXPECT_TRUE(wizard.dialog->tabStyle.contains(QStringLiteral("buttons/filter_button_disabled.png\")")));
  EXPECT_EQ(wizard.dialog->teamRowsArea->geometry(), QRect(0, 373, 1024, 271));
  EXPECT_EQ(wizard.dialog->teamRowsArea->widget(), wizard.dialog->structureContent);

  const QList<int> rows = wizard.VisibleRows(league);
  ASSERT_EQ(rows.size(), 5);
  for (int i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(g_TeamList.at(rows[i])->division, 0);
    const QString suffix = QStringLiteral("%1_%2").arg(rows[i]).arg(league->id);
    // Rows follow each other at a distance of 22 pixels, counted over the rows shown and not over
    // the team index, so the filter leaves no holes. The third row shown stands at y 44 whichever
    // team it holds.
    EXPECT_EQ(wizard.Find<LineEdit>(wizard.dialog->structureContent, "_TeamName" + suffix)->geometry(),
              QRect(10, 22 * i, 135, 20));
    EXPECT_EQ(wizard.Find<SpinBox>(wizard.dialog->structureContent, "_TeamArenaCap" + suffix)->geometry(),
              QRect(916, 22 * i, 90, 20));
  }
  // The content is as high as the rows of the current filter: 5 rows of 22 pixels make 110. That
  // is less than the 271 pixels of the scroll area, so this division needs no scrolling.
  EXPECT_EQ(wizard.dialog->structureContent->geometry(), QRect(0, 0, 1024, 110));
  EXPECT_TRUE(wizard.Find<LineEdit>(wizard.dialog->structurePage, QStringLiteral("conf1"))->isVisible());
  EXPECT_TRUE(wizard.Find<LineEdit>(wizard.dialog->structurePage, QStringLiteral("div0"))->isVisible());
  // The division editors are numbered without gaps, three per conference, while the slots run in
  // fours. Editor div3 is the first of the second conference and belongs to slot 4, hence
  // "Division 1". Conference editors count from 1, so conf1 edits conference 0.
  EXPECT_EQ(wizard.Find<LineEdit>(wizard.dialog->structurePage, QStringLiteral("div3"))->text(),
            QStringLiteral("Division 1"));

  // Division 2, then Conference 2 keeps the position: slot 5, editors conf2 and div4.
  wizard.dialog->divisionTabs[1]->click();
  EXPECT_EQ(wizard.dialog->selectedDivision, 1);
  wizard.dialog->conferenceTabs[1]->click();
  EXPECT_EQ(wizard.dialog->selectedConference, 1);
  // The position inside the conference is kept: division 1 of conference 0 becomes 1 * 4 + 1 = 5.
  // Its editor is div4, as 1 * 3 + 1 = 4.
  EXPECT_EQ(wizard.dialog->selectedDivision, 5);
  EXPECT_TRUE(wizard.Find<LineEdit>(wizard.dialog->structurePage, QStringLiteral("conf2"))->isVisible());
  EXPECT_FALSE(wizard.Find<LineEdit>(wizard.dialog->structurePage, QStringLiteral("conf1"))->isVisible());
  EXPECT_TRUE(wizard.Find<LineEdit>(wizard.dialog->structurePage, QStringLiteral("div4"))->isVisible());
  for (int team : wizard.VisibleRows(league)) EXPECT_EQ(g_TeamList.at(team)->division, 5);
  EXPECT_EQ(wizard.VisibleRows(league).size(), 5);

  // No division selected stays so when the conference changes.
  wizard.dialog->selectedDivision = -1;
  wizard.dialog->selectConf1();
  // The value -1 means that no division is selected. It must not go through the slot arithmetic of
  // the conference change, which would turn it into the number of a slot. The filter then shows
  // the whole conference, 3 divisions of 5 teams.
  EXPECT_EQ(wizard.dialog->selectedDivision, -1);
  EXPECT_EQ(wizard.VisibleRows(league).size(), 15);
}

TEST_F(WizardPages, StructureNextStepWritesTheRowsBackClampedAndKeepsACityOfOtherCase) {
  wizard.Next(wizard.dialog->leaguePage);
  ASSERT_EQ(wizard.dialog->step, 1);
  const CLeague* league = wizard.dialog->currentLeague;
  const QList<int> rows = wizard.VisibleRows(league);
  ASSERT_EQ(rows.size(), 5);
  QWidget* content = wizard.dialog->structureContent;
  CTeam* first = g_TeamList.at(rows[0]);
  CTeam* second = g_TeamList.at(rows[1]);
  const QString a = QStringLiteral("%1_%2").arg(rows[0]).arg(league->id);
  const QString b = QStringLiteral("%1_%2").arg(rows[1]).arg(league->id);
  // Saved before the step is confirmed, because the check below needs the city the second team had
  // before its row was edited.
  const int secondCity = second->city;

  // A free city typed exactly moves the team; the same city in other letter case does not.
  QList<int> used;
  // Gathers the cities of all teams, so the city chosen next belongs to none of them and the move
  // cannot be refused as taken.
  for (const CTeam* team : qAsConst(g_TeamList)) used << team->city;
  const CCity* free = nullptr;
  for (const CCity* city : qAsConst(g_CityList))
    if (!used.contains(city->id) && city->GetNationIndex() == base.wizardland->index && city != g_CityList.last()) {
      free = city;
      break;
    }
  ASSERT_NE(free, nullptr);
  wizard.Find<LineEdit>(content, "_TeamCity" + a)->setText(free->GetNameWithState());
  // The same city in capitals, typed for the second team. It matches no city exactly, so that team
  // must keep `secondCity` rather than lose its city or share the first team's new one.
  wizard.Find<LineEdit>(content, "_TeamCity" + b)->setText(free->GetNameWithState().toUpper());
  wizard.Find<LineEdit>(content, "_TeamName" + a)->setText(QStringLiteral("<b>Bold</b> Town"));
  wizard.Find<LineEdit>(content, "_TeamNickName" + a)->setText(QStringLiteral("Owls"));
  wizard.Find<LineEdit>(content, "_TeamAbb" + a)->setText(QStringLiteral("BTO"));
  wizard.Find<ComboBox>(content, "_TeamMarket" + a)->setCurrentIndex(5);
  wizard.Find<ComboBox>(content, "_TeamFans" + a)->setCurrentIndex(4);
  wizard.Find<LineEdit>(content, "_TeamArena" + a)->setText(QStringLiteral("Owl Dome"));
  auto* capacity = wizard.Find<SpinBox>(content, "_TeamArenaCap" + a);
  capacity->setValue(30000);
  // The spin box limits the value when it is set, so 30000 is already 25000 before the page is
  // confirmed, and the arena receives that number.
  EXPECT_EQ(capacity->value(), 25000);
  wizard.Find<LineEdit>(wizard.dialog->structurePage, QStringLiteral("conf1"))->setText(QStringLiteral("East"));
  // Editor div4 belongs to the second conference while the first one is selected. Its text must
  // reach slot 5 all the same, so the page has to write back all its editors and not just those of
  // the current tab.
  wizard.Find<LineEdit>(wizard.dialog->structurePage, QStringLiteral("div4"))->setText(QStringLiteral("Pacific"));

  wizard.Next(wizard.dialog->structurePage);
  // From step 1 a main league goes straight to step 3, because parent teams in step 2 concern a
  // farm league.
  EXPECT_EQ(wizard.dialog->step, 3);
  EXPECT_EQ(wizard.Header(), QStringLiteral("EDIT LEAGUE RULES"));
  EXPECT_TRUE(wizard.progress.contains(QStringLiteral("0 Processing ...")));
  EXPECT_EQ(first->city, free->id);
  EXPECT_EQ(second->city, secondCity);
  EXPECT_EQ(first->name, QStringLiteral("<b>Bold</b> Town"));
  EXPECT_EQ(first->nickname, QStringLiteral("Owls"));
  EXPECT_EQ(first->market, 5);
  EXPECT_EQ(first->fans, 4);
  const CArena* arena = GetArenaByIndex(first->arena);
  ASSERT_NE(arena, nullptr);
  EXPECT_EQ(arena->name, QStringLiteral("Owl Dome"));
  EXPECT_EQ(arena->capacity, 25000);
  EXPECT_EQ(league->GetConferenceName(0), QStringLiteral("East"));
  EXPECT_EQ(league->GetDivisionName(5), QStringLiteral("Pacific"));
  EXPECT_EQ(wizard.dialog->selectedConference, -1);
  EXPECT_EQ(wizard.dialog->selectedDivision, -1);
  EXPECT_NE(wizard.dialog->currentPlayoffs, nullptr);  // "Schedule Playoffs" stayed checked
  EXPECT_TRUE(wizard.VisibleRows(league).isEmpty());
}

TEST_F(WizardPages, ANationChangeClearsTheCityAndOffersThatNationsCities) {
  wizard.Next(wizard.dialog->leaguePage);
  const CLeague* league = wizard.dialog->currentLeague;
  const int team = wizard.VisibleRows(league).value(0, -1);
  ASSERT_GE(team, 0);
  const QString key = QString::number(team);
  auto* nation = wizard.Find<ComboBox>(wizard.dialog->structureContent,
                                       QStringLiteral("_TeamNation%1_%2").arg(key).arg(league->id));
  auto* city =
      wizard.Find<LineEdit>(wizard.dialog->structureContent, QStringLiteral("_TeamCity%1_%2").arg(key).arg(league->id));
  EXPECT_EQ(nation->currentData().toInt(), base.wizardland->index);
  ASSERT_NE(city->completer(), nullptr);
  EXPECT_EQ(city->completer()->caseSensitivity(), Qt::CaseInsensitive);
  const int row = nation->findData(base.aland->index);
  nation->setCurrentIndex(row);
  // Setting the index does not emit `activated`, so the signal is sent by hand, as for a user's
  // choice. Clearing the city hangs on this signal path.
  emit nation->activated(row);
  EXPECT_TRUE(city->text().isEmpty());
  ASSERT_NE(city->completer(), nullptr);
  // The completer is fetched from the field again after the nation change, since the field may
  // have been given a new one. The small letters of the prefix also test that case is ignored when
  // matching.
  city->completer()->setCompletionPrefix(QStringLiteral("mar"));
  EXPECT_EQ(city->completer()->currentCompletion(), QStringLiteral("Mariehamn, AI"));
}

TEST_F(WizardPages, AMainLeagueWithoutPlayoffsPassesSteps0135AndTheNameFieldGuardsStart) {
  wizard.Find<CheckBoxWhite>(wizard.dialog->leaguePage, QStringLiteral("_PlayoffsBox"))->setChecked(false);
  wizard.Next(wizard.dialog->leaguePage);
  wizard.Next(wizard.dialog->structurePage);
  wizard.Next(wizard.dialog->rulesPage);
  // Step 2 is missing because this is a main league, and step 4 because no playoffs were asked
  // for. The skipped pages must not even flash up, since the watcher would record them.
  EXPECT_EQ(wizard.watch->shown, (QList<int>{0, 1, 3, 5}));
  EXPECT_EQ(wizard.dialog->step, 5);
  EXPECT_TRUE(g_TournamentList.isEmpty());
  EXPECT_EQ(wizard.Header(), QStringLiteral("START THE GAME OR ADD MORE LEAGUES"));

  QWidget* page = wizard.dialog->closingPage;
  auto* name = wizard.Find<LineEdit>(page, QStringLiteral("_GameName"));
  auto* start = wizard.Find<QPushButton>(page, QStringLiteral("action_button"));
  ASSERT_NE(name, nullptr);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(name->text(), QStringLiteral("Name Your Game"));
  EXPECT_EQ(start->text(), QStringLiteral("START THE GAME"));
  EXPECT_TRUE(start->isEnabled());
  name->clear();
  EXPECT_FALSE(start->isEnabled());
  name->setText(QStringLiteral(" "));
  // The button reacts to an empty field alone, so one blank is enough to enable it. Whether the
  // name is usable is decided on the click, which is why both stages are tested.
  EXPECT_TRUE(start->isEnabled());
  start->click();  // a blank name is refused
  EXPECT_EQ(wizard.dialog->step, 5);
  EXPECT_EQ(wizard.closeRequests, 0);
  EXPECT_EQ(wizard.messages, QStringList{QStringLiteral("Error!|Invalid Game Name!|OK|")});
  EXPECT_EQ(wizard.Button(page, "dialog_button_ok")->text(), QStringLiteral("ADD FARM LEAGUE"));
  EXPECT_EQ(wizard.Button(page, "dialog_button_cancel")->geometry(), QRect(220, 715, 97, 33));
  // The labels that may show typed names take no markup.
  for (const char* label : {"speech_bubble_header", "ready1", "ready2"})
    EXPECT_EQ(wizard.Find<QLabel>(page, QLatin1String(label))->textFormat(), Qt::PlainText) << label;
}

TEST_F(WizardPages, FarmThenJuniorLeagueThroughTheSamePagesThenCancelEmptiesTheWorld) {
  // The team count chosen here limits what the farm league is offered later, so the test needs a
  // structure whose team count several others share.
  wizard.ChooseStructure(16);  // 14 teams in 3 divisions
  wizard.Next(wizard.dialog->leaguePage);
  ASSERT_EQ(wizard.dialog->step, 1);
  wizard.Next(wizard.dialog->structurePage);
  wizard.Next(wizard.dialog->rulesPage);
  ASSERT_EQ(wizard.dialog->step, 5);
  // Drops the steps of the main league, so the list compared further down holds the farm league's
  // path alone.
  wizard.watch->shown.clear();
  wizard.Button(wizard.dialog->closingPage, "dialog_button_ok")->click();

  // The minor variant: the structures of 14 teams, the one applied last shown.
  EXPECT_EQ(wizard.dialog->newLeagueKind, 1);
  EXPECT_EQ(wizard.Header(), QStringLiteral("ADD A MINOR LEAGUE"));
  ComboBox* list = wizard.Structures();
  QList<int> offered;
  for (int i = 0; i < list->count(); ++i) offered << list->itemData(i).toInt();
  // The farm league is offered just the structures with as many teams as the main league, here 14,
  // and the list of 34 shrinks to six. The last applied number, 16, is among them and stays
  // selected.
  EXPECT_EQ(offered, (QList<int>{16, 17, 18, 19, 20, 21}));
  EXPECT_GE(list->view()->minimumHeight(), 120);
  EXPECT_EQ(list->currentData().toInt(), 16);
  EXPECT_EQ(wizard.dialog->divisionTeamCounts, (QList<int>{5, 4, 5}));
  QWidget* page = wizard.dialog->leaguePage;
  EXPECT_EQ(wizard.Find<LineEdit>(page, QStringLiteral("_LeagueName"))->text(), QStringLiteral("Minor League"));
  EXPECT_EQ(wizard.Find<LineEdit>(page, QStringLiteral("_LeagueAbb"))->text(), QStringLiteral("MIL"));
  EXPECT_FALSE(wizard.Find<CheckBoxWhite>(page, QStringLiteral("_AmaDraftBox"))->isChecked());
  EXPECT_TRUE(wizard.Find<QSpinBox>(page, QStringLiteral("_StartYearBox"))->isHidden());
  EXPECT_TRUE(wizard.Find<QLabel>(page, QStringLiteral("speech_bubble_header"))->isHidden());

  wizard.Next(page);
  ASSERT_EQ(wizard.dialog->step, 1) << qPrintable(wizard.messages.join(QLatin1Char('\n')));
  ASSERT_EQ(g_LeagueList.size(), 2);
  EXPECT_EQ(wizard.dialog->currentLeague->id, 1);
  // The two -1 arguments set no limit to a conference or division, so the count covers the whole
  // league: 5 + 4 + 5 = 14.
  EXPECT_EQ(g_LeagueList.at(1)->GetTeamCount(-1, -1), 14);
  // Only the minor league's rows are listed, 5 of them in "Division 0".
  EXPECT_EQ(wizard.VisibleRows(g_LeagueList.at(0)).size(), 0);
  EXPECT_EQ(wizard.VisibleRows(g_LeagueList.at(1)).size(), 5);
  wizard.Next(wizard.dialog->structurePage);
  ASSERT_EQ(wizard.dialog->step, 2);
  wizard.Next(wizard.dialog->parentTeamsPage);
  wizard.Next(wizard.dialog->rulesPage);
  // Step 4 does become visible for a moment, although no button is pressed on it: it confirms
  // itself and the wizard ends on step 5.
  EXPECT_EQ(wizard.watch->shown, (QList<int>{0, 1, 2, 3, 4, 5}));  // the farm league passes step 2
  QWidget* closing = wizard.dialog->closingPage;
  EXPECT_EQ(wizard.Button(closing, "dialog_button_ok")->text(), QStringLiteral("ADD JUNIOR LEAGUE"));
  EXPECT_TRUE(wizard.Find<LineEdit>(closing, QStringLiteral("_GameName"))->isVisible());

  wizard.Button(closing, "dialog_button_ok")->click();
  EXPECT_EQ(wizard.dialog->newLeagueKind, 2);
  EXPECT_EQ(wizard.Header(), QStringLiteral("ADD A JUNIOR LEAGUE"));
  // The junior league is not tied to the size of the main league, so the full list is back. The
  // next choice, six teams beside a main league of 14, depends on that.
  EXPECT_EQ(wizard.Structures()->count(), 34);
  EXPECT_TRUE(wizard.Find<CheckBoxWhite>(page, QStringLiteral("_AmaDraftBox"))->isChecked());
  wizard.ChooseStructure(32);  // 6 teams
  wizard.Next(page);
  ASSERT_EQ(wizard.dialog->step, 1) << qPrintable(wizard.messages.join(QLatin1Char('\n')));
  wizard.Next(wizard.dialog->structurePage);
  wizard.Next(wizard.dialog->rulesPage);
  ASSERT_EQ(wizard.dialog->step, 5);
  // After the third league there is nothing more to add. The button for adding is hidden and the
  // cancel button moves to the left edge instead of staying beside a gap.
  EXPECT_TRUE(wizard.Button(closing, "dialog_button_ok")->isHidden());
  EXPECT_EQ(wizard.Button(closing, "dialog_button_cancel")->x(), 20);
  EXPECT_TRUE(wizard.Find<QLabel>(closing, QStringLiteral("ready2"))->isHidden());
  EXPECT_EQ(g_LeagueList.size(), 3);

  wizard.Button(closing, "dialog_button_cancel")->click();
  EXPECT_EQ(wizard.closeRequests, 1);
  // The cancel has to remove three finished leagues with their teams and rules, and the base world
  // as well.
  EXPECT_TRUE(WorldIsEmpty());
}

TEST_F(WizardPages, CancelOnTheStructurePageEmptiesTheWorld) {
  wizard.Next(wizard.dialog->leaguePage);
  // Makes sure that teams exist before the cancel. Otherwise an empty world afterwards would prove
  // nothing.
  ASSERT_FALSE(g_TeamList.isEmpty());
  wizard.Button(wizard.dialog->structurePage, "dialog_button_cancel")->click();
  EXPECT_EQ(wizard.closeRequests, 1);
  EXPECT_TRUE(WorldIsEmpty());
}

TEST_F(WizardPages, ARegionWithThreeFreeCitiesRefusesThirtyTeamsWithAMessage) {
  auto* regions = wizard.Find<ComboBox>(wizard.dialog->leaguePage, QStringLiteral("_SelectRegion"));
  regions->setCurrentIndex(regions->findData(22));
  ASSERT_EQ(regions->currentText(), QStringLiteral("South Shore"));
  QElapsedTimer timer;
  timer.start();
  wizard.Next(wizard.dialog->leaguePage);
  // Guards against a search for a free city that goes on when none is left: the refusal has to
  // come in bounded time. The limit is stretched by a factor for instrumented builds, which run
  // slower.
  EXPECT_LT(timer.elapsed(), 2000 * kInstrumentedSlowdown);
  EXPECT_EQ(wizard.messages,
            QStringList{QStringLiteral("Error!|No free city is left in the chosen nation or region.|OK|")});
  EXPECT_EQ(wizard.dialog->step, 0);
  // The league, its rules and the first teams and arenas may have been made before the cities ran
  // out. The refusal has to take them all back, or the next try would add a second league beside
  // the remains.
  EXPECT_TRUE(g_LeagueList.isEmpty());
  EXPECT_TRUE(g_RulesList.isEmpty());
  EXPECT_TRUE(g_TeamList.isEmpty());
  EXPECT_TRUE(g_ArenaList.isEmpty());
  EXPECT_EQ(wizard.opened.size(), wizard.closed);
  EXPECT_TRUE(wizard.dialog->leaguePage->isVisible());
  // A region that holds enough cities then goes on.
  regions->setCurrentIndex(regions->findData(21));
  // The retry uses the same dialog, which shows that the refusal left no state behind that blocks
  // the page. The count of 30 further down also rules out teams left from the first try.
  wizard.Next(wizard.dialog->leaguePage);
  EXPECT_EQ(wizard.dialog->step, 1);
  EXPECT_EQ(g_TeamList.size(), 30);
}

TEST_F(WizardPages, TheMainRulesPageHoldsItsSectionsUnderIndex0AndCouplesItsInputs) {
  wizard.Next(wizard.dialog->leaguePage);
  wizard.Next(wizard.dialog->structurePage);
  ASSERT_EQ(wizard.dialog->step, 3);
  QWidget* content = wizard.dialog->rulesContent;
  EXPECT_EQ(content->geometry(), QRect(0, 0, 536, 894));
  const std::pair<const char*, QRect> headers[] = {{"_LeagueRulesHeader", QRect(20, 0, 365, 23)},
                                                   {"_RosterRulesHeader", QRect(20, 228, 175, 23)},
                                                   {"_ContractRulesHeader", QRect(20, 384, 175, 23)},
                                                   {"_GameRulesHeader", QRect(20, 516, 175, 23)},
                                                   {"_GameRulesPoHeader", QRect(20, 816, 175, 23)}};
  for (const auto& [name, geometry] : headers) {
    auto* header = wizard.Find<HeaderLabelDialog>(content, QLatin1String(name));
    ASSERT_NE(header, nullptr) << name;
    EXPECT_EQ(header->geometry(), geometry) << name;
    EXPECT_TRUE(header->isVisible()) << name;
  }
  auto* cap = wizard.Find<MoneySpinBox>(content, QStringLiteral("_SalaryCap0"));
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->value(), 64300000);
  EXPECT_EQ(cap->geometry(), QRect(195, 54, 190, 23));
  EXPECT_TRUE(wizard.Find<QWidget>(content, QStringLiteral("_TransferDeadline0"))->isHidden());
  EXPECT_EQ(wizard.Find<QWidget>(content, QStringLiteral("_UnconditionalWaivers0"))->geometry(),
            QRect(195, 488, 20, 20));
  EXPECT_TRUE(wizard.Find<QWidget>(content, QStringLiteral("_SuddenDeathPO0"))->isHidden());
  // The hidden row sits at y 894, exactly the height of the content, so it lies below the visible
  // part and takes no space in the scroll area.
  EXPECT_EQ(wizard.Find<QLabel>(content, QStringLiteral("_SuddenDeathPOHeader"))->y(), 894);

  auto* dressed = wizard.Find<SpinBox>(content, QStringLiteral("_PlayersDressed0"));
  auto* roster = wizard.Find<SpinBox>(content, QStringLiteral("_ActiveRoster0"));
  ASSERT_TRUE(dressed && roster);
  EXPECT_EQ(dressed->width(), 100);
  roster->setValue(21);
  // The upper limit for dressed players is the smaller of the active roster and 23. A roster of 21
  // gives 21, and a roster of 30 gives 23.
  EXPECT_EQ(dressed->maximum(), 21);
  roster->setValue(30);
  EXPECT_EQ(dressed->maximum(), 23);
  dressed->setValue(22);
  // The coupling works in both directions: with 22 players dressed the roster cannot go below 22,
  // so the two inputs cannot reach a state where more players dress than are on the roster.
  EXPECT_EQ(roster->minimum(), 22);
  // Picked so that the values stored later can be told apart: the rules must hold 30 for the
  // roster and 20 for the dressed players.
  dressed->setValue(20);
  // The deadline's day follows the month in the world's year (2015: no 29 February).
  auto* month = wizard.Find<SpinBox>(content, QStringLiteral("_TradingDeadlineMonth0"));
  auto* day = wizard.Find<SpinBox>(content, QStringLiteral("_TradingDeadlineDay0"));
  month->setValue(3);
  EXPECT_EQ(day->maximum(), 31);
  month->setValue(2);
  EXPECT_EQ(day->maximum(), QDate(WorldDate().year(), 2, 1).daysInMonth());
  wizard.Find<CheckBoxWhite>(content, QStringLiteral("_SalaryCapActive0"))->setChecked(false);
  EXPECT_FALSE(cap->isEnabled());
  wizard.Find<CheckBoxWhite>(content, QStringLiteral("_Trading0"))->setChecked(false);
  EXPECT_FALSE(month->isEnabled());

  wizard.Next(wizard.dialog->rulesPage);
  EXPECT_EQ(wizard.dialog->step, 5);  // the playoffs step confirmed itself
  EXPECT_TRUE(cap->isHidden());
  const CLeague* league = g_LeagueList.first();
  const CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->activeRoster, 30);
  EXPECT_EQ(rules->playersDressed, 20);
  // With the salary cap switched off the rules store 0, although the disabled box still held an
  // amount. Code that reads the rules has to take 0 as no cap and not as a cap of nothing.
  EXPECT_EQ(rules->salaryCap, 0);
  EXPECT_FALSE(rules->trading);
  // The league's line-up is derived from the 20 dressed players: 2 goalies, 6 defencemen and 12
  // forwards add up to 20, and 6 defencemen make 3 pairs.
  EXPECT_EQ(
      std::make_tuple(league->rosterGoalies, league->rosterDefencemen, league->rosterForwards, league->defencePairs),
      std::make_tuple(quint16(2), quint16(6), quint16(12), quint16(3)));
  EXPECT_EQ(std::make_tuple(rules->periodLengthPlayoffs, rules->penaltyShotsPlayoffs, rules->suddenDeathPlayoffs),
            std::make_tuple(quint16(20), quint16(0), true));
}

TEST_F(WizardPages, AFarmLeaguePicksItsParentsAndGetsOnlyTheGameRules) {
  wizard.ChooseStructure(16);  // 14 teams in 3 divisions
  wizard.Next(wizard.dialog->leaguePage);
  wizard.Next(wizard.dialog->structurePage);
  wizard.Next(wizard.dialog->rulesPage);
  ASSERT_EQ(wizard.dialog->step, 5);
  wizard.watch->shown.clear();
  wizard.Button(wizard.dialog->closingPage, "dialog_button_ok")->click();
  wizard.Next(wizard.dialog->leaguePage);
  ASSERT_EQ(wizard.dialog->step, 1);
  wizard.Next(wizard.dialog->structurePage);
  ASSERT_EQ(wizard.dialog->step, 2);
  EXPECT_EQ(wizard.Header(), QStringLiteral("EDIT PARENT TEAMS"));
  EXPECT_TRUE(wizard.dialog->parentTeamsArea->isVisible());

  QList<int> farm;
  // The league field of a team holds the league id, and the farm league is the second one made, so
  // its id is 1. The teams are collected by index because the names of the parent boxes are built
  // from it.
  for (int i = 0; i < g_TeamList.size(); ++i)
    if (g_TeamList.at(i)->league == 1) farm << i;
  ASSERT_EQ(farm.size(), 14);
  QWidget* content = wizard.dialog->parentTeamsContent;
  // Finds a team's parent box by team index and league id: team 14 has "_ParentTeam14_1". The
  // lookup is repeated on each call and gives null for a team without a box, which the loop below
  // asserts against.
  auto box = [&](int team) { return wizard.Find<ComboBox>(content, QStringLiteral("_ParentTeam%1_1").arg(team)); };
  for (int team : farm) {
    ASSERT_NE(box(team), nullptr) << team;
    EXPECT_EQ(box(team)->count(), 15);  // "None" and the 14 main teams
    // Before a choice is made, each box must show the parent the team already has. Confirming an
    // untouched page then changes nothing.
    EXPECT_EQ(box(team)->currentData().toInt(), g_TeamList.at(team)->parentTeams[0]);
  }
  // Sorted by text, "None" in its place.
  QStringList texts;
  for (int i = 0; i < box(farm[0])->count(); ++i) texts << box(farm[0])->itemText(i);
  QStringList sorted = texts;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(texts, sorted);
  EXPECT_TRUE(texts.contains(QStringLiteral("None")));
  // Three groups (division slots 0, 1, 2), each with its header row.
  int headers = 0;
  for (auto* label : content->findChildren<HeaderLabelDialog*>(QStringLiteral("small")))
    if (label->text() == QStringLiteral("TEAM NAME")) ++headers;
  EXPECT_EQ(headers, 3);
  for (auto* label : content->findChildren<BoxRowLabel*>()) EXPECT_EQ(label->textFormat(), Qt::PlainText);

  // The data -1 belongs to the "None" row, and the same value is stored in `parentTeams[0]` for a
  // team without a parent. The box can therefore be matched with the field without a translation.
  box(farm[0])->setCurrentIndex(box(farm[0])->findData(-1));
  const int shared = box(farm[1])->itemData(box(farm[1])->count() - 1).toInt();
  box(farm[1])->setCurrentIndex(box(farm[1])->findData(shared));
  // Two farm teams pick the same main team on purpose. The page has to store both, so a parent is
  // not used up by the first team that takes it.
  box(farm[2])->setCurrentIndex(box(farm[2])->findData(shared));
  wizard.Next(wizard.dialog->parentTeamsPage);
  ASSERT_EQ(wizard.dialog->step, 3);
  EXPECT_EQ(g_TeamList.at(farm[0])->parentTeams[0], -1);
  EXPECT_EQ(g_TeamList.at(farm[1])->parentTeams[0], shared);
  EXPECT_EQ(g_TeamList.at(farm[2])->parentTeams[0], shared);
  EXPECT_EQ(g_TeamList.at(shared)->league, 0);

  // The farm's rules page: the game rules alone, from line 30, with wide inputs.
  QWidget* rules = wizard.dialog->rulesContent;
  EXPECT_EQ(rules->geometry(), QRect(0, 0, 536, 408));
  EXPECT_TRUE(wizard.Find<QLabel>(rules, QStringLiteral("_LeagueRulesHeader"))->isHidden());
  EXPECT_TRUE(wizard.Find<QLabel>(rules, QStringLiteral("_SalaryCapHeader"))->isHidden());
  EXPECT_EQ(wizard.Find<QLabel>(rules, QStringLiteral("_GameRulesHeader"))->y(), 30);
  EXPECT_EQ(wizard.Find<SpinBox>(rules, QStringLiteral("_PointsWin1"))->geometry(), QRect(195, 60, 190, 23));
  // The label of the salary cap exists and is hidden, but the input for league 1 is not created at
  // all. Code that reads the farm's inputs has to expect null for the sections a farm league does
  // not get.
  EXPECT_EQ(wizard.Find<QWidget>(rules, QStringLiteral("_SalaryCap1")), nullptr);
  wizard.Find<SpinBox>(rules, QStringLiteral("_PointsWin1"))->setValue(3);
  wizard.Next(wizard.dialog->rulesPage);
  EXPECT_EQ(wizard.dialog->step, 5);
  const CLeagueRules* farmRules = GetRulesByIndex(g_LeagueList.at(1)->rulesIndex);
  EXPECT_EQ(farmRules->pointsWin, 3);
  // A farm league, which has no cap input, keeps -1. That differs from the 0 of a main league
  // whose cap was switched off.
  EXPECT_EQ(farmRules->salaryCap, -1);
  // The main league still gives 2 points for a win after the farm's page stored 3, so each league
  // has its own rules record and the page writes to the right one.
  EXPECT_EQ(GetRulesByIndex(g_LeagueList.at(0)->rulesIndex)->pointsWin, 2);
  EXPECT_EQ(wizard.watch->shown, (QList<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(WizardPages, RefusedNamesKeepTheClosingPageAndMakeNoFolderOutside) {
  ASSERT_NO_FATAL_FAILURE(wizard.ToClosingPage());
  QWidget* page = wizard.dialog->closingPage;
  auto* name = wizard.Find<LineEdit>(page, QStringLiteral("_GameName"));
  auto* start = wizard.Find<QPushButton>(page, QStringLiteral("action_button"));
  const QDir saves(world.SavedGamesFolder());
  // An existing game for the last refusal. The typed " Taken " must collide with it, so blanks at
  // the ends have to be removed before the name is compared with the folders.
  ASSERT_TRUE(saves.mkdir(QStringLiteral("Taken.lg")));
  const QDir parent(saves.filePath(QStringLiteral("..")));
  const std::pair<const char*, const char*> refusals[] = {
      {"   ", "Invalid Game Name!"},
      {"a/b", "Invalid Game Name! A game name cannot hold \"/\"."},
      {"../up", "Invalid Game Name! A game name cannot begin with \".\"."},
      {" Taken ", "This game name already exists!"}};
  for (const auto& [typed, text] : refusals) {
    wizard.messages.clear();
    name->setText(QString::fromUtf8(typed));
    start->click();
    EXPECT_EQ(wizard.messages, QStringList{QStringLiteral("Error!|%1|OK|").arg(QLatin1String(text))}) << typed;
    EXPECT_EQ(wizard.dialog->step, 5);
    EXPECT_TRUE(wizard.dialog->messageShown);
    // The field keeps the text exactly as typed, blanks included, so the player can correct it.
    // The trimmed form serves for checking and for the folder name.
    EXPECT_EQ(name->text(), QString::fromUtf8(typed));
    EXPECT_TRUE(page->isVisible());
  }
  // The folder still holds nothing but the prepared game, so no refused name left a folder behind.
  // The next line looks one level up, where "../up" would have ended if it had been joined to the
  // path unchecked.
  EXPECT_EQ(saves.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Taken.lg")});
  EXPECT_FALSE(QFileInfo::exists(parent.filePath(QStringLiteral("up.lg"))));
  EXPECT_EQ(g_Database, nullptr);
}

TEST_F(WizardPages, MissingTextTemplatesOrInjuryListRefuseTheStartAndKeepTheWizard) {
  ASSERT_NO_FATAL_FAILURE(wizard.ToClosingPage());
  QWidget* page = wizard.dialog->closingPage;
  const int leagues = g_LeagueList.size();
  const int teams = g_TeamList.size();
  // A copy of the path and not a reference, because both passes of the loop must start from the
  // whole data folder while the edited one is in force.
  const QString savedData = g_FolderList[VKR_APP_DATA];
  const QDir saves(world.SavedGamesFolder());
  const std::pair<const char*, const char*> cases[] = {{"text/english.xml", "english.xml: missing"},
                                                       {"database/injuries.txt", "injuries.txt: missing"}};
  for (const auto& [file, text] : cases) {
    // A scratch copy of the data folder without the file.
    const char* removed = file;
    // The lambda captures the plain pointer `removed` because C++17 does not allow a lambda to
    // capture a structured binding such as `file`. The edited folder lasts until the end of this
    // pass, so the checks below run while the file is missing.
    EditedDataFolder data(savedData, [removed](const QDir& folder) {
      EXPECT_TRUE(QFile::remove(folder.filePath(QLatin1String(removed))));
    });
    wizard.messages.clear();
    wizard.Find<LineEdit>(page, QStringLiteral("_GameName"))->setText(QStringLiteral("My Game"));
    wizard.Find<QPushButton>(page, QStringLiteral("action_button"))->click();
    EXPECT_EQ(wizard.messages, QStringList{QStringLiteral("Error!|%1|OK|").arg(QLatin1String(text))}) << file;
    EXPECT_EQ(wizard.dialog->step, 5);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(wizard.Find<LineEdit>(page, QStringLiteral("_GameName"))->text(), QStringLiteral("My Game"));
    EXPECT_EQ(wizard.closeRequests, 0);
    EXPECT_EQ(g_Database, nullptr);
    EXPECT_EQ(g_TextLibrary, nullptr);
    // The missing file has to be noticed before a game folder is made. A folder left behind would
    // make the next try fail with the message that the name already exists.
    EXPECT_TRUE(saves.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) << file;
    EXPECT_EQ(g_LeagueList.size(), leagues);
    EXPECT_EQ(g_TeamList.size(), teams);
  }
  // With the data folder whole again the same wizard starts the game.
  wizard.messages.clear();
  // The name is still in the field from the last pass, so nothing is typed again. The start
  // succeeds just if the refusals left the world and the wizard usable.
  wizard.Find<QPushButton>(page, QStringLiteral("action_button"))->click();
  EXPECT_TRUE(wizard.messages.isEmpty()) << qPrintable(wizard.messages.join(QLatin1Char('\n')));
  EXPECT_EQ(wizard.dialog->step, 6);
  EXPECT_TRUE(saves.exists(QStringLiteral("My Game.lg")));
  EXPECT_NE(g_Database, nullptr);
}

// The wizard opened by the screen manager on the shipped base world, passed with its default
// choices but the initial draft to the closing page (the first region with enough free cities
// when the preselection has too few).
StartFictionalGameDialog* OpenShippedWizard(ShellHarness& shell) {
  // Gives null on each way of failing, such as a wizard that did not open or no region with enough
  // cities, so the caller needs a single assertion. On success the dialog stands on step 5 and
  // belongs to the screen manager.
  shell.manager->openStartFictionalDialog();
  const QList<QWidget*> open = shell.manager->OpenDialogs();
  auto* dialog = open.isEmpty() ? nullptr : qobject_cast<StartFictionalGameDialog*>(open.last());
  if (!dialog) return nullptr;
  auto next = [](QWidget* page) {
    page->findChild<QPushButton*>(QStringLiteral("dialog_button_ok"), Qt::FindDirectChildrenOnly)->click();
  };
  // The clubs get their rosters at once (no initial draft for the manager to run).
  dialog->leaguePage->findChild<CheckBoxWhite*>(QStringLiteral("_IniDraftBox"))->setChecked(false);
  next(dialog->leaguePage);
  auto* regions = dialog->leaguePage->findChild<ComboBox*>(QStringLiteral("_SelectRegion"));
  // Row 0 is the " - " row without a region, so the search starts at 1. It ends as soon as the
  // step moves on from 0; when the preselected region already had enough cities, the loop body is
  // not entered.
  for (int row = 1; regions && row < regions->count() && dialog->step == 0; ++row) {
    // The refusal's message is answered, as a player answers it.
    while (shell.manager->OpenDialogs().size() > 1 && shell.manager->OpenDialogs().last() != dialog) {
      // Refusal messages open above the wizard in the manager's list. They are closed from the top
      // until the wizard is last again, and the pending deletions are run so that the list and the
      // widgets are settled before the next try.
      shell.manager->closeDialog();
      RunDeferredDeletes();
    }
    regions->setCurrentIndex(row);
    next(dialog->leaguePage);
  }
  // The loop above answers messages before a new try, so the message of the last try is still open
  // when the rows run out. It is answered here.
  while (shell.manager->OpenDialogs().size() > 1 && shell.manager->OpenDialogs().last() != dialog) {
    shell.manager->closeDialog();
    RunDeferredDeletes();
  }
  if (dialog->step != 1) return nullptr;
  next(dialog->structurePage);
  next(dialog->rulesPage);
  return dialog->step == 5 ? dialog : nullptr;
}

TEST(FictionalWizardCreation, StartTheGameBuildsThePlayableWorldThatAdvancesAWeek) {
  FixtureWorld world;
  CustomData restore;
  ASSERT_FALSE(UseBuiltBaseWorld().isEmpty());
  ShellHarness shell(1024, 768);
  shell.manager->show();
  StartFictionalGameDialog* dialog = OpenShippedWizard(shell);
  ASSERT_NE(dialog, nullptr);
  QStringList texts;
  ThreadCpuClock clock;  // the work between two reports, not the machine's other load
  qint64 longestGap = 0;
  QString longestBefore;
  QObject::connect(dialog, &StartFictionalGameDialog::UpdateProgressBar, [&](int, const QString& text) {
    if (texts.isEmpty() || texts.last() != text) texts << text;
    if (clock.isValid()) {
      const qint64 gap = clock.restart();
      // The graphics copy waits on the disk; the gaps of the world work are measured.
      if (gap > longestGap && text != QLatin1String("Copy Files ...")) {
        longestGap = gap;
        longestBefore = text;
      }
    } else {
      clock.start();
    }
  });
  // Blanks at both ends and a run of blanks inside. The folder expected below is "My Game.lg", so
  // the ends are trimmed and inner runs are reduced to one blank.
  dialog->findChild<LineEdit*>(QStringLiteral("_GameName"))->setText(QStringLiteral("  My   Game "));
  dialog->findChild<QPushButton*>(QStringLiteral("action_button"))->click();
  // Carries out the deletions left over from the start, so that the list of open dialogs read
  // below is settled.
  RunDeferredDeletes();

  const QDir game(QDir(world.SavedGamesFolder()).filePath(QStringLiteral("My Game.lg")));
  ASSERT_TRUE(game.exists());
  for (const char* folder : {"graphics", "graphics/logo_teams", "graphics/logo_leagues"})
    EXPECT_TRUE(game.exists(QLatin1String(folder))) << folder;
  EXPECT_FALSE(QDir(game.filePath(QStringLiteral("graphics"))).isEmpty());
  EXPECT_EQ(texts.value(0), QStringLiteral("Create Game ..."));
  std::cout << "[ BENCH    ] longest gap between creation progress reports: " << longestGap
            << " ms thread CPU, before \"" << qPrintable(longestBefore) << "\"" << std::endl;
  EXPECT_LT(longestGap, 100 * kInstrumentedSlowdown) << qPrintable(longestBefore);
  ASSERT_FALSE(g_LeagueList.isEmpty());
  EXPECT_EQ(g_LeagueList.first()->seasonPhase, kPhaseOffseason);
  EXPECT_FALSE(shell.manager->progressDialog);

  // The manager set-up is the current dialog; a manager on the first club starts the game.
  const QList<QWidget*> open = shell.manager->OpenDialogs();
  ASSERT_EQ(open.size(), 1);
  auto* managers = qobject_cast<AddManagerDialog*>(open.last());
  ASSERT_NE(managers, nullptr);
  QAction* club = nullptr;
  // The clubs sit one level down, in submenus. Entries without a submenu are passed over, and so
  // are inner entries with negative data, which name no club. The first match is kept.
  for (QAction* action : managers->teamMenu->actions()) {
    if (!action->menu()) continue;
    for (QAction* inner : action->menu()->actions())
      if (!club && inner->data().toInt() >= 0) club = inner;
  }
  ASSERT_NE(club, nullptr);
  club->trigger();
  managers->okButton->click();
  RunDeferredDeletes();
  ASSERT_TRUE(shell.manager->OpenDialogs().isEmpty()) << qPrintable(shell.TopDialogTitle());
  ASSERT_NE(g_CurrentManager, kNoManager);
  EXPECT_TRUE(g_WorldState->GameStarted);

  const QDate start = WorldDate();
  // The next week; a stop on the way (a notice or a message to read) is answered and the run goes
  // on, at most once per day.
  for (int run = 0; run < 8 && WorldDate() < start.addDays(7); ++run) {
    // Open dialogs are closed before the world is advanced, because a notice still waiting for its
    // answer holds up the run.
    while (!shell.manager->OpenDialogs().isEmpty()) {
      shell.manager->closeDialog();
      RunDeferredDeletes();
    }
    shell.bar->ProgressWorld(-2);
    RunDeferredDeletes();
  }
  EXPECT_GE(WorldDate(), start.addDays(7));
  // Closes the game and resets the global pointer, so that the next test starts without an open
  // database. Other tests in this file compare the pointer with null.
  if (g_Database) {
    g_Database->CloseGame(false);
    delete g_Database;
    g_Database = nullptr;
  }
}

TEST(FictionalWizardGallery, FirstPageStructurePageAndClosingPage) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  FixtureWorld world;
  CustomData restore;
  ASSERT_FALSE(UseBuiltBaseWorld().isEmpty());
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  Wizard wizard;
  wizard.dialog->import();
  // An assertion inside the lambda leaves just the lambda, so a failed picture is reported and the
  // walk through the pages goes on.
  auto shoot = [&](const char* name) {
    const QImage picture = wizard.host.grab().toImage();
    EXPECT_EQ(picture.size(), QSize(1024, 768));
    // Without the output folder set, the pages are still drawn and the size is checked, so the
    // test is of use in a normal run too. Files are written just on request.
    if (shots.isEmpty()) return;
    ASSERT_TRUE(QDir().mkpath(shots));
    EXPECT_TRUE(picture.save(QDir(shots).filePath(QStringLiteral("fictional_%1_1024x768.png").arg(name))));
  };
  shoot("new_league");
  wizard.Next(wizard.dialog->leaguePage);
  // `Wizard` merely records messages, so unlike in `OpenShippedWizard` there is no message dialog
  // to close between two tries.
  if (wizard.dialog->step != 1) {
    // The shipped world's preselection lacks free cities: the first region that holds enough.
    auto* regions = wizard.Find<ComboBox>(wizard.dialog->leaguePage, QStringLiteral("_SelectRegion"));
    for (int row = 1; row < regions->count() && wizard.dialog->step == 0; ++row) {
      regions->setCurrentIndex(row);
      wizard.Next(wizard.dialog->leaguePage);
    }
  }
  ASSERT_EQ(wizard.dialog->step, 1);
  shoot("structure");
  wizard.Next(wizard.dialog->structurePage);
  ASSERT_EQ(wizard.dialog->step, 3);
  shoot("rules_main");
  wizard.Next(wizard.dialog->rulesPage);
  ASSERT_EQ(wizard.dialog->step, 5);
  shoot("closing");

  // The farm league: its parent page and its rules page.
  wizard.Button(wizard.dialog->closingPage, "dialog_button_ok")->click();
  wizard.Next(wizard.dialog->leaguePage);
  ASSERT_EQ(wizard.dialog->step, 1) << qPrintable(wizard.messages.join(QLatin1Char('\n')));
  wizard.Next(wizard.dialog->structurePage);
  ASSERT_EQ(wizard.dialog->step, 2);
  shoot("parents");
  wizard.Next(wizard.dialog->parentTeamsPage);
  ASSERT_EQ(wizard.dialog->step, 3);
  shoot("rules_farm");
}

}  // namespace
