#include "world/players/monthlines.h"

#include <algorithm>
#include <vector>

#include "world/leagues/league.h"
#include "world/leagues/monthreview.h"
#include "world/players/player.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"

namespace {

template <class Line, class Totals>
struct Sum {
  const CPlayer* player = nullptr;
  int league = -1;
  QDate today;
  int days = 0;
  int lineCount = 0;
  const Line* newestLine = nullptr;
  CGameLineKey newestKey;  // a line freed and another made at its address has another key
  Totals totals;
};

template <class Line, class Totals>
struct Sums {
  std::vector<int> byPlayer;  // index in `sums` by player id, -1 none
  std::vector<Sum<Line, Totals>> sums;

  void Release() {
    std::vector<int>().swap(byPlayer);
    std::vector<Sum<Line, Totals>>().swap(sums);
  }
};

struct State {
  int depth = 0;
  Sums<CSkaterGameLine, CSkaterStatTotals> skaters;
  Sums<CGoalieGameLine, CGoalieStatTotals> goalies;
  bool reviewedOnly = false;
  std::vector<signed char> reviewed;  // by league id: 1 its review runs today, 0 not, -1 not asked yet
  bool verify = false;
  int misses = 0;
};

State& Memo() {
  static State state;
  return state;
}

bool SameTotals(const CSkaterStatTotals& a, const CSkaterStatTotals& b) {
  bool same = a.season == b.season && a.team == b.team && a.league == b.league && a.gameId == b.gameId &&
              a.competition == b.competition && a.order == b.order && a.tournament == b.tournament &&
              a.plusMinus == b.plusMinus && a.offIceTime == b.offIceTime && a.points == b.points &&
              a.missedShots == b.missedShots && a.shifts == b.shifts;
#define VKR_SAME_FIELD(name) same = same && a.name == b.name;
  VKR_SKATER_SEASON_COUNTERS(VKR_SAME_FIELD)
  VKR_SKATER_ICE_COUNTERS(VKR_SAME_FIELD)
  VKR_SKATER_SEASON_TIMES(VKR_SAME_FIELD)
  VKR_SKATER_DERIVED_VALUES(VKR_SAME_FIELD)
#undef VKR_SAME_FIELD
  return same;
}

bool SameTotals(const CGoalieStatTotals& a, const CGoalieStatTotals& b) {
  bool same = a.season == b.season && a.team == b.team && a.league == b.league && a.gameId == b.gameId &&
              a.competition == b.competition && a.order == b.order && a.tournament == b.tournament &&
              a.goals == b.goals && a.assists == b.assists && a.secondsPlayed == b.secondsPlayed &&
              a.saves == b.saves && a.points == b.points && a.goalsAgainstAverage == b.goalsAgainstAverage &&
              a.savePercentage == b.savePercentage && a.gameScoreSum == b.gameScoreSum;
#define VKR_SAME_FIELD(name) same = same && a.name == b.name;
  VKR_GOALIE_COUNTERS(VKR_SAME_FIELD)
#undef VKR_SAME_FIELD
  return same;
}

const QList<CSkaterGameLine*>& LinesOf(const CPlayer& player, const CSkaterStatTotals*) {
  return player.skaterGameLines;
}
const QList<CGoalieGameLine*>& LinesOf(const CPlayer& player, const CGoalieStatTotals*) {
  return player.goalieGameLines;
}
CSkaterStatTotals& TotalsOf(CPlayer& player, const CSkaterStatTotals*) { return player.skaterTotals; }
CGoalieStatTotals& TotalsOf(CPlayer& player, const CGoalieStatTotals*) { return player.goalieTotals; }
const CSkaterStatTotals& TotalsOf(const CPlayer& player, const CSkaterStatTotals*) { return player.skaterTotals; }
const CGoalieStatTotals& TotalsOf(const CPlayer& player, const CGoalieStatTotals*) { return player.goalieTotals; }
int WalkLines(CPlayer& player, const QDate& since, int league, const CSkaterStatTotals*) {
  return player.CalcSkaterTotalsSince(since, league);
}
int WalkLines(CPlayer& player, const QDate& since, int league, const CGoalieStatTotals*) {
  return player.CalcGoalieTotalsSince(since, league);
}

template <class Line>
const Line* NewestLine(const QList<Line*>& lines) {
  return lines.isEmpty() ? nullptr : lines.last();
}

template <class Line>
CGameLineKey KeyOf(const Line* line) {
  return line ? static_cast<const CGameLineKey&>(*line) : CGameLineKey();
}

bool SameKey(const CGameLineKey& a, const CGameLineKey& b) {
  return a.season == b.season && a.team == b.team && a.league == b.league && a.gameId == b.gameId &&
         a.competition == b.competition && a.tournament == b.tournament;
}

// A month whose review the league skips (its regular season starting in the second half of the
// month, say) keeps no sum of it. Asked once per league and scope: the answer only saves work, as
// a league whose review runs after all finds no sum and walks the lines.
bool AskKeepsSumsOf(State& memo, int league, const QDate& today) {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own || league < 0) return false;
  const size_t at = static_cast<size_t>(league);
  if (memo.reviewed.size() <= at) memo.reviewed.resize(at + 1, -1);
  signed char& reviewed = memo.reviewed[at];
  if (reviewed < 0) reviewed = IsMonthlyReviewDay(*own, today) ? 1 : 0;
  return reviewed == 1;
}

// The answer already asked is read in line: this runs for every player of a month end.
inline bool KeepsSumsOf(State& memo, int league, const QDate& today) {
  if (!memo.reviewedOnly) return true;
  const size_t at = static_cast<size_t>(league);
  if (league >= 0 && at < memo.reviewed.size() && memo.reviewed[at] >= 0) return memo.reviewed[at] == 1;
  return AskKeepsSumsOf(memo, league, today);
}

// `roomForAll`: the first sum kept makes room for one of every player at once, so that the list is
// not moved while the sums come in.
template <class Line, class Totals>
void NoteSum(Sums<Line, Totals>& book, const CPlayer& player, int league, const QDate& today, int days, bool exact,
             bool roomForAll) {
  State& memo = Memo();
  if (memo.depth <= 0 || player.id < 0 || !today.isValid()) return;
  const size_t id = static_cast<size_t>(player.id);
  if (!exact || !KeepsSumsOf(memo, league, today)) {
    if (id < book.byPlayer.size()) book.byPlayer[id] = -1;  // an earlier sum of his is dropped too
    return;
  }
  if (book.byPlayer.size() <= id) book.byPlayer.resize(std::max(id + 1, static_cast<size_t>(g_PlayerList.size())), -1);
  int& slot = book.byPlayer[id];
  if (slot < 0 || book.sums[static_cast<size_t>(slot)].player != &player) {
    if (roomForAll && book.sums.empty()) book.sums.reserve(static_cast<size_t>(g_PlayerList.size()));
    slot = static_cast<int>(book.sums.size());
    book.sums.emplace_back();
  }
  const Totals* kind = nullptr;
  const QList<Line*>& lines = LinesOf(player, kind);
  Sum<Line, Totals>& sum = book.sums[static_cast<size_t>(slot)];
  sum.player = &player;
  sum.league = league;
  sum.today = today;
  sum.days = days;
  sum.lineCount = lines.size();
  sum.newestLine = NewestLine(lines);
  sum.newestKey = KeyOf(sum.newestLine);
  sum.totals = TotalsOf(player, kind);
}

template <class Line, class Totals>
bool TakeSum(const Sums<Line, Totals>& book, CPlayer& player, int league, const QDate& since) {
  State& memo = Memo();
  if (memo.depth <= 0 || player.id < 0 || static_cast<size_t>(player.id) >= book.byPlayer.size()) return false;
  const int slot = book.byPlayer[static_cast<size_t>(player.id)];
  if (slot < 0) return false;
  const Totals* kind = nullptr;
  const QList<Line*>& lines = LinesOf(player, kind);
  const Sum<Line, Totals>& sum = book.sums[static_cast<size_t>(slot)];
  if (sum.player != &player || sum.league != league || !since.isValid() || sum.today.addDays(-sum.days) != since ||
      sum.lineCount != lines.size() || sum.newestLine != NewestLine(lines) ||
      !SameKey(sum.newestKey, KeyOf(sum.newestLine)))
    return false;
  Totals& totals = TotalsOf(player, kind);
  totals = sum.totals;
  if (memo.verify) {
    WalkLines(player, since, league, kind);
    if (!SameTotals(totals, sum.totals)) ++memo.misses;
    totals = sum.totals;
  }
  return true;
}

}  // namespace

MonthLinesScope::MonthLinesScope(Keep keep) {
  State& memo = Memo();
  if (memo.depth++ == 0) memo.reviewedOnly = keep == Keep::kReviewedLeagues;
}

MonthLinesScope::~MonthLinesScope() {
  State& memo = Memo();
  if (--memo.depth > 0) return;
  // The sums (some hundred bytes a player) are not kept from one month to the next.
  memo.skaters.Release();
  memo.goalies.Release();
  memo.reviewed.clear();
  memo.reviewedOnly = false;
}

void NoteMonthSkaterSum(const CPlayer& player, int league, const QDate& today, int days, bool exact) {
  NoteSum(Memo().skaters, player, league, today, days, exact, true);
}

void NoteMonthGoalieSum(const CPlayer& player, int league, const QDate& today, int days, bool exact) {
  // A goalie in some ten players: his sums grow their list as they come.
  NoteSum(Memo().goalies, player, league, today, days, exact, false);
}

bool TakeMonthSkaterSum(CPlayer& player, int league, const QDate& since) {
  return TakeSum(Memo().skaters, player, league, since);
}

bool TakeMonthGoalieSum(CPlayer& player, int league, const QDate& since) {
  return TakeSum(Memo().goalies, player, league, since);
}

void SetMonthLinesVerification(bool on) {
  Memo().verify = on;
  Memo().misses = 0;
}

int MonthLinesMisses() { return Memo().misses; }
