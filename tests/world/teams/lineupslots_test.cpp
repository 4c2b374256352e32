#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Roster numbers of the lineup club (BuildLineupClub): 1-2 goalies; 3 LD 8.0, 4 RD 7.75, 5 LD,
// 6 RD, 7 LD, 8 RD, 9 LD 6.5; forwards 10 LW 9.0, 11 C 8.75, 12 RW 8.5, 13 LW, ... 22 LW 6.0.
QList<int> Dressed(const LineupClub& club) {
  QList<int> numbers;
  for (int n = 1; n <= club.roster.size(); ++n)
    if (club.Numbered(n)->dressed) numbers << n;
  return numbers;
}

int CountDressedAt(const LineupClub& club, QList<int> bestPositions) {
  int count = 0;
  for (const CPlayer* p : club.roster) count += p->dressed && bestPositions.contains(p->GetBestPosition());
  return count;
}

// 18 skaters dress 12 forwards and 6 defencemen, picks alternating forward and defenceman until
// the defence is complete. Three of a position mark the rest of it down by 1.0: the fourth left
// wing (19) still beats the fourth centre, the fifth (22) stays out; so does the last LD (9).
TEST(LineupSlots, FullClubDressesTwelveForwardsSixDefencemenAndTwoGoalies) {
  FixtureWorld world;
  const LineupClub club = world.BuildLineupClub();
  for (CPlayer* p : club.roster) p->changed = 0;
  club.team->KiSetDressedPlayers();

  EXPECT_EQ(Dressed(club), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
  EXPECT_EQ(CountDressedAt(club, {0}), 2);
  EXPECT_EQ(CountDressedAt(club, {1, 2}), 6);
  EXPECT_EQ(CountDressedAt(club, {3, 4, 5}), 12);
  for (const CPlayer* p : club.roster) EXPECT_EQ(p->changed, 1);

  const CPlayer* lastWing = club.Numbered(22);
  const double value = lastWing->CalcDressValue(nullptr);
  EXPECT_DOUBLE_EQ(lastWing->sortScore, value - 1.0);
  EXPECT_DOUBLE_EQ(lastWing->secondSortScore, value - 5 - 1.0);  // his defence rating is 5
  const CPlayer* lastDefenceman = club.Numbered(9);
  EXPECT_DOUBLE_EQ(lastDefenceman->secondSortScore, lastDefenceman->CalcDressValue(nullptr) - 1.0);
  EXPECT_DOUBLE_EQ(lastDefenceman->sortScore, lastDefenceman->CalcDressValue(nullptr) - 5 - 1.0);

  // The dressing's own targets make the list complete (the default roster minimums, 2, 7 and
  // 13, would ask for 22 of a 20-man list).
  EXPECT_EQ(club.league->rosterForwards, 13);
  EXPECT_TRUE(club.team->IsDressedListComplete());
}

// Goalies dress in roster order while they are fit: healthy, or playing hurt with an injury
// reduction of at most 20. An unfit player loses his dressed flag.
TEST(LineupSlots, OnlyFitPlayersAreCandidates) {
  const struct {
    qint32 injury;
    bool playingHurt;
    quint16 reduction;
    bool dressed;
  } cases[] = {{-1, false, 0, true}, {4, true, 20, true}, {4, true, 21, false}, {4, false, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.injury << " " << c.playingHurt << " " << c.reduction);
    FixtureWorld world;
    const LineupClub club = world.BuildLineupClub();
    CPlayer* goalie = club.Numbered(1);
    goalie->dressed = true;
    goalie->injury = c.injury;
    goalie->playingHurt = c.playingHurt;
    goalie->injuryReduction = c.reduction;
    club.team->KiSetDressedPlayers();
    EXPECT_EQ(goalie->dressed, c.dressed);
    EXPECT_EQ(goalie->IsFitToPlay(), c.dressed);
    EXPECT_TRUE(club.Numbered(2)->dressed);
  }
}

// Candidates come from the team's and its parent teams' franchise rosters when they play for
// the team with active status; anybody else keeps his dressed flag as it was.
TEST(LineupSlots, CandidatesComeFromTheOrganisationPlayingForTheTeam) {
  FixtureWorld world;
  const LineupClub club = world.BuildLineupClub();
  CTeam* parent = world.AddTeam(club.league->id);
  club.team->parentTeams[2] = parent->id;
  club.team->parentTeams[5] = club.team->id;  // a team naming itself gathers its roster once

  CPlayer* loaned = world.AddPlayer(club.team->id, parent->id);  // a parent's player sent down
  loaned->position = 0;
  loaned->positionRatings[0] = 20;
  loaned->ability = 9.5;
  CPlayer* parentGoalie = world.AddPlayer(parent->id);
  parentGoalie->position = 0;
  parentGoalie->dressed = true;
  parent->franchiseRoster << loaned << parentGoalie << club.Numbered(1);
  club.Numbered(2)->rosterStatus = 1;  // on the injury list
  club.Numbered(2)->dressed = true;
  club.Numbered(22)->team = parent->id;  // on the franchise roster, playing elsewhere
  club.Numbered(22)->dressed = true;
  club.rules->eligibleGoalies = 3;

  club.team->KiSetDressedPlayers();
  EXPECT_TRUE(club.Numbered(1)->dressed);
  EXPECT_TRUE(loaned->dressed);  // the goalie list keeps its gathering order: own roster first
  EXPECT_EQ(loaned->changed, 0);
  EXPECT_TRUE(parentGoalie->dressed);
  EXPECT_TRUE(club.Numbered(2)->dressed);
  EXPECT_TRUE(club.Numbered(22)->dressed);
}

// Preparing the next game reads the lineup roster once for the dressing and the lines, and the
// lines take what the dressing read of each skater: it dresses and lines up the organisation's
// players as the two steps do, each reading the roster and the players itself, also where a
// parent's players and an unfit own player change the candidates, and where the club sees its
// players through scouting reports that reverse their order and through templates' words.
TEST(LineupSlots, PreparingTheNextGameMatchesDressingThenLiningUp) {
  for (const bool scouted : {false, true}) {
    SCOPED_TRACE(scouted ? "scouted" : "computer view");
    FixtureWorld world;
    const LineupClub club = world.BuildLineupClub();
    CTeam& team = *club.team;
    CTeam* parent = world.AddTeam(club.league->id);
    team.parentTeams[1] = parent->id;
    for (double ability : {9.6, 7.1}) {
      CPlayer* loaned = world.AddPlayer(team.id, parent->id);
      loaned->position = 4;  // C
      loaned->positionRatings[2 * 4] = 20;
      loaned->ability = ability;
      parent->franchiseRoster << loaned;
    }
    parent->franchiseRoster << club.Numbered(3);  // met again: counted once
    club.Numbered(11)->injury = 2;
    club.Numbered(11)->dressed = true;
    if (scouted) {
      team.humanControlled = true;
      for (int n = 3; n <= 22; ++n) world.AddTeamView(club.Numbered(n), &team, 4.0 + 0.25 * n, 4.0 + 0.25 * n);
      const int off = g_TemplateList.indexOf(world.AddPlayerTemplate(QStringLiteral("Off Winger")));
      club.Numbered(13)->archetype = off;
      club.Numbered(7)->archetype = off;
    }

    const auto lineup = [&] {
      QList<QVector<qint32>> vectors = {
          team.forwardLines,  team.defencePairs, team.powerPlay54,    team.powerPlay53,      team.penaltyKill45,
          team.penaltyKill35, team.fourOnFour,   team.extraAttackers, team.shootoutShooters, team.lineupGoalies};
      QVector<qint32> dressed;
      for (const CPlayer* player : club.roster + parent->franchiseRoster)
        if (player->dressed) dressed << player->id;
      vectors << dressed;
      return vectors;
    };
    team.lineupMode = 0;
    RandSeedValue(11);
    team.KiSetDressedPlayers();
    team.KiSetLines(team.GetNextGame());
    const auto twoSteps = lineup();
    for (CPlayer* player : club.roster) player->dressed = false;
    RandSeedValue(11);
    team.KiPrepareNextGame();
    EXPECT_EQ(lineup(), twoSteps);
    EXPECT_FALSE(club.Numbered(11)->dressed);
    EXPECT_TRUE(parent->franchiseRoster.at(0)->dressed);
  }
}

TEST(LineupSlots, SkatersDressedAreCappedByTheRulesAndTheCandidates) {
  const struct {
    const char* what;
    quint16 eligibleSkaters;
    QList<int> injured;  // roster numbers taken out
    int skaters, defencemen;
  } cases[] = {
      {"8 skaters use the last row (15, 10, 5): alternating picks", 8, {}, 8, 4},
      {"three healthy skaters dress all three",
       18,
       {3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
       3,
       1},
      {"no skater left", 18, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, 0, 0},
      {"15 with only two defencemen: the defence list gives forwards", 18, {3, 4, 5, 6, 7}, 15, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureWorld world;
    const LineupClub club = world.BuildLineupClub();
    club.rules->eligibleSkaters = c.eligibleSkaters;
    for (int n : c.injured) club.Numbered(n)->injury = 2;
    club.team->KiSetDressedPlayers();
    EXPECT_EQ(CountDressedAt(club, {1, 2, 3, 4, 5}), c.skaters);
    EXPECT_EQ(CountDressedAt(club, {1, 2}), c.defencemen);
    EXPECT_EQ(CountDressedAt(club, {0}), 2);
  }
}

TEST(LineupSlots, WithoutLeagueRulesNothingChanges) {
  FixtureWorld world;
  const LineupClub club = world.BuildLineupClub();
  club.Numbered(5)->dressed = true;
  club.league->rulesIndex = 40;
  club.team->KiSetDressedPlayers();
  EXPECT_EQ(Dressed(club), (QList<int>{5}));
  EXPECT_FALSE(club.team->IsDressedListComplete());
  club.team->league = -1;
  EXPECT_FALSE(club.team->IsDressedListComplete());
}

TEST(LineupSlots, DressedListIsCompleteAtTheRulesCountAndTheDressingTargets) {
  const struct {
    const char* what;
    QList<int> dressed;
    bool complete;
  } cases[] = {
      {"2 G, 6 D, 12 F", {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, true},
      {"7 D and 11 F", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, false},
      {"5 D and 13 F", {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, false},
      {"one goalie and 7 D", {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, false},
      {"19 players", {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, false},
      {"21 players", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureWorld world;
    const LineupClub club = world.BuildLineupClub();
    club.DressExactly(c.dressed);
    EXPECT_EQ(club.team->IsDressedListComplete(), c.complete);
  }
  // Only the active roster counts.
  FixtureWorld world;
  const LineupClub club = world.BuildLineupClub();
  club.DressExactly({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
  club.Numbered(21)->rosterStatus = 1;
  EXPECT_FALSE(club.team->IsDressedListComplete());
}

}  // namespace
