#pragma once
#include <QtGlobal>

class CPersonal;
class CPlayer;

// Salary of several days booked at once, to the result of that many daily payments on the same
// date (CPlayer::PayDailySalary, CPersonal::PayDailySalary); nothing for `days` of 0 or less.
// The player's franchise team is charged; the day payroll of that team is returned (0 without one).
qint32 PaySalaryForDays(CPlayer& player, int days);  // world/players/playerupkeep.cpp
// Into the staff member's team's staff expenses and his salary earned; nothing without a team.
void PaySalaryForDays(CPersonal& staff, int days);  // world/staff/dailystaff.cpp
