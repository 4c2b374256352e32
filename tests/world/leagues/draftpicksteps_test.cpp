/*
 * Checks two steps around a single pick: wiping the expansion-loss marks of the teams, and drawing
 * the contract length a drafted player demands. Each case writes its state straight into the
 * draft, the rules or the random seed, calls one step, and reads the result back from the teams or
 * the player.
 */
#include "world/leagues/draftpicksteps.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

TEST(DraftPickSteps, ExpansionLossesClearOnlyBeforeTheFirstPick) {
  FixtureWorld world;
  const PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  CDraft* draft = world.AddDraft();
  const struct {
    quint16 round;
    quint16 pick;
    bool cleared;
  } cases[] = {{0, 0, true}, {0, 1, false}, {1, 0, false}};
  // Both marks are set again for each case, since a case that clears them would otherwise hide the
  // next result. Only round 0, pick 0 clears; a later pick or a later round does not.
  for (const auto& c : cases) {
    w.club->lostExpansionPlayer = w.rival->lostExpansionPlayer = true;
    draft->currentRound = c.round;
    draft->currentPick = c.pick;
    ClearExpansionLossesBeforeFirstPick(draft);
    EXPECT_EQ(w.club->lostExpansionPlayer, !c.cleared) << c.round << "/" << c.pick;
    EXPECT_EQ(w.rival->lostExpansionPlayer, !c.cleared) << c.round << "/" << c.pick;
  }
  // The last case left both marks set, so a true value here shows that a null draft is accepted
  // and changes nothing.
  ClearExpansionLossesBeforeFirstPick(nullptr);
  EXPECT_TRUE(w.club->lostExpansionPlayer);
}

// The drawn length, capped by the rules' maximum, is what he keeps and what the question names.
TEST(DraftPickSteps, DemandedLengthIsCappedAndKept) {
  FixtureWorld world;
  const PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  CPlayer* p = w.rivalPlayer;
  for (const quint16 cap : {quint16(0), quint16(1), quint16(2)}) {
    w.rules->contractValues[CLeagueRules::kMaxContractLengthEntry] = cap;
    for (quint32 seed = 1; seed <= 20; ++seed) {
      RandSeedValue(seed);
      const int length = DrawDemandedDraftContractLength(*p, *w.league, 5000000);
      EXPECT_GE(length, 1) << cap << " " << seed;
      // A cap of 0 means no maximum in the rules, and the draw may then reach 9. With a cap of 2
      // the result must be 1 or 2.
      EXPECT_LE(length, cap > 0 ? int(cap) : 9) << cap << " " << seed;
      EXPECT_EQ(p->demandedContractLength, length) << cap << " " << seed;
    }
  }
}

}  // namespace
