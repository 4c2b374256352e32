#pragma once
#include <QString>
#include <QtGlobal>

#include "world/records/store/fwd.h"

// Staff and manager news. The template texts are not built yet: nothing is posted.
// The news that a human manager's contract runs out with the season.
void PostManagerContractExpiringNews(CTeam* team, CPersonal* manager);
// The private message to the team's general manager that a staff member's contract runs out.
void PostStaffContractExpiringMessage(CTeam* team, CPersonal* staff);
// Not built yet: the private job offer to the person (texts 305 and 306).
void PostJobOfferMessage(CTeam* team, CPersonal* person);
// Not built yet: the news that the team hired the manager (texts 3 and 2).
void PostManagerHiredNews(CTeam* team, CPersonal* manager, CLeague* league);
// Not built yet: the league's information letter to a manager taking a job (texts 248 and 249).
void PostLeagueInfoMessage(CPersonal* manager, CTeam* team, CLeague* league);
// Not built yet: the news that the staff member left the team (texts 309 and 310).
void PostStaffLeftTeamNews(CTeam* team, CPersonal* person);
// Not built yet: the "Attribute Improvement" message to a human manager.
void PostAttributeImprovementMessage(int firstAttribute, CPersonal* manager, int secondAttribute,
                                     bool reputationWordChanged);
// Not built yet: the owner's monthly "Board Confidence Update" to the general manager.
void PostBoardConfidenceUpdate(CTeam* team, CPersonal* manager, quint16 band, quint16 form, const QString& record,
                               bool goalMet);
