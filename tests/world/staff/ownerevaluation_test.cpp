// The owner's monthly and season-end judgement of his general manager.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/stafflife_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/game.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

// Writes the raw points counter, which is 16 bits wide, so a test can order the teams without
// playing games.
void SetPoints(CTeam* team, int points) { team->seasonLine.Counter(kStatPoints) = static_cast<quint16>(points); }

// The tournament belongs to the league through leagueId alone. Tests that leave this call out
// judge a league without playoffs.
CTournament* AddPlayoffs(FixtureWorld& world, const CLeague* league) {
  CTournament* playoffs = world.AddTournament();
  playoffs->kind = kTournamentPlayoffs;
  playoffs->leagueId = league->id;
  return playoffs;
}

// Catches the owner's monthly reviews while it lives.
struct BoardMessages {
  QList<OwnerReviewedManager> posted;
  // The handler captures this, so the object must stay where it was created. The subscription is
  // declared after the list and is therefore destroyed first: no event can reach a list that is
  // already gone.
  WorldEventSubscription onReview = SubscribeWorldEvent<OwnerReviewedManager>(
      WorldSubscriberRank::kObserver, [this](const OwnerReviewedManager& e) { posted << e; });
};

}  // namespace

// The change is a base amount for goal and band, less an impatience term q in the weaker bands,
// plus or minus twice the second draw. For goal 2 in the lead the base is +12, so 50 becomes 62. A
// second draw of 0.75 then gives 63.5 or 60.5, stored as 63 and 60.
TEST(OwnerEvaluation, MonthlyChangeByGoalBandAndPatience) {
  const struct {
    const char* name;
    quint16 goal;
    int points;  // the leader has 100; 0 is last
    quint16 patience;
    quint16 confidence;
    double first, second;
    quint16 expected;
  } cases[] = {
      {"goal 0 leading gains 8", 0, 100, 10, 50, 0.0, 0.0, 58},
      {"a first draw below 0.5 adds twice the second", 2, 100, 10, 50, 0.4, 0.75, 63},
      {"a first draw of 0.5 takes it away", 2, 100, 10, 50, 0.5, 0.75, 60},
      {"patience 20: q = 0", 4, 0, 20, 50, 0.0, 0.0, 50},
      {"patience 0: q = 6", 4, 0, 0, 50, 0.0, 0.0, 44},
      {"patience 23: q stays 0", 1, 94, 23, 50, 0.0, 0.0, 58},
      {"never below 0", 0, 0, 0, 3, 0.0, 0.0, 0},
      {"never above 100", 3, 100, 10, 95, 0.0, 0.0, 100},
  };
  // A new world is built for each case, because the judgement changes the owner's confidence and a
  // later case would start from the wrong value.
  for (const auto& c : cases) {
    FixtureWorld world;
    OwnerWorld w = BuildOwnerWorld(world);
    w.team->ownerGoal = c.goal;
    SetPoints(w.team, c.points);
    w.owner->patience = c.patience;
    w.owner->confidence = c.confidence;
    // The script fixes both draws in the order they are taken: the first picks the sign, the
    // second the size. With 0.0 twice the random part vanishes and only the rule itself is
    // measured.
    ScopedRandScript draws{{c.first, c.second}};
    w.owner->EvaluateSeasonPerformance(false);
    EXPECT_EQ(w.owner->confidence, c.expected) << c.name;
  }
}

// The fixture's day is 15 January 2015, so 16 December is exactly 30 days back and is judged,
// while 17 December is 29 days back and is not.
TEST(OwnerEvaluation, NoJudgementBeforeThirtyDaysOrWithoutAManager) {
  const struct {
    const char* name;
    QDate hired;
    bool hasManager;
    bool ownerHasTurn;
    bool judged;
  } cases[] = {
      {"hired 30 days ago", QDate(2014, 12, 16), true, false, true},
      {"hired 29 days ago", QDate(2014, 12, 17), true, false, false},
      {"no general manager", QDate(2014, 12, 16), false, false, false},
      {"the owner is the manager with the turn", QDate(2014, 12, 16), true, true, false},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    OwnerWorld w = BuildOwnerWorld(world);
    // The hire date is read from the job history, so the fixture's own entries are removed and the
    // case's date is the only one left.
    w.manager->jobHistory.clear();
    w.manager->AddJobHistoryEntry(w.team->id, 500000, c.hired.year(), c.hired.month(), c.hired.day());
    // The link is cut on both sides, at the team and at the manager, so that neither lookup can
    // still find him.
    if (!c.hasManager) {
      w.team->generalManager = -1;
      w.manager->team = -1;
    }
    // This is a global, so it is set in both branches and no case depends on what an earlier one
    // left in it.
    g_CurrentManager = c.ownerHasTurn ? static_cast<quint16>(w.owner->id) : kNoManager;
    ScopedRandScript draws{{0.0, 0.0}};
    w.owner->EvaluateSeasonPerformance(false);
    // A skipped judgement leaves the confidence at its starting 50. The scripted draws would have
    // added nothing, so any other value means the owner did judge.
    EXPECT_EQ(w.owner->confidence, c.judged ? 62 : 50) << c.name;  // goal 2 leading: +12
  }
}

TEST(OwnerEvaluation, PlayoffLineMovesTheBand) {
  // Last but one, three points behind the playoff line (the second and third teams): with 2
  // points for a win d = 4.5, and goal 1 in band 5 moves to band 4 (-2 - q) instead of -4 - q.
  for (bool playoffs : {true, false}) {
    FixtureWorld world;
    OwnerWorld w = BuildOwnerWorld(world);
    if (playoffs) AddPlayoffs(world, w.shaped.league);
    // The first entry is the judged team's 7 points. Only the team with 0 is below it, and the
    // third team's 10 points are the playoff line, three points away.
    const int points[] = {7, 50, 10, 10, 8, 8, 8, 8, 8, 0};
    for (int i = 0; i < 10; ++i) SetPoints(w.shaped.teams.at(i), points[i]);
    w.team->ownerGoal = 1;
    ScopedRandScript draws{{0.0, 0.0}};
    w.owner->EvaluateSeasonPerformance(false);
    // Both results show q = 3: 50 - 2 - 3 = 45 with the playoff line and 50 - 4 - 3 = 43 without
    // it.
    EXPECT_EQ(w.owner->confidence, playoffs ? 45 : 43) << playoffs;
  }
}

// At the season's end the confidence is multiplied instead of shifted: 40 * 1.25 = 50, 40 * 1.15 =
// 46, 50 * 0.8 = 40. The product is still kept on the scale, so 90 * 1.25 = 112.5 is stored as
// 100.
TEST(OwnerEvaluation, SeasonEndFactors) {
  const struct {
    const char* name;
    quint16 goal;
    bool playoffs;
    int round;  // 1 final, 2 semi-final, -1 missed
    quint16 patience;
    quint16 confidence;
    quint16 expected;
  } cases[] = {
      {"goal 3 leading without playoffs: 1.25", 3, false, -1, 10, 40, 50},
      {"kept on the scale", 3, false, -1, 10, 90, 100},
      {"goal 1 in the final: 1.2", 1, true, 1, 10, 50, 60},
      {"goal 2 in the semi-final: 1.15", 2, true, 2, 10, 40, 46},
      {"goal 0 missing the playoffs, patience 10: 0.8", 0, true, -1, 10, 50, 40},
      {"goal 0 missing the playoffs, patience 16: 0.9", 0, true, -1, 16, 50, 45},
      {"goal 3 missing the playoffs: by band", 3, true, -1, 10, 40, 50},
  };
  for (const auto& c : cases) {
    FixtureWorld world;
    OwnerWorld w = BuildOwnerWorld(world);
    if (c.playoffs) {
      CTournament* playoffs = AddPlayoffs(world, w.shaped.league);
      const qint32 other = w.shaped.teams.at(1)->id;
      // The round a team reached is read from the bracket that holds its id. With round -1 neither
      // bracket is filled, which is how a team that missed the playoffs looks.
      if (c.round == 1) playoffs->bracketFinal = {w.team->id, 0, other, 0};
      if (c.round == 2) playoffs->bracketSemifinals = {w.team->id, 0, other, 0};
    }
    w.team->ownerGoal = c.goal;
    w.owner->patience = c.patience;
    w.owner->confidence = c.confidence;
    // The argument true selects the season-end judgement. No draws are scripted, as the expected
    // values are plain products.
    w.owner->EvaluateSeasonPerformance(true);
    EXPECT_EQ(w.owner->confidence, c.expected) << c.name;
  }
}

TEST(OwnerEvaluation, HumanTeamHearsOfTheLastMonth) {
  // Three recent games are too few for a message, five are enough. The confidence changes by the
  // same +12 in both rounds.
  for (int recentGames : {3, 5}) {
    FixtureWorld world;
    OwnerWorld w = BuildOwnerWorld(world);
    w.team->humanControlled = true;
    w.team->ownerGoal = 2;
    const qint32 other = w.shaped.teams.at(2)->id;
    // Wins 4-1, then a regulation loss, an overtime loss and further wins, one a day back from
    // yesterday.
    for (int g = 0; g < recentGames; ++g) {
      CGame* game = world.AddScheduleGame(w.shaped.league, QDate(2015, 1, 14).addDays(-g), w.team->id, other);
      game->played = true;
      // Games 1 and 2 are lost 1-2. With five games, 0, 3 and 4 are the wins, which gives the
      // record 3-1-1.
      const bool loss = g == 1 || g == 2;
      game->homeGoals = loss ? 1 : 4;
      game->awayGoals = loss ? 2 : 1;
      // Both losses have the same score, so this event alone turns the second one into an overtime
      // loss.
      if (g == 2) game->events << new CGameEvent{2, 0, 30, 4, 0, static_cast<quint16>(other), 0, 0};
    }
    // An older game does not count.
    CGame* old = world.AddScheduleGame(w.shaped.league, QDate(2014, 12, 15), other, w.team->id);
    // Played on 15 December, 31 days back, this game lies just outside the month. If it counted,
    // the record would hold six games instead of five.
    old->played = true;
    BoardMessages messages;
    ScopedRandScript draws{{0.0, 0.0}};
    w.owner->EvaluateSeasonPerformance(false);
    EXPECT_EQ(w.owner->confidence, 62) << recentGames;  // goal 2, band 1: +12
    if (recentGames == 3) {
      EXPECT_TRUE(messages.posted.isEmpty());
      // The checks below take the first message, which does not exist in this round.
      continue;
    }
    ASSERT_EQ(messages.posted.size(), 1);
    const OwnerReviewedManager& m = messages.posted.first();
    EXPECT_EQ(m.band, 1);
    EXPECT_EQ(m.form, 1);  // 3 wins against 1 regulation loss: above 1.75 L
    EXPECT_EQ(m.record, QStringLiteral("3-1-1"));
    EXPECT_TRUE(m.goalMet);
  }
}
