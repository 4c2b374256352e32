#pragma once
#include <QtGlobal>

#include "world/records/store/fwd.h"

// While a SalaryDemandMemo is open, CPlayer::CalcSalaryDemand keeps what the walk over a
// player's season lines finds for the league it prices him in, and reuses it for the next
// demand of the same player in the same league (the computer's signing passes price every
// candidate once per club). Open one only over work that plays no games and changes no season
// lines, league prestige, ranks or salary tiers (the top full league is found once). What a
// demand reads of the player himself (ratings, age, character, clubs, nationalities) is taken at
// his first demand and trusted until he is noted as moved (NoteRosterMove) or changed
// (NoteSalaryDemandInputsChanged): open one only over work that changes those fields of nobody
// without a note. Scopes nest; the outermost one drops the memo.
class SalaryDemandMemo {
 public:
  SalaryDemandMemo();
  ~SalaryDemandMemo();
  SalaryDemandMemo(const SalaryDemandMemo&) = delete;
  SalaryDemandMemo& operator=(const SalaryDemandMemo&) = delete;
};

// While a CareerWalkMemo is open (and no SalaryDemandMemo), CPlayer::CalcSalaryDemand keeps the
// walk over a player's season lines for the league it prices him in and walks them again only
// once his lines, position or template, the league or the season differ; all else it reads anew.
// Open one only over work that plays no games (the figures of a season line stay), deletes no
// season line and changes no league's prestige, rules or salary tiers. Scopes nest; the outermost one drops the walks.
class CareerWalkMemo {
 public:
  CareerWalkMemo();
  ~CareerWalkMemo();
  CareerWalkMemo(const CareerWalkMemo&) = delete;
  CareerWalkMemo& operator=(const CareerWalkMemo&) = delete;
};

// A hint: fetches the memo's entry of the player with id `playerId` into the cache.
void PrefetchSalaryDemandMemo(qint32 playerId);

// The player's fields changed (his talks, or a move carried out): what the memo keeps of him is
// read again at his next demand.
void NoteSalaryDemandInputsChanged(qint32 playerId);

// A floor of CPlayer::CalcSalaryDemand(&league, &team, false, false, false), the player's own
// view of a computer team's demand, from what the open memo keeps of him: every club factor is
// taken at its least, the ability estimate at its lowest, and the steps after them by a lower,
// rising form. 0 while no memo is open, for a human team or when none is proved; the league's
// minimum salary is always one.
qint32 OwnViewSalaryDemandFloor(const CPlayer& player, const CLeague& league, const CTeam& team);

// While a SalaryStructureMemo is open, CTeam::LimitOfferBySalaryStructure keeps the cap hits of
// the first team it prices for (its franchise roster's current contracts) and the top shares they
// sum to, and prices every later candidate of that team from them; the computer's signing pass
// prices hundreds of free agents against one roster. The memo is read again once the franchise
// roster is another list, and dropped by every contract offer (CTeam::KiMakeContractOffer), the
// one move of a signing pass. Open one only over work that changes no contract, cap hit or
// position of a rostered player other than by an offer. Scopes nest; the outermost one drops it
// (world/gm/freeagentoffers.cpp).
class SalaryStructureMemo {
 public:
  SalaryStructureMemo();
  ~SalaryStructureMemo();
  SalaryStructureMemo(const SalaryStructureMemo&) = delete;
  SalaryStructureMemo& operator=(const SalaryStructureMemo&) = delete;
};

// A contract offer is made or changed: what the open SalaryStructureMemo keeps is priced again.
void DropSalaryStructureMemo();
