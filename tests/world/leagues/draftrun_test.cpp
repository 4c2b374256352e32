/*
 * Follows a draft from pick to pick and through its conclusion. The first tests move the clock
 * with AdvanceToNextPick and look at round, pick and the team on the clock. The others call
 * ConcludeDraft on entry, initial and expansion drafts and compare what each kind does to player
 * rights, pick tables, lists and team marks. Rights of -2 mark a player passed over by the draft,
 * while -1 means nobody holds rights and he is still eligible.
 */
#include <gtest/gtest.h>

#include "fixtures/draft_world.h"
#include "fixtures/fixture_world.h"
#include "fixtures/newsitems_world.h"
#include "fixtures/scenarios.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/message.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Makes the team human-run under a new human general manager.
CPersonal* MakeHuman(FixtureWorld& world, CTeam* team) {
  // The link runs both ways: the manager is created for the team's id, and the team stores the
  // manager's id. The briefing tests compare message recipients with that id.
  CPersonal* manager = world.AddHumanManager(team->id);
  team->humanControlled = true;
  team->generalManager = manager->id;
  return manager;
}

// The recipients of the open game's private messages, in store order.
QList<qint32> Recipients() {
  // Messages without a recipient are left out, so public news cannot upset an exact comparison of
  // the list.
  QList<qint32> out;
  for (const CMessage* m : PostedMessages())
    if (m->recipientId != kNoIndex) out << m->recipientId;
  return out;
}
}  // namespace

TEST(DraftRun, AdvanceStopsAtTheEndOfTheLastRound) {
  CDraft draft;
  draft.rounds = 2;
  draft.picksPerRound = 3;
  // The order is one flat list over all rounds, two rounds of three picks here, with the second
  // round reversed. Round 1, pick 0 is therefore entry 3, which is team 2 again.
  draft.order = {0, 1, 2, 2, 1, 0};
  QVector<qint32> clock;
  for (int i = 0; i < 6; ++i) {
    clock.append(draft.GetPickingTeamId());
    draft.AdvanceToNextPick(false);
  }
  EXPECT_EQ(clock, draft.order);
  EXPECT_TRUE(draft.IsComplete());
  // Rounds count from 0, so a current round equal to the number of rounds is the finished state.
  EXPECT_EQ(draft.currentRound, 2);
  EXPECT_EQ(draft.currentPick, 0);
  // A complete draft has nobody on the clock and does not move any more.
  for (int i = 0; i < 5; ++i) draft.AdvanceToNextPick(true);
  EXPECT_EQ(draft.currentRound, 2);
  EXPECT_EQ(draft.currentPick, 0);
  EXPECT_EQ(draft.GetPickingTeamId(), -1);
}

TEST(DraftRun, ExpansionDraftOf1967RefillsAfterItsRounds) {
  FixtureWorld world;
  world.SetWorldDate(QDate(1967, 6, 6));
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* computer = world.AddTeam(league->id);
  CTeam* human = world.AddTeam(league->id);
  human->humanControlled = true;
  CDraft* draft = world.AddDraft();
  draft->isExpansionDraft = true;
  draft->rounds = 25;
  draft->picksPerRound = 1;
  QList<int> refilled;
  for (int round = 1; round <= 21; ++round) {
    // The mark is set again before each advance, so finding it cleared afterwards proves that the
    // refill happened on entering exactly this round.
    computer->lostExpansionPlayer = true;
    draft->AdvanceToNextPick(false);  // one pick a round: every advance starts a round
    ASSERT_EQ(draft->currentRound, round);
    if (!computer->lostExpansionPlayer) refilled.append(round);
  }
  QList<int> expected = {1, 2};
  for (int round = 6; round <= 19; ++round) expected.append(round);
  EXPECT_EQ(refilled, expected);

  human->lostExpansionPlayer = true;
  // Advancing from round 5 enters round 6, where a computer team is refilled. The human team keeps
  // its mark with the argument false and loses it with true, on entering round 7.
  draft->currentRound = 5;
  draft->AdvanceToNextPick(false);
  EXPECT_TRUE(human->lostExpansionPlayer) << "a human manager refills on his screen";
  draft->AdvanceToNextPick(true);
  EXPECT_FALSE(human->lostExpansionPlayer);

  // In another year nothing is refilled.
  world.SetWorldDate(QDate(1968, 6, 6));
  computer->lostExpansionPlayer = true;
  // The next advance enters round 1, which does refill in 1967, so the year alone makes the
  // difference.
  draft->currentRound = 0;
  draft->AdvanceToNextPick(false);
  EXPECT_TRUE(computer->lostExpansionPlayer);
}

TEST(DraftRun, ConclusionRollsThePickTablesAndMarksTheUndrafted) {
  FixtureWorld world;
  DraftWorld w = BuildDraftWorld(world, 2, 2);
  QList<CPlayer*> players = AddDraftClass(world, w.league, 3);
  // Rights held by a team are what mark a player as drafted. The other two have none and must come
  // out as -2.
  players[0]->SetRightsTeam(w.league->id, w.teams[1]->id);  // drafted
  w.teams[0]->draftList = {players[1]};
  const QVector<quint16> tableBefore = w.teams[0]->draftPicks;

  w.draft->isRunning = true;
  w.draft->ConcludeDraft();
  EXPECT_FALSE(w.draft->isConcluded) << "a running draft does not conclude";
  EXPECT_EQ(w.teams[0]->draftPicks, tableBefore);

  w.draft->isRunning = false;
  w.draft->ConcludeDraft();
  EXPECT_TRUE(w.draft->isConcluded);
  EXPECT_EQ(players[0]->GetRightsTeam(w.league->id), w.teams[1]->id);
  EXPECT_EQ(players[1]->GetRightsTeam(w.league->id), -2);
  EXPECT_EQ(players[2]->GetRightsTeam(w.league->id), -2);
  EXPECT_TRUE(w.teams[0]->draftList.isEmpty());
  // The 2015 rounds leave the table and the 2019 rounds join it.
  ASSERT_EQ(w.teams[0]->draftPicks.size(), tableBefore.size());
  // The first value is the year of the oldest entry, and the year of the newest sits three places
  // before the end. The size stays equal because one year leaves as another joins.
  EXPECT_EQ(w.teams[0]->draftPicks.first(), 2016);
  EXPECT_EQ(w.teams[0]->draftPicks.at(w.teams[0]->draftPicks.size() - 3), 2019);

  // Concluded once: a second call changes nothing.
  const QVector<quint16> tableAfter = w.teams[0]->draftPicks;
  w.draft->ConcludeDraft();
  EXPECT_EQ(w.teams[0]->draftPicks, tableAfter);
}

TEST(DraftRun, UndraftedKeepTheirEligibilityWhenTheDraftSaysSo) {
  FixtureWorld world;
  DraftWorld w = BuildDraftWorld(world, 2, 2);
  // With this flag false the undrafted player stays at -1, where the same conclusion in the test
  // before gave -2.
  w.draft->undraftedEligibility = false;
  CPlayer* undrafted = AddDraftClass(world, w.league, 1).first();
  w.draft->ConcludeDraft();
  EXPECT_EQ(undrafted->GetRightsTeam(w.league->id), -1);
}

TEST(DraftRun, InitialDraftConclusionPreparesTheNewWorld) {
  FixtureWorld world;
  DraftWorld w = BuildDraftWorld(world, 2, 2);
  CDraft* initial = world.AddDraft();
  initial->isInitialDraft = true;
  w.league->initialDraftIndex = initial->id;
  w.league->seasonDate = QDate(2015, 6, 1);  // a year of accounts from 2014-06-01
  QList<CPlayer*> players = AddDraftCandidates(world, 4);
  // Players 2 and 3 stay outside the initial class, so whatever happens to them comes from
  // preparing the entry draft.
  initial->prospects = {players[0], players[1]};
  players[0]->SetRightsTeam(w.league->id, w.teams[0]->id);
  players[0]->franchiseTeamId = w.teams[0]->id;
  players[2]->SetBirthDate(1990, 1, 1);  // too old for the entry draft
  const CPersonal* manager = MakeHuman(world, w.teams[1]);
  // Recipients reads the messages of the open game, so a game has to be open before the conclusion
  // posts its briefing.
  world.OpenGame();
  QList<qint32> concluded;
  auto sub = SubscribeWorldEvent<InitialDraftConcluded>(WorldSubscriberRank::kObserver,
                                                        [&](const InitialDraftConcluded& e) { concluded << e.draft; });
  initial->ConcludeDraft();

  EXPECT_TRUE(initial->isConcluded);
  EXPECT_EQ(concluded, QList<qint32>{initial->id});
  EXPECT_EQ(Recipients(), QList<qint32>{manager->id}) << "the human-run team's briefing";
  EXPECT_EQ(players[1]->GetRightsTeam(w.league->id), -2) << "not taken in the initial draft";
  EXPECT_EQ(players[2]->GetRightsTeam(w.league->id), -2) << "too old for the entry draft";
  for (const CTeam* team : w.teams) {
    EXPECT_EQ(team->tacticSettings[5], 22);
    EXPECT_EQ(team->tacticSettings[11], 15);
  }
  EXPECT_EQ(players[3]->GetRightsTeam(w.league->id), -1);
  // The entry draft had no class: it has one now, of the one player still draftable.
  EXPECT_EQ(w.draft->prospects, QList<CPlayer*>{players[3]});
  EXPECT_EQ(w.draft->picksPerRound, 2);
}

TEST(DraftRun, ExpansionDraftConclusionClearsTheMarks) {
  FixtureWorld world;
  DraftWorld w = BuildDraftWorld(world, 2, 2);
  w.draft->isExpansionDraft = true;
  w.draft->expansionLeagueId = w.league->id;
  CPlayer* protectedPlayer = AddDraftCandidates(world, 1).first();
  w.teams[0]->protectionList = {protectedPlayer};
  w.teams[0]->draftList = {protectedPlayer};
  // This mark selects the team that gets the event and the briefing, and the conclusion must take
  // it away afterwards.
  w.teams[1]->expansionTeam = true;
  const CPersonal* manager = MakeHuman(world, w.teams[1]);
  world.OpenGame();
  QList<qint32> drafted;
  auto sub = SubscribeWorldEvent<ExpansionTeamDrafted>(WorldSubscriberRank::kObserver,
                                                       [&](const ExpansionTeamDrafted& e) { drafted << e.team; });
  const QVector<quint16> tableBefore = w.teams[0]->draftPicks;
  w.draft->ConcludeDraft();
  EXPECT_TRUE(w.draft->isConcluded);
  EXPECT_EQ(drafted, QList<qint32>{w.teams[1]->id});
  EXPECT_EQ(Recipients(), QList<qint32>{manager->id}) << "the human-run expansion team's briefing";
  EXPECT_TRUE(w.teams[0]->protectionList.isEmpty());
  EXPECT_TRUE(w.teams[0]->draftList.isEmpty());
  EXPECT_FALSE(w.teams[1]->expansionTeam);
  EXPECT_EQ(w.teams[0]->draftPicks, tableBefore) << "an expansion draft leaves the pick tables";
  // Unlike an entry draft, an expansion draft does not turn a player without rights into an
  // undrafted one: he stays at -1, not -2.
  EXPECT_EQ(protectedPlayer->GetRightsTeam(w.league->id), -1);
}
