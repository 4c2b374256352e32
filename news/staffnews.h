#pragma once
#include <QString>
#include <QtGlobal>

#include "world/records/store/fwd.h"

// News of the teams' general managers and head coaches, from the template texts with the team
// and the staff member(s). The generators only write; their callers change jobs, contracts and
// flags. Each is filed as general news of the team's league.

// The human manager was fired by the team; the message waits for him to read it.
void PostManagerFiredMessage(CTeam* team, CPersonal* manager);
// A computer hire: the new general manager (generalManager set) or head coach.
void PostStaffHiredNews(bool generalManager, CTeam* team, CPersonal* person);
// A human manager renewed with his own team.
void PostManagerExtensionNews(CTeam* team, CPersonal* manager);
// The private message to the team's general manager that a staff member's contract runs out;
// he may negotiate or reject it. Nothing without a team or its general manager.
void PostStaffContractExpiringMessage(CTeam* team, CPersonal* staff);
// The news that a human manager's contract runs out with the season; he may negotiate or reject
// the offered contract.
void PostManagerContractExpiringNews(CTeam* team, CPersonal* manager);
// The team's offer of its vacant general-manager post to the person, privately.
void PostJobOfferMessage(CTeam* team, CPersonal* person);
void PostHeadCoachRetiredNews(CTeam* team, CPersonal* headCoach);
void PostGeneralManagerRetiredNews(CTeam* team, CPersonal* generalManager);
// The team dismissed its general manager (generalManager set) or head coach.
void PostStaffDismissedNews(bool generalManager, CTeam* team, CPersonal* person);
// The staff member left the team.
void PostStaffLeftTeamNews(CTeam* team, CPersonal* person);
// Poor results put the general manager (generalManager set) or the head coach under pressure.
void PostStaffUnderPressureNews(bool generalManager, CTeam* team, CPersonal* person);
// Five straight losses: the head coach under pressure, the general manager to decide.
void PostCoachPressureNews(CTeam* team, CPersonal* headCoach, CPersonal* generalManager);

// The owner's in-season "Board Confidence Update" to the team's general manager: the season so
// far (grade 1 best .. 5), the last month (grade and its record "W-L-O") and whether the team is
// on course for its objective (news/boardconfidencenews.cpp). Nothing without an owner.
void PostBoardConfidenceUpdate(CTeam* team, CPersonal* manager, quint16 seasonGrade, quint16 recentGrade,
                               const QString& record, bool onTrack);
// The owner's review of the season just closed, to the team's human general manager: the verdict
// against the objective in force during that season (lastObjective), his long-term view, the
// new objective, budget, deadline and cap figures. Nothing without a league, rules or owner.
void PostBoardConfidenceReview(CTeam* team, CPersonal* manager, quint16 lastObjective);
