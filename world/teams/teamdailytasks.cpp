// The team's daily tasks.
#include "world/teams/team.h"

void CTeam::KiBuyOutContract() {}
void CTeam::KiBalanceFarmTeams() {}
void CTeam::CollectScoutReports() {}
void CTeam::KiSetMonthlyTrainingFocus() {}
void CTeam::UpdateTrainingMultipliers(const QList<CPlayer*>& /*players*/) {}
void CTeam::AccrueSalaryCap() {}
void CTeam::ClearScoutAssignments() {}
void CTeam::CountDownRecentTrades() {}
