/*
 * Keeps each player's season lines and game lines, and sums, lists and searches them by season,
 * league, tournament, team and kind of competition. A game's type is first turned into keys, which
 * are written into each new line and later matched by the filters. The templates hold the logic
 * once for skaters and goalies, and the CPlayer methods pick the list and the totals record. Sums
 * are left in the player's own skaterTotals or goalieTotals, so each calculation replaces the one
 * before and callers must read the result first. Season scores and career leader lists are built
 * on these sums.
 */
#include "world/players/playerstats.h"

#include <QVarLengthArray>
#include <algorithm>
#include <cstddef>

#include "world/leagues/league.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

// Gives -1 for a kind that stands for no single game type; GameLineCounts deals with
// kGameTotalsAll before it asks here.
int GameTypeOfStatKind(int kind) {
  switch (kind) {
    case kStatRegularSeason:
      return CGame::kRegularSeason;
    case kStatPreSeason:
      return CGame::kPreSeason;
    case kStatPlayoffs:
      return CGame::kPlayoffs;
    case kStatRelegation:
      return CGame::kRelegation;
    default:
      return -1;
  }
}

// Must name the same types that get a season line from GetGameStatKeys. The crediting methods test
// only this and then use the line from FindOrMakeSkaterSeasonLine or its goalie twin without a
// null check.
bool GameKeepsSeasonLines(const CGame& game) {
  return game.type == CGame::kRegularSeason || game.type == CGame::kPreSeason || game.type == CGame::kPlayoffs ||
         game.type == CGame::kRelegation;
}

// Regular-season and pre-season lines are keyed by league with tournament -1. Playoff and
// relegation lines are keyed by tournament and carry kNoNation in the league field, so a filter on
// the game's league does not find them.
GameStatKeys GetGameStatKeys(const CGame& game) {
  switch (game.type) {
    case CGame::kRegularSeason:
      return {kStatRegularSeason, static_cast<quint16>(game.league), -1, true};
    case CGame::kPreSeason:
      return {kStatPreSeason, static_cast<quint16>(game.league), -1, true};
    case CGame::kPlayoffs:
      return {kStatPlayoffs, kNoNation, game.tournament, true};
    case CGame::kRelegation:
      return {kStatRelegation, kNoNation, game.tournament, true};
    default:
      return {};
  }
}

namespace {
int CurrentSeason() { return g_WorldState ? g_WorldState->Season : 0; }

// A filter of -1 lets any value through.
bool Matches(int filter, int value) { return filter == -1 || filter == value; }

// Season 0 means any season, while -1 is the open value of the league, team and tournament
// filters. The totals are cleared first, so no matching line leaves them empty.
template <class Line, class Totals>
void SumSeasonLines(const QList<Line*>& lines, Totals& totals, int season, int league, int team, int kind,
                    int tournament) {
  totals.Clear();
  for (int i = lines.size() - 1; i >= 0; --i) {
    const Line& line = *lines.at(i);
    if (season != 0 && line.season != season) continue;
    if (!Matches(league, line.league) || !Matches(team, line.team) || !Matches(tournament, line.tournament)) continue;
    // A line marked kStatKindNone counts towards whatever kind is asked for, unlike in
    // ListSeasonLines, which wants the exact kind.
    if (line.competition == kind || line.competition == kStatKindNone) totals.Add(line);
  }
}

// Covers regular-season lines and those marked kStatKindNone; playoffs, pre-season and relegation
// stay out of a career sum. Both season results are 0 when no line matches.
template <class Line, class Totals>
void SumCareerLines(const QList<Line*>& lines, Totals& totals, qint32& firstSeason, qint32& lastSeason, int league,
                    int team) {
  totals.Clear();
  firstSeason = 0;
  lastSeason = 0;
  for (const Line* line : lines) {
    if (!Matches(league, line->league) || !Matches(team, line->team)) continue;
    if (line->competition != kStatRegularSeason && line->competition != kStatKindNone) continue;
    // Zero doubles as "none met yet". The first season is that of the first matching line in the
    // list, not the lowest, while the last season is the highest: lines of 2010, 2012 and 2011
    // give 2010 and 2012.
    if (firstSeason == 0) {
      firstSeason = line->season;
      lastSeason = line->season;
    } else if (line->season > lastSeason) {
      lastSeason = line->season;
    }
    // Through a totals record of its own, so that the derived values cover the whole career.
    Totals one;
    one.Add(*line);
    totals.AddSeasonLine(one);
  }
}

// Fills out with the player's own line records, newest first, so a change made through the result
// changes his statistics.
template <class Line>
void ListSeasonLines(const QList<Line*>& lines, QList<Line*>& out, int season, int league, int team, int kind,
                     int tournament) {
  out.clear();
  for (int i = lines.size() - 1; i >= 0; --i) {
    Line* line = lines.at(i);
    if (season != 0 && line->season != season) continue;
    // Playoff lines hold no real league, so a caller who names both league and tournament would
    // lose them all to the league filter; a matching tournament lets them pass.
    const bool tournamentPlayoffs = kind == kStatPlayoffs && line->tournament == tournament;
    if (!Matches(league, line->league) && !tournamentPlayoffs) continue;
    if (!Matches(team, line->team) || line->competition != kind) continue;
    out.append(line);
  }
}

// days -1: any date; otherwise the game lies at most `days` days before today, counted as a
// 16-bit value (a game after today wraps to a large count and is left out).
bool WithinDays(const CGame& game, int days) {
  if (days == -1) return true;
  return static_cast<quint16>(game.date.daysTo(WorldDate())) <= days;
}

// Decides whether one game line belongs in a total. The type is either a stat kind or one of the
// kGameTotals values, and an unknown one counts nothing.
bool GameLineCounts(const CGameLineKey& line, int type, int days) {
  switch (type) {
    case kGameTotalsAll:
    case kStatRegularSeason:
    case kStatPreSeason:
    case kStatPlayoffs:
    case kStatRelegation: {
      const CGame* game = GetGameByIndex(line.league, line.tournament, line.gameId);
      // With the game gone neither its type nor its date can be checked. The line then counts only
      // as regular season without a day limit, and is left out even of kGameTotalsAll.
      if (!game) return type == kStatRegularSeason && days == -1;
      if (type != kGameTotalsAll && game->type != GameTypeOfStatKind(type)) return false;
      return WithinDays(*game, days);
    }
    // Home and away totals look only in the league schedule and only at regular-season games. The
    // side is judged by the team stored in the line, so games for a former club still count
    // correctly after a move.
    case kGameTotalsHome:
    case kGameTotalsAway: {
      const CLeague* league = GetLeagueByIndex(line.league);
      const CGame* game = league ? league->GetScheduleGame(line.gameId) : nullptr;
      if (!game || game->type != CGame::kRegularSeason) return false;
      const quint16 side = type == kGameTotalsHome ? game->homeTeam : game->awayTeam;
      return side == line.team && WithinDays(*game, days);
    }
    default:
      return false;
  }
}

template <class Line, class Totals>
void SumGameLines(const QList<Line*>& lines, Totals& totals, int league, int tournament, int team, int type, int days) {
  totals.Clear();
  for (int i = lines.size() - 1; i >= 0; --i) {
    const Line& line = *lines.at(i);
    if (!Matches(league, line.league) || !Matches(tournament, line.tournament) || !Matches(team, line.team)) continue;
    if (GameLineCounts(line, type, days)) totals.AddGameLine(line);
  }
}

// The latest lines, and then their schedule games, are fetched together before the walk reads
// them one after the other: each lies in a record of its own.
constexpr int kFetchedLines = 16;

template <class Line>
void FetchLatestLines(const QList<Line*>& lines) {
  // With fewer than 16 lines this is 0 and the whole list is fetched.
  const int first = std::max(0, static_cast<int>(lines.size()) - kFetchedLines);
  for (int i = lines.size() - 1; i >= first; --i) {
    const char* record = reinterpret_cast<const char*>(lines.at(i));
    for (std::size_t at = 0; at < sizeof(Line); at += 64) __builtin_prefetch(record + at);
    // A record need not start on a 64-byte boundary, so its tail may lie in one more block than
    // the steps reach. For 100 bytes the loop touches offsets 0 and 64, and this adds 99.
    __builtin_prefetch(record + sizeof(Line) - 1);
  }
  // A second pass, because finding the game means reading the line itself; by now the first pass
  // has asked for all of them.
  for (int i = lines.size() - 1; i >= first; --i) {
    const Line* line = lines.at(i);
    if (!line || line->tournament >= 0) continue;
    if (const CLeague* lineLeague = GetLeagueByIndex(line->league))
      if (const CGame* game = lineLeague->GetScheduleGame(line->gameId)) __builtin_prefetch(&game->date);
  }
}

// A skater's lines are summed at once (the same sums, one recompute); a goalie's one by one.
void AddLines(CSkaterStatTotals& totals, const CSkaterGameLine* const* lines, int count) {
  totals.AddGameLines(lines, count);
}

void AddLines(CGoalieStatTotals& totals, const CGoalieGameLine* const* lines, int count) {
  for (int i = 0; i < count; ++i) totals.AddGameLine(*lines[i]);
}

// Sums the league-schedule games from the given date on and returns how many lines were counted.
// Lines are gathered first and added in one go, so that AddLines can choose the cheaper way for
// skaters.
template <class Line, class Totals>
int SumGameLinesSince(const QList<Line*>& lines, Totals& totals, const QDate& date, int league) {
  totals.Clear();
  FetchLatestLines(lines);
  QVarLengthArray<const Line*, kFetchedLines> counted;
  for (int i = lines.size() - 1; i >= 0; --i) {
    const Line& line = *lines.at(i);
    // A tournament line's game index names a game of the tournament, not of the schedule.
    if (line.tournament >= 0) continue;
    const CLeague* lineLeague = GetLeagueByIndex(line.league);
    const CGame* game = lineLeague ? lineLeague->GetScheduleGame(line.gameId) : nullptr;
    // A line whose game can't be found has no date, so it is passed over without ending the walk.
    if (!game) continue;
    // Tested before the league filter, so an old game of any league ends the walk. A list out of
    // date order would lose the lines that lie before that point.
    if (game->date < date) break;  // the lines are in date order
    if (!Matches(league, line.league)) continue;
    counted.append(&line);
  }
  AddLines(totals, counted.constData(), counted.size());
  return counted.size();
}

// Searches from the newest line and gives null when this season has none that fits.
template <class Line>
Line* FindCurrentSeasonLine(const QList<Line*>& lines, int league, int tournament, int team, int kind) {
  const int season = CurrentSeason();
  for (int i = lines.size() - 1; i >= 0; --i) {
    Line* line = lines.at(i);
    // Either key is enough: a playoff or relegation line has kNoNation as its league and is found
    // by its tournament.
    if (line->season == season && (line->league == league || line->tournament == tournament) && line->team == team &&
        line->competition == kind)
      return line;
  }
  return nullptr;
}

// This season's line of the game's competition for his team, made when missing.
template <class Line>
Line* FindOrMakeSeasonLine(const CPlayer& p, QList<Line*>& lines, const CGame& game, const GameStatKeys& keys) {
  // Reusing the line keeps one running total per club and competition; a move to another club
  // during the season leads to a new line, because the team must match too.
  if (Line* line = FindCurrentSeasonLine(lines, game.league, game.tournament, p.team, keys.competition)) return line;
  auto* line = new Line();
  line->season = static_cast<quint16>(CurrentSeason());
  line->team = static_cast<quint16>(p.team);
  line->league = keys.league;
  line->competition = keys.competition;
  line->tournament = keys.tournament;
  // The game's league also for playoff and relegation lines.
  line->order = static_cast<quint16>(p.GetNextStatLineOrder(game.league, CurrentSeason(), keys.competition));
  // Appended only after the order is worked out, so that the new line is not counted in its own
  // number. The list holds the new record from here on.
  lines.append(line);
  return line;
}

// Adds a line without looking for an existing one, so calling it twice for a game gives two lines.
// It leaves gamesPlayed alone; the callers decide whether the game counts.
template <class Line>
Line* AppendGameLine(const CPlayer& p, QList<Line*>& lines, const CGame& game, const GameStatKeys& keys) {
  auto* line = new Line();
  line->season = static_cast<quint16>(CurrentSeason());
  line->team = static_cast<quint16>(p.team);
  line->league = keys.league;
  line->competition = keys.competition;
  line->tournament = keys.tournament;
  line->gameId = static_cast<quint16>(game.id);
  lines.append(line);
  return line;
}

// Game numbers are told apart by tournament or by league: the tournament decides when it is 0 or
// more, the league otherwise. The first match from the oldest line wins.
template <class Line>
Line* FindGameLine(const QList<Line*>& lines, quint16 league, qint32 tournament, quint16 gameId) {
  for (Line* line : lines) {
    if (line->gameId != gameId) continue;
    if (tournament >= 0 ? line->tournament == tournament : line->league == league) return line;
  }
  return nullptr;
}

// One above the highest order among the lines of that season and competition: orders 0, 1 and 3
// give 4, and no line gives 0. League 0 means any league here, where the other filters use -1.
template <class Line>
int NextOrder(const QList<Line*>& lines, int league, int season, int competition) {
  int highest = -1;
  for (int i = lines.size() - 1; i >= 0; --i) {
    const Line& line = *lines.at(i);
    if (line.season != season || line.competition != competition) continue;
    if (league != 0 && line.league != league) continue;
    highest = std::max<int>(highest, line.order);
  }
  return highest + 1;
}

// Season 0 means any season, but the league must match exactly; -1 is no wildcard here.
template <class Line>
bool HasLine(const QList<Line*>& lines, int league, int season) {
  for (int i = lines.size() - 1; i >= 0; --i) {
    const Line& line = *lines.at(i);
    if (line.league == league && (season == 0 || line.season == season)) return true;
  }
  return false;
}
}  // namespace

void CPlayer::CalcSkaterSeasonTotals(int season, int league, int team, int kind, int tournament) {
  SumSeasonLines(skaterSeasonLines, skaterTotals, season, league, team, kind, tournament);
}

void CPlayer::CalcGoalieSeasonTotals(int season, int league, int team, int kind, int tournament) {
  SumSeasonLines(goalieSeasonLines, goalieTotals, season, league, team, kind, tournament);
}

// Besides the totals this writes the first season into sortValue and the last into
// lastCareerSeason, so a sort value set earlier is lost.
void CPlayer::CalcSkaterCareerTotals(int league, int team) {
  SumCareerLines(skaterSeasonLines, skaterTotals, sortValue, lastCareerSeason, league, team);
}

void CPlayer::CalcGoalieCareerTotals(int league, int team) {
  SumCareerLines(goalieSeasonLines, goalieTotals, sortValue, lastCareerSeason, league, team);
}

void CPlayer::GetSkaterSeasonLines(QList<CSkaterStatLine*>& out, int season, int league, int team, int kind,
                                   int tournament) const {
  ListSeasonLines(skaterSeasonLines, out, season, league, team, kind, tournament);
}

void CPlayer::GetGoalieSeasonLines(QList<CGoalieStatLine*>& out, int season, int league, int team, int kind,
                                   int tournament) const {
  ListSeasonLines(goalieSeasonLines, out, season, league, team, kind, tournament);
}

void CPlayer::CalcSkaterGameTotals(int league, int tournament, int team, int type, int days) {
  SumGameLines(skaterGameLines, skaterTotals, league, tournament, team, type, days);
}

void CPlayer::CalcGoalieGameTotals(int league, int tournament, int team, int type, int days) {
  SumGameLines(goalieGameLines, goalieTotals, league, tournament, team, type, days);
}

// Returns the number of games found, which lets a caller tell "no games" from games with empty
// figures.
int CPlayer::CalcSkaterTotalsSince(const QDate& date, int league) {
  return SumGameLinesSince(skaterGameLines, skaterTotals, date, league);
}

int CPlayer::CalcGoalieTotalsSince(const QDate& date, int league) {
  return SumGameLinesSince(goalieGameLines, goalieTotals, date, league);
}

CSkaterStatLine* CPlayer::FindCurrentSkaterSeasonLine(int league, int tournament, int team, int kind) const {
  return FindCurrentSeasonLine(skaterSeasonLines, league, tournament, team, kind);
}

CGoalieStatLine* CPlayer::FindCurrentGoalieSeasonLine(int league, int tournament, int team, int kind) const {
  return FindCurrentSeasonLine(goalieSeasonLines, league, tournament, team, kind);
}

CSkaterGameLine* CPlayer::FindSkaterGameLine(quint16 league, qint32 tournament, quint16 gameId) const {
  return FindGameLine(skaterGameLines, league, tournament, gameId);
}

CGoalieGameLine* CPlayer::FindGoalieGameLine(quint16 league, qint32 tournament, quint16 gameId) const {
  return FindGameLine(goalieGameLines, league, tournament, gameId);
}

// Gives null for a game type that keeps no season line. It does not make the line current or count
// the game; that is up to the caller.
CSkaterStatLine* CPlayer::FindOrMakeSkaterSeasonLine(const CGame& game) {
  const GameStatKeys keys = GetGameStatKeys(game);
  return keys.seasonLine ? FindOrMakeSeasonLine(*this, skaterSeasonLines, game, keys) : nullptr;
}

CGoalieStatLine* CPlayer::FindOrMakeGoalieSeasonLine(const CGame& game) {
  const GameStatKeys keys = GetGameStatKeys(game);
  return keys.seasonLine ? FindOrMakeSeasonLine(*this, goalieSeasonLines, game, keys) : nullptr;
}

// Counts the game at once and sets the current season line, so that AddSkaterGameStats no longer
// sees a first credit and does not count it again. Each call appends another game line, so it
// belongs once at the start of a game.
void CPlayer::StartSkaterGameStats(const CGame& game) {
  const GameStatKeys keys = GetGameStatKeys(game);
  if (keys.seasonLine) {
    currentSkaterSeasonLine = FindOrMakeSeasonLine(*this, skaterSeasonLines, game, keys);
    ++currentSkaterSeasonLine->gamesPlayed;
  }
  // Made for every game type, also for those without a season line.
  currentSkaterGameLine = AppendGameLine(*this, skaterGameLines, game, keys);
  currentSkaterGameLine->gamesPlayed = 1;
}

CSkaterGameLine* CPlayer::FindSkaterCreditLine(const CGame& game) const {
  // Made during the game and never made current: his newest skater line when it is one.
  if (skaterGameLines.isEmpty()) return nullptr;
  CSkaterGameLine* line = skaterGameLines.last();
  const GameStatKeys keys = GetGameStatKeys(game);
  // The line was filled through 16-bit casts, so the comparison narrows the values in the same
  // way. Team is compared as well: after a change of club the old line no longer fits.
  const bool same = line->season == static_cast<quint16>(CurrentSeason()) && line->team == static_cast<quint16>(team) &&
                    line->gameId == static_cast<quint16>(game.id) && line->league == keys.league &&
                    line->tournament == keys.tournament && line->competition == keys.competition;
  return same ? line : nullptr;
}

// Works for repeated credits: the first makes the line with one game played, the next ones find it
// again as long as it is still his newest. The current game line stays null, so AddSkaterGameStats
// comes here each time.
CSkaterGameLine* CPlayer::OpenSkaterCreditLine(const CGame& game) {
  if (CSkaterGameLine* line = FindSkaterCreditLine(game)) return line;
  CSkaterGameLine* line = AppendGameLine(*this, skaterGameLines, game, GetGameStatKeys(game));
  line->gamesPlayed = 1;
  return line;
}

// A goalie who does not start still gets both lines, but with no game added to either, so his
// later figures have a place to go.
void CPlayer::StartGoalieGameStats(const CGame& game, bool started) {
  const GameStatKeys keys = GetGameStatKeys(game);
  if (keys.seasonLine) {
    currentGoalieSeasonLine = FindOrMakeSeasonLine(*this, goalieSeasonLines, game, keys);
    if (started) {
      ++currentGoalieSeasonLine->gamesStarted;
      ++currentGoalieSeasonLine->gamesPlayed;
    }
  }
  currentGoalieGameLine = AppendGameLine(*this, goalieGameLines, game, keys);
  if (started) {
    currentGoalieGameLine->gamesStarted = 1;
    currentGoalieGameLine->gamesPlayed = 1;
  }
}

namespace {
// The regular-season game of the team's league that a statistical game day stands for.
bool SimulatedGameOf(const CPlayer& p, quint16 gameNumber, CGame& game) {
  const CTeam* own = GetTeamByIndex(p.team);
  // Without a club there is no league to place the game in, and both callers then return null
  // before any line is made.
  if (!own) return false;
  game.type = CGame::kRegularSeason;
  game.league = own->league;
  game.tournament = kNoIndex;
  game.id = gameNumber;
  return true;
}
}  // namespace

CSkaterGameLine* CPlayer::AddSimulatedSkaterGame(quint16 gameNumber, CSkaterStatLine** seasonLine) {
  // Cleared first, so that a failed call can't leave an old pointer with the caller.
  if (seasonLine) *seasonLine = nullptr;
  CGame game;
  if (!SimulatedGameOf(*this, gameNumber, game)) return nullptr;
  const GameStatKeys keys = GetGameStatKeys(game);
  CSkaterStatLine* line = FindOrMakeSeasonLine(*this, skaterSeasonLines, game, keys);
  if (seasonLine) *seasonLine = line;
  return AppendGameLine(*this, skaterGameLines, game, keys);
}

CGoalieGameLine* CPlayer::AddSimulatedGoalieGame(quint16 gameNumber, CGoalieStatLine** seasonLine) {
  if (seasonLine) *seasonLine = nullptr;
  CGame game;
  if (!SimulatedGameOf(*this, gameNumber, game)) return nullptr;
  const GameStatKeys keys = GetGameStatKeys(game);
  CGoalieStatLine* line = FindOrMakeSeasonLine(*this, goalieSeasonLines, game, keys);
  if (seasonLine) *seasonLine = line;
  return AppendGameLine(*this, goalieGameLines, game, keys);
}

// League -1 is replaced by the league of his present club. His position decides which list is
// numbered, so the two kinds of line are never counted together.
int CPlayer::GetNextStatLineOrder(int league, int season, int competition) const {
  if (league == -1)
    if (const CTeam* own = GetTeamByIndex(team)) league = own->league;
  return position != kPositionGoalie ? NextOrder(skaterSeasonLines, league, season, competition)
                                     : NextOrder(goalieSeasonLines, league, season, competition);
}

bool CPlayer::HasSeasonLine(int league, int season) const {
  return HasLine(skaterSeasonLines, league, season) || HasLine(goalieSeasonLines, league, season);
}

double CPlayer::CalcSeasonScore(int league) {
  const CLeague* record = GetLeagueByIndex(league);
  const CLeagueRules* rules = record ? GetRulesByIndex(record->rulesIndex) : nullptr;
  const double seasonGames = rules ? rules->regularSeasonGames : 0.0;
  // (rating sum / 20) x (share of the season's games played) x ability; a league without a
  // season length gives no base rather than a division by zero.
  auto base = [&](double ratingSum, double games) {
    return seasonGames > 0.0 ? ratingSum / 20.0 * (games / seasonGames) * ability : 0.0;
  };
  if (position == kPositionGoalie) {
    CalcGoalieGameTotals(league, -1, -1, kStatRegularSeason, -1);
    const CGoalieStatTotals& t = goalieTotals;
    return base(t.gameScoreSum, t.gamesPlayed) + 2.15 * t.wins + t.shutouts;
  }
  CalcSkaterGameTotals(league, -1, -1, kStatRegularSeason, -1);
  const CSkaterStatTotals& t = skaterTotals;
  const bool defenceman = position == kPositionLeftDefence || position == kPositionRightDefence;
  // The relative Corsi part is capped above but not below: over 80 games it adds at most 24, while
  // a negative value counts in full. Without a season length the cap is 0. A defenceman's points
  // weigh a quarter more, so 40 count as 50.
  return std::min(t.corsiRelative, 0.3 * seasonGames) + base(t.gameScoreSum, t.gamesPlayed) +
         t.points * (defenceman ? 1.25 : 1.0);
}

// Each entry is five values in a row: type, length, year, month, day. Readers depend on this
// order, and the count must rise with every group.
void CPlayer::AddInjuryHistoryEntry(const QDate& date, int injuryType, int length) {
  injuryHistory << injuryType << length << date.year() << date.month() << date.day();
  ++injuryHistoryCount;
}

// Skips flagged players in the active list, so that one who stands in both lists comes out once.
// The result only points to the players and does not own them.
QList<CPlayer*> ActiveAndRetiredPlayers() {
  QList<CPlayer*> out;
  for (CPlayer* p : qAsConst(g_PlayerList))
    if (p && !p->retired) out.append(p);
  for (CPlayer* p : qAsConst(g_RetiredPlayerList))
    if (p) out.append(p);
  return out;
}

// Sums each candidate's career within the given league and team, keeps those with enough games and
// sorts them by the code. The sums stay in the players afterwards.
void GatherCareerLeaders(QList<CPlayer*>& out, int code, int league, int team, int minimum,
                         const std::function<bool(const CPlayer&)>& hasLineInScope) {
  out.clear();
  const bool skaters = IsCareerSkaterCode(code);
  const bool goalies = IsCareerGoalieCode(code);
  const bool nobody = IsEmptyCareerCode(code);
  for (CPlayer* p : ActiveAndRetiredPlayers()) {
    // For such a code the list stays empty, yet every player's sort value is reset.
    if (nobody) {
      p->sortValue = 0;
      continue;
    }
    // Asked before the sum, so players without a line in scope are passed over and keep their
    // earlier totals.
    if (!hasLineInScope(*p)) continue;
    if (skaters) {
      p->CalcSkaterCareerTotals(league, team);
      // The minimum itself is not enough: with 100 a player needs 101 games. A minimum of 0 still
      // drops those with no games.
      if (p->skaterTotals.gamesPlayed > minimum) out.append(p);
    } else if (goalies && p->position == kPositionGoalie) {
      p->CalcGoalieCareerTotals(league, team);
      if (p->goalieTotals.gamesPlayed > minimum) out.append(p);
    }
  }
  SortByLeaderboardCode(out, code);
}
