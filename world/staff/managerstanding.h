#pragma once
#include <QtGlobal>

class CPersonal;
class CTeam;

// Where a human manager stands with his club: the team he works for and its owner, each null
// when missing (no manager, no team, or a team without owner).
struct ManagerStanding {
  CTeam* team = nullptr;
  CPersonal* owner = nullptr;
};
ManagerStanding GetManagerStanding(const CPersonal* manager);

// The owner's confidence (0..100) as a job-security bar step: a fifth of it, at least 1 and at
// most 20.
int JobSecurityStep(int confidence);

// The season the manager's contract runs through: `season` plus his contract length; -1 when
// the length is 0.
int ContractExpirySeason(const CPersonal& manager, int season);
