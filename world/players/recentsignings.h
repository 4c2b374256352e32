#pragma once
#include <QDate>
#include <QList>

#include "world/records/store/fwd.h"

class CPlayerTransaction;

// The free-agent market of a league as the transfer centre lists it.

// A signing of the recent days: the history entry and the player it belongs to.
struct RecentSigning {
  const CPlayer* player = nullptr;
  const CPlayerTransaction* entry = nullptr;
};

// Signings (kind 0) of the last `days` days before `today`, later dates included, whose joining
// or other team plays in the league at `leagueIndex`, of active players still with the team they
// joined and holding a current contract; newest first.
QList<RecentSigning> CollectRecentSignings(int leagueIndex, const QDate& today, int days = 90);

// Players, not retired, to whom `team` has an open contract offer, in player-list order; empty
// for no team.
QList<CPlayer*> CollectOpenOfferPlayers(const CTeam* team);

// The first contract of the player's list that he rates highest (the top-offer flag); null when
// none is.
const CContract* FindTopOffer(const CPlayer* player);
