// The shared routines of the computer's deals. Not built yet: no draw finds anything and no
// deal is made.
#include "world/gm/dealroutines.h"

CTeam* DrawTradeInitiator(const QList<CTeam*>& /*teams*/, bool /*human*/) { return nullptr; }

CTeam* DrawTradePartner(const QList<CTeam*>& /*teams*/, const CTeam* /*initiator*/) { return nullptr; }

CTeam* DrawTransferSeller(const QList<CTeam*>& /*teams*/, const CTeam* /*buyer*/, const CLeague* /*league*/,
                          bool /*fromPlan*/, const CPlayer* /*player*/) {
  return nullptr;
}

CLeague* DrawTransferLeague(const CLeague& /*home*/) { return nullptr; }

CPlayer* PickTradingBlockPlayer(const CTeam* /*team*/) { return nullptr; }

void CompleteComputerTrade(CPlayer* /*asked*/, CPlayer* /*offered*/, CTeam* /*initiator*/, CTeam* /*partner*/,
                           CLeague* /*league*/) {}

double AddBalancingPlayer(CTradeOffer* /*offer*/, CTeam* /*giving*/, CTeam* /*other*/, double difference,
                          double /*cap*/) {
  return difference;
}

double AddBalancingPick(CTradeOffer* /*offer*/, CTeam* /*giving*/, double difference) { return difference; }

void MakeTransferOffer(CPlayer* /*player*/, qint32 /*price*/, CTeam* /*buyer*/, CTeam* /*seller*/) {}
