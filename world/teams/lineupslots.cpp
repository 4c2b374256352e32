// The dressed list: the computer's choice of who suits up, and its completeness test.
#include <QVarLengthArray>
#include <algorithm>

#include "world/gm/rosterlegality.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/clubgames.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/lineuproster.h"
#include "world/teams/lineupsort.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// Skaters to dress by position group, and the count of one position at which the rest of that
// position are marked down.
struct DressTargets {
  int forwards;
  int defencemen;
  int positionMark;
};

// By skaters dressed, 10 to 24; any other count takes kOtherTargets.
constexpr int kFirstTargetRow = 10;
constexpr DressTargets kTargets[] = {{6, 4, 2},  {7, 4, 2},  {8, 4, 2},  {9, 4, 2},  {9, 5, 2},
                                     {9, 6, 3},  {10, 6, 3}, {11, 6, 3}, {12, 6, 3}, {12, 7, 3},
                                     {12, 8, 4}, {13, 8, 4}, {14, 8, 4}, {15, 8, 4}, {15, 9, 4}};
constexpr DressTargets kOtherTargets = {15, 10, 5};
constexpr double kPositionMarkPenalty = 1.0;

DressTargets TargetsFor(int skaters) {
  const int row = skaters - kFirstTargetRow;
  return row >= 0 && row < static_cast<int>(std::size(kTargets)) ? kTargets[row] : kOtherTargets;
}

bool IsSkaterPosition(int position) { return position >= kPositionLeftDefence && position <= kPositionRightWing; }

// A lineup's lists hold a few dozen players: they live on the stack.
using DressList = QVarLengthArray<CPlayer*, 64>;

void SortDressLists(DressList& forwardList, DressList& defenceList, bool forwards = true, bool defence = true) {
  if (forwards) StableSortShort(forwardList.begin(), forwardList.end(), lineupsort::BySortScoreDesc());
  if (defence) StableSortShort(defenceList.begin(), defenceList.end(), lineupsort::BySecondSortScoreDesc());
}

// Dresses the first undressed player of the list and counts him at his best position.
void DressFirstUndressed(const DressList& list, int (&dressedAt)[kPositionCount]) {
  for (CPlayer* player : list) {
    if (player->dressed) continue;
    player->dressed = true;
    const int best = player->GetBestPosition();
    if (IsSkaterPosition(best)) ++dressedAt[best];
    return;
  }
}

}  // namespace

void ReadLineupRoster(const CTeam& team, LineupRoster& roster) {
  roster.clear();
  // A lineup holds a few dozen players: a look along the ones met is quicker than a hash set,
  // and is taken only where a mark of 256 bits by address says he may have been met.
  quint64 metMarks[4] = {};
  const auto walk = [&](const QList<CPlayer*>& list, bool ownRoster) {
    for (CPlayer* player : list) {
      if (!player || player->team != team.id || player->rosterStatus != kRosterActive) continue;
      if (IsWaivedToLeave(*player)) {
        player->dressed = false;
        continue;
      }
      const unsigned mark = static_cast<unsigned>(
          (static_cast<quint64>(reinterpret_cast<quintptr>(player) >> 4) * 0x9E3779B97F4A7C15ull) >> 56);
      quint64& word = metMarks[mark >> 6];
      const quint64 bit = quint64{1} << (mark & 63);
      if ((word & bit) && std::any_of(roster.cbegin(), roster.cend(),
                                      [player](const LineupCandidate& met) { return met.player == player; }))
        continue;
      word |= bit;
      roster.append({player, ownRoster});
    }
  };
  walk(team.franchiseRoster, true);
  // The parent teams as GetParentTeams lists them, read in place.
  for (const qint32 parentIndex : team.parentTeams) {
    const CTeam* parent = GetTeamByIndex(parentIndex);
    if (parent && parent != &team) walk(parent->franchiseRoster, false);
  }
}

// A full table of position ratings is read in place; a short one through GetPositionRating.
int BestForwardRating(const CPlayer& player) {
  if (player.positionRatings.size() >= 2 * kPositionRatingRows) {
    const quint16* rows = player.positionRatings.constData();
    return std::max({rows[2 * kPositionLeftWing], rows[2 * kPositionCentre], rows[2 * kPositionRightWing]});
  }
  return std::max({player.GetPositionRating(kPositionLeftWing), player.GetPositionRating(kPositionCentre),
                   player.GetPositionRating(kPositionRightWing)});
}

int BestDefenceRating(const CPlayer& player) {
  if (player.positionRatings.size() >= 2 * kPositionRatingRows) {
    const quint16* rows = player.positionRatings.constData();
    return std::max(rows[2 * kPositionLeftDefence], rows[2 * kPositionRightDefence]);
  }
  return std::max(player.GetPositionRating(kPositionLeftDefence), player.GetPositionRating(kPositionRightDefence));
}

void CTeam::KiSetDressedPlayers(const CGame* game) {
  CPlayer::ClubGames clubGames;
  LineupRoster roster;
  ReadLineupRoster(*this, roster);
  SetDressedPlayers(*this, game, clubGames, roster);
}

void SetDressedPlayers(CTeam& team, const CGame* game, CPlayer::ClubGames& clubGames, LineupRoster& roster) {
  const CLeague* own = GetLeagueByIndex(team.league);
  const CLeagueRules* rules = own ? GetRulesByIndex(own->rulesIndex) : nullptr;
  if (!rules) return;

  DressList goalieList;
  DressList skaters;
  QVarLengthArray<LineupCandidate*, 64> skaterCandidates;  // in skater order
  for (LineupCandidate& candidate : roster) {
    candidate.valued = false;
    CPlayer& player = *candidate.player;
    if (!player.IsFitToPlay()) {
      // An unfit player left dressed would reach the line builder, which trusts the flags.
      if (player.dressed && candidate.ownRoster) player.changed = 1;
      player.dressed = false;
      continue;
    }
    player.dressed = false;
    if (candidate.ownRoster) player.changed = 1;
    if (player.position == kPositionGoalie) {
      goalieList.append(&player);
    } else {
      skaters.append(&player);
      skaterCandidates.append(&candidate);
    }
  }

  // Keys: a forward ranks among the defencemen less his best defence rating, a defenceman
  // among the forwards less his best forward rating; a skater of no position both ways.
  // Nothing below changes a schedule: the club games are read once.
  // Every candidate plays for the team: what the values read of it and the game is read once.
  const DressView view = DressViewOf(team.id, game);
  for (int i = 0; i < skaters.size(); ++i) {
    CPlayer* player = skaters.at(i);
    DressFacts facts;
    const double value = DressValue(*player, game, view, &clubGames, &facts);
    LineupCandidate& candidate = *skaterCandidates.at(i);
    candidate.estimated = facts.estimated;
    candidate.words = facts.words;
    const bool forward = player->position >= kPositionLeftWing && player->position <= kPositionRightWing;
    player->sortScore = forward ? value : value - BestForwardRating(*player);
    player->secondSortScore = player->IsDefenceman() ? value : value - BestDefenceRating(*player);
  }
  DressList forwardList = skaters;
  DressList defenceList = skaters;
  SortDressLists(forwardList, defenceList);
  // The skaters' best positions, in skater order: nothing below changes a rating.
  QVarLengthArray<int, 64> bestOf;
  for (int i = 0; i < skaters.size(); ++i) {
    const int best = skaters.at(i)->GetBestPosition();
    bestOf.append(best);
    skaterCandidates.at(i)->best = best;
    skaterCandidates.at(i)->valued = true;
  }

  int goaliesDressed = 0;
  for (CPlayer* goalie : goalieList) {
    if (goaliesDressed >= rules->eligibleGoalies) break;
    goalie->dressed = true;
    ++goaliesDressed;
  }

  const int picks = std::min(static_cast<int>(rules->eligibleSkaters), static_cast<int>(skaters.size()));
  const DressTargets targets = TargetsFor(picks);
  int dressedAt[kPositionCount] = {};
  bool marked[kPositionCount] = {};
  for (int pick = 0; pick < picks; ++pick) {
    const int forwards = dressedAt[kPositionLeftWing] + dressedAt[kPositionCentre] + dressedAt[kPositionRightWing];
    const int defencemen = dressedAt[kPositionLeftDefence] + dressedAt[kPositionRightDefence];
    if (forwards < targets.forwards)
      DressFirstUndressed(pick % 2 == 0 || defencemen >= targets.defencemen ? forwardList : defenceList, dressedAt);
    else if (defencemen < targets.defencemen)
      DressFirstUndressed(defenceList, dressedAt);

    for (int position = kPositionLeftDefence; position <= kPositionRightWing; ++position) {
      if (marked[position] || dressedAt[position] != targets.positionMark) continue;
      for (int i = 0; i < skaters.size(); ++i) {
        if (bestOf.at(i) != position) continue;
        CPlayer* player = skaters.at(i);
        player->sortScore -= kPositionMarkPenalty;
        player->secondSortScore -= kPositionMarkPenalty;
      }
      // A list a later pick reads no more stays as it is: the counts only grow.
      const bool later = pick + 1 < picks;
      const int forwardsNow = dressedAt[kPositionLeftWing] + dressedAt[kPositionCentre] + dressedAt[kPositionRightWing];
      const int defenceNow = dressedAt[kPositionLeftDefence] + dressedAt[kPositionRightDefence];
      SortDressLists(forwardList, defenceList, later && forwardsNow < targets.forwards,
                     later && defenceNow < targets.defencemen);
      marked[position] = true;
    }
  }
}

bool CTeam::IsDressedListComplete() const {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = own ? GetRulesByIndex(own->rulesIndex) : nullptr;
  if (!rules) return false;
  // The active roster as the player lists give it, counted in place: refilling the shared work
  // list would pull it from under a caller walking it.
  int total = 0, goalieCount = 0, defenceCount = 0, forwardCount = 0;
  for (const CPlayer* player : RosterCandidates(id)) {
    if (!player || player->removed || player->retired || player->team != id || player->rosterStatus != kRosterActive ||
        !player->dressed)
      continue;
    ++total;
    const int best = player->GetBestPosition();
    if (best == kPositionGoalie)
      ++goalieCount;
    else if (best == kPositionLeftDefence || best == kPositionRightDefence)
      ++defenceCount;
    else if (best >= kPositionLeftWing && best <= kPositionRightWing)
      ++forwardCount;
  }
  // The dressing's own targets: the league's roster minimums (2, 7, 13 by default) ask for
  // more players than a 20-man dressed list holds.
  const DressTargets targets = TargetsFor(rules->eligibleSkaters);
  return total == rules->playersDressed && goalieCount >= rules->eligibleGoalies &&
         defenceCount >= targets.defencemen && forwardCount >= targets.forwards;
}
