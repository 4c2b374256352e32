// The computer's transfer generators: a club with a need buys a player for money from a team of
// its own or another league; and the computer's bids for the human teams' trading-block players.
#include <QList>

#include "world/gm/dealchoices.h"
#include "world/gm/dealroutines.h"
#include "world/gm/tradeattempts.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr int kLeagueRounds = 5;
constexpr int kSellersPerLeague = 5;
constexpr double kHomeLeagueChance = 0.3;

int DrawBound(const QList<CTeam*>& teams) { return teams.size() + 1; }

void OpenPlanTeams(const QList<CTeam*>& teams) {
  for (CTeam* team : teams) {
    if (!team) continue;
    team->tradeOpen = HasRoomForAContract(*team);
    MarkTradeDone(*team, !team->tradeOpen);
  }
}

void ClearTriedMarks() {
  for (CLeague* league : g_LeagueList)
    if (league) league->scratchDouble1 = 0;
}

// The home league now and then, else a drawn league; null when none is left.
CLeague* DrawLeagueRound(CLeague& home, TransferLeagueDraw& leagues) {
  return RandUnit() < kHomeLeagueChance ? &home : leagues.Draw();
}

bool TryTransfer(const QList<CTeam*>& teams, CLeague& home, TransferKind kind) {
  OpenPlanTeams(teams);
  TransferLeagueDraw leagues(home);
  // The choices between the draws only read, sort rosters and draw: the marks set here are all
  // that changes what the draws test.
  KeptTeamDraw buyers = KeptTeamDraw::Initiators(teams, false);
  for (int i = 0; i < DrawBound(teams); ++i) {
    CTeam* buyer = buyers.Draw();
    if (!buyer) return false;
    if (BuyerNeeds(*buyer, kind)) {
      TransferCapRoomMemo capRoom(*buyer);
      ClearTriedMarks();
      for (int round = 0; round < kLeagueRounds; ++round) {
        CLeague* drawn = DrawLeagueRound(home, leagues);
        if (!drawn) break;
        ClearTradeDoneMarks();
        KeptTeamDraw sellers = KeptTeamDraw::Sellers(teams, buyer, drawn, drawn == &home);
        for (int s = 0; s < kSellersPerLeague; ++s) {
          CTeam* seller = sellers.Draw();
          if (!seller) continue;
          qint32 price = 0;
          if (CPlayer* player = FindTransferDeal(home, *drawn, *buyer, *seller, kind, &price, &capRoom)) {
            MakeTransferOffer(player, price, buyer, seller);
            return true;
          }
          MarkTradeDone(*seller, true);
          sellers.Drop(seller);
        }
        drawn->scratchDouble1 = -1;
      }
    }
    buyer->tradeOpen = false;
    buyers.Drop(buyer);
  }
  return false;
}

}  // namespace

bool CTransferAttempts::TryGoalieTransfer(CLeague& home) {
  return TryTransfer(teams, home, {TransferNeed::kGoalie, 0});
}

bool CTransferAttempts::TryDefenceTransfer(CLeague& home) {
  return TryTransfer(teams, home, {TransferNeed::kDefence, 0});
}

bool CTransferAttempts::TryForwardTransfer(CLeague& home, int position) {
  if (!IsForwardPosition(position)) return false;
  return TryTransfer(teams, home, {TransferNeed::kForward, position});
}

bool CTransferAttempts::ProposeTransferToHuman(CLeague& home) {
  OpenPlanTeams(teams);
  // Every failed buyer is set done, so each inner draw finds a new team or nothing; the bound
  // only guards the loop.
  const int buyerBound = g_TeamList.size() + 1;
  TransferLeagueDraw leagues(home);
  for (int i = 0; i < DrawBound(teams); ++i) {
    CTeam* human = DrawTradeInitiator(teams, true);
    if (!human) return false;
    if (CPlayer* blockPlayer = PickTradingBlockPlayer(human)) {
      const double worth = HumanPlayerWorth(*blockPlayer, *human);
      ClearTriedMarks();
      for (int j = 0; j < buyerBound; ++j) {
        CLeague* drawn = DrawLeagueRound(home, leagues);
        CTeam* buyer = drawn ? DrawTransferSeller(teams, human, drawn, drawn == &home, blockPlayer) : nullptr;
        if (!buyer) break;
        qint32 price = 0;
        if (PassesProposalMoneyTest(home, *drawn, *buyer, *human, *blockPlayer, worth, &price)) {
          MakeTransferOffer(blockPlayer, price, buyer, human);
          return true;
        }
        MarkTradeDone(*buyer, true);
      }
    }
    human->tradeOpen = false;
  }
  return false;
}
