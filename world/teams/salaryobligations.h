#pragma once
#include <QList>
#include <QVector>

#include "world/records/store/fwd.h"

struct CPlayerFilter;

// Seasons an obligation list covers, this season first.
constexpr int kObligationSeasons = 11;

// The player's yearly amounts from this season on: his current contract from its current year
// and, when that contract has one year left, his signed next contract after it. Major-league
// salaries, or with `capHits` each contract's cap hit (truncated) in every one of its years. -1
// for a season no contract covers; years beyond the list are left out.
QVector<qint64> GetPlayerObligations(const CPlayer& player, bool capHits);

struct ObligationRow {
  CPlayer* player = nullptr;
  QVector<qint64> amounts;  // as GetPlayerObligations gives them
};

// What a team has committed in player contracts, season by season (kObligationSeasons entries
// in every list).
struct SalaryObligations {
  enum Group { kForwards = 0, kDefencemen = 1, kGoaltenders = 2, kGroups = 3 };
  // The players who play for the team on its active roster or injury list, not on waivers and
  // without a tryout contract, by salary, highest first.
  QList<ObligationRow> groups[kGroups];
  QVector<qint64> groupTotals[kGroups];
  QVector<qint64> roster;   // the three groups
  QVector<qint64> charges;  // buyouts and retained salaries
  // Franchise players who play for another team, without a tryout contract, that pass the filter.
  QList<ObligationRow> elsewhere;
  // The roster plus every franchise player elsewhere, whether the filter shows him or not.
  QVector<qint64> team;
  // Under a cap (filled only when asked for): the room left, season by season, before and after
  // the players elsewhere; this season's figure is the team's current cap room in both.
  QVector<qint64> capSpace;
  QVector<qint64> capDifference;
};

// The team's obligations. With `capRows` the two cap lists are filled from the rules' cap (0
// without rules or a cap). g_PlayerBrowseList ends holding the team's franchise players that pass
// the filter, by salary, highest first.
SalaryObligations GetSalaryObligations(const CTeam& team, bool capHits, bool capRows, const CPlayerFilter& filter);
