/*
 * Checks the roster moves a manager confirms in a dialog, each chosen by a number code. One
 * function describes a code as text and buttons, the other carries it out and reports what
 * changed; both take the code, the player, a team id or -1, and the manager's team, and they must
 * agree on what is allowed. The tests build a contract world with a dressed player on the human
 * club, set rules or links, ask or apply a code, and then read the player, the teams and his
 * transaction history. A last group checks who may move a player at all.
 */
#include "world/teams/rostermoves.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// An empty history gives an empty text here and -1 in the helper below, because last() may not be
// called on an empty list. A move that wrote no entry then fails the comparison instead of
// crashing the test.
QString LastEntry(const CPlayer* player) {
  return player->transactionHistory.isEmpty() ? QString() : player->transactionHistory.last()->text;
}

int LastKind(const CPlayer* player) {
  return player->transactionHistory.isEmpty() ? -1 : player->transactionHistory.last()->kind;
}

// The contract world's player on the human club topA, dressed in its first forward line.
struct MoveWorld {
  // Must stay declared before w and player: the constructor builds w from the fixture and takes
  // the player from w, and members are initialised in the order of declaration.
  FixtureWorld fixture;
  ContractWorld w;
  CPlayer* player = nullptr;

  MoveWorld() : w(fixture.BuildContractWorld()), player(w.player) {
    player->franchiseTeamId = w.topA->id;
    // Twelve empty slots, then the player in the first. The tests can so see whether a move takes
    // him out of the lines.
    w.topA->forwardLines = QVector<qint32>(12, -1);
    w.topA->SetForwardLineSlot(player->id, 0);
    player->dressed = true;
  }
  // Escaped like the names in the dialog texts, which carry markup such as <br>.
  QString Name() const { return player->GetFullName().toHtmlEscaped(); }
  // The player belongs to the given team as well as playing for it. Tests that need him owned
  // elsewhere, such as a call-up from the farm, set franchiseTeamId afterwards.
  CPlayer* AddOwnPlayer(CTeam* team) {
    CPlayer* other = fixture.AddPlayer(team->id);
    fixture.AddContract(other, team->id, CContract::kCurrent, {600000, 600000});
    return other;
  }
};

// The defaults describe a plain question with both buttons shown and Cancel enabled, so a row
// names only what differs.
struct TextCase {
  int code;
  QString text;
  bool ok = true;
  bool cancel = true;
  bool cancelEnabled = true;
};

TEST(RosterMoveText, EveryCodeHasItsTextAndButtons) {
  MoveWorld m;
  ContractWorld& w = m.w;
  // A name with markup characters, to show that the texts escape it; the ASSERT below makes sure
  // that the expected name really is escaped.
  w.topB->name = QStringLiteral("Top <B>");
  w.topRules->playersDressed = 20;
  w.topRules->playerProtectedList = 9;
  w.topRules->maxForeignPlayers = 4;
  w.topRules->maximumAge = 23;
  w.topRules->buyoutRegularSeason = false;
  w.topRules->contractMaximum = 1;
  m.AddOwnPlayer(w.topA);  // two contracts against a maximum of one
  // In the regular season, with buyouts then forbidden, code 14 refuses and shows only Cancel.
  w.top->seasonPhase = kPhaseRegularSeason;
  m.player->irlDaysLeft = 5;
  const QString n = m.Name();
  const QString topB = w.topB->GetFullName().toHtmlEscaped();
  ASSERT_TRUE(topB.contains(QStringLiteral("&lt;B&gt;")));
  // The amounts come from the same functions the game uses, so the rows check that the right value
  // lands in the text, not how it is calculated.
  const QString relief = ConvertMoneyToString(m.player->GetMinorsCapRelief(true, false));
  const QString compensation = ConvertMoneyToString(GetPlayerCompensationValue(m.player));
  // The payment runs over twice the contract's length: a length of 2 is quoted as 4 years.
  const int years = 2 * m.player->GetContractLength(true);

  // Refusals hide OK and leave Cancel. Code 20 is the exception among the questions: Cancel is
  // shown but disabled. Codes 31 and -1 have no text and keep the default buttons.
  const QList<TextCase> cases = {
      {0, QStringLiteral("Move %1 to the Active Roster?").arg(n)},
      {1, QStringLiteral("The Active Roster is full!"), true, false},
      {2, QStringLiteral("Move %1 to the Injury List?").arg(n)},
      {3, QStringLiteral("%1 has to stay on the Injury List 5 days longer!").arg(n), true, false},
      {4, QStringLiteral("Move %1 to %2?<br>The Cap hit will be reduced by %3").arg(n, topB, relief)},
      {5, QStringLiteral("Place %1 on waivers?").arg(n)},
      {6, QStringLiteral("Move %1 to %2?<br>The Cap hit will be reduced by %3").arg(n, topB, relief)},
      {7, QStringLiteral("Salary Cap exceeded!")},
      {8, QStringLiteral("Place %1 on Trade List?").arg(n)},
      {9, QStringLiteral("Remove %1 from Trade List?").arg(n)},
      {10, QStringLiteral("20 players are already dressed!"), true, false},
      {11, QStringLiteral("%1 foreigners are already dressed!").arg(w.topRules->GetMaxForeignPlayers(w.topB)), true,
       false},
      {12, QStringLiteral("%1 is not injured!").arg(n)},
      {13, QStringLiteral("Move %1 to the Reserve List?").arg(n)},
      {14, QStringLiteral("It's only possible to release a player during the offseason!"), false, true},
      {15, QStringLiteral("9 players are already protected!"), true, false},
      {16, QStringLiteral("Lapse the rights to %1?").arg(n)},
      {17, QStringLiteral("4 foreigners are already on the roster!"), true, false},
      {18, QStringLiteral("%1 is too old.").arg(n), true, false},
      {19, QStringLiteral("%1 has no Minor Option!").arg(n), true, false},
      {20,
       QStringLiteral("%1 has cleared waivers. Release him and pay %2 for the next %3 year(s)?")
           .arg(n, compensation)
           .arg(years),
       true, true, false},
      {21, QStringLiteral("Move not possible. You have picked %1 from waivers.").arg(n), true, false},
      {22, QStringLiteral("Do you want to offer %1 to the other waiver teams.").arg(n)},
      {23, QStringLiteral("Move not possible. %1 has a No Movement Clause.").arg(n), true, false},
      {24, QStringLiteral("Move not possible. %1 has a No Trade Clause.").arg(n), true, false},
      {25, QStringLiteral("Move %1 to %2 (Emergency Call Up)?").arg(n, topB)},
      {26, QStringLiteral("The %1 don't want to trade %2").arg(w.topA->GetFullName().toHtmlEscaped(), n), true, false},
      {27, QStringLiteral("Are you sure you wish to use your compliance buyout on %1?").arg(n)},
      {31, QString()},
      {-1, QString()},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.code);
    // The asked team is topB and the manager's is topA, so a text that names the wrong one of them
    // fails.
    const RosterMoveText shown = DescribeRosterMove(c.code, m.player, w.topB->id, w.topA);
    EXPECT_EQ(shown.text, c.text);
    EXPECT_EQ(shown.okShown, c.ok);
    EXPECT_EQ(shown.cancelShown, c.cancel);
    EXPECT_EQ(shown.cancelEnabled, c.cancelEnabled);
  }
}

TEST(RosterMoveText, LimitsAndNamesFollowTheTeamAsked) {
  MoveWorld m;
  ContractWorld& w = m.w;
  w.topRules->playersDressed = 20;
  // Different limits in the two leagues show whose rules the text quotes.
  w.minorRules->playersDressed = 18;
  // A farm team of another league quotes its own limit; without a team the manager's.
  EXPECT_EQ(DescribeRosterMove(10, m.player, w.farm->id, w.topA).text,
            QStringLiteral("18 players are already dressed!"));
  EXPECT_EQ(DescribeRosterMove(10, m.player, -1, w.topA).text, QStringLiteral("20 players are already dressed!"));
  // The cap line: increased when he comes to the manager's team, none in a league without a cap.
  EXPECT_TRUE(DescribeRosterMove(4, m.player, w.topA->id, w.topA).text.contains(QStringLiteral("increased by")));
  // A salary cap of 0 means no cap, so the line after <br> disappears.
  w.topRules->salaryCap = 0;
  EXPECT_FALSE(DescribeRosterMove(4, m.player, w.farm->id, w.topA).text.contains(QStringLiteral("<br>")));
  // Without the given team the age rule has no league to read; code 26 without a franchise team.
  EXPECT_EQ(DescribeRosterMove(18, m.player, -1, w.topA).text, QStringLiteral("%1 has the wrong age.").arg(m.Name()));
  m.player->franchiseTeamId = -1;
  EXPECT_EQ(DescribeRosterMove(26, m.player, -1, w.topA).text, QString());
  // No player or manager team: nothing breaks.
  EXPECT_EQ(DescribeRosterMove(14, nullptr, -1, nullptr).text, QString());
  // Without a player or a manager's team the move reports no change.
  EXPECT_FALSE(ApplyRosterMove(0, nullptr, -1, w.topA).changed);
  EXPECT_FALSE(ApplyRosterMove(0, m.player, -1, nullptr).changed);
}

TEST(RosterMoveText, ReturnFromTheInjuryListNamesWhereTheReplacementGoes) {
  MoveWorld m;
  CPlayer* replacement = m.AddOwnPlayer(m.w.topA);
  m.player->rosterStatus = kRosterInjuryReserve;
  // The link from the injured player to the man who took his place; the text reads it to say who
  // has to leave when he returns.
  m.player->replacementId = replacement->id;
  const QString text = DescribeRosterMove(0, m.player, -1, m.w.topA).text;
  EXPECT_TRUE(text.endsWith(QStringLiteral("<br>%1 has to return to %2!")
                                .arg(replacement->GetFullName().toHtmlEscaped(), m.w.farm->GetFullName())))
      << text.toStdString();
  // Cuts the farm's tie to the club. With no farm to take the replacement, the text names the
  // reserve list instead.
  m.w.farm->parentTeams[0] = -1;
  EXPECT_TRUE(DescribeRosterMove(0, m.player, -1, m.w.topA).text.endsWith(QStringLiteral("reserve list!")));
}

TEST(RosterMoveApply, InjuryListStoresOnlyAPositiveCapRelief) {
  struct Case {
    quint16 injuryDays;
    qint32 cap;
    bool relief;
  };
  // The relief needs both a payroll high enough against the cap and a long enough injury: at a cap
  // of 400000, 30 days give relief and 23 give none. With 60 million of cap there is nothing to
  // relieve, and 0 is stored rather than a negative amount.
  for (const Case c : {Case{30, 60000000, false}, Case{30, 400000, true}, Case{23, 400000, false}}) {
    SCOPED_TRACE(c.injuryDays);
    MoveWorld m;
    m.w.topRules->injuryCounter = 10;
    m.w.topRules->salaryCap = c.cap;
    m.w.topA->seasonSalaryCap = c.cap;  // the cap of the regular season
    m.player->injury = 3;
    m.player->injuryDaysLeft = c.injuryDays;
    // Set so that the reset to -1 below can be seen.
    m.w.topA->lastInjuredPlayer = m.player->id;
    EXPECT_TRUE(ApplyRosterMove(2, m.player, -1, m.w.topA).changed);
    EXPECT_EQ(m.player->rosterStatus, kRosterInjuryReserve);
    // The stay on the list comes from the league's injuryCounter, not from the 30 or 23 days of
    // the injury.
    EXPECT_EQ(m.player->irlDaysLeft, 10);
    EXPECT_FALSE(m.w.topA->forwardLines.contains(m.player->id));
    EXPECT_FALSE(m.player->dressed);
    EXPECT_EQ(m.w.topA->lastInjuredPlayer, -1);
    EXPECT_EQ(LastKind(m.player), CPlayerTransaction::kToInjuryList);
    EXPECT_EQ(LastEntry(m.player), QStringLiteral("To Injury List"));
    EXPECT_EQ(m.player->injuryCapRelief > 0, c.relief);
    if (!c.relief) {
      EXPECT_EQ(m.player->injuryCapRelief, 0);
    }
  }
}

TEST(RosterMoveApply, ReturnSendsTheReplacementDownAndClearsTheLink) {
  struct Case {
    bool withFarm;
    bool replacementMovedAway;
  };
  // The replacement goes to the farm, to the reserve list when there is no farm, or nowhere when
  // he already plays for another team. The link is cleared in all three cases.
  for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << c.withFarm << c.replacementMovedAway);
    MoveWorld m;
    ContractWorld& w = m.w;
    if (!c.withFarm) w.farm->parentTeams[0] = -1;
    CPlayer* replacement = m.AddOwnPlayer(w.topA);
    // Only his team changes, his franchise is still topA. The return must therefore look at where
    // he plays, or it would pull him away from topB.
    if (c.replacementMovedAway) replacement->team = w.topB->id;
    m.player->rosterStatus = kRosterInjuryReserve;
    m.player->replacementId = replacement->id;
    w.topA->injuryReturnPlayer = m.player->id;
    ApplyRosterMove(0, m.player, -1, w.topA);
    EXPECT_EQ(m.player->rosterStatus, kRosterActive);
    EXPECT_EQ(m.player->replacementId, -1);
    EXPECT_EQ(w.topA->injuryReturnPlayer, -1);
    EXPECT_EQ(LastEntry(m.player), QStringLiteral("From Injury List"));
    if (c.replacementMovedAway) {
      EXPECT_EQ(replacement->team, w.topB->id);
      EXPECT_TRUE(replacement->transactionHistory.isEmpty());
    } else if (c.withFarm) {
      EXPECT_EQ(replacement->team, w.farm->id);
      EXPECT_EQ(replacement->rosterStatus, kRosterActive);
      EXPECT_EQ(LastKind(replacement), CPlayerTransaction::kSentDown);
      EXPECT_EQ(LastEntry(replacement), QStringLiteral("Sent Down"));
    } else {
      EXPECT_EQ(replacement->rosterStatus, kRosterCapNotCounted);
      EXPECT_EQ(LastEntry(replacement), QStringLiteral("To Reserve List 3"));
    }
  }
}

TEST(RosterMoveApply, ReleaseAsksAndActsUnderOneRule) {
  struct Case {
    quint16 phase;
    bool unconditional;
    qint32 waiverDays;
    QString text;  // %1 name, %2 value
    bool released;
    bool onWire;
  };
  const QList<Case> cases = {
      {kPhaseRegularSeason, false, 0, QStringLiteral("It's only possible to release a player during the offseason!"),
       false, false},
      {kPhaseOffseason, false, 0, QStringLiteral("Release %1 and pay %2?"), true, false},
      // Unconditional waivers with no waiver period: asked and done as a release.
      {kPhaseOffseason, true, 0, QStringLiteral("Release %1 and pay %2?"), true, false},
      {kPhaseOffseason, true, 5, QStringLiteral("Place %1 on unconditional waivers?"), false, true},
  };
  // The question and the action run on the same state, so a rule changed in only one of the two
  // functions fails here.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    MoveWorld m;
    m.w.top->seasonPhase = c.phase;
    m.w.topRules->buyoutRegularSeason = false;
    m.w.topRules->unconditionalWaivers = c.unconditional;
    m.w.topRules->waiverCounter = static_cast<quint16>(c.waiverDays);
    // Read before the move, since a release changes the contract this value comes from.
    const QString value = ConvertMoneyToString(m.player->GetRemainingContractValue());
    const RosterMoveText shown = DescribeRosterMove(14, m.player, -1, m.w.topA);
    // Replaced by hand because not every text has both place marks, and arg() expects a mark for
    // each argument.
    EXPECT_EQ(shown.text, QString(c.text).replace(QStringLiteral("%1"), m.Name()).replace(QStringLiteral("%2"), value));
    EXPECT_EQ(shown.okShown, c.phase == kPhaseOffseason);
    EXPECT_TRUE(shown.cancelShown);
    const RosterMoveOutcome outcome = ApplyRosterMove(14, m.player, -1, m.w.topA);
    EXPECT_EQ(m.player->franchiseTeamId != m.w.topA->id, c.released);
    EXPECT_EQ(m.player->waiverStatus == 2, c.onWire);
    EXPECT_EQ(outcome.waiverWireChanged, c.onWire);
    // He stays dressed only in the refused case; a release and a placement on waivers both undress
    // him.
    EXPECT_EQ(m.player->dressed, !c.released && !c.onWire);
    if (c.onWire) {
      // -2 marks unconditional waivers; an ordinary placement with code 5 stores -1.
      EXPECT_EQ(m.player->waiverDestination, -2);
    }
  }
}

TEST(RosterMoveApply, ReleaseOfAnotherFranchiseOutOfSeasonChangesNothing) {
  MoveWorld m;
  CPlayer* other = m.AddOwnPlayer(m.w.topB);
  m.w.topRules->buyoutRegularSeason = false;
  const RosterMoveText shown = DescribeRosterMove(14, other, -1, m.w.topA);
  EXPECT_EQ(shown.text, QStringLiteral("It's only possible to release a player during the offseason!"));
  // The buttons are the reverse of the refusal for an own player: here OK only closes the message,
  // so applying the code must change nothing.
  EXPECT_TRUE(shown.okShown);
  EXPECT_FALSE(shown.cancelShown);
  EXPECT_FALSE(ApplyRosterMove(14, other, -1, m.w.topA).changed);
  EXPECT_EQ(other->franchiseTeamId, m.w.topB->id);
}

TEST(RosterMoveApply, TeamMovesKeepOrChangeTheFranchise) {
  // The moves below build on each other: each one starts from the team where the last one left
  // him.
  MoveWorld m;
  ContractWorld& w = m.w;
  // Down to the farm: same organisation, "Sent Down".
  ApplyRosterMove(4, m.player, w.farm->id, w.topA);
  EXPECT_EQ(m.player->team, w.farm->id);
  EXPECT_EQ(m.player->franchiseTeamId, w.topA->id);
  EXPECT_EQ(LastEntry(m.player), QStringLiteral("Sent Down"));
  EXPECT_FALSE(w.topA->forwardLines.contains(m.player->id));
  EXPECT_TRUE(w.farm->rosterChanged);
  // Back up: "Player Promoted".
  ApplyRosterMove(4, m.player, w.topA->id, w.topA);
  EXPECT_EQ(m.player->team, w.topA->id);
  EXPECT_EQ(LastEntry(m.player), QStringLiteral("Player Promoted"));
  // To an unrelated club: the franchise moves with him.
  ApplyRosterMove(4, m.player, w.topB->id, w.topA);
  EXPECT_EQ(m.player->franchiseTeamId, w.topB->id);
  // The stored counts of both clubs, the one he leaves and the one he joins, must equal a fresh
  // count after the move.
  EXPECT_EQ(w.topA->foreignerCount, w.topA->CountActiveForeigners());
  EXPECT_EQ(w.topB->foreignerCount, w.topB->CountActiveForeigners());
  // A team that does not exist is no destination.
  EXPECT_FALSE(ApplyRosterMove(4, m.player, 999, w.topA).changed);
  EXPECT_EQ(m.player->team, w.topB->id);
}

// The move marks the player when it is carried out; a refusal, a missing team or an unknown code
// leaves him unmarked.
TEST(RosterMoveApply, ACarriedOutMoveMarksThePlayer) {
  // Code 4 needs a destination and does nothing without one, while 2 and 16 work with no team.
  // Code 1 is a refusal and 99 is unknown.
  const struct {
    int code;
    bool toFarm;  // else no team
    bool marked;
  } cases[] = {{4, true, true},   {4, false, false}, {2, false, true},
               {16, false, true}, {1, false, false}, {99, false, false}};
  for (const auto& c : cases) {
    MoveWorld m;
    // Cleared after the setup, so that a mark found below can only come from this move.
    m.player->changed = 0;
    const RosterMoveOutcome out = ApplyRosterMove(c.code, m.player, c.toFarm ? m.w.farm->id : -1, m.w.topA);
    EXPECT_EQ(out.changed, c.marked) << c.code;
    EXPECT_EQ(m.player->changed, c.marked ? 1 : 0) << c.code;
  }
}

TEST(RosterMoveApply, OffWaiversGoesToTheTeamAskedAbout) {
  MoveWorld m;
  ContractWorld& w = m.w;
  // With a waiting period above zero, code 5 puts him on the wire.
  w.topRules->waiverCounter = 3;
  const RosterMoveOutcome placed = ApplyRosterMove(5, m.player, -1, w.topA);
  EXPECT_TRUE(placed.waiverWireChanged);
  EXPECT_EQ(m.player->waiverStatus, 2);
  EXPECT_EQ(m.player->waiverDestination, -1);
  EXPECT_FALSE(m.player->dressed) << "the dressed list cannot be changed for a player on waivers";
  // The stored destination -1 is no team: the move goes to the given team or does nothing.
  EXPECT_FALSE(ApplyRosterMove(6, m.player, -1, w.topA).changed);
  EXPECT_EQ(m.player->team, w.topA->id);
  ApplyRosterMove(6, m.player, w.farm->id, w.topA);
  EXPECT_EQ(m.player->team, w.farm->id);
  EXPECT_EQ(m.player->rosterStatus, kRosterActive);
  // Leaving waivers must also free his place in the league's waiver slots, or the league would
  // still list him.
  EXPECT_FALSE(g_LeagueList.at(m.w.top->id)->waiverSlots.contains(m.player->id));
}

TEST(RosterMoveApply, EmergencyCallUpLinksEveryWaitingInjuredPlayer) {
  MoveWorld m;
  ContractWorld& w = m.w;
  CPlayer* callUp = m.AddOwnPlayer(w.farm);
  // He plays for the farm but belongs to topA, so the call-up changes his team and keeps his
  // franchise.
  callUp->franchiseTeamId = w.topA->id;
  CPlayer* first = m.AddOwnPlayer(w.topA);
  CPlayer* second = m.AddOwnPlayer(w.topA);
  CPlayer* notWaiting = m.AddOwnPlayer(w.topA);
  for (CPlayer* injured : {first, second, notWaiting}) injured->rosterStatus = kRosterInjuryReserve;
  // -2 means that an injured player waits for a replacement. One call-up is linked to both waiting
  // players, while the third keeps his -1 although he is on the injury list too.
  first->replacementId = second->replacementId = -2;
  ApplyRosterMove(25, callUp, w.topA->id, w.topA);
  EXPECT_EQ(callUp->team, w.topA->id);
  EXPECT_EQ(callUp->franchiseTeamId, w.topA->id);
  EXPECT_EQ(LastEntry(callUp), QStringLiteral("Player Promoted (Emer. Call up)"));
  EXPECT_EQ(first->replacementId, callUp->id);
  EXPECT_EQ(second->replacementId, callUp->id);
  EXPECT_EQ(notWaiting->replacementId, -1);
}

TEST(RosterMoveApply, WaiverOfferLeavesTheClosingToTheAnswer) {
  MoveWorld m;
  const RosterMoveOutcome outcome = ApplyRosterMove(22, m.player, -1, m.w.topA);
  // Offering the player hands over to a trade answer, so the dialog must stay open until that
  // answer comes. Code 31 is the opposite: it closes the dialog and changes nothing.
  EXPECT_TRUE(outcome.tradeAnswer);
  EXPECT_FALSE(outcome.closesDialog);
  EXPECT_TRUE(ApplyRosterMove(31, m.player, -1, m.w.topA).closesDialog);
  EXPECT_FALSE(ApplyRosterMove(31, m.player, -1, m.w.topA).changed);
}

TEST(RosterMoveApply, BuyoutMovesTheLeagueDateBack) {
  MoveWorld m;
  // Read before the buyout, because the move itself shifts the date by one day.
  const QDate date = m.w.top->BuyOutDate();
  ApplyRosterMove(27, m.player, -1, m.w.topA);
  EXPECT_EQ(m.w.top->BuyOutDate(), date.addDays(-1));
  EXPECT_NE(m.player->franchiseTeamId, m.w.topA->id);
}

TEST(RosterMoveApply, LapseDropsTheRights) {
  MoveWorld m;
  ApplyRosterMove(16, m.player, -1, m.w.topA);
  // Lapsed rights read back as -2, which is no team's id.
  EXPECT_EQ(m.player->GetRightsTeam(m.w.top->id), -2);
}

TEST(RosterMoveApply, OnlyTheOrganisationOrACommissionerMovesAPlayer) {
  MoveWorld m;
  ContractWorld& w = m.w;
  CPlayer* farmPlayer = m.AddOwnPlayer(w.farm);
  // His franchise is the farm itself, not topA. The manager may still move him because the farm
  // belongs to the organisation.
  farmPlayer->franchiseTeamId = w.farm->id;
  CPlayer* rival = m.AddOwnPlayer(w.topB);
  EXPECT_TRUE(ManagerMayMovePlayer(m.player, w.topA, w.manager));
  EXPECT_TRUE(ManagerMayMovePlayer(farmPlayer, w.topA, w.manager));
  EXPECT_FALSE(ManagerMayMovePlayer(rival, w.topA, w.manager));
  EXPECT_FALSE(ManagerMayMovePlayer(m.player, nullptr, nullptr));
  // The commissioner flag alone turns the refusal for the rival's player into a permission.
  w.manager->commissioner = true;
  EXPECT_TRUE(ManagerMayMovePlayer(rival, w.topA, w.manager));
}

TEST(RosterMoveApply, ClearedWaiverPlayerIsBackOnTheActiveRoster) {
  MoveWorld m;
  m.player->rosterStatus = kRosterCapNotCounted;
  ReturnClearedWaiverPlayer(m.player);
  EXPECT_EQ(m.player->rosterStatus, kRosterActive);
  // A null player must be accepted; the test passes if the call returns.
  ReturnClearedWaiverPlayer(nullptr);
}

}  // namespace
