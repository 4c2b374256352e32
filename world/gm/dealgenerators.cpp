// The computer's trade generators: a team with a need, a partner with a surplus, the asked
// player and the payment, completed by CompleteComputerTrade; and the computer's answers to the
// human teams' trading blocks.
#include <QList>

#include "world/gm/dealchoices.h"
#include "world/gm/dealroutines.h"
#include "world/gm/tradeattempts.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/teams/team.h"

namespace {

// Every draw loop either returns or closes the team it drew; the bound only guards against a
// draw that keeps returning a closed team.
int DrawBound(const QList<CTeam*>& teams) { return teams.size() + 1; }

void OpenPlanTeams(const QList<CTeam*>& teams, bool humanProposals) {
  for (CTeam* team : teams) {
    if (!team) continue;
    team->tradeOpen = HasRoomForAContract(*team) || (humanProposals && !ComputerMakesTrades(*team));
    MarkTradeDone(*team, !team->tradeOpen);
  }
}

// The common course of kinds 1..10.
bool TryNeedDeal(const QList<CTeam*>& teams, CLeague& league, TradeKind kind) {
  OpenPlanTeams(teams, false);
  // The choices between the draws only read, sort rosters and draw: the marks set here are all
  // that changes what the draws test.
  KeptTeamDraw initiators = KeptTeamDraw::Initiators(teams, false);
  // Every initiator's partners: the teams not done whose trades the computer makes, but him. An
  // initiator's end sets no team done.
  KeptTeamDraw partners = KeptTeamDraw::Partners(teams, nullptr);
  for (int i = 0; i < DrawBound(teams); ++i) {
    CTeam* initiator = initiators.Draw();
    if (!initiator) return false;
    if (InitiatorNeeds(*initiator, kind)) {
      for (int j = 0; j < DrawBound(teams); ++j) {
        CTeam* partner = partners.DrawExcept(initiator);
        if (!partner) break;
        CPlayer* asked = nullptr;
        CPlayer* payment = nullptr;
        if (MatchTradePartner(*initiator, *partner, league, kind, &asked, &payment)) {
          CompleteComputerTrade(asked, payment, initiator, partner, &league);
          return true;
        }
        MarkTradeDone(*partner, true);
        partners.Drop(partner);
      }
    }
    initiator->tradeOpen = false;
    initiators.Drop(initiator);
  }
  return false;
}

}  // namespace

bool CTradeAttempts::TryTradingBlockDeal(CLeague& league) {
  OpenPlanTeams(teams, false);
  for (int i = 0; i < DrawBound(teams); ++i) {
    CTeam* initiator = DrawTradeInitiator(teams, false);
    if (!initiator) return false;
    if (CPlayer* offered = BestTradingBlockOffer(league, *initiator)) {
      double bar = offered->GetEstimatedAbility(initiator);
      bool dropBlock = false;
      for (int j = 0; j < DrawBound(teams); ++j) {
        CTeam* partner = DrawTradePartner(teams, initiator);
        if (!partner) break;
        if (!dropBlock) {
          if (CPlayer* asked = MatchBlockDealPartner(*partner, *initiator, league, &bar, &dropBlock)) {
            CompleteComputerTrade(asked, offered, initiator, partner, &league);
            return true;
          }
        }
        MarkTradeDone(*partner, true);
      }
    }
    initiator->tradeOpen = false;
  }
  return false;
}

bool CTradeAttempts::TryStartingGoalieDeal(CLeague& league) {
  return TryNeedDeal(teams, league, {TradeNeed::kStartingGoalie, 0});
}

bool CTradeAttempts::TryBackupGoalieDeal(CLeague& league) {
  return TryNeedDeal(teams, league, {TradeNeed::kBackupGoalie, 0});
}

bool CTradeAttempts::TryTopDefenceDeal(CLeague& league) {
  return TryNeedDeal(teams, league, {TradeNeed::kTopDefence, 0});
}

bool CTradeAttempts::TryDefenceDepthDeal(CLeague& league) {
  return TryNeedDeal(teams, league, {TradeNeed::kDefenceDepth, 0});
}

bool CTradeAttempts::TryTopForwardDeal(CLeague& league, int position) {
  if (!IsForwardPosition(position)) return false;
  return TryNeedDeal(teams, league, {TradeNeed::kTopForward, position});
}

bool CTradeAttempts::TryForwardDepthDeal(CLeague& league, int position) {
  if (!IsForwardPosition(position)) return false;
  return TryNeedDeal(teams, league, {TradeNeed::kForwardDepth, position});
}

bool CTradeAttempts::ProposeTradeToHuman(CLeague& /*league*/) {
  OpenPlanTeams(teams, true);
  for (int i = 0; i < DrawBound(teams); ++i) {
    CTeam* human = DrawTradeInitiator(teams, true);
    if (!human) return false;
    CPlayer* blockPlayer = PickTradingBlockPlayer(human);
    if (blockPlayer && !blockPlayer->careerEndingInjury) {
      if (CTeam* proposer = DrawTradePartner(teams, human)) {
        if (ProposeTradeForBlockPlayer(*proposer, *human, *blockPlayer)) return true;
      }
    }
    human->tradeOpen = false;
  }
  return false;
}
