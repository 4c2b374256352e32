/*
 * Pins down the comparators that sort players, transactions, league events, nations, leagues and
 * cities. One test runs them through FollowsOrderingLaws, which looks for contradictions but says
 * nothing about the direction of an order; the others therefore compare chosen pairs or whole
 * sorted lists with a fixed result. Players and places come from a world built before each test,
 * so a test may overwrite ratings or populations to set up its case.
 */
#include <gtest/gtest.h>

#include <QList>
#include <algorithm>

#include "fixtures/comparator_world.h"
#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/order/geographyorder.h"
#include "world/order/leagueorder.h"
#include "world/order/orderlaws.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"

namespace {

using PlayerOrder = bool (*)(const CPlayer*, const CPlayer*);

// Takes the list by value, so the caller's list keeps its order. std::sort may leave equal items
// in either order, so a full expected list needs items that do not tie.
template <class T, class Less>
QList<T> Sorted(QList<T> items, Less less) {
  std::sort(items.begin(), items.end(), less);
  return items;
}

QList<QString> NamesOf(const QList<const CNation*>& nations) {
  QList<QString> names;
  for (const CNation* n : nations) names << n->name;
  return names;
}

CPlayerTransaction Transaction(const QDate& date, quint8 kind) {
  CPlayerTransaction t;
  t.date = date;
  t.kind = kind;
  return t;
}

// gtest makes a new fixture object for each test; w is filled in SetUp, not in the constructor.
class RecordOrderTest : public ::testing::Test {
 protected:
  void SetUp() override { w = BuildComparatorWorld(world); }

  FixtureWorld world;
  ComparatorWorld w;
};

TEST_F(RecordOrderTest, EveryOrderIsAStrictWeakOrdering) {
  const struct {
    const char* name;
    PlayerOrder order;
    // True where the order also accepts a null player: such rows get the list with nullptr in it,
    // the others do not.
    bool takesMissing;
  } orders[] = {
      {"AgeAsc", SortPlayersByAgeAsc, false},
      {"AgeDesc", SortPlayersByAgeDesc, false},
      {"PositionAsc", SortPlayersByPositionAsc, false},
      {"PositionDesc", SortPlayersByPositionDesc, false},
      {"SalaryDesc", SortPlayersBySalaryDesc, false},
      {"SalaryAsc", SortPlayersBySalaryAsc, false},
      {"PhysicalRatingDesc", SortPlayersByPhysicalRatingDesc, false},
      {"MentalRatingDesc", SortPlayersByMentalRatingDesc, false},
      {"ScoutingLevelAsc", SortPlayersByScoutingLevelAsc, true},
      {"ScoutingLevelDesc", SortPlayersByScoutingLevelDesc, true},
  };
  w.adams->strength = 15;
  w.zed->teamplayer = 12;
  const QList<CPlayer*> withMissing = w.players + QList<CPlayer*>{nullptr};
  for (const auto& o : orders)
    EXPECT_TRUE(FollowsOrderingLaws(o.takesMissing ? withMissing : w.players, o.order)) << o.name;

  // Transactions: two on one day, a missing date, a missing entry.
  QList<CPlayerTransaction> entries = {Transaction(QDate(2016, 9, 1), 2), Transaction(QDate(2016, 9, 1), 5),
                                       Transaction(QDate(2016, 9, 1), 2), Transaction(QDate(2015, 1, 1), 9),
                                       Transaction(QDate(), 0)};
  QList<const CPlayerTransaction*> transactions = {nullptr};
  // Binds by reference, because the address kept must be that of the element in entries; entries
  // may not grow afterwards.
  for (const CPlayerTransaction& t : entries) transactions << &t;
  EXPECT_TRUE(FollowsOrderingLaws(transactions, SortTransactionsByDateDesc));
  EXPECT_TRUE(FollowsOrderingLaws(transactions, SortTransactionsByDateAsc));

  CLeagueEvent early, late, sameDay, undated;
  // Two events share a day and undated is given none, so the laws are tried on a tie and on a
  // missing date.
  early.date = sameDay.date = QDate(2016, 6, 20);
  late.date = QDate(2016, 7, 1);
  EXPECT_TRUE(
      FollowsOrderingLaws(QList<const CLeagueEvent*>{&early, &late, &sameDay, &undated}, SortLeagueEventsByDateAsc));
  EXPECT_TRUE(FollowsOrderingLaws(QList<const CLeague*>(g_LeagueList.begin(), g_LeagueList.end()), SortLeaguesByName));
  EXPECT_TRUE(FollowsOrderingLaws(QList<const CNation*>(g_NationList.begin(), g_NationList.end()), SortNationsByName));
  QList<const CCity*> cities(g_CityList.begin(), g_CityList.end());
  // The same city twice: two entries that tie in every key and must count as equivalent.
  cities << cities.first();
  EXPECT_TRUE(FollowsOrderingLaws(cities, SortCitiesByPopulationDesc));
}

TEST_F(RecordOrderTest, NamesOfNationsLeaguesAndCities) {
  // A leading "The " is passed over; "Theland" keeps its letters; the empty name goes first.
  const QList<const CNation*> nations(g_NationList.begin(), g_NationList.end());
  // Compared as "", "Bahamas", "Belarus", "Canada", "Theland"; with its article counted, The
  // Bahamas would land after Canada.
  EXPECT_EQ(NamesOf(Sorted(nations, SortNationsByName)),
            (QList<QString>{"", "The Bahamas", "Belarus", "Canada", "Theland"}));
  EXPECT_TRUE(SortNationsByName(w.nations.at(1), w.nations.at(2)));

  // Upper-case initials before lower-case ones.
  EXPECT_TRUE(SortLeaguesByName(w.league, w.lower));
  EXPECT_FALSE(SortLeaguesByName(w.lower, w.league));

  CCity* toronto = g_CityList.at(0);
  CCity* minsk = g_CityList.at(1);
  EXPECT_TRUE(SortCitiesByPopulationDesc(toronto, minsk));
  minsk->population = toronto->population;
  // Equal populations give false both ways, so no second key separates the two cities.
  EXPECT_FALSE(SortCitiesByPopulationDesc(toronto, minsk));
  EXPECT_FALSE(SortCitiesByPopulationDesc(minsk, toronto));
}

TEST_F(RecordOrderTest, TransactionsAndEventsByDate) {
  const CPlayerTransaction older = Transaction(QDate(2016, 8, 31), 0);
  const CPlayerTransaction kind2 = Transaction(QDate(2016, 9, 1), 2);
  const CPlayerTransaction kind5 = Transaction(QDate(2016, 9, 1), 5);
  using Entries = QList<const CPlayerTransaction*>;
  // Desc: the later day first, on one day the smaller kind first; Asc the exact reverse.
  EXPECT_EQ(Sorted(Entries{&older, &kind5, &kind2}, SortTransactionsByDateDesc), (Entries{&kind2, &kind5, &older}));
  // The entry of 31 August leads, then kind 5 before kind 2 on 1 September. No two entries tie, so
  // the result is fully determined.
  EXPECT_EQ(Sorted(Entries{&kind2, &older, &kind5}, SortTransactionsByDateAsc), (Entries{&older, &kind5, &kind2}));

  CLeagueEvent first, second;
  first.date = second.date = QDate(2016, 6, 20);
  EXPECT_FALSE(SortLeagueEventsByDateAsc(&first, &second));
  EXPECT_FALSE(SortLeagueEventsByDateAsc(&second, &first));
  second.date = QDate(2016, 6, 21);
  EXPECT_TRUE(SortLeagueEventsByDateAsc(&first, &second));
}

TEST_F(RecordOrderTest, PlayerKeysOfTheGameLogic) {
  // Older first; equal ages by last name, the two Adams equal both ways.
  EXPECT_TRUE(SortPlayersByAgeDesc(w.baker, w.adams));
  EXPECT_FALSE(SortPlayersByAgeDesc(w.adams, w.twin));
  EXPECT_FALSE(SortPlayersByAgeDesc(w.twin, w.adams));
  EXPECT_TRUE(SortPlayersByAgeDesc(w.nameless, w.dunn));  // 21 each: no name before "Dunn"
  EXPECT_FALSE(SortPlayersByAgeDesc(w.dunn, w.nameless));

  // The position code: the goalie first.
  EXPECT_EQ(Sorted(QList<CPlayer*>{w.adams, w.dunn, w.blank}, SortPlayersByPositionAsc),
            (QList<CPlayer*>{w.dunn, w.blank, w.adams}));

  // This year's salary: a two-way contract away from the franchise team pays the minor figure;
  // no contract counts 0.
  EXPECT_EQ(Sorted(QList<CPlayer*>{w.cole, w.baker, w.blank, w.adams}, SortPlayersBySalaryDesc),
            (QList<CPlayer*>{w.adams, w.blank, w.cole, w.baker}));
  EXPECT_TRUE(SortPlayersBySalaryAsc(w.baker, w.cole));

  // Composites, larger first.
  w.adams->strength = 20;
  EXPECT_TRUE(SortPlayersByPhysicalRatingDesc(w.adams, w.twin));
  w.twin->leadership = 20;
  EXPECT_TRUE(SortPlayersByMentalRatingDesc(w.twin, w.adams));
}

TEST_F(RecordOrderTest, ScoutingLevelThenTrueAbility) {
  // Adams carries the viewing team's level-3 report; everybody else counts 0 and the higher
  // true ability goes first in both members, with no name tie-break.
  const QList<CPlayer*> unscouted = {w.baker, w.dunn, w.zed};
  // Adams is handed in last and has to come to the front: level 3 beats the 0 of the others,
  // whatever their ability.
  EXPECT_EQ(Sorted(unscouted + QList<CPlayer*>{w.adams}, SortPlayersByScoutingLevelDesc).first(), w.adams);
  // Asc turns round the level alone: Dunn, Baker and Zed, all at level 0, still run from the
  // highest ability to the lowest, and Adams with level 3 goes last.
  EXPECT_EQ(Sorted(unscouted + QList<CPlayer*>{w.adams}, SortPlayersByScoutingLevelAsc),
            (QList<CPlayer*>{w.dunn, w.baker, w.zed, w.adams}));
  // A last-name key would put the twin, an Adams, before Baker; false both ways shows there is
  // none.
  EXPECT_FALSE(SortPlayersByScoutingLevelAsc(w.baker, w.twin));  // 6.0 each: equal
  EXPECT_FALSE(SortPlayersByScoutingLevelAsc(w.twin, w.baker));
  EXPECT_TRUE(SortPlayersByScoutingLevelAsc(nullptr, w.adams));  // missing: level 0, ability 0
  // Level 0 on both sides, so ability decides: Zed's is above the 0 of a missing player.
  EXPECT_TRUE(SortPlayersByScoutingLevelAsc(w.zed, nullptr));

  // Without a viewer nobody has a level: the ability alone.
  g_CurrentManager = kNoManager;
  // With the level 3 of Adams gone, Dunn's higher ability wins; under the viewer Adams led this
  // order.
  EXPECT_TRUE(SortPlayersByScoutingLevelDesc(w.dunn, w.adams));
  EXPECT_TRUE(SortPlayersByScoutingLevelAsc(w.adams, w.zed));
}

}  // namespace
