#pragma once
#include <algorithm>

#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

// A hire that takes its man from another team hands that team back for a hire of its own: runs
// `hire` on the team and on every team it returns, until none, at most one hire per team.
template <typename Hire>
void RunHiringChain(CTeam* team, Hire hire) {
  const int limit = std::max(1, static_cast<int>(g_TeamList.size()));
  for (int step = 0; team && step < limit; ++step) team = hire(*team);
}
