#pragma once
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

// A hire that takes its man from another team hands that team back for a hire of its own: runs
// `hire` on the team and on every team it returns, until none, never longer than there are teams.
template <typename Hire>
void RunHiringChain(CTeam* team, Hire hire) {
  for (int step = 0; team && step <= g_TeamList.size(); ++step) team = hire(*team);
}
