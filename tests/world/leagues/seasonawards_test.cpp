/*
 * Gives a small league players, staff and game lines made to measure and checks whom each kind of
 * award goes to. The fixture builds a new two-team world for each test and subscribes to the event
 * sent when an award is won. Tests add lines first, then call SelectWinner on one award or
 * SelectWinners on a list. Results are read from the award's winners, from the events gathered in
 * g_news, and from the sort fields left on the players, which show the score behind the choice.
 * g_news is global and has to be emptied before ExpectWinner checks a second award.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/leagueseason_world.h"
#include "support/random_control.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"
#include "world/teams/teamtypes.h"

namespace {

struct News {
  const CAward* award = nullptr;
  CPlayer* player = nullptr;
  CTeam* team = nullptr;
  CPersonal* staff = nullptr;
};
// Global because the subscriber is a plain function. Its pointers lead into the world of the
// current test, so SetUp empties it before the next world is filled.
QList<News> g_news;
void RecordNews(const AwardWon& e) {
  g_news.append({e.award, GetPlayerByIndex(e.player), GetTeamByIndex(e.team), GetPersonalByIndex(e.staff)});
}

// A season league of two teams with the awards won recorded.
class SeasonAwards : public ::testing::Test {
 protected:
  void SetUp() override {
    g_news.clear();
    w = BuildSeasonLeagueWorld(world, 2, 80);
  }

  CAward* Award(quint16 kind) { return world.AddAward(w.league, QStringLiteral("Award %1").arg(kind), kind, {}); }
  CPlayer* Player(int team, int position, const char* name, double ability = 5.0) {
    return AddSeasonLeaguePlayer(world, w, w.teams.at(team), position, name, ability);
  }
  // One regular-season game with these goals and assists.
  CSkaterGameLine* Scores(CPlayer* p, int goals, int assists) {
    CSkaterGameLine* line = AddRegularSeasonSkaterLine(world, w, p);
    line->goals = static_cast<quint16>(goals);
    line->assists = static_cast<quint16>(assists);
    return line;
  }
  // This season's regular-season line with `games` games, as the leaderboards read it.
  CSkaterStatLine& SeasonLine(CPlayer* p, quint16 games) {
    // The season line must exist already; adding the player makes it. Calls for the same player
    // reach the same line, so goals and assists set in separate calls belong to one season.
    CSkaterStatLine& line = *p->skaterSeasonLines.last();
    line.gamesPlayed = games;
    return line;
  }
  // The award was given once, to `winnerId`, and the award won was told.
  void ExpectWinner(const CAward* award, qint32 winnerId) {
    EXPECT_EQ(award->count, 1);
    // winners is a flat list with four numbers for each time the award was given, the season
    // second and the winner's id third.
    EXPECT_EQ(award->winners, QList<qint32>({-1, 2014, winnerId, 0}));
    // Guards first() below against an empty list. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    ASSERT_EQ(g_news.size(), 1);
    EXPECT_EQ(g_news.first().award, award);
  }
  void ExpectNoWinner(const CAward* award) {
    EXPECT_EQ(award->count, 0);
    EXPECT_TRUE(award->winners.isEmpty());
    EXPECT_TRUE(g_news.isEmpty());
  }

  FixtureWorld world;
  SeasonLeagueWorld w;
  // Declared last, so it is destroyed first and the subscription ends while the world still
  // exists.
  WorldEventSubscription awardsWon = SubscribeWorldEvent<AwardWon>(WorldSubscriberRank::kObserver, &RecordNews);
};
}  // namespace

TEST_F(SeasonAwards, MvpGoesToTheEarlierOfTwoEqualPlayers) {
  CAward* mvp = Award(kAwardMvp);
  CPlayer* first = Player(0, kPositionCentre, "Zeller");
  CPlayer* second = Player(1, kPositionCentre, "Adams");
  CPlayer* third = Player(1, kPositionLeftWing, "Brown");
  // 3 + 2 and 1 + 4 both make 5 points. The first player added wins, though the other comes first
  // by name and has more assists.
  Scores(first, 3, 2);
  Scores(second, 1, 4);
  Scores(third, 1, 1);
  mvp->SelectWinner(*w.league);
  ExpectWinner(mvp, first->id);
  EXPECT_EQ(g_news.first().player, first);
  EXPECT_EQ(g_news.first().team, w.teams.at(0));
  EXPECT_EQ(g_news.first().staff, nullptr);
}

TEST_F(SeasonAwards, NoAwardWithoutAScoreAboveZeroOrWithoutASeasonLength) {
  CAward* mvp = Award(kAwardMvp);
  Player(0, kPositionCentre, "Idle");
  mvp->SelectWinner(*w.league);
  ExpectNoWinner(mvp);

  // The kinds that divide by the season's game count give nothing when it is 0.
  CPlayer* scorer = Player(0, kPositionCentre, "Scorer");
  // Goals, assists and short-handed goals are all there, so the season length of 0 is what has to
  // hold the awards back.
  Scores(scorer, 5, 5)->shortHandedGoals = 2;
  w.rules->regularSeasonGames = 0;
  for (quint16 kind : {kAwardMvp, kAwardBestRookie, kAwardBestDefensiveForward}) {
    CAward* award = Award(kind);
    award->SelectWinner(*w.league);
    EXPECT_EQ(award->count, 0) << kind;
  }
  EXPECT_TRUE(g_news.isEmpty());
}

TEST_F(SeasonAwards, ADisabledAwardKeepsItsWinners) {
  CAward* mvp = world.AddAward(w.league, QStringLiteral("MVP"), kAwardMvp, {-1, 2012, 0, 0});
  mvp->isEnabled = false;
  Scores(Player(0, kPositionCentre, "Scorer"), 4, 0);
  mvp->SelectWinner(*w.league);
  EXPECT_EQ(mvp->winners, QList<qint32>({-1, 2012, 0, 0}));
  EXPECT_EQ(mvp->count, 1);
  EXPECT_TRUE(g_news.isEmpty());
}

TEST_F(SeasonAwards, PlayoffMvpNeedsThePlayoffs) {
  CAward* award = Award(kAwardPlayoffMvp);
  Scores(Player(0, kPositionCentre, "Scorer"), 4, 0);
  award->SelectWinner(*w.league);
  ExpectNoWinner(award);
}

TEST_F(SeasonAwards, PlayoffMvpCountsTheChampionsGoalieWinsAndBonus) {
  CAward* award = Award(kAwardPlayoffMvp);
  CTournament* playoffs = AddSeasonPlayoffs(world, w, w.teams.at(0), w.teams.at(1), 4, 2);
  CPlayer* goalie = Player(0, kPositionGoalie, "Keeper");
  for (int g = 0; g < 8; ++g) AddPlayoffGoalieLine(world, playoffs, goalie)->wins = 1;
  AddRegularSeasonGoalieLine(world, w, goalie)->wins = 20;  // not a playoff game
  {
    // One scripted draw for the one finalist. The score adds 6 times the draw, so 0.0 makes it
    // exact, and the inner block ends the script before the checks.
    ScopedRandScript draws({0.0});
    award->SelectWinner(*w.league);
  }
  ExpectWinner(award, goalie->id);
  // 8 x 1.3 + 5 for the champion = 15.4, then the shutouts + 1 and 6 x 0.
  EXPECT_NEAR(goalie->sortScore, 15.4 + 1.0, 1e-9);
}

TEST_F(SeasonAwards, PlayoffMvpFinalListStopsAtThreeForwardsAndTwoDefencemen) {
  CAward* award = Award(kAwardPlayoffMvp);
  CTournament* playoffs = AddSeasonPlayoffs(world, w, w.teams.at(0), w.teams.at(1), 4, 1);
  struct Skater {
    int position;
    const char* name;
    int points;
    CPlayer* player = nullptr;
  };
  // Ordered by score: 12, 11, 10 (8 x 1.25), 9, 5 (4 x 1.25), 4.
  Skater skaters[] = {{kPositionCentre, "Forward One", 12},      {kPositionLeftWing, "Forward Two", 11},
                      {kPositionLeftDefence, "Defence One", 8},  {kPositionRightWing, "Forward Three", 9},
                      {kPositionRightDefence, "Defence Two", 4}, {kPositionCentre, "Forward Four", 4}};
  // The points are all given as goals, and to players of the losing finalist, so no champion's
  // bonus of 5 enters the scores.
  for (Skater& s : skaters) {
    s.player = Player(1, s.position, s.name);
    AddPlayoffSkaterLine(world, playoffs, s.player)->goals = static_cast<quint16>(s.points);
  }
  CPlayer* goalies[3];
  for (int g = 0; g < 3; ++g) {
    goalies[g] = Player(1, kPositionGoalie, g == 0 ? "Goalie One" : g == 1 ? "Goalie Two" : "Goalie Three");
    AddPlayoffGoalieLine(world, playoffs, goalies[g])->wins = static_cast<quint16>(g + 1);
  }
  Player(1, kPositionCentre, "Pointless");  // no playoff point: no candidate
  {
    // Seven draws, one for each finalist: three forwards, two defencemen and two goalies.
    ScopedRandScript draws({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    award->SelectWinner(*w.league);
  }
  // 8 goals x 1.25 = 10 puts him third on the list, but the final round takes a defenceman's score
  // times 1.3: 10 x 1.3 + 1 = 14 beats Forward One's 12 + 1 = 13.
  EXPECT_NEAR(skaters[2].player->sortScore, 10 * 1.3 + 1, 1e-9);
  EXPECT_NEAR(skaters[3].player->sortScore, 9 + 1, 1e-9);
  EXPECT_NEAR(skaters[4].player->sortScore, 5 * 1.3 + 1, 1e-9);
  // Still the 4 of the first round, without the 1 that a finalist gains: three forwards stand
  // ahead of him, so he does not reach the final round.
  EXPECT_NEAR(skaters[5].player->sortScore, 4.0, 1e-9) << "the sixth skater is left out";
  EXPECT_NEAR(goalies[2]->sortScore, 3 * 1.3 + 1, 1e-9);
  EXPECT_NEAR(goalies[1]->sortScore, 2 * 1.3 + 1, 1e-9);
  EXPECT_NEAR(goalies[0]->sortScore, 1.3, 1e-9) << "only the two best goalies compete";
  ExpectWinner(award, skaters[2].player->id);
}

TEST_F(SeasonAwards, BestGoalieNeedsAScoreAboveZero) {
  CAward* award = Award(kAwardBestGoalie);
  CPlayer* weak = Player(0, kPositionGoalie, "Weak", 2.0);
  CGoalieGameLine* line = AddRegularSeasonGoalieLine(world, w, weak);
  // One win is worth 0.1, the ability of 2.0 counts as it is, and 3 goals in 3600 seconds are an
  // average of 3, so the score is -0.9.
  line->wins = 1;
  line->goalsAgainst = 3;
  line->secondsPlayed = 3600;  // 0.1 + 0 + 2 - 3 <= 0
  award->SelectWinner(*w.league);
  ExpectNoWinner(award);

  CPlayer* good = Player(1, kPositionGoalie, "Good", 4.0);
  line = AddRegularSeasonGoalieLine(world, w, good);
  line->wins = 1;
  line->goalsAgainst = 3;
  line->secondsPlayed = 3600;  // 0.1 + 4 - 3
  // The same award is tried again: 0.1 + 4 - 3 = 1.1 is above zero, and the count of 1 shows that
  // the first call left nothing behind.
  award->SelectWinner(*w.league);
  ExpectWinner(award, good->id);
}

TEST_F(SeasonAwards, BestDefencemanByPlusMinusPointsAndDefensiveRatings) {
  CAward* award = Award(kAwardBestDefenceman);
  CPlayer* scorer = Player(0, kPositionLeftDefence, "Scorer");
  Scores(scorer, 3, 3)->plusMinus = -2;  // 4
  CPlayer* stopper = Player(1, kPositionRightDefence, "Stopper");
  Scores(stopper, 0, 1)->plusMinus = 2;  // 3, plus 2 from the ratings
  // Decides the award: by points and plus-minus alone, Stopper's 3 would lose to Scorer's 4.
  stopper->shotBlocking = 2;
  CPlayer* forward = Player(1, kPositionCentre, "Forward");
  Scores(forward, 9, 9);
  award->SelectWinner(*w.league);
  ExpectWinner(award, stopper->id);
  EXPECT_EQ(stopper->sortValue, 5);
}

// The league's awards chosen together go as each chosen alone; a disabled one is passed over, and
// the season's players gathered for them are not kept past the call.
TEST_F(SeasonAwards, AwardsChosenTogetherGoAsEachAlone) {
  CAward* mvp = Award(kAwardMvp);
  CAward* disabled = Award(kAwardMvp);
  disabled->isEnabled = false;
  CAward* defence = Award(kAwardBestDefenceman);
  CPlayer* centre = Player(0, kPositionCentre, "Centre");
  Scores(centre, 3, 2);
  CPlayer* stopper = Player(1, kPositionRightDefence, "Stopper");
  Scores(stopper, 0, 1)->plusMinus = 2;
  CAward::SelectWinners(*w.league, w.league->awards);
  EXPECT_EQ(mvp->winners, QList<qint32>({-1, 2014, centre->id, 0}));
  EXPECT_EQ(defence->winners, QList<qint32>({-1, 2014, stopper->id, 0}));
  EXPECT_TRUE(disabled->winners.isEmpty());
  EXPECT_EQ(g_news.size(), 2);

  // Late arrives after the first choice with 18 points against Centre's 5. Players kept from the
  // call above would not include him, and the new award would go to Centre.
  CPlayer* late = Player(0, kPositionCentre, "Late");
  Scores(late, 9, 9);
  CAward* again = Award(kAwardMvp);
  again->SelectWinner(*w.league);
  EXPECT_EQ(again->winners, QList<qint32>({-1, 2014, late->id, 0})) << "a player of the season since the last call";
}

TEST_F(SeasonAwards, LeaderboardAwardsChosenTogetherKeepToTheLeague) {
  CPlayer* sniper = Player(0, kPositionRightWing, "Sniper");
  SeasonLine(sniper, 10).goals = 12;
  CPlayer* passer = Player(1, kPositionCentre, "Passer");
  SeasonLine(passer, 10).assists = 30;
  // The best scorer of the season, but in another league only.
  CPlayer* visitor = AddSeasonLeaguePlayer(world, w, w.teams.at(0), kPositionCentre, "Visitor", 5.0, false);
  // He is on a team of this league, so only the line's league id sets him apart. His 40 goals and
  // 80 points would otherwise take both leaderboard awards.
  CSkaterStatLine* away =
      world.AddSkaterSeasonLine(visitor, w.teams.at(0)->id, w.league->id + 1, kStatRegularSeason, 10);
  away->goals = 40;
  away->assists = 40;
  CAward* goals = Award(kAwardMostGoals);
  CAward* mvp = Award(kAwardMvp);
  CAward* points = Award(kAwardMostPoints);
  CAward::SelectWinners(*w.league, {goals, mvp, points});
  EXPECT_EQ(goals->winners, QList<qint32>({-1, 2014, sniper->id, 0}));
  EXPECT_EQ(points->winners, QList<qint32>({-1, 2014, passer->id, 0}));
}

TEST_F(SeasonAwards, BestRookieSkipsPlayersWithAnEarlierFullSeason) {
  CAward* award = Award(kAwardBestRookie);
  CPlayer* veteran = Player(0, kPositionCentre, "Veteran", 8.0);
  // 60 games in 2013 rule him out. He leads the rookie in ability, goals and assists, so he would
  // win if that season were not looked at.
  world.AddSkaterSeasonLine(veteran, w.teams.at(0)->id, w.league->id, kStatRegularSeason, 60, 2013);
  Scores(veteran, 9, 9);
  CPlayer* rookie = Player(1, kPositionCentre, "Rookie", 4.0);
  Scores(rookie, 1, 0);
  award->SelectWinner(*w.league);
  ExpectWinner(award, rookie->id);
}

TEST_F(SeasonAwards, BestGeneralManagerGainsOnLastSeasonAndReachesThePlayoffs) {
  CAward* award = Award(kAwardBestGeneralManager);
  CTournament* playoffs = AddSeasonPlayoffs(world, w, w.teams.at(0), w.teams.at(1), 1, 1);
  playoffs->participants = {w.teams.at(0)};
  auto* history = new CTeamHistoryEntry(w.teams.at(0)->id);
  history->season = 2014;
  history->seasonLeague = w.league->id;
  // This is the 80 taken from the 95 points of this team's manager; the other team has no such
  // entry.
  history->seasonCounters[8] = 80;
  w.teams.at(0)->history.append(history);
  // The 200 points belong to a head coach, whose role does not compete, while a combined manager
  // and coach does. Counted, they would beat both managers.
  const struct {
    int team;
    quint16 points;
    int role;
  } managers[] = {{1, 10, kRoleGeneralManager}, {0, 95, kRoleManagerAndCoach}, {0, 200, kRoleHeadCoach}};
  QList<CPersonal*> staff;
  for (const auto& m : managers) {
    CPersonal* person = world.AddStaff(m.role);
    person->team = w.teams.at(m.team)->id;
    auto* record = new CoachRecordLine();
    record->season = 2014;
    record->team = static_cast<quint16>(person->team);
    record->league = static_cast<quint16>(w.league->id);
    record->recordType = kStatRegularSeason;
    record->tournament = -1;
    record->points = m.points;
    person->seasonRecords.append(record);
    staff << person;
  }
  world.AddStaff(kRoleGeneralManager)->team = w.teams.at(1)->id;  // no season record

  award->SelectWinner(*w.league);
  // 95 - 80 + 10 for the playoffs + 2 per loss of the current round beats 10 + 10 (the other
  // finalist without last season) and a head coach's record.
  const int losses = playoffs->CountLossesInCurrentRound(w.teams.at(0)->id);
  // The bonus for losses comes from the playoffs as built, so the margin is checked first: 20 + 2
  // x losses stays below 25 + 2 x losses as long as the other team has at most two losses more.
  ASSERT_LT(10 + 10 + 2 * playoffs->CountLossesInCurrentRound(w.teams.at(1)->id), 15 + 10 + 2 * losses);
  ExpectWinner(award, staff.at(1)->id);
  EXPECT_EQ(g_news.first().staff, staff.at(1));
  EXPECT_EQ(g_news.first().player, nullptr);
  EXPECT_EQ(g_news.first().team, w.teams.at(0));
  EXPECT_TRUE(staff.at(1)->seasonRecords.first()->award);
  EXPECT_FALSE(staff.at(0)->seasonRecords.first()->award);
}

TEST_F(SeasonAwards, BestDefensiveForwardScoresInWholeSteps) {
  CAward* award = Award(kAwardBestDefensiveForward);
  CPlayer* checker = Player(0, kPositionLeftWing, "Checker");
  checker->majorRole = 10;  // a defensive type and a checking forward
  checker->checking = 20;   // fewer than G games: the ratings count nothing
  CSkaterGameLine* line = Scores(checker, 1, 1);
  line->shortHandedGoals = 1;
  line->shortHandedAssists = 1;
  line->plusMinus = 4;
  line->gameScore = 25.0;
  CPlayer* scorer = Player(1, kPositionCentre, "Scorer");
  Scores(scorer, 9, 9);
  Scores(Player(1, kPositionLeftDefence, "Defenceman"), 9, 9)->shortHandedGoals = 9;
  // Each step drops its fraction before the next. With fractions kept to the end the checker would
  // reach 8.9 x 1.2 x 2 = 21.36, not 18.
  award->SelectWinner(*w.league);
  // 2 + 3 + 2 / 5 + 0 + 0.25 x 4 = 6.4 -> 6; + 2.5 -> 8; x 1.2 -> 9; x 2 -> 18.
  EXPECT_EQ(checker->sortValue, 18);
  EXPECT_EQ(scorer->sortValue, 3);  // 18 / 5 -> 3
  ExpectWinner(award, checker->id);
}

TEST_F(SeasonAwards, LeaderboardAwardsTakeTheFirstEntry) {
  CPlayer* sniper = Player(0, kPositionRightWing, "Sniper");
  SeasonLine(sniper, 10).goals = 12;
  CPlayer* passer = Player(1, kPositionCentre, "Passer");
  SeasonLine(passer, 10).assists = 30;
  // Adds to the line that already holds 30 assists: 35 points in all, but only 5 goals against
  // Sniper's 12.
  SeasonLine(passer, 10).goals = 5;
  CAward* goals = Award(kAwardMostGoals);
  goals->SelectWinner(*w.league);
  ExpectWinner(goals, sniper->id);
  // ExpectWinner wants exactly one event, so the one just checked has to go first.
  g_news.clear();
  CAward* points = Award(kAwardMostPoints);
  points->SelectWinner(*w.league);
  ExpectWinner(points, passer->id);
  g_news.clear();
  SeasonLine(sniper, 10).plusMinus = -3;
  SeasonLine(passer, 10).plusMinus = 7;
  CAward* plusMinus = Award(kAwardBestPlusMinus);
  plusMinus->SelectWinner(*w.league);
  ExpectWinner(plusMinus, passer->id);

  g_news.clear();
  CAward* savePct = Award(kAwardBestSavePercentage);
  savePct->SelectWinner(*w.league);
  ExpectNoWinner(savePct);  // no goalie on the board
  CPlayer* busy = Player(0, kPositionGoalie, "Busy");
  // Busy is added first and faces as many shots as Sharp, so the rate has to decide: 360 / 400 =
  // .900 against 380 / 400 = .950.
  CGoalieStatLine* busyLine = busy->goalieSeasonLines.last();
  busyLine->gamesPlayed = 10;
  busyLine->goalsAgainst = 40;
  busyLine->shotsAgainst = 400;  // .900
  CPlayer* sharp = Player(1, kPositionGoalie, "Sharp");
  CGoalieStatLine* sharpLine = sharp->goalieSeasonLines.last();
  sharpLine->gamesPlayed = 10;
  sharpLine->goalsAgainst = 20;
  sharpLine->shotsAgainst = 400;  // .950
  savePct->SelectWinner(*w.league);
  ExpectWinner(savePct, sharp->id);
}

TEST_F(SeasonAwards, FewestGoalsAgainstGoesToTheBusiestGoalieOfTheBestTeam) {
  CAward* award = Award(kAwardFewestGoalsAgainst);
  w.teams.at(0)->seasonLine.Counter(kStatGoalsAgainst) = 200;
  w.teams.at(1)->seasonLine.Counter(kStatGoalsAgainst) = 150;
  award->SelectWinner(*w.league);
  ExpectNoWinner(award);  // the best team has no goalie

  CPlayer* other = Player(0, kPositionGoalie, "Other");
  for (int g = 0; g < 5; ++g) AddRegularSeasonGoalieLine(world, w, other);
  CPlayer* backup = Player(1, kPositionGoalie, "Backup");
  AddRegularSeasonGoalieLine(world, w, backup);
  CPlayer* starter = Player(1, kPositionGoalie, "Starter");
  // Three games against Backup's one. He is added after Backup, so taking the team's first goalie
  // would choose wrongly.
  for (int g = 0; g < 3; ++g) AddRegularSeasonGoalieLine(world, w, starter);
  award->SelectWinner(*w.league);
  ExpectWinner(award, starter->id);
}
