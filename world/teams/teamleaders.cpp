// The team's all-time and season leaders for the history screens.
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

constexpr int kAnyLeague = -1;
constexpr int kAnyTournament = -1;
}  // namespace

void CTeam::GetCareerLeaders(QList<CPlayer*>& out, int code) const {
  // Without a line for the team his totals with it are empty: he would not be listed.
  GatherCareerLeaders(out, code, kAnyLeague, id, 0, [this](const CPlayer& p) { return p.HasEverPlayedForTeam(id); });
}

void CTeam::GetSeasonPlayers(QList<CPlayer*>& out, int code, int season) const {
  // Cleared before the checks below, so a rejected season leaves an empty list and no stale
  // players.
  out.clear();
  if (season == 0) season = g_WorldState ? g_WorldState->Season : 0;
  // The season is narrowed to 16 bits for the lookup; a larger value would wrap round to a
  // different season.
  if (season < 0 || season > 0xFFFF) return;
  const auto lineSeason = static_cast<quint16>(season);
  for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList}) {
    for (CPlayer* p : *list) {
      if (!p || !p->HasPlayedForTeam(id, lineSeason)) continue;
      if (code <= kLastSkaterCode) {
        // The totals are written into the player himself, replacing whatever was calculated there
        // before, and are read back on the next line.
        p->CalcSkaterSeasonTotals(season, kAnyLeague, id, kStatRegularSeason, kAnyTournament);
        if (p->skaterTotals.gamesPlayed != 0) out.append(p);
      } else if (code >= kFirstGoalieCode) {
        p->CalcGoalieSeasonTotals(season, kAnyLeague, id, kStatRegularSeason, kAnyTournament);
        if (p->goalieTotals.gamesPlayed != 0 && p->position == kPositionGoalie) out.append(p);
      }
    }
  }
  // For other codes the players stay in gathering order: those from g_PlayerList first, then those
  // from g_RetiredPlayerList.
  if (code == 518 || code == 519 || code == 521) SortByLeaderboardCode(out, code);
}
