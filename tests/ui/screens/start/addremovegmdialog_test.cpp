// "Manage Human GMs" of a running game, opened through the shell on the playable-leagues fixture
// with a commissioner on an OHL club. With VKR_SHOTS_DIR set, ManagerDialogsGallery writes both
// manager dialogs with two managers there as "manage_gms_<size>.png" and "select_gm_<size>.png",
// at 1280 x 768 and 1024 x 768.
#include "ui/screens/start/addremovegmdialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "fixtures/playable_world.h"
#include "ui/screens/start/managertable.h"
#include "ui/screens/start/selectgmdialog.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/progressdialog.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/inputwidgets.h"
#include "world/leagues/league.h"
#include "world/order/leagueorder.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// A mouse release on the cell of `row` and `column`, as a click ends.
void ClickCell(ManagerTable* table, int row, int column, Qt::MouseButton button = Qt::LeftButton) {
  // topLevelItem gives null for a row outside the table. The assertion then leaves only this
  // helper, not the calling test, so the caller goes on with no click sent.
  QTreeWidgetItem* item = table->topLevelItem(row);
  ASSERT_NE(item, nullptr);
  const QRect rect = table->visualItemRect(item);
  // The row's rectangle spans the columns, so it supplies only the height. The x position comes
  // from the header section, 5 pixels inside its left edge, which lands the click in the wanted
  // column.
  const QPoint at(table->header()->sectionViewportPosition(column) + 5, rect.center().y());
  // The released button is named as the cause of the event, while the set of buttons still held is
  // empty, as it is at the end of a real click.
  QMouseEvent release(QEvent::MouseButtonRelease, at, button, Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers at once, so the table's reaction is complete when the helper returns, and
  // the event may live on the stack.
  QCoreApplication::sendEvent(table->viewport(), &release);
}

// Gives one string per row, in table order, such as "Joe Average | -". Comparing the whole list
// checks the number of rows, their order and both texts in one go.
QStringList RowTexts(const ManagerTable* table) {
  QStringList rows;
  for (int i = 0; i < table->topLevelItemCount(); ++i)
    rows << table->topLevelItem(i)->text(0) + QStringLiteral(" | ") + table->topLevelItem(i)->text(1);
  return rows;
}

// Searches the two levels of the team menu, the leagues and then their clubs, for the entry whose
// data is the club's id. Entries without a submenu, such as "Start Unemployed" and the separator,
// are passed over. Null means that the club is not offered, which tests use as a result of its
// own.
QAction* TeamAction(const QMenu* teamMenu, const CTeam* team) {
  for (QAction* entry : teamMenu->actions())
    if (QMenu* sub = entry->menu())
      for (QAction* action : sub->actions())
        if (action->data().toInt() == team->id) return action;
  return nullptr;
}

// A person keeps each name twice, as a pointer to the list entry and as that entry's index. Both
// are set together here so that they never name different entries.
void Rename(CPersonal* person, const QString& first, const QString& last) {
  person->firstName = AddFirstName(first);
  person->firstNameId = person->firstName->index;
  person->lastName = AddLastName(last);
  person->lastNameId = person->lastName->index;
}

// Gives each test a world with one human manager, who has the turn, is a commissioner and holds
// ohlA. Managers that a test adds before Open() follow him in the table, so boss is row 0 and the
// first added one is row 1.
class ManageGms : public ::testing::Test {
 protected:
  void SetUp() override {
    // The leagues and clubs must exist before anything else here, as the manager takes over one of
    // them.
    w = BuildPlayableWorld(world);
    boss = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
    Rename(boss, QStringLiteral("Kim"), QStringLiteral("Boss"));
    boss->commissioner = true;
    boss->TakeOverTeam(w.ohlA);
    world.AddStaff(kRoleScout);  // computer staff stay out of the list
    // The context menu depends on the manager who has the turn being a commissioner, so without
    // this line the tests would see no menu at all.
    g_CurrentManager = static_cast<quint16>(boss->GetId());
  }
  // Returns null if the dialog on top is of another type, which is why callers assert the result
  // before using it. Managers have to be added before this call to have a row when the dialog
  // opens.
  AddRemoveGmDialog* Open() {
    shell.manager->show();
    shell.manager->openAddRemoveGmDialog();
    AddRemoveGmDialog* dialog = shell.TopDialog<AddRemoveGmDialog>();
    if (dialog) QCoreApplication::processEvents();  // the table lays its rows out
    return dialog;
  }
  // Members are destroyed in reverse order, so the shell and its dialogs go while the world they
  // show still exists. Keep the shell declared after the world.
  FixtureWorld world;
  PlayableWorld w;
  CPersonal* boss = nullptr;
  ShellHarness shell{1280, 768};
};

TEST_F(ManageGms, ListsTheHumanManagersAndAddsDefaultOnes) {
  AddRemoveGmDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(shell.TopDialogTitle(), QStringLiteral("Manage Human GMs"));
  EXPECT_EQ(dialog->panel->size(), QSize(600, 510));
  EXPECT_EQ(dialog->okButton, nullptr);
  EXPECT_EQ(dialog->cancelButton, nullptr);
  EXPECT_EQ(dialog->m_ManagerTable->geometry(), QRect(30, 65, 535, 300));
  EXPECT_EQ(dialog->m_ManagerTable->headerItem()->text(0), QStringLiteral("NAME"));
  EXPECT_EQ(dialog->m_ManagerTable->headerItem()->text(1), QStringLiteral("TEAM"));
  // The third column is not for the user: it holds the manager's id, which is read back further
  // down in this test.
  EXPECT_TRUE(dialog->m_ManagerTable->isColumnHidden(2));
  EXPECT_EQ(dialog->addButton->geometry(), QRect(25, 452, 150, 33));
  EXPECT_EQ(dialog->closeButton->geometry(), QRect(465, 452, 110, 33));
  EXPECT_EQ(RowTexts(dialog->m_ManagerTable), QStringList{QStringLiteral("Kim Boss | ") + w.ohlA->GetFullName()});

  // click() runs the connected slot before it returns, so both new managers are in the list and in
  // the table by the next line.
  dialog->addButton->click();
  dialog->addButton->click();
  EXPECT_EQ(RowTexts(dialog->m_ManagerTable),
            (QStringList{QStringLiteral("Kim Boss | ") + w.ohlA->GetFullName(), QStringLiteral("Joe Average | -"),
                         QStringLiteral("Joe Average | -")}));
  ASSERT_EQ(g_HumanManagerList.size(), 3);
  // The rows follow g_HumanManagerList, so a manager's position there is also his row. The cast is
  // needed because the list holds non-const pointers and indexOf takes the same type.
  for (const CPersonal* added : {g_HumanManagerList.at(1), g_HumanManagerList.at(2)}) {
    // A team index of -1 means no club, and the table shows it as "-".
    EXPECT_EQ(added->GetTeamIndex(), -1);
    EXPECT_EQ(added->GetBirthDate(), QDate(1980, 1, 1));
    EXPECT_EQ(dialog->m_ManagerTable->topLevelItem(g_HumanManagerList.indexOf(const_cast<CPersonal*>(added)))
                  ->data(2, Qt::DisplayRole)
                  .toInt(),
              added->GetId());
  }
}

// Follows one dialog through clicks that differ in column, button and the rights of the manager on
// turn. The menu is filled anew for the row clicked, so the checks after each click depend on that
// click alone.
TEST_F(ManageGms, ANameClickSelectsATeamClickOpensTheMenuOfACommissioner) {
  // Added before the dialog opens, so he gets row 1 beneath the commissioner. He has no club yet.
  CPersonal* other = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
  AddRemoveGmDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);

  ClickCell(dialog->m_ManagerTable, 1, 0);
  EXPECT_EQ(dialog->m_SelectedManager, other);
  EXPECT_FALSE(dialog->m_ContextMenu->isVisible());
  // The menu is not merely hidden: a click on the name does not fill it either.
  EXPECT_TRUE(dialog->m_ContextMenu->actions().isEmpty());

  ClickCell(dialog->m_ManagerTable, 1, 1);
  ASSERT_TRUE(dialog->m_ContextMenu->isVisible());
  const QList<QAction*> entries = dialog->m_ContextMenu->actions();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0]->text(), QStringLiteral("Remove Joe Average"));
  // The second entry is the team submenu itself, so m_TeamMenu can be searched directly in the
  // checks below.
  ASSERT_EQ(entries[1]->menu(), dialog->m_TeamMenu);
  EXPECT_EQ(dialog->m_TeamMenu->title(), QStringLiteral("Select Team"));
  const QList<QAction*> teamEntries = dialog->m_TeamMenu->actions();
  // The least that makes sense is "Start Unemployed", the separator and one league. The assertion
  // also covers the fixed indexes 0 and 1 used next.
  ASSERT_GE(teamEntries.size(), 3);
  EXPECT_EQ(teamEntries[0]->text(), QStringLiteral("Start Unemployed"));
  // The same -1 that GetTeamIndex gives for a manager without a club.
  EXPECT_EQ(teamEntries[0]->data().toInt(), -1);
  EXPECT_TRUE(teamEntries[1]->isSeparator());
  // The playable full leagues by name; the Norwegian league is not playable.
  QList<CLeague*> playable;
  // qAsConst keeps the range loop from detaching, and so copying, the shared global list.
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league->isPlayable && league->isFullLeague) playable << league;
  // The expected order is built from the world's own leagues with the named comparison, so the
  // check concerns the filter and the order, not a list of names typed here.
  std::sort(playable.begin(), playable.end(), SortLeaguesByName);
  QStringList expected, leagues;
  for (const CLeague* league : playable) expected << league->name;
  // Starts at 2 to skip "Start Unemployed" and the separator.
  for (int i = 2; i < teamEntries.size(); ++i) leagues << teamEntries[i]->text();
  EXPECT_EQ(leagues, expected);
  // Two lists that were both empty or both too short would still be equal. The fixed count rules
  // that out for this fixture.
  EXPECT_EQ(leagues.size(), 16);
  EXPECT_FALSE(leagues.contains(QStringLiteral("Norwegian League")));
  // The commissioner's own club is not offered to the other manager.
  EXPECT_EQ(TeamAction(dialog->m_TeamMenu, w.ohlA), nullptr);
  // The counterpart of the check before: a club with no human manager is offered, so the missing
  // ohlA is not just a menu without OHL clubs.
  EXPECT_NE(TeamAction(dialog->m_TeamMenu, w.ohlB), nullptr);
  // Hidden by hand so that the next visibility check can only be met by the next click.
  dialog->m_ContextMenu->hide();

  // A right click anywhere on a row counts as the TEAM column.
  ClickCell(dialog->m_ManagerTable, 0, 0, Qt::RightButton);
  EXPECT_EQ(dialog->m_SelectedManager, boss);
  ASSERT_TRUE(dialog->m_ContextMenu->isVisible());
  EXPECT_EQ(dialog->m_ContextMenu->actions().value(0)->text(), QStringLiteral("Remove Kim Boss"));
  // Whether a held club is left out depends on the manager clicked. ohlA was missing for the other
  // manager but is present here, since boss himself holds it.
  EXPECT_NE(TeamAction(dialog->m_TeamMenu, w.ohlA), nullptr);  // his own club
  dialog->m_ContextMenu->hide();

  // Without commissioner mode the click selects and no menu opens.
  boss->commissioner = false;
  ClickCell(dialog->m_ManagerTable, 1, 1);
  EXPECT_EQ(dialog->m_SelectedManager, other);
  EXPECT_FALSE(dialog->m_ContextMenu->isVisible());
  // The entries of the earlier openings are gone too, so no action for another manager stays
  // behind in the hidden menu.
  EXPECT_TRUE(dialog->m_ContextMenu->actions().isEmpty());

  // A click on an empty part of the table does nothing.
  dialog->OpenManagerSlot(nullptr, 1);
  EXPECT_EQ(dialog->m_SelectedManager, other);
}

// Releases one of two managers through the menu and then tries the same on the last. The second
// half relies on the first having left boss alone in the list.
TEST_F(ManageGms, RemoveHandsAManagerToTheComputerAndTheLastOneStays) {
  CPersonal* other = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
  // The club and the password give the release something to undo, and both are checked afterwards.
  other->TakeOverTeam(w.ohlB);
  other->SetPassword(QStringLiteral("icing"));
  AddRemoveGmDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);

  // Calls the slot without a mouse event. Column 1 is the TEAM column, the one that opens the
  // menu.
  dialog->OpenManagerSlot(dialog->m_ManagerTable->topLevelItem(1), 1);
  ASSERT_TRUE(dialog->m_ContextMenu->isVisible());
  // Entry 0 is the "Remove" action. trigger() does nothing on a disabled action, so this also
  // shows that it is enabled while two managers are left.
  dialog->m_ContextMenu->actions().value(0)->trigger();
  EXPECT_EQ(RowTexts(dialog->m_ManagerTable), QStringList{QStringLiteral("Kim Boss | ") + w.ohlA->GetFullName()});
  EXPECT_FALSE(other->humanManager);
  EXPECT_FALSE(other->IsPasswordGuarded());
  EXPECT_EQ(other->GetTeamIndex(), -1);
  // The link between manager and club is stored on both sides, so the club's side is checked as
  // well as the manager's team index.
  EXPECT_NE(w.ohlB->generalManager, other->GetId());
  EXPECT_FALSE(w.ohlB->humanControlled);
  EXPECT_EQ(g_HumanManagerList, QList<CPersonal*>{boss});

  // The only human manager left is not released.
  dialog->OpenManagerSlot(dialog->m_ManagerTable->topLevelItem(0), 1);
  EXPECT_FALSE(dialog->m_ContextMenu->actions().value(0)->isEnabled());
  // A disabled action ignores trigger(), so the slot is called directly to show that it refuses
  // the last manager by itself.
  dialog->SetGmToAISlot();
  EXPECT_TRUE(boss->humanManager);
  EXPECT_EQ(dialog->m_ManagerTable->topLevelItemCount(), 1);
}

// Removes boss, who has the turn from SetUp. The second manager is needed, as the only one left
// would not be released.
TEST_F(ManageGms, ReleasingTheManagerWithTheTurnAsksWhoPlaysOnClose) {
  AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
  AddRemoveGmDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  dialog->OpenManagerSlot(dialog->m_ManagerTable->topLevelItem(0), 1);
  // A menu left open here would make the visibility check further down fail for the wrong reason.
  dialog->m_ContextMenu->hide();
  dialog->SetGmToAISlot();
  EXPECT_FALSE(boss->humanManager);
  // The turn does not pass to the manager who is left: it belongs to nobody until one is chosen.
  EXPECT_EQ(g_CurrentManager, kNoManager);
  EXPECT_EQ(RowTexts(dialog->m_ManagerTable), QStringList{QStringLiteral("Joe Average | -")});
  // Nobody is on turn now: no menu opens.
  dialog->OpenManagerSlot(dialog->m_ManagerTable->topLevelItem(0), 1);
  EXPECT_FALSE(dialog->m_ContextMenu->isVisible());
  EXPECT_TRUE(dialog->m_ContextMenu->actions().isEmpty());

  dialog->closeButton->click();
  // Lets deferred deletions finish before the open dialogs are looked up and counted.
  RunDeferredDeletes();
  auto* selection = shell.TopDialog<SelectGmDialog>();
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(selection->cancelButton, nullptr);  // the choice cannot be cancelled
  EXPECT_EQ(shell.manager->OpenDialogs().size(), 1);
}

// Moves an unemployed manager to a club and follows the scouting reports made on the way. It then
// checks that "Start Unemployed" and a club held by another human change nothing.
TEST_F(ManageGms, ChangeTeamMovesTheManagerAndReportsByHundredPlayers) {
  CPersonal* other = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
  CPersonal* scout = world.AddStaff(kRoleScout);
  // The scout is placed straight into shlClub, so that the club has somebody to make the reports
  // checked at the end.
  scout->team = w.shlClub->id;
  scout->scoutAbilities = 12;
  while (g_PlayerList.size() < 250) world.AddPlayer(-1, -1);
  AddRemoveGmDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  // A world filled up to 250 players gives a bar of 250 / 100 = 2 in whole numbers. The steps 0, 1
  // and 2 then match players 0, 100 and 200.
  QList<int> opened, steps;
  int closed = 0;
  // The lambdas are connected without a context object, so they run directly inside the emitting
  // call. The recorded values are complete as soon as trigger() returns.
  QObject::connect(dialog, &AddRemoveGmDialog::OpenProgressBar, [&](int n) { opened << n; });
  QObject::connect(dialog, &AddRemoveGmDialog::UpdateProgressBar, [&](int step, const QString& text) {
    steps << step;
    EXPECT_EQ(text, QStringLiteral("Create Scouting Reports"));
  });
  QObject::connect(dialog, &AddRemoveGmDialog::CloseProgressBar, [&] { ++closed; });

  dialog->OpenManagerSlot(dialog->m_ManagerTable->topLevelItem(1), 1);
  ASSERT_NE(dialog->m_TeamMenu, nullptr);
  // "Start Unemployed" keeps his team and reports nothing.
  dialog->m_TeamMenu->actions().value(0)->trigger();
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(other->GetTeamIndex(), -1);

  // The menu is still usable after its first entry was triggered, so the club is looked up without
  // opening it again.
  QAction* shl = TeamAction(dialog->m_TeamMenu, w.shlClub);
  ASSERT_NE(shl, nullptr);
  shl->trigger();
  EXPECT_EQ(opened, QList<int>{2});
  EXPECT_EQ(steps, (QList<int>{0, 1, 2}));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(other->GetTeamIndex(), w.shlClub->id);
  EXPECT_EQ(w.shlClub->generalManager, other->GetId());
  // The open table shows the new club without being opened anew.
  EXPECT_EQ(dialog->m_ManagerTable->topLevelItem(1)->text(1), w.shlClub->GetFullName());
  // The club's own players get four passes of its scout.
  for (CPlayer* player : w.shlClub->franchiseRoster) {
    const CScoutingReport* report = w.shlClub->FindScoutingReport(player);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->state, 4);
  }
  // The shell must not keep a progress dialog once the reports are done.
  EXPECT_FALSE(shell.manager->progressDialog);

  // A club another human holds is refused even when asked for directly.
  QAction taken(nullptr);
  // ChangeTeam takes the club's id from the action's data, so a bare action is enough to ask for a
  // club that the menu leaves out for this manager.
  taken.setData(w.ohlA->id);
  dialog->ChangeTeam(&taken);
  EXPECT_EQ(other->GetTeamIndex(), w.shlClub->id);
  EXPECT_EQ(w.ohlA->generalManager, boss->GetId());
}

// Opens both dialogs at each size even when no folder for pictures is set, so it also works as a
// plain test. It does not use the fixture because it needs a new shell for each size over one
// world.
TEST(ManagerDialogsGallery, BothDialogsWithTwoManagers) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  FixtureWorld world;
  const PlayableWorld w = BuildPlayableWorld(world);
  BuiltSkin skin;
  ASSERT_TRUE(skin.loaded);
  CPersonal* boss = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
  Rename(boss, QStringLiteral("Kim"), QStringLiteral("Boss"));
  boss->commissioner = true;
  boss->TakeOverTeam(w.shlClub);
  CPersonal* other = AddDefaultHumanManager(DefaultManagerKind::kRunningGame);
  // A password of his own makes the other manager one whose turn has to be unlocked in the second
  // dialog.
  other->SetPassword(QStringLiteral("icing"));

  for (const QSize size : {QSize(1280, 768), QSize(1024, 768)}) {
    // Set at the start of each pass, so both sizes are drawn with the same manager on turn.
    g_CurrentManager = static_cast<quint16>(boss->GetId());
    ShellHarness shell(size.width(), size.height());
    shell.manager->show();
    shell.manager->openAddRemoveGmDialog();
    ASSERT_NE(shell.TopDialog<AddRemoveGmDialog>(), nullptr);
    QCoreApplication::processEvents();
    // Taken before the dialog closes, since the second picture needs the same shell with the other
    // dialog.
    const QImage manage = shell.manager->grab().toImage();
    shell.manager->closeDialog();
    RunDeferredDeletes();

    shell.manager->openSelectGmDialog(false);
    auto* select = shell.TopDialog<SelectGmDialog>();
    ASSERT_NE(select, nullptr);
    select->OpenManagerSlot(select->m_ManagerTable->topLevelItem(1), 0);
    // One letter short of "icing", so the picture shows a password still being typed and not yet
    // right.
    select->m_PasswordEdit->setText(QStringLiteral("icin"));
    QCoreApplication::processEvents();
    const QImage choose = shell.manager->grab().toImage();
    // An image from grab() is measured in device pixels, so this holds only at a pixel ratio of 1.
    ASSERT_EQ(manage.size(), size);
    ASSERT_EQ(choose.size(), size);
    if (!shots.isEmpty()) {
      // mkpath also succeeds when the folder is already there, as it is on the second pass.
      ASSERT_TRUE(QDir().mkpath(shots));
      const QString suffix = QStringLiteral("_%1x%2.png").arg(size.width()).arg(size.height());
      EXPECT_TRUE(manage.save(QDir(shots).filePath(QStringLiteral("manage_gms") + suffix)));
      EXPECT_TRUE(choose.save(QDir(shots).filePath(QStringLiteral("select_gm") + suffix)));
    }
  }
}

}  // namespace
