/*
 * Checks the weekly work a scout does on his job: which players fit it, how many he can look at,
 * and when he reports. DoScoutingWork compares the world date with the assignment's start, fills
 * the target list with matching players if the job names none, and raises the club's report level
 * on those it reaches. It returns 0 for nothing to tell, 1 for a report and 2 when the job ends.
 * Tests assign the job first and move the date afterwards, since the start date is stamped on
 * assignment. The club's payroll budget drives the number of looks.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/fixture_world.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// A missing report counts as level 0, so "never looked at" and "no report yet" compare alike.
// Level 4 is fully scouted.
int LevelOf(const CTeam* team, const CPlayer* player) {
  const CScoutingReport* report = team->FindScoutingReport(player);
  return report ? report->state : 0;
}

ScoutJobCriteria LeagueJob(const ScoutingWorld& w, int days, int reportBack) {
  ScoutJobCriteria job;
  job.league = w.league->id;
  job.lengthDays = days;
  job.reportBack = reportBack;
  return job;
}
}  // namespace

TEST(ScoutWork, CapacityByBudgetAndArea) {
  FixtureWorld world;
  const ScoutingWorld w = world.BuildScoutingWorld();
  const Geography& g = w.geography;
  CRegion* restOfWorld = world.AddRegion(QStringLiteral("Rest of World"), {g.nations.canada, g.nations.sweden});
  // Each area that fits, the scout's own or the club's, doubles the base: 4 looks at this budget
  // become 8 with one area and 16 with both. The limits of 3 and 20 apply after the doubling,
  // which is why a zero budget gives 3 even for a team in both areas, and not 12.
  const struct {
    qint32 budget;
    const CRegion* region;
    const CTeam* team;
    quint16 looks;
  } cases[] = {
      {35000000, g.regions.nordic, nullptr, 4},      // neither area
      {35000000, g.regions.greatLakes, nullptr, 8},  // the scout's Ontario, not the club's nation
      {35000000, nullptr, w.club, 16},               // a Toronto team: both areas
      {0, g.regions.nordic, nullptr, 3},
      {0, nullptr, w.club, 3},
      {35000000, restOfWorld, nullptr, 4},  // never an area, though it holds Ontario
      {200000000, nullptr, w.club, 20},
  };
  for (const auto& c : cases) {
    // Capacity is worked out from the club's current budget on each call, so changing the field
    // between cases is enough.
    w.club->payrollBudget = c.budget;
    EXPECT_EQ(w.scout->GetScoutingCapacity(c.region, nullptr, c.team), c.looks) << c.budget << " " << int(c.looks);
  }
  EXPECT_FALSE(w.scout->IsInScoutingArea(restOfWorld, nullptr, nullptr));
}

TEST(ScoutWork, ScoutingAreaOfLeagueAndTeam) {
  FixtureWorld world;
  const ScoutingWorld w = world.BuildScoutingWorld();
  CPersonal& scout = *w.scout;
  // With the Ontario state: a league counts only when every club of it is in Ontario.
  EXPECT_FALSE(scout.IsInScoutingArea(nullptr, w.league, nullptr));
  // Only active clubs are counted. With the rival out, the remaining club is in Ontario and the
  // whole league qualifies.
  w.rival->active = false;
  EXPECT_TRUE(scout.IsInScoutingArea(nullptr, w.league, nullptr));
  // Put back, because the region check further down needs a league that is not wholly in Ontario
  // to tell "some club" from "every club".
  w.rival->active = true;
  // A league whose teams span areas goes by the team.
  w.league->foreignersByRegion = true;
  EXPECT_TRUE(scout.IsInScoutingArea(nullptr, w.league, w.club));
  EXPECT_FALSE(scout.IsInScoutingArea(nullptr, w.league, w.rival));
  // When the league goes by team, a missing team cannot be placed, so the answer is no.
  EXPECT_FALSE(scout.IsInScoutingArea(nullptr, w.league, nullptr));
  w.league->foreignersByRegion = false;
  // By region only: some club of the league inside it.
  scout.homeState = -1;
  // The state was cleared first so that the region alone decides. The league now passes with both
  // clubs active, though it failed the stricter state rule above.
  scout.homeRegion = w.geography.regions.greatLakes->id;
  EXPECT_TRUE(scout.IsInScoutingArea(nullptr, w.league, nullptr));
  EXPECT_FALSE(scout.IsInScoutingArea(nullptr, w.euroLeague, nullptr));
  // The region asked about need not be the home region itself.
  EXPECT_TRUE(scout.IsInScoutingArea(w.geography.regions.northAmerica, nullptr, nullptr));
  // With neither a state nor a region the scout has no area of his own, and the league no longer
  // fits.
  scout.homeRegion = -1;
  EXPECT_FALSE(scout.IsInScoutingArea(nullptr, w.league, nullptr));
}

// Done when a 14-day job run weekly reports after its first cycle and ends at its second.
TEST(ScoutWork, TwoWeekJobEndsAtTheSecondCycle) {
  FixtureWorld world;
  const ScoutingWorld w = world.BuildScoutingWorld();
  // A fixed seed makes the draws from the random generator the same on every run.
  RandSeedValue(27);
  CPersonal& scout = *w.scout;
  scout.SetScoutingAssignment(LeagueJob(w, 14, 0));
  // An id no player has, so the last check can tell that the work never wrote to it.
  qint32 named = -5;

  world.SetWorldDate(QDate(2014, 10, 24));  // four days in: too early
  EXPECT_EQ(scout.DoScoutingWork(named), 0);
  // Days left drop by a whole cycle of 7, not day by day, so after four days the full 14 remain.
  EXPECT_EQ(scout.GetScoutJobValue(0, 13), 14.0);

  world.SetWorldDate(QDate(2014, 10, 27));
  EXPECT_EQ(scout.DoScoutingWork(named), 1);
  // The job was assigned on 20 October, so this is day 7, the first full cycle: 14 - 7 = 7.
  EXPECT_EQ(scout.GetScoutJobValue(0, 13), 7.0);
  // The league's three players, best potential first, all looked at; nobody else.
  EXPECT_EQ(scout.scoutingTargets, (QList<CPlayer*>{w.rivals[1], w.rivals[0], w.rivals[2]}));
  EXPECT_EQ(scout.scoutedPlayers, scout.scoutingTargets);
  for (const CPlayer* p : w.rivals) EXPECT_EQ(LevelOf(w.club, p), 1);
  EXPECT_EQ(w.club->FindScoutingReport(w.rivals[0])->reportId, 0);
  EXPECT_EQ(w.club->FindScoutingReport(w.rivals[0])->scoutId, scout.id);
  // The other league's player was never a target, so the club has no report on him.
  EXPECT_EQ(LevelOf(w.club, w.euroPlayer), 0);

  world.SetWorldDate(QDate(2014, 11, 3));
  // The second cycle takes the last 7 days, and reaching 0 turns the result from 1 (report) into 2
  // (ended).
  EXPECT_EQ(scout.DoScoutingWork(named), 2);
  EXPECT_EQ(scout.GetScoutJobValue(0, 13), 0.0);
  EXPECT_EQ(named, -5);  // no named player
}

TEST(ScoutWork, FullyScoutedTargetCostsNoLook) {
  FixtureWorld world;
  const ScoutingWorld w = world.BuildScoutingWorld();
  RandSeedValue(27);
  w.club->payrollBudget = 0;  // three looks
  CPersonal& scout = *w.scout;
  CPlayer* carter = w.rivals[2];
  w.club->FindOrAddScoutingReport(carter)->state = 4;
  ScoutJobCriteria job;
  job.lengthDays = 14;
  scout.SetScoutingAssignment(job);
  // Set after the assignment, which would have emptied it. Targets given by name are worked in
  // this order and are not replaced by a search.
  scout.scoutingTargets = {carter, w.rivals[0], w.rivals[1], w.euroPlayer, w.freeAgent};

  world.SetWorldDate(QDate(2014, 10, 27));
  qint32 named = -1;
  EXPECT_EQ(scout.DoScoutingWork(named), 1);
  // He is named although he got no look, because the id comes from the first entry of the list and
  // not from the first player examined.
  EXPECT_EQ(named, carter->id);  // a job on named players reports the first of them
  EXPECT_EQ(LevelOf(w.club, carter), 4);
  EXPECT_EQ(LevelOf(w.club, w.rivals[0]), 1);
  EXPECT_EQ(LevelOf(w.club, w.rivals[1]), 1);
  EXPECT_EQ(LevelOf(w.club, w.euroPlayer), 1);
  // The three looks went to the second, third and fourth targets, so the fifth was not reached.
  EXPECT_EQ(LevelOf(w.club, w.freeAgent), 0);
  // Progress counts places passed in the list, not looks spent: one skipped plus three looked at
  // makes 4, and the next cycle would go on with the fifth target.
  EXPECT_EQ(scout.assignmentProgress, 4);
}

TEST(ScoutWork, QuietCycleRestartsAScoutForQuality) {
  for (bool quality : {true, false}) {
    FixtureWorld world;
    const ScoutingWorld w = world.BuildScoutingWorld();
    RandSeedValue(27);
    w.club->payrollBudget = 0;  // three looks: the whole league
    CPersonal& scout = *w.scout;
    ScoutJobCriteria job = LeagueJob(w, 28, 5);  // reports never
    job.scoutForQuality = quality;
    scout.SetScoutingAssignment(job);
    // Set before the first cycle, because the scout for quantity sorts by report level when the
    // target list is built. At level 2 this player moves to the end of his list.
    w.club->FindOrAddScoutingReport(w.rivals[0])->state = 2;
    qint32 named = -1;
    world.SetWorldDate(QDate(2014, 10, 27));
    EXPECT_EQ(scout.DoScoutingWork(named), 0);
    // For potential; a scout for quantity takes the least scouted first (ties by ability).
    const QList<CPlayer*> order = quality ? QList<CPlayer*>{w.rivals[1], w.rivals[0], w.rivals[2]}
                                          : QList<CPlayer*>{w.rivals[1], w.rivals[2], w.rivals[0]};
    EXPECT_EQ(scout.scoutingTargets, order) << quality;
    // Three looks cover all three players. The scout for quality goes back to the start of the
    // list, while the other stays at its end.
    EXPECT_EQ(scout.assignmentProgress, quality ? 0 : 3) << quality;
    world.SetWorldDate(QDate(2014, 11, 3));
    EXPECT_EQ(scout.DoScoutingWork(named), 0);
    // Both raise him from 2 to 3 in the first cycle. In the second, the scout for quality passes
    // through the list again and brings him to 4, while the other has no target left and he stays
    // at 3.
    EXPECT_EQ(LevelOf(w.club, w.rivals[0]), quality ? 4 : 3) << quality;
  }
}

TEST(ScoutWork, ReportBackChoices) {
  // Days count from 20 October. Choice 1 is silent on day 7 and reports on day 8, choice 2 is
  // silent on day 21 and reports on day 28, and choice 3 is silent on day 7.
  const struct {
    int reportBack;
    QDate day;
    qint16 result;
  } cases[] = {{1, QDate(2014, 10, 28), 1},
               {1, QDate(2014, 10, 27), 0},
               {2, QDate(2014, 11, 17), 1},
               {2, QDate(2014, 11, 10), 0},
               {3, QDate(2014, 10, 27), 0}};
  for (const auto& c : cases) {
    FixtureWorld world;
    const ScoutingWorld w = world.BuildScoutingWorld();
    RandSeedValue(27);
    // At 112 days the job outlasts the latest date here, day 28, so a result of 1 can only be a
    // report and not the end of the job.
    w.scout->SetScoutingAssignment(LeagueJob(w, 112, c.reportBack));
    world.SetWorldDate(c.day);
    qint32 named = -1;
    EXPECT_EQ(w.scout->DoScoutingWork(named), c.result) << c.reportBack << " " << c.day.toString().toStdString();
  }
}

TEST(ScoutWork, MatchesScoutingJob) {
  FixtureWorld world;
  const ScoutingWorld w = world.BuildScoutingWorld();
  CPlayer* able = w.rivals[0];
  CPlayer* baker = w.rivals[1];
  CPlayer* carter = w.rivals[2];
  CPlayer* dahl = w.euroPlayer;
  CPlayer* evans = w.freeAgent;
  const Geography& g = w.geography;
  // The shortlist cases read the manager's list, so it has to be filled before they run.
  w.manager->shortList << able;
  // A job's ability range is on half the scale of the club's estimate. The cases below put their
  // limits 0.01 to either side of this value to catch a missing factor.
  const double ableSeen = able->GetEstimatedAbility(w.club) * 0.5;
  const int league = w.league->id;
  using Edit = std::function<void(ScoutJobCriteria&)>;
  // Each edit starts from blank criteria, so a case shows the effect of just the fields it sets.
  // Where region and league are both set, the region decides alone. Birth years are inclusive: a
  // player born in 1990 fits a range from 1990 to 1990.
  const struct {
    const char* what;
    CPlayer* player;
    Edit edit;
    bool fits;
  } cases[] = {
      {"league", able, [&](ScoutJobCriteria& j) { j.league = league; }, true},
      {"other league", dahl, [&](ScoutJobCriteria& j) { j.league = league; }, false},
      {"league and another team", able, [&](ScoutJobCriteria& j) { j.league = league, j.team = w.club->id; }, false},
      {"league and his team", able, [&](ScoutJobCriteria& j) { j.league = league, j.team = w.rival->id; }, true},
      {"region", dahl, [&](ScoutJobCriteria& j) { j.region = g.regions.nordic->GetIndex(); }, true},
      {"region beats league", able,
       [&](ScoutJobCriteria& j) { j.region = g.regions.nordic->GetIndex(), j.league = league; }, false},
      {"free agents", evans, [](ScoutJobCriteria& j) { j.freeAgents = true; }, true},
      {"free agents, signed", able, [](ScoutJobCriteria& j) { j.freeAgents = true; }, false},
      {"no free agents", evans, [](ScoutJobCriteria&) {}, false},
      {"shortlist", able, [](ScoutJobCriteria& j) { j.shortlist = true; }, true},
      {"not shortlisted", baker, [](ScoutJobCriteria& j) { j.shortlist = true; }, false},
      {"ability above range", able, [&](ScoutJobCriteria& j) { j.league = league, j.highestAbility = ableSeen - 0.01; },
       false},
      {"ability below range", able, [&](ScoutJobCriteria& j) { j.league = league, j.lowestAbility = ableSeen + 0.01; },
       false},
      {"ability in range", able,
       [&](ScoutJobCriteria& j) {
         j.league = league, j.lowestAbility = ableSeen - 0.01, j.highestAbility = ableSeen + 0.01;
       },
       true},
      {"potential above range", baker, [&](ScoutJobCriteria& j) { j.league = league, j.highestPotential = 4.0; },
       false},
      {"born before the earliest", able, [&](ScoutJobCriteria& j) { j.league = league, j.earliestBirthYear = 1991; },
       false},
      {"born after the latest", able, [&](ScoutJobCriteria& j) { j.league = league, j.latestBirthYear = 1989; }, false},
      {"born within", able,
       [&](ScoutJobCriteria& j) { j.league = league, j.earliestBirthYear = 1990, j.latestBirthYear = 1990; }, true},
      {"goalie", carter, [&](ScoutJobCriteria& j) { j.league = league, j.positionFilter = 1; }, true},
      {"goalie, a centre", able, [&](ScoutJobCriteria& j) { j.league = league, j.positionFilter = 1; }, false},
      {"skater, a goalie", carter, [&](ScoutJobCriteria& j) { j.league = league, j.positionFilter = 2; }, false},
      {"defence", baker, [&](ScoutJobCriteria& j) { j.league = league, j.positionFilter = 3; }, true},
      {"forwards, a defenceman", baker, [&](ScoutJobCriteria& j) { j.league = league, j.positionFilter = 4; }, false},
      {"left defender", baker, [&](ScoutJobCriteria& j) { j.league = league, j.positionFilter = 5; }, true},
      {"center", able, [&](ScoutJobCriteria& j) { j.league = league, j.positionFilter = 8; }, true},
      {"right wing, a centre", able, [&](ScoutJobCriteria& j) { j.league = league, j.positionFilter = 9; }, false},
      {"draft age", evans, [&](ScoutJobCriteria& j) { j.draft = w.draft->id; }, true},
      {"draft, too old", able, [&](ScoutJobCriteria& j) { j.draft = w.draft->id; }, false},
      {"draft, another amateur kind", evans,
       [&](ScoutJobCriteria& j) {
         // This case also changes the draft itself, which is shared by all cases and read only
         // when the player is matched.
         j.draft = w.draft->id;
         w.draft->classAmateurStatus = 2;
       },
       false},
  };
  for (const auto& c : cases) {
    ScoutJobCriteria job;
    c.edit(job);
    w.scout->SetScoutingAssignment(job);
    EXPECT_EQ(w.scout->MatchesScoutingJob(c.player), c.fits) << c.what;
    // Undoes the edit to the shared draft. The draft checks after the loop need status 0, or they
    // would fail to match for the wrong reason.
    w.draft->classAmateurStatus = 0;
  }

  // Rights, injuries, full reports and a draft with no full league.
  ScoutJobCriteria job;
  job.draft = w.draft->id;
  w.scout->SetScoutingAssignment(job);
  // A draft job passes over a player whose rights in the league are already held. Clearing them
  // with -1 makes him fit again, so the next refusal comes from the league alone.
  evans->SetRightsTeam(league, w.rival->id);
  EXPECT_FALSE(w.scout->MatchesScoutingJob(evans));
  evans->SetRightsTeam(league, -1);
  w.league->isFullLeague = false;
  EXPECT_FALSE(w.scout->MatchesScoutingJob(evans));
  w.league->isFullLeague = true;

  job = ScoutJobCriteria();
  job.league = league;
  job.rightsAvailable = true;
  w.scout->SetScoutingAssignment(job);
  able->SetRightsTeam(league, w.rival->id);
  EXPECT_FALSE(w.scout->MatchesScoutingJob(able));
  // Rights held by the scout's own club do not rule a player out, only those of another club.
  able->SetRightsTeam(league, w.club->id);
  EXPECT_TRUE(w.scout->MatchesScoutingJob(able));
  // 0 is already an injury; -1 is the healthy value. It is put back below so that the next refusal
  // is due to the full report.
  able->injury = 0;
  EXPECT_FALSE(w.scout->MatchesScoutingJob(able));
  able->injury = -1;
  w.club->FindOrAddScoutingReport(able)->state = 4;
  EXPECT_FALSE(w.scout->MatchesScoutingJob(able));
  w.scout->ClearScoutingAssignment();
  // Asked about another player, because the one above is refused for his full report in any case.
  EXPECT_FALSE(w.scout->MatchesScoutingJob(baker));
}
