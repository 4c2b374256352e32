// The three stars of a game.
#include <QVarLengthArray>
#include <algorithm>

#include "sim/sim.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/statlines.h"
#include "world/teams/team.h"

namespace {
constexpr int kStarCount = 3;
constexpr int kWideMargin = 2;         // a margin above this keeps the later stars on the winning side
constexpr int kLongShiftMinutes = 18;  // whole minutes of ice time above this qualify for a ranking

// A skater's figures of this game, and the ranking keys last written to his record.
struct Candidate {
  CPlayer* player;
  int goals;
  int assists;
  int points;
  int plusMinus;
  int minutes;  // whole minutes of ice time
  int rank;
  int secondRank;
};

// A decision goalie's figures of this game; `player` null when he is not set or has no line.
struct GoalieFigures {
  CPlayer* player = nullptr;
  int goalsAgainst = 0;
  int shotsAgainst = 0;
  int seconds = 0;
  int Saves() const { return shotsAgainst - goalsAgainst; }
};

GoalieFigures FiguresOf(CPlayer* goalie) {
  GoalieFigures f;
  if (!goalie || !goalie->currentGoalieGameLine) return f;
  const CGoalieGameLine& line = *goalie->currentGoalieGameLine;
  f.player = goalie;
  f.goalsAgainst = line.goalsAgainst;
  f.shotsAgainst = line.shotsAgainst;
  f.seconds = line.secondsPlayed;
  return f;
}

bool ByGoals(const Candidate& a, const Candidate& b) { return a.goals > b.goals; }
bool ByPoints(const Candidate& a, const Candidate& b) { return a.points > b.points; }
// The players' sortValue, then secondSortValue, as Rank wrote them.
bool ByRanking(const Candidate& a, const Candidate& b) {
  if (a.rank != b.rank) return a.rank > b.rank;
  return a.secondRank > b.secondRank;
}

// The candidates not named yet, in the game's order.
class StarPool {
 public:
  explicit StarPool(const CGame& game) {
    for (CPlayer* p : game.dressedPlayers) {
      if (!p || !p->currentSkaterGameLine) continue;
      const CSkaterGameLine& line = *p->currentSkaterGameLine;
      const int seconds = line.evenStrengthTime + line.powerPlayTime + line.shortHandedTime;
      m_pool.append({p, line.goals, line.assists, line.goals + line.assists, line.plusMinus, seconds / 60, 0, 0});
    }
  }

  // Ranking A (second key twice the goals, `goalTiebreak`) or B (second key the points).
  void Rank(bool goalTiebreak) {
    for (Candidate& c : m_pool) {
      c.rank = c.goals + c.assists + c.plusMinus;
      c.secondRank = goalTiebreak ? 2 * c.goals : c.points;
      c.player->sortValue = c.rank;
      c.player->secondSortValue = c.secondRank;
    }
  }

  // The first candidate in `order` of the team (null: of either side) who meets `test`. The pool
  // is left in that order, equal ones as they stood: the next order's ties keep it.
  template <class Order, class Test>
  CPlayer* First(Order order, const CTeam* team, Test test) {
    SortStably(order);
    for (const Candidate& c : m_pool)
      if ((!team || c.player->team == team->id) && test(c)) return c.player;
    return nullptr;
  }

  void Remove(const CPlayer* player) {
    if (!player) return;
    Candidate* end =
        std::remove_if(m_pool.begin(), m_pool.end(), [&](const Candidate& c) { return c.player == player; });
    m_pool.resize(static_cast<int>(end - m_pool.begin()));
  }

 private:
  // An insertion sort: stable, in place, and quick on a pool that the last order left nearly
  // sorted.
  template <class Order>
  void SortStably(Order order) {
    Candidate* const begin = m_pool.begin();
    const int size = m_pool.size();
    for (int i = 1; i < size; ++i) {
      if (!order(begin[i], begin[i - 1])) continue;
      const Candidate moving = begin[i];
      int j = i;
      for (; j > 0 && order(moving, begin[j - 1]); --j) begin[j] = begin[j - 1];
      begin[j] = moving;
    }
  }

  // Both sides' dressed skaters fit without an allocation.
  QVarLengthArray<Candidate, 48> m_pool;
};
}  // namespace

void CSim::SelectThreeStars() {
  if (!Game || !HomeTeam || !AwayTeam) return;
  SettleGameTimes();  // a live game's stars are picked before EndGame stops the clocks
  CGame& game = *Game;
  const bool awayWon = game.awayGoals > game.homeGoals;
  const CTeam* winner = awayWon ? AwayTeam : HomeTeam;
  const CTeam* loser = awayWon ? HomeTeam : AwayTeam;
  const int margin = awayWon ? game.awayGoals - game.homeGoals : game.homeGoals - game.awayGoals;
  const GoalieFigures won = FiguresOf(winningGoalie);
  const GoalieFigures lost = FiguresOf(losingGoalie);

  StarPool pool(game);
  CPlayer* stars[kStarCount] = {};
  const auto name = [&](int index, CPlayer* star) {
    stars[index] = star;
    pool.Remove(star);
  };
  const auto anyone = [](const Candidate&) { return true; };

  // First star.
  CPlayer* first = nullptr;
  if (won.player && won.goalsAgainst == 0 && won.seconds > 3000 && won.shotsAgainst > 25) first = won.player;
  if (!first) first = pool.First(ByGoals, winner, [](const Candidate& c) { return c.goals > 2; });
  if (!first) first = pool.First(ByPoints, winner, [](const Candidate& c) { return c.points > 3; });
  if (!first && lost.player && lost.goalsAgainst < 3 && lost.Saves() > 40) first = lost.player;
  if (!first) first = pool.First(ByGoals, loser, [](const Candidate& c) { return c.goals > 3; });
  if (!first) first = pool.First(ByPoints, loser, [](const Candidate& c) { return c.points > 4; });
  if (!first) {
    pool.Rank(true);
    first = pool.First(ByRanking, winner, anyone);
  }
  name(0, first);

  // The later stars' side follows the star before; without a first star they are sought on
  // both sides and no goalie rule applies.
  const bool sided = first != nullptr;
  const auto sideAfter = [&](const CPlayer* previous) {
    return (previous && previous->team == loser->id) || margin > kWideMargin ? winner : loser;
  };
  const auto goalieStar = [&](const CTeam* side, int maxWinnerGoals, int minWinnerSaves, int maxLoserGoals,
                              int minLoserSaves) -> CPlayer* {
    if (!sided) return nullptr;
    const bool ofWinner = side == winner;
    const GoalieFigures& g = ofWinner ? won : lost;
    if (!g.player || g.player == stars[0] || g.player == stars[1]) return nullptr;
    const bool qualifies = ofWinner ? g.goalsAgainst < maxWinnerGoals && g.Saves() > minWinnerSaves
                                    : g.goalsAgainst < maxLoserGoals && g.Saves() > minLoserSaves;
    return qualifies ? g.player : nullptr;
  };

  // Second star.
  const CTeam* second = sided ? sideAfter(stars[0]) : nullptr;
  CPlayer* star = goalieStar(second, 2, 30, 3, 35);
  if (!star) star = pool.First(ByGoals, second, [](const Candidate& c) { return c.goals > 2; });
  if (!star) star = pool.First(ByPoints, second, [](const Candidate& c) { return c.points > 3; });
  if (!star) {
    pool.Rank(false);
    star =
        pool.First(ByRanking, second, [](const Candidate& c) { return c.points > 0 || c.minutes > kLongShiftMinutes; });
    if (!star) star = pool.First(ByRanking, nullptr, anyone);
  }
  name(1, star);

  // Third star.
  const CTeam* third = sided ? sideAfter(stars[1]) : nullptr;
  star = goalieStar(third, 2, 25, 4, 40);
  if (!star) star = pool.First(ByGoals, third, [](const Candidate& c) { return c.goals > 2; });
  if (!star) star = pool.First(ByPoints, third, [](const Candidate& c) { return c.points > 3; });
  if (!star) {
    pool.Rank(true);
    star = pool.First(ByRanking, third,
                      [](const Candidate& c) { return c.secondRank > 0 || c.minutes > kLongShiftMinutes; });
    if (!star) star = pool.First(ByRanking, nullptr, anyone);
  }
  name(2, star);

  for (int i = 0; i < kStarCount; ++i) game.stars[i] = stars[i] ? stars[i]->id : kNoIndex;
}
