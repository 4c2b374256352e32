#pragma once
#include <QList>
#include <functional>

#include "world/records/store/fwd.h"

// Players of a league near a round career figure in it: skaters near a games, goals, assists or
// points milestone, goalies near a games, wins, shutouts or saves milestone.

// The skater and goalie views of the milestone lists.
constexpr int kMilestoneSkaters = 0;
constexpr int kMilestoneGoalies = 1;
constexpr int kMilestoneCategories = 4;  // per view

// One category: a career total qualifies when it is above `minimum` and the next multiple of
// `step` is at most `window` away (an exact multiple never qualifies: it needs a whole step).
struct MilestoneRule {
  int view;
  const char* title;  // translated in the "MilestoneWatchScreen" context
  const char* unit;   // "%1 GP" and the like, same context
  int minimum;
  int step;
  int window;
  quint16 (*total)(const CPlayer& player);  // of his scratch career totals
  bool (*order)(const CPlayer* a, const CPlayer* b);
};

// The view's four rules in display order (any view but kMilestoneSkaters: the goalies').
QList<const MilestoneRule*> MilestoneRulesOf(int view);

// The milestone a total is heading for and what it still needs; milestone 0 when it does not
// qualify.
struct MilestoneNeed {
  int milestone = 0;
  int needs = 0;
};
MilestoneNeed GetMilestoneNeed(const MilestoneRule& rule, int total);

struct MilestoneHit {
  CPlayer* player = nullptr;
  int milestone = 0;
  int current = 0;
  int needs = 0;
};
struct MilestoneCategory {
  const MilestoneRule* rule = nullptr;
  QList<MilestoneHit> hits;  // in the category's order, larger totals first
};

// The view's four categories for the league at `league` (an index), counting only the regular
// season lines in that league. Skaters: the active players of the league's teams; goalies: every
// active player, whatever his team. Overwrites the candidates' scratch totals. `progress` (when
// given) hears 1 once the totals are summed and k + 1 after the k-th category. An index without
// a league gives four empty categories.
QList<MilestoneCategory> FindMilestonePlayers(int league, int view, const std::function<void(int step)>& progress = {});
