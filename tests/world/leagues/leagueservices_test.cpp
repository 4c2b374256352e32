/*
 * Checks the league services that grade salaries, look for human teams' players on the trading
 * block, pick penalty types, load logos and start the postseason. Small helpers set salary levels,
 * add weighted penalty types and save a picture. The tests then call the league and compare both
 * its answer and the state it leaves behind. Some depend on global state: the trace buffer, the
 * forced random numbers and the logo folder of the open game must be set before the call that
 * reads them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <array>

#include "fixtures/fixture_world.h"
#include "support/random_control.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/penaltytype.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
// The three levels sit in neighbouring finance slots and must rise from average to star for a
// grade to be given.
void SetSalaryLevels(CLeague& league, qint32 average, qint32 good, qint32 star) {
  league.financeValues[1] = average;
  league.financeValues[2] = good;
  league.financeValues[3] = star;
}

// The three weights are kept in the ratio 1 to 2 to 3, so a test can tell which column a draw has
// used. The kind is stored in situation, the field that PickPenaltyType matches.
CPenaltyType* AddType(FixtureWorld& world, CLeague* league, const QString& name, quint16 kind, double weight) {
  CPenaltyType* type = world.AddPenaltyType(league, name, 2);
  type->situation = kind;
  type->weight1 = weight;
  type->weight2 = 2 * weight;
  type->weight3 = 3 * weight;
  return type;
}

// The unusual size of 4 by 3 lets a test recognise this picture after loading. The result is false
// when the file could not be written.
bool SavePicture(const QDir& folder, const QString& file) {
  QImage image(4, 3, QImage::Format_ARGB32);
  image.fill(Qt::blue);
  return image.save(folder.filePath(file));
}
}  // namespace

TEST(LeagueServices, SalaryGradeRisesWithTheAmount) {
  CLeague league;
  SetSalaryLevels(league, 500000, 1000000, 3000000);
  struct Case {
    qint32 amount;
    double grade;
  };
  // Below the average the grade is 5 times amount / average, so 250,000 gives 2.5. It jumps to 6
  // at the average, climbs to 7 at the good level and to 9 at the star level: 1,500,000 is a
  // quarter of the way from 1 to 3 million, 7 + 2 x 0.25 = 7.5. Above the star level it is 9 times
  // amount / star, without a cap: 6,000,000 gives 18.
  for (const Case& c :
       {Case{0, 0.0}, Case{250000, 2.5}, Case{500000, 6.0}, Case{750000, 6.5}, Case{1000000, 7.0}, Case{1500000, 7.5},
        Case{2000000, 8.0}, Case{2500000, 8.5}, Case{3000000, 9.0}, Case{6000000, 18.0}}) {
    EXPECT_NEAR(league.GetSalaryGrade(c.amount), c.grade, 1e-9) << c.amount;
  }
  // Just under a level never grades above the level itself.
  EXPECT_LT(league.GetSalaryGrade(990000), league.GetSalaryGrade(1000000));
  // Starting below zero lets the first grade of 0 pass. The sweep crosses all three levels,
  // including the jump from 4.9 to 6 at the average.
  double previous = -1.0;
  for (qint32 amount = 0; amount <= 4000000; amount += 10000) {
    const double grade = league.GetSalaryGrade(amount);
    EXPECT_GE(grade, previous) << amount;
    previous = grade;
  }

  // Equal levels leave out the empty rungs.
  SetSalaryLevels(league, 1000000, 1000000, 1000000);
  // With one shared level the grade goes straight from the bottom part, just under 5, to the star
  // grade of 9, and no empty span is divided by.
  EXPECT_NEAR(league.GetSalaryGrade(999999), 5.0, 1e-5);
  EXPECT_NEAR(league.GetSalaryGrade(1000000), 9.0, 1e-9);

  // A junior league has no salary levels; levels out of order grade nothing either.
  for (const auto& levels : {std::array<qint32, 3>{0, 0, 0}, std::array<qint32, 3>{-5, 10, 20},
                             std::array<qint32, 3>{500000, 400000, 3000000}}) {
    SetSalaryLevels(league, levels[0], levels[1], levels[2]);
    EXPECT_EQ(league.GetSalaryGrade(750000), 0.0) << levels[0] << " " << levels[1];
  }
}

TEST(LeagueServices, TradingBlockWithAPlayerOfAHumanTeam) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  CTeam* computer = world.AddTeam(0);
  CTeam* human = world.AddTeam(0);
  human->humanControlled = true;
  CPlayer* homeless = world.AddPlayer(-1);
  // Only teams 0 and 1 exist, so index 7 is past the team list and has to be handled like a
  // missing team.
  CPlayer* pastTheList = world.AddPlayer(7);

  g_trace_mode = true;
  // The buffer is emptied first so that the message counted below can only come from this call.
  TraceResetForTests();
  league->tradingBlock = {homeless};
  EXPECT_FALSE(league->CheckTradingBlock());
  EXPECT_EQ(TracePendingBuffer().count(QStringLiteral("Check Trading Block - Player: Team -> NULL ")), 1);

  // A computer team's player, a null entry and a player with an unknown team must not end the
  // search or count as a hit; the human team's player appended afterwards is still found behind
  // them.
  league->tradingBlock = {world.AddPlayer(computer->id), nullptr, pastTheList};
  EXPECT_FALSE(league->CheckTradingBlock());
  league->tradingBlock.append(world.AddPlayer(human->id));
  EXPECT_TRUE(league->CheckTradingBlock());
  g_trace_mode = false;
  TraceResetForTests();
}

TEST(LeagueServices, PenaltyTypeByKindAndName) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  // A league without penalty types has nothing to pick, and 9999 is the answer for no type.
  for (qint16 kind : {1, 4, 6, 100, 7}) EXPECT_EQ(league->PickPenaltyType(kind, 0), 9999) << kind;

  AddType(world, league, QStringLiteral("Roughing"), 2, 1.0);  // 0
  AddType(world, league, QStringLiteral("Hooking"), 4, 1.0);   // 1
  AddType(world, league, QStringLiteral("Roughing"), 7, 1.0);  // 2
  AddType(world, league, QStringLiteral("Tripping"), 4, 1.0);  // 3
  AddType(world, league, QStringLiteral("Slashing"), 9, 0.0);  // 4
  AddType(world, league, QStringLiteral("Holding"), 9, -1.0);  // 5
  struct Case {
    qint16 kind;
    quint16 type;
  };
  // Kind 4 fits types 1 and 3, and the one named Tripping is taken. No type is stored with kind
  // 100, yet it gives type 2, the Roughing entry of kind 7 and not the one of kind 2. Kinds 5 and
  // 8 find nothing, and kind 9 has only weights of zero or less, so there is nothing to draw from.
  for (const Case& c : {Case{4, 3}, Case{2, 0}, Case{5, 9999}, Case{100, 2}, Case{8, 9999}, Case{9, 9999}}) {
    EXPECT_EQ(league->PickPenaltyType(c.kind, 1), c.type) << c.kind;
  }
}

TEST(LeagueServices, PenaltyTypeDrawIsWeightedByTheColumn) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("League"));
  AddType(world, league, QStringLiteral("Interference"), 7, 1.0);             // 0: weights 1, 2, 3
  AddType(world, league, QStringLiteral("Hooking"), 8, 5.0);                  // 1: another kind
  AddType(world, league, QStringLiteral("Zero"), 7, 0.0);                     // 2: never drawn
  // The helper has set the third weight to 9; lowering it to 1 turns the odds around in that
  // column, so using a wrong column shows.
  AddType(world, league, QStringLiteral("Tripping"), 7, 3.0)->weight3 = 1.0;  // 3: weights 3, 6, 1
  struct Case {
    qint16 column;
    double unit;
    quint16 type;
  };
  // Column 0: total 4, the first type while r <= 1. Column 1: total 8, r <= 2. Others: total 4,
  // r <= 3.
  for (const Case& c : {Case{0, 0.0, 0}, Case{0, 0.24, 0}, Case{0, 0.26, 3}, Case{0, 1.0, 3}, Case{1, 0.24, 0},
                        Case{1, 0.26, 3}, Case{2, 0.7, 0}, Case{2, 0.8, 3}, Case{5, 0.7, 0}, Case{5, 0.8, 3}}) {
    // One forced number fixes the draw r = unit x total. In column 0, 0.24 gives 0.96 and stays
    // within type 0, while 0.26 gives 1.04 and passes on to type 3; in column 1 the same units
    // give 1.92 and 2.08 against a limit of 2.
    ForceNextRandUnits({c.unit});
    EXPECT_EQ(league->PickPenaltyType(7, c.column), c.type) << c.column << " " << c.unit;
  }
}

TEST(LeagueServices, LogoAndYearLogosFromTheOpenGame) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Nat. League"));
  EXPECT_FALSE(league->LoadLogo());  // no game open
  EXPECT_FALSE(league->RefreshYearLogo());

  world.OpenGame();
  QDir folder(world.SavedGamesFolder());
  delete g_GameFolders.leagueLogos;
  // The league reads its pictures through this global folder, so pointing it at the test's
  // directory is what makes the files saved below visible.
  g_GameFolders.leagueLogos = new QDir(folder);
  EXPECT_FALSE(league->LoadLogo());
  ASSERT_TRUE(SavePicture(folder, QStringLiteral("nat__league.png")));
  EXPECT_TRUE(league->LoadLogo());
  ASSERT_NE(league->logo, nullptr);
  EXPECT_EQ(league->logo->size(), QSize(4, 3));

  // Only a logo for a year up to next season counts; finding one drops the cached logo.
  const int season = g_WorldState->Season;
  ASSERT_TRUE(SavePicture(folder, QStringLiteral("nat__league_%1.png").arg(season + 2)));
  // A picture two seasons ahead is ignored, and a refresh that finds nothing must leave the cached
  // logo in place.
  EXPECT_FALSE(league->RefreshYearLogo());
  EXPECT_NE(league->logo, nullptr);
  ASSERT_TRUE(SavePicture(folder, QStringLiteral("nat__league_%1.png").arg(season + 1)));
  EXPECT_TRUE(league->RefreshYearLogo());
  EXPECT_EQ(league->logo, nullptr);
  EXPECT_FALSE(league->GetLogoPixmap().isNull());  // loaded again on the next use
}

TEST(LeaguePostseason, StartingItSuspendsWaiversAndClearsTheLeaguesLimitedIceTimeCounts) {
  FixtureWorld world;
  CLeague* league = world.AddLeague(QStringLiteral("Post League"));
  CLeague* other = world.AddLeague(QStringLiteral("Other League"));
  CPlayer* inLeague = world.AddPlayer(world.AddTeam(league->id)->id);
  CPlayer* elsewhere = world.AddPlayer(world.AddTeam(other->id)->id);
  CPlayer* unattached = world.AddPlayer();
  // Starting from a count other than zero makes a reset visible, and also shows which players were
  // left alone.
  for (CPlayer* p : {inLeague, elsewhere, unattached}) p->limitedIceTimeCount = 40;

  // Only the counts of players on this league's teams are cleared; a player of another league and
  // one without a team keep their 40, and the other league keeps its phase and its waivers.
  league->StartPostseason();
  EXPECT_EQ(league->seasonPhase, kPhasePlayoffs);
  EXPECT_TRUE(league->waiversSuspended);
  EXPECT_EQ(inLeague->limitedIceTimeCount, 0);
  EXPECT_EQ(elsewhere->limitedIceTimeCount, 40);
  EXPECT_EQ(unattached->limitedIceTimeCount, 40);
  EXPECT_EQ(other->seasonPhase, kPhaseRegularSeason);
  EXPECT_FALSE(other->waiversSuspended);
}
