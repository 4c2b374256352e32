// The player profile's ACTION menu: the entries each kind of player gets from the manager's
// club, and what its slot and submenu entries do.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <memory>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "sim/sim.h"
#include "ui/screens/roster/rosterlimitdialog.h"
#include "ui/shell/selection.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/actionmenu.h"
#include "ui/upperarea/signal_log.h"
#include "ui/upperarea/upperarea.h"
#include "ui/widgets/menus/rostermovecode.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/players/scoutingreport.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The player menu's world with a top bar of a 1280-pixel window on the profile.
struct Profile {
  // Takes a pointer to member because the player does not exist until BuildPlayerMenuWorld() has
  // run in the initializer list. For &PlayerMenuWorld::goalie, w.*who then yields that world's
  // goalie. The two screen globals are set before the bar is constructed, and the first menu is
  // built at once, so a test can read entries right after the constructor.
  explicit Profile(CPlayer* PlayerMenuWorld::*who) : w(BuildPlayerMenuWorld(world)) {
    g_ScreenWidth = 1280;
    g_UpperAreaHeight = kUpperAreaHeight;
    bar = std::make_unique<UpperArea>(nullptr);
    Show(w.*who);
  }
  // The bar is destroyed while the world is still alive: world and w are members and go after this
  // body has ended.
  ~Profile() {
    bar.reset();
    ResetSelection();
  }
  // Selects p, which must not be null, and rebuilds the menu. Entries reflect the state at the
  // time of the rebuild, so a test that changes a player, club or rule calls this again before it
  // looks for other entries.
  void Show(const CPlayer* p) {
    g_SelectedPlayer = p->id;
    bar->updateActionMenu(ScreenId::kPlayerInfo, -1);
  }
  // Texts come in menu order and as stored, so an ampersand that Qt draws once appears here
  // doubled.
  QStringList Texts() const {
    QStringList texts;
    for (const QAction* action : bar->actionMenu->actions()) texts << action->text();
    return texts;
  }
  // The match is exact, and an absent entry gives nullptr, which lets tests use the result as a
  // presence check.
  QAction* Entry(const QString& text) const {
    for (QAction* action : bar->actionMenu->actions())
      if (action->text() == text) return action;
    return nullptr;
  }
  // Gives nullptr both when the entry is absent and when it has no submenu.
  QMenu* Sub(const QString& title) const {
    QAction* entry = Entry(title);
    return entry ? entry->menu() : nullptr;
  }
  // A missing submenu yields an empty list rather than a failure, so callers have to compare
  // against contents or a size that is not zero.
  QStringList SubTexts(const QString& title) const {
    QStringList texts;
    if (QMenu* sub = Sub(title))
      for (const QAction* action : sub->actions()) texts << action->text();
    return texts;
  }
  // Chooses the submenu entry `text` as the menu would: the submenu's triggered() and then the
  // action menu's, which the bar's dispatch serves.
  void Choose(const QString& title, const QString& text) {
    // A failed ASSERT here, as in Trigger(), leaves the helper but not the calling test, which
    // goes on to its next statement.
    QMenu* sub = Sub(title);
    ASSERT_NE(sub, nullptr) << title.toStdString();
    for (QAction* action : sub->actions())
      if (action->text() == text) {
        // The signals are emitted by hand, since no popup is open; QAction::trigger() is not
        // called on this path.
        emit sub->triggered(action);
        emit bar->actionMenu->triggered(action);
        return;
      }
    // Reached when no submenu entry has the text, so a misspelt choice fails instead of passing
    // silently.
    ADD_FAILURE() << text.toStdString();
  }
  // Chooses a top-level entry by way of the action itself and then the menu's signal. The pointer
  // is used again after trigger(), so the slot that runs must leave the action alive.
  void Trigger(const QString& text) {
    QAction* entry = Entry(text);
    ASSERT_NE(entry, nullptr) << text.toStdString();
    entry->trigger();
    emit bar->actionMenu->triggered(entry);
  }

  // Declaration order matters: w is built from world, and members are destroyed in reverse.
  FixtureWorld world;
  PlayerMenuWorld w;
  std::unique_ptr<UpperArea> bar;
};

// In menu order, because the captaincy test filters this list and compares the result as an
// ordered list.
const QStringList kCaptaincy = {"Appoint Captain", "Appoint Assistant 1", "Appoint Assistant 2"};

}  // namespace

// An own skater young enough for the farm team, in the regular season: role, position, jersey,
// dress and captaincy, then the organisation's moves and the shortlist; no scout, no offer.
TEST(ProfileActions, AnOwnSkaterGetsTheClubsEntriesInOrder) {
  // The constructor has already built a menu, so the change to dressed takes effect through the
  // second Show().
  Profile t(&PlayerMenuWorld::healthy);
  t.w.healthy->dressed = false;
  t.Show(t.w.healthy);
  EXPECT_EQ(t.Texts(), (QStringList{"Change Major Role", "Set Position To", "Change Jersey Number", "Dress Player",
                                    "Appoint Captain", "Appoint Assistant 1", "Appoint Assistant 2", "To R&&V (FRM)",
                                    "Buyout Rights", "Place On Trade Block", "Add To Shortlist"}));
  // At least the standard width, wider rather than cutting a text; right-aligned with the button.
  EXPECT_GE(t.bar->actionMenu->width(), kStandardActionMenuWidth);
  EXPECT_GE(t.bar->actionMenu->width(), t.bar->actionMenu->sizeHint().width());
  // The offset is measured from the button's left edge and is negative when the menu is wider: a
  // button of 100 and a menu of 180 give -80, which puts both right edges at 100.
  EXPECT_EQ(t.bar->menuOffsetX, t.bar->actionButton->width() - t.bar->actionMenu->width());
  EXPECT_TRUE(t.bar->actionButton->isEnabled());

  // The off-season adds the supplementary roles; a dressed player is offered the scratch.
  t.w.league->seasonPhase = kPhaseOffseason;
  t.w.healthy->dressed = true;
  t.Show(t.w.healthy);
  // The supplementary role comes in at second place and moves the dress or scratch entry from
  // fourth to fifth, hence the first five.
  EXPECT_EQ(t.Texts().mid(0, 5), (QStringList{"Change Major Role", "Change Sup. Role", "Set Position To",
                                              "Change Jersey Number", "Scratch Player"}));
  EXPECT_EQ(t.SubTexts(QStringLiteral("Change Sup. Role")).size(), 9);
  EXPECT_EQ(t.SubTexts(QStringLiteral("Change Major Role")).size(), 15);
}

TEST(ProfileActions, CaptaincyEntriesSkipGoaliesAndTheLetterHeHolds) {
  // Pointers to members let the table exist before any world does; each row then builds its own.
  const struct {
    CPlayer* PlayerMenuWorld::*who;
    QStringList offered;
  } cases[] = {
      {&PlayerMenuWorld::goalie, {}},
      {&PlayerMenuWorld::captain, {"Appoint Assistant 1", "Appoint Assistant 2"}},
      {&PlayerMenuWorld::assistant1, {"Appoint Captain", "Appoint Assistant 2"}},
      {&PlayerMenuWorld::assistant2, {"Appoint Captain", "Appoint Assistant 1"}},
  };
  for (const auto& c : cases) {
    Profile t(c.who);
    QStringList offered;
    for (const QString& text : kCaptaincy)
      if (t.Entry(text)) offered << text;
    // The parentheses are needed because -> binds tighter than .* does.
    EXPECT_EQ(offered, c.offered) << (t.w.*c.who)->id;
  }
}

// Another organisation's player gets the free scouts and exactly one way to sign him; in a game
// of several managers only the contract offer.
TEST(ProfileActions, AnotherClubsPlayerGetsTheScoutsAndOneOffer) {
  Profile t(&PlayerMenuWorld::rivalPlayer);
  const QStringList offers = {"Offer Contract", "Make Trade Offer", "Make Transfer Offer"};
  int offered = 0;
  // contains() adds 1 per matching text, so a sum of 1 rules out a second kind of offer as well as
  // a repeated one.
  for (const QString& text : t.Texts()) offered += offers.contains(text);
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(t.Texts().first(), QStringLiteral("Assign Scout"));
  EXPECT_TRUE(t.Texts().contains(QStringLiteral("Add To Shortlist")));
  for (const QString& text : kCaptaincy + QStringList{"Buyout Rights", "Dress Player", "Scratch Player"})
    EXPECT_FALSE(t.Entry(text)) << text.toStdString();
  // The club's free scouts by name, the busy one and the rival's left out; data: the scout's id.
  QMenu* scouts = t.Sub(QStringLiteral("Assign Scout"));
  ASSERT_NE(scouts, nullptr);
  ASSERT_EQ(scouts->actions().size(), 1);
  EXPECT_EQ(scouts->actions().at(0)->text(), QStringLiteral("Sam Scout && Sons"));
  EXPECT_EQ(scouts->actions().at(0)->data().toInt(), t.w.scout->id);
  EXPECT_FALSE(scouts->actions().at(0)->icon().isNull());

  // The flag is read when the menu is built, so it needs the Show() that follows.
  t.world.Sim().MultipleManagers = true;
  t.Show(t.w.rivalPlayer);
  offered = 0;
  for (const QString& text : t.Texts()) offered += offers.contains(text);
  EXPECT_EQ(offered, 1);
  // Together with the count of 1, this proves that the trade and transfer offers are gone.
  EXPECT_TRUE(t.Entry(QStringLiteral("Offer Contract")));
}

TEST(ProfileActions, AFreeAgentGetsTheScoutsAContractOfferAndTheShortlist) {
  Profile t(&PlayerMenuWorld::freeAgent);
  const QStringList texts = t.Texts();
  // first() and last() require a list that is not empty.
  ASSERT_FALSE(texts.isEmpty());
  EXPECT_EQ(texts.first(), QStringLiteral("Assign Scout"));
  EXPECT_EQ(texts.last(), QStringLiteral("Add To Shortlist"));
  // The entry must agree with the club's own check, whichever answer that gives.
  EXPECT_EQ(texts.contains(QStringLiteral("Offer Contract")), t.w.club->IsPlayerAvailableToSign(t.w.freeAgent, true));
  // Without a selected player the menu stays empty and the button off.
  g_SelectedPlayer = -1;
  // Called directly because Show() needs a player to dereference.
  t.bar->updateActionMenu(ScreenId::kPlayerInfo, -1);
  EXPECT_TRUE(t.Texts().isEmpty());
  EXPECT_FALSE(t.bar->actionButton->isEnabled());
}

// A claim made can be withdrawn even when it took the club's last contract place.
TEST(ProfileActions, AClaimCanBeWithdrawnWhenNoPlaceIsLeft) {
  Profile t(&PlayerMenuWorld::waived);
  // Reads the current menu at each call, so a Show() must come between a change and the next
  // check.
  const auto claims = [&t] {
    QStringList found;
    for (const char* text : {"Claim Player", "Withdraw Claim"})
      if (t.Entry(QLatin1String(text))) found << QLatin1String(text);
    return found;
  };
  EXPECT_EQ(claims(), QStringList{"Claim Player"});
  ASSERT_TRUE(t.w.club->AddWaiverClaim(t.w.waived->id));
  t.Show(t.w.waived);
  EXPECT_EQ(claims(), QStringList{"Withdraw Claim"});
  t.w.rules->contractMaximum = 1;
  t.Show(t.w.waived);
  EXPECT_EQ(claims(), QStringList{"Withdraw Claim"});
  // With the claim gone and the maximum still 1, there is nothing to withdraw and no place for a
  // new claim, so neither entry is expected.
  t.w.club->RemoveWaiverClaim(t.w.waived->id);
  t.Show(t.w.waived);
  EXPECT_TRUE(claims().isEmpty());
}

TEST(ProfileActions, ThePositionAndJerseyChoicesLeaveOutWhatIsTaken) {
  Profile t(&PlayerMenuWorld::healthy);  // a centre wearing 10
  // His present position, centre, is the one left out.
  EXPECT_EQ(t.SubTexts(QStringLiteral("Set Position To")),
            (QStringList{"Goalie", "Left Defense", "Right Defense", "Left Wing", "Right Wing"}));
  // Numbers below ten are padded to two digits: jersey 7 is listed as "#07".
  const QStringList jerseys = t.SubTexts(QStringLiteral("Change Jersey Number"));
  EXPECT_TRUE(jerseys.contains(QStringLiteral("#07")));
  EXPECT_TRUE(jerseys.contains(QStringLiteral("#23")));
  for (const char* taken : {"#10", "#11", "#30", "#19", "#04", "#05"})
    EXPECT_FALSE(jerseys.contains(QLatin1String(taken))) << taken;

  SignalLog refresh(t.bar.get(), &UpperArea::updateMainScreen);
  t.Choose(QStringLiteral("Change Jersey Number"), QStringLiteral("#07"));
  EXPECT_EQ(t.w.healthy->jersey, 7);
  t.Choose(QStringLiteral("Set Position To"), QStringLiteral("Left Wing"));
  EXPECT_EQ(t.w.healthy->position, kPositionLeftWing);
  // The entry at index 1 is expected to set majorRole to 1. It is looked up by text because
  // Choose() works on texts.
  t.Choose(QStringLiteral("Change Major Role"), t.SubTexts(QStringLiteral("Change Major Role")).at(1));
  EXPECT_EQ(t.w.healthy->majorRole, 1);
  EXPECT_EQ(refresh.count(), 3);
}

// The old jersey, role, position and scout menus go with each rebuild.
TEST(ProfileActions, ARebuildDeletesTheOldSubmenus) {
  Profile t(&PlayerMenuWorld::healthy);
  // Menus already waiting for deletion would inflate the baseline count.
  RunDeferredDeletes();
  const int menus = t.bar->findChildren<QMenu*>().size();
  // One submenu left behind per rebuild would show up as three extra children.
  for (int i = 0; i < 3; ++i) t.Show(t.w.healthy);
  RunDeferredDeletes();
  EXPECT_EQ(t.bar->findChildren<QMenu*>().size(), menus);
}

TEST(ProfileActions, DressingAtTheLimitOpensTheRosterLimitDialog) {
  Profile t(&PlayerMenuWorld::healthy);
  SignalLog moves(t.bar.get(), &UpperArea::openRosterLimitDialog);
  // Clears the whole list so that the dressed count is set by this test alone; the list may hold
  // null entries.
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p) p->dressed = false;
  // One dressed player against a limit of 1 leaves no place for the next.
  t.w.captain->dressed = true;
  t.w.rules->playersDressed = 1;
  t.Show(t.w.healthy);
  t.Trigger(QStringLiteral("Dress Player"));
  EXPECT_FALSE(t.w.healthy->dressed);
  ASSERT_EQ(moves.count(), 1);
  EXPECT_EQ(moves.at(0).at(0).toInt(), int(RosterMoveCode::DressedListFull));
  EXPECT_EQ(moves.at(0).at(1).toInt(), t.w.club->id);

  // Now 1 of 2 places is taken. The menu is not shown again, so this also checks that the limit is
  // read when the entry is triggered.
  t.w.rules->playersDressed = 2;
  t.Trigger(QStringLiteral("Dress Player"));
  EXPECT_TRUE(t.w.healthy->dressed);
  t.Show(t.w.healthy);
  t.Trigger(QStringLiteral("Scratch Player"));
  EXPECT_FALSE(t.w.healthy->dressed);
  // Still the one refusal from above: neither the successful dressing nor the scratch asked for
  // the dialog.
  EXPECT_EQ(moves.count(), 1);
}

TEST(ProfileActions, AppointingAFirstAssistantCaptainFreesHisLetter) {
  Profile t(&PlayerMenuWorld::assistant1);
  t.Trigger(QStringLiteral("Appoint Captain"));
  EXPECT_EQ(t.w.club->captain, t.w.assistant1->id);
  // -1 marks the letter as vacant; without this step he would hold two letters at once.
  EXPECT_EQ(t.w.club->alternateCaptain1, -1);
}

// The moves that need a confirmation open the roster-limit dialog for the manager's club.
TEST(ProfileActions, TradeBlockAndBuyoutOpenTheirDialogs) {
  Profile t(&PlayerMenuWorld::healthy);
  SignalLog moves(t.bar.get(), &UpperArea::openRosterLimitDialog);
  t.Trigger(QStringLiteral("Place On Trade Block"));
  t.Trigger(QStringLiteral("Buyout Rights"));
  // These two are called on the bar itself, not through menu entries.
  t.bar->RemoveFromTradeList();
  t.bar->MakeTradeEligible();
  // Order of emission counts. The buyout sends -1 in place of a club id, unlike the other three.
  const QList<std::pair<RosterMoveCode, int>> expected = {{RosterMoveCode::PlaceOnTradeList, t.w.club->id},
                                                          {RosterMoveCode::ReleasePlayer, -1},
                                                          {RosterMoveCode::RemoveFromTradeList, t.w.club->id},
                                                          {RosterMoveCode::MakeTradeEligible, t.w.club->id}};
  ASSERT_EQ(moves.count(), expected.size());
  for (int i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(moves.at(i).at(0).toInt(), int(expected.at(i).first)) << i;
    EXPECT_EQ(moves.at(i).at(1).toInt(), expected.at(i).second) << i;
  }
}

TEST(ProfileActions, AScoutTakesAPlayerOnceAndNotOneFullyScouted) {
  Profile t(&PlayerMenuWorld::rivalPlayer);
  SignalLog messages(t.bar.get(), &UpperArea::openMessageDialog);
  SignalLog refresh(t.bar.get(), &UpperArea::updateMainScreen);
  t.Choose(QStringLiteral("Assign Scout"), QStringLiteral("Sam Scout && Sons"));
  // Repeating the choice is accepted quietly: it adds no second target and no second assignment,
  // yet the screen is refreshed both times and no message opens.
  t.Choose(QStringLiteral("Assign Scout"), QStringLiteral("Sam Scout && Sons"));
  EXPECT_EQ(t.w.scout->scoutingTargets, QList<CPlayer*>{t.w.rivalPlayer});
  EXPECT_EQ(t.w.scout->assignmentCount, 1);
  EXPECT_EQ(refresh.count(), 2);
  EXPECT_EQ(messages.count(), 0);

  Profile full(&PlayerMenuWorld::farPlayer);
  SignalLog refused(full.bar.get(), &UpperArea::openMessageDialog);
  CScoutingReport* report = full.w.club->FindOrAddScoutingReport(full.w.farPlayer);
  ASSERT_NE(report, nullptr);
  // Set after the menu was built, so the refusal has to come from the choice itself and not from a
  // missing entry.
  report->state = 4;
  full.Choose(QStringLiteral("Assign Scout"), QStringLiteral("Sam Scout && Sons"));
  EXPECT_TRUE(full.w.scout->scoutingTargets.isEmpty());
  ASSERT_EQ(refused.count(), 1);
  EXPECT_EQ(refused.at(0).at(1).toString(), QStringLiteral("This player has already been heavily scouted."));
}

// Through the shell the refusal opens the roster-limit dialog on code 10 for the player's club.
TEST(ProfileActions, DressingAtTheLimitShowsTheRosterLimitDialog) {
  FixtureWorld world;
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  ShellHarness shell;
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p) p->dressed = false;
  // With nobody dressed, a limit of 0 is already reached, so no other player has to be dressed
  // first.
  w.rules->playersDressed = 0;
  g_CurrentManager = quint16(w.manager->id);
  g_SelectedPlayer = w.healthy->id;
  shell.bar->updateActionMenu(ScreenId::kPlayerInfo, -1);
  QAction* dress = nullptr;
  for (QAction* action : shell.bar->actionMenu->actions())
    if (action->text() == QStringLiteral("Dress Player")) dress = action;
  ASSERT_NE(dress, nullptr);
  // Here trigger() alone has to reach the dialog; the menu's signal is not emitted by hand.
  dress->trigger();
  auto* dialog = shell.TopDialog<RosterLimitDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->code, int(RosterMoveCode::DressedListFull));
  EXPECT_EQ(dialog->team, w.club->id);
  EXPECT_FALSE(w.healthy->dressed);
  // The dialog is closed and its pending deletion carried out while the shell and the world still
  // exist.
  shell.manager->closeDialog();
  RunDeferredDeletes();
}
