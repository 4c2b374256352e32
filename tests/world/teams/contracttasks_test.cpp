/*
 * Exercises the contract work a computer-run team does: the extension window, the re-sign list,
 * extension attempts, renewal of stalled offers, the free-agent signing run and the check of offer
 * answers. TaskWorld sets up the team and makes players and offers for it; ExtensionWorld and
 * SigningWorld build on it with a date after the season and one in the off-season. Renewals and
 * refusals reach the tests through world events, whose handlers write to two lists shared by the
 * whole file and cleared for each new world. Where a threshold matters, the random draw is
 * scripted just before the call that uses it.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/newsitems_world.h"
#include "sim/sim.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The offers the contract tasks renewed and the extensions refused, by player id; a refusal
// after the regular season is marked.
QList<qint32> g_Renewed;
// The handlers in TaskWorld capture nothing, so both lists live outside it, and its constructor
// has to empty them or a test would see the entries of the one before.
QList<QPair<qint32, bool>> g_Refused;

// The contract world with the top league's last regular-season game on 2015-04-10, the
// computer-run topB as the team under test and its renewals and refusals recorded.
struct TaskWorld {
  // Members are destroyed in reverse order, so the subscriptions declared below end before the
  // world goes. The world must also come first because w is filled from it.
  FixtureWorld world;
  ContractWorld w;
  CTeam* team = nullptr;
  WorldEventSubscription renewals = SubscribeWorldEvent<OfferRenewed>(
      WorldSubscriberRank::kObserver, [](const OfferRenewed& e) { g_Renewed << e.player; });
  WorldEventSubscription refusals = SubscribeWorldEvent<ExtensionRefused>(
      WorldSubscriberRank::kObserver,
      [](const ExtensionRefused& e) { g_Refused << qMakePair(e.player, e.afterRegularSeason); });
  TaskWorld() {
    w = world.BuildContractWorld();
    // This one game fixes the season end: the extension window is counted back from its date, and
    // a refusal after it is marked as after the regular season.
    world.AddScheduleGame(w.top, QDate(2015, 4, 10), w.topA->id, w.topB->id);
    team = w.topB;
    g_Renewed.clear();
    g_Refused.clear();
    // A fixed seed makes the draws that no test scripts repeat from run to run.
    RandSeedValue(11);
  }
  // A script may still hold unused draws, for instance when an assertion ends a test early;
  // clearing it keeps them out of the next test.
  ~TaskWorld() { RandClearScript(); }
  // A centre of `team` aged 26 with a current contract of `years` years with it.
  CPlayer* AddOwnPlayer(double ability, int years = 1) {
    CPlayer* player = world.AddPlayer(team->id);
    player->position = kPositionCentre;
    player->birthDate = QDate(1988, 1, 1);
    player->ability = ability;
    player->potential = ability;
    player->SetRightsTeam(w.top->id, team->id);
    team->franchiseRoster.append(player);
    // This contract takes index 0 of the player's list, so an offer added later is found at index
    // 1. For a free agent the offer itself is at index 0.
    world.AddContract(player, team->id, CContract::kCurrent, QVector<qint32>(years, 1000000).toList());
    return player;
  }
  // A free agent aged 26 at `position` with an ask of `ask` in the top league.
  CPlayer* AddFreeAgent(int position, qint32 ask = 1000000) {
    CPlayer* player = world.AddPlayer(kNoIndex, kNoIndex);
    player->position = position;
    GiveLineupRatings(*player);  // his best position is `position`
    player->birthDate = QDate(1988, 1, 1);
    player->ability = 7.0;
    player->potential = 7.0;
    while (player->leagueDemands.size() <= w.top->id) player->leagueDemands.append(0);
    // The demands are indexed by league id, so the list is first padded with zeros until that
    // index exists; id 2 needs three entries.
    player->leagueDemands[w.top->id] = ask;
    return player;
  }
  // The team's computer offer to the player: open, negotiated amount 800,000 under a
  // ceiling of `ceiling`.
  CContract& AddOffer(CPlayer* player, quint16 status, qint32 ceiling = 800000) {
    // The yearly 900,000 is what openOfferSalaries moves by when the offer opens or closes, not
    // the 800,000 negotiated.
    CContract& offer = world.AddContract(player, team->id, status, {900000, 900000});
    offer.salaryDemand = 800000;
    offer.extraAmount = ceiling;
    // No days left means the time to answer is over. The renewals pass over an open offer that
    // still has days to run.
    offer.daysToAnswer = 0;
    return offer;
  }
};

TEST(ExtensionWindow, SeasonEndMovedBackByDaysOrMonths) {
  TaskWorld t;
  EXPECT_EQ(CLeagueRules().extraValue10, -12);  // new rules: a year before the season end
  struct Case {
    qint32 window;
    QDate start;
  } cases[] = {{-12, QDate(2014, 4, 10)}, {-3, QDate(2015, 1, 10)}, {30, QDate(2015, 3, 11)}, {0, QDate(2015, 4, 10)}};
  // A negative window counts months and a positive one days, both back from 10 April 2015: -3
  // gives 10 January, 30 gives 11 March, and 0 is the day itself.
  for (const Case& c : cases) {
    t.w.topRules->extraValue10 = c.window;
    EXPECT_EQ(t.team->GetExtensionWindowStart(), c.start) << c.window;
  }
  // Without a league there is no season end to count from, and the result is an invalid date.
  t.team->league = kNoIndex;
  EXPECT_FALSE(t.team->GetExtensionWindowStart().isValid());
}

TEST(ReSignList, LastYearPlayersWithoutNextContractByAbility) {
  TaskWorld t;
  // The weaker player is added first, so the expected order can only come from sorting by ability.
  CPlayer* weaker = t.AddOwnPlayer(6.0);
  CPlayer* best = t.AddOwnPlayer(8.5);
  t.AddOwnPlayer(9.0, 2);                   // two years left
  CPlayer* signedOn = t.AddOwnPlayer(9.5);  // next season already signed
  t.world.AddContract(signedOn, t.team->id, CContract::kNext, {1200000});
  CPlayer* junior = t.AddOwnPlayer(7.0);
  junior->contracts[0].type = CContract::kJunior;
  CPlayer* elsewhere = t.AddOwnPlayer(7.5);  // his contract is with another team
  elsewhere->contracts[0].teamId = t.w.topA->id;

  t.team->reSignList = {999};  // replaced
  t.team->BuildExpiringContractsList();
  // Abilities 8.5, 7.0 and 6.0. The 9.0, 9.5 and 7.5 players would rank among them but fail on
  // contract length, a signed next season and another team's contract.
  EXPECT_EQ(t.team->reSignList, QList<qint32>({best->id, junior->id, weaker->id}));

  t.w.top->isPlayable = false;  // a junior contract counts only in a playable league
  t.team->BuildExpiringContractsList();
  EXPECT_EQ(t.team->reSignList, QList<qint32>({best->id, weaker->id}));
}

// The amateur league makes a handled extension visible as a next-season contract.
struct ExtensionWorld : TaskWorld {
  ExtensionWorld() {
    w.top->juniorType = 0;
    // The draw counts in hundredths, shifted by the player's role; at 50 or more he refuses.
    w.top->scratchValue1 = 50;               // the extension refusal level
    world.SetWorldDate(QDate(2015, 4, 20));  // after the season
  }
  CPlayer* AddCandidate(double ability, quint16 role = 0) {
    CPlayer* player = AddOwnPlayer(ability);
    // Only a player with this flag can refuse by the draw here; the amateur salary test clears it
    // to rule a refusal out.
    player->unrestrictedFreeAgent = true;
    player->supplementaryRole = role;
    // A mood above 49 passes the mood check whatever the draw, which leaves the refusal draw to
    // decide.
    player->mood = 80;
    // KiTryExtension works from this list, so the candidate is entered directly and
    // BuildExpiringContractsList need not run.
    team->reSignList.append(player->id);
    return player;
  }
  bool Extended(const CPlayer* player) const { return player->GetContract(true, false) != nullptr; }
};

TEST(ExtensionAttempt, PendingTradePlayerStaysAndTheNextIsTried) {
  ExtensionWorld t;
  CPlayer* traded = t.AddCandidate(8.0);
  CPlayer* next = t.AddCandidate(7.0);
  auto* offer = new CTradeOffer;
  offer->status = CTradeOffer::kOpen;
  offer->playersOne = {traded->id};
  g_TradeOfferList.append(offer);

  // A draw of 0 lies below the refusal level, so the player who is tried agrees.
  const double draws[] = {0.0};
  RandScriptUnits(draws, 1);
  t.team->KiTryExtension();
  // The traded player keeps his place on the list for a later run, while the one who was handled
  // is taken off.
  EXPECT_EQ(t.team->reSignList, QList<qint32>({traded->id}));
  EXPECT_TRUE(t.Extended(next));
  EXPECT_FALSE(t.Extended(traded));

  offer->status = CTradeOffer::kClosed;  // a closed offer no longer holds him
  RandScriptUnits(draws, 1);
  t.team->KiTryExtension();
  EXPECT_TRUE(t.team->reSignList.isEmpty());
  EXPECT_TRUE(t.Extended(traded));
}

TEST(ExtensionAttempt, DrawAtTheRefusalLevelEndsTheTalksOneBelowExtends) {
  struct Case {
    double draw;
    quint16 role;
    bool refuses;
  } cases[] = {
      {0.50, 0, true},   // 50: at the level
      {0.49, 0, false},  // 49
      {0.65, 1, false},  // 65 - 20 for a franchise player
      {0.35, 8, true},   // 35 + 15 for depth
  };
  // The draw times 100 plus the role's shift is held against 50: 0.65 gives 65 - 20 = 45 and
  // extends, 0.35 gives 35 + 15 = 50 and refuses.
  for (const Case& c : cases) {
    ExtensionWorld t;
    CPlayer* player = t.AddCandidate(7.0, c.role);
    RandScriptUnits(&c.draw, 1);
    t.team->KiTryExtension();
    EXPECT_EQ(t.Extended(player), !c.refuses) << c.draw << " role " << c.role;
    // The flag is true because the world's date, 20 April, is later than the last regular-season
    // game.
    const QList<QPair<qint32, bool>> refusal{{player->id, true}};
    EXPECT_EQ(g_Refused, c.refuses ? refusal : decltype(refusal)()) << c.draw;
    // Refused or extended, the player is off the list, so he is not tried a second time.
    EXPECT_TRUE(t.team->reSignList.isEmpty());
  }
}

TEST(ExtensionAttempt, RefusalNewsOnlyAfterTheSeasonAndNeverInAHistoricalWorld) {
  {
    ExtensionWorld t;
    t.world.SetWorldDate(QDate(2015, 3, 1));  // before the last regular-season game
    t.world.OpenGame();
    CPlayer* player = t.AddCandidate(7.0);
    // A mood of 10 is below 16 and fails on any draw, so nothing is scripted here.
    player->mood = 10;  // the mood check fails
    t.team->KiTryExtension();
    EXPECT_FALSE(t.Extended(player));
    EXPECT_EQ(g_Refused, (QList<QPair<qint32, bool>>{{player->id, false}}));
    EXPECT_TRUE(PostedMessages().isEmpty()) << "no news in the season";

    t.world.SetWorldDate(QDate(2015, 4, 20));
    g_Refused.clear();
    // The refusal took him off the list, so he has to be entered again for the second attempt.
    t.team->reSignList.append(player->id);
    t.team->KiTryExtension();
    EXPECT_EQ(g_Refused, (QList<QPair<qint32, bool>>{{player->id, true}}));
    EXPECT_EQ(PostedMessages().size(), 1) << "the news after it";
  }
  {
    ExtensionWorld t;
    t.world.Sim().GameMode = 2;
    CPlayer* player = t.AddCandidate(7.0, 8);
    player->mood = 10;
    // Mood 10 and a draw of 99 + 15 for depth would each bring a refusal in the worlds above; in
    // this mode he is extended all the same.
    const double draw = 0.99;
    RandScriptUnits(&draw, 1);
    t.team->KiTryExtension();
    EXPECT_TRUE(t.Extended(player));
    EXPECT_TRUE(g_Refused.isEmpty());
  }
}

TEST(ExtensionAttempt, AmateurExtensionIsNextSeasonsContractAtOnce) {
  struct Case {
    qint32 kind;
    qint32 salary;
  } cases[] = {{0, 3000}, {2, 1000}, {3, 1000}};
  for (const Case& c : cases) {
    ExtensionWorld t;
    t.w.top->juniorType = c.kind;
    CPlayer* player = t.AddCandidate(7.0);
    player->unrestrictedFreeAgent = false;  // no refusal
    // Read before the attempt, since the new contract could change what the team may offer him.
    const quint16 length = t.team->GetMaxContractLength(player, true, true);
    // With a length of 0 the loop below would check no year and the test would pass without
    // proving anything.
    ASSERT_GT(length, 0);
    t.team->KiTryExtension();
    const CContract* next = player->GetContract(true, false);
    ASSERT_NE(next, nullptr) << c.kind;
    EXPECT_EQ(next->teamId, t.team->id);
    for (int year = 0; year < length; ++year) {
      EXPECT_EQ(next->GetSalary(year, CContract::kMajor), c.salary) << c.kind << " year " << year;
      EXPECT_EQ(next->GetSalary(year, CContract::kMinor), c.salary) << c.kind << " year " << year;
    }
  }
}

TEST(ExtensionAttempt, NothingWithoutALeagueOrForAnotherTeamsPlayer) {
  ExtensionWorld t;
  CPlayer* player = t.AddCandidate(7.0);
  t.team->league = kNoIndex;
  t.team->KiTryExtension();
  EXPECT_EQ(t.team->reSignList.size(), 1);  // no attempt at all

  t.team->league = t.w.top->id;
  // Only the franchise changes; his contract and roster entry stay with the team. That alone is
  // enough to stop the extension.
  player->franchiseTeamId = t.w.topA->id;
  t.team->KiTryExtension();
  EXPECT_TRUE(t.team->reSignList.isEmpty());  // handled and taken off, but not extended
  EXPECT_FALSE(t.Extended(player));
}

TEST(OfferRenewal, OwnPlayersStalledOfferReopensAWithdrawnOneIsDeleted) {
  TaskWorld t;
  CPlayer* rejected = t.AddOwnPlayer(7.0);
  t.AddOffer(rejected, CContract::kClosedByPlayer);
  CPlayer* stalled = t.AddOwnPlayer(7.0);
  t.AddOffer(stalled, CContract::kOpenOffer);
  // A level of its own shows that the renewal leaves it as it is for an own player's stalled
  // offer.
  stalled->contracts[0].previousResponseLevel = 4;
  CPlayer* withdrawn = t.AddOwnPlayer(7.0);
  // With offerFlagA set the offer is removed instead of reopened, which leaves only the current
  // contract.
  t.AddOffer(withdrawn, CContract::kClosedByPlayer).offerFlagA = true;
  CPlayer* answered = t.AddOwnPlayer(7.0);
  // An accepted answer keeps a closed offer from being reopened.
  t.AddOffer(answered, CContract::kClosedByPlayer).answerAccepted = true;
  CPlayer* waiting = t.AddOwnPlayer(7.0);
  t.AddOffer(waiting, CContract::kOpenOffer).daysToAnswer = 2;
  t.team->openOfferSalaries = 1000000;

  t.team->RenewExpiringPlayerOffers();
  for (CPlayer* player : {rejected, stalled}) {
    const CContract& offer = player->contracts.at(1);
    EXPECT_EQ(offer.status, CContract::kOpenOffer);
    // The new time to answer varies, so only its range is checked: 7 to 11 days.
    EXPECT_GE(offer.daysToAnswer, 7);
    EXPECT_LE(offer.daysToAnswer, 11);
  }
  EXPECT_EQ(rejected->contracts.at(1).previousResponseLevel, 99);  // the current contract has none
  EXPECT_EQ(stalled->contracts.at(1).previousResponseLevel, 4);
  // 1,000,000 + 900,000. The stalled offer was still open and so already in the total; adding it
  // again would give 2,800,000.
  EXPECT_EQ(t.team->openOfferSalaries, 1900000);  // only the rejected offer comes back
  EXPECT_EQ(withdrawn->contracts.size(), 1);
  EXPECT_EQ(answered->contracts.at(1).status, CContract::kClosedByPlayer);
  EXPECT_EQ(waiting->contracts.at(1).daysToAnswer, 2);
  EXPECT_EQ(g_Renewed, QList<qint32>({rejected->id, stalled->id}));
}

TEST(OfferRenewal, FreeAgentOffersReopenWithoutCountingAStalledOneTwice) {
  TaskWorld t;
  CPlayer* rejected = t.AddFreeAgent(kPositionCentre);
  t.AddOffer(rejected, CContract::kClosedByPlayer).previousResponseLevel = 3;
  CPlayer* stalled = t.AddFreeAgent(kPositionCentre);
  CContract& open = t.AddOffer(stalled, CContract::kOpenOffer);
  open.preferredOffer = true;
  CPlayer* withdrawn = t.AddFreeAgent(kPositionCentre);
  t.AddOffer(withdrawn, CContract::kOpenOffer).offerFlagA = true;
  CPlayer* othersRights = t.AddFreeAgent(kPositionCentre);
  // The rights belong to another team of the league, so his closed offer is not renewed in the
  // free-agent run.
  othersRights->SetRightsTeam(t.w.top->id, t.w.topA->id);
  t.AddOffer(othersRights, CContract::kClosedByPlayer);
  t.team->openOfferSalaries = 900000;  // the stalled open offer

  t.team->RenewRejectedFreeAgentOffers();
  EXPECT_EQ(rejected->contracts.at(0).status, CContract::kOpenOffer);
  // Renewing a free agent's offer raises the level by one, from 3 to 4, whereas an own player's
  // stalled offer kept its 4.
  EXPECT_EQ(rejected->contracts.at(0).previousResponseLevel, 4);
  EXPECT_EQ(stalled->contracts.at(0).previousResponseLevel, 100);
  EXPECT_FALSE(stalled->contracts.at(0).preferredOffer);
  EXPECT_FALSE(stalled->contracts.at(0).agreed);
  // 900,000 for the stalled offer, already counted, plus 900,000 for the rejected one that is open
  // again.
  EXPECT_EQ(t.team->openOfferSalaries, 1800000);
  EXPECT_TRUE(withdrawn->contracts.isEmpty());
  EXPECT_EQ(othersRights->contracts.at(0).status, CContract::kClosedByPlayer);
  EXPECT_EQ(g_Renewed, QList<qint32>({rejected->id, stalled->id}));
}

TEST(OfferState, RejectedOfferAndOpenOffers) {
  TaskWorld t;
  CPlayer* player = t.AddFreeAgent(kPositionCentre);
  CContract& offer = t.AddOffer(player, CContract::kOpenOffer);
  // The status stays open throughout; running out of days is what turns the offer into a rejected
  // one.
  offer.daysToAnswer = 2;
  EXPECT_EQ(t.team->GetRejectedOffer(player), nullptr);
  EXPECT_TRUE(t.team->HasOpenContractOffers());
  player->contracts[0].daysToAnswer = 0;
  EXPECT_EQ(t.team->GetRejectedOffer(player), &player->contracts[0]);
  EXPECT_EQ(t.team->GetRejectedOffer(nullptr), nullptr);
  player->retired = true;  // a retired player's offer is not open any more
  EXPECT_FALSE(t.team->HasOpenContractOffers());
}

TEST(MoodCheck, HoldsAboveFortyNineFailsBelowSixteenElseByTheDraw) {
  FixtureWorld world;
  CPlayer* player = world.AddPlayer();
  struct Case {
    qint32 mood;
    double draw;
    bool holds;
  } cases[] = {{50, 0.0, true},   {15, 1.0, false}, {30, 0.5, true},
               {30, 0.45, false}, {16, 1.0, true},  {30, 0.49, false}};  // 14.7 truncates to 14
  // Between 16 and 49 the mood times the draw, cut to a whole number, must reach 15: 30 at 0.5
  // gives 15 and holds, 30 at 0.49 gives 14 and fails. Mood 15 fails even at a draw of 1.0.
  for (const Case& c : cases) {
    player->mood = c.mood;
    RandScriptUnits(&c.draw, 1);
    EXPECT_EQ(player->RollMoodCheck(), c.holds) << c.mood << " " << c.draw;
    RandClearScript();
  }
}

// topB in the off-season with two specific needs at level 0 and a goalie need.
struct SigningWorld : TaskWorld {
  SigningWorld() {
    world.SetWorldDate(QDate(2014, 7, 10));
    w.top->seasonPhase = kPhaseOffseason;
    team->payrollBudget = 50000000;
    // The list holds pairs of position code and level, and signingNeedsCount is the number of
    // pairs, not of entries. The two have to be changed together.
    team->signingNeeds = {kPositionLeftWing, 0, kPositionGoalie, 0, kPositionCentre, 5};
    team->signingNeedsCount = 3;
  }
  QList<qint32> NeedCodes() const {
    QList<qint32> codes;
    // Steps by two to pick the code of each pair and skip its level.
    for (int at = 0; at < team->signingNeeds.size(); at += 2) codes << team->signingNeeds.at(at);
    return codes;
  }
};

TEST(SigningRun, EndsAtOnceBelowThreeMinimumSalariesElseWidensUnansweredNeeds) {
  struct Case {
    qint32 compensation;
    QList<qint32> codes;
  } cases[] = {
      {100000000, {kPositionLeftWing, kPositionGoalie, kPositionCentre}},  // no cap room: untouched
      {0, {-1, kPositionGoalie, kPositionCentre}},  // no offer made: the level-0 skater need widens
  };
  for (const Case& c : cases) {
    SigningWorld t;
    t.team->compensationSchedule = QVector<qint32>(20, 0).toList();
    // 100,000,000 is twice the payroll budget of 50,000,000, so the run ends before it looks at
    // the needs. With 0 it goes on, finds nobody, and turns the left wing's code into -1; the
    // goalie need and the level-5 centre need keep theirs.
    t.team->compensationSchedule[0] = c.compensation;
    t.team->KiSignFreeAgents();
    EXPECT_EQ(t.NeedCodes(), c.codes) << c.compensation;
  }
}

TEST(SigningRun, PendingTargetsDroppedOrCountedDown) {
  SigningWorld t;
  CPlayer* offered = t.AddFreeAgent(kPositionCentre);
  t.world.AddContract(offered, t.w.topA->id, CContract::kOpenOffer, {900000});
  CPlayer* outOfTries = t.AddFreeAgent(kPositionCentre);
  CPlayer* tooLow = t.AddFreeAgent(kPositionCentre, 2000000);
  // Triples of player id, amount and tries left, with negotiationCount as the number of triples.
  t.team->negotiationList = {offered->id, 900000, 3, outOfTries->id, 900000, 0, tooLow->id, 900000, 3};
  t.team->negotiationCount = 3;
  t.team->KiSignFreeAgents();
  // The first target has an open offer from another team and the second has no tries left, so both
  // go. The third asks 2,000,000 against 900,000 and stays, one try poorer: 3 becomes 2.
  EXPECT_EQ(t.team->negotiationList, QList<qint32>({tooLow->id, 900000, 2}));
  EXPECT_EQ(t.team->negotiationCount, 1);
}

TEST(SigningRun, NoContractPlacesEmptyTheNeeds) {
  SigningWorld t;
  // One contract fills the limit, so no signing is possible and the run drops the needs instead of
  // widening them.
  t.w.topRules->contractMaximum = 1;
  t.AddOwnPlayer(7.0);  // the one place is taken
  t.team->KiSignFreeAgents();
  EXPECT_TRUE(t.team->signingNeeds.isEmpty());
  EXPECT_EQ(t.team->signingNeedsCount, 0);
}

TEST(SigningRun, CandidateForAStrongNeedGetsAnOfferAndNoNeedWidens) {
  SigningWorld t;
  t.team->payrollBudget = 20000000;
  t.team->homeNation = static_cast<quint16>(t.w.geography.nations.canada->index);
  t.team->signingNeeds = {kPositionCentre, 2, kPositionLeftWing, 0};
  t.team->signingNeedsCount = 2;
  t.team->offerAllowance = 2;
  CPlayer* weak = t.AddFreeAgent(kPositionLeftWing);  // no row of level 2 for a left wing
  CPlayer* centre = t.AddFreeAgent(kPositionCentre, 600000);
  centre->nationality = static_cast<quint16>(t.w.geography.nations.canada->index);
  centre->birthDate = QDate(1984, 1, 1);
  centre->ability = 8.0;
  centre->potential = 8.0;
  t.team->signingCandidates = {weak, centre};

  t.team->KiSignFreeAgents();
  EXPECT_GE(t.team->GetContractOffer(centre->id), 0);
  EXPECT_EQ(t.team->signingCandidates, QList<CPlayer*>({weak}));
  // Adding 98 to the level marks a need with an offer out, so 2 becomes 100. As an offer was made,
  // the level-0 left wing need keeps its code.
  EXPECT_EQ(t.team->signingNeeds, QList<qint32>({kPositionCentre, 98 + 2, kPositionLeftWing, 0}));
  EXPECT_EQ(t.team->offerAllowance, 1);
}

TEST(OfferAnswers, ClosingFreesTheNeedAndRunsTheSigningRun) {
  SigningWorld t;
  // 103 is level 5 with an offer out; closing that offer has to bring the 5 back.
  t.team->signingNeeds = {kPositionLeftWing, 0, kPositionCentre, 98 + 5};
  t.team->signingNeedsCount = 2;
  t.team->offerAllowance = 2;
  CPlayer* player = t.AddFreeAgent(kPositionCentre);
  t.AddOffer(player, CContract::kOpenOffer);
  t.team->openOfferSalaries = 900000;
  ASSERT_TRUE(t.team->HasOpenContractOffers());

  // The offer's days are over, so it is closed: the need falls from 103 to 5, the allowance rises
  // from 2 to 3 and the 900,000 leaves the total. The signing run then starts with the freed need.
  t.team->KiCheckOfferAnswers();
  EXPECT_EQ(player->contracts.at(0).status, CContract::kClosedByPlayer);
  EXPECT_EQ(t.team->signingNeeds, QList<qint32>({-1, 0, kPositionCentre, 5}));  // widened by the run
  EXPECT_EQ(t.team->offerAllowance, 3);
  EXPECT_EQ(t.team->openOfferSalaries, 0);
  EXPECT_FALSE(t.team->HasOpenContractOffers());
}

TEST(OfferAnswers, HeldOfferOnlyLosesItsHoldAndNoRunFollows) {
  SigningWorld t;
  t.team->signingNeeds = {kPositionLeftWing, 0, kPositionCentre, 98 + 5};
  t.team->signingNeedsCount = 2;
  CPlayer* player = t.AddFreeAgent(kPositionCentre);
  // The hold spares the offer for this one check even though its days are over; the flag is
  // cleared in doing so.
  t.AddOffer(player, CContract::kOpenOffer).offerFlagB = true;
  CPlayer* sheet = t.AddFreeAgent(kPositionCentre);
  t.AddOffer(sheet, CContract::kOpenOffer).offerSheet = true;

  t.team->KiCheckOfferAnswers();
  EXPECT_EQ(player->contracts.at(0).status, CContract::kOpenOffer);
  EXPECT_FALSE(player->contracts.at(0).offerFlagB);
  EXPECT_EQ(sheet->contracts.at(0).status, CContract::kOpenOffer);  // offer sheets are left alone
  // The left wing need shows that no signing run followed: a run without an offer would have
  // turned its code into -1. The centre need stays at 103 because its offer is still open.
  EXPECT_EQ(t.team->signingNeeds, QList<qint32>({kPositionLeftWing, 0, kPositionCentre, 103}));
}

}  // namespace
