#pragma once
#include <QString>
#include <QtGlobal>

#include "world/records/store/fwd.h"
#include "world/staff/managerpost.h"

// The human manager's staff moves: quick hires at a stated salary, releases with the release
// compensation, the head-coach hand-over between a hired coach and the manager himself, and the
// staff contract negotiated on three offers.

// The team's staff money left: staff budget less the booked staff compensations and the staff
// payroll.
qint64 GetStaffMoneyLeft(const CTeam& team);

// He joins the team at that yearly salary; his contract length stays. False, and nothing
// changed, for a human manager or a negative salary.
bool HireStaffMember(CTeam& team, CPersonal& staff, qint32 salary);

// The team books his release compensation and lets him go: no team, no salary; a post of the
// team he held is emptied. False, and nothing changed, when he is not on the team or is a human
// manager.
bool ReleaseStaffMember(CTeam& team, CPersonal& staff);

// A hired head coach takes over from the manager: a manager who coached himself becomes a pure
// general manager, else the coach in the team's head-coach slot (when there is one) is released
// with his compensation. The manager hands lineup, tactics and training to the computer and
// keeps roster moves, transactions and trades; the coach is hired at that salary and fills the
// slot. False, and nothing changed, when the manager is not on the team or the coach cannot be
// hired.
bool HandOverToHeadCoach(CTeam& team, CPersonal& manager, CPersonal& coach, qint32 salary);

// The manager releases the head coach and coaches himself: the coach is released with his
// compensation, a pure general manager becomes general manager and head coach, the slot names
// the manager and he takes lineup, roster moves, transactions, trades, tactics and training
// back. False, and nothing changed, when the coach cannot be released or the manager is not on
// the team.
bool TakeOverHeadCoaching(CTeam& team, CPersonal& manager, CPersonal& coach);

// Why a staff member cannot be offered a contract at a team.
enum class StaffContractRefusal {
  kNone,
  kNoTeam,         // the manager has no team to sign for
  kNoStaff,        // no staff member to sign, or one no team may sign (a human manager, retired)
  kNotInterested,  // his reputation is above what the league's prestige draws
  kCannotAfford,   // the team's staff money left is below his demand
};

// The three contracts, drawn once: his demand D for the team's league for 1 + B seasons,
// D x 0.95 for 2 + B and D x 0.9 for 3 + B (both rounded up). B counts a draw against the
// league's prestige that his reputation passes and the team's title in the league's last
// playoffs. `refusal` is what stands against any contract.
struct StaffContractOptions {
  static constexpr int kCount = 3;
  qint32 demand = 0;
  JobContract options[kCount];
  int bonus = 0;  // B, 0..2
  StaffContractRefusal refusal = StaffContractRefusal::kNoTeam;
};
// Draws the options of the staff member at the team, the manager's own (null: kNoTeam, no draw).
StaffContractOptions DrawStaffContractOptions(const CPersonal* staff, const CTeam* team);
// The refusal's sentence for the staff member's full name; empty for kNone.
QString StaffContractRefusalText(StaffContractRefusal refusal, const QString& name);

// The staff member signs the contract with the manager's team. A head coach takes the team's
// head-coach slot through HandOverToHeadCoach (the manager who coached himself becomes a pure
// general manager, else the coach in the slot is released with his compensation). He gets the
// salary and the length, one season more when he already worked for the team; a new hire gets
// a job-history entry from today. False, and nothing changed, when the team is not the
// manager's, the staff member cannot be hired (a human manager, retired, employed elsewhere) or
// the contract is no contract (a negative salary, no season).
bool SignStaffContract(CTeam& team, CPersonal& staff, CPersonal& manager, const JobContract& contract);
