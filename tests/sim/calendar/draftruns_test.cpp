/*
 * Drives a running draft through the actions open to a manager: pick, pass, let the computer go
 * on, or finish a round or the whole draft. The actions share one DraftRun, which names the draft,
 * the league and the manager's team, and they move currentRound and currentPick, both counted from
 * 0. Who picks is decided by the order and the table of traded picks, and the manager's own slots
 * are treated differently by the various actions. Whichever action makes the last pick, the draft
 * ends once and the league events move on a year.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/draft_world.h"
#include "fixtures/fixture_world.h"
#include "sim/calendar/draftpass.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The run keeps plain pointers into the world, so it is usable for as long as the fixture lives.
// The manager has team 0, and the order repeats 0, 1, 2, 3 in each round, so with four teams slot
// 5 is team 1's second pick.
struct RunFixture {
  FixtureWorld world;
  RunningDraftWorld r;
  DraftRun run;

  explicit RunFixture(int teams = 4, quint16 rounds = 2, int classSize = 40) {
    r = BuildRunningDraftWorld(world, teams, rounds, classSize);
    run.draft = r.w.draft;
    run.league = r.w.league;
    run.managerTeam = Own();
  }
  CTeam* Own() const { return r.w.teams.first(); }
  CDraft& Draft() const { return *r.w.draft; }
};

// The pick tables of a team: this year's rounds owned by `owners` in the first or second table.
void SetOwners(CTeam* team, bool second, const QList<qint32>& owners) {
  // A league's first and second draft have separate tables with separate counts, and the flag
  // chooses both together. Rows hold year, round from 1 and owner, and the count is in rows, not
  // values.
  QVector<quint16>& table = second ? team->draftPicks2 : team->draftPicks;
  table.clear();
  for (int round = 0; round < owners.size(); ++round)
    table << quint16(2015) << quint16(round + 1) << quint16(owners.at(round));
  (second ? team->draftPickCount2 : team->draftPickCount) = static_cast<quint16>(owners.size());
}

}  // namespace

TEST(DraftRuns, TeamOnTheClockByThePlainAndTheStrictRule) {
  RunFixture f;
  CTeam* orderTeam = f.r.w.teams.at(0);
  CTeam* owner = f.r.w.teams.at(2);
  // Team 0's first-round pick now belongs to team 2. The rules agree while that owner is active
  // and part once he is not: the plain rule still names him, the strict one goes back to team 0.
  SetOwners(orderTeam, false, {owner->id, orderTeam->id});
  EXPECT_EQ(FindTeamOnClock(f.Draft(), *f.r.w.league, DraftClockRule::kPlain), owner);
  EXPECT_EQ(FindTeamOnClock(f.Draft(), *f.r.w.league, DraftClockRule::kStrict), owner);

  owner->active = false;
  EXPECT_EQ(FindTeamOnClock(f.Draft(), *f.r.w.league, DraftClockRule::kPlain), owner);
  EXPECT_EQ(FindTeamOnClock(f.Draft(), *f.r.w.league, DraftClockRule::kStrict), orderTeam)
      << "an inactive owner hands the pick back";

  // In an expansion draft the table of traded picks is ignored, so even the plain rule names the
  // team in the order.
  f.Draft().isExpansionDraft = true;
  EXPECT_EQ(FindTeamOnClock(f.Draft(), *f.r.w.league, DraftClockRule::kPlain), orderTeam);
  f.Draft().isExpansionDraft = false;

  // A slot past a short order has no team, under both rules; the upcoming owner likewise.
  f.Draft().order.resize(3);
  f.Draft().currentPick = 3;
  EXPECT_EQ(FindTeamOnClock(f.Draft(), *f.r.w.league, DraftClockRule::kPlain), nullptr);
  EXPECT_EQ(FindTeamOnClock(f.Draft(), *f.r.w.league, DraftClockRule::kStrict), nullptr);
  EXPECT_EQ(FindPickOwner(f.Draft(), *f.r.w.league, 7), nullptr);
  // Slot 2 lies within the shortened order and has an owner, although that team was made inactive
  // above.
  EXPECT_EQ(FindPickOwner(f.Draft(), *f.r.w.league, 2), f.r.w.teams.at(2));
}

TEST(DraftRuns, StopPickingPassesTheManagersPicksAndEndsTheDraft) {
  RunFixture f(4, 7, 60);
  QList<int> steps;
  f.run.progress = [&](int step) { steps << step; };

  // Of the 28 slots the manager's 7 pass and the other three teams make 21 picks, for which 60
  // prospects are enough. Progress is reported once a round here, hence the steps 0 to 6.
  EXPECT_TRUE(DraftStopPicking(f.run));

  EXPECT_TRUE(f.Own()->draftedPlayers.isEmpty());
  for (int t = 1; t < 4; ++t) EXPECT_EQ(f.r.w.teams.at(t)->draftedPlayers.size(), 7) << t;
  EXPECT_EQ(steps, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(f.Draft().isConcluded);
  EXPECT_FALSE(f.Draft().isRunning);
}

TEST(DraftRuns, StopPickingPassesAPickWithNoTeamOnTheClock) {
  RunFixture f(4, 2, 20);
  // Four teams and two rounds make 8 slots, so slots 6 and 7 are empty. The run has to step over
  // them, or it would never reach the end of the draft.
  f.Draft().order.resize(6);  // the last two slots have no team
  EXPECT_TRUE(DraftStopPicking(f.run));
  EXPECT_TRUE(f.Draft().isConcluded);
  // Slots 1, 2, 3 and 5 are other teams' picks; 6 and 7 have no team.
  EXPECT_EQ(f.r.w.teams.at(1)->draftedPlayers.size(), 2);
  EXPECT_EQ(f.r.w.teams.at(2)->draftedPlayers.size() + f.r.w.teams.at(3)->draftedPlayers.size(), 2);
}

TEST(DraftRuns, UseDraftListPicksTheFirstListedOrPasses) {
  RunFixture f;
  CPlayer* gone = f.r.prospects.at(0);
  CPlayer* listed = f.r.prospects.at(5);
  // A player missing from the prospects counts as drafted, so the list below skips him and takes
  // the second name.
  f.Draft().prospects.removeAll(gone);
  f.Own()->draftList = {gone, listed};
  f.r.w.teams.at(2)->draftList = {listed};

  EXPECT_TRUE(DraftUseDraftList(f.run));
  EXPECT_EQ(listed->GetRightsTeam(f.r.w.league->id), f.Own()->id);
  EXPECT_TRUE(f.r.w.teams.at(2)->draftList.isEmpty()) << "he leaves every list";

  // The next team's list holds only drafted players: the pick passes.
  f.r.w.teams.at(1)->draftList = {gone, listed};
  EXPECT_TRUE(DraftUseDraftList(f.run));
  EXPECT_TRUE(f.r.w.teams.at(1)->draftedPlayers.isEmpty());
  // Both calls move the clock by one slot, the one that picked and the one that passed.
  EXPECT_EQ(f.Draft().currentPick, 2);
}

TEST(DraftRuns, FinishRoundFromTheListsEndsTheDraftOnlyInTheLastRound) {
  RunFixture f(4, 2, 20);
  QList<int> steps;
  f.run.progress = [&](int step) { steps << step; };
  EXPECT_TRUE(DraftFinishRoundFromLists(f.run));
  EXPECT_EQ(f.Draft().currentRound, 1);
  EXPECT_EQ(f.Draft().currentPick, 0);
  EXPECT_FALSE(f.Draft().isConcluded);
  // One step for each of the four picks of the round, unlike Stop Picking, which reports rounds.
  EXPECT_EQ(steps, (QList<int>{0, 1, 2, 3}));
  EXPECT_EQ(f.Own()->draftedPlayers.size(), 1) << "the manager's team picks for itself";

  EXPECT_TRUE(DraftFinishRoundFromLists(f.run));
  EXPECT_TRUE(f.Draft().isConcluded);
}

TEST(DraftRuns, EveryLastPickEndsTheDraftOnceAndMovesEachLeaguesEvent) {
  const char* const paths[] = {"Pick", "Next Pick", "Forfeit Pick", "Stop Picking", "CPU Finish Draft"};
  for (const char* path : paths) {
    // A fresh world for each path, since an ended draft and its moved events cannot be used again.
    RunFixture f(2, 1, 10);
    CLeague* partner = f.world.AddLeague(QStringLiteral("Partner"));
    // The partner must be a full league to count as sharing the draft, and it does so through its
    // second draft, so its event is of the other kind.
    partner->isFullLeague = true;
    partner->secondDraftIndex = f.Draft().id;
    AddLeagueEvent(f.Draft().date, kEventSecondDraft, partner->id);
    f.Draft().currentPick = 1;  // the last pick, team 1's
    const QString name = QString::fromLatin1(path);
    // These two act for the manager, so he has to own the slot on the clock. Next Pick refuses a
    // slot of the manager's, so there he stays with team 0.
    if (name == "Pick" || name == "Forfeit Pick") f.run.managerTeam = f.r.w.teams.at(1);
    if (name == "Pick")
      EXPECT_TRUE(DraftChosenPlayer(f.run, *f.r.prospects.at(3))) << path;
    else if (name == "Next Pick")
      EXPECT_TRUE(DraftNextPick(f.run)) << path;
    else if (name == "Forfeit Pick")
      EXPECT_TRUE(DraftForfeitPick(f.run)) << path;
    else if (name == "Stop Picking")
      EXPECT_TRUE(DraftStopPicking(f.run)) << path;
    else
      EXPECT_TRUE(DraftCpuFinish(f.run)) << path;

    EXPECT_TRUE(f.Draft().isConcluded) << path;
    const QDate next = f.Draft().date.addYears(1);
    EXPECT_TRUE(HasLeagueEventOnDate(kEventDraft, f.r.w.league->id, next)) << path;
    EXPECT_TRUE(HasLeagueEventOnDate(kEventSecondDraft, partner->id, next)) << path;
    EXPECT_FALSE(HasLeagueEventOnDate(kEventDraft, f.r.w.league->id, next.addYears(1))) << path;
    // A second end does nothing.
    EndDraft(f.run);
    // Had the second call moved the event again, it would now be two years after the draft and
    // missing from this date.
    EXPECT_TRUE(HasLeagueEventOnDate(kEventDraft, f.r.w.league->id, next)) << path;
  }
}

TEST(DraftRuns, TradedPickOfASecondDraftIsMadeByItsRecordedOwner) {
  RunFixture f(4, 1, 20);
  f.r.w.league->secondDraftIndex = f.Draft().id;
  // With the draft hanging on the second index alone, the second table decides. The first table
  // names team 0 as owner, so reading the wrong one would show at once.
  f.r.w.league->draftIndex = kNoIndex;
  CTeam* orderTeam = f.r.w.teams.at(0);
  CTeam* owner = f.r.w.teams.at(3);
  SetOwners(orderTeam, true, {owner->id});
  SetOwners(orderTeam, false, {orderTeam->id});

  EXPECT_EQ(FindTeamOnClock(f.Draft(), *f.r.w.league, DraftClockRule::kPlain), owner);
  EXPECT_EQ(FindTeamOnClock(f.Draft(), *f.r.w.league, DraftClockRule::kStrict), owner);
  // Slot 0 is team 0's in the order, and team 0 is the manager's, yet the pick goes ahead because
  // the recorded owner, team 3, is on the clock.
  EXPECT_TRUE(DraftNextPick(f.run)) << "the owner is not the manager's team";
  EXPECT_EQ(owner->draftedPlayers.size(), 1);
  EXPECT_TRUE(orderTeam->draftedPlayers.isEmpty());

  // The manager's own pick through a traded pick goes to the owner's account.
  f.Draft().currentPick = 0;
  f.run.managerTeam = owner;
  EXPECT_FALSE(DraftNextPick(f.run)) << "the manager is on the clock";
  EXPECT_TRUE(DraftChosenPlayer(f.run, *f.Draft().prospects.first()));
  EXPECT_EQ(owner->draftedPlayers.size(), 2);
}

TEST(DraftRuns, UntilHumanStopsAtAHumanRunTeam) {
  RunFixture f(4, 2, 20);
  f.Draft().currentPick = 1;
  EXPECT_TRUE(DraftUntilHuman(f.run));
  EXPECT_EQ(f.Draft().currentRound, 1);
  EXPECT_EQ(f.Draft().currentPick, 0);
  // The first call made picks 1, 2 and 3 and stopped at team 0 in the next round. Now the manager
  // is on the clock already, so there is nothing to run and the result is false.
  EXPECT_FALSE(DraftUntilHuman(f.run));
  EXPECT_FALSE(f.Draft().isConcluded);
}

TEST(DraftRuns, The1967ExpansionDraftWaitsForOneMoreProtectedPlayer) {
  RunFixture f(2, 20, 60);
  f.Draft().isExpansionDraft = true;
  f.Draft().draftYear = 1967;
  f.Own()->lostExpansionPlayer = true;
  struct Case {
    quint16 round;
    quint16 pick;
    bool waits;
  };
  // Rounds count from 0 here. Of the rounds tried, the draft waits in 1, 2, 6 and 19 but not in 0
  // and 3, and it does so before the first pick: round 6 waits at pick 0 and no longer at pick 1.
  const Case cases[] = {{0, 0, false}, {1, 0, true},  {2, 0, true}, {3, 0, false},
                        {6, 0, true},  {19, 0, true}, {6, 1, false}};
  for (const Case& c : cases) {
    f.Draft().currentRound = c.round;
    f.Draft().currentPick = c.pick;
    EXPECT_EQ(DraftWaitsForProtection(f.run), c.waits) << c.round << "/" << c.pick;
  }
  f.run.protectionDone = true;
  EXPECT_FALSE(DraftWaitsForProtection(f.run));

  // "Stop Picking" stops at the start of round 2 without ending the draft.
  f.run.protectionDone = false;
  f.Draft().currentRound = 1;
  // With two teams this is the last pick of the round, so a single step leads to the start of
  // round 2, where the wait applies.
  f.Draft().currentPick = 1;
  EXPECT_TRUE(DraftStopPicking(f.run));
  EXPECT_EQ(f.Draft().currentRound, 2);
  EXPECT_EQ(f.Draft().currentPick, 0);
  EXPECT_FALSE(f.Draft().isConcluded);
  EXPECT_FALSE(f.Draft().isRunning);
}
