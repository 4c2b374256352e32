// The players no computer club of a league can score to the roster fill's floor, marked once per
// league for the end-of-August signings.
#include "world/gm/scoreceilingpool.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <vector>

#include "world/gm/leaguevaluepool.h"
#include "world/gm/scoreceiling.h"
#include "world/gm/signingsheet.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Keeps one bit per list place for players some computer club of a league might still score to the
// floor, so a lookup passes over the others 64 places at a time. The first lookup records the
// list's players and their sheet entries, which all leagues share, and MarksOf then builds a
// bitmap per league. CollectScorablePlayersValuedBelow compares each word with that record before
// it trusts the bits, then tests the survivors by value. All scopes share one static pool, emptied
// when the outermost closes.
constexpr int kWordBits = 64;

struct Marks {
  double share = 0.0;  // the largest share of the league's clubs
  double floor = 0.0;
  std::vector<quint64> keep;  // by place: 1 not marked
};

struct Pool {
  int depth = 0;
  int builtSize = -1;                             // the places the marks cover; -1 not built
  std::vector<const CPlayer*> built;              // the list's players at the build
  std::vector<const SigningSheetEntry*> entries;  // theirs at their places
  QHash<qint32, Marks> byLeague;
  bool verify = false;
  int misses = 0;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

bool Below(qint32 value, double starLimit, qint64 money) { return value < starLimit && value < money; }

// Whether the fill of a club with this ceiling leaves a player with this entry out unscored.
bool LeftOut(const ScoreCeiling& ceiling, double floor, const SigningSheetEntry* entry) {
  // Without an entry nothing is proved about him, so he stays in.
  return entry && (entry->outOfWorld || ceiling.Below(entry->ability, entry->potential, entry->scoutingError, floor));
}

const Marks& MarksOf(Pool& pool, const CLeague& league, int size, double floor) {
  if (pool.builtSize < 0) {
    pool.builtSize = size;
    pool.built.assign(static_cast<std::size_t>(size), nullptr);
    pool.entries.assign(static_cast<std::size_t>(size), nullptr);
    for (int i = 0; i < size; ++i) {
      const CPlayer* player = g_PlayerList.at(i);
      pool.built[static_cast<std::size_t>(i)] = player;
      pool.entries[static_cast<std::size_t>(i)] = FindSigningSheetEntryAt(i, player);
    }
  }
  auto found = pool.byLeague.find(league.id);
  // A league's marks hold for one floor only; a lookup with another floor builds them again and
  // replaces the old ones.
  if (found != pool.byLeague.end() && found->floor == floor) return *found;
  Marks marks;
  marks.floor = floor;
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team && team->league == league.id) marks.share = std::max(marks.share, ScoreCeiling::PotentialShareOf(*team));
  const ScoreCeiling ceiling(league, marks.share);
  const int n = pool.builtSize;
  // Rounds up to whole words: 130 places need 3.
  marks.keep.assign(static_cast<std::size_t>((n + kWordBits - 1) / kWordBits), 0);
  for (int i = 0; i < n; ++i) {
    if (!LeftOut(ceiling, floor, pool.entries[static_cast<std::size_t>(i)]))
      marks.keep[static_cast<std::size_t>(i / kWordBits)] |= quint64{1} << (i % kWordBits);
  }
  return *pool.byLeague.insert(league.id, std::move(marks));
}

// Walks the full collection and the pool's answer side by side; a player missing from the answer
// is a miss unless this club's own ceiling leaves him out.
void Verify(Pool& pool, const CLeague& league, const ScoreCeiling& club, double floor, double starLimit, qint64 money,
            const std::vector<ScorablePlayer>& out) {
  QVector<CPlayer*> all;
  CollectPlayersValuedBelow(league, starLimit, money, all);
  // The pool's answer is a part of the list's, in its order, at the players' places.
  std::size_t j = 0;
  int place = 0;
  for (CPlayer* player : qAsConst(all)) {
    while (place < g_PlayerList.size() && g_PlayerList.at(place) != player) ++place;
    const SigningSheetEntry* entry = FindSigningSheetEntryAt(place, player);
    if (j < out.size() && out[j].player == player) {
      if (out[j].place != place || out[j].entry != entry) ++pool.misses;
      ++j;
    } else if (!LeftOut(club, floor, entry)) {
      ++pool.misses;
    }
    ++place;
  }
  // Whatever is left in the answer never matched the full collection in order, so each one counts
  // as a miss.
  pool.misses += static_cast<int>(out.size() - j);
}

}  // namespace

ScoreCeilingPool::ScoreCeilingPool() { ++ThePool().depth; }

ScoreCeilingPool::~ScoreCeilingPool() {
  Pool& pool = ThePool();
  // An inner scope only lowers the depth; the marks must outlive it for the outer one.
  if (--pool.depth > 0) return;
  pool.builtSize = -1;
  pool.built.clear();
  pool.entries.clear();
  pool.byLeague.clear();
}

bool CollectScorablePlayersValuedBelow(const CLeague& league, const ScoreCeiling& club, double floor, double starLimit,
                                       qint64 money, std::vector<ScorablePlayer>& out) {
  Pool& pool = ThePool();
  if (pool.depth == 0 || !club.Active()) return false;
  int size = 0;
  const qint32* value = LeagueValuesInListOrder(league, &size);
  // Marks and values are matched by place, so a value array of another length than the build
  // cannot be used with them.
  if (!value || (pool.builtSize >= 0 && pool.builtSize != size)) return false;
  const Marks& marks = MarksOf(pool, league, size, floor);
  // The marks were proved with the league's largest share and say nothing about a club above it.
  // Written this way round, the test refuses a NaN share too.
  if (!(club.PotentialShare() <= marks.share)) return false;

  // Cleared only after the last refusal, so a false return leaves the caller's list untouched.
  out.clear();
  out.reserve(static_cast<std::size_t>(g_PlayerList.size()));
  const quint64* keep = marks.keep.data();
  const CPlayer* const* built = pool.built.data();
  const SigningSheetEntry* const* entries = pool.entries.data();
  for (int base = 0; base < size; base += kWordBits) {
    const int n = std::min(kWordBits, size - base);
    quint64 bits = keep[base / kWordBits];
    // The marks and entries of a word hold while its places keep the players of the build.
    const bool same =
        std::memcmp(&g_PlayerList.at(base), built + base, static_cast<std::size_t>(n) * sizeof(CPlayer*)) == 0;
    // On a mismatch every place of the word is looked at again. A full word is a case of its own
    // because shifting a 64-bit value by 64 is undefined; for n = 2 the mask is 3.
    if (!same) bits = n == kWordBits ? ~quint64{0} : (quint64{1} << n) - 1;
    while (bits) {
      const int i = base + __builtin_ctzll(bits);
      // Clears the lowest set bit, so 1100 becomes 1000; places come out in rising order, which
      // keeps the list's order.
      bits &= bits - 1;
      if (!Below(value[i], starLimit, money)) continue;
      CPlayer* player = g_PlayerList.at(i);
      if (!player) continue;
      out.push_back({player, same ? entries[i] : FindSigningSheetEntryAt(i, player), i});
    }
  }
  // Places past the value array have no value to test, so their players go in untested.
  for (int i = size; i < g_PlayerList.size(); ++i)
    if (CPlayer* player = g_PlayerList.at(i)) out.push_back({player, FindSigningSheetEntryAt(i, player), i});
  if (pool.verify) Verify(pool, league, club, floor, starLimit, money, out);
  return true;
}

// The count restarts on switching off as well, so read the misses before that.
void SetScoreCeilingPoolVerification(bool on) {
  ThePool().verify = on;
  ThePool().misses = 0;
}

int ScoreCeilingPoolMisses() { return ThePool().misses; }
