#include <gtest/gtest.h>

#include <utility>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/playertypes.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
constexpr double kTolerance = 1e-9;

// A league with rules, a club with a head coach, an opponent with its own head coach, and a
// player on the club: ability 6, potential 10, mood 50, on 2015-01-15. Both salary tiers lie
// above any cap hit and the league has 0.2 fights per game, so only the terms a test sets
// count.
struct LineupWorld {
  LineupWorld() {
    world.SetWorldDate(QDate(2015, 1, 15));
    league->rulesIndex = static_cast<quint16>(rules->id);
    league->fightsPerGame = 0.2;
    league->financeValues[2] = 900000;   // good
    league->financeValues[3] = 5000000;  // star
    rules->maximumAge = 0;
    club->headCoach = coach->id;
    opponent->headCoach = opponentCoach->id;
    coach->tactic = 2;
    coach->playerPreference = 2;
    opponentCoach->playerPreference = 2;
    player->position = kPositionLeftWing;
    player->ability = 6.0;
    player->potential = 10.0;
    player->aging = 20;  // young enough for his potential estimate to be his potential
    player->mood = 50;
    player->physicalDeclineOnset = 400;
    SetAge(22);
  }
  void SetAge(int years) { player->birthDate = QDate(2015 - years, 1, 1); }
  void SetStyle(const QString& name) {
    player->archetype = g_TemplateList.size();
    world.AddPlayerTemplate(name);
  }
  // The dress value less his ability.
  double DressBonus(const CGame* game = nullptr) const { return player->CalcDressValue(game) - player->ability; }

  FixtureWorld world;
  CLeague* const league = world.AddLeague(QStringLiteral("Lineup League"));
  CLeagueRules* const rules = world.AddRules();
  CTeam* const club = world.AddTeam(league->id);
  CTeam* const opponent = world.AddTeam(league->id);
  CPersonal* const coach = world.AddStaff();
  CPersonal* const opponentCoach = world.AddStaff();
  CPlayer* const player = world.AddPlayer(club->id);
};
}  // namespace

TEST(LineValue, DevelopmentAllowanceByLeagueGameAndAge) {
  // Ability 6 and potential 10 leave a gap of 4; the ice-time count of 30 adds 0.3.
  struct Case {
    const char* what;
    qint32 kind;
    quint16 gameType;
    bool farmTeam, developmentBonus;
    qint32 maximumAge;
    int age;
    quint16 declineOnset;
    double expected;
  } const cases[] = {
      {"college, regular season: c 0.2", 2, CGame::kRegularSeason, false, false, 0, 22, 400, 6.0 + 0.8 + 0.3},
      {"no retirement-age roll: no allowance", 2, CGame::kRegularSeason, false, false, 0, 22, 0, 6.0 + 0.3},
      {"major junior playoffs: half of 0.4", 0, CGame::kPlayoffs, false, false, 0, 22, 400, 6.0 + 0.8 + 0.3},
      {"junior, age 20 of 21: at most 1.0", 0, CGame::kRegularSeason, false, false, 21, 20, 400, 6.0 + 1.0 + 0.3},
      {"junior, age 23 of 21: half a step below", 0, CGame::kRegularSeason, false, false, 21, 23, 400, 6.0 - 0.5 + 0.3},
      {"junior A pre-season farm team with bonus: c at most 1", 3, CGame::kPreSeason, true, true, 0, 22, 400,
       6.0 + 4.0 + 0.3},
      {"european junior, farm team: 0.7", 1, CGame::kAllStarGame, true, false, 0, 22, 400, 6.0 + 2.8 + 0.3},
      {"professional relegation with bonus: (0.2 + 0.2) / 2", -1, CGame::kRelegation, false, true, 0, 22, 400,
       6.0 + 0.8 + 0.3},
      {"age 99 is no limit that binds", -1, CGame::kRegularSeason, false, false, 99, 30, 400, 6.0 + 0.8 + 0.3},
      {"a plain junior league: no allowance", 7, CGame::kRegularSeason, false, false, 0, 22, 400, 6.0 + 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LineupWorld w;
    CTeam* parent = w.world.AddTeam(w.league->id);
    w.league->juniorType = c.kind;
    w.club->parentTeams[0] = c.farmTeam ? parent->id : -1;
    w.club->developmentBonus = c.developmentBonus;
    w.rules->maximumAge = c.maximumAge;
    w.SetAge(c.age);
    w.player->physicalDeclineOnset = c.declineOnset;
    w.player->limitedIceTimeCount = 30;
    EXPECT_NEAR(w.player->CalcGameDevelopmentAmount(c.gameType), c.expected, kTolerance);
  }
}

TEST(LineValue, WithoutClubOrLeagueOnlyAbilityAndIceTime) {
  LineupWorld w;
  w.player->limitedIceTimeCount = 7;
  w.club->league = 99;  // no such league
  EXPECT_NEAR(w.player->CalcGameDevelopmentAmount(CGame::kRegularSeason), 6.07, kTolerance);
  w.player->team = -1;
  EXPECT_NEAR(w.player->CalcGameDevelopmentAmount(CGame::kRegularSeason), 6.07, kTolerance);
}

TEST(DressValue, HeadCoachFitByStyleTacticAndPreference) {
  struct Case {
    const char* style;
    quint16 tactic, preference;
    double bonus;
  } const cases[] = {
      {"DefTwo Winger", 0, 4, 0.5 + 0.15},    {"DefTwo Winger", 1, 4, 0.25 + 0.05},
      {"TecOffPla Centre", 4, 4, 0.5 + 0.25}, {"TecOffPla Centre", 3, 3, 0.25 + 0.15},
      {"PhyOffBal Winger", 2, 0, 1.0},        {"Enf Winger", 2, 1, 0.75},
      {"PhyDef Defenceman", 0, 2, 0.5 + 0.2}, {"TwoBal Winger", 2, 3, 0.0},
      {"Bal Goaltender", 0, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.style << " " << c.tactic << "/" << c.preference);
    LineupWorld w;
    w.SetStyle(QString::fromLatin1(c.style));
    w.coach->tactic = c.tactic;
    w.coach->playerPreference = c.preference;
    EXPECT_NEAR(w.DressBonus(), c.bonus, kTolerance);
    // Without a head coach (or without a template) the coach has no say.
    w.club->headCoach = -1;
    EXPECT_NEAR(w.DressBonus(), 0.0, kTolerance);
  }
}

TEST(DressValue, RolesAndTheFightingLeague) {
  LineupWorld w;
  w.SetStyle(QStringLiteral("TecBal Winger"));
  w.league->fightsPerGame = 0.4;
  const double byRole[] = {0.0, 0.5, 0.25, 0.5, 0.8, 0.4, 0.2, 0.75, 0.0};
  for (quint16 role = 0; role < 9; ++role) {
    w.player->supplementaryRole = role;
    EXPECT_NEAR(w.DressBonus(), byRole[role], kTolerance) << "role " << role;
  }
  // The policeman's share grows with the league's fights.
  const struct { double fights, bonus; } policeman[] = {{0.6, 1.0}, {0.5, 0.75}, {0.35, 0.5}, {0.15, 0.0}};
  w.player->supplementaryRole = 7;
  for (const auto& c : policeman) {
    w.league->fightsPerGame = c.fights;
    EXPECT_NEAR(w.DressBonus(), c.bonus, kTolerance) << c.fights;
  }

  // A healthy policeman "PhyOffBal Winger" in a league of 0.4 fights: role and fighting
  // league; his coach (tactic 2, preference 3) adds nothing. Injured he loses half a step.
  LineupWorld p;
  p.SetStyle(QStringLiteral("PhyOffBal Winger"));
  p.coach->playerPreference = 3;
  p.league->fightsPerGame = 0.4;
  p.player->supplementaryRole = 7;
  EXPECT_NEAR(p.DressBonus(), 0.75 + 0.25, kTolerance);
  p.player->injury = 0;
  EXPECT_NEAR(p.DressBonus(), 0.75 + 0.25 - 0.5, kTolerance);
}

TEST(DressValue, SalaryAndMood) {
  LineupWorld w;
  CContract contract;
  contract.teamId = w.club->id;
  w.player->contracts.append(contract);
  const struct {
    qint32 capHit, mood;
    double bonus;
  } cases[] = {
      {899999, 50, 0.0}, {900000, 50, 0.25}, {5000000, 50, 0.75}, {100000, 14, 0.3},  {100000, 15, 0.1},
      {100000, 34, 0.1}, {100000, 35, 0.0},  {100000, 84, 0.0},   {100000, 85, -0.1},
  };
  for (const auto& c : cases) {
    w.player->contracts[0].fixedCapHit = c.capHit;
    w.player->mood = c.mood;
    EXPECT_NEAR(w.DressBonus(), c.bonus, kTolerance) << c.capHit << " " << c.mood;
  }
}

TEST(DressValue, RecentGameScores) {
  LineupWorld w;
  CGame* game = w.world.AddScheduleGame(w.league, QDate(2015, 1, 10), w.club->id, w.opponent->id);
  // No lines: no form term, but he sat out the club's game of the last week.
  EXPECT_NEAR(w.DressBonus(), 0.25, kTolerance);
  // An old poor game, then five fine ones: only the last five count.
  w.world.AddSkaterGameLine(w.player, *game, w.club->id)->gameScore = 0.0;
  for (int i = 0; i < 5; ++i) w.world.AddSkaterGameLine(w.player, *game, w.club->id)->gameScore = 86.0;
  EXPECT_NEAR(w.DressBonus(), 0.5, kTolerance);
  w.player->skaterGameLines.last()->gameScore = 36.0;  // average 76
  EXPECT_NEAR(w.DressBonus(), 0.25, kTolerance);
  w.player->skaterGameLines.last()->gameScore = 31.0;  // average 75
  EXPECT_NEAR(w.DressBonus(), 0.0, kTolerance);

  // A goalie is judged by his goalie lines.
  w.player->position = kPositionGoalie;
  EXPECT_NEAR(w.DressBonus(), 0.25, kTolerance) << "no goalie line: he sat the game out";
  w.world.AddGoalieGameLine(w.player, *game, w.club->id)->gameScore = 90.0;
  EXPECT_NEAR(w.DressBonus(), 0.5, kTolerance);
}

TEST(DressValue, TheComingGame) {
  LineupWorld w;
  w.SetStyle(QStringLiteral("PhyTec Winger"));
  w.coach->playerPreference = 3;  // coach: "Tec" +0.15
  w.player->bigGames = 10;
  CGame* game = w.world.AddScheduleGame(w.league, QDate(2015, 1, 15), w.opponent->id, w.club->id);
  const double coachFit = 0.15;
  EXPECT_NEAR(w.DressBonus(game), coachFit, kTolerance);

  // The opponent's head coach: physical players against a coach who prefers them, technical
  // ones against a coach who does not.
  w.opponentCoach->playerPreference = 1;
  EXPECT_NEAR(w.DressBonus(game), coachFit + 0.2, kTolerance);
  w.opponentCoach->playerPreference = 3;
  EXPECT_NEAR(w.DressBonus(game), coachFit + 0.1, kTolerance);
  // As the home team the away team is the opponent.
  std::swap(game->homeTeam, game->awayTeam);
  EXPECT_NEAR(w.DressBonus(game), coachFit + 0.1, kTolerance);
  w.opponentCoach->playerPreference = 2;

  // Playoffs and relegation call for big-game players.
  game->type = CGame::kPlayoffs;
  EXPECT_NEAR(w.DressBonus(game), coachFit + 0.5, kTolerance);
  game->type = CGame::kRelegation;
  EXPECT_NEAR(w.DressBonus(game), coachFit + 0.5, kTolerance);
  game->type = CGame::kRegularSeason;

  // A coach allowed to vary his choice adds (1 + 10u) / 20, only for a game.
  w.club->coachReleaseAllowed = true;
  ForceNextRandUnits({1.0});
  EXPECT_NEAR(w.DressBonus(game), coachFit + 0.55, kTolerance);
  ForceNextRandUnits({0.0});
  EXPECT_NEAR(w.DressBonus(game), coachFit + 0.05, kTolerance);
  EXPECT_NEAR(w.DressBonus(), coachFit, kTolerance);
}

// A lineup's walk keeps the club's schedule facts for its next player: the values, also of a
// player of another club (with a game more) between two of the same, are those asked one by one.
TEST(DressValue, ClubGamesKeptAcrossALineupGiveTheSameValues) {
  LineupWorld w;
  CGame* last = w.world.AddScheduleGame(w.league, QDate(2015, 1, 10), w.club->id, w.opponent->id);
  last->played = true;
  last->homeGoals = 1;
  last->awayGoals = 3;
  const CTeam* third = w.world.AddTeam(w.league->id);
  w.world.AddScheduleGame(w.league, QDate(2015, 1, 12), w.opponent->id, third->id);
  w.world.AddScheduleGame(w.league, QDate(2015, 1, 13), w.club->id, w.opponent->id);
  CPlayer* teammate = w.world.AddPlayer(w.club->id);
  teammate->ability = 5.0;
  teammate->mood = 50;
  CPlayer* rival = w.world.AddPlayer(w.opponent->id);
  rival->ability = 4.0;
  rival->mood = 50;
  const QVector<CPlayer*> order = {w.player, rival, teammate, teammate};
  QVector<double> alone;
  for (const CPlayer* p : order) alone << p->CalcDressValue(nullptr);
  CPlayer::ClubGames kept;
  for (int i = 0; i < order.size(); ++i) EXPECT_EQ(order.at(i)->CalcDressValue(nullptr, &kept), alone.at(i)) << i;
  EXPECT_NEAR(alone.at(0) - w.player->ability, 0.5, kTolerance) << "two club games of the last week sat out";
}
