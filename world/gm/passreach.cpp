/*
 * Works out which players a club's roster fill may leave off because neither signing pass after it
 * could make them an offer. NextPassOnlyFill puts its club into one shared record, and a PassReach
 * built for that same club meanwhile takes a snapshot of open rows, weakest abilities and
 * franchise players. It leaves the weakest table in the record, where CheckPassReach compares it
 * with what the passes see. The switches and counters are process-wide.
 */
#include "world/gm/passreach.h"

#include <QVector>
#include <algorithm>

#include "world/gm/signingsheet.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/leaguerules.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {
struct Fill {
  const CTeam* team = nullptr;  // the club of the alive NextPassOnlyFill
  bool leftOff = false;         // its fill left players off
  double weakest[kPositionGroups] = {};
};

Fill& TheFill() {
  static Fill fill;
  return fill;
}

bool g_reachOn = true;
int g_misses = 0;
bool g_shortcutOn = true;
int g_shortcutSkips = 0;

// By player id: the club's franchise players while a PassReach is alive.
std::vector<char>& Marks() {
  static std::vector<char> marks;
  return marks;
}
}  // namespace

void WeakestOfPositionGroups(const CTeam& team, double weakest[kPositionGroups]) {
  std::fill(weakest, weakest + kPositionGroups, 99.0);
  for (const CPlayer* member : team.franchiseRoster) {
    // The franchise roster can hold players whose current team is another club; they must not
    // lower a group's weakest.
    if (!member || member->team != team.id) continue;
    double& group = weakest[PositionGroup(member->GetBestPosition())];
    group = std::min(group, member->GetEstimatedAbility(&team));
  }
}

NextPassOnlyFill::NextPassOnlyFill(const CTeam& team) { TheFill() = {&team, false, {}}; }

// Clears the whole record whoever set it, so two scopes cannot overlap: the first to end would
// switch the other off.
NextPassOnlyFill::~NextPassOnlyFill() { TheFill() = Fill(); }

bool ListGoesAfterPasses(const CTeam& team) { return TheFill().team == &team; }

void SetRoomShortcut(bool on) {
  g_shortcutOn = on;
  g_shortcutSkips = 0;
}

bool RoomShortcutOn() { return g_shortcutOn; }

int RoomShortcutSkips() { return g_shortcutSkips; }

void CountRoomShortcutSkip() { ++g_shortcutSkips; }

PassReach::PassReach(const CTeam& team, const CLeague& own) : estimate_(team, own) {
  Fill& fill = TheFill();
  const CLeagueRules* rules = RulesOf(&own);
  on_ = g_reachOn && fill.team == &team && !team.humanControlled && rules && !rules->leagueRights;
  // Returning here leaves nothing marked, so the destructor has nothing to undo and Reached
  // answers true for everyone.
  if (!on_) return;
  for (int position = 0; position < kPositionNeedCount; ++position) {
    strong_[position] = team.FindOpenRosterSlot(position, 2) >= 0;
    open_[position] = team.FindOpenRosterSlot(position, 0) >= 0;
  }
  WeakestOfPositionGroups(team, weakest_);
  fill.leftOff = true;
  std::copy(weakest_, weakest_ + kPositionGroups, fill.weakest);
  QVector<CPlayer*> members;
  CollectRosterCandidates(team.id, members);
  std::vector<char>& marks = Marks();
  for (const CPlayer* player : qAsConst(members)) {
    if (!player || player->franchiseTeamId != team.id || player->id < 0) continue;
    const auto id = static_cast<std::size_t>(player->id);
    // The table is indexed by id and only grows: id 500 needs 501 entries.
    if (marks.size() <= id) marks.resize(id + 1, 0);
    marks[id] = 1;
    marked_.push_back(player->id);
  }
  // Taken after the loop, since a resize may move the buffer; for the same reason the table must
  // not grow while this object lives.
  marks_ = marks.data();
  marksSize_ = static_cast<qint32>(marks.size());
}

PassReach::~PassReach() {
  std::vector<char>& marks = Marks();
  // Clears just its own ids, which leaves the shared table all zero for the next PassReach without
  // a full sweep.
  for (qint32 id : marked_) marks[static_cast<std::size_t>(id)] = 0;
}

void CheckPassReach(const CTeam& team, const double weakest[kPositionGroups]) {
  const Fill& fill = TheFill();
  if (fill.team != &team || !fill.leftOff) return;
  // Exact comparison of doubles: any change in a group's weakest counts, but a call adds at most
  // one miss.
  if (!std::equal(weakest, weakest + kPositionGroups, fill.weakest)) ++g_misses;
}

void SetPassReach(bool on) {
  g_reachOn = on;
  g_misses = 0;
}

int PassReachMisses() { return g_misses; }
