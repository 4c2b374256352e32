#include "world/gm/dailyteamjobs.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QVector>

#include "fixtures/fixture_world.h"
#include "fixtures/hotseat_world.h"
#include "support/job_spy.h"
#include "support/random_control.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/arena.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/injury.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

TEST(DailyTeamJobs, AHumanOfferWaitsItsDelayThenIsAnsweredAndLateTradesAreRefused) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  w.rival->humanControlled = true;
  QList<TradeOfferAnswered> answers;
  auto answered = SubscribeWorldEvent<TradeOfferAnswered>(WorldSubscriberRank::kObserver,
                                                          [&](const TradeOfferAnswered& e) { answers << e; });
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
    // The empty offer is even (grade 6): accepted, and the human side has the last word.
    EXPECT_EQ(offer->status, day < 3 ? CTradeOffer::kSubmitted : CTradeOffer::kFinalWord) << day;
  }
  EXPECT_EQ(spy.DatesOf(KiJob::AnswerTradeOffer, w.team), QList<QDate>{QDate(2014, 11, 3)});
  ASSERT_EQ(answers.size(), 1);  // the answer goes to the human team
  EXPECT_EQ(answers.first().offer, offer->id);
  EXPECT_EQ(answers.first().answeringTeam, w.team->id);
  EXPECT_EQ(answers.first().grade, 6);

  w.rules->hasTradingDeadline = true;
  w.rules->tradingDeadline = QDate(2014, 11, 2);
  offer->status = CTradeOffer::kSubmitted;
  w.team->KiAnswerTradeOffer(offer->id);
  EXPECT_EQ(offer->status, CTradeOffer::kRejected);
  EXPECT_EQ(answers.size(), 1);    // refused by the deadline, not graded or answered
  w.team->KiAnswerTradeOffer(99);  // no such offer: nothing
  EXPECT_EQ(answers.size(), 1);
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

// A human-run club that loses a loaned player is the one told.
TEST(LoanRecall, TheHumanClubHeLeavesGetsTheCallUpNews) {
  FixtureWorld world;
  OrganisationWorld w = world.BuildOrganisationWorld();
  CPlayer* loaned = world.AddOrganisationPlayer(w.team, kPositionLeftDefence, 6.0, 22);
  w.team->franchiseRoster.removeAll(loaned);
  loaned->team = w.outsideClub->id;
  w.outsideClub->humanControlled = true;
  QList<qint32> recalledFrom;
  auto calls = SubscribeWorldEvent<PlayerCalledUp>(WorldSubscriberRank::kObserver, [&](const PlayerCalledUp& e) {
    if (e.player == loaned->id) recalledFrom << e.fromTeam;
  });
  w.team->RecallLoanedPlayers();
  EXPECT_EQ(recalledFrom, QList<qint32>{w.outsideClub->id});
}

}  // namespace

// The daily roll draws one of the club's healthy players of the drawn group, each once however
// often the rosters list him, and from the club's rosters as they are at that roll.
TEST(DailyInjuryRoll, DrawsEachHealthyPlayerOfTheGroupOnceFromTodaysRoster) {
  FixtureWorld world;
  PracticeWorld w = BuildPracticeWorld(world);
  const QList<CPlayer*> forwards = w.players.mid(8);  // 12 forwards after 2 goalies and 6 defencemen
  ASSERT_EQ(forwards.size(), 12);
  // A 5-day knock for whoever is drawn: chance, band, length, type and the day-to-day draws.
  const auto rollWith = [&](double indexDraw) {
    ScopedRandScript script({0.5, indexDraw, 0.0, 0.8, 0.7, 0.4, 0.0, 0.0});
    w.club->KiRollDailyInjury();
    CPlayer* hurt = nullptr;
    for (CPlayer* player : w.players)
      if (player->injury != kNoInjury) {
        EXPECT_EQ(hurt, nullptr) << "a second player hurt";
        hurt = player;
      }
    if (hurt) {
      hurt->injury = kNoInjury;
      hurt->injuryDaysLeft = 0;
      hurt->playingHurt = false;
      hurt->injuryReduction = 0;
    }
    return hurt;
  };
  // The first forward listed a second time: twelve to draw from, not thirteen (0.95 draws the
  // 12th of 12, or the repeat of the 1st of 13).
  w.club->franchiseRoster.append(forwards.first());
  EXPECT_EQ(rollWith(0.95), forwards.last());
  // The last forward has left: the next roll draws among the other eleven.
  forwards.last()->team = kNoIndex;
  EXPECT_EQ(rollWith(0.95), forwards.at(10));
  // An injured forward is not drawn: 0.0 passes over the first, now hurt, to the second.
  forwards.first()->injury = w.knock->id;
  forwards.first()->injuryDaysLeft = 3;
  ScopedRandScript script({0.5, 0.0, 0.0, 0.8, 0.7, 0.4, 0.0, 0.0});
  w.club->KiRollDailyInjury();
  EXPECT_NE(forwards.at(1)->injury, kNoInjury);
}

// The group drawn picks the players the roll draws among, at the bands' edges too: the club's own
// healthy players of that group, then those of its parent's roster who play for it.
TEST(DailyInjuryRoll, DrawsAmongTheDrawnGroupOfTheClubAndItsParentsRosters) {
  FixtureWorld world;
  PracticeWorld w = BuildPracticeWorld(world);
  CTeam* parent = world.AddTeam(w.league->id);
  w.club->parentTeams[0] = parent->id;
  const auto addParentPlayer = [&](int position, qint32 team) {
    CPlayer* player = world.AddPlayer(team);
    player->position = position;
    player->positionRatings = QVector<quint16>(12, 0);
    player->positionRatings[2 * position] = 18;
    player->SetBirthDate(QDate(1989, 6, 1));
    player->aging = 10;
    parent->franchiseRoster.append(player);
    return player;
  };
  CPlayer* loanedDefenceman = addParentPlayer(kPositionLeftDefence, w.club->id);
  addParentPlayer(kPositionRightDefence, parent->id);  // plays for the parent: not drawn
  CPlayer* loanedGoalie = addParentPlayer(kPositionGoalie, w.club->id);
  const QList<CPlayer*> goalies = w.players.mid(0, 2);
  const QList<CPlayer*> defence = w.players.mid(2, 6);
  const QList<CPlayer*> forwards = w.players.mid(8);
  const struct {
    double groupDraw;
    double indexDraw;
    CPlayer* expected;
  } cases[] = {
      {0.0, 0.0, goalies.first()},     {0.07, 0.99, loanedGoalie},     {0.07, 0.5, goalies.last()},
      {0.0701, 0.0, defence.first()},  {0.33, 0.99, loanedDefenceman}, {0.33, 0.8, defence.last()},
      {0.3301, 0.0, forwards.first()}, {1.0, 0.99, forwards.last()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "group draw " << c.groupDraw << ", index draw " << c.indexDraw);
    {
      ScopedRandScript script({c.groupDraw, c.indexDraw, 0.0, 0.8, 0.7, 0.4, 0.0, 0.0});
      w.club->KiRollDailyInjury();
    }
    EXPECT_NE(c.expected->injury, kNoInjury);
    for (CPlayer* player : g_PlayerList) {
      if (player != c.expected) {
        EXPECT_EQ(player->injury, kNoInjury) << "player " << player->id;
      }
      player->injury = kNoInjury;
      player->injuryDaysLeft = 0;
      player->playingHurt = false;
      player->injuryReduction = 0;
    }
  }
}
