#pragma once
#include <QList>

class CTeam;

// The jersey numbers from 1 to 99 that no player of the team wears, rising: those for which
// CTeam::IsJerseyNumberFree holds, found in one pass over the player list.
QList<quint16> GetFreeJerseyNumbers(const CTeam& team);
