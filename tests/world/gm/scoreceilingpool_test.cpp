#include "world/gm/scoreceilingpool.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/gm/leaguevaluepool.h"
#include "world/gm/scoreceiling.h"
#include "world/gm/signingsheet.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr double kFloor = 5.5;

// A league whose level term is 0.16 (every ranking value 10), clubs sharing none, 3/4 and all of
// the potential error, and players around the floor's ceiling.
struct CeilingWorld {
  FixtureWorld world;
  CLeague* league = nullptr;
  CLeague* other = nullptr;
  CTeam* sharp = nullptr;    // share 0
  CTeam* loose = nullptr;    // share 0.75, the league's largest
  CTeam* outside = nullptr;  // another league's, share 1
  CPlayer* strong = nullptr;
  CPlayer* weak = nullptr;
  CPlayer* byError = nullptr;      // reaches the floor only with the share 0.75 of his error
  CPlayer* byNegative = nullptr;   // the same with the error's sign turned
  CPlayer* nearAbility = nullptr;  // 0.04 short of the floor
  CPlayer* atFloor = nullptr;      // on it
  CPlayer* retired = nullptr;
  CPlayer* dear = nullptr;  // above the limits

  CeilingWorld() {
    league = world.AddLeague(QStringLiteral("League"));
    other = world.AddLeague(QStringLiteral("Other"));
    for (quint16& value : league->rankingValues) value = 10;
    sharp = world.AddTeam(league->id);
    sharp->potentialScoutingLevel = 40;
    loose = world.AddTeam(league->id);
    loose->potentialScoutingLevel = 10;
    outside = world.AddTeam(other->id);
    outside->potentialScoutingLevel = 0;
    const auto add = [&](double ability, double potential, qint32 error, qint32 value) {
      CPlayer* player = world.AddPlayer();
      player->ability = ability;
      player->potential = potential;
      player->scoutingError = error;
      player->leagueDemands = {value, value};
      return player;
    };
    strong = add(6.0, 6.0, 0, 10);
    weak = add(4.0, 4.0, 0, 10);
    byError = add(4.5, 5.0, 10, 10);
    byNegative = add(4.5, 5.0, -10, 10);
    nearAbility = add(4.8, 3.0, 0, 10);
    atFloor = add(4.84, 3.0, 0, 10);
    retired = add(7.0, 7.0, 0, 10);
    retired->retired = true;
    dear = add(9.0, 9.0, 0, 5000);
  }
};

struct Found {
  bool answered = false;
  QVector<CPlayer*> players;
  QVector<qint32> places;
};

Found Collect(const CLeague& league, const CTeam& club) {
  Found found;
  const ScoreCeiling ceiling(club, *GetLeagueByIndex(club.league), true);
  std::vector<ScorablePlayer> out;
  found.answered = CollectScorablePlayersValuedBelow(league, ceiling, kFloor, 1000.0, 1000000, out);
  for (const ScorablePlayer& one : out) {
    found.players.append(one.player);
    found.places.append(one.place);
    EXPECT_EQ(one.entry, FindSigningSheetEntryAt(one.place, one.player));
  }
  return found;
}

// Each club's answer is the affordable players less those no club of the league can score to
// the floor, at their places; a place whose player moved since the build, and a player appended,
// are answered whatever their ratings.
TEST(ScoreCeilingPool, LeavesOutOnlyWhatNoClubOfTheLeagueCanScore) {
  CeilingWorld w;
  SetScoreCeilingPoolVerification(true);
  {
    const LeagueValuePool values;
    const SigningSheetScope sheet;
    const ScoreCeilingPool pool;
    const QVector<CPlayer*> kept = {w.strong, w.byError, w.byNegative, w.atFloor};
    for (const CTeam* club : {w.sharp, w.loose}) {
      const Found found = Collect(*w.league, *club);
      ASSERT_TRUE(found.answered);
      EXPECT_EQ(found.players, kept);
      for (int i = 0; i < found.players.size(); ++i) EXPECT_EQ(found.places.at(i), found.players.at(i)->id);
    }
    EXPECT_FALSE(Collect(*w.league, *w.outside).answered) << "a share above the league's";
    w.sharp->humanControlled = true;
    EXPECT_FALSE(Collect(*w.league, *w.sharp).answered) << "a human club's view has no ceiling";
    w.sharp->humanControlled = false;

    // The weak and the retired player trade places; a player joins the list.
    const int weakAt = w.weak->id;
    const int retiredAt = w.retired->id;
    g_PlayerList[weakAt] = w.retired;
    g_PlayerList[retiredAt] = w.weak;
    CPlayer* late = w.world.AddPlayer();
    late->ability = late->potential = 1.0;
    const Found found = Collect(*w.league, *w.sharp);
    ASSERT_TRUE(found.answered);
    EXPECT_TRUE(found.players.contains(w.weak));
    EXPECT_TRUE(found.players.contains(w.retired));
    EXPECT_TRUE(found.players.contains(w.nearAbility)) << "his word's places changed";
    EXPECT_EQ(found.players.last(), late);
    EXPECT_EQ(found.places.last(), late->id);
    g_PlayerList[weakAt] = w.weak;
    g_PlayerList[retiredAt] = w.retired;
  }
  EXPECT_EQ(ScoreCeilingPoolMisses(), 0);
  SetScoreCeilingPoolVerification(false);
  EXPECT_FALSE(Collect(*w.league, *w.sharp).answered) << "no pool open";
}

}  // namespace
