#pragma once
#include <QList>

class CPersonal;
class CTeam;

// The general-manager posts open to the manager, ordered by league name, then by full team name.
// A commissioner may take over every active team of a playable league. Anyone else sees the
// vacant posts of owned, active teams of playable leagues whose manager reputation requirement he
// meets, leaving out the team whose general manager he is and the team of his latest job.
// Empty without a manager.
QList<CTeam*> GetJobOfferTeams(const CPersonal* manager);
