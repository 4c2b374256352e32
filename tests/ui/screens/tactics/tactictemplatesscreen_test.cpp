/*
 * Checks the screen that edits tactic templates through a working copy. Choices and the typed name
 * change only that copy; saving and exporting bring it into the stored template, while loading
 * another template drops it. The tests send commands through the top bar's menus and then compare
 * three places: the controls, the working copy and the global template list. A template is
 * addressed by its position in that list. Exports go to a folder on disk that outlives a test, so
 * it is emptied before and after.
 */
#include "ui/screens/tactics/tactictemplatesscreen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstring>

#include "fixtures/fixture_world.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/panels/tacticsettingseditor.h"
#include "ui/widgets/panels/zoneboard.h"
#include "world/records/base/navhistory.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/tacticedit.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

constexpr int kTempoRow = 5;  // the editor's row of "Tempo"

QStringList Texts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << action->text();
  return texts;
}

void Trigger(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (action->text() == text) {
      // Returns right after the trigger, since the command may rebuild the menu being searched.
      // When two entries have the same text, the first one is used.
      action->trigger();
      return;
    }
  ADD_FAILURE() << "no entry " << text.toStdString();
}

// Compares settings and zones byte by byte; name, id and category are left out.
bool SameTactics(const CTacticTemplate& a, const TacticSettings& settings, const ZoneTable& zones) {
  return std::memcmp(a.settings, settings, sizeof(TacticSettings)) == 0 &&
         std::memcmp(a.zoneTable, zones, sizeof(ZoneTable)) == 0;
}

// Finds the folder through the database, so it has to run while a world exists; without one it
// does nothing. A file left over from another test would make an export fail with "The name
// already exists."
void ClearTemplateFolder() {
  if (g_Database) QDir(QDir(g_Database->GameFolderPath()).filePath(kTacticTemplateFolderName)).removeRecursively();
}

// The standard world with the manager of northA current and two offered templates, "Alpha"
// (tempo "Very High" on the first line) and "Beta"; the screen opened through the shell.
class TacticTemplatesScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell.EnterGame();
    g_CurrentManager = quint16(w.manager->id);
    alpha = world.AddTacticTemplate(QStringLiteral("Alpha"));
    alpha->settings[kSettingTempo] = 4;
    beta = world.AddTacticTemplate(QStringLiteral("Beta"));
    ClearTemplateFolder();
  }
  void TearDown() override { ClearTemplateFolder(); }

  TacticTemplatesScreen* Open(CTeam* team) {
    g_SelectedTeam = team ? g_TeamList.indexOf(team) : -1;
    shell.manager->openTacticTemplatesScreen(false);
    // Leaving a screen may only schedule its deletion. Running it now means that the old screen's
    // last actions are over before the test looks at the new one.
    RunDeferredDeletes();
    EXPECT_EQ(shell.CurrentId(), TacticTemplatesScreen::kScreenId);
    screen = static_cast<TacticTemplatesScreen*>(shell.manager->currentScreen.data());
    editor = screen->Editor();
    return screen;
  }
  void Choose(ComboBox* box, int item) {
    box->setCurrentIndex(item);
    emit box->activated(item);
  }
  // The message of the open dialog, which is then closed.
  QString TakeMessage() {
    const QString text = shell.TopDialogText();
    shell.manager->closeDialog();
    return text;
  }
  // The menus belong to the top bar, not to the screen, so they are read anew from the shell at
  // each use.
  QMenu* Actions() const { return shell.bar->actionMenu; }
  QMenu* Templates() const { return shell.bar->templateMenu; }

  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  ShellHarness shell;
  CTacticTemplate* alpha = nullptr;
  CTacticTemplate* beta = nullptr;
  TacticTemplatesScreen* screen = nullptr;
  TacticSettingsEditor* editor = nullptr;
};

}  // namespace

TEST_F(TacticTemplatesScreenTest, OpensOnTheFirstOfferedTemplateAndCreatesTheNext) {
  Open(w.leagues.northA);
  EXPECT_EQ(screen->EditedTemplate(), 0);
  EXPECT_EQ(screen->NameField()->text(), QStringLiteral("Alpha"));
  EXPECT_EQ(editor->ChoiceSelector(kTempoRow)->currentIndex(), 4);
  EXPECT_TRUE(editor->ChoiceSelector(kTempoRow)->isEnabled());
  EXPECT_EQ(Texts(Templates()), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
  EXPECT_TRUE(shell.bar->templateButton->isEnabled());

  Trigger(Actions(), QStringLiteral("Create New Template"));
  ASSERT_EQ(g_TacticTemplateList.size(), 3);
  // Both the name and the id come from the new position: two templates exist, so the next one is
  // at 2.
  EXPECT_EQ(g_TacticTemplateList.at(2)->name, QStringLiteral("Template 2"));
  EXPECT_EQ(g_TacticTemplateList.at(2)->id, 2);
  EXPECT_EQ(screen->EditedTemplate(), 2);
  EXPECT_EQ(screen->NameField()->text(), QStringLiteral("Template 2"));
  EXPECT_EQ(editor->ChoiceSelector(kTempoRow)->currentIndex(), 2) << "the defaults of a new template";
  EXPECT_EQ(Texts(Templates()),
            (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Template 2")}));
}

// Follows one setting through its three places. Alpha's stored tempo stays 4 while the working
// copy goes to 1, and becomes 1 only with the save; the menu text changes at that moment too.
TEST_F(TacticTemplatesScreenTest, SavingStoresTheWorkingCopyAndLoadingDropsIt) {
  Open(w.leagues.northA);
  Choose(editor->ChoiceSelector(kTempoRow), 1);
  screen->NameField()->setText(QStringLiteral("Alpha <2>"));
  EXPECT_EQ(alpha->settings[kSettingTempo], 4) << "nothing is stored before a save";
  EXPECT_EQ(Texts(Templates()).first(), QStringLiteral("Alpha"));

  Trigger(Actions(), QStringLiteral("Save Template"));
  EXPECT_EQ(TakeMessage(), QStringLiteral("Alpha <2> Saved"));
  EXPECT_EQ(alpha->settings[kSettingTempo], 1);
  EXPECT_EQ(alpha->name, QStringLiteral("Alpha <2>"));
  EXPECT_EQ(Texts(Templates()).first(), QStringLiteral("Alpha <2>"));

  // An unsaved change is dropped by loading another template, and the saved one stays.
  Choose(editor->ChoiceSelector(kTempoRow), 3);
  Trigger(Templates(), QStringLiteral("Beta"));
  EXPECT_EQ(screen->EditedTemplate(), 1);
  EXPECT_EQ(screen->NameField()->text(), QStringLiteral("Beta"));
  EXPECT_EQ(editor->ChoiceSelector(kTempoRow)->currentIndex(), 2);
  EXPECT_EQ(alpha->settings[kSettingTempo], 1);

  // Save as new: a template of its own with the working name; the one edited before stays.
  Choose(editor->ChoiceSelector(kTempoRow), 0);
  // The working copy of Beta, with tempo 0, becomes a third template. The names are not made
  // unique, so two templates called "Beta" now stand at positions 1 and 2, and the one at 1 keeps
  // tempo 2.
  Trigger(Actions(), QStringLiteral("Save as new Template"));
  EXPECT_EQ(TakeMessage(), QStringLiteral("Beta Saved"));
  ASSERT_EQ(g_TacticTemplateList.size(), 3);
  EXPECT_EQ(screen->EditedTemplate(), 2);
  EXPECT_EQ(g_TacticTemplateList.at(2)->name, QStringLiteral("Beta"));
  EXPECT_EQ(g_TacticTemplateList.at(2)->settings[kSettingTempo], 0);
  EXPECT_EQ(beta->settings[kSettingTempo], 2);
}

// Unlike other edits, this command writes to the stored template and the working copy without a
// save. Only tactics are taken over: the stored name stays, and the text typed into the name field
// is replaced by it.
TEST_F(TacticTemplatesScreenTest, CopyFromTheTacticsTakesTheTeamsTacticsAtOnce) {
  CTeam* team = w.leagues.northA;
  FillTeamTacticDefaults(team->tacticSettings);
  team->tacticSettings[kSettingCheckingEffort + 3] = 0;
  team->zoneTable[ZoneCell(0, 0, 0)] = 24;
  Open(team);
  screen->NameField()->setText(QStringLiteral("typed, not saved"));
  Trigger(Actions(), QStringLiteral("Copy from Tactic Screen"));
  EXPECT_TRUE(SameTactics(*alpha, team->tacticSettings, team->zoneTable));
  EXPECT_TRUE(SameTactics(screen->Working(), team->tacticSettings, team->zoneTable));
  EXPECT_EQ(alpha->name, QStringLiteral("Alpha"));
  EXPECT_EQ(screen->NameField()->text(), QStringLiteral("Alpha"));
}

// Another club's team: everything shows the template's values but nothing can be changed, and
// the menu's choice is refused; the template commands still work.
TEST_F(TacticTemplatesScreenTest, AnotherClubsTeamShowsDisabledControlsWithTheirValues) {
  Open(w.leagues.southA);
  ComboBox* tempo = editor->ChoiceSelector(kTempoRow);
  // isVisibleTo asks whether the control would show if the screen did; the shell is not shown in
  // these tests, so isVisible would be false for every control.
  EXPECT_TRUE(tempo->isVisibleTo(screen));
  EXPECT_FALSE(tempo->isEnabled());
  EXPECT_EQ(tempo->currentIndex(), 4);
  EXPECT_FALSE(editor->UnitSelector()->isEnabled());
  EXPECT_FALSE(editor->ForwardsBox()->isEnabled());
  EXPECT_TRUE(editor->ForwardsBox()->isVisibleTo(screen));
  // Setting 5 is the forwards' ice time of the first line, the unit selected at the start.
  EXPECT_EQ(editor->ForwardsBox()->value(), alpha->settings[5]);
  EXPECT_FALSE(screen->findChild<QLabel*>(QStringLiteral("no_info_1"))->isVisibleTo(screen));
  ZoneBoardMarker* leftDefence = screen->Board()->Marker(3);
  EXPECT_TRUE(leftDefence->isVisibleTo(screen));
  EXPECT_FALSE(leftDefence->dragEnabled);
  EXPECT_TRUE(screen->NameField()->isEnabled());
  EXPECT_FALSE(shell.bar->templateButton->isEnabled());
  EXPECT_FALSE(Templates()->isEnabled());

  // Emitting the signal by hand reaches the slot even though the selector is disabled, so the
  // refusal has to come from the code behind it.
  Choose(tempo, 0);
  EXPECT_EQ(screen->Working().settings[kSettingTempo], 4);
  screen->SelectTemplateSlot(1);
  EXPECT_EQ(screen->EditedTemplate(), 0);

  Trigger(Actions(), QStringLiteral("Create New Template"));
  EXPECT_EQ(screen->EditedTemplate(), 2);
}

TEST_F(TacticTemplatesScreenTest, OnlyOfferedTemplatesAreListedButAnyLoadsByPosition) {
  alpha->category = 8;
  Open(w.leagues.northA);
  EXPECT_EQ(screen->EditedTemplate(), 1);
  EXPECT_EQ(Texts(Templates()), QStringList{QStringLiteral("Beta")});
  // A template of another category is missing from the menu but can still be loaded by its
  // position. Position 2 is past the end of the two templates: nothing is edited then, and a save
  // does nothing and opens no dialog.
  screen->SelectTemplateSlot(0);
  EXPECT_EQ(screen->NameField()->text(), QStringLiteral("Alpha"));
  screen->SelectTemplateSlot(2);
  EXPECT_EQ(screen->EditedTemplate(), -1);
  EXPECT_EQ(screen->NameField()->text(), QStringLiteral("Alpha")) << "the working copy stays on display";
  Trigger(Actions(), QStringLiteral("Save Template"));
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
}

TEST_F(TacticTemplatesScreenTest, WithoutTemplatesTheZonesAreClearedUntilOneIsCreated) {
  // qDeleteAll frees the templates but leaves the pointers in the list, hence the clear. From here
  // on alpha and beta point to freed objects and must not be used in this test.
  qDeleteAll(g_TacticTemplateList);
  g_TacticTemplateList.clear();
  Open(nullptr);
  EXPECT_EQ(screen->EditedTemplate(), -1);
  const ZoneTable& zones = screen->Working().zoneTable;
  // With no template to load, every zone cell is 0; the default zone table appears only once a
  // template has been created.
  EXPECT_TRUE(std::all_of(std::begin(zones), std::end(zones), [](quint8 cell) { return cell == 0; }));
  for (const char* command : {"Save Template", "Export Template", "Copy from Tactic Screen"})
    Trigger(Actions(), QString::fromLatin1(command));
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  EXPECT_TRUE(g_TacticTemplateList.isEmpty());

  Trigger(Actions(), QStringLiteral("Create New Template"));
  ASSERT_EQ(g_TacticTemplateList.size(), 1);
  EXPECT_EQ(g_TacticTemplateList.at(0)->name, QStringLiteral("Template 0"));
  const CTacticTemplate defaults;
  EXPECT_TRUE(SameTactics(screen->Working(), defaults.settings, defaults.zoneTable));
}

// A template exported from one world arrives in another: read from the file chosen, not from a
// namesake in the templates folder, with its position as id.
TEST(TacticTemplateFiles, ExportedFromOneWorldImportIntoAnother) {
  // Declared outside the block so that the copied file and the sent values outlive the first
  // world. Both worlds use the same globals, so the first shell and world have to be gone before
  // the second is built.
  QTemporaryDir chosen;
  QString chosenPath;
  CTacticTemplate sent;
  {
    FixtureWorld world;
    StandardWorld w = world.BuildStandardWorld();
    ClearTemplateFolder();
    ShellHarness shell;
    shell.EnterGame();
    g_CurrentManager = quint16(w.manager->id);
    g_SelectedTeam = w.leagues.northA->id;
    CTacticTemplate* trap = world.AddTacticTemplate(QStringLiteral("Trap"));
    // An id that differs from the position, to show that the import does not keep it: the template
    // arrives as 5, not 7.
    trap->id = 7;
    trap->settings[kSettingShotTargeting] = 3;
    trap->zoneTable[ZoneCell(5, 4, 3)] = 11;
    shell.manager->openTacticTemplatesScreen(false);
    auto* screen = static_cast<TacticTemplatesScreen*>(shell.manager->currentScreen.data());
    screen->SelectTemplateSlot(0);
    screen->Editor()->TeamSelector(1)->setCurrentIndex(4);
    emit screen->Editor()->TeamSelector(1)->activated(4);  // an unsaved change goes with the export
    screen->ExportSettingsSlot();
    EXPECT_EQ(shell.TopDialogText(), QStringLiteral("Trap Exported"));
    // The export has stored the working copy first: item 4 of this selector means 60, and the
    // template now holds it without a separate save.
    EXPECT_EQ(trap->settings[kSettingPullGoalieDownTwo], 60);
    // A copy by value, because the template itself goes away with its world at the end of the
    // block.
    sent = *trap;
    const QString exported = TacticTemplateExportPath(g_Database->GameFolderPath(), QStringLiteral("Trap"));
    chosenPath = QDir(chosen.path()).filePath(QFileInfo(exported).fileName());
    ASSERT_TRUE(QFile::copy(exported, chosenPath));
    ClearTemplateFolder();
  }
  FixtureWorld world;
  StandardWorld w = world.BuildStandardWorld();
  ShellHarness shell;
  shell.EnterGame();
  g_CurrentManager = quint16(w.manager->id);
  g_SelectedTeam = w.leagues.northA->id;
  // Four fillers put the namesake at position 4, so the imported template must arrive at 5.
  for (int i = 0; i < 4; ++i) world.AddTacticTemplate();
  world.AddTacticTemplate(QStringLiteral("Trap"));  // a namesake, exported into the folder first
  shell.manager->openTacticTemplatesScreen(false);
  auto* screen = static_cast<TacticTemplatesScreen*>(shell.manager->currentScreen.data());
  screen->SelectTemplateSlot(4);
  // The first export puts a "Trap" file into the folder; the second finds it and must refuse
  // instead of overwriting it.
  screen->ExportSettingsSlot();
  shell.manager->closeDialog();
  screen->ExportSettingsSlot();
  EXPECT_EQ(shell.TopDialogText(), QStringLiteral("The name already exists."));
  shell.manager->closeDialog();

  // The folder now holds a file of the same name with the namesake's tactics. If the import looked
  // there instead of at the given path, the comparison with sent would fail.
  screen->importTacticTemplateSlot(QFileInfo(chosenPath));
  ASSERT_EQ(g_TacticTemplateList.size(), 6);
  const CTacticTemplate* arrived = g_TacticTemplateList.at(5);
  EXPECT_EQ(arrived->id, 5);
  EXPECT_EQ(arrived->name, QStringLiteral("Trap"));
  EXPECT_TRUE(SameTactics(*arrived, sent.settings, sent.zoneTable));
  EXPECT_EQ(screen->EditedTemplate(), 5);
  EXPECT_EQ(shell.bar->templateMenu->actions().last()->data().toInt(), 5);

  // One byte less is enough to make the file invalid. The failed import must add nothing to the
  // list and leave the edited template as it was.
  QFile::resize(chosenPath, QFileInfo(chosenPath).size() - 1);
  screen->importTacticTemplateSlot(QFileInfo(chosenPath));
  EXPECT_EQ(shell.TopDialogText(), QStringLiteral("Invalid File"));
  EXPECT_EQ(g_TacticTemplateList.size(), 6);
  EXPECT_EQ(screen->EditedTemplate(), 5);
  shell.manager->closeDialog();
  ClearTemplateFolder();
}

// A return through the history restores the unit only and loads the first offered template.
TEST_F(TacticTemplatesScreenTest, HistoryRestoresTheUnitAndTheFirstTemplate) {
  g_SelectedTeam = w.leagues.northA->id;
  CHistoryEntry entry;
  entry.screenId = static_cast<int>(TacticTemplatesScreen::kScreenId);
  // Only the 5 in the second place, the unit, is taken over; the puck zone is 0 and not 9.
  entry.SetParams({12, 5, 9});
  auto* restored = new TacticTemplatesScreen(entry, shell.manager);
  EXPECT_EQ(restored->Editor()->Unit(), 5);
  EXPECT_EQ(restored->Board()->PuckZone(), 0);
  EXPECT_TRUE(restored->Board()->IsOffensive());
  EXPECT_EQ(restored->EditedTemplate(), 0);
  delete restored;
  ASSERT_GT(g_HistoryTop, 0);
  // g_HistoryTop is the next free place, so the newest entry lies one below it. It names the
  // selected team and not the 12 passed in, and only its first three parameters are compared.
  const CHistoryEntry& pushed = g_ScreenHistory[g_HistoryTop - 1];
  EXPECT_EQ(pushed.screenId, static_cast<int>(TacticTemplatesScreen::kScreenId));
  EXPECT_EQ(pushed.params.mid(0, 3), (QList<QVariant>{w.leagues.northA->id, 5, 0}));
}
