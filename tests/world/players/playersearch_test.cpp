/*
 * Checks the player search filter and the name searches against a small world with one league, one
 * team and a human manager. The filter tests change a criterion or a player and then ask
 * PlayerMatchesSearchFilter for a yes or no. That answer also rests on shared world state: the
 * world date, the current manager, his team and the league list. The name tests compare whole
 * result lists, order included, and the screen searches leave their results in global lists that
 * outlive the call.
 */
#include "world/players/playersearch.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/starvalues.h"
#include "world/records/database/database.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// League "North" with the human manager's team; the world date is 2014-08-15.
class PlayerSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    league = world.AddLeague(QStringLiteral("North"));
    team = world.AddTeam(league->id);
    manager = world.AddHumanManager(team->id);
    // The signing and free agent tests depend on this manager, so the index can be set only after
    // his record exists.
    g_CurrentManager = static_cast<quint16>(manager->id);
    world.SetWorldDate(QDate(2014, 8, 15));
  }

  // Without an argument he has neither team nor franchise. At 24 on the world date and with a
  // valid position he passes a default filter, so a later refusal comes from what the test itself
  // changed.
  CPlayer* Add(int franchise = -1) {
    CPlayer* p = world.AddPlayer(franchise, franchise);
    p->position = kPositionLeftWing;
    p->birthDate = QDate(1990, 1, 1);
    return p;
  }
  CPlayerFilter& Filter() { return filter; }

  FixtureWorld world;
  CPlayerFilter filter;  // the criteria the searches take
  CLeague* league = nullptr;
  CTeam* team = nullptr;
  CPersonal* manager = nullptr;
};

// Age is counted in completed years on the world date and both limits are included, so at the
// lower end a single day in the birth date decides.
TEST_F(PlayerSearchTest, DefaultFilterTakesAgesThirteenToNinetyNine) {
  const struct {
    QDate birth;
    bool passes;
  } cases[] = {
      {QDate(2001, 8, 15), true},   // 13 today
      {QDate(2001, 8, 16), false},  // 12 until tomorrow
      {QDate(1915, 8, 15), true},   // 99
      {QDate(1914, 8, 15), false},  // 100
  };
  for (const auto& c : cases) {
    CPlayer* p = Add();
    p->birthDate = c.birth;
    EXPECT_EQ(PlayerMatchesSearchFilter(p, filter), c.passes) << c.birth.toString(Qt::ISODate).toStdString();
  }
  EXPECT_FALSE(PlayerMatchesSearchFilter(nullptr, filter));
}

TEST_F(PlayerSearchTest, AbilityAndPotentialCountInStars) {
  // A star is two rating points, rounded down to the half star: 6.9 / 2 = 3.45 gives 3.0, and 7.9
  // / 2 = 3.95 gives 3.5.
  EXPECT_EQ(ConvertRatingToStars(7.0), 3.5);
  EXPECT_EQ(ConvertRatingToStars(6.9), 3.0);
  EXPECT_EQ(ConvertRatingToStars(7.9), 3.5);
  EXPECT_EQ(ConvertRatingToStars(8.0), 4.0);

  CPlayer* p = Add();
  p->aging = 12;  // 24 years old: still developing, so his potential counts on its own
  p->ability = 6.9;
  p->potential = 9.0;
  Filter().minAbility = 3.5;
  EXPECT_FALSE(PlayerMatchesSearchFilter(p, filter));
  p->ability = 7.0;
  EXPECT_TRUE(PlayerMatchesSearchFilter(p, filter));
  Filter().maxPotential = 4.0;
  EXPECT_FALSE(PlayerMatchesSearchFilter(p, filter));  // 4.5 stars
  // Half of 8.9 is 4.45, which rounds down to 4.0 stars and so still meets the maximum of 4.0.
  p->potential = 8.9;
  EXPECT_TRUE(PlayerMatchesSearchFilter(p, filter));
}

TEST_F(PlayerSearchTest, PositionsAndNationality) {
  CPlayer* p = Add();
  for (int position = 0; position < kPositionCount; ++position) {
    p->position = position;
    // A fresh filter allows the position switched off in the previous round again.
    Filter() = CPlayerFilter();
    EXPECT_TRUE(PlayerMatchesSearchFilter(p, filter)) << position;
    Filter().positions[position] = false;
    EXPECT_FALSE(PlayerMatchesSearchFilter(p, filter)) << position;
  }
  Filter() = CPlayerFilter();
  p->position = kPositionNone;
  // A player without a position fails even though the filter has no position switched off.
  EXPECT_FALSE(PlayerMatchesSearchFilter(p, filter));

  p->position = kPositionCentre;
  p->nationality = 3;
  p->secondNationality = 5;
  // -1 means no limit on nationality; otherwise a match with either of his two nationalities is
  // enough.
  for (const int nation : {-1, 3, 5}) {
    Filter().nationality = nation;
    EXPECT_TRUE(PlayerMatchesSearchFilter(p, filter)) << nation;
  }
  Filter().nationality = 4;
  EXPECT_FALSE(PlayerMatchesSearchFilter(p, filter));
}

TEST_F(PlayerSearchTest, FreeAgentKinds) {
  CPlayer* rightsHeld = Add();
  rightsHeld->SetRightsTeam(league->id, team->id);
  CPlayer* passedOver = Add();  // a concluded draft left him without rights
  passedOver->SetRightsTeam(league->id, kRightsReleased);
  CPlayer* unclaimed = Add();
  CPlayer* restricted = Add(team->id);
  restricted->unrestrictedFreeAgent = false;
  CPlayer* unrestricted = Add(team->id);

  const struct {
    bool rfa, ufa;
    QList<bool> passes;  // rightsHeld, passedOver, unclaimed, restricted, unrestricted
  } cases[] = {
      {true, true, {true, true, true, true, true}},
      {false, true, {false, true, true, false, true}},
      {true, false, {true, false, true, true, false}},
      {false, false, {false, false, true, false, false}},
  };
  // The order must follow the columns of passes, because one index reads both lists.
  const QList<CPlayer*> players = {rightsHeld, passedOver, unclaimed, restricted, unrestricted};
  for (const auto& c : cases) {
    Filter().restrictedFreeAgents = c.rfa;
    Filter().unrestrictedFreeAgents = c.ufa;
    for (int i = 0; i < players.size(); ++i)
      EXPECT_EQ(PlayerMatchesSearchFilter(players.at(i), filter), c.passes.at(i))
          << "rfa " << c.rfa << " ufa " << c.ufa << " #" << i;
  }

  // Without a team the first league decides; with no league at all neither test applies.
  manager->team = -1;
  // Both flags are still off from the last case, so he is refused as soon as some league can be
  // asked about his rights.
  EXPECT_FALSE(PlayerMatchesSearchFilter(passedOver, filter));
  FreeRecords(g_LeagueList);
  EXPECT_TRUE(PlayerMatchesSearchFilter(passedOver, filter));
  EXPECT_TRUE(PlayerMatchesSearchFilter(restricted, filter));
}

TEST_F(PlayerSearchTest, SignableOnly) {
  CPlayer* p = Add();
  p->ability = 9.0;
  Filter().signableOnly = true;
  EXPECT_TRUE(PlayerMatchesSearchFilter(p, filter));

  // A lower league does not look at players above 1 + 10 x its prestige.
  league->prestige = 0.5;
  // With a prestige of 0.5 the limit is 1 + 10 x 0.5 = 6.0: an ability of 9.0 is above it, while
  // 6.0 lies on it and passes.
  EXPECT_FALSE(PlayerMatchesSearchFilter(p, filter));
  p->ability = 6.0;
  EXPECT_TRUE(PlayerMatchesSearchFilter(p, filter));

  p->signingLock = 2;  // the team may not sign him
  EXPECT_FALSE(PlayerMatchesSearchFilter(p, filter));
  // Lifts the lock so that the refusals below can come only from the missing team or manager.
  p->signingLock = kNoSigningBlock;

  // A manager without a team signs nobody.
  manager->team = -1;
  EXPECT_FALSE(PlayerMatchesSearchFilter(p, filter));
  g_CurrentManager = kNoManager;
  EXPECT_FALSE(PlayerMatchesSearchFilter(p, filter));
  Filter().signableOnly = false;
  EXPECT_TRUE(PlayerMatchesSearchFilter(p, filter));
}

void Name(CPerson* person, const QString& first, const QString& last) {
  person->firstName = AddFirstName(first);
  person->lastName = AddLastName(last);
}

TEST_F(PlayerSearchTest, NameSearchesMatchAnyPartIgnoringCase) {
  CPlayer* wayne = Add();
  Name(wayne, QStringLiteral("Wayne"), QStringLiteral("Gretzky"));
  CPlayer* brent = Add();
  Name(brent, QStringLiteral("Brent"), QStringLiteral("Gretzky"));
  CPlayer* gone = Add();
  Name(gone, QStringLiteral("Keith"), QStringLiteral("Gretzky"));
  gone->removed = true;
  CPlayer* mario = Add();
  Name(mario, QStringLiteral("Mario"), QStringLiteral("Lemieux"));
  CPlayer* walter = world.AddRetiredPlayer();
  Name(walter, QStringLiteral("Walter"), QStringLiteral("Gretzky"));
  // A stale mark, set on purpose: the search has to clear it on active players it returns, and set
  // it on retired ones.
  wayne->inRetiredList = true;

  EXPECT_EQ(SearchPlayersByName(QStringLiteral("GRETZ"), false), (QList<CPlayer*>{wayne, brent}));
  EXPECT_FALSE(wayne->inRetiredList);
  EXPECT_EQ(SearchPlayersByName(QStringLiteral("tzky"), true), (QList<CPlayer*>{wayne, brent, walter}));
  EXPECT_TRUE(walter->inRetiredList);
  // An empty text matches everyone who is not removed; active players come first, retired ones
  // after them.
  EXPECT_EQ(SearchPlayersByName(QString(), true), (QList<CPlayer*>{wayne, brent, mario, walter}));
  EXPECT_TRUE(SearchPlayersByName(QStringLiteral("Orr"), true).isEmpty());

  CPersonal* coach = world.AddStaff(2);
  Name(coach, QStringLiteral("Scotty"), QStringLiteral("Bowman"));
  CPersonal* former = world.AddStaff(2);
  Name(former, QStringLiteral("Stan"), QStringLiteral("Bowman"));
  former->removed = true;
  EXPECT_EQ(SearchStaffByName(QStringLiteral("bowMAN")), QList<CPersonal*>{coach});
}

TEST_F(PlayerSearchTest, ScreenSearchesNeedTwoLettersAndTheTopBarsNoneAndCloseEmptiesBoth) {
  CPlayer* abel = Add();
  Name(abel, QStringLiteral("Abel"), QStringLiteral("Stone"));
  CPlayer* former = world.AddRetiredPlayer();
  Name(former, QStringLiteral("Gabe"), QStringLiteral("Old"));
  CPersonal* coach = world.AddStaff(2);
  Name(coach, QStringLiteral("Abby"), QStringLiteral("Coach"));

  // The text is found at the start of Abel and inside Gabe, and this search includes retired
  // players.
  EXPECT_TRUE(RunSearchScreenNameSearch(QStringLiteral("ab"), false));
  EXPECT_EQ(g_PlayerSearchResults, (QList<CPlayer*>{abel, former}));
  EXPECT_FALSE(RunSearchScreenNameSearch(QStringLiteral("x"), false));  // one letter: kept
  EXPECT_EQ(g_PlayerSearchResults, (QList<CPlayer*>{abel, former}));
  EXPECT_TRUE(RunSearchScreenNameSearch(QStringLiteral("AB"), true));
  EXPECT_EQ(g_StaffSearchResults, QList<CPersonal*>{coach});
  EXPECT_EQ(g_PlayerSearchResults, (QList<CPlayer*>{abel, former}));  // a staff search keeps the players

  // Gabe also contains the letter but is retired, so Abel alone is left, and the new list replaces
  // the old one.
  RunTopBarPlayerSearch(QStringLiteral("b"));  // one letter, no retired players
  EXPECT_EQ(g_PlayerSearchResults, QList<CPlayer*>{abel});

  // The result lists hold plain pointers to players and staff, so none may remain once the game is
  // closed.
  ASSERT_TRUE(world.OpenGame()->CloseGame(false));
  EXPECT_TRUE(g_PlayerSearchResults.isEmpty());
  EXPECT_TRUE(g_StaffSearchResults.isEmpty());
}

}  // namespace
