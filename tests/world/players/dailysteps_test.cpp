#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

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
