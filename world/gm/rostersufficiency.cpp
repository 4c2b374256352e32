// Whether a team has enough players to ice a game or to build a lineup, and the six position
// marks (weak, normal, strong) that its contract valuation reads.

#include <array>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The checks count in two ways. HasMinimumPlayers walks the franchise rosters of the club and its
// parents, while HasTargetRoster and HasPlayableRoster refresh the club's position lists through
// UpdateRosterCounts and count the fit players in them. UpdatePositionMarks reads the same lists
// without a refresh, so they must be current when it is called. It marks each group by its size
// first and then by its average rating against the other groups.
constexpr int kMinimumGoalies = 2;
constexpr int kMinimumDefencemen = 4;
constexpr int kMinimumForwards = 9;

// The values index the arrays below and positionNeeds; kMarks is their count and must stay last.
enum Mark { kGoalieMark, kLeftDefenceMark, kRightDefenceMark, kLeftWingMark, kCentreMark, kRightWingMark, kMarks };

struct Counts {
  int goalies = 0;
  int defencemen = 0;
  int forwards = 0;
};

// Adds to the counts without resetting them, so calls for several rosters accumulate. The split
// relies on the order of the position values: whatever is neither a goalie nor at or above left
// wing counts as a defenceman.
void CountReady(const QList<CPlayer*>& roster, int teamId, bool activeOnly, Counts& counts) {
  for (const CPlayer* player : roster) {
    if (!player || !player->dressed || !player->IsFitToPlay() || player->team != teamId) continue;
    if (activeOnly && player->rosterStatus != kRosterActive) continue;
    if (player->position == kPositionGoalie)
      ++counts.goalies;
    else if (player->position >= kPositionLeftWing)
      ++counts.forwards;
    else
      ++counts.defencemen;
  }
}

int CountHealthy(const QList<CPlayer*>& list) {
  int count = 0;
  for (const CPlayer* player : list)
    if (player && player->IsFitToPlay()) ++count;
  return count;
}
}  // namespace

bool CTeam::HasMinimumPlayers() const {
  Counts counts;
  CountReady(franchiseRoster, id, false, counts);
  // Players a parent has placed on this team count too, but only on active status: one goalie of
  // its own and one active goalie from a parent make the two needed.
  for (const CTeam* parent : GetParentTeams()) CountReady(parent->franchiseRoster, id, true, counts);
  return counts.goalies >= kMinimumGoalies && counts.defencemen >= kMinimumDefencemen &&
         counts.forwards >= kMinimumForwards;
}

bool CTeam::HasTargetRoster() {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return false;
  UpdateRosterCounts(false);
  return CountHealthy(goalies) >= own->rosterGoalies && CountHealthy(defencemen) >= own->rosterDefencemen &&
         CountHealthy(forwards) >= own->rosterForwards;
}

bool CTeam::HasPlayableRoster() {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return false;
  UpdateRosterCounts(false);
  // Goalies must still reach the league's figure; only the skaters drop to the fixed minimums.
  return CountHealthy(goalies) >= own->rosterGoalies && CountHealthy(defencemen) >= kMinimumDefencemen &&
         CountHealthy(forwards) >= kMinimumForwards;
}

void CTeam::UpdatePositionMarks() {
  std::array<int, kMarks> marks;
  marks.fill(1);
  std::array<int, kMarks> sizes{};
  std::array<double, kMarks> sums{};
  auto add = [&](int mark, const CPlayer* player) {
    ++sizes[mark];
    sums[mark] += player->overallRating;
  };
  for (const CPlayer* player : goalies)
    if (player) add(kGoalieMark, player);
  for (const CPlayer* player : defencemen)
    if (player) add(player->GetBestPosition() == kPositionLeftDefence ? kLeftDefenceMark : kRightDefenceMark, player);
  for (const CPlayer* player : forwards) {
    if (!player) continue;
    const int best = player->GetBestPosition();
    // A forward whose best position is neither wing counts as a centre, so each forward lands in
    // exactly one group.
    add(best == kPositionLeftWing ? kLeftWingMark : best == kPositionRightWing ? kRightWingMark : kCentreMark, player);
  }

  if (sizes[kGoalieMark] < 2) marks[kGoalieMark] = 0;
  if (sizes[kLeftDefenceMark] < 3) marks[kLeftDefenceMark] = 0;
  // Too many is marked like too few: two centres or five give 0, three or four keep the 1.
  for (int mark : {kRightDefenceMark, kLeftWingMark, kCentreMark, kRightWingMark})
    if (sizes[mark] < 3 || sizes[mark] > 4) marks[mark] = 0;

  bool allFilled = true;
  double meanOfMeans = 0.0;
  std::array<double, kMarks> means{};
  for (int mark = 0; mark < kMarks; ++mark) {
    // One empty group has no average and would divide by zero, so the rating step is then dropped
    // for all groups and the marks rest on size alone.
    if (sizes[mark] == 0) {
      allFilled = false;
      break;
    }
    means[mark] = sums[mark] / sizes[mark];
    meanOfMeans += means[mark] / kMarks;
  }
  if (allFilled) {
    for (int mark = 0; mark < kMarks; ++mark) {
      // Goalies get a wider band: with a mean of 70, a goalie average must pass 77 to gain a mark
      // or fall below 63 to lose one, a skater group 73.5 or 66.5.
      const double high = mark == kGoalieMark ? 1.1 : 1.05;
      const double low = mark == kGoalieMark ? 0.9 : 0.95;
      if (means[mark] > high * meanOfMeans)
        ++marks[mark];
      else if (means[mark] < low * meanOfMeans)
        --marks[mark];
    }
  }
  // Signed marks kept in 16 bits: a weakness below 0 reads back as qint16.
  for (int mark = 0; mark < kMarks; ++mark)
    positionNeeds[mark] = static_cast<quint16>(static_cast<qint16>(marks[mark]));
}
