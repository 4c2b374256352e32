/*
 * Builds a small world of two leagues and three teams and checks which players the list functions
 * pick for a kind code, a team or a league, and in what order. The results arrive in globals:
 * GetPlayerListByKind fills g_PlayerBrowseList when it gets a filter and g_PlayerWorkList when it
 * gets a null pointer, while the league function fills g_PlayerBrowseList. Players, rules and the
 * world date have to be set before the call, and the result is then compared by id.
 */
#include "world/players/playerlists.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playersearch.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Comparing ids makes a failed expectation print readable numbers. A null entry becomes -1 instead
// of being dereferenced, so a null that slips into a result shows up as a mismatch.
QList<int> Ids(const QList<CPlayer*>& players) {
  QList<int> ids;
  for (const CPlayer* p : players) ids << (p ? p->id : -1);
  return ids;
}

// Contract years 0..years-1 with a salary; status current unless given.
void GiveContract(CPlayer* player, int years, quint16 status = CContract::kCurrent) {
  CContract contract;
  contract.status = status;
  // With years = 1 only year 0 gets a salary, so the contract is in its last year; with years = 2
  // one more year follows and the player is not expiring.
  for (int y = 0; y < years; ++y) contract.SetSalary(y, CContract::kMajor, 500000);
  // Appending lets a second call add to the first, so a player can hold a current contract and a
  // kNext one together.
  player->contracts.append(contract);
}

// Two leagues: north (teams T and U) and south (team S); the human manager runs T.
class PlayerListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    north = world.AddLeague(QStringLiteral("North"));
    // Each league gets a rules record of its own, linked by id, so a test can change north's rules
    // without touching south's.
    north->rulesIndex = static_cast<quint16>(world.AddRules()->id);
    south = world.AddLeague(QStringLiteral("South"));
    south->rulesIndex = static_cast<quint16>(world.AddRules()->id);
    t = world.AddTeam(north->id);
    u = world.AddTeam(north->id);
    s = world.AddTeam(south->id);
    manager = world.AddHumanManager(t->id);
    // The list functions take no manager argument; the shortlist case relies on this global naming
    // the manager whose shortList is filled. It can be set only after the manager has an id.
    g_CurrentManager = static_cast<quint16>(manager->id);
  }

  // A centre (every position passes the default filter; no position never does).
  CPlayer* Add(int team, int franchise = -2) {
    // Team and franchise are separate. Add(T) gives a player of T whose franchise is T as well,
    // Add(-1, T) a franchise player without a team, Add(u->id, T) one who plays elsewhere, and
    // Add(-1, -1) a free agent.
    CPlayer* p = world.AddPlayer(team, franchise);
    p->position = kPositionCentre;
    return p;
  }
  CLeagueRules* NorthRules() { return GetRulesByIndex(north->rulesIndex); }

  FixtureWorld world;
  // GoogleTest builds a new fixture object for each test, so a changed criterion such as minAge =
  // 90 does not carry over to the next one.
  CPlayerFilter filter;  // the criteria of the filtered lists
  CLeague* north = nullptr;
  CLeague* south = nullptr;
  CTeam* t = nullptr;
  CTeam* u = nullptr;
  CTeam* s = nullptr;
  CPersonal* manager = nullptr;
};

TEST_F(PlayerListsTest, ActiveRosterIsTheSameWithAndWithoutTheDefaultFilter) {
  CPlayer* first = Add(t->id);
  // This player and the next ones each differ from a listed player in one respect: injury reserve,
  // retired, removed, or another team.
  Add(t->id)->rosterStatus = kRosterInjuryReserve;
  CPlayer* second = Add(t->id);
  Add(t->id)->retired = true;
  Add(t->id)->removed = true;
  Add(u->id);
  // The work list starts with a known entry, so the filtered call can be seen to leave it as it
  // was.
  g_PlayerWorkList = {second};

  GetPlayerListByKind(kListActiveRoster, t->id, 0, &filter);
  EXPECT_EQ(Ids(g_PlayerBrowseList), (QList<int>{first->id, second->id}));
  EXPECT_EQ(Ids(g_PlayerWorkList), QList<int>{second->id});  // the other list is left alone

  // Emptied so that a result written to the wrong list by the call without a filter would show.
  g_PlayerBrowseList.clear();
  GetPlayerListByKind(kListActiveRoster, t->id, 0, nullptr);
  EXPECT_EQ(Ids(g_PlayerWorkList), (QList<int>{first->id, second->id}));
  EXPECT_TRUE(g_PlayerBrowseList.isEmpty());
}

TEST_F(PlayerListsTest, TeamListsTakeTheirKindOfPlayer) {
  const int T = t->id;
  CPlayer* dressed = Add(T);
  dressed->dressed = true;
  CPlayer* active = Add(T);
  CPlayer* injured = Add(T);
  injured->rosterStatus = kRosterInjuryReserve;
  CPlayer* reserve = Add(T);
  reserve->rosterStatus = kRosterCapNotCounted;
  CPlayer* unplaced = Add(-1, T);
  CPlayer* elsewhere = Add(u->id, T);
  CPlayer* freeAgent = Add(-1, -1);
  CPlayer* rights = Add(u->id);
  rights->SetRightsTeam(north->id, T);
  CPlayer* expiring = Add(T);
  GiveContract(expiring, 1);
  CPlayer* extended = Add(T);  // in his last year, but already signed on
  GiveContract(extended, 1);
  GiveContract(extended, 3, CContract::kNext);
  CPlayer* retired = Add(T);
  retired->retired = true;
  CPlayer* removed = Add(-1, T);
  removed->removed = true;
  // The stored lists hold null entries on purpose: they have to be skipped. The free agent on the
  // block is left out of T's list because his franchise is not T.
  north->tradingBlock = {active, freeAgent, nullptr, retired};
  t->protectionList = {injured, nullptr, dressed};
  manager->shortList = {freeAgent, nullptr, reserve};

  struct Case {
    int code;
    QList<CPlayer*> expected;
  };
  // Lists gathered from all players come out in the order of creation. Those read from a stored
  // list keep its order: the protection list names injured before dressed, and so does the result,
  // although dressed was created first.
  const Case cases[] = {
      {kListActiveRoster, {dressed, active, expiring, extended}},
      {kListFranchise, {dressed, active, injured, reserve, unplaced, elsewhere, expiring, extended}},
      {kListInjuryReserve, {injured}},
      {kListFreeAgents, {freeAgent}},
      {kListDesignatedForAssignment, {unplaced}},
      {kListUnsignedRights, {rights}},
      {kListTradingBlock, {active, retired}},  // the block's players are not tested for retirement
      {kListReserve, {reserve}},
      {kListDressed, {dressed}},
      {kListFranchiseAndRights, {dressed, active, injured, reserve, unplaced, elsewhere, rights, expiring, extended}},
      {kListPossibleFreeAgents, {expiring}},
      {kListProtected, {injured, dressed}},
      {kListShortlist, {freeAgent, reserve}},
      {kListWaivers, {}},  // the league builds the waiver wire
      {7, {}},
  };
  for (const Case& c : cases) {
    for (const bool filtered : {true, false}) {
      // Both lists start with a player who is expected in none of the cases. A code that yields
      // nothing, such as kListWaivers or 7, therefore still has to clear its target list.
      g_PlayerBrowseList = g_PlayerWorkList = {removed};
      GetPlayerListByKind(c.code, T, 0, filtered ? &filter : nullptr);
      EXPECT_EQ(Ids(filtered ? g_PlayerBrowseList : g_PlayerWorkList), Ids(c.expected))
          << "code " << c.code << (filtered ? " filtered" : "");
    }
  }
}

TEST_F(PlayerListsTest, ListsThatNeedATeamOrItsLeagueStayEmptyWithoutOne) {
  CPlayer* p = Add(t->id);
  // The rights name team 99, which does not exist, so the calls for team 99 must stop at the
  // missing team and not match this player by number.
  p->SetRightsTeam(north->id, 99);
  north->tradingBlock = {p};
  t->league = 42;  // a league that does not exist
  for (const int code : {kListUnsignedRights, kListTradingBlock, kListFranchiseAndRights, kListOfferSheetCandidates}) {
    GetPlayerListByKind(code, t->id, 0, &filter);
    EXPECT_TRUE(g_PlayerBrowseList.isEmpty()) << code;
    GetPlayerListByKind(code, 99, 0, &filter);
    EXPECT_TRUE(g_PlayerBrowseList.isEmpty()) << code;
  }
  // The last argument is a team id; -1 means that no team is given.
  GetLeaguePlayerListByKind(kListProtected, north->id, filter, 0, 0, -1);
  EXPECT_TRUE(g_PlayerBrowseList.isEmpty());
  GetLeaguePlayerListByKind(kListFreeAgents, 42, filter);
  EXPECT_TRUE(g_PlayerBrowseList.isEmpty());
}

TEST_F(PlayerListsTest, ProtectedAndSignableListsIgnoreTheFilter) {
  CPlayer* p = Add(t->id);
  t->protectionList = {p};
  filter.minAge = 90;  // nobody passes
  // The empty active roster proves that the filter rejects this player, which gives the checks
  // after it their meaning.
  GetPlayerListByKind(kListActiveRoster, t->id, 0, &filter);
  EXPECT_TRUE(g_PlayerBrowseList.isEmpty());
  GetPlayerListByKind(kListProtected, t->id, 0, &filter);
  EXPECT_EQ(Ids(g_PlayerBrowseList), QList<int>{p->id});
  CPlayer* freeAgent = Add(-1, -1);  // a player under contract with a team is not signable
  GetPlayerListByKind(kListSignable, t->id, 0, &filter);
  EXPECT_TRUE(g_PlayerBrowseList.contains(freeAgent));
  EXPECT_FALSE(g_PlayerBrowseList.contains(p));
}

TEST_F(PlayerListsTest, OfferSheetCandidatesOfTheTeamOnTheDayBeforeTheOfferSheetDate) {
  NorthRules()->restrictedFreeAgents = true;
  // The list appears on one day only, the day before this date, so 14 July here.
  NorthRules()->offerSheetDeadline = QDate(2014, 7, 15);
  CPlayer* candidate = Add(u->id);
  GiveContract(candidate, 1);
  CPlayer* removed = Add(u->id);  // of the person flags only the retired flag counts here
  GiveContract(removed, 1);
  removed->removed = true;
  CPlayer* retired = Add(u->id);
  GiveContract(retired, 1);
  retired->retired = true;
  GiveContract(Add(u->id), 2);
  GiveContract(Add(s->id), 1);  // a franchise outside the manager's league
  GiveContract(Add(-1, -1), 1);

  // The date must be set before the list is built, because it decides whether there are candidates
  // at all. The null filter sends the result to the work list.
  const auto listOn = [&](const QDate& date) {
    world.SetWorldDate(date);
    GetPlayerListByKind(kListOfferSheetCandidates, t->id, 0, nullptr);
    return Ids(g_PlayerWorkList);
  };
  // The date names a day of every season: only its month and day count.
  struct Case {
    QDate deadline;
    QDate today;
    bool listed;
  };
  // The cases around the first of a month check that stepping back a day also changes the month:
  // with 1 July the day is 30 June, and 31 July must not match. For 1 January the day falls in the
  // previous year.
  const Case cases[] = {
      {QDate(2014, 7, 15), QDate(2014, 7, 14), true},
      {QDate(2014, 7, 15), QDate(2017, 7, 14), true},  // every season
      {QDate(2014, 7, 15), QDate(2014, 7, 15), false},
      {QDate(2014, 7, 15), QDate(2014, 7, 13), false},
      {QDate(2014, 7, 15), QDate(2014, 6, 14), false},
      {QDate(2014, 7, 1), QDate(2014, 6, 30), true},  // the 1st: the last day of the month before
      {QDate(2014, 7, 1), QDate(2014, 7, 1), false},
      {QDate(2014, 7, 1), QDate(2014, 7, 31), false},
      {QDate(2014, 1, 1), QDate(2013, 12, 31), true},
      {QDate(2014, 3, 1), QDate(2015, 2, 28), true},
      {QDate(2014, 3, 1), QDate(2016, 2, 28), false},  // a leap year: the 29th comes first
      {QDate(2014, 3, 1), QDate(2016, 2, 29), true},
  };
  for (const Case& c : cases) {
    NorthRules()->offerSheetDeadline = c.deadline;
    // On a listed day both are expected: the removed player stays in, while the retired one, the
    // one with two years left, the southern one and the free agent stay out.
    const QList<int> expected = c.listed ? QList<int>{candidate->id, removed->id} : QList<int>{};
    EXPECT_EQ(listOn(c.today), expected) << c.deadline.toString(Qt::ISODate).toStdString() << " on "
                                         << c.today.toString(Qt::ISODate).toStdString();
  }

  NorthRules()->offerSheetDeadline = QDate(2014, 7, 15);
  // On 14 July the list was filled above, so only the switched-off rule can empty it now.
  NorthRules()->restrictedFreeAgents = false;
  EXPECT_TRUE(listOn(QDate(2014, 7, 14)).isEmpty());
}

TEST_F(PlayerListsTest, LeagueListsTakeTheirKindOfPlayer) {
  CPlayer* injured = Add(u->id);
  injured->rosterStatus = kRosterInjuryReserve;
  // His franchise is in south, so north's injury list must leave him out.
  CPlayer* injuredSouth = Add(s->id);
  injuredSouth->rosterStatus = kRosterInjuryReserve;
  CPlayer* freeAgent = Add(-1, -1);
  CPlayer* removedFreeAgent = Add(-1, -1);  // only the retired flag is tested
  removedFreeAgent->removed = true;
  CPlayer* retiredFreeAgent = Add(-1, -1);
  retiredFreeAgent->retired = true;
  CPlayer* locked = Add(-1, -1);  // may not sign yet
  // The lock keeps him off the signing candidates but not off the free agents.
  locked->signingLock = 3;
  CPlayer* expiring = Add(t->id);
  GiveContract(expiring, 1);
  GiveContract(Add(s->id), 1);
  north->tradingBlock = {retiredFreeAgent, injured};

  struct Case {
    int code;
    QList<CPlayer*> expected;
  };
  const Case cases[] = {
      {kListInjuryReserve, {injured}},
      {kListFreeAgents, {freeAgent, removedFreeAgent, locked}},
      {kListTradingBlock, {retiredFreeAgent, injured}},
      {kListPossibleFreeAgents, {expiring}},
      {kListProtected, {freeAgent}},
      {kListSigningCandidates, {freeAgent}},
      {kListFranchise, {}},  // no league list
  };
  for (const Case& c : cases) {
    // For a league, kListProtected gives the signable free agent, the same result as
    // kListSigningCandidates here, and not a team's protection list.
    GetLeaguePlayerListByKind(c.code, north->id, filter, 0, 0, t->id);
    EXPECT_EQ(Ids(g_PlayerBrowseList), Ids(c.expected)) << "code " << c.code;
  }
}

TEST_F(PlayerListsTest, LeagueOfferSheetCandidatesInsideTheWindow) {
  NorthRules()->restrictedFreeAgents = true;
  // The window includes its first day and excludes its last: with 1 and 15 July it runs from 1 to
  // 14 July. Unlike the team's list, it is still empty on the day before the first date.
  NorthRules()->offerSheetDeadline = QDate(2014, 7, 1);
  NorthRules()->extraDate2 = QDate(2014, 7, 15);
  CPlayer* waiting = Add(u->id);
  GiveContract(waiting, 1);
  // Both conditions are needed: a last contract year and this flag. The next two players each lack
  // one of them.
  waiting->waitsForOfferSheets = true;
  GiveContract(Add(u->id), 1);  // without his team's offer
  CPlayer* longer = Add(u->id);
  GiveContract(longer, 2);
  longer->waitsForOfferSheets = true;

  const auto listOn = [&](const QDate& date) {
    world.SetWorldDate(date);
    GetLeaguePlayerListByKind(kListOfferSheetCandidates, north->id, filter);
    return Ids(g_PlayerBrowseList);
  };
  EXPECT_TRUE(listOn(QDate(2014, 6, 30)).isEmpty());
  EXPECT_EQ(listOn(QDate(2014, 7, 1)), QList<int>{waiting->id});
  EXPECT_EQ(listOn(QDate(2014, 7, 14)), QList<int>{waiting->id});
  EXPECT_TRUE(listOn(QDate(2014, 7, 15)).isEmpty());
}

TEST_F(PlayerListsTest, SigningCandidatesStopAfterThirtyOne) {
  for (int i = 0; i < 100; ++i) {
    Add(-1, -1);
    // He lands at index 11 of g_PlayerList, so the count has to pass over him.
    if (i == 10) Add(t->id);  // a franchise player never counts
  }
  GetLeaguePlayerListByKind(kListSigningCandidates, north->id, filter);
  // The constant is 30, but the list ends with one more entry than that.
  EXPECT_EQ(g_PlayerBrowseList.size(), kSigningCandidateLimit + 1);
  EXPECT_EQ(g_PlayerBrowseList.size(), 31);

  // The filter decides before the count: players it rejects leave room for later ones.
  for (int i = 0; i < 50; ++i) g_PlayerList.at(i)->position = kPositionNone;
  GetLeaguePlayerListByKind(kListSigningCandidates, north->id, filter);
  // An assertion that ends the test, because first() must not be called on an empty list.
  ASSERT_EQ(g_PlayerBrowseList.size(), 31);
  // Indexes 0 to 49 have no position and fail the filter, so the first player taken is the one at
  // index 50.
  EXPECT_EQ(g_PlayerBrowseList.first(), g_PlayerList.at(50));
}

TEST_F(PlayerListsTest, IndexListsAscend) {
  const int T = t->id;
  Add(u->id);
  Add(T);
  CPlayer* rights = Add(u->id);
  rights->SetRightsTeam(north->id, T);
  CPlayer* freeRights = Add(-1, -1);
  freeRights->SetRightsTeam(north->id, T);
  Add(-1, T);
  CPlayer* ownRights = Add(T);  // rights and franchise: not a rights-only player
  ownRights->SetRightsTeam(north->id, T);
  Add(T)->retired = true;
  CPlayer* southRights = Add(s->id);
  southRights->SetRightsTeam(south->id, T);

  // The numbers are positions in g_PlayerList, counted from 0 in the order of the Add calls above:
  // the first player of u is 0 and the first of T is 1. The retired player at 6 is left out.
  EXPECT_EQ(GetPlayerIndexListByKind(kListFranchise, T), (QVector<int>{1, 4, 5}));
  // The player at index 7 also names T, but for south, and only rights in the team's own league
  // count.
  EXPECT_EQ(GetPlayerIndexListByKind(kListUnsignedRights, T), (QVector<int>{2, 3}));
  // Kinds other than these two are not offered as index lists; the active roster gives an empty
  // one although T has players.
  EXPECT_TRUE(GetPlayerIndexListByKind(kListActiveRoster, T).isEmpty());
  EXPECT_TRUE(GetPlayerIndexListByKind(kListUnsignedRights, 99).isEmpty());
}

}  // namespace
