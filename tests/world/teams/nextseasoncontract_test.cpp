/*
 * Checks NextSeasonCountedContract against a plain restatement of its rule, over a table of
 * contract lists. Each row becomes a new player in one shared world, and the row's index picks the
 * contract expected back. That expectation is compared first with the restated rule and then with
 * the tested function, so a mistake in the table shows up apart from a mistake in the search. The
 * comparison is by address: the answer has to be the element in the player's own list, not an
 * equal contract.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QVector>

#include "fixtures/fixture_world.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/teams/capcommitments.h"

namespace {

// The definition the one-walk search keeps: the current contract (first by status) when more
// than one of its years is left, else the first next contract when one is left, else none.
const CContract* ByDefinition(const CPlayer& player) {
  // Retirement outranks contracts: the "retired" row has two years left and still expects none.
  if (player.retired) return nullptr;
  const CContract* current = player.GetContract(false, false);
  if (!current) return nullptr;
  const int left = current->GetYearsRemaining();
  return left == 1 ? player.GetContract(true, false) : left > 1 ? current : nullptr;
}

struct Entry {
  quint16 status;
  QList<qint32> majors;
  quint16 currentYear = 0;
  quint16 yearSlots = CContract::kYearSlots;
};

struct Case {
  const char* name;
  QList<Entry> contracts;
  // Counts from 0 over all entries of the row, ended contracts and offers included.
  int counted;  // index in the list, -1 none
  bool retired = false;
};

constexpr quint16 kCur = CContract::kCurrent;
constexpr quint16 kNext = CContract::kNext;
constexpr quint16 kEnded = CContract::kEnded;
constexpr quint16 kOffer = CContract::kOpenOffer;

}  // namespace

TEST(NextSeasonCountedContract, FollowsTheCurrentAndNextContractsAsDefined) {
  const QList<qint32> fourteen = QVector<qint32>(CContract::kYearSlots, 900000).toList();
  // A salary of -1 is a gap and 0 is a real year: {-1, 0, -1, 3} read from slot 1 has two years
  // left, slots 1 and 3, so the current contract counts. The rows with 40 slots show the table's
  // own length as the limit: from slot 12 two years are left, from slot 13 one, from slot 20 none.
  const QList<Case> cases = {
      {"no contracts", {}, -1},
      {"ended ones only", {{kEnded, {1, 1}}, {kEnded, {2}}}, -1},
      {"current after ended ones, two years left", {{kEnded, {1}}, {kEnded, {1}}, {kCur, {5, 5}}}, 2},
      {"retired", {{kCur, {5, 5}}}, -1, true},
      {"last year, nothing next", {{kEnded, {1}}, {kCur, {5}}, {kOffer, {9, 9}}}, -1},
      {"last year, next after it", {{kCur, {5}}, {kOffer, {9}}, {kNext, {7, 7}}}, 2},
      {"last year, next before it", {{kEnded, {1}}, {kNext, {7}}, {kCur, {5}}}, 1},
      {"two next ones: the first", {{kNext, {7}}, {kCur, {5}}, {kNext, {8}}}, 0},
      {"two next ones after it: the first", {{kCur, {5}}, {kNext, {7}}, {kNext, {8}}}, 1},
      {"two current ones: the first decides", {{kCur, {5}}, {kCur, {5, 5, 5}}, {kNext, {7}}}, 2},
      {"the first current one runs on", {{kCur, {5, 5}}, {kCur, {6}}, {kNext, {7}}}, 0},
      {"a year 0 salary counts, a gap does not", {{kCur, {-1, 0, -1, 3}, 1}}, 0},
      {"served years left behind", {{kCur, {5, 5, 5}, 2}, {kNext, {7}}}, 1},
      {"no years left", {{kCur, {5, 5}, 2}, {kNext, {7}}}, -1},
      {"the table cut by its slots", {{kCur, {5, 5, 5}, 0, 1}, {kNext, {7}}}, 1},
      {"next only", {{kNext, {7, 7}}}, -1},
      {"last year, only offers after", {{kCur, {1}}, {kOffer, {2, 2}}, {CContract::kClosedOffer, {3}}}, -1},
      {"a skipped slot", {{kCur, {1, -1, 1}}, {kNext, {2}}}, 0},
      {"a skipped slot, one year left", {{kCur, {-1, 1, -1, -1}}, {kNext, {2}}}, 1},
      {"slot count over the table", {{kCur, fourteen, 12, 40}, {kNext, {2}}}, 0},
      {"last slot of the table", {{kCur, fourteen, 13, 40}, {kNext, {2}}}, 1},
      {"current slot beyond the table", {{kCur, fourteen, 20}, {kNext, {2}}}, -1},
  };
  FixtureWorld world;
  for (const Case& c : cases) {
    CPlayer* player = world.AddPlayer();
    player->retired = c.retired;
    for (const Entry& e : c.contracts) {
      CContract& contract = world.AddContract(player, 0, e.status, e.majors);
      contract.currentYear = e.currentYear;
      contract.yearSlots = e.yearSlots;
    }
    // The address is taken after the last contract is added, as adding to the list could move its
    // elements.
    const CContract* expected = c.counted >= 0 ? &player->contracts.at(c.counted) : nullptr;
    EXPECT_EQ(ByDefinition(*player), expected) << c.name;
    EXPECT_EQ(NextSeasonCountedContract(*player), expected) << c.name;
  }
}
