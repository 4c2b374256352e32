/*
 * Calls the player menu's slots directly and checks what they change in the world and what they
 * emit. A test prepares the world, selects a player and builds the menu through Open, calls a
 * slot, then reads the counters and lists that the fixture fills from the menu's signals and the
 * world's event stream. Two kinds of refresh are counted apart: edits of a player, a club or a
 * manager's shortlist arrive as world events, while waiver claims and withdrawn offers are checked
 * through the menu's own update signal. Roster moves change nothing here; they are recorded as
 * requests made of a dialog. ClearRecords separates the steps within a test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPair>
#include <QStringList>
#include <cstring>
#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "ui/shell/selection.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "ui/widgets/menus/rostermovecode.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/players/scoutingreport.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/moodevent.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"

namespace {

// Roster-limit requests: (code, team).
using Moves = QList<QPair<int, int>>;

// Filled by position from the arguments of openMessageDialog, so the members must keep the order
// of that signal's parameters.
struct Message {
  QString title, text, ok, cancel, help;
};

// The player menu of the player-menu world with everything it emits recorded.
class PlayerMenuActions : public ::testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&menu, &PlayerContextMenu::updateActiveSceen, [this] { ++updates; });
    QObject::connect(&menu, &PlayerContextMenu::openRosterLimitDialog,
                     [this](int code, int team) { moves << QPair<int, int>(code, team); });
    QObject::connect(&menu, &PlayerContextMenu::openMessageDialog,
                     [this](QString title, QString text, QString ok, QString cancel, QString help) {
                       messages << Message{title, text, ok, cancel, help};
                     });
    // The history flag is checked inside the handler, so each test that opens the trade screen
    // also proves that it is opened with false; the contract screen below does the same.
    QObject::connect(&menu, &PlayerContextMenu::openTradeOfferScreen, [this](bool history) {
      ++tradeScreens;
      EXPECT_FALSE(history);
    });
    QObject::connect(&menu, &PlayerContextMenu::openOfferContractScreen, [this](bool history) {
      ++contractScreens;
      EXPECT_FALSE(history);
    });
  }
  // The selection is global and would otherwise still point at a player of this test's world when
  // the next test starts.
  void TearDown() override { ResetSelection(); }

  // Opens the menu's records for the player, as a click on him does.
  void Open(const CPlayer* player) {
    g_SelectedPlayer = player->id;
    // A failed assertion in a helper returns from the helper alone: the test is marked as failed,
    // but its body goes on after Open.
    ASSERT_TRUE(menu.Build());
  }
  // Resets what was recorded and nothing else. The menu keeps the player it was built for, so a
  // slot can be called again without another Open, and fields such as changed must be reset by the
  // test itself.
  void ClearRecords() {
    updates = tradeScreens = contractScreens = edits = 0;
    moves.clear();
    messages.clear();
  }

  // The club's home is in Menuland, whose league it is; every club player is of Menuland.
  void GiveTheClubANation() {
    // The club is tied to the nation in steps: the state belongs to the nation, the city to the
    // state, and the club lives in the city.
    CState* state = world.AddState(w.nation->index, QStringLiteral("Menu State"), QStringLiteral("MS"), 1000);
    w.club->city = world.AddCity(state->id, QStringLiteral("Menu City"), 1000)->id;
    w.league->nationIndex = static_cast<quint16>(w.nation->index);
    // This overwrites the nationality of every player whose franchise is the club, so a test that
    // wants a foreigner among them must set his nationality after the call.
    for (CPlayer* player : g_PlayerList)
      if (player->franchiseTeamId == w.club->id) player->nationality = static_cast<quint16>(w.nation->index);
    abroad = world.AddNation(QStringLiteral("Abroad"), QStringLiteral("ABR"), 1000);
  }

  FixtureWorld world;
  // Members are built in the order written: the world must exist before its players and clubs are
  // added, and those before the menu is used.
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  CNation* abroad = nullptr;
  PlayerContextMenu menu{nullptr};
  int updates = 0;
  // The edits said on the world's stream, which refresh the screen on view.
  int edits = 0;
  // Declared after edits, so the counter exists before the subscription is made and outlives it.
  // The world is already filled at this point, so building it is not counted.
  WorldEventSubscription editSpy = SubscribeAllWorldEvents(WorldSubscriberRank::kObserver, [this](const char* name) {
    // Event names are compared by their text, not by pointer. Events of other kinds pass without
    // being counted.
    for (const char* kind : {PlayerEdited::kName, TeamEdited::kName, StaffEdited::kName})
      if (std::strcmp(name, kind) == 0) ++edits;
  });
  int tradeScreens = 0;
  int contractScreens = 0;
  Moves moves;
  QList<Message> messages;
};

// The signal carries the code as a plain int, so the expected value is converted to the same pair
// type and can be compared with the recorded list.
QPair<int, int> Move(RosterMoveCode code, int team) { return {static_cast<int>(code), team}; }

TEST_F(PlayerMenuActions, SubMenuChoicesChangeThePlayer) {
  CPlayer* p = w.healthy;
  // One menu choice: the slot to call, the data its action carries and a reader for the field it
  // should change. The reader lets one loop check fields of different types as int.
  struct Case {
    const char* what;
    void (PlayerContextMenu::*slot)(QAction*);
    QVariant data;
    std::function<int()> field;
    int expected;  // -1: refused, the field keeps its start value
  };
  // Start values: jersey 10, centre, both roles 0.
  const auto jersey = [p] { return int(p->jersey); };
  const auto position = [p] { return p->position; };
  const auto major = [p] { return int(p->majorRole); };
  const auto supplementary = [p] { return int(p->supplementaryRole); };
  // The refused rows sit just outside a range: 0 and 100 around the jerseys, 6 after the six
  // positions, 15 after the last major role and 9 after the last supplementary one. The text row
  // carries a value that is no number at all.
  const Case cases[] = {
      {"jersey 7", &PlayerContextMenu::ChangeNumber, 7, jersey, 7},
      {"jersey 0", &PlayerContextMenu::ChangeNumber, 0, jersey, -1},
      {"jersey 100", &PlayerContextMenu::ChangeNumber, 100, jersey, -1},
      {"jersey text", &PlayerContextMenu::ChangeNumber, QStringLiteral("seven"), jersey, -1},
      {"position RW", &PlayerContextMenu::ChangePos, kPositionRightWing, position, kPositionRightWing},
      {"position 6", &PlayerContextMenu::ChangePos, 6, position, -1},
      {"major role 10", &PlayerContextMenu::AssignRole, 10, major, 10},
      {"major role 15", &PlayerContextMenu::AssignRole, 15, major, -1},
      {"supplementary role 8", &PlayerContextMenu::AssignSupRole, 8, supplementary, 8},
      {"supplementary role 9", &PlayerContextMenu::AssignSupRole, 9, supplementary, -1},
  };
  BuildMoodEventKinds();
  for (const Case& c : cases) {
    // An accepted row alters the player, so every row starts from the same values. Without this,
    // position RW would still be set when the next row is read.
    p->jersey = 10;
    p->position = kPositionCentre;
    p->majorRole = p->supplementaryRole = 0;
    p->changed = 0;
    const int start = c.field();
    Open(p);
    // Cleared after Open, so that the counts belong to the slot and not to building the menu.
    ClearRecords();
    QAction action(nullptr);
    action.setData(c.data);
    (menu.*c.slot)(&action);
    const bool chosen = c.expected >= 0;
    // For jersey 100 the expected value is -1, so the field must still read its start value of 10,
    // with no change mark and no edit event.
    EXPECT_EQ(c.field(), chosen ? c.expected : start) << c.what;
    EXPECT_EQ(p->changed, chosen ? 1 : 0) << c.what;
    EXPECT_EQ(edits, chosen ? 1 : 0) << c.what;
    EXPECT_EQ(updates, 0) << c.what;
  }
  ClearRecords();
  // A missing action must be ignored, not dereferenced.
  menu.ChangeNumber(nullptr);
  EXPECT_EQ(edits + updates, 0);
}

TEST_F(PlayerMenuActions, DressingKeepsTheDressedAndForeignerLimits) {
  GiveTheClubANation();
  // The two limits are set apart so that the code tells which one refused: with one foreigner
  // dressed, the foreigner limit of 1 is reached while three of the four places are still free.
  w.rules->playersDressed = 4;
  w.rules->maxForeignPlayers = 1;
  CPlayer* dressedForeigner = w.captain;
  CPlayer* foreigner = w.assistant1;
  dressedForeigner->nationality = foreigner->nationality = static_cast<quint16>(abroad->index);
  // Checks that the nations set above really make one player a foreigner and leave the other a
  // domestic one; otherwise the refusals below would prove nothing.
  ASSERT_TRUE(w.league->IsPlayerForeigner(foreigner, w.club));
  ASSERT_FALSE(w.league->IsPlayerForeigner(w.healthy, w.club));
  dressedForeigner->dressed = true;

  Open(foreigner);
  menu.DressPlayerSlot();
  EXPECT_FALSE(foreigner->dressed);
  EXPECT_EQ(moves, Moves{Move(RosterMoveCode::DressedForeignersFull, w.club->id)});
  EXPECT_EQ(edits + updates, 0);

  ClearRecords();
  Open(w.healthy);  // a domestic player of the same team: two of four dressed
  menu.DressPlayerSlot();
  EXPECT_TRUE(w.healthy->dressed);
  EXPECT_EQ(w.healthy->changed, 1);
  EXPECT_TRUE(moves.isEmpty());
  EXPECT_EQ(edits, 1);

  // Captain and healthy player are already dressed, so these two fill the list: 2 + 2 = 4.
  w.assistant2->dressed = w.goalie->dressed = true;  // four of four
  ClearRecords();
  // The farm player is put on the club's own team so that the club's full list is the one that
  // applies to him.
  w.farmPlayer->team = w.club->id;
  Open(w.farmPlayer);
  menu.DressPlayerSlot();
  EXPECT_FALSE(w.farmPlayer->dressed);
  EXPECT_EQ(moves, Moves{Move(RosterMoveCode::DressedListFull, w.club->id)});
  EXPECT_EQ(edits + updates, 0);
}

TEST_F(PlayerMenuActions, ScratchingUndressesAndEmptiesHisLineSlots) {
  // He holds two of three slots. Both must become empty while the list keeps its length, so that
  // the captain stays in the second slot.
  w.club->forwardLines = {w.healthy->id, w.captain->id, w.healthy->id};
  w.healthy->dressed = true;
  Open(w.healthy);
  menu.ScratchPlayerSlot();
  EXPECT_FALSE(w.healthy->dressed);
  EXPECT_EQ(w.healthy->changed, 1);
  EXPECT_EQ(w.club->forwardLines, (QVector<qint32>{kNoPlayerSlot, w.captain->id, kNoPlayerSlot}));
  EXPECT_EQ(edits, 1);
}

TEST_F(PlayerMenuActions, CaptaincySlotsFillTheirOfficeOnThePlayersTeam) {
  Open(w.assistant1);
  menu.AppointCaptainSlot();
  EXPECT_EQ(w.club->captain, w.assistant1->id);
  // He held this office until now. Naming him captain empties it, so that he does not hold two
  // offices at once.
  EXPECT_EQ(w.club->alternateCaptain1, kNoPlayerSlot);
  EXPECT_EQ(w.club->alternateCaptain2, w.assistant2->id);

  Open(w.healthy);
  menu.AppointAssistantOneSlot();
  EXPECT_EQ(w.club->alternateCaptain1, w.healthy->id);
  // The former captain was left without an office by the first step and now takes over the second
  // assistant's place.
  Open(w.captain);
  menu.AppointAssistantTwoSlot();
  EXPECT_EQ(w.club->alternateCaptain2, w.captain->id);
  // The records are not cleared in this test, so the figure is the sum of the three appointments
  // so far.
  EXPECT_EQ(edits, 3);

  // The captain named again keeps the office and is told once more.
  Open(w.assistant1);
  menu.AppointCaptainSlot();
  EXPECT_EQ(w.club->captain, w.assistant1->id);
  EXPECT_EQ(edits, 4);
}

TEST_F(PlayerMenuActions, ShortlistNeedsAManager) {
  Open(w.rivalPlayer);
  menu.addToShortListSlot();
  menu.addToShortListSlot();  // once only
  EXPECT_EQ(w.manager->shortList, QList<CPlayer*>{w.rivalPlayer});
  menu.removeFromShortListSlot();
  EXPECT_TRUE(w.manager->shortList.isEmpty());
  EXPECT_EQ(edits, 2);  // the second add changed nothing

  ClearRecords();
  // Set directly on the manager after the records were cleared, so the zero at the end also shows
  // that this call by itself raises no edit event.
  w.manager->AddToShortList(w.farPlayer->id);
  g_CurrentManager = kNoManager;  // as a world of several managers leaves it
  g_SelectedPlayer = w.farPlayer->id;
  EXPECT_FALSE(menu.Build());
  // Each slot gets a player for whom it would otherwise have something to do: the far player is on
  // the list and could be removed, the rival is not and could be added. After the failed Build
  // neither may touch the list.
  menu.removeFromShortListSlot();
  g_SelectedPlayer = w.rivalPlayer->id;
  EXPECT_FALSE(menu.Build());
  menu.addToShortListSlot();
  EXPECT_EQ(w.manager->shortList, QList<CPlayer*>{w.farPlayer});
  EXPECT_EQ(edits + updates, 0);
}

TEST_F(PlayerMenuActions, WaiverClaimNeedsRoomUnderTheContractMaximum) {
  // Fills the club up to 48 counted contracts, whatever number the fixture started with. The guard
  // ends the loop after 100 additions in case the new players do not raise the count; the
  // assertion below then reports it.
  for (int guard = 0; w.club->CountContractsForMaximum(false) < 48 && guard < 100; ++guard)
    AddMenuPlayer(world, w.club, kPositionLeftWing, 0, "Depth", "Player");
  ASSERT_EQ(w.club->CountContractsForMaximum(false), 48);
  w.rules->contractMaximum = 50;
  // A pending claim takes up a place like a contract does, so these two use up the last two
  // places: 50 - 48 - 2 = 0.
  w.club->AddWaiverClaim(w.rivalPlayer->id);
  w.club->AddWaiverClaim(w.farPlayer->id);

  Open(w.waived);
  menu.OpenWaiverPickSlot();  // 50 - 48 - 2 claims: no room
  EXPECT_FALSE(w.club->CheckWaiverForPlayer(w.waived->id));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].title, QStringLiteral("Waiver!"));
  EXPECT_EQ(messages[0].text, QStringLiteral("Contract Maximum limit reached."));
  EXPECT_EQ(messages[0].ok, QStringLiteral("OK"));
  EXPECT_TRUE(messages[0].cancel.isEmpty() && messages[0].help.isEmpty());
  // A refusal also asks for one refresh of the screen, just like a claim that is made.
  EXPECT_EQ(updates, 1);

  ClearRecords();
  // One claim less leaves 50 - 48 - 1 = 1 place. The menu is not opened again, so the slot must
  // count the claims when it is called.
  w.club->RemoveWaiverClaim(w.farPlayer->id);
  menu.OpenWaiverPickSlot();  // one claim pending: room for one
  EXPECT_TRUE(w.club->CheckWaiverForPlayer(w.waived->id));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].text, QStringLiteral("Wes Waived claimed!"));
  // The button text differs from the refusal's: "Ok" here and "OK" there. The comparison is exact,
  // so the two must not be unified by accident.
  EXPECT_EQ(messages[0].ok, QStringLiteral("Ok"));
  EXPECT_EQ(updates, 1);

  ClearRecords();
  menu.RemoveWaiverPickSlot();
  EXPECT_FALSE(w.club->CheckWaiverForPlayer(w.waived->id));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].title, QStringLiteral("Waiver!"));
  EXPECT_EQ(messages[0].text, QStringLiteral("Claim Removed"));
  EXPECT_EQ(messages[0].ok, QStringLiteral("Ok"));
  EXPECT_EQ(updates, 1);
}

TEST_F(PlayerMenuActions, ClaimTheTeamCannotStoreIsNotReported) {
  w.rules->contractMaximum = 0;                                        // no maximum: room enough
  for (qint32& slot : w.club->waiverClaims) slot = w.rivalPlayer->id;  // all ten claim slots taken
  Open(w.waived);
  menu.OpenWaiverPickSlot();
  // The test for room passes here, so the refusal comes from the claim not being stored. The slot
  // has to look at that outcome, and it answers with the same text as for a reached maximum.
  EXPECT_FALSE(w.club->CheckWaiverForPlayer(w.waived->id));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].text, QStringLiteral("Contract Maximum limit reached."));
  EXPECT_EQ(updates, 1);
}

TEST_F(PlayerMenuActions, RemoveOfferWithdrawsTheClubsOffer) {
  // The club's open offers stand at 1300000. Withdrawing this one takes off a single year's
  // 800000, not the 1600000 of both years, which leaves 500000.
  world.AddContract(w.freeAgent, w.club->id, CContract::kOpenOffer, {800000, 800000});
  w.club->openOfferSalaries = 1300000;
  Open(w.freeAgent);
  menu.RemoveOfferSlot();
  // The offer is not deleted: it stays last in the player's list and is marked as closed.
  const CContract& withdrawn = w.freeAgent->contracts.last();
  EXPECT_EQ(withdrawn.status, CContract::kClosedByPlayer);
  EXPECT_TRUE(withdrawn.offerFlagA);
  EXPECT_EQ(w.club->openOfferSalaries, 500000);
  EXPECT_EQ(updates, 1);
}

TEST_F(PlayerMenuActions, RosterMovesAskTheDialogWithTheirCodeAndTeam) {
  CPlayer* p = w.healthy;
  // All cases share this contract. They change its fields and add no further contract, so the
  // pointer can be kept for the whole test.
  CContract* contract = p->GetContract(false, false);
  ASSERT_NE(contract, nullptr);
  const int club = w.club->id;
  const int farm = w.farm->id;
  // Has to agree with the date of the fixture world, since two waiver cases differ just in whether
  // the claim date is today or the day before.
  const QDate today(2014, 10, 20);
  // Waivers apply to him: the league's exemption rules, signed two years ago.
  const auto subjectToWaivers = [&] {
    // Turns on the league's waiver rules as well as moving the signing date back; the loop has to
    // undo both before the next case.
    UseWaiverRules(w.rules);
    contract->signingDate = QDate(2012, 7, 1);
  };
  // The changes a case needs on top of the common start, the slot it calls and the one request
  // that must follow.
  struct Case {
    const char* what;
    std::function<void()> setUp;
    void (PlayerContextMenu::*slot)();
    QPair<int, int> expected;
  };
  // The team in each expected pair is the one the request concerns: the farm team for a move down,
  // the far club for a loan, the club itself for its lists, and -1 for the two buyouts, which name
  // no team.
  const Case cases[] = {
      {"to the farm", [] {}, &PlayerContextMenu::MoveToMinorOne, Move(RosterMoveCode::MoveToTeam, farm)},
      {"over-age with a minor option",
       [&] {
         // The contract has the option, but the limit of 20 is below his age. The next case raises
         // the limit to 30 and leaves the option out of the contract, so each condition is seen to
         // refuse without the other.
         w.rules->minorOption = true;
         w.rules->minorOptionMaxAge = 20;
         contract->minorOption = true;
       },
       &PlayerContextMenu::MoveToMinorOne, Move(RosterMoveCode::NoMinorOption, farm)},
      {"without a minor option",
       [&] {
         w.rules->minorOption = true;
         w.rules->minorOptionMaxAge = 30;
       },
       &PlayerContextMenu::MoveToMinorOne, Move(RosterMoveCode::NoMinorOption, farm)},
      {"no-movement clause", [&] { contract->nmcOffered = true; }, &PlayerContextMenu::MoveToMinorOne,
       Move(RosterMoveCode::NoMovementClause, farm)},
      {"too old for the farm league", [&] { w.farmRules->maximumAge = 20; }, &PlayerContextMenu::MoveToMinorOne,
       Move(RosterMoveCode::WrongAge, farm)},
      {"subject to waivers", subjectToWaivers, &PlayerContextMenu::MoveToMinorOne,
       Move(RosterMoveCode::PlaceOnWaivers, farm)},
      {"picked up from waivers today",
       [&] {
         w.league->waiverSlots << p->id << 2;
         p->waiverClaimDate = today;
       },
       &PlayerContextMenu::MoveToMinorOne, Move(RosterMoveCode::MoveToTeamOffWaivers, farm)},
      {"on waivers since yesterday",
       [&] {
         // Same waiver entry as in the case before and a claim date one day earlier: that day
         // alone turns the request back into an ordinary move.
         w.league->waiverSlots << p->id << 2;
         p->waiverClaimDate = today.addDays(-1);
       },
       &PlayerContextMenu::MoveToMinorOne, Move(RosterMoveCode::MoveToTeam, farm)},
      {"lent to the far club", [&] { contract->clauseTeamId = w.farClub->id; }, &PlayerContextMenu::LentPlayer,
       Move(RosterMoveCode::MoveToTeam, w.farClub->id)},
      {"reserve list, over-age with a minor option",
       [&] {
         // The same settings stop a move to the farm team with NoMinorOption. For the reserve list
         // the age limit does not count, while a contract without the option is still refused in
         // the next case.
         w.rules->minorOption = true;
         w.rules->minorOptionMaxAge = 20;
         contract->minorOption = true;
       },
       &PlayerContextMenu::MoveToReserveList, Move(RosterMoveCode::MoveToReserveList, club)},
      {"reserve list without a minor option", [&] { w.rules->minorOption = true; },
       &PlayerContextMenu::MoveToReserveList, Move(RosterMoveCode::NoMinorOption, club)},
      {"reserve list, subject to waivers", subjectToWaivers, &PlayerContextMenu::MoveToReserveList,
       Move(RosterMoveCode::PlaceOnWaivers, club)},
      {"injury list", [] {}, &PlayerContextMenu::MoveToInjuryReserveList,
       Move(RosterMoveCode::MoveToInjuryReserveList, club)},
      {"trade list", [] {}, &PlayerContextMenu::PlaceOnTradeList, Move(RosterMoveCode::PlaceOnTradeList, club)},
      {"off the trade list", [] {}, &PlayerContextMenu::RemoveFromTradeList,
       Move(RosterMoveCode::RemoveFromTradeList, club)},
      {"trade eligible", [] {}, &PlayerContextMenu::MakeTradeEligible, Move(RosterMoveCode::MakeTradeEligible, club)},
      {"lapse rights", [] {}, &PlayerContextMenu::LapsePlayerRightsSlot, Move(RosterMoveCode::LapsePlayerRights, club)},
      {"buyout", [] {}, &PlayerContextMenu::ReleasePlayerSlot, Move(RosterMoveCode::ReleasePlayer, -1)},
      {"compliance buyout", [] {}, &PlayerContextMenu::ComplianceBuyoutSlot,
       Move(RosterMoveCode::ComplianceBuyout, -1)},
      {"active roster", [] {}, &PlayerContextMenu::MoveToActiveRoster, Move(RosterMoveCode::MoveToActiveRoster, club)},
      {"active roster, injury days left", [&] { p->irlDaysLeft = 3; }, &PlayerContextMenu::MoveToActiveRoster,
       Move(RosterMoveCode::InjuryListDaysLeft, club)},
  };
  for (const Case& c : cases) {
    // Each case from the same start: no minor-option rule, no waivers, no clauses.
    w.rules->minorOption = false;
    // A field that any setUp changes must be reset here, or it leaks into the cases after it. A
    // new case that touches another field needs a line in this block.
    w.rules->minorOptionMaxAge = 0;
    w.rules->exemptionRules = false;
    w.rules->waiverCounter = 0;
    w.rules->exemptionSeasonsActive = false;
    w.farmRules->maximumAge = 99;
    contract->minorOption = contract->nmcOffered = false;
    contract->clauseTeamId = -1;
    contract->signingDate = today;
    w.league->waiverSlots.clear();
    p->waiverClaimDate = QDate();
    p->irlDaysLeft = 0;
    c.setUp();
    // Opened after setUp, so that the menu is built from the world as the case describes it.
    Open(p);
    ClearRecords();
    p->changed = 0;
    (menu.*c.slot)();
    // The whole list is compared, so a second request or a missing one fails as much as a wrong
    // code.
    EXPECT_EQ(moves, Moves{c.expected}) << c.what;
  }
}

// A move only asks: the player is marked once the confirmed move is carried out (ApplyRosterMove).
TEST_F(PlayerMenuActions, MovesSetTheTargetAndLeaveThePlayerUnmarkedUntilConfirmed) {
  Open(w.farmPlayer);
  w.farmPlayer->changed = 0;
  menu.MoveToMajor();
  EXPECT_EQ(menu.targetTeam, w.club->id);
  EXPECT_EQ(moves, Moves{Move(RosterMoveCode::MoveToTeam, w.club->id)});
  EXPECT_EQ(w.farmPlayer->changed, 0);

  ClearRecords();
  Open(w.healthy);
  menu.MoveToMinorTwo();  // the club has one farm team: no target, nothing asked
  // The move before this one had the club as its target; that target must not survive into a move
  // that has none.
  EXPECT_EQ(menu.targetTeam, -1);
  EXPECT_TRUE(moves.isEmpty());

  Open(w.injured);
  w.injured->changed = 0;
  menu.MoveToActiveRoster();
  // The target is set even though the request carries the code for days left on the injury list.
  EXPECT_EQ(menu.targetTeam, w.club->id);
  EXPECT_EQ(w.injured->changed, 0);
  EXPECT_EQ(moves, Moves{Move(RosterMoveCode::InjuryListDaysLeft, w.club->id)});

  menu.LapsePlayerRightsSlot();
  EXPECT_EQ(w.injured->changed, 0) << "lapsing rights leaves the player unmarked";
}

TEST_F(PlayerMenuActions, TradeOfferIsMadeOnceAndOpened) {
  Open(w.rivalPlayer);
  menu.openTradeOfferSlot();
  ASSERT_EQ(tradeScreens, 1);
  ASSERT_EQ(g_TradeOfferList.size(), 1);
  const int selected = g_SelectedTradeOffer;
  EXPECT_EQ(g_TradeOfferList.at(selected)->player, w.rivalPlayer->id);
  EXPECT_EQ(g_TradeOfferList.at(selected)->teamOne, w.club->id);

  // Forgetting the selected offer makes the second call prove that it finds the existing one and
  // selects it, instead of adding another.
  g_SelectedTradeOffer = -1;
  menu.openTradeOfferSlot();
  EXPECT_EQ(tradeScreens, 2);
  EXPECT_EQ(g_SelectedTradeOffer, selected);
  EXPECT_EQ(g_TradeOfferList.size(), 1);

  ClearRecords();
  Open(w.freeAgent);  // nobody to trade with
  menu.openTradeOfferSlot();
  EXPECT_EQ(tradeScreens, 0);
  EXPECT_EQ(g_TradeOfferList.size(), 1);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].title, QStringLiteral("Attention!"));
  EXPECT_EQ(messages[0].text, QStringLiteral("There is no team to make this offer to."));
  EXPECT_TRUE(messages[0].ok.isEmpty());
  EXPECT_EQ(messages[0].cancel, QStringLiteral("Cancel"));

  ClearRecords();
  Open(w.farPlayer);
  // The far club plays in another league. The same screen opens, but the offer is stored as a
  // transfer and not as a trade.
  menu.openTransferSlot();
  EXPECT_EQ(tradeScreens, 1);
  const CTradeOffer* transfer = g_TradeOfferList.at(g_SelectedTradeOffer);
  EXPECT_EQ(transfer->teamTwo, w.farClub->id);
  EXPECT_FALSE(transfer->isTrade);
}

TEST_F(PlayerMenuActions, ContractOfferChecksAvailabilityAndForeigners) {
  Open(w.rivalPlayer);  // under contract with the rival
  ASSERT_FALSE(w.club->IsPlayerAvailableToSign(w.rivalPlayer, true));
  menu.offerContractSlot();
  EXPECT_EQ(contractScreens, 0);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].title, QStringLiteral("Attention!"));
  // The expected text comes from the club itself, so the dialog must show the reason the signing
  // test gives.
  EXPECT_EQ(messages[0].text, w.club->GetContractOfferRefusalText(w.rivalPlayer));
  EXPECT_EQ(messages[0].cancel, QStringLiteral("Cancel"));

  GiveTheClubANation();
  w.freeAgent->nationality = static_cast<quint16>(abroad->index);
  ASSERT_TRUE(w.club->IsPlayerAvailableToSign(w.freeAgent, true));
  ClearRecords();
  Open(w.freeAgent);
  menu.offerContractSlot();  // no foreigner limit
  EXPECT_EQ(contractScreens, 1);
  EXPECT_TRUE(messages.isEmpty());

  // For foreigners 0 is a real limit that admits none. For the contract maximum, in contrast, 0
  // stands for no limit.
  w.rules->maxForeignPlayers = 0;
  ClearRecords();
  // The menu stays open for the free agent from the step before; the contract slot and the
  // transfer slot must both refuse him.
  menu.offerContractSlot();
  menu.openTransferSlot();
  EXPECT_EQ(contractScreens, 0);
  EXPECT_EQ(tradeScreens, 0);
  ASSERT_EQ(messages.size(), 2);
  for (const Message& m : messages) {
    EXPECT_EQ(m.text, QStringLiteral("Too many Foreigners on the Active Roster."));
    EXPECT_EQ(m.cancel, QStringLiteral("Cancel"));
  }
  // The refusal has to come before an offer is created, not merely before the screen opens.
  EXPECT_TRUE(g_TradeOfferList.isEmpty());
}

TEST_F(PlayerMenuActions, ScoutIsSentToThePlayersTeam) {
  QAction action(nullptr);
  action.setData(w.scout->id);
  Open(w.rivalPlayer);
  menu.AssignScout(&action);
  EXPECT_EQ(w.scout->assignmentCount, 1) << "a free scout gets a fresh job";
  ASSERT_FALSE(w.scout->scoutingTargets.isEmpty());
  // The chosen player leads the list and the rest of his team comes after him.
  EXPECT_EQ(w.scout->scoutingTargets.first(), w.rivalPlayer);
  EXPECT_TRUE(w.scout->scoutingTargets.contains(w.waived)) << "his team-mates follow";
  EXPECT_FALSE(w.scout->scoutingTargets.contains(w.healthy));

  // A scout who already works keeps the league he was sent to; the chosen player is put at the
  // head of his targets.
  ScoutJobCriteria running;
  running.league = w.farLeague->id;
  w.busyScout->SetScoutingAssignment(running);
  action.setData(w.busyScout->id);
  menu.AssignScout(&action);
  EXPECT_EQ(w.busyScout->GetScoutJobValue(0, 1), w.farLeague->id) << "a running job keeps its criteria";
  EXPECT_EQ(w.busyScout->scoutingTargets.value(0), w.rivalPlayer);

  action.setData(w.rivalScout->id);  // not the manager's scout
  // Neither a scout of another club nor an id beyond the staff list gives a message; the call
  // simply has no effect.
  menu.AssignScout(&action);
  EXPECT_TRUE(w.rivalScout->scoutingTargets.isEmpty());
  EXPECT_EQ(w.rivalScout->assignmentCount, 0);
  action.setData(100000);
  menu.AssignScout(&action);
  // Nothing was cleared since the start, so these two checks cover all four calls.
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PlayerMenuActions, HeavilyScoutedPlayerGetsNoScout) {
  // Creates the club's report on the player if there is none yet; state 4 is enough to count as
  // heavily scouted. The scout himself is free, so the report is the one reason for the refusal.
  w.club->FindOrAddScoutingReport(w.rivalPlayer)->state = 4;
  QAction action(nullptr);
  action.setData(w.scout->id);
  Open(w.rivalPlayer);
  menu.AssignScout(&action);
  EXPECT_EQ(w.scout->assignmentCount, 0);
  EXPECT_TRUE(w.scout->scoutingTargets.isEmpty());
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].title, QStringLiteral("Attention!"));
  EXPECT_EQ(messages[0].text, QStringLiteral("This player has already been heavily scouted."));
  EXPECT_EQ(messages[0].cancel, QStringLiteral("Cancel"));
}

}  // namespace
