/*
 * Checks the calls that change a single team: claiming a waived player, naming a captain or
 * alternate, and marking a notice as seen. Each test builds the player-menu world, makes the call,
 * then looks at the team's own fields and at the event names HeardEvents collected. A successful
 * claim or appointment is heard as one TeamEdited, while a refusal leaves the fields as they were
 * and raises nothing. Clearing a notice raises no event either.
 */
#include "world/teams/teamedit.h"

#include <gtest/gtest.h>

#include <iterator>

#include "fixtures/fixture_world.h"
#include "fixtures/heard_events.h"
#include "fixtures/playermenu_world.h"
#include "world/players/player.h"
#include "world/records/moodevent.h"
#include "world/teams/team.h"

namespace {

TEST(TeamEdit, AWaiverClaimTakesAFreeSlotOnce) {
  FixtureWorld world;
  const PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  HeardEvents heard;
  CTeam* club = w.club;
  // Minus one marks a free slot, so the first claim has room whatever the fixture put there.
  club->waiverClaims.fill(-1);
  EXPECT_TRUE(ClaimWaivedPlayer(club->id, w.waived->id));
  EXPECT_EQ(club->CountWaiverClaims(), 1);
  EXPECT_EQ(heard.names, QStringList{"TeamEdited"});

  // Claimed already, or every slot taken: refused with the slots as they were.
  heard.Clear();
  EXPECT_FALSE(ClaimWaivedPlayer(club->id, w.waived->id));
  // The copy is taken before the fill below overwrites the slots; the last check uses it to show
  // that the second claim did not enter the player twice.
  const QVector<qint32> one = club->waiverClaims;
  // With another player's id in every slot, lack of room is the only reason left to refuse, since
  // the waived player is no longer among the claims.
  club->waiverClaims.fill(w.farPlayer->id);
  const QVector<qint32> full = club->waiverClaims;
  EXPECT_FALSE(ClaimWaivedPlayer(club->id, w.waived->id));
  EXPECT_EQ(club->waiverClaims, full);
  EXPECT_FALSE(ClaimWaivedPlayer(kNoIndex, w.waived->id));
  EXPECT_FALSE(ClaimWaivedPlayer(club->id, 100000));
  EXPECT_TRUE(heard.names.isEmpty());
  EXPECT_EQ(one.count(w.waived->id), 1);
}

TEST(TeamEdit, CaptaincyGoesToOneOfTheTeamsOwnPlayers) {
  FixtureWorld world;
  const PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  BuildMoodEventKinds();
  CTeam* club = w.club;
  const struct {
    const char* what;
    qint32 team;
    int office;
    qint32 player;
    bool done;
  } cases[] = {
      {"a centre made captain", club->id, kCaptainOffice, w.healthy->id, true},
      {"the second alternate made first", club->id, kFirstAlternateOffice, w.assistant2->id, true},
      {"the office's own holder named again", club->id, kCaptainOffice, w.captain->id, true},
      {"office 3", club->id, 3, w.healthy->id, false},
      {"office -1", club->id, -1, w.healthy->id, false},
      {"a rival's player", club->id, kSecondAlternateOffice, w.rivalPlayer->id, false},
      {"nobody", club->id, kCaptainOffice, 100000, false},
      {"no team", 100000, kCaptainOffice, w.healthy->id, false},
  };
  for (const auto& c : cases) {
    // The offices are reset for each case, because a successful appointment changes them and would
    // carry over into the next case.
    club->captain = w.captain->id;
    club->alternateCaptain1 = w.assistant1->id;
    club->alternateCaptain2 = w.assistant2->id;
    HeardEvents heard;
    EXPECT_EQ(AppointTeamCaptain(c.team, c.office, c.player), c.done) << c.what;
    // The order follows the office numbers, so an office indexes its holder. Offices 3 and -1
    // occur only in refused cases, which do not index the array by office.
    const qint32 offices[] = {club->captain, club->alternateCaptain1, club->alternateCaptain2};
    if (c.done) {
      EXPECT_EQ(offices[c.office], c.player) << c.what;
      EXPECT_EQ(heard.names, QStringList{"TeamEdited"}) << c.what;
    } else {
      EXPECT_EQ(QList<qint32>({offices[0], offices[1], offices[2]}),
                QList<qint32>({w.captain->id, w.assistant1->id, w.assistant2->id}))
          << c.what;
      EXPECT_TRUE(heard.names.isEmpty()) << c.what;
    }
  }
}

}  // namespace

namespace {

// Each notice seen clears its own mark of the team and no other.
TEST(TeamEdit, ASeenNoticeClearsOnlyItsMark) {
  FixtureWorld world;
  const PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  CTeam& t = *w.club;
  const TeamNotice notices[] = {TeamNotice::kInjury,          TeamNotice::kInjuryReturn,    TeamNotice::kWaiverLoss,
                                TeamNotice::kWaiverGain,      TeamNotice::kExtensionWindow, TeamNotice::kRosterChange,
                                TeamNotice::kPersonalMessage, TeamNotice::kTradeProposal};
  // Entry i must belong to notices[i], so both lists keep the same order. The capture by reference
  // makes each call read the team's current state.
  const auto marks = [&t] {
    return QList<bool>{t.lastInjuredPlayer != kNoIndex, t.injuryReturnPlayer != kNoIndex,
                       t.lastWaiverLoss != kNoIndex,    t.lastWaiverGain != kNoIndex,
                       t.extensionWindowNotice,         t.rosterChanged,
                       t.personalMessageStop,           t.tradeProposalStop};
  };
  for (int i = 0; i < int(std::size(notices)); ++i) {
    // Every mark is raised again on each pass, since the previous pass left one cleared.
    t.lastInjuredPlayer = t.injuryReturnPlayer = t.lastWaiverLoss = t.lastWaiverGain = w.healthy->id;
    t.extensionWindowNotice = t.rosterChanged = t.personalMessageStop = t.tradeProposalStop = true;
    HeardEvents heard;
    SeeTeamNotice(t, notices[i]);
    QList<bool> expected;
    for (int other = 0; other < int(std::size(notices)); ++other) expected << (other != i);
    EXPECT_EQ(marks(), expected) << i;
    EXPECT_TRUE(heard.names.isEmpty()) << i;
  }
}

}  // namespace
