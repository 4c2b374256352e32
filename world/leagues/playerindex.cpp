/*
 * Picks out the players of a league or a team who have games in one competition there, and leaves
 * each listed player's sums on the player object itself. Both collectors fill a scope and a test
 * and hand them to one shared walk over the player lists, which runs the test first, so that
 * season lines are fetched and summed just for players who pass it. The sums sit in scratch fields
 * of the players, so another collection overwrites them; a caller has to read or sort one result
 * before asking for the next.
 */
#include "world/leagues/playerindex.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/players/playerstats.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Letters that canonical decomposition leaves whole.
QChar FoldStrokeLetter(QChar c) {
  // The cases hold capitals alone, so the caller has to upper-case the letter before it comes
  // here.
  switch (c.unicode()) {
    case 0x00D8:  // Ø
    case 0x0152:  // Œ
      return QLatin1Char('O');
    case 0x0110:  // Đ
    case 0x00D0:  // Ð
      return QLatin1Char('D');
    case 0x0141:  // Ł
      return QLatin1Char('L');
    case 0x00C6:  // Æ
      return QLatin1Char('A');
    case 0x0126:  // Ħ
      return QLatin1Char('H');
    default:
      return c;
  }
}

struct IndexScope {
  int league = -1;      // -1 any
  int team = -1;        // -1 any
  int tournament = -1;  // playoff lines kept with no league
};

// The scope's lines of the competition summed into `totals`; the seasons of the first and last
// line into first and last (0 without lines).
template <class Line, class Totals>
void SumIndexLines(QList<Line*>& lines, bool (*bySeason)(const Line*, const Line*), Totals& totals, qint32& first,
                   qint32& last) {
  // The order by season is what makes the first and last entry give the span of seasons below.
  std::sort(lines.begin(), lines.end(), bySeason);
  totals.Clear();
  for (const Line* line : qAsConst(lines)) {
    Totals one;
    one.Add(*line);
    totals.AddSeasonLine(one);
  }
  first = lines.isEmpty() ? 0 : lines.first()->season;
  last = lines.isEmpty() ? 0 : lines.last()->season;
}

// Sums the player's lines of the view into his scratch totals; true when they show a game.
bool TakeIndexLines(CPlayer& p, const IndexScope& scope, PlayerIndexView view, int competition) {
  qint32 first = 0;
  qint32 last = 0;
  bool played = false;
  if (view == PlayerIndexView::kSkaters) {
    QList<CSkaterStatLine*> lines;
    p.GetSkaterSeasonLines(lines, 0, scope.league, scope.team, competition, scope.tournament);
    // Without lines the scratch fields keep what an earlier pass left in them; the false result
    // keeps such a player off the list.
    if (lines.isEmpty()) return false;
    SumIndexLines(lines, SortSkaterSeasonLinesBySeasonAsc, p.skaterTotals, first, last);
    played = p.skaterTotals.gamesPlayed > 0;
  } else {
    QList<CGoalieStatLine*> lines;
    p.GetGoalieSeasonLines(lines, 0, scope.league, scope.team, competition, scope.tournament);
    if (lines.isEmpty()) return false;
    SumIndexLines(lines, SortGoalieSeasonLinesBySeasonAsc, p.goalieTotals, first, last);
    played = p.goalieTotals.gamesPlayed > 0;
  }
  // Lines from 2001, 2003 and 2004 leave 2001 and 2004 here. Both are set even when the lines show
  // no game.
  p.sortValue = first;
  p.secondSortValue = last;
  return played;
}

template <class Accept>
QList<CPlayer*> CollectIndex(const IndexScope& scope, PlayerIndexView view, int competition, Accept accept) {
  QList<CPlayer*> listed;
  for (const QList<CPlayer*>* list : {&g_PlayerList, &g_RetiredPlayerList}) {
    for (CPlayer* p : *list) {
      if (p && accept(*p) && TakeIndexLines(*p, scope, view, competition)) listed << p;
    }
  }
  return listed;
}

}  // namespace

QChar PlayerIndexLetter(const QString& lastName) {
  if (lastName.isEmpty()) return QChar();
  // "Ö" decomposes into "O" and a combining mark, so taking the first character drops the mark.
  const QString decomposed = lastName.left(1).normalized(QString::NormalizationForm_D);
  const QChar letter = FoldStrokeLetter(decomposed.isEmpty() ? QChar() : decomposed.at(0).toUpper());
  return letter >= QLatin1Char('A') && letter <= QLatin1Char('Z') ? letter : QChar();
}

QList<CPlayer*> CollectPlayerIndex(const CLeague& league, QChar letter, PlayerIndexView view, int competition) {
  // The wanted letter is folded like the names, so "o" and "Ö" both ask for O. Without the return
  // below, a null letter would match the names that file under no letter.
  const QChar wanted = PlayerIndexLetter(QString(letter));
  if (wanted.isNull()) return {};
  IndexScope scope;
  scope.league = league.id;
  if (competition == kStatPlayoffs)
    if (const CTournament* playoffs = league.GetPlayoffTournament(false)) scope.tournament = playoffs->id;
  return CollectIndex(scope, view, competition,
                      [wanted](const CPlayer& p) { return PlayerIndexLetter(p.GetLastName()) == wanted; });
}

QList<CPlayer*> CollectPlayerIndex(const CTeam& team, PlayerIndexView view, int competition) {
  IndexScope scope;
  scope.team = team.id;
  // The skater view takes players of any position, goalies included.
  const bool goalies = view == PlayerIndexView::kGoalies;
  return CollectIndex(scope, view, competition,
                      [goalies](const CPlayer& p) { return !goalies || p.position == kPositionGoalie; });
}
