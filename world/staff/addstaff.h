#pragma once
#include <QtGlobal>

class CLeague;
class CPersonal;

// A new fictional staff member (CPersonal::GenerateFictionalStaff with these arguments) at the end
// of the staff list, his id his list index (world/staff/fictionalstaff.cpp).
CPersonal* AddFictionalStaff(qint32 role, qint32 teamIndex, const CLeague* league);
