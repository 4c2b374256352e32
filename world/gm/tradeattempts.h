#pragma once
#include <QDate>
#include <QList>

#include "world/records/store/fwd.h"

// The day's trade plan of one league: its active teams and the number of attempts
// (world/gm/computertrades.cpp). The generators live in world/gm/dealgenerators.cpp.
class CTradeAttempts {
 public:
  // Fills teams and sets count; forHumans plans the proposals to human-managed teams. The day's
  // plans pass the league's last regular-season game date, read once for all of them, and its
  // active teams (CLeague::GetActiveTeams), listed once.
  bool Plan(CLeague& league, bool forHumans);
  bool Plan(CLeague& league, bool forHumans, const QDate& lastRegularGame, const QList<CTeam*>& activeTeams);

  // One deal of each kind; true when a deal was made.
  bool TryTradingBlockDeal(CLeague& league);
  bool TryStartingGoalieDeal(CLeague& league);
  bool TryBackupGoalieDeal(CLeague& league);
  bool TryTopDefenceDeal(CLeague& league);
  bool TryDefenceDepthDeal(CLeague& league);
  bool TryTopForwardDeal(CLeague& league, int position);
  bool TryForwardDepthDeal(CLeague& league, int position);
  // True when a proposal was sent to a human-managed team.
  bool ProposeTradeToHuman(CLeague& league);

  QList<CTeam*> teams;
  int count = 0;
};

// The day's transfer plan of one league (world/gm/computertrades.cpp); the generators live in
// world/gm/transfergenerators.cpp.
class CTransferAttempts {
 public:
  bool Plan(CLeague& league, bool forHumans);
  bool Plan(CLeague& league, bool forHumans, const QDate& lastRegularGame, const QList<CTeam*>& activeTeams);

  bool TryGoalieTransfer(CLeague& home);
  bool TryDefenceTransfer(CLeague& home);
  bool TryForwardTransfer(CLeague& home, int position);
  // True when an offer was made to a human-managed seller.
  bool ProposeTransferToHuman(CLeague& home);

  QList<CTeam*> teams;
  int count = 0;
};
