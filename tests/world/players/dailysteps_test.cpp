#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamstatline.h"

namespace {

constexpr quint16 kInsufficient = 3;
constexpr quint16 kIcetime = 4;

QList<quint16> Kinds(const CPlayer& p) {
  QList<quint16> kinds;
  for (int i = 0; i + 1 < p.moodEvents.size(); i += 2) kinds << p.moodEvents.at(i);
  return kinds;
}

class IceTime : public ::testing::Test {
 protected:
  FixtureWorld world;
  IceTimeWorld w = world.BuildIceTimeWorld();

  CPlayer* Forward(quint16 role, double minutes) { return world.AddIceTimeSkater(w, kPositionCentre, role, minutes); }
};

}  // namespace

TEST_F(IceTime, SkaterAgainstTheMinutesHisRoleExpects) {
  const struct {
    int position;
    quint16 role;
    double minutes;
    QList<quint16> kinds;
  } cases[] = {
      {kPositionCentre, kRoleFranchisePlayer, 17.5, {kInsufficient}},  // expects 18
      {kPositionCentre, kRoleFranchisePlayer, 18.0, {}},
      {kPositionCentre, kRoleFranchisePlayer, 25.0, {}},  // a franchise player is never too pleased
      {kPositionLeftWing, kRoleLeader, 15.9, {kInsufficient}},
      {kPositionRightWing, kRoleNone, 14.1, {kIcetime}},  // more than 12 + 2
      {kPositionRightWing, kRoleNone, 14.0, {}},
      {kPositionCentre, kRoleDepth, 0.5, {}},  // depth never asks for more
      {kPositionCentre, kRoleDepth, 6.5, {kIcetime}},
      {kPositionCentre, kRolePoliceman, 3.5, {kInsufficient}},  // expects 4
      {kPositionLeftDefence, kRoleFranchisePlayer, 19.5, {kInsufficient}},
      {kPositionRightDefence, kRoleStarPlayer, 16.5, {kInsufficient}},
      {kPositionLeftDefence, kRoleBlueChipProspect, 14.5, {kIcetime}},
      {kPositionLeftDefence, kRoleProspect, 8.5, {kIcetime}},  // expects 6
      {kPositionRightDefence, kRoleProspect, 6.0, {}},
  };
  for (const auto& c : cases) {
    CPlayer* p = world.AddIceTimeSkater(w, c.position, c.role, c.minutes);
    p->CheckIceTime();
    EXPECT_EQ(Kinds(*p), c.kinds) << c.position << " " << c.role << " " << c.minutes;
  }
}

TEST_F(IceTime, HeldEventsComeOffWhenSatisfiedAndTheShortfallEventAlternates) {
  CPlayer* satisfied = Forward(kRoleFranchisePlayer, 18.0);
  satisfied->AddMoodEvent(kInsufficient);
  ASSERT_EQ(satisfied->mood, 20);
  satisfied->CheckIceTime();
  EXPECT_TRUE(Kinds(*satisfied).isEmpty());
  EXPECT_EQ(satisfied->mood, 50);

  CPlayer* pleased = Forward(kRoleNone, 12.0);
  pleased->AddMoodEvent(kIcetime);
  pleased->CheckIceTime();
  EXPECT_TRUE(Kinds(*pleased).isEmpty());

  // Still short: the held event comes off at this check, and the next adds it again.
  CPlayer* short1 = Forward(kRoleFranchisePlayer, 10.0);
  short1->CheckIceTime();
  EXPECT_EQ(Kinds(*short1), QList<quint16>{kInsufficient});
  short1->CheckIceTime();
  EXPECT_TRUE(Kinds(*short1).isEmpty());
  short1->CheckIceTime();
  EXPECT_EQ(Kinds(*short1), QList<quint16>{kInsufficient});

  // Plenty of ice time while holding the shortfall event: no "Icetime", the old event goes.
  CPlayer* both = Forward(kRoleNone, 20.0);
  both->AddMoodEvent(kInsufficient);
  both->CheckIceTime();
  EXPECT_TRUE(Kinds(*both).isEmpty());
}

TEST_F(IceTime, GoalieStartShareOfTheGamesHeDressedFor) {
  const struct {
    quint16 majorRole;
    int starts;
    int dressed;
    QList<quint16> kinds;
  } cases[] = {
      {kStartingGoalie, 17, 20, {}},  // 0.85: the starter is never too pleased
      {kStartingGoalie, 11, 20, {kInsufficient}},
      {kStartingGoalie, 12, 20, {}},
      {kBackupGoalie, 9, 20, {kIcetime}},  // 0.45 above 0.2 + 0.2
      {kBackupGoalie, 8, 20, {}},
      {kBackupGoalie, 3, 20, {kInsufficient}},
      {kMajorRoleNone, 2, 4, {kIcetime}},      // half the games he dressed for
      {kBackupGoalie, 0, 0, {kInsufficient}},  // never dressed
      {kPowerForward, 0, 0, {}},               // a goalie of no goalie role expects nothing
      {kPowerForward, 5, 10, {kIcetime}},
  };
  for (const auto& c : cases) {
    CPlayer* g = world.AddIceTimeGoalie(w, c.majorRole, c.starts, c.dressed);
    g->CheckIceTime();
    EXPECT_EQ(Kinds(*g), c.kinds) << c.majorRole << " " << c.starts << "/" << c.dressed;
  }
}

TEST_F(IceTime, LeftAloneWhenUnsettled) {
  // Each player would otherwise lose his held event (18 minutes as a franchise player) or gain
  // one (10 minutes).
  auto satisfied = [this] {
    CPlayer* p = Forward(kRoleFranchisePlayer, 18.0);
    p->AddMoodEvent(kInsufficient);
    return p;
  };
  const QDate today = WorldDate();

  CPlayer* calm = Forward(kRoleFranchisePlayer, 10.0);
  calm->ambition = 7;
  CPlayer* traded = satisfied();
  traded->AddTransactionHistoryEntry(traded->id, w.team->id, 1, w.rival->id, QStringLiteral("Traded"));
  traded->transactionHistory.last()->date = today.addDays(-10);
  CPlayer* tradedLongAgo = satisfied();
  tradedLongAgo->AddTransactionHistoryEntry(tradedLongAgo->id, w.team->id, 1, w.rival->id, QStringLiteral("Traded"));
  tradedLongAgo->transactionHistory.last()->date = today.addMonths(-1).addDays(-1);
  CPlayer* injured = satisfied();
  injured->injury = 2;
  CPlayer* recovering = satisfied();
  recovering->AddInjuryHistoryEntry(today.addDays(-40), 2, 15);  // healed 25 days ago
  CPlayer* healed = satisfied();
  healed->AddInjuryHistoryEntry(today.addDays(-45), 2, 15);  // healed 30 days ago
  CPlayer* knock = satisfied();
  knock->AddInjuryHistoryEntry(today.addDays(-8), 2, 6);  // too short to count
  CPlayer* unattached = satisfied();
  unattached->team = -1;

  for (CPlayer* p : {calm, traded, tradedLongAgo, injured, recovering, healed, knock, unattached}) p->CheckIceTime();
  EXPECT_TRUE(Kinds(*calm).isEmpty());
  EXPECT_EQ(Kinds(*traded), QList<quint16>{kInsufficient});
  EXPECT_TRUE(Kinds(*tradedLongAgo).isEmpty());
  EXPECT_EQ(Kinds(*injured), QList<quint16>{kInsufficient});
  EXPECT_EQ(Kinds(*recovering), QList<quint16>{kInsufficient});
  EXPECT_TRUE(Kinds(*healed).isEmpty());
  EXPECT_TRUE(Kinds(*knock).isEmpty());
  EXPECT_EQ(Kinds(*unattached), QList<quint16>{kInsufficient});

  // Fewer than 10 games for his team so far.
  CPlayer* early = Forward(kRoleFranchisePlayer, 10.0);
  w.team->seasonLine.Counter(kStatWins) = 0;
  w.team->seasonLine.Counter(kStatOvertimeLosses) = 0;
  w.team->seasonLine.Counter(kStatLosses) = 9;
  early->CheckIceTime();
  EXPECT_TRUE(Kinds(*early).isEmpty());
  w.team->seasonLine.Counter(kStatTies) = 1;
  early->CheckIceTime();
  EXPECT_EQ(Kinds(*early), QList<quint16>{kInsufficient});
}

namespace {

class ReportDrift : public ::testing::Test {
 protected:
  ReportDrift() { player->franchiseTeamId = franchise->id; }
  FixtureWorld world;
  CTeam* own = world.AddTeam(-1);
  CTeam* franchise = world.AddTeam(-1);
  CTeam* other = world.AddTeam(-1);
  CPlayer* player = world.AddPlayer(own->id);

  // A full report of `team`, error `error`, estimates 6 and 8, dated `weeks` weeks ago.
  CScoutingReport* Report(CTeam* team, double error, int weeks, quint16 state = 4) {
    CScoutingReport* report = world.AddTeamView(player, team, 6.0, 8.0);
    report->error = error;
    report->secondError = error;
    report->state = state;
    report->date = WorldDate().addDays(-7 * weeks);
    return report;
  }
};

}  // namespace

TEST_F(ReportDrift, AFullReportOfAnotherTeamDriftsByChanceOfItsAge) {
  CScoutingReport* report = Report(other, 5.0, 10);
  {
    ScopedRandScript draws({0.095, 0.5});  // 9.5 < 10 weeks: drift of 10
    player->AgeOtherTeamsReports();
  }
  EXPECT_EQ(report->state, 3);
  EXPECT_DOUBLE_EQ(report->error, 15.0);
  EXPECT_DOUBLE_EQ(report->secondError, 5.0);
  EXPECT_DOUBLE_EQ(report->abilityEstimate, 6.6);
  EXPECT_DOUBLE_EQ(report->potentialEstimate, 8.8);

  // A stale report stays as it is.
  player->AgeOtherTeamsReports();
  EXPECT_DOUBLE_EQ(report->error, 15.0);

  const struct {
    double error;
    int weeks;
    double chance;
    double size;
    double after;
    quint16 state;
  } cases[] = {
      {-5.0, 10, 0.0, 0.99, -24.0, 3},                              // a negative error moves further down; 19 at most
      {0.0, 3, 0.02, 0.0, 0.0, 3},                                  // a drift of 0 still makes it stale
      {0.0, 3, 0.03, 0.5, 0.0, 4},                                  // 3 is not below 3 weeks
      {2.0, 40, 0.395, 0.25, 7.0, 3},  {2.0, 1, 1.0, 0.0, 2.0, 4},  // a draw of 1 never drifts
  };
  for (const auto& c : cases) {
    CPlayer* p = world.AddPlayer(own->id);
    CScoutingReport* r = world.AddTeamView(p, other, 6.0, 8.0);
    r->error = c.error;
    r->state = 4;
    r->date = WorldDate().addDays(-7 * c.weeks);
    ScopedRandScript draws({c.chance, c.size});
    p->AgeOtherTeamsReports();
    EXPECT_DOUBLE_EQ(r->error, c.after) << c.error << " " << c.weeks;
    EXPECT_EQ(r->state, c.state) << c.error << " " << c.weeks;
  }
}

TEST_F(ReportDrift, OwnTeamsAndFreshReportsNeverDrift) {
  CScoutingReport* ownReport = Report(own, 5.0, 50);
  CScoutingReport* franchiseReport = Report(franchise, 5.0, 50);
  CScoutingReport* fresh = Report(other, 5.0, 0);
  CScoutingReport* sixDays = Report(other, 5.0, 0);
  sixDays->date = WorldDate().addDays(-6);
  CScoutingReport* undated = Report(other, 5.0, 0);
  undated->date = QDate();
  CScoutingReport* partial = Report(other, 5.0, 50, 2);
  ScopedRandScript draws({0.0, 0.5});
  player->AgeOtherTeamsReports();
  for (const CScoutingReport* r : {ownReport, franchiseReport, fresh, sixDays, undated, partial}) {
    EXPECT_DOUBLE_EQ(r->error, 5.0);
    EXPECT_DOUBLE_EQ(r->abilityEstimate, 6.0);
  }
  EXPECT_EQ(fresh->state, 4);
  EXPECT_EQ(draws.Left(), 2);  // none of them drew
}
