#include "world/gm/dailyteamjobs.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QVector>

#include "fixtures/fixture_world.h"
#include "world/gm/gmnews.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/arena.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

struct JobCall {
  KiJob job;
  qint32 team;
  QDate date;
};

// Records every job the schedule starts while it lives.
class JobSpy {
 public:
  JobSpy() {
    SetKiJobObserver([this](KiJob job, const CTeam& team) { calls.append({job, team.id, WorldDate()}); });
  }
  ~JobSpy() { SetKiJobObserver(nullptr); }
  JobSpy(const JobSpy&) = delete;
  JobSpy& operator=(const JobSpy&) = delete;

  QList<QDate> DatesOf(KiJob job, const CTeam* team) const {
    QList<QDate> dates;
    for (const JobCall& call : calls)
      if (call.job == job && call.team == team->id) dates.append(call.date);
    return dates;
  }

  QVector<JobCall> calls;
};

TEST(DailyTeamJobs, AYearOfTheScheduleForAClubAndItsFarmTeam) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  world.AddScheduleGame(w.league, QDate(2014, 10, 8), w.team->id, w.rival->id);
  world.AddScheduleGame(w.league, QDate(2015, 4, 10), w.rival->id, w.team->id);
  RandSeedValue(11);
  JobSpy spy;
  const QDate first(2014, 7, 1);
  for (int day = 0; day < 365; ++day) {
    world.SetWorldDate(first.addDays(day));
    RunKiTeamDay();
  }

  QList<QDate> callUps;
  for (QDate month = first; month < first.addDays(365); month = month.addMonths(1)) {
    callUps.append(QDate(month.year(), month.month(), 3));
    if (month.month() == 7 || month.month() == 8) {
      callUps.append(QDate(month.year(), month.month(), 10));
      callUps.append(QDate(month.year(), month.month(), 25));
    }
  }
  std::sort(callUps.begin(), callUps.end());
  EXPECT_EQ(spy.DatesOf(KiJob::CallUpPlayers, w.team), callUps);
  const QList<QDate> sendDowns = spy.DatesOf(KiJob::SendDownToSecondFarmTeam, w.team);
  ASSERT_EQ(sendDowns.size(), 12);
  for (const QDate& date : sendDowns) EXPECT_EQ(date.day(), 21) << qPrintable(date.toString());
  EXPECT_TRUE(spy.DatesOf(KiJob::CallUpPlayers, w.farm).isEmpty());
  EXPECT_TRUE(spy.DatesOf(KiJob::SendDownToSecondFarmTeam, w.farm).isEmpty());

  EXPECT_TRUE(spy.DatesOf(KiJob::UpdateTradingBlock, w.team).contains(QDate(2014, 7, 2)));
  EXPECT_EQ(spy.DatesOf(KiJob::OwnerSeasonReview, w.team), QList<QDate>{QDate(2015, 4, 17)});
  EXPECT_EQ(spy.DatesOf(KiJob::UpdateAverageAttendance, w.team), QList<QDate>{QDate(2015, 6, 30)});
  EXPECT_EQ(spy.DatesOf(KiJob::AssignGoalieRoles, w.team), QList<QDate>{QDate(2014, 10, 1)});
  EXPECT_EQ(spy.DatesOf(KiJob::AssignSupplementaryRoles, w.team), QList<QDate>{QDate(2014, 10, 1)});
  // Injuries are drawn while games are still to come.
  const QList<QDate> injuries = spy.DatesOf(KiJob::RollDailyInjury, w.team);
  ASSERT_FALSE(injuries.isEmpty());
  EXPECT_EQ(injuries.first(), first);
  EXPECT_EQ(injuries.last(), QDate(2015, 4, 9));
}

TEST(DailyTeamJobs, InSeasonCallUpsNeedTheRegularSeasonAndPlayerDevelopment) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  JobSpy spy;
  struct Case {
    quint16 phase;
    bool development;
    quint16 gameMode;
    quint16 historicalDevelopment;
    bool runs;
  };
  const Case cases[] = {
      {kPhaseRegularSeason, true, 0, 0, true},   {kPhasePlayoffs, true, 0, 0, false},
      {kPhaseRegularSeason, false, 0, 0, false}, {kPhaseRegularSeason, true, 2, 0, false},
      {kPhaseRegularSeason, true, 2, 1, true},
  };
  for (const Case& c : cases) {
    spy.calls.clear();
    w.league->seasonPhase = c.phase;
    g_WorldState->DevelopmentEnabled = c.development;
    g_WorldState->GameMode = c.gameMode;
    g_WorldState->HistoricalDevelopment = c.historicalDevelopment;
    world.SetWorldDate(QDate(2014, 11, 3));
    RunKiTeamJobs(*w.team);
    world.SetWorldDate(QDate(2014, 7, 10));  // summer call-ups test none of these
    RunKiTeamJobs(*w.team);
    const QList<QDate> expected =
        c.runs ? QList<QDate>{QDate(2014, 11, 3), QDate(2014, 7, 10)} : QList<QDate>{QDate(2014, 7, 10)};
    EXPECT_EQ(spy.DatesOf(KiJob::CallUpPlayers, w.team), expected) << c.phase << c.development << c.gameMode;
  }
  spy.calls.clear();
  w.team->humanControlled = true;  // transactions handled by the manager
  RunKiTeamJobs(*w.team);
  EXPECT_TRUE(spy.DatesOf(KiJob::CallUpPlayers, w.team).isEmpty());
}

TEST(DailyTeamJobs, RosterCheckFlagsBeforeTheOpenerUnderACap) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  w.rules->salaryCap = 60000000;
  world.AddScheduleGame(w.league, QDate(2014, 10, 8), w.team->id, w.rival->id);
  JobSpy spy;
  for (int before = 21; before >= 5; --before) {
    world.SetWorldDate(QDate(2014, 10, 8).addDays(-before));
    RunKiTeamJobs(*w.team);
    EXPECT_EQ(w.team->rosterCheckPending, before == 20 || before == 13 || before == 6) << before;
    RunKiRosterChecks();
    EXPECT_FALSE(w.team->rosterCheckPending);
  }
  EXPECT_EQ(spy.DatesOf(KiJob::CheckRoster, w.team),
            (QList<QDate>{QDate(2014, 9, 18), QDate(2014, 9, 25), QDate(2014, 10, 2)}));
}

// The trade reactions posted while a test runs.
QVector<quint16> g_reactionGrades;
void RecordReaction(CTradeOffer* /*offer*/, CTeam* /*team*/, quint16 grade) { g_reactionGrades.append(grade); }

TEST(DailyTeamJobs, AHumanOfferWaitsItsDelayThenIsAnsweredAndLateTradesAreRefused) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  w.rival->humanControlled = true;
  g_reactionGrades.clear();
  SetTradeReactionPoster(&RecordReaction);
  auto* offer = new CTradeOffer();
  offer->id = g_TradeOfferList.size();
  offer->teamOne = w.rival->id;
  offer->teamTwo = w.team->id;
  offer->status = CTradeOffer::kSubmitted;
  offer->answerDelay = 2;
  g_TradeOfferList.append(offer);
  JobSpy spy;
  for (int day = 1; day <= 3; ++day) {
    world.SetWorldDate(QDate(2014, 11, day));
    RunKiTradeOfferAnswers();
    EXPECT_EQ(offer->status, day < 3 ? CTradeOffer::kSubmitted : CTradeOffer::kRejected) << day;
  }
  EXPECT_EQ(spy.DatesOf(KiJob::AnswerTradeOffer, w.team), QList<QDate>{QDate(2014, 11, 3)});
  EXPECT_EQ(g_reactionGrades.size(), 1);  // the answer goes to the human team

  w.rules->hasTradingDeadline = true;
  w.rules->tradingDeadline = QDate(2014, 11, 2);
  offer->status = CTradeOffer::kSubmitted;
  w.team->KiAnswerTradeOffer(offer->id);
  EXPECT_EQ(offer->status, CTradeOffer::kRejected);
  EXPECT_EQ(g_reactionGrades.size(), 1);  // refused by the deadline, not graded or answered
  w.team->KiAnswerTradeOffer(99);         // no such offer: nothing
  SetTradeReactionPoster(nullptr);
}

TEST(AverageAttendance, MovesByTheWinShareAndStaysWithinTheArena) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  struct Case {
    bool draws;
    quint16 wins, losses;
    qint32 before, capacity, after;
  };
  const Case cases[] = {
      {true, 0, 0, 10000, 0, 9500},    {false, 0, 0, 10000, 0, 9440}, {false, 40, 0, 10000, 0, 10440},
      {false, 20, 20, 10000, 0, 9940}, {false, 0, 10, 300, 0, 0},     {false, 40, 0, 18000, 18200, 18200},
  };
  CArena* arena = world.AddArena(0);
  w.team->arena = arena->id;
  for (const Case& c : cases) {
    w.rules->overtimeDraw = c.draws;
    w.team->seasonLine.Counter(kStatWins) = c.wins;
    w.team->seasonLine.Counter(kStatLosses) = c.losses;
    w.team->averageAttendance = c.before;
    arena->capacity = c.capacity;
    w.team->UpdateAverageAttendance();
    EXPECT_EQ(w.team->averageAttendance, c.after) << c.wins << "-" << c.losses << " from " << c.before;
  }
}

TEST(TryoutRelease, EveryTryoutOfTheRosterEndsAndAFreeAgentStaysInTheWorld) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  CPlayer* regular = world.AddOrganisationPlayer(w.team, kPositionCentre, 6.0, 25);
  world.AddContract(regular, w.team->id, CContract::kCurrent, {1000000});
  CPlayer* first = world.AddOrganisationPlayer(w.team, kPositionCentre, 5.0, 25);
  CPlayer* second = world.AddOrganisationPlayer(w.team, kPositionLeftWing, 5.0, 25);
  first->AddTryoutContract(w.team->id);
  second->AddTryoutContract(w.team->id);
  w.team->forwardLines = QVector<qint32>(kForwardLineSlots, -1);
  w.team->forwardLines[1] = first->id;
  w.team->AddToFranchiseRoster(first);  // already there: not listed twice
  EXPECT_EQ(w.team->franchiseRoster.count(first), 1);

  w.team->ReleaseTryoutPlayers();

  EXPECT_EQ(w.team->franchiseRoster, QList<CPlayer*>{regular});
  EXPECT_EQ(w.team->forwards, QList<CPlayer*>{regular});
  EXPECT_EQ(w.team->forwardLines.at(1), -1);
  for (const CPlayer* released : {first, second}) {
    EXPECT_EQ(released->team, -1);
    EXPECT_EQ(released->franchiseTeamId, -1);
    EXPECT_EQ(released->GetTryoutContract(), nullptr);
    ASSERT_EQ(released->contracts.size(), 1);
    EXPECT_EQ(released->contracts.at(0).type, CContract::kTryoutReleased);
  }
  EXPECT_EQ(regular->team, w.team->id);
}

TEST(LoanRecall, LoanedPlayersComeBackToTheOrganisation) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  CPlayer* loaned = world.AddOrganisationPlayer(w.team, kPositionLeftDefence, 6.0, 22);
  w.team->franchiseRoster.removeAll(loaned);
  loaned->team = w.outsideClub->id;
  loaned->rosterStatus = kRosterCapNotCounted;
  w.outsideClub->defencePairs = QVector<qint32>(kDefencePairSlots, -1);
  w.outsideClub->defencePairs[0] = loaned->id;
  w.outsideClub->captain = loaned->id;
  CPlayer* onFarm = world.AddOrganisationPlayer(w.team, kPositionCentre, 6.0, 22);
  onFarm->team = w.farm->id;

  w.team->RecallLoanedPlayers();

  EXPECT_EQ(loaned->team, w.team->id);  // placed by the computer's roster moves
  EXPECT_EQ(loaned->rosterStatus, kRosterActive);
  EXPECT_EQ(w.team->franchiseRoster.count(loaned), 1);
  EXPECT_EQ(w.outsideClub->defencePairs.at(0), -1);
  EXPECT_EQ(w.outsideClub->captain, -1);
  // Within the organisation: no loan to recall (the roster check that follows may call him up).
  EXPECT_TRUE(onFarm->team == w.farm->id || onFarm->team == w.team->id) << onFarm->team;
  EXPECT_EQ(w.team->franchiseRoster.count(onFarm), 1);

  loaned->team = w.outsideClub->id;
  w.team->humanControlled = true;
  w.team->RecallLoanedPlayers();
  EXPECT_EQ(loaned->team, w.team->id);
  EXPECT_EQ(w.team->franchiseRoster.count(loaned), 1);
}

}  // namespace
