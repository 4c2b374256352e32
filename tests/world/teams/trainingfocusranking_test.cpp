#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <vector>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/names.h"
#include "world/teams/team.h"

namespace {

// The mental ranking of the monthly training focus on rosters of many ties: equal composites go
// by last name, equal names keep the roster order, on a short roster and on one past 64 skaters.
// Every draw is 0: each random pool gives one pick, its first player (the third of the ranking).
TEST(TrainingFocusRanking, TiesGoByNameThenByRosterOrder) {
  for (int size : {9, 70}) {
    FixtureWorld world;
    TeamDayWorld w = world.BuildTeamDayWorld();
    const QString names[] = {QStringLiteral("Berg"), QStringLiteral("Aho"), QStringLiteral("Berg")};
    struct Ranked {
      int mental;
      QString name;
      CPlayer* player;
    };
    std::vector<Ranked> expected;
    for (int i = 0; i < size; ++i) {
      CPlayer* skater = world.AddFarmPlayer(w.team, w.lowFarm, kPositionLeftWing, 5.0, 25);
      skater->leadership = static_cast<quint16>(5 + (i * 7) % 3);  // three composites, many ties
      skater->lastName = AddLastName(names[(i / 2) % 3]);
      expected.push_back({skater->GetMentalRating(false), skater->GetLastName(), skater});
    }
    std::stable_sort(expected.begin(), expected.end(), [](const Ranked& a, const Ranked& b) {
      return a.mental != b.mental ? a.mental > b.mental : a.name < b.name;
    });
    const double units[] = {0, 0, 0, 0, 0, 0, 0, 0};
    RandScriptUnits(units, 8);

    w.lowFarm->KiSetMonthlyTrainingFocus();

    EXPECT_EQ(RandScriptLeft(), 0) << size;
    std::vector<int> flagged;
    for (int rank = 0; rank < size; ++rank)
      if (expected[static_cast<size_t>(rank)].player->trainingFocusFlags[0]) flagged.push_back(rank);
    EXPECT_EQ(flagged, (std::vector<int>{0, 2, size - 2, size - 1})) << size;
    RandClearScript();
  }
}

// The offence ranking by room to grow (potential less the share of the rating sum): a sum past
// the scale's largest keeps its full share, so a skater above the scale has little room left.
// Every draw is 0: the random pool after the three best gives one pick, the fourth of the ranking.
TEST(TrainingFocusRanking, RoomToGrowCountsTheFullShareOfRatingsAboveTheScale) {
  FixtureWorld world;
  TeamDayWorld w = world.BuildTeamDayWorld();
  constexpr int kOffenceFlag = 2;
  using Rating = quint16 CPlayer::*;
  const Rating offence[] = {&CPlayer::screening,    &CPlayer::gettingOpen,      &CPlayer::passing,
                            &CPlayer::puckHandling, &CPlayer::shootingAccuracy, &CPlayer::shootingRange,
                            &CPlayer::offensiveRead};
  std::vector<CPlayer*> byRoom;  // rooms 60, 50, 40, 30, 20
  for (int i = 0; i < 5; ++i) {
    CPlayer* skater = world.AddFarmPlayer(w.team, w.lowFarm, kPositionLeftWing, 5.0, 25);
    for (const Rating r : offence) skater->*r = 10;  // sum 70: share 500
    skater->offensivePotential = 560 - 10 * i;
    byRoom.push_back(skater);
  }
  CPlayer* above = world.AddFarmPlayer(w.team, w.lowFarm, kPositionLeftWing, 5.0, 25);
  for (const Rating r : offence) above->*r = 21;
  above->screening = above->gettingOpen = above->passing = 22;  // sum 150: share 1071, room 4
  above->offensivePotential = 1075;
  const double units[] = {0, 0, 0, 0, 0, 0, 0, 0};
  RandScriptUnits(units, 8);

  w.lowFarm->KiSetMonthlyTrainingFocus();

  EXPECT_EQ(RandScriptLeft(), 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(byRoom[static_cast<size_t>(i)]->trainingFocusFlags[kOffenceFlag], i < 4) << i;
  EXPECT_FALSE(above->trainingFocusFlags[kOffenceFlag]);
  RandClearScript();
}

}  // namespace
