#include "world/gm/transfersummary.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/gm/tradehistory.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

using Kind = CPlayerTransaction;

// Two leagues: north with A, B and the inactive D, south with S.
class TransferSummaryTest : public ::testing::Test {
 protected:
  TransferSummaryTest() {
    north = world.AddLeague(QStringLiteral("North"));
    south = world.AddLeague(QStringLiteral("South"));
    a = world.AddTeam(north->id);
    b = world.AddTeam(north->id);
    d = world.AddTeam(north->id);
    d->active = false;
    s = world.AddTeam(south->id);
  }

  CPlayer* Player(const CTeam* franchise, double ability) {
    CPlayer* p = world.AddPlayer(franchise ? franchise->id : -1);
    p->ability = ability;
    p->scoutingError = 0;
    return p;
  }
  // An entry `daysAgo` days before `today`: he joined `to` and left `from`.
  static void Entry(CPlayer* p, const QDate& today, int daysAgo, quint8 kind, const CTeam* to, const CTeam* from) {
    auto* entry = new CPlayerTransaction();
    entry->date = today.addDays(-daysAgo);
    entry->kind = kind;
    entry->player = p->id;
    entry->firstTeam = to ? to->id : -1;
    entry->secondTeam = from ? from->id : -1;
    p->transactionHistory.append(entry);
  }
  // `from` gives `p` to `to`, `daysAgo` days before `today`; the history stays in date order.
  static void Trade(CPlayer* p, const QDate& today, int daysAgo, const CTeam* from, const CTeam* to) {
    auto* entry = new CTradeHistoryEntry();
    entry->id = g_TradeHistoryList.size();
    entry->date = today.addDays(-daysAgo);
    entry->teamOne = from->id;
    entry->teamTwo = to->id;
    entry->playersOne << p->id;
    g_TradeHistoryList.append(entry);
  }
  static const TeamTransfers* Of(const TransferSummary& summary, const CTeam* team) {
    for (const TeamTransfers& t : summary.teams)
      if (t.team == team) return &t;
    return nullptr;
  }
  static QList<const CPlayer*> Players(const QList<TransferRow>& rows) {
    QList<const CPlayer*> out;
    for (const TransferRow& row : rows) out << row.player;
    return out;
  }

  FixtureWorld world;
  CLeague* north = nullptr;
  CLeague* south = nullptr;
  CTeam* a = nullptr;
  CTeam* b = nullptr;
  CTeam* d = nullptr;
  CTeam* s = nullptr;
};

TEST_F(TransferSummaryTest, SigningsTradesAndDeparturesOfNinetyDays) {
  const QDate today(2015, 10, 20);
  CPlayer* signed90 = Player(a, 7.9);  // 3.5 stars
  Entry(signed90, today, 90, Kind::kSigning, a, nullptr);
  CPlayer* signed91 = Player(a, 9.0);
  Entry(signed91, today, 91, Kind::kSigning, a, nullptr);
  CPlayer* left = Player(nullptr, 8.0);  // 4
  Entry(left, today, 30, Kind::kLeftTeam, nullptr, a);
  CPlayer* released = Player(nullptr, 9.0);  // a release is passed over; the signing before it counts
  Entry(released, today, 40, Kind::kSigning, b, nullptr);
  Entry(released, today, 20, Kind::kReleased, nullptr, b);
  CPlayer* oldTrade = Player(b, 9.0);
  Trade(oldTrade, today, 100, a, b);
  CPlayer* traded = Player(b, 5.0);  // 2.5
  Entry(traded, today, 60, Kind::kSigning, a, nullptr);
  Entry(traded, today, 10, Kind::kTransfer, b, a);
  Trade(traded, today, 10, a, b);
  CPlayer* laterLeft = Player(nullptr, 2.0);  // 1; a free agent after his trade
  Trade(laterLeft, today, 15, a, b);
  Entry(laterLeft, today, 3, Kind::kLeftTeam, nullptr, b);
  CPlayer* sameDay = Player(b, 6.0);  // 3
  Entry(sameDay, today, 5, Kind::kTransfer, b, a);
  Trade(sameDay, today, 5, a, b);
  CPlayer* elsewhere = Player(s, 9.0);
  Entry(elsewhere, today, 10, Kind::kSigning, s, nullptr);
  const QList<const CPlayerTransaction*> stored(traded->transactionHistory.begin(), traded->transactionHistory.end());

  const TransferSummary summary = CollectTransferMovements(north, today);

  // One movement a player, oldest first; a trade of the same date or later replaces his entry.
  struct Move {
    const CPlayer* player;
    int daysAgo;
    quint8 kind;
    bool fromTrade;
  };
  const Move moves[] = {
      {signed90, 90, Kind::kSigning, false}, {released, 40, Kind::kSigning, false},
      {left, 30, Kind::kLeftTeam, false},    {traded, 10, Kind::kTransfer, true},
      {sameDay, 5, Kind::kTransfer, true},   {laterLeft, 3, Kind::kLeftTeam, false},
  };
  ASSERT_EQ(summary.movements.size(), int(std::size(moves)));
  for (int i = 0; i < summary.movements.size(); ++i) {
    const TransferMovement& m = summary.movements.at(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(m.entry.player, moves[i].player->id);
    EXPECT_EQ(m.entry.date, today.addDays(-moves[i].daysAgo));
    EXPECT_EQ(m.entry.kind, moves[i].kind);
    EXPECT_EQ(m.tradeIndex >= 0, moves[i].fromTrade);
  }
  const TransferMovement& trade = summary.movements.at(3);
  EXPECT_EQ(trade.entry.firstTeam, b->id);
  EXPECT_EQ(trade.entry.secondTeam, a->id);
  EXPECT_EQ(trade.tradeIndex, 1);

  // Each list newest first, then by star value; the value sums with the whole part kept after each row.
  struct Rows {
    const CTeam* team;
    bool added;
    QList<const CPlayer*> players;
    int value;
  };
  const Rows rows[] = {
      {a, true, {signed90}, 3},
      {a, false, {left, sameDay, traded}, 9},  // 3, then 5.5 -> 5, then 9
      {b, true, {sameDay, traded}, 5},         // 3 + 2.5
      {b, false, {laterLeft}, 1},
  };
  ASSERT_EQ(summary.teams.size(), 2) << "the active teams of the league";
  for (const Rows& r : rows) {
    const TeamTransfers* t = Of(summary, r.team);
    ASSERT_NE(t, nullptr);
    SCOPED_TRACE(QStringLiteral("team %1 %2").arg(r.team->id).arg(r.added ? "added" : "lost").toStdString());
    EXPECT_EQ(Players(r.added ? t->added : t->lost), r.players);
    EXPECT_EQ(r.added ? t->addedValue : t->lostValue, r.value);
  }
  EXPECT_EQ(Of(summary, a)->lost.first().kind, Kind::kLeftTeam);  // "Free Agency"
  EXPECT_EQ(Of(summary, a)->lost.at(1).kind, Kind::kTransfer);
  EXPECT_EQ(Of(summary, a)->lost.at(1).stars, 3.0);
  EXPECT_EQ(Of(summary, a)->Gained(), -6);
  EXPECT_EQ(Of(summary, b)->Gained(), 4);
  EXPECT_EQ(summary.ranking, (QList<int>{1, 0}));

  // The stored history keeps its order, oldest first: a newest-first sort in place would reverse it.
  EXPECT_EQ(QList<const CPlayerTransaction*>(traded->transactionHistory.begin(), traded->transactionHistory.end()),
            stored);
}

TEST_F(TransferSummaryTest, LostInTheDaysCalendarYearOnlyAndTiesInTeamOrder) {
  const QDate today(2016, 1, 15);
  CPlayer* joined = Player(a, 1.0);                      // half a star: worth nothing
  Entry(joined, today, 26, Kind::kSigning, a, nullptr);  // 20 December
  CPlayer* gone = Player(nullptr, 4.0);
  Entry(gone, today, 26, Kind::kLeftTeam, nullptr, b);

  const TransferSummary summary = CollectTransferMovements(north, today);

  EXPECT_EQ(summary.movements.size(), 2);
  EXPECT_EQ(Players(Of(summary, a)->added), QList<const CPlayer*>{joined});
  EXPECT_TRUE(Of(summary, b)->lost.isEmpty());
  EXPECT_EQ(Of(summary, a)->addedValue, 0);
  EXPECT_EQ(summary.ranking, (QList<int>{0, 1}));

  // A team of the league gains nothing from a signing of another league.
  const TransferSummary southern = CollectTransferMovements(south, today);
  EXPECT_TRUE(southern.movements.isEmpty());
  ASSERT_EQ(southern.teams.size(), 1);
  EXPECT_EQ(southern.teams.first().Gained(), 0);
  EXPECT_TRUE(CollectTransferMovements(nullptr, today).teams.isEmpty());
}

}  // namespace
