/*
 * Checks what Build puts into the player menu: which entries and sub-menus appear, their texts,
 * order and data, and whether they can be used. Each test changes the fixture world, builds the
 * menu for a player through BuildFor and looks entries up by their visible text. A rule can show
 * itself in two ways, as an entry that is missing or as one that is greyed out, and the tests keep
 * these apart. Every Build replaces the entries of the one before, so an action or sub-menu has to
 * be looked up again after it. Selection, manager and screen width are globals that Build takes
 * into account.
 */
#include "ui/widgets/menus/playercontextmenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QStringList>
#include <QWidgetAction>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "sim/sim.h"
#include "support/test_paths.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/folders.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

class PlayerContextMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { w = BuildPlayerMenuWorld(world); }
  // The tests change the selection and the screen width, which belong to no object and would carry
  // over into other tests.
  void TearDown() override {
    ResetSelection();
    g_ScreenWidth = savedScreenWidth;
  }

  // A null player stands for no selection at all. The result is that of Build, so a test can
  // expect a failure as well as a success.
  bool BuildFor(const CPlayer* player) {
    g_SelectedPlayer = player ? player->id : -1;
    return menu.Build();
  }

  // The menu's own entry with that text (no sub-menu, no separator); null when none.
  QAction* Entry(const QString& text) const {
    for (QAction* action : menu.actions())
      if (!action->menu() && !action->isSeparator() && action->text() == text) return action;
    return nullptr;
  }
  // Collects every match, where Entry stops at the first; needed to show that an entry does not
  // occur twice.
  QList<QAction*> EntriesNamed(const QString& text) const {
    QList<QAction*> found;
    for (QAction* action : menu.actions())
      if (!action->menu() && action->text() == text) found << action;
    return found;
  }
  // Found by the title of the sub-menu, and null when there is none. Callers that are not sure of
  // it must check before using the result.
  QMenu* SubMenu(const QString& title) const {
    for (QAction* action : menu.actions())
      if (action->menu() && action->menu()->title() == title) return action->menu();
    return nullptr;
  }
  // Texts of the plain entries, in menu order.
  QStringList EntryTexts() const {
    QStringList texts;
    // The header is a widget action and not a choice, so it is left out along with sub-menus and
    // separators.
    for (QAction* action : menu.actions())
      if (!action->menu() && !action->isSeparator() && !qobject_cast<QWidgetAction*>(action)) texts << action->text();
    return texts;
  }
  static QStringList Texts(const QMenu* subMenu) {
    QStringList texts;
    for (QAction* action : subMenu->actions()) texts << action->text();
    return texts;
  }
  // A missing entry is reported as a failure and not just returned as false, so that expecting a
  // disabled entry cannot pass because the entry is absent.
  bool Enabled(const QString& text) const {
    QAction* action = Entry(text);
    EXPECT_NE(action, nullptr) << qPrintable(text);
    return action && action->isEnabled();
  }

  // Copied when the fixture is constructed, before a test can change the width; TearDown writes it
  // back.
  const quint16 savedScreenWidth = g_ScreenWidth;
  FixtureWorld world;
  PlayerMenuWorld w;
  PlayerContextMenu menu{nullptr};
};

TEST_F(PlayerContextMenuTest, NoMenuWithoutAnActivePlayerOrAManagerRecord) {
  EXPECT_TRUE(BuildFor(w.healthy));
  // The menu must have entries first, or the empty menu after the next Build would not prove that
  // the old ones were cleared.
  ASSERT_FALSE(menu.actions().isEmpty());

  EXPECT_FALSE(BuildFor(w.retiring));
  EXPECT_TRUE(menu.actions().isEmpty());
  EXPECT_TRUE(menu.findChildren<QMenu*>().isEmpty());

  // The two values next to the valid range: -1 lies just before the first index and the list's
  // size just after the last.
  for (const int id : {-1, int(g_PlayerList.size())}) {
    g_SelectedPlayer = id;
    EXPECT_FALSE(menu.Build()) << id;
    EXPECT_TRUE(menu.actions().isEmpty());
  }

  // The manager index gets the same treatment: the value for no manager and the first index past
  // the staff list.
  for (const quint16 managerIndex : {kNoManager, quint16(g_PersonalList.size())}) {
    g_CurrentManager = managerIndex;
    EXPECT_FALSE(BuildFor(w.healthy)) << managerIndex;
    EXPECT_TRUE(menu.actions().isEmpty());
    EXPECT_EQ(menu.manager, nullptr);
  }
}

TEST_F(PlayerContextMenuTest, HeaderComesFirst) {
  ASSERT_TRUE(BuildFor(w.healthy));
  // value(0) gives null for an empty list, so a menu without entries fails at the assertion below
  // instead of reading past the end.
  auto* header = qobject_cast<QWidgetAction*>(menu.actions().value(0));
  ASSERT_NE(header, nullptr);
  auto* label = qobject_cast<HeaderLabel*>(header->defaultWidget());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("PLAYER MENU"));
  EXPECT_EQ(label->objectName(), QStringLiteral("header_teamcolor"));
  // Build also leaves the records it found in the menu's own members, not just the entries.
  EXPECT_EQ(menu.player, w.healthy);
  EXPECT_EQ(menu.managerTeam, w.club);
  EXPECT_EQ(menu.franchiseLeague, w.league);
  EXPECT_EQ(menu.rules, w.rules);
}

TEST_F(PlayerContextMenuTest, EntriesShowTheSkinsIcons) {
  // The icon files exist only once a skin has been assembled into the build folder; without them
  // the test is skipped, not failed.
  if (!QDir(BuildDataDir() + QStringLiteral("/skins/default/icons/player_menu")).exists())
    GTEST_SKIP() << "no assembled skin";
  // Icons are looked up below the application data folder, so it is pointed at the folder that
  // holds the skin.
  g_FolderList[VKR_APP_DATA] = BuildDataDir();
  ASSERT_TRUE(BuildFor(w.healthy));
  // Entry is used here without a null check, so each listed text must be one that the healthy
  // player's menu contains, enabled or not.
  for (const char* text : {"Appoint Captain", "Appoint Assistant 1", "Dress Player", "Place On Trade Block",
                           "Add To Shortlist", "Buyout Rights", "To Injury List", "Claim Player", "Withdraw Claim"})
    EXPECT_FALSE(Entry(QString::fromLatin1(text))->icon().isNull()) << text;
  for (const char* title : {"Assign Scout", "Change Position", "Change Jersey Number", "Change Major Role"})
    EXPECT_FALSE(SubMenu(QString::fromLatin1(title))->icon().isNull()) << title;
  // A missing file gives an entry without an image.
  g_FolderList[VKR_APP_DATA] = world.SavedGamesFolder();
  ASSERT_TRUE(BuildFor(w.healthy));
  EXPECT_TRUE(Entry(QStringLiteral("Claim Player"))->icon().isNull());
}

TEST_F(PlayerContextMenuTest, SecondBuildLeavesOnlyItsOwnEntries) {
  ASSERT_TRUE(BuildFor(w.healthy));
  const int subMenus = menu.findChildren<QMenu*>().size();
  // The five are the scout, the position, the jersey number, the major role and the supplementary
  // role.
  EXPECT_EQ(subMenus, 5);
  ASSERT_TRUE(BuildFor(w.injured));
  // Counts the child objects of the menu and not its actions, so sub-menus left over from the
  // first build would show up even if they were no longer listed.
  EXPECT_EQ(menu.findChildren<QMenu*>().size(), subMenus);
  EXPECT_EQ(menu.findChildren<HeaderLabel*>().size(), 1);
  EXPECT_EQ(menu.findChildren<QWidgetAction*>().size(), 1);
  EXPECT_EQ(EntriesNamed(QStringLiteral("Appoint Captain")).size(), 1);
  // The injured player's entry has replaced the healthy one's, so the menu follows the new
  // selection and does not mix the two.
  EXPECT_NE(Entry(QStringLiteral("To Active Roster")), nullptr);
  EXPECT_EQ(Entry(QStringLiteral("To Injury List")), nullptr);
  // A failed build leaves nothing of the last one.
  EXPECT_FALSE(BuildFor(nullptr));
  EXPECT_TRUE(menu.findChildren<QMenu*>().isEmpty());
  EXPECT_TRUE(menu.findChildren<HeaderLabel*>().isEmpty());
}

TEST_F(PlayerContextMenuTest, InjuryListEntries) {
  ASSERT_TRUE(BuildFor(w.injured));
  EXPECT_TRUE(Enabled(QStringLiteral("To Active Roster")));
  EXPECT_EQ(Entry(QStringLiteral("To Injury List")), nullptr);

  ASSERT_TRUE(BuildFor(w.healthy));
  // For a player who is not hurt the entry stays visible but greyed out; the entry for the way
  // back is missing altogether.
  EXPECT_FALSE(Enabled(QStringLiteral("To Injury List")));
  EXPECT_EQ(Entry(QStringLiteral("To Active Roster")), nullptr);

  // An injury of 0 counts as being hurt; it does not mean that there is none. A check for a
  // non-zero value would get this case wrong.
  w.healthy->injury = 0;
  ASSERT_TRUE(BuildFor(w.healthy));
  EXPECT_TRUE(Enabled(QStringLiteral("To Injury List")));
  // Hurt, but on a team the manager does not control.
  w.rivalPlayer->injury = 0;
  ASSERT_TRUE(BuildFor(w.rivalPlayer));
  EXPECT_FALSE(Enabled(QStringLiteral("To Injury List")));
}

TEST_F(PlayerContextMenuTest, JerseyMenuOffersTheFreeNumbers) {
  // With every other number worn in the club, 7 and 12 must be the whole sub-menu.
  WearEveryJerseyExcept(world, w.club, {7, 12});
  ASSERT_TRUE(BuildFor(w.healthy));
  QMenu* jerseys = SubMenu(QStringLiteral("Change Jersey Number"));
  ASSERT_NE(jerseys, nullptr);
  // The text is padded to two digits while the data holds the plain number, so that 7 reads "#07"
  // but is passed on as 7.
  EXPECT_EQ(Texts(jerseys), QStringList({QStringLiteral("#07"), QStringLiteral("#12")}));
  EXPECT_EQ(jerseys->actions().at(0)->data().toInt(), 7);
  EXPECT_EQ(jerseys->actions().at(1)->data().toInt(), 12);
  EXPECT_TRUE(jerseys->isEnabled());

  ASSERT_TRUE(BuildFor(w.freeAgent));
  // Looked up again because the second Build replaced the sub-menu. A player without a club has no
  // free numbers, and an empty sub-menu must not open.
  jerseys = SubMenu(QStringLiteral("Change Jersey Number"));
  ASSERT_NE(jerseys, nullptr);
  EXPECT_TRUE(jerseys->actions().isEmpty());
  EXPECT_FALSE(jerseys->isEnabled());
}

TEST_F(PlayerContextMenuTest, PositionAndRoleMenus) {
  ASSERT_TRUE(BuildFor(w.healthy));
  QMenu* positions = SubMenu(QStringLiteral("Change Position"));
  ASSERT_NE(positions, nullptr);
  EXPECT_EQ(Texts(positions),
            QStringList({"Goalie", "Left Defense", "Right Defense", "Left Wing", "Center", "Right Wing"}));
  // The fifth entry carries 4: a position's data is its place in this list, so the order of the
  // texts matters.
  EXPECT_EQ(positions->actions().at(4)->data().toInt(), 4);
  QMenu* major = SubMenu(QStringLiteral("Change Major Role"));
  ASSERT_NE(major, nullptr);
  QList<int> data;
  for (QAction* action : major->actions()) data << action->data().toInt();
  // The menu's order differs from the order of the role values: the seventh entry holds role 10
  // and the eleventh holds role 5. The role must be taken from the entry's data and never from its
  // place.
  EXPECT_EQ(data, QList<int>({0, 1, 2, 3, 4, 6, 10, 7, 8, 11, 5, 9, 12, 13, 14}));
  EXPECT_TRUE(major->isEnabled());

  // Below 1280 pixels the major roles read in their short forms (entries 1, 10 and 12 hold the
  // roles 1, 5 and 12).
  const QStringList longForms = {"Offensive Forward", "Offensive Defenceman", "Defensive Defenceman"};
  const QStringList shortForms = {"Off. Forward", "Off. Defenceman", "Def. Defenceman"};
  // 1279 and 1280 lie on either side of the switch, which proves that 1280 itself already gets the
  // long forms.
  for (const quint16 width : {quint16(1024), quint16(1279), quint16(1280), quint16(1920)}) {
    g_ScreenWidth = width;
    ASSERT_TRUE(BuildFor(w.healthy));
    const QStringList roles = Texts(SubMenu(QStringLiteral("Change Major Role")));
    ASSERT_EQ(roles.size(), 15);
    EXPECT_EQ(QStringList({roles.at(1), roles.at(10), roles.at(12)}), width < 1280 ? shortForms : longForms) << width;
    // A role without a short form reads the same at every width.
    EXPECT_EQ(roles.at(2), QStringLiteral("Playmaker")) << width;
  }
  QMenu* supplementary = SubMenu(QStringLiteral("Change Supplementary Role"));
  ASSERT_NE(supplementary, nullptr);
  EXPECT_EQ(supplementary->actions().size(), 9);
  EXPECT_EQ(supplementary->actions().at(8)->data().toInt(), 8);

  // The supplementary role only in the franchise league's offseason, even for his own players.
  const struct {
    quint16 phase;
    const CPlayer* player;
    bool enabled;
  } cases[] = {{kPhaseRegularSeason, w.healthy, false}, {kPhasePlayoffs, w.healthy, false},
               {kPhasePreseason, w.healthy, false},     {kPhaseOffseason, w.healthy, true},
               {kPhaseOffseason, w.farmPlayer, true},   {kPhaseOffseason, w.rivalPlayer, false}};
  // The phase is set for each row because it stays in the league from one row to the next.
  for (const auto& c : cases) {
    w.league->seasonPhase = c.phase;
    ASSERT_TRUE(BuildFor(c.player));
    EXPECT_EQ(SubMenu(QStringLiteral("Change Supplementary Role"))->isEnabled(), c.enabled)
        << c.phase << " " << c.player->id;
    // In contrast, the major role does not depend on the season: it is open in every phase for the
    // club's own players and closed for the rival.
    EXPECT_EQ(SubMenu(QStringLiteral("Change Major Role"))->isEnabled(), c.player != w.rivalPlayer);
  }
}

TEST_F(PlayerContextMenuTest, CaptaincyEntries) {
  // A centre whose ratings are all zero. He gets the same three entries as the healthy player, so
  // missing ratings must not count against him.
  CPlayer* unrated = AddMenuPlayer(world, w.club, kPositionCentre, 44, "Una", "Unrated");
  unrated->positionRatings.fill(0);
  // A holder cannot be given the office he already has, but the other two stay open to him: the
  // captain reads false, true, true. The goalie is refused all three, and a player on the farm
  // team is as eligible as one on the club.
  const struct {
    const CPlayer* player;
    bool captain, first, second;
  } cases[] = {
      {w.healthy, true, true, true},     {w.goalie, false, false, false},      {w.captain, false, true, true},
      {w.assistant1, true, false, true}, {w.assistant2, true, true, false},    {unrated, true, true, true},
      {w.farmPlayer, true, true, true},  {w.rivalPlayer, false, false, false},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(BuildFor(c.player));
    EXPECT_EQ(Enabled(QStringLiteral("Appoint Captain")), c.captain) << c.player->id;
    EXPECT_EQ(Enabled(QStringLiteral("Appoint Assistant 1")), c.first) << c.player->id;
    EXPECT_EQ(Enabled(QStringLiteral("Appoint Assistant 2")), c.second) << c.player->id;
  }
  // A player without a team must not be measured against any team's captains.
  ASSERT_TRUE(BuildFor(w.freeAgent));
  EXPECT_FALSE(Enabled(QStringLiteral("Appoint Captain")));
}

TEST_F(PlayerContextMenuTest, ScoutMenuListsTheClubsFreeScouts) {
  ASSERT_TRUE(BuildFor(w.rivalPlayer));
  QMenu* scouts = SubMenu(QStringLiteral("Assign Scout"));
  ASSERT_NE(scouts, nullptr);
  // One entry, although the world also has a busy scout and a rival's scout. An ampersand in a
  // menu text marks a shortcut key in Qt, so the one in the scout's name is doubled to be shown.
  ASSERT_EQ(Texts(scouts), QStringList({QStringLiteral("Assign Sam Scout && Sons")}));
  QAction* entry = scouts->actions().at(0);
  EXPECT_EQ(entry->data().toInt(), w.scout->id);
  EXPECT_FALSE(entry->icon().isNull());
  EXPECT_TRUE(scouts->isEnabled());

  // The entry's image depends on the scout's nation. Without one the entry has no image but is
  // still listed.
  w.scout->nationality = kNoNation;
  // Taking scouting out of the manager's control greys out the sub-menu as a whole; the scout in
  // it stays.
  w.manager->controlFlags[kAreaScouting] = false;
  ASSERT_TRUE(BuildFor(w.rivalPlayer));
  scouts = SubMenu(QStringLiteral("Assign Scout"));
  EXPECT_TRUE(scouts->actions().at(0)->icon().isNull());
  EXPECT_FALSE(scouts->isEnabled());

  // A scout with a job is no longer free and leaves the list, which is now empty.
  w.scout->assignmentCount = 1;
  ASSERT_TRUE(BuildFor(w.rivalPlayer));
  EXPECT_TRUE(SubMenu(QStringLiteral("Assign Scout"))->actions().isEmpty());
}

// A player of another club, of another league or of none: the club's own actions stand greyed
// out, the shortlist and the offer his signing tests allow stay usable, and no roster move is
// offered.
TEST_F(PlayerContextMenuTest, PlayerOfAnotherClubOrNoneGetsNoClubAction) {
  // A free agent still marked dressed and injured from his last club.
  CPlayer* markedAgent = AddMenuPlayer(world, nullptr, kPositionCentre, 0, "Mark", "Marked");
  // Both marks are stale: he has no club. They may change the text of the dress entry but must not
  // make any club action usable.
  markedAgent->dressed = true;
  markedAgent->injury = 0;
  // The dress entry is named per player because it follows the dressed flag: the marked free agent
  // gets "Scratch Player", greyed out like the rest.
  const struct {
    const CPlayer* player;
    const char* dress;  // the dress entry his dressed flag gives
    const char* offer;  // his usable contract entry
  } cases[] = {{w.farPlayer, "Dress Player", "Transfer Offer"},
               {w.rivalPlayer, "Dress Player", "Trade Offer"},
               {w.freeAgent, "Dress Player", "Offer Contract"},
               {markedAgent, "Scratch Player", "Offer Contract"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(BuildFor(c.player));
    const int id = c.player->id;
    for (const char* title :
         {"Change Position", "Change Jersey Number", "Change Major Role", "Change Supplementary Role"})
      EXPECT_FALSE(SubMenu(QString::fromLatin1(title))->isEnabled()) << title << " " << id;
    for (const char* text :
         {"Appoint Captain", "Appoint Assistant 1", "Appoint Assistant 2", c.dress, "Place On Trade Block",
          "Buyout Rights", "Lapse Player Rights", "Claim Player", "Withdraw Claim", "To Injury List"})
      EXPECT_FALSE(Enabled(QString::fromLatin1(text))) << text << " " << id;
    EXPECT_TRUE(Enabled(QStringLiteral("Add To Shortlist"))) << id;
    EXPECT_TRUE(Enabled(QString::fromLatin1(c.offer))) << id;
    // Roster moves are recognised by an object name that starts with MoveTo. The injury list entry
    // shares that start but is always shown here, greyed out, so it is the one exception.
    for (QAction* action : menu.actions())
      EXPECT_TRUE(!action->objectName().startsWith(QLatin1String("MoveTo")) ||
                  action->objectName() == QLatin1String("MoveToInjuryReserveList"))
          << qPrintable(action->text()) << " " << id;
  }
}

TEST_F(PlayerContextMenuTest, ContractEntriesFollowTheSigningTests) {
  // Signing a free agent is open in both modes. Trades and transfers disappear once several
  // managers share the world, and the club's own player has no such entry in the first place.
  const struct {
    const CPlayer* player;
    bool shared;
    const char* entry;  // the one contract entry, or null for none
  } cases[] = {
      {w.freeAgent, false, "Offer Contract"},
      {w.freeAgent, true, "Offer Contract"},
      {w.rivalPlayer, false, "Trade Offer"},
      {w.rivalPlayer, true, nullptr},
      {w.farPlayer, false, "Transfer Offer"},
      {w.farPlayer, true, nullptr},
      {w.healthy, false, nullptr},
  };
  for (const auto& c : cases) {
    // Written for every row, since the setting lives in the global simulation and would keep the
    // value of the row before.
    g_CSim->MultipleManagers = c.shared;
    ASSERT_TRUE(BuildFor(c.player));
    QStringList contractEntries;
    // All three texts are gathered, so a second contract entry beside the expected one fails the
    // comparison.
    for (const QString& text : EntryTexts())
      if (text == QLatin1String("Offer Contract") || text == QLatin1String("Trade Offer") ||
          text == QLatin1String("Transfer Offer"))
        contractEntries << text;
    EXPECT_EQ(contractEntries, c.entry ? QStringList(QString::fromLatin1(c.entry)) : QStringList())
        << c.player->id << " shared " << c.shared;
  }
}

TEST_F(PlayerContextMenuTest, NoContractEntriesForAHeadCoachOrATryout) {
  w.manager->role = kRoleHeadCoach;
  ASSERT_TRUE(BuildFor(w.freeAgent));
  EXPECT_EQ(Entry(QStringLiteral("Offer Contract")), nullptr);
  // The role is set back first, so that the tryout contract alone has to explain why the entry is
  // missing.
  w.manager->role = kRoleManagerAndCoach;
  w.freeAgent->AddTryoutContract(w.club->id);
  ASSERT_TRUE(BuildFor(w.freeAgent));
  EXPECT_EQ(Entry(QStringLiteral("Offer Contract")), nullptr);
}

TEST_F(PlayerContextMenuTest, RenewContractInTheExtensionWindow) {
  // His contracts are replaced by a single one with one year left, because a longer one would rule
  // out a renewal.
  w.healthy->contracts.clear();
  world.AddContract(w.healthy, w.club->id, CContract::kCurrent, {1000000});
  const QDate windowStart = w.club->GetExtensionWindowStart();
  ASSERT_TRUE(windowStart.isValid());

  // The day before the window and its first day are tested, so the window is known to include its
  // first day.
  world.SetWorldDate(windowStart.addDays(-1));
  ASSERT_TRUE(BuildFor(w.healthy));
  EXPECT_EQ(Entry(QStringLiteral("Renew Contract")), nullptr);

  world.SetWorldDate(windowStart);
  ASSERT_TRUE(BuildFor(w.healthy));
  QAction* renew = Entry(QStringLiteral("Renew Contract"));
  ASSERT_NE(renew, nullptr);
  int opened = 0;
  // Starts as true so that the false carried by the signal is seen to arrive.
  bool fromHistory = true;
  QObject::connect(&menu, &PlayerContextMenu::openOfferContractScreen, [&](bool history) {
    ++opened;
    fromHistory = history;
  });
  // Triggering the entry, and not calling a slot, proves that the entry is connected to the
  // contract screen.
  renew->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(fromHistory);

  // A signed next contract, or more than one year left: no renewal.
  world.AddContract(w.healthy, w.club->id, CContract::kNext, {1200000, 1200000});
  ASSERT_TRUE(BuildFor(w.healthy));
  EXPECT_EQ(Entry(QStringLiteral("Renew Contract")), nullptr);
  ASSERT_TRUE(BuildFor(w.captain));
  EXPECT_EQ(Entry(QStringLiteral("Renew Contract")), nullptr);
}

TEST_F(PlayerContextMenuTest, RemoveOfferForAnOpenOffer) {
  ASSERT_TRUE(BuildFor(w.freeAgent));
  EXPECT_EQ(Entry(QStringLiteral("Remove Offer")), nullptr);
  // Added by the manager's own club; the entry appears because an offer of that club is open.
  world.AddContract(w.freeAgent, w.club->id, CContract::kOpenOffer, {900000});
  ASSERT_TRUE(BuildFor(w.freeAgent));
  EXPECT_NE(Entry(QStringLiteral("Remove Offer")), nullptr);
}

TEST_F(PlayerContextMenuTest, ComplianceBuyoutOnlyOnItsDay) {
  // Read from the league, so the test follows whatever date the fixture gives it.
  const QDate buyoutDay = w.league->extraDate2;
  // On this day the entry shows for the club's player but not for the rival's, so the date alone
  // is not enough.
  world.SetWorldDate(buyoutDay);
  ASSERT_TRUE(BuildFor(w.healthy));
  EXPECT_NE(Entry(QStringLiteral("Compliance Buyout")), nullptr);
  ASSERT_TRUE(BuildFor(w.rivalPlayer));
  EXPECT_EQ(Entry(QStringLiteral("Compliance Buyout")), nullptr);

  // Expects the entry to be missing for the healthy player, who had it above. Callers break one
  // condition at a time and restore it before the next, so that each is seen to matter without the
  // others.
  const auto absentFor = [&](const char* what) {
    ASSERT_TRUE(BuildFor(w.healthy));
    EXPECT_EQ(Entry(QStringLiteral("Compliance Buyout")), nullptr) << what;
  };
  w.rules->salaryCap = -1;
  absentFor("no cap");
  w.rules->salaryCap = 60000000;
  // The neighbouring value 1.0, which the fixture's league had in effect above, is what the entry
  // needs; 0.9 already falls short.
  w.league->prestige = 0.9;
  absentFor("not a top league");
  w.league->prestige = 1.0;
  world.SetWorldDate(buyoutDay.addDays(1));
  absentFor("another day");
}

TEST_F(PlayerContextMenuTest, TradeEligibleAfterAWaiverPickUp) {
  // Two things together bring up the entry: the player is marked as on waivers and his claim list
  // names a club. The steps below then take away one condition at a time.
  w.healthy->onWaivers = true;
  w.healthy->waiverClaims = {w.rival->id};
  ASSERT_TRUE(BuildFor(w.healthy));
  EXPECT_NE(Entry(QStringLiteral("Make player trade eligible")), nullptr);

  w.rules->extraFlag5 = true;
  ASSERT_TRUE(BuildFor(w.healthy));
  EXPECT_EQ(Entry(QStringLiteral("Make player trade eligible")), nullptr);
  // Reset before the next step, or the flag would go on hiding the entry and noClaimsLeft would
  // not be tested.
  w.rules->extraFlag5 = false;
  w.healthy->noClaimsLeft = true;
  ASSERT_TRUE(BuildFor(w.healthy));
  EXPECT_EQ(Entry(QStringLiteral("Make player trade eligible")), nullptr);
  w.healthy->noClaimsLeft = false;
  // An empty claim list also hides the entry, even while onWaivers is still true.
  w.healthy->waiverClaims.clear();
  ASSERT_TRUE(BuildFor(w.healthy));
  EXPECT_EQ(Entry(QStringLiteral("Make player trade eligible")), nullptr);
}

TEST_F(PlayerContextMenuTest, DressTradeBlockShortlistAndRights) {
  ASSERT_TRUE(BuildFor(w.healthy));
  EXPECT_TRUE(Enabled(QStringLiteral("Dress Player")));
  EXPECT_TRUE(Enabled(QStringLiteral("Place On Trade Block")));
  EXPECT_TRUE(Enabled(QStringLiteral("Add To Shortlist")));
  EXPECT_TRUE(Enabled(QStringLiteral("Buyout Rights")));
  // The entry is present but closed: a player of the club's own franchise is bought out, not
  // lapsed. The free agent at the end of the test shows the reverse.
  EXPECT_FALSE(Enabled(QStringLiteral("Lapse Player Rights")));

  // Each of these three changes swaps one entry for its opposite, and the old text must not remain
  // beside the new one.
  w.healthy->dressed = true;
  w.league->tradingBlock.append(w.healthy);
  w.manager->AddToShortList(w.healthy->id);
  ASSERT_TRUE(BuildFor(w.healthy));
  EXPECT_TRUE(Enabled(QStringLiteral("Scratch Player")));
  EXPECT_EQ(Entry(QStringLiteral("Dress Player")), nullptr);
  EXPECT_TRUE(Enabled(QStringLiteral("Remove From Trade Block")));
  EXPECT_TRUE(Enabled(QStringLiteral("Remove From Shortlist")));
  EXPECT_EQ(Entry(QStringLiteral("Add To Shortlist")), nullptr);

  // A tryout, or rules allowing neither trades nor transfers: the block is closed.
  w.rules->trading = false;
  w.rules->transfersOtherLeagues = false;
  ASSERT_TRUE(BuildFor(w.healthy));
  EXPECT_FALSE(Enabled(QStringLiteral("Remove From Trade Block")));
  // Trading is allowed again, so the tryout contract alone keeps the trade block closed.
  w.rules->trading = true;
  w.healthy->AddTryoutContract(w.club->id);
  ASSERT_TRUE(BuildFor(w.healthy));
  EXPECT_FALSE(Enabled(QStringLiteral("Remove From Trade Block")));

  // Rights in the league held by the club for a player of no franchise.
  w.freeAgent->SetRightsTeam(w.league->id, w.club->id);
  ASSERT_TRUE(BuildFor(w.freeAgent));
  EXPECT_TRUE(Enabled(QStringLiteral("Lapse Player Rights")));
  EXPECT_FALSE(Enabled(QStringLiteral("Buyout Rights")));
}

TEST_F(PlayerContextMenuTest, WaiverClaims) {
  ASSERT_TRUE(BuildFor(w.waived));
  EXPECT_TRUE(Enabled(QStringLiteral("Claim Player")));
  EXPECT_FALSE(Enabled(QStringLiteral("Withdraw Claim")));
  // He belongs to another club, so the claim is the one of these that the manager may use.
  EXPECT_FALSE(Enabled(QStringLiteral("Dress Player")));
  EXPECT_FALSE(Enabled(QStringLiteral("Buyout Rights")));

  // Once the claim is stored the two entries change places: he can be withdrawn but not claimed a
  // second time.
  w.club->AddWaiverClaim(w.waived->id);
  ASSERT_TRUE(BuildFor(w.waived));
  EXPECT_FALSE(Enabled(QStringLiteral("Claim Player")));
  EXPECT_TRUE(Enabled(QStringLiteral("Withdraw Claim")));

  // Not on the wire: nothing to claim.
  ASSERT_TRUE(BuildFor(w.rivalPlayer));
  EXPECT_FALSE(Enabled(QStringLiteral("Claim Player")));
  EXPECT_FALSE(Enabled(QStringLiteral("Withdraw Claim")));
}

// The roster moves: entry text and the slot it leads to (the entry's object name).
TEST_F(PlayerContextMenuTest, RosterMoves) {
  // A second farm team in the same league, so both farm entries end in the same league code. It
  // becomes the club's by naming it as parent.
  CTeam* secondFarm = world.AddTeam(w.farmLeague->id);
  secondFarm->name = QStringLiteral("Low Farm");
  secondFarm->parentTeams[0] = w.club->id;
  CPlayer* reserveOnSecondFarm = AddMenuPlayer(world, w.club, kPositionLeftWing, 50, "Rex", "Reserve");
  reserveOnSecondFarm->team = secondFarm->id;
  // This status puts him on the reserve list although his team is a farm team, so he can still be
  // sent to that same team.
  reserveOnSecondFarm->rosterStatus = kRosterCapNotCounted;
  CPlayer* reserveOnFirstFarm = AddMenuPlayer(world, w.club, kPositionLeftWing, 51, "Roy", "Reserve");
  reserveOnFirstFarm->team = w.farm->id;
  reserveOnFirstFarm->rosterStatus = kRosterCapNotCounted;
  // A rival's player on loan to the club.
  CPlayer* loaned = AddMenuPlayer(world, w.rival, kPositionCentre, 52, "Lou", "Loaned");
  loaned->team = w.club->id;

  using Moves = QList<QPair<QString, QString>>;
  // Builds the menu for a player and returns text and object name of each roster move in menu
  // order. The injury list and active roster entries share the MoveTo start but have tests of
  // their own, so they are left out; the loan entry has another name and is added separately.
  const auto movesOf = [&](const CPlayer* player) {
    EXPECT_TRUE(BuildFor(player));
    Moves moves;
    for (QAction* action : menu.actions()) {
      const QString name = action->objectName();
      if (name.startsWith(QLatin1String("MoveTo")) && name != QLatin1String("MoveToActiveRoster") &&
          name != QLatin1String("MoveToInjuryReserveList"))
        moves << qMakePair(action->text(), name);
      if (name == QLatin1String("LentPlayer")) moves << qMakePair(action->text(), name);
    }
    return moves;
  };
  // The ampersand in the farm team's name is doubled for the menu, as with the scout's name.
  const QString toFarm = QStringLiteral("To Ridge && Vale (FRM)");
  const QString toLow = QStringLiteral("To Low Farm (FRM)");
  const QString toClub = QStringLiteral("To Menu Club (MNL)");
  const QString toReserve = QStringLiteral("To Reserve List");

  // A player on the club can go to either farm team. The reserve list is not offered while there
  // are farm teams to send him to.
  EXPECT_EQ(movesOf(w.healthy), Moves({{toFarm, "MoveToMinorOne"}, {toLow, "MoveToMinorTwo"}}));
  // The team he is on is left out, so the first farm team is missing, and the reserve list takes
  // its place at the end.
  EXPECT_EQ(movesOf(w.farmPlayer),
            Moves({{toClub, "MoveToMajor"}, {toLow, "MoveToMinorTwo"}, {toReserve, "MoveToReserveList"}}));
  EXPECT_EQ(movesOf(reserveOnSecondFarm),
            Moves({{toClub, "MoveToMajor"}, {toFarm, "MoveToMinorOne"}, {toLow, "MoveToMinorTwo"}}));
  // A reserve player is offered his own farm team too, but after the other one: here the low farm
  // comes first, and in the case before it came last. The object name still goes with the team and
  // not with the place in the menu.
  EXPECT_EQ(movesOf(reserveOnFirstFarm),
            Moves({{toClub, "MoveToMajor"}, {toLow, "MoveToMinorTwo"}, {toFarm, "MoveToMinorOne"}}));
  // The club does not own him, so its farm teams are closed to him and the reserve list is all
  // that remains.
  EXPECT_EQ(movesOf(loaned), Moves({{toReserve, "MoveToReserveList"}}));
  EXPECT_TRUE(movesOf(w.rivalPlayer).isEmpty());
  EXPECT_TRUE(movesOf(w.freeAgent).isEmpty());

  // Without farm teams a reserve-list player goes back to his franchise team, once.
  w.farm->parentTeams[0] = -1;
  secondFarm->parentTeams[0] = -1;
  CPlayer* reserve = AddMenuPlayer(world, w.club, kPositionLeftWing, 53, "Ron", "Reserve");
  // With no team at all, the way back can be found only through his franchise.
  reserve->team = -1;
  reserve->rosterStatus = kRosterCapNotCounted;
  EXPECT_EQ(movesOf(reserve), Moves({{toClub, "MoveToMajor"}}));
  // The same player had two farm entries above; without farm teams the reserve list is offered
  // instead.
  EXPECT_EQ(movesOf(w.healthy), Moves({{toReserve, "MoveToReserveList"}}));
}

TEST_F(PlayerContextMenuTest, AssignmentToTheContractsTeam) {
  // Too old for the minor option: no farm moves, but the assignment his contract names.
  w.rules->minorOption = true;
  w.rules->minorOptionMaxAge = 20;
  // The team named in his contract is in another league and no farm team of the club, so the entry
  // cannot come from the ordinary moves.
  w.healthy->GetContract(false, false)->clauseTeamId = w.farClub->id;
  ASSERT_TRUE(BuildFor(w.healthy));
  QAction* assign = Entry(QStringLiteral("Assign to Far Club (FAR)"));
  ASSERT_NE(assign, nullptr);
  // The object name shows that the entry leads to the loan slot, which takes its target from the
  // contract.
  EXPECT_EQ(assign->objectName(), QStringLiteral("LentPlayer"));
  EXPECT_EQ(Entry(QStringLiteral("To Ridge && Vale (FRM)")), nullptr);

  // Not in a junior league's franchise.
  w.league->juniorType = kMajorJuniorLeague;
  ASSERT_TRUE(BuildFor(w.healthy));
  EXPECT_EQ(Entry(QStringLiteral("Assign to Far Club (FAR)")), nullptr);
}

}  // namespace
