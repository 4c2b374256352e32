/*
 * Finds the team a player last belonged to in a given league. His present team wins if it plays
 * there; otherwise his season lines, goalie or skater by position, are searched, and the present
 * team, possibly null, is the fallback.
 */
#include "world/players/player.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The team of the newest line of `league` (-1: any) with the highest order; null when no line fits.
template <class Line>
const Line* LastLineInLeague(const QList<Line*>& lines, int league) {
  const Line* best = nullptr;
  for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
    const Line* line = *it;
    if (league != kNoIndex && line->league != league) continue;
    // The strict comparison, on a walk from the back, lets the line nearest the end win among
    // equal orders.
    if (!best || line->order > best->order) best = line;
  }
  return best;
}
}  // namespace

CTeam* CPlayer::GetLastTeamInLeague(int league) const {
  CTeam* current = GetTeamByIndex(team);
  if (league >= 0 && current && current->league == league) return current;
  // Without a league asked for, the present team's league is searched; only a player without a
  // team is searched across all leagues.
  if (league == kNoIndex && current) league = current->league;
  const CSeasonLineKey* line = position != kPositionGoalie
                                   ? static_cast<const CSeasonLineKey*>(LastLineInLeague(skaterSeasonLines, league))
                                   : LastLineInLeague(goalieSeasonLines, league);
  return line ? GetTeamByIndex(line->team) : current;
}
