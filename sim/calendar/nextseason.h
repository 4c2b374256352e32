#pragma once
#include <QtGlobal>

class CLeague;
class CPlayer;
class CTeam;

// The season turn's pass over every player: contracts advance, end or give way to the signed
// next one, released players leave with or without their rights, young entrants who belong to
// nobody join a nearby amateur team, and ratings, game lines, retirements and open offers are
// settled for the new season.
void SetPlayersNextSeason();

// The years of the junior contract an amateur team of `league` gives a player who joins it.
quint16 AmateurContractLength(const CTeam& team, const CLeague& league, const CPlayer& p);
