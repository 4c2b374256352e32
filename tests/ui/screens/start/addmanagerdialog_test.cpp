// The human managers dialog of a new game on the fixture's playable leagues, and its OK on the
// shipped "Majors.quick". With VKR_SHOTS_DIR set, AddManagerGallery writes the dialog with two
// managers there as "add_manager_1280x768.png" and "add_manager_1024x768.png".
#include "ui/screens/start/addmanagerdialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "fixtures/fixture_world.h"
#include "fixtures/playable_world.h"
#include "sim/sim.h"
#include "support/test_paths.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/progressdialog.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/helper/foldercopy.h"
#include "world/helper/newgame.h"
#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/geography.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Opens the dialog through the shell's manager and takes the last entry of its open list as the
// topmost. The result is null when nothing opened or the top dialog is of another type, so tests
// assert on it before use.
AddManagerDialog* OpenDialog(ShellHarness& shell) {
  shell.manager->openAddManagerDialog();
  const QList<QWidget*> open = shell.manager->OpenDialogs();
  return open.isEmpty() ? nullptr : qobject_cast<AddManagerDialog*>(open.last());
}

// Column 0 of the top-level rows in display order, which lets a test compare names, teams and
// order in one step.
QStringList Rows(const AddManagerDialog& dialog) {
  QStringList rows;
  for (int i = 0; i < dialog.managersTable->topLevelItemCount(); ++i)
    rows << dialog.managersTable->topLevelItem(i)->text(0);
  return rows;
}

// Finds a manager's row by the personnel index kept as display data in column 1, which the dialog
// hides. The row text cannot serve as a key because two managers may both read "Joe Average (no
// team)". Null when no row carries the index.
QTreeWidgetItem* RowOf(const AddManagerDialog& dialog, int personnelIndex) {
  for (int i = 0; i < dialog.managersTable->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = dialog.managersTable->topLevelItem(i);
    if (item->data(1, Qt::DisplayRole).toInt() == personnelIndex) return item;
  }
  return nullptr;
}

// A separator in the combo comes out as an empty string, so it takes a place in the expected
// lists.
QStringList ComboTexts(const QComboBox* combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  return texts;
}

// The team menu's action for the team, or "Start Unemployed" for null.
QAction* TeamAction(const AddManagerDialog& dialog, const CTeam* team) {
  for (QAction* action : dialog.teamMenu->actions()) {
    // "Start Unemployed" stands directly in the menu with -1 as its data, while teams sit one
    // level down in submenus. A null team therefore matches only actions without a submenu, and
    // the inner loop is reached only for a real team.
    if (!team && !action->menu() && action->data() == QVariant(-1)) return action;
    if (!team || !action->menu()) continue;
    for (QAction* inner : action->menu()->actions())
      if (inner->data() == QVariant(team->id)) return inner;
  }
  return nullptr;
}

// The team ids the menu offers.
QList<int> OfferedTeams(const AddManagerDialog& dialog) {
  // Only entries of submenus are collected, so the -1 of "Start Unemployed" never appears. The ids
  // come in menu order, and a caller that compares the whole list must sort it first.
  QList<int> ids;
  for (QAction* action : dialog.teamMenu->actions())
    if (QMenu* sub = action->menu())
      for (QAction* inner : sub->actions()) ids << inner->data().toInt();
  return ids;
}

// Each test gets a fresh playable world with two further clubs: one in a league of low prestige
// and one in a league the menu must leave out. Tests create their ShellHarness as a local, so the
// dialogs are gone before the world's records are.
class AddManager : public ::testing::Test {
 protected:
  void SetUp() override {
    w = BuildPlayableWorld(world);
    // New managers get the nation kDefaultManagerNation, so one nation of the fixture has to carry
    // that id for the combo to show a name.
    w.usa->id = kDefaultManagerNation;
    // The literal years in the tests go with this date: 1985 to 1916 are 30 to 99 years before
    // 2015, which makes 70 entries.
    g_CSim->Date = QDate(2015, 9, 1);
    lowLeagueClub = world.AddTeam(w.nihlNm->id);
    lowLeagueClub->name = QStringLiteral("Low Club");
    lowLeagueClub->active = true;
    unplayableClub = world.AddTeam(w.norwegian->id);
    unplayableClub->name = QStringLiteral("Fjord Club");
    // Active on purpose: when the menu leaves this club out, the reason is its league and not the
    // flag.
    unplayableClub->active = true;
    RandSeedValue(7);
  }
  FixtureWorld world;
  PlayableWorld w;
  CTeam* lowLeagueClub = nullptr;
  CTeam* unplayableClub = nullptr;
};

// A human manager, a filled manager list and a set end flag stand for what a loaded world may
// bring along. Opening the dialog has to clear all three before it creates its own default
// manager.
TEST_F(AddManager, OpensWithOneDefaultManagerAndNoHumanOfTheLoadedWorld) {
  CPersonal* loaded = world.AddHumanManager(w.ohlA->id);
  loaded->commissioner = true;
  g_HumanManagerList << loaded;
  g_CSim->ScenarioEndFlag = true;
  ShellHarness shell;
  AddManagerDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Set Up Your Manager"));
  EXPECT_EQ(dialog->panel->size(), QSize(1000, 560));
  EXPECT_NE(dialog->panel->graphicsEffect(), nullptr);

  EXPECT_FALSE(loaded->humanManager);
  EXPECT_TRUE(g_HumanManagerList.isEmpty());
  EXPECT_FALSE(g_CSim->ScenarioEndFlag);
  // The loaded person loses only the human flag and stays in the list at index 0, so the new
  // manager is appended at index 1.
  ASSERT_EQ(g_PersonalList.size(), 2);
  EXPECT_EQ(dialog->editedManagerIndex, 1);
  EXPECT_EQ(Rows(*dialog), QStringList{QStringLiteral("Joe Average (no team)")});
  EXPECT_EQ(dialog->managersTable->headerItem()->text(0), QStringLiteral("ACTIVE HUMAN MANAGERS"));
  EXPECT_TRUE(dialog->managersTable->isColumnHidden(1));

  const CPersonal* joe = g_PersonalList.at(1);
  EXPECT_TRUE(joe->humanManager);
  EXPECT_EQ(joe->chosenTeam, -1);
  EXPECT_EQ(joe->GetNationIndex(), kDefaultManagerNation);
  EXPECT_EQ(joe->GetBirthDate(), QDate(1985, 6, 28));
  EXPECT_EQ(joe->trainingSchedules.size(), 14);
  EXPECT_EQ(dialog->firstNameEdit->text(), QStringLiteral("Joe"));
  EXPECT_EQ(dialog->lastNameEdit->text(), QStringLiteral("Average"));
  EXPECT_EQ(dialog->nationCombo->currentText(), QStringLiteral("The United States"));
  EXPECT_EQ(dialog->jobCombo->currentText(), QStringLiteral("General Manager + Head Coach"));
  EXPECT_EQ(dialog->teamButton->text(), QStringLiteral("Start Unemployed"));
  EXPECT_EQ(dialog->teamButton->objectName(), QStringLiteral("LeagueCombo"));
  EXPECT_TRUE(dialog->reputationCombo->isEnabled());
  EXPECT_EQ(dialog->reputationCombo->count(), 11);
  EXPECT_EQ(dialog->yearCombo->currentText(), QStringLiteral("1985"));
  EXPECT_EQ(dialog->dayCombo->currentText(), QStringLiteral("28"));
  // The month combo counts from 0, so June is index 5.
  EXPECT_EQ(dialog->monthCombo->currentIndex(), 5);

  // The names are looked up as strings at run time, so renaming a widget breaks nothing at compile
  // time and shows up only here.
  for (const char* name : {"_FirstName", "_LastName", "_NickName", "_NationCombo", "_Password1", "_Password2"})
    EXPECT_NE(dialog->panel->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
  EXPECT_EQ(dialog->password1Edit->echoMode(), QLineEdit::Password);
  EXPECT_EQ(dialog->password2Edit->echoMode(), QLineEdit::Password);
  EXPECT_EQ(dialog->firstNameEdit->geometry(), QRect(243, 91, 436, 20));
  EXPECT_EQ(dialog->managersTable->geometry(), QRect(689, 91, 284, 380));
  EXPECT_EQ(dialog->addButton->geometry(), QRect(25, 515, 210, 33));
  // A QLabel detects rich text by default, so a name such as "<b>Zed</b>" would be drawn as
  // markup. Plain text shows it as typed.
  for (const QLabel* label : dialog->panel->findChildren<QLabel*>())
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << qPrintable(label->text());
}

TEST_F(AddManager, TheNationsComeInTwoSortedGroups) {
  // The two nations given a value here form the group above the separator. Sweden leads with the
  // smaller value, so that group does not run from the highest value down.
  w.sweden->qualityValues[0] = 0.001;
  w.usa->qualityValues[0] = 0.002;
  ShellHarness shell;
  AddManagerDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ComboTexts(dialog->nationCombo),
            (QStringList{"Sweden", "The United States", "", "Canada", "Finland", "Great Britain", "Norway", "Russia"}));
  // The selection is checked by the nation id in the item data, because the position depends on
  // how the groups are sorted.
  EXPECT_EQ(dialog->nationCombo->currentData().toInt(), int(kDefaultManagerNation));
  dialog->nationCombo->setCurrentIndex(0);
  dialog->saveChanges();
  EXPECT_EQ(g_PersonalList.last()->GetNationIndex(), w.sweden->id);
}

TEST_F(AddManager, ATeamSetsTheReputationAndDisappearsFromEveryMenu) {
  ShellHarness shell;
  AddManagerDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  // Active teams of playable full leagues only.
  QList<int> offered = OfferedTeams(*dialog);
  std::sort(offered.begin(), offered.end());
  // The expected ids stand in rising order to match the sorted list; lowLeagueClub is last because
  // SetUp adds it after the rest of the world is built. The club of the Norwegian league is
  // missing although it is active.
  EXPECT_EQ(offered, (QList<int>{w.ohlA->id, w.ohlB->id, w.shlClub->id, w.allClub->id, lowLeagueClub->id}));

  CPersonal* first = dialog->editedManager;
  QAction* shl = TeamAction(*dialog, w.shlClub);
  ASSERT_NE(shl, nullptr);
  // The menu's contents change with each choice, so the tests fetch the action anew through
  // TeamAction every time and do not keep the pointer.
  shl->trigger();
  EXPECT_EQ(first->chosenTeam, w.shlClub->id);
  EXPECT_EQ(dialog->teamButton->text(), w.shlClub->GetFullName());
  EXPECT_FALSE(dialog->reputationCombo->isEnabled());
  EXPECT_EQ(ComboTexts(dialog->reputationCombo), QStringList{QStringLiteral("Automatic")});
  // With a team chosen the reputation is no longer the player's to set: the combo shrinks to
  // "Automatic" and the record takes what the team's league requires.
  EXPECT_EQ(first->reputation, w.shl->GetRequiredManagerReputation());
  EXPECT_EQ(Rows(*dialog), QStringList{QStringLiteral("Joe Average (%1)").arg(w.shlClub->GetFullName())});
  // The team is withheld even from the manager who holds it, since the button already shows it.
  EXPECT_FALSE(OfferedTeams(*dialog).contains(w.shlClub->id));

  // A league below 0.25 prestige asks for no reputation.
  TeamAction(*dialog, lowLeagueClub)->trigger();
  EXPECT_EQ(first->reputation, 0);
  // Moving to another club gives the former one back to the menu.
  EXPECT_TRUE(OfferedTeams(*dialog).contains(w.shlClub->id));
  TeamAction(*dialog, w.shlClub)->trigger();

  dialog->addManagerSlot();
  CPersonal* second = dialog->editedManager;
  ASSERT_NE(second, first);
  EXPECT_FALSE(OfferedTeams(*dialog).contains(w.shlClub->id));
  // An action of a menu built before the first manager took the team is refused.
  QAction stale(QStringLiteral("stale"), nullptr);
  stale.setData(w.shlClub->id);
  // The slot is called directly because the current menu no longer holds such an action.
  // SelectTeam reads the team id from the action's data and has to check again that the team is
  // free, or two managers would share a club.
  dialog->SelectTeam(&stale);
  EXPECT_EQ(second->chosenTeam, -1);
  EXPECT_EQ(first->chosenTeam, w.shlClub->id);

  TeamAction(*dialog, nullptr)->trigger();
  EXPECT_TRUE(dialog->reputationCombo->isEnabled());
  EXPECT_EQ(dialog->reputationCombo->count(), 11);
  EXPECT_EQ(dialog->reputationCombo->itemText(10), QStringLiteral("Living Legend"));
  dialog->reputationCombo->setCurrentIndex(10);
  dialog->saveChanges();
  // The last of the 11 entries, index 10, is stored as 99, and after saving the combo still shows
  // the same entry for that value.
  EXPECT_EQ(second->reputation, 99);
  EXPECT_EQ(dialog->reputationCombo->currentText(), QStringLiteral("Living Legend"));
}

TEST_F(AddManager, BirthDatesStayInTheSeventyYearsAndPassToTheNextManager) {
  ShellHarness shell;
  AddManagerDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->yearCombo->count(), 70);
  EXPECT_EQ(dialog->yearCombo->itemText(0), QStringLiteral("1985"));
  EXPECT_EQ(dialog->yearCombo->itemText(69), QStringLiteral("1916"));

  // The three edit slots take combo indexes, not calendar values. Starting from 28 June 1985,
  // month index 2 gives 28 March, and day index 30 then gives 31 March.
  dialog->EditBirthdayMonth(2);
  dialog->EditBirthdayDay(30);
  EXPECT_EQ(dialog->birthDate, QDate(1985, 3, 31));
  EXPECT_EQ(dialog->dayCombo->count(), 31);
  dialog->EditBirthdayMonth(3);  // no 31 April
  // A day the new month lacks falls back to the 1st, not to the month's last day, and the day
  // combo is refilled from 31 to 30 entries.
  EXPECT_EQ(dialog->birthDate, QDate(1985, 4, 1));
  EXPECT_EQ(dialog->dayCombo->count(), 30);
  dialog->EditBirthdayMonth(1);
  dialog->EditBirthdayDay(28);  // 29 February 1985 does not exist
  EXPECT_EQ(dialog->birthDate, QDate(1985, 2, 1));
  // Years run backwards from the first entry, so index 69 is 1985 - 69 = 1916.
  dialog->EditBirthdayYear(69);
  EXPECT_EQ(dialog->birthDate, QDate(1916, 2, 1));
  dialog->EditBirthdayYear(70);  // not offered
  // Month indexes end at 11, so 12 is out of range just as year index 70 is, and both calls leave
  // the date as it was.
  dialog->EditBirthdayMonth(12);
  EXPECT_EQ(dialog->birthDate, QDate(1916, 2, 1));

  TeamAction(*dialog, w.ohlA)->trigger();
  dialog->jobCombo->setCurrentIndex(1);
  // Adding a manager first saves the fields of the one shown, which is how the job picked just
  // above reaches the first record. The birth date carries over to the new manager; team and job
  // start from their defaults.
  dialog->addManagerSlot();
  const CPersonal* first = g_PersonalList.at(0);
  const CPersonal* second = g_PersonalList.at(1);
  EXPECT_EQ(first->GetBirthDate(), QDate(1916, 2, 1));
  EXPECT_EQ(first->role, 1);
  EXPECT_EQ(second->GetBirthDate(), QDate(1916, 2, 1));
  EXPECT_EQ(second->GetNationIndex(), kDefaultManagerNation);
  EXPECT_EQ(second->chosenTeam, -1);
  EXPECT_EQ(second->role, 0);
  EXPECT_EQ(dialog->jobCombo->currentText(), QStringLiteral("General Manager + Head Coach"));
  EXPECT_EQ(dialog->teamButton->text(), QStringLiteral("Start Unemployed"));
}

TEST_F(AddManager, NamesResolveInTheNameTableAndRowsReadAsTheyStand) {
  ShellHarness shell;
  AddManagerDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  CPersonal* manager = dialog->editedManager;
  dialog->nickNameEdit->setText(QStringLiteral("Ace"));
  dialog->firstNameEdit->setText(QStringLiteral("<b>Zed</b>"));
  // An empty last name is not accepted: the record keeps "Average". The nickname is optional, and
  // clearing it further down really removes it.
  dialog->lastNameEdit->clear();
  dialog->commissionerBox->setChecked(true);  // saves
  EXPECT_EQ(manager->GetFirstName(), QStringLiteral("<b>Zed</b>"));
  EXPECT_EQ(manager->GetLastName(), QStringLiteral("Average"));
  EXPECT_EQ(manager->GetThirdName(), QStringLiteral("Ace"));
  // A first name the table did not know is added to it, and the manager refers to it by its index
  // there.
  ASSERT_NE(FindName(QStringLiteral("<b>Zed</b>")), nullptr);
  EXPECT_EQ(manager->firstNameId, FindNameIndex(QStringLiteral("<b>Zed</b>")));
  EXPECT_TRUE(manager->commissioner);

  TeamAction(*dialog, w.ohlB)->trigger();
  EXPECT_EQ(Rows(*dialog),
            QStringList{QStringLiteral("<b>Zed</b> Average (%1, commissioner)").arg(w.ohlB->GetFullName())});
  dialog->nickNameEdit->clear();
  dialog->saveChanges();
  // No nickname means both the id -1 and a null pointer; the two fields have to change together.
  EXPECT_EQ(manager->thirdNameId, -1);
  EXPECT_EQ(manager->thirdName, nullptr);
  EXPECT_TRUE(dialog->nickNameEdit->text().isEmpty());
}

// Walks one manager through setting, mistyping, keeping and removing a password. The messages list
// collects each text the dialog reports, so it also proves where the dialog stays silent.
TEST_F(AddManager, RefusedPasswordsShowTheirMessageAndKeepThePreviousOne) {
  ShellHarness shell;
  AddManagerDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  QStringList messages;
  QObject::connect(dialog, &AddManagerDialog::openMessageDialog,
                   [&](const QString&, const QString& text) { messages << text; });
  CPersonal* manager = dialog->editedManager;

  dialog->usePasswordBox->setChecked(true);  // nothing typed yet: no message, the box waits
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(dialog->usePasswordBox->isChecked());
  EXPECT_FALSE(manager->hasPassword);

  dialog->password1Edit->setText(QStringLiteral("abc"));
  dialog->password2Edit->setText(QStringLiteral("abc"));
  dialog->saveChanges();
  // Two equal entries set the password, and both fields are then emptied. From here on, empty
  // fields with the box checked mean "keep the password".
  EXPECT_TRUE(manager->IsPasswordGuarded());
  EXPECT_TRUE(manager->CheckPassword(QStringLiteral("abc")));
  EXPECT_TRUE(dialog->password1Edit->text().isEmpty());  // never shown again
  EXPECT_TRUE(dialog->usePasswordBox->isChecked());

  dialog->password1Edit->setText(QStringLiteral("abc"));
  dialog->password2Edit->setText(QStringLiteral("abd"));
  dialog->saveChanges();
  EXPECT_EQ(messages, QStringList{PasswordChangeMessage(PasswordChange::kMismatched)});
  EXPECT_TRUE(dialog->usePasswordBox->isChecked());
  EXPECT_TRUE(manager->CheckPassword(QStringLiteral("abc")));

  // Another manager shown and this one again: both fields empty, the password kept on saving.
  dialog->addManagerSlot();
  CPersonal* second = dialog->editedManager;
  EXPECT_FALSE(dialog->usePasswordBox->isChecked());
  // The second argument is the column-independent click kind the tests use: 0 just shows the
  // manager, while 1 also fills the context menu.
  dialog->OpenManagerSlot(RowOf(*dialog, manager->GetId()), 0);
  EXPECT_EQ(dialog->editedManager, manager);
  EXPECT_TRUE(dialog->usePasswordBox->isChecked());
  EXPECT_TRUE(dialog->password2Edit->text().isEmpty());
  dialog->saveChanges();
  EXPECT_TRUE(manager->CheckPassword(QStringLiteral("abc")));
  EXPECT_FALSE(second->hasPassword);

  dialog->usePasswordBox->setChecked(false);
  // Unchecking the box removes the password at once, without a call to saveChanges.
  EXPECT_FALSE(manager->hasPassword);
  EXPECT_EQ(messages.size(), 1);
}

// saveChanges tolerates a checked box with empty fields, but OK does not. The progress bar is
// opened before this check, so the refusal also has to close it; otherwise it would stay over the
// dialog.
TEST_F(AddManager, OkRefusesACheckedPasswordBoxWithoutPassword) {
  ShellHarness shell;
  AddManagerDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  QStringList seen;
  QObject::connect(dialog, &AddManagerDialog::openMessageDialog,
                   [&](const QString&, const QString& text) { seen << text; });
  QObject::connect(dialog, &AddManagerDialog::OpenProgressBar,
                   [&](int n) { seen << QStringLiteral("open %1").arg(n); });
  QObject::connect(dialog, &AddManagerDialog::CloseProgressBar, [&] { seen << QStringLiteral("close"); });
  dialog->usePasswordBox->setChecked(true);
  dialog->okReactionSlot();
  EXPECT_EQ(seen, (QStringList{"open 8", PasswordChangeMessage(PasswordChange::kEmpty), "close"}));
  EXPECT_FALSE(dialog->usePasswordBox->isChecked());
  // A refused OK must leave the game's manager list empty and the add button usable, so the player
  // can correct the entry and try again.
  EXPECT_TRUE(g_HumanManagerList.isEmpty());
  EXPECT_TRUE(dialog->addButton->isEnabled());
}

TEST_F(AddManager, AFailedSaveKeepsTheDialogAndAFurtherOkOnlySavesAgain) {
  // The failing save rests on this: without a database there is nothing to save into.
  ASSERT_EQ(g_Database, nullptr);
  ShellHarness shell;
  AddManagerDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  TeamAction(*dialog, w.ohlA)->trigger();
  QStringList seen;
  QObject::connect(dialog, &AddManagerDialog::openMessageDialog, [&](const QString& title) { seen << title; });
  QObject::connect(dialog, &AddManagerDialog::StartGame, [&] { seen << QStringLiteral("StartGame"); });
  QObject::connect(dialog, &AddManagerDialog::closeAddManagerDialog,
                   [&] { seen << QStringLiteral("closeAddManagerDialog"); });
  dialog->okReactionSlot();
  // Deletions requested with deleteLater run now, so a dialog that had wrongly closed itself would
  // really be gone before the checks below.
  RunDeferredDeletes();
  EXPECT_EQ(seen, QStringList{QStringLiteral("Error!")});
  // The manager enters the list before the save is tried, so a failed save leaves the world
  // already prepared.
  EXPECT_EQ(g_HumanManagerList.size(), 1);
  // The dialog stays open under the message.
  ASSERT_EQ(shell.manager->OpenDialogs().size(), 2);
  EXPECT_EQ(shell.manager->OpenDialogs().first(), dialog);
  shell.manager->closeDialog();
  RunDeferredDeletes();
  EXPECT_TRUE(dialog->okButton->isEnabled());
  // OK stays usable for another try, but adding managers is locked because the list has been
  // handed over. A second OK that prepared again would make the list grow to 2.
  EXPECT_FALSE(dialog->addButton->isEnabled());

  // The records are the game's now: OK saves again without preparing the world twice.
  dialog->okReactionSlot();
  EXPECT_EQ(seen, (QStringList{"Error!", "Error!"}));
  EXPECT_EQ(g_HumanManagerList.size(), 1);
}

TEST_F(AddManager, ARightClickOffersRemovalOfTheManagersItCreated) {
  // A member of staff takes index 0, so the managers start at 1 and the test can tell whether
  // removal touches people the dialog did not create.
  CPersonal* staff = world.AddStaff(1);
  ShellHarness shell;
  AddManagerDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  const int first = dialog->editedManagerIndex;
  EXPECT_EQ(first, 1);
  // One manager: no menu.
  dialog->OpenManagerSlot(RowOf(*dialog, first), 1);
  EXPECT_TRUE(dialog->contextMenu->actions().isEmpty());

  dialog->firstNameEdit->setText(QStringLiteral("Ann"));
  // Ann's typed name is saved by this call before the fields switch to the next manager; the same
  // happens to Bob below.
  dialog->addManagerSlot();
  dialog->firstNameEdit->setText(QStringLiteral("Bob"));
  dialog->addManagerSlot();
  dialog->firstNameEdit->setText(QStringLiteral("Cid"));
  dialog->saveChanges();
  ASSERT_EQ(g_PersonalList.size(), 4);
  EXPECT_EQ(Rows(*dialog), (QStringList{"Ann Average (no team)", "Bob Average (no team)", "Cid Average (no team)"}));

  // A right click on Bob shows him (Cid's fields saved first) and offers his removal.
  dialog->OpenManagerSlot(RowOf(*dialog, 2), 1);
  EXPECT_EQ(dialog->editedManagerIndex, 2);
  EXPECT_EQ(dialog->firstNameEdit->text(), QStringLiteral("Bob"));
  ASSERT_EQ(dialog->contextMenu->actions().size(), 1);
  EXPECT_EQ(dialog->contextMenu->actions().first()->text(), QStringLiteral("Remove Manager"));
  dialog->contextMenu->close();
  dialog->contextMenu->actions().first()->trigger();

  ASSERT_EQ(g_PersonalList.size(), 3);
  EXPECT_EQ(g_PersonalList.at(0), staff);
  EXPECT_EQ(Rows(*dialog), (QStringList{"Ann Average (no team)", "Cid Average (no team)"}));
  // An id equals its position in the list, so Cid moves from 3 to 2 and is renumbered when Bob
  // leaves.
  EXPECT_EQ(g_PersonalList.at(2)->GetId(), 2);
  EXPECT_EQ(dialog->editedManagerIndex, 1);  // the one before
  EXPECT_EQ(dialog->firstNameEdit->text(), QStringLiteral("Ann"));

  // The first one removed: the selection moves to the one after it.
  dialog->removeManagerSlot();
  EXPECT_EQ(Rows(*dialog), QStringList{QStringLiteral("Cid Average (no team)")});
  // The index stays 1 but now means Cid, who moved up from 2 when Ann was removed.
  EXPECT_EQ(dialog->editedManagerIndex, 1);
  EXPECT_EQ(dialog->firstNameEdit->text(), QStringLiteral("Cid"));
  // The last manager stays.
  dialog->removeManagerSlot();
  EXPECT_EQ(g_PersonalList.size(), 2);
  EXPECT_EQ(staff->GetId(), 0);
}

// The second manager holds the club and is the one shown, so removing him must also rebuild the
// menu for Joe, who remains.
TEST_F(AddManager, RemovalFreesTheTeamInTheMenu) {
  ShellHarness shell;
  AddManagerDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  dialog->addManagerSlot();
  TeamAction(*dialog, w.allClub)->trigger();
  EXPECT_FALSE(OfferedTeams(*dialog).contains(w.allClub->id));
  dialog->removeManagerSlot();
  EXPECT_TRUE(OfferedTeams(*dialog).contains(w.allClub->id));
  EXPECT_EQ(Rows(*dialog), QStringList{QStringLiteral("Joe Average (no team)")});
}

// The shipped world copied into a game folder and loaded, as a quick start leaves it.
struct MajorsGame {
  // Any step that fails leaves loaded false. Only LoadGame fills error, so an empty error text
  // points to the source folder or the copy.
  MajorsGame() {
    const QString source =
        QDir(BuildDataDir()).filePath(QStringLiteral("../default_data/quickstart_games/Majors.quick"));
    const QDir saves(g_FolderList.value(VKR_SAVEDGAMES));
    if (!QDir(source).exists() || !saves.mkpath(kFolder)) return;
    if (!CopyFolderContents(QDir(source), QDir(saves.filePath(kFolder)), nullptr, nullptr, nullptr, nullptr, false))
      return;
    loaded = Open();
  }
  ~MajorsGame() { Close(); }
  MajorsGame(const MajorsGame&) = delete;
  MajorsGame& operator=(const MajorsGame&) = delete;

  // Sets g_Database before loading, so it already points at this object while LoadGame runs. An
  // open game must be closed first, because the pointer is overwritten here.
  bool Open() {
    database = new DATABASE(kFolder);
    g_Database = database;
    return database->LoadGame(&error);
  }
  // Clears the global only when it still points at this game, and resets the member, so the
  // destructor may follow an explicit Close without harm.
  void Close() {
    if (database) database->CloseGame(false);
    if (g_Database == database) g_Database = nullptr;
    delete database;
    database = nullptr;
  }

  const QString kFolder = QStringLiteral("Majors Leagues.lg");
  DATABASE* database = nullptr;
  bool loaded = false;
  QString error;
};

// The first active team of the league with that id whose owner slot and league make it a club
// a manager may take.
CTeam* ClubOfLeague(int leagueId, bool farm) {
  for (CTeam* team : qAsConst(g_TeamList)) {
    if (!team || !team->active || team->league != leagueId) continue;
    // A slot of 0 or more names a parent team and a negative one is empty. One filled slot makes
    // the team a farm club; with all slots at -1 it is found only when farm is false.
    const bool hasParent = std::any_of(std::begin(team->parentTeams), std::end(team->parentTeams),
                                       [](qint32 parent) { return parent >= 0; });
    if (hasParent == farm) return team;
  }
  return nullptr;
}

// Searches only playable full leagues, as the team menu does. A team from elsewhere would have no
// action, and TeamAction would return null.
CTeam* FarmClub() {
  for (const CLeague* league : qAsConst(g_LeagueList))
    if (league->isPlayable && league->isFullLeague)
      if (CTeam* team = ClubOfLeague(league->id, true)) return team;
  return nullptr;
}

CTeam* JuniorClub() {
  for (const CLeague* league : qAsConst(g_LeagueList))
    if (league->isPlayable && league->isFullLeague && league->juniorType != kProfessionalLeague)
      if (CTeam* team = ClubOfLeague(league->id, false)) return team;
  return nullptr;
}

// Records the dialog's signals as one list of texts, so a test can check their order across
// different signals. The connections hold this object's address, so it must not be copied or
// moved. Create it after the managers are set up to log the OK alone.
struct SignalLog {
  explicit SignalLog(AddManagerDialog* dialog) {
    QObject::connect(dialog, &AddManagerDialog::OpenProgressBar,
                     [this](int n) { Add(QStringLiteral("open %1").arg(n)); });
    QObject::connect(dialog, &AddManagerDialog::UpdateProgressBar, [this](int, const QString& text) {
      // The rest of this text varies from step to step; cutting it to the common start lets Add
      // fold the steps into one entry.
      Add(text.startsWith(QLatin1String("Creating Draftclass")) ? QStringLiteral("Creating Draftclass") : text);
    });
    QObject::connect(dialog, &AddManagerDialog::CloseProgressBar, [this] { Add(QStringLiteral("close")); });
    QObject::connect(dialog, &AddManagerDialog::StartGame, [this] { Add(QStringLiteral("StartGame")); });
    QObject::connect(dialog, &AddManagerDialog::closeAddManagerDialog,
                     [this] { Add(QStringLiteral("closeAddManagerDialog")); });
    QObject::connect(dialog, &AddManagerDialog::openMessageDialogLong,
                     [this](const QString& title, const QString& text, const QString& ok, const QString& cancel,
                            const QString& help) {
                       // Empty arguments keep their place between the bars, so a message without a
                       // second button or help text still compares exactly.
                       Add(QStringList{title, text, ok, cancel, help}.join(QLatin1Char('|')));
                     });
  }
  // Repeated steps of one phase count once.
  void Add(const QString& entry) {
    // Only neighbours are folded: A, A, B, A is logged as A, B, A, so a phase that comes back
    // later remains visible.
    if (entries.isEmpty() || entries.last() != entry) entries << entry;
  }
  QStringList entries;
};

TEST(AddManagerMajors, OkStartsTheGameOnTheChosenTeamAndSavesIt) {
  FixtureWorld world;
  MajorsGame game;
  ASSERT_TRUE(game.loaded) << qPrintable(game.error);
  RandSeedValue(11);
  ShellHarness shell;
  shell.manager->openStartScreen(false);
  AddManagerDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  CTeam* team = ClubOfLeague(0, false);
  ASSERT_NE(team, nullptr);
  TeamAction(*dialog, team)->trigger();
  const int index = dialog->editedManagerIndex;
  SignalLog log(dialog);

  dialog->okButton->click();
  RunDeferredDeletes();

  const QStringList phases{"Prepare Players",      "Scouting Players",    "Calculate League Abilities",
                           "Calculating Training", "Preparing Teams",     "Creating Draftclass",
                           "Preparing Pre-Season", "Preparing Farm Teams"};
  ASSERT_GE(log.entries.size(), 4);
  EXPECT_EQ(log.entries.mid(0, 2), (QStringList{"open 8", "Initializing Game"}));
  int at = 0;
  for (const QString& phase : phases) {
    // A missing phase gives -1 and fails the comparison below. Each phase found must lie beyond
    // the previous one, which checks the order while allowing other entries in between.
    const int found = log.entries.indexOf(phase);
    if (phase == QLatin1String("Creating Draftclass") && found < 0) continue;  // every class may exist already
    EXPECT_GT(found, at) << qPrintable(phase);
    at = std::max(at, found);
  }
  // The save reports its own steps after opening the last phase; then the shell takes over.
  const int save = log.entries.indexOf(QStringLiteral("open 15"));
  EXPECT_GT(save, at);
  // An OK accepted at the first try leaves the progress open and ends with closeAddManagerDialog,
  // without StartGame. The test below, where a message came first, ends the other way.
  EXPECT_EQ(log.entries.indexOf(QStringLiteral("close"), save), -1);
  EXPECT_EQ(log.entries.last(), QStringLiteral("closeAddManagerDialog"))
      << qPrintable(log.entries.join(QLatin1Char('\n')));
  EXPECT_EQ(log.entries.count(QStringLiteral("StartGame")), 0);

  const CPersonal* manager = GetPersonalByIndex(index);
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(g_CurrentManager, index);
  EXPECT_EQ(manager->GetTeamIndex(), team->id);
  EXPECT_EQ(team->GetGmIndex(), index);
  EXPECT_EQ(team->headCoach, index);
  // The default job is general manager and head coach in one, so the manager holds both posts and
  // controls every area.
  for (bool area : manager->controlFlags) EXPECT_TRUE(area);
  EXPECT_EQ(g_HumanManagerList, QList<CPersonal*>{const_cast<CPersonal*>(manager)});
  // The shell closed the dialog and its progress and opened the game's first screen.
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  EXPECT_FALSE(shell.manager->progressDialog);
  EXPECT_TRUE(g_CSim->GameStarted);

  // The game on disk loads with its manager in place.
  const int teamId = team->id;
  game.Close();
  ASSERT_TRUE(game.Open()) << qPrintable(game.error);
  const CPersonal* reloaded = GetPersonalByIndex(index);
  ASSERT_NE(reloaded, nullptr);
  EXPECT_TRUE(reloaded->humanManager);
  EXPECT_EQ(reloaded->GetTeamIndex(), teamId);
  ASSERT_NE(GetTeamByIndex(teamId), nullptr);
  EXPECT_EQ(GetTeamByIndex(teamId)->GetGmIndex(), index);
}

TEST(AddManagerMajors, AFarmAndAJuniorTeamAreRefusedThenTheCorrectedOkStartsTheGame) {
  FixtureWorld world;
  MajorsGame game;
  ASSERT_TRUE(game.loaded) << qPrintable(game.error);
  RandSeedValue(12);
  ShellHarness shell;
  shell.manager->openStartScreen(false);
  AddManagerDialog* dialog = OpenDialog(shell);
  ASSERT_NE(dialog, nullptr);
  CTeam* farm = FarmClub();
  CTeam* junior = JuniorClub();
  ASSERT_TRUE(farm && junior);
  // Noted before the OK, so the test can show that a refusal leaves the farm team's own general
  // manager in office.
  const qint32 farmGm = farm->GetGmIndex();
  TeamAction(*dialog, farm)->trigger();
  dialog->addManagerSlot();
  TeamAction(*dialog, junior)->trigger();
  SignalLog log(dialog);

  dialog->okReactionSlot();
  const QString refusal =
      QStringList{QStringLiteral("Attention"), OnlineLeagueRefusalMessage(OnlineLeagueRefusal::kFarmTeam), QString(),
                  QStringLiteral("CANCEL"), QString()}
          .join(QLatin1Char('|'));
  // The refusal is the only entry: teams are checked before the progress bar opens, unlike the
  // password check. Of the two managers, the farm team's decides the message.
  EXPECT_EQ(log.entries, QStringList{refusal});
  EXPECT_TRUE(dialog->messageShown);
  EXPECT_TRUE(g_HumanManagerList.isEmpty());
  EXPECT_EQ(farm->GetGmIndex(), farmGm);
  EXPECT_FALSE(farm->humanControlled);
  EXPECT_EQ(shell.manager->OpenDialogs().size(), 2);  // the message over the dialog
  shell.manager->closeDialog();
  RunDeferredDeletes();

  // The farm team's manager removed, the OK goes through and the dialog ends itself.
  dialog->OpenManagerSlot(RowOf(*dialog, dialog->editedManagerIndex - 1), 1);
  dialog->removeManagerSlot();
  ASSERT_EQ(Rows(*dialog).size(), 1);
  log.entries.clear();
  dialog->okReactionSlot();
  RunDeferredDeletes();
  ASSERT_GE(log.entries.size(), 3);
  EXPECT_GT(log.entries.indexOf(QStringLiteral("open 15")), 0);
  // After an earlier message the dialog closes the progress itself and emits StartGame, and
  // closeAddManagerDialog never comes.
  EXPECT_EQ(log.entries.mid(log.entries.size() - 2), (QStringList{"close", "StartGame"}))
      << qPrintable(log.entries.join(QLatin1Char('\n')));
  EXPECT_EQ(log.entries.count(QStringLiteral("closeAddManagerDialog")), 0);
  EXPECT_TRUE(shell.manager->OpenDialogs().isEmpty());
  EXPECT_TRUE(junior->humanControlled);
}

// Runs with or without the variable: the dialog is built and its picture size checked each time,
// and only the writing of files depends on it.
TEST(AddManagerGallery, TheDialogWithTwoManagers) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  FixtureWorld world;
  MajorsGame game;
  ASSERT_TRUE(game.loaded) << qPrintable(game.error);
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    // Each size gets its own shell and dialog. Opening the dialog drops the managers of the round
    // before, so two rows are expected both times and the same club can be chosen again.
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    AddManagerDialog* dialog = OpenDialog(shell);
    ASSERT_NE(dialog, nullptr);
    dialog->firstNameEdit->setText(QStringLiteral("Maria"));
    dialog->lastNameEdit->setText(QStringLiteral("Lindqvist"));
    dialog->commissionerBox->setChecked(true);
    TeamAction(*dialog, ClubOfLeague(0, false))->trigger();
    dialog->addManagerSlot();
    EXPECT_EQ(Rows(*dialog).size(), 2);
    // Lets pending layout and paint events run before the window is grabbed.
    QCoreApplication::processEvents();
    const QImage picture = shell.manager->grab().toImage();
    // The grabbed picture is measured in device pixels, so this holds at a device pixel ratio of
    // 1.
    ASSERT_EQ(picture.size(), size);
    if (!shots.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(shots));
      const QString name = QStringLiteral("add_manager_%1x%2.png").arg(size.width()).arg(size.height());
      EXPECT_TRUE(picture.save(QDir(shots).filePath(name)));
    }
  }
}

}  // namespace
