#include "world/players/monthlines.h"

#include <algorithm>
#include <vector>

#include "world/leagues/league.h"
#include "world/leagues/monthreview.h"
#include "world/players/player.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"

namespace {

struct Sum {
  const CPlayer* player = nullptr;
  int league = -1;
  QDate today;
  int days = 0;
  int lineCount = 0;
  const CSkaterGameLine* newestLine = nullptr;
  CGameLineKey newestKey;  // a line freed and another made at its address has another key
  CSkaterStatTotals totals;
};

struct State {
  int depth = 0;
  std::vector<int> byPlayer;  // index in `sums` by player id, -1 none
  std::vector<Sum> sums;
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

const CSkaterGameLine* NewestLine(const CPlayer& player) {
  return player.skaterGameLines.isEmpty() ? nullptr : player.skaterGameLines.last();
}

CGameLineKey KeyOf(const CSkaterGameLine* line) {
  return line ? static_cast<const CGameLineKey&>(*line) : CGameLineKey();
}

bool SameKey(const CGameLineKey& a, const CGameLineKey& b) {
  return a.season == b.season && a.team == b.team && a.league == b.league && a.gameId == b.gameId &&
         a.competition == b.competition && a.tournament == b.tournament;
}

// A month whose review the league skips (its regular season starting in the second half of the
// month, say) keeps no sum of it. Asked once per league and scope: the answer only saves work, as
// a league whose review runs after all finds no sum and walks the lines.
bool KeepsSumsOf(State& memo, int league, const QDate& today) {
  if (!memo.reviewedOnly) return true;
  const CLeague* own = GetLeagueByIndex(league);
  if (!own || league < 0) return false;
  const size_t at = static_cast<size_t>(league);
  if (memo.reviewed.size() <= at) memo.reviewed.resize(at + 1, -1);
  signed char& reviewed = memo.reviewed[at];
  if (reviewed < 0) reviewed = IsMonthlyReviewDay(*own, today) ? 1 : 0;
  return reviewed == 1;
}

}  // namespace

MonthLinesScope::MonthLinesScope(Keep keep) {
  State& memo = Memo();
  if (memo.depth++ == 0) memo.reviewedOnly = keep == Keep::kReviewedLeagues;
}

MonthLinesScope::~MonthLinesScope() {
  State& memo = Memo();
  if (--memo.depth > 0) return;
  // The sums (some hundred bytes a skater) are not kept from one month to the next.
  std::vector<int>().swap(memo.byPlayer);
  std::vector<Sum>().swap(memo.sums);
  memo.reviewed.clear();
  memo.reviewedOnly = false;
}

void NoteMonthSkaterSum(const CPlayer& player, int league, const QDate& today, int days, bool exact) {
  State& memo = Memo();
  if (memo.depth <= 0 || player.id < 0 || !today.isValid()) return;
  const size_t id = static_cast<size_t>(player.id);
  if (!exact || !KeepsSumsOf(memo, league, today)) {
    if (id < memo.byPlayer.size()) memo.byPlayer[id] = -1;  // an earlier sum of his is dropped too
    return;
  }
  if (memo.byPlayer.size() <= id) memo.byPlayer.resize(std::max(id + 1, static_cast<size_t>(g_PlayerList.size())), -1);
  int& slot = memo.byPlayer[id];
  if (slot < 0 || memo.sums[static_cast<size_t>(slot)].player != &player) {
    // Room for a sum of every player at once: the list is not moved while the sums come in.
    if (memo.sums.empty()) memo.sums.reserve(static_cast<size_t>(g_PlayerList.size()));
    slot = static_cast<int>(memo.sums.size());
    memo.sums.emplace_back();
  }
  Sum& sum = memo.sums[static_cast<size_t>(slot)];
  sum.player = &player;
  sum.league = league;
  sum.today = today;
  sum.days = days;
  sum.lineCount = player.skaterGameLines.size();
  sum.newestLine = NewestLine(player);
  sum.newestKey = KeyOf(sum.newestLine);
  sum.totals = player.skaterTotals;
}

bool TakeMonthSkaterSum(CPlayer& player, int league, const QDate& since) {
  State& memo = Memo();
  if (memo.depth <= 0 || player.id < 0 || static_cast<size_t>(player.id) >= memo.byPlayer.size()) return false;
  const int slot = memo.byPlayer[static_cast<size_t>(player.id)];
  if (slot < 0) return false;
  const Sum& sum = memo.sums[static_cast<size_t>(slot)];
  if (sum.player != &player || sum.league != league || !since.isValid() || sum.today.addDays(-sum.days) != since ||
      sum.lineCount != player.skaterGameLines.size() || sum.newestLine != NewestLine(player) ||
      !SameKey(sum.newestKey, KeyOf(sum.newestLine)))
    return false;
  player.skaterTotals = sum.totals;
  if (memo.verify) {
    player.CalcSkaterTotalsSince(since, league);
    if (!SameTotals(player.skaterTotals, sum.totals)) ++memo.misses;
    player.skaterTotals = sum.totals;
  }
  return true;
}

void SetMonthLinesVerification(bool on) {
  Memo().verify = on;
  Memo().misses = 0;
}

int MonthLinesMisses() { return Memo().misses; }
