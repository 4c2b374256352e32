// Contract signing and the transaction history. Not built yet: they change nothing.
#include "world/players/player.h"

void CPlayer::CreateFranchiseContract(bool /*professionalTerms*/, quint16 /*length*/, bool /*noEntryLevel*/,
                                      bool /*atLeastOneYear*/, int /*demandContext*/) {}

bool CPlayer::SignContract(CContract* /*contract*/, bool /*keepTeam*/, bool /*withNews*/) { return false; }

void CPlayer::AddTransactionHistoryEntry(qint32 /*playerId*/, qint32 /*teamId*/, quint8 /*kind*/,
                                         qint32 /*otherTeamId*/, const QString& /*text*/) {}
