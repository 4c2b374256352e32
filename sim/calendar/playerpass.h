#pragma once
#include <functional>

#include "sim/calendar/daystate.h"

class WorldDateAges;

// The day advance's passes over the staff and the players (sim/calendar/playerpass.cpp).
void RunDailyStaffPass(DayState& day);
// The last day of a month: the players' training focus and development inputs are reset.
void RunMonthEndPlayerReset(DayState& day);
void RunDailyPlayerPass(DayState& day);
// The month-end report of one player's rating changes, appended to the day's report lists
// (sim/calendar/developmentreport.cpp).
void AddDevelopmentReportLines(DayState& day, CPlayer& player);
// The same, his age read from `ages` (of today's world date).
void AddDevelopmentReportLines(DayState& day, CPlayer& player, const WorldDateAges& ages);

// The player steps of the daily pass that other subsystems carry out, in the order they run.
enum class PlayerStep {
  ExpireDraftRights,
  CalcStayHomeValue,
  RecoverCondition,
  AgeMoodEvents,
  CheckIceTime,
  DevelopmentReport,
  AdvanceInjury,
  PaySalary,
  RestGoalie,
  AgeOtherTeamsReports,
  Retire,
  SkillDecline,
  PhysicalDecline,
  MentalDecline,
};
// Sees every step the daily player pass starts (null: none). For tests.
void SetPlayerStepObserver(std::function<void(PlayerStep, const CPlayer&)> observer);
void NotePlayerStep(PlayerStep step, const CPlayer& player);
