#pragma once
#include <QString>
#include <QtGlobal>

#include "world/records/store/fwd.h"

// The news of staff hirings, departures, job offers and the owner's judgement is written by the
// news layer, above the world; the program start hands the generators over
// (ConnectNewsToWorld). Unset, nothing is posted.
struct StaffNewsPosters {
  // Private to the person: the team's general manager post is his if he wants it.
  void (*jobOffer)(CTeam* team, CPersonal* person) = nullptr;
  // The team has hired the manager.
  void (*managerHired)(CTeam* team, CPersonal* manager, CLeague* league) = nullptr;
  // To a manager taking a job: the league's deadlines, salary cap and floor.
  void (*leagueInfo)(CPersonal* manager, CTeam* team, CLeague* league) = nullptr;
  // The staff member has left the team.
  void (*staffLeftTeam)(CTeam* team, CPersonal* person) = nullptr;
  // To a human manager: attributes raised (codes, -1 none) and whether his reputation word changed.
  void (*attributeImprovement)(int firstAttribute, CPersonal* manager, int secondAttribute,
                               bool reputationWordChanged) = nullptr;
  // The owner's monthly view to the general manager: standing band and form grade (1 best .. 5),
  // last month's record "W-L-O" and whether the season goal is met.
  void (*boardConfidenceUpdate)(CTeam* team, CPersonal* manager, quint16 band, quint16 form, const QString& record,
                                bool goalMet) = nullptr;
  // The team let its human manager go; the message waits for him.
  void (*managerFired)(CTeam* team, CPersonal* manager) = nullptr;
  // The team dismissed its general manager (generalManager set) or head coach.
  void (*staffDismissed)(bool generalManager, CTeam* team, CPersonal* person) = nullptr;
  // The general manager (generalManager set) or head coach is on the hot seat.
  void (*staffUnderPressure)(bool generalManager, CTeam* team, CPersonal* person) = nullptr;
  // Five straight losses: the head coach under pressure, the general manager to decide.
  void (*coachPressure)(CTeam* team, CPersonal* headCoach, CPersonal* generalManager) = nullptr;
};
void SetStaffNewsPosters(const StaffNewsPosters& posters);

void PostJobOfferIfSet(CTeam* team, CPersonal* person);
void PostManagerHiredIfSet(CTeam* team, CPersonal* manager, CLeague* league);
void PostLeagueInfoIfSet(CPersonal* manager, CTeam* team, CLeague* league);
void PostStaffLeftTeamIfSet(CTeam* team, CPersonal* person);
void PostAttributeImprovementIfSet(int firstAttribute, CPersonal* manager, int secondAttribute,
                                   bool reputationWordChanged);
void PostBoardConfidenceUpdateIfSet(CTeam* team, CPersonal* manager, quint16 band, quint16 form, const QString& record,
                                    bool goalMet);
void PostManagerFiredIfSet(CTeam* team, CPersonal* manager);
void PostStaffDismissedIfSet(bool generalManager, CTeam* team, CPersonal* person);
void PostStaffUnderPressureIfSet(bool generalManager, CTeam* team, CPersonal* person);
void PostCoachPressureIfSet(CTeam* team, CPersonal* headCoach, CPersonal* generalManager);
