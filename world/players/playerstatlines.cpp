/*
 * Credits a player's figures to his season line and game line as a game goes on, and reads his
 * stored lines back to tell which clubs and leagues he has played for. A null current season line
 * marks the first credit of a game: that credit finds or makes the line and, for a skater, counts
 * the game. Later credits add to the same line, so the pointer must be right before the next
 * game's credits arrive.
 */
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The line of the league (-1: any) with the highest order, the first met of equals, newest
// first; seasons are not compared.
template <class Line>
const Line* HighestOrderLine(const QList<Line*>& lines, int league) {
  const Line* best = nullptr;
  for (int i = lines.size() - 1; i >= 0; --i) {
    const Line* line = lines.at(i);
    if (league != -1 && line->league != league) continue;
    // The strict comparison keeps the newest of equals: with orders 0, 2, 2 the walk from the end
    // takes the last line and the middle one cannot replace it.
    if (!best || line->order > best->order) best = line;
  }
  return best;
}

// season 0: any season.
template <class Line>
bool HasLineWithTeam(const QList<Line*>& lines, int team, int season) {
  for (const Line* line : lines)
    if (line->team == team && (season == 0 || line->season == season)) return true;
  return false;
}
}  // namespace

void CPlayer::AddSkaterGameStats(const CSkaterGameLine& delta, const CGame& game) {
  if (GameKeepsSeasonLines(game)) {
    // Noted before the pointer is filled, because afterwards a first credit can't be told from a
    // later one and the game would not be counted.
    const bool openedNow = !currentSkaterSeasonLine;
    if (openedNow) currentSkaterSeasonLine = FindOrMakeSkaterSeasonLine(game);
    currentSkaterSeasonLine->AddGameLine(delta);
    if (openedNow) ++currentSkaterSeasonLine->gamesPlayed;
  }
  if (currentSkaterGameLine) {
    currentSkaterGameLine->Add(delta);
  } else if (currentGame == &game) {
    // The engine reads a current line as his skater ice time; this one only keeps the figures
    // that the roll-up credits to his club.
    OpenSkaterCreditLine(game)->Add(delta);
  }
}

void CPlayer::AddSkaterGameTimes(const CGame& game, qint32 evenStrength, qint32 powerPlay, qint32 shortHanded,
                                 qint32 offIce) {
  if (!currentSkaterSeasonLine && GameKeepsSeasonLines(game)) {
    // The first credit of a game opens the season line, as the full credit does.
    CSkaterGameLine delta;
    delta.evenStrengthTime = evenStrength;
    delta.powerPlayTime = powerPlay;
    delta.shortHandedTime = shortHanded;
    delta.offIceTime = offIce;
    AddSkaterGameStats(delta, game);
    // The full credit has already added these times to both lines; going on would count them
    // twice.
    return;
  }
  // Bench time alone (the step's most frequent credit) adds nothing to the season line.
  const bool seasonTimes = evenStrength != 0 || powerPlay != 0 || shortHanded != 0;
  if (currentSkaterSeasonLine && seasonTimes && GameKeepsSeasonLines(game)) {
    currentSkaterSeasonLine->evenStrengthTime += evenStrength;
    currentSkaterSeasonLine->powerPlayTime += powerPlay;
    currentSkaterSeasonLine->shortHandedTime += shortHanded;
  }
  if (currentSkaterGameLine) {
    currentSkaterGameLine->evenStrengthTime += evenStrength;
    currentSkaterGameLine->powerPlayTime += powerPlay;
    currentSkaterGameLine->shortHandedTime += shortHanded;
    currentSkaterGameLine->offIceTime += offIce;
  }
}

// With creditGame false the figures are still added, but gamesPlayed stays as it was on both
// lines. The game line's count also hangs on openedNow, so a game type without season lines never
// raises it here.
void CPlayer::AddGoalieGameStats(const CGoalieGameLine& delta, const CGame& game, bool creditGame) {
  bool openedNow = false;
  if (GameKeepsSeasonLines(game)) {
    openedNow = !currentGoalieSeasonLine;
    if (openedNow) currentGoalieSeasonLine = FindOrMakeGoalieSeasonLine(game);
    currentGoalieSeasonLine->AddGameLine(delta);
    if (openedNow && creditGame) ++currentGoalieSeasonLine->gamesPlayed;
  }
  if (currentGoalieGameLine) {
    currentGoalieGameLine->Add(delta);
    if (openedNow && creditGame) ++currentGoalieGameLine->gamesPlayed;
  }
}

CTeam* CPlayer::GetLastTeamInLeague(int league) const {
  CTeam* own = GetTeamByIndex(team);
  if (league >= 0 && own && own->league == league) return own;
  // From here -1 means his present club's league; it stays "any league" for a player without a
  // club.
  if (league == -1 && own) league = own->league;
  const CSeasonLineKey* best = nullptr;
  if (position != kPositionGoalie)
    best = HighestOrderLine(skaterSeasonLines, league);
  else
    best = HighestOrderLine(goalieSeasonLines, league);
  return best ? GetTeamByIndex(best->team) : own;
}

bool CPlayer::HasEverPlayedForTeam(int team) const { return HasPlayedForTeam(team, 0); }

bool CPlayer::HasPlayedForTeam(int team, quint16 season) const {
  return HasLineWithTeam(skaterSeasonLines, team, season) || HasLineWithTeam(goalieSeasonLines, team, season);
}

// Sums the career once per full league, overwriting the player's totals, sortValue and
// lastCareerSeason as it goes. They end up holding the last league summed, not the winner.
CLeague* CPlayer::GetMainCareerLeague() {
  CLeague* main = nullptr;
  int mostGames = 0;
  for (CLeague* league : g_LeagueList) {
    if (!league || !league->isFullLeague) continue;
    int games = 0;
    if (position != kPositionGoalie) {
      CalcSkaterCareerTotals(league->id, -1);
      games = skaterTotals.gamesPlayed;
    } else {
      CalcGoalieCareerTotals(league->id, -1);
      games = goalieTotals.gamesPlayed;
    }
    // A tie keeps the league that comes first in the list, and a player without games gets null.
    if (games > mostGames) {
      main = league;
      mostGames = games;
    }
  }
  return main;
}
