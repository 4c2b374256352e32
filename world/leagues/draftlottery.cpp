// The lottery for the first pick of a regular draft.
#include "world/leagues/draft.h"
#include "world/records/base/random.h"

namespace {

constexpr int kLotteryTickets = 1000;
constexpr double kTwoTo32 = 4294967296.0;

// The last ticket of each winning row, from the best chance of the second-worst team (row 1,
// tickets 563-750) down to the 13th team above the worst (row 13, tickets 0-5). Tickets from 751
// on leave the pick with the worst team.
constexpr int kRowLastTicket[] = {750, 562, 420, 313, 232, 170, 123, 87, 60, 39, 24, 13, 5};
constexpr int kRows = static_cast<int>(sizeof(kRowLastTicket) / sizeof(kRowLastTicket[0]));

}  // namespace

int DrawDraftLotteryWinner(int count) {
  const double r = static_cast<double>(RandInt()) / kTwoTo32;  // [0, 1)
  const int ticket = static_cast<int>(kLotteryTickets * r);
  // Rows count from the worst team: row w is the team w places above him, so the shares stay
  // with the teams just above the worst whatever the number of non-playoff teams.
  int winner = -1;
  for (int row = kRows; row >= 1; --row) {
    if (ticket <= kRowLastTicket[row - 1]) {
      winner = row;
      break;
    }
  }
  return winner >= 1 && winner < count ? winner : -1;
}
