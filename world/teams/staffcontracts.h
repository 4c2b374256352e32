#pragma once
#include <QtGlobal>

#include "world/records/store/fwd.h"

// The human manager's quick staff moves: hires at a stated salary, releases with the release
// compensation, and the head-coach hand-over between a hired coach and the manager himself.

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
