// Short texts about a team for the top bar, the standings and the statistics screens, and the
// team's recent results.
#include <QString>

#include "world/leagues/league.h"
#include "world/records/arena.h"
#include "world/records/base/textformat.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

constexpr int kLinkRing = 3;

// The next of three texts used in turn; a caller copies a text before the fourth call.
QString& NextRingText(QString (&ring)[kLinkRing], int& next) {
  QString& text = ring[next];
  next = (next + 1) % kLinkRing;
  return text;
}

// Both seasons are compared as 16-bit values, and the first matching entry wins.
const CTeamHistoryEntry* FindHistoryEntry(const CTeam& team, int season) {
  for (const CTeamHistoryEntry* entry : team.history)
    if (entry && static_cast<quint16>(entry->season) == static_cast<quint16>(season)) return entry;
  return nullptr;
}

QString JoinName(const QString& name, const QString& nickname, bool nicknameFirst) {
  if (nickname.isEmpty()) return name;
  return nicknameFirst ? QStringLiteral("%1 %2").arg(nickname, name) : QStringLiteral("%1 %2").arg(name, nickname);
}

QString RecordText(const CTeam& team) {
  const CTeamStatLine& line = team.seasonLine;
  // Wins in regulation, overtime and shootouts are shown as one number: 30, 4 and 2 become 36.
  // Overtime and shootout losses are joined in the same way, while plain losses and ties stay
  // apart.
  const auto wins =
      static_cast<quint16>(line.Counter(kStatWins) + line.Counter(kStatOvertimeWins) + line.Counter(kStatShootoutWins));
  const auto overtimeLosses =
      static_cast<quint16>(line.Counter(kStatOvertimeLosses) + line.Counter(kStatShootoutLosses));
  return ConvertHomeAwayRecordToString(GetLeagueByIndex(team.league), wins, line.Counter(kStatLosses), overtimeLosses,
                                       line.Counter(kStatTies));
}

// "%1, %2 Points, %3" with "Point" for exactly one point.
QString PointsSummary(const CTeam& team, const QString& leagueText) {
  const quint16 points = team.seasonLine.Counter(kStatPoints);
  const QString form = points == 1 ? QStringLiteral("%1, %2 Point, %3") : QStringLiteral("%1, %2 Points, %3");
  // Each chained arg fills the lowest marker left, so the calls must follow the order of the
  // numbers.
  return form.arg(RecordText(team)).arg(points).arg(leagueText);
}

// The arena a game is played in: its own, else the home team's.
const CArena* GameArena(const CGame& game) {
  // Index 0 is a real arena; a negative value sends the lookup to the home team.
  if (game.arena >= 0) return GetArenaByIndex(game.arena);
  const CTeam* home = GetTeamByIndex(game.homeTeam);
  return home ? GetArenaByIndex(home->arena) : nullptr;
}

}  // namespace

const QString& CTeam::GetTopBarTitleLink(int season) const {
  // The ring belongs to this method but is shared by all teams, so links for other teams use up
  // slots too, while standings links do not.
  static QString ring[kLinkRing];
  static int next = 0;
  QString namePart = JoinName(name, nickname, nicknameFirst);
  // With -1 the current name stands alone. A season found in the history takes its name from there
  // and adds the years, such as 2023/2024; one not found keeps the current name without years.
  if (season != -1) {
    if (const CTeamHistoryEntry* entry = FindHistoryEntry(*this, season))
      namePart = JoinName(entry->seasonName, entry->seasonNickname, nicknameFirst) +
                 QStringLiteral(" %1/%2").arg(season).arg(season + 1);
  }
  QString& text = NextRingText(ring, next);
  // The name is escaped because the result is HTML. It is joined after arg has filled the colour,
  // so percent signs in it are left alone.
  text = QStringLiteral("<a href=team_info#") + QString::number(id) +
         QStringLiteral(" style=\"color: %1;font-family: Arimo; font-size: 30px;text-decoration:none\">")
             .arg(QStringLiteral("#FFFFFF")) +
         namePart.toHtmlEscaped() + QStringLiteral("</a>");
  return text;
}

const QString& CTeam::GetStandingsLink(bool largeStyle, bool leagueAbbreviation) const {
  static QString ring[kLinkRing];
  static int next = 0;
  // Taken before the league check because the method returns a reference, and even the empty
  // answer needs a text that outlives the call.
  QString& text = NextRingText(ring, next);
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) {
    text.clear();
    return text;
  }
  const QString style =
      largeStyle ? QStringLiteral(" style=\"color: %1;font-family: Arimo; font-size: 18px;text-decoration:none\">")
                 : QStringLiteral(" style=\"color: %1;text-decoration:none\">");
  const QString leagueText = leagueAbbreviation ? own->abbreviation : own->name;
  text = QStringLiteral("<a href=league_standings#") + QString::number(league) + style.arg(QStringLiteral("#FFFFFF")) +
         PointsSummary(*this, leagueText).toHtmlEscaped() + QStringLiteral("</a>");
  return text;
}

QString CTeam::GetRecordSummaryText() const {
  const CLeague* own = GetLeagueByIndex(league);
  return PointsSummary(*this, own ? own->abbreviation : QString());
}

QString CTeam::GetShortRecordText() const {
  const quint16 points = seasonLine.Counter(kStatPoints);
  const QString form = points == 1 ? QStringLiteral("%1, %2 Pt") : QStringLiteral("%1, %2 Pts");
  return form.arg(RecordText(*this)).arg(points);
}

QString CTeam::GetAbbreviationForSeason(int season) const {
  // The current season is answered from the team itself; a past season without a history entry
  // falls back to the same abbreviation.
  if (season == -1 || (g_WorldState && season == g_WorldState->Season)) return abbreviation3;
  for (const CTeamHistoryEntry* entry : history)
    if (entry && entry->season == season) return entry->seasonAbbreviation;
  return abbreviation3;
}

QString CTeam::GetStreakText() const {
  if (lastResults.isEmpty()) return QStringLiteral("-");
  const quint16 newest = lastResults.last();
  const quint16 kind = newest == kWinResult || newest == kTieResult ? newest : kLossResult;
  int run = 0;
  // Counts back from the newest result until a different one appears: loss, win, win, win gives
  // W3.
  for (int i = lastResults.size() - 1; i >= 0 && lastResults.at(i) == kind; --i) ++run;
  if (kind == kWinResult) return QStringLiteral("W%1").arg(run);
  return (kind == kTieResult ? QStringLiteral("T%1") : QStringLiteral("L%1")).arg(run);
}

// Drops the oldest results from the front until there is room, so at most ten remain.
// GetStreakText reads this list, so a streak never shows more than ten.
void CTeam::AddLastResult(quint16 result) {
  while (lastResults.size() >= kLastResultsKept) lastResults.removeFirst();
  lastResults.append(result);
}

quint16 CTeam::CountSellouts(bool homeGames) const {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return 0;
  quint16 count = 0;
  for (const CGame* game : own->schedule) {
    if (!game || !game->played || game->type != CGame::kRegularSeason) continue;
    if ((homeGames ? game->homeTeam : game->awayTeam) != id) continue;
    // For away games this is the host's arena unless the game names its own, so the crowd is
    // compared with the place it sat in.
    const CArena* arena = GameArena(*game);
    if (arena && game->attendance == arena->capacity) ++count;
  }
  return count;
}

// Gives the crowd at played regular-season home games as a share of the seats. Unlike
// CountSellouts, it measures every game against the club's own arena, even one that names another.
int CTeam::GetAttendancePercent() const {
  const CLeague* own = GetLeagueByIndex(league);
  const CArena* home = GetArenaByIndex(arena);
  if (!own || !home) return 0;
  qint64 sum = 0;
  qint64 games = 0;
  for (const CGame* game : own->schedule) {
    if (!game || !game->played || game->type != CGame::kRegularSeason || game->homeTeam != id) continue;
    sum += game->attendance;
    ++games;
  }
  const qint64 seats = games * home->capacity;
  // Covers both no home games yet and a capacity of zero, either of which would divide by zero
  // below.
  if (seats == 0) return 0;
  // Adding 0.5 before the cast rounds to the nearest percent: 32,300 spectators over two games
  // with 20,000 seats are 80.75, shown as 81.
  return static_cast<int>(static_cast<double>(sum) / static_cast<double>(seats) * 100.0 + 0.5);
}
