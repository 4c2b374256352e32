/*
 * Finds a team for a player who has none and checks each rule that decides where he goes. His
 * favourite teams come first, if their league is offered and fits him. Otherwise the suitable
 * leagues are tried from the highest score down: one random draw decides whether a league tries
 * him, a second picks the one team that is asked. Scripted draws make the outcome exact, and tests
 * that script them clear the script at the end so that no leftover draw reaches the next test.
 */
#include "world/staff/unattachedplayers.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// A player without a team: no favourite teams, no nation, a rating above every floor.
CPlayer* AddUnattached(FixtureWorld& world, double ability) {
  CPlayer* player = world.AddPlayer(-1, -1);
  player->ability = ability;
  player->overallRating = 500;
  return player;
}

// The first active team of the league.
CTeam* FirstTeamOf(const CLeague* league) {
  // Slots of the list may be null. The tests also count on a league's teams having consecutive
  // ids, as they add 1 or 2 to the id found here.
  for (CTeam* team : g_TeamList)
    if (team && team->league == league->id) return team;
  return nullptr;
}

// The values are used up in the order given, one for each random draw.
void Script(std::initializer_list<double> draws) { RandScriptUnits(draws.begin(), static_cast<int>(draws.size())); }

TEST(UnattachedPlayers, StrengthRuleByAbilityAndPrestige) {
  CPlayer player;
  CLeague league;
  // Abilities of 5.0 and 6.0 are taken at any prestige listed. Above that the rows fit a floor of
  // a tenth of the ability: 6.5 needs 0.65, 8.0 needs 0.8, and 11.0 would need 1.1, which even a
  // prestige of 1.0 misses.
  const struct {
    double ability;
    double prestige;
    bool strongEnough;
  } cases[] = {{5.0, 0.1, true},  {6.0, 0.0, true},  {8.0, 0.8, true},  {8.0, 0.79, false},
               {8.0, 0.7, false}, {6.5, 0.6, false}, {6.5, 0.65, true}, {11.0, 1.0, false}};
  for (const auto& c : cases) {
    player.ability = c.ability;
    league.prestige = c.prestige;
    EXPECT_EQ(IsStrongEnoughLeague(player, league), c.strongEnough) << c.ability << " " << c.prestige;
  }
}

TEST(UnattachedPlayers, AmateurStatusFitsLeagueTypes) {
  CPlayer player;
  CLeague league;
  // Per status, the fit for league types 0, 1, 2, 3; a professional league (-1) fits everyone.
  const struct {
    quint16 status;
    bool fits[4];
  } cases[] = {{kAmateurNone, {true, true, true, true}},
               {kAmateurCollege, {false, true, true, true}},
               {kAmateurJunior, {true, true, false, true}},
               {kAmateurEuropeanJunior, {false, true, false, false}}};
  for (const auto& c : cases) {
    player.amateurStatus = c.status;
    // The professional case comes first, since the loop below overwrites juniorType with the index
    // into fits.
    league.juniorType = -1;
    EXPECT_TRUE(AmateurStatusFitsLeague(player, league)) << c.status;
    for (int type = 0; type < 4; ++type) {
      league.juniorType = type;
      EXPECT_EQ(AmateurStatusFitsLeague(player, league), c.fits[type]) << c.status << " type " << type;
    }
  }
}

TEST(UnattachedPlayers, OnlyFullLeaguesNotPlayedAndNotCollegeAreOpen) {
  CLeague league;
  league.isFullLeague = true;
  EXPECT_TRUE(IsOpenForUnattachedPlayers(&league));
  league.juniorType = 2;
  EXPECT_FALSE(IsOpenForUnattachedPlayers(&league));
  // The college type is taken back before isPlayable is set, so that two reasons for a refusal
  // don't overlap.
  league.juniorType = 0;
  league.isPlayable = true;
  EXPECT_FALSE(IsOpenForUnattachedPlayers(&league));
  league.isPlayable = false;
  league.isFullLeague = false;
  EXPECT_FALSE(IsOpenForUnattachedPlayers(&league));
  EXPECT_FALSE(IsOpenForUnattachedPlayers(nullptr));
}

TEST(UnattachedPlayers, FavouriteTeamOfABackgroundLeagueTakesHimWithoutADraw) {
  FixtureWorld world;
  // The arguments after the name are prestige, junior type (-1 for professional) and number of
  // teams.
  CLeague* lower = world.AddBackgroundLeague(QStringLiteral("Lower"), 0.5, -1, 2);
  CPlayer* player = AddUnattached(world, 5.0);
  // His favourite is the league's second team, so simply taking the first one would fail the test.
  player->favouriteTeam1 = FirstTeamOf(lower)->id + 1;
  QList<CLeague*> leagues{lower};
  Script({0.99});
  EXPECT_EQ(ChooseTeamForUnattachedPlayer(*player, leagues), g_TeamList.at(player->favouriteTeam1));
  // The 0.99 would have made the league pass him over. It is still unused, so the favourite was
  // chosen without a draw.
  EXPECT_EQ(RandScriptLeft(), 1);
  RandClearScript();
}

TEST(UnattachedPlayers, PlayableFavouriteIsNeverUsed) {
  FixtureWorld world;
  CLeague* played = world.AddLeague(QStringLiteral("Played"));
  played->isPlayable = true;
  CTeam* playedTeam = world.AddTeam(played->id);
  CLeague* lower = world.AddBackgroundLeague(QStringLiteral("Lower"), 0.5, -1, 1);
  CPlayer* player = AddUnattached(world, 5.0);
  player->favouriteTeam1 = playedTeam->id;
  // The played league is left out of the offered leagues, so a favourite team there can't be
  // reached through the list.
  QList<CLeague*> leagues{lower};
  // Second favourite in the background league: he goes there.
  player->favouriteTeam2 = FirstTeamOf(lower)->id;
  EXPECT_EQ(ChooseTeamForUnattachedPlayer(*player, leagues), FirstTeamOf(lower));
  // Only the played favourite, and every draw lets the league pass: nobody takes him.
  player->favouriteTeam2 = -1;
  // A draw of 0.75 or more passes a league over, and only one league is offered, so the search
  // ends with null.
  Script({0.8});
  EXPECT_EQ(ChooseTeamForUnattachedPlayer(*player, leagues), nullptr);
  RandClearScript();
}

TEST(UnattachedPlayers, FavouriteOfALeagueTooWeakForHimIsPassedOver) {
  FixtureWorld world;
  CLeague* weak = world.AddBackgroundLeague(QStringLiteral("Weak"), 0.7, -1, 1);
  CLeague* strong = world.AddBackgroundLeague(QStringLiteral("Strong"), 0.8, -1, 1);
  CPlayer* player = AddUnattached(world, 8.0);
  player->favouriteTeam1 = FirstTeamOf(weak)->id;
  QList<CLeague*> leagues{weak, strong};
  // At ability 8.0 the league of 0.7 is too weak even for his favourite team, while 0.8 is just
  // enough. The first draw lets the strong league try him, the second picks its first team.
  Script({0.0, 0.0});
  EXPECT_EQ(ChooseTeamForUnattachedPlayer(*player, leagues), FirstTeamOf(strong));
  RandClearScript();
}

TEST(UnattachedPlayers, EuropeanJuniorOnlyInEuropeanJuniorOrProfessionalLeagues) {
  FixtureWorld world;
  CLeague* major = world.AddBackgroundLeague(QStringLiteral("Major Junior"), 0.9, 0, 1);
  CLeague* juniorA = world.AddBackgroundLeague(QStringLiteral("Junior A"), 0.8, 3, 1);
  CLeague* european = world.AddBackgroundLeague(QStringLiteral("European Junior"), 0.5, 1, 1);
  CLeague* pro = world.AddBackgroundLeague(QStringLiteral("Pro"), 0.4, -1, 1);
  CPlayer* player = AddUnattached(world, 4.0);
  player->amateurStatus = kAmateurEuropeanJunior;
  // The two leagues with the highest prestige don't fit his status, so rank alone would send him
  // to the wrong place.
  QList<CLeague*> all{major, juniorA, european, pro};
  Script({0.0, 0.0});
  EXPECT_EQ(ChooseTeamForUnattachedPlayer(*player, all), FirstTeamOf(european));
  // Without the European junior league the professional one takes him, although its prestige of
  // 0.4 is the lowest.
  QList<CLeague*> withoutEuropean{major, juniorA, pro};
  Script({0.0, 0.0});
  EXPECT_EQ(ChooseTeamForUnattachedPlayer(*player, withoutEuropean), FirstTeamOf(pro));
  RandClearScript();
}

TEST(UnattachedPlayers, HomeNationOrRegionAddsAFifthOfAPrestigePoint) {
  FixtureWorld world;
  const Geography geography = world.BuildGeography();
  const int canada = g_NationList.indexOf(geography.nations.canada);
  const int sweden = g_NationList.indexOf(geography.nations.sweden);
  // The gap of 0.1 is smaller than the bonus of 0.2, so the bonus alone turns the order: 0.5 + 0.2
  // = 0.7 beats 0.6.
  CLeague* foreign = world.AddBackgroundLeague(QStringLiteral("Foreign"), 0.6, -1, 1);
  CLeague* home = world.AddBackgroundLeague(QStringLiteral("Home"), 0.5, -1, 1);
  CPlayer* player = AddUnattached(world, 5.0);
  // The bonus comes from the league's nation or from a region that holds one of the player's
  // nations, and his second nationality counts like his first. The last two rows match neither
  // way.
  const struct {
    int nationality;
    int secondNationality;
    quint16 leagueNation;
    qint32 leagueRegion;
    bool homeFirst;
  } cases[] = {
      {canada, kNoNation, static_cast<quint16>(canada), -1, true},
      {sweden, canada, static_cast<quint16>(canada), -1, true},
      {canada, kNoNation, kNoNation, geography.regions.northAmerica->GetId(), true},
      {kNoNation, canada, kNoNation, geography.regions.northAmerica->GetId(), true},
      {sweden, kNoNation, kNoNation, geography.regions.northAmerica->GetId(), false},
      {sweden, kNoNation, static_cast<quint16>(canada), -1, false},
  };
  for (const auto& c : cases) {
    player->nationality = static_cast<quint16>(c.nationality);
    player->secondNationality = static_cast<quint16>(c.secondNationality);
    home->nationIndex = c.leagueNation;
    home->regionId = c.leagueRegion;
    // The foreign league stands first in the list, so the home league can win only by its score.
    QList<CLeague*> leagues{foreign, home};
    Script({0.0, 0.0});
    EXPECT_EQ(ChooseTeamForUnattachedPlayer(*player, leagues), FirstTeamOf(c.homeFirst ? home : foreign))
        << c.nationality << " " << c.secondNationality;
    // The score has to be worked out afresh on each call: the last two rows expect 0.5 after
    // earlier rows left 0.7 on the same league.
    EXPECT_NEAR(home->sortScore, c.homeFirst ? 0.7 : 0.5, 1e-9);
  }
  RandClearScript();
}

TEST(UnattachedPlayers, DrawsOfSeventyFiveOrMorePassEveryLeague) {
  FixtureWorld world;
  CLeague* first = world.AddBackgroundLeague(QStringLiteral("First"), 0.9, -1, 3);
  CLeague* second = world.AddBackgroundLeague(QStringLiteral("Second"), 0.5, -1, 3);
  CPlayer* player = AddUnattached(world, 5.0);
  QList<CLeague*> leagues{first, second};
  // 0.75 is the limit itself and already counts as passing. Each league uses one draw, and no team
  // draw follows.
  Script({0.75, 0.99});
  EXPECT_EQ(ChooseTeamForUnattachedPlayer(*player, leagues), nullptr);
  EXPECT_EQ(RandScriptLeft(), 0);
  RandClearScript();
}

TEST(UnattachedPlayers, TheDrawnTeamAloneIsAskedAndTheRatingFloorBinds) {
  FixtureWorld world;
  CLeague* first = world.AddBackgroundLeague(QStringLiteral("First"), 0.9, -1, 3);
  CLeague* second = world.AddBackgroundLeague(QStringLiteral("Second"), 0.5, -1, 2);
  CPlayer* player = AddUnattached(world, 5.0);
  const CTeam* firstTeam = FirstTeamOf(first);
  QList<CLeague*> leagues{first, second};
  // With three teams a draw of 0.95 asks the third; a draw of 1 asks the last.
  for (double draw : {0.95, 1.0}) {
    // The first draw lets the league try him, the second picks the team: 0.95 * 3 = 2.85 gives
    // index 2. A draw of 1.0 would give 3, past the end, and must be held at 2.
    Script({0.0, draw});
    EXPECT_EQ(ChooseTeamForUnattachedPlayer(*player, leagues), g_TeamList.at(firstTeam->id + 2)) << draw;
  }
  // A floor at his rating: the drawn team says no and the next league is tried.
  first->minPlacementRating = player->overallRating;
  // A rating equal to the floor isn't enough. The first pair of draws asks one team of the first
  // league, which refuses, and its other teams aren't asked. The second pair goes to the next
  // league, where 0.6 * 2 = 1.2 gives its second team.
  Script({0.0, 0.0, 0.0, 0.6});
  EXPECT_EQ(ChooseTeamForUnattachedPlayer(*player, leagues), g_TeamList.at(FirstTeamOf(second)->id + 1));
  // A league whose scratch team count is 0 asks no team.
  first->minPlacementRating = 0;
  // The number of teams is read from this field, not counted from the list, so the teams still
  // exist but none can be drawn.
  first->scratchValue2 = 0;
  second->scratchValue2 = 0;
  // One draw for each league; with no teams to choose from, neither needs a second.
  Script({0.0, 0.0});
  EXPECT_EQ(ChooseTeamForUnattachedPlayer(*player, leagues), nullptr);
  RandClearScript();
}

}  // namespace
