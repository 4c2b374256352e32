/*
 * Prices a player by his estimated ability in two leagues, that of his franchise team and that of
 * the asking team, and takes the higher fee. A league that cannot be found contributes 0. The
 * result is limited to the qint32 range and then rounded as a money amount.
 */
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The league's fee for ability x; the bands do not join up.
double BandValue(const CLeague& league, double x) {
  // With low 1,000,000 and high 5,000,000, ability 7 costs 1,000,000, 7.5 costs 1,500,000, 8 costs
  // 3,000,000 and 9 costs 5,000,000.
  const double low = league.GetTransferScaleLow();
  const double high = league.GetTransferScaleHigh();
  double value = 0.0;
  if (x >= 9.0)
    value = x * high / 9.0;
  else if (x >= 8.0)
    value = x * (low + high) / 16.0;
  else if (x >= 7.5)
    value = x * 0.25 * (low + high) / 7.5;
  else
    value = x * low / 7.0;
  return std::trunc(value);
}

const CLeague* LeagueOf(const CTeam* team) { return team ? GetLeagueByIndex(team->league) : nullptr; }
}  // namespace

qint32 CPlayer::GetTransferValue(const CTeam* team, double adjustment) const {
  if (!team) return 0;
  const double x = GetEstimatedAbility(team, nullptr) + adjustment;
  double franchiseValue = 0.0;
  if (const CLeague* league = LeagueOf(GetTeamByIndex(franchiseTeamId)))
    franchiseValue = BandValue(*league, x);
  else if (g_trace_mode)
    TraceLog(QStringLiteral("Get Transfer Value - Team -> No League 1"));
  double askingValue = 0.0;
  if (const CLeague* league = LeagueOf(team))
    askingValue = BandValue(*league, x);
  else if (g_trace_mode)
    TraceLog(QStringLiteral("Get Transfer Value - Team -> No League 2"));
  // The clamp has to precede the cast, since converting an out-of-range double to int is
  // undefined.
  const double value =
      std::clamp(std::max(franchiseValue, askingValue), 0.0, static_cast<double>(std::numeric_limits<qint32>::max()));
  return RoundMoneyAmount(static_cast<int>(value), true);
}
