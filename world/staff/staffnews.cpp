/*
 * Gives world code a way to announce staff events through a table of function pointers, so it need
 * not know who writes the news. Each posting function tests its own slot and forwards its
 * arguments unchanged, so a partly filled table works. An event whose slot is null is dropped, not
 * queued, so SetStaffNewsPosters must run before the first event that is to be reported.
 */
#include "world/staff/staffnews.h"

namespace {
// Every slot starts null through the member defaults, so posting before the setup does nothing
// instead of calling through a stray pointer.
StaffNewsPosters g_StaffNewsPosters;
}  // namespace

// Replaces the whole table and does not merge: a slot left null in `posters` silences that news
// even if it was set before.
void SetStaffNewsPosters(const StaffNewsPosters& posters) { g_StaffNewsPosters = posters; }

void PostJobOfferIfSet(CTeam* team, CPersonal* person) {
  if (g_StaffNewsPosters.jobOffer) g_StaffNewsPosters.jobOffer(team, person);
}

void PostManagerHiredIfSet(CTeam* team, CPersonal* manager, CLeague* league) {
  if (g_StaffNewsPosters.managerHired) g_StaffNewsPosters.managerHired(team, manager, league);
}

void PostLeagueInfoIfSet(CPersonal* manager, CTeam* team, CLeague* league) {
  if (g_StaffNewsPosters.leagueInfo) g_StaffNewsPosters.leagueInfo(manager, team, league);
}

void PostStaffLeftTeamIfSet(CTeam* team, CPersonal* person) {
  if (g_StaffNewsPosters.staffLeftTeam) g_StaffNewsPosters.staffLeftTeam(team, person);
}

void PostAttributeImprovementIfSet(int firstAttribute, CPersonal* manager, int secondAttribute,
                                   bool reputationWordChanged) {
  if (g_StaffNewsPosters.attributeImprovement)
    g_StaffNewsPosters.attributeImprovement(firstAttribute, manager, secondAttribute, reputationWordChanged);
}

// `band` and `form` share a type, so swapping them still compiles. `record` is handed on by
// reference: a poster that keeps the text must copy it.
void PostBoardConfidenceUpdateIfSet(CTeam* team, CPersonal* manager, quint16 band, quint16 form, const QString& record,
                                    bool goalMet) {
  if (g_StaffNewsPosters.boardConfidenceUpdate)
    g_StaffNewsPosters.boardConfidenceUpdate(team, manager, band, form, record, goalMet);
}

void PostManagerFiredIfSet(CTeam* team, CPersonal* manager) {
  if (g_StaffNewsPosters.managerFired) g_StaffNewsPosters.managerFired(team, manager);
}

void PostStaffDismissedIfSet(bool generalManager, CTeam* team, CPersonal* person) {
  if (g_StaffNewsPosters.staffDismissed) g_StaffNewsPosters.staffDismissed(generalManager, team, person);
}

void PostStaffUnderPressureIfSet(bool generalManager, CTeam* team, CPersonal* person) {
  if (g_StaffNewsPosters.staffUnderPressure) g_StaffNewsPosters.staffUnderPressure(generalManager, team, person);
}

void PostCoachPressureIfSet(CTeam* team, CPersonal* headCoach, CPersonal* generalManager) {
  if (g_StaffNewsPosters.coachPressure) g_StaffNewsPosters.coachPressure(team, headCoach, generalManager);
}
