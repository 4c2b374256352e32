/*
 * Checks the global record lists and the functions that look records up in them. A table pairs
 * lists with their lookup by position, and one loop puts the same boundary indexes to each pair.
 * Separate tests cover lookups by id, the choice between league and tournament games, and the
 * reuse of trade offer slots. The lists are shared global state, so each test creates a
 * FixtureWorld first and then fills the lists it needs.
 */
#include "world/records/store/worldlists.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "fixtures/fixture_world.h"
#include "world/gm/tradehistory.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/arena.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/injury.h"
#include "world/records/leaguerules.h"
#include "world/records/moodevent.h"
#include "world/records/names.h"
#include "world/staff/personal.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {
// Hides the record type behind plain functions, so that lists of different types fit in one array
// and go through one loop.
struct LookupCase {
  const char* name;
  std::function<void()> addTwo;            // appends two records to the list
  std::function<const void*(int)> lookup;  // the lookup under test
  std::function<const void*(int)> at;      // the list element itself
};

// T is deduced from both the list and the lookup, so pairing a list with a lookup for another
// record type does not compile.
template <class T>
LookupCase Case(const char* name, QList<T*>& list, T* (*lookup)(int)) {
  // The lambdas hold the list by reference and see the records appended later. This relies on the
  // list outliving the case, which the global lists do.
  return {name, [&list] { list << new T() << new T(); }, [lookup](int i) -> const void* { return lookup(i); },
          [&list](int i) -> const void* { return list.at(i); }};
}
}  // namespace

TEST(WorldLists, EveryLookupIsNullOutsideItsList) {
  FixtureWorld world;
  const LookupCase cases[] = {
      Case("team", g_TeamList, GetTeamByIndex),
      Case("tactic template", g_TacticTemplateList, GetTacticTemplateByIndex),
      Case("all-star team", g_AllStarTeamList, GetAllStarTeamByIndex),
      Case("league", g_LeagueList, GetLeagueByIndex),
      Case("player", g_PlayerList, GetPlayerByIndex),
      Case("retired player", g_RetiredPlayerList, GetRetiredPlayerByIndex),
      Case("staff", g_PersonalList, GetPersonalByIndex),
      Case("arena", g_ArenaList, GetArenaByIndex),
      Case("mood event kind", g_MoodEventKindList, GetMoodEventKind),
      Case("trade history", g_TradeHistoryList, GetTradeHistoryEntry),
      Case("city", g_CityList, GetCityByIndex),
      Case("rules", g_RulesList, GetRulesByIndex),
      Case("nation", g_NationList, GetNationByIndex),
      Case("continent", g_ContinentList, GetContinentByIndex),
      Case("state", g_StateList, GetStateByIndex),
      Case("trade offer", g_TradeOfferList, GetTradeOfferByIndex),
      Case("injury type", g_InjuryTypeList, GetInjuryTypeByIndex),
      Case("tournament", g_TournamentList, GetTournamentByIndex),
      Case("draft", g_DraftList, GetDraftByIndex),
      Case("region", g_RegionList, GetRegionByIndex),
      Case("template", g_TemplateList, GetTemplateByIndex),
      Case("name", g_NameList, GetNameByIndex),
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs before addTwo and so expects the list to be empty at the start. A record already there
    // would also shift the checks for 0, 1 and 2.
    EXPECT_EQ(c.lookup(0), nullptr) << "empty list";
    c.addTwo();
    EXPECT_EQ(c.lookup(-1), nullptr);
    // The smallest int overflows when it is negated or decremented, so a range check that does
    // such arithmetic could let it through.
    EXPECT_EQ(c.lookup(std::numeric_limits<int>::min()), nullptr) << "most negative index";
    EXPECT_EQ(c.lookup(0), c.at(0));
    EXPECT_EQ(c.lookup(1), c.at(1));
    // Two records make 0 and 1 the valid indexes. A check with <= in place of < would fail here.
    EXPECT_EQ(c.lookup(2), nullptr) << "index equal to the list size";
  }
  // Clearing must leave the lookups usable: they answer null again and do not reach a removed
  // record.
  ClearAllRecordLists();
  EXPECT_TRUE(g_TeamList.isEmpty());
  EXPECT_EQ(GetTeamByIndex(0), nullptr);
}

TEST(WorldLists, KeyLookups) {
  FixtureWorld world;
  // The ids 5, 1 and 0 land at positions 0, 1 and 2. Id 0 sits at position 2, which tells a search
  // by id from a plain index.
  for (int id : {5, 1, 0}) {
    auto* n = new CNation();
    n->id = id;
    g_NationList << n;
    auto* s = new CState();
    s->id = id;
    g_StateList << s;
    auto* r = new CRegion();
    r->id = id;
    g_RegionList << r;
  }
  EXPECT_EQ(GetNationById(1), g_NationList[1]);
  EXPECT_EQ(GetNationById(0), g_NationList[2]);
  // An id at or above the number of nations is refused even when a nation carries it.
  EXPECT_EQ(GetNationById(5), nullptr);
  // Id 2 is below the number of nations, 3, but no nation carries it. A lookup by position would
  // have returned the last nation.
  EXPECT_EQ(GetNationById(2), nullptr);
  // States have no such limit: id 5 is found although there are just three of them.
  EXPECT_EQ(GetStateById(5), g_StateList[0]);
  EXPECT_EQ(GetRegionById(0), g_RegionList[2]);
  EXPECT_EQ(GetStateById(7), nullptr);
  EXPECT_EQ(GetRegionById(-1), nullptr);
}

TEST(WorldLists, GameByIndex) {
  FixtureWorld world;
  auto* league = new CLeague();
  league->schedule << new CGame() << new CGame();
  g_LeagueList << league;
  auto* tournament = new CTournament();
  tournament->games << new CGame();
  g_TournamentList << tournament;

  // The arguments are league, tournament and game index, and a tournament of -1 selects the
  // league's schedule.
  EXPECT_EQ(GetGameByIndex(0, -1, 1), league->schedule[1]);
  EXPECT_EQ(GetGameByIndex(0, -1, 2), nullptr);
  EXPECT_EQ(GetGameByIndex(-1, -1, 0), nullptr);
  // With a tournament the league index is ignored.
  EXPECT_EQ(GetGameByIndex(-1, 0, 0), tournament->games[0]);
  // The tournament has one game and league 0 has two, so null here shows that the call does not
  // fall back to the league's schedule.
  EXPECT_EQ(GetGameByIndex(0, 0, 1), nullptr);
  // There is no tournament 1. The answer is null even though league 0 has a game 0.
  EXPECT_EQ(GetGameByIndex(0, 1, 0), nullptr);
  EXPECT_EQ(GetGameByIndex(0, 0, -1), nullptr);
}

TEST(WorldLists, FreeTradeOfferReusesAClosedSlotOrGrows) {
  FixtureWorld world;
  // Each offer is marked 1 before the next call, and the list still grows to three, so an offer
  // with that status is not handed out again.
  for (int i = 0; i < 3; ++i) GetFreeTradeOffer()->status = 1;
  ASSERT_EQ(g_TradeOfferList.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g_TradeOfferList[i]->id, i);

  CTradeOffer* third = g_TradeOfferList[2];
  // The slot is closed with leftovers in it, to see which of them survive the reuse.
  third->status = CTradeOffer::kClosed;
  third->playersOne << 7;
  third->moneyOne = 500;
  third->answer = 4;
  CTradeOffer* reused = GetFreeTradeOffer();
  EXPECT_EQ(reused, third);
  // The id stays equal to the position in the list, so a reused slot keeps its number.
  EXPECT_EQ(reused->id, 2);
  EXPECT_EQ(reused->status, 0);
  EXPECT_TRUE(reused->playersOne.isEmpty());
  EXPECT_EQ(reused->moneyOne, 0);
  EXPECT_EQ(reused->answer, 4) << "kept for the grading to set again";
  EXPECT_EQ(g_TradeOfferList.size(), 3);

  // With this slot in use again no closed one is left, so the next call has to append, and the new
  // offer gets id 3, its position.
  reused->status = 1;
  CTradeOffer* grown = GetFreeTradeOffer();
  EXPECT_EQ(g_TradeOfferList.size(), 4);
  EXPECT_EQ(grown->id, 3);
}
