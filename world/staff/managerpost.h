#pragma once
#include <QString>

#include "world/staff/humanmanagers.h"

class CPersonal;
class CTeam;

// A human manager takes a general manager's post, or renews his own: on one of three contracts
// he chooses, or on the single offer of the team's owner.

// One contract on offer: a yearly salary and a length in seasons.
struct JobContract {
  qint32 salary = 0;
  quint16 length = 0;
};

// The three contracts offered at a team, drawn once: the manager's demand S for the team's league
// for 1 + B seasons, S x 0.95 for 2 + B and S x 0.9 for 3 + B (both rounded up). B counts what
// speaks for him: a draw against the league's prestige that his reputation passes, his team's
// title in the league's last playoffs, three years or more since his last hire.
struct JobContractOptions {
  static constexpr int kCount = 3;
  JobContract options[kCount];
  int bonus = 0;  // B, 0..3
};
// Empty contracts for a team without a league.
JobContractOptions DrawJobContractOptions(const CPersonal& manager, const CTeam& team);
// "%1 for %2 seasons" ("%1 for 1 season").
QString JobContractText(const JobContract& contract);

// Why a manager may not take the post at a team.
enum class ManagerPostRefusal {
  kNone,
  kNoTeam,            // no such team
  kNoPlayableLeague,  // the team plays in no playable league
  kNotVacant,         // the post is neither open nor his own (a commissioner takes any post)
  kReputation,        // below the league's required reputation (not for a commissioner)
  kHeldByHuman,       // another human manager runs the team
  kNoOwner,           // CheckOwnerOffer: the team has no owner
  kNoOffer,           // CheckOwnerOffer: he has made no offer
};
ManagerPostRefusal CheckManagerPost(const CPersonal& manager, const CTeam* team);
// CheckManagerPost, then the owner and his offer.
ManagerPostRefusal CheckOwnerOffer(const CPersonal& manager, const CTeam* team);
// The refusal's message; empty for kNone.
QString ManagerPostRefusalText(ManagerPostRefusal refusal);

// Takes the post on the chosen contract. At his own team it renews his contract for length + 1
// seasons (news of the extension). Elsewhere the team lets its general manager go (news) and, when
// he also coaches, its head coach; his old team gets a computer general manager and coach; he
// takes the team's posts (a general manager only leaves a separate head coach in place), the
// owner's confidence is 70 and the team's hot seats are cleared; the scouting reports of the
// team's league are composed by its best scout (none without one), through the progress; the
// hire is news, and he gets the league's letter. Either way the owner's talks close, a staff
// budget the payroll overdraws is raised, and the selected team becomes his team.
// Refused (false, nothing changed) when CheckManagerPost refuses.
bool TakeManagerPost(CPersonal& manager, CTeam* team, qint32 salary, quint16 length,
                     const ManagerMoveCallbacks& progress = {});

// The owner's offer to the manager, made once: while the owner's offered salary is 0 it fixes
// the salary, the length (2..4 seasons) and his patience (3..8 answers) and clears the
// agreement; later calls keep them. A renewal raises the manager's salary by the owner's
// confidence; a new post pays 95 % of his demand, more for a reputation above the league's
// requirement, at most 80 % of the staff money left (at least 2,000). False without the team's
// owner or league.
bool MakeOwnerOffer(const CPersonal& manager, CTeam* team);

// Takes the owner's offer. A renewal stores the offered length + 1. Otherwise as TakeManagerPost,
// except that he takes both posts whatever his role, the scouting reports are composed without
// a scout when the team has none, and the selected team stays. Refused (false, nothing changed)
// when CheckOwnerOffer refuses.
bool AcceptOwnerOffer(CPersonal& manager, CTeam* team, const ManagerMoveCallbacks& progress = {});
