/*
 * Checks what RunLeagueDrafts does for one league on a given day: it sets the pick order on the
 * day before the draft, then on draft day asks one team after another for a pick and moves the
 * draft events on a year. Most tests put a JobSpy in place before the run and compare the teams of
 * its MakeDraftPick calls with the expected sequence. The draft object carries the order and the
 * concluded flag from one run to the next, so the tests reset them where a second run must start
 * afresh. Team ids in literal orders count from 0 in the order the teams were added.
 */
#include "sim/calendar/draftpass.h"

#include <gtest/gtest.h>

#include "fixtures/draft_world.h"
#include "fixtures/fixture_world.h"
#include "sim/calendar/daystate.h"
#include "sim/calendar/leaguepass.h"
#include "support/day_state.h"
#include "support/job_spy.h"
#include "world/gm/dailyteamjobs.h"
#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

const QDate kDraftDay(2015, 6, 27);

// A played league with its teams.
CLeague* AddPlayedLeague(FixtureWorld& world, const QString& name, int teams) {
  // Teams get their ids in the order they are added across all leagues: two teams here and one in
  // the next league give ids 0, 1 and then 2. The tests rely on this when they write ids directly
  // or index g_TeamList.
  CLeague* league = world.AddLeague(name);
  league->isPlayable = true;
  for (int i = 0; i < teams; ++i) world.AddTeam(league->id);
  return league;
}

// Keeps the order of the calls and any repeats, so a team that picks twice in a row appears twice.
// Other jobs the spy recorded are dropped.
QList<qint32> PickingTeams(const JobSpy& spy) {
  QList<qint32> teams;
  for (const JobCall& call : spy.calls)
    if (call.job == KiJob::MakeDraftPick) teams.append(call.team);
  return teams;
}

// The first pick table of a team: this year's rounds 1.. owned by `owners`.
void SetPickOwners(CTeam* team, const QList<qint32>& owners) {
  // The table is flat, three values to a pick: year, round counted from 1, owner id. Three owners
  // give nine values but a draftPickCount of 3, since the count is in picks. Old rows are cleared
  // first so that they cannot answer for a round.
  team->draftPicks.clear();
  for (int round = 0; round < owners.size(); ++round)
    team->draftPicks << quint16(kDraftDay.year()) << quint16(round + 1) << quint16(owners.at(round));
  team->draftPickCount = static_cast<quint16>(owners.size());
}

TEST(DraftPass, PartnersAndTheLeagueThatSetsASharedOrder) {
  FixtureWorld world;
  CLeague* a = AddPlayedLeague(world, QStringLiteral("A"), 0);
  CLeague* b = AddPlayedLeague(world, QStringLiteral("B"), 0);
  CLeague* notFull = AddPlayedLeague(world, QStringLiteral("Not full"), 0);
  CLeague* c = AddPlayedLeague(world, QStringLiteral("C"), 0);
  CLeague* d = AddPlayedLeague(world, QStringLiteral("D"), 0);
  CDraft* draft = world.AddDraft();
  // This league points to the same draft but is not a full league, so the search for partners
  // passes over it and A gets B and C.
  notFull->isFullLeague = false;
  a->draftIndex = draft->id;
  // B shares the draft as its second one, which makes it a partner just as a first draft would.
  b->secondDraftIndex = draft->id;
  notFull->draftIndex = draft->id;
  c->draftIndex = draft->id;
  d->draftIndex = draft->id;  // a fourth league is no partner of A

  const DraftPartners ofA = FindDraftPartners(*a, *draft);
  EXPECT_EQ(ofA.first, b);
  EXPECT_EQ(ofA.second, c);
  // Of the three sharing leagues A was added first and sets the order, while B and C leave it to
  // A. A league without partners sets its own, as the last check shows with an empty
  // DraftPartners.
  EXPECT_TRUE(SetsSharedDraftOrder(*a, ofA));
  const DraftPartners ofC = FindDraftPartners(*c, *draft);
  EXPECT_EQ(ofC.first, a);
  EXPECT_EQ(ofC.second, b);
  EXPECT_FALSE(SetsSharedDraftOrder(*c, ofC));
  EXPECT_FALSE(SetsSharedDraftOrder(*b, FindDraftPartners(*b, *draft)));
  EXPECT_TRUE(SetsSharedDraftOrder(*a, DraftPartners{}));
}

TEST(DraftPass, DraftDayRunsEveryPickWithThePickOwnersAndMovesTheEvents) {
  FixtureWorld world;
  CLeague* league = AddPlayedLeague(world, QStringLiteral("League"), 2);
  CLeague* partner = AddPlayedLeague(world, QStringLiteral("Partner"), 1);
  CTeam* t0 = g_TeamList.at(0);
  CTeam* t1 = g_TeamList.at(1);
  CTeam* other = g_TeamList.at(2);
  // Two slots to a round: t0, t1, then t1, t0, then t0, t1. With the owners set below, slot 1 goes
  // from t1 to t0. Slot 4 stays with t0, because an owner from another league is not accepted,
  // which gives t0, t0, t1, t0, t0, t1.
  const QVector<qint32> order = {t0->id, t1->id, t1->id, t0->id, t0->id, t1->id};
  CDraft* draft = world.AddDraftOn(kDraftDay, 3, 2, order);
  league->draftIndex = draft->id;
  partner->draftIndex = draft->id;
  // t1's first-round pick belongs to t0; t0's third-round pick to a team of another league.
  SetPickOwners(t1, {t0->id, t1->id, t1->id});
  SetPickOwners(t0, {t0->id, t0->id, other->id});
  // Set beforehand so that the check after the run proves the draft resets it.
  t0->draftDone = true;
  AddLeagueEvent(kDraftDay, kEventDraft, league->id);
  AddLeagueEvent(kDraftDay, kEventDraft, partner->id);

  {
    JobSpy spy;
    DayState before = DayOn(world, kDraftDay.addDays(-1));
    RunLeagueDrafts(before, *league);
    EXPECT_TRUE(PickingTeams(spy).isEmpty());
    // The new order covers both leagues: 3 rounds x 3 teams = 9 slots in place of the 6 given
    // above.
    EXPECT_EQ(draft->order.size(), 3 * 3) << "the day before sets the order of both leagues";
  }
  draft->order = order;  // the pick owners are looked up from this order
  JobSpy spy;
  DayState day = DayOn(world, kDraftDay);
  // Run for the first league alone, yet the partner's event moves too, as the last check shows.
  RunLeagueDrafts(day, *league);
  EXPECT_EQ(PickingTeams(spy), (QList<qint32>{t0->id, t0->id, t1->id, t0->id, t0->id, t1->id}));
  EXPECT_FALSE(t0->draftDone);
  EXPECT_FALSE(HasLeagueEventOnDate(kEventDraft, league->id, kDraftDay));
  EXPECT_TRUE(HasLeagueEventOnDate(kEventDraft, league->id, kDraftDay.addYears(1)));
  EXPECT_TRUE(HasLeagueEventOnDate(kEventDraft, partner->id, kDraftDay.addYears(1)));
}

TEST(DraftPass, AShortOrderPassesTheSlotsItLacks) {
  FixtureWorld world;
  CLeague* league = AddPlayedLeague(world, QStringLiteral("League"), 2);
  // Two rounds of two picks make 4 slots, but the order names 3 teams. The last slot asks nobody
  // and the run still ends normally.
  CDraft* draft = world.AddDraftOn(kDraftDay, 2, 2, {0, 1, 1});
  league->draftIndex = draft->id;
  JobSpy spy;
  DayState day = DayOn(world, kDraftDay);
  RunLeagueDrafts(day, *league);
  EXPECT_EQ(PickingTeams(spy), (QList<qint32>{0, 1, 1}));
}

TEST(DraftPass, NoAutomaticDraftWhenTheHumanTakesPartOrTheDraftIsNotDue) {
  FixtureWorld world;
  CLeague* league = AddPlayedLeague(world, QStringLiteral("League"), 2);
  CLeague* partner = AddPlayedLeague(world, QStringLiteral("Partner"), 1);
  CDraft* draft = world.AddDraftOn(kDraftDay, 1, 2, {0, 1});
  league->draftIndex = draft->id;
  partner->draftIndex = draft->id;
  CPersonal* manager = world.AddHumanManager(2);  // with the partner's team
  DayState day = DayOn(world, kDraftDay);
  day.manager = manager;
  day.managerTeam = g_TeamList.at(2);

  const struct {
    const char* what;
    bool takesPart;
    bool concluded;
    bool emptyOrder;
    bool secondOnly;
    bool picks;
  } cases[] = {
      {"human of a partner league takes part", true, false, false, false, false},
      {"human leaves the draft to the computer", false, false, false, false, true},
      {"draft concluded", false, true, false, false, false},
      {"empty order", false, false, true, false, false},
      {"a second draft without a first", false, false, false, true, false},
  };
  for (const auto& c : cases) {
    // All cases share one league and one draft, so each turn writes these switches anew and
    // inherits none from the case before.
    manager->stopOnDraftDay = c.takesPart;
    draft->isConcluded = c.concluded;
    draft->order = c.emptyOrder ? QVector<qint32>{} : QVector<qint32>{0, 1};
    // Here -1 means no draft. With secondOnly the draft hangs on the league's second index alone,
    // and that does not start it.
    league->draftIndex = c.secondOnly ? -1 : draft->id;
    league->secondDraftIndex = c.secondOnly ? draft->id : -1;
    JobSpy spy;
    RunLeagueDrafts(day, *league);
    EXPECT_EQ(!PickingTeams(spy).isEmpty(), c.picks) << c.what;
  }
}

TEST(DraftPass, ExpansionAndInitialDraftsPickInOrderOnTheirDay) {
  FixtureWorld world;
  CLeague* league = AddPlayedLeague(world, QStringLiteral("League"), 2);
  CTeam* t1 = g_TeamList.at(1);
  // If the table were asked, both expansion picks would go to team 0 and the expected list would
  // be 0, 0 instead of 1, 1.
  SetPickOwners(t1, {0, 0});  // not asked: these drafts follow the order
  CDraft* expansion = world.AddDraftOn(kDraftDay, 2, 1, {1, 1});
  expansion->isExpansionDraft = true;
  expansion->expansionLeagueId = league->id;
  AddLeagueEvent(kDraftDay, kEventExpansionDraft, league->id);
  CDraft* initial = world.AddDraftOn(kDraftDay.addDays(5), 1, 2, {1, 0});
  initial->isInitialDraft = true;
  league->initialDraftIndex = initial->id;
  AddLeagueEvent(initial->date, kEventInitialDraft, league->id);

  {
    JobSpy spy;
    DayState day = DayOn(world, kDraftDay);
    RunLeagueDrafts(day, *league);
    EXPECT_EQ(PickingTeams(spy), (QList<qint32>{1, 1}));
  }
  JobSpy spy;
  DayState day = DayOn(world, initial->date);
  RunLeagueDrafts(day, *league);
  EXPECT_EQ(PickingTeams(spy), (QList<qint32>{1, 0}));
  // A human manager of the league keeps the initial draft for the draft screen.
  CPersonal* manager = world.AddHumanManager(0);
  day.manager = manager;
  day.managerTeam = g_TeamList.at(0);
  // The spy still holds the two picks of the run before, which would hide an empty result.
  spy.calls.clear();
  RunLeagueDrafts(day, *league);
  EXPECT_TRUE(PickingTeams(spy).isEmpty());
}

TEST(DraftPass, AComputerDraftOfSevenRoundsForThirtyTeams) {
  FixtureWorld world;
  DraftWorld w = BuildDraftWorld(world, 30, 7);
  const QList<CPlayer*> candidates = AddDraftCandidates(world, 1000);
  w.draft->GenerateDraftClass(w.league, nullptr, nullptr);
  ASSERT_EQ(w.draft->prospects.size(), 510);
  // A copy of the whole class, so that the counts below cover all 510 players whatever the draft
  // does to its own list.
  const QList<CPlayer*> drafted = w.draft->prospects;
  AddLeagueEvent(w.draft->date, kEventDraft, w.league->id);

  DayState before = DayOn(world, w.draft->date.addDays(-1));
  RunLeagueDrafts(before, *w.league);
  ASSERT_EQ(w.draft->order.size(), 210);
  EXPECT_EQ(w.draft->order.first(), w.teams.last()->id) << "the worst team picks first";

  int picks = 0;
  // The observer holds a reference to the local counter, so it is taken off right after the run,
  // before the counter goes out of scope.
  SetKiJobObserver([&](KiJob job, const CTeam& team) {
    if (job == KiJob::MakeDraftPick) ++picks;
    Q_UNUSED(team);
  });
  DayState day = DayOn(world, w.draft->date);
  RunLeagueDrafts(day, *w.league);
  SetKiJobObserver(nullptr);

  EXPECT_EQ(picks, 210);
  EXPECT_TRUE(w.draft->isConcluded);
  EXPECT_TRUE(w.draft->IsComplete());
  int withRights = 0;
  int marked = 0;
  for (const CPlayer* p : drafted) {
    // A team id means he was drafted, -2 that he was passed over, -1 that nobody holds him. 30
    // teams x 7 rounds = 210 drafted, and 510 - 210 = 300 are left to be marked.
    const qint32 rights = p->GetRightsTeam(w.league->id);
    if (rights >= 0) ++withRights;
    if (rights == -2) ++marked;
  }
  EXPECT_EQ(withRights, 210);
  EXPECT_EQ(marked, 300) << "every undrafted prospect loses his eligibility";
  EXPECT_EQ(candidates.last()->GetRightsTeam(w.league->id), -1) << "not in the class: untouched";
  for (const CTeam* team : w.teams) {
    // Four years of 7 rounds make 28 rows, sorted by year: row 0 is in 2016 and row 27 in 2019, so
    // no row of the 2015 draft is left.
    ASSERT_EQ(team->draftPickCount, 28);
    EXPECT_EQ(team->GetDraftPicks(0, 0), 2016) << team->id;
    EXPECT_EQ(team->GetDraftPicks(27, 0), 2019) << team->id;
  }
}

}  // namespace
