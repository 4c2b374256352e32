#include <gtest/gtest.h>

#include <QVector>
#include <optional>
#include <vector>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/developmentgames.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

void Script(const QVector<double>& units) { RandScriptUnits(units.constData(), units.size()); }

class RatingDevelopmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RandSeedValue(2121);
    w = world.BuildAgingWorld();
  }
  void TearDown() override { RandClearScript(); }
  // A player of 22 on the rival with every rating 10 on the even template (every composite 500).
  CPlayer* Add(int position, const QString& profile = QString()) {
    CPlayer* p = world.AddDevelopingPlayer(w.growth, w.computer, position, 22);
    if (!profile.isEmpty()) p->archetype = world.AddStyleProfile(w, profile);
    return p;
  }

  FixtureWorld world;
  AgingWorld w;
};

// A rating at 20 goes on one time in ten and then passes 20.
TEST_F(RatingDevelopmentTest, ARatingAtTwentyRisesOneTimeInTen) {
  CPlayer* p = Add(kPositionCentre);
  constexpr int kTries = 10000;
  int gains = 0;
  for (int i = 0; i < kTries; ++i) {
    p->screening = 20;
    p->IncreaseRating(14);
    if (p->screening == 21) ++gains;
  }
  const double share = static_cast<double>(gains) / kTries;
  EXPECT_GT(share, 0.08);
  EXPECT_LT(share, 0.12);
  EXPECT_EQ(p->improvedAttribute, 14);
}

// Each rule with scripted draws: d(n) = truncate(1 + n u), e(n) = truncate(n u). The ceiling
// draw comes first only at 20 or more.
TEST_F(RatingDevelopmentTest, EachRatingGainsByItsOwnRule) {
  struct Case {
    const char* rule;
    int position;
    QString profile;
    quint16 index;
    quint16 CPlayer::*rating;
    quint16 start;
    QVector<double> units;
    bool gains;
    int historicalYear;  // 0: a modern game
    void (*setup)(CPlayer&);
  };
  auto none = [](CPlayer&) {};
  auto skillsAhead = [](CPlayer& p) { p.screening = 20; };  // offensive composite 571 > physical 500
  auto smallBlocker = [](CPlayer& p) {
    p.height = 71;
    p.shotBlocking = 14;
  };
  auto tallBlocker = [](CPlayer& p) {
    p.height = 72;
    p.weight = 210;
    p.shotBlocking = 14;
  };
  auto aggressive = [](CPlayer& p) { p.aggression = 12; };
  const Case cases[] = {
      {"skating, physical leads: d(100) 20",
       kPositionCentre,
       {},
       0,
       &CPlayer::acceleration,
       10,
       {0.195},
       true,
       0,
       none},
      {"skating, physical leads: d(100) 21", kPositionCentre, {}, 3, &CPlayer::speed, 10, {0.205}, false, 0, none},
      {"skating, skills lead", kPositionCentre, {}, 1, &CPlayer::agility, 10, {}, true, 0, skillsAhead},
      {"strength, small blocker e(100) 16",
       kPositionCentre,
       {},
       5,
       &CPlayer::strength,
       10,
       {0.165},
       false,
       0,
       smallBlocker},
      {"strength, small blocker e(100) 15",
       kPositionCentre,
       {},
       5,
       &CPlayer::strength,
       10,
       {0.155},
       true,
       0,
       smallBlocker},  // shot blocking 14 puts the defensive group ahead: no skill draw
      {"strength, tall blocker", kPositionCentre, {}, 5, &CPlayer::strength, 10, {}, true, 0, tallBlocker},
      {"fighting, enforcer below 18", kPositionCentre, "Enf Centre", 6, &CPlayer::fighting, 17, {}, true, 0, none},
      {"fighting, enforcer at 18", kPositionCentre, "Enf Centre", 6, &CPlayer::fighting, 18, {0.305}, false, 0, none},
      {"fighting, historical 1975 below 16",
       kPositionCentre,
       "PhyTwo Centre",
       6,
       &CPlayer::fighting,
       15,
       {},
       true,
       1975,
       none},
      {"fighting, historical 1975 at 16",
       kPositionCentre,
       "PhyTwo Centre",
       6,
       &CPlayer::fighting,
       16,
       {0.2},
       false,
       1975,
       none},
      {"fighting, no style: d(75) 15", kPositionCentre, "Off Centre", 6, &CPlayer::fighting, 1, {0.19}, true, 0, none},
      {"fighting, no style: d(75) 16", kPositionCentre, "Off Centre", 6, &CPlayer::fighting, 1, {0.2}, false, 0, none},
      {"aggression, restrained", kPositionCentre, "Off Centre", 7, &CPlayer::aggression, 8, {0.105}, false, 0, none},
      {"aggression, restrained at 7", kPositionCentre, "Off Centre", 7, &CPlayer::aggression, 7, {}, true, 0, none},
      {"aggression, physical below 13", kPositionCentre, "Phy Centre", 7, &CPlayer::aggression, 12, {}, true, 0, none},
      {"aggression, physical at 13",
       kPositionCentre,
       "Phy Centre",
       7,
       &CPlayer::aggression,
       13,
       {0.095},
       true,
       0,
       none},
      {"temperament below 20 - aggression", kPositionCentre, {}, 13, &CPlayer::temperament, 9, {0.5}, true, 0, none},
      {"temperament at 20 - aggression",
       kPositionCentre,
       {},
       13,
       &CPlayer::temperament,
       8,
       {0.5},
       false,
       0,
       aggressive},
      {"temperament, d(100) 10", kPositionCentre, {}, 13, &CPlayer::temperament, 8, {0.095}, true, 0, aggressive},
      {"shot blocking, forward at 10", kPositionLeftWing, {}, 25, &CPlayer::shotBlocking, 10, {0.165}, false, 0, none},
      {"shot blocking, forward below 10", kPositionLeftWing, {}, 25, &CPlayer::shotBlocking, 9, {}, true, 0, none},
      {"shot blocking, defenceman", kPositionRightDefence, {}, 25, &CPlayer::shotBlocking, 15, {}, true, 0, none},
      {"goalie aggression, d(100) 11", kPositionGoalie, {}, 0, &CPlayer::aggression, 10, {0.105}, false, 0, none},
      {"goalie aggression, d(100) 10", kPositionGoalie, {}, 0, &CPlayer::aggression, 10, {0.095}, true, 0, none},
      {"goalie reflexes", kPositionGoalie, {}, 17, &CPlayer::reflexes, 10, {}, true, 0, none},
      {"index 28 of a skater", kPositionCentre, {}, 28, &CPlayer::defensiveRead, 10, {}, false, 0, none},
      {"index 18 of a goalie", kPositionGoalie, {}, 18, &CPlayer::reflexes, 10, {}, false, 0, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    g_WorldState->GameMode = c.historicalYear ? 2 : 0;
    world.SetWorldDate(c.historicalYear ? QDate(c.historicalYear, 3, 31) : QDate(2014, 7, 1));
    CPlayer* p = Add(c.position, c.profile);
    c.setup(*p);
    p->*c.rating = c.start;
    p->improvedAttribute = -1;
    p->overallRating = 0;
    Script(c.units);
    p->IncreaseRating(c.index);
    EXPECT_EQ(p->*c.rating, c.gains ? c.start + 1 : c.start);
    EXPECT_EQ(p->improvedAttribute, c.gains ? c.index : -1);
    EXPECT_EQ(RandScriptLeft(), 0) << "draws not taken";
    EXPECT_GT(p->overallRating, 0) << "recomputed in every case";
    RandClearScript();
  }
}

// Stamina and strength gains put on weight; a blocked strength gain does not. A goalie's
// stamina gain below 15 brings a second point at once; from 15 only a stored proneness of 12
// or less can.
TEST_F(RatingDevelopmentTest, GainsOfConditioningRatingsAdjustTheWeight) {
  CPlayer* skater = Add(kPositionCentre);
  skater->height = 74;
  skater->weight = 170;
  Script({0.0});  // strength + stamina 20 > 18: 3 x (0 + 3)
  skater->IncreaseRating(4);
  EXPECT_EQ(skater->stamina, 11);
  EXPECT_EQ(skater->weight, 179);

  CPlayer* blocked = Add(kPositionCentre);
  blocked->height = 71;
  blocked->shotBlocking = 14;
  const quint16 weight = blocked->weight;
  Script({0.9});
  blocked->IncreaseRating(5);
  EXPECT_EQ(blocked->strength, 10);
  EXPECT_EQ(blocked->weight, weight);
  RandClearScript();

  struct Case {
    quint16 stamina;
    quint16 proneness;
    double d12;
    quint16 after;
  };
  const Case cases[] = {{13, 80, -1.0, 15}, {15, 80, 0.99, 16}, {15, 12, 0.95, 17}, {15, 12, 0.9, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stamina << " " << c.proneness << " " << c.d12);
    CPlayer* goalie = Add(kPositionGoalie);
    goalie->goalieStamina = c.stamina;
    goalie->injuryProneness = c.proneness;
    goalie->height = 74;
    goalie->weight = 300;  // bmi above 29: the weight steps draw nothing
    if (c.d12 >= 0.0) Script({c.d12});
    goalie->IncreaseRating(5);
    EXPECT_EQ(goalie->goalieStamina, c.after);
    EXPECT_EQ(RandScriptLeft(), 0);
    RandClearScript();
  }
}

// A consistency of 20 moves every rate by at most 1 %, of 1 by up to 48.5 %, all five by the
// same factor.
TEST_F(RatingDevelopmentTest, DevelopmentNoiseMovesAllRatesTogether) {
  CPlayer* p = Add(kPositionCentre);
  const double rolled[] = {1.0, 2.0, 0.5, 4.0, 3.0};
  for (int i = 0; i < kRatingGroupCount; ++i) p->developmentRates[i] = rolled[i];
  struct Case {
    quint16 consistency;
    QVector<double> units;
    double factor;
  };
  const Case cases[] = {{20, {1.0, 0.0}, 0.99},
                        {20, {1.0, 0.5}, 1.01},
                        {1, {1.0, 0.49}, 0.515},
                        {1, {1.0, 0.5}, 1.485},
                        {1, {0.0, 0.9}, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.consistency << " " << c.units[1]);
    p->consistency = c.consistency;
    Script(c.units);
    p->RollDevelopmentNoise();
    for (int i = 0; i < kRatingGroupCount; ++i) EXPECT_DOUBLE_EQ(p->currentDevelopmentRates[i], rolled[i] * c.factor);
  }
}

// The age factor counts months from the development peak.
TEST_F(RatingDevelopmentTest, TheAgeFactorCountsMonthsFromThePeak) {
  CPlayer* p = Add(kPositionCentre);
  const int months = p->GetAgeInMonths();
  const QVector<QPair<int, double>> cases = {{-10, 1.1025}, {10, 1.1025}, {12, 1.1025}, {13, 1.05}, {-20, 1.05},
                                             {24, 1.05},    {-30, 1.0},   {30, 1.0},    {-40, 1.0}, {36, 0.95},
                                             {40, 0.95},    {48, 0.9025}, {50, 0.9025}, {-25, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "months past the peak " << c.first);
    p->developmentPeak = static_cast<quint16>(months - c.first);
    double growth = 2.0;
    p->ApplyAgeDevelopmentFactor(growth);
    EXPECT_DOUBLE_EQ(growth, 2.0 * c.second);
  }
}

// Composites 500 unless a case raises one group (ratings from 10 to v give 500 + 500 / 7 each).
TEST_F(RatingDevelopmentTest, TheCapsCutGrowthAboveThePotential) {
  struct Case {
    const char* cap;
    int position;
    void (CPlayer::*apply)(double&) const;
    qint32 offensive, defensive, goalie;
    double factor;
  };
  const Case cases[] = {
      {"defence above", kPositionLeftDefence, &CPlayer::CapDefensiveGrowth, 1000, 490, 1000, 0.5},
      {"defence far above", kPositionLeftDefence, &CPlayer::CapDefensiveGrowth, 1000, 470, 1000, 0.25},
      {"defence at", kPositionLeftDefence, &CPlayer::CapDefensiveGrowth, 1000, 500, 1000, 1.0},
      {"goalie at", kPositionGoalie, &CPlayer::CapGoalieGrowth, 1000, 1000, 500, 1.0},
      {"goalie far above", kPositionGoalie, &CPlayer::CapGoalieGrowth, 1000, 1000, 470, 0.25},
      // Physical 500 against the larger skater potential: 500 >= 1.05 x 476, 500 >= 1.1 x 454.
      {"physical 1.05", kPositionCentre, &CPlayer::CapPhysicalGrowth, 300, 476, 1000, 0.5},
      {"physical 1.1", kPositionCentre, &CPlayer::CapPhysicalGrowth, 454, 300, 1000, 0.25},
      {"physical below", kPositionCentre, &CPlayer::CapPhysicalGrowth, 300, 477, 1000, 1.0},
      {"goalie physical", kPositionGoalie, &CPlayer::CapPhysicalGrowth, 1000, 1000, 476, 0.5},
      {"mental 1.05", kPositionCentre, &CPlayer::CapMentalGrowth, 476, 300, 100, 0.5},
      {"goalie mental", kPositionGoalie, &CPlayer::CapMentalGrowth, 100, 100, 454, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cap);
    CPlayer* p = Add(c.position);
    p->offensivePotential = c.offensive;
    p->defensivePotential = c.defensive;
    p->goaliePotential = c.goalie;
    double growth = 1.0;
    (p->*c.apply)(growth);
    EXPECT_DOUBLE_EQ(growth, c.factor);
  }

  // A skater whose mental group leads the three others grows it at 5 %.
  CPlayer* p = Add(kPositionCentre);
  p->aggression = 17;  // mental 550
  double growth = 1.0;
  p->CapMentalGrowth(growth);
  EXPECT_DOUBLE_EQ(growth, 0.05);
  p->screening = 17;  // offensive 550 is no longer below
  growth = 1.0;
  p->CapMentalGrowth(growth);
  EXPECT_DOUBLE_EQ(growth, 1.0);
}

// Games of the last 30 days of the league's regular season, cut by short ice time.
TEST_F(RatingDevelopmentTest, TheShortfallCountsFullGamesOfTheLastMonth) {
  CLeague* league = w.growth.organisation.league;
  const QDate today = WorldDate();
  struct Case {
    const char* name;
    int position;
    int games;
    int seconds;  // a game
    int shortfall;
  };
  const Case cases[] = {
      {"forward, 6 games of 9 minutes", kPositionCentre, 6, 540, 3},
      {"forward, 10 full games", kPositionLeftWing, 10, 900, -2},
      {"defenceman, 6 games of 9 minutes", kPositionLeftDefence, 6, 540, 4},  // truncate(0.75 x 6)
      {"defenceman, 6 games of 12 minutes", kPositionRightDefence, 6, 720, 2},
      {"no games", kPositionCentre, 0, 0, 8},
      {"goalie, 2 games of 30 minutes", kPositionGoalie, 2, 1800, 4},  // truncate(2 / 3 x 2)
      {"goalie, 6 full games", kPositionGoalie, 6, 3600, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPlayer* p = world.AddDevelopingPlayer(w.growth, w.computer, c.position, 22);
    for (int g = 0; g < c.games; ++g) {
      CGame* game = world.AddScheduleGame(league, today.addDays(-1 - g), w.computer->id, w.human->id);
      if (c.position == kPositionGoalie)
        world.AddGoalieGameLine(p, *game, w.computer->id)->secondsPlayed = c.seconds;
      else
        world.AddSkaterGameLine(p, *game, w.computer->id)->evenStrengthTime = c.seconds;
    }
    EXPECT_EQ(p->GetGamesPlayedShortfall(), c.shortfall);
  }

  // Older games, other game types, a player without a team and a league outside its regular
  // season do not count.
  CPlayer* p = world.AddDevelopingPlayer(w.growth, w.computer, kPositionCentre, 22);
  world.AddSkaterGameLine(p, *world.AddScheduleGame(league, today.addDays(-31), 0, 2), w.computer->id)
      ->evenStrengthTime = 900;
  world.AddSkaterGameLine(p, *world.AddScheduleGame(league, today.addDays(-2), 0, 2, 1), w.computer->id)
      ->evenStrengthTime = 900;
  EXPECT_EQ(p->GetGamesPlayedShortfall(), 8);
  CPlayer* teamless = world.AddDevelopingPlayer(w.growth, nullptr, kPositionCentre, 22);
  EXPECT_EQ(teamless->GetGamesPlayedShortfall(), 0);
  league->seasonPhase = 1;
  EXPECT_EQ(Add(kPositionCentre)->GetGamesPlayedShortfall(), 0);
}

// Lines in the order the games add them, oldest first: the window ends with the game 30 days
// back, lines of other leagues, other game types and of games no longer in the schedule are
// passed over; the same read from the month end's table of the schedules, the schedule growing.
TEST_F(RatingDevelopmentTest, TheShortfallWindowOverLinesInDateOrder) {
  CLeague* league = w.growth.organisation.league;
  const QDate today = WorldDate();
  for (const bool table : {false, true}) {
    SCOPED_TRACE(table);
    CLeague* other = world.AddLeague(QStringLiteral("Other"));
    CPlayer* p = world.AddDevelopingPlayer(w.growth, w.computer, kPositionCentre, 22);
    const auto line = [&](CLeague* in, int daysBack, int type = CGame::kRegularSeason) {
      CGame* game = world.AddScheduleGame(in, today.addDays(-daysBack), w.computer->id, w.human->id, type);
      world.AddSkaterGameLine(p, *game, w.computer->id)->evenStrengthTime = 900;
    };
    line(league, 45);
    line(league, 31);
    line(league, 30);  // counts
    line(other, 20);
    line(league, 10, CGame::kPreSeason);
    line(league, 5);  // counts
    std::optional<DevelopmentGamesScope> scope;
    if (table) scope.emplace();
    EXPECT_EQ(p->GetGamesPlayedShortfall(), 6);
    line(league, 2);  // counts, then its game leaves the schedule
    line(other, 1);
    EXPECT_EQ(p->GetGamesPlayedShortfall(), 5);
    p->skaterGameLines.at(p->skaterGameLines.size() - 2)->gameId = 999;
    EXPECT_EQ(p->GetGamesPlayedShortfall(), 6);
    EXPECT_EQ(p->skaterTotals.gamesPlayed, 2);
  }
}

// The month end's table of the schedules gives the shortfall of the game records, also after the
// schedule grew, and for a line of a game outside it.
TEST_F(RatingDevelopmentTest, TheShortfallFromTheMonthEndsGameTableIsThatOfTheGames) {
  CLeague* league = w.growth.organisation.league;
  const QDate today = WorldDate();
  CPlayer* p = world.AddDevelopingPlayer(w.growth, w.computer, kPositionLeftWing, 22);
  const auto line = [&](int daysBack, int type) {
    CGame* game = world.AddScheduleGame(league, today.addDays(-daysBack), w.computer->id, w.human->id, type);
    world.AddSkaterGameLine(p, *game, w.computer->id)->evenStrengthTime = 900;
  };
  for (int back : {40, 25, 12, 6}) line(back, back == 12 ? CGame::kPreSeason : CGame::kRegularSeason);
  const int plain = p->GetGamesPlayedShortfall();
  EXPECT_EQ(plain, 6);

  const DevelopmentGamesScope scope;
  SetDevelopmentGamesVerification(true);
  EXPECT_EQ(p->GetGamesPlayedShortfall(), plain);
  line(1, CGame::kRegularSeason);  // the schedule grows
  EXPECT_EQ(p->GetGamesPlayedShortfall(), plain - 1);
  p->skaterGameLines.last()->gameId = 999;
  EXPECT_EQ(p->GetGamesPlayedShortfall(), plain);
  EXPECT_EQ(DevelopmentGamesMisses(), 0);
  SetDevelopmentGamesVerification(false);
}

// Walks of one league one after another read the table kept from the last one; a game added to the
// schedule between them is found all the same, and a walk of another league between them changes
// nothing.
TEST_F(RatingDevelopmentTest, ConsecutiveWalksOfOneLeagueSeeTheScheduleAsItGrew) {
  CLeague* league = w.growth.organisation.league;
  const QDate today = WorldDate();
  const DevelopmentGamesScope scope;
  CPlayer* first = world.AddDevelopingPlayer(w.growth, w.computer, kPositionCentre, 22);
  CPlayer* second = world.AddDevelopingPlayer(w.growth, w.computer, kPositionLeftWing, 22);
  const auto line = [&](CPlayer* p, CLeague* in, int daysBack) {
    CGame* game = world.AddScheduleGame(in, today.addDays(-daysBack), w.computer->id, w.human->id);
    world.AddSkaterGameLine(p, *game, w.computer->id)->evenStrengthTime = 900;
  };
  line(first, league, 20);
  line(second, league, 12);
  EXPECT_EQ(first->GetGamesPlayedShortfall(), 7);
  EXPECT_EQ(second->GetGamesPlayedShortfall(), 7);
  line(second, league, 3);  // the schedule grows between two walks of the league
  EXPECT_EQ(second->GetGamesPlayedShortfall(), 6);
  EXPECT_EQ(first->GetGamesPlayedShortfall(), 7);
  CLeague* other = world.AddLeague(QStringLiteral("Other"));
  line(first, other, 2);  // his walk reads the other league's table too
  line(first, league, 1);
  EXPECT_EQ(first->GetGamesPlayedShortfall(), 6);
  EXPECT_EQ(second->GetGamesPlayedShortfall(), 6);
}

// The month's development reads a team's players' games through one reader of its league: a
// reader of another league, or one made before the world date moved, answers as the player's own walk.
TEST_F(RatingDevelopmentTest, AReaderOfAnotherLeagueOrDayGivesTheWalksOwnShortfall) {
  CLeague* league = w.growth.organisation.league;
  const QDate today = WorldDate();
  const DevelopmentGamesScope scope;
  CPlayer* p = world.AddDevelopingPlayer(w.growth, w.computer, kPositionCentre, 22);
  for (int back : {30, 10}) {
    CGame* game = world.AddScheduleGame(league, today.addDays(-back), w.computer->id, w.human->id);
    world.AddSkaterGameLine(p, *game, w.computer->id)->evenStrengthTime = 900;
  }
  const LineGameFactsReader own(league->id, today);
  const LineGameFactsReader other(world.AddLeague(QStringLiteral("Other"))->id, today);
  EXPECT_EQ(p->GetGamesPlayedShortfall(own), 6);
  EXPECT_EQ(p->GetGamesPlayedShortfall(other), 6);
  world.SetWorldDate(today.addDays(1));  // the game 30 days back leaves the window
  EXPECT_EQ(p->GetGamesPlayedShortfall(), 7);
  EXPECT_EQ(p->GetGamesPlayedShortfall(own), 7);
}

// A window of more lines than the walk holds at once (three games a day): the scratch totals it
// leaves are those of the counted lines added one by one, newest first, also where a line's
// negative time takes the adds one by one.
TEST_F(RatingDevelopmentTest, AWindowOfManyLinesLeavesTheTotalsOfTheAddsOneByOne) {
  CLeague* league = w.growth.organisation.league;
  const QDate today = WorldDate();
  for (const int negativeAt : {-1, 4, 40}) {
    SCOPED_TRACE(negativeAt);
    CPlayer* p = world.AddDevelopingPlayer(w.growth, w.computer, kPositionCentre, 22);
    std::vector<const CSkaterGameLine*> lines;
    for (int g = 0; g < 75; ++g) {
      CGame* game = world.AddScheduleGame(league, today.addDays(-25 + g / 3), w.computer->id, w.human->id);
      CSkaterGameLine* line = world.AddSkaterGameLine(p, *game, w.computer->id);
      line->gamesPlayed = 1;
      line->goals = static_cast<quint16>(g % 2);
      line->shots = static_cast<quint16>(g % 4);
      line->faceoffs = static_cast<quint16>(g % 5);
      line->onIceShotsFor = static_cast<quint16>(1 + g % 3);
      line->onIceShotsAgainst = static_cast<quint16>(g % 2);
      line->onIceGoalsFor = static_cast<quint16>(g % 7 == 0);
      line->shifts = static_cast<quint16>(20 + g % 6);
      line->plusMinus = static_cast<qint16>(g % 3 - 1);
      line->evenStrengthTime = g == negativeAt ? -300 : 600 + g;
      line->offIceTime = 2000 + g;
      line->gameScore = 0.1 * g - 1.3;
      lines.push_back(line);
    }
    CSkaterStatTotals expected;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) expected.AddGameLine(**it);
    p->GetGamesPlayedShortfall();
    const CSkaterStatTotals& got = p->skaterTotals;
#define VKR_EXPECT_FIELD(name) EXPECT_EQ(got.name, expected.name) << #name;
    VKR_SKATER_SEASON_COUNTERS(VKR_EXPECT_FIELD)
    VKR_SKATER_ICE_COUNTERS(VKR_EXPECT_FIELD)
    VKR_SKATER_SEASON_TIMES(VKR_EXPECT_FIELD)
    VKR_SKATER_DERIVED_VALUES(VKR_EXPECT_FIELD)
    VKR_EXPECT_FIELD(gameId)
    VKR_EXPECT_FIELD(plusMinus)
    VKR_EXPECT_FIELD(offIceTime)
    VKR_EXPECT_FIELD(shifts)
#undef VKR_EXPECT_FIELD
  }
}

TEST_F(RatingDevelopmentTest, TheLeagueFitIsTheDistanceOfTheAdjustedAbilityFromSeven) {
  CPlayer* p = Add(kPositionCentre);
  p->ability = 9.5;
  EXPECT_DOUBLE_EQ(p->GetLeagueFitDistance(), 2.5);  // the league has no level values
  p->ability = 6.0;
  EXPECT_DOUBLE_EQ(p->GetLeagueFitDistance(), 1.0);
  EXPECT_DOUBLE_EQ(world.AddDevelopingPlayer(w.growth, nullptr, kPositionCentre, 22)->GetLeagueFitDistance(), 5.0);
}

// The room to each potential spread over the weeks until the peak age (24); past it the rates
// stay.
TEST_F(RatingDevelopmentTest, GrowthRatesSpreadTheRoomOverTheWeeksToThePeak) {
  CPlayer* p = Add(kPositionCentre);  // born 1992-01-01, 22 on 2014-07-01
  p->offensivePotential = 700;
  p->defensivePotential = 400;
  p->goaliePotential = 100;
  const int weeks = static_cast<int>(QDate(2014, 7, 1).daysTo(QDate(2016, 1, 1)) / 7);
  EXPECT_EQ(p->CalcDevelopmentRates(), weeks);
  EXPECT_DOUBLE_EQ(p->offensiveGrowthRate, (98.0 - 70.0) / weeks);
  EXPECT_DOUBLE_EQ(p->defensiveGrowthRate, (56.0 - 70.0) / weeks);
  EXPECT_DOUBLE_EQ(p->goalieGrowthRate, (22.0 - 110.0) / weeks);

  CPlayer* veteran = world.AddDevelopingPlayer(w.growth, w.computer, kPositionCentre, 30);
  veteran->offensiveGrowthRate = 0.25;
  EXPECT_LE(veteran->CalcDevelopmentRates(), 0);
  EXPECT_DOUBLE_EQ(veteran->offensiveGrowthRate, 0.25);
}

}  // namespace
